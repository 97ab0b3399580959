/*
 * Converts a reminder's repetition between stored flags and a single period, and checks that a
 * custom one is complete.
 */
#include "security/rules/ReminderRules.h"

#include <algorithm>

namespace security::rules {

namespace {
bool anyDay(const std::array<int, 7>& days)
{
    return std::any_of(days.begin(), days.end(), [](int d) { return d == 1; });
}
}  // namespace

ReminderPeriod PeriodOfFlags(const ReminderFlags& f)
{
    // Each later test overwrites the earlier result, so daily = 1 with a ticked weekday gives Day.
    // A flag value other than 1 counts as off.
    ReminderPeriod p = ReminderPeriod::None;
    if (anyDay(f.weekdays))
        p = ReminderPeriod::Custom;
    if (f.anually == 1)
        p = ReminderPeriod::Year;
    if (f.monthly == 1)
        p = ReminderPeriod::Month;
    if (f.weekly == 1)
        p = ReminderPeriod::Week;
    if (f.daily == 1)
        p = ReminderPeriod::Day;
    return p;
}

ReminderFlags FlagsOfPeriod(ReminderPeriod period, const std::array<int, 7>& weekdays)
{
    ReminderFlags f;
    f.weekdays = weekdays;
    // Custom sets none of these four and is recognised later by its weekdays alone.
    f.daily = period == ReminderPeriod::Day;
    f.weekly = period == ReminderPeriod::Week;
    f.monthly = period == ReminderPeriod::Month;
    f.anually = period == ReminderPeriod::Year;
    return f;
}

std::optional<QString> ReminderRefusal(bool repeat, ReminderPeriod period, const std::array<int, 7>& weekdays)
{
    // Saved without a weekday, Custom would read back as None.
    if (repeat && period == ReminderPeriod::Custom && !anyDay(weekdays))
        return QStringLiteral("Maaf, Repeat Custom harus memilih 1 hari...!");
    return std::nullopt;
}

}  // namespace security::rules
