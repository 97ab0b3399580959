#pragma once
// SQL date literals and Indonesian date wording.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Quoted literals for pasting a date or time into SQL: "'2024-02-05'",
// "'2024-02-05 14:03:09'" (24-hour clock), "'14:03:09'".
QString SqlDate(const QDate& date);
QString SqlDateTime(const QDateTime& dateTime);
QString SqlTime(const QTime& time);

// "Januari" .. "Desember" (with the bank's spelling "Pebruari").
QString MonthNameId(const QDate& date);
// "Minggu" .. "Sabtu".
QString DayNameId(const QDate& date);
// "05 Pebruari 2024": two-digit day, month name, four-digit year.
QString LongDateId(const QDate& date);
// "I" .. "XII" for months 1..12, empty otherwise (used in letter numbers).
QString RomanMonth(int month);
// "25:01:01": hours, minutes and seconds of at least two digits each; hours
// keep counting past 24.
QString SecondsToHMS(qint64 seconds);

// The program's short date form, whatever the workstation's regional
// settings: two-digit month, two-digit day, four-digit year, "/" between.
inline constexpr char kShortDateFormat[] = "MM/dd/yyyy";
QString DateToStr(const QDate& date);
// A date in the short form; a one-digit month or day is accepted too. An
// invalid date for anything else.
QDate StrToDate(const QString& text);
// A date kept in a setting as "dd/mm/yyyy" (the closing and migration
// dates): rearranged into the short form and converted. An invalid date when
// the text is no such date.
QDate SettingTextToDate(const QString& text);
// A date as a setting keeps it: "dd/mm/yyyy".
QString DateToSettingText(const QDate& date);
