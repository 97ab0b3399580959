// Goal: the fee payments' rules give the bank's answer at their edges: a
// fee is deferred only for a loan strictly above its threshold; the
// journal of a payment takes from the source only what the borrower pays
// (never the bank's own cost) and balances; a back date is a month of
// another year too; a savings account may be drained to what must stay on
// it, not one rupiah further; and the browsers refuse, on every row, what
// must be handled elsewhere or is already cancelled.
// Method: tables of cases worked by hand.
#include "loan/rules/FeeBrowserRules.h"
#include "loan/rules/FeePayment.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

namespace feepaymentrules {

using namespace loan::rules;
using loantest::A;
using loantest::D;
using loantest::W;

// Turns each journal line into one string, such as "1010101 D 150000.00", so a single comparison
// covers account, side, amount and the order of the lines.
QStringList text(const std::vector<ledger::rules::JournalLine>& lines) { return loanmoney::linesText(lines); }

struct DeferCase {
    const char* name;
    // Kept as text because one case needs a fraction, 5000000.01, just above the threshold.
    const char* plafond;
    bool deferred;
};

class Deferral : public ::testing::TestWithParam<DeferCase> {};

// The amounts and the account choice are checked together: both must switch at the same point, or
// a fee would be treated as deferred while posted to the income account, or the reverse.
TEST_P(Deferral, FeesAreDeferredOnlyAboveTheThreshold)
{
    const DeferCase& c = GetParam();
    const QString limit = QStringLiteral("5000000");
    // One limit serves all three thresholds, so the fees switch together; their amounts differ, so
    // a fee returned in another's field would show.
    const FeeDeferral d = DeferredFees(A(c.plafond), FeeThresholds{limit, limit, limit}, W(100000), W(50000), W(25000));
    EXPECT_EQ(d.provisi, c.deferred ? W(100000) : Amount());
    EXPECT_EQ(d.adm_lainnya, c.deferred ? W(50000) : Amount());
    EXPECT_EQ(d.biaya, c.deferred ? W(25000) : Amount());
    EXPECT_EQ(FeeAccount(A(c.plafond), limit, QStringLiteral("income"), QStringLiteral("deferred")),
              c.deferred ? QStringLiteral("deferred") : QStringLiteral("income"));
}

// The threshold itself stays on the income side: 5,000,000 against 5,000,000 defers nothing, while
// a single cent more defers all three fees.
INSTANTIATE_TEST_SUITE_P(Loan, Deferral,
                         ::testing::Values(DeferCase{"equalToTheThreshold", "5000000", false},
                                           DeferCase{"oneRupiahAbove", "5000001", true},
                                           DeferCase{"oneCentAbove", "5000000.01", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FeeJournal, TheSourcePaysProvisionAndAdministrationAndTheCostMovesOnItsPayable)
{
    // Five different accounts, so a line posted to the wrong one cannot pass unnoticed.
    FeePaymentAccounts a;
    a.source = QStringLiteral("1010101");
    a.provisi = QStringLiteral("2030101");
    a.adm = QStringLiteral("2030102");
    a.biaya = QStringLiteral("1030103");
    a.titipanBiaya = QStringLiteral("2030103");
    // The source is debited once for both borrower fees, 100,000 + 50,000 = 150,000. The cost of
    // 25,000 forms its own debit and credit pair and stays out of that sum.
    const auto all = ProvisionJournal(a, W(100000), W(50000), W(25000), QStringLiteral("x"));
    EXPECT_EQ(text(all), (QStringList{"1010101 D 150000.00", "2030101 K 100000.00", "2030102 K 50000.00", "1030103 D 25000.00",
                                      "2030103 K 25000.00"}));
    // An empty result means the journal balances: debits 150,000 + 25,000 equal credits 100,000 +
    // 50,000 + 25,000.
    EXPECT_FALSE(ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), all));
    // A cost alone takes nothing from the source.
    EXPECT_EQ(text(ProvisionJournal(a, Amount(), Amount(), W(25000), QStringLiteral("x"))),
              (QStringList{"1030103 D 25000.00", "2030103 K 25000.00"}));
    // An incentive is posted as the same kind of pair as a cost alone, with no source account
    // involved.
    EXPECT_EQ(text(IncentiveJournal(QStringLiteral("1030103"), QStringLiteral("2030103"), W(40000), QStringLiteral("x"))),
              (QStringList{"1030103 D 40000.00", "2030103 K 40000.00"}));
}

TEST(FeeBackDate, TheYearTakesPartInTheMonthCompared)
{
    // Fourteen days earlier but in the same month, so no approval is needed.
    EXPECT_FALSE(NeedsBackDateApproval(D(2024, 3, 1), D(2024, 3, 15)));
    // Just one day further back than the case above, yet in February: the calendar month decides,
    // not the number of days.
    EXPECT_TRUE(NeedsBackDateApproval(D(2024, 2, 29), D(2024, 3, 15)));
    // The same month of the year before is a back date, not the current month.
    EXPECT_TRUE(NeedsBackDateApproval(D(2023, 3, 20), D(2024, 3, 15)));
}

TEST(FeeSavingsCover, TheAccountMayBeDrainedToWhatMustStayOnIt)
{
    // Balance 1,000,000; blocked 100,000, minimum 25,000, pledged 0.
    EXPECT_FALSE(CheckSavingsCover(W(1000000), W(100000), W(25000), Amount(), W(875000)));
    // 1,000,000 - 100,000 - 25,000 - 0 leaves 875,000 to take. That exact amount gives no refusal,
    // and one rupiah more does.
    EXPECT_EQ(CheckSavingsCover(W(1000000), W(100000), W(25000), Amount(), W(875001)), kSavingsShort);
    // The pledged amount counts by itself too: with 1 pledged, only 999,999 of the 1,000,000 may
    // be taken.
    EXPECT_EQ(CheckSavingsCover(W(1000000), Amount(), Amount(), W(1), W(1000000)), kSavingsShort);
}

TEST(FeeRequest, TheTenLinesOfTheApproval)
{
    FeeRequestFacts f;
    f.firstLine = QStringLiteral("Transaksi=Sudah Lewat Bulan X");
    f.tgl = D(2024, 3, 15);
    f.no_rekening = QStringLiteral("001.K00001");
    f.nama = QStringLiteral("ANI");
    f.alamat = QStringLiteral("JL. MELATI 1");
    f.provisi = W(1000);
    f.adm = W(2000);
    f.biaya = W(3000);
    f.keterangan = QStringLiteral("ket");
    f.teller = QStringLiteral("tel1");
    const QStringList lines = FeeRequestText(f).split(QStringLiteral("\r\n"));
    // Splitting would yield an eleventh, empty element if the text ended with a line break, so
    // this also fixes that the last line has none.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("Transaksi=Sudah Lewat Bulan X"));
    EXPECT_EQ(lines[5], QStringLiteral("Jumlah Provisi=1,000.00"));
    EXPECT_EQ(lines[7], QStringLiteral("Jumlah Biaya Transaksi=3,000.00"));
    // The teller was given as tel1; the request shows the name in capitals.
    EXPECT_EQ(lines[9], QStringLiteral("Nama Teller=TEL1"));
}

// ---------------------------------------------------------------- browsers

struct RefusalCase {
    const char* name;
    FeeLedger ledger;
    const char* my_kode_trans;
    const char* kode_trans;
    // Zero for a row entered in its own ledger; otherwise the id of the transaction that produced
    // it, as 77 in the disbursement case.
    qint64 source;
    QDate tgl;
    int audits;
    // Reaches the cancel rule only; the repost rule takes no such flag.
    bool backDate;
    const char* cancel;  // the refusal's beginning, "" for none
    // Same convention as cancel: the beginning of the message, or "" when reposting is allowed.
    const char* repost;
};

class BrowserRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BrowserRefusal, CancelAndRepostRefuseWhatIsHandledElsewhere)
{
    const RefusalCase& c = GetParam();
    FeeRowFacts f;
    f.found = true;
    f.my_kode_trans = QString::fromLatin1(c.my_kode_trans);
    f.kode_trans = QString::fromLatin1(c.kode_trans);
    f.trans_id_source = c.source;
    f.tgl_trans = c.tgl;
    f.audits = c.audits;
    const auto cancel = FeeCancelRefusal(c.ledger, f, D(2024, 3, 15), c.backDate);
    const auto repost = FeeRepostRefusal(c.ledger, f, D(2024, 3, 15));
    // Only the beginning is compared. An empty expectation cuts any message down to nothing and
    // would match it, so the has_value check that follows is what proves there was no refusal.
    EXPECT_EQ(cancel.value_or(QString()).left(int(strlen(c.cancel))), QString::fromLatin1(c.cancel));
    EXPECT_EQ(cancel.has_value(), *c.cancel != 0);
    EXPECT_EQ(repost.value_or(QString()).left(int(strlen(c.repost))), QString::fromLatin1(c.repost));
    EXPECT_EQ(repost.has_value(), *c.repost != 0);
}

