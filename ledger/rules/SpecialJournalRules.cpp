/*
 * Converts special-journal definitions between numbered slots and line lists, puts the voucher's
 * amount on the sides in use, and reads typed amounts.
 */
#include "ledger/rules/SpecialJournalRules.h"

#include <QRegularExpression>

namespace ledger::rules {

std::array<DefinitionLine, DefinitionLineSlots> SlotsOfLines(const std::vector<DefinitionLine>& lines)
{
    std::array<DefinitionLine, DefinitionLineSlots> numbered{};
    for (size_t i = 0; i < lines.size() && i < numbered.size(); ++i)
        numbered[i] = lines[i];
    return numbered;
}

// Gaps close up here, so saving the loaded lines again through SlotsOfLines renumbers them.
std::vector<DefinitionLine> LinesOfSlots(const std::array<DefinitionLine, DefinitionLineSlots>& numbered)
{
    std::vector<DefinitionLine> lines;
    for (const DefinitionLine& s : numbered)
        if (!s.kode_perk.trimmed().isEmpty())
            lines.push_back(s);
    return lines;
}

void ApplyVoucherAmount(std::vector<JournalLine>& lines, Amount amount)
{
    for (JournalLine& l : lines) {
        // A nonzero side marks itself as used, so after an amount of zero a later call finds no
        // side to fill.
        if (!l.debet.isZero())
            l.debet = amount;
        if (!l.kredit.isZero())
            l.kredit = amount;
    }
}

std::optional<Amount> ReadAmountText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Amount();
    // Thousands separators only in their places, at most two decimals.
    static const QRegularExpression shown(QStringLiteral("^-?(\\d{1,3}(,\\d{3})*|\\d+)(\\.\\d{0,2})?$"));
    // Checked before parsing, so "12,34" is refused.
    if (!shown.match(t).hasMatch())
        return std::nullopt;
    return Amount::parse(t);
}

}  // namespace ledger::rules
