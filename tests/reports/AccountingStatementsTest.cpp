// Goal: the archive balance sheet and the comparative balance sheet list,
// for each office scope and kind of user, the figures an accountant works
// out by hand from one December-March journal with a December closing: the
// current-year result placed (a loss turning into a profit, a result of 0,
// a closing journal in the period), the inter-office groups taken out of
// the roots only when they balance, one office's archive against all.
//
// Method: the chart of DailyStatementTest.cpp with retained earnings 3103;
// its journal replaced by this one (branch 001 = offices 001 and 002,
// branch 010), copied into two archive schemas (A1: offices 001 and 002,
// A2: office 010) for the archive screen:
//   J1  2023-12-01 001  cash 101 D 1,000 / deposits 201 C 1,000
//   J2  2023-12-05 002  cash D 300 / income 401 C 300
//   J3  2023-12-10 001  expense 501 D 100 / cash C 100
//   J4  2023-12-15 002  inter-office 11201 D 50 / cash C 50
//   J5  2023-12-15 010  cash D 50 / inter-office 21201 C 50
//   J6  2023-12-20 001  tax 601 D 20 / cash C 20
//   J7  2023-12-31 001  closing "CLS": income D 300 / expense C 100, tax C 20,
//                       retained earnings 3103 C 180
//   J8  2024-01-10 001  cash D 200 / income C 200
//   J9  2024-01-20 010  expense D 80 / cash C 80
//   J10 2024-02-10 002  cash D 150 / income C 150
//   J11 2024-02-20 001  expense D 400 / cash C 400
//   J12 2024-03-05 001  cash D 500 / income C 500
//   J13 2024-03-17 010  expense D 60 / cash C 60
// Hand-worked figures are written beside each case.
#include "tests/reports/ReportsFixture.h"

#include "core/pickers/TemplateMasterData3.h"
#include "ledger/rules/ArchiveStatementRules.h"
#include "ledger/rules/ComparativeStatementRules.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/accounting/LapLabaRugiHarianComparatif.h"
#include "reports/accounting/LapNeracaHarianArsip.h"
#include "reports/accounting/LapNeracaHarianComparatif.h"

namespace dailystatementtest {
void loadLedger();
}

