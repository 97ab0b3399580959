// Goal: the daily balance sheet foots on a chart as banks keep them, for one
// office, a branch of two offices and the whole bank, from the journal, from
// the previous month end's stored trial balance and from the stored trial
// balance of the date alike: every group holds the sums of its accounts
// (an account written without its numeric parent, an account a level deeper
// than its group's next), assets equal liabilities, equity and the year's
// result, the two sides' totals print, and the whole bank is the sum of its
// offices with the inter-office groups taken out once. The stored trial
// balance's own groups hold the sums of their accounts too.
//
// Method: a chart of every group with the demo bank's two faults:
// 1130109 under 113 by its code only (id_induk 0), 11401 at level 3 under
// the level-1 group 114. The journal, branch 001 = offices 001 and 002,
// branch 010 = office 010:
//   2026-11-05 001  cash 101 D 1,000 / savings 201 C 1,000
//   2026-11-10 002  fixed asset 11401 D 400 / capital 301 C 400
//   2026-11-16 010  current account 1130109 D 25,000,000 / savings 201 C
//   2026-11-20 002  inter-office 11201 D 50 / cash C 50
//   2026-11-20 010  cash D 50 / inter-office 21201 C 50
//   2026-11-25 001  other bank 11001 D 300 / income 401 C 300
//   2026-12-05 001  expense 501 D 100 / cash C 100
//   2026-12-10 010  prepaid tax 1130101 D 20 / cash C 20
//   2026-12-15 002  cash D 70 / income C 70
//   2026-12-20 001  tax 601 D 10 / cash C 10
// December by hand, branch 010: assets 1130109 25,000,000 + 1130101 20 +
// cash 30 = 25,000,050 against savings 25,000,000 and inter-office 50;
// branch 001: cash 1,000 - 50 - 100 + 70 - 10 = 910, other bank 300,
// inter-office 50, fixed asset 400 = 1,660 against savings 1,000, capital
// 400 and the year's result 370 - 100 - 10 = 260.
#include "tests/reports/ReportsFixture.h"

#include "core/WorkerRun.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/ledger/LapLabaRugiHarian.h"
#include "reports/ledger/LapNeracaHarian.h"
#include "tests/support/Printers.h"

#include <QTemporaryDir>

namespace dailystatementtest {
// What the server job does for a branch at a month end (DailyStatementTest.cpp).
void storeMonthEnd(const char* branch, const char* date);
}

