// Goal: the roll-rate monitor (the bucket-zero monitor configured as a
// bucket flow) sorts each loan by its missed instalments against the month
// before, filters and totals by the interest flow over the two months'
// outstanding, and prints every category. Method: a hand-worked February
// and March 2024 snapshot (and December 2023 / January 2024), the screen
// opened through the menu.

#include "collection/BucketZeroNEW.h"
#include "collection/CollectionMenu.h"
#include "core/FormPreview.h"
#include "tests/collection/BucketMonitorSupport.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace rollratetest {

using namespace bucketmonitortest;

using ledgertest::exec;

// One month's snapshot of one loan. A flow compares two rows of the same account, the month and
// the one before; an account may have just one of them, as 001.R.06 and 002.R.08 do for March
// against February.
struct Row {
    const char* no_rekening;
    const char* kode_kantor;
    int bulan, tahun, ft_pokok, ft_bunga, kolek_bi;
    const char* baki_debet;
};
// By hand, office 001, March against February: R1 2->3 Roll Rate; R2 3->2
// Roll Back; R3 2->2 UnRoll; R4 interest 2->0 Current (principal 3->2 Roll
// Back); R5 0->0 Current; R6 paid off in March (February only: 0
// outstanding, Current). Two-month total 5,400,000; R8 of cash office 002
// and R7 of branch 010 are outside office 001.
const Row kRows[] = {
    {"001.R.01", "001", 2, 2024, 2, 2, 1, "1000000"}, {"001.R.01", "001", 3, 2024, 3, 3, 2, "1000000"},
    {"001.R.02", "001", 2, 2024, 3, 3, 2, "500000"},  {"001.R.02", "001", 3, 2024, 2, 2, 2, "500000"},
    {"001.R.03", "001", 2, 2024, 2, 2, 2, "300000"},  {"001.R.03", "001", 3, 2024, 2, 2, 2, "300000"},
    {"001.R.04", "001", 2, 2024, 3, 2, 2, "200000"},  {"001.R.04", "001", 3, 2024, 2, 0, 2, "200000"},
    {"001.R.05", "001", 2, 2024, 0, 0, 1, "400000"},  {"001.R.05", "001", 3, 2024, 0, 0, 1, "400000"},
    {"001.R.06", "001", 2, 2024, 2, 2, 2, "600000"},
    {"010.R.07", "010", 2, 2024, 0, 0, 1, "700000"},  {"010.R.07", "010", 3, 2024, 0, 1, 1, "700000"},
    {"002.R.08", "002", 3, 2024, 0, 0, 1, "1000000"},
    // January against December of the year before; December 2024 is not it.
    {"001.R.09", "001", 12, 2023, 1, 1, 1, "100000"}, {"001.R.09", "001", 1, 2024, 2, 2, 1, "100000"},
    {"001.R.09", "001", 12, 2024, 9, 9, 5, "100000"},
};

