#include "reports/funding/LapNominatifDeposito.h"

#include "core/DateUtils.h"
#include "core/WuxosoftVAR.h"

using namespace zreport;
using namespace zreport::funding;

namespace {

const char* const kDepositTemplates[] = {"RptLapNominatifDepositoTRZLV.zrpt", "RptLapNominatifDepositoMKTTRZLV.zrpt",
                                         "RptLapNominatifDepositoMutasi.zrpt"};

}  // namespace

const ReportConfig& Tfr_LapNominatifDeposito::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifDeposito");
        c.caption = QStringLiteral("Laporan Nominatif Deposito");
        c.office = OfficeShape::C;
        c.narrowOffices = false;
        c.ranges = {{RangeKind::DepProduk}, {RangeKind::DepWilayah}, {RangeKind::DepMarketing}};
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview;
        c.previewModal = true;
        c.workTables = {{QStringLiteral("MyT"), QStringLiteral("LIKE dep_nominatif")},
                        {QStringLiteral("MyT2"), QStringLiteral("LIKE dep_nominatif")}};
        c.readOnReplica = false;
        c.snapshotSetting = QStringLiteral("GUNAKAN_DATA_ARSIP_DEP");
        c.snapshotTicked = false;
        c.longBuild = true;
        return c;
    }();
    return config;
}

Tfr_LapNominatifDeposito::Tfr_LapNominatifDeposito(QWidget* parent)
    : Tfr_FundingListing(Config(),
                         {QStringLiteral("Kode Kantor, No Rekening"), QStringLiteral("Kode Kantor, Nama Nasabah"),
                          QStringLiteral("Kode Kantor, Tanggal Mulai")},
                         parent)
{
    cb_report = addChoice("cb_report", "Template Report",
                          {QStringLiteral("Nominatif Deposito, Group Rekening"),
                           QStringLiteral("Nominatif Deposito, Group Marketing"),
                           QStringLiteral("Nominatif dan Mutasi Deposito")});
    resize(720, 580);
    FormCreate();
    fr_LapNominatifDeposito = this;
}

Tfr_LapNominatifDeposito::~Tfr_LapNominatifDeposito()
{
    if (fr_LapNominatifDeposito == this)
        fr_LapNominatifDeposito = nullptr;
}

void Tfr_LapNominatifDeposito::FormCreate()
{
    Tfr_ReportFrame::FormCreate();
    if (!cb_report || !MainConnectionUp())
        return;  // the base constructor's call, or no server
    nameGroupRanges(RangeKind::DepWilayah, QStringLiteral("NAMA_DEP_KODE_GROUP1"), QStringLiteral("Dep Kode Group 1"),
                    RangeKind::DepMarketing, QStringLiteral("NAMA_DEP_KODE_GROUP2"), QStringLiteral("Dep Kode Group 2"));
}

std::optional<ReportRun> Tfr_LapNominatifDeposito::gatherRun(Output)
{
    DepositFilter f;
    f.variant = cb_report->currentIndex();
    // The movements' layout starts its range at 0.
    const auto balance = askBalance(QStringLiteral("Filter Saldo Deposito"), f.variant == 2 ? QStringLiteral("0") : QString());
    if (!balance)
        return std::nullopt;  // the print ends, silently
    f.date = tgl2->date();
    std::tie(f.from, f.to) = *balance;
    f.abp = cb_jenis_laporan->currentIndex();
    f.related = cb_keterkaitan->currentIndex();
    f.order = cb_rekap->currentIndex();
    f.noGrouping = flg_no_grouping->isChecked();

    ListingBuild b;
    b.table = workTable(f.variant == 2 ? 1 : 0);
    b.date = f.date;
    b.values = balanceValues(f.from, f.to);
    b.values.insert(QStringLiteral("tgl"), f.date);
    const Ranges ranges = boundRanges({RangeKind::DepProduk, RangeKind::DepWilayah, RangeKind::DepMarketing},
                                      QStringLiteral("dp."), b);
    const Fragment office = officeFragment(QStringLiteral("kode_kantor"));
    b.snapshotSql = depositSnapshotCopySql(DbName, b.table, f.variant,
                                           office.condition + depositChoiceWhere(f, QString()) + ranges.snapshot.condition);
    const QString liveWhere = officeFragment(QStringLiteral("dp.kode_kantor")).condition
        + depositChoiceWhere(f, QStringLiteral("dp.")) + ranges.live.condition;
    b.listSql = depositAccountListSql(DbName, f.variant, liveWhere);
    b.batchSql = depositBatchInsertSql(DbName, b.table, f.variant, liveWhere);
    if (!build(b, QStringLiteral("dep_nominatif")))
        return std::nullopt;  // cancelled or failed: said by the frame, nothing printed

    QHash<QString, QVariant> values = b.values;
    values.insert(QStringLiteral("bulan_lalu"), QDate(f.date.year(), f.date.month(), 1).addMonths(-1));
    auto rows = readListing(depositReportSql(b.table, f.variant, depositOrder(f.order, f.variant, f.noGrouping)), values);
    if (!rows)
        return std::nullopt;

    // The title: the office as the picker shows it, ", Konsolidasi" for a
    // branch with its offices, then the choices and the ranges.
    QString title = office.description;
    title.replace(QStringLiteral(", Konsolidasi Kas"), QStringLiteral(", Konsolidasi"));
    title += depositChoiceWords(f) + rangeFragments(QString()).description;
    return listingRun(QString::fromLatin1(kDepositTemplates[f.variant >= 0 && f.variant < 3 ? f.variant : 0]),
                      QStringLiteral("RvLapNominatifDeposito"), *rows, title, QStringLiteral(" s/d ") + LongDateId(f.date),
                      f.noGrouping);
}
