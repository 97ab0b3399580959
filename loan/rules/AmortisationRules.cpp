/*
 * Turns one loan's deferral figures into the amounts to release for a month, then turns summed
 * amounts into journal lines. MonthlyRelease starts from the even share and applies thresholds,
 * caps and full-release cases in that order, each step overwriting the one before.
 * AmortisationJournal takes sums in the same FeeKinds shape and holds no state.
 */
#include "loan/rules/AmortisationRules.h"

#include "core/TextUtils.h"

namespace loan::rules {

using ledger::rules::JournalLine;

namespace {

Amount amrMonthly(Amount deferred, int jkw, Amount balance)
{
    if (jkw <= 0)
        return balance;
    // One rounding, straight to whole rupiah.
    const __int128 whole = roundedDiv(deferred.units(), __int128(jkw) * Amount::kScale, RoundMode::HalfEven);
    return Amount::fromUnits(int64_t(whole * Amount::kScale));
}

}  // namespace

Amount ThresholdOf(const QString& setting)
{
    const auto parsed = Amount::parse(setting.trimmed());
    return parsed ? *parsed : Amount();
}

FeeKinds MonthlyRelease(const DeferralFigures& f, const DeferralThresholds& t, const QDate& postingDate)
{
    FeeKinds m{amrMonthly(f.deferred.provisi, f.jkw, f.balance.provisi), amrMonthly(f.deferred.adm, f.jkw, f.balance.adm),
               amrMonthly(f.deferred.biaya, f.jkw, f.balance.biaya)};
    if (!(f.jml_pinjaman > t.provisi))
        m.provisi = Amount();
    if (!(f.jml_pinjaman > t.adm))
        m.adm = Amount();
    if (!(f.jml_pinjaman > t.biaya))
        m.biaya = Amount();
    auto cap = [](Amount& amount, Amount balance) {
        if (balance < amount && balance > Amount())
            amount = balance;
    };
    cap(m.provisi, f.balance.provisi);
    cap(m.adm, f.balance.adm);
    cap(m.biaya, f.balance.biaya);
    const QString type = f.type_kredit.trimmed();
    const Amount balances = f.balance.provisi + f.balance.adm + f.balance.biaya;
    // Must follow the thresholds and caps: a full release also brings back a kind that its
    // threshold had set to zero.
    if ((type == u"300" || type == u"500") && balances >= f.baki_debet)
        m = f.balance;
    if ((f.tgl_jt.isValid() && postingDate > f.tgl_jt) || f.baki_debet <= Amount())
        m = f.balance;
    // Runs last so that negative balances copied by a full release are cleared too.
    for (Amount* a : {&m.provisi, &m.adm, &m.biaya})
        if (a->isNegative())
            *a = Amount();
    return m;
}

std::vector<JournalLine> AmortisationJournal(const FeeKinds& sums, const AmortisationAccounts& a)
{
    std::vector<JournalLine> lines;
    auto pair = [&lines](Amount sum, const QString& debitAccount, const QString& creditAccount) {
        if (sum.isZero())
            return;
        // A sum of -500 becomes a debit of 500 on creditAccount and a credit of 500 on
        // debitAccount, so both lines stay positive and the pair balances.
        const bool swap = sum.isNegative();
        JournalLine d, k;
        d.kode_perk = (swap ? creditAccount : debitAccount).trimmed();
        d.debet = sum.abs();
        k.kode_perk = (swap ? debitAccount : creditAccount).trimmed();
        k.kredit = sum.abs();
        lines.push_back(d);
        lines.push_back(k);
    };
    pair(sums.provisi, a.provisi, a.pend_provisi);
    pair(sums.biaya, a.biaya_trans, a.biaya_trans_accru);
    pair(sums.adm, a.adm, a.pend_adm);
    return lines;
}

}  // namespace loan::rules
