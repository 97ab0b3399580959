/*
 * Works out a loan's monthly instalment from its type and product, then solves for the rate at
 * which that instalment repays the principal. ContractualEffectiveRate goes through EicInstalment
 * first, so the rounding of the instalment flows into the rate. The annuity and the solver take
 * their month count from the same helper, so both run over the same period.
 */
#include "loan/rules/EirRate.h"

#include "loan/rules/Financial.h"
#include "loan/rules/Rounding.h"

#include <cmath>

namespace loan::rules {

namespace {

bool unroundedAnnuity(const EicInput& in) { return in.typeCode.trimmed() == u"760" || in.productCode.trimmed() == u"56"; }

int annuityMonths(const EicInput& in)
{
    return in.typeCode.trimmed() == u"762" && in.annuityMonths > 0 ? in.annuityMonths : in.term;
}

Amount annuity(const EicInput& in)
{
    // The principal goes in negative so that PMT returns a positive instalment.
    const double pmt = PMT(in.ratePercent / 12.0 / 100.0, annuityMonths(in), -in.principal.toDouble(), 0.0, in.inAdvance);
    return Amount::fromDouble(pmt, RoundMode::HalfEven);
}

}  // namespace

Amount EicInstalment(const EicInput& in)
{
    // Keeps the division by term below from zero and PMT from throwing on a period count under 1.
    if (in.term < 1)
        return Amount();
    const QString type = in.typeCode.trimmed();
    Amount m;
    if (unroundedAnnuity(in)) {
        m = annuity(in);
    } else if (type == u"761" || type == u"762") {
        m = RoundToDigit(annuity(in), in.roundingDigits);
    } else {
        // I = P x (r / 12 x n / 100), kept exact until the one rounding.
        const Fraction interest = Fraction(in.principal)
                                      .times(Amount::fromDouble(in.ratePercent, RoundMode::HalfEven))
                                      .times(Amount::fromInt(in.term))
                                      / 1200;
        // 12,000,000 at 12 percent over 10 months gives interest of 1,200,000 and an instalment of
        // 1,320,000 before rounding.
        m = RoundToDigit((Fraction(in.principal) + interest) / in.term, in.roundingDigits);
    }
    const Amount R = unroundedAnnuity(in) ? Amount() : in.roundingMultiple;
    if (R > Amount()) {
        // The remainder is taken on the whole instalment: a remainder of up
        // to half the multiple rounds up, not down.
        const int64_t whole = m.units() / Amount::kScale;
        const int64_t multiple = R.units() / Amount::kScale;
        // A multiple under one whole unit becomes 0 here and would divide by zero in the
        // remainder, so the instalment then stays as it is.
        if (multiple > 0) {
            const int64_t k = whole % multiple;
            const Amount steps = Fraction(m).over(R).rounded(RoundMode::HalfEven, Amount::kScale);
            const int64_t n = steps.units() / Amount::kScale + ((k > 0 && 2 * k <= multiple) ? 1 : 0);
            m = Amount::fromInt(n * multiple);
        }
    }
    return m;
}

std::optional<double> ContractualEffectiveRate(const EicInput& in)
{
    if (in.term < 1 || in.principal <= Amount())
        return std::nullopt;
    const Amount m = EicInstalment(in);
    const int n = annuityMonths(in);
    const auto r = RATE(n, m.toDouble(), -in.principal.toDouble(), 0.0, in.inAdvance);
    if (!r || !std::isfinite(*r))
        return std::nullopt;
    // A monthly 0.01 becomes 12: the months are added up, not compounded.
    return *r * 100.0 * 12.0;
}

}  // namespace loan::rules
