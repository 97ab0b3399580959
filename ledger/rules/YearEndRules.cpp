/*
 * Turns a branch's year-end balances into closing journal lines: the two class tests pick the
 * accounts, trimming spaces around type_perk first, and ClosingLines pairs each account with
 * retained earnings.
 */
#include "ledger/rules/YearEndRules.h"

namespace ledger::rules {

bool IsIncomeClass(const QString& type_perk) { return type_perk.trimmed() == QStringLiteral("PENDAPATAN"); }

bool IsClosedClass(const QString& type_perk)
{
    const QString t = type_perk.trimmed();
    return IsIncomeClass(t) || t == QStringLiteral("BIAYA") || t == QStringLiteral("PAJAK");
}

std::vector<ClosingLine> ClosingLines(const std::vector<ClosingBalance>& balances, const QString& retainedEarnings)
{
    std::vector<ClosingLine> lines;
    for (const bool income : {true, false}) {
        for (const ClosingBalance& b : balances) {
            if (b.saldo.isZero() || !IsClosedClass(b.type_perk) || IsIncomeClass(b.type_perk) != income)
                continue;
            // Income of 500 debits its account 500 and credits retained earnings 500; an expense
            // of 300 goes the other way, leaving retained earnings a net credit of 200.
            if (income) {
                lines.push_back({b.kode_perk, b.saldo, Amount()});
                lines.push_back({retainedEarnings, Amount(), b.saldo});
            } else {
                lines.push_back({retainedEarnings, b.saldo, Amount()});
                lines.push_back({b.kode_perk, Amount(), b.saldo});
            }
        }
    }
    return lines;
}

}  // namespace ledger::rules
