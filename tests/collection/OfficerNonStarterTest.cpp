// Goal: the non-starter monitors per credit analyst and per account
// officer (the bucket-zero monitor configured per officer, across every
// office) list the window's loans of one officer or all, the analyst's only
// when recommended, filter by days (analyst) or missed instalments
// (officer), total and print them. Method: a hand-worked March 2024
// snapshot (window 1 September 2023 to 29 February 2024) plus one loan
// whose row the snapshot producer writes from its instalments and its
// recommendation; the screens opened through the menu.

#include "collection/BucketZeroNEW.h"
#include "collection/CollectionMenu.h"
#include "core/FormPreview.h"
#include "tests/collection/BucketMonitorSupport.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace officernonstartertest {

using namespace bucketmonitortest;

using ledgertest::exec;
using ledgertest::value;

// Turns a Latin-1 literal into a quoted SQL string through QuotedStr, so the statements below can
// place it with arg() without quotes of their own.
QString q(const char* text) { return QuotedStr(QString::fromLatin1(text)); }

// One hand-written bucket_nol row for March 2024. The account number also serves as the customer's
// nasabah_id, so each row needs its own. baki_debet is text because it goes into the statement
// unquoted, as a number, digit for digit.
struct Row {
    const char* no_rekening;
    const char* kode_kantor;
    const char* ca;
    const char* ao;
    const char* rekomendasi;
    const char* tgl_realisasi;
    int kolek_bi, hari, ft_pokok, ft_bunga;
    const char* baki_debet;
};
// With the 1,100,000 of 001.P.01, the analyst screen should total 1,000,000 + 300,000 + 1,100,000
// = 2,400,000; the officer screen lists 010.A.02 as well. load() gives these four accounts no
// kredit row, only a customer and a snapshot row.
const Row kRows[] = {
    {"001.A.01", "001", "C1", "A1", "Y", "2024-01-10", 2, 20, 1, 1, "1000000"},
    {"010.A.02", "010", "C1", "A2", "N", "2023-12-01", 1, 0, 0, 0, "500000"},   // not recommended
    {"010.A.03", "010", "C2", "A1", "Y", "2023-10-01", 1, 45, 2, 0, "300000"},
    {"001.A.04", "001", "C1", "A1", "Y", "2023-08-31", 1, 0, 0, 0, "700000"},   // before the window
};