// SetUp runs this before each test, so a change that a test makes to bucket_nol does not reach the
// next one.
void load()
{
    exec(QStringLiteral("DELETE FROM %1.nasabah").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.bucket_nol").arg(DbReport));
    for (const Row& r : kRows) {
        const QString rek = QString::fromLatin1(r.no_rekening);
        // IGNORE because an account comes back for each of its months, three times for 001.R.09,
        // but has one customer; the repeats are skipped.
        exec(QStringLiteral("INSERT IGNORE INTO %1.nasabah (nasabah_id, nama_nasabah, alamat) VALUES (%2, %3, 'JL. PASAR 1')")
                 .arg(DbName, QuotedStr(rek), QuotedStr(QStringLiteral("NASABAH ") + rek)));
        // tunggakan_hari is 0 in each row, so no category expected below can rest on the days
        // behind. The values must follow the marker numbers, since arg() fills the lowest marker
        // left.
        exec(QStringLiteral("INSERT INTO %1.bucket_nol (no_rekening, bulan, tahun, kode_kantor, nasabah_id, baki_debet, tunggakan_hari, "
                            "ft_pokok, ft_bunga, kolek_bi, kolek_internal, last_update) VALUES (%2, %3, %4, %5, %2, %6, 0, %7, %8, %9, 1, NOW())")
                 .arg(DbReport, QuotedStr(rek))
                 .arg(r.bulan)
                 .arg(r.tahun)
                 .arg(QuotedStr(QString::fromLatin1(r.kode_kantor)), QString::fromLatin1(r.baki_debet))
                 .arg(r.ft_pokok)
                 .arg(r.ft_bunga)
                 .arg(r.kolek_bi));
    }
}

class RollRate : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        ledgertest::installReportTemplates();
        ledgertest::grant("akt1", "fr_BucketFlow");
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        load();
        // Office 001 becomes "AREA 001", the name the print's "Area Kerja" line is checked
        // against.
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET tgl_mulai=NULL, nama_area_kerja=CONCAT('AREA ', kode_kantor)").arg(DbName));
        // One test gives this user the area A2; unless it is blanked again, the office choice
        // could stay limited to that area in a later test.
        exec(QStringLiteral("UPDATE %1.`user` SET kode_area='' WHERE `user`='akt1'").arg(DbName));
        // Two tests switch this to YA, so it is put back before each one.
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("TIDAK"));
        sectest::loginAs("akt1", "001", "001");
        // A date in April makes the screen open on March, with February as the month it is
        // compared with.
        SystemDate = QDate(2024, 4, 15);
    }
    void TearDown() override { sectest::restoreSession(); }

    void open(const std::function<void(Tfr_BucketZeroNEW&)>& body) { openMonitor(answers, "Mfr_BucketFlow", body); }

    ztest::ScriptedAnswers answers;
};

