// Goal: the savings transaction browser deletes a transaction with exactly
// what belongs to it (its counter row, its journal, a funds-held link) and
// the balances follow, in one transaction; a deletion that would take money
// an account no longer holds, a counter half, a row of last month and a
// cancelled row are refused; re-posting writes a missing counter row once
// however often it runs, also when two workstations re-post at once, and
// leaves one journal per transaction.

#include "platform/db/SqlScript.h"
#include "savings/BlockStore.h"
#include "savings/BrowseStore.h"
#include "savings/BrowseTransaksiTabungan.h"
#include "savings/rules/BrowseRules.h"
#include "core/PreviewJurnalUmum.h"
#include "tests/savings/SavingsFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace savtest;
namespace rules = savings::rules;

namespace {

// `where` holds the table name and its condition. It is appended after arg() has filled in the
// database name, so a percent sign of its own, as in a LIKE pattern, is not taken for a
// placeholder. The count comes back as text, hence the comparisons with "0", "1" and "2".
QString countOf(const QString& where)
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.").arg(DbName) + where);
}

// Counts over both module codes together, so a row journaled once under VXR and once more under
// TAB gives "2". The id is compared as quoted text here, while counterRowsOf compares tabtrans'
// column with a plain number.
QString journalsOf(qint64 id)
{
    return countOf(QStringLiteral("transaksi_master WHERE modul_id_source IN ('TAB','VXR') AND trans_id_source=%1")
                       .arg(q(QString::number(id))));
}

QString counterRowsOf(qint64 id) { return countOf(QStringLiteral("tabtrans WHERE modul_id_source='TAB' AND trans_id_source=%1").arg(id)); }

// Opens the browser on the business date, marks the rows `ids` (the first
// one current), scripts the answers (`script`) and presses `button`.
void act(ztest::ScriptedAnswers& answers, const QList<qint64>& ids, const char* button,
         const std::function<void()>& script = {})
{
    // Everything in this lambda runs while the browser is open. An ASSERT inside it leaves only
    // the lambda: if an id is not listed, the button is never pressed and the calling test goes on
    // to its own checks.
    runFromMenu<Tfr_BrowseTransaksiTabungan>(answers, "Mfr_BrowseTransaksiTabungan", [&](Tfr_BrowseTransaksiTabungan& f) {
        click(f, "bt_refresh");
        for (qint64 id : ids) {
            int row = -1;
            // The grid row is found through the dataset, by the value of tabtrans_id, so a test
            // does not depend on the order in which the browser lists the day's rows.
            for (int r = 0; r < f.MyQBrowseTabungan.rowCount(); ++r)
                if (f.MyQBrowseTabungan.value(r, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == id)
                    row = r;
            ASSERT_GE(row, 0) << id;
            if (id == ids.first())
                f.DBGrid1->setCurrentRow(row);
            // Select without Clear adds to the rows marked so far, and Rows widens the one index
            // to its whole row. With {transfer, deposit} both rows end up marked and the button
            // works on two records.
            f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // The answers have to be queued before the click, because the questions and dialogs they
        // answer come up while the click is still being handled. The form is already filled here,
        // so a script may also inspect it.
        if (script)
            script();
        click(f, button);
    });
}

// Fixture of the tests that need the database and the screen. Its suite setup gives the supervisor
// the delete and re-post authorisations and gives teller tel1 access to the browser form.
class SavingsBrowse : public SavingsTest {
protected:
    static void SetUpTestSuite()
    {
        // The base suite is set up first; the rows below are added on top of what it prepares.
        SavingsTest::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvtab', 'HAPUS_TRANSAKSI_TAB'), "
                            "('spvtab', 'REPOSTING_JURNAL_TAB')")
                 .arg(DbName));
        ledgertest::grant("tel1", "fr_BrowseTransaksiTabungan");
    }
    // Confirmed and approved by the supervisor.
    std::function<void()> approved(const std::function<void()>& more = {})
    {
        // Nothing is queued until the returned function runs inside act(). The order is the order
        // of use: the confirmation, the supervisor's approval with its reason, then whatever
        // `more` adds, such as the "no" to a retry. The closure keeps `this`, so it must not
        // outlive the test.
        return [this, more] {
            answers.nextQuestion(true);
            approveHere(answers, "spvtab", QStringLiteral("salah input"));
            if (more)
                more();
        };
    }
};

}  // namespace

