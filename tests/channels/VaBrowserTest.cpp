// Goal: the virtual-account credit browser takes back exactly the credit it
// is asked to: a deletion removes every row of that credit (and of no other
// customer's) and lowers the import's header; a cancellation writes its
// mark, the negative mirrors (the placement's with the cancelled row's date
// and source) and a journal that balances, once, also when two workstations
// cancel or delete the same credit at the same moment; re-posting replaces
// a journal instead of doubling it; a credit the saver no longer holds
// above the account's blocked amount and minimum is neither deleted nor
// cancelled. A credit of last month can only be
// cancelled; a back-dated login neither deletes nor cancels; nothing moves
// without the authoriser.
// Method: credits posted by the statement import (opened from its menu
// item), their journals posted by the server's job runner; the browser
// opened from its menu item, rows marked and buttons pressed with scripted
// answers; rows, balances and journals read back. The races run the other
// workstation's cancellation on a connection of its own while a third
// session holds the savings account.
#include "channels/BrowseTransaksiMVA.h"
#include "channels/BrowseTransaksiPVA.h"
#include "core/PreviewJurnalUmum.h"
#include "channels/VaCorrectionStore.h"
#include "platform/db/SqlScript.h"
#include "tests/channels/ChannelsFixture.h"

#include <QHeaderView>
#include <QThread>
#include <atomic>
#include <thread>

namespace vabrowsertest {

using namespace mvatest;

const QString kLoanKey = QStringLiteral("001200001");      // loan 001.200001, linked savings 001.000102
const QString kSaverKey = QStringLiteral("883001000101");  // savings 001.000101
const QString kSaver = QStringLiteral("001.000101");
const QDate kLastMonth(2024, 2, 29);

QString countOf(const QString& from) { return value(QStringLiteral("SELECT COUNT(*) FROM %1.").arg(DbName) + from); }

class VaBrowser : public MvaTest {
protected:
    static void SetUpTestSuite()
    {
        MvaTest::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvtab', 'HAPUS_TRANSAKSI_MVA'), "
                            "('spvtab', 'REPOSTING_JURNAL_MVA')")
                 .arg(DbName));
        ledgertest::grant("tel1", "fr_BrowseTransaksiMVA");
    }
    void SetUp() override
    {
        MvaTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.audit_trans WHERE modul_id_source = 'MVA'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.sys_auto_id WHERE table_name IN ('mva', 'mvatrans')").arg(DbName));
    }

    // The statement credits `lines` posted by the import on the business
    // date `day`, their journals posted (or their jobs left waiting); the business date is then the test's.
    void post(const QDate& day, const std::vector<Line>& lines, bool journals = true)
    {
        SystemDate = day;
        openImport([&](Tfr_EntryTransaksiMVA& f) {
            import(f, 4, writeStatement(4, lines));
            answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
            f.bt_saveClick();
            EXPECT_EQ(f.LastSavedLines(), int(lines.size()));
        });
        if (journals)
            runJobs();
        SystemDate = kBusinessDate;
        answers.clear();
    }
    static Line saverLine(const QDate& day, const char* reff, const char* amount)
    {
        return {day, day, vaDescription(kSaverKey), QString::fromLatin1(reff), {}, QString::fromLatin1(amount)};
    }
    static Line loanLine(const QDate& day, const char* reff, const char* amount)
    {
        return {day, day, vaDescription(kLoanKey), QString::fromLatin1(reff), {}, QString::fromLatin1(amount)};
    }
    static qint64 savingsRowOf(const char* reff)
    {
        return value(QStringLiteral("SELECT t.tabtrans_id FROM %1.tabtrans t JOIN %1.mvatrans m ON m.id = t.trans_id_source "
                                    "WHERE t.modul_id_source = 'MVA' AND m.reff_no = %2")
                         .arg(DbName, QuotedStr(QString::fromLatin1(reff))))
            .toLongLong();
    }

    // Opens the browser from its menu item over February and March, marks
    // `ids` (the first one current), scripts the answers and presses `button`.
    void act(const QList<qint64>& ids, const char* button, const std::function<void()>& script = {})
    {
        ledgertest::runFromMenu<Tfr_BrowseTransaksiMVA>(answers, "Mfr_BrowseTransaksiMVA", "", [&](Tfr_BrowseTransaksiMVA& f) {
            f.tgl1->setDate(QDate(2024, 2, 1));
            f.bt_refreshClick();
            for (qint64 id : ids) {
                int row = -1;
                for (int r = 0; r < f.MyQBrowseTabungan.rowCount(); ++r)
                    if (f.MyQBrowseTabungan.value(r, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == id)
                        row = r;
                ASSERT_GE(row, 0) << id;
                if (id == ids.first())
                    f.DBGrid1->setCurrentRow(row);
                f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
            if (script)
                script();
            QMetaObject::invokeMethod(&f, button == std::string("bt_delete")         ? "bt_deleteClick"
                                          : button == std::string("bt_pembatalan") ? "bt_pembatalanClick"
                                                                                   : "bt_posting_jurnalClick");
        });
    }
    // Confirmed and approved by the supervisor.
    std::function<void()> approved()
    {
        return [this] {
            answers.nextQuestion(true);
            ledgertest::approveHere(answers, "spvtab", QStringLiteral("salah input"));
        };
    }

    // The cancellation of the saver's credit `row` as a screen builds it
    // (`why` its text and reason).
    static channels::VaCancellation cancellationOf(qint64 row, const char* why)
    {
        channels::VaCancellation c;
        c.tabtrans_id = row;
        c.no_rekening = kSaver;
        c.keterangan = QString::fromLatin1(why);
        c.tgl_trans = kBusinessDate;
        c.pokok = Amount::fromInt(200000);
        c.kode_kantor = QStringLiteral("001");
        c.alasan = QString::fromLatin1(why);
        c.otorisasi = QStringLiteral("711");
        c.businessDate = kBusinessDate;
        c.userId = QStringLiteral("702");
        channels::PrepareCancellation(c, value(QStringLiteral("SELECT id FROM %1.mvatrans").arg(DbName)));
        return c;
    }
    // The saver of `account` transfers `amount` away at the counter on the
    // business date, as the teller screen books it.
    static void spend(const char* account, const char* amount)
    {
        savings::rules::TellerSave out = savtest::tellerSave("204", account, amount, "001.000103");
        out.tgl_trans = kBusinessDate;
        savtest::book(out);
    }

    // The credit's rows: "savings|placement|statement|header".
    static QString state()
    {
        return QStringList{value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', no_rekening, tgl_trans, pokok) ORDER BY tabtrans_id) "
                                                "FROM %1.tabtrans WHERE modul_id_source = 'MVA'")
                                     .arg(DbName)),
                               value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', tgl_trans, trans_id_source, giro_pokok) "
                                                    "ORDER BY abatrans_id) FROM %1.abatrans")
                                         .arg(DbName)),
                               value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', posting_date, kredit) ORDER BY id) FROM %1.mvatrans")
                                         .arg(DbName)),
                               value(QStringLiteral("SELECT GROUP_CONCAT(jumlah ORDER BY id) FROM %1.mva").arg(DbName))}
            .join(u'|');
    }
};

