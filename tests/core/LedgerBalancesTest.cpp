// Goal: every balance equals a direct sum of the journal lines (signed by the
// account's side, plus the year-end closing journal where the rules add it),
// snapshots are used exactly where the start mode says, and no call changes
// what a later call answers. The expected values are computed here in C++
// from the lines read back one by one, not by the statement under test.
#include "core/DataModule.h"
#include "core/MyWuxLib.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/TestDb.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// One journal line with its master's date, office and journal code joined in, so the expected sums
// can be computed in C++ without a further query. SetUpTestSuite fills these from the tables, and
// movement() and closing() add them up.
struct Line {
    QDate tgl;
    QString kantor;
    QString jurnal;
    QString perk;
    Amount debet;
    Amount kredit;
};

// The chart as the expectations know it: which detail accounts an item
// stands for, each account's side, the income accounts.
const QHash<QString, QStringList> kExpansion = {
    {"1", {"10101", "10102", "102"}}, {"101", {"10101", "10102"}}, {"10101", {"10101"}}, {"10102", {"10102"}},
    {"102", {"102"}}, {"2", {"201"}}, {"201", {"201"}}, {"3", {"301"}}, {"301", {"301"}}, {"4", {"401"}},
    {"401", {"401"}}, {"5", {"501"}}, {"501", {"501"}}, {"999", {"999"}}};
// An account missing here is treated as credit side by movement(), so a new debit account must be
// added here as well as to the chart. For 10101 a debit raises the balance, for 201 a credit does.
const QStringList kDebitSide = {"10101", "10102", "102", "501"};

