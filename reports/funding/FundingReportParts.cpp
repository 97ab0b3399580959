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
    return QStringLiteral(" AND (:cb_jenis_laporan = '0' OR %1.abp = IF(:cb_jenis_laporan = '1', 1, 0))").arg(alias);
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
    NameGroupRanges(screen, {{RangeKind::DepWilayah, "NAMA_DEP_KODE_GROUP1", "Dep Kode Group 1"},
                             {RangeKind::DepMarketing, "NAMA_DEP_KODE_GROUP2", "Dep Kode Group 2"}});
}

}  // namespace zreport::funding