namespace balancesheetfootstest {

using namespace reptest;
namespace st = ledger::statement;

constexpr int kFirstJournal = 9125000;

void loadChartAndJournal()
{
    exec(QStringLiteral("DELETE FROM $DB.perkiraan"));
    exec(QStringLiteral(
        "INSERT INTO $DB.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, g_or_d, d_or_k) VALUES "
        "('1', 'AKTIVA', '', 'HARTA', 0, 1, 0, 'G', 'D'), ('101', 'KAS', '1', 'HARTA', 1, 2, 1, 'D', 'D'), "
        "('110', 'ANTAR BANK AKTIVA', '1', 'HARTA', 1, 3, 1, 'G', 'D'), ('11001', 'GIRO PADA BANK LAIN', '110', 'HARTA', 2, 4, 3, 'D', 'D'), "
        "('112', 'ANTAR KANTOR AKTIVA', '1', 'HARTA', 1, 5, 1, 'G', 'D'), ('11201', 'AKA CABANG', '112', 'HARTA', 2, 6, 5, 'D', 'D'), "
        "('113', 'AKTIVA LAIN-LAIN', '1', 'HARTA', 1, 7, 1, 'G', 'D'), "
        "('1130101', 'PAJAK DIBAYAR DIMUKA', '113', 'HARTA', 2, 8, 7, 'D', 'D'), "
        "('1130109', 'GIRO KANTOR PADA BANK MITRA', '113', 'HARTA', 2, 9, 0, 'D', 'D'), "
        "('114', 'AKTIVA TETAP', '1', 'HARTA', 1, 10, 1, 'G', 'D'), ('11401', 'INVENTARIS', '114', 'HARTA', 3, 11, 10, 'D', 'D'), "
        "('2', 'KEWAJIBAN', '', 'KEWAJIBAN', 0, 12, 0, 'G', 'K'), ('201', 'TABUNGAN', '2', 'KEWAJIBAN', 1, 13, 12, 'D', 'K'), "
        "('212', 'ANTAR KANTOR PASIVA', '2', 'KEWAJIBAN', 1, 14, 12, 'G', 'K'), "
        "('21201', 'AKP CABANG', '212', 'KEWAJIBAN', 2, 15, 14, 'D', 'K'), "
        "('3', 'MODAL', '', 'MODAL', 0, 16, 0, 'G', 'K'), ('301', 'MODAL DISETOR', '3', 'MODAL', 1, 17, 16, 'D', 'K'), "
        "('3104', 'LABA RUGI', '3', 'LABA RUGI', 1, 18, 16, 'G', 'K'), "
        "('310421', 'LABA TAHUN BERJALAN', '3104', 'LABA RUGI', 2, 19, 18, 'D', 'K'), "
        "('310422', 'RUGI TAHUN BERJALAN', '3104', 'LABA RUGI', 2, 20, 18, 'D', 'K'), "
        "('4', 'PENDAPATAN', '', 'PENDAPATAN', 0, 21, 0, 'G', 'K'), ('401', 'PENDAPATAN BUNGA', '4', 'PENDAPATAN', 1, 22, 21, 'D', 'K'), "
        "('5', 'BIAYA', '', 'BIAYA', 0, 23, 0, 'G', 'D'), ('501', 'BIAYA BUNGA', '5', 'BIAYA', 1, 24, 23, 'D', 'D'), "
        "('6', 'PAJAK', '', 'PAJAK', 0, 25, 0, 'G', 'D'), ('601', 'TAKSIRAN PAJAK', '6', 'PAJAK', 1, 26, 25, 'D', 'D')"));
    struct Line { int journal; const char* date; const char* office; const char* account; const char* debit; const char* credit; };
    const Line lines[] = {
        {1, "2026-11-05", "001", "101", "1000", "0"},         {1, "2026-11-05", "001", "201", "0", "1000"},
        {2, "2026-11-10", "002", "11401", "400", "0"},        {2, "2026-11-10", "002", "301", "0", "400"},
        {3, "2026-11-16", "010", "1130109", "25000000", "0"}, {3, "2026-11-16", "010", "201", "0", "25000000"},
        {4, "2026-11-20", "002", "11201", "50", "0"},         {4, "2026-11-20", "002", "101", "0", "50"},
        {5, "2026-11-20", "010", "101", "50", "0"},           {5, "2026-11-20", "010", "21201", "0", "50"},
        {6, "2026-11-25", "001", "11001", "300", "0"},        {6, "2026-11-25", "001", "401", "0", "300"},
        {7, "2026-12-05", "001", "501", "100", "0"},          {7, "2026-12-05", "001", "101", "0", "100"},
        {8, "2026-12-10", "010", "1130101", "20", "0"},       {8, "2026-12-10", "010", "101", "0", "20"},
        {9, "2026-12-15", "002", "101", "70", "0"},           {9, "2026-12-15", "002", "401", "0", "70"},
        {10, "2026-12-20", "001", "601", "10", "0"},          {10, "2026-12-20", "001", "101", "0", "10"},
    };
    QStringList masters, details;
    int lastJournal = 0, n = 0;
    for (const Line& l : lines) {
        if (l.journal != lastJournal)
            masters << QStringLiteral("(%1, '', '%2', '%3', 'F%1')").arg(kFirstJournal + l.journal).arg(l.date, l.office);
        lastJournal = l.journal;
        details << QStringLiteral("(%1, %2, '%3', %4, %5)").arg(kFirstJournal + 100 + ++n).arg(kFirstJournal + l.journal).arg(l.account, l.debit, l.credit);
    }
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor, no_bukti) VALUES ")
         + masters.join(u','));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ") + details.join(u','));
    for (const char* p : {"KODE_PERK_AKA_INDUK=112", "KODE_PERK_AKP_INDUK=212", "KODE_PERK_LABA=310421", "KODE_PERK_RUGI=310422",
                          "LIMIT_PERIODE_LAPORAN=TIDAK"}) {
        const QStringList kv = QString::fromLatin1(p).split(u'=');
        exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('%1', '%2')").arg(kv[0], kv[1]));
    }
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                        "nik, flg_block, tgl_expired) VALUES ('akuntan', '53', 'AKUNTAN', '!', '2', '1', 'ACCOUNTING', '001', "
                        "'5301', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))"));
}

void removeJournal()
{
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN %1 AND %2").arg(kFirstJournal).arg(kFirstJournal + 99));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN %1 AND %2").arg(kFirstJournal).arg(kFirstJournal + 99));
    exec(QStringLiteral("DELETE FROM $DB.neraca_saldo"));
    exec(QStringLiteral("DELETE FROM $DB.neraca_saldo_antrian"));
}