namespace accountingstatementstest {

using namespace reptest;
namespace st = ledger::statement;

QString archive(int n) { return DbName + QStringLiteral("_arsipbs%1").arg(n); }

void loadJournal()
{
    dailystatementtest::loadLedger();
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 9053000 AND 9053099"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 9053000 AND 9053099"));
    exec(QStringLiteral("REPLACE INTO $DB.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, "
                        "g_or_d, d_or_k) VALUES ('3103', 'LABA DITAHAN', '3', 'MODAL', 1, 30, 9, 'D', 'K')"));
    struct Line { int journal; const char* date; const char* office; const char* code; const char* account; const char* debit; const char* credit; };
    const Line lines[] = {
        {1, "2023-12-01", "001", "", "101", "1000", "0"},   {1, "2023-12-01", "001", "", "201", "0", "1000"},
        {2, "2023-12-05", "002", "", "101", "300", "0"},    {2, "2023-12-05", "002", "", "401", "0", "300"},
        {3, "2023-12-10", "001", "", "501", "100", "0"},    {3, "2023-12-10", "001", "", "101", "0", "100"},
        {4, "2023-12-15", "002", "", "11201", "50", "0"},   {4, "2023-12-15", "002", "", "101", "0", "50"},
        {5, "2023-12-15", "010", "", "101", "50", "0"},     {5, "2023-12-15", "010", "", "21201", "0", "50"},
        {6, "2023-12-20", "001", "", "601", "20", "0"},     {6, "2023-12-20", "001", "", "101", "0", "20"},
        {7, "2023-12-31", "001", "CLS", "401", "300", "0"}, {7, "2023-12-31", "001", "CLS", "501", "0", "100"},
        {7, "2023-12-31", "001", "CLS", "601", "0", "20"},  {7, "2023-12-31", "001", "CLS", "3103", "0", "180"},
        {8, "2024-01-10", "001", "", "101", "200", "0"},    {8, "2024-01-10", "001", "", "401", "0", "200"},
        {9, "2024-01-20", "010", "", "501", "80", "0"},     {9, "2024-01-20", "010", "", "101", "0", "80"},
        {10, "2024-02-10", "002", "", "101", "150", "0"},   {10, "2024-02-10", "002", "", "401", "0", "150"},
        {11, "2024-02-20", "001", "", "501", "400", "0"},   {11, "2024-02-20", "001", "", "101", "0", "400"},
        {12, "2024-03-05", "001", "", "101", "500", "0"},   {12, "2024-03-05", "001", "", "401", "0", "500"},
        {13, "2024-03-17", "010", "", "501", "60", "0"},    {13, "2024-03-17", "010", "", "101", "0", "60"},
    };
    QStringList masters, details;
    int last = 0, n = 0;
    for (const Line& l : lines) {
        if (l.journal != last)
            masters << QStringLiteral("(%1, '%2', '%3', '%4', 'B%1')").arg(9094000 + l.journal).arg(l.code, l.date, l.office);
        last = l.journal;
        details << QStringLiteral("(%1, %2, '%3', %4, %5)").arg(9094100 + ++n).arg(9094000 + l.journal).arg(l.account, l.debit, l.credit);
    }
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 9094000 AND 9094099"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 9094000 AND 9094099"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor, no_bukti) VALUES ")
         + masters.join(u','));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ") + details.join(u','));

    // Each branch's archive holds its offices' journals and the chart.
    const char* offices[] = {"'001','002'", "'010'"};
    for (int a : {1, 2}) {
        const QString s = archive(a);
        exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(s));
        exec(QStringLiteral("CREATE DATABASE %1").arg(s));
        for (const char* t : {"perkiraan", "transaksi_master", "transaksi_detail"})
            exec(QStringLiteral("CREATE TABLE %1.%2 LIKE $DB.%2").arg(s, QString::fromLatin1(t)));
        exec(QStringLiteral("INSERT INTO %1.perkiraan SELECT * FROM $DB.perkiraan").arg(s));
        exec(QStringLiteral("INSERT INTO %1.transaksi_master SELECT * FROM $DB.transaksi_master "
                            "WHERE trans_id BETWEEN 9094000 AND 9094099 AND kode_kantor IN (%2)")
                 .arg(s, QString::fromLatin1(offices[a - 1])));
        exec(QStringLiteral("INSERT INTO %1.transaksi_detail SELECT d.* FROM $DB.transaksi_detail d JOIN %1.transaksi_master m "
                            "ON m.trans_id = d.master_id")
                 .arg(s));
    }
    exec(QStringLiteral("DELETE FROM $DB.kode_kantor"));
    exec(QStringLiteral("INSERT INTO $DB.kode_kantor (kode_kantor, initial) VALUES ('001', '%1'), ('010', '%2')")
             .arg(archive(1), archive(2)));
}

struct BalanceCase {
    const char* name;
    bool comparative;   // the comparative screen, else the archive screen
    const char* user;   // "akuntan" (ACCOUNTING) or "teller"
    const char* login;  // the user's office
    const char* picked; // the office picked (entitled users only); nullptr: the login office stays
    QDate tgl1, tgl2;
    QStringList expected;  // "kode|saldo_awal|mut_debet|mut_kredit|saldo_akhir" of every listed line
    const char* absent;    // a code that must not be listed, or nullptr
};

class AccountingStatements : public ReportsDb, public ::testing::WithParamInterface<BalanceCase> {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadJournal();
    }
    static void TearDownTestSuite()
    {
        for (int a : {1, 2})
            exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(archive(a)));
        exec(QStringLiteral("DELETE FROM $DB.kode_kantor"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 9094000 AND 9094099"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 9094000 AND 9094099"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        SaldoAwalNeraca = false;
        SystemDate = QDate(2024, 3, 31);
    }

    // The picker answered with the row of `code`.
    void pick(QPushButton* button, const QString& code)
    {
        answers.nextModal([code](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData3&>(d);
            picker.show();
            takeOfficeRow(picker, code);
            return 0;
        });
        button->click();
    }

    static QStringList lines(const Tfr_DailyStatement& f)
    {
        return rowsOf(f.lastRun()->rows, {QStringLiteral("kode_perk"), QStringLiteral("saldo_awal"), QStringLiteral("mut_debet"),
                                          QStringLiteral("mut_kredit"), QStringLiteral("saldo_akhir")});
    }

    std::unique_ptr<Tfr_DailyStatement> print(const BalanceCase& c)
    {
        if (QByteArray(c.user) == "teller")
            loginAs("teller", "54", c.login, "001");
        else
            loginAs("akuntan", "53", c.login, "001");
        std::unique_ptr<Tfr_DailyStatement> f;
        if (c.comparative)
            f = std::make_unique<Tfr_LapNeracaHarianComparatif>();
        else
            f = std::make_unique<Tfr_LapNeracaHarianArsip>();
        if (c.picked)
            pick(f->bt_Searchkantor, QString::fromLatin1(c.picked));
        f->tgl1->setDate(c.tgl1);
        f->tgl2->setDate(c.tgl2);
        f->bt_cetak->click();
        return f;
    }
};

