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

// A column's letters as the sheet shows them: 0 is "A", 26 is "AA".
QString SheetColumnLetter(int column);
