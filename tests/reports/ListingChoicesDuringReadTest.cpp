// Goal: the loan listing and the provision listing word and lay out a print
// by the choices its rows were read with. The window stays usable while the
// rows are read (Esc must reach it), so the user may turn the report date,
// the order or the layout meanwhile: the period texts and the layout of the
// print must still be those of the rows printed.
// Method: the reports' test bank; one print as the reference, then the same
// print while another workstation holds the customers' table, the choices
// changed while the print waits for it, then the lock let go.
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LapNominatifKreditPPAPWD.h"
#include "tests/reports/DuringRead.h"
#include "tests/reports/ReportsFixture.h"


using namespace reptest;

namespace listingchoicesduringreadtest {

class ListingChoicesDuringRead : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    void TearDown() override
    {
        ztest::testDb().other().run(QStringLiteral("UNLOCK TABLES"));
        ReportsDb::TearDown();
    }
    template <class Screen>
    static void consolidated(Screen& f)
    {
        f.tgl2->setDate(kReportDate);
        f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QStringLiteral("*")));
        f.cb_cabangClick();
    }
};

// The monthly comparison at 30 June 2024 is being computed when the user
// turns the report date to 31 May: the period texts must still compare May
// with 30 June, the months the figures are of.
TEST_F(ListingChoicesDuringRead, ProvisionPeriodTextsAreThoseOfTheDateTheFiguresAreOf)
{
    Tfr_LapNominatifKreditPPAPWD f;
    consolidated(f);
    f.cb_report->setCurrentIndex(2);
    scriptListingDialogs(answers, {});
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const QVariantHash reference = f.lastRun()->parameters;
    ASSERT_EQ(reference.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Bulanan Per Mei-2024 dan Per 30 Juni 2024"));
    const int rows = f.lastRun()->rows.rowCount();

    holdAndChange(f, QStringLiteral("nasabah"), [&f] { f.tgl2->setDate(QDate(2024, 5, 31)); });
    scriptListingDialogs(answers, {});
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f.lastRun()->rows.rowCount(), rows) << "the rows of 30 June";
    for (const char* name : {"cPeriode", "BULAN_LALU", "BULAN_INI"})
        EXPECT_EQ(f.lastRun()->parameters.value(QString::fromLatin1(name)).toString(),
                  reference.value(QString::fromLatin1(name)).toString())
            << name;
}

// The listing ordered by branch, officer, class and account in the
// collateral layout is being read when the user turns the order to class,
// branch and account and the layout to the accounting version: the print
// must be laid out as the rows were ordered and chosen.
TEST_F(ListingChoicesDuringRead, LoanListingLayoutIsThatOfTheOrderTheRowsWereReadIn)
{
    Tfr_LapNominatifKredit f;
    consolidated(f);
    f.cb_rekap->setCurrentIndex(0);
    f.cb_report->setCurrentIndex(0);
    scriptListingDialogs(answers, {});
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const QString reference = f.lastRun()->templateFile;
    const QString referenceFlag = f.lastRun()->parameters.value(QStringLiteral("flg_no_grouping")).toString();

    holdAndChange(f, QStringLiteral("nasabah"), [&f] {
        f.cb_rekap->setCurrentIndex(7);
        f.cb_report->setCurrentIndex(2);
        f.flg_no_grouping->setChecked(!f.flg_no_grouping->isChecked());
    });
    scriptListingDialogs(answers, {});
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f.lastRun()->templateFile, reference);
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("flg_no_grouping")).toString(), referenceFlag);
}

}  // namespace listingchoicesduringreadtest