TEST_P(AccountingStatements, ListsTheHandWorkedLines)
{
    const BalanceCase& c = GetParam();
    auto f = print(c);
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    const QStringList listed = lines(*f);
    EXPECT_EQ(listed, c.expected);
    if (c.absent)
        for (const QString& l : listed)
            EXPECT_NE(l.section(u'|', 0, 0), QString::fromLatin1(c.absent));
}

// Branch 001 is offices 001 and 002; the teller's own office prints when he
// may not pick.
INSTANTIATE_TEST_SUITE_P(
    Scopes, AccountingStatements,
    ::testing::Values(
        // Archive, all offices, March: 101 opens at 1,050 and takes 500 / 60;
        // income 350 -> 850 against expense 480 -> 540: a loss of 130 on
        // 1 March turns into a profit of 310, all 440 to 310421; 11201 50 =
        // 21201 50 leave the roots.
        BalanceCase{"ArchiveAllOfficesLossTurnsIntoProfit", false, "akuntan", "001", "*", QDate(2024, 3, 1), QDate(2024, 3, 31),
                    {"1|1050.00|500.00|60.00|1490.00", "101|1050.00|500.00|60.00|1490.00", "2|1000.00|0.00|0.00|1000.00",
                     "201|1000.00|0.00|0.00|1000.00", "3|50.00|0.00|440.00|490.00", "3103|180.00|0.00|0.00|180.00",
                     "3104|-130.00|0.00|440.00|310.00", "310421|-130.00|0.00|440.00|310.00"},
                    "11201"},
        // Archive, all offices, December: the closing journal is in the
        // period, so it is a movement and no result is placed.
        BalanceCase{"ArchiveClosingInThePeriod", false, "akuntan", "001", "*", QDate(2023, 12, 1), QDate(2023, 12, 31),
                    {"1|0.00|1350.00|170.00|1180.00", "101|0.00|1350.00|170.00|1180.00", "2|0.00|0.00|1000.00|1000.00",
                     "201|0.00|0.00|1000.00|1000.00", "3|0.00|0.00|180.00|180.00", "3103|0.00|0.00|180.00|180.00"},
                    "310421"},
        // Archive of branch 001 alone: 101 1,080 -> 1,580; income 350 ->
        // 850, expense 400: -50 -> 450; the inter-office asset stays.
        BalanceCase{"ArchiveOneBranch", false, "teller", "001", nullptr, QDate(2024, 3, 1), QDate(2024, 3, 31),
                    {"1|1130.00|500.00|0.00|1630.00", "101|1080.00|500.00|0.00|1580.00", "112|50.00|0.00|0.00|50.00",
                     "11201|50.00|0.00|0.00|50.00", "2|1000.00|0.00|0.00|1000.00", "201|1000.00|0.00|0.00|1000.00",
                     "3|130.00|0.00|500.00|630.00", "3103|180.00|0.00|0.00|180.00", "3104|-50.00|0.00|500.00|450.00",
                     "310421|-50.00|0.00|500.00|450.00"},
                    nullptr},
        // Comparative, all offices, February to March: 31 January against
        // 31 March. Result 200 - 80 = 120 -> 850 - 540 = 310.
        BalanceCase{"ComparativeAllOffices", true, "akuntan", "001", "*", QDate(2024, 2, 1), QDate(2024, 3, 31),
                    {"1|1300.00|1490.00|190.00|0.00", "101|1300.00|1490.00|190.00|0.00", "2|1000.00|1000.00|0.00|0.00",
                     "201|1000.00|1000.00|0.00|0.00", "3|300.00|490.00|190.00|190.00", "3103|180.00|180.00|0.00|0.00",
                     "3104|120.00|310.00|190.00|190.00", "310421|120.00|310.00|190.00|190.00"},
                    "21201"},
        // Comparative, the branch consolidated (offices 001 and 002):
        // 101 1,330 -> 1,580; result 200 -> 450.
        BalanceCase{"ComparativeBranchConsolidated", true, "teller", "001", nullptr, QDate(2024, 2, 1), QDate(2024, 3, 31),
                    {"1|1380.00|1630.00|250.00|0.00", "101|1330.00|1580.00|250.00|0.00", "112|50.00|50.00|0.00|0.00",
                     "11201|50.00|50.00|0.00|0.00", "2|1000.00|1000.00|0.00|0.00", "201|1000.00|1000.00|0.00|0.00",
                     "3|380.00|630.00|250.00|250.00", "3103|180.00|180.00|0.00|0.00", "3104|200.00|450.00|250.00|250.00",
                     "310421|200.00|450.00|250.00|250.00"},
                    nullptr},
        // Comparative, the cash office 002 alone: its own journals only
        // (the closing was booked by 001): 101 250 -> 400, income 300 -> 450.
        BalanceCase{"ComparativeCashOffice", true, "teller", "002", nullptr, QDate(2024, 2, 1), QDate(2024, 3, 31),
                    {"1|300.00|450.00|150.00|0.00", "101|250.00|400.00|150.00|0.00", "112|50.00|50.00|0.00|0.00",
                     "11201|50.00|50.00|0.00|0.00", "3|300.00|450.00|150.00|150.00", "3104|300.00|450.00|150.00|150.00",
                     "310421|300.00|450.00|150.00|150.00"},
                    "201"},
        // A period holding the December closing and ending in January: the
        // result is not placed again.
        BalanceCase{"ComparativeClosingEndingInJanuary", true, "akuntan", "001", "*", QDate(2023, 12, 1), QDate(2024, 1, 31),
                    {"1|0.00|1300.00|1300.00|0.00", "101|0.00|1300.00|1300.00|0.00", "2|0.00|1000.00|1000.00|0.00",
                     "201|0.00|1000.00|1000.00|0.00", "3|0.00|180.00|180.00|0.00", "3103|0.00|180.00|180.00|0.00"},
                    "310421"},
        // The same closing in a period ending in December: the result is
        // placed, and after the closing it is 0: neither account is written.
        BalanceCase{"ComparativeClosingEndingInDecember", true, "akuntan", "001", "*", QDate(2023, 12, 1), QDate(2023, 12, 31),
                    {"1|0.00|1180.00|1180.00|0.00", "101|0.00|1180.00|1180.00|0.00", "2|0.00|1000.00|1000.00|0.00",
                     "201|0.00|1000.00|1000.00|0.00", "3|0.00|180.00|180.00|0.00", "3103|0.00|180.00|180.00|0.00"},
                    "310421"},
        // January after the December closing: the result starts from 0.
        BalanceCase{"ComparativeJanuaryAfterClosing", true, "akuntan", "001", "*", QDate(2024, 1, 1), QDate(2024, 1, 31),
                    {"1|1180.00|1300.00|120.00|0.00", "101|1180.00|1300.00|120.00|0.00", "2|1000.00|1000.00|0.00|0.00",
                     "201|1000.00|1000.00|0.00|0.00", "3|180.00|300.00|120.00|120.00", "3103|180.00|180.00|0.00|0.00",
                     "3104|0.00|120.00|120.00|120.00", "310421|0.00|120.00|120.00|120.00"},
                    nullptr}),
    [](const ::testing::TestParamInfo<BalanceCase>& i) { return std::string(i.param.name); });

