// Goal: the loan transaction browser lists an office's loan transactions
// with their totals, its filter text stands for itself, and a deletion takes
// a transaction with everything it generated (savings legs, insurance,
// notary, fee deferral, vouchers, the hold on the payout account) in one
// transaction per row, leaving savings and loan balances as before the
// transaction; every selected row is checked first; two officers deleting
// the same row delete it once, and a lost reply deletes it once. A
// reposting gives a disbursement back exactly what its posting wrote
// (journals, savings legs with the hold, fee deferral by the threshold on
// the loan's amount) and a payment its journal, checks every selected row,
// and keeps a failed row's old postings; the accrual repair gives a payment
// its capped share, and a month's second payment what the first left.
// Method: the rules as a table; the screen opened from the menu over the
// loans of the loan fixture, its disbursement paid out and its instalments
// paid on the real screens; rows and balances read back; the ledger's
// invariants are checked after every test.
#include "core/LoanHistoryLink.h"
#include "core/pickers/DaftarKredit.h"
#include "loan/BrowseTransaksiKredit.h"
#include "loan/InstalmentStore.h"
#include "loan/RepostStore.h"
#include "loan/TransactionBrowserStore.h"
#include "loan/rules/InstalmentRules.h"
#include "loan/rules/Reposting.h"
#include "loan/rules/TransactionGuards.h"
#include "tests/loan/LoanCorrectionFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QItemSelectionModel>

using namespace loanmoney;
using namespace loancorrection;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

// ------------------------------------------------------------------ rules

namespace {

struct RefusalCase {
    const char* name;
    std::function<void(lr::KreRowFacts&, lr::DeleteContext&)> change;
    const char* refusal;  // nullptr: allowed
};

class DeleteRefusals : public ::testing::TestWithParam<RefusalCase> {};

}  // namespace

TEST_P(DeleteRefusals, FirstRuleBrokenAnswers)
{
    lr::KreRowFacts f;
    f.my_kode_trans = 300;
    f.kode_trans = QStringLiteral("300");
    f.tgl_trans = QDate(2024, 3, 1);
    lr::DeleteContext c;
    c.businessDate = QDate(2024, 3, 15);
    GetParam().change(f, c);
    const auto refusal = lr::DeleteRefusal(f, c);
    if (GetParam().refusal)
        EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(GetParam().refusal));
    else
        EXPECT_FALSE(refusal.has_value()) << refusal->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LoanBrowser, DeleteRefusals,
    ::testing::Values(
        RefusalCase{"paymentOfTheMonth", [](auto&, auto&) {}, nullptr},
        RefusalCase{"disbursementWithFeePaymentsSince",
                    [](auto& f, auto&) { f.my_kode_trans = 100; f.feePaymentsSince = 1; },
                    "Maaf, Harap Hapus Transaksi Pembayaran Provisi terlebih dahulu..!"},
        RefusalCase{"paymentWithFeePaymentsIsNoDisbursement", [](auto& f, auto&) { f.feePaymentsSince = 1; }, nullptr},
        RefusalCase{"paymentOfAPaidOffLoan", [](auto& f, auto&) { f.paidOff = true; }, "Maaf, Data Sudah Lunas tidak bisa dihapus..!"},
        RefusalCase{"openWaiverWithTheModuleOn", [](auto& f, auto& c) { f.waiveOpen = true; c.waiveModule = true; },
                    "Maaf, Data Sudah Ada Waive Pelunasan tidak bisa dihapus..!"},
        RefusalCase{"openWaiverForAnAdministrator",
                    [](auto& f, auto& c) { f.waiveOpen = true; c.waiveModule = true; c.admin = true; }, nullptr},
        RefusalCase{"cancelled", [](auto& f, auto&) { f.cancelled = true; }, "Maaf, Harap hapus audit_trans terlebih dahulu..!"},
        RefusalCase{"writtenByAnotherLoanRow", [](auto& f, auto&) { f.modul_id_source = QStringLiteral("KRE"); },
                    "Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap hapus data dari transaksi Induk !"},
        RefusalCase{"writtenBySavings", [](auto& f, auto&) { f.modul_id_source = QStringLiteral("TAB"); },
                    "Maaf, Transaksi ini hanya bisa dihapus dari modul Tabungan !"},
        RefusalCase{"accrual", [](auto& f, auto&) { f.my_kode_trans = 400; },
                    "Maaf, Transaksi ini hanya bisa dihapus dari modul Accrual PYAD !"},
        RefusalCase{"accrualReversal", [](auto& f, auto&) { f.my_kode_trans = 500; },
                    "Maaf, Transaksi ini hanya bisa dihapus dari modul Accrual PYAD !"},
        RefusalCase{"extension", [](auto& f, auto&) { f.my_kode_trans = 60; },
                    "Maaf, Transaksi ini hanya bisa dihapus dari modul Perpanjangan Kredit !"},
        RefusalCase{"writeOffPayment", [](auto& f, auto&) { f.kode_trans = QStringLiteral("340"); },
                    "Maaf, Transaksi ini hanya bisa dihapus dari Master Data Kredit Write Off !"},
        RefusalCase{"lastDayOfTheMonthBefore", [](auto& f, auto&) { f.tgl_trans = QDate(2024, 2, 29); },
                    "Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!"},
        RefusalCase{"backDatedLogin", [](auto&, auto& c) { c.backDate = true; },
                    "Anda tidak diperbolehkan menghapus data Karena Backdate...!"},
        RefusalCase{"backDatedAdministrator", [](auto&, auto& c) { c.backDate = true; c.admin = true; }, nullptr},
        RefusalCase{"laterInstalmentTheSameDay", [](auto& f, auto&) { f.laterSameDay = 1; },
                    "Maaf, Transaksi Pembatalan tidak dapat dibatalkan, Silahkan pilih angsuran ke yang lebih besar..!"}),
    [](const auto& info) { return std::string(info.param.name); });