// The refusals of the rows, in memory.
TEST(SavingsBrowseRules, RowsOfOtherModulesAndEarlierMonthsAreRefused)
{
    struct Case {
        const char* modul;
        const char* pokok;
        rules::BrowseAction action;
        const char* expected;  // a piece of the refusal; "" passes
    };
    using A = rules::BrowseAction;
    // An empty module and VXR pass. TAB with a positive pokok is the counter half of a transfer
    // and is sent back to its parent, with a wording for each action. TAB with a negative pokok,
    // as the reversing rows of a cancellation carry, may be previewed. A code without a name of
    // its own, ABC, is shown as it stands.
    const Case cases[] = {
        {"", "100", A::Delete, ""},
        {"VXR", "100", A::Repost, ""},
        {"TAB", "100", A::Delete, "Harap hapus data dari transaksi Induk"},
        {"TAB", "100", A::Repost, "Harap reposting data dari transaksi Induk"},
        {"TAB", "100", A::Preview, "Harap Preview data dari transaksi Induk"},
        {"TAB", "-100", A::Preview, ""},
        {"DEP", "100", A::Delete, "hanya bisa dihapus dari modul Deposito"},
        {"KRE", "100", A::Repost, "hanya bisa direposting dari modul Kredit"},
        {"MVA", "100", A::Preview, "hanya bisa di-Preview dari modul Virtual Account"},
        {"ABC", "100", A::Delete, "hanya bisa dihapus dari modul ABC !"},
    };
    for (const Case& c : cases) {
        const auto r = rules::ModuleRefusal(c.action, QString::fromLatin1(c.modul), rupiah(c.pokok));
        // Tests the first character: for "" it is the terminating zero, so the case expects no
        // refusal at all.
        if (*c.expected)
            EXPECT_TRUE(r && r->contains(QString::fromLatin1(c.expected))) << c.modul << " " << c.expected;
        else
            EXPECT_FALSE(r) << c.modul;
    }
    // The limit is the month of the business date, not a number of days: with 15 March, 1 March
    // passes and 29 February is refused, for deleting and re-posting alike.
    const QDate business(2024, 3, 15);
    EXPECT_FALSE(rules::PeriodRefusal(A::Delete, QDate(2024, 3, 1), business));
    EXPECT_TRUE(rules::PeriodRefusal(A::Delete, QDate(2024, 2, 29), business));
    EXPECT_TRUE(rules::PeriodRefusal(A::Repost, QDate(2024, 2, 29), business));
    // The facts build up from step to step. The back-dated row is refused, the administrator flag
    // lifts that, and with both still set a second marked row is refused again, so the limit of
    // one row holds for an administrator too.
    rules::DeleteFacts f;
    f.tgl_trans = business;
    f.businessDate = business;
    f.backDate = true;
    EXPECT_TRUE(rules::DeleteRefusal(f)->contains(QStringLiteral("Backdate")));
    f.admin = true;
    EXPECT_FALSE(rules::DeleteRefusal(f));
    f.marked = 2;
    EXPECT_TRUE(rules::DeleteRefusal(f)->contains(QStringLiteral("hanya 1 transaksi")));
}

