// Goal: the placement and borrowing balances and statuses follow their rows
// as the recomputations are specified, and the loss provision of a loan
// matches hand-worked figures for each quality class, its collateral and
// its loss ageing.
#include "core/InterbankBalances.h"
#include "core/LoanProvision.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Printers.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace balancetest {

Amount rupiahOf(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// The main schema's name put in for %1.
QString readSql(QString sql) { return ztest::testDb().value(sql.replace(QStringLiteral("%1"), DbName)); }
void runSql(QString sql) { ztest::testDb().exec(sql.replace(QStringLiteral("%1"), DbName)); }

// A placement sums the principal pocket of its kind; another kind holds
// nothing. A savings placement ("25") counts tab_pokok only.
TEST(PlacementBalances, ThePocketOfTheKind)
{
    runSql(QStringLiteral("DELETE FROM %1.aba WHERE no_rekening LIKE 'PB%'"));
    runSql(QStringLiteral("DELETE FROM %1.abatrans WHERE no_rekening LIKE 'PB%'"));
    runSql(QStringLiteral("INSERT INTO %1.aba (no_rekening, jenis, status, saldo_akhir_pokok) VALUES ('PB25', '25', 2, 99), ('PB99', '99', 1, 99)"));
    runSql(QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, giro_pokok, tab_pokok, dep_pokok) VALUES "
                        "(9101, '2024-01-05', 'PB25', '100', 7, 5000000, 3), (9102, '2024-02-05', 'PB25', '200', 0, 1250000, 0), "
                        "(9103, '2024-03-05', 'PB25', '100', 0, 100000, 0), (9104, '2024-01-05', 'PB99', '100', 1, 1, 1)"));
    EXPECT_EQ(PlacementBalanceAt(QStringLiteral("PB25"), QDate(2024, 1, 4)), Amount());
    EXPECT_EQ(PlacementBalanceAt(QStringLiteral("PB25"), QDate(2024, 2, 5)), rupiahOf("3750000"));
    EXPECT_EQ(PlacementBalanceAt(QStringLiteral("PB99"), QDate(2024, 3, 5)), Amount());
    ASSERT_TRUE(RecalcPlacementBalance(QStringLiteral("PB25")));
    EXPECT_EQ(readSql(QStringLiteral("SELECT CONCAT(saldo_akhir_pokok, '/', status) FROM %1.aba WHERE no_rekening='PB25'")),
              QStringLiteral("3850000.00/1"));
}

// A borrowing repaid in full is settled ("2", the last repayment's date)
// when verified and "0" when not; one that owes again loses its date.
TEST(BorrowingBalances, StatusFollowsTheVerification)
{
    runSql(QStringLiteral("DELETE FROM %1.abp WHERE no_rekening LIKE 'BB%'"));
    runSql(QStringLiteral("DELETE FROM %1.abptrans WHERE no_rekening LIKE 'BB%'"));
    runSql(QStringLiteral("INSERT INTO %1.abp (no_rekening, verifikasi, status) VALUES ('BB1', 1, 1), ('BB2', 0, 1), ('BB3', 1, 1)"));
    runSql(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kre_pokok) VALUES "
                        "(9201, '2024-01-10', 'BB1', '100', 1000000), (9202, '2024-03-10', 'BB1', '300', 400000), "
                        "(9203, '2024-06-10', 'BB1', '300', 600000), (9204, '2024-06-11', 'BB1', '200', 777), "
                        "(9211, '2024-01-10', 'BB2', '100', 500000), (9212, '2024-02-10', 'BB2', '300', 500000)"));
    EXPECT_EQ(BorrowingBalanceAt(QStringLiteral("BB1"), QDate(2024, 3, 10)), rupiahOf("600000"));
    EXPECT_EQ(BorrowingBalanceAt(QStringLiteral("BB1"), QDate(2024, 6, 30)), Amount());

    struct Case {
        const char* account;
        const char* expected;  // saldo/status/tgl_lunas
    };
    const Case cases[] = {
        {"BB1", "0.00/2/2024-06-10"},
        {"BB2", "0.00/0/-"},
        {"BB3", "0.00/2/-"},  // never drawn: no repayment date to take
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(RecalcBorrowingStatus(QString::fromLatin1(c.account)));
        EXPECT_EQ(readSql(QStringLiteral("SELECT CONCAT(saldo_akhir_pokok, '/', status, '/', IFNULL(tgl_lunas, '-')) FROM %1.abp "
                                       "WHERE no_rekening='%2'")
                            .arg(DbName, QString::fromLatin1(c.account))),
                  QString::fromLatin1(c.expected))
            << c.account;
    }
    // Drawn again: owing, active, no payoff date.
    runSql(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kre_pokok) VALUES "
                        "(9205, '2024-07-01', 'BB1', '100', 250000)"));
    ASSERT_TRUE(RecalcBorrowingStatus(QStringLiteral("BB1")));
    EXPECT_EQ(readSql(QStringLiteral("SELECT CONCAT(saldo_akhir_pokok, '/', status, '/', IFNULL(tgl_lunas, '-')) FROM %1.abp "
                                   "WHERE no_rekening='BB1'")),
              QStringLiteral("250000.00/1/-"));
    ASSERT_TRUE(RecalcBorrowingBalance(QStringLiteral("BB1")));
    EXPECT_EQ(readSql(QStringLiteral("SELECT CONCAT(saldo_akhir_pokok, '/', status) FROM %1.abp WHERE no_rekening='BB1'")),
              QStringLiteral("250000.00/1"));
}

