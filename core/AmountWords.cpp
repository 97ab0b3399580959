#include "core/AmountWords.h"

#include <QStringList>

#include <array>

namespace {

// Index 0 (and 20, never reached) is empty: a zero digit says nothing.
constexpr std::array<const char*, 20> kUnits = {
    "",           "satu",        "dua",          "tiga",        "empat",
    "lima",       "enam",        "tujuh",        "delapan",     "sembilan",
    "sepuluh",    "sebelas",     "dua belas",    "tiga belas",  "empat belas",
    "lima belas", "enam belas",  "tujuh belas",  "delapan belas", "sembilan belas"};

// Scale word of each three-digit group counted from the right. Group 0
// carries "rupiah" so that the currency word falls out of the same loop.
// Five groups cover every Amount (its range ends below 10^15).
constexpr std::array<const char*, 5> kScales = {"rupiah", "ribu", "juta", "milyar", "triliun"};

constexpr const char* kRupiah = "rupiah";

// 1..99 in words; nothing for 0.
void addTens(QStringList& words, int value)
{
    if (value <= 0)
        return;
    if (value < 20) {
        words << QLatin1String(kUnits[value]);
        return;
    }
    words << QLatin1String(kUnits[value / 10]) << QStringLiteral("puluh");
    if (value % 10 != 0)
        words << QLatin1String(kUnits[value % 10]);
}

}  // namespace

QString AmountToWords(Amount amount, bool currency)
{
    // Cents are rounded before the split so that x.995 becomes x+1 exactly
    // instead of "seratus" cents.
    const Amount rounded = amount.abs().roundToDecimals(2, RoundMode::HalfUp);
    const quint64 whole = quint64(rounded.wholePart());
    const int cents = int(rounded.units() % Amount::kScale / 100);

    const QString digits = QString::number(whole);
    const int groupCount = int((digits.size() + 2) / 3);
    const int leadWidth = int(digits.size()) - (groupCount - 1) * 3;

    QStringList words;
    for (int g = 0; g < groupCount; ++g) {
        const int width = g == 0 ? leadWidth : 3;
        const int start = g == 0 ? 0 : leadWidth + (g - 1) * 3;
        const int value = digits.mid(start, width).toInt();
        const int scale = groupCount - 1 - g;
        const QLatin1String scaleWord(kScales[scale]);

        if (g == 0 && width < 3) {
            if (value == 0)
                continue;  // only the amount 0 itself
            if (value == 1 && scale == 1) {
                words << QStringLiteral("seribu");
                continue;
            }
            addTens(words, value);
            words << scaleWord;
            continue;
        }

        const int hundreds = value / 100;
        if (hundreds == 1)
            words << QStringLiteral("seratus");
        else if (hundreds > 1)
            words << QLatin1String(kUnits[hundreds]) << QStringLiteral("ratus");
        addTens(words, value % 100);
        if (value != 0)
            words << scaleWord;
    }

    // Group 0 brought "rupiah" along when it was not 000; make the currency
    // word follow the flag alone.
    const bool endsInRupiah = !words.isEmpty() && words.last() == QLatin1String(kRupiah);
    if (currency && !endsInRupiah && whole >= 1000 && whole % 1000 == 0)
        words << QLatin1String(kRupiah);
    if (!currency && endsInRupiah)
        words.removeLast();

    if (cents > 0) {
        if (!currency) {
            if (words.isEmpty())
                words << QStringLiteral("nol");
            words << QStringLiteral("koma");
        }
        addTens(words, cents);
        if (currency)
            words << QStringLiteral("sen");
    }

    QString text = words.join(u' ');
    if (text.isEmpty())
        return QStringLiteral("Nol");
    text[0] = text[0].toUpper();
    return text;
}
