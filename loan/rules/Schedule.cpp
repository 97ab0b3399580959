/*
 * Builds the instalment rows of a loan for one type code and hands them back as a ScheduleResult.
 * Both public entry points go through build, which constructs a ScheduleBuilder, runs it and moves
 * its result out. run picks the method of the type code; that method appends rows through row()
 * and leaves in G the interest the schedule should total, unrounded where the rule allows.
 * residueCorrection therefore has to come last: it compares the sums of the finished rows with P()
 * and G and settles the difference in the last row. Failures travel as exceptions up to build,
 * which turns them into an error text.
 */
#include "loan/rules/Schedule.h"

#include "core/DateUtils.h"
#include "loan/rules/Financial.h"
#include "loan/rules/ScheduleBuilder.h"

namespace loan::rules {

namespace {
// The extended generator's instalment count is a signed 16-bit value.
constexpr int kMaxInstalments = 32767;
}  // namespace

// The refusal is a RuleError, so its text reaches the caller unchanged in ScheduleResult::error.
void requireAtLeast(int value, int minimum, const QString& what)
{
    if (value < minimum)
        throw RuleError(QStringLiteral("%1 minimal %2 (sekarang %3) !").arg(what).arg(minimum).arg(value));
}

ScheduleBuilder::ScheduleBuilder(const ScheduleInput& input, const ScheduleSettings& settings, bool ext)
    : in(input), s(settings), extended(ext), dates(input, settings, ext)
{
    // A unit other than exactly one of these letters leaves unit_ at its initial value instead of
    // being refused here.
    if (in.TermUnit.size() == 1 && (in.TermUnit[0] == u'B' || in.TermUnit[0] == u'M' || in.TermUnit[0] == u'H'))
        unit_ = static_cast<char>(in.TermUnit[0].unicode());
    if (!extended) {
        C = s.KRE_PEMBULATAN_PERHITUNGAN;
        D = s.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL;
    } else if (!in.ApplyRounding) {
        // A C of 0 switches ceil to plain storage at two decimals, so instalments are no longer
        // raised to a unit.
        C = 0;
        D = -2;
    } else {
        // UseRoundingUnit1 wins over the product: a loan of the KRE_PRODUK_KREDIT_LANTO product
        // with the flag set takes unit 1, not unit 2.
        if (in.UseRoundingUnit1)
            C = s.KRE_PEMBULATAN_PERHITUNGAN_1;
        else if (in.ProductCode == s.KRE_PRODUK_KREDIT_LANTO)
            C = s.KRE_PEMBULATAN_PERHITUNGAN_2;
        else
            C = s.KRE_PEMBULATAN_PERHITUNGAN;
        D = s.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL;
    }
}

// Raises an instalment to the next multiple of C. With C = 500, 112,001 becomes 112,500, while
// 112,000.40 becomes 112,000 because CeilToUnit looks at the integer part only.
Amount ScheduleBuilder::ceil(const Fraction& x) const
{
    if (C <= 0)
        return Stored(x);
    // Truncating to four decimals keeps the integer part, all CeilToUnit reads.
    return CeilToUnit(x.rounded(RoundMode::Down), C);
}

Amount ScheduleBuilder::ceil(double x) const
{
    if (C <= 0)
        return unrounded(x);
    // Rounding down on the way to an Amount matters: rounding to nearest could lift 111,999.99999
    // to 112,000 and change the integer part CeilToUnit reads.
    return CeilToUnit(FromDouble(x, Amount::kDecimals, RoundMode::Down), C);
}

// Flat interest for the given months at an annual percentage, kept exact so that the caller rounds
// once. 12,000,000 at 12 for 10 months gives 12,000,000 × 12 × 10 / 1200 = 1,200,000. A zero or
// negative rate gives zero.
Fraction ScheduleBuilder::flatInterest(Amount rate, int months, const Fraction& principal) const
{
    if (rate <= Amount())
        return {};
    return principal.times(rate) * months / 1200;
}

// Finds the rate at which nper instalments of K repay pv. K must already be in its final rounded
// form, otherwise the interest split would belong to an instalment that is not the one charged.
PeriodRate ScheduleBuilder::solvedRate(int nper, Amount K, const Fraction& pv, Amount annual,
                                       bool allowAnnuityFlag) const
{
    if (K <= Amount() || annual <= Amount())
        return PeriodRate::none();
    // Here the annual percentage is itself the rate for the declining balance, so nothing is
    // solved and interestOn stays in exact fractions.
    if (allowAnnuityFlag && extended && in.RateIsAnnuity)
        return PeriodRate{annual, 0.0};
    // The present value is negated because RATE expects the loan and its repayments with opposite
    // signs.
    const auto r = RATE(nper, K.toDouble(), -pv.toDouble(), 0.0, in.InAdvance);
    if (!r)
        throw RuleError(QStringLiteral("Suku bunga efektif tidak dapat dihitung (RATE tidak konvergen) untuk "
                                       "angsuran %1 atas pokok %2")
                            .arg(K.toDisplay(), Stored(pv).toDisplay()));
    return PeriodRate{std::nullopt, *r};
}

// Interest of one period on the outstanding t. An annual percentage is divided by 1200, so
// 1,000,000 at 12 gives 10,000 before rounding; a solved rate already applies to one period and is
// multiplied in double.
Amount ScheduleBuilder::interestOn(const PeriodRate& q, Amount t) const
{
    if (q.annualPercent)
        return Stored(rd(Fraction(t).times(*q.annualPercent) / 1200));
    if (q.perPeriod == 0.0)
        return Amount();
    return Stored(rd(q.perPeriod * t.toDouble()));
}

// Appends one row with each amount brought to two decimals, so later sums work on the values that
// are stored. The administration fee has its own column, and the callers here do not include it in
// jumlah.
void ScheduleBuilder::row(int number, const QDate& date, Amount pokok, Amount bunga, Amount jumlah, Amount os)
{
    JadwalAngsuranRow r;
    r.tgl_trans = date;
    r.angsuran_ke = number;
    r.angsuran_pokok = Stored(pokok);
    r.angsuran_bunga = Stored(bunga);
    r.adm = Stored(in.AdminFee);
    r.jumlah = Stored(jumlah);
    r.os_pokok = Stored(os);
    result.rows.push_back(r);
}

void ScheduleBuilder::brokenPeriodRow(Amount M)
{
    const QDate disb = in.DisbursementDate;
    // Both end days count. Disbursed on 20 June with dates.F() on 30 June makes 11 days, and an M
    // of 300,000 gives 300,000 × 11 / 30 = 110,000 before rounding.
    const int days = static_cast<int>(disb.daysTo(dates.F())) + 1;
    const Amount V = Stored(ceil(rd(Fraction(M) * days / disb.daysInMonth())));
    // The extra interest must enter G as well, or residueCorrection would see it as an excess and
    // take it back from the last row.
    G = G + V;
    row(1, dates.F(), Amount(), V, V, P());
}

void ScheduleBuilder::run()
{
    // Checked before anything else because the type methods divide by n() and the reservation
    // below uses it as a size.
    requireAtLeast(n(), 1, QStringLiteral("Jumlah masa angsuran"));
    if (n() > kMaxInstalments)
        throw RuleError(QStringLiteral("Jumlah masa angsuran melebihi %1 !").arg(kMaxInstalments));
    result.rows.reserve(static_cast<size_t>(n()) + 1);  // n rows and a broken first period
    const QString& t = in.TypeCode;
    if (t == QLatin1String("100")) type100();
    else if (t == QLatin1String("200")) type200();
    else if (t == QLatin1String("300")) type300();
    else if (t == QLatin1String("400")) type400();
    else if (t == QLatin1String("500")) type500();
    else if (t == QLatin1String("700")) type700();
    else if (t == QLatin1String("710")) type710();
    else if (extended && t == QLatin1String("730")) type730();
    else if (extended && t == QLatin1String("740")) type740();
    else if (extended && t == QLatin1String("760")) type760();
    else if (extended && t == QLatin1String("761")) type761();
    else if (extended && t == QLatin1String("762")) type762();
    else if (extended && t == QLatin1String("763")) type763();
    else if (extended && t == QLatin1String("770")) type770();
    else if (extended && t == QLatin1String("780")) type780();
    else return;  // a code without a block writes nothing
    // Runs only after a type method has returned; an unknown code, or an extended one in the plain
    // generator, has already left with no rows and no error.
    residueCorrection();
}

// Flat interest: G = R / 12 × n / 100 × P; the instalment K = ceil(rd((P + G) / n)).
void ScheduleBuilder::type100()
{
    // The exact total is kept for G, while K and M below are each rounded from it on their own;
    // the drift this causes is settled by residueCorrection.
    const Fraction total = flatInterest(R(), n(), P());
    const Amount K = Stored(ceil(rd((Fraction(P()) + total) / n())));
    const Amount M = Stored(rd(total / n()));
    // Weekly and daily rows add the principal share rounded to hundreds,
    // whatever the rounding digit.
    const Amount share = rd(Fraction(P()) / n());
    const Amount shareHundreds = RoundToDigit(Fraction(P()) / n(), 2);
    Amount t = P();
    G = total;
    for (int k = 1; k <= n(); ++k) {
        if (unit('B')) {
            t = t - (K - M);
            row(k, dates.RowDate(k), K - M, M, K, t);
        } else if (unit('M') || unit('H')) {
            // The outstanding falls by the principal the row carries; taking
            // the monthly K - M instead drifts away from it by the rounding
            // (by up to C per row), and the last row would not close.
            t = t - share;
            // The divisors 4 and 25 are the ones residueCorrection applies to G, so both places
            // must change together.
            const Amount part = rd(Fraction(M) / (unit('M') ? 4 : 25));
            row(k, dates.RowDate(k), share, part, part + shareHundreds, t);
        }
    }
}

// Declining balance with equal principal shares rounded to hundreds.
void ScheduleBuilder::type200()
{
    // The equal share goes to the nearest hundred: 1,000,000 over 12 gives 83,300, and the
    // shortfall is left for the last row.
    const Amount S = RoundToDigit(Fraction(P()) / n(), 2);
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        const Amount interest = R() > Amount() ? rd(Fraction(t).times(R()) / 1200) : Amount();
        const Amount K = Stored(ceil(interest + S));
        const Amount M = Stored(interest);
        // G collects the stored interest of the rows rather than a total computed beforehand,
        // since the interest depends on the balance each rounded instalment leaves.
        G = G + M;
        // What ceil adds to the instalment counts as principal, so the balance and the next row's
        // interest fall a little faster.
        t = t - (K - M);
        row(k, dates.RowDate(k), K - M, M, K, t);
    }
}

