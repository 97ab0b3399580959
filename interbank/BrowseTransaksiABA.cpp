/*
 * Runs two list screens for placement transactions: one deletes or reposts the selected rows, the
 * other cancels the row under the cursor. Both add their buttons to the PlacementTransactionList
 * base, whose query, grid and approval request they use. The handlers follow one order: guards,
 * question, approval, user log, store call, then a refresh of the list. The store calls return an
 * empty string on success and otherwise the reason, which is shown to the user. A zdb::DbError
 * ends the action with its message and without a refresh.
 */
#include "interbank/BrowseTransaksiABA.h"

#include "core/BankClock.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "interbank/PlacementTransactionStore.h"

#include <QProgressDialog>
#include <QTime>

namespace {

// Ends in a line break because each message that uses it appends the instruction to go to the
// parent transaction as a second line.
const QString kLeg = QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\n");

}  // namespace

// The buttons are created, placed and connected before FormCreate runs, so it finds the screen
// complete.
Tfr_BrowseTransaksiABA::Tfr_BrowseTransaksiABA(QWidget* parent)
    : PlacementTransactionList(parent, "fr_BrowseTransaksiABA", QStringLiteral("Browse Transaksi ABA"), "kodeKantor", "DesKantor",
                               QStringLiteral("IT"))
{
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Hapus Transaksi"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    buttons_->addWidget(bt_delete);
    buttons_->addWidget(bt_posting_jurnal);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_BrowseTransaksiABA::bt_deleteClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiABA::bt_posting_jurnalClick);
    FormCreate();
}

