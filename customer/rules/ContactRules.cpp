/*
 * Pure text checks for a customer's phone number, e-mail address and street, with the texts that
 * go with a refused phone number. Each function works only on its argument and keeps no state, so
 * they can be called in any order.
 */
#include "customer/rules/ContactRules.h"

#include "core/TextUtils.h"

namespace custrules {

bool PhoneFormValid(const QString& number)
{
    if (number.size() < 10 || number.size() > 14 || !number.startsWith(QStringLiteral("08")))
        return false;
    // Compared with the plain digits rather than through QChar::isDigit, which also accepts digits
    // of other scripts.
    for (const QChar c : number)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString PhoneFormMessage(const QString& number)
{
    return QStringLiteral("Maaf, Nomor telpon ") + number + QStringLiteral(" tersebut format tidak valid...!");
}

QString PhoneTakenMessage(const QString& number)
{
    return QStringLiteral("Maaf,Nomor telpon ") + number + QStringLiteral(" tersebut sudah terinput kedalam sistem...!");
}

bool IsEmailCharset(const QString& text)
{
    for (const QChar c : text) {
        const char16_t k = c.unicode();
        const bool ok = (k >= u'a' && k <= u'z') || (k >= u'A' && k <= u'Z') || (k >= u'0' && k <= u'9') || k == u'+'
            || k == u'-' || k == u'.' || k == u'_';
        if (!ok)
            return false;
    }
    return true;
}

bool IsValidEmail(const QString& address)
{
    const int at = address.indexOf(u'@');
    if (at < 0 || address.contains(QStringLiteral("..")) || address.contains(QStringLiteral("@@"))
        || address.contains(QStringLiteral(".@")) || address.startsWith(u'.') || address.startsWith(u'@'))
        return false;
    const QString name = address.left(at);
    const QString domain = address.mid(at + 1);
    if (name.isEmpty() || domain.size() < 5)
        return false;
    const int dot = domain.indexOf(u'.');
    if (dot < 0 || domain.size() - dot - 1 < 2)
        return false;
    // A second "@" further on in the domain is refused here, as the character set has none.
    return IsEmailCharset(name) && IsEmailCharset(domain);
}

bool StreetHasRegionWords(const QString& street)
{
    // The spaces around RT and RW keep a name such as "ARTHA" from matching.
    static const char* const words[] = {"KEL.", "KEC.", " RT ", " RW ", "KELURAHAN", "KECAMATAN", "KABUPATEN"};
    const QString upper = street.toUpper();
    for (const char* w : words)
        if (upper.contains(QLatin1String(w)))
            return true;
    return false;
}

StreetParts SplitStreet(const QString& street)
{
    return {LeftText(street, 100), MidText(street, 101, 200)};
}

}  // namespace custrules