using dailystatementtest::storeMonthEnd;

class BalanceSheetFoots : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        removeJournal();
        loadChartAndJournal();
    }
    static void TearDownTestSuite() { removeJournal(); }
    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.neraca_saldo"));
        table_ = DbTemp + QStringLiteral(".MyT_foot_test");
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table_));
        exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table_, st::workTableColumns(st::Kind::BalanceSheet)));
        loginAs("akuntan", "53", "001", "001");
        SaldoAwalNeraca = false;
        SystemDate = QDate(2027, 1, 4);
    }
    void TearDown() override
    {
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table_));
        ReportsDb::TearDown();
    }

    StatementOutcome print(const char* code, bool snapshots, st::Path expected, st::Kind kind = st::Kind::BalanceSheet)
    {
        StatementRequest r;
        r.kind = kind;
        r.dbName = DbName;
        r.table = table_;
        r.code = QString::fromLatin1(code);
        r.tgl1 = QDate(2026, 12, 1);
        r.tgl2 = QDate(2026, 12, 31);
        r.snapshotsAllowed = snapshots;
        WorkProgress progress([](const WorkStep&) {});
        const StatementOutcome o = RunStatement(*MainConnection(), r, progress);
        EXPECT_EQ(o.path.path, expected) << code;
        return o;
    }
    QStringList figures() const
    {
        return rows(QStringLiteral("SELECT kode_perk, saldo_akhir1, saldo_akhir2, saldo_akhir3, saldo_akhir4 FROM %1 "
                                   "ORDER BY kode_perk").arg(table_));
    }
    // The groups of a table of figures (kode_perk, kode_induk, saldo_akhir1
    // to 4) that do not hold the sums of their accounts (the accounts found
    // by their code of parent).
    QStringList groupsNotAddingUp(const QString& table) const
    {
        return rows(QStringLiteral(
                        "SELECT g.kode_perk FROM %1 g JOIN (SELECT c.kode_induk, SUM(c.saldo_akhir1) a, SUM(c.saldo_akhir2) b, "
                        "SUM(c.saldo_akhir3) c, SUM(c.saldo_akhir4) d FROM %1 c WHERE c.kode_induk <> '' GROUP BY c.kode_induk) s "
                        "ON s.kode_induk = g.kode_perk WHERE g.saldo_akhir1 <> s.a OR g.saldo_akhir2 <> s.b OR "
                        "g.saldo_akhir3 <> s.c OR g.saldo_akhir4 <> s.d ORDER BY g.kode_perk")
                        .arg(table));
    }
    QString figure(const char* account) const
    {
        return value(QStringLiteral("SELECT saldo_akhir4 FROM %1 WHERE kode_perk = '%2'").arg(table_, QString::fromLatin1(account)));
    }

    QString table_;
};

