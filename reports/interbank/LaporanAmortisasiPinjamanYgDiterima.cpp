#include "reports/interbank/LaporanAmortisasiPinjamanYgDiterima.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/interbank/BorrowingReports.h"

const ReportConfig& Tfr_LaporanAmortisasiPinjamanYgDiterima::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LaporanAmortisasiPinjamanYgDiterima");
        c.caption = QStringLiteral("Laporan Amortisasi Pinjaman Yg Diterima");
        c.office = zreport::OfficeShape::B;
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        return c;
    }();
    return config;
}

Tfr_LaporanAmortisasiPinjamanYgDiterima::Tfr_LaporanAmortisasiPinjamanYgDiterima(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    FormCreate();
    OpenOnPreviousMonthEnd(*this, QStringLiteral("Transaksi Tanggal"));
}

QString Tfr_LaporanAmortisasiPinjamanYgDiterima::RowsSql(const QDate& d, const QString& kodecabang)
{
    const QDate som(d.year(), d.month(), 1);
    const QDate eom(d.year(), d.month(), d.daysInMonth());
    return QStringLiteral(
               "SELECT a.no_rekening, a.no_rekening_bank, a.nama_bank, a.tgl_mulai, a.jkw, a.tgl_jt, a.kode_kantor, a.jml_pinjaman, "
               "CONCAT(a.sandi_bank, a.sandi_qln) AS sandi_bank, "
               "SUM(IF(amr.my_kode_trans = '100', COALESCE(amr.provisi, 0), 0)) AS total_provisi, "
               "SUM(IF(amr.my_kode_trans = '100', COALESCE(amr.administrasi, 0), 0)) AS total_adm, "
               "SUM(IF(amr.my_kode_trans = '100', COALESCE(amr.biaya_trans, 0), 0)) AS total_biaya, "
               "SUM(IF(amr.my_kode_trans = '200' AND amr.tgl_trans BETWEEN %2 AND %3, COALESCE(amr.provisi, 0), 0)) AS amor_provisi, "
               "SUM(IF(amr.my_kode_trans = '200' AND amr.tgl_trans BETWEEN %2 AND %3, COALESCE(amr.administrasi, 0), 0)) AS amor_adm, "
               "SUM(IF(amr.my_kode_trans = '200' AND amr.tgl_trans BETWEEN %2 AND %3, COALESCE(amr.biaya_trans, 0), 0)) AS amor_biaya, "
               "SUM(IF(amr.my_kode_trans = '100', 1, -1) * COALESCE(amr.provisi, 0)) AS saldo_provisi, "
               "SUM(IF(amr.my_kode_trans = '100', 1, -1) * COALESCE(amr.administrasi, 0)) AS saldo_adm, "
               "SUM(IF(amr.my_kode_trans = '100', 1, -1) * COALESCE(amr.biaya_trans, 0)) AS saldo_biaya "
               "FROM %1.abp a LEFT JOIN %1.abp_amortisasi amr ON amr.no_rekening = a.no_rekening "
               "WHERE amr.tgl_trans <= %3%4 GROUP BY a.no_rekening ORDER BY a.no_rekening")
        .arg(DbName, SqlDate(som), SqlDate(eom), BranchOfficesCondition(QStringLiteral("a.kode_kantor"), kodecabang));
}

std::optional<ReportRun> Tfr_LaporanAmortisasiPinjamanYgDiterima::gatherRun(Output)
{
    const QDate d = tgl2->date();
    const QString present = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.abp_amortisasi WHERE tgl_trans BETWEEN %2 AND %3 "
                                                       "AND my_kode_trans = '200'%4")
                                            .arg(DbName, SqlDate(QDate(d.year(), d.month(), 1)), SqlDate(QDate(d.year(), d.month(), d.daysInMonth())),
                                                 BranchOfficesCondition(QStringLiteral("kode_kantor"), kodecabang->text())));
    if (present.toInt() == 0) {
        ShowMsg(2, QStringLiteral("Data Amortisasi Provisi, Biaya Transaksi dan Administrasi pada tanggal tersebut tidak ada...!"));
        return std::nullopt;
    }
    auto rows = fetchRows(RowsSql(d, kodecabang->text()));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapAmortisasiPinjamanYDT.zrpt");
    run.dataset = QStringLiteral("RvLapAmortisasi");
    run.rows = *rows;
    run.parameters = CompanyParameters();
    run.parameters.insert(QStringLiteral("cPeriode"), QStringLiteral("Transaksi Tanggal ") + LongDateId(d));
    run.parameters.insert(QStringLiteral("cJudul"), BranchTitle(*this));
    return run;
}
