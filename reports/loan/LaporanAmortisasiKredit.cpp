#include "reports/loan/LaporanAmortisasiKredit.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/interbank/BorrowingReports.h"
#include "reports/loan/LoanBranchReport.h"

const ReportConfig& Tfr_LaporanAmortisasiKredit::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LaporanAmortisasiKredit");
        c.caption = QStringLiteral("Laporan Amortisasi Kredit");
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Transaksi Tanggal");
        c.previousMonthEnd = true;
        c.outputs = Output::SharedPreview;
        return c;
    }();
    return config;
}

Tfr_LaporanAmortisasiKredit::Tfr_LaporanAmortisasiKredit(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_kantor = AddLoanBranchList(this, filterGrid(), nextFilterRow(), QStringLiteral("Kode Cabang"), QStringLiteral("IT;ACCOUNTING;PUSAT"));
    FormCreate();
}

QString Tfr_LaporanAmortisasiKredit::RowsSql(const QDate& d, const QString& kodecabang, const Amount& threshold)
{
    // One sum per kind and family: "1" deferred, "2" amortised.
    const auto sum = [](const char* column, int family, const QString& extra = QString()) {
        return QStringLiteral("SUM(IF(FLOOR(ka.my_kode_trans/100) = %1%3, IFNULL(ka.%2, 0), 0))")
            .arg(QString::number(family), QString::fromLatin1(column), extra);
    };
    const QString onDate = QStringLiteral(" AND ka.tgl_trans = ") + SqlDate(d);
    QStringList figures;
    for (const auto& [column, saldo, amr] : {std::tuple{"provisi", "provisi_saldo", "provisi_amr"}, std::tuple{"adm_lainnya", "adm_saldo", "adm_amr"},
                                             std::tuple{"adm_lainnya1", "adm1_saldo", "adm1_amr"}, std::tuple{"biaya", "biaya_saldo", "biaya_amr"}}) {
        figures << sum(column, 1) + QStringLiteral(" AS ") + QString::fromLatin1(column)
                << sum(column, 1) + QStringLiteral(" - ") + sum(column, 2) + QStringLiteral(" AS ") + QString::fromLatin1(saldo)
                << sum(column, 2, onDate) + QStringLiteral(" AS ") + QString::fromLatin1(amr);
    }
    return QStringLiteral(
               "SELECT MIN(ka.kyd_id) AS kyd_id, ka.no_rekening, MIN(ka.my_kode_trans) AS my_kode_trans, "
               "MAX(ka.trans_id_source) AS trans_id_source, MAX(ka.userid) AS userid, MAX(ka.keterangan) AS keterangan, "
               "MAX(ka.trans_id_hapus) AS trans_id_hapus, MAX(ka.TRANSFER) AS `TRANSFER`, MAX(ka.online_kk) AS online_kk, "
               "MAX(ka.online_id) AS online_id, MAX(ka.kode_kantor) AS kode_kantor, SUM(ka.provisi_penyesuaian) AS provisi_penyesuaian, "
               "SUM(ka.biaya_penyesuaian) AS biaya_penyesuaian, SUM(ka.adm_penyesuaian) AS adm_penyesuaian, "
               "kr.tgl_realisasi AS tgl_trans, kr.jml_angsuran AS jkw, kr.tgl_jatuh_tempo AS tgl_jt, %2, "
               "kr.jml_pinjaman, kr.nasabah_id, IFNULL(n.nama_nasabah, '') AS nama_nasabah "
               "FROM %1.kre_accru_kyd ka LEFT JOIN %1.kredit kr ON kr.no_rekening = ka.no_rekening "
               "LEFT JOIN %1.nasabah n ON n.nasabah_id = kr.nasabah_id "
               "WHERE kr.no_rekening IS NOT NULL%3 AND kr.debius = 0 AND kr.ayda = 0 AND ka.tgl_trans <= %4 AND kr.jml_pinjaman > %5 "
               "GROUP BY ka.no_rekening "
               "HAVING (provisi_saldo <> 0 OR adm_saldo <> 0 OR adm1_saldo <> 0 OR biaya_saldo <> 0) "
               "OR (provisi_amr <> 0 OR adm_amr <> 0 OR adm1_amr <> 0 OR biaya_amr <> 0) ORDER BY kr.no_rekening")
        .arg(DbName, figures.join(QStringLiteral(", ")), BranchOfficesCondition(QStringLiteral("kr.kode_kantor"), kodecabang), SqlDate(d),
             threshold.toSql(2));
}

std::optional<ReportRun> Tfr_LaporanAmortisasiKredit::gatherRun(Output)
{
    const QDate d = tgl2->date();
    const QString branch = cb_kantor->currentData().toString();
    const Amount threshold = Amount::fromText(
        GetParam(QStringLiteral("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000")).trimmed());
    QString present;
    try {
        present = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.kre_accru_kyd WHERE my_kode_trans = '100' AND tgl_trans <= %2%3")
                                  .arg(DbName, SqlDate(QDate(d.year(), d.month(), d.daysInMonth())),
                                       BranchOfficesCondition(QStringLiteral("kode_kantor"), branch)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    if (present.toLongLong() == 0) {
        ShowMsg(2, QStringLiteral("Data Amortisasi Provisi, Biaya Transaksi dan Administrasi pada tanggal tersebut tidak ada...!"));
        return std::nullopt;
    }
    auto rows = fetchRows(RowsSql(d, branch, threshold));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapAmortisasiTRZLV.zrpt");
    run.dataset = QStringLiteral("RvLapAmortisasiKredit");
    run.rows = *rows;
    run.description = cb_kantor->currentText();
    run.parameters = CompanyParameters();
    run.parameters.insert(QStringLiteral("cPeriode"), QStringLiteral("Transaksi Tanggal ") + LongDateId(d));
    run.parameters.insert(QStringLiteral("cJudul"), run.description);
    return run;
}
