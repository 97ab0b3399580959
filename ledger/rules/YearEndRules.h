#pragma once
// The year-end closing entry of a branch: every income, expense and tax
// account's balance is moved onto the retained-earnings account, so that
// the income statement starts the new year at zero.

#include "platform/money/Amount.h"

#include <QString>
#include <vector>

namespace ledger::rules {

inline const QString ClosingJournalCode = QStringLiteral("CLS");
inline const QString ClosingJournalText = QStringLiteral("Clossing Entry");

// One account to close: its class (type_perk) and its balance in its own
// normal direction.
struct ClosingBalance {
    QString kode_perk;
    QString type_perk;
    Amount saldo;
};

struct ClosingLine {
    QString kode_perk;
    Amount debet;
    Amount kredit;
};

// Whether an account of this class is closed, and whether as income.
bool IsClosedClass(const QString& type_perk);
bool IsIncomeClass(const QString& type_perk);

// The closing journal's lines, two for each balance other than 0: income
// ("PENDAPATAN") is debited and retained earnings credited; expense
// ("BIAYA") and tax ("PAJAK") are credited and retained earnings debited.
// A negative balance gives lines with negative amounts, so the account is
// still brought to zero. Income accounts come first, then expense and tax,
// each in the order given. The lines balance by construction.
std::vector<ClosingLine> ClosingLines(const std::vector<ClosingBalance>& balances, const QString& retainedEarnings);

}  // namespace ledger::rules