TEST(SavingsBrowseRules, CounterRowMirrorsTheTransfer)
{
    rules::TabtransRow t;
    t.tabtrans_id = 77;
    t.tgl_trans = QDate(2024, 3, 15);
    t.no_rekening = QStringLiteral("001.000101");
    t.no_rekening_vs = QStringLiteral("001.000103");
    t.kode_trans = QStringLiteral("204");
    t.pokok = rupiah("300000");
    t.adm = rupiah("1000");
    t.tob = QStringLiteral("O");
    ASSERT_TRUE(rules::WantsCounterRow(t));
    // Transaction 77 gets its counter row under the new id 78. The text, the name and the office
    // are handed in by the caller; the accounts, the amount and the link back come from the
    // transfer.
    const rules::TabtransRow c = rules::CounterRowOf(t, 78, QStringLiteral("Setoran OB"), QStringLiteral("ANI"), QStringLiteral("002"));
    EXPECT_EQ(c.no_rekening, t.no_rekening_vs);
    EXPECT_EQ(c.no_rekening_vs, t.no_rekening);
    // Three codes joined to be checked at once: kode_trans 104, my_kode_trans 100 and sandi_trans
    // 03.
    EXPECT_EQ(c.kode_trans + c.my_kode_trans + c.sandi_trans, QStringLiteral("10410003"));
    EXPECT_EQ(c.pokok, rupiah("300000"));
    // The fee of 1,000 stays on the transfer's own row; copied to the counter row it would be
    // charged twice.
    EXPECT_EQ(c.adm, Amount());
    EXPECT_EQ(c.keterangan, QStringLiteral("Setoran OB an: 001.000101 ANI"));
    EXPECT_EQ(c.kode_kantor, QStringLiteral("002"));
    EXPECT_EQ(c.modul_id_source + QString::number(c.trans_id_source), QStringLiteral("TAB77"));
    // The mirror works in both directions: 204 gives 104, and 104 gives 204.
    t.kode_trans = QStringLiteral("104");
    EXPECT_EQ(rules::CounterRowOf(t, 78, {}, {}, {}).kode_trans, QStringLiteral("204"));
    // A row with module TAB is already the product of another one. Wanting a counter row for it
    // would make a counter row of a counter row.
    t.modul_id_source = QStringLiteral("TAB");
    EXPECT_FALSE(rules::WantsCounterRow(t));
}

TEST_F(SavingsBrowse, TransferDeletedWithItsCounterRowJournalAndBothBalances)
{
    // The transfer brings 001.000103 from 1,234,567 to 1,534,567 and takes 300,000 from the
    // 1,000,000 of 001.000101. The end of the test expects both starting balances again.
    const qint64 id = book(tellerSave("204", "001.000101", "300000", "001.000103"));
    ASSERT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("1534567"));
    ASSERT_EQ(journalsOf(id), "1");
    // trans_id_source of the counter row holds the id of the transfer; this link is the way from
    // one half to the other.
    const qint64 counter = value(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE trans_id_source=%2").arg(DbName).arg(id)).toLongLong();

    // The counter half is deleted only with its transaction.
    act(answers, {counter}, "bt_delete");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Harap hapus data dari transaksi Induk")));
    // No question was asked, so the refusal came before the confirmation.
    EXPECT_EQ(answers.questionsAsked(), 0);

    // The marked row is the one checked and deleted, whichever row is current.
    answers.clear();
    act(answers, {id}, "bt_delete", approved());
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil menghapus (1 record)")));
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE tabtrans_id IN (%1, %2)").arg(id).arg(counter)), "0");
    EXPECT_EQ(journalsOf(id), "0");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1000000"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("1234567"));
    EXPECT_EQ(countOf(QStringLiteral("user_log WHERE ket LIKE 'Hapus Transaksi Browse Tabungan ,204,001.000103%'")), "1");
}

