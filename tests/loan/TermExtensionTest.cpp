// Goal: an interest-only loan is extended exactly once and completely: the
// preview is built in memory from the loan's bills and movements; the save
// is one transaction that locks the loan and checks again that no extension
// runs (two workstations at once give one extension) and that the savings
// source still covers the fee; the fee is debited, deferred or taken to
// income by the loan amount against its threshold, stored as billed even
// when not paid; the bills are rebuilt so that the latest is the new
// maturity; a failing rebuild leaves nothing written.
// Method: the rules as tables of hand-worked cases; a PTAB loan of
// 5,000,000 over 12 months maturing on the business date is extended by 3
// months from the menu and its rows are read back.
#include "loan/EntryPerpanjanganPTAB.h"
#include "core/IdSupply.h"
#include "loan/rules/TermExtension.h"
#include "tests/loan/ServicingFixture.h"

namespace termextension {

using namespace servicing;
using loantest::click;
using loantest::type;
namespace rules = loan::rules;

// ---- The rules

struct PenaltyCase {
    const char* name;
    QDate businessDate;
    const char* expected;
};
class ExtensionPenalty : public ::testing::TestWithParam<PenaltyCase> {};
TEST_P(ExtensionPenalty, CountsTheDaysEitherSideOfTheStart)
{
    const PenaltyCase& c = GetParam();
    // 5,000,000 x 10 days x 3 / 1000 = 150,000.
    EXPECT_EQ(rules::PrincipalPenalty(c.businessDate, QDate(2024, 3, 15), Amount::fromInt(5000000), 3),
              Amount::fromText(QString::fromLatin1(c.expected)));
}
INSTANTIATE_TEST_SUITE_P(Loan, ExtensionPenalty,
                         ::testing::Values(PenaltyCase{"atMaturity", QDate(2024, 3, 15), "0"},
                                           PenaltyCase{"tenDaysBefore", QDate(2024, 3, 5), "150000"},
                                           PenaltyCase{"tenDaysAfter", QDate(2024, 3, 25), "150000"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExtendableCase {
    const char* name;
    const char* type_kredit;
    const char* baki;
    bool refused;
};
class ExtensionExtendable : public ::testing::TestWithParam<ExtendableCase> {};
TEST_P(ExtensionExtendable, OnlyInterestOnlyAndOverdraftLoansWithoutPrincipal)
{
    const ExtendableCase& c = GetParam();
    EXPECT_EQ(rules::CheckExtendable(Amount::fromText(QString::fromLatin1(c.baki)), QString::fromLatin1(c.type_kredit)).has_value(),
              c.refused);
}
INSTANTIATE_TEST_SUITE_P(Loan, ExtensionExtendable,
                         ::testing::Values(ExtendableCase{"ptabNothingOutstanding", "300", "0", false},
                                           ExtendableCase{"prkNothingOutstanding", "500", "0", false},
                                           ExtendableCase{"otherNothingOutstanding", "100", "0", true},
                                           ExtendableCase{"otherOutstanding", "100", "1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtensionRules, SavingsMustCoverTheFeeAboveWhatTheyHold)
{
    // 1,000,000 with 100,000 blocked and 50,000 minimum: 850,000 can pay.
    const rules::SavingsFunds f{Amount::fromInt(1000000), Amount::fromInt(100000), Amount::fromInt(50000), Amount()};
    EXPECT_FALSE(rules::CheckSavingsFunds(f, Amount::fromInt(850000)).has_value());
    EXPECT_EQ(rules::CheckSavingsFunds(f, Amount::fromInt(850001)), rules::kExtensionFundsShort);
}

TEST(ExtensionRules, InAdvanceTwelvePlusThreeGivesFifteenRows)
{
    rules::ExtensionPreviewInput in;
    in.tgl_realisasi = QDate(2023, 3, 15);
    in.is_advance = true;
    in.oldTermMonths = 12;
    in.extensionMonths = 3;
    in.rate = Amount::fromInt(12);
    in.jml_pinjaman = Amount::fromInt(5000000);
    in.movements = {{QDate(2023, 3, 15), true, Amount::fromInt(5000000)}, {QDate(2023, 9, 15), false, Amount::fromInt(1000000)}};
    for (int n = 1; n <= 12; ++n)
        in.bills.push_back({n, QDate(2023, 3, 15).addMonths(n - 1), Amount::fromInt(50000)});
    const auto rows = rules::ExtensionPreview(in);
    ASSERT_EQ(rows.size(), 15u);
    for (int n = 0; n < 12; ++n) {
        EXPECT_EQ(rows[size_t(n)].angsuran_pokok, Amount());
        EXPECT_EQ(rows[size_t(n)].angsuran_bunga, Amount::fromInt(50000));
    }
    // 4,000,000 outstanding at 12 % a year: 40,000 a month; the last row
    // carries the whole outstanding.
    EXPECT_EQ(rows[12].angsuran_bunga, Amount::fromInt(40000));
    EXPECT_EQ(rows[12].angsuran_pokok, Amount());
    EXPECT_EQ(rows[14].angsuran_pokok, Amount::fromInt(4000000));
    EXPECT_EQ(rows[14].tgl_trans, QDate(2024, 5, 15));
    EXPECT_EQ(rows[14].angsuran_ke, 15);
}

TEST(ExtensionRules, ABillingDayMissingInItsMonthKeepsTheDisbursementDate)
{
    EXPECT_EQ(rules::PreviewDateBase(QDate(2024, 2, 10), false, 31), QDate(2024, 2, 10));
    EXPECT_EQ(rules::PreviewDateBase(QDate(2024, 2, 10), false, 20), QDate(2024, 2, 20));
    EXPECT_EQ(rules::PreviewDateBase(QDate(2024, 2, 10), false, 0), QDate(2024, 2, 10));
    EXPECT_EQ(rules::PreviewDateBase(QDate(2024, 2, 10), true, 20), QDate(2024, 2, 10));
}

// ---- The screen and its save

const QString kPtab = QStringLiteral("001.K00003");

class TermExtension : public ServicingTest {
protected:
    static void SetUpTestSuite()
    {
        ServicingTest::SetUpTestSuite();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_EntryPerpanjanganPTAB");
    }
    void SetUp() override
    {
        ServicingTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.kre_perpanjangan_ptab").arg(DbName));
    }
    // The loan stands disbursed before its extension: the ledger opens on
    // it.
    void plantBank() override
    {
        ServicingTest::plantBank();
        insertPtab(QStringLiteral("5000000"));
    }
    // 12 monthly bills of 50,000 interest from 15 April 2023, the principal
    // on the last one, due on the business date; provision 100,000 and
    // administration 50,000; the customer's savings 001.000103 linked.
    static void insertPtab(const QString& plafond)
    {
        exec(QStringLiteral("DELETE FROM %1.kredit WHERE no_rekening = %2").arg(DbName, q(kPtab)));
        exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening = %2").arg(DbName, q(kPtab)));
        LoanRow l;
        l.no_rekening = kPtab;
        l.type_kredit = QStringLiteral("300");
        l.plafond = plafond;
        l.instalments = 12;
        l.tgl_realisasi = QDate(2023, 3, 15);
        insertLoan(l);
        for (int n = 1; n <= 12; ++n)
            exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, "
                                "pokok, bunga, verifikasi) VALUES (%1.get_next_id(), %2, '200', '201', %3, %4, %5, 50000, 1)")
                     .arg(DbName, q(kPtab), SqlDate(l.tgl_realisasi.addMonths(n)))
                     .arg(n)
                     .arg(n == 12 ? plafond : QStringLiteral("0")));
        disburseDirectly(l);
        exec(QStringLiteral("UPDATE %1.kredit SET provisi = 100000, adm_lainnya = 50000, tgl_tagihan = 15 WHERE no_rekening = %2")
                 .arg(DbName, q(kPtab)));
    }
    // Opens the screen, loads the loan, previews and saves as the operator.
    // `failing`: the save fails and the retry question is answered No.
    void extend(const std::function<void(Tfr_EntryPerpanjanganPTAB&)>& beforeSave = {}, bool failing = false)
    {
        savtest::runFromMenu<Tfr_EntryPerpanjanganPTAB>(answers, "Mfr_EntryPerpanjanganPTAB", [&](Tfr_EntryPerpanjanganPTAB& f) {
            type(f, "no_rekening", kPtab);
            EXPECT_EQ(f.perpanjangan_ke->text(), QStringLiteral("1"));
            EXPECT_EQ(f.tgl_selesai->date(), QDate(2024, 6, 15));
            EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.000103"));
            click(f, "bt_reset_jadwal");
            EXPECT_EQ(f.PreviewRows().size(), 15u);
            type(f, "no_bukti", QStringLiteral("PPJ-01"));
            if (beforeSave)
                beforeSave(f);
            answers.nextQuestion(true);  // "Simpan Data Perpanjangan Kredit, sekarang ?"
            if (failing)
                answers.nextQuestion(false);  // "Proses Simpan Gagal...!, Coba lagi (Retry 1) ?"
            click(f, "bt_save");
            f.setTag(0);
        });
    }
    static QString bills()
    {
        return rows(QStringLiteral("SELECT CONCAT(angsuran_ke, ' ', tgl_trans, ' ', pokok, ' ', bunga) FROM %1.kretrans WHERE "
                                   "no_rekening = %2 AND my_kode_trans = '200' AND angsuran_ke >= 12 ORDER BY angsuran_ke")
                        .arg(DbName, q(kPtab)))
            .join(QStringLiteral(" | "));
    }
    static QString deferral()
    {
        return value(QStringLiteral("SELECT CONCAT(provisi, ' ', adm_lainnya, ' ', tagihan_provisi, ' ', tagihan_adm) FROM "
                                    "%1.kre_accru_kyd WHERE no_rekening = %2")
                         .arg(DbName, q(kPtab)));
    }
    static qint64 feeRowId()
    {
        return value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '100' AND "
                                    "kode_trans = '140'")
                         .arg(DbName, q(kPtab)))
            .toLongLong();
    }
};

TEST_F(TermExtension, ExtendsFromSavingsRebuildsTheBillsAndTakesTheFeeToIncomeAtTheThreshold)
{
    const Amount before = balanceOf(QStringLiteral("001.000103"));
    extend();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(perpanjangan_ke, ' ', jkw, ' ', jkw_perpanjangan, ' ', tgl_mulai, ' ', tgl_selesai, "
                                   "' ', plafond_perpanjangan) FROM %1.kre_perpanjangan_ptab WHERE no_rekening = %2")
                        .arg(DbName, q(kPtab))),
              QStringLiteral("1 12 3 2024-03-15 2024-06-15 5000000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(kode_trans, ' ', pokok, ' ', provisi, ' ', adm_lainnya, ' ', kolek, ' ', tob) FROM "
                                   "%1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '60'")
                        .arg(DbName, q(kPtab))),
              QStringLiteral("062 5000000.00 100000.00 50000.00 %1 O")
                  .arg(value(QStringLiteral("SELECT %1.get_kolek_bi(%2, %3)").arg(DbName, q(kPtab), SqlDate(savtest::kBusinessDate)))));
    // The principal moved from bill 12 to bill 15, which is the maturity.
    EXPECT_EQ(bills(), QStringLiteral("12 2024-03-15 0.00 50000.00 | 13 2024-04-15 0.00 50000.00 | 14 2024-05-15 0.00 50000.00 | "
                                      "15 2024-06-15 5000000.00 50000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(jml_angsuran, ' ', tgl_jatuh_tempo) FROM %1.kredit WHERE no_rekening = %2")
                        .arg(DbName, q(kPtab))),
              QStringLiteral("15 2024-06-15"));
    // 5,000,000 is not above the threshold: nothing deferred, both billed.
    EXPECT_EQ(deferral(), QStringLiteral("0.00 0.00 100000.00 50000.00"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), before - Amount::fromInt(150000));
    EXPECT_EQ(vouchersOf(feeRowId()), QStringList{QStringLiteral("001: 2010101 D 150000.00, 4020103 K 100000.00, 4020104 K 50000.00")});
}

