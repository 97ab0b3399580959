/*
 * Lists the asset transactions of one office between two dates with their sum, and deletes,
 * reposts or previews the journal of the chosen ones. The constructor prepares a query with open
 * macros, which the refresh fills and runs. Delete and repost read their values from the listed
 * rows, check them, ask for approval once and then run one locked script per row. Both refresh the
 * list at the end, so row numbers taken at the start stay usable throughout the run.
 */
#include "assets/BrowseTransaksiInventaris.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/PreviewJurnalUmum.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

// Serves as object name, as the source named in the user log and as the name given to SaveAction,
// so the three stay the same.
const QString kForm = QStringLiteral("fr_BrowseTransaksiInventaris");
const QString kNoRows = QStringLiteral("Maaf, Tidak ada data !");
const QString kDerivedPreview =
    QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap Preview data dari transaksi Induk !");

}  // namespace

Tfr_BrowseTransaksiInventaris::Tfr_BrowseTransaksiInventaris(QWidget* parent)
    : TransactionBrowserForm(parent), MyQBrowseInventaris(MainConnection())
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Browse Transaksi Inventaris"));
    setSizeGripEnabled(true);
    // The LEFT JOIN keeps a transaction whose asset is absent from the register; its asset columns
    // are then NULL. The asset's office gets an alias because invtrans.* already brings a
    // kode_kantor, the one the listing shows. The macros stay open here and WHERE and ORDER are
    // set by the refresh.
    MyQBrowseInventaris.setSql(StatementPrefix()
                               + QStringLiteral("SELECT invtrans.*, inventaris.kode_integrasi, inventaris.deskripsi_ringkas, "
                                                "inventaris.kode_kantor AS kode_kantor_inventaris, inventaris.sandi_bi, "
                                                "inventaris.tanggal_perolehan, inventaris.usia_pemakaian, inventaris.tanggal_habis_buku "
                                                "FROM %1.invtrans LEFT JOIN %1.inventaris ON inventaris.inventaris_id = invtrans.inventaris_id "
                                                "&WHERE &ORDER &LIMIT")
                                     .arg(DbName));
    using zgrid::CellFormat;
    makeListing(&MyQBrowseInventaris, {{QStringLiteral("invtrans_id"), QStringLiteral("Trans ID")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("inventaris_id"), QStringLiteral("Inventaris ID")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("kode_trans"), QStringLiteral("Kode Trans")},
                         {QStringLiteral("my_kode_trans"), QStringLiteral("My Kode Trans")},
                         {QStringLiteral("kuitansi"), QStringLiteral("No Bukti")},
                         {QStringLiteral("userid"), QStringLiteral("User ID")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("pokok"), QStringLiteral("Jumlah"), CellFormat::Amount},
                         {QStringLiteral("modul_id_source"), QStringLiteral("Modul ID Source")},
                         {QStringLiteral("trans_id_source"), QStringLiteral("Trans ID Source")},
                         {QStringLiteral("otorisasi"), QStringLiteral("Otorisasi")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("ip_add"), QStringLiteral("IP Address")},
                         {QStringLiteral("kode_perk_ob"), QStringLiteral("Kode Perk")},
                         {QStringLiteral("jam"), QStringLiteral("Jam")},
                         {QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi")},
                         {QStringLiteral("deskripsi_ringkas"), QStringLiteral("Deskripsi Ringkas")},
                         {QStringLiteral("sandi_bi"), QStringLiteral("Sandi BI")},
                         {QStringLiteral("tanggal_perolehan"), QStringLiteral("Tgl Perolehan")},
                         {QStringLiteral("usia_pemakaian"), QStringLiteral("Masa Pakai")},
                         {QStringLiteral("tanggal_habis_buku"), QStringLiteral("Tanggal Habis Buku")}},
                QStringLiteral("<Inventaris ID> atau <Nama>"));
    jml_pokok = savingsui::ShownEdit(this, "jml_pokok", QStringLiteral("Jumlah"));
    jml_pokok->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    makeGauge();
    makeButtons();

    QHBoxLayout* filter = filterRow(QStringLiteral("Kode Kantor"), QStringLiteral("Filter"));
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Jumlah"), this));
    totals->addWidget(jml_pokok);
    totals->addStretch(1);
    layOut(filter, totals);
    // Comes after the widgets are built and laid out, because it fills the office list and sets
    // the grid's sorting.
    FormCreate();
    fr_BrowseTransaksiInventaris = this;
}