// Neighbouring cases differ in what decides them. A notary receipt with source 0 passes, but with
// source 77 it is refused, while an insurance receipt is refused even with source 0. The back-date
// row is from 14 March, the same month as the 15 March compared against, so only the flag can
// refuse its cancellation. Code 340 blocks reposting but not cancelling.
INSTANTIATE_TEST_SUITE_P(
    Loan, BrowserRefusal,
    ::testing::Values(
        RefusalCase{"paymentOfThisMonth", FeeLedger::Notary, "300", "301", 0, D(2024, 3, 1), 0, false, "", ""},
        RefusalCase{"alreadyCancelled", FeeLedger::Notary, "300", "301", 0, D(2024, 3, 10), 1, false, "Maaf, Harap hapus audit_trans",
                    "Maaf, Harap hapus transaksi pembatalan"},
        RefusalCase{"notaryReceiptOfItsOwn", FeeLedger::Notary, "100", "101", 0, D(2024, 3, 10), 0, false, "", ""},
        RefusalCase{"notaryRowOfADisbursement", FeeLedger::Notary, "100", "101", 77, D(2024, 3, 10), 0, false,
                    "Maaf, Transaksi ini hanya bisa dikoreksi", "Maaf, Transaksi ini hanya bisa direposting dari modul"},
        RefusalCase{"insuranceReceipt", FeeLedger::Insurance, "100", "110", 0, D(2024, 3, 10), 0, false,
                    "Maaf, Transaksi ini hanya bisa dikoreksi", "Maaf, Transaksi ini hanya bisa direposting dari modul"},
        RefusalCase{"rowOfLastMonth", FeeLedger::HandlingCost, "300", "300", 0, D(2024, 2, 29), 0, false,
                    "Anda tidak diperbolehkan menghapus", "Anda tidak diperbolehkan Posting"},
        RefusalCase{"backDateSession", FeeLedger::HandlingCost, "300", "300", 0, D(2024, 3, 14), 0, true,
                    "Anda tidak diperbolehkan menghapus data Karena Backdate", ""},
        RefusalCase{"writeOffRow", FeeLedger::HandlingCost, "300", "340", 0, D(2024, 3, 14), 0, false, "",
                    "Maaf, Transaksi ini hanya bisa direposting dari Master Data Kredit Write Off"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProvisionDeletion, RefusedOnceItsDeferralWasReleased)
{
    EXPECT_FALSE(ProvisionDeleteRefusal(true, true, 0));
    EXPECT_FALSE(ProvisionDeleteRefusal(true, false, 2));  // nothing of it was deferred
    // One release is enough to refuse; the same deferred provision with none, above, may still be
    // deleted.
    EXPECT_EQ(ProvisionDeleteRefusal(true, true, 1), kProvisionAmortised);
    // With the first flag false the deletion is refused, although nothing was deferred or
    // released.
    EXPECT_TRUE(ProvisionDeleteRefusal(false, false, 0));
}

}  // namespace feepaymentrules
