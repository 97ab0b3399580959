/*
 * Turns thirteen counts into a money total, compares it with the movement's amount, and converts
 * counts to and from field text. The position in Denominations ties everything together: LineTotal
 * uses it to find the face value for the count at the same position in Counts.
 */
#include "cash/rules/CashCount.h"

namespace cash::rules {

// Reordering rows here would multiply existing counts by the wrong face value.
const std::array<Denomination, DenominationCount> Denominations{{
    {"c100000", "KERTAS", "100000", 100000, "100000"},
    {"c50000", "KERTAS", "50000", 50000, "50000"},
    {"c20000", "KERTAS", "20000", 20000, "20000"},
    {"c10000", "KERTAS", "10000", 10000, "10000"},
    {"c5000", "KERTAS", "5000", 5000, "5000"},
    {"c2000", "KERTAS", "2000", 2000, "2000"},
    {"c1000", "KERTAS", "1000", 1000, "1000"},
    {"c1000_2", "LOGAM", "1000", 1000, "L1000"},
    {"c500", "LOGAM", "500", 500, "L500"},
    {"c200", "LOGAM", "200", 200, "L200"},
    {"c100", "LOGAM", "100", 100, "L100"},
    {"c50", "LOGAM", "50", 50, "L50"},
    {"c25", "LOGAM", "25", 25, "L25"},
}};

Amount LineTotal(int denomination, int64_t count)
{
    // The index is not range-checked, so callers keep it within 0 to 12. Index 2 with a count of 3
    // gives 60,000.
    return Amount::fromInt(Denominations[size_t(denomination)].faceValue) * count;
}

Amount CountTotal(const Counts& counts)
{
    Amount total;
    for (int i = 0; i < DenominationCount; ++i)
        total += LineTotal(i, counts[size_t(i)]);
    return total;
}

bool SaveEnabledByCount(const Counts& counts, Amount jumlah, bool printEnabled, bool currentlyEnabled)
{
    if (printEnabled)
        return currentlyEnabled;
    return CountTotal(counts) == jumlah;
}

Kind KindOf(bool returnMode, bool choiceShown, bool pettyCashChosen)
{
    if (returnMode)
        return Kind::ReturnToVault;
    return choiceShown && pettyCashChosen ? Kind::DropToPettyCash : Kind::DropToTeller;
}

QString JournalCode(Kind kind) { return kind == Kind::ReturnToVault ? QStringLiteral("STR") : QStringLiteral("DRP"); }

std::optional<int64_t> ParseCount(const QString& text)
{
    QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    // "1,234" as the field shows it; a "," must separate groups of three.
    const QStringList groups = digits.split(u',');
    for (int i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return std::nullopt;
    // A first group longer than three digits is fine only without separators: "1234" passes,
    // "1234,567" does not.
    if (groups.front().isEmpty() || (groups.front().size() > 3 && groups.size() > 1))
        return std::nullopt;
    digits = groups.join(QString());
    // Twelve digits stay far below the int64_t limit, so the conversion cannot overflow.
    if (digits.size() > 12)
        return std::nullopt;
    for (QChar c : digits)
        if (!c.isDigit())
            return std::nullopt;
    return digits.toLongLong();
}

QString CountText(int64_t count) { return Amount::fromInt(count).toDisplay(0); }

}  // namespace cash::rules
