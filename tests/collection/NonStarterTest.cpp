// Goal: the non-starter monitors (the bucket-zero monitor configured for
// loans disbursed in the six whole months before the month) list, filter,
// total and print the right loans for each office scope and kind of user,
// and the twin leaves out the group-lending product. Method: a hand-worked
// March 2024 snapshot (window 1 September 2023 to 29 February 2024) of
// head office 001, its cash office 002 and branch 010; the screens opened
// through the menu as a collection head would.

#include "collection/BucketZeroNEW.h"
#include "collection/CollectionMenu.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "tests/collection/BucketMonitorSupport.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace nonstartertest {

using namespace bucketmonitortest;

using ledgertest::exec;

// Turns a Latin-1 literal into a quoted SQL string, so the statements below leave their
// placeholders for its results unquoted.
QString q(const char* text) { return QuotedStr(QString::fromLatin1(text)); }

// One loan, written by loadSnapshot to three tables: the customer, the loan and its March row in
// bucket_nol. The amount is kept as text so that it reaches the SQL exactly as typed.
struct Row {
    const char* no_rekening;
    const char* kode_kantor;
    const char* tgl_realisasi;
    // The internal class comes before the regulator's here, while the insert into bucket_nol names
    // them the other way round. 001.N.04 (1, 3, 95) is thus internal class 1, regulator's class 3,
    // 95 days in arrears.
    int kolek_internal, kolek_bi, hari;
    const char* baki_debet;
    const char* kode_produk;
};
// By hand, office 001, internal class: bucket 0 1,000,000; bucket 1
// 500,000; bucket 2 300,000 (class 2, 10 days); NPL 200,000 (class 1, 95
// days); 001.N.09 in no bucket; total 2,100,000. 001.N.05 and 001.N.06 lie
// outside the window.
const Row kRows[] = {
    {"001.N.01", "001", "2024-01-10", 1, 1, 0, "1000000", "10"},
    {"001.N.02", "001", "2023-09-01", 1, 1, 20, "500000", "50"},
    {"001.N.03", "001", "2024-02-29", 2, 1, 10, "300000", "10"},
    {"001.N.04", "001", "2023-12-05", 1, 3, 95, "200000", "10"},
    {"001.N.05", "001", "2023-08-31", 1, 1, 0, "4000000", "10"},
    {"001.N.06", "001", "2024-03-01", 1, 1, 0, "4000000", "10"},
    {"001.N.09", "001", "2023-10-01", 1, 1, 31, "100000", "10"},
    {"002.N.07", "002", "2023-10-10", 2, 2, 45, "400000", "10"},
    {"010.N.08", "010", "2023-11-11", 3, 3, 100, "600000", "10"},
};

// Empties the four tables and fills them from kRows. It runs before each test, so a test may
// change these rows without putting them back; kretrans is not among the tables emptied, so rows
// added there must be removed by the test itself.
void loadSnapshot()
{
    for (const char* table : {"kredit", "nasabah", "kre_kode_group3"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.bucket_nol").arg(DbReport));
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES ('K01', 'KOLEKTOR SATU')").arg(DbName));
    for (const Row& r : kRows) {
        // The account number doubles as the customer number, giving each loan its own customer.
        // The name, such as NASABAH 001.N.01, contains the account too, which the print test has
        // to tell apart from the account column.
        exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat) VALUES (%2, %3, 'JL. PASAR 1')")
                 .arg(DbName, q(r.no_rekening), QStringLiteral("'NASABAH %1'").arg(QString::fromLatin1(r.no_rekening))));
        exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, tgl_realisasi, tgl_jatuh_tempo, "
                            "jml_pinjaman, verifikasi, kode_group3) VALUES (%2, %2, %3, %4, %5, '2027-12-31', 5000000, 1, 'K01')")
                 .arg(DbName, q(r.no_rekening), q(r.kode_kantor), q(r.kode_produk), q(r.tgl_realisasi)));
        // The month is fixed at March 2024, so no other month has a snapshot. The first arg call
        // fills %1 to %4 at once; each later call fills the lowest placeholder left, so days,
        // regulator's class, internal class and date must stay in this order to land in %5 to %8.
        exec(QStringLiteral("INSERT INTO %1.bucket_nol (no_rekening, bulan, tahun, kode_kantor, nasabah_id, kode_group3, baki_debet, "
                            "tunggakan_hari, ft_pokok, ft_bunga, kolek_bi, kolek_internal, tgl_realisasi, last_update) VALUES "
                            "(%2, 3, 2024, %3, %2, 'K01', %4, %5, 0, 0, %6, %7, %8, NOW())")
                 .arg(DbReport, q(r.no_rekening), q(r.kode_kantor), QString::fromLatin1(r.baki_debet))
                 .arg(r.hari)
                 .arg(r.kolek_bi)
                 .arg(r.kolek_internal)
                 .arg(q(r.tgl_realisasi)));
    }
}