// The comparative print names its two columns by month, titles the
// consolidated branch and renders both statements to pages.
TEST_F(AccountingStatements, PrintsHeadingsAndPages)
{
    auto f = print({"", true, "teller", "001", nullptr, QDate(2024, 2, 1), QDate(2024, 3, 31), {}, nullptr});
    ASSERT_TRUE(f->lastRun() && f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cBulan01")).toString(), QStringLiteral("Saldo Jan 2024"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cBulan02")).toString(), QStringLiteral("Saldo Mar 2024"));
    EXPECT_TRUE(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().endsWith(QStringLiteral(", Konsolidasi Kas")));
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN NERACA HARIAN COMPARATIF", "Saldo Jan 2024", "1,630.00", "LABA TAHUN BERJALAN"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();

    auto g = print({"", false, "akuntan", "001", "*", QDate(2024, 3, 1), QDate(2024, 3, 31), {}, nullptr});
    ASSERT_TRUE(g->lastRun() && g->lastPreview());
    EXPECT_EQ(g->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QStringLiteral("* - Konsolidasi"));
    const QString archived = pdfText(*g->lastPreview());
    EXPECT_TRUE(archived.contains(QStringLiteral("1,490.00"))) << archived.toStdString();
    EXPECT_FALSE(archived.contains(QStringLiteral("AKA CABANG")));
}