// ----------------------------------------------------------------- screen

namespace {

using Browser = Tfr_BrowseTransaksiKredit;

void openBrowser(ztest::ScriptedAnswers& answers, const std::function<void(Browser&)>& body)
{
    savtest::runFromMenu<Browser>(answers, "Mfr_BrowseTransaksiKredit", body);
}

// Makes the rows of `ids` the selection, the last one current.
void choose(Browser& f, const QList<qint64>& ids)
{
    auto& list = f.MyQBrowseKredit;
    f.DBGrid1->clearSelection();
    for (qint64 id : ids)
        for (int r = 0; r < list.rowCount(); ++r)
            if (list.value(r, list.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong() == id) {
                f.DBGrid1->setCurrentRow(r);
                const QModelIndex at = f.DBGrid1->model()->index(r, 0);
                f.DBGrid1->selectionModel()->select(at, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
    ASSERT_EQ(f.DBGrid1->selectedRows().size(), ids.size());
}

void deleteChosen(ztest::ScriptedAnswers& answers, Browser& f)
{
    answers.nextQuestion(true);  // "Hapus Transaksi yang dipilih (n record) ?"
    approveHere(answers, "spvkre", QStringLiteral("salah input"));
    click(f, "bt_delete");
}

class LoanBrowser : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`='spvkre' AND jenis='HAPUS_TRANSAKSI_KRE'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'HAPUS_TRANSAKSI_KRE')").arg(DbName));
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_BrowseTransaksiKredit");
        exec(QStringLiteral("DELETE FROM %1.provisi_history").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.tab_blokir_titipan").arg(DbName));
        exec(QStringLiteral("UPDATE %1.tabung SET saldo_blokir=0").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.user_log WHERE kd_menu='fr_BrowseTransaksiKredit'").arg(DbSecurity));
        savtest::setParam(QStringLiteral("MODUL_BSS"), QStringLiteral("TIDAK"));
    }

    void deleteDisbursementPaidInto(const QString& savings)
    {
        const Amount before = balanceOf(savings);
        const Amount tawab = balanceOf(QStringLiteral("001.000104"));
        disburseWithDeductions(answers, savings);
        const qint64 id = idOf(kNewLoan, "100");
        ASSERT_NE(id, 0);
        ASSERT_EQ(value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(savings))),
                  QStringLiteral("150000.00"));
        ASSERT_NE(traces(id).section(u'|', 2, 2), QStringLiteral("0"));
        openBrowser(answers, [&](Browser& f) {
            choose(f, {id});
            deleteChosen(answers, f);
        });
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil menghapus (1 record) ?")));
        EXPECT_EQ(traces(id), QStringLiteral("0|0|0|0|0|0"));
        EXPECT_EQ(balanceOf(savings), before);
        EXPECT_EQ(balanceOf(QStringLiteral("001.000104")), tawab);
        EXPECT_EQ(value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(savings))),
                  QStringLiteral("0.00"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tab_blokir_titipan").arg(DbName)), QStringLiteral("0"));
        EXPECT_EQ(loanBalance(kNewLoan), Amount());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_BrowseTransaksiKredit' AND ket LIKE "
                                       "'Hapus Transaksi Browse Kredit ,%2,100,%%'")
                            .arg(DbSecurity, QString::number(id))),
                  QStringLiteral("1"));
    }
};

}  // namespace

TEST_F(LoanBrowser, ListsTheOfficesRowsWithTotalsAndTakesTheFilterLiterally)
{
    pay(answers, "1030000");
    answers.clear();
    // A loan without a customer is listed whatever the filter says.
    LoanRow orphan = runningLoan();
    orphan.no_rekening = QStringLiteral("001.K00009");
    orphan.nasabah_id = QStringLiteral("001.N99");
    insertLoan(orphan);
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga, "
                        "denda) VALUES (%1.get_next_id(), '001.K00009', '300', '300', '2024-03-15', 100, 10, 1), "
                        "(%1.get_next_id(), '001.K00009', '300', '301', '2024-03-15', 500, 0, 0)")
             .arg(DbName));
    openBrowser(answers, [&](Browser& f) {
        EXPECT_EQ(f.kode->text(), QStringLiteral("001"));
        EXPECT_EQ(f.MyQBrowseKredit.rowCount(), 2);  // the payment and the orphan's "300"; never a "301"
        EXPECT_EQ(f.jml_pokok->amount(), rupiah("1000100"));
        EXPECT_EQ(f.jml_bunga->amount(), rupiah("30010"));
        EXPECT_EQ(f.jml_denda->amount(), rupiah("1"));
        // "_" and "%" typed stand for themselves; a quote is text.
        for (const char* text : {"001_K", "%", "' OR 1=1 -- "}) {
            f.nm_filter->setText(QString::fromLatin1(text));
            click(f, "bt_refresh");
            EXPECT_EQ(f.MyQBrowseKredit.rowCount(), 1) << text;
        }
        f.nm_filter->setText(QStringLiteral("k00001"));
        click(f, "bt_refresh");
        EXPECT_EQ(f.MyQBrowseKredit.rowCount(), 2);
        EXPECT_EQ(f.jml_pokok->amount(), rupiah("1000100"));
    });
    // The orphan stood only for the listing: its rows carry no journal.
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening='001.K00009'").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.kredit WHERE no_rekening='001.K00009'").arg(DbName));
}

// A disbursement with deductions, a held group and compulsory savings, paid
// into savings at the same and at another branch: deleting it leaves
// nothing of it, releases the hold and puts every balance back.
TEST_F(LoanBrowser, DeletingADisbursementTakesEverythingItWroteAndReleasesTheHold)
{
    deleteDisbursementPaidInto(QStringLiteral("001.000103"));
}

TEST_F(LoanBrowser, DeletingADisbursementIntoSavingsOfAnotherBranch)
{
    deleteDisbursementPaidInto(QStringLiteral("010.000201"));
}

// Fees paid against the disbursement since: it is refused; a fee payment
// recorded against it keeps its amortisation row when it goes anyway.
TEST_F(LoanBrowser, FeePaymentsSinceKeepTheDisbursement)
{
    disburseWithDeductions(answers, QStringLiteral("001.000103"));
    const qint64 id = idOf(kNewLoan, "100");
    exec(QStringLiteral("INSERT INTO %1.provisi_history (no_rekening, tgl_trans, provisi, trans_id_source) VALUES (%2, '2024-03-15', "
                        "1000, %3)")
             .arg(DbName, q(kNewLoan), QString::number(id)));
    openBrowser(answers, [&](Browser& f) {
        choose(f, {id});
        click(f, "bt_delete");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Harap Hapus Transaksi Pembayaran Provisi terlebih dahulu..!")));
    EXPECT_NE(traces(id).section(u'|', 0, 0), QStringLiteral("0"));
}

// Two instalments of one day: every selected row is checked (the first is
// refused while the second is paid), then the later one goes first; a
// payment of a loan that is paid off stays.
TEST_F(LoanBrowser, EverySelectedRowIsCheckedAndTheLaterInstalmentGoesFirst)
{
    pay(answers, "1030000");
    ASSERT_TRUE(payInstalmentTwo());
    answers.clear();
    const qint64 first = idOf(kRunningLoan, "300", 1);
    const qint64 second = idOf(kRunningLoan, "300", 2);
    ASSERT_NE(first, second);
    openBrowser(answers, [&](Browser& f) {
        // The first one is selected too, the second one current.
        choose(f, {first, second});
        click(f, "bt_delete");
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan, Silahkan pilih angsuran ke yang lebih besar..!")));
        EXPECT_EQ(loanBalance(kRunningLoan), rupiah("1000000"));
        answers.clear();
        choose(f, {second});
        deleteChosen(answers, f);
        EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
        choose(f, {first});
        deleteChosen(answers, f);
    });
    EXPECT_EQ(traces(first), QStringLiteral("0|0|0|0|0|0"));
    EXPECT_EQ(traces(second), QStringLiteral("0|0|0|0|0|0"));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));

    // The deletions and the payment are checked before the planted rows
    // below are opened in the ledger.
    ztest::expectBooksAgree(QStringLiteral("after the deletions"));
    // Paid off: its payments stay.
    pay(answers, "1030000");
    ztest::expectBooksAgree(QStringLiteral("after the payment"));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok) "
                        "VALUES (%1.get_next_id(), %2, '300', '300', '2024-03-14', 0, 2000000)")
             .arg(DbName, q(kRunningLoan)));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
    // The rest paid before, as the bank's opening balances.
    ztest::openBooks();
    answers.clear();
    const qint64 paid = idOf(kRunningLoan, "300", 1);
    openBrowser(answers, [&](Browser& f) {
        choose(f, {paid});
        click(f, "bt_delete");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Data Sudah Lunas tidak bisa dihapus..!")));
    EXPECT_NE(traces(paid).section(u'|', 0, 0), QStringLiteral("0"));
}

// Two officers delete the same payment at the same moment: it goes once,
// the other is told there is nothing to delete, and the balance is right.
TEST_F(LoanBrowser, TwoOfficersDeletingOneRowDeleteItOnce)
{
    pay(answers, "1030000");
    const qint64 id = idOf(kRunningLoan, "300");
    const QString script =
        loan::KreDeletionScript(loan::ReadKreDeletion(id), QStringLiteral("fr_BrowseTransaksiKredit")).join(QStringLiteral("\r\n"));
    const RaceOutcome race = raceOnLoan(kRunningLoan, QStringList{script, script});
    EXPECT_EQ(race.committed, 1);
    ASSERT_EQ(race.errors.size(), 1);
    EXPECT_TRUE(race.errors.first().contains(QStringLiteral("Maaf, Tidak ada data !"))) << race.errors.first().toStdString();
    EXPECT_EQ(traces(id), QStringLiteral("0|0|0|0|0|0"));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
}

// The reply to the deletion is lost: it is deleted once and reported so.
TEST_F(LoanBrowser, ALostReplyDeletesOnce)
{
    pay(answers, "1030000");
    answers.clear();
    const qint64 id = idOf(kRunningLoan, "300");
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openBrowser(answers, [&](Browser& f) {
        choose(f, {id});
        proxy.loseNext(QStringLiteral("sp_KreKunciHapusTransaksi"), ztest::FaultProxy::Loss::Reply);
        deleteChosen(answers, f);
        EXPECT_EQ(proxy.losses(), 1);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil menghapus (1 record) ?")));
    EXPECT_EQ(traces(id), QStringLiteral("0|0|0|0|0|0"));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_BrowseTransaksiKredit' AND ket LIKE "
                                   "'Hapus Transaksi Browse Kredit %%'")
                        .arg(DbSecurity)),
              QStringLiteral("1"));
}

// ------------------------------------------------------- reposting: rules

namespace {

struct RepostCase {
    const char* name;
    std::function<void(lr::KreRepostFacts&)> change;
    const char* refusal;  // nullptr: allowed
};

class RepostRefusals : public ::testing::TestWithParam<RepostCase> {};

}  // namespace

TEST_P(RepostRefusals, FirstRuleBrokenAnswers)
{
    lr::KreRepostFacts f;
    f.my_kode_trans = 100;
    f.kode_trans = QStringLiteral("110");
    f.tgl_trans = QDate(2024, 3, 1);
    GetParam().change(f);
    const auto refusal = lr::RepostRefusal(f, QDate(2024, 3, 15));
    if (GetParam().refusal)
        EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(GetParam().refusal));
    else
        EXPECT_FALSE(refusal.has_value()) << refusal->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LoanReposting, RepostRefusals,
    ::testing::Values(
        RepostCase{"disbursementOfTheMonth", [](auto&) {}, nullptr},
        RepostCase{"paymentOfTheMonth", [](auto& f) { f.my_kode_trans = 300; }, nullptr},
        RepostCase{"lastDayOfTheMonthBefore", [](auto& f) { f.tgl_trans = QDate(2024, 2, 29); },
                   "Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"},
        RepostCase{"cancelled", [](auto& f) { f.cancelled = true; }, "Maaf, Harap hapus transaksi pembatalan terlebih dahulu..!"},
        RepostCase{"disbursementCorrection", [](auto& f) { f.negativeAmount = true; },
                   "Maaf, Saat ini Belum bisa untuk transaksi koreksi pencairan!, Silahkan dihapus saja !"},
        RepostCase{"paymentWithANegativeAmount", [](auto& f) { f.my_kode_trans = 300; f.negativeAmount = true; }, nullptr},
        RepostCase{"accrual", [](auto& f) { f.my_kode_trans = 400; },
                   "Maaf, Transaksi ini hanya bisa direposting dari modul Accrual PYAD !"},
        RepostCase{"accrualReversal", [](auto& f) { f.my_kode_trans = 500; },
                   "Maaf, Transaksi ini hanya bisa direposting dari modul Accrual PYAD !"},
        RepostCase{"writeOffPayment", [](auto& f) { f.my_kode_trans = 300; f.kode_trans = QStringLiteral("340"); },
                   "Maaf, Transaksi ini hanya bisa direposting dari Master Data Kredit Write Off !"},
        RepostCase{"foreclosure", [](auto& f) { f.my_kode_trans = 700; },
                   "Maaf, Transaksi ini hanya bisa direposting dari modul asalnya !"},
        RepostCase{"writeOff900", [](auto& f) { f.my_kode_trans = 900; }, "Maaf, Transaksi ini hanya bisa direposting dari modul asalnya !"},
        RepostCase{"writeOff920", [](auto& f) { f.my_kode_trans = 920; }, "Maaf, Transaksi ini hanya bisa direposting dari modul asalnya !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanRepostingRules, KindAndPostingRoutineOfARow)
{
    lr::KreRepostFacts f;
    f.my_kode_trans = 300;
    f.modul_id_source = QStringLiteral("TAB");
    EXPECT_EQ(lr::RepostKindOf(f), lr::RepostKind::Payment);  // its routine decides about another module's payment
    f.my_kode_trans = 100;
    EXPECT_EQ(lr::RepostKindOf(f), lr::RepostKind::Skip);
    f.modul_id_source.clear();
    EXPECT_EQ(lr::RepostKindOf(f), lr::RepostKind::Disbursement);
    EXPECT_EQ(lr::PaymentPostingRoutine(QStringLiteral("01"), QStringLiteral("50"), QStringLiteral("Angsuran ke 1")),
              QStringLiteral("sp_posting_jurnal_aka_kre"));
    EXPECT_EQ(lr::PaymentPostingRoutine(QStringLiteral("01"), QStringLiteral("50"), QStringLiteral("Pelunasan Kredit")),
              QStringLiteral("sp_posting_jurnal_aka_kre_pelunasan"));
    EXPECT_EQ(lr::PaymentPostingRoutine(QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("Pelunasan Kredit")),
              QStringLiteral("sp_posting_jurnal_aka_kre2"));
}

namespace {

lr::RepostDisbursementFacts repostFacts(const char* plafond)
{
    lr::RepostDisbursementFacts r;
    r.tgl_trans = QDate(2024, 3, 15);
    r.no_rekening = QStringLiteral("001.K00002");
    r.kode_trans = QStringLiteral("110");
    r.tob = QStringLiteral("O");
    r.no_rekening_tabungan = QStringLiteral("001.000103");
    r.kode_perk_ob = QStringLiteral("1020101");
    r.kode_perk_kas = QStringLiteral("1010101");
    r.savingsLiability = QStringLiteral("2010101");
    r.pokok = rupiah("4000000");
    r.amounts[lr::SlotProvisi] = rupiah("40000");
    r.amounts[lr::SlotAdm] = rupiah("20000");
    r.biaya_transaksi = rupiah("10000");
    r.jml_pinjaman = rupiah(plafond);
    for (const auto& [column, account] :
         {std::pair{"kode_perk_kredit", "1030101"}, std::pair{"kode_perk_provisi", "2030101"}, std::pair{"kode_perk_pend_provisi", "4020103"},
          std::pair{"kode_perk_adm_lainnya", "2030102"}, std::pair{"kode_perk_pend_adm_lainnya", "4020104"},
          std::pair{"kode_perk_biaya_trans", "5010106"}, std::pair{"kode_perk_biaya_trans_accru", "1030103"},
          std::pair{"kode_perk_titipan_biaya_trans", "2030103"}})
        r.roles.insert(QString::fromLatin1(column), QString::fromLatin1(account));
    r.thresholds = {QStringLiteral("5000000"), QStringLiteral("5000000"), QStringLiteral("5000000")};
    return r;
}

}  // namespace

// The fees go to income up to the threshold on the loan's amount and are
// deferred above it, whatever the amount this row draws.
TEST(LoanRepostingRules, FeeAccountsFollowTheThresholdOnTheLoanAmount)
{
    const struct {
        const char* plafond;
        const char* provisi;
        const char* adm;
        const char* biaya;
    } cases[] = {{"5000000", "4020103", "4020104", "5010106"}, {"5000001", "2030101", "2030102", "1030103"}};
    for (const auto& c : cases) {
        const lr::Disbursement d = lr::RepostedDisbursement(repostFacts(c.plafond));
        EXPECT_EQ(d.deductions[lr::SlotProvisi].account, QString::fromLatin1(c.provisi)) << c.plafond;
        EXPECT_EQ(d.deductions[lr::SlotAdm].account, QString::fromLatin1(c.adm)) << c.plafond;
        EXPECT_EQ(d.no_rek_biaya_transaksi, QString::fromLatin1(c.biaya)) << c.plafond;
    }
}

// The money leaves through the savings account (transfer), the row's GL
// account (transfer without savings) or the teller's cash; a fee-only row
// with a savings account pays its two fees from it whatever its code.
TEST(LoanRepostingRules, PayoutSideAndFeeOnlyRows)
{
    lr::RepostDisbursementFacts r = repostFacts("10000000");
    lr::Disbursement d = lr::RepostedDisbursement(r);
    EXPECT_EQ(d.no_rek_tab, QStringLiteral("001.000103"));
    EXPECT_EQ(d.no_rek_coa_k, QStringLiteral("2010101"));
    EXPECT_TRUE(d.no_rek_coa.isEmpty());
    r.no_rekening_tabungan.clear();
    d = lr::RepostedDisbursement(r);
    EXPECT_EQ(d.no_rek_coa, QStringLiteral("1020101"));
    r.tob = QStringLiteral("T");
    d = lr::RepostedDisbursement(r);
    EXPECT_EQ(d.no_rek_coa, QStringLiteral("1010101"));

    r.no_rekening_tabungan = QStringLiteral("001.000103");
    r.pokok = Amount();
    r.angsuran_ke = 1;
    d = lr::RepostedDisbursement(r);
    EXPECT_EQ(d.no_rek_coa_k, QStringLiteral("2010101"));
    qint64 next = 0;
    const auto rows = lr::RepostedSavingsRows(r, d, [&next] { return ++next; }, [](const QString&) { return QString(); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].row.pokok, rupiah("40000"));
    EXPECT_EQ(rows[1].row.pokok, rupiah("20000"));
    for (const auto& s : rows) {
        EXPECT_EQ(s.row.my_kode_trans, QStringLiteral("200"));
        EXPECT_EQ(s.row.no_rekening, QStringLiteral("001.000103"));
    }
    EXPECT_EQ(rows[0].row.tabtrans_id, 1);
    EXPECT_EQ(rows[1].row.tabtrans_id, 2);
    // No principal: its line of 0 is left out, and the journal balances.
    const auto vouchers = lr::WithoutZeroLegs(lr::BuildDisbursementJournal(d, {}).vouchers);
    ASSERT_FALSE(vouchers.empty());
    for (const auto& l : vouchers.front().legs)
        EXPECT_FALSE(l.debet.isZero() && l.kredit.isZero());
    EXPECT_FALSE(lr::CheckVouchers(vouchers).has_value());
}

// --------------------------------------------------- reposting: on screen

namespace {

// Everything a disbursement's or payment's postings consist of, in an
// order that does not depend on identifiers: the journal lines with their
// office, the savings legs, the fee deferral, the holds and the balances.
QString postings(qint64 id, const QStringList& savings)
{
    const QString key = QString::number(id);
    QStringList out;
    for (const QString& sql :
         {QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', m.kode_kantor, m.cost_center, m.no_bukti, d.kode_perk, d.debet, d.kredit) "
                         "ORDER BY m.kode_kantor, d.kode_perk, d.debet, d.kredit SEPARATOR ';') FROM %1.transaksi_master m JOIN "
                         "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'KRE' AND m.trans_id_source = %3"),
          QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source = 'KRE' AND trans_id_source = %3"),
          QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', no_rekening, my_kode_trans, kode_trans, pokok, keterangan, tob, verifikasi) "
                         "ORDER BY no_rekening, my_kode_trans, kode_trans, pokok SEPARATOR ';') FROM %1.tabtrans WHERE "
                         "modul_id_source = 'KRE' AND trans_id_source = %2"),
          QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', jkw, tgl_jt, provisi, adm_lainnya, biaya) SEPARATOR ';') FROM "
                         "%1.kre_accru_kyd WHERE trans_id_source = %3"),
          QStringLiteral("SELECT CONCAT(COUNT(*), '/', IFNULL(SUM(jumlah), 0)) FROM %1.tab_blokir_titipan"),
          QStringLiteral("SELECT GROUP_CONCAT(CONCAT(no_rekening, '=', saldo_akhir) SEPARATOR ';') FROM %1.kredit"),
          QStringLiteral("SELECT GROUP_CONCAT(CONCAT(my_kode_trans, '=', bunga) SEPARATOR ';') FROM %1.kretrans WHERE "
                         "modul_id_source = 'KRE' AND trans_id_source = %2")})
        out << value(QString(sql).replace(QStringLiteral("%1"), DbName).replace(QStringLiteral("%2"), key).replace(QStringLiteral("%3"), q(key)));
    for (const QString& s : savings)
        out << s + u'=' + balanceOf(s).toDisplay(2)
            << value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening = %2").arg(DbName, q(s)));
    return out.join(u'\n');
}

void repostChosen(ztest::ScriptedAnswers& answers, Browser& f)
{
    answers.nextQuestion(true);  // "Posting Transaksi yang dipilih (n record) ?"
    approveHere(answers, "spvkre", QStringLiteral("jurnal hilang"));
    click(f, "bt_posting_jurnal");
}

// Takes away a transaction's journals and savings legs, as a failed
// posting would have left it.
void losePostings(qint64 id, const QStringList& savings)
{
    exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = 'KRE' AND trans_id_source = %2")
             .arg(DbName, q(QString::number(id))));
    exec(QStringLiteral("DELETE FROM %1.tabtrans WHERE modul_id_source = 'KRE' AND trans_id_source = %2").arg(DbName, QString::number(id)));
    for (const QString& s : savings)
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, q(s)));
}

class LoanReposting : public LoanBrowser {
protected:
    void SetUp() override
    {
        LoanBrowser::SetUp();
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`='spvkre' AND jenis IN ('REPOSTING_JURNAL_KRE', "
                            "'REPAIR_PYAD_KRE')")
                 .arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'REPOSTING_JURNAL_KRE'), "
                            "('spvkre', 'REPAIR_PYAD_KRE')")
                 .arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.trust WHERE kd_menu='fr_RepairPYADKredit'").arg(DbSecurity));
    }