TEST_F(BalanceSheetFoots, EveryGroupAddsUpAndTheSidesAgreeOnEveryPath)
{
    struct Case {
        const char* code;
        const char* total;  // each side as printed
        const char* group113;
        const char* group114;
        bool eliminated;
    };
    // The whole bank: 1,660 + 25,000,050, less the inter-office 50 that
    // each side carries.
    const Case cases[] = {
        {"010", "25000050.00", "25000020.00", "0.00", false},
        {"001", "1660.00", "0.00", "400.00", false},
        {"*", "25001660.00", "25000020.00", "400.00", true},
    };
    auto check = [&](const Case& c, st::Path path, bool snapshots) {
        SCOPED_TRACE(std::string(c.code) + " path " + std::to_string(int(path)));
        const StatementOutcome o = print(c.code, snapshots, path);
        EXPECT_TRUE(o.result.foots()) << st::notFootingMessage(o.result).toStdString();
        EXPECT_TRUE(o.result.missingResultAccount.isEmpty());
        EXPECT_EQ(o.result.eliminated, c.eliminated);
        EXPECT_EQ(figure("113"), QString::fromLatin1(c.group113));
        EXPECT_EQ(figure("114"), QString::fromLatin1(c.group114));
        // Every group below the two tops is the sum of its accounts; the
        // tops too, unless the inter-office groups were taken out of them.
        EXPECT_EQ(groupsNotAddingUp(table_), c.eliminated ? QStringList({"1", "2"}) : QStringList()) << figures().join(u' ').toStdString();
        // The totals the print shows: each side after the elimination.
        const QHash<QString, QString> totals = st::balanceSheetTotals(o.result);
        EXPECT_EQ(totals.value(QStringLiteral("cTotalAktivaAkhir")), QString::fromLatin1(c.total));
        EXPECT_EQ(totals.value(QStringLiteral("cTotalPasivaAkhir")), QString::fromLatin1(c.total));
        EXPECT_EQ(figure("1"), QString::fromLatin1(c.total));
        return figures();
    };

    QHash<QString, QStringList> journal;
    for (const Case& c : cases)
        journal.insert(QString::fromLatin1(c.code), check(c, st::Path::FullJournal, false));

    // November stored: December from it.
    storeMonthEnd("001", "2026-11-30");
    storeMonthEnd("010", "2026-11-30");
    for (const Case& c : cases)
        EXPECT_EQ(check(c, st::Path::MonthSnapshot, true), journal.value(QString::fromLatin1(c.code))) << c.code;

    // December stored: each group of every office's stored rows is the sum
    // of its accounts, and every print from them the journal's.
    storeMonthEnd("001", "2026-12-31");
    storeMonthEnd("010", "2026-12-31");
    for (const char* office : {"001", "002", "010"}) {
        exec(QStringLiteral("DROP TABLE IF EXISTS %1_stored").arg(table_));
        exec(QStringLiteral("CREATE TABLE %1_stored AS SELECT kode_perk, kode_induk, saldo_awal AS saldo_akhir1, "
                            "debet_mutasi AS saldo_akhir2, kredit_mutasi AS saldo_akhir3, saldo_akhir AS saldo_akhir4 "
                            "FROM $DB.neraca_saldo WHERE tgl_laporan = '2026-12-31' AND kode_kantor = '%2'")
                 .arg(table_, QString::fromLatin1(office)));
        EXPECT_EQ(groupsNotAddingUp(table_ + QStringLiteral("_stored")), QStringList()) << office;
        exec(QStringLiteral("DROP TABLE %1_stored").arg(table_));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM $DB.neraca_saldo WHERE tgl_laporan = '2026-12-31' "
                                   "AND kode_kantor = '010' AND kode_perk = '113'")),
              QStringLiteral("25000020.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM $DB.neraca_saldo WHERE tgl_laporan = '2026-12-31' "
                                   "AND kode_kantor = '002' AND kode_perk = '114'")),
              QStringLiteral("400.00"));
    for (const Case& c : cases)
        EXPECT_EQ(check(c, st::Path::DateSnapshot, true), journal.value(QString::fromLatin1(c.code))) << c.code;
}

// The whole bank's profit and loss from a stored date: the sums of its
// offices' stored income and expense, as the journal gives them.
TEST_F(BalanceSheetFoots, TheWholeBanksProfitAndLossFromAStoredDateIsItsOffices)
{
    print("*", false, st::Path::FullJournal, st::Kind::ProfitLoss);
    const QStringList journal = figures();
    storeMonthEnd("001", "2026-12-31");
    storeMonthEnd("010", "2026-12-31");
    print("*", true, st::Path::DateSnapshot, st::Kind::ProfitLoss);
    EXPECT_EQ(figures(), journal);
    // Income 300 + 70 in the year, of which 70 in December.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir1, saldo_akhir4) FROM %1 WHERE kode_perk = '4'").arg(table_)),
              QStringList{QStringLiteral("300.00|370.00")});
}

// The screen: branch 010 in December from its stored month end, as the
// demo bank's accountant printed it: the other assets' group with the
// partner bank's current account, the two sides' totals, and no word of a
// balance sheet that does not foot.
TEST_F(BalanceSheetFoots, TheScreenPrintsTheGroupsAndTheTotals)
{
    storeMonthEnd("010", "2026-12-31");
    loginAs("akuntan", "53", "010", "010");
    auto f = std::make_unique<Tfr_LapNeracaHarian>();
    ASSERT_EQ(f->kodekantor->text(), QStringLiteral("010"));
    f->tgl1->setDate(QDate(2026, 12, 1));
    ASSERT_EQ(f->tgl2->date(), QDate(2026, 12, 31));
    f->flg_test->setChecked(true);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(f->lastOutcome()->path.path, st::Path::DateSnapshot);
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("TIDAK BALANCE"))) << answers.messageTexts().join(u'|').toStdString();
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"AKTIVA LAIN-LAIN", "25,000,020.00", "GIRO KANTOR PADA BANK MITRA", "TOTAL AKTIVA", "TOTAL PASIVA",
                             "25,000,050.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
    // One page: the totals and the signatures under the accounts.
    EXPECT_EQ(f->lastPreview()->PageCount(), 1);
}