// Interest only, the principal with the last instalment.
void ScheduleBuilder::type300()
{
    G = flatInterest(R(), n(), P());
    // The monthly interest is raised to the unit and this type is not corrected afterwards, so the
    // rows can total more than G.
    const Amount M = Stored(ceil(rd(G / n())));
    for (int k = 1; k <= n(); ++k) {
        if (k < n())
            row(k, dates.RowDate(k), Amount(), M, M, P());
        else
            row(k, dates.RowDate(k), P(), M, P() + M, Amount());
    }
}

// A fixed margin spread flat.
void ScheduleBuilder::type400()
{
    // The margin is a given amount and takes the place of interest; the split into K and M then
    // follows the flat scheme.
    G = in.MarginAmount;
    const Amount K = Stored(ceil(rd((Fraction(P()) + G) / n())));
    const Amount M = Stored(rd(G / n()));
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        t = t - (K - M);
        row(k, dates.RowDate(k), K - M, M, K, t);
    }
}

// Daily interest on the full principal, the principal at maturity.
void ScheduleBuilder::type500()
{
    G = R() > Amount() ? Fraction(P()).times(R()) / 100 : Fraction();
    QDate previous = in.DisbursementDate;
    constexpr qsizetype kNoteLineChars = 72;
    result.dayCountNote.reserve(n() * kNoteLineChars);
    for (int k = 1; k <= n(); ++k) {
        const QDate c = dates.PeriodEnd500(k);
        // The first two periods together gain two days either way: both in the first period
        // normally, or one in each when the interest is paid in advance.
        const int a = k == 1 ? (in.InAdvance ? 1 : 2) : 0;
        const int b = (k == 2 && in.InAdvance) ? 1 : 0;
        const int days = static_cast<int>(std::abs(previous.daysTo(c))) + a + b;
        // A year counts 360 days: 12,000,000 at 12 for 30 days gives 12,000,000 × 12 × 30 / 36000
        // = 120,000.
        const Fraction Kx = R() > Amount() ? Fraction(P()).times(R()) * days / 36000 : Fraction();
        // "Hari : <days> Tanggal : <from> s/d <to>  = <interest>", appended in
        // pieces to the one note.
        QString& note = result.dayCountNote;
        note += QLatin1StringView("Hari : ");
        note += QString::number(days);
        note += QLatin1StringView(" Tanggal : ");
        note += LongDateId(previous);
        note += QLatin1StringView(" s/d ");
        note += LongDateId(c);
        note += QLatin1StringView("  = ");
        // The note shows the interest to the cent before ceil, so it can differ from the row's
        // amount, also when SETTING_BUNGA_NOL_500 puts zero in the row.
        note += Kx.rounded(RoundMode::HalfUp, 100).toDisplay(2);
        note += QLatin1StringView("\r\n");
        const Amount M = Stored(ceil(Kx));
        const Amount pokok = k == n() ? P() : Amount();
        const Amount bunga = s.SETTING_BUNGA_NOL_500 ? Amount() : M;
        // Day25Scheme changes only the date written in the row; the days are still counted between
        // the period ends.
        row(k, in.Day25Scheme ? dates.RowDate(k) : c, pokok, bunga, pokok + bunga, k == n() ? Amount() : P());
        previous = c;
    }
}

