// Goal: telephone numbers, e-mail addresses and streets are judged as the
// customer entry judges them.
// Method: tables of accepted and refused values.
#include "customer/rules/ContactRules.h"

#include <gtest/gtest.h>

using namespace custrules;

namespace {
// The text goes to the rule through fromLatin1, and accepted is the verdict expected of it. The
// name ends up in the test's own name, so it must be unique in its table and hold only letters,
// digits and underscores; a blank or hyphen makes GoogleTest reject the suite.
struct ValueCase {
    const char* name;
    const char* value;
    bool accepted;
};
std::string caseName(const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; }
}  // namespace

class PhoneForm : public ::testing::TestWithParam<ValueCase> {};
// The table brackets the length from both sides: 10 and 14 digits pass, 9 and 15 fail. A number of
// valid length still fails when it does not begin with 08, as 0712345678 and 6281234567890 show,
// and separators are refused, not stripped.
TEST_P(PhoneForm, LocalMobileFormOnly)
{
    EXPECT_EQ(PhoneFormValid(QString::fromLatin1(GetParam().value)), GetParam().accepted);
}
INSTANTIATE_TEST_SUITE_P(Phone, PhoneForm,
                         ::testing::Values(ValueCase{"ten_digits", "0812345678", true},
                                           ValueCase{"fourteen_digits", "08123456789012", true},
                                           ValueCase{"fifteen_digits", "081234567890123", false},
                                           ValueCase{"nine_digits", "081234567", false},
                                           ValueCase{"without_leading_zero", "812345678", false},
                                           ValueCase{"international_form", "6281234567890", false},
                                           ValueCase{"not_a_mobile_prefix", "0712345678", false},
                                           ValueCase{"with_a_hyphen", "0812-345678", false},
                                           ValueCase{"with_a_blank", "0812 345678", false},
                                           ValueCase{"empty", "", false}),
                         caseName);

TEST(PhoneMessages, NameTheNumber)
{
    // Both texts are compared whole, so punctuation and blanks count: this one has a blank after
    // "Maaf," and the next one has none.
    EXPECT_EQ(PhoneFormMessage(QStringLiteral("0812")), "Maaf, Nomor telpon 0812 tersebut format tidak valid...!");
    EXPECT_EQ(PhoneTakenMessage(QStringLiteral("0812")), "Maaf,Nomor telpon 0812 tersebut sudah terinput kedalam sistem...!");
}

class EmailForm : public ::testing::TestWithParam<ValueCase> {};
TEST_P(EmailForm, WellFormedAddressesOnly)
{
    EXPECT_EQ(IsValidEmail(QString::fromLatin1(GetParam().value)), GetParam().accepted);
}
// Length and dot position after the @ are tested apart. "ab.cd" has five characters and passes,
// "abcd" has four and fails; "abcde.f" is long enough but leaves one character after its dot, and
// "mailcom" is long enough but has no dot.
INSTANTIATE_TEST_SUITE_P(
    Email, EmailForm,
    ::testing::Values(ValueCase{"plain", "budi@mail.com", true}, ValueCase{"seven_after_at_dot_fifth", "budi@abcd.ef", true},
                      ValueCase{"five_after_at", "b@ab.cd", true},
                      ValueCase{"allowed_characters", "budi_x+1@mail-server.co.id", true},
                      ValueCase{"empty", "", false}, ValueCase{"four_after_at", "budi@abcd", false},
                      ValueCase{"dot_second_last", "budi@abcde.f", false}, ValueCase{"no_dot_after_at", "budi@mailcom", false},
                      ValueCase{"blank_inside", "budi santoso@mail.com", false}, ValueCase{"no_at", "budi.mail.com", false},
                      ValueCase{"starts_with_dot", ".budi@mail.com", false}, ValueCase{"starts_with_at", "@mail.com", false},
                      ValueCase{"two_dots", "budi..x@mail.com", false}, ValueCase{"dot_before_at", "budi.@mail.com", false},
                      ValueCase{"two_ats", "budi@@mail.com", false}, ValueCase{"second_at_later", "budi@mail.com@x.com", false}),
    caseName);

TEST(EmailCharset, EmptyTextPasses)
{
    // The character check alone lets empty text through; the empty address is refused by
    // IsValidEmail, as the table above requires. The two results must stay different.
    EXPECT_TRUE(IsEmailCharset(QString()));
    EXPECT_FALSE(IsEmailCharset(QStringLiteral("a b")));
}

class StreetWords : public ::testing::TestWithParam<ValueCase> {};
TEST_P(StreetWords, RegionsHaveInputsOfTheirOwn)
{
    // The rule reports that region words were found, so its answer is negated to match accepted,
    // which here means a street without them.
    EXPECT_EQ(!StreetHasRegionWords(QString::fromLatin1(GetParam().value)), GetParam().accepted);
}
// Matching depends on the exact spelling. "RT 01" is refused while "RT.01" passes, and the RT
// inside ARTERI does not count. "KAB." passes although KABUPATEN is refused. Letter case makes no
// difference, and a word at the very start of the text is found too.
INSTANTIATE_TEST_SUITE_P(Street, StreetWords,
                         ::testing::Values(ValueCase{"house_number_only", "JL. MAWAR NO 5", true},
                                           ValueCase{"neighbourhood_with_blanks", "JL MAWAR RT 01", false},
                                           ValueCase{"community_unit", "JL MAWAR RW 02 NO 3", false},
                                           ValueCase{"neighbourhood_with_a_dot", "JL MAWAR RT.01", true},
                                           ValueCase{"word_containing_rt", "JL. ARTERI 9", true},
                                           ValueCase{"village_abbreviated", "JL MAWAR KEL. SUKASARI", false},
                                           ValueCase{"district_lower_case", "jl mawar kec. coblong", false},
                                           ValueCase{"regency_abbreviated", "JL RAYA KAB. BANDUNG", true},
                                           ValueCase{"regency_written_out", "JL RAYA KABUPATEN BANDUNG", false},
                                           ValueCase{"village_written_out", "KELURAHAN SUKASARI", false}),
                         caseName);

TEST(StreetSplit, HundredThenTwoHundred)
{
    // 250 characters split into 100 and 150, and joining the parts must give the input back, so
    // nothing is lost or doubled at the cut.
    const QString street = QString(250, u'A');
    const StreetParts p = SplitStreet(street);
    EXPECT_EQ(p.alamat.size(), 100);
    EXPECT_EQ(p.alamat2.size(), 150);
    EXPECT_EQ(p.alamat + p.alamat2, street);
    // 300 characters fill both parts exactly, 100 and 200. This is the longest street tried here.
    const StreetParts full = SplitStreet(QString(300, u'B'));
    EXPECT_EQ(full.alamat2.size(), 200);
    EXPECT_TRUE(SplitStreet(QStringLiteral("JL. MAWAR")).alamat2.isEmpty());
}
