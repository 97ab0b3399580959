// Goal: an amount typed into a field or a grid cell is the amount booked,
// or it is refused with a message that names the field and says what is
// wrong. The display format is "1,234,567.89": a text that could be read
// two ways ("250,00" meant as 250 or 25,000) is refused, never guessed;
// nothing typed is dropped. An amount field holds the money type's whole
// range and shows a negative amount with its sign.
// Method: a table of typed texts against the reading, then the field on a
// form as a user types into it and leaves it, and the save's check.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

Amount Am(const char* text) { return Amount::parse(QString::fromLatin1(text)).value(); }

struct TypedCase {
    const char* name;
    const char* typed;
    const char* amount;    // the amount read, or nullptr when refused
    const char* refusal;   // what the message says, when refused
};

class TypedAmountReading : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedAmountReading, IsTheAmountOrARefusalNamingTheField)
{
    const TypedCase& c = GetParam();
    const AmountReading r = ReadAmountAsTyped(QStringLiteral("Jumlah Setoran"), QString::fromLatin1(c.typed));
    if (c.amount) {
        EXPECT_TRUE(r.ok()) << r.refusal.toStdString();
        EXPECT_EQ(r.amount, Am(c.amount));
    } else {
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.refusal.startsWith(QStringLiteral("Jumlah Setoran "))) << r.refusal.toStdString();
        EXPECT_TRUE(r.refusal.contains(QString::fromLatin1(c.refusal))) << r.refusal.toStdString();
        EXPECT_EQ(r.amount, Amount());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedAmountReading,
    ::testing::Values(
        TypedCase{"plain", "250000", "250000", nullptr},
        TypedCase{"thousands", "250,000", "250000", nullptr},
        TypedCase{"thousands_and_cents", "1,234,567.89", "1234567.89", nullptr},
        TypedCase{"blank_is_zero", "   ", "0", nullptr},
        TypedCase{"spaces_around", " 1,500 ", "1500", nullptr},
        TypedCase{"point_without_cents", "1500.", "1500", nullptr},
        TypedCase{"cents_only", ".5", "0.5", nullptr},
        TypedCase{"twelve_digits", "999,999,999,999", "999999999999", nullptr},
        TypedCase{"largest_amount", "922,337,203,685,477.58", "922337203685477.58", nullptr},
        // "250,00" was booked as 25,000.00, "1,5" as 15 and "0,5" as 5.
        TypedCase{"comma_as_decimal", "250,00", nullptr, "pemisah ribuan"},
        TypedCase{"comma_one_digit", "1,5", nullptr, "pemisah ribuan"},
        TypedCase{"comma_half", "0,5", nullptr, "pemisah ribuan"},
        TypedCase{"comma_first", ",500", nullptr, "pemisah ribuan"},
        TypedCase{"two_commas", "1,,500", nullptr, "pemisah ribuan"},
        TypedCase{"comma_in_cents", "1.500,00", nullptr, "pemisah ribuan"},
        TypedCase{"two_points", "1.234.567", nullptr, "lebih dari satu tanda desimal"},
        TypedCase{"three_decimals", "1.234", nullptr, "lebih dari 2 angka desimal"},
        // "12abc" was booked as 0 ("Jumlah yang diterima masil nol").
        TypedCase{"letters", "12abc", nullptr, "huruf"},
        TypedCase{"exponent", "1e6", nullptr, "huruf"},
        TypedCase{"currency_sign", "Rp 5000", nullptr, "huruf"},
        TypedCase{"negative", "-5000", nullptr, "tidak boleh negatif"},
        TypedCase{"seventeen_digits", "12,345,678,901,234,567", nullptr, "terlalu besar"},
        TypedCase{"eighteen_digits", "123456789012345678", nullptr, "terlalu besar"},
        TypedCase{"twenty_digits", "12345678901234567890", nullptr, "terlalu besar"},
        TypedCase{"just_above_the_largest", "922,337,203,685,477.59", nullptr, "terlalu besar"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypedAmountReadingExtras, SeventeenDigitsAreRefusedNamingTheLargestAmount)
{
    EXPECT_EQ(ReadAmountAsTyped(QStringLiteral("Jumlah Setoran"), QStringLiteral("12345678901234567")).refusal,
              QStringLiteral("Jumlah Setoran terlalu besar: \"12345678901234567\" melebihi jumlah terbesar 922,337,203,685,477.58...!"));
}

TEST(TypedAmountReadingExtras, AFieldWithoutDecimalsTakesNone)
{
    EXPECT_EQ(ReadAmountAsTyped(QStringLiteral("Jangka Waktu"), QStringLiteral("12"), 0).amount, Amount::fromInt(12));
    const AmountReading r = ReadAmountAsTyped(QStringLiteral("Jangka Waktu"), QStringLiteral("12.5"), 0);
    EXPECT_EQ(r.refusal, QStringLiteral("Jangka Waktu tidak dapat dibaca: \"12.5\", jumlah ini tanpa desimal...!"));
}

class Form : public Tfr_template {
public:
    Form()
    {
        auto* l = new QVBoxLayout(this);
        setoran = new AmountInput(this, QStringLiteral("jml_setoran"), QStringLiteral("Jumlah Setoran"));
        total = new AmountInput(this, QStringLiteral("jml_total"), QStringLiteral("Total"));
        total->setReadOnly(true);
        l->addWidget(setoran);
        l->addWidget(total);
    }
    AmountInput* setoran;
    AmountInput* total;
};

class AmountField : public ::testing::Test {
protected:
    void SetUp() override { ztest::testDb(); }

    static void typeAndLeave(AmountInput* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }

    ztest::ScriptedAnswers answers;
};

}  // namespace

TEST_F(AmountField, HoldsTheWholeRangeAndShowsNegativesNegative)
{
    Form f;
    f.total->setAmount(Am("999999999999"));
    EXPECT_EQ(f.total->text(), QStringLiteral("999,999,999,999.00"));
    EXPECT_EQ(f.total->amount(), Am("999999999999"));
    f.total->setAmount(Am("922337203685477.58"));
    EXPECT_EQ(f.total->amount(), Am("922337203685477.58"));
    f.total->setAmount(Am("-1234.5"));
    EXPECT_EQ(f.total->text(), QStringLiteral("-1,234.50"));
    EXPECT_EQ(f.total->amount(), Am("-1234.5"));
}

TEST_F(AmountField, ATypedAmountIsShownBackOrRefusedWhenLeftAndAtTheSave)
{
    Form f;
    f.show();
    int changes = 0;
    QObject::connect(f.setoran, &AmountInput::amountChanged, &f, [&] { ++changes; });
    typeAndLeave(f.setoran, QStringLiteral("1,500"));
    EXPECT_EQ(f.setoran->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(f.setoran->amount(), Amount::fromInt(1500));
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(answers.messages().empty());

    // Refused as it is left: the message names the field, the text stays
    // for the user to mend, and it counts as no amount.
    typeAndLeave(f.setoran, QStringLiteral("250,00"));
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].kind, 2);
    EXPECT_TRUE(answers.messages()[0].text.startsWith(QStringLiteral("Jumlah Setoran tidak dapat dibaca: \"250,00\"")));
    EXPECT_EQ(f.setoran->text(), QStringLiteral("250,00"));
    EXPECT_EQ(f.setoran->amount(), Amount());
    // The save's check refuses it again, before any other check.
    answers.clear();
    EXPECT_FALSE(ConfirmAmountFields(&f));
    EXPECT_FALSE(f.CheckRequiredFields());
    EXPECT_EQ(answers.messages().size(), 2u);

