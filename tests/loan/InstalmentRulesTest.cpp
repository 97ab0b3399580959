// Goal: the instalment screen's figures are what a teller works out by
// hand: the arrears and the current bill of a loan on a date, the split of
// a typed total over the open schedule, the payment's total with its
// discounts, the early-payoff penalty, the cash receipt number and the
// request text; and the payment's rows and journal as the save writes them.
#include "loan/rules/InstalmentRules.h"
#include "loan/rules/PaymentPosting.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

using namespace loan::rules;
using loantest::A;
using loantest::D;
using loantest::W;

namespace {

// The loan of every arrears case: disbursed 15 February 2024, three bills of
// 1,000,000 principal and 30,000 interest due on the 15th of March, April
// and May.
std::vector<KreMovement> instalmentBills()
{
    std::vector<KreMovement> rows;
    for (int i = 1; i <= 3; ++i) {
        KreMovement m;
        m.tgl_trans = D(2024, 2, 15).addMonths(i);
        m.my_kode_trans = 200;
        m.angsuran_ke = i;
        m.pokok = W(1000000);
        m.bunga = W(30000);
        rows.push_back(m);
    }
    return rows;
}

KreMovement instalmentPayment(QDate date, int ke, const char* pokok, const char* bunga, const char* denda = "0")
{
    KreMovement m;
    m.tgl_trans = date;
    m.my_kode_trans = 300;
    m.angsuran_ke = ke;
    m.pokok = A(pokok);
    m.bunga = A(bunga);
    m.denda = A(denda);
    return m;
}

struct ArrearsCase {
    const char* name;
    QDate tgl;
    std::vector<KreMovement> payments;
    QDate arrearsDate;
    const char* tunggakanPokok;
    const char* tunggakanBunga;
    const char* tagihanPokok;
    const char* tagihanBunga;
    int angsuranKe;
};

class InstalmentArrears : public ::testing::TestWithParam<ArrearsCase> {};

TEST_P(InstalmentArrears, ArrearsAndCurrentBill)
{
    const ArrearsCase& c = GetParam();
    std::vector<KreMovement> rows = instalmentBills();
    rows.insert(rows.end(), c.payments.begin(), c.payments.end());
    const ArrearsAndBill ab = ComputeArrearsAndBill(rows, c.tgl, D(2024, 2, 15));
    EXPECT_EQ(ab.arrearsDate, c.arrearsDate);
    EXPECT_EQ(ab.tunggakan.pokok, A(c.tunggakanPokok));
    EXPECT_EQ(ab.tunggakan.bunga, A(c.tunggakanBunga));
    EXPECT_EQ(ab.tagihan.pokok, A(c.tagihanPokok));
    EXPECT_EQ(ab.tagihan.bunga, A(c.tagihanBunga));
    EXPECT_EQ(ab.angsuran_ke, c.angsuranKe);
}

INSTANTIATE_TEST_SUITE_P(
    Loan, InstalmentArrears,
    ::testing::Values(
        // The bill of the month is due today: it is arrears, the next is current.
        ArrearsCase{"billDueToday", D(2024, 3, 15), {}, D(2024, 3, 15), "1000000", "30000", "1000000", "30000", 2},
        // Before the month's bill: nothing in arrears, this month's bill current.
        ArrearsCase{"beforeTheBill", D(2024, 3, 10), {}, D(2024, 3, 9), "0", "0", "1000000", "30000", 1},
        // The month of the disbursement: the first bill is current.
        ArrearsCase{"disbursementMonth", D(2024, 2, 20), {}, D(2024, 3, 14), "0", "0", "1000000", "30000", 1},
        // A month without a bill after the schedule: everything unpaid is arrears.
        ArrearsCase{"afterTheSchedule", D(2024, 6, 10), {instalmentPayment(D(2024, 3, 15), 1, "1000000", "30000")},
                    D(2024, 6, 9), "2000000", "60000", "0", "0", 0},
        // Paid since the arrears date, exactly the arrears: they are settled
        // and the bill stays whole (reduced by 1,000,000 - 1,000,000 = 0).
        ArrearsCase{"paidAfterTheBill", D(2024, 3, 20), {instalmentPayment(D(2024, 3, 20), 1, "1000000", "30000")},
                    D(2024, 3, 15), "0", "0", "1000000", "30000", 2},
        // Paid since beyond the arrears: the bill is reduced by what is left
        // over, 1,500,000 - 1,000,000 = 500,000 and 45,000 - 30,000 = 15,000.
        ArrearsCase{"paidBeyondTheArrears", D(2024, 3, 20), {instalmentPayment(D(2024, 3, 18), 2, "1500000", "45000")},
                    D(2024, 3, 15), "0", "0", "500000", "15000", 2},
        // Part of the arrears paid since: the payment does not cover them, so
        // neither figure changes (bills 2,000,000 less the 1,000,000 paid by
        // the 15th; the April payment of 500,000 is left to the split).
        ArrearsCase{"partlyPaidArrears", D(2024, 4, 20),
                    {instalmentPayment(D(2024, 3, 15), 1, "1000000", "30000"),
                     instalmentPayment(D(2024, 4, 18), 2, "500000", "15000")},
                    D(2024, 4, 15), "1000000", "30000", "1000000", "30000", 3},
        // Paid ahead of the bill: the arrears are below 0 and the bill of the
        // month is shown whole.
        ArrearsCase{"paidAhead", D(2024, 3, 10), {instalmentPayment(D(2024, 3, 1), 1, "1000000", "30000")}, D(2024, 3, 9),
                    "-1000000", "-30000", "1000000", "30000", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstalmentArrearsCaptions, NameTheDatesOfTheWindows)
{
    const ArrearsAndBill ab = ComputeArrearsAndBill(instalmentBills(), D(2024, 3, 15), D(2024, 2, 15));
    EXPECT_EQ(ab.tunggakanCaption, QStringLiteral("Tunggakan s/d 15 Mar 2024"));
    EXPECT_EQ(ab.tagihanCaption, QStringLiteral("Tagihan Ke 2 : 16 Mar 2024 s/d 15 Apr 2024"));
    // The disbursement month of another year is not the loan's first month.
    EXPECT_EQ(ArrearsDate(instalmentBills(), D(2025, 2, 20), D(2024, 2, 15)), D(2025, 2, 19));
}

TEST(InstalmentArrearsColumns, PenaltyAndAdministrationLikePrincipal)
{
    std::vector<KreMovement> rows = instalmentBills();
    rows[0].denda = W(5000);
    rows[0].adm_lainnya = W(2500);
    rows.push_back(instalmentPayment(D(2024, 3, 15), 1, "0", "0", "5000"));
    const ArrearsAndBill ab = ComputeArrearsAndBill(rows, D(2024, 3, 15), D(2024, 2, 15));
    EXPECT_EQ(ab.tunggakan.denda, Amount());
    EXPECT_EQ(ab.tunggakan.adm, W(2500));
    EXPECT_EQ(ab.tunggakan.total(), W(1032500));
}

// ---- The split of a typed total

ScheduleLine openLine(int angke, const char* byrPokok = "0", const char* byrBunga = "0")
{
    ScheduleLine l;
    l.angke = angke;
    l.tgl_jt_tempo = D(2024, 2, 15).addMonths(angke);
    l.pokok = W(1000000);
    l.bunga = W(30000);
    l.byr_pokok = A(byrPokok);
    l.byr_bunga = A(byrBunga);
    return l;
}

struct SplitCase {
    const char* name;
    std::vector<ScheduleLine> lines;
    const char* typed;
    const char* pokok;
    const char* bunga;
    int angsuranKe;  // 0: no line taken
};

class InstalmentSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(InstalmentSplit, TakesWholeLinesInOrder)
{
    const SplitCase& c = GetParam();
    const SplitResult r = SplitPayment(c.lines, A(c.typed));
    EXPECT_EQ(r.pokok, A(c.pokok));
    EXPECT_EQ(r.bunga, A(c.bunga));
    EXPECT_EQ(r.angsuran_ke.value_or(0), c.angsuranKe);
    // The total becomes what the lines took; what none took is dropped.
    PaymentParts p;
    p.pokok = r.pokok;
    p.bunga = r.bunga;
    EXPECT_EQ(PaymentTotal(p), A(c.pokok) + A(c.bunga));
}

const std::vector<ScheduleLine> kThreeOpenLines{openLine(1), openLine(2), openLine(3)};

INSTANTIATE_TEST_SUITE_P(
    Loan, InstalmentSplit,
    ::testing::Values(SplitCase{"belowBothTakesNothing", kThreeOpenLines, "20000", "0", "0", 0},
                      SplitCase{"interestReachedTakesWholePrincipal", kThreeOpenLines, "500000", "1000000", "0", 1},
                      SplitCase{"exactlyOneInstalment", kThreeOpenLines, "1030000", "1000000", "30000", 1},
                      SplitCase{"twoInstalments", kThreeOpenLines, "2060000", "2000000", "60000", 2},
                      SplitCase{"beyondTheLinesDropped", kThreeOpenLines, "4000000", "3000000", "90000", 3},
                      SplitCase{"partlyPaidLineTakesItsRest", {openLine(1, "500000", "15000"), openLine(2)}, "515000",
                                "500000", "15000", 1},
                      SplitCase{"noOpenLines", {}, "1030000", "0", "0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The proposal on loading: arrears first, then the current bill

ArrearsAndBill arrearsAndBill(const char* tunggakanPokok, const char* tunggakanBunga, const char* tagihanPokok,
                              const char* tagihanBunga)
{
    ArrearsAndBill ab;
    ab.tunggakan.pokok = A(tunggakanPokok);
    ab.tunggakan.bunga = A(tunggakanBunga);
    ab.tagihan.pokok = A(tagihanPokok);
    ab.tagihan.bunga = A(tagihanBunga);
    return ab;
}

struct ProposalCase {
    const char* name;
    ArrearsAndBill ab;
    std::vector<ScheduleLine> lines;
    const char* pokok;
    const char* bunga;
    int angsuranKe;
    QDate dueBy = QDate();  // none: every open line may be proposed
};

class InstalmentProposal : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(InstalmentProposal, SplitsTheArrearsThenAddsTheBill)
{
    const ProposalCase& c = GetParam();
    const SplitResult r = ProposedPayment(c.lines, c.ab, c.dueBy);
    EXPECT_EQ(r.pokok, A(c.pokok));
    EXPECT_EQ(r.bunga, A(c.bunga));
    EXPECT_EQ(r.angsuran_ke.value_or(0), c.angsuranKe);
}

INSTANTIATE_TEST_SUITE_P(
    Loan, InstalmentProposal,
    ::testing::Values(
        // 1,030,000 of arrears take line 1; 1,030,000 + 1,030,000 take lines 1 and 2.
        ProposalCase{"arrearsAndBill", arrearsAndBill("1000000", "30000", "1000000", "30000"), kThreeOpenLines, "2000000",
                     "60000", 2},
        // 30,000 of interest arrears reach line 1's interest and take its whole
        // principal (1,000,000); 1,000,000 + 30,000 then take line 1 whole. A
        // single split of 60,000 would have proposed 1,000,000 alone.
        ProposalCase{"interestArrearsTakeTheWholeLine", arrearsAndBill("0", "30000", "0", "30000"), kThreeOpenLines, "1000000",
                     "30000", 1},
        // Everything due paid ahead: the arrears (-1,030,000) take nothing, the
        // month's bill of 1,030,000 takes the next open line.
        ProposalCase{"paidAheadProposesTheNextLine", arrearsAndBill("-1000000", "-30000", "1000000", "30000"),
                     {openLine(2), openLine(3)}, "1000000", "30000", 2},
        ProposalCase{"nothingOpen", arrearsAndBill("0", "0", "1000000", "30000"), {}, "0", "0", 0},
        // This month's bill (15 March) is past and counts as arrears, the
        // current bill is April's: the save takes without an authoriser only
        // the bills up to 31 March, so April's is not proposed.
        ProposalCase{"nextMonthsBillLeftOut", arrearsAndBill("1000000", "30000", "1000000", "30000"), kThreeOpenLines,
                     "1000000", "30000", 1, D(2024, 3, 31)},
        ProposalCase{"billsUpToTheBoundTaken", arrearsAndBill("1000000", "30000", "1000000", "30000"), kThreeOpenLines,
                     "2000000", "60000", 2, D(2024, 4, 15)},
        ProposalCase{"nothingDueYet", arrearsAndBill("0", "0", "1000000", "30000"), kThreeOpenLines, "0", "0", 0,
                     D(2024, 3, 14)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Totals, payoff, receipt, texts

TEST(InstalmentTotal, DiscountsLessThePenaltyDiscountCappedAtThePenalty)
{
    PaymentParts p;
    p.pokok = W(1000000);
    p.bunga = W(30000);
    p.denda = W(10000);
    p.adm = W(5000);
    p.tab = W(20000);
    p.biaya_tagih = W(2500);
    p.disc_denda = W(15000);
    p.disc_angsuran = W(1000);
    p.disc_pokok = W(2000);
    p.disc_bunga = W(3000);
    EXPECT_EQ(CappedPenaltyDiscount(p), W(10000));
    EXPECT_EQ(PaymentTotal(p), W(1067500) - W(10000) - W(6000));
    p.denda = W(-1);
    EXPECT_EQ(CappedPenaltyDiscount(p), Amount());
}

TEST(InstalmentPayoff, PenaltyIsAPercentOfTheOutstandingToTheCent)
{
    EXPECT_EQ(PayoffPenalty(QStringLiteral("5"), A("1234567.89")), A("61728.39"));
    // 25,000.025: the half cent goes up.
    EXPECT_EQ(PayoffPenalty(QStringLiteral("2.5"), W(1000001)), A("25000.03"));
    EXPECT_EQ(PayoffPenalty(QStringLiteral(" "), W(1000000)), W(50000));
    EXPECT_EQ(PayoffPenalty(QStringLiteral("lima"), W(1000000)), W(50000));
    EXPECT_EQ(PayoffPenalty(QStringLiteral("0"), W(1000000)), Amount());

    ArrearsAndBill ab;
    ab.tunggakan.bunga = W(30000);
    ab.tunggakan.adm = W(1000);
    ab.tagihan.bunga = W(30000);
    ab.tagihan.adm = W(500);
    const FourFigures f = PayoffFigures(W(2000000), ab, W(7000), W(100000));
    EXPECT_EQ(f.pokok, W(2000000));
    EXPECT_EQ(f.bunga, W(60000));
    EXPECT_EQ(f.denda, W(7000));
    EXPECT_EQ(f.adm, W(101500));
}

// The accrued-interest share of a payment of 15 March 2024, id 900, paying
// 150,000 of interest, over February's accrual of 120,000.
KreMovement accrualRow(QDate date, int code, const char* bunga, std::optional<qint64> source)
{
    KreMovement m;
    m.tgl_trans = date;
    m.my_kode_trans = code;
    m.bunga = A(bunga);
    m.trans_id_source = source;
    return m;
}

struct AccrualShareCase {
    const char* name;
    std::vector<KreMovement> reversals;
    const char* share;
};

class InstalmentAccrual : public ::testing::TestWithParam<AccrualShareCase> {};

TEST_P(InstalmentAccrual, FebruarysAccrualLessWhatEarlierPaymentsReversed)
{
    const AccrualShareCase& c = GetParam();
    std::vector<KreMovement> rows{accrualRow(D(2024, 2, 29), 400, "120000", std::nullopt)};
    rows.insert(rows.end(), c.reversals.begin(), c.reversals.end());
    EXPECT_EQ(AccrualShare(rows, D(2024, 3, 15), 900, W(150000)), A(c.share));
}

INSTANTIATE_TEST_SUITE_P(
    Loan, InstalmentAccrual,
    ::testing::Values(
        AccrualShareCase{"nothingReversed", {}, "120000"},
        // 120,000 - 100,000 reversed by payment 850 on the 5th.
        AccrualShareCase{"reversedByAnEarlierPayment", {accrualRow(D(2024, 3, 5), 500, "100000", 850)}, "20000"},
        // A reversal that derives from no row is none of an earlier payment's.
        AccrualShareCase{"reversalWithoutASource", {accrualRow(D(2024, 3, 5), 500, "100000", std::nullopt)}, "120000"},
        // Made by a row after this payment (id 950): not before it.
        AccrualShareCase{"reversedByALaterRow", {accrualRow(D(2024, 3, 5), 500, "100000", 950)}, "120000"},
        // After the payment's date, or in February: outside the window.
        AccrualShareCase{"reversedAfterThePayment", {accrualRow(D(2024, 3, 16), 500, "100000", 850)}, "120000"},
        // Everything reversed: nothing is left to settle.
        AccrualShareCase{"allReversed", {accrualRow(D(2024, 3, 1), 500, "130000", 850)}, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstalmentAccrual, AtMostTheInterestPaid)
{
    const std::vector<KreMovement> rows{accrualRow(D(2024, 2, 29), 400, "120000", std::nullopt)};
    EXPECT_EQ(AccrualShare(rows, D(2024, 3, 15), 900, W(30000)), W(30000));
}

TEST(InstalmentReceipt, CashTemplateFromTheServerDateADigitsOnlyCounterAndARunningNumber)
{
    EXPECT_EQ(CashReceiptTemplate(D(2024, 3, 5), QStringLiteral("7")), QStringLiteral("110503247.[9999]"));
    EXPECT_EQ(CashReceiptTemplate(D(2024, 3, 5), QStringLiteral(" ")), QStringLiteral("110503240.[9999]"));
    // A setting that is no number never reaches the receipt (nor a statement).
    EXPECT_EQ(CashReceiptTemplate(D(2024, 3, 5), QStringLiteral("1 OR 1=1")), QStringLiteral("110503240.[9999]"));
}

TEST(InstalmentTexts, RequestTextOfAPaymentFromSavings)
{
    RequestFacts f;
    f.codeText = QStringLiteral("310 - Angsuran Kredit dari Tabungan");
    f.kode_trans = KodeTabungan;
    f.tgl_transaksi = D(2024, 3, 15);
    f.tgl_transfer = D(2024, 3, 15);
    f.no_rekening = QStringLiteral("001.K00001");
    f.nama = QStringLiteral("ANI SURYANI");
    f.alamat = QStringLiteral("JL. MELATI 1");
    f.angsuran_ke = 1;
    f.parts.pokok = W(1000000);
    f.parts.bunga = W(30000);
    f.total = W(1030000);
    f.keterangan = QStringLiteral("Angsuran ke 1");
    f.teller = QStringLiteral("tel1");
    const QStringList lines = PaymentRequestText(f).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("Transaksi=310 - Angsuran Kredit dari Tabungan"));
    EXPECT_EQ(lines.value(2), QStringLiteral("Tanggal Transfer=15 Maret 2024"));
    EXPECT_EQ(lines.value(7), QStringLiteral("Jumlah Angsuran Pokok=1,000,000.00"));
    EXPECT_EQ(lines.value(15), QStringLiteral("Jumlah Total Angsuran=1,030,000.00"));
    EXPECT_EQ(lines.last(), QStringLiteral("Nama Teller=TEL1"));
    EXPECT_FALSE(PaymentRequestText(f).endsWith(QStringLiteral("\r\n")));
    f.kode_trans = KodeTunai;
    EXPECT_FALSE(PaymentRequestText(f).contains(QStringLiteral("Tanggal Transfer")));
}

// ---- The rows and the journal of a save

PaymentRow cashPayment()
{
    PaymentRow p;
    p.kretrans_id = 500;
    p.tgl_trans = D(2024, 3, 15);
    p.no_rekening = QStringLiteral("001.K00001");
    p.kode_trans = KodeTunai;
    p.tob = QStringLiteral("T");
    p.parts.pokok = W(1000000);
    p.parts.bunga = W(30000);
    p.keterangan = QStringLiteral("Angsuran ke 1");
    p.verified = true;
    return p;
}

PaymentAccounts paymentAccounts()
{
    PaymentAccounts a;
    a.kas = QStringLiteral("1010101");
    a.tabungan = QStringLiteral("2010101");
    a.kredit = QStringLiteral("1030101");
    a.bunga = QStringLiteral("4020101");
    a.bunga_yad = QStringLiteral("1030102");
    a.denda = QStringLiteral("4020102");
    a.pinalty = QStringLiteral("401010302");
    a.tawab = QStringLiteral("2010101");
    a.adm_lainnya1 = QStringLiteral("4020105");
    a.disc_denda = QStringLiteral("5010105");
    a.disc_angsuran = QStringLiteral("5019909");
    a.diskon = QStringLiteral("5010104");
    return a;
}

TEST(InstalmentPosting, SavingsLegsOfAPayment)
{
    PaymentRow p = cashPayment();
    p.parts.tab = W(50000);
    p.parts.disc_angsuran = W(10000);
    SavingsLegFacts f;
    f.norek_tawab = QStringLiteral("001.000104");
    f.tawabDefined = true;
    f.paying_account = QStringLiteral("001.000103");
    f.nama_nasabah = QStringLiteral("ANI SURYANI");
    const auto rows = PaymentSavingsRows(p, f, {11, 12, 13});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].no_rekening, QStringLiteral("001.000104"));
    EXPECT_EQ(rows[0].kode_trans, QStringLiteral("111"));
    EXPECT_EQ(rows[0].pokok, W(50000));
    EXPECT_EQ(rows[1].kode_trans, QStringLiteral("211"));
    EXPECT_EQ(rows[1].my_kode_trans, QStringLiteral("200"));
    EXPECT_EQ(rows[1].pokok, p.total());
    // The discount, not the payment, goes back to the account.
    EXPECT_EQ(rows[2].kode_trans, QStringLiteral("102"));
    EXPECT_EQ(rows[2].pokok, W(10000));
    EXPECT_EQ(rows[2].sandi_trans, QStringLiteral("05"));
    for (const auto& r : rows) {
        EXPECT_EQ(r.modul_id_source, QStringLiteral("KRE"));
        EXPECT_EQ(r.trans_id_source, 500);
    }
    // From savings ("310") the discount stays out of the account.
    p.kode_trans = KodeTabungan;
    EXPECT_EQ(PaymentSavingsRows(p, f, {11, 12, 13}).size(), 2u);
    f.tawabDefined = false;
    f.paying_account.clear();
    EXPECT_TRUE(PaymentSavingsRows(p, f, {11, 12, 13}).empty());
}

TEST(InstalmentPosting, JournalsOfTheThreeCodesBalance)
{
    PaymentRow p = cashPayment();
    p.parts.denda = W(10000);
    p.parts.disc_denda = W(4000);
    p.parts.adm = W(2500);
    p.parts.tab = W(50000);
    p.parts.biaya_tagih = W(1500);
    p.bunga_yad = W(12000);
    for (const QString& code : {KodeTunai, KodeTabungan, KodeCoa}) {
        p.kode_trans = code;
        p.kode_perk_ob = QStringLiteral("1050101");
        const auto lines = PaymentJournal(p, paymentAccounts(), false);
        EXPECT_EQ(ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), lines), std::nullopt) << code.toStdString();
        EXPECT_EQ(lines.front().kode_perk, code == KodeTunai ? QStringLiteral("1010101")
                                           : code == KodeTabungan ? QStringLiteral("2010101")
                                                                   : QStringLiteral("1050101"));
        EXPECT_EQ(lines.front().debet, p.total());
    }
    const auto lines = PaymentJournal(p, paymentAccounts(), false);
    QStringList text;
    for (const auto& l : lines)
        text << l.kode_perk + u' ' + (l.debet.isZero() ? l.kredit : l.debet).toSql(2);
    EXPECT_EQ(text, (QStringList{"1050101 1090000.00", "5010105 4000.00", "1030101 1000000.00", "4020101 18000.00",
                                 "1030102 12000.00", "4020102 10000.00", "401010302 2500.00", "2010101 50000.00",
                                 "4020105 1500.00"}));
    PaymentAccounts missing = paymentAccounts();
    missing.disc_denda.clear();
    EXPECT_EQ(MissingJournalAccount(PaymentJournal(p, missing, false)),
              std::optional<QString>(QStringLiteral("Kode perkiraan disc denda belum didefinisikan !")));
}

TEST(InstalmentPosting, PayoffFlagOnlyWhenNothingIsLeft)
{
    EXPECT_EQ(PelunasanFlag(W(1000000), W(1000000)), QStringLiteral("Y"));
    EXPECT_EQ(PelunasanFlag(W(1000000), A("999999.99")), QStringLiteral("T"));
}

}  // namespace
