// Goal: the insurance deposit of a loan and kind follows the loan's amount
// and every earlier record, payments included; a payment within 10,000 of
// the deposit settles it (the rest other income or other cost), an equal
// one too; an additional premium needs its premium; a record saved against
// a deposit that another record changed meanwhile is refused.
// Method: the rules as tables worked by hand; the screen opened through its
// menu item on a verified loan; a second workstation's record played
// against the screen; rows read back.
#include "cash/TransaksiPendapatanAsuransi.h"
#include "cash/rules/InsuranceRules.h"
#include "savings/SavingsWidgets.h"
#include "tests/cash/CashFixture.h"

namespace {

using namespace cashtest;
namespace rules = cash::rules;

Amount rp(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// One payment against one deposit. `pendapatan_lain` and `biaya_lain` are the expected halves of
// the split; `saved` tells whether the refusal rule lets the record through.
struct PaymentCase {
    const char* name;
    const char* saldo;
    const char* pembayaran;
    const char* pendapatan_lain;
    const char* biaya_lain;
    bool saved;
};

class InsurancePayment : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(InsurancePayment, SettlesTheDepositWithinTenThousand)
{
    const PaymentCase& c = GetParam();
    // The split is worked out first because the refusal rule takes it as input. A payment of
    // 1,507,500 on 1,500,000 gives 7,500 of other cost, one of 1,490,000 gives 10,000 of other
    // income.
    const rules::PaymentSplit split = rules::SplitPayment(rp(c.saldo), rp(c.pembayaran));
    EXPECT_EQ(split.pendapatan_lain, rp(c.pendapatan_lain));
    EXPECT_EQ(split.biaya_lain, rp(c.biaya_lain));
    // The rule returns a message to refuse and nothing to accept, hence the negation. The
    // commission is passed as zero, so acceptance rests on payment, deposit and split alone.
    EXPECT_EQ(!rules::InsuranceRefusal(QStringLiteral("101"), rp(c.saldo), rp(c.pembayaran), Amount(), split).has_value(), c.saved);
}

// Both limits are inclusive: a gap of exactly 10,000 passes on either side. Two zeros in the split
// are ambiguous: "equal" has them and is saved, while a gap that is too wide or an empty payment
// has them and is refused. The split alone therefore cannot decide. The names become part of the
// test names, so they must be unique and hold letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Insurance, InsurancePayment,
                         ::testing::Values(PaymentCase{"above7500", "1500000", "1507500", "0", "7500", true},
                                           PaymentCase{"aboveByMoreThan10000", "1500000", "1510001", "0", "0", false},
                                           PaymentCase{"aboveByExactly10000", "1500000", "1510000", "0", "10000", true},
                                           PaymentCase{"belowByExactly10000", "1500000", "1490000", "10000", "0", true},
                                           PaymentCase{"belowByMoreThan10000", "1500000", "1489999.99", "0", "0", false},
                                           PaymentCase{"equal", "1500000", "1500000", "0", "0", true},
                                           PaymentCase{"nothing", "1500000", "0", "0", "0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BalanceCase {
    const char* name;
    const char* kind;
    const char* expected;  // "" when the kind has no balance
};

class InsuranceBalanceRule : public ::testing::TestWithParam<BalanceCase> {};

// 1,500,000 insured, after an additional premium of 50,000, a commission
// of 25,000 and a payment of 1,000,000 that took 5,000 of other cost.
TEST_P(InsuranceBalanceRule, FollowsTheKind)
{
    const BalanceCase& c = GetParam();
    // The third sum stays zero, so these cases say nothing about its effect on the balance.
    const rules::InsuranceSums sums{rp("50000"), rp("25000"), Amount(), rp("1000000"), rp("5000")};
    const auto saldo = rules::InsuranceBalance(QString::fromLatin1(c.kind), rp("1500000"), sums);
    // The empty text is handled before `rp` is reached, so it is never read as an amount. A kind
    // without a balance must give no value, which differs from a balance of zero.
    if (QString::fromLatin1(c.expected).isEmpty())
        EXPECT_FALSE(saldo.has_value());
    else
        EXPECT_EQ(saldo, rp(c.expected));
}

// For kind 01: 1,500,000 + 50,000 - 25,000 - 1,000,000 + 5,000 = 530,000. Kinds 02 and 03 subtract
// the premium instead, which gives 430,000. The other cost is added back because that part of the
// payment did not come out of the deposit.
INSTANTIATE_TEST_SUITE_P(Insurance, InsuranceBalanceRule,
                         ::testing::Values(BalanceCase{"kind01PremiumRaises", "01", "530000"},
                                           BalanceCase{"kind02PremiumLowers", "02", "430000"},
                                           BalanceCase{"kind03PremiumLowers", "03", "430000"},
                                           BalanceCase{"otherKindNone", "04", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InsuranceRefusals, CommissionNeedsAnAmountAndPremiumPasses)
{
    const rules::PaymentSplit none;
    EXPECT_EQ(rules::InsuranceRefusal(QStringLiteral("102"), rp("100"), Amount(), Amount(), none),
              QStringLiteral("Maaf, Jumlah pendapatan/biaya masih kosong...!"));
    EXPECT_EQ(rules::InsuranceRefusal(QStringLiteral("102"), rp("100"), Amount(), rp("25000"), none), std::nullopt);
    // Code 103 passes with no amounts at all, since this rule is not given the premium. That the
    // screen refuses an empty premium is tested further down.
    EXPECT_EQ(rules::InsuranceRefusal(QStringLiteral("103"), rp("100"), Amount(), Amount(), none), std::nullopt);
}

class InsuranceIncome : public CashTest {
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.nasabah (nasabah_id, nama_nasabah) VALUES ('N-1', 'SITI ASURANSI')").arg(DbName));
        // Clears loans left by a run that ended before `TearDown`, so that the insert below starts
        // from known rows.
        exec(QStringLiteral("DELETE FROM %1.kredit WHERE no_rekening IN ('K-1', 'K-2')").arg(DbName));
        // On K-1 the three amounts are the starting deposits of kinds 01, 02 and 03, in that
        // order. They differ so that a mixed-up kind shows in the result. K-2 has `verifikasi` 0
        // and serves the refusal test.
        exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, verifikasi, notariel, materai, premi) "
                            "VALUES ('K-1', 'N-1', '001', 1, 1500000, 800000, 300000), ('K-2', 'N-1', '001', 0, 1500000, 0, 0)")
                 .arg(DbName));
    }
    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM %1.kredit WHERE no_rekening IN ('K-1', 'K-2')").arg(DbName));
        CashTest::TearDown();
    }