TEST_F(VaBrowser, DeleteRemovesEveryRowOfTheCreditAndNoOtherCustomersCredit)
{
    const Amount before = savtest::balanceOf(kSaver);
    post(kBusinessDate, {saverLine(kBusinessDate, "R1", "200,000.00")});
    const qint64 saverRow = savingsRowOf("R1");
    // The next statement credit gets the number of the saver's savings row
    // as its id: a loan's credit that a deletion matching savings rows by
    // that number would take with it.
    exec(QStringLiteral("REPLACE INTO %1.sys_auto_id (schema_name, table_name, last_id) VALUES (%2, 'mvatrans', %3)")
             .arg(DbName, QuotedStr(DbName))
             .arg(saverRow - 1));
    post(kBusinessDate, {loanLine(kBusinessDate, "R2", "150,000.00")});
    ASSERT_EQ(value(QStringLiteral("SELECT id FROM %1.mvatrans WHERE reff_no = 'R2'").arg(DbName)).toLongLong(), saverRow);
    const QString loanVoucher = mvaVouchers().last();

    act({saverRow}, "bt_delete", approved());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil menghapus (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    // The loan's credit is whole; of the saver's only the header is left, at 0.
    EXPECT_EQ(state(), QStringLiteral("001.000102 2024-03-18 150000.00|2024-03-18 %1 150000.00|2024-03-18 150000.00|0.00,150000.00")
                           .arg(saverRow));
    EXPECT_EQ(mvaVouchers(), QStringList{loanVoucher});
    EXPECT_EQ(savtest::balanceOf(kSaver), before);
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba").arg(DbName)), QStringLiteral("150000.00"));
}

struct SpentCase {
    const char* name;
    const char* button;
    const char* account;  // the saver's, blocked 100,000 and minimum 25,000 for 001.000104
    const char* spent;    // transferred away at the counter after the credit
    bool takenBack;
};

class VaBrowserSpent : public VaBrowser, public ::testing::WithParamInterface<SpentCase> {};

// Goal: a credit the saver has spent since it came in is not taken back:
// neither its deletion nor its cancellation may leave the account below
// its blocked amount and (money having left it) its minimum; the refusal
// is the payment-point deletion's. (Both used to take 001.000101 to
// -100,000 and report success.)
// Method: credits posted by the import, the transfers booked as the teller
// screen books them, the browser driven as a user does.
TEST_P(VaBrowserSpent, ACreditSpentSinceItCameInStays)
{
    const SpentCase& c = GetParam();
    const QString account = QString::fromLatin1(c.account);
    const QString key = QStringLiteral("883") + QString(account).remove(u'.');
    post(kBusinessDate, {{kBusinessDate, kBusinessDate, vaDescription(key), QStringLiteral("R1"), {}, QStringLiteral("200,000.00")}});
    spend(c.account, c.spent);
    const Amount balance = savtest::balanceOf(account);
    const QString posted = state();
    act({savingsRowOf("R1")}, c.button, approved());
    const bool deleting = c.button == std::string("bt_delete");
    if (c.takenBack) {
        EXPECT_TRUE(answers.messageTexts().contains(deleting ? QStringLiteral("Proses berhasil menghapus (1 record) ?")
                                                             : QStringLiteral("Proses berhasil membatalkan (1 record) ?")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(account), balance - Amount::fromInt(200000));
        runJobs();
        return;
    }
    EXPECT_EQ(answers.messageTexts().mid(answers.messageTexts().size() - 2),
              (QStringList{QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"),
                           deleting ? QStringLiteral("Proses berhasil menghapus (0 record) ?")
                                    : QStringLiteral("Proses berhasil membatalkan (0 record) ?")}));
    EXPECT_EQ(savtest::balanceOf(account), balance);
    EXPECT_EQ(state(), posted);
    EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'MVA'")), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Spent, VaBrowserSpent,
    ::testing::Values(SpentCase{"deleteOverdraws", "bt_delete", "001.000101", "1100000", false},
                      SpentCase{"cancelOverdraws", "bt_pembatalan", "001.000101", "1100000", false},
                      // 700,000 less 400,000 leaves 300,000: taking 200,000 back
                      // would leave 100,000 under 125,000 blocked and minimum.
                      SpentCase{"deleteBelowBlockAndMinimum", "bt_delete", "001.000104", "400000", false},
                      SpentCase{"cancelBelowBlockAndMinimum", "bt_pembatalan", "001.000104", "400000", false},
                      SpentCase{"cancelStillHeld", "bt_pembatalan", "001.000104", "375000", true},
                      SpentCase{"deleteStillHeld", "bt_delete", "001.000101", "800000", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: a deletion takes the credit out from its own day on: a credit
// spent and refilled since is not deleted although the account holds it
// today, because the withdrawal between was paid out of it. (The balance
// was compared at the business date only.)
TEST_F(VaBrowser, ACreditSpentAndRefilledSinceIsNotDeleted)
{
    const QDate fifth(2024, 3, 5);
    post(fifth, {saverLine(fifth, "R1", "200,000.00")});
    // 1,200,000 after the credit; 1,100,000 out on the 6th, 300,000 in on
    // the 11th: 400,000 today, 100,000 from the 6th to the 10th.
    savings::rules::TellerSave out = savtest::tellerSave("204", "001.000101", "1100000", "001.000103");
    out.tgl_trans = QDate(2024, 3, 6);
    savtest::book(out);
    savings::rules::TellerSave in = savtest::tellerSave("100", "001.000101", "300000");
    in.tgl_trans = QDate(2024, 3, 11);
    savtest::book(in);
    ASSERT_EQ(savtest::balanceOf(kSaver), Amount::fromInt(400000));
    const QString posted = state();
    act({savingsRowOf("R1")}, "bt_delete", approved());
    EXPECT_EQ(answers.messageTexts().mid(answers.messageTexts().size() - 2),
              (QStringList{QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"),
                           QStringLiteral("Proses berhasil menghapus (0 record) ?")}));
    EXPECT_EQ(state(), posted);
    zdb::SqlConnection other(QStringLiteral("workstationB"));
    ztest::testDb().configure(other);
    ASSERT_TRUE(other.connect());
    const zdb::ScriptResult r = zdb::runScript(other, channels::DeletionScript(savingsRowOf("R1"), kBusinessDate).join(u'\n'));
    other.disconnect();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"))) << r.error.toStdString();
    EXPECT_EQ(state(), posted);
    EXPECT_EQ(savtest::balanceOf(kSaver), Amount::fromInt(400000));
}

// Goal: the credit spent between the screen's look and its save: the
// server refuses the deletion and the cancellation under the account's
// lock. Method: the scripts as the screen builds them, run after the
// transfer on a connection of their own.
TEST_F(VaBrowser, ACreditSpentAfterTheScreenLookedIsRefusedUnderTheLock)
{
    post(kBusinessDate, {saverLine(kBusinessDate, "R1", "200,000.00")});
    const qint64 row = savingsRowOf("R1");
    ASSERT_FALSE(channels::SpentSince(kSaver, Amount::fromInt(200000), kBusinessDate));
    const QStringList scripts{channels::DeletionScript(row, kBusinessDate).join(u'\n'),
                              channels::CancellationScript(cancellationOf(row, "C")).join(u'\n')};
    spend("001.000101", "1100000");
    const QString posted = state();
    zdb::SqlConnection other(QStringLiteral("workstationB"));
    ztest::testDb().configure(other);
    ASSERT_TRUE(other.connect());
    for (const QString& script : scripts) {
        const zdb::ScriptResult r = zdb::runScript(other, script);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !")))
            << r.error.toStdString();
    }
    other.disconnect();
    EXPECT_EQ(state(), posted);
    EXPECT_EQ(savtest::balanceOf(kSaver), Amount::fromInt(100000));
}

// A credit deleted before the job runner has posted its journal: its
// waiting job goes with it, so the runner finds nothing left to post.
TEST_F(VaBrowser, ACreditDeletedBeforeItsJournalJobRanLeavesNoJob)
{
    const Amount before = savtest::balanceOf(kSaver);
    post(kBusinessDate, {saverLine(kBusinessDate, "R1", "200,000.00")}, false);
    ASSERT_EQ(countOf(QStringLiteral("sys_jobtodo WHERE is_done = 0")), QStringLiteral("1"));
    act({savingsRowOf("R1")}, "bt_delete", approved());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil menghapus (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(countOf(QStringLiteral("sys_jobtodo WHERE is_done = 0")), QStringLiteral("0"));
    runJobs();
    EXPECT_EQ(mvaVouchers(), QStringList());
    EXPECT_EQ(savtest::balanceOf(kSaver), before);
}

// A credit of last month: deleting and re-posting are refused, cancelling
// writes the mark, the mirrors and a journal that takes the credit back.
// The cancelled credit is then neither cancelled again nor deleted, and the
// mirror cannot be taken back on its own.
TEST_F(VaBrowser, CancelWritesTheMarkTheMirrorsAndAJournalOnce)
{
    const Amount before = savtest::balanceOf(kSaver);
    post(kLastMonth, {saverLine(kLastMonth, "R1", "200,000.00")});
    const qint64 row = savingsRowOf("R1");
    const QString source = value(QStringLiteral("SELECT id FROM %1.mvatrans").arg(DbName));
    const QString posted = state();

    act({row}, "bt_delete");
    act({row}, "bt_posting_jurnal");
    EXPECT_EQ(answers.messageTexts(),
              (QStringList{QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!"),
                           QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!")}));
    EXPECT_EQ(state(), posted);

    answers.clear();
    act({row}, "bt_pembatalan", approved());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil membatalkan (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    runJobs();
    // Between the cancelled row's date and the business date the placement's
    // rows stand at nothing while its journal still holds the credit.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1050101 placements principal: ledger 200,000.00 sub-ledger 0.00 at 2024-02-29")},
                            QStringLiteral("the cancellation's mirror placement row keeps the cancelled row's date, its journal the "
                                           "business date (the virtual-account browser's rule)"));
    const QString mirror = value(QStringLiteral("SELECT id FROM %1.mvatrans WHERE kredit < 0").arg(DbName));
    // The statement credit, savings row and header on the business date; the
    // placement's mirror on the cancelled row's date, under its source.
    EXPECT_EQ(state(), QStringLiteral("001.000101 2024-02-29 200000.00,001.000101 2024-03-18 -200000.00|"
                                      "2024-02-29 %1 200000.00,2024-02-29 %1 -200000.00|2024-02-29 200000.00,2024-03-18 -200000.00|"
                                      "200000.00,-200000.00")
                           .arg(source));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', trans_id_source, LEFT(keterangan, 12)) FROM %1.tabtrans WHERE pokok < 0")
                        .arg(DbName)),
              mirror + QStringLiteral("|Koreksi MVA "));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', trans_id, tgl_batal, tgl_trans, kode_kantor, LEFT(keterangan, 15), alasan, "
                                  "otorisasi <> '') FROM %1.audit_trans WHERE modul_id_source = 'MVA'")
                       .arg(DbName)),
              QStringList{QString::number(row) + QStringLiteral("|2024-03-18|2024-02-29|001|Pembatalan MVA |salah input|1")});
    EXPECT_EQ(mvaVouchers(), (QStringList{QStringLiteral("001: 1050101 D 200000.00, 2010101 K 200000.00"),
                                          QStringLiteral("001: 1050101 K 200000.00, 2010101 D 200000.00")}));
    EXPECT_EQ(savtest::balanceOf(kSaver), before);
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba").arg(DbName)), QStringLiteral("0.00"));

    // Neither a second cancellation nor a deletion; the mirror stays too.
    const QString cancelled = state();
    answers.clear();
    act({row}, "bt_pembatalan");
    act({row}, "bt_delete");
    EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!"),
                                                   QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!")}));
    const qint64 mirrorRow = value(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE pokok < 0").arg(DbName)).toLongLong();
    for (const char* button : {"bt_pembatalan", "bt_delete"}) {
        answers.clear();
        act({mirrorRow}, button, [this] {
            approved()();
            answers.nextQuestion(false);  // the server's refusal: no retry
        });
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("koreksi pembatalan dan tidak dapat diubah lagi")))
            << button << answers.messageTexts().join(u'|').toStdString();
    }
    EXPECT_EQ(state(), cancelled);
    EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'MVA'")), QStringLiteral("1"));
}

// Re-posting a credit and its cancellation's mirror replaces their journals.
TEST_F(VaBrowser, RepostingReplacesTheJournalOfTheCreditAndOfItsMirror)
{
    post(kBusinessDate, {saverLine(kBusinessDate, "R1", "200,000.00")});
    const qint64 row = savingsRowOf("R1");
    act({row}, "bt_pembatalan", approved());
    runJobs();
    const QStringList vouchers = mvaVouchers();
    ASSERT_EQ(vouchers.size(), 2);
    const qint64 mirrorRow = value(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE pokok < 0").arg(DbName)).toLongLong();
    answers.clear();
    act({row, mirrorRow}, "bt_posting_jurnal", approved());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil memposting (2 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    QStringList again = mvaVouchers();
    again.sort();
    QStringList expected = vouchers;
    expected.sort();
    EXPECT_EQ(again, expected);
}

// A saver of branch 010 pays into the account the head office keeps at the
// partner bank: one credit is cancelled and then re-posted, another deleted;
// every office's books balance on their own after each step.
TEST_F(VaBrowser, AnotherBranchsSaverCancelledRepostedAndDeletedKeepsEachOfficesBooks)
{
    const Amount before = savtest::balanceOf(QStringLiteral("010.000201"));
    const Line r1{kBusinessDate, kBusinessDate, vaDescription(QStringLiteral("883010000201")), QStringLiteral("R1"), {},
                  QStringLiteral("300,000.00")};
    Line r2 = r1;
    r2.reff = QStringLiteral("R2");
    r2.kredit = QStringLiteral("40,000.00");
    post(kBusinessDate, {r1, r2});
    ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source = 'MVA' AND no_rekening = '010.000201'")
                        .arg(DbName)),
              QStringLiteral("2"));
    const QStringList posted = mvaVouchers();
    ASSERT_EQ(posted.size(), 4) << posted.join(u'\n').toStdString();  // per credit: the head office and the branch
    EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());

    const qint64 first = savingsRowOf("R1");
    const qint64 second = savingsRowOf("R2");
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'ACCOUNTING' WHERE `user` = 'tel1'").arg(DbName));
    auto inBranch = [&](qint64 row, const char* button) {
        answers.clear();
        ledgertest::runFromMenu<Tfr_BrowseTransaksiMVA>(answers, "Mfr_BrowseTransaksiMVA", "", [&](Tfr_BrowseTransaksiMVA& f) {
            const QString office = value(QStringLiteral("SELECT kode_kantor FROM %1.tabtrans WHERE tabtrans_id = %2").arg(DbName).arg(row));
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(office));
            f.bt_refreshClick();
            int at = -1;
            for (int r = 0; r < f.MyQBrowseTabungan.rowCount(); ++r)
                if (f.MyQBrowseTabungan.value(r, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == row)
                    at = r;
            ASSERT_GE(at, 0) << office.toStdString();
            f.DBGrid1->setCurrentRow(at);
            approved()();
            QMetaObject::invokeMethod(&f, button);
        });
        runJobs();
        EXPECT_EQ(ledgertest::ledgerFaults(), QStringList()) << button;
    };
    inBranch(first, "bt_pembatalanClick");
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil membatalkan (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    const QStringList cancelled = mvaVouchers();
    EXPECT_EQ(cancelled.size(), 6) << cancelled.join(u'\n').toStdString();
    inBranch(first, "bt_posting_jurnalClick");
    QStringList again = mvaVouchers();
    QStringList expected = cancelled;
    again.sort();
    expected.sort();
    EXPECT_EQ(again, expected);
    inBranch(second, "bt_deleteClick");
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil menghapus (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(mvaVouchers().size(), 4);
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'OPERASIONAL' WHERE `user` = 'tel1'").arg(DbName));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), before);
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba").arg(DbName)), QStringLiteral("0.00"));
}

// What is refused or not approved changes nothing; a back-dated login still
// re-posts (it reaches the request).
struct RefusalCase {
    const char* button;
    bool backDate;
    QString shown;  // the refusal, or the question before the request that is not approved
};

class VaBrowserRefusals : public VaBrowser, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(VaBrowserRefusals, RefusedOrUnapprovedLeavesTheCreditAsItWas)
{
    const RefusalCase& c = GetParam();
    post(kBusinessDate, {saverLine(kBusinessDate, "R1", "200,000.00")});
    const qint64 row = savingsRowOf("R1");
    const QString posted = state();
    const QStringList vouchers = mvaVouchers();
    BackDateMode = c.backDate;
    act({row}, c.button, [&] {
        if (c.shown.endsWith(u'?')) {
            answers.nextQuestion(true);
            answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the request closed unapproved
        }
    });
    BackDateMode = false;
    EXPECT_EQ(answers.messageTexts(), QStringList{c.shown});
    EXPECT_EQ(state(), posted);
    EXPECT_EQ(mvaVouchers(), vouchers);
    EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'MVA'")), QStringLiteral("0"));
}

const QString kBackDate = QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!");

INSTANTIATE_TEST_SUITE_P(
    Cases, VaBrowserRefusals,
    ::testing::Values(RefusalCase{"bt_delete", true, kBackDate}, RefusalCase{"bt_pembatalan", true, kBackDate},
                      RefusalCase{"bt_posting_jurnal", true, QStringLiteral("Posting Transaksi yang dipilih (1 record) ?")},
                      RefusalCase{"bt_delete", false, QStringLiteral("Hapus Transaksi yang dipilih (1 record) ?")},
                      RefusalCase{"bt_pembatalan", false, QStringLiteral("Pembatalan Transaksi yang dipilih (1 record) ?")},
                      RefusalCase{"bt_posting_jurnal", false, QStringLiteral("Posting Transaksi yang dipilih (1 record) ?")}),
    [](const auto& info) {
        return std::string(info.param.button + 3) + (info.param.backDate ? "_BackDate" : "_NotApproved");
    });

// Two workstations take the same credit back at the same moment: the other
// one cancels while this one cancels or deletes. One of them lands; the
// other is refused by the server, and the books agree either way.
class VaBrowserRace : public VaBrowser, public ::testing::WithParamInterface<const char*> {};

TEST_P(VaBrowserRace, OneOfTwoWorkstationsTakesTheCreditBack)
{
    post(kBusinessDate, {saverLine(kBusinessDate, "R1", "200,000.00")});
    const qint64 row = savingsRowOf("R1");
    // The other workstation's cancellation, built as its screen builds it.
    const QString scriptB = channels::CancellationScript(cancellationOf(row, "B")).join(u'\n');

    std::atomic<bool> bCommitted{false};
    QString bError;
    std::thread holder = holdRows(QStringLiteral("SELECT * FROM %1.tabung WHERE no_rekening = '001.000101' FOR UPDATE").arg(DbName), 1500);
    std::thread workstationB([&] {
        zdb::SqlConnection c(QStringLiteral("workstationB"));
        ztest::testDb().configure(c);
        if (!c.connect())
            return;
        const zdb::ScriptResult r = zdb::runScript(c, scriptB);
        bCommitted = r.ok;
        if (!r.ok)
            bError = r.error;
        c.disconnect();
    });
    const bool deleting = GetParam() == std::string("bt_delete");
    act({row}, GetParam(), [this] {
        approved()();
        answers.nextQuestion(false);  // when this workstation is refused: no retry
    });
    holder.join();
    workstationB.join();
    runJobs();
    const bool aCommitted = answers.messageTexts().contains(deleting ? QStringLiteral("Proses berhasil menghapus (1 record) ?")
                                                                     : QStringLiteral("Proses berhasil membatalkan (1 record) ?"));
    EXPECT_NE(aCommitted, bool(bCommitted)) << answers.messageTexts().join(u'|').toStdString() << bError.toStdString();
    const QString refusal = bCommitted ? answers.messageTexts().join(u'|') : bError;
    EXPECT_TRUE(refusal.contains(QStringLiteral("audit_trans")) || refusal.contains(QStringLiteral("sudah tidak ada")))
        << refusal.toStdString();
    if (deleting && aCommitted) {
        EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE modul_id_source = 'MVA'")), QStringLiteral("0"));
    } else {
        EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'MVA'")), QStringLiteral("1"));
        EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE modul_id_source = 'MVA'")), QStringLiteral("2"));
        EXPECT_EQ(countOf(QStringLiteral("abatrans")), QStringLiteral("2"));
    }
}

INSTANTIATE_TEST_SUITE_P(Races, VaBrowserRace, ::testing::Values("bt_pembatalan", "bt_delete"),
                         [](const auto& info) { return std::string(info.param + 3); });

// The list: an office's credits over the range, the typed text matching
// account or name as typed (a typed "%" stands for itself), the sums, and
// a second title click sorting the other way.
TEST_F(VaBrowser, TheListFiltersSortsAndSums)
{
    post(kBusinessDate, {saverLine(kBusinessDate, "R1", "200,000.00"), loanLine(kBusinessDate, "R2", "150,000.00")});
    ledgertest::runFromMenu<Tfr_BrowseTransaksiMVA>(answers, "Mfr_BrowseTransaksiMVA", "", [&](Tfr_BrowseTransaksiMVA& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Browse Transaksi MVA"));
        EXPECT_EQ(f.nm_filter->placeholderText(), QStringLiteral("<No Rekening> atau <Nama>"));
        f.bt_refreshClick();
        EXPECT_EQ(f.MyQBrowseTabungan.rowCount(), 2);
        EXPECT_EQ(f.jml_pokok->text(), QStringLiteral("350,000.00"));
        EXPECT_EQ(f.jml_bunga->text(), QStringLiteral("0.00"));
        const QStringList listed = [&] {
            QStringList out;
            for (int r = 0; r < f.MyQBrowseTabungan.rowCount(); ++r)
                out << f.MyQBrowseTabungan.value(r, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("no_rekening"))).toString();
            return out;
        }();
        f.DBGrid1->clickTitle(2);
        f.DBGrid1->clickTitle(2);
        EXPECT_EQ(f.DBGrid1->orderText(), QStringLiteral("no_rekening DESC"));
        EXPECT_EQ(f.MyQBrowseTabungan.value(0, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("no_rekening"))).toString(),
                  QStringLiteral("001.000102"));
        EXPECT_EQ(listed.size(), 2);
        struct FilterCase {
            const char* typed;
            int rows;
            const char* pokok;
        };
        for (const FilterCase& c : {FilterCase{"suryani", 1, "200,000.00"}, FilterCase{"000102", 1, "150,000.00"},
                                    FilterCase{"%", 0, "0.00"}, FilterCase{"'", 0, "0.00"}}) {
            f.nm_filter->setText(QString::fromLatin1(c.typed));
            f.bt_refreshClick();
            EXPECT_EQ(f.MyQBrowseTabungan.rowCount(), c.rows) << c.typed;
            EXPECT_EQ(f.jml_pokok->text(), QString::fromLatin1(c.pokok)) << c.typed;
        }
        // Another office's list holds none of them.
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("010")));
        f.nm_filter->clear();
        f.bt_refreshClick();
        EXPECT_EQ(f.MyQBrowseTabungan.rowCount(), 0);
    });
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
}