TEST_F(SavingsBrowse, DeletionRefusedWhereTheMoneyIsGoneOrTheRowIsNotOurs)
{
    // The counter account spent the transfer: deleting it would leave a
    // negative balance, so nothing is deleted.
    const qint64 id = book(tellerSave("204", "001.000101", "200000", "001.000102"));
    book(tellerSave("200", "001.000102", "400000"));
    act(answers, {id}, "bt_delete", approved([&] { answers.nextQuestion(false); }));  // no retry after the server's refusal
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses berhasil menghapus")));
    // Both places of %1 take the same id, so this counts the transfer and its counter row: "2"
    // means neither half was deleted.
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE tabtrans_id=%1 OR trans_id_source=%1").arg(id)), "2");
    EXPECT_EQ(journalsOf(id), "1");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("50000"));

    // A row of last month and a cancelled row are refused before anything
    // is asked.
    answers.clear();
    // Only the date is moved, straight in the table, to put the same row into an earlier month.
    exec(QStringLiteral("UPDATE %1.tabtrans SET tgl_trans='2024-02-28' WHERE tabtrans_id=%2").arg(DbName).arg(id));
    runFromMenu<Tfr_BrowseTransaksiTabungan>(answers, "Mfr_BrowseTransaksiTabungan", [&](Tfr_BrowseTransaksiTabungan& f) {
        // The start of the date filter is moved back so that the February row is listed. act()
        // leaves the filter as it opens, which is why the browser is driven directly here.
        f.tgl1->setDate(QDate(2024, 2, 1));
        click(f, "bt_refresh");
        standOn(f.DBGrid1, f.MyQBrowseTabungan, "tabtrans_id", QString::number(id));
        click(f, "bt_delete");
        click(f, "bt_posting_jurnal");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("menghapus data yang tanggal transaksinya dibawah periode")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Posting data yang tanggal transaksinya dibawah periode")));
    EXPECT_EQ(answers.questionsAsked(), 0);
    // Back on the business date, so the refusals that follow can only come from the cancellation
    // mark and not from the period.
    exec(QStringLiteral("UPDATE %1.tabtrans SET tgl_trans='2024-03-15' WHERE tabtrans_id=%2").arg(DbName).arg(id));
    // The mark alone makes the row count as cancelled for the browser; no reversing row is booked
    // for it. trans_id is written as text, together with the module.
    exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source) VALUES (%2, 'TAB')").arg(DbName, q(QString::number(id))));
    answers.clear();
    act(answers, {id}, "bt_delete");
    act(answers, {id}, "bt_posting_jurnal");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..!")));
    EXPECT_EQ(answers.questionsAsked(), 0);
    exec(QStringLiteral("DELETE FROM %1.audit_trans WHERE trans_id=%2").arg(DbName, q(QString::number(id))));
}

// Deleting a deposit whose money a block now holds would leave the balance
// below the blocked amount: nothing is deleted.
TEST_F(SavingsBrowse, DepositHeldByABlockIsNotDeleted)
{
    // The deposit makes 750,000 out of 250,000, and the block then holds 600,000. Deleting would
    // leave 250,000, which is still positive, so this case is caught only by comparing with the
    // blocked amount.
    const qint64 id = book(tellerSave("100", "001.000102", "500000"));
    ASSERT_TRUE(RunSQL(savings::PlaceBlockStatement(QStringLiteral("001.000102"), kBusinessDate, QStringLiteral("LAINNYA"),
                                                    QStringLiteral("jaminan"), rupiah("600000"), QStringLiteral("701"), false)));
    act(answers, {id}, "bt_delete", approved([&] { answers.nextQuestion(false); }));  // no retry after the server's refusal
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses berhasil menghapus")));
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE tabtrans_id=%1").arg(id)), "1");
    EXPECT_EQ(journalsOf(id), "1");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("750000"));
}

TEST_F(SavingsBrowse, DeletedDepositFreesTheFundsHeldItPaidOut)
{
    const qint64 id = book(tellerSave("100", "001.000102", "150000"));
    exec(QStringLiteral("INSERT INTO %1.nasabah_titipan (nasabah_id, tgl_masuk, jumlah, tgl_penarikan, jumlah_penarikan, "
                        "modul_id_source, tabtrans_id, no_rekening, otorisator) VALUES ('001.N02', '2024-03-01', 150000, "
                        "'2024-03-15', 150000, 'TAB', %2, '001.000102', '711')")
             .arg(DbName)
             .arg(id));
    act(answers, {id}, "bt_delete", approved());
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil menghapus (1 record)")));
    // The funds-held row itself stays and only its payout is undone. CONCAT_WS leaves out NULL
    // values, so IFNULL shows the cleared tabtrans_id as "-", and the closing bar proves that
    // modul_id_source is an empty string and not NULL.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(tabtrans_id, '-'), jumlah_penarikan, modul_id_source) FROM "
                                   "%1.nasabah_titipan")
                        .arg(DbName)),
              QStringLiteral("-|0.00|"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("250000"));
}

