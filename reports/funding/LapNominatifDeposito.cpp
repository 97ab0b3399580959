#include "reports/funding/LapNominatifDeposito.h"

#include "core/DateUtils.h"
#include "core/GetSaldo.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "reports/funding/ListingBuild.h"

#include <QLabel>

using namespace zreport;
using namespace zreport::funding;

namespace {

QComboBox* depositCombo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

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

Tfr_LapNominatifDeposito::Tfr_LapNominatifDeposito(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_jenis_laporan = depositCombo(this, "cb_jenis_laporan",
                                    {QStringLiteral("Semua Data"), QStringLiteral("ABP"), QStringLiteral("Non ABP")});
    cb_keterkaitan = depositCombo(this, "cb_keterkaitan",
                                  {QStringLiteral("Semua Data"), QStringLiteral("Terkait"), QStringLiteral("Tidak Terkait")});
    cb_rekap = depositCombo(this, "cb_rekap",
                            {QStringLiteral("Kode Kantor, No Rekening"), QStringLiteral("Kode Kantor, Nama Nasabah"),
                             QStringLiteral("Kode Kantor, Tanggal Mulai")});
    cb_report = depositCombo(this, "cb_report",
                             {QStringLiteral("Nominatif Deposito, Group Rekening"),
                              QStringLiteral("Nominatif Deposito, Group Marketing"),
                              QStringLiteral("Nominatif dan Mutasi Deposito")});
    flg_no_grouping = new QCheckBox(QStringLiteral("Report Tanpa Grouping Kode Kantor"), this);
    flg_no_grouping->setObjectName(QStringLiteral("flg_no_grouping"));

    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    const std::pair<const char*, QWidget*> labelled[] = {{"Jenis Laporan", cb_jenis_laporan},
                                                         {"Keterkaitan", cb_keterkaitan},
                                                         {"Rekap berdasarkan", cb_rekap},
                                                         {"Template Report", cb_report}};
    for (const auto& [label, w] : labelled) {
        g->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        g->addWidget(w, row++, 1, Qt::AlignLeft);
    }
    g->addWidget(flg_no_grouping, row++, 1);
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
    const std::pair<RangeKind, QString> groups[] = {
        {RangeKind::DepWilayah, GetParam(QStringLiteral("NAMA_DEP_KODE_GROUP1"), QStringLiteral("Dep Kode Group 1"))},
        {RangeKind::DepMarketing, GetParam(QStringLiteral("NAMA_DEP_KODE_GROUP2"), QStringLiteral("Dep Kode Group 2"))}};
    for (const auto& [kind, caption] : groups)
        if (RangeControls* r = range(kind))
            r->check->setText(QStringLiteral("Filter ") + caption);
}

std::optional<ReportRun> Tfr_LapNominatifDeposito::gatherRun(Output)
{
    DepositFilter f;
    f.variant = cb_report->currentIndex();
    Tfr_GetSaldo dialog(this);
    dialog.setWindowTitle(QStringLiteral("Filter Saldo Deposito"));
    dialog.setMinimumWidth(320);
    if (f.variant == 2)
        dialog.jml_saldo1->setText(QStringLiteral("0"));
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return std::nullopt;  // the print ends, silently

    f.date = tgl2->date();
    f.from = dialog.amountFrom();
    f.to = dialog.amountTo();
    f.abp = cb_jenis_laporan->currentIndex();
    f.related = cb_keterkaitan->currentIndex();
    f.order = cb_rekap->currentIndex();
    f.noGrouping = flg_no_grouping->isChecked();

    ListingBuild b;
    b.table = workTable(f.variant == 2 ? 1 : 0);
    b.date = f.date;
    b.values = balanceValues(f.from, f.to);
    b.values.insert(QStringLiteral("tgl"), f.date);
    Bound snapshotRanges, liveRanges;
    const std::pair<RangeKind, const char*> ranges[] = {
        {RangeKind::DepProduk, "kode_produk"}, {RangeKind::DepWilayah, "kode_group1"}, {RangeKind::DepMarketing, "kode_group2"}};
    for (const auto& [kind, column] : ranges) {
        const RangeControls* r = range(kind);
        if (!r || !r->state.on)
            continue;
        const QString col = QString::fromLatin1(column);
        addRange(snapshotRanges, col, col, r->state.from, r->state.to);
        addRange(liveRanges, QStringLiteral("dp.") + col, col, r->state.from, r->state.to);
    }
    for (auto it = snapshotRanges.values.constBegin(); it != snapshotRanges.values.constEnd(); ++it)
        b.values.insert(it.key(), it.value());
    const Fragment office = officeFragment(QStringLiteral("kode_kantor"));
    const Fragment liveOffice = officeFragment(QStringLiteral("dp.kode_kantor"));
    b.snapshotSql = depositSnapshotCopySql(DbName, b.table, f.variant,
                                           office.condition + depositChoiceWhere(f, QString()) + snapshotRanges.condition);
    b.listSql = depositAccountListSql(DbName, f.variant,
                                      liveOffice.condition + depositChoiceWhere(f, QStringLiteral("dp.")) + liveRanges.condition);
    b.insertSql = depositAccountInsertSql(DbName, b.table, f.variant);

    const auto quote = [](const QString& v) { return QuotedStr(v); };
    const qint64 count = GetSQLValue(zdb::bindParameters(snapshotCountSql(DbName, QStringLiteral("dep_nominatif")),
                                                         {{QStringLiteral("tgl"), f.date}}, quote))
                             .toLongLong();
    b.snapshot = useSnapshot(count, snapshotChoice(), flg_test->isChecked());

    auto hold = holdFlag();
    auto cancel = cancelFlag();
    if (!runLong([b, hold, cancel](zdb::SqlConnection& c, WorkProgress& p) { BuildListing(c, b, p, *hold, *cancel); }))
        return std::nullopt;  // cancelled or failed: said by the frame, nothing printed
    lastFromSnapshot_ = b.snapshot;

    QHash<QString, QVariant> values = b.values;
    const QDate monthStart(f.date.year(), f.date.month(), 1);
    values.insert(QStringLiteral("bulan_lalu"), monthStart.addMonths(-1));
    auto rows = fetchRowsOnMain(
        zdb::bindParameters(depositReportSql(b.table, f.variant, depositOrder(f.order, f.variant, f.noGrouping)), values, quote));
    if (!rows)
        return std::nullopt;

    // The title: the office as the picker shows it, its branch when
    // consolidated, then the choices and the ranges.
    QString title = office.description;
    title.replace(QStringLiteral(", Konsolidasi Kas"), QStringLiteral(", Konsolidasi"));
    ReportRun run;
    run.templateFile = QString::fromLatin1(kDepositTemplates[f.variant >= 0 && f.variant < 3 ? f.variant : 0]);
    run.dataset = QStringLiteral("RvLapNominatifDeposito");
    run.rows = *rows;
    run.description = title + depositChoiceWords(f) + rangeFragments(QString()).description;
    run.parameters = {{QStringLiteral("cPeriode"), QStringLiteral(" s/d ") + LongDateId(f.date)},
                      {QStringLiteral("cJudul"), run.description},
                      {QStringLiteral("flg_no_grouping"), f.noGrouping ? QStringLiteral("1") : QStringLiteral("0")}};
    return run;
}