// Level instalment from the flat instalment, interest on the declining
// balance at the rate that the instalment implies.
void ScheduleBuilder::type700()
{
    // Tells residueCorrection that the row numbers are shifted by dates.e(), so that it looks for
    // the right last row.
    numberedPlusE = true;
    if (!unit('B') && !unit('M') && !unit('H'))
        return;
    // For units M and H the flat interest covers 12 months whatever n() is. With unit B,
    // 12,000,000 at 12 over 12 gives G = 1,440,000 and K = 1,120,000.
    G = unit('B') ? flatInterest(R(), n(), P()) : flatInterest(R(), 12, P());
    Amount K = rd((Fraction(P()) + G) / n());
    if (unit('B') || (!extended && unit('M')))
        K = ceil(K);
    K = Stored(K);
    const PeriodRate q = solvedRate(n(), K, P(), R(), true);
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        const Amount M = interestOn(q, t);
        // The broken period is charged in proportion to the first regular interest, so its row can
        // be written only once M is known, and before the row of k = 1.
        if (k == 1 && dates.E())
            brokenPeriodRow(M);
        t = t - (K - M);
        row(k + dates.e(), dates.RowDate(k), K - M, M, K, t);
    }
}

// Level instalment after two interest-only months.
void ScheduleBuilder::type710()
{
    // The principal is spread over n() - 2 instalments, so fewer than 3 would divide by zero or a
    // negative count.
    requireAtLeast(n(), 3, QStringLiteral("Jumlah masa angsuran type 710"));
    G = flatInterest(R(), n(), P());
    Amount U;
    if (R() > Amount()) {
        // The monthly rate rounded to two decimals, then applied to P.
        const Amount monthly = RoundToDigit(Fraction(R()) / 12, -2);
        U = Stored(ceil(Fraction(P()).times(monthly) / 100));
    }
    // The principal is shared by n() - 2 instalments but the flat interest by all n(), as the
    // first two months pay U on their own.
    const Amount K = Stored(ceil(rd(Fraction(P()) / (n() - 2) + G / n())));
    // The rate is solved even when RateIsAnnuity is set, over the repaying instalments only.
    const PeriodRate q = solvedRate(n() - 2, K, P(), R(), false);
    Amount t = P();
    for (int k = 1; k <= n(); ++k) {
        const Amount M = interestOn(q, t);
        if (k <= 2) {
            row(k, dates.RowDate(k), Amount(), U, U, t);
        } else {
            t = t - (K - M);
            row(k, dates.RowDate(k), K - M, M, K, t);
        }
    }
}

