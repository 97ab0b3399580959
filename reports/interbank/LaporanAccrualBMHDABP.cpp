#include "reports/interbank/LaporanAccrualBMHDABP.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/interbank/BorrowingReports.h"

const ReportConfig& Tfr_LaporanAccrualBMHDABP::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LaporanAccrualBMHDABP");
        c.caption = QStringLiteral("Laporan Accrual BMHD ABP");
        c.office = zreport::OfficeShape::B;
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        return c;
    }();
    return config;
}

Tfr_LaporanAccrualBMHDABP::Tfr_LaporanAccrualBMHDABP(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    FormCreate();
    OpenOnPreviousMonthEnd(*this, QStringLiteral("Tanggal PYAD"));
}

QString Tfr_LaporanAccrualBMHDABP::RowsSql(const QDate& d, const QString& kodecabang)
{
    // One row per accrual row of the date (an account accrued twice on one
    // date is listed twice); its figures from the account's rows up to the
    // end of the month after the date.
    const QDate next = QDate(d.year(), d.month(), 1).addMonths(1);
    const QDate nextEnd(next.year(), next.month(), next.daysInMonth());
    return QStringLiteral(
               "SELECT d.no_rekening, LEFT(a.nama_bank, 150) AS nama_bank, a.tgl_mulai AS tgl_realisasi, a.jkw AS jml_angsuran, "
               "a.tgl_jt AS tgl_jatuh_tempo, a.kode_kantor, "
               "SUM(CASE WHEN t.tgl_trans < %3 AND FLOOR(t.my_kode_trans/100) = 1 THEN t.kre_pokok "
               "WHEN t.tgl_trans < %3 AND FLOOR(t.my_kode_trans/100) = 3 THEN -t.kre_pokok ELSE 0 END) AS pokok_saldo_akhir, "
               "SUM(IF(FLOOR(t.my_kode_trans/100) = 2 AND t.tgl_trans BETWEEN %3 AND %4, t.kre_bunga, 0)) AS bunga_bulan_ini, "
               "SUM(IF(FLOOR(t.my_kode_trans/100) = 4 AND t.tgl_trans = %2, t.kre_bunga - t.bunga_bmhd, 0)) AS anggaran_bmhd, "
               "SUM(IF(FLOOR(t.my_kode_trans/100) = 4 AND t.tgl_trans = %2, t.bunga_bmhd, 0)) AS accru_bmhd_temp, "
               "SUM(IF(FLOOR(t.my_kode_trans/100) = 4, t.kre_bunga, 0)) - SUM(IF(FLOOR(t.my_kode_trans/100) = 5, t.kre_bunga, 0)) "
               "AS saldo_bunga_bmhd, %1.get_kolek_bi_abp(d.no_rekening, %5) AS kolektibilitas_temp "
               "FROM (SELECT abptrans_id, no_rekening FROM %1.abptrans WHERE my_kode_trans = '400' AND tgl_trans = %2%6) d "
               "JOIN %1.abp a ON a.no_rekening = d.no_rekening "
               "JOIN %1.abptrans t ON t.no_rekening = d.no_rekening AND t.my_kode_trans IN ('100','200','300','400','500') "
               "AND t.tgl_trans <= %4 GROUP BY d.abptrans_id ORDER BY d.no_rekening")
        .arg(DbName, SqlDate(d), SqlDate(next), SqlDate(nextEnd), SqlDate(QDate(d.year(), d.month(), d.daysInMonth())),
             BranchOfficesCondition(QStringLiteral("kode_kantor"), kodecabang));
}

std::optional<ReportRun> Tfr_LaporanAccrualBMHDABP::gatherRun(Output)
{
    auto rows = fetchRows(RowsSql(tgl2->date(), kodecabang->text()));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapAccrualBMHDABP.zrpt");
    run.dataset = QStringLiteral("RvLapAccrualBMHD");
    run.rows = *rows;
    run.description = BranchTitle(*this);
    run.parameters = CompanyParameters();
    run.parameters.insert(QStringLiteral("cPeriode"), QStringLiteral("Transaksi Tanggal ") + LongDateId(tgl2->date()));
    run.parameters.insert(QStringLiteral("cJudul"), run.description);
    return run;
}
