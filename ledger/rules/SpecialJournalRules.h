#pragma once
// Special-journal definitions and the one amount of a special voucher: a
// definition keeps up to twenty lines (account, debit, credit) in numbered
// columns; a voucher made from it loads its lines in their numbered order
// and puts one amount on every side that the definition uses.

#include "ledger/rules/JournalRules.h"

#include <QString>
#include <array>
#include <vector>

namespace ledger::rules {

constexpr int DefinitionLineSlots = 20;
// The definition's name and description are as wide as the table's columns.
constexpr int DefinitionNameWidth = 30;
constexpr int DefinitionDescriptionWidth = 250;

struct DefinitionLine {
    QString kode_perk;
    Amount debet;
    Amount kredit;
};

// A stored definition: the numbered slots KODE_PERK1..20, DEBET1..20,
// KREDIT1..20 (a slot without an account is empty).
struct SpecialDefinition {
    QString deskripsi_transaksi;
    QString kode_jurnal;
    Amount nominal_transaksi;
    QString keterangan;
    std::array<DefinitionLine, DefinitionLineSlots> numbered;
};

// The slots a save writes: the first twenty lines in grid order; a
// twenty-first and later lines are not stored.
std::array<DefinitionLine, DefinitionLineSlots> SlotsOfLines(const std::vector<DefinitionLine>& lines);
// The lines a voucher or the definition screen loads: every slot that names
// an account, in slot order (slots 1, 2 and 5 give three lines).
std::vector<DefinitionLine> LinesOfSlots(const std::array<DefinitionLine, DefinitionLineSlots>& numbered);

// The voucher's one amount: every line that debits gets the amount as its
// debit, every line that credits gets it as its credit (a line with both
// gets both). A definition of one debit and one credit line stays balanced
// for any amount; one of three debits and one credit does not.
void ApplyVoucherAmount(std::vector<JournalLine>& lines, Amount amount);

// An amount typed in a field as the screens show amounts ("1,234,567.89";
// plain "1234567.89" too). nullopt for text that cannot be read exactly
// (letters, a second point, more than two decimals); empty text is 0.
std::optional<Amount> ReadAmountText(const QString& text);

}  // namespace ledger::rules