// 15-digit balances print whole in the comparative layout.
TEST_F(AccountingStatements, FifteenDigitBalancesPrintWhole)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor, no_bukti) "
                        "VALUES (9094090, '', '2024-06-10', '010', 'BIG')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(9094190, 9094090, '101', 123456789012345.67, 0), (9094191, 9094090, '201', 0, 123456789012345.67)"));
    auto f = print({"", true, "akuntan", "001", "*", QDate(2024, 6, 1), QDate(2024, 6, 30), {}, nullptr});
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id = 9094090"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 9094090"));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(pdfText(*f->lastPreview()).contains(QStringLiteral("123,456,789,013,835.67")));
}

// ---- Comparative profit and loss ----------------------------------------

class ComparativeProfitLoss : public AccountingStatements {
protected:
    std::unique_ptr<Tfr_LapLabaRugiHarianComparatif> open(const char* office, QDate tgl1, QDate tgl2)
    {
        loginAs("akuntan", "53", "001", "001");
        auto f = std::make_unique<Tfr_LapLabaRugiHarianComparatif>();
        if (office)
            pick(f->bt_Searchkantor, QString::fromLatin1(office));
        f->tgl1->setDate(tgl1);
        f->tgl2->setDate(tgl2);
        return f;
    }
    // "kode|opening|previous months' movement|movement|closing".
    static QStringList plLines(const Tfr_LapLabaRugiHarianComparatif& f)
    {
        return rowsOf(f.lastRun()->rows, {QStringLiteral("kode_perk"), QStringLiteral("saldo_awal"), QStringLiteral("mut_debet"),
                                          QStringLiteral("mutasi_bulan_ini"), QStringLiteral("saldo_akhir")});
    }
    static QString parameter(const Tfr_LapLabaRugiHarianComparatif& f, const char* name)
    {
        return f.lastRun()->parameters.value(QString::fromLatin1(name)).toString();
    }
};

