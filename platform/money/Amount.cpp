/*
 * Does money arithmetic on 64-bit counts of ten-thousandths and converts amounts to and from text.
 * Arithmetic widens to 128 bits, divides through roundedDiv where digits can be lost, and comes
 * back through Amount::checked, which throws when the result no longer fits. Text from the server
 * is split by DecimalText::parse without rounding, and Amount::parse then rounds it.
 * ReadTypedAmount first vets typed text strictly, then uses the same splitter and reports an error
 * code instead of rounding. Output is built by toChars, which toSql and toDisplay wrap. No state
 * is kept between calls.
 */
#include "platform/money/Amount.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The rounding of a quotient q with remainder r (same sign as n, r != 0) by
// a positive divisor d: whether |q| moves one step away from zero.
template <typename Int>
bool roundsAway(Int q, Int r, Int d, bool negative, RoundMode mode)
{
    // Comparing twice the remainder with the divisor tests for a half without fractions. For -5 /
    // 2 the truncated q is -2 and r is -1, so twice equals d: HalfUp steps to -3, HalfEven keeps
    // the even -2.
    const Int twice = (r < 0 ? -r : r) * 2;
    switch (mode) {
    case RoundMode::Down: return false;
    case RoundMode::Up: return true;
    // Truncation has already moved q toward zero, which is upward for a negative quotient, so
    // Ceiling steps only for positive ones and Floor only for negative ones.
    case RoundMode::Ceiling: return !negative;
    case RoundMode::Floor: return negative;
    case RoundMode::HalfUp: return twice >= d;
    case RoundMode::HalfEven: return twice > d || (twice == d && (q % 2 != 0));
    }
    return false;
}

constexpr __int128 kInt62 = __int128(1) << 62;

}  // namespace

__int128 roundedDiv(__int128 n, __int128 d, RoundMode mode)
{
    if (d == 0)
        throw std::domain_error("division of an amount by zero");
    // roundsAway needs a positive divisor. Flipping both signs leaves the quotient unchanged: 7 /
    // -2 becomes -7 / 2.
    if (d < 0) { n = -n; d = -d; }
    // Taken from n, because a truncated quotient of 0 has lost its sign: -1 / 3 gives q = 0, and
    // Up must still yield -1.
    const bool negative = n < 0;
    // Amounts and their products with small factors mostly fit in 64 bits,
    // where division is a single instruction; 128-bit division is a library
    // call several times slower. Below 2^62 twice the remainder cannot
    // overflow either.
    if (n > -kInt62 && n < kInt62 && d < kInt62) {
        const int64_t n64 = static_cast<int64_t>(n), d64 = static_cast<int64_t>(d);
        int64_t q = n64 / d64;
        const int64_t r = n64 % d64;
        // An exact quotient must skip roundsAway, since Up answers true whatever the remainder is.
        if (r != 0 && roundsAway(q, r, d64, negative, mode))
            q += negative ? -1 : 1;
        return q;
    }
    __int128 q = n / d;
    const __int128 r = n % d;  // same sign as n
    if (r != 0 && roundsAway(q, r, d, negative, mode))
        q += negative ? -1 : 1;
    return q;
}

// The way back from 128-bit intermediates to a stored amount: a result outside int64_t throws
// instead of wrapping around.
Amount Amount::checked(__int128 units)
{
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        throw std::overflow_error("amount out of range");
    return fromUnits(static_cast<int64_t>(units));
}

Amount Amount::fromInt(int64_t whole) { return checked(static_cast<__int128>(whole) * kScale); }

