/*
 * Declares a one-statement deposit listing and leaves its running and printing to the shared
 * report form. The declaration gathers the inputs, the headings, the SELECT and the two templates;
 * the constructor hands it to the base class and then adjusts the finished window. What the user
 * picks reaches the SELECT as named values such as :tgl1 and as text put in place of the names in
 * braces. A global pointer follows the window opened last.
 */
#include "reports/funding/LapRealisasiDepositoAO.h"

#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/pickers/GridSettings.h"

#include <QComboBox>

#include "reports/funding/FundingReportParts.h"

using namespace zreport;

// Built once, on the first call, and then shared by every window of this report, so nothing that
// belongs to a single window may be kept in it. In its SELECT the inner join drops a deposit
// without a matching placement and gives two lines to one with two placements that day; the left
// joins only add names and never drop a line. For cb_jenis_laporan, '0' takes every deposit, '1'
// those with abp = 1 and any other value those with abp = 0.
const ReportDeclaration& Tfr_LapRealisasiDepositoAO::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        // A reference, not a copy: settings written to c have to land in the declaration that is
        // returned.
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRealisasiDepositoAO");
        c.caption = QStringLiteral("Laporan Realisasi Deposito Per AO");
        // Runs before the assignment below, so that consolidationBox ends up false whatever the
        // helper sets.
        funding::SetDepositPeriodListing(d);
        c.consolidationBox = false;
        ReportInput layout = ChoiceInput("cb_report", "Template Report",
                                         {QStringLiteral("Realisasi Deposito, Group Rekening"),
                                          QStringLiteral("Realisasi Deposito, Group Marketing")});
        // Repeats the second choice word for word; reword both together.
        layout.defaultValue = QStringLiteral("Realisasi Deposito, Group Marketing");
        d.inputs << funding::AccountKindInput()
                 << ChoiceInput("cb_rekap", "Rekap berdasarkan",
                                {QStringLiteral("No Rekening"), QStringLiteral("Nama Nasabah"), QStringLiteral("Tanggal Mulai")})
                 << layout;
        d.title = QStringLiteral("{office}{words:cb_jenis_laporan}{ranges}");
        d.period = QStringLiteral("Periode : {tgl1} s/d {tgl2}");
        // The ORDER BY has {order} between two commas, so it must become a real sort term: empty
        // text would leave the commas side by side and the server would refuse the statement. The
        // column named here goes with the third choice of cb_rekap, "Tanggal Mulai".
        d.fragments = funding::AccountNameOrThird("tgl_mulai");
        // The placements (family 100) booked on the registration day of a
        // deposit registered in the period, with a positive principal (a
        // cancellation's mirror never prints); by officer, then the order.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT dp.no_rekening, dp.no_alternatif, dp.nasabah_id, dp.kode_group1, dp.kode_group2, dp.kode_group3, "
                        "dp.kode_integrasi, LEFT(CONCAT(ns.alamat, ' KEC.', ns.kecamatan, ' ', kd.deskripsi_kode_dati), 186) AS alamat, "
                        "LEFT(CONCAT(IFNULL(ns.nama_nasabah, ''), IF(dp.type_join IS NULL, '', CONCAT(' JOIN ', dp.type_join, ' ', "
                        "IFNULL(ns2.nama_nasabah, '')))), 100) AS nama_nasabah, ns.jenis_kelamin, dp.tgl_registrasi AS tgl_register, "
                        "dp.tgl_mulai, dp.jkw, dp.tgl_jt, dp.suku_bunga AS suku_bunga_per_tahun, dp.jml_deposito, dp.harian_or_bulanan, "
                        "dp.tabung_or_titipan, dp.aro, dt.pokok_trans, dt.kuitansi, dt.pokok_trans AS saldo_akhir, "
                        "g1.deskripsi_group1 AS nm_group1, g2.deskripsi_group2 AS nm_group2, g3.deskripsi_group3 AS nm_group3 "
                        "FROM {DbName}.deposito dp JOIN {DbName}.deptrans_berlaku dt ON dt.no_rekening = dp.no_rekening "
                        "AND dt.tgl_trans = dp.tgl_registrasi AND dt.my_kode_trans = 100 AND dt.pokok_trans > 0 "
                        "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                        "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                        "LEFT JOIN {DbName}.css_kode_dati kd ON kd.kode_dati = ns.kota_kab "
                        "LEFT JOIN {DbName}.dep_kode_group1 g1 ON g1.kode_group1 = dp.kode_group1 "
                        "LEFT JOIN {DbName}.dep_kode_group2 g2 ON g2.kode_group2 = dp.kode_group2 "
                        "LEFT JOIN {DbName}.dep_kode_group3 g3 ON g3.kode_group3 = dp.kode_group3 "
                        "WHERE dp.verifikasi = '1' AND dp.tgl_registrasi BETWEEN :tgl1 AND :tgl2{office}{ranges} "
                        "AND (:cb_jenis_laporan = '0' OR dp.abp = IF(:cb_jenis_laporan = '1', 1, 0)) "
                        "ORDER BY dp.kode_group2, {order}, dt.deptrans_id")}};
        // Two templates are named, each with its own dataset name. A template finds its rows by
        // that name, so template and dataset are changed in pairs.
        d.templateFile = QStringLiteral("RptLapRealisasiDepositoAO_RvLapRealisasiDepositoAO.zrpt");
        d.dataset = QStringLiteral("RvLapRealisasiDepositoAO");
        d.layoutTemplateFile = QStringLiteral("LapRealisasiDepositoAO.zrpt");
        d.layoutDataset = QStringLiteral("frxDBDLapRealisasiDepositoAO");
        d.layoutMemos = {{QStringLiteral("cKota"), QStringLiteral("{city}, {today}")},
                         {QStringLiteral("cKota2"), QStringLiteral("{city}, {today}")}};
        return d;
    }();
    return d;
}

// The base constructor runs first and receives the declaration, so the input widgets can be looked
// up by name in the body. The lookup is checked for null, and a missing box is simply left alone.
Tfr_LapRealisasiDepositoAO::Tfr_LapRealisasiDepositoAO(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The layout is the marketing one; the box only shows it.
    if (auto* layout = findChild<QComboBox*>(QStringLiteral("cb_report")))
        layout->setEnabled(false);
    funding::NameDepositGroupRanges(*this);
    resize(720, 560);
    // A second window takes the pointer over from the first, which stays open but is no longer the
    // one the pointer names.
    fr_LapRealisasiDepositoAO = this;
}

Tfr_LapRealisasiDepositoAO::~Tfr_LapRealisasiDepositoAO()
{
    // Cleared only by the window it names. With A opened and then B, the pointer names B; closing
    // A must leave it, while closing B sets it to null.
    if (fr_LapRealisasiDepositoAO == this)
        fr_LapRealisasiDepositoAO = nullptr;
}
