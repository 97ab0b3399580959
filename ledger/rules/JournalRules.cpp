/*
 * Checks and shapes journal lines held in memory. While a line is entered, its account is tested,
 * the gap between the totals is proposed on the pending side, and a filled side clears the other.
 * The whole journal then has to pass the balance test, and a posted one is cancelled through its
 * mirror. Refusals come back as a message text; an empty optional means the rule is met.
 */
#include "ledger/rules/JournalRules.h"

#include <algorithm>

namespace ledger::rules {

QString AccountCodeKey(const QString& kode_perk)
{
    QString k = kode_perk;
    while (k.endsWith(u' '))
        k.chop(1);
    // One character each, as the server weighs them: a letter without its
    // accents, in upper case ("ß" as "S"), and every character beyond the
    // basic plane alike. A full case folding would turn "ß" into "ss",
    // which the server keeps apart.
    QString key;
    key.reserve(k.size());
    for (const char32_t c : k.toUcs4()) {
        if (c > 0xFFFF) {
            key += QChar(QChar::ReplacementCharacter);
            continue;
        }
        if (c == 0xDF) {
            key += u'S';
            continue;
        }
        QChar ch(static_cast<char16_t>(c));
        // Repeats because a letter may carry several marks: "Ǻ" gives "Å", then "A". Only
        // canonical decompositions are followed, so a full-width letter keeps a key of its own.
        while (ch.decompositionTag() == QChar::Canonical)
            ch = ch.decomposition().at(0);
        key += ch.toUpper();
    }
    return key;
}

JournalTotals SumLines(const std::vector<JournalLine>& lines)
{
    JournalTotals t;
    for (const JournalLine& l : lines) {
        t.debet += l.debet;
        t.kredit += l.kredit;
    }
    return t;
}

bool IsBalanceExempt(const QString& kode_jurnal) { return kode_jurnal == OpeningBalanceJournal; }

std::optional<QString> CheckJournalBalance(const QString& kode_jurnal, const std::vector<JournalLine>& lines)
{
    // Tested before the exemption, so an opening balance journal without lines is refused too.
    if (lines.empty())
        return NoLinesMessage;
    if (!IsBalanceExempt(kode_jurnal) && !SumLines(lines).balanced())
        return UnbalancedMessage;
    return std::nullopt;
}

Side PendingSideAfterLine(const JournalTotals& totals)
{
    // Equal totals, as in a journal with no amounts yet, fall to debit.
    return totals.debet > totals.kredit ? Side::Kredit : Side::Debet;
}

void ProposeBalancingAmount(JournalLine& line, const JournalTotals& otherLines, Side pending)
{
    // The totals must leave this line out: with 500 debit and 300 credit on the others and credit
    // pending, the line gets credit 200.
    const Amount amount = otherLines.difference();
    line.debet = pending == Side::Debet ? amount : Amount();
    line.kredit = pending == Side::Kredit ? amount : Amount();
}

void KeepOneSide(JournalLine& line, Side edited)
{
    if (edited == Side::Debet && !line.debet.isZero())
        line.kredit = Amount();
    else if (edited == Side::Kredit && !line.kredit.isZero())
        line.debet = Amount();
}

std::optional<QString> CheckLineAccount(const QString& kode_perk, const AccountFacts& facts,
                                        const AccountRuleSettings& settings)
{
    if (settings.blankCode || kode_perk.trimmed().isEmpty())
        return QStringLiteral("Kode Perkiraan tersebut masih kosong...!");
    if (!facts.exists)
        return QStringLiteral("Kode Perkiraan tersebut tidak ada...!");
    if (settings.refuseReserved && facts.moduleReserved)
        return QStringLiteral("Maaf, anda tidak boleh memilih perkiraan yang digunakan pada modul system...!");
    if (facts.g_or_d == QStringLiteral("G"))
        return QStringLiteral("Anda tidak dapat memilih kode perkiraan induk...!");
    // Exactly three characters are compared, so the prefix has to be three long to match.
    if (settings.refuseInterbank && kode_perk.left(3) == settings.interbankPrefix)
        return QStringLiteral("Anda tidak dapat memilih kode perkiraan ABA, Silahkan gunakan modul ABA...!");
    return std::nullopt;
}

std::vector<JournalLine> MirrorLines(std::vector<JournalLine> lines)
{
    // Must run before the loop below sets the ids to 0; lines with equal ids keep their order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const JournalLine& a, const JournalLine& b) { return a.trans_id > b.trans_id; });
    for (JournalLine& l : lines) {
        std::swap(l.debet, l.kredit);
        l.trans_id = 0;
    }
    return lines;
}

// Ten earlier records still pass; eleven reach the limit.
bool CancellationLimitReached(int earlierRecords) { return earlierRecords > MaxEarlierCancellations; }

QString WholeWithSeparators(Amount amount) { return amount.toDisplay(0); }

QString ValidationLine(const JournalLine& line)
{
    // The sum prints the filled side, as the other is 0 on a one-sided line.
    return (line.debet > Amount() ? QStringLiteral("D") : QStringLiteral("K")) + QStringLiteral("...") + line.nama_perk
        + u' ' + WholeWithSeparators(line.debet + line.kredit) + QStringLiteral("\r\n");
}

QString ValidationClosingLine(const QString& uraian, const QDateTime& waktu, const QString& user)
{
    return uraian + QStringLiteral(", ") + waktu.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) + QStringLiteral(", ")
        + user + QStringLiteral("\r\n");
}

}  // namespace ledger::rules
