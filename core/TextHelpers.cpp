#include "core/TextHelpers.h"

#include <QApplication>
#include <QWidget>
#include <array>
#include <stdexcept>

namespace {

[[noreturn]] void conversionError(const QString& message) { throw std::invalid_argument(message.toStdString()); }

// A fixed-position number, 0 when it is none (as the month-end fallback reads).
int numberAt(const QString& text, int from, int count)
{
    bool ok = false;
    const int value = text.mid(from - 1, count).toInt(&ok);
    return ok ? value : 0;
}

// A fixed-position number; a part that is not one is a conversion error.
int requiredNumberAt(const QString& text, int from, int count)
{
    const QString part = text.mid(from - 1, count);
    bool ok = false;
    const int value = part.toInt(&ok);
    if (!ok)
        conversionError(QStringLiteral("'%1' is not a valid integer value").arg(part));
    return value;
}

const std::array<const char*, 10> kUnits = {"",      "satu",  "dua",     "tiga",    "empat",
                                            "lima",  "enam",  "tujuh",   "delapan", "sembilan"};
// From the highest group of three digits down; the last group has no name.
const std::array<const char*, 5> kGroups = {"trilyun", "milyar", "juta", "ribu", ""};

QString unit(int digit) { return QString::fromLatin1(kUnits[digit]); }

}  // namespace

QDate ParseDateOrMonthEnd(const QString& text)
{
    const QDate exact = QDate::fromString(text.trimmed(), QStringLiteral("M/d/yyyy"));
    if (exact.isValid())
        return exact;
    const int year = numberAt(text, 7, 4);
    const int month = numberAt(text, 1, 2);
    if (year != 0 && month >= 1 && month <= 12) {
        const QDate first(year, month, 1);
        if (first.isValid())
            return QDate(year, month, first.daysInMonth());
    }
    conversionError(QStringLiteral("Format tanggal tidak dikenali"));
}

QDate DmyTextToDate(const QString& text)
{
    const int day = requiredNumberAt(text, 1, 2);
    const int month = requiredNumberAt(text, 4, 2);
    const int year = requiredNumberAt(text, 7, 4);
    const QDate date(year, month, day);
    if (!date.isValid())
        conversionError(QStringLiteral("'%1' is not a valid date").arg(text));
    return date;
}

QString DigitsToLetterCode(const QString& digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (digits.mid(i, 2) == QStringLiteral("99")) {
            out += u'X';
            ++i;
            continue;
        }
        const QChar c = digits[i];
        out += c == u'1' ? QChar(u'A') : c == u'2' ? QChar(u'B') : c == u'3' ? QChar(u'P') : c;
    }
    return out;
}

QString LetterCodeToDigits(const QString& code)
{
    QString out = StripSeparators(code);
    out.replace(u'A', u'1').replace(u'B', u'2').replace(u'P', u'3');
    out.replace(QStringLiteral("X"), QStringLiteral("99"));
    return out;
}

QString StripSeparators(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'.' && c != u',' && c != u'-' && c != u'/' && c != u'\r' && c != u'\n')
            out += c;
    return out;
}

QVariant VarNvl(const QVariant& value, const QVariant& fallback)
{
    return !value.isValid() || value.isNull() ? fallback : value;
}

QString WholeNumberToWords(Amount amount)
{
    // Cents are rounded first, so 999.995 is worded as one thousand.
    const int64_t whole = amount.abs().roundToDecimals(2, RoundMode::HalfUp).wholePart();
    if (whole == 0)
        return QString();
    const QString digits = QString::number(whole).rightJustified(15, u'0');
    QString out;
    for (int g = 0; g < 5; ++g) {
        const int h = digits[g * 3].digitValue();
        const int t = digits[g * 3 + 1].digitValue();
        const int u = digits[g * 3 + 2].digitValue();
        if (h == 0 && t == 0 && u == 0)
            continue;
        QString words;
        if (h == 1)
            words += QStringLiteral("seratus ");
        else if (h > 1)
            words += unit(h) + QStringLiteral(" ratus ");
        if (t == 1)
            words += u == 0 ? QStringLiteral("sepuluh ") : u == 1 ? QStringLiteral("sebelas ") : unit(u) + QStringLiteral(" belas ");
        else if (t > 1)
            words += unit(t) + QStringLiteral(" puluh ");
        if (t != 1) {
            const bool thousandsAlone = g == 3 && h == 0 && t == 0;  // "seribu", not "satu ribu"
            if (u == 1)
                words += thousandsAlone ? QStringLiteral("se") : QStringLiteral("satu ");
            else if (u > 1)
                words += unit(u) + u' ';
        }
        out += words + QString::fromLatin1(kGroups[g]) + u' ';
    }
    while (out.endsWith(u' '))
        out.chop(1);
    return out;
}

QWidget* FindWindowByCaption(const QString& captionPart)
{
    if (captionPart.isEmpty())
        return nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->windowTitle().left(255).contains(captionPart))
            return w;
    return nullptr;
}
