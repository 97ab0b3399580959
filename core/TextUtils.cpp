#include "core/TextUtils.h"

#include <algorithm>

namespace {

// Blanks and control characters, as the program's trimming treats them.
bool isTrimmable(QChar c) { return c.unicode() <= u' '; }

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isTrimmable(text.at(first)))
        ++first;
    while (last > first && isTrimmable(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString shiftChars(const QString& text, int amount)
{
    QString out = text;
    const int step = ((amount % 256) + 256) % 256;
    for (QChar& c : out) {
        const char16_t code = c.unicode();
        if (code < 256)
            c = QChar(char16_t((code + step) % 256));
    }
    return out;
}

}  // namespace

bool IsBlank(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), isTrimmable);
}

QString LeftText(const QString& text, int count)
{
    return count <= 0 ? QString() : text.left(count);
}

QString RightText(const QString& text, int count)
{
    return count <= 0 ? QString() : text.right(count);
}

QString MidText(const QString& text, int from, int count)
{
    const qsizetype start = std::max(from, 1) - 1;
    const qsizetype remaining = text.size() - start;
    if (remaining <= 0)
        return QString();
    return text.mid(start, std::clamp<qsizetype>(count, 1, remaining));
}

QString TextFrom(const QString& text, int from)
{
    const qsizetype start = std::max(from, 1) - 1;
    return start >= text.size() ? QString() : text.mid(start);
}

int PosText(const QString& sub, const QString& text)
{
    if (sub.isEmpty())
        return 0;
    return int(text.indexOf(sub)) + 1;
}

int LastPos(const QString& sub, const QString& text)
{
    if (sub.isEmpty())
        return 0;
    return int(text.lastIndexOf(sub)) + 1;
}

QString RepeatChar(QChar c, int n)
{
    return n < 1 ? QString() : QString(n, c);
}

QString ZeroPad(qint64 value, int width)
{
    // Built from the magnitude so that -5 to width 3 reads "-05" as printf
    // does, not "0-5".
    const QString digits = QString::number(value < 0 ? -quint64(value) : quint64(value));
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + digits.rightJustified(std::max(0, width - int(sign.size())), u'0');
}

QString BoolToFlag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool IsDigits(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString ReplaceFirst(const QString& text, const QString& oldText, const QString& newText)
{
    const qsizetype at = oldText.isEmpty() ? -1 : text.indexOf(oldText);
    if (at < 0)
        return text;
    QString out = text;
    return out.replace(at, oldText.size(), newText);
}

QString ReplaceChars(const QString& text, const QString& oldChar, const QString& newText)
{
    // QString::replace with an empty pattern would insert between every
    // character; an empty pattern matches nothing here.
    if (oldChar.isEmpty())
        return text;
    QString out = text;
    return out.replace(oldChar, newText);
}

int CountItems(const QString& list, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return 1;
    return int(list.count(delimiter)) + 1;
}

QString GetItem(const QString& list, int n, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return list;
    qsizetype start = 0;
    for (int item = 1;; ++item) {
        const qsizetype cut = list.indexOf(delimiter, start);
        if (cut < 0)
            return list.mid(start);
        if (item == n)
            return trimBlanks(list.mid(start, cut - start));
        start = cut + delimiter.size();
    }
}

QString ShiftCharsUp(const QString& text, int amount)
{
    return shiftChars(text, amount);
}

QString ShiftCharsDown(const QString& text, int amount)
{
    return shiftChars(text, -(amount % 256));
}