std::optional<DecimalText> DecimalText::parse(QStringView text, int fractionDigits, int64_t maxWhole)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    DecimalText out;
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+') {
        out.negative = text[0] == u'-';
        ++i;
    }
    int seenFraction = 0;
    bool seenPoint = false, seenDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Separators are skipped wherever they stand before the point, with no check of the
        // grouping. After the point a "," falls through to the digit test and the text is refused,
        // as is a second ".".
        if (c == u',' && !seenPoint)
            continue;
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        seenDigit = true;
        const int digit = c.unicode() - u'0';
        if (!seenPoint) {
            // Tests the limit before multiplying, so whole cannot overflow. With maxWhole 123 and
            // whole 12, a next digit 3 passes (120 / 10 = 12) but 4 is refused (119 / 10 = 11).
            if (out.whole > (maxWhole - digit) / 10)
                return std::nullopt;
            out.whole = out.whole * 10 + digit;
        } else if (seenFraction < fractionDigits) {
            out.fraction = out.fraction * 10 + digit;
            ++seenFraction;
        } else if (seenFraction == fractionDigits) {
            // With four fraction digits, "0.00005001" gives fraction 0, nextDigit 5 and
            // nonZeroBeyond true, which lets the caller tell an exact half from slightly more than
            // a half.
            out.nextDigit = digit;
            ++seenFraction;
        } else if (digit != 0) {
            out.nonZeroBeyond = true;
        }
    }
    // Refuses a lone sign, "." or ",", while ".5" and "5." both pass.
    if (!seenDigit)
        return std::nullopt;
    // Pads to the full scale, so with four fraction digits ".5" becomes 5000, not 5.
    for (; seenFraction < fractionDigits; ++seenFraction)
        out.fraction *= 10;
    return out;
}

std::optional<Amount> Amount::parse(QStringView text)
{
    // The whole part may be as large as int64_t allows here; scaling is done in 128 bits and the
    // real range is tested at the end.
    const auto parts = DecimalText::parse(text, kDecimals, std::numeric_limits<int64_t>::max());
    if (!parts)
        return std::nullopt;
    // Digits beyond the fourth decimal round half-even.
    __int128 units = static_cast<__int128>(parts->whole) * kScale + parts->fraction;
    // Rounds the magnitude before the sign is applied. "0.00015" is 1 unit plus a half and goes to
    // 2; "0.00025" is 2 units plus a half and stays 2.
    if (parts->nextDigit > 5 || (parts->nextDigit == 5 && (parts->nonZeroBeyond || units % 2 != 0)))
        ++units;
    // The sign goes on before the range test because the negative side reaches one unit further:
    // "-922337203685477.5808" is accepted, the same figure without the minus is not.
    if (parts->negative)
        units = -units;
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return fromUnits(static_cast<int64_t>(units));
}

Amount Amount::fromText(QStringView text)
{
    // A missing result means either text that is no decimal or a decimal out of range; the test
    // below separates the two, and only the first reads as zero.
    if (const auto a = parse(text))
        return *a;
    // A stored figure too large to hold must not read as zero: a total or a
    // check would go on with a wrong figure as if it were right.
    if (IsDecimalBeyondAmount(text))
        throw std::range_error(QStringLiteral("Jumlah tersimpan %1 melebihi jumlah terbesar yang dapat dihitung program (%2)...!")
                                   .arg(GroupedDecimalText(text), kMaxAmount.toDisplay(2))
                                   .toStdString());
    return Amount();
}

namespace {

// The text's sign, whole digits and decimals when it is plain decimal text
// (an optional sign, digits with "," before the point, an optional point
// with digits after it).
bool splitDecimal(QStringView text, QString* sign, QString* whole, QString* fraction)
{
    // Must accept the same texts as DecimalText::parse, because IsDecimalBeyondAmount takes any
    // difference between the two as a figure out of range. Digits are kept as strings, so length
    // is no limit. On false the outputs may be partly filled.
    text = text.trimmed();
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
        *sign = text[0] == u'-' ? QStringLiteral("-") : QString();
        ++i;
    }
    bool point = false, digit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u',' && !point)
            continue;
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return false;
        digit = true;
        (point ? *fraction : *whole) += c;
    }
    return digit;
}

}  // namespace

bool IsDecimalBeyondAmount(QStringView text)
{
    QString sign, whole, fraction;
    return splitDecimal(text, &sign, &whole, &fraction) && !Amount::parse(text);
}

QString GroupedDecimalText(QStringView text)
{
    QString sign, whole, fraction;
    if (!splitDecimal(text, &sign, &whole, &fraction))
        return text.toString();
    // Leading zeros go before grouping, or "0001234" would show as "0,001,234".
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    // Works from the right so that earlier positions stay valid: "1234567" becomes "1234,567",
    // then "1,234,567". Stopping at 0 prevents a leading separator.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u',');
    return sign + whole + (fraction.isEmpty() ? QString() : u'.' + fraction);
}

