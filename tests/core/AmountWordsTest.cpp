// Goal: amounts in words read as a bank clerk writes them on a slip. Every
// expected text below was worked out by hand from the word rules (groups of
// three digits, "se-" for one hundred and one thousand, "rupiah" only with
// the currency flag, cents after "koma" or before "sen"). Each case is read
// both ways in: as an Amount and as the server's decimal text.
#include "core/AmountWords.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase {
    const char* amount;
    bool currency;
    const char* expected;
};

class AmountWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(AmountWords, MatchesHandWorkedText)
{
    const WordsCase& c = GetParam();
    const QString text = QString::fromLatin1(c.amount);
    const auto amount = Amount::parse(text);
    ASSERT_TRUE(amount.has_value()) << c.amount;
    EXPECT_EQ(AmountToWords(*amount, c.currency), QString::fromLatin1(c.expected))
        << c.amount << (c.currency ? " with currency" : " without currency");
    const auto parts = RupiahCents::parse(text);
    ASSERT_TRUE(parts.has_value()) << c.amount;
    EXPECT_EQ(AmountToWords(*parts, c.currency), QString::fromLatin1(c.expected)) << c.amount << " as text";
}

INSTANTIATE_TEST_SUITE_P(
    Indonesian, AmountWords,
    ::testing::Values(
        WordsCase{"0", false, "Nol"},
        WordsCase{"0", true, "Nol"},
        WordsCase{"5", true, "Lima rupiah"},
        WordsCase{"5", false, "Lima"},
        WordsCase{"10", false, "Sepuluh"},
        WordsCase{"11", true, "Sebelas rupiah"},
        WordsCase{"20", false, "Dua puluh"},
        WordsCase{"99", false, "Sembilan puluh sembilan"},
        WordsCase{"100", true, "Seratus rupiah"},
        WordsCase{"101", false, "Seratus satu"},
        WordsCase{"111", false, "Seratus sebelas"},
        WordsCase{"210", false, "Dua ratus sepuluh"},
        WordsCase{"1000", false, "Seribu"},
        WordsCase{"1000", true, "Seribu rupiah"},
        WordsCase{"1100", true, "Seribu seratus rupiah"},
        WordsCase{"1500", true, "Seribu lima ratus rupiah"},
        WordsCase{"2000", false, "Dua ribu"},
        WordsCase{"10000", true, "Sepuluh ribu rupiah"},
        WordsCase{"11000", false, "Sebelas ribu"},
        WordsCase{"21000", false, "Dua puluh satu ribu"},
        WordsCase{"100000", false, "Seratus ribu"},
        WordsCase{"101000", false, "Seratus satu ribu"},
        WordsCase{"1000000", true, "Satu juta rupiah"},
        WordsCase{"1001000", false, "Satu juta satu ribu"},
        WordsCase{"1001001", true, "Satu juta satu ribu satu rupiah"},
        WordsCase{"2000000000", true, "Dua milyar rupiah"},
        WordsCase{"1000000000000", false, "Satu triliun"},
        WordsCase{"100000000000000", false, "Seratus triliun"},
        WordsCase{"999999999999", false,
                  "Sembilan ratus sembilan puluh sembilan milyar sembilan ratus sembilan puluh "
                  "sembilan juta sembilan ratus sembilan puluh sembilan ribu sembilan ratus "
                  "sembilan puluh sembilan"},
        // The largest whole amount an Amount holds.
        WordsCase{"922337203685477", true,
                  "Sembilan ratus dua puluh dua triliun tiga ratus tiga puluh tujuh milyar dua "
                  "ratus tiga juta enam ratus delapan puluh lima ribu empat ratus tujuh puluh "
                  "tujuh rupiah"},
        // Cents.
        WordsCase{"12.5", false, "Dua belas koma lima puluh"},
        WordsCase{"12.5", true, "Dua belas rupiah lima puluh sen"},
        WordsCase{"12.05", false, "Dua belas koma lima"},
        WordsCase{"1000.25", true, "Seribu rupiah dua puluh lima sen"},
        WordsCase{"2500000.75", false, "Dua juta lima ratus ribu koma tujuh puluh lima"},
        WordsCase{"2500000.75", true, "Dua juta lima ratus ribu rupiah tujuh puluh lima sen"},
        WordsCase{"0.5", true, "Lima puluh sen"},
        WordsCase{"0.05", false, "Nol koma lima"},
        WordsCase{"0.19", false, "Nol koma sembilan belas"},
        // Cents are rounded half-up to whole cents before the split.
        WordsCase{"0.005", false, "Nol koma satu"},
        WordsCase{"0.0049", false, "Nol"},
        WordsCase{"12.995", true, "Tiga belas rupiah"},
        WordsCase{"999.999", false, "Seribu"}));

