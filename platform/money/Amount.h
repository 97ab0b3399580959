#pragma once
// Money as a 64-bit fixed-point number with four decimals.
//
// DECIMAL columns are read as text straight into an Amount and written back
// from toSql(); a double never carries money. Every operation that can lose
// digits names its rounding mode at the call.

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

enum class RoundMode {
    HalfUp,    // halves away from zero (the usual commercial rounding)
    HalfEven,  // halves to the even neighbour (banker's rounding)
    Down,      // toward zero (truncate)
    Up,        // away from zero
    Ceiling,   // toward +infinity
    Floor,     // toward -infinity
};

// Divides n by d (d != 0) and rounds the quotient as asked. 128-bit so that
// products of two amounts cannot overflow before the division.
__int128 roundedDiv(__int128 n, __int128 d, RoundMode mode);

// Plain decimal text as the server sends DECIMAL ("-1234.5", "12", ".5",
// thousands separators "," before the point ignored), taken apart for a
// reader that rounds it its own way: the whole part, the first
// `fractionDigits` decimals, the decimal after them and whether any later one
// is not zero. nullopt for anything else or a whole part above `maxWhole`.
struct DecimalText {
    bool negative = false;
    int64_t whole = 0;
    int64_t fraction = 0;     // the first fractionDigits decimals, padded with zeros
    int nextDigit = 0;        // the decimal after them, 0 when there is none
    bool nonZeroBeyond = false;
    static std::optional<DecimalText> parse(QStringView text, int fractionDigits, int64_t maxWhole);
};

class Amount {
public:
    static constexpr int64_t kScale = 10000;  // units per rupiah
    static constexpr int kDecimals = 4;

    constexpr Amount() = default;
    static constexpr Amount fromUnits(int64_t units) { Amount a; a.units_ = units; return a; }
    static Amount fromInt(int64_t whole);
    // Plain decimal text as the server sends DECIMAL ("-1234.5", "12", ".5").
    // Thousands separators "," are accepted and ignored. Digits beyond the
    // fourth decimal are rounded half-even. nullopt for anything else.
    static std::optional<Amount> parse(QStringView text);
    // As parse(), but empty or invalid text is zero (a NULL column reads
    // empty). A decimal beyond the type (IsDecimalBeyondAmount) throws
    // std::range_error naming it: the program shows it instead of a 0.
    static Amount fromText(QStringView text);

    constexpr int64_t units() const { return units_; }
    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }

    // "1234.5600" with `decimals` digits after the point (rounded half-up when
    // fewer than four), no thousands separators: safe to paste into SQL.
    QString toSql(int decimals = kDecimals) const;
    // The same text (decimals 0 .. 4) written into `out`, which has room for
    // kMaxChars, without allocating: for statements of many thousand values.
    // Returns the number of characters written.
    static constexpr int kMaxChars = 26;
    int toChars(char* out, int decimals = kDecimals) const;
    // "1,234.56": thousands "," and decimal "." as every screen shows amounts.
    QString toDisplay(int decimals = 2) const;
    // Whole rupiah part, truncated toward zero.
    int64_t wholePart() const { return units_ / kScale; }
    // Only for engines that need floating-point functions (IRR and the like).
    double toDouble() const { return static_cast<double>(units_) / kScale; }
    static Amount fromDouble(double value, RoundMode mode = RoundMode::HalfUp);

    // Rounds to a multiple of `step` (for example Amount::fromInt(100) for
    // hundreds of rupiah, or fromUnits(100) for whole cents).
    Amount roundTo(Amount step, RoundMode mode) const;
    Amount roundToDecimals(int decimals, RoundMode mode) const;
    // this * num / den, rounded once at the end.
    Amount mulDiv(int64_t num, int64_t den, RoundMode mode) const;
    // this * other (both amounts), rounded to four decimals.
    Amount times(Amount other, RoundMode mode) const;
    // this / other as an amount-scaled ratio (four decimals), rounded.
    Amount dividedBy(Amount other, RoundMode mode) const;

    Amount operator-() const;
    Amount operator+(Amount o) const;
    Amount operator-(Amount o) const;
    Amount operator*(int64_t n) const;
    Amount& operator+=(Amount o) { return *this = *this + o; }
    Amount& operator-=(Amount o) { return *this = *this - o; }
    Amount abs() const { return units_ < 0 ? -*this : *this; }

    friend constexpr auto operator<=>(Amount, Amount) = default;
    friend constexpr bool operator==(Amount, Amount) = default;

private:
    static Amount checked(__int128 units);
    int64_t units_ = 0;
};

QString toString(Amount a);  // for test failure messages

// The largest amount the money type holds (922,337,203,685,477.5807).
inline constexpr Amount kMaxAmount = Amount::fromUnits(INT64_MAX);
// Plain decimal text as the server sends DECIMAL (as Amount::parse reads it)
// whose value lies beyond what the money type holds: a DECIMAL(20,2) column
// holds up to 18 whole digits, the money type 15. Such a figure is refused
// by name, never read as zero or left out of a total.
bool IsDecimalBeyondAmount(QStringView text);
// Plain decimal text shown with thousands separators ("-987,654,321,098,765.43"),
// for a message naming a figure that no Amount holds; other text as it is.
QString GroupedDecimalText(QStringView text);

// Text as a person types an amount in the display format ("1,234,567.89":
// "," groups the thousands, "." marks the decimals), read strictly: every
// character counts and nothing is dropped or guessed. Blank text reads 0.
// A text that could mean two things ("250,00", "1,5") is refused, not read
// as one of them.
enum class TypedAmountError {
    None,
    NotANumber,       // a letter or another sign than digits, "," and "."
    Negative,         // a leading "-"
    Grouping,         // a "," not followed by exactly three digits, or not in the whole part
    DecimalMarks,     // more than one "."
    TooManyDecimals,  // more decimals than the field shows
    TooLarge,         // beyond the money type's range
};
struct TypedAmount {
    Amount amount;
    TypedAmountError error = TypedAmountError::None;
    bool ok() const { return error == TypedAmountError::None; }
};
// `decimals` (0 to 4) the field shows; `allowNegative` reads a leading "-"
// (what the program itself shows), else refuses it.
TypedAmount ReadTypedAmount(QStringView text, int decimals, bool allowNegative = false);