Amount Amount::fromDouble(double value, RoundMode mode)
{
    if (!std::isfinite(value))
        throw std::domain_error("amount from a non-finite number");
    // Go through the shortest decimal text so that 0.1 stays 0.1.
    const QString text = QString::number(value, 'f', 8);
    // The text of a finite number is plain decimal, so a failed parse here means the value is out
    // of range.
    const auto exact = parse(text);
    if (!exact)
        throw std::overflow_error("amount out of range");
    return exact->roundToDecimals(kDecimals, mode);
}

int Amount::toChars(char* out, int decimals) const
{
    decimals = std::clamp(decimals, 0, kDecimals);
    // Rounding can itself leave the range and throw: kMaxAmount at 0 decimals would round up to
    // 922337203685478.
    const Amount r = decimals < kDecimals ? roundToDecimals(decimals, RoundMode::HalfUp) : *this;
    // The magnitude unsigned: the most negative amount has no positive twin.
    const uint64_t magnitude = r.units_ < 0 ? 0 - static_cast<uint64_t>(r.units_) : static_cast<uint64_t>(r.units_);
    uint64_t whole = magnitude / kScale;
    uint64_t fraction = magnitude % kScale;
    char* p = out;
    // The sign comes from the rounded value, so -0.0040 at two decimals prints "0.00" without a
    // minus. No terminating null is written; callers must use the returned length.
    if (r.units_ < 0)
        *p++ = '-';
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0)
        *p++ = digits[--count];
    if (decimals > 0) {
        // All four decimals are produced from the right to keep leading zeros (fraction 500 gives
        // "0500"), then the first `decimals` of them are copied.
        char four[kDecimals];
        for (int i = kDecimals - 1; i >= 0; --i, fraction /= 10)
            four[i] = static_cast<char>('0' + fraction % 10);
        *p++ = '.';
        for (int i = 0; i < decimals; ++i)
            *p++ = four[i];
    }
    return static_cast<int>(p - out);
}

QString Amount::toSql(int decimals) const
{
    char text[kMaxChars];
    QString out = QString::fromLatin1(text, toChars(text, decimals));
    // toChars clamps at four decimals, so further places are filled with zeros: 1.5 at six
    // decimals gives "1.500000".
    for (int k = kDecimals; k < decimals; ++k)
        out += u'0';
    return out;
}

QString Amount::toDisplay(int decimals) const
{
    char plain[kMaxChars];
    const int length = toChars(plain, decimals);
    const int sign = plain[0] == '-' ? 1 : 0;
    int wholeDigits = sign;
    while (wholeDigits < length && plain[wholeDigits] != '.')
        ++wholeDigits;
    wholeDigits -= sign;
    char text[kMaxChars + 8];  // at most six separators in nineteen digits
    int n = 0;
    if (sign)
        text[n++] = '-';
    for (int i = 0; i < wholeDigits; ++i) {
        // A separator goes in where the digits left are a multiple of three: with 4 whole digits
        // that is before index 1, giving "1,234".
        if (i > 0 && (wholeDigits - i) % 3 == 0)
            text[n++] = ',';
        text[n++] = plain[sign + i];
    }
    for (int i = sign + wholeDigits; i < length; ++i)
        text[n++] = plain[i];
    QString out = QString::fromLatin1(text, n);
    for (int k = kDecimals; k < decimals; ++k)
        out += u'0';
    return out;
}

Amount Amount::roundTo(Amount step, RoundMode mode) const
{
    if (step.units_ <= 0)
        throw std::domain_error("rounding step must be positive");
    // The quotient is a count of steps. 1250 to steps of 100 is 12.5 steps: HalfUp gives 1300,
    // HalfEven 1200.
    return checked(roundedDiv(units_, step.units_, mode) * step.units_);
}

Amount Amount::roundToDecimals(int decimals, RoundMode mode) const
{
    if (decimals >= kDecimals)
        return *this;
    // The step in units for the wanted places: 2 decimals give 100, 0 decimals give 10000.
    int64_t step = 1;
    for (int k = decimals; k < kDecimals; ++k)
        step *= 10;
    return roundTo(fromUnits(step), mode);
}

Amount Amount::mulDiv(int64_t num, int64_t den, RoundMode mode) const
{
    // The product stays exact in 128 bits, so rounding happens once. A zero den throws
    // std::domain_error from roundedDiv.
    return checked(roundedDiv(static_cast<__int128>(units_) * num, den, mode));
}

