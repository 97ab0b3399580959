#include "reports/funding/FundingListing.h"

#include "core/GetSaldo.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

#include <QLabel>

using namespace zreport;
using namespace zreport::funding;

Tfr_FundingListing::Tfr_FundingListing(const ReportConfig& config, const QStringList& orders, QWidget* parent)
    : Tfr_ReportFrame(config, parent)
{
    cb_jenis_laporan = addChoice("cb_jenis_laporan", "Jenis Laporan",
                                 {QStringLiteral("Semua Data"), QStringLiteral("ABP"), QStringLiteral("Non ABP")});
    cb_keterkaitan = addChoice("cb_keterkaitan", "Keterkaitan",
                               {QStringLiteral("Semua Data"), QStringLiteral("Terkait"), QStringLiteral("Tidak Terkait")});
    cb_rekap = addChoice("cb_rekap", "Rekap berdasarkan", orders);
    flg_no_grouping = new QCheckBox(QStringLiteral("Report Tanpa Grouping Kode Kantor"), this);
    flg_no_grouping->setObjectName(QStringLiteral("flg_no_grouping"));
    filterGrid()->addWidget(flg_no_grouping, nextFilterRow(), 1);
}

QComboBox* Tfr_FundingListing::addChoice(const char* name, const char* label, const QStringList& items)
{
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    const int row = nextFilterRow();
    filterGrid()->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
    filterGrid()->addWidget(c, row, 1, Qt::AlignLeft);
    return c;
}

void Tfr_FundingListing::nameGroupRanges(RangeKind group1, const QString& key1, const QString& default1, RangeKind group2,
                                         const QString& key2, const QString& default2)
{
    const std::pair<RangeKind, QString> groups[] = {{group1, GetParam(key1, default1)}, {group2, GetParam(key2, default2)}};
    for (const auto& [kind, caption] : groups)
        if (RangeControls* r = range(kind))
            r->check->setText(QStringLiteral("Filter ") + caption);
}

std::optional<std::pair<Amount, Amount>> Tfr_FundingListing::askBalance(const QString& caption, const QString& lower)
{
    Tfr_GetSaldo dialog(this);
    dialog.setWindowTitle(caption);
    dialog.setMinimumWidth(320);
    if (!lower.isEmpty())
        dialog.jml_saldo1->setText(lower);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return std::nullopt;
    return std::pair{dialog.amountFrom(), dialog.amountTo()};
}

Tfr_FundingListing::Ranges Tfr_FundingListing::boundRanges(const RangeKind (&kinds)[3], const QString& liveAlias,
                                                           ListingBuild& b)
{
    static const char* const columns[] = {"kode_produk", "kode_group1", "kode_group2"};
    Ranges out;
    for (int i = 0; i < 3; ++i) {
        const RangeControls* r = range(kinds[i]);
        if (!r || !r->state.on)
            continue;
        const QString col = QString::fromLatin1(columns[i]);
        addRange(out.snapshot, col, col, r->state.from, r->state.to);
        addRange(out.live, liveAlias + col, col, r->state.from, r->state.to);
    }
    for (auto it = out.snapshot.values.constBegin(); it != out.snapshot.values.constEnd(); ++it)
        b.values.insert(it.key(), it.value());
    return out;
}

bool Tfr_FundingListing::build(ListingBuild& b, const QString& snapshotTable)
{
    const qint64 rows = GetSQLValue(zdb::bindParameters(snapshotCountSql(DbName, snapshotTable),
                                                        {{QStringLiteral("tgl"), b.date}},
                                                        [](const QString& v) { return QuotedStr(v); }))
                            .toLongLong();
    b.snapshot = useSnapshot(rows, snapshotChoice(), flg_test->isChecked());
    auto hold = holdFlag();
    auto cancel = cancelFlag();
    const ListingBuild work = b;
    if (!runLong([work, hold, cancel](zdb::SqlConnection& c, WorkProgress& p) { BuildListing(c, work, p, *hold, *cancel); }))
        return false;
    lastFromSnapshot_ = b.snapshot;
    return true;
}

std::optional<zsheet::DataTable> Tfr_FundingListing::readListing(const QString& sql, const QHash<QString, QVariant>& values)
{
    return fetchRowsOnMain(zdb::bindParameters(sql, values, [](const QString& v) { return QuotedStr(v); }));
}

ReportRun Tfr_FundingListing::listingRun(const QString& templateFile, const QString& dataset, const zsheet::DataTable& rows,
                                         const QString& title, const QString& period, bool noGrouping)
{
    ReportRun run;
    run.templateFile = templateFile;
    run.dataset = dataset;
    run.rows = rows;
    run.description = title;
    run.parameters = {{QStringLiteral("cPeriode"), period},
                      {QStringLiteral("cJudul"), title},
                      {QStringLiteral("flg_no_grouping"), noGrouping ? QStringLiteral("1") : QStringLiteral("0")}};
    return run;
}
