#pragma once
// Parts the deposit and overbooking reports share: the choice of accounts
// of other banks and its condition, and the group ranges' captions from the
// bank's own group names.

#include "reports/frame/ReportDeclaration.h"

#include <utility>

namespace zreport::funding {

// "Jenis Laporan": "Semua Data", "ABP", "Non ABP" (positions 0 to 2), the
// title saying ", Rekening ABA" or ", Rekening Non ABA".
ReportInput AccountKindInput();
// The choice's condition on the accounts of `alias` (" AND ...").
QString AccountKindCondition(const QString& alias);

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