    // A disbursement with deductions, a held group and compulsory savings
    // paid into `savings`: reposted as it stands it is unchanged; with its
    // journals and savings legs lost it gets them back as they were.
    void repostDisbursementPaidInto(const QString& savings)
    {
        disburseWithDeductions(answers, savings);
        const qint64 id = idOf(kNewLoan, "100");
        const QStringList accounts{savings, QStringLiteral("001.000104")};
        const QString posted = postings(id, accounts);
        ASSERT_NE(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id_source=%2").arg(DbName, q(QString::number(id)))),
                  QStringLiteral("0"));
        openBrowser(answers, [&](Browser& f) {
            choose(f, {id});
            repostChosen(answers, f);
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting (1 record) ?")));
            EXPECT_EQ(postings(id, accounts), posted);
            losePostings(id, accounts);
            ASSERT_NE(postings(id, accounts), posted);
            answers.clear();
            choose(f, {id});
            repostChosen(answers, f);
        });
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting (1 record) ?")));
        EXPECT_EQ(postings(id, accounts), posted);
    }
};

}  // namespace

TEST_F(LoanReposting, ADisbursementGetsBackWhatItsPostingWrote)
{
    repostDisbursementPaidInto(QStringLiteral("001.000103"));
}

TEST_F(LoanReposting, ADisbursementIntoSavingsOfAnotherBranch)
{
    // The held group's booking in the loan's branch: declared with the
    // disbursement (disburseWithDeductions).
    repostDisbursementPaidInto(QStringLiteral("010.000201"));
}