// 15 to 20 March against the whole of February: income 850 stays, expense
// 480 takes J13's 60; February's movements are 150 income and 400 expense.
TEST_F(ComparativeProfitLoss, MidMonthPeriodAgainstThePreviousWholeMonth)
{
    auto f = open("*", QDate(2024, 3, 15), QDate(2024, 3, 20));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun() && f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(plLines(*f), (QStringList{"4|850.00|150.00|0.00|850.00", "401|850.00|150.00|0.00|850.00",
                                        "5|480.00|400.00|60.00|540.00", "501|480.00|400.00|60.00|540.00"}));
    const QStringList expected[] = {
        {"cSaldoAwalSebelumPajak", "370.00"}, {"cSaldoAkhirSebelumPajak", "310.00"}, {"cMutasiSebelumPajak", "-60.00"},
        {"cSaldoDebetSebelumPajak", "0.00"},  {"cSaldoKreditSebelumPajak", "60.00"},  {"cJudulMutasiAwal", "Peb 2024"},
        {"cJudulSaldoAwal", "Saldo Peb 2024"}, {"cJudulSaldoAkhir", "Saldo Mar 2024"}, {"cJudulMutasi", "20 Mar 2024"},
        {"cTotalSaldoNaikTurun", "0"},
    };
    for (const QStringList& e : expected)
        EXPECT_EQ(parameter(*f, e[0].toLatin1().constData()), e[1]) << e[0].toStdString();
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN LABA RUGI HARIAN COMPARATIF", "Saldo Peb 2024", "540.00", "310.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

// January after the December closing: the opening keeps last year's
// figures without the closing, the closing holds January alone, the
// before-tax closing parameter is 0; the export's result rows read back.
TEST_F(ComparativeProfitLoss, JanuaryAfterTheDecemberClosing)
{
    auto f = open("*", QDate(2024, 1, 1), QDate(2024, 1, 31));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun() && f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(plLines(*f), (QStringList{"4|300.00|300.00|200.00|200.00", "401|300.00|300.00|200.00|200.00",
                                        "5|100.00|100.00|80.00|80.00", "501|100.00|100.00|80.00|80.00"}));
    const QStringList expected[] = {
        {"cSaldoAwalSebelumPajak", "200.00"}, {"cSaldoAkhirSebelumPajak", "0.00"},   {"cMutasiSebelumPajak", "-200.00"},
        {"cTotalPajakSaldoAwal", "-20.00"},   {"cTotalPajakSaldoDebet", "-20.00"},   {"cTotalPajakSaldoMutasi", "0.00"},
        {"cTotalPajakSaldoAkhir", "0.00"},    {"cTotalPajakSaldoNaikTurun", "-20.00"}, {"cTotalPajakSaldoKredit", "0"},
    };
    for (const QStringList& e : expected)
        EXPECT_EQ(parameter(*f, e[0].toLatin1().constData()), e[1]) << e[0].toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("laba-rugi-comparatif.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    QStringList codes;
    const auto& sheet = book->sheets.front();
    for (int r = 0; r < 20; ++r) {
        const QString code = sheet.cell(r, 0).toString();
        if (code.startsWith(QStringLiteral("999")))
            codes << code + u'|' + sheet.cell(r, 2).toString() + u'|' + sheet.cell(r, 6).toString();
    }
    // Before tax 200 -> 120 (the closing computed whatever the flag),
    // tax 20 -> 0.
    EXPECT_EQ(codes, (QStringList{"9991|200|120", "9992|-20|0", "9993|180|120"}));
}

// The four office conditions on March, with a journal of office 001 charged
// to cost centre 010 (expense 70): 501's March movement by each.
TEST_F(ComparativeProfitLoss, CostCentreAndConsolidationConditions)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor, no_bukti, cost_center) "
                        "VALUES (9094091, '', '2024-03-10', '001', 'CC', '010')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(9094192, 9094091, '501', 70, 0), (9094193, 9094091, '101', 0, 70)"));
    struct Case { const char* office; bool costCentre; bool consolidated; const char* movement; };
    // Charged to 001/002: none; charged to 010: J13 60 + 70; booked by
    // 001/002: 70; booked by 010: 60.
    for (const Case& c : {Case{"001", true, true, "0.00"}, Case{"010", true, false, "130.00"}, Case{"001", false, true, "70.00"},
                          Case{"010", false, false, "60.00"}}) {
        SCOPED_TRACE(std::string(c.office) + (c.costCentre ? " cost centre" : "") + (c.consolidated ? " consolidated" : ""));
        auto f = open(c.office, QDate(2024, 3, 1), QDate(2024, 3, 31));
        ASSERT_TRUE(f->flg_konsolidasi->isChecked());  // both are branches
        if (c.costCentre) {
            f->flg_cost_center->click();
            EXPECT_FALSE(f->flg_konsolidasi->isChecked());
        }
        f->flg_konsolidasi->setChecked(c.consolidated);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        QString line;
        for (const QString& l : plLines(*f))
            if (l.startsWith(QStringLiteral("501|")))
                line = l;
        EXPECT_EQ(line.section(u'|', 3, 3), QString::fromLatin1(c.movement)) << line.toStdString();
        EXPECT_EQ(f->lastRun()->templateFile.endsWith(QStringLiteral("CostCenter.zrpt")), c.costCentre);
    }
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id = 9094091"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 9094091"));
}

// A teller of the cash office 002 may not pick: his office prints alone
// (the box unticked and disabled), from its own journals: income 300 in
// December and 150 in February, nothing in March; no expense.
TEST_F(ComparativeProfitLoss, ACashOfficeTellerPrintsHisOwnOffice)
{
    loginAs("teller", "54", "002", "001");
    Tfr_LapLabaRugiHarianComparatif f;
    EXPECT_FALSE(f.bt_Searchkantor->isEnabled());
    EXPECT_FALSE(f.flg_konsolidasi->isChecked());
    EXPECT_FALSE(f.flg_konsolidasi->isEnabled());
    f.tgl1->setDate(QDate(2024, 3, 1));
    f.tgl2->setDate(QDate(2024, 3, 31));
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(plLines(f), (QStringList{"4|450.00|150.00|0.00|450.00", "401|450.00|150.00|0.00|450.00"}));
    EXPECT_EQ(parameter(f, "cSaldoAkhirSebelumPajak"), QStringLiteral("450.00"));
}

