#include "reports/loan/LapTransaksiHapusTagih.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/loan/WriteOffReports.h"

const ReportConfig& Tfr_LapTransaksiHapusTagih::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapTransaksiHapusTagih");
        c.caption = QStringLiteral("Laporan Transaksi Hapus Tagih");
        c.office = zreport::OfficeShape::A;
        c.areaRule = true;
        c.allName = QStringLiteral("Semua");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        return c;
    }();
    return config;
}

Tfr_LapTransaksiHapusTagih::Tfr_LapTransaksiHapusTagih(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    no_bukti = new QLineEdit(this);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    QGridLayout* g = filterGrid();
    const int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("No Bukti"), this), row, 0);
    g->addWidget(no_bukti, row, 1, Qt::AlignLeft);
    FormCreate();
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
}

std::optional<ReportRun> Tfr_LapTransaksiHapusTagih::gatherRun(Output)
{
    const zreport::Fragment office = officeFragment(QStringLiteral("kredit.kode_kantor"));
    QString title = WriteOffTitle(officeChoice());
    if (!no_bukti->text().trimmed().isEmpty())
        title += QStringLiteral(", No Bukti : ") + no_bukti->text();
    auto rows = fetchRows(QStringLiteral(
                              "SELECT kredit.kode_kantor, kretrans.tgl_trans, kredit.no_rekening, nasabah.nama_nasabah, nasabah.alamat, "
                              "MAX(kretrans.kuitansi) AS no_bukti, kredit.kode_group2, "
                              "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans = '930', kretrans.pokok, 0)) AS jml_hapus_tagih, "
                              "kre_kode_group2.deskripsi_group2, kredit.kode_produk, kre_produk.deskripsi_produk, "
                              "MAX(kretrans.tob) AS tunai_or_ob "
                              "FROM %1.nasabah nasabah LEFT JOIN %1.kredit kredit ON kredit.nasabah_id = nasabah.nasabah_id "
                              "LEFT JOIN %1.kretrans kretrans ON kretrans.no_rekening = kredit.no_rekening "
                              "LEFT JOIN %1.kre_produk kre_produk ON kre_produk.kode_produk = kredit.kode_produk "
                              "LEFT JOIN %1.kre_kode_group2 kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 "
                              "WHERE kredit.debius = 1 AND kretrans.tgl_trans >= %2 AND kretrans.tgl_trans <= %3 "
                              "AND kretrans.my_kode_trans = '900' AND kretrans.kode_trans = '930'%4%5 "
                              "GROUP BY kretrans.tgl_trans, kredit.no_rekening HAVING (jml_hapus_tagih <> 0) ORDER BY tgl_trans, no_rekening")
                              .arg(DbName, SqlDate(tgl1->date()), SqlDate(tgl2->date()), office.condition, ReceiptCondition(no_bukti->text())));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapTransaksiHapusTagih.zrpt");
    run.dataset = QStringLiteral("RvLapTransaksiHT");
    run.rows = *rows;
    run.description = title;
    run.parameters = WriteOffParameters(LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date()), title);
    return run;
}
