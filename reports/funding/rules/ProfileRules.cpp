#include "reports/funding/rules/ProfileRules.h"

namespace zreport::funding {

int AgeInQuarterDayYears(const QDate& birth, const QDate& at)
{
    if (!birth.isValid() || !at.isValid())
        return 0;
    // days / 365.25 = 4 * days / 1461, in whole numbers (rounded down, also
    // for a birth date after the day).
    const qint64 quarters = birth.daysTo(at) * 4;
    return int(quarters >= 0 ? quarters / 1461 : -((-quarters + 1460) / 1461));
}

}  // namespace zreport::funding