TEST_F(SavingsBrowse, RepostingTwiceLeavesOneCounterRowAndOneJournalEach)
{
    const qint64 transfer = book(tellerSave("204", "001.000101", "300000", "001.000103"));
    const qint64 deposit = book(tellerSave("100", "001.000102", "50000"));
    // A transfer whose counter row and journal went missing.
    exec(QStringLiteral("DELETE FROM %1.tabtrans WHERE trans_id_source=%2").arg(DbName).arg(transfer));
    exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE trans_id_source=%2").arg(DbName, q(QString::number(transfer))));
    // Recomputes the stored balance without the deleted counter row. The 1,534,567 expected below
    // then has to come from the re-posting and cannot be a leftover of the first save.
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000103')").arg(DbName));
    // The first round writes what is missing and the second finds it in place. Both report 2
    // records, since the message counts the rows handled and not the rows newly written. The
    // deposit, which lacked nothing, must not gain a second journal either.
    for (int round = 0; round < 2; ++round) {
        answers.clear();
        act(answers, {transfer, deposit}, "bt_posting_jurnal", approved());
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting (2 record)"))) << round;
        EXPECT_EQ(counterRowsOf(transfer), "1");
        EXPECT_EQ(journalsOf(transfer), "1");
        EXPECT_EQ(journalsOf(deposit), "1");
        EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("1534567"));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, kode_trans, my_kode_trans, pokok, no_rekening_vs) FROM "
                                   "%1.tabtrans WHERE trans_id_source=%2")
                        .arg(DbName)
                        .arg(transfer)),
              QStringLiteral("001.000103|104|100|300000.00|001.000101"));
    // Both accounts are kept under the same ledger account, so the transfer's journal debits and
    // credits 2010101 with the same amount.
    EXPECT_EQ(journalOf(transfer), (QStringList{QStringLiteral("2010101 D 300000.00"), QStringLiteral("2010101 K 300000.00")}));
}

TEST_F(SavingsBrowse, PartnerRowJournalIsPostedUnderItsOwnModule)
{
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, "
                        "kuitansi, keterangan, userid, kode_kantor, modul_id_source) VALUES (990001, '2024-03-15', '001.000101', "
                        "'100', '100', 75000, 'T', 'VX1', 'Setoran VA', '701', '001', 'VXR')")
             .arg(DbName));
    // The row was inserted directly and has no journal before this, so the one found below was
    // written by the browser, under VXR and not under TAB.
    act(answers, {990001}, "bt_posting_jurnal", approved());
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(modul_id_source, '|', COUNT(*)) FROM %1.transaksi_master WHERE "
                                   "trans_id_source='990001' GROUP BY modul_id_source")
                        .arg(DbName)),
              QStringLiteral("VXR|1"));
    // The teller's posting routine leaves the partner's row alone.
    exec(QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', 990001)").arg(DbName));
    // journalsOf counts TAB and VXR together, so a journal added by the call above would show as
    // "2".
    EXPECT_EQ(journalsOf(990001), "1");
}

