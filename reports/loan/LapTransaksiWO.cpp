#include "reports/loan/LapTransaksiWO.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/loan/WriteOffReports.h"

using zreport::OfficeShape;
using zreport::RangeKind;

const ReportConfig& Tfr_LapTransaksiWO::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapTransaksiWO");
        c.caption = QStringLiteral("Laporan Transaksi WO");
        c.office = OfficeShape::A;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.areaRule = true;
        c.allName = QStringLiteral("Semua");
        c.ranges = {{RangeKind::Produk, true}};
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Transaksi WO");
        return c;
    }();
    return config;
}

Tfr_LapTransaksiWO::Tfr_LapTransaksiWO(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_jenis_transaksi = new QComboBox(this);
    cb_jenis_transaksi->setObjectName(QStringLiteral("cb_jenis_transaksi"));
    cb_jenis_transaksi->addItems({QStringLiteral("Semua"), QStringLiteral("Transaksi Write Off"), QStringLiteral("Pembayaran WO")});
    no_bukti = new QLineEdit(this);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("Jenis Transaksi"), this), row, 0);
    g->addWidget(cb_jenis_transaksi, row++, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("No Bukti"), this), row, 0);
    g->addWidget(no_bukti, row, 1, Qt::AlignLeft);
    FormCreate();
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
}

std::optional<ReportRun> Tfr_LapTransaksiWO::gatherRun(Output output)
{
    const QString d1 = SqlDate(tgl1->date());
    const QString d2 = SqlDate(tgl2->date());
    const zreport::Fragment office = officeFragment(QStringLiteral("kredit.kode_kantor"));
    const zreport::Fragment products = rangeFragments(QStringLiteral("kredit."));
    QString title = WriteOffTitle(officeChoice()) + products.description;
    if (!no_bukti->text().trimmed().isEmpty())
        title += QStringLiteral(", No Bukti : ") + no_bukti->text();
    QString having = QStringLiteral("HAVING (jml_wo <> 0) OR (jml_bayar <> 0)");
    if (cb_jenis_transaksi->currentIndex() == 1) {
        having = QStringLiteral("HAVING (jml_wo <> 0)");
        title += QStringLiteral(", Transaksi : Write Off");
    } else if (cb_jenis_transaksi->currentIndex() == 2) {
        having = QStringLiteral("HAVING (jml_bayar <> 0)");
        title += QStringLiteral(", Transaksi : Angsuran WO");
    }
    auto rows = fetchRows(QStringLiteral(
                              "SELECT kredit.kode_kantor, kretrans.tgl_trans, kredit.no_rekening, nasabah.nama_nasabah, nasabah.alamat, "
                              "MAX(kretrans.kuitansi) AS no_bukti, kredit.kode_group2, "
                              "SUM(IF(kretrans.my_kode_trans = '800' AND kretrans.tgl_trans BETWEEN %2 AND %3, kretrans.pokok, 0)) AS jml_wo, "
                              "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans <> '930' AND kretrans.tgl_trans BETWEEN %2 "
                              "AND %3, kretrans.pokok, 0)) AS jml_bayar, kre_kode_group2.deskripsi_group2, kredit.kode_produk, "
                              "kre_produk.deskripsi_produk, MAX(kretrans.tob) AS tunai_or_ob "
                              "FROM %1.nasabah nasabah LEFT JOIN %1.kredit kredit ON kredit.nasabah_id = nasabah.nasabah_id "
                              "LEFT JOIN %1.kretrans kretrans ON kretrans.no_rekening = kredit.no_rekening "
                              "LEFT JOIN %1.kre_produk kre_produk ON kre_produk.kode_produk = kredit.kode_produk "
                              "LEFT JOIN %1.kre_kode_group2 kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 "
                              "WHERE kredit.debius = 1 AND kretrans.tgl_trans >= %2 AND kretrans.tgl_trans <= %3 "
                              "AND kretrans.my_kode_trans IN ('800', '900') AND kretrans.kode_trans <> '930'%4%5%6 "
                              "GROUP BY kretrans.tgl_trans, kredit.no_rekening %7 ORDER BY tgl_trans, no_rekening")
                              .arg(DbName, d1, d2, office.condition, products.condition, ReceiptCondition(no_bukti->text()), having));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    const QString span = LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date());
    ReportRun run;
    run.rows = *rows;
    run.description = title;
    if (output == Output::LayoutPrint) {
        run.templateFile = QStringLiteral("LapTransaksiWO.zrpt");
        run.dataset = QStringLiteral("frxDBLapTransaksiWO");
        run.memos = WriteOffMemos(QStringLiteral("Periode ") + span, title, QString());
    } else {
        run.templateFile = QStringLiteral("RptLapTransaksiWOTRZLV.zrpt");
        run.dataset = QStringLiteral("RvLapTransaksiWO");
        run.parameters = WriteOffParameters(span, title);
    }
    return run;
}