TEST_F(RollRate, SortsLoansByTheirInterestFlowAndTotalsTheTwoMonths)
{
    open([&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Bucket Flow"));
        // Opens on the month before the business month.
        EXPECT_EQ(f.cb_bulan->currentIndex(), 2);
        // The category follows ft_bunga from the earlier month to the later: a rise is Roll Rate,
        // a fall Roll Back, no change above zero UnRoll. Zero in the later month is Current, even
        // after a fall (001.R.04, 2 to 0). 001.R.06 has no March row and counts as zero there.
        EXPECT_EQ(gridRows(f, "keterangan_flow_bunga"), (QStringList{"001.R.01 Roll Rate", "001.R.02 Roll Back", "001.R.03 UnRoll", "001.R.04 Current",
                                            "001.R.05 Current", "001.R.06 Current"}));
        EXPECT_EQ(cell(f, 3, "keterangan_flow_pokok"), QStringLiteral("Roll Back"));
        // Principal first, then interest, each written as earlier month - later month.
        EXPECT_EQ(cell(f, 3, "flow"), QStringLiteral("3 - 2, 2 - 0"));
        // 001.R.01 is class 1 in February and class 2 in March, so the value shows which row was
        // read.
        EXPECT_EQ(cell(f, 0, "kolek_bi"), QStringLiteral("2"));  // this month's row
        EXPECT_EQ(cell(f, 5, "baki_debet").toDouble(), 0.0);     // paid off in March
        EXPECT_EQ(cell(f, 5, "ftb_now"), QStringLiteral("0"));

        loantest::click(f, "bt_show");
        struct Line { const char *name, *want; };
        // The ratios are shares of both months' outstanding.
        const Line lines[] = {{"jml_rec", "6"},         {"jml_bakidebet", "5,400,000.00"},
                              {"jml_rec0", "1"},        {"jml_bucketRR", "1,000,000.00"},     {"jml_rasio", "18.52"},
                              {"jml_rec1", "1"},        {"jml_bucketRB", "500,000.00"},       {"jml_rasio1", "9.26"},
                              {"jml_rec2", "1"},        {"jml_bucketUR", "300,000.00"},       {"jml_rasio2", "5.56"},
                              {"jml_rec3", "3"},        {"jml_bucketCurrent", "600,000.00"},  {"jml_rasio3", "11.11"}};
        // The total adds February's 3,000,000 and March's 2,400,000, but a category's amount is
        // March's alone: Current is 200,000 + 400,000 + 0 = 600,000, and 600,000 / 5,400,000 =
        // 11.11 percent. The four ratios therefore add up to about 44, not 100.
        for (const Line& l : lines)
            EXPECT_EQ(field(f, l.name), QString::fromLatin1(l.want)) << l.name;

        struct Filter { int index; QStringList rows; };
        const Filter filters[] = {{1, {"001.R.01 Roll Rate"}}, {2, {"001.R.02 Roll Back"}}, {3, {"001.R.03 UnRoll"}},
                                  {4, {"001.R.04 Current", "001.R.05 Current", "001.R.06 Current"}}};
        for (const Filter& c : filters) {
            f.cb_fiter_duedays->setCurrentIndex(c.index);
            EXPECT_EQ(gridRows(f, "keterangan_flow_bunga"), c.rows) << "filter " << c.index;
            EXPECT_EQ(field(f, "jml_rec"), QString::number(c.rows.size())) << "filter " << c.index;
            // The filter narrows the list and the count, while the total stays at both months of
            // the whole office.
            EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("5,400,000.00")) << "filter " << c.index;
        }
        // Without this reset the loop's last filter, Current, would still be on when the whole
        // bank is counted.
        f.cb_fiter_duedays->setCurrentIndex(0);

        // The whole bank.
        choose(f.cb_kantor, "*");
        // Office 001's six loans, 010.R.07, and 002.R.08, which has a March row only. 001.R.09 has
        // no row in either month and stays out.
        EXPECT_EQ(gridRows(f, "keterangan_flow_bunga").size(), 8);
        EXPECT_TRUE(gridRows(f, "keterangan_flow_bunga").contains(QStringLiteral("010.R.07 Roll Rate")));
        // 5,400,000 of office 001, 700,000 twice for 010.R.07 and 1,000,000 once for 002.R.08.
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("7,800,000.00"));

        // January against December of the year before.
        choose(f.cb_kantor, "001");
        f.cb_bulan->setCurrentIndex(0);
        f.tahun->setValue(2024);
        // The year must step back with the month: 1 to 2 against December 2023 is Roll Rate,
        // whereas the 9 of December 2024 would give Roll Back.
        EXPECT_EQ(gridRows(f, "keterangan_flow_bunga"), QStringList{"001.R.09 Roll Rate"});
        EXPECT_EQ(cell(f, 0, "flow"), QStringLiteral("1 - 2, 1 - 2"));
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("200,000.00"));
    });
}

// Under this setting the screen's total takes in cash office 002, 5,400,000 + 1,000,000 =
// 6,400,000, while the list keeps to the six loans of office 001.
TEST_F(RollRate, RegulatorStandardTotalsTheBranchButListsTheOffice)
{
    sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("YA"));
    open([&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(f.LabelKodeKantor->text(), QStringLiteral("Kode Cabang"));
        loantest::click(f, "bt_show");
        EXPECT_EQ(gridRows(f, "keterangan_flow_bunga").size(), 6);
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("6,400,000.00"));
        // The print's total is the office's own.
        QString text;
        answers.clear();
        // The handler runs within the click below, while the preview is open, and ends it with
        // Rejected. If no preview opens, text stays empty and the check fails. The cast relies on
        // the next modal dialog being the preview.
        answers.nextModal([&](QDialog& d) {
            text = static_cast<Tfr_FormPreview&>(d).Report()->pageTexts(0).join(u'|');
            return int(QDialog::Rejected);
        });
        loantest::click(f, "bt_cetak_CR");
        EXPECT_TRUE(text.contains(QStringLiteral("Total Baki Debet : 5,400,000.00"))) << text.toStdString();
    });
}

