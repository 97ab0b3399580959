/*
 * Builds one SQL statement per output and gives both to the report frame inside a single
 * ReportDeclaration. rowsSql starts from the accrual rows of code 400 dated :tgl2, joins each to
 * its loan and to that loan's ledger rows, and adds these up by transaction family. Its flag
 * switches the accrued balance, the arrears column and the loan filter between the preview and the
 * layout print. Declaration() builds the description on first use, and the constructor passes it
 * to the base class.
 */
#include "reports/loan/LaporanAccrualPYADKredit.h"

namespace {

// The rows of one output: `layout` is the layout print's rule.
QString rowsSql(bool layout)
{
    // The family is the hundreds digit of the code, so '400' gives 4. In the sums below 1 less 3
    // is principal, 2 is billed interest, and 4 less 5 is accrued interest.
    const QString family = QStringLiteral("FLOOR(t.my_kode_trans/100)");
    // The accrued balance: the layout print counts every row it reads (up to
    // the end of the next month), the preview the rows up to the date.
    const QString saldo =
        layout ? QStringLiteral("SUM(IF(%1 = 4, t.bunga, 0)) - SUM(IF(%1 = 5, t.bunga, 0))").arg(family)
               : QStringLiteral("SUM(IF(%1 = 4 AND t.tgl_trans <= :tgl2, t.bunga, 0)) - SUM(IF(%1 = 5 AND t.tgl_trans <= :tgl2, t.bunga, 0))")
                     .arg(family);
    // The arrears part of the date; the preview adds, for product "50", the
    // accrued balance left from before the date.
    QString arrears = QStringLiteral("SUM(IF(%1 = 4 AND t.tgl_trans = :tgl2, t.bunga_yad, 0))").arg(family);
    // Worked example for product 50: an earlier accrual of 100 with bunga_yad 20, a 500 row of 30,
    // and the date's accrual of 100 with bunga_yad 10. The first part gives 10, the addition (80 +
    // 90) - 30 - 90 = 50, so the preview shows 60. The layout print shows 10.
    if (!layout)
        arrears += QStringLiteral(" + IF(k.kode_produk = '50', SUM(IF(%1 = 4 AND t.tgl_trans <= :tgl2, t.bunga - t.bunga_yad, 0)) "
                                  "- SUM(IF(%1 = 5 AND t.tgl_trans <= :tgl2, t.bunga, 0)) - SUM(IF(%1 = 4 AND t.tgl_trans = :tgl2, "
                                  "t.bunga - t.bunga_yad, 0)), 0)")
                       .arg(family);
    // The one-row table m holds the month limits: for 31 January 2024 they are 31 January, 1
    // February and 29 February. Ledger rows are read up to the last of these because the next
    // month's bills are needed, so a sum that must stop earlier carries its own date test.
    // Grouping is by the accrual row, not the loan: two accruals of one loan on the date give two
    // lines, each with the loan's full sums.
    return QStringLiteral(
               "SELECT k.no_rekening, LEFT(IFNULL(n.nama_nasabah, ''), 100) AS nama_nasabah, k.tgl_realisasi, k.jml_angsuran, "
               "k.tgl_jatuh_tempo, k.kode_kantor, "
               "SUM(IF(%1 = 1 AND t.tgl_trans < m.bln_depan, t.pokok, 0)) - SUM(IF(%1 = 3 AND t.tgl_trans < m.bln_depan, t.pokok, 0)) "
               "AS pokok_saldo_akhir, "
               "SUM(IF(%1 = 2 AND t.tgl_trans BETWEEN m.bln_depan AND m.akhir_bln_depan, t.bunga, 0)) AS bunga_bulan_ini, "
               "SUM(IF(%1 = 4 AND t.tgl_trans = :tgl2, t.bunga - t.bunga_yad, 0)) AS anggaran_pyad, "
               "%2 AS accru_yad_temp, %3 AS saldo_bunga_yad, "
               "{DbName}.get_kolek_bi(k.no_rekening, m.akhir_bln) AS kolektibilitas_temp "
               "FROM (SELECT x.kretrans_id, x.no_rekening FROM {DbName}.kretrans x WHERE x.my_kode_trans = '400' "
               "AND x.tgl_trans = :tgl2{branchOffices}) a "
               "CROSS JOIN (SELECT LAST_DAY(:tgl2) AS akhir_bln, LAST_DAY(:tgl2) + INTERVAL 1 DAY AS bln_depan, "
               "LAST_DAY(LAST_DAY(:tgl2) + INTERVAL 1 DAY) AS akhir_bln_depan) m "
               "JOIN {DbName}.kredit k ON k.no_rekening = a.no_rekening%4 "
               "LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = k.nasabah_id "
               "JOIN {DbName}.kretrans t ON t.no_rekening = a.no_rekening AND t.my_kode_trans IN ('100','200','300','400','500') "
               "AND t.tgl_trans <= m.akhir_bln_depan GROUP BY a.kretrans_id ORDER BY k.no_rekening, a.kretrans_id")
        .arg(family, arrears, saldo, layout ? QString() : QStringLiteral(" AND k.verifikasi = 1"));
}

}  // namespace

Tfr_LaporanAccrualPYADKredit::Tfr_LaporanAccrualPYADKredit(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) {}

const ReportDeclaration& Tfr_LaporanAccrualPYADKredit::Declaration()
{
    // A function-local static is built once, on the first call, and lives to the end of the
    // program, so the returned reference stays valid.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanAccrualPYADKredit");
        c.caption = QStringLiteral("Laporan Accrual PYAD Kredit");
        c.office = zreport::OfficeShape::D;
        c.branchOnly = true;
        // "*": the user's area whatever his group.
        c.areaRule = true;
        c.areaRuleForEntitled = true;
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Tanggal PYAD");
        c.previousMonthEnd = true;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Accrual PYAD Kredit");
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Transaksi Tanggal {tgl2}");
        // The office filter is put where alias x is visible, inside the subquery, so it tests the
        // office of the accrual row. The office column printed is the loan's.
        d.officeColumn = QStringLiteral("x.kode_kantor");
        d.starOfficesOpenedByTgl2 = true;
        ReportStep preview;
        // Both steps are named "main"; their output tells them apart.
        preview.name = QStringLiteral("main");
        preview.sql = rowsSql(false);
        preview.output = Output::SharedPreview;
        ReportStep layout;
        layout.name = QStringLiteral("main");
        layout.sql = rowsSql(true);
        layout.output = Output::LayoutPrint;
        d.steps = {preview, layout};
        d.templateFile = QStringLiteral("RptLapAccrualPYADKredit.zrpt");
        d.dataset = QStringLiteral("RvLapAccrualPYAD");
        d.layoutTemplateFile = QStringLiteral("LapAccrualPYADKredit.zrpt");
        d.layoutDataset = QStringLiteral("frxDBLapAccrualPYAD");
        return d;
    }();
    return d;
}
