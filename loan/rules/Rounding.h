#pragma once
// Rounding of the loan engines and the exact arithmetic behind it.
//
// A rule such as "K = ceil(rd((P + G) / n))" divides and multiplies several
// times and rounds once. Fraction keeps such a value exact (a quotient of
// 128-bit integers counted in Amount units), so that the one rounding the rule
// names is the only one that happens. Values that come out of the floating
// financial functions (PMT, IPMT, RATE) arrive as double and are brought to an
// Amount at the edge.

#include "platform/money/Amount.h"

#include <QString>
#include <stdexcept>

namespace loan::rules {

// A refusal of an engine (bad parameters, a solver that found no rate, an
// amount out of range). The engines catch it at their entry points and hand
// the text back in their result; nothing is written.
class RuleError : public std::runtime_error {
public:
    explicit RuleError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }
private:
    QString text_;
};

// num / den Amount units, den > 0 (reduced once the terms grow large). Every
// operation checks for 128-bit overflow and raises std::overflow_error rather
// than wrap.
class Fraction {
public:
    Fraction() = default;
    Fraction(Amount a) : num_(a.units()) {}  // NOLINT: an amount is an exact fraction
    static Fraction of(__int128 num, __int128 den);

    Fraction operator+(const Fraction& o) const;
    Fraction operator-(const Fraction& o) const;
    Fraction operator*(int64_t n) const;
    Fraction operator/(int64_t n) const;
    // this × factor, where the factor is a plain number held as an Amount
    // (a rate in percent, a weight): 1,000 × Amount(12.5) = 12,500.
    Fraction times(Amount factor) const;
    // this / divisor (a plain number held as an Amount, non-zero).
    Fraction over(Amount divisor) const;
    // The same with a factor that is itself an exact fraction read as a plain
    // number (a composition, a ratio of two amounts).
    Fraction times(const Fraction& factor) const;
    Fraction over(const Fraction& divisor) const;

    int sign() const { return num_ > 0 ? 1 : (num_ < 0 ? -1 : 0); }
    bool equals(Amount a) const;
    // Rounded once to a multiple of `stepUnits` Amount units.
    Amount rounded(RoundMode mode, int64_t stepUnits = 1) const;
    double toDouble() const;

private:
    __int128 num_ = 0;
    __int128 den_ = 1;
};

// RoundToDigit(x, d): x to the nearest multiple of 10^d, halves to the even
// neighbour. d = 0 whole rupiah, d = 2 hundreds, d = -2 cents. An Amount
// holds four decimals, so a d below -4 rounds to four decimals.
Amount RoundToDigit(const Fraction& x, int d);
Amount RoundToDigit(Amount x, int d);
// The floating form for values of the financial functions: x / 10^d rounded
// to an integer (halves to even) and multiplied by 10^d, all in double.
double RoundToDigit(double x, int d);

// CeilToUnit(x) with the rounding unit C: the integer part of x raised to the
// next multiple of C, unless it already is one, in which case only the
// fraction is dropped (112,000.4 stays 112,000). C = 0 leaves x unchanged.
// 64-bit throughout: loans far above 2.1 billion rupiah do not overflow.
Amount CeilToUnit(Amount x, int64_t unit);

// Amounts as the schedule and work tables store them: two decimals, halves
// away from zero (as the server rounds a DECIMAL(20,2) on insert). Rows are
// built from stored values, so the sums of a schedule in memory are the sums
// the database will read.
constexpr int kStoredDecimals = 2;
Amount Stored(Amount x);
Amount Stored(const Fraction& x);
// A double rounded once to `decimals` (0..4) decimal places.
Amount FromDouble(double x, int decimals, RoundMode mode);

}  // namespace loan::rules
