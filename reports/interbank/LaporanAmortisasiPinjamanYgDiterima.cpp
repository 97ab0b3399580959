/*
 * Declares a monthly amortisation report in two steps and passes it to the base form. The first
 * step counts the month's amortisation rows and carries the refusal message; the second reads one
 * line per borrowing. Both take the date as :tgl2 and widen it to its whole month, so 15 February
 * 2024 gives the same report as 29 February.
 */
#include "reports/interbank/LaporanAmortisasiPinjamanYgDiterima.h"

Tfr_LaporanAmortisasiPinjamanYgDiterima::Tfr_LaporanAmortisasiPinjamanYgDiterima(QWidget* parent)
    : Tfr_DeclaredReport(Declaration(), parent)
{
}

const ReportDeclaration& Tfr_LaporanAmortisasiPinjamanYgDiterima::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanAmortisasiPinjamanYgDiterima");
        c.caption = QStringLiteral("Laporan Amortisasi Pinjaman Yg Diterima");
        c.office = zreport::OfficeShape::B;
        c.branchOnly = true;
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Transaksi Tanggal");
        c.previousMonthEnd = true;
        c.outputs = Output::SharedPreview;
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Transaksi Tanggal {tgl2}");
        d.officeColumn = QStringLiteral("a.kode_kantor");
        // The month's amortisation run of the chosen branch's offices, before
        // any row is read.
        ReportStep run;
        run.name = QStringLiteral("amortisation_run");
        // Both steps filter through the one office column a.kode_kantor, so each needs a table
        // under the alias a. Here that is the amortisation row itself; in the main step it is the
        // account.
        run.sql = QStringLiteral("SELECT COUNT(*) FROM {DbName}.abp_amortisasi a WHERE a.tgl_trans BETWEEN "
                                 "DATE_FORMAT(:tgl2, '%Y-%m-01') AND LAST_DAY(:tgl2) AND a.my_kode_trans = '200'{branchOffices}");
        run.refusal = QStringLiteral("Data Amortisasi Provisi, Biaya Transaksi dan Administrasi pada tanggal tersebut tidak ada...!");
        ReportStep rows;
        rows.name = QStringLiteral("main");
        // Code 100 rows add to a balance and rows of other codes take from it. With 1,200 of
        // provisi under code 100 and 100 under code 200 each month, the second month shows total
        // 1,200, amortised 100 and balance 1,000. The date test on amr in WHERE drops a borrowing
        // with no row up to the month's end, as NULL fails it. COALESCE keeps an empty cost from
        // turning into a NULL term.
        rows.sql = QStringLiteral(
            "SELECT a.no_rekening, a.no_rekening_bank, a.nama_bank, a.tgl_mulai, a.jkw, a.tgl_jt, a.kode_kantor, a.jml_pinjaman, "
            "CONCAT(a.sandi_bank, a.sandi_qln) AS sandi_bank, "
            "SUM(IF(amr.my_kode_trans = '100', COALESCE(amr.provisi, 0), 0)) AS total_provisi, "
            "SUM(IF(amr.my_kode_trans = '100', COALESCE(amr.administrasi, 0), 0)) AS total_adm, "
            "SUM(IF(amr.my_kode_trans = '100', COALESCE(amr.biaya_trans, 0), 0)) AS total_biaya, "
            "SUM(IF(amr.my_kode_trans = '200' AND amr.tgl_trans BETWEEN m.awal AND m.akhir, COALESCE(amr.provisi, 0), 0)) AS amor_provisi, "
            "SUM(IF(amr.my_kode_trans = '200' AND amr.tgl_trans BETWEEN m.awal AND m.akhir, COALESCE(amr.administrasi, 0), 0)) AS amor_adm, "
            "SUM(IF(amr.my_kode_trans = '200' AND amr.tgl_trans BETWEEN m.awal AND m.akhir, COALESCE(amr.biaya_trans, 0), 0)) AS amor_biaya, "
            "SUM(IF(amr.my_kode_trans = '100', 1, -1) * COALESCE(amr.provisi, 0)) AS saldo_provisi, "
            "SUM(IF(amr.my_kode_trans = '100', 1, -1) * COALESCE(amr.administrasi, 0)) AS saldo_adm, "
            "SUM(IF(amr.my_kode_trans = '100', 1, -1) * COALESCE(amr.biaya_trans, 0)) AS saldo_biaya "
            "FROM {DbName}.abp a CROSS JOIN (SELECT DATE_FORMAT(:tgl2, '%Y-%m-01') AS awal, LAST_DAY(:tgl2) AS akhir) m "
            "LEFT JOIN {DbName}.abp_amortisasi amr ON amr.no_rekening = a.no_rekening "
            "WHERE amr.tgl_trans <= m.akhir{branchOffices} GROUP BY a.no_rekening ORDER BY a.no_rekening");
        // The order matters: the count has to come first so that a month without a run is refused
        // before the listing is read.
        d.steps = {run, rows};
        d.templateFile = QStringLiteral("RptLapAmortisasiPinjamanYDT.zrpt");
        d.dataset = QStringLiteral("RvLapAmortisasi");
        return d;
    }();
    return d;
}
