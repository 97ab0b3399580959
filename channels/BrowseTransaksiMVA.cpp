/*
 * Lets a user list the savings rows whose source module is MVA, and delete, cancel or re-post the
 * journals of the marked ones. The base browser holds the query, the grid, the marks and the
 * approval request; this class hands it the list condition, the sums and the journal key through
 * overrides. The three button slots follow one course: check the current row, collect the marked
 * rows, confirm, ask for approval, then work row by row, report the counts and refresh. The checks
 * and the approval text read the current row, the loops read the marked ones.
 */
#include "channels/BrowseTransaksiMVA.h"

#include "channels/VaCorrectionStore.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QLabel>

namespace {

// Pairs of query field and heading. The row operations look fields up by name in the query, not by
// their place here, so columns can be reordered without touching them.
const QVector<zgrid::GridColumn> kColumns = {
    {"tabtrans_id", "Trans ID"},        {"tgl_trans", "Tgl Trans"},
    {"no_rekening", "No. Rekening"},    {"no_alternatif", "No. Alternatif"},
    {"keterangan", "Keterangan"},       {"my_kode_trans", "My Kode Trans"},
    {"kode_trans", "Kode Trans"},       {"pokok", "Pokok"},
    {"adm", "Adm"},                     {"kuitansi", "No. Bukti"},
    {"tabtranskode_kantor", "Kode Kantor"}, {"userid", "User ID"},
    {"nama_nasabah", "Nama"},           {"verifikasi", "Verifikasi"},
    {"modul_id_source", "Modul ID Source"}, {"trans_id_source", "Trans ID Source"},
    {"tob", "tob"},                     {"kode_perk_ob", "Kode Perk OB"},
    {"no_rekening_vs", "No Rekening VS"}, {"kode_integrasi", "Kode Integrasi"},
    {"kode_produk", "Kode Produk"},     {"sandi_trans", "Sandi Trans"},
    {"jam", "Jam"},                     {"ip_add", "IP Address"},
};


// Ends in a comma because logTakingBack appends its own comma-joined values straight after it.
const QString kProsesHapus = QStringLiteral("Hapus Transaksi MVA,");

}  // namespace

