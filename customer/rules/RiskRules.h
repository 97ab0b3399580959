#pragma once
// The anti-money-laundering risk profile: levels R, M, T of the nine
// due-diligence factors (stored 1, 2, 3), the answers of the server's
// profile functions, and the overall class of the printed profile sheet.

#include <QString>
#include <array>
#include <optional>

namespace custrules {

// The level lists' items and what a stored value selects: 1..3 select
// "R", "M", "T"; anything else selects nothing (an unscored factor).
inline const char* const kRiskItems[] = {"R", "M", "T"};
std::optional<int> RiskItemOfStored(int stored);  // 0..2
// What a level list stores: its selected item + 1, or 0 when none is selected.
int StoredOfRiskItem(int item);
// Yes/no answers of the enhanced questions: 1 yes, 2 no.
inline int StoredOfYesNo(bool yes) { return yes ? 1 : 2; }

// A profile function's answer "<level>;<description>". The level is the
// text before the first ";" and must be 1, 2 or 3; the description is the
// rest (the whole text when there is no ";").
struct CddAnswer {
    int level = 0;  // 0: the answer names no level
    QString description;
};
std::optional<CddAnswer> ParseCddAnswer(const QString& answer);

// The profile sheet judges the first seven factors together: the sum of
// their levels divided by 7, a factor with no level selected (stored
// outside 1..3) counting 0, printed with two decimals; its class is the
// band that holds the printed (rounded) value: R 1.00 - 1.40, M 1.41 -
// 2.30, T 2.31 - 3.00. An average below 1.00 (a factor left unscored) lies
// in no band and ticks no class.
struct ProfileAverage {
    int hundredths = 0;  // the average in hundredths, rounded half-up
    std::optional<char> riskClass;
    QString text() const;  // "1.43"
};
ProfileAverage AverageOfProfile(const std::array<int, 7>& levels);
// The same class worked out by the server over a due-diligence row
// (nasabah_cdd_edd) named `alias`: an SQL expression answering
// names[0], names[1] or names[2] for R, M or T, and '' for no class.
QString ProfileClassSql(const QString& alias, const std::array<QString, 3>& names);

}  // namespace custrules
