// The staged and true-annuity instalment types of the extended generator.
// Amounts that a rule does not round with rd are written as the table stores
// them; ceil applies the rounding unit C.

#include "loan/rules/Financial.h"
#include "loan/rules/ScheduleBuilder.h"

namespace loan::rules {

namespace {

double percentOf(const Fraction& base, Amount percent) { return (base.times(percent) / 100).toDouble(); }

}  // namespace

// An interest-only grace of g rows at R, then the annuity of the rest at R2.
void ScheduleBuilder::type730()
{
    const int g = in.GracePeriods;
    requireAtLeast(n(), g + 1, QStringLiteral("Jumlah masa angsuran type 730 (masa tenggang + 1)"));
    G = in.Stage2Rate > Amount() ? Fraction(P()).times(in.Stage2Rate) / 100 : Fraction();
    const double r1 = R().toDouble() / 1200;
    const double r2 = in.Stage2Rate.toDouble() / 1200;
    const double p = P().toDouble();
    const Amount K = Stored(ceil(PMT(r2, n() - g, -p, 0)));
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        if (k <= g) {
            // IPMT over the grace with the balance kept at P: P × R / 1200.
            const Amount U = Stored(ceil(IPMT(r1, k, g, -p, p)));
            row(k, dates.RowDate(k), Amount(), U, U, t);
        } else {
            const Amount M = unrounded(IPMT(r2, k - g, n() - g, -p, 0));
            t = t - (K - M);
            row(k, dates.RowDate(k), K - M, M, K, t);
        }
    }
}

// Two annuity steps: the first at R down to the balloon B2 = P × p2 / 100,
// the second at R2 from B2 to zero. Monthly ("B") or weekly ("M") rows.
void ScheduleBuilder::type740()
{
    numberedPlusE = true;
    if (!unit('B') && !unit('M'))
        return;
    const int s1 = in.Stage1Count;
    requireAtLeast(s1, 1, QStringLiteral("Jumlah angsuran tahap 1"));
    requireAtLeast(n(), s1 + 1, QStringLiteral("Jumlah masa angsuran type 740 (tahap 1 + 1)"));
    const double per = unit('B') ? 1200 : 5200;
    const double r1 = R().toDouble() / per;
    const double r2 = in.Stage2Rate.toDouble() / per;
    const double p = P().toDouble();
    const double b2 = percentOf(P(), in.Stage2Percent);
    const Amount K1 = Stored(ceil(PMT(r1, s1, -p, b2)));
    const Amount K2 = Stored(ceil(PMT(r2, n() - s1, -b2, 0)));
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        const bool first = k <= s1;
        const Amount K = first ? K1 : K2;
        const Amount M = unrounded(first ? IPMT(r1, k, s1, -p, b2) : IPMT(r2, k - s1, n() - s1, -b2, 0));
        t = t - (K - M);
        row(k + dates.e(), dates.RowDate(k), K - M, M, K, t);
    }
}

// The true annuity payment of R; the interest parts at the rate that the
// rounded payment implies (or R / 12 with the annuity flag).
void ScheduleBuilder::type760()
{
    numberedPlusE = true;
    if (!unit('B') && !unit('M') && !unit('H'))
        return;
    Amount K;
    if (unit('B')) {
        K = Stored(ceil(rd(PMT(R().toDouble() / 1200, n(), -P().toDouble(), 0))));
        G = flatInterest(R(), n(), P());
    }
    const PeriodRate q = solvedRate(n(), K, P(), R(), true);
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        const Amount M = interestOn(q, t);
        if (k == 1 && dates.E())
            brokenPeriodRow(M);
        t = Stored(rd(t - (K - M)));
        row(k + dates.e(), dates.RowDate(k), K - M, M, K, t);
    }
}

// The true annuity with the interest parts of IPMT at R.
void ScheduleBuilder::type761()
{
    numberedPlusE = true;
    if (!unit('B') && !unit('M') && !unit('H'))
        return;
    const double r = R().toDouble() / 1200;
    const double p = P().toDouble();
    Amount K;
    if (unit('B') && R() > Amount())
        K = Stored(ceil(rd(PMT(r, n(), -p, 0, in.InAdvance))));
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        const Amount M = (k == 1 && in.InAdvance) ? Amount() : Stored(rd(IPMT(r, k, n(), -p, 0, in.InAdvance)));
        if (k == 1 && dates.E())
            brokenPeriodRow(M);
        t = Stored(rd(t - (K - M)));
        row(k + dates.e(), dates.RowDate(k), K - M, M, K, t);
    }
}

