#pragma once
// The customer facility profile's age: whole years between the birth date
// and a day, a year counted as 365.25 days and the fraction dropped (so a
// customer born on 29 February 1980 is 44 on 28 February 2025 and 45 on
// 1 March 2025).

#include <QDate>

namespace zreport::funding {

int AgeInQuarterDayYears(const QDate& birth, const QDate& at);

}  // namespace zreport::funding
