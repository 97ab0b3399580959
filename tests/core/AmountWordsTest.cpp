// Goal: amounts in words read as a bank clerk writes them on a slip. Every
// expected text below was worked out by hand from the word rules (groups of
// three digits, "se-" for one hundred and one thousand, "rupiah" only with
// the currency flag, cents after "koma" or before "sen").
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
    const auto amount = Amount::parse(QString::fromLatin1(c.amount));
    ASSERT_TRUE(amount.has_value()) << c.amount;
    EXPECT_EQ(AmountToWords(*amount, c.currency), QString::fromLatin1(c.expected))
        << c.amount << (c.currency ? " with currency" : " without currency");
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

}  // namespace
