// Goal: the payment-point browser takes back exactly one row, once: a
// cancellation books a negative mirror on the business date ("07" for a
// deposit code 100, else "06") with a journal that balances, also when a
// second workstation cancels the same row at the same moment; a deletion
// removes the savings row, its journal and the partner's payment and
// recomputes the balance, and refuses a row above the balance; a
// cancellation refuses a deposit the saver has spent since (also when it is
// spent between the screen's look and the save); a
// collective payment (PPR) goes to the token procedure with modes 2 and 3.
// The guards (mark, month, back date, two rows) refuse before anything is
// asked.
// Method: payments booked by the stub partner's procedure; the browser
// opened from its menu item, rows marked and buttons pressed with scripted
// answers; rows, balances and journals read back. The race runs the other
// workstation's cancellation on a connection of its own while a third
// session holds the savings account.
#include "channels/BrowseTransaksiPPT.h"
#include "core/DataModule.h"
#include "core/pickers/GridSettings.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "platform/db/SqlScript.h"
#include "tests/channels/PaymentPointFixture.h"

#include <thread>

namespace pptbrowsertest {

using namespace ppttest;

class PptBrowser : public PptTest {
protected:
    // Opens the browser from its menu item over February and March, marks
    // `ids` (the first one current), scripts the answers and presses `slot`.
    void act(const QList<qint64>& ids, const char* slot, const std::function<void()>& script = {})
    {
        // A row of another branch is worked by a user of that branch.
        const QString office = value(QStringLiteral("SELECT kode_kantor FROM %1.tabtrans WHERE tabtrans_id = %2").arg(DbName).arg(ids.first()));
        sectest::loginAs("tel1", office.toLatin1().constData(), office.toLatin1().constData());
        ledgertest::runFromMenu<Tfr_BrowseTransaksiPPT>(answers, "Mfr_BrowseTransaksiPPT", "", [&](Tfr_BrowseTransaksiPPT& f) {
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
            QMetaObject::invokeMethod(&f, slot);
        });
        sectest::loginAs("tel1", "001", "001");
    }
    // A collective payment of token `token`: one PPR row per account.
    static qint64 token(const char* token, const char* rekening, const char* amount, const QDate& day)
    {
        const qint64 id = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong();
        exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, "
                            "kuitansi, keterangan, userid, kode_kantor, modul_id_source, trans_id_source) VALUES (%2, %3, %4, '100', "
                            "'100', %5, 'T', %6, 'Setoran Kolektif', 'nuko', '001', 'PPR', 7001)")
                 .arg(DbName, QString::number(id), SqlDate(day), QuotedStr(QString::fromLatin1(rekening)), QString::fromLatin1(amount),
                      QuotedStr(QString::fromLatin1(token))));
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_paymentpoint('PPR', %2)").arg(DbName).arg(id));
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, QuotedStr(QString::fromLatin1(rekening))));
        exec(QStringLiteral("INSERT INTO %1.task_assignment_bayar_harian (created_at, no_rekening_tab, nominal, token) VALUES "
                            "(%2, %3, %4, %5)")
                 .arg(DbLoanOrigination, QuotedStr(day.toString(Qt::ISODate) + QStringLiteral(" 09:00:00")),
                      QuotedStr(QString::fromLatin1(rekening)), QString::fromLatin1(amount), QuotedStr(QString::fromLatin1(token))));
        return id;
    }
};

