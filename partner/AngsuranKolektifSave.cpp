// "Simpan" of the partner's payment file: the checks that refuse the file
// before any row, the file's one authorisation, then one transaction per
// row: the deposit into the collection account (its journal too when
// deposits are verified on entry), the partner-payment row and the job that
// posts the loan's instalment.

#include "partner/TransaksiAngsuranKreditKolektif.h"

#include "core/DataModule.h"
#include "core/pickers/GridSettings.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "partner/BatchRun.h"
#include "partner/PartnerPickers.h"
#include "partner/rules/PaymentFile.h"
#include "savings/TellerStore.h"

#include <QApplication>
#include <QKeyEvent>
#include <memory>

using namespace partner::rules;

// Each row is committed by itself, so a failure halfway leaves the earlier rows saved. That is why
// the screen locks itself at the end: running the same list again would deposit the saved rows a
// second time.
void Tfr_TransaksiAngsuranKreditKolektif::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    if (!CheckRequiredFields())
        return;
    MyQAngsuranKreditKolektifAfterRefresh();
    zdb::SqlQuery& q = MyQAngsuranKreditKolektif;
    // Logged before the check for an empty list, so an attempt without rows leaves a trace too.
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ") + QString::number(q.rowCount())
                     + QStringLiteral(", ") + sLabelTotal->text());
    if (q.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        return;
    }
    bool verified = false;
    Amount limit;
    // The reads that decide about the whole file share one try block: a database error here ends
    // the save before anything is written.
    try {
        if (const QString refusal = partner::CollectionRefusal(collectionAccount_, no_rek_coa->text().trimmed()); !refusal.isEmpty()) {
            ShowMsg(2, refusal);
            return;
        }
        // Only the exact text OTOMATIS turns verification on. It is read once, so all rows of the
        // file are treated alike even if the setting changes during the run.
        verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS";
        limit = Amount::fromText(GetSQLValue(
            QStringLiteral("SELECT pengeluaran_ob AS hasil FROM %1.`user` WHERE user_id=%2").arg(DbUser, QuotedStr(LoginUserId))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    const Amount total = total_;
    // Stays empty when no authorisation is needed, and goes in that form into each deposit.
    QString otorisasi;
    // The limit itself is still within the user's power: with a limit of 5,000,000 a total of
    // 5,000,000 goes through and 5,000,001 asks. In BackDateMode the amount does not matter.
    if (BackDateMode || total > limit) {
        partner::BatchAuthorisation request{total, QStringLiteral("O"), cb_kodetransaksi->currentText() + QStringLiteral(" Kolektif Angsuran"),
                                            tgl_transaksi->date(), {}, QStringLiteral("Kolektif Angsuran")};
        const int nameColumn = q.fieldIndex(QStringLiteral("nama"));
        for (int r = 0; r < q.rowCount(); ++r)
            request.names << q.value(r, nameColumn).toString();
        QString approverName;
        if (!partner::AskBatchAuthorisation(this, request, otorisasi, approverName))
            return;
    }

    sGauge1->setRange(0, q.rowCount());
    sGauge1->setValue(0);
    sGauge1->show();
    // The loop calls processEvents after each row to keep the gauge moving, which also lets clicks
    // through. The grid is off for that time because the loop is still reading its query by row
    // number.
    DBGrid1->setEnabled(false);
    zdb::SqlConnection* c = MainConnection();
    const auto quote = [c](const QString& v) { return c->quote(v); };
    // The date, receipt, account and code are taken once, before the loop, so all deposits of the
    // file carry the same values.
    const QDate date = tgl_transaksi->date();
    const QString receipt = no_kwitansi->text().trimmed();
    const QString glAccount = no_rek_coa->text().trimmed();
    // The code is the first three characters of the chosen entry; the full entry goes into the
    // remark.
    const QString kodeTrans = cb_kodetransaksi->currentText().left(3);
    int saved = 0;
    QStringList givenUp;
    QStringList unknown;
    for (int r = 0; r < q.rowCount(); ++r) {
        auto field = [&q, r](const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))); };
        const QString loan = field("no_rekening_kre").toString().trimmed();
        const QString nama = field("nama").toString();
        sGauge1->setValue(r + 1);
        // The try block is inside the loop, so a database error costs one row and the next one
        // still gets its turn.
        try {
            // The row's identifier and the server's time, in one round trip.
            zdb::SqlQuery start(c, StatementPrefix() + QStringLiteral("SELECT %1.get_next_id() AS id, %1.get_jam() AS jam").arg(DbName));
            start.openOrThrow();
            // This id ties the row's parts together: it is the deposit's tabtrans_id, and the
            // instalment job and the journal call are given the same number.
            const qint64 id = start.int64(QStringLiteral("id"));
            // An answer that is not an ISO date becomes an invalid QDate and is passed to
            // PaymentDueDate as such, next to the transaction date.
            const QDate dueThisMonth = QDate::fromString(
                GetSQLValue(QStringLiteral("SELECT %1.get_tgl_jt_tempo_bln_ini(%2, %3) AS hasil").arg(DbName, QuotedStr(loan), SqlDate(date))),
                Qt::ISODate);
            const QDate due = PaymentDueDate(dueThisMonth, date);
            savings::rules::TabtransRow deposit;
            deposit.tabtrans_id = id;
            deposit.tgl_trans = date;
            deposit.no_rekening = collectionAccount_;
            deposit.my_kode_trans = QStringLiteral("100");
            deposit.kode_trans = kodeTrans;
            deposit.pokok = Amount::fromText(field("total_payment").toString());
            deposit.keterangan = cb_kodetransaksi->currentText() + QStringLiteral(" No Rek:") + collectionAccount_ + QStringLiteral(" an.:") + nama;
            // Goes together with the sp_posting_jurnal_tab call below: both depend on `verified`,
            // so a deposit marked "1" has its journal in the same script.
            deposit.verifikasi = verified ? QStringLiteral("1") : QStringLiteral("0");
            deposit.userid = LoginUserId;
            deposit.tob = QStringLiteral("O");
            deposit.kode_perk_ob = glAccount;
            deposit.kode_kantor = LoginKodeKantor;
            deposit.kuitansi = receipt;
            deposit.otorisasi = otorisasi;
            // The server's time, so the clock of the workstation has no influence on the deposit.
            deposit.jam = QTime::fromString(start.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
            deposit.ip_add = GetLocalIP();
            QStringList script = NewScript();
            // The rows all deposit into the same account. Its lock comes before the insert, so
            // another save that takes the same lock cannot come between the deposit and the
            // balance call at the end.
            script << PostingLocks().tabung(collectionAccount_).statements();
            script << savings::TabtransInsert(deposit);
            QStringList copied;
            // The order must be that of the column list in the INSERT below, since the values are
            // joined by position. "orederid" is spelled this way both as a field and as a column.
            for (const char* name : {"no_rekening_tab", "no_rekening_kre", "nama", "total_payment", "loanid", "orederid", "plafond",
                                     "outstanding", "principal", "interest", "principal_due", "interest_due", "tgl_jt_tempo", "tenor",
                                     "dpd", "tagihan_ke"}) {
                const QVariant v = field(name);
                // A null field is written as NULL, which keeps it distinct from an empty text or a
                // zero.
                copied << (v.isNull() ? QStringLiteral("NULL") : zdb::sqlLiteral(v, quote));
            }
            // The two-argument arg() fills both places in one pass, so a "%1" inside a customer's
            // name stays as it is. Two chained calls could replace it.
            script << QStringLiteral("INSERT INTO %1.data_yib_payment (no_rekening_tab, no_rekening_kre, nama, total_payment, loanid, "
                                     "orederid, plafond, outstanding, principal, interest, principal_due, interest_due, tgl_jt_tempo, "
                                     "tenor, dpd, tagihan_ke) VALUES (%2);")
                          .arg(DbName, copied.join(QStringLiteral(", ")));
            // The instalment is only queued here. As the job row is in the deposit's transaction,
            // there is no deposit without its job and no job without its deposit; a row counted as
            // saved may still be waiting for its instalment.
            script << JobRowInsert(QStringLiteral("ADB"), InstalmentJobCall(DbName, id, loan, due, receipt, LoginUserId, quote), loan);
            // A deposit verified on entry has its journal in its own
            // transaction, as every teller deposit has.
            if (verified)
                script << QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', %2);").arg(DbName).arg(id);
            // Comes after the insert and the journal, so that it works with the new deposit in
            // place.
            script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(collectionAccount_));
            // One row, one action: a lost reply is asked after, never
            // deposited again.
            SaveAction save(objectName());
            SaveOptions options;
            options.errorFirst = true;
            // Unknown is kept apart from NotSaved because such a row may already be in the
            // database. The user has to look it up before entering it again, or the loan could be
            // paid twice.
            switch (save.run(script, options)) {
            case SaveOutcome::Saved: ++saved; break;
            case SaveOutcome::NotSaved: givenUp << loan; break;
            case SaveOutcome::Unknown: unknown << loan; break;
            }
        } catch (const zdb::DbError& e) {
            givenUp << loan + QStringLiteral(" : ") + e.message();
        }
        QApplication::processEvents();
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    // The disabled grp_transaksi is also the sign by which bt_resetClick knows that a save has
    // run. bt_save stays off as well, until bt_clearClick opens the screen for another file.
    grp_transaksi->setEnabled(false);
    grp_data->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    ShowMsg(1, partner::BatchDoneText(QStringLiteral("Proses Penyimpanan Selesai..."), saved, givenUp, unknown));
    sPanel2->setEnabled(true);
    MyQAngsuranKreditKolektifAfterRefresh();
}

