#pragma once
// Amount cells of the spreadsheets the bank imports (a partner bank's
// statement, a lender's schedule). Outside input: a cell is read only in the
// form its layout uses and only when it reads one way; anything else is
// refused, never guessed or rounded.

#include "platform/money/Amount.h"

#include <QVariant>
#include <optional>

// The text forms a layout writes its amounts in. Both take "." as the
// decimal point with at most two decimals and an optional leading "-".
enum class SheetAmountForm {
    Plain,         // "1234567.89"
    CommaGrouped,  // "1,234,567.89" (groups of three) or "1234567.89"
};

// A blank cell is 0; a number cell is taken when it has at most two
// decimals; a text cell when it is in `form`. nullopt for anything else,
// and for an amount whose whole part reaches `maxWhole` rupiah.
std::optional<Amount> ReadSheetAmount(const QVariant& cell, SheetAmountForm form, int64_t maxWhole);