Tfr_BrowseTransaksiMVA::Tfr_BrowseTransaksiMVA(QWidget* parent)
    : Tfr_TransactionBrowser(parent, Setup{"fr_BrowseTransaksiMVA", QStringLiteral("Browse Transaksi MVA"), kColumns,
                                           QStringLiteral("<No Rekening> atau <Nama>"), QStringLiteral("IT;ACCOUNTING;PUSAT"),
                                           false})
{
    MyQBrowseTabungan.setSql(savingsListSql());
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Hapus Transaksi"));
    bt_pembatalan = ScreenButton(this, "bt_pembatalan", QStringLiteral("Pembatalan"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    // The two edits passed here are the ones showSums later fills, so this must come before the
    // first showing of sums.
    QHBoxLayout* sums = savingsSums(jml_pokok, jml_bunga);
    layOut(sums, {bt_refresh, bt_preview_jurnal, bt_delete, bt_pembatalan, bt_posting_jurnal, bt_close, bt_cell}, 1000);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_BrowseTransaksiMVA::bt_deleteClick);
    connect(bt_pembatalan, &QPushButton::clicked, this, &Tfr_BrowseTransaksiMVA::bt_pembatalanClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiMVA::bt_posting_jurnalClick);
    // Comes last, after the query text, buttons and sum fields are set. Called from this
    // constructor, its virtual calls reach this class's overrides; from the base constructor they
    // could not.
    FormCreate();
}

QString Tfr_BrowseTransaksiMVA::listCondition() const
{
    // This condition keeps the savings rows of other source modules out of the list.
    return savingsListCondition(QStringLiteral("tabtrans.modul_id_source='MVA'"));
}

void Tfr_BrowseTransaksiMVA::showSums(const QString& where)
{
    showSavingsSums(where, jml_pokok, jml_bunga);
}

// Reads a field of a given row, as the loops over marked rows need; text(), amount() and date()
// take no row and serve the checks of the current one. The result is plain text, so callers
// convert numbers themselves.
QString Tfr_BrowseTransaksiMVA::cell(int row, const char* field) const
{
    return MyQBrowseTabungan.value(row, MyQBrowseTabungan.fieldIndex(QString::fromLatin1(field))).toString();
}

// Picks the refusal by the source module of the current row. TAB, DEP, KRE and a blank module each
// have their own text; any other value, MVA among them, gives an empty string, which callers take
// as leave to go on.
QString Tfr_BrowseTransaksiMVA::moduleRefusal(const QString& verb) const
{
    const QString module = MyQBrowseTabungan.text(QStringLiteral("modul_id_source")).trimmed();
    // This sentence needs the verb in another form, so the passive is mapped back: "dihapus"
    // becomes "hapus", "direposting" becomes "reposting", and anything else, such as "di-Preview",
    // becomes "Preview". The other refusals insert the verb as given.
    if (module == u"TAB")
        return QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap %1 data dari transaksi Induk !")
            .arg(verb == u"dihapus" ? QStringLiteral("hapus") : verb == u"direposting" ? QStringLiteral("reposting") : QStringLiteral("Preview"));
    if (module == u"DEP")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul Deposito !").arg(verb);
    if (module == u"KRE")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul Kredit !").arg(verb);
    if (module.isEmpty())
        return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul Tabungan !").arg(verb);
    return QString();
}

// Returns either a refusal with no journal, or an empty refusal with the module and key of the
// journal. The key is trans_id_source, the id of the source transaction, not the tabtrans_id of
// the savings row.
Tfr_TransactionBrowser::JournalOf Tfr_BrowseTransaksiMVA::currentJournal() const
{
    const QString module = MyQBrowseTabungan.text(QStringLiteral("modul_id_source")).trimmed();
    // A transfer's counter row (TAB, credited) is previewed from its parent.
    if (module == u"TAB" && MyQBrowseTabungan.amount(QStringLiteral("pokok")) <= Amount())
        return {QString(), QStringLiteral("MVA"), MyQBrowseTabungan.text(QStringLiteral("trans_id_source"))};
    // Reached by a TAB row only when its pokok is above zero; such a row is then refused here.
    if (const QString refusal = moduleRefusal(QStringLiteral("di-Preview")); !refusal.isEmpty())
        return {refusal, {}, {}};
    return {QString(), QStringLiteral("MVA"), MyQBrowseTabungan.text(QStringLiteral("trans_id_source"))};
}

// Tells whether audit_trans holds a row for this module and id. The table is looked up in the
// DbAcc database, or in DbName when DbAcc is empty. The database name has to be put into the text,
// since an identifier can't be bound; the two values are bound.
bool Tfr_BrowseTransaksiMVA::auditExists(const QString& module, const QString& tabtrans_id) const
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("select count(*) AS hasil from `%1`.audit_trans  where `modul_id_source`=:modul "
                                                           "and `trans_id`=:id")
                                                .arg(DbAcc.isEmpty() ? DbName : DbAcc));
    q.bindValue(QStringLiteral(":modul"), module);
    q.bindValue(QStringLiteral(":id"), tabtrans_id);
    q.openOrThrow();
    return q.integer(QStringLiteral("hasil")) > 0;
}

