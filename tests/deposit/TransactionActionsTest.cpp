// Goal: what the back office does to booked deposit rows. A cancellation
// writes its mark, the reversal, the mirror of each journal and the
// reversal of the savings row in one transaction: every journal account
// nets to zero, the balances come back, and a second cancellation is
// refused. Cancelling an interest-to-principal payment removes its "104"
// row. Re-posting rebuilds a placement's journal line for line and keeps
// the "104" row's id. Deleting a payment takes its journal and savings row
// with it and logs the approver and the reason; a generated row is refused.
// Method: the rows are booked through the posting builders; the screens are
// driven from the menu, the authoriser answering from his workstation.

#include "core/DepositBalances.h"
#include "core/SaveScript.h"
#include "deposit/BatalTransaksiDeposito.h"
#include "deposit/BrowseTransaksiDeposito.h"
#include "deposit/InterestStore.h"
#include "deposit/PrincipalStore.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "tests/deposit/DepositFixture.h"

using namespace deptest;
using namespace deposit;
using namespace deposit::rules;

namespace {

// Books deposit rows through the posting builders, then cancels, re-posts or deletes them on the
// back-office screens and compares the tables before and after. The posting helpers build a batch,
// save it and return the deptrans_id, which later finds the row in the grid, its journals and its
// generated rows. withScreen opens and refreshes a screen, goTo and selectRows pick the rows, and
// the question and approveRequest must be queued before the button is pressed. The database is
// read once the screen has closed.
Amount taAmt(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// The tests share deposit 001.000101 and the savings account 001.100001, which opens at
// 50,000,000; the expected balances are worked from these figures.
class TransactionActions : public DepositDb {
protected:
    void SetUp() override
    {
        DepositDb::SetUp();
        // Marks left by earlier tests would spoil the checks that expect exactly one cancellation
        // for the module.
        exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE modul_id_source='DEP'"));
        exec(QStringLiteral("DELETE FROM $DB.dep_history_perpanjangan"));
        // Deleting before inserting leaves otor1 with one row for each of the three kinds of
        // approval, however often the setup runs.
        exec(QStringLiteral("DELETE FROM $DB.user_otorisasi WHERE `user`='otor1' AND jenis IN ('BATAL_TRANSAKSI_DEP', "
                            "'HAPUS_TRANSAKSI_DEP', 'REPOSTING_JURNAL_DEP')"));
        exec(QStringLiteral("INSERT INTO $DB.user_otorisasi (`user`, jenis) VALUES ('otor1', 'BATAL_TRANSAKSI_DEP'), "
                            "('otor1', 'HAPUS_TRANSAKSI_DEP'), ('otor1', 'REPOSTING_JURNAL_DEP')"));
        for (const char* right : {"fr_BrowseTransaksiDeposito", "fr_BatalTransaksiDeposito"})
            exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', %1)").arg(QuotedStr(QString::fromLatin1(right))));
        // This plants the deposit without a principal row; each test that needs money on it books
        // a placement or adds a row itself.
        addDeposit(Deposit{});
    }

    static bool saveScript(const QStringList& batch)
    {
        SaveOptions o;
        o.errorFirst = true;
        return SaveScriptWithRetry(batch, QStringLiteral("test"), o);
    }

    // A placement of 10,000,000 from the customer's savings ("101").
    static qint64 placeFromSavings()
    {
        // The builder appends its statements to `batch` and reports a refusal separately, so both
        // the refusal and the save are checked. These checks do not stop the test; callers that
        // depend on the row assert the returned id.
        const PrincipalPosting p = placementFromSavings("10000000");
        QStringList batch = NewScript();
        const PrincipalScript s = BuildPrincipalScript(p, KodePerkKas, batch);
        EXPECT_FALSE(s.refusal.has_value());
        EXPECT_TRUE(saveScript(batch));
        return s.deptrans_id;
    }

    // The month's interest of 49,315 (tax 9,863) paid with `code`.
    static qint64 payInterest(const char* code, const char* savings = "")
    {
        // The interest has to stand on the deposit before it can be paid: 49,315 with 9,863 tax,
        // 24,658 of it accrued, and no principal. Each call adds such a row, so two payments in
        // one test do not share one month's interest.
        addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("0"), SystemDate, QStringLiteral("49315"),
                        QStringLiteral("9863"), QStringLiteral("24658"));
        InterestPosting p;
        p.kode_trans = QString::fromLatin1(code);
        p.tob = QStringLiteral("O");
        p.no_rekening = QStringLiteral("001.000101");
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.keterangan = QStringLiteral("BUNGA ") + p.kode_trans;
        // The payment takes the whole interest balance, so nothing of this month's interest stays
        // open after it.
        p.saldo_bunga = p.bunga = p.penarikan = taAmt("49315");
        p.pajak = taAmt("9863");
        // Net of tax, 49,315 - 9,863 = 39,452. With code "304" this is the amount that goes to the
        // principal.
        p.total = taAmt("39452");
        p.norek_tabungan = QString::fromLatin1(savings);
        p.userid = LoginUserId;
        p.kode_kantor = LoginKodeKantor;
        p.keterangan104 = QStringLiteral("BUNGA DEPOSITO KE POKOK No Rek:001.000101");
        QStringList batch = NewScript();
        const InterestScript s = BuildInterestScript(p, KodePerkKas, batch);
        EXPECT_FALSE(s.refusal.has_value());
        EXPECT_TRUE(saveScript(batch));
        return s.deptrans_id;
    }

    // otor1 approves the open request from his workstation.
    void approveRequest(const QString& reason = QStringLiteral("salah input"))
    {
        // The handler runs later, when the button under test opens the request, so `reason` is
        // captured by value. The reason ends up in the cancellation mark or the log, where the
        // tests look for it.
        answers.nextModal([reason](QDialog& d) {
            auto& f = static_cast<Tfr_OtorisasiBatalTransaksi&>(d);
            d.show();
            const int i = f.cb_otorisator->findText(QStringLiteral("otor1"));
            // findText gives -1 for a user who is not listed, for example when the approval right
            // from SetUp is absent.
            EXPECT_GE(i, 0);
            f.cb_otorisator->setCurrentIndex(i);
            f.cb_otorisatorClick();
            f.alasan->setPlainText(reason);
            press(f, "bt_save");
            // The approval is written over a second connection, as from another workstation.
            // BatalId must already name the stored request, hence "bt_save" before and the timer's
            // handler after this update.
            zdb::SqlConnection& other = ztest::testDb().other();
            EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi=%2 WHERE id=%3")
                                      .arg(DbName, other.quote(RequestApproved), other.quote(BatalId))));
            f.Timer1Timer();
            press(f, "bt_close");
            return d.result();
        });
    }

    // The cast to Screen is unchecked, so the type argument and the menu item have to name the
    // same screen. The type also needs a bt_refreshClick, and goTo needs its MyQBrowseDeposito and
    // DBGrid1.
    template <typename Screen>
    void withScreen(const char* item, const std::function<void(Screen&)>& steps)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Screen&>(d);
            // Reloads the list before the steps run, so that the rows the test has booked can be
            // found in it.
            f.bt_refreshClick();
            steps(f);
            // Closes the screen without accepting it; the changes checked later come from the
            // buttons pressed in `steps`.
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(item), QStringLiteral("Transaksi"));
    }

    // The row's index in the query is used as its index in the grid, so both must keep the same
    // order. A missing row is reported but does not end the test: the current row stays where it
    // was and the following steps act on that one.
    template <typename Screen>
    static void goTo(Screen& f, qint64 id)
    {
        for (int r = 0; r < f.MyQBrowseDeposito.rowCount(); ++r)
            if (f.MyQBrowseDeposito.value(r, f.MyQBrowseDeposito.fieldIndex(QStringLiteral("deptrans_id"))).toLongLong() == id) {
                f.DBGrid1->setCurrentRow(r);
                return;
            }
        ADD_FAILURE() << "row " << id << " not listed";
    }

    // Selects the listed rows of the browser.
    static void selectRows(Tfr_BrowseTransaksiDeposito& f, const QList<qint64>& ids)
    {
        // Select without Clear adds each row to the selection already there. An id that is not
        // listed is passed over in silence; the tests notice it from the record count in the
        // closing message.
        for (int r = 0; r < f.MyQBrowseDeposito.rowCount(); ++r)
            if (ids.contains(f.MyQBrowseDeposito.value(r, f.MyQBrowseDeposito.fieldIndex(QStringLiteral("deptrans_id"))).toLongLong()))
                f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Accounts of the deposit journals whose debits and credits do not net
    // to zero over all journals.
    static QString unsettledAccounts()
    {
        // Debits and credits are summed per account over all deposit journals, so this fits
        // situations where everything posted has been taken back. A placement alone would list
        // 2010101 and 2020101, each off by 10,000,000, until its mirror is written. GROUP_CONCAT
        // over no rows is NULL, which IFNULL turns into the empty text the tests expect.
        return value(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(kode_perk), '') FROM (SELECT d.kode_perk FROM $DB.transaksi_detail d JOIN "
                                    "$DB.transaksi_master m ON m.trans_id = d.master_id WHERE m.modul_id_source='DEP' "
                                    "GROUP BY d.kode_perk HAVING SUM(d.debet) <> SUM(d.kredit)) x"));
    }

    // The list is locked to the business date, so the row to cancel must be dated SystemDate, as
    // the posting helpers do. The outcome is not checked here; the callers read the messages and
    // tables.
    void cancel(qint64 id)
    {
        withScreen<Tfr_BatalTransaksiDeposito>("Mfr_BatalTransaksiDeposito", [&](Tfr_BatalTransaksiDeposito& f) {
            EXPECT_FALSE(f.tgl1->isEnabled());  // LOCK_PEMBATALAN_DEP "YA": the business date only
            goTo(f, id);
            answers.nextQuestion(true);  // "Batalkan Transaksi yang dipilih (1 record) ?"
            approveRequest();
            press(f, "bt_batal");
        });
    }
};

