// Goal: the loan transaction browser lists an office's loan transactions
// with their totals, its filter text stands for itself, and a deletion takes
// a transaction with everything it generated (savings legs, insurance,
// notary, fee deferral, vouchers, the hold on the payout account) in one
// transaction per row, leaving savings and loan balances as before the
// transaction; every selected row is checked first; two officers deleting
// the same row delete it once, and a lost reply deletes it once.
// Method: the rules as a table; the screen opened from the menu over the
// loans of the loan fixture, its disbursement paid out and its instalments
// paid on the real screens; rows and balances read back; the ledger's
// invariants are checked after every test.
#include "core/LoanHistoryLink.h"
#include "core/pickers/DaftarKredit.h"
#include "loan/BrowseTransaksiKredit.h"
#include "loan/InstalmentStore.h"
#include "loan/TransactionBrowserStore.h"
#include "loan/rules/InstalmentRules.h"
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
    // The second instalment the same day, ahead of its bill, as the
    // payment posting books it.
    lr::PaymentRow p;
    p.tgl_trans = savtest::kBusinessDate;
    p.no_rekening = kRunningLoan;
    p.kode_trans = lr::KodeTunai;
    p.tob = QStringLiteral("T");
    p.angsuran_ke = 2;
    p.parts.pokok = rupiah("1000000");
    p.parts.bunga = rupiah("30000");
    p.verified = true;
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    ASSERT_TRUE(SaveScriptWithRetry(loan::PaymentScript(p, {}, loan::TakePaymentStart(), {}), QStringLiteral("test")));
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

    // Paid off: its payments stay.
    pay(answers, "1030000");
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok) "
                        "VALUES (%1.get_next_id(), %2, '300', '300', '2024-03-14', 0, 2000000)")
             .arg(DbName, q(kRunningLoan)));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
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
