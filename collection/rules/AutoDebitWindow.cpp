/*
 * Extends a report date over the weekend and holidays that follow it, by growing a day offset
 * until the next day is a working one.
 */
#include "collection/rules/AutoDebitWindow.h"

namespace collection::rules {

QDate AutoDebitWindowEnd(const QDate& reportDate, const std::function<bool(const QDate&)>& isHoliday)
{
    qint64 k = reportDate.dayOfWeek() == Qt::Saturday ? 1 : 0;
    // A Friday followed by a holiday Saturday: k becomes 1, then 2 for the Sunday, and Monday is
    // tested next.
    for (int guard = 0; guard < 366 && isHoliday(reportDate.addDays(k + 1)); ++guard) {
        ++k;
        if (reportDate.addDays(k + 1).dayOfWeek() == Qt::Sunday)
            ++k;
    }
    return reportDate.addDays(k);
}

}  // namespace collection::rules
