// Goal: the daily balance sheet and profit and loss screens list, for each
// kind of user, office chosen and filter, the accounts and figures a bank's
// accountant works out by hand from the journal; the office picker opens
// only for the entitled users.
//
// Method: the journal of DailyStatementTest.cpp (loadLedger), December 2023,
// no stored trial balance. Worked by hand:
//   branch 010: cash 101 opens at 50 (November, against inter-office 21201)
//     and takes 500 in December against deposits 201;
//   branch 001 (offices 001 and 002): cash 101 opens at 1,150 (1,000 + 300
//     - 100 - 50), takes 200 and gives 30: closes at 1,320; inter-office
//     11201 holds 50; deposits 201 stay at 1,000; income 401 300 -> 500,
//     expense 501 100 -> 100 (the closing journal of the 31st left out);
//   the whole bank: cash 1,200 -> 1,870, deposits 1,000 -> 1,500, and the
//     inter-office 50 against 50 leave the print.
#include "tests/reports/ReportsFixture.h"

#include "core/pickers/TemplateMasterData3.h"
#include "reports/ledger/LapLabaRugiHarian.h"
#include "reports/ledger/LapNeracaHarian.h"

namespace dailystatementtest {
void loadLedger();
}

namespace dailystatementscreenstest {

using namespace reptest;

struct ScreenCase {
    const char* name;
    bool profitLoss;
    const char* user;      // "akuntan" (ACCOUNTING) or "teller"
    const char* office;    // picked; nullptr: the user's own office stays
    int level1, level2;
    bool printZero;
    // "kode|opening|closing" of the listed accounts whose code is in `watch`
    // (empty: every listed account).
    QStringList watch;
    QStringList expected;
    const char* absent;    // a code that must not be listed, or nullptr
};

class DailyStatementScreens : public ReportsDb, public ::testing::WithParamInterface<ScreenCase> {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        dailystatementtest::loadLedger();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.neraca_saldo"));
        exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('APP_NAMA_PIMPINAN1', 'BUDI SANTOSO')"));
        exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('LIMIT_PERIODE_LAPORAN', 'TIDAK')"));
        SaldoAwalNeraca = false;
        SystemDate = QDate(2024, 1, 31);
    }

    // The picker answered with the row of `code`.
    void pick(Tfr_ReportFrame& f, QPushButton* button, const QString& code)
    {
        answers.nextModal([code](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData3&>(d);
            picker.show();
            takeOfficeRow(picker, code);
            return 0;
        });
        button->click();
        Q_UNUSED(f);
    }
};

TEST_P(DailyStatementScreens, ListsTheHandWorkedAccounts)
{
    const ScreenCase& c = GetParam();
    if (QByteArray(c.user) == "teller")
        loginAs("teller", "54", "001", "001");
    else
        loginAs("akuntan", "53", "001", "001");
    std::unique_ptr<Tfr_DailyStatement> f;
    if (c.profitLoss)
        f = std::make_unique<Tfr_LapLabaRugiHarian>();
    else
        f = std::make_unique<Tfr_LapNeracaHarian>();
    const bool entitled = QByteArray(c.user) != "teller";
    EXPECT_EQ(f->bt_Searchkantor->isEnabled(), entitled);
    EXPECT_EQ(f->kodekantor->text(), QStringLiteral("001"));
    if (c.office) {
        ASSERT_TRUE(entitled) << "only an entitled user picks an office";
        pick(*f, f->bt_Searchkantor, QString::fromLatin1(c.office));
        ASSERT_EQ(f->kodekantor->text(), QString::fromLatin1(c.office));
    }
    f->tgl1->setDate(QDate(2023, 12, 1));
    ASSERT_EQ(f->tgl2->date(), QDate(2023, 12, 31));
    f->findChild<QSpinBox*>(QStringLiteral("level1"))->setValue(c.level1);
    f->findChild<QSpinBox*>(QStringLiteral("level2"))->setValue(c.level2);
    f->findChild<QCheckBox*>(QStringLiteral("flg_cetak_saldo_nol"))->setChecked(c.printZero);
    f->bt_cetak->click();
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(f->lastPreview());
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tidak ada data !")))
            << answers.messageTexts().join(u'|').toStdString();
        return;
    }
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    QStringList listed;
    QStringList all;
    for (const QString& line : rowsOf(f->lastRun()->rows, {QStringLiteral("kode_perk"), QStringLiteral("saldo_awal"),
                                                            QStringLiteral("saldo_akhir")})) {
        all << line.section(u'|', 0, 0);
        if (c.watch.isEmpty() || c.watch.contains(line.section(u'|', 0, 0)))
            listed << line;
    }
    EXPECT_EQ(listed, c.expected) << all.join(u',').toStdString();
    if (c.absent)
        EXPECT_FALSE(all.contains(QString::fromLatin1(c.absent))) << all.join(u',').toStdString();
    const QString officeName = c.office && QByteArray(c.office) == "*" ? QStringLiteral("* - Konsolidasi")
                                                                        : f->kodekantor->text() + QStringLiteral(" - ");
    EXPECT_TRUE(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().startsWith(officeName));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
              QStringLiteral("01 Desember 2023 s/d 31 Desember 2023"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudulMutasi")).toString(), QStringLiteral("31 Des 2023"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cNamaPimpinan1")).toString(), QStringLiteral("BUDI SANTOSO"));
}

