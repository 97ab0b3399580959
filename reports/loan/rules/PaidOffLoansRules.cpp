#include "reports/loan/rules/PaidOffLoansRules.h"

namespace zreport::loan {

PaidOffPeriod paidOffPeriod(const QDate& reportDate, int months)
{
    PaidOffPeriod p;
    p.last = reportDate;
    p.bounded = months > 0;
    // QDate::addMonths keeps the day where the month has it and takes the
    // month's last day where it has not.
    p.first = p.bounded ? reportDate.addMonths(-months) : QDate(reportDate.year(), reportDate.month(), 1);
    return p;
}

}  // namespace zreport::loan