// The provision rule worked by hand: principal 10,000,000, collateral
// counted 4,000,000.
TEST(LoanProvisionRule, ByClassCollateralAndAgeing)
{
    struct Case {
        const char* name;
        int kolek;
        int oldKolek;
        QDate loss;
        QDate date;
        bool fullLoss;
        const char* expected;
    };
    const QDate d(2024, 6, 30);
    const Case cases[] = {
        {"class1_half_percent_no_collateral", 1, 0, {}, d, false, "50000"},
        {"class2_ten_percent_of_uncovered", 2, 0, {}, d, false, "600000"},
        {"class3_half_of_uncovered", 3, 0, {}, d, false, "3000000"},
        {"class4_uncovered", 4, 0, QDate(2024, 1, 1), d, false, "6000000"},
        {"class5_full_loss_flag", 5, 0, QDate(2024, 1, 1), d, true, "10000000"},
        {"class5_two_years_exactly_keeps_collateral", 5, 0, QDate(2022, 6, 30), d, false, "6000000"},
        {"class5_past_two_years_halves_collateral", 5, 0, QDate(2022, 6, 29), d, false, "8000000"},
        {"class5_three_years_exactly_still_halved", 5, 0, QDate(2021, 6, 30), d, false, "8000000"},
        {"class5_past_three_years_no_collateral", 5, 0, QDate(2021, 6, 29), d, false, "10000000"},
        {"class5_no_loss_date_counts_from_the_date", 5, 0, {}, d, false, "6000000"},
    };
    for (const Case& c : cases) {
        LoanProvisionFacts f;
        f.baki_debet = rupiahOf("10000000");
        f.collateral = rupiahOf("4000000");
        f.kolek = c.kolek;
        f.no_rekening_old_kolek = c.oldKolek;
        f.loss_date = c.loss;
        f.date = c.date;
        EXPECT_EQ(LoanProvisionFromFacts(f, c.fullLoss), rupiahOf(c.expected)) << c.name;
    }
    // Collateral above the principal: classes 2 to 5 need nothing.
    LoanProvisionFacts covered;
    covered.baki_debet = rupiahOf("1000000");
    covered.collateral = rupiahOf("4000000");
    covered.date = d;
    for (int kolek : {2, 3, 4})
        EXPECT_EQ((covered.kolek = kolek, LoanProvisionFromFacts(covered, false)), Amount()) << kolek;
    // Half a percent of an odd principal, halves to even at four decimals.
    covered.kolek = 1;
    covered.baki_debet = rupiahOf("1234567.89");
    EXPECT_EQ(LoanProvisionFromFacts(covered, false), rupiahOf("6172.8394"));
}

// A restructured loan takes its old account's class only while all the
// conditions hold.
TEST(LoanProvisionRule, RestructuredLoanTakesTheOldClass)
{
    LoanProvisionFacts f;
    f.kolek = 1;
    f.no_rekening_old = QStringLiteral("001.OLD");
    f.no_rekening_old_kolek = 3;
    f.status_kredit = QStringLiteral("RESCHEDULE");
    f.start = QDate(2015, 3, 31);
    f.next_angsuran = 3;
    EXPECT_EQ(ProvisionClass(f), 3);
    auto with = [f](auto change) {
        LoanProvisionFacts g = f;
        change(g);
        return ProvisionClass(g);
    };
    EXPECT_EQ(with([](LoanProvisionFacts& g) { g.start = QDate(2015, 3, 30); }), 1);
    EXPECT_EQ(with([](LoanProvisionFacts& g) { g.next_angsuran = 4; }), 1);
    EXPECT_EQ(with([](LoanProvisionFacts& g) { g.status_kredit = QStringLiteral("BARU"); }), 1);
    EXPECT_EQ(with([](LoanProvisionFacts& g) { g.no_rekening_old.clear(); }), 1);
}

