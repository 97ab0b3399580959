#include "core/DateUtils.h"

#include <array>

namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    "Januari", "Pebruari", "Maret", "April", "Mei", "Juni",
    "Juli", "Agustus", "September", "Oktober", "November", "Desember"};

// Indexed by QDate::dayOfWeek(): 1 Monday .. 7 Sunday.
constexpr std::array<const char*, 7> kDayNames = {
    "Senin", "Selasa", "Rabu", "Kamis", "Jum'at", "Sabtu", "Minggu"};

constexpr std::array<const char*, 12> kRomanMonths = {
    "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

QString quoted(const QString& text) { return u'\'' + text + u'\''; }

}  // namespace

QString SqlDate(const QDate& date)
{
    return quoted(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString SqlDateTime(const QDateTime& dateTime)
{
    return quoted(dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

QString SqlTime(const QTime& time)
{
    return quoted(time.toString(QStringLiteral("HH:mm:ss")));
}

QString MonthNameId(const QDate& date)
{
    return date.isValid() ? QString::fromLatin1(kMonthNames[date.month() - 1]) : QString();
}

QString DayNameId(const QDate& date)
{
    return date.isValid() ? QString::fromLatin1(kDayNames[date.dayOfWeek() - 1]) : QString();
}

QString LongDateId(const QDate& date)
{
    if (!date.isValid())
        return QString();
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)  // the calendar's own text for the far past and future
        return date.toString(QStringLiteral("dd")) + u' ' + MonthNameId(date) + u' '
               + date.toString(QStringLiteral("yyyy"));
    // One allocation: schedules write this for every row of their notes.
    char text[24];
    int n = 0;
    text[n++] = static_cast<char>('0' + day / 10);
    text[n++] = static_cast<char>('0' + day % 10);
    text[n++] = ' ';
    for (const char* c = kMonthNames[month - 1]; *c; ++c)
        text[n++] = *c;
    text[n++] = ' ';
    for (int divisor = 1000; divisor > 0; divisor /= 10)
        text[n++] = static_cast<char>('0' + year / divisor % 10);
    return QString::fromLatin1(text, n);
}

QString RomanMonth(int month)
{
    return month >= 1 && month <= 12 ? QString::fromLatin1(kRomanMonths[month - 1]) : QString();
}

QString SecondsToHMS(qint64 seconds)
{
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    const quint64 total = seconds < 0 ? -quint64(seconds) : quint64(seconds);
    auto two = [](quint64 v) { return QString::number(v).rightJustified(2, u'0'); };
    return sign + two(total / 3600) + u':' + two(total / 60 % 60) + u':' + two(total % 60);
}

QString DateToStr(const QDate& date) { return date.toString(QString::fromLatin1(kShortDateFormat)); }

QDate StrToDate(const QString& text)
{
    const QString t = text.trimmed();
    const QDate exact = QDate::fromString(t, QString::fromLatin1(kShortDateFormat));
    return exact.isValid() ? exact : QDate::fromString(t, QStringLiteral("M/d/yyyy"));
}

QDate SettingTextToDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3)
        return QDate();
    return StrToDate(parts[1] + u'/' + parts[0] + u'/' + parts[2]);
}

QString DateToSettingText(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }
