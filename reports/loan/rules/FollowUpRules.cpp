/*
 * Decides which loans a follow-up list takes and prepares their phone numbers. telePhones first
 * brings both numbers to the national form with a leading 0, because the prefix check and the
 * international conversion both work on that form.
 */
#include "reports/loan/rules/FollowUpRules.h"

#include "core/TextHelpers.h"

namespace zreport::loan {

bool followUpSelected(const QString& typeKredit, const Amount& bakiDebet, int maxDendaHari, const QString& kolek,
                      const FollowUpSelection& s)
{
    // Type 500 skips the outstanding range but must still pass the penalty and quality tests.
    const bool inRange = typeKredit.trimmed() == u"500" || (bakiDebet >= s.outstandingFrom && bakiDebet <= s.outstandingTo);
    if (!inRange)
        return false;
    if (s.maxPenaltyDays > 0 && maxDendaHari > s.maxPenaltyDays)
        return false;
    if (s.quality != u'*' && !s.quality.isNull() && kolek.trimmed() != QString(s.quality))
        return false;
    return true;
}

QString nationalPhone(const QString& typed)
{
    QString phone = StripSeparators(typed);
    // The longer prefix goes first; otherwise "+620812" would become "00812" instead of "0812".
    if (phone.left(4) == u"+620")
        phone.replace(QStringLiteral("+620"), QStringLiteral("0"));
    if (phone.left(3) == u"+62")
        phone.replace(QStringLiteral("+62"), QStringLiteral("0"));
    return phone;
}

bool mobileListed(const QString& national)
{
    const QString head = national.left(4);
    // An empty string is contained in every string, hence the separate check.
    return !head.isEmpty() && QString::fromLatin1(kMobilePrefixes).contains(head);
}

QString internationalPhone(const QString& national)
{
    if (national.trimmed().isEmpty())
        return QString();
    // Drops the first character, taken to be the 0, and caps the result at 15 characters.
    return (QStringLiteral("+62") + national.mid(1, 13)).left(15);
}

TelePhones telePhones(const QString& telpon, const QString& hp)
{
    const QString first = nationalPhone(telpon);
    const QString second = nationalPhone(hp);
    TelePhones t;
    t.provider = mobileListed(first) ? QStringLiteral("1") : QStringLiteral("2");
    t.noTelp = internationalPhone(first);
    t.noTelp2 = internationalPhone(second);
    if (t.provider == u"2" && t.noTelp.isEmpty() && !mobileListed(second))
        t.noTelp = t.noTelp2;
    return t;
}

}  // namespace zreport::loan