class NonStarter : public ::testing::Test {
protected:
    // Done once for the suite: the bank, the report templates the prints need, the right to both
    // monitors for the three users who log in, and the menu commands through which the monitors
    // are opened.
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        ledgertest::installReportTemplates();
        for (const char* user : {"akt1", "kas2", "cab10"})
            for (const char* key : {"fr_BucketZeroNonStarter", "fr_BucketZeroNonStarterSHM"})
                ledgertest::grant(user, key);
        RegisterCollectionMenuCommands();
    }
    // Puts data, areas, standard, login and business date back to one starting point, so the tests
    // may run in any order.
    void SetUp() override
    {
        loadSnapshot();
        // Branch 010 gets area A2 and the other offices A1, which lets a user of area A2 see 010
        // without 001 or 002. The area name built here, AREA 001 for office 001, is the text
        // expected in the print's heading.
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET kode_area=IF(kode_cabang='010', 'A2', 'A1'), tgl_mulai=NULL, "
                            "nama_area_kerja=CONCAT('AREA ', kode_kantor)")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.`user` SET kode_area='' WHERE `user` IN ('akt1', 'kas2', 'cab10')").arg(DbName));
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("TIDAK"));
        sectest::loginAs("akt1", "001", "001");
        // Makes March 2024 the month the screen opens on, and with it the window 1 September 2023
        // to 29 February 2024 around which the dates in kRows are laid.
        SystemDate = QDate(2024, 3, 15);
    }
    void TearDown() override { sectest::restoreSession(); }

    // The body runs with the screen open and shares the fixture's answers, so it can queue replies
    // before a click and read the messages after it.
    void open(const char* item, const std::function<void(Tfr_BucketZeroNEW&)>& body) { openMonitor(answers, item, body); }

    ztest::ScriptedAnswers answers;
};

TEST_F(NonStarter, OpensOnTheBusinessMonthWithTheReportDateOfTheMonth)
{
    open("Mfr_BucketZeroNonStarter", [&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Bucket Zero Non Starter"));
        EXPECT_EQ(f.LabelKodeKantor->text(), QStringLiteral("Area Kerja"));
        EXPECT_TRUE(f.chkReport->isChecked());
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
        // The month box counts from 0, so 2 is March.
        EXPECT_EQ(f.cb_bulan->currentIndex(), 2);
        EXPECT_EQ(f.ReportDateShown(), QDate(2024, 3, 15));
        // In a month other than the business month the report date becomes that month's last day,
        // the 29th in leap year 2024.
        f.cb_bulan->setCurrentIndex(1);
        EXPECT_EQ(f.ReportDateShown(), QDate(2024, 2, 29));
        EXPECT_TRUE(gridRows(f).isEmpty());  // no February snapshot
        EXPECT_FALSE(f.bt_grafik->isVisible());
        EXPECT_FALSE(f.bt_reproses->isVisible());
    });
}

