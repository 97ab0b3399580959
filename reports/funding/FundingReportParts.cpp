/*
 * Building blocks for funding reports: an account kind choice with its matching SQL condition, a
 * common set-up for deposit listings over a period, a sort order and the captions of the group
 * ranges. The choice and the condition belong together, as the condition reads the position chosen
 * in cb_jenis_laporan. The sort order likewise depends on the positions of cb_rekap.
 */
#include "reports/funding/FundingReportParts.h"

#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"

namespace zreport::funding {

ReportInput AccountKindInput()
{
    return ChoiceInput("cb_jenis_laporan", "Jenis Laporan", {QStringLiteral("Semua Data"), QStringLiteral("ABP"), QStringLiteral("Non ABP")},
                       {QString(), QStringLiteral(", Rekening ABA"), QStringLiteral(", Rekening Non ABA")});
}

QString AccountKindCondition(const QString& alias)
{
    // The alias comes without its dot: "dp" gives dp.abp. The text starts with AND, so it must
    // follow an existing condition.
    return QStringLiteral(" AND (:cb_jenis_laporan = '0' OR %1.abp = IF(:cb_jenis_laporan = '1', 1, 0))").arg(alias);
}

void SetDepositPeriodListing(ReportDeclaration& d)
{
    ReportConfig& c = d.config;
    c.office = OfficeShape::D;
    c.narrowOffices = false;
    c.star = StarMeans::WholeBank;
    c.ranges = {{RangeKind::DepProduk}, {RangeKind::DepWilayah}, {RangeKind::DepMarketing}};
    c.dates = DateMode::Period;
    c.tgl1Companion = true;
    c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer;
    c.designerCaption = QStringLiteral("Desain");
    c.designerGroups = QStringLiteral("IT");
    d.multiWindowTicked = true;
    d.tgl1MonthStart = true;
    d.tgl2MonthEnd = true;
    // The report's statement must use the alias dp for the table that holds kode_kantor and the
    // range columns.
    d.officeColumn = QStringLiteral("dp.kode_kantor");
    d.rangeAlias = QStringLiteral("dp.");
}

std::function<QHash<QString, QString>(const ReportRequest&)> AccountNameOrThird(const char* third)
{
    // Copied into a QString so that the returned function does not depend on the caller's pointer.
    const QString thirdKey = QString::fromLatin1(third);
    return [thirdKey](const ReportRequest& r) {
        const QString order = r.inputs.value(QStringLiteral("cb_rekap"));
        // With third "tgl_mulai", position 2 gives "tgl_mulai, no_rekening"; the account number
        // settles ties. Position 0 or a missing cb_rekap sorts by account number alone. The text
        // of third enters the order unchanged, so it must be a valid column expression.
        return QHash<QString, QString>{{QStringLiteral("order"), order == u"1"   ? QStringLiteral("nama_nasabah, no_rekening")
                                                                 : order == u"2" ? thirdKey + QStringLiteral(", no_rekening")
                                                                                 : QStringLiteral("no_rekening")}};
    };
}

void NameGroupRanges(Tfr_ReportFrame& screen, std::initializer_list<GroupCaption> groups)
{
    if (!MainConnectionUp())
        return;
    for (const GroupCaption& g : groups)
        if (Tfr_ReportFrame::RangeControls* r = screen.range(g.kind))
            r->check->setText(QStringLiteral("Filter ") + GetParam(QString::fromLatin1(g.key), QString::fromLatin1(g.fallback)));
}

void NameDepositGroupRanges(Tfr_ReportFrame& screen)
{
    // DepProduk is not renamed here and keeps its own caption.
    NameGroupRanges(screen, {{RangeKind::DepWilayah, "NAMA_DEP_KODE_GROUP1", "Dep Kode Group 1"},
                             {RangeKind::DepMarketing, "NAMA_DEP_KODE_GROUP2", "Dep Kode Group 2"}});
}

}  // namespace zreport::funding