// The other bank's virtual-account credits: its own rows only, their sums,
// an empty journal for a credit whose journal is not written yet; a user of
// group ACCOUNTING sees every office in the MVA browser but only the
// offices of his branch here.
// A Permata credit whose source the outside writer left blank previews no
// journal, not the journals of every other Permata credit.
TEST_F(VaBrowser, APermataCreditWithoutSourcePreviewsNoOtherCreditsJournal)
{
    ledgertest::grant("tel1", "fr_BrowseTransaksiPVA");
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, adm, "
                        "modul_id_source, trans_id_source, keterangan, kode_kantor, tob) VALUES (990003, '2024-03-18', '001.000101', "
                        "'100', '102', 50000, 0, 'PVA', NULL, 'PERMATA VA', '001', 'O')")
             .arg(DbName));
    // Another credit's journal, as the outside writer leaves it.
    exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                        "trans_id_source, userid, kode_kantor) VALUES (%1.get_next_id(), 'GL', 'PVA-1', '2024-03-18', 'PERMATA VA LAIN', "
                        "'PVA', '990001', '1', '001')")
             .arg(DbName));
    int journalRows = -1;
    ledgertest::runFromMenu<Tfr_BrowseTransaksiPVA>(answers, "Mfr_BrowseTransaksiPVA", "", [&](Tfr_BrowseTransaksiPVA& f) {
        f.bt_refreshClick();
        ASSERT_EQ(f.MyQBrowseTabungan.rowCount(), 1);
        answers.nextModal([&](QDialog& d) {
            journalRows = static_cast<Tfr_PreviewJurnalUmum&>(d).MyQDataMaster.rowCount();
            return int(QDialog::Accepted);
        });
        f.bt_preview_jurnalClick();
    });
    exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = 'PVA'").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.tabtrans WHERE modul_id_source = 'PVA'").arg(DbName));
    EXPECT_EQ(journalRows, 0);
}