// Each guard refuses with its words before the question is asked.
TEST_F(PptBrowser, GuardsRefuseBeforeAnythingIsAsked)
{
    struct Case {
        const char* name;
        std::function<QList<qint64>()> rows;  // the rows marked
        const char* slot;
        QString message;
    };
    const QDate feb(2024, 2, 29);
    const std::vector<Case> cases = {
        {"previous month, cancel", [] { payment(11, "001-300-001", "50000", QDate(2024, 2, 29)); return QList<qint64>{booked(11)}; },
         "bt_batalClick", QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!")},
        {"previous month, repost", [] { payment(12, "001-300-001", "50000", QDate(2024, 2, 29)); return QList<qint64>{booked(12)}; },
         "bt_posting_jurnalClick",
         QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!")},
        {"back date, delete",
         [] {
             payment(13, "001-300-001", "50000", kBusinessDate);
             BackDateMode = true;
             return QList<qint64>{booked(13)};
         },
         "bt_deleteClick", QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!")},
        {"two rows, cancel",
         [] {
             payment(14, "001-300-001", "50000", kBusinessDate);
             payment(15, "001-300-002", "60000", kBusinessDate);
             return QList<qint64>{booked(14), booked(15)};
         },
         "bt_batalClick", QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk membatalkan data transaksi...!")},
        {"two rows, delete",
         [] {
             payment(16, "001-300-001", "50000", kBusinessDate);
             payment(17, "001-300-002", "60000", kBusinessDate);
             return QList<qint64>{booked(16), booked(17)};
         },
         "bt_deleteClick", QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!")},
        {"two rows, repost",
         [] {
             payment(18, "001-300-001", "50000", kBusinessDate);
             payment(19, "001-300-002", "60000", kBusinessDate);
             return QList<qint64>{booked(18), booked(19)};
         },
         "bt_posting_jurnalClick", QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk memposting data transaksi...!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        const QList<qint64> ids = c.rows();
        act(ids, c.slot);
        BackDateMode = false;
        EXPECT_EQ(answers.messageTexts(), QStringList{c.message});
        EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'PPT'")), QStringLiteral("0"));
    }
    // A row cancelled before carries its mark: all three refuse it; the
    // first day of the business month is accepted.
    payment(20, "001-300-001", "75000", QDate(2024, 3, 1));
    const qint64 row = booked(20);
    answers.clear();
    act({row}, "bt_batalClick", approved());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil membatalkan (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    for (const char* slot : {"bt_batalClick", "bt_deleteClick", "bt_posting_jurnalClick"}) {
        SCOPED_TRACE(slot);
        answers.clear();
        act({row}, slot);
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!")});
    }
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE trans_id_source = %1 AND pokok < 0").arg(row)), QStringLiteral("1"));
}

// The mirror: the business date, the negated amounts, "07" for code 100
// and "06" otherwise, the approver; the balance back where it was.
TEST_F(PptBrowser, CancelBooksOneMirrorOnTheBusinessDate)
{
    const Amount before = savtest::balanceOf(QStringLiteral("001.000101"));
    const Amount beforeBranch = savtest::balanceOf(QStringLiteral("010.000201"));
    payment(31, "001-300-001", "120000", QDate(2024, 3, 14), "100");
    payment(32, "010-300-003", "80000", QDate(2024, 3, 14), "200");
    for (const auto& [id, sandi] : {std::pair{31, "07"}, std::pair{32, "06"}}) {
        const qint64 row = booked(id);
        answers.clear();
        act({row}, "bt_batalClick", approved());
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil membatalkan (1 record) ?")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, pokok, sandi_trans, otorisasi, keterangan, modul_id_source) "
                                       "FROM %1.tabtrans WHERE trans_id_source = %2 AND pokok < 0")
                            .arg(DbName)
                            .arg(row)),
                  QStringLiteral("2024-03-18|-%1.00|%2|711|Koreksi Setoran Payment Point RC%3|PPT")
                      .arg(id == 31 ? "120000" : "80000", QString::fromLatin1(sandi))
                      .arg(id));
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', trans_id, keterangan, otorisasi, tgl_batal) FROM %1.audit_trans "
                                       "WHERE modul_id_source = 'PPT' AND trans_id = %2")
                            .arg(DbName)
                            .arg(row)),
                  QStringLiteral("%1|Pembatalan Setoran Payment Point RC%2|711|2024-03-18").arg(row).arg(id));
    }
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), before);
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), beforeBranch);
    // Each row and its mirror: a journal in the account's office.
    EXPECT_EQ(journals("PPT").size(), 4);
}