// The principal parts must add up to P: what the rounding left over goes to
// the last row. Types 300 and 500 repay P in one row and are never corrected.
void ScheduleBuilder::residueCorrection()
{
    if (in.TypeCode == QLatin1String("300") || in.TypeCode == QLatin1String("500"))
        return;
    auto& rows = result.rows;
    const Amount sumP = SumPokok(rows);
    const Amount sumB = SumBunga(rows);
    Fraction expected = G;
    if (unit('M'))
        expected = expected / 4;
    else if (unit('H'))
        expected = expected / 25;
    // A schedule that already adds up exactly, in principal and interest, stays untouched.
    if (sumP == P() && expected.equals(sumB))
        return;
    const Amount V = P() - sumP;
    const int lastNumber = n() + (numberedPlusE ? dates.e() : 0);
    JadwalAngsuranRow* last = nullptr;
    for (auto& r : rows)
        if (r.angsuran_ke == lastNumber)
            last = &r;
    // Also the way out when the type method wrote no rows, as type 700 does for a unit it does not
    // handle.
    if (!last)
        return;
    const bool positiveRate = R() > Amount();
    // Fixed instalment: the total is kept and interest gives way to principal. 1,000,000 at 12
    // over 12 with C = 500 has K = 93,500 and M = 10,000; principal sums to 1,002,000, so V =
    // -2,000. The last row becomes 81,500 principal and 12,000 interest, still 93,500, and its
    // outstanding goes from -2,000 to 0.
    if (s.KRE_SETTING_ANGSURAN_TETAP) {
        last->angsuran_pokok += V;
        last->os_pokok -= V;
        if (positiveRate) {
            if (last->angsuran_bunga - V > Amount())
                last->angsuran_bunga -= V;  // the instalment total stays
        } else if (!V.isZero()) {
            last->jumlah += V;
        }
        return;
    }
    // Otherwise the total moves with its parts. In the same example W is 0, so the last instalment
    // drops to 91,500.
    const Fraction W = expected - sumB;
    last->angsuran_pokok += V;
    if (positiveRate)
        last->angsuran_bunga = Stored(Fraction(last->angsuran_bunga) + W);
    last->jumlah = Stored(Fraction(last->jumlah) + V + W);
    last->os_pokok -= V;
}