TEST_F(TransactionActions, CancellationNetsEveryJournalAccountAndRestoresBalances)
{
    const qint64 id = placeFromSavings();
    // Without a stored row the later queries by id would mean nothing, so the test stops here.
    ASSERT_NE(id, 0);
    // 50,000,000 less the 10,000,000 placed.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM $DB.tabung WHERE no_rekening='001.100001'")), "40000000.00");
    cancel(id);
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil membatalkan (1 record) ?"));
    // The mark holds the approver's number, 604 for otor1, not his login name, along with the
    // reason typed in the request.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', trans_id, tgl_batal, alasan, otorisasi) FROM $DB.audit_trans WHERE "
                                   "modul_id_source='DEP'")),
              QString::number(id) + QStringLiteral("|2024-03-15|salah input|604"));
    // The reversal keeps the codes of the original and negates its amount, so a sum over the
    // placements gives 10,000,000 - 10,000,000 = 0. It points to the cancelled row through
    // trans_id_source.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', kode_trans, my_kode_trans, pokok_trans, modul_id_source, keterangan) FROM "
                                   "$DB.deptrans WHERE trans_id_source=%1 AND modul_id_source='DEP'")
                        .arg(id)),
              "101|100|-10000000.00|DEP|Koreksi SETORAN DARI TABUNGAN");
    EXPECT_EQ(unsettledAccounts(), QString());
    EXPECT_EQ(unbalancedJournals(), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM $DB.deposito")), "0.00");
    // The savings side is also taken back by an added row and not by a deletion; its remark starts
    // with "Koreksi", which is how it is found here.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', pokok, sandi_trans) FROM $DB.tabtrans WHERE keterangan LIKE 'Koreksi%'")),
              "-10000000.00|06");
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM $DB.tabung WHERE no_rekening='001.100001'")), "50000000.00");

    // A second cancellation of the same row is refused before anything.
    answers.clear();
    // No question or approval is queued and cancel() is not used: the refusal has to come before
    // either, as the one message in the exact list below shows.
    withScreen<Tfr_BatalTransaksiDeposito>("Mfr_BatalTransaksiDeposito", [&](Tfr_BatalTransaksiDeposito& f) {
        goTo(f, id);
        press(f, "bt_batal");
    });
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.audit_trans WHERE modul_id_source='DEP'")), "1");
}

