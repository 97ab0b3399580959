#pragma once
// The days the report of loans not yet auto-debited counts beyond its report
// date: the automatic debit of a Saturday runs on through the Sunday, and a
// run before non-working days takes their bills with it, so bills and
// payments up to the end of that window count. Plain computation.

#include <QDate>

#include <functional>

namespace collection::rules {

// The window's last day: the report date, or the Sunday after a Saturday
// report date; then, while the next day is a holiday, that day too, and a
// Sunday right after it as well. `isHoliday` answers for one day (a
// Saturday or Sunday without transactions counts as one by the settings).
// A calendar of holidays only (a fault of the settings) stops after a year.
QDate AutoDebitWindowEnd(const QDate& reportDate, const std::function<bool(const QDate&)>& isHoliday);

}  // namespace collection::rules