// Loads the chart, offices and journals once per suite and keeps the lines in a static vector,
// while the snapshot table is emptied before each test. The static helpers compute the expected
// values from that vector alone; the tests read the journals but do not change them.
class LedgerBalances : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::TestDb& db = ztest::testDb();
        const QString s = DbName;
        db.exec(QStringLiteral("DELETE FROM %1.perkiraan").arg(s));
        // kExpansion and kDebitSide repeat this tree and its D/K column by hand, so a change here
        // needs the same change there. Account 999 is left out on purpose of the insert: journal
        // lines are posted to it, yet it must count 0.
        db.exec(QStringLiteral(
                    "INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) VALUES "
                    "('1','HARTA','','G','HARTA','D'), ('101','KAS','1','G','HARTA','D'), ('10101','KAS TELLER','101','D','HARTA','D'), "
                    "('10102','KAS KHASANAH','101','D','HARTA','D'), ('102','GIRO BI','1','D','HARTA','D'), "
                    "('2','KEWAJIBAN','','G','KEWAJIBAN','K'), ('201','TABUNGAN','2','D','KEWAJIBAN','K'), "
                    "('3','MODAL','','G','MODAL','K'), ('301','LABA DITAHAN','3','D','MODAL','K'), "
                    "('4','PENDAPATAN','','G','PENDAPATAN','K'), ('401','PENDAPATAN BUNGA','4','D','PENDAPATAN','K'), "
                    "('5','BIAYA','','G','BIAYA','D'), ('501','BIAYA BUNGA','5','D','BIAYA','D')")
                    .arg(s));
        // The offices are not deleted first, so IGNORE lets rows that are already there stand when
        // this setup runs again. Office 002 belongs to branch 001 and office 003 is its own
        // branch, which the branch tests rely on.
        db.exec(QStringLiteral("INSERT IGNORE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                               "('002','001','KAS 002'), ('003','003','CABANG 003')").arg(s));
        db.exec(QStringLiteral("DELETE FROM %1.transaksi_detail").arg(s));
        db.exec(QStringLiteral("DELETE FROM %1.transaksi_master").arg(s));
        // 3000 journals over 120 days from 1 December 2023 and three offices,
        // two lines each, amounts with cents; then year-end closing journals.
        db.exec(QStringLiteral(
                    "INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor) "
                    "SELECT seq, 'UMUM', DATE '2023-12-01' + INTERVAL MOD(seq, 120) DAY, ELT(1 + MOD(seq, 3), '001', '002', '003') "
                    "FROM seq_1_to_3000")
                    .arg(s));
        db.exec(QStringLiteral(
                    "INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) "
                    "SELECT seq * 2, seq, ELT(1 + MOD(seq, 5), '10101', '10102', '102', '501', '201'), MOD(seq * 37, 1000) * 1000 + 0.25, 0 "
                    "FROM seq_1_to_3000 UNION ALL "
                    "SELECT seq * 2 + 1, seq, ELT(1 + MOD(seq * 7, 6), '201', '401', '10101', '102', '10102', '999'), 0, "
                    "MOD(seq * 37, 1000) * 1000 + 0.25 FROM seq_1_to_3000")
                    .arg(s));
        // Closing moves income to 301: the debit on 401 empties it and the credit on 301 takes it
        // up. The ids start far above those of the 3000 journals, whose last detail line is 6001,
        // so they cannot collide.
        db.exec(QStringLiteral(
                    "INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor) VALUES "
                    "(9001, 'CLS', '2023-12-31', '001'), (9002, 'CLS', '2023-12-31', '002');"
                    "INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                    "(19001, 9001, '401', 7500000.50, 0), (19002, 9001, '301', 0, 7500000.50), "
                    "(19003, 9002, '401', 1250000, 0), (19004, 9002, '301', 0, 1250000)")
                    .arg(s));

        // No ORDER BY is needed, since the helpers use the lines for sums and filters and the
        // order never matters. The inner join drops a detail line without a master, which the
        // count below would reveal.
        zdb::SqlQuery q(&dm_qln1->MyCon2,
                        QStringLiteral("SELECT m.tgl_trans, m.kode_kantor, m.kode_jurnal, d.kode_perk, d.debet, d.kredit "
                                       "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id")
                            .arg(s));
        ASSERT_TRUE(q.open()) << q.errorText().toStdString();
        // The vector is static and shared with BalanceOfList, which is a suite of its own and runs
        // this setup again. Without the clear the second run would hold 12008 lines and every
        // expected sum would double.
        lines.clear();
        for (q.first(); !q.eof(); q.next())
            lines.push_back({q.date("tgl_trans"), q.text("kode_kantor"), q.text("kode_jurnal"), q.text("kode_perk"),
                             q.amount("debet"), q.amount("kredit")});
        // Two lines for each of the 3000 journals plus four closing lines. The check stops a short
        // load from making the expected and the actual sums agree on too little data.
        ASSERT_EQ(lines.size(), 6004u);
    }

    void SetUp() override
    {
        db = &ztest::testDb();
        // A snapshot left by an earlier test would change what the snapshot modes answer, and the
        // tests that expect a fall back to the journal need this table empty.
        db->exec(QStringLiteral("DELETE FROM %1.neraca_saldo").arg(DbName));
    }

    // Signed movement of one account from the lines: office empty = all.
    static Amount movement(const QString& perk, const QString& office, const QDate& from, const QDate& to)
    {
        if (!kExpansion.contains(perk) || perk == QStringLiteral("999"))
            return Amount();  // not in the chart: counts 0
        Amount debet, kredit;
        for (const Line& l : lines) {
            // Both date bounds are inclusive, and closing journals are not filtered out: they
            // count here as ordinary movement, and closing() may add them a second time.
            if (l.perk == perk && (office.isEmpty() || l.kantor == office) && l.tgl >= from && l.tgl <= to) {
                debet += l.debet;
                kredit += l.kredit;
            }
        }
        return kDebitSide.contains(perk) ? debet - kredit : kredit - debet;
    }
    static Amount upTo(const QString& perk, const QString& office, const QDate& date)
    {
        // 1900 is simply earlier than the first line, 1 December 2023, so the range takes in
        // everything up to and including the date.
        return movement(perk, office, QDate(1900, 1, 1), date);
    }
    // Closing journal of the date: debit sum for income, credit sum otherwise;
    // an office takes the journals whose office code it contains.
    static Amount closing(const QString& perk, const QString& office, const QDate& date)
    {
        Amount sum;
        for (const Line& l : lines) {
            // The date must match exactly, so the closing counts on 31 December and no longer on 1
            // January.
            if (l.jurnal == QStringLiteral("CLS") && l.perk == perk && l.tgl == date && (office.isEmpty() || office.contains(l.kantor)))
                sum += perk == QStringLiteral("401") ? l.debet : l.kredit;
        }
        return sum;
    }
    // Expected value of a whole list. An account reached twice counts twice: "101;10101" gives
    // 10101, 10102 and 10101 again. A blank or unknown item has no expansion and adds nothing.
    static Amount listFromJournal(const QString& list, const QString& office, const QDate& date)
    {
        Amount sum;
        for (const QString& raw : list.split(u';')) {
            const QString item = raw.trimmed();
            for (const QString& perk : kExpansion.value(item))
                sum += upTo(perk, office, date) + closing(perk, office, date);
        }
        return sum;
    }
    // Takes the office before the date, while the placeholders follow the column order with the
    // date first. The balance is text and goes in unquoted, so the cents reach the SQL exactly as
    // written.
    void snapshot(const QString& perk, const QString& office, const QString& date, const QString& saldo)
    {
        db->exec(QStringLiteral("INSERT INTO %1.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir) VALUES ('%2', '%3', '%4', %5)")
                     .arg(DbName, perk, date, office, saldo));
    }

    static inline std::vector<Line> lines;
    ztest::TestDb* db = nullptr;
};

