#include "reports/funding/LapNominatifTabungan.h"

#include "core/DateUtils.h"
#include "core/GetSaldo.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/funding/LapNominatifDeposito.h"
#include "reports/funding/ListingBuild.h"

#include <QLabel>
#include <QTime>

using namespace zreport;
using namespace zreport::funding;

namespace {

const QString kSavingsTemplate = QStringLiteral("RptLapNominatifTabunganTRZLV.zrpt");

QComboBox* fundingCombo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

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

Tfr_LapNominatifTabungan::Tfr_LapNominatifTabungan(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_jenis_laporan = fundingCombo(this, "cb_jenis_laporan",
                                 {QStringLiteral("Semua Data"), QStringLiteral("ABP"), QStringLiteral("Non ABP")});
    cb_keterkaitan = fundingCombo(this, "cb_keterkaitan",
                               {QStringLiteral("Semua Data"), QStringLiteral("Terkait"), QStringLiteral("Tidak Terkait")});
    cb_rekap = fundingCombo(this, "cb_rekap",
                         {QStringLiteral("Kode Kantor, No Rekening"), QStringLiteral("Kode Kantor, Nama Nasabah"),
                          QStringLiteral("Kode Kantor, Tanggal Register")});
    flg_no_grouping = new QCheckBox(QStringLiteral("Report Tanpa Grouping Kode Kantor"), this);
    flg_no_grouping->setObjectName(QStringLiteral("flg_no_grouping"));
    flg_dormant = new QCheckBox(QStringLiteral("Rekening Dormant"), this);
    flg_dormant->setObjectName(QStringLiteral("flg_dormant"));
    flg_dormant->setToolTip(QStringLiteral("Rekening Dormant"));

    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    const std::pair<const char*, QWidget*> labelled[] = {
        {"Jenis Laporan", cb_jenis_laporan}, {"Keterkaitan", cb_keterkaitan}, {"Rekap berdasarkan", cb_rekap}};
    for (const auto& [label, w] : labelled) {
        g->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        g->addWidget(w, row++, 1, Qt::AlignLeft);
    }
    g->addWidget(flg_no_grouping, row++, 1);
    g->addWidget(flg_dormant, row++, 1);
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
    if (!cb_rekap || !MainConnectionUp())
        return;  // the base constructor's call, or no server
    if (tgl2)
        tgl2->setMaximumDate(SystemDate);
    // The group ranges carry the bank's own names of the two groups.
    const std::pair<RangeKind, QString> groups[] = {
        {RangeKind::TabWilayah, GetParam(QStringLiteral("NAMA_TAB_KODE_GROUP1"), QStringLiteral("Tab Kode Group 1"))},
        {RangeKind::TabMarketing, GetParam(QStringLiteral("NAMA_TAB_KODE_GROUP2"), QStringLiteral("Tab Kode Group 2"))}};
    for (const auto& [kind, caption] : groups)
        if (RangeControls* r = range(kind))
            r->check->setText(QStringLiteral("Filter ") + caption);
}

QString Tfr_LapNominatifTabungan::designerTemplate() const { return kSavingsTemplate; }

std::optional<ReportRun> Tfr_LapNominatifTabungan::gatherRun(Output output)
{
    Tfr_GetSaldo dialog(this);
    dialog.setWindowTitle(QStringLiteral("Filter Saldo Tabungan"));
    dialog.setMinimumWidth(320);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return std::nullopt;  // the print ends, silently

    SavingsFilter f;
    f.date = tgl2->date();
    f.from = dialog.amountFrom();
    f.to = dialog.amountTo();
    f.abp = cb_jenis_laporan->currentIndex();
    f.related = cb_keterkaitan->currentIndex();
    f.dormant = flg_dormant->isChecked();
    f.order = cb_rekap->currentIndex();
    f.noGrouping = flg_no_grouping->isChecked();

    // Everything the build uses is taken now: the filters stay usable while it runs.
    ListingBuild b;
    b.table = workTable(0);
    b.date = f.date;
    b.values = balanceValues(f.from, f.to);
    b.values.insert(QStringLiteral("tgl"), f.date);
    Bound snapshotRanges, liveRanges;
    const std::pair<RangeKind, const char*> ranges[] = {
        {RangeKind::TabProduk, "kode_produk"}, {RangeKind::TabWilayah, "kode_group1"}, {RangeKind::TabMarketing, "kode_group2"}};
    for (const auto& [kind, column] : ranges) {
        const RangeControls* r = range(kind);
        if (!r || !r->state.on)
            continue;
        const QString col = QString::fromLatin1(column);
        addRange(snapshotRanges, col, col, r->state.from, r->state.to);
        addRange(liveRanges, QStringLiteral("tb.") + col, col, r->state.from, r->state.to);
    }
    for (auto it = snapshotRanges.values.constBegin(); it != snapshotRanges.values.constEnd(); ++it)
        b.values.insert(it.key(), it.value());
    const Fragment office = officeFragment(QStringLiteral("kode_kantor"));
    const Fragment liveOffice = officeFragment(QStringLiteral("tb.kode_kantor"));
    b.snapshotSql = savingsSnapshotCopySql(
        DbName, b.table, office.condition + savingsChoiceWhere(f, QString(), DbName) + snapshotRanges.condition);
    b.listSql = savingsAccountListSql(
        DbName, liveOffice.condition + savingsChoiceWhere(f, QStringLiteral("tb."), DbName) + liveRanges.condition);
    b.insertSql = savingsAccountInsertSql(DbName, b.table);

    const auto quote = [](const QString& v) { return QuotedStr(v); };
    QString countSql = zdb::bindParameters(snapshotCountSql(DbName, QStringLiteral("tab_nominatif")),
                                           {{QStringLiteral("tgl"), f.date}}, quote);
    const qint64 count = GetSQLValue(countSql).toLongLong();
    b.snapshot = useSnapshot(count, snapshotChoice(), flg_test->isChecked());

    auto hold = holdFlag();
    auto cancel = cancelFlag();
    if (!runLong([b, hold, cancel](zdb::SqlConnection& c, WorkProgress& p) { BuildListing(c, b, p, *hold, *cancel); }))
        return std::nullopt;  // cancelled or failed: said by the frame, nothing printed
    lastFromSnapshot_ = b.snapshot;

    QString missing;
    const QString read = zdb::bindParameters(savingsReportSql(b.table, savingsOrder(f.order, f.noGrouping)), b.values,
                                             quote, &missing);
    auto rows = fetchRowsOnMain(read);
    if (!rows)
        return std::nullopt;

    const Fragment words = rangeFragments(QString());
    ReportRun run;
    run.templateFile = kSavingsTemplate;
    run.dataset = QStringLiteral("RvLapNominatifTabungan");
    run.rows = *rows;
    run.description = office.description + savingsChoiceWords(f, false) + words.description + savingsChoiceWords(f, true);
    // The layout print words its period "Periode s/d ...", the preview " s/d ...".
    const QString period = (output == Output::LayoutPrint ? QStringLiteral("Periode s/d ") : QStringLiteral(" s/d "))
        + LongDateId(f.date);
    run.parameters = {{QStringLiteral("cPeriode"), period},
                      {QStringLiteral("cJudul"), run.description},
                      {QStringLiteral("flg_no_grouping"), f.noGrouping ? QStringLiteral("1") : QStringLiteral("0")}};
    return run;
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