Tfr_BrowseTransaksiInventaris::~Tfr_BrowseTransaksiInventaris()
{
    // Cleared only while it still points here: if a second browser was opened later, the pointer
    // is that one's and must survive this destructor.
    if (fr_BrowseTransaksiInventaris == this)
        fr_BrowseTransaksiInventaris = nullptr;
}

void Tfr_BrowseTransaksiInventaris::FormCreate()
{
    Tfr_template::FormCreate();
    // When the listing does not start, the office list stays unfilled and the default sorting
    // unset.
    if (!startListing())
        return;
    try {
        savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT"));
    } catch (const zdb::DbError& e) {
        // A failed office list is reported but does not end the set-up: the sorting below is still
        // set.
        ShowMsg(2, e.message());
    }
    DBGrid1->setOrderText(QStringLiteral("invtrans_id"));
    DBGrid1->setSortColumn(0);
}

// Apart from the other browsers: "*" lists the head office's own rows, and the migration rows (109) stay out.
void Tfr_BrowseTransaksiInventaris::bt_refreshClick()
{
    // The office "*" (all) is the head office's own rows, as the picker
    // of the offices hands it back.
    QString office = savingsui::ChosenOffice(cb_kantor);
    if (office == u"*")
        office = QStringLiteral("00");
    // The search text has to match only one of asset id, remark or short description. For a
    // transaction without a register row the two asset columns are NULL, so it can be found by its
    // remark alone. Both end dates are included.
    const QString where =
        QStringLiteral("WHERE invtrans.kode_kantor = :kantor AND invtrans.tgl_trans BETWEEN :tgl1 AND :tgl2 AND invtrans.kode_trans <> '109' "
                       "AND (inventaris.inventaris_id LIKE :cari OR invtrans.keterangan LIKE :cari OR inventaris.deskripsi_ringkas LIKE :cari)");
    MyQBrowseInventaris.bindValue(QStringLiteral("kantor"), office);
    MyQBrowseInventaris.bindValue(QStringLiteral("tgl1"), tgl1->date());
    MyQBrowseInventaris.bindValue(QStringLiteral("tgl2"), tgl2->date());
    MyQBrowseInventaris.bindValue(QStringLiteral("cari"), zgrid::likePattern(nm_filter->text().trimmed(), zgrid::LikeMatch::ContainsLiteral));
    MyQBrowseInventaris.setMacro(QStringLiteral("WHERE"), where);
    // An ORDER that is already set stays, so a refresh keeps the sorting in force; only an empty
    // one falls back to the transaction id.
    if (MyQBrowseInventaris.macro(QStringLiteral("ORDER")).isEmpty())
        MyQBrowseInventaris.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY invtrans_id"));
    // On failure the sum field is not touched and keeps the figure of the previous listing.
    if (!MyQBrowseInventaris.open()) {
        ShowMsg(2, MyQBrowseInventaris.errorText());
        return;
    }
    // Summed from the rows just loaded, not by a second query, so the figure matches the list:
    // rows of 100.00 and 250.50 give 350.50. With no rows it is zero.
    Amount total;
    for (int r = 0; r < MyQBrowseInventaris.rowCount(); ++r)
        total += Amount::fromText(textAt(r, "pokok"));
    savingsui::SetAmount(jml_pokok, total);
}

// Gives the marked rows, or the current one when nothing is marked, so the list returned has at
// least one entry. Callers test hasRows() first, since without rows there is no current row worth
// returning.
QList<int> Tfr_BrowseTransaksiInventaris::chosenRows()
{
    DBGrid1->selectCurrentRowIfNone();
    QList<int> rows = DBGrid1->selectedRows();
    if (rows.isEmpty())
        rows << DBGrid1->currentRow();
    return rows;
}