// Office scopes by kind of user: the rows listed and the summary's figures.
TEST_F(NonStarter, OfficeScopesByUserListAndTotalTheWindow)
{
    // branch serves as both the login office and its branch; office is the choice made in the box.
    // accounts and total are held apart because the list and the total may cover different
    // offices.
    struct Case {
        const char* name;
        const char* user;
        const char* branch;
        const char* standard;
        const char* userArea;
        QStringList offices;
        const char* office;
        QStringList accounts;
        const char* total;
    };
    // 001.N.05 and 001.N.06 miss the window by one day at either end. 001.N.09 belongs to no
    // bucket but is still listed and totalled.
    const QStringList office001 = {"001.N.01", "001.N.02", "001.N.03", "001.N.04", "001.N.09"};
    // The whole bank adds 400,000 and 600,000 to office 001's 2,100,000, making 3,100,000. Under
    // the regulator's standard branch 001 takes in cash office 002, so its total is 2,100,000 +
    // 400,000 = 2,500,000 beside the same five accounts.
    const Case cases[] = {
        {"privileged", "akt1", "001", "TIDAK", "", {"*", "001", "002", "010"}, "001", office001, "2,100,000.00"},
        {"privilegedWholeBank", "akt1", "001", "TIDAK", "", {"*", "001", "002", "010"}, "*",
         office001 + QStringList{"002.N.07", "010.N.08"}, "3,100,000.00"},
        {"branch", "kas2", "001", "TIDAK", "", {"*", "001", "002"}, "002", {"002.N.07"}, "400,000.00"},
        {"workArea", "kas2", "001", "TIDAK", "A2", {"*", "010"}, "010", {"010.N.08"}, "600,000.00"},
        // Under the regulator's standard the branch's own loans are listed,
        // while the total covers the branch's offices.
        {"regulatorPrivileged", "akt1", "001", "YA", "", {"*", "001", "010"}, "001", office001, "2,500,000.00"},
        {"regulatorBranch", "cab10", "010", "YA", "", {"*", "010"}, "010", {"010.N.08"}, "600,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QString::fromLatin1(c.standard));
        // The area and the standard are written before the login and the opening, so that session
        // and screen both start from this case's values.
        exec(QStringLiteral("UPDATE %1.`user` SET kode_area=%2 WHERE `user`=%3").arg(DbName, q(c.userArea), q(c.user)));
        sectest::loginAs(c.user, c.branch, c.branch);
        open("Mfr_BucketZeroNonStarter", [&](Tfr_BucketZeroNEW& f) {
            EXPECT_EQ(items(f.cb_kantor), c.offices);
            EXPECT_EQ(f.cb_kantor->itemText(0), QStringLiteral("* - Konsolidasi"));
            choose(f.cb_kantor, c.office);
            loantest::click(f, "bt_show");
            EXPECT_EQ(gridRows(f), c.accounts);
            // The count follows the rows listed, not the scope of the total: in
            // regulatorPrivileged it is 5 although the total includes a sixth loan.
            EXPECT_EQ(field(f, "jml_rec"), QString::number(c.accounts.size()));
            EXPECT_EQ(field(f, "jml_bakidebet"), QString::fromLatin1(c.total));
        });
        exec(QStringLiteral("UPDATE %1.`user` SET kode_area='' WHERE `user`=%2").arg(DbName, q(c.user)));
    }
}

// A cash-office user under the regulator's standard is offered its branch,
// not its own office: the box starts empty, the screen still lists that
// office's loans, and the branch-wide total finds no branch of that code.
TEST_F(NonStarter, CashOfficeUserUnderTheRegulatorsStandardKeepsItsOffice)
{
    sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("YA"));
    // The office is 002 and its branch 001, unlike the other logins here, where the two are the
    // same.
    sectest::loginAs("kas2", "002", "001");
    open("Mfr_BucketZeroNonStarter", [&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(items(f.cb_kantor), (QStringList{"*", "001"}));
        EXPECT_EQ(f.cb_kantor->currentIndex(), -1);
        loantest::click(f, "bt_show");
        EXPECT_EQ(gridRows(f), QStringList{"002.N.07"});
        EXPECT_EQ(field(f, "jml_rec"), QStringLiteral("1"));
        // The count of 1 and the total of 0.00 belong together here: the count comes from the list
        // of office 002, the total from a search by branch code.
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("0.00"));
    });
}