// The exports read as the prints: the headings printed above the columns,
// the account codes as text, and amounts of 15 whole digits with their cents
// as printed. Branch 010 takes two more December journals for it:
//   2026-12-28 010  prepaid tax 1130101 D 123,456,789,012,345.67 / savings C
//   2026-12-29 010  cash D 654,321,098,765,432.10 / income C
TEST_F(BalanceSheetFoots, TheExportsReadAsThePrints)
{
    struct Journals {
        Journals()
        {
            exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor, no_bukti) VALUES "
                                "(%1, '', '2026-12-28', '010', 'F11'), (%2, '', '2026-12-29', '010', 'F12')")
                     .arg(kFirstJournal + 11).arg(kFirstJournal + 12));
            exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                                "(%1, %3, '1130101', 123456789012345.67, 0), (%2, %3, '201', 0, 123456789012345.67), "
                                "(%4, %6, '101', 654321098765432.10, 0), (%5, %6, '401', 0, 654321098765432.10)")
                     .arg(kFirstJournal + 191).arg(kFirstJournal + 192).arg(kFirstJournal + 11)
                     .arg(kFirstJournal + 193).arg(kFirstJournal + 194).arg(kFirstJournal + 12));
        }
        ~Journals()
        {
            exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id IN (%1, %2)").arg(kFirstJournal + 11).arg(kFirstJournal + 12));
            exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id IN (%1, %2)").arg(kFirstJournal + 11).arg(kFirstJournal + 12));
        }
    } journals;
    loginAs("akuntan", "53", "010", "010");
    const QStringList headings = {"Kode", "Nama Perkiraan", "Saldo Awal", "Debet", "Kredit", "Mutasi", "Saldo Akhir"};
    struct Case {
        bool profitLoss;
        const char* account;
        const char* closing;
        const char* printed;
    };
    const Case cases[] = {
        {false, "1130101", "123456789012365.67", "123,456,789,012,365.67"},
        {false, "310421", "654321098765432.10", "654,321,098,765,432.10"},
        {true, "401", "654321098765432.10", "654,321,098,765,432.10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        std::unique_ptr<Tfr_DailyStatement> f;
        if (c.profitLoss)
            f = std::make_unique<Tfr_LapLabaRugiHarian>();
        else
            f = std::make_unique<Tfr_LapNeracaHarian>();
        f->tgl1->setDate(QDate(2026, 12, 1));
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(pdfText(*f->lastPreview()).contains(QString::fromLatin1(c.printed)));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ekspor.xlsx"));
        answers.nextQuestion(true);
        answers.nextFileName(file);
        f->lastPreview()->bt_export_xls2->click();
        const auto book = zsheet::readXlsx(file, nullptr, zsheet::NumberCells::AsWritten);
        ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
        const zsheet::SheetCells& sheet = book->sheets.first();
        QStringList shown;
        for (int col = 0; col < headings.size(); ++col)
            shown << sheet.cell(3, col).toString();
        EXPECT_EQ(shown, headings);
        int row = 4;
        while (row < sheet.rowCount() && sheet.cell(row, 0).toString() != QString::fromLatin1(c.account))
            ++row;
        ASSERT_LT(row, sheet.rowCount());
        EXPECT_EQ(sheet.cell(row, 0).metaType().id(), QMetaType::QString);  // the code as text
        EXPECT_EQ(Amount::fromText(sheet.cell(row, 6).toString()).toSql(2), QString::fromLatin1(c.closing));
        EXPECT_EQ(Amount::fromText(sheet.cell(row, 6).toString()).toDisplay(2), QString::fromLatin1(c.printed));
        if (!c.profitLoss) {
            // The export ends as the print does, with the two sides' totals.
            const int last = sheet.rowCount() - 1;
            ASSERT_GT(last, 5);
            EXPECT_EQ(sheet.cell(last - 1, 1).toString(), QStringLiteral("TOTAL AKTIVA"));
            EXPECT_EQ(sheet.cell(last, 1).toString(), QStringLiteral("TOTAL PASIVA"));
            const QString assets = Amount::fromText(sheet.cell(last - 1, 6).toString()).toDisplay(2);
            EXPECT_EQ(assets, Amount::fromText(sheet.cell(last, 6).toString()).toDisplay(2));
            EXPECT_TRUE(pdfText(*f->lastPreview()).contains(assets)) << assets.toStdString();
        }
        closePreviews();
    }
}

}  // namespace balancesheetfootstest
