#pragma once
// Every user's reminders: the repetition rule of the entry dialog as flags
// and back, and the save's refusal. Delivery is the outside process's work.

#include <QString>
#include <array>
#include <optional>

namespace security::rules {

enum class ReminderPeriod { None, Year, Month, Week, Day, Custom };

struct ReminderFlags {
    std::array<int, 7> weekdays{};  // flg_senin .. flg_minggu
    int daily = 0, weekly = 0, monthly = 0, anually = 0;
};

// The period a stored row shows: switched on in the order Custom (any
// weekday), Year, Month, Week, Day, so the last that is on wins; None when
// no flag is set.
ReminderPeriod PeriodOfFlags(const ReminderFlags& f);

// The period flags as the dialog writes them (weekdays kept as ticked).
ReminderFlags FlagsOfPeriod(ReminderPeriod period, const std::array<int, 7>& weekdays);

// The save's refusal: a repeating custom rule names at least one weekday.
std::optional<QString> ReminderRefusal(bool repeat, ReminderPeriod period, const std::array<int, 7>& weekdays);

}  // namespace security::rules
