// Goal: the statement rules read each layout's cells into the right fields,
// find the virtual-account number where the partner bank puts it, try the
// savings numbers it may stand for in order, and refuse a job text that a
// strange account could bend.
// Method: rows of cells and texts worked by hand; no database.
#include "channels/rules/VaStatement.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace channels::rules;

// Builds one sheet row from column letters, so a case lists just the cells it cares about. The
// letter becomes an index by its distance from 'A': 'C' lands at 2 and 'M' at 12. Letters must be
// capitals from 'A' to 'Q', because the index is used without a range check of its own.
QVector<QVariant> cells(std::initializer_list<std::pair<char, QVariant>> values)
{
    // Seventeen default QVariants, columns A to Q. A column the case doesn't name stays an invalid
    // QVariant, which is how these tests stand for an empty cell.
    QVector<QVariant> row(17);
    for (const auto& [column, v] : values)
        row[column - 'A'] = v;
    return row;
}

// The bank's own account, handed to each row read. The layout 2, 3 and 4 cases expect it back as
// account and alias, while layout 1 takes both from its cells A and E.
const BankAccount kBank{QStringLiteral("7001234567"), QStringLiteral("PT BPR ZENTARA")};

// One layout's input row with the line expected from it. The amounts are kept as text with two
// decimals, so they are compared exactly and not as floating-point numbers.
struct RowCase {
    const char* name;
    int version;
    QVector<QVariant> row;
    QString acc;  // acc_no|acc_alias
    QDate posting;
    // Differs from the posting date just in the layout 1 case, which has a second date in column
    // D. The other layouts' cases fill one date cell and expect it in both fields.
    QDate transfer;
    QString text;
    QString reff;
    QString debit;
    QString kredit;
};

class ReadRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ReadRow, TheLayoutsColumnsFillTheLine)
{
    const RowCase& c = GetParam();
    // The 7 is an arbitrary sheet row number that must come back unchanged in sheetRow.
    const auto line = ReadStatementRow(c.version, c.row, 7, kBank);
    // The read returns an optional, so the test must stop here when there is no line; the checks
    // below dereference it.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->sheetRow, 7);
    // Joining both fields with a bar lets one comparison cover them and show which of the two is
    // wrong.
    EXPECT_EQ(line->acc_no + u'|' + line->acc_alias, c.acc);
    EXPECT_EQ(line->posting_date, c.posting);
    EXPECT_EQ(line->transfer_date, c.transfer);
    EXPECT_EQ(line->statementText, c.text);
    EXPECT_EQ(line->reff_no, c.reff);
    EXPECT_EQ(line->debit.toSql(2), c.debit);
    EXPECT_EQ(line->kredit.toSql(2), c.kredit);
    // A cell that fails to read still gives a line, so the fields alone don't prove success; the
    // refusal text must be empty as well.
    EXPECT_TRUE(line->unreadable.isEmpty()) << line->unreadable.toStdString();
}