// Builds the approval request from the current row, whatever rows are marked. The amount shown is
// pokok plus adm: 100,000 with an adm of 2,500 is put to the authoriser as 102,500. The address
// isn't read from the list but looked up in nasabah by nasabah_id.
Tfr_TransactionBrowser::Request Tfr_BrowseTransaksiMVA::requestFor(const QString& operation, const QString& caption,
                                                                   const QString& reason, const QString& key) const
{
    const zdb::SqlQuery& l = MyQBrowseTabungan;
    const QString name = l.text(QStringLiteral("nama_nasabah"));
    return Request{caption,
                   reason,
                   key,
                   operation + QStringLiteral(" a/n:") + name,
                   {QStringLiteral("Transaksi=") + operation,
                    QStringLiteral("Tanggal Transaksi=") + LongDateId(l.date(QStringLiteral("tgl_trans"))),
                    QStringLiteral("No. Rekening=") + l.text(QStringLiteral("no_rekening")),
                    QStringLiteral("Nama Nasabah=") + name,
                    QStringLiteral("Alamat=")
                        + LookupText(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"), l.text(QStringLiteral("nasabah_id")),
                                     QStringLiteral("alamat")),
                    QStringLiteral("Jumlah=") + (l.amount(QStringLiteral("pokok")) + l.amount(QStringLiteral("adm"))).toDisplay(2),
                    QStringLiteral("Keterangan=") + l.text(QStringLiteral("keterangan"))}};
}

// Shows at most one message: each check runs only while refusal is still empty, so the first
// reason found wins. An empty list is dealt with before that, because the later checks read the
// current row.
bool Tfr_BrowseTransaksiMVA::refuseTakingBack(bool monthCheck)
{
    if (refuseEmpty())
        return true;
    // In this order: the cancellation mark, the module, the month, the back date.
    QString refusal;
    if (auditExists(QStringLiteral("MVA"), MyQBrowseTabungan.text(QStringLiteral("tabtrans_id"))))
        refusal = QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!");
    if (refusal.isEmpty())
        refusal = moduleRefusal(QStringLiteral("dihapus"));
    // The limit is the first day of the business month. With SystemDate at 15 March, a row of 28
    // February is refused and one of 1 March passes. Cancellation passes monthCheck as false and
    // skips this.
    if (refusal.isEmpty() && monthCheck
        && MyQBrowseTabungan.date(QStringLiteral("tgl_trans")) < QDate(SystemDate.year(), SystemDate.month(), 1))
        refusal = QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    if (refusal.isEmpty() && BackDateMode)
        refusal = QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!");
    if (refusal.isEmpty())
        return false;
    ShowMsg(2, refusal);
    return true;
}

// Both loops call this before the outcome of the row is known, so a row that is then refused or
// fails to save has its log line too. Deletion and cancellation write the same leading text.
void Tfr_BrowseTransaksiMVA::logTakingBack(int r)
{
    WriteUserLog(QStringLiteral("fr_BrowseTransaksiMVA"), true,
                 kProsesHapus
                     + QStringList{cell(r, "kode_trans"), cell(r, "no_rekening_vs"), cell(r, "kode_perk_ob"),
                                   LongDateId(MyQBrowseTabungan.value(r, MyQBrowseTabungan.fieldIndex(QStringLiteral("tgl_trans"))).toDate()),
                                   cell(r, "no_rekening"), cell(r, "nama_nasabah"), cell(r, "pokok")}
                           .join(u','));
}