// One row marked while the cursor stands on another: the marked row is
// the one taken back, the other stays as it is.
TEST_F(PptBrowser, TheMarkedRowIsTakenBackNotTheCurrentOne)
{
    payment(36, "001-300-001", "11000", kBusinessDate);
    payment(37, "001-300-002", "22000", kBusinessDate);
    const qint64 marked = booked(36);
    const qint64 current = booked(37);
    ledgertest::runFromMenu<Tfr_BrowseTransaksiPPT>(answers, "Mfr_BrowseTransaksiPPT", "", [&](Tfr_BrowseTransaksiPPT& f) {
        f.bt_refreshClick();
        auto rowOf = [&](qint64 id) {
            for (int r = 0; r < f.MyQBrowseTabungan.rowCount(); ++r)
                if (f.MyQBrowseTabungan.value(r, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == id)
                    return r;
            return -1;
        };
        ASSERT_GE(rowOf(marked), 0);
        ASSERT_GE(rowOf(current), 0);
        f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(rowOf(marked), 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        f.DBGrid1->setCurrentRow(rowOf(current));
        approved()();
        f.bt_batalClick();
    });
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil membatalkan (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE trans_id_source = %1 AND pokok < 0").arg(marked)), QStringLiteral("1"));
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE trans_id_source = %1 AND pokok < 0").arg(current)), QStringLiteral("0"));
    EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'PPT' AND trans_id = '%1'").arg(marked)), QStringLiteral("1"));
}

// Two workstations cancel one row at the same moment: one mirror.
TEST_F(PptBrowser, TwoWorkstationsCancellingOneRowBookOneMirror)
{
    payment(41, "001-300-001", "90000", kBusinessDate);
    const qint64 row = booked(41);
    zdb::SqlQuery q(MainConnection(), channels::PptListSql());
    q.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE tabtrans.tabtrans_id = %1").arg(row));
    ASSERT_TRUE(q.open());
    const channels::PptRow r = channels::PptRowAt(q, 0);
    const QString mirror = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName));
    const QString scriptB = channels::PptCancellationScript(r, {QStringLiteral("711"), QStringLiteral("dobel")}, mirror).join(u'\n');
    std::atomic<bool> bCommitted{false};
    QString bError;
    std::thread holder = holdRows(QStringLiteral("SELECT * FROM %1.tabung WHERE no_rekening = '001.000101' FOR UPDATE").arg(DbName), 1500);
    std::thread workstationB = otherWorkstation(scriptB, bCommitted, bError);
    act({row}, "bt_batalClick", [this] {
        approved()();
        answers.nextQuestion(false);  // when this workstation is refused: no retry
    });
    holder.join();
    workstationB.join();
    const bool aCommitted = answers.messageTexts().contains(QStringLiteral("Proses berhasil membatalkan (1 record) ?"));
    EXPECT_NE(aCommitted, bool(bCommitted)) << answers.messageTexts().join(u'|').toStdString() << bError.toStdString();
    EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'PPT'")), QStringLiteral("1"));
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE modul_id_source = 'PPT' AND pokok < 0")), QStringLiteral("1"));
}

// Deletion: the savings row, its journal and the partner's payment go and
// the balance is recomputed; a row above the balance is counted failed.
TEST_F(PptBrowser, DeleteRemovesTheRowItsJournalAndThePartnersPayment)
{
    const Amount before = savtest::balanceOf(QStringLiteral("001.000101"));
    payment(51, "001-300-001", "40000", kBusinessDate);
    const qint64 row = booked(51);
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), before + Amount::fromInt(40000));
    act({row}, "bt_deleteClick", approved());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil menghapus (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE tabtrans_id = %1").arg(row)), QStringLiteral("0"));
    EXPECT_EQ(journals("PPT"), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.payment WHERE id = 51").arg(DbPaymentPoint)), QStringLiteral("0"));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), before);
    EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'PPT' AND keterangan LIKE 'Hapus %'")), QStringLiteral("1"));

    // The account spent meanwhile: the row is above the balance.
    payment(52, "001-300-001", "2000000", kBusinessDate);
    const qint64 big = booked(52);
    // The saver paid 2,500,000 out through the partner meanwhile.
    payment(53, "001-300-001", "2500000", kBusinessDate, "200");
    booked(53);
    answers.clear();
    act({big}, "bt_deleteClick", approved());
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"));
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE tabtrans_id = %1").arg(big)), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.payment WHERE id = 52").arg(DbPaymentPoint)), QStringLiteral("1"));
}

// Goal: a deposit the saver has spent since it came in is not cancelled:
// the mirror would take the account below zero (the cancellation had no
// balance test, only the deletion). Taking a withdrawal back puts the
// money in again and is never refused so. Spent between the screen's look
// and the save, the cancellation is refused under the account's lock.
TEST_F(PptBrowser, ADepositSpentSinceIsNotCancelled)
{
    payment(61, "001-300-001", "2000000", kBusinessDate);
    const qint64 deposit = booked(61);
    // The saver took 2,500,000 out through the partner meanwhile.
    payment(62, "001-300-001", "2500000", kBusinessDate, "200");
    const qint64 withdrawal = booked(62);
    const Amount balance = savtest::balanceOf(QStringLiteral("001.000101"));
    ASSERT_EQ(balance, Amount::fromInt(500000));
    act({deposit}, "bt_batalClick", approved());
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"));
    EXPECT_FALSE(answers.messageTexts().contains(QStringLiteral("Proses berhasil membatalkan (1 record) ?")));
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE modul_id_source = 'PPT' AND pokok < 0")), QStringLiteral("0"));
    EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'PPT'")), QStringLiteral("0"));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), balance);

    answers.clear();
    act({withdrawal}, "bt_batalClick", approved());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil membatalkan (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), Amount::fromInt(3000000));

    // Held now, spent after the screen looked: the lock refuses the mirror.
    zdb::SqlQuery q(MainConnection(), channels::PptListSql());
    q.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE tabtrans.tabtrans_id = %1").arg(deposit));
    ASSERT_TRUE(q.open());
    const QString script =
        channels::PptCancellationScript(channels::PptRowAt(q, 0), {QStringLiteral("711"), QStringLiteral("telat")},
                                        value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)))
            .join(u'\n');
    payment(63, "001-300-001", "1500000", kBusinessDate, "200");
    booked(63);
    zdb::SqlConnection other(QStringLiteral("workstationB"));
    ztest::testDb().configure(other);
    ASSERT_TRUE(other.connect());
    const zdb::ScriptResult r = zdb::runScript(other, script);
    other.disconnect();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"))) << r.error.toStdString();
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), Amount::fromInt(1500000));
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE trans_id_source = %1 AND pokok < 0").arg(deposit)), QStringLiteral("0"));
}

