/*
 * Computes the dates, setting keys, wordings and premium of a half year from its arguments alone;
 * a half-year index other than 1 counts as the first half throughout.
 */
#include "reports/funding/rules/LpsRules.h"

namespace zreport::funding {

QVector<QDate> LpsMonthEnds(int halfYear, int year)
{
    QVector<QDate> ends;
    for (int k = 1; k <= 6; ++k) {
        // The first of the month is built only to learn its length: index 0 with 2024 gives 29
        // February as the second date.
        const QDate first(year, k + (halfYear == 1 ? 6 : 0), 1);
        ends << QDate(year, first.month(), first.daysInMonth());
    }
    return ends;
}

QString LpsSettingKey(const QString& prefix, int halfYear, int year)
{
    return prefix + QString::number(halfYear == 1 ? 1 : 0) + QString::number(year).rightJustified(4, u'0');
}

LpsPeriods LpsPeriodTexts(int halfYear, int year)
{
    const QString y = QString::number(year), before = QString::number(year - 1), after = QString::number(year + 1);
    if (halfYear == 1)
        return {QStringLiteral("Periode 01 Juli %1 s/d 31 Desember %1").arg(y),
                QStringLiteral("Periode 01 Januari %1 s/d 30 Juni %1").arg(y),
                QStringLiteral("Periode 01 Januari %1 s/d 30 Juni %2").arg(y, after)};
    return {QStringLiteral("Periode 01 Januari %1 s/d 30 Juni %1").arg(y),
            QStringLiteral("Periode 01 Juli %1 s/d 31 Desember %1").arg(before),
            QStringLiteral("Periode 01 Juli %1 s/d 31 Desember %2").arg(before, y)};
}

LpsPremium LpsPremiumOf(Amount monthEndTotals, Amount advance, Amount carried)
{
    // With totals of 6,000,000, an advance of 900 and 30 carried: base 1,000,000, realised 1,000,
    // adjustment 100, total 1,130, rounded 1,200.
    LpsPremium p;
    p.base = monthEndTotals.mulDiv(1, 6, RoundMode::HalfUp);
    p.realised = monthEndTotals.mulDiv(1, 6000, RoundMode::HalfUp);
    p.adjustment = p.realised - advance;
    p.total = p.realised + p.adjustment + carried;
    p.rounded = p.total.roundTo(Amount::fromInt(100), RoundMode::Ceiling);
    return p;
}

}  // namespace zreport::funding
