/*
 * Declares a preview of the interest accrued on borrowings at one date and gives it to the base
 * form through the constructor. One statement starts from the accrual rows (code 400) of the date,
 * joins each to its account and to that account's rows up to the end of the next month, and sums
 * those rows by code into the columns.
 */
#include "reports/interbank/LaporanAccrualBMHDABP.h"

Tfr_LaporanAccrualBMHDABP::Tfr_LaporanAccrualBMHDABP(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) {}

// The statement takes its month limits from :tgl2: for 31 January 2024, bln_depan is 1 February
// and akhir_bln_depan 29 February. Principal adds the 100 rows and subtracts the 300 rows before 1
// February, bunga_bulan_ini takes the 200 rows within February, and saldo_bunga_bmhd is the 400
// rows less the 500 rows up to 29 February. Grouping by abptrans_id, not by account, keeps two
// accruals of one account from doubling each other's sums.
const ReportDeclaration& Tfr_LaporanAccrualBMHDABP::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanAccrualBMHDABP");
        c.caption = QStringLiteral("Laporan Accrual BMHD ABP");
        c.office = zreport::OfficeShape::B;
        // The branch choice reaches the statement as {branchOffices}, inside the subquery that
        // picks the accrual rows. x is the one table in sight there, hence the x alias of the
        // office column.
        c.branchOnly = true;
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Tanggal PYAD");
        c.previousMonthEnd = true;
        c.outputs = Output::SharedPreview;
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Transaksi Tanggal {tgl2}");
        // The accrual rows of the date in the offices of the chosen branch.
        d.officeColumn = QStringLiteral("x.kode_kantor");
        // One row per accrual row of the date (an account accrued twice on
        // one date is listed twice); its figures from the account's rows up
        // to the end of the month after the date.
        d.steps = {{QStringLiteral("main"), QStringLiteral(
            "SELECT d.no_rekening, LEFT(a.nama_bank, 150) AS nama_bank, a.tgl_mulai AS tgl_realisasi, a.jkw AS jml_angsuran, "
            "a.tgl_jt AS tgl_jatuh_tempo, a.kode_kantor, "
            "SUM(CASE WHEN t.tgl_trans < m.bln_depan AND FLOOR(t.my_kode_trans/100) = 1 THEN t.kre_pokok "
            "WHEN t.tgl_trans < m.bln_depan AND FLOOR(t.my_kode_trans/100) = 3 THEN -t.kre_pokok ELSE 0 END) AS pokok_saldo_akhir, "
            "SUM(IF(FLOOR(t.my_kode_trans/100) = 2 AND t.tgl_trans BETWEEN m.bln_depan AND m.akhir_bln_depan, t.kre_bunga, 0)) AS bunga_bulan_ini, "
            "SUM(IF(FLOOR(t.my_kode_trans/100) = 4 AND t.tgl_trans = :tgl2, t.kre_bunga - t.bunga_bmhd, 0)) AS anggaran_bmhd, "
            "SUM(IF(FLOOR(t.my_kode_trans/100) = 4 AND t.tgl_trans = :tgl2, t.bunga_bmhd, 0)) AS accru_bmhd_temp, "
            "SUM(IF(FLOOR(t.my_kode_trans/100) = 4, t.kre_bunga, 0)) - SUM(IF(FLOOR(t.my_kode_trans/100) = 5, t.kre_bunga, 0)) "
            "AS saldo_bunga_bmhd, {DbName}.get_kolek_bi_abp(d.no_rekening, m.akhir_bln) AS kolektibilitas_temp "
            "FROM (SELECT x.abptrans_id, x.no_rekening FROM {DbName}.abptrans x WHERE x.my_kode_trans = '400' "
            "AND x.tgl_trans = :tgl2{branchOffices}) d "
            "CROSS JOIN (SELECT LAST_DAY(:tgl2) AS akhir_bln, LAST_DAY(:tgl2) + INTERVAL 1 DAY AS bln_depan, "
            "LAST_DAY(LAST_DAY(:tgl2) + INTERVAL 1 DAY) AS akhir_bln_depan) m "
            "JOIN {DbName}.abp a ON a.no_rekening = d.no_rekening "
            "JOIN {DbName}.abptrans t ON t.no_rekening = d.no_rekening AND t.my_kode_trans IN ('100','200','300','400','500') "
            "AND t.tgl_trans <= m.akhir_bln_depan GROUP BY d.abptrans_id ORDER BY d.no_rekening")}};
        d.templateFile = QStringLiteral("RptLapAccrualBMHDABP.zrpt");
        d.dataset = QStringLiteral("RvLapAccrualBMHD");
        return d;
    }();
    return d;
}