// 15-digit amounts print whole in both comparative profit and loss
// layouts (by office and by cost centre).
TEST_F(ComparativeProfitLoss, FifteenDigitAmountsPrintWholeInBothLayouts)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor, no_bukti) "
                        "VALUES (9094092, '', '2024-06-10', '001', 'BIGPL')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(9094194, 9094092, '101', 812345678901234.56, 0), (9094195, 9094092, '401', 0, 812345678901234.56)"));
    for (bool costCentre : {false, true}) {
        SCOPED_TRACE(costCentre ? "cost centre" : "office");
        auto f = open(costCentre ? "001" : "*", QDate(2024, 6, 1), QDate(2024, 6, 30));
        if (costCentre)
            f->flg_cost_center->click();
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun() && f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(f->lastRun()->templateFile.endsWith(QStringLiteral("CostCenter.zrpt")), costCentre);
        const QString text = pdfText(*f->lastPreview());
        EXPECT_TRUE(text.contains(QStringLiteral("812,345,678,901,234.56"))) << text.toStdString();
    }
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id = 9094092"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 9094092"));
}

// ---- The rules alone --------------------------------------------------

st::ChartAccount account(const char* code, const char* parent, const char* type, int level, qint64 id, qint64 parentId,
                         bool detail, const char* side)
{
    return st::ChartAccount{QString::fromLatin1(code), QString::fromLatin1(code), QString::fromLatin1(parent),
                            QString::fromLatin1(type), level, id, parentId, detail ? QStringLiteral("D") : QStringLiteral("G"),
                            QString::fromLatin1(side)};
}

QVector<st::ChartAccount> smallChart()
{
    return {account("1", "", "HARTA", 0, 1, 0, false, "D"),           account("101", "1", "HARTA", 1, 2, 1, true, "D"),
            account("112", "1", "HARTA", 1, 3, 1, false, "D"),        account("11201", "112", "HARTA", 2, 4, 3, true, "D"),
            account("2", "", "KEWAJIBAN", 0, 5, 0, false, "K"),       account("212", "2", "KEWAJIBAN", 1, 6, 5, false, "K"),
            account("21201", "212", "KEWAJIBAN", 2, 7, 6, true, "K"), account("310421", "", "LABA RUGI", 0, 8, 0, true, "K"),
            account("310422", "", "LABA RUGI", 0, 9, 0, true, "K"),   account("4", "", "PENDAPATAN", 0, 10, 0, true, "K"),
            account("5", "", "BIAYA", 0, 11, 0, true, "D")};
}