// One case for each layout. Some cells are decoys: "9" in column J of layout 1, "X" in column A of
// layout 2 and "not this" in column F of layout 4 must not reach a checked field. In layout 4 the
// reference cell is the number 4711.0 and must read as "4711", without a decimal part. The names
// become part of the test names, so they must stay unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Statement, ReadRow,
    ::testing::Values(RowCase{"Versi1", 1,
                              cells({{'A', QStringLiteral("123")},
                                     {'C', QStringLiteral("18/03/2024")},
                                     {'D', QStringLiteral("16/03/2024")},
                                     {'E', QStringLiteral("OPS")},
                                     {'F', QStringLiteral("KET")},
                                     {'G', QStringLiteral("R1")},
                                     {'H', QStringLiteral("")},
                                     {'I', QStringLiteral("1,250,000.50")},
                                     {'J', QStringLiteral("9")}}),
                              QStringLiteral("123|OPS"), QDate(2024, 3, 18), QDate(2024, 3, 16), QStringLiteral("KET"),
                              QStringLiteral("R1"), QStringLiteral("0.00"), QStringLiteral("1250000.50")},
                      // Version 2: a date and time with the month's English abbreviation.
                      RowCase{"Versi2", 2,
                              cells({{'A', QStringLiteral("X")},
                                     {'B', QStringLiteral("05-Feb-2018 10:20:30")},
                                     {'F', QStringLiteral("KET")},
                                     {'I', QStringLiteral("R2")},
                                     {'K', QStringLiteral("10.00")},
                                     {'M', QStringLiteral("0")}}),
                              QStringLiteral("7001234567|PT BPR ZENTARA"), QDate(2018, 2, 5), QDate(2018, 2, 5), QStringLiteral("KET"),
                              QStringLiteral("R2"), QStringLiteral("10.00"), QStringLiteral("0.00")},
                      RowCase{"Versi3", 3,
                              cells({{'B', QStringLiteral("01/12/2023")},
                                     {'F', QStringLiteral("KET")},
                                     {'I', QStringLiteral("R3")},
                                     {'M', QStringLiteral("75,000")}}),
                              QStringLiteral("7001234567|PT BPR ZENTARA"), QDate(2023, 12, 1), QDate(2023, 12, 1), QStringLiteral("KET"),
                              QStringLiteral("R3"), QStringLiteral("0.00"), QStringLiteral("75000.00")},
                      // Version 4 from a workbook whose cells hold a date and numbers.
                      RowCase{"Versi4", 4,
                              cells({{'B', QDate(2024, 3, 15)},
                                     {'E', QStringLiteral("KET")},
                                     {'F', QStringLiteral("not this")},
                                     {'H', 4711.0},
                                     {'J', 0.0},
                                     {'L', 125000.5}}),
                              QStringLiteral("7001234567|PT BPR ZENTARA"), QDate(2024, 3, 15), QDate(2024, 3, 15), QStringLiteral("KET"),
                              QStringLiteral("4711"), QStringLiteral("0.00"), QStringLiteral("125000.50")}),
    [](const auto& info) { return std::string(info.param.name); });

// The deciding cell is A in layout 1 and B in layout 4. It settles just whether there is a line; a
// line whose date or amount can't be read is still returned, with the trouble described in its
// refusal text.
TEST(VaStatementRules, ARowIsALineOnlyWhenItsDecidingCellHoldsSomething)
{
    // A date in column C doesn't make a line in layout 1 while column A is empty.
    EXPECT_FALSE(ReadStatementRow(1, cells({{'C', QStringLiteral("18/03/2024")}}), 2, kBank));
    EXPECT_TRUE(ReadStatementRow(1, cells({{'A', QStringLiteral("1")}}), 2, kBank));
    // Column A, which decides in layout 1, counts for nothing here: without B, even a row with an
    // amount in L is skipped.
    EXPECT_FALSE(ReadStatementRow(4, cells({{'A', QStringLiteral("1")}, {'L', QStringLiteral("5")}}), 2, kBank));
    EXPECT_FALSE(ReadStatementRow(7, cells({{'B', QStringLiteral("18/03/2024")}}), 2, kBank));  // no such layout
    // Dates and amounts that cannot be read are named, never guessed.
    EXPECT_EQ(ReadStatementRow(4, cells({{'B', QStringLiteral("2024-03-18")}}), 2, kBank)->unreadable,
              QStringLiteral("kolom B : tanggal tidak terbaca (2024-03-18)"));
    // The month-name form needs its time part, so a bare "18-Mar-2024" is refused although the day
    // itself exists.
    EXPECT_EQ(ReadStatementRow(2, cells({{'B', QStringLiteral("18-Mar-2024")}}), 2, kBank)->unreadable,
              QStringLiteral("kolom B : tanggal tidak terbaca (18-Mar-2024)"));
    // The date is good here, so the refusal names the amount alone. Dots can't group thousands:
    // "1.250.000" is refused and not taken as 1.25 or 1250000.
    EXPECT_EQ(ReadStatementRow(4, cells({{'B', QStringLiteral("18/03/2024")}, {'L', QStringLiteral("1.250.000")}}), 2, kBank)->unreadable,
              QStringLiteral("kolom L : jumlah tidak terbaca (1.250.000)"));
}

