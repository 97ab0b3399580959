#pragma once
// Parts the deposit and overbooking reports share: the choice of accounts
// of other banks and its condition, and the group ranges' captions from the
// bank's own group names.

#include "reportframe/ReportDeclaration.h"

#include <utility>

namespace zreport::funding {

// "Jenis Laporan": "Semua Data", "ABP", "Non ABP" (positions 0 to 2), the
// title saying ", Rekening ABA" or ", Rekening Non ABA".
ReportInput AccountKindInput();
// The choice's condition on the accounts of `alias` (" AND ...").
QString AccountKindCondition(const QString& alias);

// The set-up the broken deposits and the placements per officer share:
// the office combo, the product and group ranges on dp., the month of the
// business date, both prints and the designer for IT, "Multi Window"
// ticked.
void SetDepositPeriodListing(ReportDeclaration& d);
// cb_rekap's order as {order}: account (0), name (1) or `third` (2), then
// the account.
std::function<QHash<QString, QString>(const ReportRequest&)> AccountNameOrThird(const char* third);

// Each range's box reads "Filter " and the setting's group name (or its
// default).
struct GroupCaption {
    RangeKind kind;
    const char* key;
    const char* fallback;
};
void NameGroupRanges(Tfr_ReportFrame& screen, std::initializer_list<GroupCaption> groups);
// The deposit group ranges 1 (DepWilayah) and 2 (DepMarketing).
void NameDepositGroupRanges(Tfr_ReportFrame& screen);

}  // namespace zreport::funding
