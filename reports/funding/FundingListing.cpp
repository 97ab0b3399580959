/*
 * Gives the savings and deposit listings their shared choices, captions and frame settings. The
 * names given to the inputs tie the parts together: the constructor finds the controls by them,
 * and the listing statements bind the chosen positions under them. A renamed input must therefore
 * be changed in all three places. After a print, the route taken is read back from the run's
 * parameters.
 */
#include "reports/funding/FundingListing.h"

#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "core/Statements.h"

using namespace zreport;

Tfr_FundingListing::Tfr_FundingListing(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent)
{
    // findChild gives null when no child has the name, so the base constructor must have built the
    // controls by now.
    cb_jenis_laporan = findChild<QComboBox*>(QStringLiteral("cb_jenis_laporan"));
    cb_keterkaitan = findChild<QComboBox*>(QStringLiteral("cb_keterkaitan"));
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
    flg_no_grouping = findChild<QCheckBox*>(QStringLiteral("flg_no_grouping"));
}

bool Tfr_FundingListing::lastFromSnapshot() const
{
    // False before the first run, and also when the value is missing, since an empty text is not
    // "1".
    return lastRun() && lastRun()->parameters.value(QStringLiteral("flg_arsip")).toString().trimmed() == u"1";
}

void Tfr_FundingListing::nameGroupRanges(RangeKind group1, const QString& key1, const QString& default1, RangeKind group2,
                                         const QString& key2, const QString& default2)
{
    // Without the main connection the boxes keep the captions they already have.
    if (!MainConnectionUp())
        return;
    const std::pair<RangeKind, QString> groups[] = {{group1, GetParam(key1, default1)}, {group2, GetParam(key2, default2)}};
    for (const auto& [kind, caption] : groups)
        if (RangeControls* r = range(kind))
            r->check->setText(QStringLiteral("Filter ") + caption);
}

QVector<ReportInput> FundingListingInputs(const QStringList& abpWords, const QStringList& orders)
{
    // The statements compare these positions: "0" switches a filter off, "1" asks for abp = 1 and
    // "2" for abp = 0. Reordering the choices would change what they select.
    const QStringList positions = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    ReportInput kind;
    kind.kind = ReportInput::Kind::Choice;
    kind.name = QStringLiteral("cb_jenis_laporan");
    kind.caption = QStringLiteral("Jenis Laporan");
    kind.choices = {QStringLiteral("Semua Data"), QStringLiteral("ABP"), QStringLiteral("Non ABP")};
    kind.values = positions;
    // abpWords needs two entries, for positions 1 and 2; "Semua Data" adds no words.
    kind.choiceWords = QStringList{QString()} + abpWords;
    // The copy keeps the kind and the positions; kode_keterkaitan is compared with the position
    // itself.
    ReportInput related = kind;
    related.name = QStringLiteral("cb_keterkaitan");
    related.caption = QStringLiteral("Keterkaitan");
    related.choices = {QStringLiteral("Semua Data"), QStringLiteral("Terkait"), QStringLiteral("Tidak Terkait")};
    related.choiceWords = {QString(), QStringLiteral(", Terkait"), QStringLiteral(", Tidak Terkait")};
    ReportInput order;
    order.kind = ReportInput::Kind::Choice;
    order.name = QStringLiteral("cb_rekap");
    order.caption = QStringLiteral("Rekap berdasarkan");
    order.choices = orders;
    // Three orders are expected: position 1 sorts by name, position 2 by date.
    order.values = positions;
    ReportInput noGrouping;
    noGrouping.kind = ReportInput::Kind::Check;
    noGrouping.name = QStringLiteral("flg_no_grouping");
    noGrouping.caption = QStringLiteral("Report Tanpa Grouping Kode Kantor");
    noGrouping.defaultValue = QStringLiteral("0");
    return {kind, related, order, noGrouping};
}

void SetFundingListingConfig(ReportConfig& c)
{
    c.dates = DateMode::Period;
    // The listing steps bind :tgl2 alone, as the report date.
    c.tgl1Enabled = false;
    // The listings list every office to every user.
    c.narrowOffices = false;
    c.previewModal = true;
    c.longBuild = true;
}