// An interest-only grace of g rows, then the annuity over n - g.
void ScheduleBuilder::type762()
{
    numberedPlusE = true;
    if (!unit('B') && !unit('M') && !unit('H'))
        return;
    const int g = in.GracePeriods;
    requireAtLeast(n(), g + 1, QStringLiteral("Jumlah masa angsuran type 762 (masa tenggang + 1)"));
    const double r = R().toDouble() / 1200;
    const double p = P().toDouble();
    Amount K;
    if (unit('B') && R() > Amount())
        K = Stored(ceil(rd(PMT(r, n() - g, -p, 0, in.InAdvance))));
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        Amount M;
        if (!(k == 1 && in.InAdvance))
            M = Stored(rd(k > g ? IPMT(r, k - g, n() - g, -p, 0, in.InAdvance) : IPMT(r, 1, n(), -p, 0, in.InAdvance)));
        if (k == 1 && dates.E())
            brokenPeriodRow(M);
        if (k > g) {
            t = Stored(rd(t - (K - M)));
            row(k + dates.e(), dates.RowDate(k), K - M, M, K, t);
        } else {
            row(k + dates.e(), dates.RowDate(k), Amount(), M, M, t);
        }
    }
}

// Two or three steps of instalments in fixed weights, the base amount chosen
// so that their present value at R equals P.
void ScheduleBuilder::type763()
{
    numberedPlusE = true;
    if (!unit('B') && !unit('M') && !unit('H'))
        return;
    const int s1 = in.Stage1Count;
    const int s2 = in.Stage2Count;
    const int s3 = n() - s1 - s2;
    if (in.InAdvance)
        requireAtLeast(n(), s1 + 1, QStringLiteral("Jumlah masa angsuran type 763 (tahap 1 + 1)"));
    const double r = R().toDouble() / 1200;
    auto weight = [&](int i) {
        const Amount p = i <= s1 ? in.Stage1Percent : (i <= s1 + s2 ? in.Stage2Percent : in.Stage3Percent);
        return p.toDouble() / 100;
    };
    std::vector<double> weights;
    for (int i = in.InAdvance ? 2 : 1; i <= n(); ++i)
        weights.push_back(weight(i));
    double factor = NPV(r, weights);
    if (in.InAdvance)
        factor += in.Stage1Percent.toDouble() / 100;
    factor = RoundToDigit(factor, -9);
    if (factor == 0.0)
        throw RuleError(QStringLiteral("Faktor angsuran bertahap type 763 bernilai 0 (persentase tahap kosong)"));
    const Amount X = FromDouble(RoundToDigit(P().toDouble() / factor, -2), Amount::kDecimals, RoundMode::HalfEven);
    Amount K1, K2, K3;
    if (unit('B') && R() > Amount()) {
        K1 = Stored(ceil(rd(Fraction(X).times(in.Stage1Percent) / 100)));
        K2 = Stored(ceil(rd(Fraction(X).times(in.Stage2Percent) / 100)));
        if (in.InstalmentPer == 3 && s3 > 0)
            K3 = Stored(ceil(rd(Fraction(X).times(in.Stage3Percent) / 100)));
    }
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        Amount K = k <= s1 ? K1 : (k <= s1 + s2 ? K2 : K3);
        Amount M;
        if (k == 1 && in.InAdvance)
            K = K1;
        else
            M = Stored(rd(Fraction(t).times(R()) / 1200));
        if (k == 1 && dates.E())
            brokenPeriodRow(M);
        t = t - (K - M);
        row(k + dates.e(), dates.RowDate(k), K - M, M, K, t);
    }
}