// The fees follow the threshold on the loan's amount in the journal and in
// the deferral row: at 5,000,000 to income (0 deferred), at 5,000,001
// deferred.
TEST_F(LoanReposting, TheFeeThresholdOnTheLoanAmount)
{
    disburseWithDeductions(answers, QStringLiteral("001.000103"));
    const qint64 id = idOf(kNewLoan, "100");
    const struct {
        const char* plafond;
        const char* account;
        const char* deferred;
    } cases[] = {{"5000000", "4020103", "0.00"}, {"5000001", "2030101", "100000.00"}};
    for (const auto& c : cases) {
        exec(QStringLiteral("UPDATE %1.kredit SET jml_pinjaman=%2 WHERE no_rekening=%3").arg(DbName, QString::fromLatin1(c.plafond), q(kNewLoan)));
        answers.clear();
        openBrowser(answers, [&](Browser& f) {
            choose(f, {id});
            repostChosen(answers, f);
        });
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting (1 record) ?"))) << c.plafond;
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(d.kode_perk) FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON "
                                       "m.trans_id = d.master_id WHERE m.trans_id_source = %2 AND d.kredit = 100000 AND d.kode_perk LIKE '40%' OR "
                                       "(m.trans_id_source = %2 AND d.kode_perk LIKE '203%' AND d.kredit = 100000)")
                            .arg(DbName, q(QString::number(id)))),
                  QString::fromLatin1(c.account))
            << c.plafond;
        EXPECT_EQ(value(QStringLiteral("SELECT provisi FROM %1.kre_accru_kyd WHERE trans_id_source = %2").arg(DbName, q(QString::number(id)))),
                  QString::fromLatin1(c.deferred))
            << c.plafond;
    }
}