// Goal: the floor holds on the correction's day and on every later day up
// to the account's last row. A cancellation on a back date is dated then:
// a withdrawal after the back date was paid out of the deposit, so the
// mirror would leave those days below zero. A deletion takes the deposit
// out from its own day: spent and refilled since, the account stands high
// enough now, but the withdrawal between was paid out of it. Both are
// refused, on the screen and under the lock. (The balance was checked at
// the business date alone: the back-dated cancellation took the saver to
// -1,500,000, the deletion left 6 to 10 March at -400,000.)
TEST_F(PptBrowser, ACorrectionKeepsEveryLaterDayAboveTheFloor)
{
    // 1,000,000 + 2,000,000 on the 12th - 2,500,000 on the 15th.
    payment(71, "001-300-001", "2000000", QDate(2024, 3, 12));
    const qint64 deposit = booked(71);
    payment(72, "001-300-001", "2500000", QDate(2024, 3, 15), "200");
    booked(72);
    // Logged in on the 13th (a back date: what the browser sees of it is
    // the business date).
    SystemDate = QDate(2024, 3, 13);
    act({deposit}, "bt_batalClick", approved());
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"));
    zdb::SqlQuery q(MainConnection(), channels::PptListSql());
    q.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE tabtrans.tabtrans_id = %1").arg(deposit));
    ASSERT_TRUE(q.open());
    const QString backDated = channels::PptCancellationScript(channels::PptRowAt(q, 0), {QStringLiteral("711"), QStringLiteral("mundur")},
                                                              value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)))
                                  .join(u'\n');
    SystemDate = kBusinessDate;
    zdb::SqlConnection other(QStringLiteral("workstationB"));
    ztest::testDb().configure(other);
    ASSERT_TRUE(other.connect());
    zdb::ScriptResult r = zdb::runScript(other, backDated);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"))) << r.error.toStdString();
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE modul_id_source = 'PPT' AND pokok < 0")), QStringLiteral("0"));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), Amount::fromInt(500000));

    // 500,000 on the 5th, 1,400,000 out on the 6th, 600,000 in on the 11th:
    // 700,000 today.
    answers.clear();
    payment(81, "001-300-002", "500000", QDate(2024, 3, 5));
    const qint64 refilled = booked(81);
    payment(82, "001-300-002", "1400000", QDate(2024, 3, 6), "200");
    booked(82);
    payment(83, "001-300-002", "600000", QDate(2024, 3, 11));
    booked(83);
    ASSERT_EQ(savtest::balanceOf(QStringLiteral("001.000103")), Amount::fromInt(1234567 + 500000 - 1400000 + 600000));
    act({refilled}, "bt_deleteClick", approved());
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"));
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE tabtrans_id = %1").arg(refilled)), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.payment WHERE id = 81").arg(DbPaymentPoint)), QStringLiteral("1"));
    q.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE tabtrans.tabtrans_id = %1").arg(refilled));
    ASSERT_TRUE(q.open());
    // The deletion's script as the browser builds it, the screen's own
    // check passed over: the lock refuses it.
    r = zdb::runScript(other, (QStringList(NewScript()) << QStringLiteral("CALL %1.sp_ppt_kunci_koreksi(%2, %3, 1);")
                                                                  .arg(DbName, QString::number(refilled), SqlDate(kBusinessDate)))
                                  .join(u'\n'));
    other.disconnect();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"))) << r.error.toStdString();
}