    void open(const std::function<void(Tfr_TransaksiPendapatanAsuransi&)>& body)
    {
        openScreen<Tfr_TransaksiPendapatanAsuransi>("Mfr_TransaksiPendapatanAsuransi", body);
    }
    // Picks code and kind first, then enters the loan and calls its exit handler directly, as
    // typing alone does not leave the field. Calling it again after a save shows the deposit with
    // the new records counted. A code missing from a list makes `findData` return -1, which leaves
    // that box with no selection.
    static void choose(Tfr_TransaksiPendapatanAsuransi& f, const char* kode, const char* sandi, const char* rekening = "K-1")
    {
        f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QString::fromLatin1(kode)));
        f.cb_kode_sandi->setCurrentIndex(f.cb_kode_sandi->findData(QString::fromLatin1(sandi)));
        type(f, "no_rekening", QString::fromLatin1(rekening));
        f.no_rekeningExit();
    }
    static QString shown(QLineEdit* e) { return savingsui::AmountOf(e).toSql(2); }
    // Reads the whole table without filtering by loan, so the expected rows and counts hold only
    // while the test's own records are the only ones there.
    static QStringList records()
    {
        return rows(QStringLiteral("SELECT CONCAT(kode_trans, '|', kode_sandi, '|', jml_saldo_titipan, '|', pendapatan_komisi, '|', "
                                   "pandapatan_lain, '|', jml_premi_tambahan, '|', jml_pembayaran, '|', biaya_lain) FROM %1.pastrans "
                                   "ORDER BY id")
                        .arg(DbName));
    }
};