TEST_F(TransactionActions, CancellingInterestToPrincipalRemovesTheAddedPrincipal)
{
    // Gives the deposit an opening principal, so the interest added to it can be told apart from
    // it.
    addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("10000000"), QDate(2024, 3, 1));
    const qint64 id = payInterest("304");
    // 10,000,000 + 39,452 net interest, through the generated "104" row.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM $DB.deposito")), "10039452.00");
    cancel(id);
    // The generated row is gone altogether, unlike a cancelled placement, which stays beside its
    // reversal.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE kode_trans='104'")), "0");
    // Interest and tax stand open again at their full amounts, so the same interest could be paid
    // once more.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir_pokok, saldo_akhir_bunga, saldo_akhir_pajak) FROM $DB.deposito")),
              "10000000.00|49315.00|9863.00");
    EXPECT_EQ(unsettledAccounts(), QString());
}

TEST_F(TransactionActions, RepostingRebuildsTheJournalsLineForLineAndKeepsThe104Id)
{
    const qint64 placement = placeFromSavings();
    const qint64 toPrincipal = payInterest("304");
    // Re-posting could restore the same figures under a new id; keeping this id shows that the row
    // itself survived.
    const QString row104 = value(QStringLiteral("SELECT deptrans_id FROM $DB.deptrans WHERE kode_trans='104'"));
    const QStringList before = journalsOf(QString::number(placement)) + journalsOf(QString::number(toPrincipal));
    // The "304" payment goes to principal, so the placement's row is the one expected here.
    // Account, codes and amount are compared, not the row's id.
    const QString savingsBefore =
        value(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, my_kode_trans, kode_trans, pokok) FROM $DB.tabtrans WHERE "
                             "modul_id_source='DEP'"));
    // One journal for each row. Without this check two empty lists would compare as equal after
    // the re-posting.
    ASSERT_EQ(before.size(), 2);
    withScreen<Tfr_BrowseTransaksiDeposito>("Mfr_BrowseTransaksiDeposito", [&](Tfr_BrowseTransaksiDeposito& f) {
        // Both rows selected: each meets the guards.
        selectRows(f, {placement, toPrincipal});
        // Makes one of the selected rows current. The count of 2 in the closing message shows that
        // the selection outlives this move.
        goTo(f, placement);
        answers.nextQuestion(true);  // "Posting Transaksi yang dipilih (2 record) ?"
        approveRequest(QStringLiteral("jurnal ulang"));
        press(f, "bt_posting_jurnal");
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (2 record) ?"));
    EXPECT_EQ(journalsOf(QString::number(placement)) + journalsOf(QString::number(toPrincipal)), before);
    EXPECT_EQ(value(QStringLiteral("SELECT deptrans_id FROM $DB.deptrans WHERE kode_trans='104'")), row104);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, my_kode_trans, kode_trans, pokok) FROM $DB.tabtrans WHERE "
                                   "modul_id_source='DEP'")),
              savingsBefore);
    // The figure is 10,000,000 + 39,452 as before: the net interest has not been added a second
    // time.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM $DB.deposito")), "10039452.00");
}

