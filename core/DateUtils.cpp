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
    return date.toString(QStringLiteral("dd")) + u' ' + MonthNameId(date) + u' '
           + date.toString(QStringLiteral("yyyy"));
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