// A statement of the row fails: the row is rolled back and reported, its
// old postings stay as they were.
TEST_F(LoanReposting, AFailedRowKeepsItsOldPostings)
{
    disburseWithDeductions(answers, QStringLiteral("001.000103"));
    const qint64 id = idOf(kNewLoan, "100");
    const QStringList accounts{QStringLiteral("001.000103"), QStringLiteral("001.000104")};
    const QString posted = postings(id, accounts);
    exec(QStringLiteral("CREATE TRIGGER %1.tr_test_repost BEFORE INSERT ON %1.tab_blokir_titipan FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'blokir ditolak'")
             .arg(DbName));
    openBrowser(answers, [&](Browser& f) {
        choose(f, {id});
        answers.nextQuestion(true);  // "Posting Transaksi yang dipilih (n record) ?"
        approveHere(answers, "spvkre", QStringLiteral("jurnal hilang"));
        answers.nextQuestion(false);  // the retry after the server's refusal
        click(f, "bt_posting_jurnal");
    });
    exec(QStringLiteral("DROP TRIGGER %1.tr_test_repost").arg(DbName));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("blokir ditolak"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting")));
    EXPECT_EQ(postings(id, accounts), posted);
}

// A payment's journal comes back through its posting routine; every
// selected row is checked (an accrual among them stops the run).
TEST_F(LoanReposting, APaymentGetsItsJournalBackAndEverySelectedRowIsChecked)
{
    pay(answers, "1030000");
    ztest::expectBooksAgree(QStringLiteral("after the payment"));
    const qint64 id = idOf(kRunningLoan, "300");
    const QString posted = postings(id, {});
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, bunga, kode_kantor) "
                        "VALUES (%1.get_next_id(), %2, '400', '400', '2024-03-15', 5000, '001')")
             .arg(DbName, q(kRunningLoan)));
    // The month end's accrual, as the bank's opening balance.
    ztest::openBooks();
    const qint64 accrual = idOf(kRunningLoan, "400");
    losePostings(id, {});
    answers.clear();
    openBrowser(answers, [&](Browser& f) {
        choose(f, {accrual, id});
        click(f, "bt_posting_jurnal");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi ini hanya bisa direposting dari modul Accrual PYAD !")));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id_source=%2").arg(DbName, q(QString::number(id)))),
                  QStringLiteral("0"));
        answers.clear();
        choose(f, {id});
        repostChosen(answers, f);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting (1 record) ?")));
    EXPECT_EQ(postings(id, {}), posted);
}

