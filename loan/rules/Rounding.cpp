#include "loan/rules/Rounding.h"

#include <cmath>
#include <limits>
#include <numeric>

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

// Binary gcd: shifts and subtractions only. Euclid's remainders on 128-bit
// values are library calls, and the exact arithmetic of a schedule reduces a
// fraction at nearly every step.
unsigned __int128 binaryGcd(unsigned __int128 a, unsigned __int128 b)
{
    if (a == 0) return b;
    if (b == 0) return a;
    auto zeros = [](unsigned __int128 v) {
        const auto low = static_cast<uint64_t>(v);
        return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<uint64_t>(v >> 64));
    };
    const int shift = zeros(a | b);
    a >>= zeros(a);
    do {
        b >>= zeros(b);
        if (a > b) {
            const unsigned __int128 t = a;
            a = b;
            b = t;
        }
        b -= a;
    } while (b != 0);
    return a << shift;
}

__int128 gcd(__int128 a, __int128 b)
{
    const auto ua = static_cast<unsigned __int128>(a < 0 ? -a : a);
    const auto ub = static_cast<unsigned __int128>(b < 0 ? -b : b);
    if ((ua >> 64) == 0 && (ub >> 64) == 0)
        return static_cast<__int128>(std::gcd(static_cast<uint64_t>(ua), static_cast<uint64_t>(ub)));
    return static_cast<__int128>(binaryGcd(ua, ub));
}

constexpr __int128 kReduceFrom = __int128(1) << 56;
constexpr int64_t kUnitsPerCent = Amount::kScale / 100;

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
    Fraction f;
    f.num_ = num;
    f.den_ = den;
    // Reduced only once a term grows large: below 2^56 no operation can
    // overflow 128 bits (the widest, times and over, multiply two terms and
    // the Amount scale), and a schedule row would otherwise pay for a gcd at
    // nearly every step.
    if (num > -kReduceFrom && num < kReduceFrom && den < kReduceFrom)
        return f;
    const __int128 g = gcd(num, den);
    if (g > 1) {
        f.num_ = num / g;
        f.den_ = den / g;
    }
    return f;
}

bool Fraction::equals(Amount a) const
{
    __int128 scaled;
    return !__builtin_mul_overflow(static_cast<__int128>(a.units()), den_, &scaled) && scaled == num_;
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
    const double p = std::pow(10.0, d);
    const double y = x / p;
    // Halves to even, whatever rounding mode is set: the distance to the
    // floor is exact in double, so a tie is seen as one.
    const double below = std::floor(y);
    const double distance = y - below;
    double r = below;
    if (distance > 0.5 || (distance == 0.5 && std::fmod(below, 2.0) != 0.0))
        r = below + 1.0;
    return r * p;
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

Amount Stored(Amount x)
{
    // Most values are stored already (sums and differences of stored values).
    if (x.units() % kUnitsPerCent == 0)
        return x;
    return x.roundToDecimals(kStoredDecimals, RoundMode::HalfUp);
}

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
    // The value correctly rounded to ten decimals (halves away from zero, as
    // a fixed-point text of the double reads), then one rounding to the
    // digits asked for. Exact integer arithmetic on x = mantissa x 2^exponent,
    // no text in between.
    constexpr int kTenDecimals = 10;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(x), &exponent);
    const __int128 mantissa = static_cast<int64_t>(std::ldexp(fraction, 53));  // exact: 53 bits
    exponent -= 53;
    const __int128 scaled = mul(mantissa, pow10(kTenDecimals));
    __int128 tenDecimals = 0;
    if (exponent >= 0) {
        if (exponent > 126 - 87)  // beyond every amount
            throw std::overflow_error("amount out of range");
        tenDecimals = mul(scaled, __int128(1) << exponent);
    } else if (exponent > -127) {
        tenDecimals = roundedDiv(scaled, __int128(1) << -exponent, RoundMode::HalfUp);
    }  // else below 2^-74: zero at ten decimals
    if (x < 0)
        tenDecimals = -tenDecimals;
    const __int128 q = roundedDiv(tenDecimals, pow10(kTenDecimals - decimals), mode);
    return toAmount(mul(q, pow10(Amount::kDecimals - decimals)));
}

}  // namespace loan::rules