// A collective payment: cancellation mirrors the token's rows on the
// business date (mode 2), deletion removes them (mode 3); the request
// shows the token's total, or 0.00 when MODUL_NUKO is not "YA".
TEST_F(PptBrowser, CollectivePaymentGoesToTheTokenProcedure)
{
    const Amount before = savtest::balanceOf(QStringLiteral("001.000103"));
    const qint64 a = token("TK01", "001.000103", "30000", QDate(2024, 3, 14));
    QString pesan;
    act({a}, "bt_batalClick", [&] {
        answers.nextQuestion(true);
        answers.nextModal([&](QDialog&) {
            pesan = BatalPesan;
            return int(QDialog::Rejected);
        });
    });
    EXPECT_TRUE(pesan.contains(QStringLiteral("No Token =TK01\r\nTotal =30,000.00\r\n"))) << pesan.toStdString();
    EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'PPR'")), QStringLiteral("0"));
    act({a}, "bt_batalClick", approved());
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, pokok, trans_id_source) FROM %1.tabtrans WHERE kuitansi = 'TK01' "
                                   "AND pokok < 0")
                        .arg(DbName)),
              QStringLiteral("2024-03-18|-30000.00|%1").arg(a));
    EXPECT_EQ(value(QStringLiteral("SELECT trans_id FROM %1.audit_trans WHERE modul_id_source = 'PPR'").arg(DbName)),
              QStringLiteral("7001"));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000103")), before);
    // Neither the token's row nor its mirror stands: the savings listing at
    // the month's end holds the balance as booked, not the mirror alone.
    EXPECT_EQ(rows(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans_berlaku WHERE kuitansi = 'TK01'").arg(DbName)), QStringList());
    EXPECT_EQ(rows(QStringLiteral("SELECT '2024-03-31' INTO @pv_per_tgl; SELECT saldo_akhir FROM %1.view_tab_nominatif "
                                  "WHERE no_rekening = '001.000103'")
                       .arg(DbName)),
              QStringList{value(QStringLiteral("SELECT %1.TabGetSaldoAkhir('001.000103', '2024-03-31')").arg(DbName))});

    sectest::setParam(QStringLiteral("MODUL_NUKO"), QStringLiteral("TIDAK"));
    const qint64 b = token("TK02", "001.000101", "45000", QDate(2024, 3, 15));
    exec(QStringLiteral("UPDATE %1.tabtrans SET trans_id_source = 7002 WHERE tabtrans_id = %2").arg(DbName).arg(b));
    pesan.clear();
    act({b}, "bt_deleteClick", [&] {
        answers.nextQuestion(true);
        answers.nextModal([&](QDialog& d) {
            pesan = BatalPesan;
            return int(QDialog::Rejected);
        });
    });
    EXPECT_TRUE(pesan.contains(QStringLiteral("Total =0.00\r\n"))) << pesan.toStdString();
    act({b}, "bt_deleteClick", approved());
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE kuitansi = 'TK02'")), QStringLiteral("0"));
    EXPECT_EQ(journals("PPR").size(), 2);  // TK01's row and its mirror
}

// A collective payment spent since: the token procedure refuses both its
// cancellation and its deletion under the accounts' locks, in the words
// of the payment-point deletion, and nothing of it changes.
TEST_F(PptBrowser, ACollectivePaymentSpentSinceIsNeitherCancelledNorDeleted)
{
    const qint64 t = token("TK03", "001.000101", "300000", kBusinessDate);
    savings::rules::TellerSave out = savtest::tellerSave("204", "001.000101", "1200000", "001.000103");
    out.tgl_trans = kBusinessDate;
    savtest::book(out);
    const Amount balance = savtest::balanceOf(QStringLiteral("001.000101"));
    ASSERT_EQ(balance, Amount::fromInt(100000));
    for (const char* slot : {"bt_batalClick", "bt_deleteClick"}) {
        SCOPED_TRACE(slot);
        answers.clear();
        act({t}, slot, [this] {
            approved()();
            answers.nextQuestion(false);  // the refusal's retry declined
        });
        EXPECT_TRUE(answers.messageTexts().join(u'|').contains(
            QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE kuitansi = 'TK03'")), QStringLiteral("1"));
        EXPECT_EQ(countOf(QStringLiteral("audit_trans WHERE modul_id_source = 'PPR'")), QStringLiteral("0"));
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), balance);
    }
}

// Reposting replaces the row's journal instead of doubling it.
TEST_F(PptBrowser, RepostReplacesTheJournal)
{
    payment(61, "010-300-003", "55000", kBusinessDate);
    const qint64 row = booked(61);
    const QStringList first = journals("PPT");
    act({row}, "bt_posting_jurnalClick", approved());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil Reposting (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(journals("PPT"), first);
    EXPECT_EQ(first, QStringList{QStringLiteral("%1 010: 113990408 D 55000.00, 2010101 K 55000.00").arg(row)});
}

}  // namespace pptbrowsertest