// Two officers repost the same disbursement at once: one waits for the
// other, and the disbursement has its postings once.
TEST_F(LoanReposting, TwoOfficersRepostingOneRowPostItOnce)
{
    disburseWithDeductions(answers, QStringLiteral("001.000103"));
    const qint64 id = idOf(kNewLoan, "100");
    const QStringList accounts{QStringLiteral("001.000103"), QStringLiteral("001.000104")};
    const QString posted = postings(id, accounts);
    const loan::RepostRun run = loan::ReadRepostRun();
    const QString first = loan::KreRepostScript(id, lr::RepostKind::Disbursement, run).join(QStringLiteral("\r\n"));
    const QString second = loan::KreRepostScript(id, lr::RepostKind::Disbursement, run).join(QStringLiteral("\r\n"));
    const RaceOutcome race = raceOnLoan(kNewLoan, QStringList{first, second});
    EXPECT_EQ(race.committed, 2) << race.errors.join(u'\n').toStdString();
    EXPECT_EQ(postings(id, accounts), posted);
}

// The reply to the reposting is lost: it is posted once and reported so.
TEST_F(LoanReposting, ALostReplyPostsOnce)
{
    disburseWithDeductions(answers, QStringLiteral("001.000103"));
    const qint64 id = idOf(kNewLoan, "100");
    const QStringList accounts{QStringLiteral("001.000103"), QStringLiteral("001.000104")};
    const QString posted = postings(id, accounts);
    losePostings(id, accounts);
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openBrowser(answers, [&](Browser& f) {
        choose(f, {id});
        proxy.loseNext(QStringLiteral("sp_KreKunciKoreksiPosting"), ztest::FaultProxy::Loss::Reply);
        repostChosen(answers, f);
        EXPECT_EQ(proxy.losses(), 1);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting (1 record) ?")));
    EXPECT_EQ(postings(id, accounts), posted);
}

// ------------------------------------------------ accrual filter and repair

namespace {

class LoanAccrualRepair : public LoanReposting {
protected:
    // Last month's accrual of the running loan, booked after its payments
    // were taken without an accrued share.
    void accrue(const char* bunga)
    {
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, bunga, bunga_yad, "
                            "kode_kantor) VALUES (%1.get_next_id(), %2, '400', '400', '2024-02-29', %3, %3, '001')")
                     .arg(DbName, q(kRunningLoan), QString::fromLatin1(bunga)));
        // The month end's accrual, as the bank's opening balance.
        ztest::openBooks();
        savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
    }

    void repair(Browser& f, qint64 id)
    {
        choose(f, {id});
        answers.nextQuestion(true);  // "Repair Jumlah bunga_yad sebesar ... pada kretrans ?"
        approveHere(answers, "spvkre", QStringLiteral("pyad salah"));
        click(f, "bt_repair");
    }

    QString journalOf(qint64 id)
    {
        return value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(d.kode_perk, '/', d.debet, '/', d.kredit) ORDER BY d.kode_perk SEPARATOR ';') "
                                    "FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id WHERE "
                                    "m.modul_id_source = 'KRE' AND m.trans_id_source = %2")
                         .arg(DbName, q(QString::number(id))));
    }
    QString shareOf(qint64 id)
    {
        return value(QStringLiteral("SELECT CONCAT(t.bunga_yad, '|', IFNULL((SELECT GROUP_CONCAT(r.bunga) FROM %1.kretrans r WHERE "
                                    "r.modul_id_source = 'KRE' AND r.trans_id_source = t.kretrans_id AND r.my_kode_trans = '500'), '')) "
                                    "FROM %1.kretrans t WHERE t.kretrans_id = %2")
                         .arg(DbName, QString::number(id)));
    }
};

}  // namespace

