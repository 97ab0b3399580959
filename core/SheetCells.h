#pragma once
// Amount and date cells of the spreadsheets the bank imports (a partner
// bank's statement, a lender's schedule, collective deposits, releases and
// placements). Outside input: a cell is read only in the form its layout
// uses and only when it reads one way; anything else is refused, never
// guessed or rounded.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The text forms a layout writes its amounts in. Both take "." as the
// decimal point with at most two decimals and an optional leading "-".
enum class SheetAmountForm {
    Plain,         // "1234567.89"
    CommaGrouped,  // "1,234,567.89" (groups of three) or "1234567.89"
};

// A blank cell is 0; a number cell is taken when it has at most two
// decimals; a text cell when it is in `form`. nullopt for anything else
// (not a number, infinite), and for an amount whose whole part reaches
// `maxWhole` rupiah or what the money type holds, whichever is less.
std::optional<Amount> ReadSheetAmount(const QVariant& cell, SheetAmountForm form, int64_t maxWhole);

// The largest whole part an import takes when its layout sets none lower.
inline constexpr int64_t kMaxSheetAmount = 100'000'000'000'000;  // 10^14 rupiah

// A date cell is taken as it is; a text cell only as "dd/mm/yyyy" (any one
// character between the parts, optionally a time after a blank), with a
// four-digit year
// from 1900 on: "15/03/24", "15/03/20245" and "15/03/-001" are refused, not
// read as the years 24, 2024 and -1. nullopt for anything else (a number
// cell, an impossible date) and for a blank cell.
std::optional<QDate> ReadSheetDmyDate(const QVariant& cell);

// What an import's refusal adds when an amount cell holds a number (a
// number cell, or plain or comma-grouped digits) whose whole part reaches
// `maxWhole` or what the money type holds, whichever is less: "jumlah harus
// di bawah 100,000,000,000,000". Empty for any other cell.
QString SheetAmountLimitNote(const QVariant& cell, int64_t maxWhole);

// The years an imported date may hold: from 1900, as the sheets' dates are
// read, to 9999, the last the bank's DATE columns hold.
inline constexpr int kSheetFirstYear = 1900;
inline constexpr int kSheetLastYear = 9999;
// What an import's refusal adds when a text date cell has the shape of
// "dd/mm/yyyy" but a year outside those (a fifth digit, an earlier year):
// "tahun harus 1900 s/d 9999". Empty for any other cell.
QString SheetDateYearNote(const QVariant& cell);
// The same note for a year read from a date's text ("99999", "0024").
QString SheetYearNote(const QString& yearText);

// A column's letters as the sheet shows them: 0 is "A", 26 is "AA".
QString SheetColumnLetter(int column);