// Goal: cancelling a placement leaves the fee accrual tables as they were
// before it, as deleting it does: its dep_accru_fee row goes, and the
// mirror takes its fee lines back.
TEST_F(TransactionActions, CancellingAPlacementRemovesItsFeeAccrual)
{
    // The fees are set before the placement is posted, because posting is what creates the accrual
    // row; the count of 1 below makes the later 0 meaningful.
    exec(QStringLiteral("UPDATE $DB.deposito SET biaya_transaksi=100000, biaya_cashback=50000"));
    const qint64 id = placeFromSavings();
    ASSERT_NE(id, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_accru_fee WHERE trans_id_source=%1").arg(id)), "1");
    cancel(id);
    // Counts the whole table and not just this placement, so a row left under another source would
    // show too.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_accru_fee")), "0");
    EXPECT_EQ(unsettledAccounts(), QString());
}

// Goal: re-posting a break, a withdrawal at maturity and a placement saved
// unverified gives each the journals a fresh verified posting writes, line
// for line; the unverified placement's savings row stays unverified.
TEST_F(TransactionActions, RepostingWritesEveryRowsJournalsAsAFreshPostingDoes)
{
    // Books one deposit with one transaction and returns the row's id. `code` chooses between a
    // placement from savings and a cash withdrawal; `verified` decides whether the posting writes
    // its journals at once.
    auto post = [](const char* account, const char* code, const QDate& registered, bool verified) {
        Deposit d;
        d.no_rekening = QString::fromLatin1(account);
        d.registered = registered;
        addDeposit(d);
        PrincipalPosting p;
        p.kode_trans = QString::fromLatin1(code);
        p.tob = QStringLiteral("T");
        p.no_rekening = d.no_rekening;
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.keterangan = QStringLiteral("TRANSAKSI ") + p.kode_trans;
        p.userid = LoginUserId;
        p.kode_kantor = LoginKodeKantor;
        p.verifikasiOtomatis = verified;
        // A placement is always booked as "101" out of savings here, so that it has a savings row
        // whose verification can be checked at the end.
        if (IsPlacementCode(p.kode_trans)) {
            p.kode_trans = QStringLiteral("101");
            p.tob = QStringLiteral("O");
            p.norek_tabungan = QStringLiteral("001.100001");
            p.amounts.setoran = p.total = taAmt("10000000");
        } else {
            // A withdrawal needs something to pay out: the principal from the registration date
            // and a month's interest of 30,000 with 6,000 tax.
            addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), registered);
            addPrincipalRow(d.no_rekening, 100, QStringLiteral("0"), QDate(2024, 3, 10), QStringLiteral("30000"),
                            QStringLiteral("6000"), QStringLiteral("20000"));
            // The two rows were planted directly, so the deposit's stored balance is brought in
            // line with them before the withdrawal is built.
            EXPECT_TRUE(RecalcDepositBalance(d.no_rekening));
            p.amounts.nominal = p.amounts.penarikan = taAmt("10000000");
            p.amounts.bunga = taAmt("30000");
            p.amounts.pajak = taAmt("6000");
            // The 12 months stand for the planted deposit's term. Registered on 15 September 2023,
            // it is due on 15 September 2024, so 15 March is a break; registered on 15 March 2023,
            // it is due on the business date itself, which is not a break and carries no break
            // interest.
            const bool before = IsBreak(SystemDate, registered.addMonths(12));
            if (before) {
                p.amounts.bunga_break = taAmt("24658");
                p.amounts.pajak_break = taAmt("4931");
            }
            // The total is worked out with the same flag that set the break amounts, so the two
            // cannot disagree.
            p.total = TransactionTotal(false, before, p.amounts);
        }
        QStringList batch = NewScript();
        const PrincipalScript s = BuildPrincipalScript(p, KodePerkKas, batch);
        EXPECT_FALSE(s.refusal.has_value());
        EXPECT_TRUE(saveScript(batch));
        return s.deptrans_id;
    };
    // Removes the deposit planted by SetUp, leaving the three that this test books.
    exec(QStringLiteral("DELETE FROM $DB.deposito"));
    const qint64 broken = post("001.000201", "200", QDate(2023, 9, 15), true);
    const qint64 matured = post("001.000202", "200", QDate(2023, 3, 15), true);
    const qint64 unverified = post("001.000203", "101", SystemDate, false);
    ASSERT_TRUE(broken && matured && unverified);
    // The unverified placement is left out of this snapshot: it has no journal yet, so its result
    // is compared with a written-out line instead.
    const QStringList fresh = journalsOf(QString::number(broken)) + journalsOf(QString::number(matured));
    ASSERT_EQ(fresh.size(), 2);
    EXPECT_TRUE(journalsOf(QString::number(unverified)).isEmpty());

    withScreen<Tfr_BrowseTransaksiDeposito>("Mfr_BrowseTransaksiDeposito", [&](Tfr_BrowseTransaksiDeposito& f) {
        // Three different kinds of row go through one run, so each must be rebuilt by its own
        // rules.
        selectRows(f, {broken, matured, unverified});
        goTo(f, broken);
        answers.nextQuestion(true);  // "Posting Transaksi yang dipilih (3 record) ?"
        approveRequest(QStringLiteral("jurnal ulang"));
        press(f, "bt_posting_jurnal");
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (3 record) ?"));
    EXPECT_EQ(journalsOf(QString::number(broken)) + journalsOf(QString::number(matured)), fresh);
    // Re-posting gives this row its first journal: 10,000,000 debited to 2010101 and credited to
    // 2020101.
    EXPECT_EQ(journalsOf(QString::number(unverified)),
              QStringList{QStringLiteral("001: D 2010101 10,000,000, K 2020101 10,000,000")});
    // Writing the journal does not verify the savings row; its flag is still 0.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', pokok, verifikasi) FROM $DB.tabtrans WHERE modul_id_source='DEP'")),
              "10000000.00|0");
    EXPECT_EQ(unbalancedJournals(), "0");
}