// Rebuilds the data set; SetUp runs it before each test. The order matters at the end: the
// producer writes its row from the loan and its transactions, so its call comes after both
// inserts.
void load()
{
    for (const char* table : {"kredit", "kretrans", "kre_nominatif", "nasabah", "kre_kode_group2", "kre_kode_group6"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.bucket_nol").arg(DbReport));
    // The names decide the order in the combo: "ANALIS DUA" sorts before "ANALIS SATU", so C2 is
    // expected ahead of C1. C3 is inactive and should appear only once "Aktif" is unticked.
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group6 (kode_group6, deskripsi_group6, flg_aktif) VALUES ('C1', 'ANALIS SATU', 1), "
                        "('C2', 'ANALIS DUA', 1), ('C3', 'ANALIS LAMA', 0)")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group2 (kode_group2, deskripsi_group2, flg_aktif) VALUES ('A1', 'AO SATU', 1), "
                        "('A2', 'AO DUA', 1)")
             .arg(DbName));
    for (const Row& r : kRows) {
        exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat) VALUES (%2, %3, 'JL. PASAR 1')")
                 .arg(DbName, q(r.no_rekening), QStringLiteral("'NASABAH %1'").arg(QString::fromLatin1(r.no_rekening))));
        // arg() fills the lowest marker left, so the values must follow the marker numbers: the
        // first call takes %1 to %7, the single calls %8 to %12. The officer goes to kode_group2
        // and the analyst to kode_group6; %2 fills both the account and the customer.
        exec(QStringLiteral("INSERT INTO %1.bucket_nol (no_rekening, bulan, tahun, kode_kantor, nasabah_id, kode_group2, kode_group6, "
                            "rekomendasi_ca, baki_debet, tunggakan_hari, ft_pokok, ft_bunga, kolek_bi, kolek_internal, tgl_realisasi, "
                            "last_update) VALUES (%2, 3, 2024, %3, %2, %4, %5, %6, %7, %8, %9, %10, %11, 1, %12, NOW())")
                 .arg(DbReport, q(r.no_rekening), q(r.kode_kantor), q(r.ao), q(r.ca), q(r.rekomendasi), QString::fromLatin1(r.baki_debet))
                 .arg(r.hari)
                 .arg(r.ft_pokok)
                 .arg(r.ft_bunga)
                 .arg(r.kolek_bi)
                 .arg(q(r.tgl_realisasi)));
    }
    // 001.P.01: 1,200,000 lent on 1 November 2023 by analyst C2's
    // recommendation, officer A2; three bills of 110,000, the first paid.
    // The producer writes its March row.
    exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat) VALUES ('001.P.01', 'NASABAH 001.P.01', 'JL. PASAR 1')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, "
                        "verifikasi, kode_group2, kode_group6, rekomendasi_ca) VALUES ('001.P.01', '001.P.01', '001', '2023-11-01', "
                        "'2024-10-01', 1200000, 1, 'A2', 'C2', 'Y')")
             .arg(DbName));
    // The one payment (code 300) leaves 1,200,000 - 100,000 = 1,100,000 outstanding; its 10,000 of
    // interest does not lower the figure.
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(9001, '001.P.01', '100', '2023-11-01', 0, 1200000, 0), (9002, '001.P.01', '200', '2023-12-01', 1, 100000, 10000), "
                        "(9003, '001.P.01', '200', '2024-01-01', 2, 100000, 10000), (9004, '001.P.01', '200', '2024-02-01', 3, 100000, 10000), "
                        "(9005, '001.P.01', '300', '2023-12-01', 1, 100000, 10000)")
             .arg(DbName));
    // A date in March makes this a row of bulan 3, tahun 2024, like those inserted above.
    exec(QStringLiteral("CALL %1.sp_update_bucket_zero_rekening('001.P.01', '2024-03-31')").arg(DbReport));
}

class OfficerNonStarter : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        ledgertest::installReportTemplates();
        for (const char* user : {"akt1", "kas2"})
            for (const char* key : {"fr_BucketZeroCA", "fr_BucketZeroAO"})
                ledgertest::grant(user, key);
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        load();
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET tgl_mulai=NULL").arg(DbName));
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("TIDAK"));
        sectest::loginAs("kas2", "001", "001");
        // No test here picks a month, so the screens must take March from this date to find the
        // snapshot's rows.
        SystemDate = QDate(2024, 3, 15);
    }
    void TearDown() override { sectest::restoreSession(); }

    void open(const char* item, const std::function<void(Tfr_BucketZeroNEW&)>& body) { openMonitor(answers, item, body); }

    ztest::ScriptedAnswers answers;
};

TEST_F(OfficerNonStarter, ProducerCopiesTheRecommendation)
{
    // CONCAT_WS leaves out NULLs, so a column the producer did not fill would shorten the string
    // and fail the comparison.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', kode_group2, kode_group6, rekomendasi_ca, baki_debet, tgl_realisasi) FROM "
                                   "%1.bucket_nol WHERE no_rekening='001.P.01' AND bulan=3 AND tahun=2024")
                        .arg(DbReport)),
              QStringLiteral("A2 C2 Y 1100000.00 2023-11-01"));
}