// A user with a work area is offered that area's offices under either
// standard (not only the branches of the regulator's standard).
TEST_F(RollRate, WorkAreaUserSeesTheAreasOfficesUnderEitherStandard)
{
    // Branch 010 goes to A2 and the other offices to A1, so the user's area, set next, holds 010
    // alone.
    exec(QStringLiteral("UPDATE %1.app_kode_kantor SET kode_area=IF(kode_cabang='010', 'A2', 'A1')").arg(DbName));
    exec(QStringLiteral("UPDATE %1.`user` SET kode_area='A2' WHERE `user`='akt1'").arg(DbName));
    for (const char* standard : {"TIDAK", "YA"}) {
        SCOPED_TRACE(standard);
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QString::fromLatin1(standard));
        // The screen is opened anew for each standard, after the setting has been changed.
        open([&](Tfr_BucketZeroNEW& f) {
            EXPECT_EQ(items(f.cb_kantor), (QStringList{"*", "010"}));
            choose(f.cb_kantor, "010");
            EXPECT_EQ(gridRows(f, "keterangan_flow_bunga"), QStringList{"010.R.07 Roll Rate"});
        });
    }
}

TEST_F(RollRate, PrintsEveryCategoryWhateverTheFilter)
{
    open([&](Tfr_BucketZeroNEW& f) {
        // Index 2 is Roll Back, which would leave 001.R.02 alone in the list; the print must still
        // carry all six loans.
        f.cb_fiter_duedays->setCurrentIndex(2);
        QStringList texts;
        answers.clear();
        capturePreview(answers, texts);
        loantest::click(f, "bt_cetak_CR");
        QStringList accounts;
        // The customer's name contains the account as well, but also a space, so the second
        // condition keeps it out.
        for (const QString& t : texts)
            if (t.trimmed().contains(QStringLiteral(".R.")) && !t.contains(u' '))
                accounts << t.trimmed();
        // Not sorted beforehand, so the printed order is checked too.
        EXPECT_EQ(accounts, (QStringList{"001.R.01", "001.R.02", "001.R.03", "001.R.04", "001.R.05", "001.R.06"}));
        const QString all = texts.join(u'|');
        EXPECT_TRUE(all.contains(QStringLiteral("Area Kerja : 001 - AREA 001"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("Total Baki Debet : 5,400,000.00"))) << all.toStdString();

        // A month without snapshot rows prints nothing.
        f.cb_bulan->setCurrentIndex(6);
        // Drops what the first print left behind, so that the comparison below sees only this
        // print's message. Neither July nor June 2024 has rows.
        answers.clear();
        loantest::click(f, "bt_cetak_CR");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
    });
}

// Fifteen-digit outstanding prints whole in the flow layout.
TEST_F(RollRate, FifteenDigitAmountsPrintWhole)
{
    // Only the March row of 001.R.01 grows. With the other rows the two-month total becomes
    // 123,456,793,412,345.67, so the amount looked for below cannot come from that total.
    exec(QStringLiteral("UPDATE %1.bucket_nol SET baki_debet = 123456789012345.67 WHERE no_rekening = '001.R.01' AND bulan = 3")
             .arg(DbReport));
    open([&](Tfr_BucketZeroNEW& f) {
        QString text;
        answers.clear();
        answers.nextModal([&](QDialog& d) {
            text = static_cast<Tfr_FormPreview&>(d).Report()->pageTexts(0).join(u'|');
            return int(QDialog::Rejected);
        });
        loantest::click(f, "bt_cetak_CR");
        // A failure shows the messages raised instead of the page text, which would be empty had
        // no preview opened.
        EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << answers.messageTexts().join(u'|').toStdString();
    });
}

}  // namespace rollratetest
