/*
 * Shared helpers with which the posting builders assemble journals. Lines are added through debit
 * and credit, which never stop the builder; a missing account is only remembered. The builder
 * therefore has to call check once its journals are complete and pass on the refusal it returns.
 */
#include "deposit/rules/PostingLegs.h"

#include "ledger/rules/JournalRules.h"

namespace deposit::rules::legs {

QString CounterRole(const QString& kode_trans)
{
    switch (CounterOf(kode_trans)) {
    case Counter::Cash: return QStringLiteral("Kas");
    case Counter::Savings: return QStringLiteral("Tabungan");
    case Counter::Principal: return kPokok;
    // A code with no known counter account is named "OB" too, like a GL account.
    default: return QStringLiteral("OB");
    }
}

void JournalBuilder::debit(JournalRow& j, const QString& role, const QString& account, Amount amount)
{
    add(j, role, account, amount, Amount());
}

void JournalBuilder::credit(JournalRow& j, const QString& role, const QString& account, Amount amount)
{
    add(j, role, account, Amount(), amount);
}

void JournalBuilder::add(JournalRow& j, const QString& role, const QString& account, Amount debet, Amount kredit)
{
    // The first role without an account is kept and later ones do not replace it. The line is
    // still added and still draws an identifier.
    if (account.trimmed().isEmpty() && !refusal_)
        refusal_ = QStringLiteral("Definisi Kode Perkiraan ") + role + QStringLiteral(" belum diisi, Transaksi tidak dapat dilanjutkan !");
    ledger::rules::JournalLine l;
    l.trans_id = nextId_();
    l.kode_perk = account.trimmed();
    l.debet = debet;
    l.kredit = kredit;
    j.lines.push_back(l);
}

std::optional<QString> JournalBuilder::check(const std::vector<JournalRow>& journals) const
{
    // A missing account is reported ahead of any imbalance.
    if (refusal_)
        return refusal_;
    // Each journal must balance by itself; a surplus in one cannot offset a shortfall in another.
    for (const JournalRow& j : journals)
        if (const auto refused = ledger::rules::CheckJournalBalance(QStringLiteral("DEP"), j.lines))
            return refused;
    return std::nullopt;
}

JournalRow NewJournal(qint64 id, const QString& no_bukti, const QDate& tgl_trans, const QString& uraian, qint64 source,
                      const QString& userid, const QString& office)
{
    JournalRow j;
    j.trans_id = id;
    j.no_bukti = no_bukti;
    j.tgl_trans = tgl_trans;
    j.uraian = uraian;
    j.trans_id_source = source;
    j.userid = userid;
    j.kode_kantor = office;
    return j;
}

bool DepositElsewhere(const PostingSetup& s) { return s.depositBranch != s.userBranch; }

// An empty savings branch means no savings account takes part, so it does not count as another
// branch.
bool SavingsElsewhere(const PostingSetup& s) { return !s.savingsBranch.isEmpty() && s.savingsBranch != s.userBranch; }

}  // namespace deposit::rules::legs