TEST(LoanProvisionRule, OnlyTheLoanValueColumnsNameTheCollateral)
{
    EXPECT_EQ(ProvisionCollateralColumn(QString()), QStringLiteral("nilai_taksasi_agunan"));
    EXPECT_EQ(ProvisionCollateralColumn(QStringLiteral(" HARGA_PASAR ")), QStringLiteral("harga_pasar"));
    EXPECT_EQ(ProvisionCollateralColumn(QStringLiteral("nilai_apht_agunan")), QStringLiteral("nilai_apht_agunan"));
    EXPECT_EQ(ProvisionCollateralColumn(QStringLiteral("jml_pinjaman")), QStringLiteral("nilai_taksasi_agunan"));
    EXPECT_EQ(ProvisionCollateralColumn(QStringLiteral("nilai_njop_agunan; DROP TABLE kredit")), QStringLiteral("nilai_taksasi_agunan"));
}

// From the rows: a performing loan, a loss loan with collateral through its
// binding's column and percentage, and a loan without rows by the month end.
TEST(LoanProvisionAmount, FromTheLoanRows)
{
    runSql(QStringLiteral("DELETE FROM %1.kredit WHERE no_rekening LIKE 'PV%'"));
    runSql(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening LIKE 'PV%'"));
    runSql(QStringLiteral("REPLACE INTO %1.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default, "
                        "nilai_acuan) VALUES ('PV', 'HAK TANGGUNGAN', 50, 'harga_pasar')"));
    runSql(QStringLiteral("INSERT INTO %1.kredit (no_rekening, jml_pinjaman, tgl_realisasi, ikatan_agunan, harga_pasar, nilai_taksasi_agunan) "
                        "VALUES ('PV1', 3000000, '2024-01-10', '', 0, 0), ('PV2', 3000000, '2024-01-10', 'PV', 1000000, 9000000), "
                        "('PV3', 3000000, '2024-07-10', '', 0, 0)"));
    // PV1 pays on time; PV2 pays nothing after its disbursement.
    runSql(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(9301, 'PV1', '100', '2024-01-10', 0, 3000000, 0), (9302, 'PV1', '200', '2024-02-10', 1, 1000000, 30000), "
                        "(9303, 'PV1', '300', '2024-02-10', 1, 1000000, 30000), "
                        "(9311, 'PV2', '100', '2024-01-10', 0, 3000000, 0), (9312, 'PV2', '200', '2024-02-10', 1, 1000000, 30000), "
                        "(9313, 'PV2', '200', '2024-03-10', 2, 1000000, 30000), (9314, 'PV2', '200', '2024-04-10', 3, 1000000, 30000), "
                        "(9321, 'PV3', '100', '2024-07-10', 0, 3000000, 0)"));
    // 2,000,000 outstanding at the end of March, class 1.
    EXPECT_EQ(LoanProvisionAmount(QStringLiteral("PV1"), false, QDate(2024, 3, 5)), rupiahOf("10000"));
    // A year and more unpaid: class 5; collateral 50 % of the market price.
    const QString kolek = readSql(QStringLiteral("SELECT %1.get_kolek_bi('PV2', '2025-06-30')"));
    ASSERT_EQ(kolek, QStringLiteral("5"));
    EXPECT_EQ(LoanProvisionAmount(QStringLiteral("PV2"), false, QDate(2025, 6, 3)), rupiahOf("2500000"));
    EXPECT_EQ(LoanProvisionAmount(QStringLiteral("PV2"), true, QDate(2025, 6, 3)), rupiahOf("3000000"));
    // Disbursed after the month: no rows by its end.
    EXPECT_EQ(LoanProvisionAmount(QStringLiteral("PV3"), false, QDate(2024, 6, 3)), Amount());
    EXPECT_EQ(LoanProvisionAmount(QStringLiteral("NONE"), false, QDate(2024, 6, 3)), Amount());
}

}  // namespace balancetest
