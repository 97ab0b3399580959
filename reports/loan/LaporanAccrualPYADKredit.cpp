#include "reports/loan/LaporanAccrualPYADKredit.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/interbank/BorrowingReports.h"
#include "reports/loan/LoanBranchReport.h"

const ReportConfig& Tfr_LaporanAccrualPYADKredit::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LaporanAccrualPYADKredit");
        c.caption = QStringLiteral("Laporan Accrual PYAD Kredit");
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Tanggal PYAD");
        c.previousMonthEnd = true;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Accrual PYAD Kredit");
        return c;
    }();
    return config;
}

Tfr_LaporanAccrualPYADKredit::Tfr_LaporanAccrualPYADKredit(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_kantor = AddLoanBranchList(this, filterGrid(), nextFilterRow(), QStringLiteral("Kode Cabang"), QStringLiteral("IT;ACCOUNTING;PUSAT"));
    FormCreate();
}

QString Tfr_LaporanAccrualPYADKredit::RowsSql(const QDate& D, const QString& kodecabang, bool layout)
{
    const QDate N1 = QDate(D.year(), D.month(), 1).addMonths(1);
    const QDate N2(N1.year(), N1.month(), N1.daysInMonth());
    const QDate monthEnd(D.year(), D.month(), D.daysInMonth());
    const QString d = SqlDate(D);
    // "*": the offices of the user's area, or without one the offices
    // opened by the date.
    QString scope;
    if (kodecabang.trimmed() != u"*") {
        scope = BranchOfficesCondition(QStringLiteral("kode_kantor"), kodecabang);
    } else {
        const QString area = GetUserArea(LoginUser).trimmed();
        scope = area.isEmpty() ? QStringLiteral(" AND kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE tgl_mulai IS NULL "
                                                "OR tgl_mulai <= %2)")
                                     .arg(DbName, d)
                               : QStringLiteral(" AND kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_area = %2)")
                                     .arg(DbName, ReportQuote(area));
    }
    const QString family = QStringLiteral("FLOOR(t.my_kode_trans/100)");
    // The accrued balance: the layout print counts every row it reads (up to
    // the end of the next month), the preview the rows up to the date.
    const QString saldo =
        layout ? QStringLiteral("SUM(IF(%1 = 4, t.bunga, 0)) - SUM(IF(%1 = 5, t.bunga, 0))").arg(family)
               : QStringLiteral("SUM(IF(%1 = 4 AND t.tgl_trans <= %2, t.bunga, 0)) - SUM(IF(%1 = 5 AND t.tgl_trans <= %2, t.bunga, 0))")
                     .arg(family, d);
    // The arrears part of the date; the preview adds, for product "50", the
    // accrued balance left from before the date.
    QString arrears = QStringLiteral("SUM(IF(%1 = 4 AND t.tgl_trans = %2, t.bunga_yad, 0))").arg(family, d);
    if (!layout)
        arrears += QStringLiteral(" + IF(k.kode_produk = '50', SUM(IF(%1 = 4 AND t.tgl_trans <= %2, t.bunga - t.bunga_yad, 0)) "
                                  "- SUM(IF(%1 = 5 AND t.tgl_trans <= %2, t.bunga, 0)) - SUM(IF(%1 = 4 AND t.tgl_trans = %2, "
                                  "t.bunga - t.bunga_yad, 0)), 0)")
                       .arg(family, d);
    return QStringLiteral(
               "SELECT k.no_rekening, LEFT(IFNULL(n.nama_nasabah, ''), 100) AS nama_nasabah, k.tgl_realisasi, k.jml_angsuran, "
               "k.tgl_jatuh_tempo, k.kode_kantor, "
               "SUM(IF(%4 = 1 AND t.tgl_trans < %5, t.pokok, 0)) - SUM(IF(%4 = 3 AND t.tgl_trans < %5, t.pokok, 0)) AS pokok_saldo_akhir, "
               "SUM(IF(%4 = 2 AND t.tgl_trans BETWEEN %5 AND %6, t.bunga, 0)) AS bunga_bulan_ini, "
               "SUM(IF(%4 = 4 AND t.tgl_trans = %2, t.bunga - t.bunga_yad, 0)) AS anggaran_pyad, "
               "%7 AS accru_yad_temp, %8 AS saldo_bunga_yad, "
               "%1.get_kolek_bi(k.no_rekening, %9) AS kolektibilitas_temp "
               "FROM (SELECT kretrans_id, no_rekening FROM %1.kretrans WHERE my_kode_trans = '400' AND tgl_trans = %2%3) a "
               "JOIN %1.kredit k ON k.no_rekening = a.no_rekening%10 "
               "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
               "JOIN %1.kretrans t ON t.no_rekening = a.no_rekening AND t.my_kode_trans IN ('100','200','300','400','500') "
               "AND t.tgl_trans <= %6 GROUP BY a.kretrans_id ORDER BY k.no_rekening, a.kretrans_id")
        .arg(DbName, d, scope, family, SqlDate(N1), SqlDate(N2), arrears, saldo, SqlDate(monthEnd))
        .arg(layout ? QString() : QStringLiteral(" AND k.verifikasi = 1"));
}

std::optional<ReportRun> Tfr_LaporanAccrualPYADKredit::gatherRun(Output output)
{
    const QDate D = tgl2->date();
    auto rows = fetchRows(RowsSql(D, cb_kantor->currentData().toString(), output == Output::LayoutPrint));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    const QHash<QString, QVariant> company = CompanyParameters();
    ReportRun run;
    const bool layout = output == Output::LayoutPrint;
    run.templateFile = layout ? QStringLiteral("LapAccrualPYADKredit.zrpt") : QStringLiteral("RptLapAccrualPYADKredit.zrpt");
    run.dataset = layout ? QStringLiteral("frxDBLapAccrualPYAD") : QStringLiteral("RvLapAccrualPYAD");
    run.rows = *rows;
    run.description = cb_kantor->currentText();
    const QString periode = QStringLiteral("Transaksi Tanggal ") + LongDateId(D);
    if (layout) {
        run.memos = {{QStringLiteral("MemoCPeriode"), periode},
                     {QStringLiteral("MemoCJudul"), run.description},
                     {QStringLiteral("MemoCNamaUser"), LoginUser.toUpper()},
                     {QStringLiteral("MemoNamaPT"), CompanyName},
                     {QStringLiteral("MemoAlamatPT"), company.value(QStringLiteral("AlamatPT1")).toString()},
                     {QStringLiteral("MemoCKota"), CompanyCity + QStringLiteral(",") + LongDateId(SystemDate)},
                     {QStringLiteral("MemoCFooter"), company.value(QStringLiteral("cFooter")).toString()},
                     {QStringLiteral("MemoCNamaPT"), QString()}};
        return run;
    }
    run.parameters = company;
    run.parameters.insert(QStringLiteral("cPeriode"), periode);
    run.parameters.insert(QStringLiteral("cJudul"), run.description);
    return run;
}
