// Goal: the amount text written into statements and the rounded division
// under every amount operation, at the edges where a shortcut could differ
// from the exact 128-bit arithmetic: the sign, the most negative amount,
// halves, and quotients on both sides of the 64-bit fast path.

#include "platform/money/Amount.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <stdexcept>

namespace {

// Checks fixed-point money held as a signed 64-bit count of ten-thousandths, so 12345000 units is
// 1234.5000. Tables of cases drive the unit count out to text, through toChars, toSql and
// toDisplay, and text back in, through parse and fromText. The last test sets roundedDiv against a
// plain 128-bit division written out in the test itself. The tests share no state, so they can run
// in any order.
TEST(AmountText, WrittenWithoutAllocatingAsToSqlReadsIt)
{
    struct Case { int64_t units; int decimals; const char* text; };
    // -49 units is -0.0049, so the sign has to be decided after rounding, not before. The most
    // negative value is here because its magnitude, 9223372036854775808, has no positive int64_t:
    // negating it first would overflow.
    const Case cases[] = {
        {12345678, 2, "1234.57"},      // half-up to cents
        {12345000, 4, "1234.5000"},
        {-12345, 2, "-1.23"},
        {-49, 2, "0.00"},              // rounds to zero: no sign
        {5000, 0, "1"},
        {0, 2, "0.00"},
        {std::numeric_limits<int64_t>::min(), 4, "-922337203685477.5808"},
        {std::numeric_limits<int64_t>::max(), 4, "922337203685477.5807"},
    };
    for (const Case& c : cases) {
        char text[Amount::kMaxChars];
        // The text is taken by its returned length, so the test relies on no terminating zero in
        // the buffer.
        const int length = Amount::fromUnits(c.units).toChars(text, c.decimals);
        EXPECT_EQ(std::string(text, length), c.text) << c.units;
        EXPECT_EQ(Amount::fromUnits(c.units).toSql(c.decimals).toStdString(), c.text) << c.units;
    }
    // More than four decimals only pads with zeros, since a unit holds nothing finer.
    EXPECT_EQ(Amount::fromUnits(12345).toSql(6), QStringLiteral("1.234500"));
}

TEST(AmountText, DisplayGroupsThousands)
{
    struct Case { int64_t units; int decimals; const char* text; };
    // 999 and 1,000 stand on either side of the first separator. Only the whole part is grouped:
    // the four decimals of the largest amount stay together.
    const Case cases[] = {
        {12345678, 2, "1,234.57"},
        {-12345670000, 2, "-1,234,567.00"},
        {9990000, 0, "999"},
        {10000000, 0, "1,000"},
        {-49, 2, "0.00"},
        {std::numeric_limits<int64_t>::max(), 4, "922,337,203,685,477.5807"},
        {std::numeric_limits<int64_t>::min(), 4, "-922,337,203,685,477.5808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Amount::fromUnits(c.units).toDisplay(c.decimals).toStdString(), c.text) << c.units;
    EXPECT_EQ(Amount::fromUnits(12345000).toDisplay(5), QStringLiteral("1,234.50000"));
}

TEST(AmountText, ServerTextIsReadExactly)
{
    struct Case { const char* text; bool valid; int64_t units; };
    // 0.00015 is 1.5 units and goes to the even 2. 0.000250001 is just over 2.5 units and goes to
    // 3, so digits past the fifth decimal still count. The units of a refused row are never
    // compared.
    const Case cases[] = {
        {"1,234.5", true, 12345000},
        {" -0.00005 ", true, 0},           // half-even beyond the fourth decimal
        {"0.00015", true, 2},
        {"0.000150001", true, 2},
        {"0.000250001", true, 3},
        {"+.5", true, 5000},
        {"922337203685477.5807", true, std::numeric_limits<int64_t>::max()},
        {"922337203685477.5808", false, 0},
        {"99999999999999999999", false, 0},
        {"12.3.4", false, 0},
        {"1.2,3", false, 0},
        {"-", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        const auto a = Amount::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(a.has_value(), c.valid) << c.text;
        if (a)
            EXPECT_EQ(a->units(), c.units) << c.text;
    }
}

// A stored figure read as text: empty or not a number reads zero, as a
// NULL column does, but a number beyond the type is named, never zero.
TEST(AmountText, StoredTextBeyondTheTypeIsNamedNotZero)
{
    EXPECT_TRUE(Amount::fromText(u"").isZero());
    EXPECT_TRUE(Amount::fromText(u"abc").isZero());
    // Close under the limit of 922337203685477.5807, so this must still read as a figure.
    EXPECT_EQ(Amount::fromText(u"922337203685477.58").toDisplay(2), QStringLiteral("922,337,203,685,477.58"));
    try {
        Amount::fromText(u"987654321098765.43");
        // Reached only when nothing was thrown.
        ADD_FAILURE() << "read as a figure";
    } catch (const std::range_error& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Jumlah tersimpan 987,654,321,098,765.43 melebihi jumlah terbesar yang dapat dihitung program "
                                 "(922,337,203,685,477.58)...!"));
    }
}

// The 64-bit shortcut gives what the 128-bit division gives, for every mode.
TEST(AmountText, RoundedDivisionAgreesAcrossTheFastPath)
{
    auto reference = [](__int128 n, __int128 d, RoundMode mode) {
        // With the sign moved to the numerator, the remainder carries the sign of the quotient.
        if (d < 0) { n = -n; d = -d; }
        __int128 q = n / d;
        const __int128 r = n % d;
        // An exact quotient leaves early, or Up would step away from it.
        if (r == 0)
            return q;
        // Taken from n because q can be zero: -1 / 2 truncates to 0 and has lost its sign.
        const bool negative = n < 0;
        const __int128 twice = (r < 0 ? -r : r) * 2;
        bool away = false;
        switch (mode) {
        case RoundMode::Down: away = false; break;
        case RoundMode::Up: away = true; break;
        case RoundMode::Ceiling: away = !negative; break;
        case RoundMode::Floor: away = negative; break;
        case RoundMode::HalfUp: away = twice >= d; break;
        // On a tie an odd quotient moves to the even one: 7 / 2 has q = 3 and gives 4, while 5 / 2
        // stays at 2. The test is against 0, not 1, because q % 2 is -1 for a negative odd q.
        case RoundMode::HalfEven: away = twice > d || (twice == d && q % 2 != 0); break;
        }
        return away ? q + (negative ? -1 : 1) : q;
    };
    const __int128 edge = __int128(1) << 62;
    std::mt19937_64 rng(5);
    for (int i = 0; i < 20000; ++i) {
        // The random shift spreads the numerators over all magnitudes; unshifted, nearly all of
        // them would be huge. Every third one is then replaced by a value within 2 of plus or
        // minus 2^62.
        __int128 n = static_cast<__int128>(static_cast<int64_t>(rng())) >> (rng() % 64);
        if (i % 3 == 0)
            n = edge - 2 + static_cast<__int128>(rng() % 5) - (i % 2 == 0 ? 0 : 2 * edge);
        // Even rounds divide by at most 20000, odd rounds by anything up to 2^63.
        const __int128 d = 1 + static_cast<__int128>(rng() % (i % 2 == 0 ? 20000 : (1ULL << 63)));
        for (RoundMode m : {RoundMode::HalfUp, RoundMode::HalfEven, RoundMode::Down, RoundMode::Up,
                            RoundMode::Ceiling, RoundMode::Floor})
            for (__int128 sd : {d, -d})
                ASSERT_TRUE(roundedDiv(n, sd, m) == reference(n, sd, m)) << static_cast<int64_t>(n) << " / " << static_cast<int64_t>(sd);
    }
    // Worked by hand, so these hold even if the reference and roundedDiv shared a mistake.
    EXPECT_TRUE(roundedDiv(5, 2, RoundMode::HalfEven) == 2);
    EXPECT_TRUE(roundedDiv(-5, 2, RoundMode::HalfEven) == -2);
    EXPECT_TRUE(roundedDiv(-5, 2, RoundMode::HalfUp) == -3);
}

}  // namespace