// The period runs at most one month from its start while
// LIMIT_PERIODE_LAPORAN is "YA", and freely once it is not.
TEST_F(DailyStatementScreens, PeriodLimitFollowsTheSetting)
{
    loginAs("akuntan", "53", "001", "001");
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('LIMIT_PERIODE_LAPORAN', 'YA')"));
    auto f = std::make_unique<Tfr_LapNeracaHarian>();
    f->tgl1->setDate(QDate(2023, 11, 15));
    EXPECT_EQ(f->tgl2->date(), QDate(2023, 11, 30));
    f->tgl2->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(f->tgl2->date(), QDate(2023, 12, 15));
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('LIMIT_PERIODE_LAPORAN', 'TIDAK')"));
    f->tgl1->setDate(QDate(2023, 11, 16));
    f->tgl2->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(f->tgl2->date(), QDate(2024, 3, 31));
}

const QStringList kTop{"1", "101", "2", "201"};

INSTANTIATE_TEST_SUITE_P(
    Reports, DailyStatementScreens,
    ::testing::Values(
        ScreenCase{"balanceOwnBranchTeller", false, "teller", nullptr, 0, 9, false, kTop,
                   {"1|1200.00|1370.00", "101|1150.00|1320.00", "2|1000.00|1000.00", "201|1000.00|1000.00"}, nullptr},
        ScreenCase{"balanceOwnBranchAccounting", false, "akuntan", nullptr, 0, 9, false, {"11201"},
                   {"11201|50.00|50.00"}, nullptr},
        ScreenCase{"balanceOtherBranch", false, "akuntan", "010", 0, 9, false, {},
                   {"1|50.00|550.00", "101|50.00|550.00", "2|50.00|550.00", "201|0.00|500.00", "212|50.00|50.00",
                    "21201|50.00|50.00"}, "11201"},
        ScreenCase{"balanceOtherBranchLevelOne", false, "akuntan", "010", 1, 1, false, {},
                   {"101|50.00|550.00", "201|0.00|500.00", "212|50.00|50.00"}, nullptr},
        ScreenCase{"balanceOtherBranchTopWithZero", false, "akuntan", "010", 0, 0, true, {},
                   {"1|50.00|550.00", "2|50.00|550.00", "3|0.00|0.00"}, nullptr},
        ScreenCase{"balanceWholeBank", false, "akuntan", "*", 0, 9, false, kTop,
                   {"1|1200.00|1870.00", "101|1200.00|1870.00", "2|1000.00|1500.00", "201|1000.00|1500.00"}, "11201"},
        ScreenCase{"profitOwnBranchTeller", true, "teller", nullptr, 0, 9, false, {},
                   {"4|300.00|500.00", "401|300.00|500.00", "5|100.00|100.00", "501|100.00|100.00"}, "601"},
        ScreenCase{"profitOtherBranchNothing", true, "akuntan", "010", 0, 9, false, {}, {}, nullptr},
        ScreenCase{"profitOtherBranchTopWithZero", true, "akuntan", "010", 0, 0, true, {},
                   {"4|0.00|0.00", "5|0.00|0.00"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace dailystatementscreenstest