// An amount cell reads only in the layout's form ("," groups of three, "."
// with at most two decimals): another locale's form or a third decimal is
// named with its column, never posted rounded.
TEST(VaStatementRules, AmountCellsReadOneWayOrAreNamed)
{
    struct Case {
        const char* name;
        QVariant cell;
        const char* amount;  // empty: refused
    };
    // A blank cell is a valid zero, unlike an unreadable one. The number 1000.555 is refused just
    // like the text "1,000.555", so a workbook's numeric cell gets no silent rounding either.
    // "1,00,000.00" fails on its middle group of two digits, and 9.5e14 is above the limit of
    // 922,337,203,685,477.
    const Case cases[] = {
        {"grouped", QStringLiteral("1,234,567.89"), "1234567.89"},
        {"plain", QStringLiteral("1000.5"), "1000.50"},
        {"blank", QString(), "0.00"},
        {"number", 125000.5, "125000.50"},
        {"other_locale", QStringLiteral("1.234,56"), ""},
        {"three_decimals", QStringLiteral("1,000.555"), ""},
        {"three_decimals_number", 1000.555, ""},
        {"bad_grouping", QStringLiteral("1,00,000.00"), ""},
        {"letters", QStringLiteral("Rp 1,000"), ""},
        {"past_the_money_type", 9.5e14, ""},
        {"not_a_number", std::numeric_limits<double>::quiet_NaN(), ""},
        {"infinite", std::numeric_limits<double>::infinity(), ""},
    };
    for (const Case& c : cases) {
        // Layout 4 takes its credit from column L. The date in B is valid, so a refusal can come
        // just from the amount under test.
        const auto line = ReadStatementRow(4, cells({{'B', QStringLiteral("18/03/2024")}, {'L', c.cell}}), 9, kBank);
        ASSERT_TRUE(line) << c.name;
        // Tests the first character: an empty expected amount marks a case that must be refused.
        if (*c.amount) {
            EXPECT_TRUE(line->unreadable.isEmpty()) << c.name << " " << line->unreadable.toStdString();
            EXPECT_EQ(line->kredit.toSql(2), QString::fromLatin1(c.amount)) << c.name;
        } else {
            // Compares the start alone, because what follows differs by case: the cell's own
            // content and, for an amount past the limit, the limit too.
            EXPECT_TRUE(line->unreadable.startsWith(QStringLiteral("kolom L : jumlah tidak terbaca ("))) << c.name << " "
                                                                                                         << line->unreadable.toStdString();
        }
    }
}

// A date typed as text reads only as dd/mm/yyyy with a four-digit year
// (a time after it is the statement's own); a short, long or negative year
// is refused, not read as the year 24, 2024 or -1.
TEST(VaStatementRules, TextDatesReadOneWay)
{
    struct Case {
        const char* text;
        QDate date;  // invalid: refused
    };
    // Slashes and hyphens both work, but day and month need two digits, so "5/3/2024" is refused.
    // "31/02/2024" has the right form but names no real day. "15/03/0024" has four year digits,
    // yet the year 24 lies outside 1900 to 9999.
    const Case cases[] = {
        {"15/03/2024", QDate(2024, 3, 15)}, {"15-03-2024", QDate(2024, 3, 15)}, {"15/03/2024 10:11:12", QDate(2024, 3, 15)},
        {"15/03/24", QDate()},              {"15/03/20245", QDate()},           {"15/03/-001", QDate()},
        {"31/02/2024", QDate()},            {"5/3/2024", QDate()},              {"15/03/0024", QDate()},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> got = ReadDmyDate(QString::fromLatin1(c.text));
        // An empty result becomes an invalid QDate, the same value the table uses for a refusal,
        // so one comparison serves both kinds of case.
        EXPECT_EQ(got.value_or(QDate()), c.date) << c.text;
    }
    // A cell that already holds a date skips the text form and comes back as it is.
    EXPECT_EQ(ReadDmyDate(QVariant(QDate(2024, 3, 15))), QDate(2024, 3, 15));
    // "-001" is four characters wide like a proper year, so checking the width alone would let it
    // through.
    EXPECT_EQ(ReadMonthNameDate(QStringLiteral("15-MAR--001 10:11:12")), std::nullopt);
}

