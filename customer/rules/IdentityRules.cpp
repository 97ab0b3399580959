/*
 * Compares a person's identity number with the birth date and sex, and filters what the entry
 * fields accept. NikWarnings takes both sides as text from ComputeNikValues and collects its
 * messages without stopping at the first. The other checks are independent yes/no answers, and no
 * state is kept.
 */
#include "customer/rules/IdentityRules.h"

#include "core/TextUtils.h"

namespace custrules {

namespace {

QString twoDigits(int n) { return ZeroPad(n, 2); }

}  // namespace

NikValues ComputeNikValues(const QString& nik, const QString& sex, const QDate& birth)
{
    NikValues v;
    if (birth.isValid()) {
        // Without a valid birth date these strings stay empty, so the digits of a filled NIK match
        // neither of them.
        v.birthDay = twoDigits(birth.day());
        v.birthString = v.birthDay + twoDigits(birth.month()) + twoDigits(birth.year() % 100);
    }
    const QString day = MidText(nik, 7, 2);
    v.nikDay = day;
    if (sex == QStringLiteral("P")) {
        // A woman's day is written with 40 added; what is not a number
        // stays as it is and so never matches a day.
        bool ok = false;
        const int n = day.trimmed().toInt(&ok);
        if (ok)
            v.nikDay = ZeroPad(n - 40, 2);
    }
    // For a woman born 17 August 1990, characters 7 to 12 are "570890": the day 57 becomes "17"
    // and the whole "170890".
    v.nikString = v.nikDay + MidText(nik, 9, 4);
    return v;
}

QStringList NikWarnings(const QString& nik, const QString& sex, const QDate& birth)
{
    QStringList out;
    if (IsBlank(nik))
        return out;
    const NikValues v = ComputeNikValues(nik, sex, birth);
    if (v.nikString != v.birthString)
        out << kNikBirthDateMessage;
    // The day also opens nikString, so a wrong day gives both messages, a wrong month or year only
    // the first.
    if (v.nikDay != v.birthDay)
        out << kNikSexMessage;
    if (nik.trimmed().size() != 16)
        out << kNikLengthMessage;
    return out;
}

bool HasSixteenCharacters(const QString& number) { return number.trimmed().size() == 16; }

// Matches inside a word as well, in either case: "Faqqih" is refused.
bool NameHasQQ(const QString& name) { return name.toUpper().contains(QStringLiteral("QQ")); }

bool NpwpCharactersValid(const QString& npwp)
{
    // isDigit also accepts digits of other scripts; the bound of 128 keeps it to ASCII.
    for (const QChar c : npwp.trimmed())
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.')
            return false;
    return true;
}

bool KeyAccepted(KeyFilter filter, QChar key)
{
    const char16_t k = key.unicode();
    // The blank passes here for all three filters, so the cases below do not list it.
    if (k == 8 || k == 13 || k == u' ')
        return true;
    const bool letter = (k >= u'A' && k <= u'Z') || (k >= u'a' && k <= u'z');
    switch (filter) {
    case KeyFilter::Name: return letter || k == u'\'' || k == u'-';
    case KeyFilter::Letters: return letter;
    case KeyFilter::Digits: return k >= u'0' && k <= u'9';
    }
    return false;
}

QString KeyRefusalMessage(KeyFilter filter)
{
    switch (filter) {
    case KeyFilter::Name: return QStringLiteral("Format penulisan harus huruf, spasi dan karakter -'");
    case KeyFilter::Letters: return QStringLiteral("Inputan Hanya Boleh Huruf...!");
    case KeyFilter::Digits: return QStringLiteral("Inputan Hanya Boleh Angka...!");
    }
    return QString();
}

}  // namespace custrules