// The two kinds of entry order their parts differently: a deletion puts the asset id second, a
// reposting puts it fourth, after account and date. The callers log before they test the row's
// source and before they save, so an entry records the attempt, not its success.
void Tfr_BrowseTransaksiInventaris::writeLog(const QString& head, int row, bool deleting)
{
    const QString pokok = Amount::fromText(textAt(row, "pokok")).toSql(2);
    const QStringList parts = deleting ? QStringList{textAt(row, "kode_trans"), textAt(row, "inventaris_id"), textAt(row, "kode_perk_ob"),
                                                     LongDateId(dateAt(row)), textAt(row, "deskripsi_ringkas"), pokok}
                                       : QStringList{textAt(row, "kode_trans"), textAt(row, "kode_perk_ob"), LongDateId(dateAt(row)),
                                                     textAt(row, "inventaris_id"), textAt(row, "deskripsi_ringkas"), pokok};
    WriteUserLog(kForm, true, head + parts.join(u','));
}

// Asks for approval through a modal dialog and returns whether it was given. The request is
// described by the one row passed in; both callers pass the current row and call this once for the
// whole selection.
bool Tfr_BrowseTransaksiInventaris::approved(const QString& key, const QString& caption, const QString& reasonCaption,
                                             const QString& subject, const QString& kind, const QString& descriptionLabel, int row)
{
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(caption);
    request->Label2->setText(reasonCaption);
    // The nominal is left at zero; the row's amount appears only as a line of the message text.
    // These are shared globals, so they are all set before the dialog is run.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = key;
    BatalSubject = subject;
    BatalPesan = QStringList{QStringLiteral("Transaksi=") + kind, QStringLiteral("Tanggal Transaksi=") + LongDateId(dateAt(row)),
                             QStringLiteral("Inventaris ID=") + textAt(row, "inventaris_id"),
                             descriptionLabel + textAt(row, "deskripsi_ringkas"),
                             QStringLiteral("Jumlah=") + Amount::fromText(textAt(row, "pokok")).toDisplay(2),
                             QStringLiteral("Keterangan=") + textAt(row, "keterangan"),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    // Reset to 0 so that the test below sees only what the dialog sets. Just the value 2 counts as
    // approval; closing the dialog with any other tag is a refusal.
    request->setTag(0);
    ExecModal(*request);
    return request->Tag() == 2;
}

bool Tfr_BrowseTransaksiInventaris::saveRow(const QStringList& script)
{
    SaveAction save(kForm);
    SaveOptions options;
    options.errorFirst = true;
    SaveOutcome outcome = save.run(script, options);
    // A reply lost for good: asked again until the outcome is known or the
    // user gives up, so the count below is what the server holds.
    while (outcome == SaveOutcome::Unknown && ShowMsg(3, SavePendingText()))
        outcome = save.resume();
    // A failed save and one still Unknown when the user gives up both return false, so the callers
    // do not add that row to their count.
    return outcome == SaveOutcome::Saved;
}

namespace {

// The row locks of one row's save: the asset first, then the ledger
// accounts of the journal it holds (the postings' lock order).
QStringList rowLocks(const QString& inventaris_id, qint64 id)
{
    // The count goes into a session variable so that the statement returns no result set; its
    // purpose is the FOR UPDATE lock, which holds until the transaction ends.
    QStringList script{QStringLiteral("SELECT COUNT(*) INTO @zentara_kunci FROM %1.inventaris WHERE inventaris_id = %2 FOR UPDATE;")
                           .arg(DbName, QuotedStr(inventaris_id))};
    // GetSQLValue hands back a single value, so the accounts are joined with line breaks in SQL
    // and split again here. A row without a journal gives an empty list, because empty parts are
    // dropped, and then no account is named for locking.
    const QStringList accounts = GetSQLValue(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT d.kode_perk SEPARATOR '\\n') FROM "
                                                            "%1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                                            "WHERE m.modul_id_source = 'INV' AND m.trans_id_source = %2")
                                                 .arg(DbName, QuotedStr(QString::number(id))))
                                     .split(u'\n', Qt::SkipEmptyParts);
    return script + PostingLocks().perkiraan(accounts).statements();
}

// True when the accounting database's audit_trans holds an entry for this transaction id under
// module INV. The module is part of the test because other modules may use the same id number.
bool cancelledRow(qint64 id)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM `%1`.audit_trans WHERE `modul_id_source` = 'INV' AND `trans_id` = %2")
                           .arg(DbAcc, QuotedStr(QString::number(id))))
               .toInt()
        > 0;
}

}  // namespace