TEST_F(VaBrowser, PermataCreditsAreListedAndAccountingSeesOnlyItsBranch)
{
    ledgertest::grant("tel1", "fr_BrowseTransaksiPVA");
    post(kBusinessDate, {saverLine(kBusinessDate, "R1", "200,000.00")});
    // Two credits as the outside writer leaves them before their journal.
    for (const char* id : {"990001", "990002"})
        exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, adm, "
                            "modul_id_source, trans_id_source, keterangan, kode_kantor, tob) VALUES (%2, '2024-03-18', '001.000101', '100', "
                            "'102', 50000, 1000, 'PVA', %2, 'PERMATA VA', '001', 'O')")
                 .arg(DbName, QString::fromLatin1(id)));
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'ACCOUNTING' WHERE `user` = 'tel1'").arg(DbName));
    auto offices = [](QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemData(i).toString();
        return out;
    };
    const QStringList branchOffices = rows(QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = '001' "
                                                          "ORDER BY kode_kantor")
                                               .arg(DbName));
    const QStringList allOffices = rows(QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor ORDER BY kode_kantor").arg(DbName));
    ASSERT_GT(allOffices.size(), branchOffices.size());
    ledgertest::runFromMenu<Tfr_BrowseTransaksiMVA>(answers, "Mfr_BrowseTransaksiMVA", "", [&](Tfr_BrowseTransaksiMVA& f) {
        EXPECT_EQ(offices(f.cb_kantor), allOffices);
    });
    ledgertest::runFromMenu<Tfr_BrowseTransaksiPVA>(answers, "Mfr_BrowseTransaksiPVA", "", [&](Tfr_BrowseTransaksiPVA& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Browse Transaksi Permata Virtual Account"));
        EXPECT_EQ(offices(f.cb_kantor), branchOffices);
        EXPECT_FALSE(f.bt_delete->isVisible());
        EXPECT_FALSE(f.bt_posting_jurnal->isVisible());
        f.bt_refreshClick();
        EXPECT_EQ(f.MyQBrowseTabungan.rowCount(), 2);
        EXPECT_EQ(f.jml_pokok->text(), QStringLiteral("100,000.00"));
        EXPECT_EQ(f.jml_bunga->text(), QStringLiteral("2,000.00"));
        int journalRows = -1;
        answers.nextModal([&](QDialog& d) {
            journalRows = static_cast<Tfr_PreviewJurnalUmum&>(d).MyQDataMaster.rowCount();
            return int(QDialog::Accepted);
        });
        f.bt_preview_jurnalClick();
        EXPECT_EQ(journalRows, 0);
    });
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'OPERASIONAL' WHERE `user` = 'tel1'").arg(DbName));
    // The outside writer's rows leave with the test.
    exec(QStringLiteral("DELETE FROM %1.tabtrans WHERE modul_id_source = 'PVA'").arg(DbName));
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
}

}  // namespace vabrowsertest
