#include "reports/funding/LapNominatifTabungan.h"

#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/WuxosoftVAR.h"
#include "reports/funding/LapNominatifDeposito.h"

using namespace zreport;
using namespace zreport::funding;

namespace {

const QString kSavingsTemplate = QStringLiteral("RptLapNominatifTabunganTRZLV.zrpt");

}  // namespace

const ReportConfig& Tfr_LapNominatifTabungan::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifTabungan");
        c.caption = QStringLiteral("Laporan Nominatif Tabungan");
        c.office = OfficeShape::D;
        // The savings listing lists every office to every user.
        c.narrowOffices = false;
        c.ranges = {{RangeKind::TabProduk}, {RangeKind::TabWilayah}, {RangeKind::TabMarketing}};
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_Cetak2";
        c.layoutPrintCaption = QStringLiteral("Cetak2");
        c.designerName = "bt_Design";
        c.exportPrefix = QStringLiteral("Laporan Nominatif Tabungan");
        c.previewModal = true;
        c.workTables = {{QStringLiteral("MyT"), QStringLiteral("LIKE tab_nominatif")}};
        c.readOnReplica = false;
        c.snapshotSetting = QStringLiteral("GUNAKAN_DATA_ARSIP_TAB");
        c.snapshotTicked = true;
        c.longBuild = true;
        return c;
    }();
    return config;
}

Tfr_LapNominatifTabungan::Tfr_LapNominatifTabungan(QWidget* parent)
    : Tfr_FundingListing(Config(),
                         {QStringLiteral("Kode Kantor, No Rekening"), QStringLiteral("Kode Kantor, Nama Nasabah"),
                          QStringLiteral("Kode Kantor, Tanggal Register")},
                         parent)
{
    flg_dormant = new QCheckBox(QStringLiteral("Rekening Dormant"), this);
    flg_dormant->setObjectName(QStringLiteral("flg_dormant"));
    flg_dormant->setToolTip(QStringLiteral("Rekening Dormant"));
    filterGrid()->addWidget(flg_dormant, nextFilterRow(), 1);
    resize(720, 560);
    FormCreate();
    fr_LapNominatifTabungan = this;
}

Tfr_LapNominatifTabungan::~Tfr_LapNominatifTabungan()
{
    if (fr_LapNominatifTabungan == this)
        fr_LapNominatifTabungan = nullptr;
}

void Tfr_LapNominatifTabungan::FormCreate()
{
    Tfr_ReportFrame::FormCreate();
    if (!flg_dormant || !MainConnectionUp())
        return;  // the base constructor's call, or no server
    if (tgl2)
        tgl2->setMaximumDate(SystemDate);
    nameGroupRanges(RangeKind::TabWilayah, QStringLiteral("NAMA_TAB_KODE_GROUP1"), QStringLiteral("Tab Kode Group 1"),
                    RangeKind::TabMarketing, QStringLiteral("NAMA_TAB_KODE_GROUP2"), QStringLiteral("Tab Kode Group 2"));
}

QString Tfr_LapNominatifTabungan::designerTemplate() const { return kSavingsTemplate; }

std::optional<ReportRun> Tfr_LapNominatifTabungan::gatherRun(Output output)
{
    const auto balance = askBalance(QStringLiteral("Filter Saldo Tabungan"));
    if (!balance)
        return std::nullopt;  // the print ends, silently

    // Everything the build uses is taken now: the filters stay usable while it runs.
    SavingsFilter f;
    f.date = tgl2->date();
    std::tie(f.from, f.to) = *balance;
    f.abp = cb_jenis_laporan->currentIndex();
    f.related = cb_keterkaitan->currentIndex();
    f.dormant = flg_dormant->isChecked();
    f.order = cb_rekap->currentIndex();
    f.noGrouping = flg_no_grouping->isChecked();

    ListingBuild b;
    b.table = workTable(0);
    b.date = f.date;
    b.values = balanceValues(f.from, f.to);
    b.values.insert(QStringLiteral("tgl"), f.date);
    const Ranges ranges = boundRanges({RangeKind::TabProduk, RangeKind::TabWilayah, RangeKind::TabMarketing},
                                      QStringLiteral("tb."), b);
    const Fragment office = officeFragment(QStringLiteral("kode_kantor"));
    b.snapshotSql = savingsSnapshotCopySql(
        DbName, b.table, office.condition + savingsChoiceWhere(f, QString(), DbName) + ranges.snapshot.condition);
    const QString liveWhere = officeFragment(QStringLiteral("tb.kode_kantor")).condition
        + savingsChoiceWhere(f, QStringLiteral("tb."), DbName) + ranges.live.condition;
    b.listSql = savingsAccountListSql(DbName, liveWhere);
    b.batchSql = savingsBatchInsertSql(DbName, b.table, liveWhere);
    if (!build(b, QStringLiteral("tab_nominatif")))
        return std::nullopt;  // cancelled or failed: said by the frame, nothing printed
    auto rows = readListing(savingsReportSql(b.table, savingsOrder(f.order, f.noGrouping)), b.values);
    if (!rows)
        return std::nullopt;

    // The layout print words its period "Periode s/d ...", the preview " s/d ...".
    const QString period = (output == Output::LayoutPrint ? QStringLiteral("Periode s/d ") : QStringLiteral(" s/d "))
        + LongDateId(f.date);
    const QString title = office.description + savingsChoiceWords(f, false) + rangeFragments(QString()).description
        + savingsChoiceWords(f, true);
    return listingRun(kSavingsTemplate, QStringLiteral("RvLapNominatifTabungan"), *rows, title, period, f.noGrouping);
}

void RegisterFundingListingCommands()
{
    MenuCommand savings = ScreenMenuCommand<Tfr_LapNominatifTabungan>("Mfr_LapNominatifTabungan");
    savings.registeredName = QStringLiteral("Laporan Nominatif Tabungan");
    savings.modal = false;
    RegisterMenuCommand(savings);
    MenuCommand deposits = ScreenMenuCommand<Tfr_LapNominatifDeposito>("Mfr_LapNominatifDeposito");
    deposits.registeredName = QStringLiteral("Laporan Nominatif Deposito");
    deposits.modal = false;
    RegisterMenuCommand(deposits);
}