TEST_F(NonStarter, SummaryCountsByItsOwnRuleAndFiltersListByTheirs)
{
    open("Mfr_BucketZeroNonStarter", [&](Tfr_BucketZeroNEW& f) {
        loantest::click(f, "bt_show");
        // The first three members name the fields to read, the last three the texts expected in
        // them.
        struct Line { const char *count, *amount, *share, *n, *bd, *pct; };
        // Shares are of the full 2,100,000: 1,000,000 gives 47.62 and 200,000 gives 9.52. They add
        // up to 95.24, not 100, because the 100,000 of 001.N.09 is in the total but in no bucket.
        const Line lines[] = {
            {"jml_rec0", "jml_bucketzero", "jml_rasio", "1", "1,000,000.00", "47.62"},
            {"jml_rec1", "jml_bucket1", "jml_rasio1", "1", "500,000.00", "23.81"},
            {"jml_rec2", "jml_bucket2", "jml_rasio2", "1", "300,000.00", "14.29"},  // class 2 with 10 days
            {"jml_rec3", "jml_bucket3", "jml_rasio3", "0", "0.00", "0.00"},
            {"jml_rec4", "jml_bucket4", "jml_rasio4", "1", "200,000.00", "9.52"},  // class 1 with 95 days
        };
        for (const Line& l : lines) {
            EXPECT_EQ(field(f, l.count), QString::fromLatin1(l.n)) << l.count;
            EXPECT_EQ(field(f, l.amount), QString::fromLatin1(l.bd)) << l.amount;
            EXPECT_EQ(field(f, l.share), QString::fromLatin1(l.pct)) << l.share;
        }
        struct Filter { int index; QStringList accounts; };
        // Filters 3 and 5 list nothing although the summary counts a loan in each of those
        // buckets: 001.N.03 has too few days for the one, and 001.N.04 has internal class 1 for
        // the other.
        const Filter filters[] = {
            {1, {"001.N.01"}}, {2, {"001.N.02"}},
            {3, {}},  // 10 days is below the filter's 31
            {4, {}},
            {5, {}},  // the filter tests the class only
        };
        for (const Filter& c : filters) {
            // Choosing a filter reloads the list by itself, without bt_show. The row count then
            // follows the filter while the total stays that of the office.
            f.cb_fiter_duedays->setCurrentIndex(c.index);
            EXPECT_EQ(gridRows(f), c.accounts) << "filter " << c.index;
            EXPECT_EQ(field(f, "jml_rec"), QString::number(c.accounts.size())) << "filter " << c.index;
            EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("2,100,000.00")) << "filter " << c.index;
        }
        // Unticking "Internal" takes effect at the next reload: then the
        // regulator's class 3 of 001.N.04 is NPL.
        loantest::click(f, "chkReport");
        // Filter 5 is still set from the loop, and the list still reflects the internal class.
        EXPECT_TRUE(gridRows(f).isEmpty());
        // The reload keeps filter 5 but now reads the regulator's class, which is 3 for 001.N.04.
        loantest::click(f, "bt_reset");
        EXPECT_EQ(gridRows(f), QStringList{"001.N.04"});
        EXPECT_EQ(field(f, "jml_rec4"), QStringLiteral("1"));
    });
}

TEST_F(NonStarter, TwinLeavesOutTheGroupLendingProduct)
{
    open("Mfr_BucketZeroNonStarterSHM", [&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Bucket Zero Non Starter SHM"));
        // 001.N.02 is the one loan of product 50 in office 001. The list is already filled on
        // opening, before bt_show.
        EXPECT_EQ(gridRows(f), (QStringList{"001.N.01", "001.N.03", "001.N.04", "001.N.09"}));
        loantest::click(f, "bt_show");
        // The total is not narrowed by product.
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("2,100,000.00"));
        // The bucket counts do leave the product out: 001.N.02 was the sole loan in bucket 1, yet
        // its 500,000 remains in the total above.
        EXPECT_EQ(field(f, "jml_rec1"), QStringLiteral("0"));
        // "Bucket 2" of one office from 0 days on; of all offices 31 to 60.
        f.cb_fiter_duedays->setCurrentIndex(3);
        // 001.N.03, with 10 days, is listed here, whereas the same filter on the first monitor
        // leaves it out.
        EXPECT_EQ(gridRows(f), QStringList{"001.N.03"});
        choose(f.cb_kantor, "*");
        // Over all offices the lower limit of 31 days drops 001.N.03 and lets in 002.N.07 with 45.
        EXPECT_EQ(gridRows(f), QStringList{"002.N.07"});
    });
}