// The fee paid from a savings account of branch 010 for a loan of the head
// office: the savings row and its journal line are 010's, the income the
// loan's, and the two branches cross over on their inter-office accounts.
TEST_F(TermExtension, AFeeFromAnotherBranchsSavingsIsBookedInEachOffice)
{
    const Amount before = balanceOf(QStringLiteral("010.000201"));
    extend([](Tfr_EntryPerpanjanganPTAB& f) { type(f, "no_rek_sumber_tujuan", QStringLiteral("010.000201")); });
    ASSERT_NE(feeRowId(), 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(balanceOf(QStringLiteral("010.000201")), before - Amount::fromInt(150000));
    EXPECT_EQ(value(QStringLiteral("SELECT kode_kantor FROM %1.tabtrans WHERE no_rekening = '010.000201' AND modul_id_source = 'KRE'")
                        .arg(DbName)),
              QStringLiteral("010"));
    EXPECT_EQ(vouchersOf(feeRowId()), (QStringList{QStringLiteral("001: 4020103 K 100000.00, 4020104 K 50000.00, 21201 D 150000.00"),
                                                   QStringLiteral("010: 2010101 D 150000.00, 21201 K 150000.00")}));
}

TEST_F(TermExtension, AClearedBayarStoresTheFeeAsBilledOnlyAndAboveTheThresholdDefers)
{
    insertPtab(QStringLiteral("5000001"));
    // The loan planted afresh is the ledger's opening.
    ztest::openBooks();
    const Amount before = balanceOf(QStringLiteral("001.000103"));
    extend([](Tfr_EntryPerpanjanganPTAB& f) { click(f, "flg_bayar_provisi"); });
    EXPECT_EQ(deferral(), QStringLiteral("0.00 50000.00 100000.00 50000.00"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), before - Amount::fromInt(50000));
    EXPECT_EQ(vouchersOf(feeRowId()), QStringList{QStringLiteral("001: 2010101 D 50000.00, 2030102 K 50000.00")});
}

// Two workstations extend the loan at the same moment: the second waits on
// the loan's lock, then finds the first's extension running and is refused.
TEST_F(TermExtension, TwoExtensionsAtOnceGiveOne)
{
    loan::ExtensionSave s;
    s.loan = loan::ReadContractLoan(kPtab);
    s.tgl_trans = savtest::kBusinessDate;
    s.tgl_mulai = s.loan.tgl_jatuh_tempo;
    s.tgl_selesai = QDate(2024, 6, 15);
    s.extensionMonths = 3;
    s.rate = Amount::fromInt(12);
    s.baki_debet = Amount::fromInt(5000000);
    s.source = rules::FeeSource::Cash;
    s.no_bukti = QStringLiteral("PPJ");
    s.userid = QStringLiteral("701");
    s.jam = QTime(10, 0);
    s.accounts = {QStringLiteral("1010101"), QStringLiteral("2030101"), QStringLiteral("4020103"), QStringLiteral("2030102"),
                  QStringLiteral("4020104")};
    s.batasProvisi = s.batasAdm = Amount::fromInt(5000000);
    QStringList scripts;
    for (int i = 0; i < 2; ++i) {
        const QVector<qint64> ids = TakeIds(4);
        // Without the first line, the user's name for the server's log.
        scripts << loan::ExtensionScript(s, {ids[0], ids[1], ids[2], ids[3]}).mid(1).join(QStringLiteral("\r\n"));
    }
    const RaceOutcome race = raceOnLoan(kPtab, scripts);
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(rules::kExtensionRunning)) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_perpanjangan_ptab WHERE no_rekening = %2").arg(DbName, q(kPtab))),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(jml_angsuran, ' ', COUNT(t.kretrans_id)) FROM %1.kredit k JOIN %1.kretrans t ON "
                                   "t.no_rekening = k.no_rekening AND t.my_kode_trans = '200' WHERE k.no_rekening = %2 GROUP BY "
                                   "k.jml_angsuran")
                        .arg(DbName, q(kPtab))),
              QStringLiteral("15 15"));
}

