// Goal: the month-end figures of one loan are what accounting works out by
// hand: the accrued interest of a performing loan at a cut-off date (its
// arrears part and the pro-rata share of its current instalment, whole
// rupiah with halves to even, and the loans that do not accrue), and the
// monthly release of a deferred fee (the threshold, the even split over the
// term, the last remainder, the end of the loan's life, PTAB and overdraft
// loans, a term of 0); the journals of both in memory.
// Method: tables of hand-worked cases against the plain rule functions.
#include "loan/rules/AccrualRules.h"
#include "loan/rules/AmortisationRules.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

using namespace loan::rules;
using loantest::A;
using loantest::D;
using loantest::W;

namespace {

// A performing loan disbursed 15 January 2024, billing day 10, whose
// current instalment carries 100,000 of interest and no arrears.
AccrualFigures performing()
{
    AccrualFigures f;
    f.hasRows = true;
    f.pokok_saldo_akhir = W(5000000);
    f.kolek = QStringLiteral("1");
    f.tgl_realisasi = D(2024, 1, 15);
    f.tgl_jatuh_tempo = D(2025, 1, 15);
    f.tgl_tagihan = 10;
    f.currentInterest = W(100000);
    return f;
}

struct AccrualCase {
    const char* name;
    std::function<void(AccrualFigures&)> change;
    QDate C;
    bool accrues;
    const char* arrears;  // R
    const char* proRata;  // B
};

class AccrualCases : public ::testing::TestWithParam<AccrualCase> {};

TEST_P(AccrualCases, MatchHandWorkedFigures)
{
    const AccrualCase& c = GetParam();
    AccrualFigures f = performing();
    if (c.change)
        c.change(f);
    const AccrualOutcome o = ComputeAccrual(f, c.C);
    EXPECT_EQ(o.accrues, c.accrues);
    EXPECT_EQ(o.accru_yad_temp, A(c.arrears));
    EXPECT_EQ(o.anggaran_pyad, A(c.proRata));
    EXPECT_EQ(o.total(), A(c.arrears) + A(c.proRata));
}

INSTANTIATE_TEST_SUITE_P(
    Loan, AccrualCases,
    ::testing::Values(
        // Day 10 of a 31-day month: 22 days of 31; 100,000 x 22 / 31 =
        // 70,967.74... becomes 70,968.
        AccrualCase{"billingDay10_31January", {}, D(2024, 1, 31), true, "0", "70968"},
        // Billing day 31 in a 30-day month counts one day.
        AccrualCase{"billingDay31_30April", [](AccrualFigures& f) { f.tgl_tagihan = 31; }, D(2024, 4, 30), true, "0", "3333"},
        // An exact half goes to the even neighbour: 5 x 15 / 30 = 2.5 -> 2.
        AccrualCase{"halfToEven",
                    [](AccrualFigures& f) {
                        f.currentInterest = W(5);
                        f.tgl_tagihan = 16;
                    },
                    D(2024, 4, 30), true, "0", "2"},
        // No billing day: the disbursement's day (15) is taken.
        AccrualCase{"billingDayFromDisbursement", [](AccrualFigures& f) { f.tgl_tagihan = 0; }, D(2024, 3, 31), true, "0", "54839"},
        // Billed interest unpaid up to C is the arrears part.
        AccrualCase{"arrears", [](AccrualFigures& f) { f.unpaidInterest = W(45000); }, D(2024, 3, 31), true, "45000", "70968"},
        // Paid ahead: no negative arrears.
        AccrualCase{"paidAhead", [](AccrualFigures& f) { f.unpaidInterest = W(-20000); }, D(2024, 3, 31), true, "0", "70968"},
        // Disbursed in C's month: only the pro-rata part.
        AccrualCase{"disbursedThisMonth",
                    [](AccrualFigures& f) {
                        f.tgl_realisasi = D(2024, 3, 5);
                        f.unpaidInterest = W(45000);
                    },
                    D(2024, 3, 31), true, "0", "70968"},
        // No positive interest billed up to the end of the month after C:
        // nothing, even with arrears.
        AccrualCase{"noCurrentInterest",
                    [](AccrualFigures& f) {
                        f.currentInterest = Amount();
                        f.unpaidInterest = W(45000);
                    },
                    D(2024, 3, 31), true, "0", "0"},
        AccrualCase{"maturingOnC", [](AccrualFigures& f) { f.tgl_jatuh_tempo = D(2024, 3, 31); }, D(2024, 3, 31), false, "0", "0"},
        AccrualCase{"classKL", [](AccrualFigures& f) { f.kolek = QStringLiteral("2"); }, D(2024, 3, 31), false, "0", "0"},
        AccrualCase{"noFigures", [](AccrualFigures& f) { f.hasRows = false; }, D(2024, 3, 31), false, "0", "0"},
        AccrualCase{"negativePrincipal", [](AccrualFigures& f) { f.pokok_saldo_akhir = W(-1); }, D(2024, 3, 31), false, "0", "0"},
        // Paid off after C: still accrues up to C; paid off by C: does not.
        AccrualCase{"paidOffAfterC",
                    [](AccrualFigures& f) {
                        f.pokok_saldo_akhir = Amount();
                        f.tgl_lunas = D(2024, 4, 3);
                    },
                    D(2024, 3, 31), true, "0", "70968"},
        AccrualCase{"paidOffBeforeC",
                    [](AccrualFigures& f) {
                        f.pokok_saldo_akhir = Amount();
                        f.tgl_lunas = D(2024, 3, 20);
                    },
                    D(2024, 3, 31), false, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccrualRules, ClassesModesAndJournals)
{
    EXPECT_EQ(QualityClassOf(QStringLiteral(" 1 ")), QStringLiteral("L"));
    EXPECT_EQ(QualityClassOf(QStringLiteral("2")), QStringLiteral("KL"));
    EXPECT_EQ(QualityClassOf(QStringLiteral("3")), QStringLiteral("D"));
    EXPECT_EQ(QualityClassOf(QStringLiteral("4")), QStringLiteral("M"));
    EXPECT_EQ(AccrualPeriodOf(D(2024, 1, 31)).P, D(2024, 2, 1));
    EXPECT_EQ(AccrualPeriodOf(D(2024, 1, 31)).Q, D(2024, 2, 29));

    EXPECT_EQ(AccrualJournalModeOf(QStringLiteral("YA"), QStringLiteral("YA")), AccrualJournalMode::PerAccount);
    EXPECT_EQ(AccrualJournalModeOf(QStringLiteral("YA"), QStringLiteral("TIDAK")), AccrualJournalMode::PerGroup);
    EXPECT_EQ(AccrualJournalModeOf(QStringLiteral("YA"), QStringLiteral("X")), AccrualJournalMode::None);
    EXPECT_EQ(AccrualJournalModeOf(QStringLiteral("TIDAK"), QStringLiteral("YA")), AccrualJournalMode::None);

    auto text = [](const std::vector<ledger::rules::JournalLine>& lines) {
        QStringList out;
        for (const auto& l : lines)
            out << l.kode_perk + (l.debet.isZero() ? QStringLiteral(" K ") : QStringLiteral(" D ")) + (l.debet + l.kredit).toSql(0);
        return out.join(u',');
    };
    const QString yad = QStringLiteral("1030102"), income = QStringLiteral("4020101");
    EXPECT_EQ(text(AccrualJournalLines(true, W(16452), yad, income)), QStringLiteral("1030102 D 16452,4020101 K 16452"));
    EXPECT_EQ(text(AccrualJournalLines(false, W(16452), yad, income)), QStringLiteral("4020101 D 16452,1030102 K 16452"));
    // A negative reversal balance moves the ledger the other way, on
    // positive lines.
    EXPECT_EQ(text(AccrualJournalLines(false, W(-500), yad, income)), QStringLiteral("1030102 D 500,4020101 K 500"));
    EXPECT_TRUE(AccrualJournalLines(true, Amount(), yad, income).empty());

    EXPECT_EQ(CheckAccrualRoles({QString(), false, income, true}).value_or(QString()),
              QStringLiteral("Kode Perkiraan PYAD belum didefinisikan, Proses tidak dapat dilanjutkan !"));
    EXPECT_EQ(CheckAccrualRoles({QStringLiteral("103"), false, income, true}).value_or(QString()),
              QStringLiteral("Definisi Kode Perkiraan PYAD ada di Level General, Proses tidak dapat dilanjutkan !"));
    EXPECT_EQ(CheckAccrualRoles({yad, true, QString(), false}).value_or(QString()),
              QStringLiteral("Kode Perkiraan Pendapatan Bunga belum didefinisikan, Proses tidak dapat dilanjutkan !"));
    EXPECT_FALSE(CheckAccrualRoles({yad, true, income, true}).has_value());
}

// ---- Deferred fees

// A loan of 6,000,000 disbursed 15 January 2024 over 12 months with a
// provision of 1,000,000 and nothing else deferred, still running at t.
DeferralFigures deferral()
{
    DeferralFigures f;
    f.deferred = {W(1000000), Amount(), Amount()};
    f.jkw = 12;
    f.tgl_jt = D(2025, 1, 15);
    f.balance = f.deferred;
    f.jml_pinjaman = W(6000000);
    f.type_kredit = QStringLiteral("100");
    f.baki_debet = W(5000000);
    return f;
}

const DeferralThresholds kThresholds{W(5000000), W(5000000), W(5000000)};

struct ReleaseCase {
    const char* name;
    std::function<void(DeferralFigures&)> change;
    QDate t;
    FeeKinds expected;
};

class ReleaseCases : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseCases, MatchHandWorkedAmounts)
{
    const ReleaseCase& c = GetParam();
    DeferralFigures f = deferral();
    if (c.change)
        c.change(f);
    const FeeKinds m = MonthlyRelease(f, kThresholds, c.t);
    EXPECT_EQ(m.provisi, c.expected.provisi);
    EXPECT_EQ(m.adm, c.expected.adm);
    EXPECT_EQ(m.biaya, c.expected.biaya);
}

INSTANTIATE_TEST_SUITE_P(
    Loan, ReleaseCases,
    ::testing::Values(
        // 1,000,000 over 12 months: 83,333 a month (83,333.33...).
        ReleaseCase{"evenSplit", {}, D(2024, 2, 29), {W(83333), W(0), W(0)}},
        // A loan amount equal to the threshold takes no part; one rupiah
        // more amortises all three kinds.
        ReleaseCase{"atThreshold", [](DeferralFigures& f) { f.jml_pinjaman = W(5000000); }, D(2024, 2, 29), {W(0), W(0), W(0)}},
        ReleaseCase{"aboveThreshold",
                    [](DeferralFigures& f) {
                        f.jml_pinjaman = W(5000001);
                        f.deferred = {W(1200000), W(600000), W(240000)};
                        f.balance = f.deferred;
                    },
                    D(2024, 2, 29), {W(100000), W(50000), W(20000)}},
        // 30 over 12: 2.5 goes to the even neighbour.
        ReleaseCase{"halfToEven",
                    [](DeferralFigures& f) {
                        f.deferred.provisi = W(30);
                        f.balance.provisi = W(30);
                    },
                    D(2024, 2, 29), {W(2), W(0), W(0)}},
        // What is left after twelve postings (4) is released after maturity.
        ReleaseCase{"remainderAfterMaturity", [](DeferralFigures& f) { f.balance.provisi = W(4); }, D(2025, 1, 31),
                    {W(4), W(0), W(0)}},
        // A balance smaller than the monthly amount releases the balance.
        ReleaseCase{"capByBalance", [](DeferralFigures& f) { f.balance.provisi = W(50000); }, D(2024, 11, 30),
                    {W(50000), W(0), W(0)}},
        // A PTAB or overdraft loan whose balances reach its principal.
        ReleaseCase{"ptabAtPrincipal",
                    [](DeferralFigures& f) {
                        f.type_kredit = QStringLiteral("300");
                        f.baki_debet = W(900000);
                    },
                    D(2024, 2, 29), {W(1000000), W(0), W(0)}},
        ReleaseCase{"overdraftBelowPrincipal", [](DeferralFigures& f) { f.type_kredit = QStringLiteral("500"); }, D(2024, 2, 29),
                    {W(83333), W(0), W(0)}},
        // Paid off early: no principal left releases the whole balance.
        ReleaseCase{"earlyPayoff",
                    [](DeferralFigures& f) {
                        f.baki_debet = Amount();
                        f.balance.provisi = W(750000);
                    },
                    D(2024, 4, 30), {W(750000), W(0), W(0)}},
        // A term of 0 months has nothing to spread over: its balance goes.
        ReleaseCase{"termZero", [](DeferralFigures& f) { f.jkw = 0; }, D(2024, 2, 29), {W(1000000), W(0), W(0)}},
        ReleaseCase{"negativeBalanceReleasesNothing",
                    [](DeferralFigures& f) {
                        f.baki_debet = Amount();
                        f.balance.provisi = W(-10);
                    },
                    D(2024, 4, 30), {W(0), W(0), W(0)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AmortisationRules, JournalLinesPerKindAndCorrections)
{
    AmortisationAccounts a;
    a.provisi = QStringLiteral("2030101");
    a.pend_provisi = QStringLiteral("4020103");
    a.biaya_trans = QStringLiteral("5010106");
    a.biaya_trans_accru = QStringLiteral("1030103");
    a.adm = QStringLiteral("2030102");
    a.pend_adm = QStringLiteral("4020104");
    auto text = [](const std::vector<ledger::rules::JournalLine>& lines) {
        QStringList out;
        for (const auto& l : lines)
            out << l.kode_perk + (l.debet.isZero() ? QStringLiteral(" K ") : QStringLiteral(" D ")) + (l.debet + l.kredit).toSql(0);
        return out.join(u',');
    };
    // Provision, then cost, then administration.
    EXPECT_EQ(text(AmortisationJournal({W(83333), W(5000), W(2000)}, a)),
              QStringLiteral("2030101 D 83333,4020103 K 83333,5010106 D 2000,1030103 K 2000,2030102 D 5000,4020104 K 5000"));
    // A negative correction exchanges the accounts.
    EXPECT_EQ(text(AmortisationJournal({W(-700), Amount(), Amount()}, a)), QStringLiteral("4020103 D 700,2030101 K 700"));
    EXPECT_TRUE(AmortisationJournal({}, a).empty());
    EXPECT_EQ(ThresholdOf(QStringLiteral("5000000")), W(5000000));
    EXPECT_EQ(ThresholdOf(QStringLiteral("lima juta")), Amount());
}

}  // namespace
