/*
 * Turns entry values into record values with whole-number arithmetic, so that rounding is exact
 * and repeatable.
 */
#include "customer/rules/RecordRules.h"

namespace custrules {

namespace {

// n / d for positive d, rounded to the nearest integer, halves to even.
qint64 divideHalfEven(qint64 n, qint64 d)
{
    // The remainder test needs n not negative. 5 / 2 stays 2 because 2 is even, 7 / 2 goes from 3
    // to 4.
    qint64 q = n / d;
    const qint64 r = n % d;
    if (2 * r > d || (2 * r == d && (q % 2) != 0))
        ++q;
    return q;
}

}  // namespace

std::optional<QDate> DateOrNone(const QDate& picked, const QDate& businessDate)
{
    if (!picked.isValid() || picked == businessDate)
        return std::nullopt;
    return picked;
}

QString FirstLetter(const QString& itemText) { return itemText.left(1); }

QString CodeOfItem(const QString& itemText)
{
    const int eq = itemText.indexOf(u'=');
    return (eq < 0 ? itemText : itemText.left(eq)).trimmed();
}

QSize ScaledPictureSize(const QSize& source)
{
    const qint64 w = source.width();
    const qint64 h = source.height();
    if (w <= 0 || h <= 0)
        return {};
    const bool wide = w >= h;
    const qint64 longer = wide ? w : h;
    const qint64 shorter = wide ? h : w;
    // A 1700 x 1100 picture gets factor 35 (0.35), hence 600 x 385; scaling in one step would give
    // 388, so the two roundings must stay separate.
    const qint64 factorHundredths = divideHalfEven(600 * 100, longer);
    const int scaled = int(divideHalfEven(shorter * factorHundredths, 100));
    return wide ? QSize(600, scaled) : QSize(scaled, 600);
}

int AgeInYears(const QDate& birth, const QDate& businessDate)
{
    if (!birth.isValid() || !businessDate.isValid())
        return 0;
    // days / 365.25 truncated toward zero, in whole numbers.
    const qint64 days = birth.daysTo(businessDate);
    // 6574 days give 17 and 6575 give 18, so the age can change a day off the birthday.
    return int(days * 100 / 36525);
}

}  // namespace custrules