// A branch user sees every office's loans: there is no office choice.
TEST_F(OfficerNonStarter, AnalystScreenListsOnlyRecommendedLoansFilteredByDays)
{
    open("Mfr_BucketZeroCA", [&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Bucket Zero CA"));
        EXPECT_FALSE(f.cb_kantor->isVisible());
        EXPECT_EQ(f.Label13->text(), QStringLiteral("Credit Analyst"));
        EXPECT_EQ(items(f.cb_kolektor), (QStringList{"*", "C2", "C1"}));  // by name
        // 010.A.02 drops out as not recommended and 001.A.04 as lent one day before the window,
        // while 010.A.03 stays although the user is logged in at office 001.
        EXPECT_EQ(gridRows(f), (QStringList{"001.A.01", "001.P.01", "010.A.03"}));
        loantest::click(f, "bt_show");
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("2,400,000.00"));
        EXPECT_EQ(field(f, "jml_rec2"), QStringLiteral("1"));  // class 2 with 20 days
        EXPECT_EQ(field(f, "jml_bucket2"), QStringLiteral("1,000,000.00"));
        // 1,000,000 / 2,400,000 = 41.67 percent. 010.A.03, class 1 with 45 days, adds to the total
        // but not to this bucket.
        EXPECT_EQ(field(f, "jml_rasio2"), QStringLiteral("41.67"));
        // "Bucket 2" takes class 2 from 0 days on here.
        f.cb_fiter_duedays->setCurrentIndex(3);
        EXPECT_EQ(gridRows(f), QStringList{"001.A.01"});
        // Clears the days filter, so that the next list is narrowed by the analyst alone. C1 also
        // has 010.A.02 and 001.A.04, which must stay out.
        f.cb_fiter_duedays->setCurrentIndex(0);
        choose(f.cb_kolektor, "C1");
        EXPECT_EQ(gridRows(f), QStringList{"001.A.01"});
        // The totals follow the new choice without another click on bt_show.
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("1,000,000.00"));
        // Unticking "Aktif": the inactive analysts.
        loantest::click(f, "chk_filter_aktif");
        EXPECT_EQ(items(f.cb_kolektor), (QStringList{"*", "C3"}));

        // The print: no question, the recommended loans of every office.
        choose(f.cb_kolektor, "*");
        QStringList texts;
        answers.clear();
        capturePreview(answers, texts);
        loantest::click(f, "bt_cetak_CR");
        QStringList accounts;
        // The customer's name, such as "NASABAH 001.A.01", contains the account too; the test for
        // a space leaves it out, so that a loan is not counted twice.
        for (const QString& t : texts)
            if ((t.contains(QStringLiteral(".A.")) || t.contains(QStringLiteral(".P."))) && !t.contains(u' '))
                accounts << t.trimmed();
        // Sorted because only the set of printed loans is checked here, not their order.
        accounts.sort();
        EXPECT_EQ(accounts, (QStringList{"001.A.01", "001.P.01", "010.A.03"}));
        EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("Credit Analyst : Semua"))) << texts.join(u'|').toStdString();
    });
}

// 010.A.03 tells the two measures apart: two missed principal instalments put it in a filter of
// the list, but class 1 with 45 days keeps it out of the bucket totals.
TEST_F(OfficerNonStarter, OfficerScreenFiltersByMissedInstalmentsAndSumsByDays)
{
    open("Mfr_BucketZeroAO", [&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(f.Label13->text(), QStringLiteral("Acc. Officer"));
        // The unrecommended loan is shown here.
        EXPECT_EQ(gridRows(f), (QStringList{"001.A.01", "010.A.03", "001.P.01", "010.A.02"}));
        choose(f.cb_kolektor, "A1");
        loantest::click(f, "bt_show");
        EXPECT_EQ(field(f, "jml_rec"), QStringLiteral("2"));
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("1,300,000.00"));
        EXPECT_EQ(field(f, "jml_rec2"), QStringLiteral("1"));  // by days: 001.A.01; 010.A.03 (class 1, 45 days) in none
        // 1,000,000 of 001.A.01 over the 1,300,000 of officer A1's two loans is 76.92 percent.
        EXPECT_EQ(field(f, "jml_rasio2"), QStringLiteral("76.92"));
        struct Filter { int index; QStringList accounts; };
        const Filter filters[] = {{1, {}}, {3, {"010.A.03"}},  // ft_pokok 2, ft_bunga 0, whatever the days
                                  {5, {"001.A.01"}}};           // class 2
        // A1 stays chosen throughout, and each index replaces the one before, so no reset is
        // needed between the cases.
        for (const Filter& c : filters) {
            f.cb_fiter_duedays->setCurrentIndex(c.index);
            EXPECT_EQ(gridRows(f), c.accounts) << "filter " << c.index;
        }
    });
}

}  // namespace officernonstartertest
