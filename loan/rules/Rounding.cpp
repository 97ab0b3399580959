#include "loan/rules/Rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace loan::rules {

namespace {

__int128 mul(__int128 a, __int128 b)
{
    __int128 r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("amount out of range");
    return r;
}

__int128 add(__int128 a, __int128 b)
{
    __int128 r;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("amount out of range");
    return r;
}

__int128 gcd(__int128 a, __int128 b)
{
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

__int128 pow10(int e)
{
    __int128 p = 1;
    for (int i = 0; i < e; ++i)
        p *= 10;
    return p;
}

Amount toAmount(__int128 units)
{
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        throw std::overflow_error("amount out of range");
    return Amount::fromUnits(static_cast<int64_t>(units));
}

}  // namespace

Fraction Fraction::of(__int128 num, __int128 den)
{
    if (den == 0)
        throw std::domain_error("division by zero in a loan rule");
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const __int128 g = gcd(num, den);
    Fraction f;
    f.num_ = g > 1 ? num / g : num;
    f.den_ = g > 1 ? den / g : den;
    return f;
}

Fraction Fraction::operator+(const Fraction& o) const
{
    if (den_ == o.den_)
        return of(add(num_, o.num_), den_);
    return of(add(mul(num_, o.den_), mul(o.num_, den_)), mul(den_, o.den_));
}

Fraction Fraction::operator-(const Fraction& o) const
{
    Fraction neg = o;
    neg.num_ = -neg.num_;
    return *this + neg;
}

Fraction Fraction::operator*(int64_t n) const { return of(mul(num_, n), den_); }

Fraction Fraction::operator/(int64_t n) const { return of(num_, mul(den_, n)); }

Fraction Fraction::times(Amount factor) const
{
    return of(mul(num_, factor.units()), mul(den_, Amount::kScale));
}

Fraction Fraction::over(Amount divisor) const
{
    return of(mul(num_, Amount::kScale), mul(den_, divisor.units()));
}

Fraction Fraction::times(const Fraction& factor) const
{
    return of(mul(num_, factor.num_), mul(mul(den_, factor.den_), Amount::kScale));
}

Fraction Fraction::over(const Fraction& divisor) const
{
    return of(mul(mul(num_, divisor.den_), Amount::kScale), mul(den_, divisor.num_));
}

Amount Fraction::rounded(RoundMode mode, int64_t stepUnits) const
{
    return toAmount(mul(roundedDiv(num_, mul(den_, stepUnits), mode), stepUnits));
}

double Fraction::toDouble() const
{
    return static_cast<double>(static_cast<long double>(num_) / static_cast<long double>(den_) / Amount::kScale);
}

Amount RoundToDigit(const Fraction& x, int d)
{
    if (d < -Amount::kDecimals)
        d = -Amount::kDecimals;
    if (d > 14)
        throw std::overflow_error("rounding digit out of range");
    return x.rounded(RoundMode::HalfEven, static_cast<int64_t>(pow10(d + Amount::kDecimals)));
}

Amount RoundToDigit(Amount x, int d) { return RoundToDigit(Fraction(x), d); }

double RoundToDigit(double x, int d)
{
    // nearbyint rounds in the current mode, which is round-to-nearest with
    // ties to even unless someone changed it; make sure of it.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double p = std::pow(10.0, d);
    const double r = std::nearbyint(x / p) * p;
    std::fesetround(previous);
    return r;
}

Amount CeilToUnit(Amount x, int64_t unit)
{
    if (unit <= 0)
        return x;
    const int64_t whole = x.wholePart();
    const int64_t q = whole / unit;
    const int64_t r = whole % unit;
    return toAmount(mul(mul(unit, r > 0 ? q + 1 : q), Amount::kScale));
}

Amount Stored(Amount x) { return x.roundToDecimals(kStoredDecimals, RoundMode::HalfUp); }

Amount Stored(const Fraction& x)
{
    return x.rounded(RoundMode::HalfUp, static_cast<int64_t>(pow10(Amount::kDecimals - kStoredDecimals)));
}

Amount FromDouble(double x, int decimals, RoundMode mode)
{
    if (!std::isfinite(x))
        throw std::domain_error("amount from a non-finite number");
    if (decimals < 0 || decimals > Amount::kDecimals)
        throw std::domain_error("decimals out of range");
    // The shortest correctly rounded text with ten decimals, then one
    // rounding to the digits asked for.
    constexpr int kTextDecimals = 10;
    const QString text = QString::number(x, 'f', kTextDecimals);
    __int128 v = 0;
    bool negative = false;
    for (QChar c : text) {
        if (c == u'-')
            negative = true;
        else if (c.isDigit())
            v = add(mul(v, 10), c.unicode() - u'0');
    }
    if (negative)
        v = -v;
    const __int128 q = roundedDiv(v, pow10(kTextDecimals - decimals), mode);
    return toAmount(mul(q, pow10(Amount::kDecimals - decimals)));
}

}  // namespace loan::rules
