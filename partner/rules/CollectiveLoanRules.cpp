/*
 * Translates partner codes and works out the dates, agreement number and flat rate for booking a
 * loan. The functions are independent of each other, keep no state and depend on their arguments
 * alone. Unknown codes give an empty text, except in GenderOf, which has no unknown case.
 */
#include "partner/rules/CollectiveLoanRules.h"

#include <cmath>

namespace partner::rules {

// The match is exact: a lower-case or padded code finds nothing.
QString ReligionOf(const QString& code)
{
    static const std::pair<const char*, const char*> names[] = {
        {"I", "ISLAM"}, {"P", "KRISTEN"}, {"K", "KATOLIK"}, {"H", "HINDU"}, {"B", "BUDHA"}, {"L", "LAIN2 KEPERCAYAAN"}};
    for (const auto& [c, name] : names)
        if (code == QLatin1String(c))
            return QString::fromLatin1(name);
    return QString();
}

QString MaritalStatusOf(const QString& code)
{
    if (code == u"1")
        return QStringLiteral("Menikah");
    if (code == u"2")
        return QStringLiteral("Single");
    if (code == u"3")
        return QStringLiteral("Janda/Duda");
    return QString();
}

QString GenderOf(const QString& code) { return code == u"M" ? QStringLiteral("L") : QStringLiteral("P"); }

// From 31 January 2024, one instalment without grace falls due on 29 February; twelve instalments
// paid in advance move the date by eleven months.
QDate MaturityDate(const QDate& realisation, int instalments, int gracePeriods, bool inAdvance)
{
    // QDate::addMonths keeps the day and cuts it to the month's last day.
    return realisation.addMonths(instalments + gracePeriods - (inAdvance ? 1 : 0));
}

namespace {

QString romanMonth(int month)
{
    static const char* roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(roman[month - 1]) : QString();
}

void replaceFirst(QString& text, const QString& token, const QString& by)
{
    const qsizetype at = text.indexOf(token);
    if (at >= 0)
        text.replace(at, token.size(), by);
}

}  // namespace

QString TrzlvAgreementNumber(const QString& numberTemplate, const QString& account, const QString& office,
                             const QString& product, const QDate& date)
{
    QString t = numberTemplate.trimmed().isEmpty() ? QStringLiteral("###.[999999]") : numberTemplate;
    replaceFirst(t, QStringLiteral("###"), office);
    replaceFirst(t, QStringLiteral("!!!"), romanMonth(date.month()));
    replaceFirst(t, QStringLiteral("MMM"), QStringLiteral("%1").arg(date.month(), 2, 10, QChar(u'0')));
    replaceFirst(t, QStringLiteral("***"), QString::number(date.year()));
    replaceFirst(t, QStringLiteral("XXX"), product);
    replaceFirst(t, QStringLiteral("YYY"), QStringLiteral("%1").arg(date.year() % 100, 2, 10, QChar(u'0')));
    return account + t;
}

// Works on a loan of 100. At 12 percent over 12 months the payment is about 8.885, the interest
// about 6.62, and so the flat rate about 6.62 percent.
QString FlatRateEquivalent(const Amount& annualRate, int instalments)
{
    if (instalments <= 0)
        return QString();
    // A rate, not money: computed in double as a ratio and written whole.
    const double r = annualRate.toDouble() / 100.0 / 12.0;
    const double n = instalments;
    // At rate zero the annuity formula would divide zero by zero, so the payment is a plain equal
    // share.
    const double payment = r == 0.0 ? 100.0 / n : 100.0 * r / (1.0 - std::pow(1.0 + r, -n));
    const double interestShare = (n * payment - 100.0) / 100.0;
    return QString::number(interestShare / (n / 12.0) * 100.0, 'g', 15);
}

QDate RealisationDate(const QDate& rowDate, const QDate& agreementDate)
{
    // The zero date of the partner's sheet shows as 30 December 1899.
    if (!rowDate.isValid() || rowDate == QDate(1899, 12, 30))
        return agreementDate;
    return rowDate;
}

}  // namespace partner::rules