// Goal: a statement's date is read whole, in its layout's form, and only
// within the years the bank's columns hold; an amount only within what the
// money type holds. A refused cell is named with its column, as the file
// holds it, and with the limit when the limit is what it passes:
// "15-Mar-99999" was read as the year 9999. Method: rows of the layouts with
// such cells.
TEST(VaStatementRules, DatesAndAmountsPastTheirLimitsAreNamedWithTheLimit)
{
    // One bad or borderline cell set into an otherwise good row, with the exact refusal text
    // expected for it.
    struct Case {
        const char* name;
        int version;
        char column;
        QVariant cell;
        // Valid also in the refused amount cases: a bad amount must not keep the posting date from
        // being read. It is invalid where the date itself is refused.
        QDate date;              // read: the posting date
        const char* unreadable;  // refused: the row's refusal
    };
    // The year limit is added just when the year is what fails: 1899 and 99999 get it, while 31
    // February, day 00 and the month "Mrt" don't. The numeric cell is reported as
    // 12345678901234568, not ending in 567, because a double of that size holds just even whole
    // numbers.
    const Case cases[] = {
        {"monthName", 2, 'B', QStringLiteral("05-Feb-2018 10:20:30"), QDate(2018, 2, 5), ""},
        {"monthNameUpperCase", 2, 'B', QStringLiteral("29-FEB-2024 00:00:00"), QDate(2024, 2, 29), ""},
        {"fifthYearDigit", 2, 'B', QStringLiteral("15-Mar-99999 10:00:00"), QDate(),
         "kolom B : tanggal tidak terbaca (15-Mar-99999 10:00:00), tahun harus 1900 s/d 9999"},
        {"noSuchDay", 2, 'B', QStringLiteral("31-Feb-2024 10:00:00"), QDate(), "kolom B : tanggal tidak terbaca (31-Feb-2024 10:00:00)"},
        {"dayZero", 2, 'B', QStringLiteral("00-Jan-2024 10:00:00"), QDate(), "kolom B : tanggal tidak terbaca (00-Jan-2024 10:00:00)"},
        {"beforeTheSheetsYears", 2, 'B', QStringLiteral("15-Mar-1899 10:00:00"), QDate(),
         "kolom B : tanggal tidak terbaca (15-Mar-1899 10:00:00), tahun harus 1900 s/d 9999"},
        {"noSuchMonth", 2, 'B', QStringLiteral("15-Mrt-2024 10:00:00"), QDate(), "kolom B : tanggal tidak terbaca (15-Mrt-2024 10:00:00)"},
        {"dayMonthYear", 1, 'C', QStringLiteral("15/03/99999"), QDate(), "kolom C : tanggal tidak terbaca (15/03/99999), tahun harus 1900 s/d 9999"},
        {"seventeenDigits", 2, 'M', QStringLiteral("12345678901234567"), QDate(2024, 3, 15),
         "kolom M : jumlah tidak terbaca (12345678901234567), jumlah harus di bawah 922,337,203,685,477"},
        {"seventeenDigitsGrouped", 2, 'K', QStringLiteral("12,345,678,901,234,567.00"), QDate(2024, 3, 15),
         "kolom K : jumlah tidak terbaca (12,345,678,901,234,567.00), jumlah harus di bawah 922,337,203,685,477"},
        {"seventeenDigitsNumberCell", 4, 'L', 1.2345678901234567e16, QDate(2024, 3, 15),
         "kolom L : jumlah tidak terbaca (12345678901234568), jumlah harus di bawah 922,337,203,685,477"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The posting date sits in C in layout 1 and in B in the other layouts used here.
        const char dateColumn = c.version == 1 ? 'C' : 'B';
        // A makes the row a line in layout 1 and D gives that layout a good transfer date, so
        // neither can add a refusal of its own.
        QVector<QVariant> row = cells({{'A', QStringLiteral("1")}, {'D', QDate(2024, 3, 15)}});
        // Layout 2 gets its date as text with a time, the form its reader expects; the others get
        // a real date cell.
        row[dateColumn - 'A'] = c.version == 2 ? QVariant(QStringLiteral("15-Mar-2024 08:00:00")) : QVariant(QDate(2024, 3, 15));
        // Must come after the good date is set. When the case tests the date column, its cell
        // replaces that date; when it tests K, L or M, the good date stays.
        row[c.column - 'A'] = c.cell;
        const auto line = ReadStatementRow(c.version, row, 2, kBank);
        ASSERT_TRUE(line);
        // Comparing the whole text also proves that no other cell of the row was refused.
        EXPECT_EQ(line->unreadable, QString::fromLatin1(c.unreadable));
        if (c.date.isValid())
            EXPECT_EQ(line->posting_date, c.date);
    }
    // The date reader refuses the year by itself, so the protection doesn't depend on the row
    // reader around it.
    EXPECT_EQ(ReadMonthNameDate(QStringLiteral("15-Mar-99999 10:00:00")), std::nullopt);
}

// The key is a fixed window of twelve characters after the first 25, trimmed of blanks.
// "001200001" plus three spaces fills the window and gives the nine digits, and " 0012" gives
// "0012" although the text ends before the window does. A text of 25 characters or fewer has no
// key.
TEST(VaStatementRules, TheKeyIsCharacters26To37OfTheDescription)
{
    const QString text25 = QStringLiteral("SETORAN VIA VA BANK MITRA");
    // Guards the test's own data: a prefix of another length would shift the window and make the
    // cases below misleading.
    ASSERT_EQ(text25.size(), 25);
    EXPECT_EQ(VirtualAccountKey(text25 + QStringLiteral("883001000101 TRANSFER")), QStringLiteral("883001000101"));
    EXPECT_EQ(VirtualAccountKey(text25 + QStringLiteral("001200001   TRANSFER")), QStringLiteral("001200001"));
    EXPECT_EQ(VirtualAccountKey(text25 + QStringLiteral(" 0012")), QStringLiteral("0012"));
    EXPECT_EQ(VirtualAccountKey(text25), QString());
    EXPECT_EQ(VirtualAccountKey(QStringLiteral("PENDEK")), QString());
}

// Whole lists are compared, so the order is checked along with the values; a caller that takes the
// first match depends on it. The first candidate is the key without its first three digits:
// "880199000123" gives "199000123".
TEST(VaStatementRules, SavingsCandidatesInTheOrderTheyAreTried)
{
    EXPECT_EQ(SavingsCandidates(QStringLiteral("880199000123")),
              (QStringList{QStringLiteral("199000123"), QStringLiteral("01X000123"), QStringLiteral("880A99000123")}));
    EXPECT_EQ(SavingsCandidates(QStringLiteral("011230000077")),
              (QStringList{QStringLiteral("230000077"), QStringLiteral("12P0000077"), QStringLiteral("01ABP0000077")}));
    // No key means nothing to look up, so the list is empty and doesn't hold an empty number.
    EXPECT_EQ(SavingsCandidates(QString()), QStringList());
    EXPECT_FALSE(MatchesSavings(1));
    EXPECT_FALSE(MatchesSavings(2));
    EXPECT_TRUE(MatchesSavings(3));
    EXPECT_TRUE(MatchesSavings(4));
}

TEST(VaStatementRules, TextsOfAMatchedLine)
{
    // The transfer date comes first and the posting date second. When they are equal there is
    // nothing to add.
    EXPECT_EQ(TransferSuffix(QDate(2024, 3, 18), QDate(2024, 3, 18)), QString());
    // The suffix names the transfer date and carries its own leading space, because the
    // descriptions append it directly after their last field.
    EXPECT_EQ(TransferSuffix(QDate(2024, 3, 15), QDate(2024, 3, 18)), QStringLiteral(" (Trf tgl 15/03/2024)"));
    EXPECT_EQ(LoanLineDescription(QStringLiteral("001.200001"), QStringLiteral("BUDI"), QStringLiteral("001.000102"), QString()),
              QStringLiteral("MVA No PK : 001.200001, an : BUDI, Rek Tab No : 001.000102"));
    EXPECT_EQ(SavingsLineDescription(QStringLiteral("001.000101"), QStringLiteral("ANI"), QStringLiteral(" (Trf tgl 15/03/2024)")),
              QStringLiteral("MVA Rek Tab No : 001.000101, an : ANI (Trf tgl 15/03/2024)"));
}

TEST(VaStatementRules, TheLastWorkingDaySkipsHolidays)
{
    // Qt numbers the days from Monday as 1, so 6 and 7 are Saturday and Sunday.
    const auto weekend = [](const QDate& d) { return d.dayOfWeek() >= 6; };
    // The search starts on the day before the given date and steps back while the predicate calls
    // the day a holiday: from Monday the 18th past the 17th and 16th to Friday the 15th.
    EXPECT_EQ(LastWorkingDay(QDate(2024, 3, 18), weekend), QDate(2024, 3, 15));  // Monday: Friday
    EXPECT_EQ(LastWorkingDay(QDate(2024, 3, 19), weekend), QDate(2024, 3, 18));
    // With Friday a holiday as well, the same search must go one step further, to Thursday the
    // 14th.
    const auto andFriday = [&](const QDate& d) { return weekend(d) || d == QDate(2024, 3, 15); };
    EXPECT_EQ(LastWorkingDay(QDate(2024, 3, 18), andFriday), QDate(2024, 3, 14));
    const std::vector<QDate> dates{QDate(2024, 3, 18), QDate(2024, 3, 15), QDate(2024, 3, 14)};
    // Strictly before: the line dated the 15th itself doesn't count, so the answer is the
    // zero-based index 2, the line of the 14th.
    EXPECT_EQ(FirstLinePostedBefore(dates, QDate(2024, 3, 15)), std::optional<size_t>(2));
    // The oldest line is dated the limit day itself, so nothing qualifies and the result is empty,
    // not an index past the end.
    EXPECT_EQ(FirstLinePostedBefore(dates, QDate(2024, 3, 14)), std::nullopt);
}

TEST(VaStatementRules, AJobTextTakesOnlyPlainCodes)
{
    EXPECT_EQ(JournalJobCall(QStringLiteral("bank"), 42), QStringLiteral("CALL bank.sp_posting_jurnal_mva(\"MVA\", 42)"));
    // The third argument joins the code "001" and the date as yyyymmdd into '00120240315'. The
    // last one, 701, stands in the call without quotes, so it has to be a plain number.
    EXPECT_EQ(AutoDebitJobCall(QStringLiteral("bank"), QStringLiteral("001.200001"), QDate(2024, 3, 18), QStringLiteral("001"),
                               QDate(2024, 3, 15), QStringLiteral("701")),
              std::optional<QString>(QStringLiteral("CALL bank.sp_autodebet_rekening ('001.200001','2024-03-18','00120240315',701);")));
    // Quotes and semicolons, an empty account and a mere space are each refused outright. The dot
    // in "001.200001" is allowed, as the call above shows. Nothing is escaped or repaired: the
    // caller gets no text at all.
    for (const char* account : {"001'); DROP TABLE kredit; --", "", "001 200001"})
        EXPECT_FALSE(AutoDebitJobCall(QStringLiteral("bank"), QString::fromLatin1(account), QDate(2024, 3, 18), QStringLiteral("001"),
                                      QDate(2024, 3, 15), QStringLiteral("701")))
            << account;
    // The same rule holds for the office code, which also ends up between quotes.
    EXPECT_FALSE(AutoDebitJobCall(QStringLiteral("bank"), QStringLiteral("001.200001"), QDate(2024, 3, 18), QStringLiteral("0'1"),
                                  QDate(2024, 3, 15), QStringLiteral("701")));
    // This value has no quotes around it, so "1 OR 1" would become part of the statement if it
    // were let through.
    EXPECT_FALSE(AutoDebitJobCall(QStringLiteral("bank"), QStringLiteral("001.200001"), QDate(2024, 3, 18), QStringLiteral("001"),
                                  QDate(2024, 3, 15), QStringLiteral("1 OR 1")));
}

}  // namespace