    // A field the user cannot type into is the program's own.
    f.total->setAmount(Am("-5"));
    typeAndLeave(f.setoran, QStringLiteral("250000"));
    answers.clear();
    EXPECT_TRUE(ConfirmAmountFields(&f));
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(f.setoran->text(), QStringLiteral("250,000.00"));
}

// Goal: a field its screen lets fall below zero (a loss) reads a typed
// sign; every other fault of the text is refused there as anywhere, and an
// unmarked field still refuses the sign.
TEST_F(AmountField, AFieldThatMayBeBelowZeroReadsTheSignOnly)
{
    Form f;
    f.show();
    f.setoran->setAllowNegative(true);
    typeAndLeave(f.setoran, QStringLiteral("-1,250"));
    EXPECT_EQ(f.setoran->text(), QStringLiteral("-1,250.00"));
    EXPECT_EQ(f.setoran->amount(), Am("-1250"));
    EXPECT_TRUE(answers.messages().empty());
    typeAndLeave(f.setoran, QStringLiteral("-1,5"));
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_TRUE(answers.messages()[0].text.startsWith(QStringLiteral("Jumlah Setoran tidak dapat dibaca: \"-1,5\"")));
    f.setoran->setAllowNegative(false);
    answers.clear();
    typeAndLeave(f.setoran, QStringLiteral("-1,250"));
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_TRUE(answers.messages()[0].text.startsWith(QStringLiteral("Jumlah Setoran tidak boleh negatif")));
}

TEST_F(AmountField, ARequiredAmountOfZeroIsReportedWithTheOtherRequiredFields)
{
    Form f;
    Tfr_template::setTag(f.setoran, 1);
    EXPECT_FALSE(f.CheckRequiredFields());
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].text, QStringLiteral("Jumlah Setoran ada yang masih 0 !\r\n"));
}