// Last month accrued 50,000 and the payment paid 30,000 interest: its
// share is cut to 30,000 and nothing of its interest is income any more.
// The buttons are there only for the holders of their right; the filter
// lists the payment until it is repaired.
TEST_F(LoanAccrualRepair, ThePaymentTakesTheCappedShare)
{
    pay(answers, "1030000");
    const qint64 id = idOf(kRunningLoan, "300");
    accrue("50000");
    answers.clear();
    openBrowser(answers, [&](Browser& f) {
        EXPECT_FALSE(f.bt_repair->isVisible());
        EXPECT_FALSE(f.bt_filter_accrual->isEnabled());
    });
    ledgertest::grant("tel1", "fr_RepairPYADKredit");
    openBrowser(answers, [&](Browser& f) {
        EXPECT_TRUE(f.bt_repair->isEnabled());
        click(f, "bt_filter_accrual");
        ASSERT_EQ(f.MyQBrowseKredit.rowCount(), 1);
        repair(f, id);
        EXPECT_EQ(f.MyQBrowseKredit.rowCount(), 0);  // repaired: off the filter's list
    });
    EXPECT_EQ(shareOf(id), QStringLiteral("30000.00|30000.00"));
    EXPECT_EQ(journalOf(id), QStringLiteral("1010101/1030000.00/0.00;1030101/0.00/1000000.00;1030102/0.00/30000.00"));
    // Run again it finds the share right and asks nothing.
    answers.clear();
    openBrowser(answers, [&](Browser& f) {
        choose(f, {id});
        click(f, "bt_repair");
    });
    EXPECT_EQ(answers.questionsAsked(), 0);
}