void Tfr_TransaksiAngsuranKreditKolektif::bt_resetClick()
{
    // Only after a save: the listed rows leave the work table; what was
    // saved from them stays.
    if (grp_transaksi->isEnabled() || MyQAngsuranKreditKolektif.rowCount() == 0)
        return;
    if (!ShowMsg(3, QStringLiteral("Reset dan Hapus SEMUA data ini ?")))
        return;
    // Logged before the DELETE, while the row count and the total still describe the rows about to
    // go.
    WriteUserLog(objectName(), true,
                 QStringLiteral("Hapus ") + windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ")
                     + QString::number(MyQAngsuranKreditKolektif.rowCount()) + QStringLiteral(", ") + sLabelTotal->text());
    RunSQL(QStringLiteral("DELETE FROM ") + table_);
    ShowMsg(1, QStringLiteral("Proses Penghapusan Selesai..."));
    MyQAngsuranKreditKolektifAfterRefresh();
}

// Takes the screen back to entry: it lifts the locks that bt_saveClick set and empties the work
// table without a question. The refresh follows the TRUNCATE, so the grid does not go on showing
// rows that are gone.
void Tfr_TransaksiAngsuranKreditKolektif::bt_clearClick()
{
    grp_transaksi->setEnabled(true);
    grp_data->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    nama_file->clear();
    setTag(0);
    RunSQL(QStringLiteral("TRUNCATE TABLE ") + table_);
    MyQAngsuranKreditKolektifAfterRefresh();
    bt_save->setEnabled(true);
    sPanel2->setEnabled(true);
}

// May be called repeatedly: the first call clears `table_`, and later ones find no name and drop
// nothing. The query is closed first so that it no longer reads the table being dropped.
void Tfr_TransaksiAngsuranKreditKolektif::dropWorkTable()
{
    MyQAngsuranKreditKolektif.close();
    if (!table_.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
    table_.clear();
}

void Tfr_TransaksiAngsuranKreditKolektif::done(int result)
{
    dropWorkTable();
    Tfr_template::done(result);
}

// Covers a form that is destroyed without passing through done(); after done() this has nothing
// left to drop.
Tfr_TransaksiAngsuranKreditKolektif::~Tfr_TransaksiAngsuranKreditKolektif() { dropWorkTable(); }