Amount Amount::times(Amount other, RoundMode mode) const
{
    // Multiplying two scaled values applies kScale twice, so one is divided out: 1.5 times 2.5 is
    // 15000 * 25000 / 10000 = 37500 units, or 3.75.
    return checked(roundedDiv(static_cast<__int128>(units_) * other.units_, kScale, mode));
}

Amount Amount::dividedBy(Amount other, RoundMode mode) const
{
    // The scales would cancel in the division, so the dividend is scaled first: 1 / 3 is 10000 *
    // 10000 / 30000 = 3333 units, or 0.3333.
    return checked(roundedDiv(static_cast<__int128>(units_) * kScale, other.units_, mode));
}

// Widened before negating, since the lowest int64_t has no positive counterpart; that case throws
// through checked.
Amount Amount::operator-() const { return checked(-static_cast<__int128>(units_)); }
Amount Amount::operator+(Amount o) const { return checked(static_cast<__int128>(units_) + o.units_); }
Amount Amount::operator-(Amount o) const { return checked(static_cast<__int128>(units_) - o.units_); }
Amount Amount::operator*(int64_t n) const { return checked(static_cast<__int128>(units_) * n); }

QString toString(Amount a) { return a.toSql(); }

TypedAmount ReadTypedAmount(QStringView text, int decimals, bool allowNegative)
{
    TypedAmount out;
    text = text.trimmed();
    if (text.isEmpty())
        return out;
    // At most four decimals may pass, so the DecimalText read below never has a digit left to
    // round.
    decimals = std::clamp(decimals, 0, Amount::kDecimals);
    auto refuse = [&](TypedAmountError e) {
        out.error = e;
        out.amount = Amount();
        return out;
    };
    // isDigit also accepts digits of other scripts, hence the ASCII limit. A leading "+" is
    // refused here, although DecimalText::parse takes it.
    for (QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && c != u',' && c != u'.' && c != u'-')
            return refuse(TypedAmountError::NotANumber);
    bool negative = false;
    if (text.front() == u'-') {
        negative = true;
        text = text.mid(1);
    }
    if (text.contains(u'-'))
        return refuse(TypedAmountError::NotANumber);
    if (negative && !allowNegative)
        return refuse(TypedAmountError::Negative);
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && text.indexOf(u'.', point + 1) >= 0)
        return refuse(TypedAmountError::DecimalMarks);
    const QStringView whole = point >= 0 ? text.left(point) : text;
    const QStringView fraction = point >= 0 ? text.mid(point + 1) : QStringView();
    if (fraction.contains(u','))
        return refuse(TypedAmountError::Grouping);
    // Groups of three digits after the first, which has one to three.
    if (whole.contains(u',')) {
        // Empty groups are kept by the split, so "1,234," and ",123" fail on a group of length 0,
        // and "250,00" on one of length 2.
        const auto groups = whole.split(u',');
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const qsizetype n = groups[g].size();
            if (g == 0 ? (n < 1 || n > 3) : n != 3)
                return refuse(TypedAmountError::Grouping);
        }
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return refuse(TypedAmountError::NotANumber);
    // Counts characters, not value: "1.500" is refused in a field of two decimals.
    if (fraction.size() > decimals)
        return refuse(TypedAmountError::TooManyDecimals);
    // Digits only from here; the plain reader takes them exactly.
    QString plain = whole.toString().remove(u',');
    if (plain.isEmpty())
        plain = QStringLiteral("0");
    if (!fraction.isEmpty())
        plain += u'.' + fraction.toString();
    // The limit is the largest whole part that fits once scaled, 922337203685477.
    const auto parts = DecimalText::parse(plain, Amount::kDecimals, std::numeric_limits<int64_t>::max() / Amount::kScale);
    if (!parts)
        return refuse(TypedAmountError::TooLarge);
    // A whole part at the limit can still pass the range through its decimals: .5807 fits, .5808
    // does not.
    const __int128 units = static_cast<__int128>(parts->whole) * Amount::kScale + parts->fraction;
    if (units > std::numeric_limits<int64_t>::max())
        return refuse(TypedAmountError::TooLarge);
    out.amount = Amount::fromUnits(static_cast<int64_t>(negative ? -units : units));
    return out;
}