// Deletes one transaction. The guards run before the question and the approval, so an authoriser
// is not asked for a row that these checks already refuse.
void Tfr_BrowseTransaksiABA::bt_deleteClick()
{
    if (empty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    try {
        const QList<qint64> ids = selectedIds();
        if (ids.size() >= 2) {
            ShowMsg(2, QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!"));
            return;
        }
        // A row that carries a cancellation mark is refused here; the message asks for its
        // audit_trans entry to be removed first.
        if (interbank::PlacementTransactionCancelled(ids.front())) {
            ShowMsg(2, QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!"));
            return;
        }
        // A row that came from another placement transaction is one leg of a transfer. Deleting it
        // alone would leave the other side standing, so the user is sent to the parent.
        if (current("modul_id_source") == u"ABA") {
            ShowMsg(2, kLeg + QStringLiteral("Harap hapus data dari transaksi Induk !"));
            return;
        }
        // The limit is the first day of the business date's month: when SystemDate is the 15th, a
        // row of the 1st passes and one of the day before is refused.
        if (MyQBrowseABA.date(QStringLiteral("tgl_trans")) < QDate(SystemDate.year(), SystemDate.month(), 1)) {
            ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
            return;
        }
        if (BackDateMode) {
            ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!"));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Hapus Transaksi yang dipilih (%1 record) ?").arg(ids.size())))
            return;
        if (!requestApproval(QStringLiteral("HAPUS_TRANSAKSI_ABA"), QStringLiteral("Permintaan Otorisasi Penghapusan Transaksi ABA"),
                             QStringLiteral("Alasan Penghapusan"), QStringLiteral("Penghapusan Transaksi ABA a/n:"),
                             QStringLiteral("Transaksi=Penghapusan Transaksi ABA")))
            return;
        // Logged after the approval and before the deletion, so the entry records an approved
        // attempt, even one that the store then refuses.
        WriteUserLog(objectName(), true, logText(QStringLiteral("Hapus Transaksi Browse ABA ,")));
        int refused = 0;
        QStringList failed;
        for (qint64 id : ids) {
            const QString why = interbank::DeletePlacementTransaction(id);
            // This reason is recognised by its exact wording and only counted; other reasons are
            // listed with their id. The sentence must stay identical to the one the store returns,
            // or these rows move to the second list.
            if (why == u"Maaf, Transaksi ini berasal dari modul lain !")
                ++refused;
            else if (!why.isEmpty())
                failed << QString::number(id) + QStringLiteral(": ") + why;
        }
        if (refused > 0)
            ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal dihapus karena berasal dari modul lain !").arg(refused));
        if (!failed.isEmpty())
            ShowMsg(2, QStringLiteral("Proses hapus Gagal...!\r\n") + failed.join(QStringLiteral("\r\n")));
        // Counts what is left after both kinds of refusal: one id refused as coming from another
        // module gives 1 - 1 - 0 = 0.
        ShowMsg(1, QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(ids.size() - refused - failed.size()));
        DBGrid1->clearSelection();
        bt_refreshClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Reposts the journals of the selected rows. One refused row stops the whole action before
// anything is posted; once posting has begun, a failing row is noted and the loop goes on with the
// next.
void Tfr_BrowseTransaksiABA::bt_posting_jurnalClick()
{
    if (empty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    try {
        const QList<qint64> ids = selectedIds();
        // Every selected row is checked, not only the current one; the
        // refusal names the rows it concerns.
        QStringList cancelled, legs, accruals;
        const int idCol = MyQBrowseABA.fieldIndex(QStringLiteral("abatrans_id"));
        for (int r = 0; r < MyQBrowseABA.rowCount(); ++r) {
            const qint64 id = MyQBrowseABA.value(r, idCol).toLongLong();
            if (!ids.contains(id))
                continue;
            const QString modul = MyQBrowseABA.value(r, MyQBrowseABA.fieldIndex(QStringLiteral("modul_id_source"))).toString().trimmed();
            // The hundreds digit of the code: 400 to 499 give 4 and 500 to 599 give 5, the two
            // accrual families refused below. Text that is not a number gives 0 and so does not
            // count as an accrual.
            const int family = MyQBrowseABA.value(r, MyQBrowseABA.fieldIndex(QStringLiteral("my_kode_trans"))).toInt() / 100;
            // Each row lands in one list at most, the first that applies, so a cancelled leg is
            // reported as cancelled only. Here a row with any source module counts as a leg, not
            // just one from ABA.
            if (interbank::PlacementTransactionCancelled(id))
                cancelled << QString::number(id);
            else if (!modul.isEmpty())
                legs << QString::number(id);
            else if (family == 4 || family == 5)
                accruals << QString::number(id);
        }
        if (!cancelled.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..! (ID: ") + cancelled.join(QStringLiteral(", ")) + u')');
            return;
        }
        if (!legs.isEmpty()) {
            ShowMsg(2, kLeg + QStringLiteral("Harap reposting data dari transaksi Induk ! (ID: ") + legs.join(QStringLiteral(", ")) + u')');
            return;
        }
        if (!accruals.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi Accrual ABA tidak dapat di-reposting dari menu ini...! (ID: ")
                           + accruals.join(QStringLiteral(", ")) + u')');
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(ids.size())))
            return;
        if (!requestApproval(QStringLiteral("REPOSTING_JURNAL_ABA"), QStringLiteral("Permintaan Otorisasi Reposting Transaksi ABA"),
                             QStringLiteral("Alasan Reposting"), QStringLiteral("Reposting Transaksi ABA a/n:"),
                             QStringLiteral("Transaksi=Reposting Transaksi ABA")))
            return;
        WriteUserLog(objectName(), true, logText(QStringLiteral("Reposting ,")));
        QStringList failed;
        for (qint64 id : ids) {
            // One call per row: a failure leaves the rows already reposted as they are and is
            // reported with its id after the loop.
            const QString why = interbank::RepostPlacementTransaction(id);
            if (!why.isEmpty())
                failed << QString::number(id) + QStringLiteral(": ") + why;
        }
        if (!failed.isEmpty())
            ShowMsg(2, QStringLiteral("Reposting Gagal...!\r\n") + failed.join(QStringLiteral("\r\n")));
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(ids.size() - failed.size()));
        DBGrid1->clearSelection();
        bt_refreshClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

Tfr_BatalTransaksiABA::Tfr_BatalTransaksiABA(QWidget* parent)
    : PlacementTransactionList(parent, "fr_BatalTransaksiABA", QStringLiteral("Pembatalan Transaksi ABA"), "kodekantor", "deskripsi",
                               QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"))
{
    // Both switches are set before FormCreate, so they already hold when the form is set up.
    strictPreview_ = true;
    refreshOnOffice_ = true;
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal Transaksi"));
    buttons_->addWidget(bt_batal);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_BatalTransaksiABA::bt_batalClick);
    FormCreate();
}

void Tfr_BatalTransaksiABA::bt_batalClick()
{
    // The time is taken at the click, before the dialogs, and is stored with the cancellation.
    // However long the approval takes, the cancellation carries the moment it was asked for.
    const QString jam = BankNow().time().toString(QStringLiteral("HH:mm:ss"));
    if (empty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    try {
        const qint64 id = current("abatrans_id").toLongLong();
        if (interbank::PlacementTransactionCancelled(id)) {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!"));
            return;
        }
        if (current("modul_id_source") == u"ABA") {
            ShowMsg(2, kLeg + QStringLiteral("Harap reposting data dari transaksi Induk !"));
            return;
        }
        // Yields the number of journal lines and a balance flag in one text: four lines with equal
        // debit and credit give "4|1", unequal sums give "4|0".
        const QString lines = GetSQLValue(QStringLiteral("SELECT CONCAT(COUNT(d.trans_id), '|', COALESCE(SUM(d.debet), 0) = COALESCE(SUM(d.kredit), 0)) "
                                                         "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                                         "WHERE m.modul_id_source = 'ABA' AND m.trans_id_source = %2")
                                              .arg(DbName, QuotedStr(QString::number(id))));
        // Both tests are needed. With no journal lines the two sums are 0 and equal, giving "0|1",
        // which only the first test refuses. An empty result fails the second test.
        if (lines.startsWith(u'0') || !lines.endsWith(QStringLiteral("|1"))) {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi tersebut tidak lengkap/balance, Pembatalan tidak dapat diproses..!"));
            return;
        }
        // The cursor row is remembered and set again after the selection is cleared, so the grid
        // stays on the transaction the question is about.
        const int row = DBGrid1->currentRow();
        DBGrid1->clearSelection();
        DBGrid1->setCurrentRow(row);
        if (!ShowMsg(3, QStringLiteral("Batalkan Transaksi yang dipilih (1 record) ?")))
            return;
        // Filled in two steps: id and time here, then the authoriser and the reason by
        // requestApproval through the two pointers. The cancellation therefore needs the approval
        // to have come first.
        interbank::PlacementCancellation c;
        c.abatrans_id = id;
        c.jam = jam;
        if (!requestApproval(QStringLiteral("BATAL_TRANSAKSI_ABA"), QStringLiteral("Permintaan Otorisasi Pembatalan Transaksi ABA"),
                             QStringLiteral("Alasan Pembatalan"), QStringLiteral("Pembatalan Transaksi ABA a/n:"),
                             QStringLiteral("Transaksi=Pembatalan Transaksi ABA"), &c.otorisasi, &c.alasan))
            return;
        WriteUserLog(objectName(), true, logText(QStringLiteral("Pembatalan ,")));
        const QString why = interbank::CancelPlacementTransaction(c);
        if (!why.isEmpty())
            ShowMsg(2, why);
        else
            ShowMsg(1, QStringLiteral("Proses berhasil memposting (1 record) ?"));
        DBGrid1->clearSelection();
        bt_refreshClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