TEST_F(TermExtension, AFailingRebuildLeavesNothing)
{
    const Amount before = balanceOf(QStringLiteral("001.000103"));
    exec(QStringLiteral("CREATE OR REPLACE PROCEDURE %1.reset_jadwal_ptab(p_rek VARCHAR(25)) BEGIN SIGNAL SQLSTATE '45000' SET "
                        "MESSAGE_TEXT = 'jadwal gagal'; END")
             .arg(DbName));
    extend({}, true);
    exec(QStringLiteral("CREATE OR REPLACE PROCEDURE %1.reset_jadwal_ptab(p_rek VARCHAR(25)) MODIFIES SQL DATA BEGIN CALL "
                        "%1.kre_perpanjang_tagihan(p_rek, NULL); END")
             .arg(DbName));
    EXPECT_TRUE(answers.messageTexts().join(u' ').contains(QStringLiteral("jadwal gagal")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_perpanjangan_ptab").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans IN ('60', '100') AND "
                                   "kode_trans <> '110'")
                        .arg(DbName, q(kPtab))),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT jml_angsuran FROM %1.kredit WHERE no_rekening = %2").arg(DbName, q(kPtab))),
              QStringLiteral("12"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), before);
    EXPECT_EQ(deferral(), QString());
}

}  // namespace termextension