Amount amt(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

st::Figures figuresOf(const QVector<st::WorkRow>& rows, const char* code)
{
    for (const st::WorkRow& w : rows)
        if (w.account.kode_perk == QString::fromLatin1(code))
            return w.figures;
    return {};
}

TEST(AccountingStatementRules, ComparativeInterOfficeBalancesOnlyWhenEqualAtBothDates)
{
    struct Case { const char* aka1; const char* aka2; bool eliminated; const char* root1; };
    // 21201 holds 50 at both dates; 101 100 at both.
    for (const Case& c : {Case{"50", "50", true, "100.00"}, Case{"50", "60", false, "160.00"}, Case{"40", "50", false, "150.00"}}) {
        QHash<QString, st::TwoDateSums> sums;
        sums[QStringLiteral("101")] = {amt("100"), Amount(), amt("100"), Amount()};
        sums[QStringLiteral("11201")] = {amt(c.aka1), Amount(), amt(c.aka2), Amount()};
        sums[QStringLiteral("21201")] = {Amount(), amt("50"), Amount(), amt("50")};
        const st::Result r = st::comparativeBalanceSheet(smallChart(), sums, true, true, st::Settings());
        SCOPED_TRACE(std::string(c.aka1) + "/" + c.aka2);
        EXPECT_EQ(r.eliminated, c.eliminated);
        EXPECT_EQ(figuresOf(r.rows, "1").debit.toSql(2), QString::fromLatin1(c.root1));
        EXPECT_EQ(figuresOf(r.rows, "2").debit.toSql(2), c.eliminated ? QStringLiteral("0.00") : QStringLiteral("50.00"));
    }
    // One office: nothing is removed whatever the groups hold.
    QHash<QString, st::TwoDateSums> equal;
    equal[QStringLiteral("11201")] = {amt("50"), Amount(), amt("50"), Amount()};
    equal[QStringLiteral("21201")] = {Amount(), amt("50"), Amount(), amt("50")};
    EXPECT_FALSE(st::comparativeBalanceSheet(smallChart(), equal, false, true, st::Settings()).eliminated);
}

TEST(AccountingStatementRules, ComparativeSkipsTheResultOnlyForAClosingOutsideDecember)
{
    EXPECT_FALSE(st::comparativeSkipsResult(0, QDate(2024, 1, 31)));
    EXPECT_TRUE(st::comparativeSkipsResult(1, QDate(2024, 1, 31)));
    EXPECT_FALSE(st::comparativeSkipsResult(2, QDate(2023, 12, 31)));
}

TEST(AccountingStatementRules, ArchiveResultOfZeroLeavesBothAccountsAndACentKeepsTheGroups)
{
    // Income 70 against expense 70: a result of 0; the loss account keeps
    // the 5 the journal gave it. 11201 50.00 against 21201 50.01.
    st::OfficeSums office;
    office[QStringLiteral("4")] = {Amount(), Amount(), Amount(), amt("70")};
    office[QStringLiteral("5")] = {Amount(), Amount(), amt("70"), Amount()};
    office[QStringLiteral("310422")] = {Amount(), Amount(), amt("5"), Amount()};
    office[QStringLiteral("11201")] = {Amount(), Amount(), amt("50"), Amount()};
    office[QStringLiteral("21201")] = {Amount(), Amount(), Amount(), amt("50.01")};
    const st::Result r = st::archiveBalanceSheet(smallChart(), {office}, true, false, st::Settings());
    EXPECT_EQ(figuresOf(r.rows, "310422").closing.toSql(2), QStringLiteral("-5.00"));
    EXPECT_EQ(figuresOf(r.rows, "310421").closing.toSql(2), QStringLiteral("0.00"));
    EXPECT_FALSE(r.eliminated);
    EXPECT_EQ(figuresOf(r.rows, "1").closing.toSql(2), QStringLiteral("50.00"));
}

TEST(AccountingStatementRules, ComparativeProfitLossEliminationTakesTheRowsOwnFigures)
{
    // 40202 and 50204 both 30 before the period and 10 in it, with the
    // closing flag: their rows close at 10 (the movement), and 402, 4, 502
    // and 5 lose exactly their rows in all six columns.
    QVector<st::ChartAccount> chart{account("4", "", "PENDAPATAN", 0, 1, 0, false, "K"),
                                    account("401", "4", "PENDAPATAN", 1, 2, 1, true, "K"),
                                    account("402", "4", "PENDAPATAN", 1, 3, 1, false, "K"),
                                    account("40202", "402", "PENDAPATAN", 2, 4, 3, true, "K"),
                                    account("5", "", "BIAYA", 0, 5, 0, false, "D"),
                                    account("502", "5", "BIAYA", 1, 6, 5, false, "D"),
                                    account("50204", "502", "BIAYA", 2, 7, 6, true, "D")};
    QHash<QString, st::PeriodSums> sums;
    sums[QStringLiteral("401")] = {Amount(), amt("7"), Amount(), amt("100"), Amount(), amt("40")};
    sums[QStringLiteral("40202")] = {Amount(), amt("5"), Amount(), amt("30"), Amount(), amt("10")};
    sums[QStringLiteral("50204")] = {amt("5"), Amount(), amt("30"), Amount(), amt("10"), Amount()};
    for (bool all : {true, false}) {
        const st::ComparativeProfitLoss r = st::comparativeProfitLoss(chart, sums, all, true, st::Settings());
        SCOPED_TRACE(all ? "all offices" : "one office");
        EXPECT_EQ(r.eliminated, all);
        const st::Figures four = figuresOf(r.rows, "4");
        EXPECT_EQ(four.opening.toSql(2), all ? QStringLiteral("100.00") : QStringLiteral("130.00"));
        EXPECT_EQ(four.closing.toSql(2), all ? QStringLiteral("40.00") : QStringLiteral("50.00"));
        EXPECT_EQ(four.previousCredit.toSql(2), all ? QStringLiteral("7.00") : QStringLiteral("12.00"));
        const st::Figures five = figuresOf(r.rows, "5");
        EXPECT_EQ(five.closing.toSql(2), all ? QStringLiteral("0.00") : QStringLiteral("10.00"));
        // The summary is taken before the elimination.
        EXPECT_EQ(r.summary.income.closing.toSql(2), QStringLiteral("50.00"));
    }
}

}  // namespace accountingstatementstest
