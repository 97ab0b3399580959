/*
 * Works out the figures of a loan simulation: due dates and maturity, the presets of each
 * instalment type, rate conversions, the nominal instalment, fees and the arguments for the
 * schedule engine. ChooseType fills a StageFields with presets, and the Follow functions then edit
 * it in place so that the last stage stays the remainder after a change of term, counts or shares.
 * EngineCallFor hands those fields to the engine, while NominalInstalment computes its amount
 * directly from the loan terms. The functions share no state except what the caller passes in.
 */
#include "loan/rules/Simulation.h"

#include "loan/rules/Financial.h"
#include "loan/rules/Rounding.h"

#include <cmath>
#include <stdexcept>

namespace loan::rules {

namespace {

bool typeIs(const QString& type, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (type == QLatin1String(c))
            return true;
    return false;
}

// The date of `day` in the month of `monthOf`, or the month's last day when
// it is shorter.
QDate dayInMonth(const QDate& monthOf, int day)
{
    // The lower bound turns day 0 into 1 and the upper one fits short months: day 31 in a 30-day
    // month gives the 30th.
    const int last = monthOf.daysInMonth();
    return QDate(monthOf.year(), monthOf.month(), qBound(1, day, last));
}

// A rate in percent as an exact factor (seven decimals, as the rate fields
// show it).
Fraction rateFactor(double percent)
{
    // For 12.5 percent this is 125,000,000; divided by 1000 it is 125,000 units of 1e-4, which is
    // 12.5 again. The result is still in percent, so callers divide by 100 or 1200.
    const auto tenMillionths = static_cast<int64_t>(std::llround(percent * 1e7));
    // Fraction counts Amount units (1e-4): k / 1e7 = (k / 1000) units.
    return Fraction::of(tenMillionths, 1000);
}

Amount principalShare(Amount P, Amount share) { return Stored(Fraction(P).times(share) / 100); }

// With two stages principal3 is left as it was; a caller that drops the third stage has to clear
// it itself.
void sharePrincipals(Amount P, StageFields& f, int stagesShown)
{
    f.principal1 = principalShare(P, f.share1);
    f.principal2 = principalShare(P, f.share2);
    if (stagesShown == 3)
        f.principal3 = principalShare(P, f.share3);
}

}  // namespace

// Counts whole terms from the disbursement for months and weeks: n 12 with 2 grace periods, paid
// in advance, ends after 13 months. Days follow their own rule, in which inAdvance plays no part.
// An unknown unit gives no date.
std::optional<QDate> MaturityByTermUnit(const QDate& disbursement, int n, int gracePeriods, bool inAdvance,
                                        const QString& termUnit, const QString& typeCode)
{
    // Type 762 has its grace inside the term: NominalInstalment spreads the loan over n minus the
    // grace periods, so adding them here would count them twice.
    const int g = typeCode.trimmed() == QLatin1String("762") ? 0 : gracePeriods;
    const int a = inAdvance ? 1 : 0;
    if (termUnit == u"B" || termUnit == u"T")
        return disbursement.addMonths(n + g - a);
    if (termUnit == u"M")
        return disbursement.addDays(7LL * (n + g - a));
    if (termUnit == u"H") {
        const QDate start = disbursement.addDays(g);
        int sundays = 0;
        for (int i = 1; i <= n; ++i) {
            // Each Sunday met pushes this and all later instalments one day on. From a Saturday
            // start with n 3 the dates are Saturday, Monday and Tuesday: one Sunday is counted and
            // the result is start + 1 + 3 - 1.
            if (start.addDays(sundays + i - 1).dayOfWeek() == Qt::Sunday)
                ++sundays;
        }
        return start.addDays(sundays + n - 1);
    }
    return std::nullopt;
}

bool ProductInDay25List(const QString& productCode, const QString& KODE_PRODUK_PER25)
{
    // An empty text is contained in every text, so without the first test a loan with no product
    // yet would count as listed.
    return !productCode.isEmpty() && KODE_PRODUK_PER25.contains(productCode);
}

// Three cases in order: a listed product gets the fixed billing day, an early disbursement keeps
// its own day, and a late one is moved to a replacement day in the next month. In the two replaced
// cases the day is locked and maturity counts n months from firstDue, not from the disbursement.
BillingDayPreview BillingDayAndMaturity(const QString& productCode, const QDate& disbursement, int n,
                                        const DueDaySettings& s)
{
    BillingDayPreview out;
    const int day = disbursement.day();
    if (ProductInDay25List(productCode, s.KODE_PRODUK_PER25)) {
        out.billingDay = s.TGL_REPLACE_PER25;
        out.locked = true;
        // A disbursement on the 24th is first due in the same month, one on the 25th in the
        // following month.
        const QDate month = day < 25 ? disbursement : disbursement.addMonths(1);
        out.firstDue = dayInMonth(month, out.billingDay);
        out.maturity = out.firstDue.addMonths(n);
        return out;
    }
    // Nothing is replaced here, so firstDue stays unset and the billing day is left unlocked.
    if (!s.SETTING_REPLACE_ALL_PER25 || day < s.TGL_MAX_PER25) {
        out.billingDay = day;
        out.maturity = disbursement.addMonths(n);
        return out;
    }
    out.billingDay = s.TGL_REPLACE_ALL_PER25;
    // The table starts at day 26, so day 28 reads index 2. The lower limit keeps the index from
    // going negative when TGL_MAX_PER25 lets an earlier day come this far.
    if (s.AKTIF_SKEMA_JT && day >= 26)
        out.billingDay = s.TGL_REPLACE_PER26_31[day - 26];
    out.locked = true;
    out.firstDue = dayInMonth(disbursement.addMonths(1), out.billingDay);
    out.maturity = out.firstDue.addMonths(n);
    return out;
}

// Returns which fields the type shows together with their presets. A type without a branch gets
// the defaults of TypeChoice. The preset counts are built to add up to N and the shares to 100.
TypeChoice ChooseType(const QString& typeCode, int N, Amount P)
{
    TypeChoice c;
    StageFields& f = c.fields;
    const QString type = typeCode.trimmed();
    if (type == u"400") {
        c.marginShown = true;
        c.marginEnabled = true;
    } else if (type == u"730") {
        c.stage2RateShown = true;
        c.gracePeriods = 6;
    } else if (type == u"740") {
        c.stage2RateShown = true;
        c.shareShown = {true, true, false};
        c.countShown = {true, true, false};
        f.share1 = Amount::fromInt(10);
        f.share2 = Amount::fromInt(90);
        f.count1 = 6;
        // The last stage takes what the first leaves: with N 36 it is 30 instalments.
        f.count2 = N - 6;
    } else if (type == u"763") {
        c.shareShown = {true, true, true};
        c.countShown = {true, true, true};
        c.stagesShown = true;
        c.stagesEditable = true;
        c.principalShown = {true, true, true};
        f.share1 = Amount::fromInt(10);
        f.share2 = Amount::fromInt(10);
        f.share3 = Amount::fromInt(80);
        f.count1 = 3;
        f.count2 = 3;
        f.count3 = N - 6;
        // Also steers the later updates of type 763: FollowStageCounts and FollowShares branch on
        // whether it is 2 or 3.
        f.stages = 3;
    } else if (type == u"770") {
        c.stage2RateShown = true;
        c.shareShown = {true, true, false};
        c.countShown = {true, true, false};
        c.stagesShown = true;
        c.principalShown = {true, true, false};
        c.annuityModeEnabled = false;
        c.stage2Rate = 12;
        f.share1 = Amount::fromInt(10);
        f.share2 = Amount::fromInt(90);
        f.count1 = 6;
        f.count2 = N - 6;
        f.stages = 3;
    } else if (type == u"780") {
        c.stage2RateShown = true;
        c.stage3RateShown = true;
        c.shareShown = {true, true, true};
        c.countShown = {true, true, true};
        f.share1 = Amount::fromInt(10);
        f.share2 = Amount::fromInt(10);
        f.share3 = Amount::fromInt(80);
        f.count1 = 12;
        f.count2 = 12;
        f.count3 = N - 24;
    }
    // The shown principal amounts follow the preset shares.
    if (P > Amount() && c.principalShown[0])
        sharePrincipals(P, f, c.principalShown[2] ? 3 : 2);
    return c;
}

// Reacts to a changed term by recomputing just the last stage count; the earlier counts stay as
// entered. Type 763 is not touched here but in FollowStageCounts.
void FollowInstalments(const QString& typeCode, int N, StageFields& f)
{
    const QString type = typeCode.trimmed();
    if (typeIs(type, {"740", "770"}))
        f.count2 = N - f.count1;
    else if (type == u"780" && N > 0)
        f.count3 = N - f.count1 - f.count2;
}

// Reacts to an edited stage count. For type 780 with N 60 and counts 12 and 12 the third becomes
// 36. Without a term there is nothing to divide, so the fields stay as they are.
void FollowStageCounts(const QString& typeCode, int N, StageFields& f)
{
    if (N <= 0)
        return;
    const QString type = typeCode.trimmed();
    if (typeIs(type, {"740", "770"})) {
        f.count2 = N - f.count1;
    } else if (type == u"780") {
        f.count3 = N - f.count1 - f.count2;
    } else if (type == u"763") {
        if (f.stages == 2) {
            // With two stages the third is emptied and the second takes the whole remainder.
            f.count3 = 0;
            f.count2 = N - f.count1;
        } else if (f.stages == 3) {
            f.count3 = N - f.count1 - f.count2;
        }
    }
}

// Makes the last share the remainder to 100 and recomputes the principal amounts from the shares,
// in that order, since sharePrincipals reads the new share. Shares 10 and 10 give a third of 80.
// Without a principal the fields stay unchanged.
void FollowShares(const QString& typeCode, Amount P, StageFields& f)
{
    if (P <= Amount())
        return;
    const QString type = typeCode.trimmed();
    const Amount hundred = Amount::fromInt(100);
    if (typeIs(type, {"740", "770"})) {
        f.share2 = hundred - f.share1;
        sharePrincipals(P, f, 2);
    } else if (type == u"780" || (type == u"763" && f.stages == 3)) {
        f.share3 = hundred - f.share1 - f.share2;
        sharePrincipals(P, f, 3);
    } else if (type == u"763" && f.stages == 2) {
        f.share3 = Amount();
        f.count3 = 0;
        // The two-stage call of sharePrincipals below does not write this field, so an earlier
        // third-stage amount would otherwise remain.
        f.principal3 = Amount();
        f.share2 = hundred - f.share1;
        sharePrincipals(P, f, 2);
    }
}

// Finds the flat yearly rate that costs as much as an annuity at ratePercent, on a loan of 100. At
// 12 percent over 12 months the payment is about 8.885, the total about 106.62, and the flat rate
// about 6.62 percent.
double FlatRateEquivalent(double ratePercent, int n)
{
    // The loan is passed as a negative present value so that the payment comes out positive.
    const double p100 = PMT(ratePercent / 100.0 / 12.0, n, -100.0, 0.0, false);
    return ((n * p100 - 100.0) / 100.0) / (n / 12.0) * 100.0;
}

int PeriodsPerYear(const QString& termUnit)
{
    if (termUnit == u"B")
        return 12;
    if (termUnit == u"M")
        return 52;
    if (termUnit == u"H")
        return 365;
    // Tells AnnuityRateOfInstalment that the unit has no yearly conversion; it then returns no
    // rate instead of failing.
    return 0;
}

std::optional<double> AnnuityRateOfInstalment(int n, Amount instalment, Amount principal, bool inAdvance,
                                              const QString& termUnit)
{
    const int k = PeriodsPerYear(termUnit);
    if (k == 0)
        return std::nullopt;
    // Instalment and principal need opposite signs for a rate to exist. The result is a fraction
    // per period: 0.01 a month becomes 0.01 × 100 × 12 = 12 percent a year.
    const auto r = RATE(n, instalment.toDouble(), -principal.toDouble(), 0.0, inAdvance);
    if (!r)
        throw RuleError(QStringLiteral("Suku Bunga Annuitas tidak dapat dihitung dari angsuran %1 !")
                            .arg(instalment.toDisplay()));
    return *r * 100.0 * k;
}

bool InDay25Group(const QString& productCode, const QString& typeCode, const QString& KODE_PRODUK_PER25)
{
    const QString type = typeCode.trimmed();
    return ProductInDay25List(productCode, KODE_PRODUK_PER25) || typeIs(type, {"730", "740", "700"})
        || (type == u"780" && productCode == u"53");
}

// Fills the common arguments first and, for the extended engine, adds those the type needs. The
// flat rate is the starting value of AnnualRate; the branches for types 760 to 763 outside the
// day-25 group replace it with simRate.
EngineCall EngineCallFor(const SimulationInput& in, bool AKTIF_SKEMA_JT, const QString& KODE_PRODUK_PER25)
{
    EngineCall call;
    call.extended = AKTIF_SKEMA_JT;
    ScheduleInput& s = call.input;
    const QString type = in.typeCode.trimmed();
    const bool day25 = InDay25Group(in.productCode, type, KODE_PRODUK_PER25);
    // The engine takes rates as Amount, in steps of 0.0001, so 12.34567 percent is passed as
    // 12.3457; NominalInstalment works with finer rates.
    auto rate = [](double percent) { return Amount::fromDouble(percent, RoundMode::HalfEven); };

    s.InstalmentCount = in.instalments;
    s.BillingDay = in.billingDay;
    s.GracePeriods = in.gracePeriods;
    s.Principal = in.principal;
    s.AnnualRate = rate(in.flatRate);
    s.MarginAmount = in.margin;
    s.TypeCode = type;
    s.TermUnit = in.termUnit;
    s.DisbursementDate = in.disbursement;
    s.InAdvance = in.inAdvance;
    s.AdminFee = Amount();
    s.Day25Scheme = day25;
    s.WeekStep = in.billingFrequency;
    if (!call.extended)
        return call;

    // The extended generator: every argument 0 (or empty) unless the case
    // names it; the annuity flag follows the rate mode in every case.
    s.RateIsAnnuity = in.annuityMode;
    s.ApplyRounding = true;
    s.Stage2Rate = Amount();
    s.Stage1Percent = s.Stage2Percent = s.Stage3Percent = Amount();
    s.Stage1Count = s.Stage2Count = 0;
    s.InstalmentPer = 0;
    s.UseRoundingUnit1 = false;
    s.Stage3Rate = Amount();
    s.ProductCode.clear();
    const StageFields& f = in.stages;
    auto stage2 = [&] { s.Stage2Rate = rate(in.stage2Rate); };
    auto twoStages = [&] {
        s.Stage1Percent = f.share1;
        s.Stage2Percent = f.share2;
        s.Stage1Count = f.count1;
    };
    auto thirdStage = [&] {
        s.Stage3Rate = rate(in.stage3Rate);
        s.Stage3Percent = f.share3;
        s.Stage2Count = f.count2;
    };

    // The stage arguments of the staged types are the same in and out of
    // the day-25 group.
    auto stagedType = [&] {
        // The result tells the caller whether the type was handled, so that the last branch below
        // can fall back to passing the second rate alone.
        if (!typeIs(type, {"730", "740", "770", "780"}))
            return false;
        stage2();
        if (type == u"730")
            return true;
        twoStages();
        if (type == u"770")
            s.InstalmentPer = f.stages;
        else if (type == u"780")
            thirdStage();
        return true;
    };

    if (day25) {
        s.Day25Scheme = true;
        // Type 700 is not a staged type, so for product 53 the product code is the one extra
        // argument it gets.
        if (type == u"700" && in.productCode == u"53")
            s.ProductCode = in.productCode;
        else
            stagedType();
        return call;
    }
    // Must be tested before the general 760 branch, which would turn rounding on for this product
    // too.
    if (type == u"760" && in.productCode == u"56") {
        s.Day25Scheme = true;
        s.AnnualRate = rate(in.simRate);
        s.ApplyRounding = false;
    } else if (typeIs(type, {"760", "761", "762"})) {
        s.Day25Scheme = true;
        s.AnnualRate = rate(in.simRate);
        s.UseRoundingUnit1 = true;
    } else if (type == u"763") {
        s.Day25Scheme = true;
        s.AnnualRate = rate(in.simRate);
        // Gives shares and the first count but no second rate. The third stage is filled by hand
        // below because thirdStage would also set a rate, and type 763 is passed none.
        twoStages();
        s.InstalmentPer = f.stages;
        s.UseRoundingUnit1 = true;
        s.Stage3Percent = f.share3;
        s.Stage2Count = f.count2;
        s.ProductCode = in.productCode;
    } else if (!stagedType()) {
        // Every other type passes the stage-2 rate ("730" and "740" always
        // fall in the day-25 group).
        stage2();
    }
    return call;
}

// Annuity types go through PMT and all others spread principal plus flat interest evenly. For
// 12,000,000 at 12 percent over 12 months the interest is 1,440,000 and the instalment 13,440,000
// / 12 = 1,120,000.
Amount NominalInstalment(const SimulationInput& in, const NominalRounding& rounding)
{
    const QString type = in.typeCode.trimmed();
    const bool pureAnnuity = type == u"760" || in.productCode == u"56";
    const int n = in.instalments;
    const double P = in.principal.toDouble();
    auto pmt = [&](double annualPercent, int periods) {
        try {
            return PMT(annualPercent / 12.0 / 100.0, periods, -P, 0.0, in.inAdvance);
        } catch (const std::invalid_argument&) {
            // Turns the numeric failure into a RuleError that names the number of periods, which
            // for type 762 is the term less its grace.
            throw RuleError(QStringLiteral("Angsuran annuitas tidak dapat dihitung untuk %1 angsuran !").arg(periods));
        }
    };
    auto toDigit = [&](double x) {
        return FromDouble(RoundToDigit(x, rounding.digit), Amount::kDecimals, RoundMode::HalfUp);
    };

    Amount instalment;
    if (type == u"761") {
        instalment = toDigit(pmt(in.flatRate, n));
    } else if (type == u"762") {
        instalment = toDigit(pmt(in.flatRate, n - in.gracePeriods));
    } else if (pureAnnuity) {
        // Left unrounded to the digit, unlike types 761 and 762.
        instalment = FromDouble(pmt(in.simRate, n), Amount::kDecimals, RoundMode::HalfUp);
    } else {
        // Checked before the division by n below; the annuity branches leave the check to PMT.
        if (n < 1)
            throw RuleError(QStringLiteral("Jumlah Masa Angsuran masih 0 !"));
        Fraction interest;
        if (in.termUnit == u"B")
            interest = Fraction(in.principal).times(rateFactor(in.simRate)) * n / 1200;
        else if (in.termUnit == u"M")
            interest = Fraction(in.principal).times(rateFactor(in.simRate)) / 100;
        // Interest stays an exact fraction until here, so rounding happens once, on the full
        // instalment. Weekly loans carry the rate once over the whole term, and units other than
        // "B" and "M" add no interest.
        instalment = RoundToDigit((Fraction(in.principal) + interest) / n, rounding.digit);
    }
    // Product 56 skips the rounding up even when its type is 761 or 762, since pureAnnuity looks
    // at the product as well.
    const int64_t unit = pureAnnuity ? 0 : rounding.unit;
    if (in.termUnit == u"B" && unit > 0)
        instalment = CeilToUnit(instalment, unit);
    return instalment;
}

Amount AmountReceived(Amount principal, const std::vector<Amount>& deductions, bool inAdvance, Amount nominal)
{
    Amount received = principal;
    for (const Amount d : deductions)
        received -= d;
    // An instalment paid at disbursement is held back from the payout.
    if (inAdvance)
        received -= nominal;
    return received;
}

Amount FeeOfPercent(Amount principal, Amount percent) { return Stored(Fraction(principal).times(percent) / 100); }

// The inverse of FeeOfPercent: a fee of 150,000 on 10,000,000 gives 1.5. A zero principal returns
// 0 because it would be the divisor.
Amount PercentOfFee(Amount principal, Amount fee)
{
    if (principal.isZero())
        return Amount();
    return (Fraction(fee) * 100).over(principal).rounded(RoundMode::HalfUp);
}

// Shows the description with one leading capital, "BULAN" as "Bulan", and falls back to the code
// when the description is blank.
QString TermUnitCaption(const QString& code, const QString& description)
{
    const QString text = description.trimmed();
    if (text.isEmpty())
        return code;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

}  // namespace loan::rules
