/*
 * Computes one deposit's month-end figures: a full month's interest, its tax, the accrued part and
 * the payment date. MonthEndPeriodOf fixes the business month and the one after it;
 * MonthEndFiguresOf takes its day count from the first and the payment date from the second.
 * Nothing is kept between calls.
 */
#include "deposit/rules/MonthEndRules.h"

#include "deposit/rules/DepositRules.h"

#include <algorithm>

namespace deposit::rules {

MonthEndPeriod MonthEndPeriodOf(const QDate& businessDate)
{
    MonthEndPeriod p;
    p.monthStart = QDate(businessDate.year(), businessDate.month(), 1);
    p.days = p.monthStart.daysInMonth();
    p.monthEnd = p.monthStart.addDays(p.days - 1);
    // Counted from the first of the month, so addMonths never has to shorten the day.
    p.periodStart = p.monthStart.addMonths(1);
    p.periodEnd = p.periodStart.addDays(p.periodStart.daysInMonth() - 1);
    return p;
}

bool IsWholeMonth(const QDate& start, const QDate& end)
{
    return start.isValid() && end.isValid() && start.day() == 1 && end.year() == start.year()
        && end.month() == start.month() && end.day() == end.daysInMonth();
}

QString MonthEndRemark(const MonthEndPeriod& period)
{
    const QString f = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("Bunga Periode ") + period.periodStart.toString(f) + u'-' + period.periodEnd.toString(f);
}

QDate GetTanggalBayar(const QDate& reference, const QDate& periodEnd)
{
    // Day 31 with a period ending 30 April gives 30 April.
    return QDate(periodEnd.year(), periodEnd.month(), std::min(reference.day(), periodEnd.day()));
}

QDate DueDayReference(const QDate& tgl_registrasi, const QDate& monthStart)
{
    if (tgl_registrasi >= monthStart)
        return tgl_registrasi;
    // The registration's year, not the business month's: a deposit of
    // 30 November 2023 in the month-end of February 2024 looks at February
    // 2023 and so takes day 28, where February 2024 would give 29.
    const QDate month(tgl_registrasi.year(), monthStart.month(), 1);
    return QDate(month.year(), month.month(), std::min(tgl_registrasi.day(), month.daysInMonth()));
}

MonthEndFigures MonthEndFiguresOf(const MonthEndPeriod& period, const MonthEndAccount& a, bool accrual)
{
    MonthEndFigures f;
    f.interest = PeriodInterest(a.principal, a.suku_bunga, period.days);
    // Customer balances exactly at the threshold are already taxed.
    if (a.customerTotal >= a.taxThreshold)
        f.tax = InterestTax(f.interest, a.persen_pph);
    f.paymentDate = GetTanggalBayar(DueDayReference(a.tgl_registrasi, period.monthStart), period.periodEnd);
    if (accrual && a.tgl_mulai.isValid()) {
        // Only the day of the value date counts, whatever its month: day 10 in a 30-day month
        // gives 21 days. Day 31 in a 28-day month would give -2, hence the floor of 0.
        const int n = std::max(0, period.days - a.tgl_mulai.day() + 1);
        // A rolled-over rate changes the accrual alone; the interest above stays on the deposit's
        // own rate.
        f.accrual = PeriodInterest(a.principal, a.rolledOverRate.value_or(a.suku_bunga), n);
    }
    return f;
}

}  // namespace deposit::rules
