#include "reports/loan/LapNominatifHapusTagih.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/interbank/BorrowingReports.h"
#include "reports/loan/WriteOffReports.h"

const ReportConfig& Tfr_LapNominatifHapusTagih::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifHapusTagih");
        c.caption = QStringLiteral("Laporan Nominatif Hapus Tagih");
        c.office = zreport::OfficeShape::B;
        c.areaRule = true;
        c.allName = QStringLiteral("Semua");
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        return c;
    }();
    return config;
}

Tfr_LapNominatifHapusTagih::Tfr_LapNominatifHapusTagih(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    FormCreate();
    const QSignalBlocker quiet(tgl1);
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
}

std::optional<ReportRun> Tfr_LapNominatifHapusTagih::gatherRun(Output)
{
    // The branch of the chosen office narrows the listing; the work area is
    // named in the title only.
    QString branchCondition;
    const QString office = kodecabang->text().trimmed();
    if (office != u"*") {
        QString branch;
        try {
            branch = GetSQLValue(QStringLiteral("SELECT kode_cabang FROM %1.app_kode_kantor WHERE kode_kantor = %2")
                                     .arg(DbName, ReportQuote(office)));
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return std::nullopt;
        }
        branchCondition = BranchOfficesCondition(QStringLiteral("kredit.kode_kantor"), branch.trimmed().isEmpty() ? office : branch);
    }
    const QString title = WriteOffTitle(officeChoice());
    auto rows = fetchRows(QStringLiteral(
                              "SELECT MAX(IF(kretrans.my_kode_trans = '800', kretrans.tgl_trans, NULL)) AS tgl_wo, "
                              "MAX(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans = '930', kretrans.tgl_trans, NULL)) AS tgl_hapus_tagih, "
                              "kredit.kode_produk, kredit.no_rekening, nasabah.nama_nasabah, nasabah.alamat, kredit.kode_group2, "
                              "SUM(IF(kretrans.my_kode_trans = '800', kretrans.pokok, 0)) AS jml_wo, "
                              "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans <> '930', kretrans.pokok, 0)) AS pembayaran_wo, "
                              "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans = '930', kretrans.pokok, 0)) AS jml_hapus_tagih, "
                              "kre_kode_group2.deskripsi_group2, kre_produk.deskripsi_produk "
                              "FROM %1.nasabah nasabah LEFT JOIN %1.kredit kredit ON kredit.nasabah_id = nasabah.nasabah_id "
                              "LEFT JOIN %1.kretrans kretrans ON kretrans.no_rekening = kredit.no_rekening "
                              "LEFT JOIN %1.kre_produk kre_produk ON kre_produk.kode_produk = kredit.kode_produk "
                              "LEFT JOIN %1.kre_kode_group2 kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 "
                              "WHERE kretrans.tgl_trans <= %2 AND kredit.debius = 1 AND kredit.hapus_tagih = 1 "
                              "AND kretrans.my_kode_trans IN ('800', '900')%3 "
                              "GROUP BY kretrans.no_rekening HAVING (jml_wo <> 0 AND jml_hapus_tagih <> 0) ORDER BY no_rekening")
                              .arg(DbName, SqlDate(tgl2->date()), branchCondition));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapNominatifHT.zrpt");
    run.dataset = QStringLiteral("RvLapNominatifHT");
    run.rows = *rows;
    run.description = title;
    run.parameters = WriteOffParameters(QStringLiteral("Per : ") + LongDateId(tgl2->date()), title);
    return run;
}