TEST_F(TransactionActions, DeleteTakesJournalAndSavingsRowAndLogsTheApproval)
{
    addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("10000000"), QDate(2024, 3, 1));
    // Two payments are booked so that the deletion can be shown to take one and spare the other:
    // "301" goes into the savings account, "304" into the principal.
    const qint64 payment = payInterest("301", "001.100001");
    const qint64 toPrincipal = payInterest("304");
    const QString row104 = value(QStringLiteral("SELECT deptrans_id FROM $DB.deptrans WHERE kode_trans='104'"));
    withScreen<Tfr_BrowseTransaksiDeposito>("Mfr_BrowseTransaksiDeposito", [&](Tfr_BrowseTransaksiDeposito& f) {
        // A generated row is deleted with the row it came from.
        goTo(f, row104.toLongLong());
        // Nothing is queued for this press, since the generated row is refused before a question
        // or an approval is asked for.
        press(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap hapus data dari transaksi Induk !"));
        goTo(f, payment);
        answers.nextQuestion(true);  // "Hapus Transaksi yang dipilih (1 record) ?"
        approveRequest(QStringLiteral("dobel input"));
        press(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE deptrans_id=%1").arg(payment)), "0");
    EXPECT_TRUE(journalsOf(QString::number(payment)).isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE modul_id_source='DEP'")), "0");
    // The savings account is back at its opening balance, so the paid-in 39,452 went with the
    // deleted row.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM $DB.tabung WHERE no_rekening='001.100001'")), "50000000.00");
    // The other payment keeps its journal, which shows that the deletion is limited to the chosen
    // row.
    EXPECT_EQ(journalsOf(QString::number(toPrincipal)).size(), 1);
    // The entry shows 200 rather than the "301" the payment was booked with, and 0.00 rather than
    // the 39,452 paid. The approver appears by number, the reason as typed.
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='fr_BrowseTransaksiDeposito' AND ket LIKE "
                                     "'Hapus Transaksi%'")
                        .arg(DbSecurity)),
              QStringLiteral("Hapus Transaksi Browse Deposito,%1,200,15 Maret 2024,001.000101,BUDI SANTOSO,0.00,"
                             "Otorisator : 604,Alasan : dobel input")
                  .arg(payment));
}

}  // namespace