// Deletes the marked credits one at a time. A row ends as refused, failed or deleted, and one that
// is refused or not saved doesn't stop the rest.
void Tfr_BrowseTransaksiMVA::bt_deleteClick()
{
    try {
        if (refuseTakingBack(true))
            return;
        // Taken once, before the question and the approval, so the count the user confirms is the
        // count of rows the loop handles.
        const QList<int> rows = markedRows();
        if (!ShowMsg(3, QStringLiteral("Hapus Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
            return;
        if (!requestApproval(requestFor(QStringLiteral("Penghapusan Transaksi MVA"),
                                        QStringLiteral("Permintaan Otorisasi Penghapusan Transaksi MVA"),
                                        QStringLiteral("Alasan Penghapusan"), QStringLiteral("HAPUS_TRANSAKSI_MVA"))))
            return;
        sGauge1->setRange(0, int(rows.size()));
        sGauge1->setValue(0);
        sGauge1->show();
        int refused = 0;
        int failed = 0;
        for (int r : rows) {
            logTakingBack(r);
            // A credit of another module, or one the account no longer
            // holds (spent since it came in): taking it back would
            // overdraw the saver.
            if (cell(r, "modul_id_source").trimmed() != u"MVA"
                || channels::SpentSince(cell(r, "no_rekening"), Amount::fromText(cell(r, "pokok")),
                                        MyQBrowseTabungan.value(r, MyQBrowseTabungan.fieldIndex(QStringLiteral("tgl_trans"))).toDate())) {
                // Counted apart from failed, since these rows never reach the server for deletion;
                // both are subtracted from the final count.
                ++refused;
            } else {
                // One transaction per credit: its rows go together, and the
                // server refuses a credit cancelled or deleted meanwhile.
                SaveAction save(objectName());
                SaveOptions options;
                options.question = SaveQuestion::Hapus;
                options.errorFirst = true;
                if (save.run(channels::DeletionScript(cell(r, "tabtrans_id").toLongLong(), SystemDate), options) != SaveOutcome::Saved)
                    ++failed;
            }
            sGauge1->setValue(sGauge1->value() + 1);
        }
        sGauge1->hide();
        if (refused > 0)
            ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal di hapus karena berasal dari modul lain !").arg(refused));
        // Deleted rows are what remains: 5 marked, 1 refused and 1 failed gives 3.
        ShowMsg(1, QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(rows.size() - refused - failed));
        clearMarksAndRefresh();
    } catch (const zdb::DbError& e) {
        // A database error leaves the loop at once and skips the normal hide, so the gauge is
        // hidden here. Credits saved before the error stay deleted, each having had its own
        // transaction.
        sGauge1->hide();
        ShowMsg(2, e.message());
    }
}

// Cancels the marked credits by posting mirrors rather than deleting the rows. It shares its
// checks and its approval key with deletion.
void Tfr_BrowseTransaksiMVA::bt_pembatalanClick()
{
    try {
        // False leaves out the month check, so a credit from an earlier month can still be
        // cancelled though not deleted.
        if (refuseTakingBack(false))
            return;
        const QList<int> rows = markedRows();
        if (!ShowMsg(3, QStringLiteral("Pembatalan Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
            return;
        // Kept in a variable, unlike in the other two slots, because the reason and the authoriser
        // go into the cancellation of each row.
        const auto approval = requestApproval(requestFor(QStringLiteral("Pembatalan Transaksi MVA"),
                                                         QStringLiteral("Permintaan Otorisasi Pembatalan Transaksi MVA"),
                                                         QStringLiteral("Alasan Pembatalan"), QStringLiteral("HAPUS_TRANSAKSI_MVA")));
        if (!approval)
            return;
        sGauge1->setRange(0, int(rows.size()));
        sGauge1->setValue(0);
        sGauge1->show();
        int cancelled = 0;
        int spent = 0;
        for (int r : rows) {
            // Read from the table again at this point, not from the list, which may have been
            // loaded some time ago. The value decides below whether the row counts as a credit and
            // is then needed to prepare the cancellation.
            const QString source = GetSQLValue(QStringLiteral("SELECT `trans_id_source` FROM %1.`tabtrans` WHERE modul_id_source='MVA' "
                                                              "AND tabtrans_id=%2")
                                                   .arg(DbName, QuotedStr(cell(r, "tabtrans_id"))));
            logTakingBack(r);
            // A row of another module, or one with a blank source id, is left alone: it raises
            // neither spent nor cancelled, though its log line is already written.
            const bool credit = cell(r, "modul_id_source").trimmed() == u"MVA" && !source.trimmed().isEmpty();
            // The mirror takes the credit out again: not from a saver who
            // no longer holds it.
            if (credit && channels::SpentSince(cell(r, "no_rekening"), Amount::fromText(cell(r, "pokok")), SystemDate)) {
                ++spent;
            } else if (credit) {
                // Built afresh for each row, so nothing carries over from the previous credit. The
                // row's fields come from the list; the reason, authoriser, business date, user and
                // address are those of this cancellation.
                channels::VaCancellation c;
                c.tabtrans_id = cell(r, "tabtrans_id").toLongLong();
                c.no_rekening = cell(r, "no_rekening");
                c.no_rekening_vs = cell(r, "no_rekening_vs");
                c.kuitansi = cell(r, "kuitansi");
                c.keterangan = cell(r, "keterangan");
                c.tgl_trans = MyQBrowseTabungan.value(r, MyQBrowseTabungan.fieldIndex(QStringLiteral("tgl_trans"))).toDate();
                c.pokok = Amount::fromText(cell(r, "pokok"));
                c.kode_kantor = cell(r, "tabtranskode_kantor");
                c.alasan = approval->alasan;
                c.otorisasi = approval->otorisasi;
                c.businessDate = SystemDate;
                c.userId = LoginUserId;
                c.ip_add = GetLocalIP();
                // Has to come after the fields are filled and before CancellationScript reads c.
                channels::PrepareCancellation(c, source);
                SaveAction save(objectName());
                SaveOptions options;
                options.errorFirst = true;
                // Only a saved cancellation is counted, so the closing message needs no
                // subtraction as deletion's does.
                if (save.run(channels::CancellationScript(c), options) == SaveOutcome::Saved)
                    ++cancelled;
            }
            sGauge1->setValue(sGauge1->value() + 1);
        }
        sGauge1->hide();
        if (spent > 0)
            ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal di hapus karena berasal dari modul lain !").arg(spent));
        ShowMsg(1, QStringLiteral("Proses berhasil membatalkan (%1 record) ?").arg(cancelled));
        clearMarksAndRefresh();
    } catch (const zdb::DbError& e) {
        sGauge1->hide();
        ShowMsg(2, e.message());
    }
}

// Calls the posting procedure again for the marked rows. No SaveAction is involved: the calls
// stand alone, and one that fails leaves the others in place.
void Tfr_BrowseTransaksiMVA::bt_posting_jurnalClick()
{
    try {
        // Runs ahead of refuseEmpty, so it has to make sure itself that the query is open and
        // holds a row before reading the date.
        if (MyQBrowseTabungan.isActive() && !MyQBrowseTabungan.isEmpty()
            && MyQBrowseTabungan.date(QStringLiteral("tgl_trans")) < QDate(SystemDate.year(), SystemDate.month(), 1)) {
            ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
            return;
        }
        if (refuseEmpty())
            return;
        // Looks for an audit row under TAB, where deletion and cancellation look under MVA; the id
        // is the savings row's in both cases.
        if (auditExists(QStringLiteral("TAB"), MyQBrowseTabungan.text(QStringLiteral("tabtrans_id")))) {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..!"));
            return;
        }
        if (const QString refusal = moduleRefusal(QStringLiteral("direposting")); !refusal.isEmpty()) {
            ShowMsg(2, refusal);
            return;
        }
        const QList<int> rows = markedRows();
        if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
            return;
        if (!requestApproval(requestFor(QStringLiteral("Reposting Transaksi MVA"),
                                        QStringLiteral("Permintaan Otorisasi Reposting Transaksi MVA"),
                                        QStringLiteral("Alasan Reposting"), QStringLiteral("REPOSTING_JURNAL_MVA"))))
            return;
        int posted = 0;
        QStringList failures;
        for (int r : rows) {
            // The procedure gets the source transaction's id, the same key the journal preview
            // uses. Going through toLongLong lets only a number into the statement; text that
            // isn't one becomes 0.
            const QString call = QStringLiteral("CALL %1.sp_posting_jurnal_mva(\"MVA\", %2)")
                                     .arg(DbName, QString::number(cell(r, "trans_id_source").toLongLong()));
            try {
                RunSQLNoLog(call);
                ++posted;
            } catch (const zdb::DbError& e) {
                // Caught inside the loop so that one refused row doesn't end the run. The failure
                // is logged here and collected, to be shown with the others in one message.
                LogFailedStatement(call, e.message());
                failures << QStringLiteral("Trans ID %1 (%2): %3").arg(cell(r, "tabtrans_id"), cell(r, "no_rekening"), e.message());
            }
        }
        if (!failures.isEmpty())
            ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal diposting :\r\n").arg(failures.size()) + failures.join(QStringLiteral("\r\n")));
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(posted));
        clearMarksAndRefresh();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
