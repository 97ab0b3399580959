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
