#include "deposit/rules/BreakRequestRules.h"

#include "deposit/rules/DepositRules.h"

namespace deposit::rules {

QDate EffectiveBreakDate(const QDate& requested, const std::function<bool(const QDate&)>& isHoliday)
{
    if (requested.dayOfWeek() != Qt::Saturday)
        return requested;
    QDate d = requested.addDays(2);
    while (d.dayOfWeek() == Qt::Sunday || isHoliday(d))
        d = d.addDays(1);
    return d;
}

QDate BreakInterestStart(const QDate& businessDate, const QDate& registered, const QDate& maturity, const QDate& breakDate)
{
    const QDate previous = businessDate.addMonths(-1);
    int day = registered.day();
    QDate s(previous.year(), previous.month(), day);
    while (!s.isValid() && day > 1)
        s = QDate(previous.year(), previous.month(), --day);
    if (s < registered)
        s = registered;
    if (breakDate < maturity) {
        // Whole months counted from the first start, each month's day as
        // the calendar allows (31 January + 1 month = the end of February).
        const QDate first = s;
        for (int k = 1; first.addMonths(k) < breakDate; ++k)
            s = first.addMonths(k);
    }
    return s;
}

BreakRequestFigures BreakRequestInterest(const BreakRequestInput& in)
{
    BreakRequestFigures f;
    f.start = BreakInterestStart(in.businessDate, in.registered, in.maturity, in.breakDate);
    if (!(in.breakDate < in.maturity))
        return f;
    // A break within the last 30 days before maturity, on or before the
    // maturity's day of month, counts no days while the month's interest
    // is not accrued.
    const bool noDays = in.breakDate.day() <= in.maturity.day() && in.breakDate.daysTo(in.maturity) <= 30
                        && in.accruedInterest <= Amount();
    f.days = noDays ? 0 : int(f.start.daysTo(in.breakDate));
    f.interest = PeriodInterest(in.principal, in.breakRatePercent, f.days);
    if (f.interest > Amount() && in.holdings >= in.taxThreshold)
        f.tax = InterestTax(f.interest, in.taxPercent);
    return f;
}

QDate RequestPaymentDate(const QString& aro, const QDate& requested, const QDate& effective)
{
    return aro == u"1" || aro == u"2" ? requested : effective;
}

QString RequestRemark(const QString& aro, const QString& keterangan1)
{
    return aro == u"2" && keterangan1.trimmed().isEmpty() ? QStringLiteral("OB ke Tabungan") : keterangan1;
}

}  // namespace deposit::rules