TEST_F(SavingsBrowse, TwoRepostsAtOnceWriteTheMissingCounterRowOnce)
{
    // Two workstations re-post the same transfer whose counter row is
    // missing; both read it missing. The first holds the accounts' locks in
    // its open transaction; the second waits, then finds the row written.
    const qint64 transfer = book(tellerSave("204", "001.000101", "300000", "001.000103"));
    exec(QStringLiteral("DELETE FROM %1.tabtrans WHERE trans_id_source=%2").arg(DbName).arg(transfer));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000103')").arg(DbName));
    // Both plans are made before either script runs, so each of them still sees the counter row as
    // missing. Planned after the first run, the second script would not put the case to the test.
    const QString firstScript = savings::RepostScript(savings::PlanRepost({transfer})).join(QStringLiteral("\r\n"));
    const QString secondScript = savings::RepostScript(savings::PlanRepost({transfer})).join(QStringLiteral("\r\n"));

    zdb::SqlConnection& here = dm_qln1->MyCon2;
    ASSERT_TRUE(here.startTransaction());
    // The script's changes and locks stay in the transaction opened above until the commit further
    // down.
    ASSERT_TRUE(here.run(firstScript)) << here.lastError().text().toStdString();
    zdb::ScriptResult theirs;
    std::atomic<bool> finished{false};
    const ztest::TestDb& info = ztest::testDb();
    std::thread other([&] {
        // The second workstation needs a connection of its own, because a session never waits for
        // its own row locks.
        zdb::SqlConnection c(QStringLiteral("second_repost"));
        info.configure(c);
        theirs = zdb::runScript(c, secondScript);
        // Set last, after `theirs` is complete. The failure message below reads `theirs.error`
        // only when this flag was seen as true, so it never reads a result still being written.
        finished = true;
    });
    // Gives the other thread time to connect and reach the lock; it is expected to be still
    // waiting there when the flag is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(finished) << "the second re-posting did not wait for the first: " << theirs.error.toStdString();
    ASSERT_TRUE(here.commit());
    // `theirs` may be read freely only after the join.
    other.join();

    // Waiting and then finding the counter row in place counts as success, not as an error.
    EXPECT_TRUE(theirs.ok) << theirs.error.toStdString();
    EXPECT_EQ(counterRowsOf(transfer), "1");
    EXPECT_EQ(journalsOf(transfer), "1");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("1534567"));
}

// Goal: what the browser shows around its rows stays as it is: its
// caption, its buttons and the filter's hint, "Cell Mode" switching to
// single cells and back, and a row's journal previewed on that row.
// Method: a transfer booked by the teller's save, the browser opened from
// the menu on it, the preview's rows read.
TEST_F(SavingsBrowse, ShowsItsButtonsSwitchesCellModeAndPreviewsARowsJournal)
{
    const qint64 id = book(tellerSave("204", "001.000101", "300000", "001.000103"));
    ASSERT_EQ(journalsOf(id), "1");
    // Filled by the preview's handler. If the dialog never opens it stays empty, and the
    // comparison at the end fails.
    QString shown;
    act(answers, {id}, "bt_preview_jurnal", [&] {
        // The global pointer to the form that act() has just opened; the script itself is not
        // handed the form.
        auto* f = fr_BrowseTransaksiTabungan;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Browse Transaksi Tabungan"));
        QStringList captions;
        for (QPushButton* b : {f->bt_refresh, f->bt_cell, f->bt_posting_jurnal, f->bt_preview_jurnal, f->bt_delete, f->bt_close})
            captions << b->text();
        EXPECT_EQ(captions, (QStringList{"Refresh", "Cell Mode", "Posting Jurnal", "Preview Jurnal", "Hapus Transaksi", "&Close"}));
        EXPECT_EQ(f->nm_filter->placeholderText(), QStringLiteral("<No Rekening> atau <Nama>"));
        EXPECT_TRUE(f->sGauge1->isHidden());
        f->bt_cell->click();
        EXPECT_EQ(f->DBGrid1->selectionBehavior(), QAbstractItemView::SelectItems);
        // The second press has to restore whole-row selection, which is also the state in which
        // the preview button is then pressed.
        f->bt_cell->click();
        EXPECT_EQ(f->DBGrid1->selectionBehavior(), QAbstractItemView::SelectRows);
        // Queued now, since act() presses the preview button after this script. The cast relies on
        // the next modal dialog being the journal preview. The rows are copied into `shown` while
        // the dialog still exists, and Rejected closes it.
        answers.nextModal([&](QDialog& d) {
            auto& p = static_cast<Tfr_PreviewJurnalUmum&>(d);
            shown = QString::number(p.MyQDataMaster.rowCount()) + u'|' + p.MyQDataMaster.text(QStringLiteral("trans_id_source"));
            return int(QDialog::Rejected);
        });
    });
    // One journal header, and its source is the marked row.
    EXPECT_EQ(shown, QStringLiteral("1|%1").arg(id));
}