namespace {

ScheduleResult build(const ScheduleInput& in, const ScheduleSettings& settings, bool extended)
{
    // The specific handlers must precede std::exception, their common base, or their own texts
    // would be lost. Each one returns a fresh result, so rows built before the failure are
    // discarded.
    try {
        ScheduleBuilder b(in, settings, extended);
        b.run();
        // The result is a member of a local object, so without the move its rows would be copied.
        return std::move(b.result);
    } catch (const RuleError& e) {
        ScheduleResult r;
        r.error = e.text();
        return r;
    } catch (const std::overflow_error&) {
        ScheduleResult r;
        r.error = QStringLiteral("Nilai angsuran di luar jangkauan (pokok %1)").arg(in.Principal.toDisplay());
        return r;
    } catch (const std::exception& e) {
        // Invalid arguments of the financial functions and divisions by zero.
        ScheduleResult r;
        r.error = QStringLiteral("Jadwal angsuran tidak dapat dihitung: %1").arg(QString::fromUtf8(e.what()));
        return r;
    }
}

}  // namespace

ScheduleResult BuildLoanSchedule(const ScheduleInput& in, const ScheduleSettings& settings)
{
    return build(in, settings, false);
}

ScheduleResult BuildLoanScheduleEx(const ScheduleInput& in, const ScheduleSettings& settings)
{
    return build(in, settings, true);
}

// Adds the principal column exactly as stored; no rows give zero.
Amount SumPokok(const std::vector<JadwalAngsuranRow>& rows)
{
    Amount sum;
    for (const auto& r : rows)
        sum += r.angsuran_pokok;
    return sum;
}

Amount SumBunga(const std::vector<JadwalAngsuranRow>& rows)
{
    Amount sum;
    for (const auto& r : rows)
        sum += r.angsuran_bunga;
    return sum;
}

}  // namespace loan::rules
