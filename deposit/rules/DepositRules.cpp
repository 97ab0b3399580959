/*
 * Holds the arithmetic and decisions of deposit transactions, computed from the arguments alone.
 * Transaction codes are sorted by kind and counter account; the dates then choose between
 * BreakInterest before maturity and ExtraDaysInterest after it, and on the maturity date itself
 * both return nothing. Both rest on PeriodInterest and InterestTax. The resulting amounts can feed
 * the total, which the savings and authorisation checks take as input.
 */
#include "deposit/rules/DepositRules.h"

namespace deposit::rules {

QDate MaturityDate(const QDate& valuta, int months) { return valuta.addMonths(months); }

Amount PeriodInterest(Amount nominal, Amount ratePercent, int days)
{
    if (days <= 0)
        return Amount();
    // nominal (units) x rate (units) x days over 100 x 365 x rate scale x
    // amount scale gives whole rupiah; one rounding at the end.
    const __int128 n = static_cast<__int128>(nominal.units()) * ratePercent.units() * days;
    // Both factors carry the amount scale, so it is divided out twice. 10,000,000 at 6% for 30
    // days is 49,315.07, giving 49,315; the 128-bit product keeps large principals from
    // overflowing.
    const __int128 d = static_cast<__int128>(Amount::kScale) * Amount::kScale * 100 * 365;
    return Amount::fromInt(static_cast<int64_t>(roundedDiv(n, d, RoundMode::HalfEven)));
}

Amount InterestTax(Amount interest, Amount taxPercent)
{
    // The fraction is dropped, not rounded: 20% of 49,319 is 9,863.8 and gives 9,863.
    const __int128 n = static_cast<__int128>(interest.units()) * taxPercent.units();
    const __int128 d = static_cast<__int128>(Amount::kScale) * Amount::kScale * 100;
    return Amount::fromInt(static_cast<int64_t>(roundedDiv(n, d, RoundMode::Down)));
}

bool IsPlacementCode(const QString& kode_trans) { return kode_trans.startsWith(u'1'); }
bool IsWithdrawalCode(const QString& kode_trans) { return kode_trans.startsWith(u'2'); }

// "304" gives 300; an empty code or one starting with a non-digit gives 0, since toInt then fails.
int FamilyOf(const QString& kode_trans) { return kode_trans.left(1).toInt() * 100; }

Counter CounterOf(const QString& kode_trans)
{
    if (kode_trans == u"100" || kode_trans == u"200" || kode_trans == u"300")
        return Counter::Cash;
    if (kode_trans == u"101" || kode_trans == u"201" || kode_trans == u"301")
        return Counter::Savings;
    if (kode_trans == u"102" || kode_trans == u"202" || kode_trans == u"302")
        return Counter::GLAccount;
    if (kode_trans == u"304")
        return Counter::Principal;
    return Counter::None;
}

bool IsBreak(const QDate& transaction, const QDate& maturity) { return transaction < maturity; }

// Registered on 10 January, a transaction on 20 March first gets 10 February, then moves on to 10
// March. On 10 March itself it stays at 10 February, so the full month is counted.
QDate LastInterestDate(const QDate& registered, const QDate& transaction)
{
    const QDate monthBefore = transaction.addMonths(-1);
    const int day = std::min(registered.day(), monthBefore.daysInMonth());
    QDate p(monthBefore.year(), monthBefore.month(), day);
    if (p < registered)
        p = registered;
    // addMonths keeps the day where the month has it, else takes its last.
    if (transaction > p.addMonths(1))
        p = p.addMonths(1);
    return p;
}

namespace {

// A computed amount put into a field whose upper limit is a positive
// balance: a balance of 0 sets no limit.
Amount capped(Amount value, Amount balance) { return balance > Amount() && value > balance ? balance : value; }

bool taxApplies(const InterestInput& in) { return in.customerBalances >= in.taxThreshold; }

}  // namespace

std::optional<InterestFigures> BreakInterest(const InterestInput& in)
{
    const QDate& d = in.transaction;
    const QDate& m = in.maturity;
    if (!IsBreak(d, m))
        return std::nullopt;
    InterestFigures f;
    f.lastInterestDate = LastInterestDate(in.registered, d);
    const QDate& p = f.lastInterestDate;
    // For a maturity of 20 June, a break on 5 June is in the last period, but one on 25 May is
    // not, although only 26 days remain, because its day of month is later.
    const bool lastPeriod = d.day() <= m.day() && d.daysTo(m) <= 30;
    if (lastPeriod) {
        f.days = in.interestBalance > Amount() ? int(p.daysTo(d)) : 0;
        // Overrides the line above even when the balance is 0. Counting from 20 May with maturity
        // on 20 June, a break on 5 June earns 31 days instead of 16.
        if (in.normalInterest)
            f.days = int(p.daysTo(m));
    } else {
        f.days = int(p.daysTo(d));
    }
    // The cap comes before the tax, so tax is taken on the interest actually granted.
    f.interest = capped(PeriodInterest(in.nominal, in.ratePercent, f.days), in.interestBalance);
    f.taxApplies = taxApplies(in) && f.interest > Amount();
    if (f.taxApplies)
        f.tax = capped(InterestTax(f.interest, in.taxPercent), in.taxBalance);
    return f;
}

std::optional<InterestFigures> ExtraDaysInterest(const InterestInput& in)
{
    if (!(in.maturity < in.transaction))
        return std::nullopt;
    InterestFigures f;
    f.days = int(in.maturity.daysTo(in.transaction));
    // Unlike a break, this interest is not limited by interestBalance; the tax below still is by
    // taxBalance.
    f.interest = PeriodInterest(in.nominal, in.ratePercent, f.days);
    f.taxApplies = taxApplies(in);
    if (f.taxApplies)
        f.tax = capped(InterestTax(f.interest, in.taxPercent), in.taxBalance);
    return f;
}

Amount TransactionTotal(bool placement, bool beforeMaturity, const PrincipalAmounts& a)
{
    if (placement)
        return a.setoran;
    // Before maturity the regular bunga and pajak are left out and only the break amounts count:
    // 10,000,000 + 49,315 - 9,863 - 5,000 = 10,034,452.
    if (beforeMaturity)
        return a.penarikan + a.bunga_break - a.pajak_break - a.adm;
    return a.penarikan + a.bunga + a.bunga_break - a.pajak - a.pajak_break - a.adm;
}

Amount BalanceAfter(bool placement, const PrincipalAmounts& a)
{
    // The fee lowers the balance on a placement only; on a withdrawal TransactionTotal has already
    // taken it from the payout.
    return placement ? a.nominal + a.setoran - a.adm : a.nominal - a.penarikan;
}

bool SavingsCovers(const SavingsState& s, Amount total)
{
    // Equality passes: with a minimum of 50,000 and a monthly fee of 5,000, a balance of 1,055,000
    // just covers 1,000,000.
    return !(s.saldo_blokir + s.minimum + s.adm_per_bln + s.saldo_jam_kredit > s.saldo_akhir - total);
}

AuthorisationNeeds AuthorisationNeeded(bool backDate, bool placement, bool datesDiffer, Amount total,
                                       std::optional<Amount> tellerLimit)
{
    AuthorisationNeeds n;
    n.first = backDate || (placement && datesDiffer);
    // Without a teller limit the amount is not checked, and a total equal to the limit needs no
    // second authorisation; a back date requires both.
    n.second = backDate || (!placement && tellerLimit && total > *tellerLimit);
    return n;
}

QString InterOfficeAccountKey(const QString& branch) { return QStringLiteral("KODE_PERK_AKA_") + branch; }

}  // namespace deposit::rules