// The words cover every amount below 10^15 rupiah, also those beyond what
// an Amount holds (its whole part ends at 922,337,203,685,477): such amounts
// come in as the server's decimal text.
TEST(AmountWordsRange, AmountsBeyondAnAmountComeInAsText)
{
    struct Case {
        const char* text;
        const char* withCurrency;
        const char* withoutCurrency;
        const char* whole;
    };
    const Case cases[] = {
        {"999999999999999.99",
         "Sembilan ratus sembilan puluh sembilan triliun sembilan ratus sembilan puluh sembilan milyar sembilan "
         "ratus sembilan puluh sembilan juta sembilan ratus sembilan puluh sembilan ribu sembilan ratus sembilan "
         "puluh sembilan rupiah sembilan puluh sembilan sen",
         "Sembilan ratus sembilan puluh sembilan triliun sembilan ratus sembilan puluh sembilan milyar sembilan "
         "ratus sembilan puluh sembilan juta sembilan ratus sembilan puluh sembilan ribu sembilan ratus sembilan "
         "puluh sembilan koma sembilan puluh sembilan",
         "sembilan ratus sembilan puluh sembilan trilyun sembilan ratus sembilan puluh sembilan milyar sembilan "
         "ratus sembilan puluh sembilan juta sembilan ratus sembilan puluh sembilan ribu sembilan ratus sembilan "
         "puluh sembilan"},
        // One rupiah beyond the largest whole Amount.
        {"922337203685478",
         "Sembilan ratus dua puluh dua triliun tiga ratus tiga puluh tujuh milyar dua ratus tiga juta enam ratus "
         "delapan puluh lima ribu empat ratus tujuh puluh delapan rupiah",
         "Sembilan ratus dua puluh dua triliun tiga ratus tiga puluh tujuh milyar dua ratus tiga juta enam ratus "
         "delapan puluh lima ribu empat ratus tujuh puluh delapan",
         "sembilan ratus dua puluh dua trilyun tiga ratus tiga puluh tujuh milyar dua ratus tiga juta enam ratus "
         "delapan puluh lima ribu empat ratus tujuh puluh delapan"},
        // Separators as a report prints them; a thousand inside a large
        // amount is "satu ribu" here and "seribu" in the library's words.
        {"1,000,000,001,000.10", "Satu triliun satu ribu rupiah sepuluh sen", "Satu triliun satu ribu koma sepuluh",
         "satu trilyun seribu"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const auto parts = RupiahCents::parse(text);
        ASSERT_TRUE(parts.has_value()) << c.text;
        EXPECT_EQ(AmountToWords(*parts, true), QString::fromLatin1(c.withCurrency)) << c.text;
        EXPECT_EQ(AmountToWords(*parts, false), QString::fromLatin1(c.withoutCurrency)) << c.text;
        EXPECT_EQ(WholeNumberToWords(*parts), QString::fromLatin1(c.whole)) << c.text;
    }
    EXPECT_FALSE(Amount::parse(u"999999999999999.99").has_value());  // why the text way in exists
}

TEST(AmountWordsRange, TextIsReadToWholeCentsWithinTheRange)
{
    struct Case {
        const char* text;
        bool valid;
        int64_t rupiah;
        int cents;
    };
    const Case cases[] = {
        {"12.5", true, 12, 50},
        {".05", true, 0, 5},
        {"  7  ", true, 7, 0},
        {"-1500.25", true, 1500, 25},       // worded by its size
        {"12.994999", true, 12, 99},        // only the third decimal decides, half-up
        {"12.995", true, 13, 0},
        {"999999999999999.994", true, 999999999999999, 99},
        {"999999999999999.995", false, 0, 0},  // rounds to 10^15
        {"1000000000000000", false, 0, 0},
        {"99999999999999999999", false, 0, 0},
        {"", false, 0, 0},
        {"-", false, 0, 0},
        {"1.2.3", false, 0, 0},
        {"12a", false, 0, 0},
        {"1e5", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto parts = RupiahCents::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(parts.has_value(), c.valid) << c.text;
        if (!parts)
            continue;
        EXPECT_EQ(parts->rupiah(), c.rupiah) << c.text;
        EXPECT_EQ(parts->cents(), c.cents) << c.text;
    }
    EXPECT_FALSE(RupiahCents::of(RupiahCents::kMaxRupiah + 1, 0).has_value());
    EXPECT_FALSE(RupiahCents::of(1, 100).has_value());
    EXPECT_FALSE(RupiahCents::of(-1, 0).has_value());
    ASSERT_TRUE(RupiahCents::of(RupiahCents::kMaxRupiah, 99).has_value());
}

}  // namespace
