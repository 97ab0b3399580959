// Goal: the library's text helpers read and write exactly the forms that
// import files, settings and the partner bank's virtual accounts use, and
// refuse what they cannot read. Method: tables of hand-worked cases.
#include "core/TextHelpers.h"
#include "core/WindowSearch.h"

#include "core/DataModule.h"
#include "tests/support/TestDb.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Each test pins one text helper, or the caption search, against results worked out by hand,
// mostly as small tables whose input is streamed into the failure message. Accepted and refused
// inputs stand side by side, because the refusals are as much part of the contract as the results.
// The tests share no fixture: the null test alone goes to the test database, and the caption test
// alone creates widgets. A changed rule therefore shows up as a failing row that names its input.
TEST(TextHelpers, ParseDateOrMonthEndReadsMonthFirstOrFallsBackToMonthEnd)
{
    struct Case { const char* text; QDate expected; };
    const Case cases[] = {
        {"12/31/2023", QDate(2023, 12, 31)},
        {"2/5/2024", QDate(2024, 2, 5)},
        {"02/30/2024", QDate(2024, 2, 29)},   // no such day: the month's last day
        {"02/xx/2023", QDate(2023, 2, 28)},
        {"04/31/2024", QDate(2024, 4, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDateOrMonthEnd(QString::fromLatin1(c.text)), c.expected) << c.text;

    // The month-end fallback covers only a bad day. A month outside 1 to 12, a year that is no
    // number or another layout must throw. "13/01/2024" would be valid read day first, so its
    // refusal shows that the order is never guessed.
    for (const char* bad : {"13/01/2024", "00/15/2024", "12/31/abcd", "", "2024-12-31"}) {
        try {
            ParseDateOrMonthEnd(QString::fromLatin1(bad));
            // Records the failure and goes on, so the remaining texts are still tried. The try
            // block stands in for EXPECT_THROW because the message is compared as well.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Format tanggal tidak dikenali") << bad;
        }
    }
}

TEST(TextHelpers, DmyTextToDateReadsFixedPositions)
{
    // Day first here: "05/02/2024" is 5 February, the same day that the month-first reader gets
    // from "2/5/2024".
    EXPECT_EQ(DmyTextToDate(QStringLiteral("05/02/2024")), QDate(2024, 2, 5));
    EXPECT_EQ(DmyTextToDate(QStringLiteral("29-02-2024")), QDate(2024, 2, 29));  // positions, not separators
    // No month-end fallback in this helper: "31/02/2024" throws. "5/2/2024" names a real day, but
    // without the leading zeros its digits are not at the expected positions.
    for (const char* bad : {"31/02/2024", "ab/02/2024", "05/02/20x4", "", "5/2/2024"})
        EXPECT_THROW(DmyTextToDate(QString::fromLatin1(bad)), std::invalid_argument) << bad;
}

TEST(TextHelpers, LetterCodeBothWays)
{
    struct Case { const char* digits; const char* letters; };
    // A pair of nines becomes one X, taken from the left, so "999" is X and a single 9, and
    // "99990" is XX0. In "1234" the 1, 2 and 3 become A, B and P while 4 stays a digit. Each row
    // is checked in both directions, so it must be reversible.
    const Case cases[] = {
        {"9912", "XAB"}, {"919", "9A9"}, {"999", "X9"}, {"1234", "ABP4"}, {"99990", "XX0"}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DigitsToLetterCode(QString::fromLatin1(c.digits)), QString::fromLatin1(c.letters)) << c.digits;
        EXPECT_EQ(LetterCodeToDigits(QString::fromLatin1(c.letters)), QString::fromLatin1(c.digits)) << c.letters;
    }
    // Kept out of the table because it cannot go both ways: decoding drops the separators, and
    // encoding 991234 would not bring them back.
    EXPECT_EQ(LetterCodeToDigits(QStringLiteral("X-A.B/P 4")), QStringLiteral("991234"));
}

TEST(TextHelpers, StripSeparatorsRemovesOnlySeparators)
{
    EXPECT_EQ(StripSeparators(QStringLiteral("12.345-6/7")), QStringLiteral("1234567"));
    EXPECT_EQ(StripSeparators(QStringLiteral(" 1, 2\r\n3 ")), QStringLiteral("123"));
    EXPECT_EQ(StripSeparators(QStringLiteral("a_b;c")), QStringLiteral("a_b;c"));
}

TEST(TextHelpers, VarNvlReplacesDatabaseNull)
{
    ztest::testDb();
    // A real SELECT supplies the null as the driver delivers it; the last check adds a
    // default-constructed QVariant. Empty text and 0 are values and must not be replaced.
    zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT NULL AS a, '' AS b, 0 AS c"));
    ASSERT_TRUE(q.open()) << q.errorText().toStdString();
    const QVariant fallback(QStringLiteral("-"));
    EXPECT_EQ(VarNvl(q.value(QStringLiteral("a")), fallback), fallback);
    EXPECT_EQ(VarNvl(q.value(QStringLiteral("b")), fallback).toString(), QString());
    EXPECT_EQ(VarNvl(q.value(QStringLiteral("c")), fallback).toInt(), 0);
    EXPECT_EQ(VarNvl(QVariant(), fallback), fallback);
}

TEST(TextHelpers, WholeNumberToWords)
{
    struct Case { const char* amount; const char* words; };
    // One thousand is "seribu", but one million is "satu juta", and 21000 keeps "satu ribu" after
    // the tens. A whole part of zero gives empty text, and the sign is dropped, so a caller has to
    // handle both itself.
    const Case cases[] = {
        {"0", ""},
        {"0.75", ""},
        {"1", "satu"},
        {"10", "sepuluh"},
        {"11", "sebelas"},
        {"12", "dua belas"},
        {"20", "dua puluh"},
        {"21", "dua puluh satu"},
        {"100", "seratus"},
        {"115", "seratus lima belas"},
        {"1000", "seribu"},
        {"1001", "seribu satu"},
        {"1500.75", "seribu lima ratus"},
        {"999.995", "seribu"},   // cents are rounded before the whole part is read
        {"11500", "sebelas ribu lima ratus"},
        {"21000", "dua puluh satu ribu"},
        {"101000", "seratus satu ribu"},
        {"111000", "seratus sebelas ribu"},
        {"1000000", "satu juta"},
        {"2000000", "dua juta"},
        {"1001001", "satu juta seribu satu"},
        {"1000000000", "satu milyar"},
        {"1000000000000", "satu trilyun"},
        {"123456789012345",
         "seratus dua puluh tiga trilyun empat ratus lima puluh enam milyar tujuh ratus delapan puluh sembilan juta "
         "dua belas ribu tiga ratus empat puluh lima"},
        {"-1500", "seribu lima ratus"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeNumberToWords(Amount::fromText(QString::fromLatin1(c.amount))), QString::fromLatin1(c.words))
            << c.amount;
}

TEST(TextHelpers, FindWindowByCaptionFindsOwnTopLevelWindows)
{
    QWidget info;
    info.setWindowTitle(QStringLiteral("Information"));
    QWidget preview;
    preview.setWindowTitle(QStringLiteral("Print Preview - Laporan Kas"));
    // The text may stand anywhere in the caption, here in the middle. Neither widget is ever
    // shown, so hidden windows must be found too.
    EXPECT_EQ(FindWindowByCaption(QStringLiteral("Laporan")), &preview);
    EXPECT_EQ(FindWindowByCaption(QStringLiteral("Informa")), &info);
    EXPECT_EQ(FindWindowByCaption(QStringLiteral("information")), nullptr);  // case matters
    EXPECT_EQ(FindWindowByCaption(QStringLiteral("Tidak Ada")), nullptr);
    // Every caption contains the empty text, so without a rule of its own this search would return
    // some arbitrary window.
    EXPECT_EQ(FindWindowByCaption(QString()), nullptr);
}

}  // namespace
