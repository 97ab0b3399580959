// Goal: the text helpers slice and search with 1-based positions and give
// sensible results at and past the ends of the text, as screens rely on when
// they cut field values without checking lengths.
#include "core/TextUtils.h"

#include <gtest/gtest.h>

namespace {

// These tests fix the edge behaviour of the small text functions: blanks, slices, positions,
// padding, replacing, delimited lists and the character shift. Out-of-range counts and positions
// are expected to give a defined text or zero, not an error. Tables are used where many inputs
// share one check, and single expectations where each case has its own point. No state passes
// between the tests.
TEST(TextUtils, IsBlankIgnoresBlanksAndControlCharacters)
{
    EXPECT_TRUE(IsBlank(QString()));
    EXPECT_TRUE(IsBlank(QStringLiteral(" \t \t ")));
    // U+0001 is not white space to Qt, so QString::trimmed alone would leave it and the text would
    // not count as blank.
    EXPECT_TRUE(IsBlank(QStringLiteral("\r\n\x01")));
    EXPECT_FALSE(IsBlank(QStringLiteral("  x  ")));
    EXPECT_FALSE(IsBlank(QStringLiteral("0")));
}

// The result is computed while the table is built, so one loop can check functions with different
// parameters; the name tells which call failed.
struct SliceCase {
    const char* name;
    QString result;
    const char* expected;
};

TEST(TextUtils, SlicesAtAndPastTheEnds)
{
    const QString abc = QStringLiteral("abc");
    // MidText raises a count below 1 to 1 and cuts a count that is too large to what is left: from
    // position 2 of "abc", 0 gives "b" and 5 gives "bc". A start past the end gives empty text
    // whatever the count.
    const SliceCase cases[] = {
        {"Left 2", LeftText(abc, 2), "ab"},
        {"Left longer than text", LeftText(abc, 9), "abc"},
        {"Left 0", LeftText(abc, 0), ""},
        {"Left negative", LeftText(abc, -1), ""},
        {"Right 2", RightText(abc, 2), "bc"},
        {"Right longer than text", RightText(abc, 9), "abc"},
        {"Right 0", RightText(abc, 0), ""},
        {"Mid 2,1", MidText(abc, 2, 1), "b"},
        {"Mid count 0 takes one", MidText(abc, 2, 0), "b"},
        {"Mid count negative takes one", MidText(abc, 1, -3), "a"},
        {"Mid count cut to the rest", MidText(abc, 2, 5), "bc"},
        {"Mid from past the end", MidText(abc, 4, 5), ""},
        {"Mid from past the end, count 0", MidText(abc, 4, 0), ""},
        {"Mid of empty text", MidText(QString(), 1, 0), ""},
        {"TextFrom 2", TextFrom(abc, 2), "bc"},
        {"TextFrom last", TextFrom(abc, 3), "c"},
        {"TextFrom past the end", TextFrom(abc, 4), ""},
        {"TextFrom 0 is whole", TextFrom(abc, 0), "abc"},
    };
    // QString compares null and empty as equal, so these rows do not tell which of the two a
    // function returns.
    for (const SliceCase& c : cases)
        EXPECT_EQ(c.result, QString::fromUtf8(c.expected)) << c.name;
}

TEST(TextUtils, PositionsAreOneBasedAndZeroWhenAbsent)
{
    // The sought text comes first and the searched text second; swapped arguments would compile
    // just as well.
    EXPECT_EQ(PosText(QStringLiteral("-"), QStringLiteral("a-b-c")), 2);
    EXPECT_EQ(LastPos(QStringLiteral("-"), QStringLiteral("a-b-c")), 4);
    EXPECT_EQ(LastPos(QStringLiteral("-"), QStringLiteral("abc")), 0);
    EXPECT_EQ(PosText(QStringLiteral("bc"), QStringLiteral("abcbc")), 2);
    EXPECT_EQ(LastPos(QStringLiteral("bc"), QStringLiteral("abcbc")), 4);
    EXPECT_EQ(PosText(QStringLiteral("x"), QStringLiteral("abc")), 0);
    // QString::indexOf finds an empty text at index 0, which would become position 1 here. The
    // helpers must report it as absent instead.
    EXPECT_EQ(PosText(QString(), QStringLiteral("abc")), 0);
    EXPECT_EQ(LastPos(QString(), QStringLiteral("abc")), 0);
}

TEST(TextUtils, BuildsPaddedAndRepeatedText)
{
    EXPECT_EQ(RepeatChar(u'*', 6), QStringLiteral("******"));
    EXPECT_EQ(RepeatChar(u'*', 0), QString());
    EXPECT_EQ(RepeatChar(u'*', -2), QString());
    EXPECT_EQ(ZeroPad(7, 3), QStringLiteral("007"));
    // The width is a minimum, so a longer number is never cut.
    EXPECT_EQ(ZeroPad(1234, 2), QStringLiteral("1234"));
    EXPECT_EQ(ZeroPad(0, 2), QStringLiteral("00"));
    // The minus sign counts towards the width: -5 in width 3 has room for one zero.
    EXPECT_EQ(ZeroPad(-5, 3), QStringLiteral("-05"));
    EXPECT_EQ(BoolToFlag(true), QStringLiteral("1"));
    EXPECT_EQ(BoolToFlag(false), QStringLiteral("0"));
}

TEST(TextUtils, IsDigitsAcceptsOnlyAsciiDigits)
{
    // Empty text passes, so a caller that needs a number must test for emptiness separately.
    EXPECT_TRUE(IsDigits(QString()));
    EXPECT_TRUE(IsDigits(QStringLiteral("0123456789")));
    EXPECT_FALSE(IsDigits(QStringLiteral("12 3")));
    EXPECT_FALSE(IsDigits(QStringLiteral("-1")));
    EXPECT_FALSE(IsDigits(QStringLiteral("1.5")));
    // QChar::isDigit accepts these characters, so the helper has to compare with '0' to '9'
    // itself.
    EXPECT_FALSE(IsDigits(QString::fromUtf8("\u0661\u0662")));  // Arabic-Indic digits
}

TEST(TextUtils, ReplacesFirstOrEveryOccurrence)
{
    EXPECT_EQ(ReplaceFirst(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+")),
              QStringLiteral("a+b-c"));
    EXPECT_EQ(ReplaceFirst(QStringLiteral("abc"), QStringLiteral("bc"), QString()),
              QStringLiteral("a"));
    EXPECT_EQ(ReplaceChars(QStringLiteral("1,234,567"), QStringLiteral(","), QString()),
              QStringLiteral("1234567"));
    // The replacement contains the sought text. Each quote is doubled once and the inserted ones
    // are not searched again, or the replacing would never end.
    EXPECT_EQ(ReplaceChars(QStringLiteral("O'Neil's"), QStringLiteral("'"), QStringLiteral("''")),
              QStringLiteral("O''Neil''s"));
    EXPECT_EQ(ReplaceChars(QStringLiteral("abc"), QString(), QStringLiteral("x")),
              QStringLiteral("abc"));
}

TEST(TextUtils, DelimitedLists)
{
    const QString semi = QStringLiteral(";");
    // The count is the number of delimiters plus one, so empty text still has one item and "a;;"
    // has three.
    EXPECT_EQ(CountItems(QString(), semi), 1);
    EXPECT_EQ(CountItems(QStringLiteral("a;b;c"), semi), 3);
    EXPECT_EQ(CountItems(QStringLiteral("a;;"), semi), 3);

    // Trimming depends on the place: in "a; b ; c " item 2 comes back as "b" but item 3 as " c ".
    // Whoever compares a last item has to allow for its blanks.
    const struct {
        const char* list;
        int n;
        const char* expected;
    } cases[] = {
        {"a; b;c", 1, "a"},
        {"a; b;c", 2, "b"},          // trimmed
        {"a; b;c", 3, "c"},
        {"a;b", 5, "b"},             // past the end: the last item
        {"a; b ; c ", 3, " c "},     // the last item comes back untrimmed
        {"a; b ; c ", 2, "b"},
        {" whole ", 1, " whole "},   // no delimiter: the list itself
        {"", 1, ""},
        {"a;;c", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetItem(QString::fromUtf8(c.list), c.n, semi), QString::fromUtf8(c.expected))
            << c.list << " item " << c.n;
    EXPECT_EQ(GetItem(QStringLiteral("x||y||z"), 2, QStringLiteral("||")), QStringLiteral("y"));
}

TEST(TextUtils, CharacterShiftIsReversible)
{
    // The samples cover empty text, codes at both ends of the Latin-1 range, which wrap, and a
    // character beyond it, which must survive both directions.
    const QString samples[] = {QStringLiteral("Rahasia123"), QString(),
                               QString::fromLatin1("\xff\xfe\x01 ~"),
                               QString::fromUtf8("José ☃")};
    // 0 and 256 are whole turns, and 300 equals 44 modulo 256, so amounts above one turn must be
    // reduced the same way in both functions.
    for (int amount : {0, 1, 7, 200, 255, 256, 300}) {
        for (const QString& s : samples) {
            EXPECT_EQ(ShiftCharsDown(ShiftCharsUp(s, amount), amount), s) << amount;
            EXPECT_EQ(ShiftCharsUp(ShiftCharsDown(s, amount), amount), s) << amount;
        }
    }
    // The round trips would also pass if neither function changed anything, so these lines fix
    // direction and size. 255 + 2 is 257, which wraps to 1.
    EXPECT_EQ(ShiftCharsUp(QStringLiteral("abc"), 1), QStringLiteral("bcd"));
    EXPECT_EQ(ShiftCharsUp(QString::fromLatin1("\xff"), 2), QString(QChar(1)));  // modulo 256
    EXPECT_EQ(ShiftCharsDown(QString(QChar(1)), 2), QString::fromLatin1("\xff"));
    // Beyond Latin-1 there is no modulo-256 code to move to; left as is.
    EXPECT_EQ(ShiftCharsUp(QString::fromUtf8("☃"), 3), QString::fromUtf8("☃"));
}

}  // namespace
