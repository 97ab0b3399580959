#include "reports/loan/LapTransaksiPerpanjanganPTAB.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/WuxosoftVAR.h"

using zreport::OfficeShape;
using zreport::RangeKind;

const ReportConfig& Tfr_LapTransaksiPerpanjanganPTAB::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapTransaksiPerpanjanganPTAB");
        c.caption = QStringLiteral("Laporan Transaksi Perpanjangan Kredit");
        c.office = OfficeShape::C;
        c.ranges = {{RangeKind::Wilayah}, {RangeKind::Marketing}, {RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview | Output::SheetExport;
        c.exportPrefix = QStringLiteral("Laporan Perpanjangan Kredit");
        return c;
    }();
    return config;
}

Tfr_LapTransaksiPerpanjanganPTAB::Tfr_LapTransaksiPerpanjanganPTAB(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_rekap = new QComboBox(this);
    cb_rekap->setObjectName(QStringLiteral("cb_rekap"));
    cb_rekap->addItems({QStringLiteral("No Rekening"), QStringLiteral("Nama Nasabah")});
    QGridLayout* g = filterGrid();
    const int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("Urut"), this), row, 0);
    g->addWidget(cb_rekap, row, 1, Qt::AlignLeft);
    FormCreate();
    if (chk_multi_window)
        chk_multi_window->setChecked(true);
    // The period runs from the first day of the business month.
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
}

std::optional<ReportRun> Tfr_LapTransaksiPerpanjanganPTAB::gatherRun(Output)
{
    const zreport::Fragment office = officeFragment(QStringLiteral("k.kode_kantor"));
    const zreport::Fragment ranges = rangeFragments(QStringLiteral("k."));
    // The order's column comes from the fixed list of the selector.
    const QString order = cb_rekap->currentIndex() == 1 ? QStringLiteral("k.kode_group2, n.nama_nasabah")
                                                        : QStringLiteral("k.kode_group2, p.no_rekening");
    auto rows = fetchRows(QStringLiteral("SELECT p.no_rekening, p.tgl_realisasi, p.tgl_jatuh_tempo, p.jkw, p.perpanjangan_ke, "
                                         "p.plafond_awal, p.suku_bunga, p.tgl_trans, p.tgl_mulai, p.tgl_selesai, p.jkw_perpanjangan, "
                                         "p.plafond_perpanjangan, p.suku_bunga_perpanjangan, p.denda_pokok, p.verifikasi, "
                                         "IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, k.kode_produk, "
                                         "IFNULL(pr.deskripsi_produk, '') AS deskripsi_produk, k.kode_group1, IFNULL(g1.deskripsi_group1, "
                                         "'') AS nama_wilayah, k.kode_group2, IFNULL(g2.deskripsi_group2, '') AS nama_marketing, "
                                         "k.kode_group3, IFNULL(g3.deskripsi_group3, '') AS nama_kolektor FROM %1.kre_perpanjangan_ptab "
                                         "p JOIN %1.kredit k ON k.no_rekening = p.no_rekening LEFT JOIN %1.nasabah n ON n.nasabah_id = "
                                         "k.nasabah_id LEFT JOIN %1.kre_produk pr ON pr.kode_produk = k.kode_produk LEFT JOIN "
                                         "%1.kre_kode_group1 g1 ON g1.kode_group1 = k.kode_group1 LEFT JOIN %1.kre_kode_group2 g2 ON "
                                         "g2.kode_group2 = k.kode_group2 LEFT JOIN %1.kre_kode_group3 g3 ON g3.kode_group3 = "
                                         "k.kode_group3 WHERE p.tgl_trans BETWEEN %2 AND %3 %4 %5 ORDER BY %6")
                                  .arg(DbName, SqlDate(tgl1->date()), SqlDate(tgl2->date()), office.condition, ranges.condition,
                                       order));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    const QString title = office.description + ranges.description;
    ReportRun run;
    run.templateFile = QStringLiteral("RvLapPerpanjanganPTAB.zrpt");
    run.rows = *rows;
    run.description = title;
    const QHash<QString, QVariant> standard = StandardReportParameters();
    for (auto it = standard.cbegin(); it != standard.cend(); ++it)
        run.parameters.insert(it.key(), it.value());
    run.parameters.insert(QStringLiteral("cPeriode"), LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date()));
    run.parameters.insert(QStringLiteral("cJudul"), title);
    return run;
}