struct ListCase {
    // Becomes the suffix of the test's name, so it must be unique within the list and made of
    // letters, digits or underscores.
    const char* name;
    const char* list;
    const char* office;  // "*": every office
    QDate date;
};

// Uses WithParamInterface and not TestWithParam, because LedgerBalances already derives from Test
// and a second Test base would be ambiguous.
class BalanceOfList : public LedgerBalances, public ::testing::WithParamInterface<ListCase> {};

TEST_P(BalanceOfList, EqualsTheSumOfTheJournalLines)
{
    const ListCase& c = GetParam();
    const QString office = QString::fromLatin1(c.office);
    // The routines take "*" for every office, while the helpers here take an empty string, so the
    // code is translated for the expected side alone.
    const Amount expected = listFromJournal(QString::fromLatin1(c.list), office == QStringLiteral("*") ? QString() : office, c.date);
    EXPECT_EQ(GLBalanceOfList(QString::fromLatin1(c.list), office, c.date, false), expected) << expected.toDisplay().toStdString();
    // Without any stored balance, starting from snapshots falls back to the journal.
    EXPECT_EQ(GLBalanceOfList(QString::fromLatin1(c.list), office, c.date, true), expected);
    // Among other lists in one statement: each list its own sum, the same
    // list twice twice, a blank one 0.
    const QString other = QStringLiteral("101;10101");
    const Amount otherExpected = listFromJournal(other, office == QStringLiteral("*") ? QString() : office, c.date);
    EXPECT_EQ(GLBalancesOfLists({QString::fromLatin1(c.list), QString(), other, QString::fromLatin1(c.list)}, office, c.date, false),
              (QVector<Amount>{expected, Amount(), otherExpected, expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BalanceOfList,
    ::testing::Values(ListCase{"headerAccount", "1", "001", QDate(2024, 1, 15)},
                      ListCase{"severalHeadersAllOffices", "1;2;4", "*", QDate(2024, 3, 31)},
                      ListCase{"detailListedTwice", "101;10101", "002", QDate(2024, 2, 29)},
                      ListCase{"incomeOnClosingDay", "4", "001", QDate(2023, 12, 31)},
                      ListCase{"incomeOnClosingDayAllOffices", "4;3", "*", QDate(2023, 12, 31)},
                      ListCase{"otherOnClosingDay", "301", "002", QDate(2023, 12, 31)},
                      ListCase{"blankItemsIgnored", " 5 ;;201; ", "003", QDate(2024, 2, 10)},
                      ListCase{"beforeAnyLine", "1;2", "001", QDate(2023, 11, 30)},
                      ListCase{"accountNotInChart", "999", "001", QDate(2024, 3, 31)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LedgerBalances, SingleAccountRoutinesAgainstTheLines)
{
    // A mid-month date keeps the start modes apart: the previous month end is 31 January, and
    // February still has lines after the 15th.
    const QDate d(2024, 2, 15);
    EXPECT_EQ(GLBalance(QStringLiteral("10101"), QStringLiteral("001"), d, GLBalanceMode::Journal), upTo("10101", "001", d));
    EXPECT_EQ(GLBalance(QStringLiteral("201"), QString(), d, GLBalanceMode::Journal), upTo("201", "", d));
    // No snapshot at the previous month end: the whole journal.
    EXPECT_EQ(GLBalance(QStringLiteral("201"), QStringLiteral("002"), d, GLBalanceMode::MonthStartSnapshot), upTo("201", "002", d));
    // Asking for the snapshot at the date does not fall back to the journal: with nothing stored
    // the answer is 0.
    EXPECT_EQ(GLBalance(QStringLiteral("201"), QStringLiteral("002"), d, GLBalanceMode::SnapshotAtDate), Amount());

    // The month's movement is of the whole month the date falls in.
    const QDate feb1(2024, 2, 1), feb29(2024, 2, 29);
    // Account 501 in office 003 has February lines on the 7th and the 22nd, so stopping at the
    // 15th would give a different sum.
    EXPECT_EQ(GLMonthMutation(QStringLiteral("501"), QStringLiteral("003"), d, false, QDate()), movement("501", "003", feb1, feb29));
    EXPECT_EQ(ClosingJournalAmount(QStringLiteral("401"), QStringLiteral("001"), QDate(2023, 12, 31)), Amount::fromText(u"7500000.50"));
    // Credits of both closing journals: 7500000.50 in office 001 plus 1250000 in office 002.
    EXPECT_EQ(ClosingJournalAmount(QStringLiteral("301"), QString(), QDate(2023, 12, 31)), Amount::fromText(u"8750000.50"));
    EXPECT_EQ(ClosingJournalAmount(QStringLiteral("401"), QStringLiteral("003"), QDate(2023, 12, 31)), Amount());
    EXPECT_EQ(ClosingJournalAmount(QStringLiteral("401"), QStringLiteral("001"), QDate(2024, 1, 1)), Amount());
}

TEST_F(LedgerBalances, StoredBalancesWhereTheStartModeSaysSo)
{
    // The stored amounts are not derived from the journal, so each result shows whether it came
    // from a snapshot or from the lines.
    snapshot("10101", "001", "2024-01-31", "1000.50");
    snapshot("10101", "002", "2024-01-31", "2000.25");
    snapshot("201", "001", "2024-01-31", "500");
    snapshot("10101", "003", "2023-12-31", "77");

    // The search is strictly before the given date: 1 February finds 31 January, but 31 January
    // does not find itself, and office 001 has nothing earlier.
    EXPECT_EQ(LastBalanceReportDate(QStringLiteral("001"), QDate(2024, 2, 1)), QDate(2024, 1, 31));
    EXPECT_EQ(LastBalanceReportDate(QStringLiteral("001"), QDate(2024, 1, 31)), NoBalanceReportDate());
    EXPECT_EQ(LastBalanceReportDate(QStringLiteral("003"), QDate(2024, 6, 1)), QDate(2023, 12, 31));
    // Over every office the latest date wins, so 31 January is returned although office 003 last
    // stored one in December.
    EXPECT_EQ(LastBalanceReportDate(QStringLiteral("*"), QDate(2024, 6, 1)), QDate(2024, 1, 31));
    EXPECT_EQ(LastBalanceReportDate(QStringLiteral("009"), QDate(2024, 6, 1)), NoBalanceReportDate());

    const QDate d(2024, 2, 15);
    // The list: the latest snapshot on or before the date, as stored.
    EXPECT_EQ(GLBalanceOfList(QStringLiteral("101;201"), QStringLiteral("001"), d, true), Amount::fromText(u"1500.50"));
    // Here a snapshot on the date itself counts, unlike in LastBalanceReportDate.
    EXPECT_EQ(GLBalanceOfList(QStringLiteral("10101"), QStringLiteral("001"), QDate(2024, 1, 31), true), Amount::fromText(u"1000.50"));
    EXPECT_EQ(GLBalancesOfLists({QStringLiteral("101;201"), QStringLiteral("10101")}, QStringLiteral("001"), d, true),
              (QVector<Amount>{Amount::fromText(u"1500.50"), Amount::fromText(u"1000.50")}));
    EXPECT_EQ(GLBalanceOfList(QStringLiteral("10101"), QStringLiteral("001"), d, false), upTo("10101", "001", d));
    EXPECT_EQ(GLBalanceOfList(QStringLiteral("10101"), QStringLiteral("001"), QDate(2024, 1, 30), true), upTo("10101", "001", QDate(2024, 1, 30)));

    // One account from the previous month end onward.
    EXPECT_EQ(GLBalance(QStringLiteral("10101"), QStringLiteral("001"), d, GLBalanceMode::MonthStartSnapshot),
              Amount::fromText(u"1000.50") + movement("10101", "001", QDate(2024, 2, 1), d));
    // The previous month end is now 29 February, which has no snapshot. The one of 31 January is
    // not picked up instead, so the whole journal is summed.
    EXPECT_EQ(GLBalance(QStringLiteral("10101"), QStringLiteral("001"), QDate(2024, 3, 10), GLBalanceMode::MonthStartSnapshot),
              upTo("10101", "001", QDate(2024, 3, 10)));
    // An empty office sums the offices at exactly this date: 1000.50 plus 2000.25. The 77 of
    // office 003 is dated December and stays out.
    EXPECT_EQ(GLBalance(QStringLiteral("10101"), QString(), QDate(2024, 1, 31), GLBalanceMode::SnapshotAtDate), Amount::fromText(u"3000.75"));

    // Month values from the login's snapshot date.
    const QDate jan31(2024, 1, 31), feb1(2024, 2, 1), feb29(2024, 2, 29);
    // In office 001 account 10101 moves in February on the 14th and the 29th, so this result
    // differs from the one that stops at the 15th.
    EXPECT_EQ(GLMonthMutation(QStringLiteral("10101"), QStringLiteral("001"), d, true, jan31),
              Amount::fromText(u"1000.50") + movement("10101", "001", feb1, feb29));
    // With the date on the last day of the month the stored balance is expected alone, without
    // February's movement.
    EXPECT_EQ(GLMonthMutation(QStringLiteral("10101"), QStringLiteral("001"), feb29, true, jan31), Amount::fromText(u"1000.50"));
    EXPECT_EQ(GLMutationOfList(QStringLiteral("101;2"), QStringLiteral("001"), d, jan31),
              Amount::fromText(u"1500.50") + movement("10101", "001", feb1, feb29) + movement("10102", "001", feb1, feb29)
                  + movement("201", "001", feb1, feb29));

    // A branch: its offices summed, each from the branch's snapshot.
    EXPECT_EQ(GLBalanceByBranch(QStringLiteral("001"), QStringLiteral("10101"), d, true), Amount::fromText(u"3000.75"));
    EXPECT_EQ(GLMutationByBranch(QStringLiteral("001"), QStringLiteral("10101"), d, jan31),
              Amount::fromText(u"3000.75") + movement("10101", "001", feb1, feb29) + movement("10101", "002", feb1, feb29));
    // Every office: branch 003 starts from its own (December) snapshot.
    EXPECT_EQ(GLBalanceByBranch(QStringLiteral("*"), QStringLiteral("10101"), d, true), Amount::fromText(u"3077.75"));
}

TEST_F(LedgerBalances, BranchesSumTheirOfficesInOneGo)
{
    const QDate d(2024, 3, 5);
    const QString list = QStringLiteral("1;2;4;5");
    EXPECT_EQ(GLBalanceByBranch(QStringLiteral("001"), list, d, false),
              listFromJournal(list, "001", d) + listFromJournal(list, "002", d));
    EXPECT_EQ(GLBalanceByBranch(QStringLiteral("*"), list, d, false),
              listFromJournal(list, "001", d) + listFromJournal(list, "002", d) + listFromJournal(list, "003", d));
    const QDate closingDay(2023, 12, 31);
    EXPECT_EQ(GLBalanceByBranch(QStringLiteral("*"), QStringLiteral("4"), closingDay, false),
              listFromJournal("4", "", closingDay));
    // A branch without offices is taken as an office code; a blank list is 0.
    EXPECT_EQ(GLBalanceByBranch(QStringLiteral("009"), list, d, false), Amount());
    EXPECT_EQ(GLBalanceByBranch(QStringLiteral("001"), QStringLiteral(" "), d, false), Amount());
    EXPECT_EQ(GLMutationByBranch(QStringLiteral("001"), QString(), d, QDate()), Amount());
}

TEST_F(LedgerBalances, NoCallChangesWhatALaterCallAnswers)
{
    // With a snapshot in place the calls below that start from one have a stored balance to use,
    // and the journal answers must still ignore it afterwards.
    snapshot("10101", "001", "2024-01-31", "1000.50");
    const QDate d(2024, 2, 15);
    const bool loginMode = SaldoAwalNeraca;
    const Amount before = GLBalance(QStringLiteral("10101"), QStringLiteral("001"), d, GLBalanceMode::Journal);
    const Amount listBefore = GLBalanceOfList(QStringLiteral("10101"), QStringLiteral("001"), d, false);

    // The results of these three calls are dropped on purpose; what matters is whether they leave
    // any state behind.
    GLBalanceOfList(QStringLiteral("10101"), QStringLiteral("001"), d, true);
    GLMutationOfList(QStringLiteral("10101"), QStringLiteral("001"), d, QDate(2024, 1, 31));
    GLMutationByBranch(QStringLiteral("*"), QStringLiteral("1"), d, QDate(2024, 1, 31));

    EXPECT_EQ(GLBalance(QStringLiteral("10101"), QStringLiteral("001"), d, GLBalanceMode::Journal), before);
    EXPECT_EQ(GLBalanceOfList(QStringLiteral("10101"), QStringLiteral("001"), d, false), listBefore);
    // Equal answers before and after could both be wrong, so the value is also checked against the
    // lines.
    EXPECT_EQ(before, upTo("10101", "001", d));
    EXPECT_EQ(SaldoAwalNeraca, loginMode);
}

TEST_F(LedgerBalances, ListCostsAFixedNumberOfStatements)
{
    // However many accounts a list expands to: the office's branch, its last
    // snapshot date and one balance statement.
    int statements = 0;
    // The monitor belongs to the shared connection and the lambda holds a reference to a local
    // counter, so the old one must be put back before this test returns.
    auto keep = dm_qln1->MyCon2.monitor;
    dm_qln1->MyCon2.monitor = [&](const QString&) { ++statements; };
    // No snapshot is stored in this test, so the limit also has to hold when the balance comes
    // from the journal.
    GLBalanceOfList(QStringLiteral("1;2;3;4;5"), QStringLiteral("001"), QDate(2024, 3, 31), true);
    dm_qln1->MyCon2.monitor = keep;
    EXPECT_LE(statements, 3);
}

}  // namespace
