/*
 * Describes one report as data: a single query lists the savings transactions that carry a card
 * number, and the same object holds the window settings, the title and the print template. The
 * constructor passes that object to the base class and adds nothing but a window size, so changing
 * the report means changing the declaration. Names in braces stay in the SQL text to be filled at
 * run time, while %1 is filled here with the shared address expression.
 */
#include "reports/funding/LapTransaksiBSS.h"

#include "reports/funding/FundingListingRules.h"

using namespace zreport;

const ReportDeclaration& Tfr_LapTransaksiBSS::Declaration()
{
    // Built on the first call and kept until the program ends, so the returned reference, and the
    // one Config() takes from it, stays valid.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiBSS");
        c.caption = QStringLiteral("Laporan Transaksi Tabungan BSS");
        c.office = OfficeShape::C;
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        d.title = QStringLiteral("{office}{consolidatedWords}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // The alias must match the one the query gives tabung. A transaction without its tabung
        // row drops out, while a missing customer, collector or office name leaves the row listed
        // with that column empty or null.
        d.officeColumn = QStringLiteral("tb.kode_kantor");
        // The card numbers sort as text within each office (10 before 9).
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT tb.kode_kantor, kk.nama_kantor, t.tgl_trans, t.no_bss, t.kuitansi, tb.nasabah_id, "
                                   "CONCAT(IFNULL(ns.nama_nasabah, ''), IF(tb.type_join IS NULL, '', CONCAT(' JOIN ', tb.type_join, ' ', "
                                   "IFNULL(n2.nama_nasabah, '')))) AS nama_nasabah, %1 AS alamat, t.pokok AS jumlah, t.kode_kolektor, "
                                   "g3.deskripsi_group3, t.keterangan "
                                   "FROM {DbName}.tabtrans_berlaku t JOIN {DbName}.tabung tb ON tb.no_rekening = t.no_rekening "
                                   "LEFT JOIN {DbName}.kre_kode_group3 g3 ON g3.kode_group3 = t.kode_kolektor "
                                   "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
                                   "LEFT JOIN {DbName}.nasabah n2 ON n2.nasabah_id = tb.nasabah_id_join "
                                   "LEFT JOIN {DbName}.app_kode_kantor kk ON kk.kode_kantor = tb.kode_kantor "
                                   "LEFT JOIN {DbName}.nasabah_alamat na ON na.nasabah_id = tb.nasabah_id "
                                   "WHERE t.no_bss <> '' AND t.tgl_trans >= :tgl1 AND t.tgl_trans <= :tgl2 {office} "
                                   "ORDER BY tb.kode_kantor, t.no_bss, t.tabtrans_id")
                        .arg(zreport::funding::HolderAddressSql())}};
        d.templateFile = QStringLiteral("RvLapBSS.zrpt");
        d.dataset = QStringLiteral("RvLapBSS");
        return d;
    }();
    return d;
}

Tfr_LapTransaksiBSS::Tfr_LapTransaksiBSS(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) { resize(600, 260); }