TEST_F(NonStarter, PrintsTheWindowsLoansAfterAskingWithTheWindow)
{
    for (const char* item : {"Mfr_BucketZeroNonStarter", "Mfr_BucketZeroNonStarterSHM"}) {
        SCOPED_TRACE(item);
        open(item, [&](Tfr_BucketZeroNEW& f) {
            const QString question = QStringLiteral("Cetak Bucket Zero Non Starter Periode Realisasi %1 - %2")
                                         .arg(LongDateId(QDate(2023, 9, 1)), LongDateId(QDate(2024, 2, 29)));
            answers.clear();
            // Answering No must end the print: the question is the one message recorded.
            answers.nextQuestion(false);
            loantest::click(f, "bt_cetak_CR");
            EXPECT_EQ(answers.messageTexts(), QStringList{question});

            QStringList page;
            answers.clear();
            answers.nextQuestion(true);
            // Queued before the click because the preview is modal and holds the click until it
            // closes. The callback copies the texts of every page while the preview exists, then
            // closes it.
            answers.nextModal([&](QDialog& d) {
                auto& p = static_cast<Tfr_FormPreview&>(d);
                for (int i = 0; i < p.PageCount(); ++i)
                    page += p.Report()->pageTexts(i);
                return int(QDialog::Rejected);
            });
            loantest::click(f, "bt_cetak_CR");
            QStringList accounts;
            // An account stands alone in its text, while the customer name holding the same number
            // has a space, so the test for a space keeps the names out.
            for (const QString& t : page)
                if (t.trimmed().contains(QStringLiteral(".N.")) && !t.contains(u' '))
                    accounts << t.trimmed();
            // Listing order: class, then bucket, then account; the filter
            // does not narrow the print.
            const bool twin = QByteArray(item).endsWith("SHM");
            // 001.N.03 comes last because its internal class is 2 and the others' is 1; the twin's
            // list lacks 001.N.02 for its product.
            const QStringList expected = twin ? QStringList{"001.N.01", "001.N.04", "001.N.09", "001.N.03"}
                                              : QStringList{"001.N.01", "001.N.02", "001.N.04", "001.N.09", "001.N.03"};
            EXPECT_EQ(accounts, expected);
            const QString text = page.join(u'|');
            EXPECT_TRUE(text.contains(QStringLiteral("Non Starter Area Kerja : 001 - AREA 001"))) << text.toStdString();

            // An office without loans in the window prints nothing.
            choose(f.cb_kantor, "002");
            // 002.N.07 has a snapshot row for March alone, so moving to February leaves office 002
            // nothing to print.
            f.cb_bulan->setCurrentIndex(1);
            answers.clear();
            answers.nextQuestion(true);
            loantest::click(f, "bt_cetak_CR");
            // The question is recorded first, so the refusal is the last message.
            EXPECT_EQ(answers.messageTexts().back(), QStringLiteral("Maaf, Tidak ada data !"));
        });
    }
}

// Fifteen-digit figures print whole in the listing (the report layer
// refuses a clipped field): the outstanding and the next instalment.
TEST_F(NonStarter, FifteenDigitAmountsPrintWhole)
{
    exec(QStringLiteral("UPDATE %1.bucket_nol SET baki_debet = 123456789012345.67 WHERE no_rekening = '001.N.01'").arg(DbReport));
    // Principal and interest add up to 123,456,789,012,344.43, which differs from the outstanding,
    // so neither figure can pass for the other in the printed text.
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(9101, '001.N.01', '200', '2024-02-10', 1, 123456789012344.00, 0.43)")
             .arg(DbName));
    open("Mfr_BucketZeroNonStarter", [&](Tfr_BucketZeroNEW& f) {
        QString text;
        answers.clear();
        answers.nextQuestion(true);
        answers.nextModal([&](QDialog& d) {
            // The first page is enough, as 001.N.01 heads the listing.
            text = static_cast<Tfr_FormPreview&>(d).Report()->pageTexts(0).join(u'|');
            return int(QDialog::Rejected);
        });
        loantest::click(f, "bt_cetak_CR");
        // Without a preview the text stays empty, so a failure shows the messages, which may tell
        // why nothing was printed.
        EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,344.43"))) << text.toStdString();
    });
    // loadSnapshot does not clear kretrans, so the instalment would otherwise stay on 001.N.01 for
    // later tests.
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE kretrans_id = 9101").arg(DbName));
}

}  // namespace nonstartertest
