#include "core/TextHelpers.h"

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