// Two payments of one month: the second gets what the first left of the
// accrual (40,000 - 30,000), and a refusal for any row but a payment.
TEST_F(LoanAccrualRepair, ASecondPaymentOfTheMonthGetsWhatIsLeft)
{
    pay(answers, "1030000");
    ASSERT_TRUE(payInstalmentTwo());
    exec(QStringLiteral("CALL %1.sp_posting_jurnal_aka_kre('KRE', %2)").arg(DbName, QString::number(idOf(kRunningLoan, "300", 2))));
    const qint64 first = idOf(kRunningLoan, "300", 1);
    const qint64 second = idOf(kRunningLoan, "300", 2);
    accrue("40000");
    ledgertest::grant("tel1", "fr_RepairPYADKredit");
    answers.clear();
    openBrowser(answers, [&](Browser& f) {
        repair(f, first);
        repair(f, second);
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, bunga, "
                            "kode_kantor) VALUES (%1.get_next_id(), %2, '400', '400', '2024-03-15', 5000, '001')")
                 .arg(DbName, q(kRunningLoan)));
        click(f, "bt_refresh");
        answers.clear();
        choose(f, {idOf(kRunningLoan, "400")});
        click(f, "bt_repair");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Hanya bisa dijalankan untuk transaksi angsuran...!")));
    });
    EXPECT_EQ(shareOf(first), QStringLiteral("30000.00|30000.00"));
    EXPECT_EQ(shareOf(second), QStringLiteral("10000.00|10000.00"));
    EXPECT_EQ(journalOf(second), QStringLiteral("1010101/1030000.00/0.00;1030101/0.00/1000000.00;1030102/0.00/10000.00;"
                                                "4020101/0.00/20000.00"));
    // The accrual put in to be refused stood without its journal.
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='400' AND tgl_trans='2024-03-15'")
             .arg(DbName, q(kRunningLoan)));
}

// "Riwayat Kredit" hands the report the current row's loan and date and the
// business date; without the report's own right the report is view-only.
TEST_F(LoanBrowser, HistoryButtonHandsTheRowsLoanToTheReport)
{
    pay(answers, "1030000");
    answers.clear();
    const qint64 id = idOf(kRunningLoan, "300");
    std::vector<LoanHistoryPreset> opened;
    const auto saved = OpenLoanHistory;
    OpenLoanHistory = [&opened](QWidget*, const LoanHistoryPreset& p) { opened.push_back(p); };
    exec(QStringLiteral("DELETE FROM %1.trust WHERE `user`='tel1' AND kd_menu='fr_LapRiwayatKredit'").arg(DbName));
    for (const bool right : {false, true}) {
        if (right)
            ledgertest::grant("tel1", "fr_LapRiwayatKredit");
        openBrowser(answers, [&](Browser& f) {
            choose(f, {id});
            click(f, "bt_riwayatkredit");
        });
    }
    OpenLoanHistory = saved;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].no_rekening, kRunningLoan);
    EXPECT_EQ(opened[0].nm_nasabah, QStringLiteral("ANI SURYANI"));
    EXPECT_EQ(opened[0].tgl1, savtest::kBusinessDate);
    EXPECT_EQ(opened[0].tgl2, savtest::kBusinessDate);
    EXPECT_TRUE(opened[0].viewOnly);
    EXPECT_FALSE(opened[1].viewOnly);
}
