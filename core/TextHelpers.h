#pragma once
// Small helpers of the shared routine library that several screens need:
// date texts of import files and settings, the letter form of account codes
// used with the partner bank's virtual accounts, separator removal, NULL
// fallback of database values and whole amounts in Indonesian words
// (WholeNumberToWords, with the other words routines in core/AmountWords.h).
// No widget and no connection: rule libraries use them too.

#include "core/AmountWords.h"

#include <QDate>
#include <QString>
#include <QVariant>

// "mm/dd/yyyy" (month first, "/" separators, one- or two-digit month and
// day). Failing that, the month of characters 1-2 and the year of characters
// 7-10 give the last day of that month ("02/30/2024" is 29 February 2024).
// Raises std::invalid_argument "Format tanggal tidak dikenali" when neither
// reading works.
QDate ParseDateOrMonthEnd(const QString& text);

// "dd/mm/yyyy" read by fixed positions; raises std::invalid_argument when a
// part is not a number or the date is impossible.
QDate DmyTextToDate(const QString& text);

// Letter form of an account code: "99" becomes "X", "1" "A", "2" "B" and
// "3" "P", read from the left; everything else stays ("9912" is "XAB").
QString DigitsToLetterCode(const QString& digits);
// The way back, after StripSeparators ("XAB" is "9912").
QString LetterCodeToDigits(const QString& code);

// The text without blanks, ".", ",", "-", "/", carriage returns and line
// feeds.
QString StripSeparators(const QString& text);

// The value unless it is NULL (or invalid), else the fallback.
QVariant VarNvl(const QVariant& value, const QVariant& fallback);