// Step 1 repays the share P1 in equal parts with periodic interest at R,
// step 2 is the annuity of P2 at R2. Monthly rows only.
void ScheduleBuilder::type770()
{
    numberedPlusE = true;
    if (!unit('B'))
        return;
    const int s1 = in.Stage1Count;
    requireAtLeast(s1, 1, QStringLiteral("Jumlah angsuran tahap 1"));
    requireAtLeast(n(), s1 + 1, QStringLiteral("Jumlah masa angsuran type 770 (tahap 1 + 1)"));
    const Fraction P1 = Fraction(P()).times(in.Stage1Percent) / 100;
    const Fraction P2 = Fraction(P()).times(in.Stage2Percent) / 100;
    G = in.Stage2Rate > Amount() ? P2.times(in.Stage2Rate) / 1200 : Fraction();
    const Amount K = Stored(ceil(rd(P2 / (n() - s1) + G)));
    double q = 0.0;
    if (K > Amount() && in.Stage2Rate > Amount()) {
        const auto r = RATE(n() - s1, K.toDouble(), -P2.toDouble(), 0.0, in.InAdvance);
        if (!r)
            throw RuleError(QStringLiteral("Suku bunga tahap 2 tidak dapat dihitung (RATE tidak konvergen)"));
        q = *r;
    }
    const int per = in.InstalmentPer;
    auto carriesInterest = [&](int k) {
        if (per == 0 || per == 1)
            return true;
        if (per > 1)
            return k % per == 0;
        return k > 1;
    };
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        if (k <= s1) {
            const Amount S = Stored(k < s1 ? ceil(rd(P1 / s1)) : ceil(Fraction(t) - P2));
            const Amount M = carriesInterest(k) ? Stored(ceil(rd(Fraction(t).times(R()) / 1200))) : Amount();
            t = t - S;
            row(k + dates.e(), dates.RowDate(k), S, M, S + M, t);
        } else {
            const Amount M = Stored(rd(IPMT(q, k - s1, n() - s1, -P2.toDouble(), 0)));
            t = t - (K - M);
            row(k + dates.e(), dates.RowDate(k), K - M, M, K, t);
        }
    }
}

// Three annuity steps: P down to B2 = P - P1 at R, B2 down to B3 = B2 - P2 at
// R2, B3 to zero at R3. Monthly ("B") or weekly ("M") rows.
void ScheduleBuilder::type780()
{
    numberedPlusE = true;
    if (!unit('B') && !unit('M'))
        return;
    const int s1 = in.Stage1Count;
    const int s2 = in.Stage2Count;
    const int s3 = n() - s1 - s2;
    requireAtLeast(s1, 1, QStringLiteral("Jumlah angsuran tahap 1"));
    requireAtLeast(s2, 1, QStringLiteral("Jumlah angsuran tahap 2"));
    requireAtLeast(s3, 1, QStringLiteral("Jumlah angsuran tahap 3"));
    const Fraction P1 = Fraction(P()).times(in.Stage1Percent) / 100;
    const Fraction B2f = Fraction(P()) - P1;
    const Fraction P2 = B2f.times(in.Stage2Percent) / 100;
    const double p = P().toDouble();
    const double b2 = B2f.toDouble();
    const double b3 = (B2f - P2).toDouble();
    const double per = unit('B') ? 1200 : 5200;
    const double r1 = R().toDouble() / per;
    const double r2 = in.Stage2Rate.toDouble() / per;
    const double r3 = in.Stage3Rate.toDouble() / per;
    const Amount K1 = Stored(ceil(PMT(r1, s1, -p, b2)));
    const Amount K2 = Stored(ceil(PMT(r2, s2, -b2, b3)));
    const Amount K3 = Stored(ceil(PMT(r3, s3, -b3, 0)));
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        Amount K, M;
        if (k <= s1) {
            K = K1;
            M = unrounded(IPMT(r1, k, s1, -p, b2));
        } else if (k <= s1 + s2) {
            K = K2;
            M = unrounded(IPMT(r2, k - s1, s2, -b2, b3));
        } else {
            K = K3;
            M = unrounded(IPMT(r3, k - s1 - s2, s3, -b3, 0));
        }
        t = t - (K - M);
        row(k + dates.e(), dates.RowDate(k), K - M, M, K, t);
    }
}

}  // namespace loan::rules