// Apart from the other browsers: each marked row is its own save, the asset locked before its journal's accounts.
void Tfr_BrowseTransaksiInventaris::bt_deleteClick()
{
    if (!hasRows()) {
        ShowMsg(2, kNoRows);
        return;
    }
    const QList<int> rows = chosenRows();
    const int current = DBGrid1->currentRow();
    // The first day of the business month is itself allowed: with a business date of 17 March, a
    // row of 1 March passes and one of the last day of February stops the whole run.
    const QDate monthStart(SystemDate.year(), SystemDate.month(), 1);
    try {
        // This test and the next look at the current row only. Other marked rows that come from a
        // module are sorted out one by one in the loop below.
        if (cancelledRow(textAt(current, "invtrans_id").toLongLong())) {
            ShowMsg(2, QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!"));
            return;
        }
        if (textAt(current, "modul_id_source") == u"INV") {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap hapus data dari transaksi Induk !"));
            return;
        }
        // Every chosen row, not only the current one, must lie in the
        // business month.
        for (int r : rows)
            if (dateAt(r) < monthStart) {
                ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan "
                                          "berjalan...!"));
                return;
            }
        if (BackDateMode) {
            ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!"));
            return;
        }
        // Only the exact value "YA" allows several rows at once; without the parameter the default
        // "TIDAK" limits a run to one.
        if (GetParam(QStringLiteral("BROWSE_HAPUS_BANYAK"), QStringLiteral("TIDAK")) != u"YA" && rows.size() > 1) {
            ShowMsg(2, QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!"));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Hapus Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
            return;
        // Asked last, after every refusal that can be known beforehand and after the user's own
        // confirmation, so nobody is called to approve a run that would be turned down anyway.
        if (!approved(QStringLiteral("HAPUS_TRANSAKSI_INV"), QStringLiteral("Permintaan Otorisasi Penghapusan Transaksi Inventaris"),
                      QStringLiteral("Alasan Penghapusan"),
                      QStringLiteral("Penghapusan Transaksi Inventaris :") + textAt(current, "deskripsi_ringkas"),
                      QStringLiteral("Penghapusan Transaksi Inventaris"), QStringLiteral("Deskripsi Ringkas="), current))
            return;
        int skipped = 0, deleted = 0;
        sGauge1->setMaximum(int(rows.size()));
        sGauge1->setValue(0);
        sGauge1->show();
        // Each row is saved on its own, so a failure leaves the rows before it deleted. Of five
        // rows with two from other modules, three are tried, skipped ends at 2 and the gauge still
        // reaches 5.
        for (int r : rows) {
            writeLog(QStringLiteral("Hapus Transaksi Browse Inventaris ,"), r, true);
            if (!textAt(r, "modul_id_source").trimmed().isEmpty()) {
                ++skipped;
            } else {
                const qint64 id = textAt(r, "invtrans_id").toLongLong();
                // The locks stand before the CALL in the script, so the procedure starts with the
                // asset and its accounts already held.
                QStringList script = NewScript() + rowLocks(textAt(r, "inventaris_id"), id);
                script << QStringLiteral("CALL %1.sp_inv_hapus_transaksi(%2);").arg(DbName, QString::number(id));
                if (saveRow(script))
                    ++deleted;
            }
            sGauge1->setValue(sGauge1->value() + 1);
        }
        sGauge1->hide();
        if (skipped > 0)
            ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal dihapus karena berasal dari modul lain !").arg(skipped));
        ShowMsg(1, QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(deleted));
    } catch (const zdb::DbError& e) {
        // Reached also from the middle of the loop, for example when the accounts of a row cannot
        // be read. Rows already deleted stay deleted, and the refresh below shows what is left.
        sGauge1->hide();
        ShowMsg(2, e.message());
    }
    // The marks are dropped before the reload, since the same row numbers may then stand for other
    // transactions.
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BrowseTransaksiInventaris::bt_posting_jurnalClick()
{
    const QDate monthStart(SystemDate.year(), SystemDate.month(), 1);
    // An empty list is answered with the same text as a row from before the business month.
    if (!hasRows()) {
        ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
        return;
    }
    const QList<int> rows = chosenRows();
    const int current = DBGrid1->currentRow();
    try {
        // Here the month is tested before the current row's state, the reverse of the delete. One
        // row from an earlier month refuses the whole selection.
        for (int r : rows)
            if (dateAt(r) < monthStart) {
                ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan "
                                          "berjalan...!"));
                return;
            }
        if (cancelledRow(textAt(current, "invtrans_id").toLongLong())) {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!"));
            return;
        }
        if (textAt(current, "modul_id_source") == u"INV") {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap reposting data dari transaksi "
                                      "Induk !"));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
            return;
        if (!approved(QStringLiteral("REPOSTING_JURNAL_INV"), QStringLiteral("Permintaan Otorisasi Reposting Transaksi INV"),
                      QStringLiteral("Alasan Reposting"),
                      QStringLiteral("Reposting Transaksi INV Inventaris ID :") + textAt(current, "inventaris_id"),
                      QStringLiteral("Reposting Transaksi INV"), QStringLiteral("Deskripsi="), current))
            return;
        int posted = 0;
        sGauge1->setMaximum(int(rows.size()));
        sGauge1->setValue(0);
        sGauge1->show();
        for (int r : rows) {
            writeLog(QStringLiteral("Reposting ,"), r, false);
            // A row that came from another module is passed over without a message. It shows only
            // as a lower count at the end: four chosen with one such row report at most 3.
            if (textAt(r, "modul_id_source").trimmed().isEmpty()) {
                // The procedure rewrites the row's journal in place: no
                // moment without one, and a failure keeps the old one.
                const qint64 id = textAt(r, "invtrans_id").toLongLong();
                QStringList script = NewScript() + rowLocks(textAt(r, "inventaris_id"), id);
                // The journal is addressed by the transaction id, the balance by the asset id.
                // Both calls stand in one script, so the balance is recomputed after the new
                // journal and under the same locks.
                script << QStringLiteral("CALL %1.sp_posting_jurnal_inv('INV', %2);").arg(DbName, QString::number(id))
                       << QStringLiteral("CALL %1.sp_INVSetSaldoAkhir(%2);").arg(DbName, QuotedStr(textAt(r, "inventaris_id")));
                if (saveRow(script))
                    ++posted;
            }
            sGauge1->setValue(sGauge1->value() + 1);
        }
        sGauge1->hide();
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(posted));
    } catch (const zdb::DbError& e) {
        sGauge1->hide();
        ShowMsg(2, e.message());
    }
    // Runs after success and after an error alike, so the list also shows the rows reposted before
    // a failure.
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BrowseTransaksiInventaris::bt_preview_jurnalClick()
{
    if (!hasRows()) {
        ShowMsg(2, kNoRows);
        return;
    }
    const int row = DBGrid1->currentRow();
    // All three conditions must hold to refuse. An INV row of 250.00 with code 103 is sent to its
    // parent transaction, while the same row with an amount of 0, or with code 305, goes on to the
    // preview.
    if (textAt(row, "modul_id_source") == u"INV" && Amount::fromText(textAt(row, "pokok")) > Amount()
        && textAt(row, "kode_trans") != u"305") {
        ShowMsg(2, kDerivedPreview);
        return;
    }
    // Only one journal can be shown, so a multiple selection is reduced to the current row, whose
    // number was taken before the marks are cleared.
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    // The journal is found by module INV and this transaction's id, the same link rowLocks uses to
    // collect the accounts.
    previewJournal(QStringLiteral("WHERE  modul_id_source='INV' and trans_id_source=%1").arg(QuotedStr(textAt(row, "invtrans_id"))));
}