TEST_F(InsuranceIncome, APaymentSettlesTheDepositAndLeavesNothingToPayTwice)
{
    open([&](Tfr_TransaksiPendapatanAsuransi& f) {
        EXPECT_EQ(f.cb_kode_transaksi->currentData().toString(), QStringLiteral("102"));
        choose(f, "101", "01");
        EXPECT_EQ(f.nama_nasabah->text(), QStringLiteral("SITI ASURANSI"));
        EXPECT_EQ(shown(f.jml_saldo_titipan_asuransi), QStringLiteral("1500000.00"));
        type(f, "kode_perk", QStringLiteral("1050101"));
        f.kode_perkExit();
        type(f, "jml_pembayaran", QStringLiteral("1507500"));
        EXPECT_EQ(shown(f.jml_biaya_lain), QStringLiteral("7500.00"));
        // One rupiah beyond the limit must also clear the 7,500 shown by the previous entry, not
        // leave it standing.
        type(f, "jml_pembayaran", QStringLiteral("1510001"));
        EXPECT_EQ(shown(f.jml_biaya_lain), QStringLiteral("0.00"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Jumlah pendapatan/biaya masih kosong...!"));
        // Equal to the deposit: nothing over, and it passes.
        type(f, "jml_pembayaran", QStringLiteral("1500000"));
        // The answer is queued before the click because the question comes up while the click is
        // being handled.
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data tersimpan...!"));
        EXPECT_EQ(shown(f.jml_saldo_titipan_asuransi), QStringLiteral("0.00"));
        // The same payment again no longer settles anything.
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Jumlah pendapatan/biaya masih kosong...!"));
    });
    // A single row shows that neither refused save wrote anything. Its third column keeps the
    // deposit as it was before the payment.
    EXPECT_EQ(records(), QStringList{QStringLiteral("101|01|1500000.00|0.00|0.00|0.00|1500000.00|0.00")});
}

TEST_F(InsuranceIncome, PremiumAndCommissionMoveTheDepositOfEachKind)
{
    open([&](Tfr_TransaksiPendapatanAsuransi& f) {
        // An additional premium needs its premium.
        choose(f, "103", "01");
        type(f, "kode_perk", QStringLiteral("1050101"));
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Jumlah Premi Tambahan"))) << answers.messageTexts().join(u'|').toStdString();
        // The account typed above is not entered again, so all six saves rely on it staying in the
        // form.
        for (const char* kind : {"01", "02", "03"}) {
            choose(f, "103", kind);
            type(f, "jml_premi_tambahan", QStringLiteral("50000"));
            answers.nextQuestion(true);
            click(f, "bt_save");
            choose(f, "102", kind);
            type(f, "jml_komisi", QStringLiteral("25000"));
            answers.nextQuestion(true);
            click(f, "bt_save");
        }
        // Choosing the loan again reloads the deposit, now with both records of that kind
        // included; each kind must be moved by its own records only.
        choose(f, "102", "01");
        EXPECT_EQ(shown(f.jml_saldo_titipan_asuransi), QStringLiteral("1525000.00"));  // 1,500,000 + 50,000 - 25,000
        choose(f, "102", "02");
        EXPECT_EQ(shown(f.jml_saldo_titipan_asuransi), QStringLiteral("725000.00"));  // 800,000 - 50,000 - 25,000
        choose(f, "102", "03");
        EXPECT_EQ(shown(f.jml_saldo_titipan_asuransi), QStringLiteral("225000.00"));  // 300,000 - 50,000 - 25,000
    });
    EXPECT_EQ(records().size(), 6);
}

TEST_F(InsuranceIncome, AnUnverifiedLoanIsRefused)
{
    open([&](Tfr_TransaksiPendapatanAsuransi& f) {
        choose(f, "102", "01", "K-2");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi"));
        // K-2 belongs to the same named customer as K-1, so the empty name comes from the missing
        // verification, not from missing customer data.
        EXPECT_TRUE(f.nama_nasabah->text().isEmpty());
    });
}

// Two workstations pay the same deposit; the other one first. The screen's
// payment is refused by its save, which reads the deposit again under the
// loan's lock.
TEST_F(InsuranceIncome, TwoPaymentsOfOneDepositPayItOnce)
{
    open([&](Tfr_TransaksiPendapatanAsuransi& f) {
        choose(f, "101", "01");
        type(f, "kode_perk", QStringLiteral("1050101"));
        type(f, "jml_pembayaran", QStringLiteral("1500000"));
        // This goes in after the screen has read 1,500,000, so the screen still shows that figure
        // while the deposit is already down to zero. A failed assertion here leaves only the
        // lambda; the row count after it is still checked.
        ASSERT_TRUE(ztest::testDb().other().run(
            QStringLiteral("INSERT INTO %1.pastrans (kode_trans, kode_sandi, tgl_trans, no_rekening, jml_pembayaran) VALUES "
                           "('101', '01', '2024-03-15', 'K-1', 1500000)")
                .arg(DbName)));
        answers.nextQuestion(true);   // save
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Saldo Titipan Asuransi sudah berubah, silahkan ulangi...!")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(answers.messageTexts().contains(QStringLiteral("Data tersimpan...!")));
    });
    // The one row is the other workstation's, so the refused save left nothing behind.
    EXPECT_EQ(records().size(), 1);
}

}  // namespace
