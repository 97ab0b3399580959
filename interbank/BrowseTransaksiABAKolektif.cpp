/*
 * Lists the collective placement deposits of setoran_aba_kolektif by date, text and office, and
 * lets the user remove a line's postings, post lines again or preview a journal. A refresh turns
 * the filter fields into the query's macros and hands the opened query to the grid, from which the
 * handlers read their rows by number. Deleting and posting go through guards, a question and an
 * approval before a server procedure is called in a save script. The office limit is worked out
 * once in FormCreate and applied at each refresh.
 */
#include "interbank/BrowseTransaksiABAKolektif.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kCollectiveBrowseForm = QStringLiteral("fr_BrowseTransaksiABAKolektif");
const QString kCollectiveNoRows = QStringLiteral("Maaf, Tidak ada data !");
const QString kCollectivePlaceholder = QStringLiteral("<No Bukti> atau <Keterangan>");

}  // namespace

// The query, listing, gauge and buttons must exist before layOut places them, and FormCreate comes
// last because it fills the office box and sets the grid's order.
Tfr_BrowseTransaksiABAKolektif::Tfr_BrowseTransaksiABAKolektif(QWidget* parent) : TransactionBrowserForm(parent), MyQBrowseTabungan(MainConnection())
{
    setObjectName(kCollectiveBrowseForm);
    setWindowTitle(QStringLiteral("Browse Transaksi ABA Kolektif"));
    setSizeGripEnabled(true);
    MyQBrowseTabungan.setObjectName(QStringLiteral("MyQBrowseTabungan"));
    // WHERE and ORDER are placeholders that bt_refreshClick fills before each opening; the rest of
    // the statement stays fixed.
    MyQBrowseTabungan.setSql(StatementPrefix() + QStringLiteral("SELECT * FROM %1.setoran_aba_kolektif &WHERE &ORDER &LIMIT").arg(DbName));
    makeListing(&MyQBrowseTabungan, {{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tanggal")},
                         {QStringLiteral("kode_trans"), QStringLiteral("Kode Transaksi")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("no_rekening_aba"), QStringLiteral("No Rekening ABA")},
                         {QStringLiteral("no_rekening_tab"), QStringLiteral("No Rekening TAB")},
                         {QStringLiteral("no_rekening_kre"), QStringLiteral("No Rekening KRE")},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount},
                         {QStringLiteral("no_bukti"), QStringLiteral("No. Bukti")},
                         {QStringLiteral("no_referensi"), QStringLiteral("No Referensi")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("kode_perk_coa"), QStringLiteral("Kode Perk COA")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("userid"), QStringLiteral("User ID")}},
                kCollectivePlaceholder);
    makeGauge();
    makeButtons();

    layOut(filterRow(QStringLiteral("Kode Kantor"), QString()), nullptr);
    FormCreate();
}

// Runs from the constructor, where a virtual call cannot reach an override in a further derived
// class.
void Tfr_BrowseTransaksiABAKolektif::FormCreate()
{
    Tfr_template::FormCreate();
    // When the listing cannot start, the office box is left unfilled and the sort order unset.
    if (!startListing())
        return;
    try {
        savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
        // "*" lists every office the list offers: a user limited to his
        // branch sees his branch's offices under it, not the whole bank.
        if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM")))
            for (int i = 0; i < cb_kantor->count(); ++i)
                visibleOffices_ << cb_kantor->itemData(i).toString();
        cb_kantor->insertItem(0, QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // With an empty order text the refresh leaves out ORDER BY.
    DBGrid1->setOrderText(QString());
    DBGrid1->setSortColumn(0);
}

// Builds the WHERE clause from its arguments alone, without reading the form. Both dates are
// included, so the same day twice lists that day, and a start after the end lists nothing.
QString Tfr_BrowseTransaksiABAKolektif::ListCondition(const QDate& from, const QDate& to, const QString& filter, const QString& office,
                                                      const QStringList& visibleOffices)
{
    // The filter and both columns are put in upper case, so "abc" also finds "Abc".
    const QString text = filter.toUpper();
    QString where = QStringLiteral("WHERE (tgl_trans >= %1 AND tgl_trans <= %2)").arg(SqlDate(from), SqlDate(to));
    // The brackets around the two LIKE tests matter: AND binds tighter than OR, so without them a
    // match on the description would ignore the office, and one on the receipt number would ignore
    // the dates.
    if (!text.isEmpty())
        where += QStringLiteral(" AND (") + LikeText(QStringLiteral("UPPER(keterangan)"), text, zgrid::LikeMatch::ContainsLiteral)
            + QStringLiteral(" OR ") + LikeText(QStringLiteral("UPPER(no_bukti)"), text, zgrid::LikeMatch::ContainsLiteral) + u')';
    if (office.trimmed() != u"*") {
        where += QStringLiteral(" AND kode_kantor = ") + QuotedStr(office.trimmed());
    } else if (!visibleOffices.isEmpty()) {
        // Under "*" a limited user gets his own offices: 001 and 002 give kode_kantor IN ('001',
        // '002').
        QStringList quoted;
        for (const QString& o : visibleOffices)
            quoted << QuotedStr(o);
        where += QStringLiteral(" AND kode_kantor IN (") + quoted.join(QStringLiteral(", ")) + u')';
    }
    return where;
}

// The macros are set before the query is opened, and the grid receives it only when that succeeds;
// a failure shows the error and returns.
void Tfr_BrowseTransaksiABAKolektif::bt_refreshClick()
{
    MyQBrowseTabungan.setMacro(QStringLiteral("WHERE"), ListCondition(tgl1->date(), tgl2->date(), nm_filter->text().trimmed(),
                                                                      savingsui::ChosenOffice(cb_kantor), visibleOffices_));
    MyQBrowseTabungan.setMacro(QStringLiteral("ORDER"), DBGrid1->orderText().isEmpty() ? QString()
                                                                                         : QStringLiteral("ORDER BY ") + DBGrid1->orderText());
    if (!MyQBrowseTabungan.open()) {
        ShowMsg(2, MyQBrowseTabungan.errorText());
        return;
    }
    DBGrid1->setQuery(&MyQBrowseTabungan);
}

// A line counts as cancelled as soon as audit_trans holds one entry for its id under module ABA.
// The callers run this inside their try blocks, where a zdb::DbError is shown.
bool Tfr_BrowseTransaksiABAKolektif::cancelled(const QString& id) const
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.audit_trans WHERE modul_id_source = 'ABA' AND trans_id = %2")
                           .arg(DbName, QuotedStr(id)))
               .toInt()
        > 0;
}

// Describes the request in the shared Batal* variables, runs the approval dialog and returns its
// verdict. The details come from one row, even when several lines are to be posted under the same
// approval.
bool Tfr_BrowseTransaksiABAKolektif::approved(const QString& key, const QString& caption, const QString& reasonCaption,
                                              const QString& subject, int row)
{
    // The pointer deletes the dialog on leaving the method; its destructor also takes it off the
    // parent's child list, so the parent does not delete it again.
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(caption);
    request->Label2->setText(reasonCaption);
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = key;
    BatalSubject = subject;
    // The key chooses the wording: HAPUS_TRANSAKSI_ABA gives the deletion title, any other key the
    // reposting one. The amount travels in this text, while BatalNominal is left at a default
    // Amount.
    BatalPesan = QStringList{QStringLiteral("Transaksi=") + (key == u"HAPUS_TRANSAKSI_ABA" ? QStringLiteral("Penghapusan Transaksi ABA Kolektif")
                                                                                         : QStringLiteral("Reposting Transaksi Jurnal ABA Kolektif")),
                             QStringLiteral("Tanggal Transaksi=") + LongDateId(dateAt(row)),
                             QStringLiteral("Kode Kantor=") + textAt(row, "kode_kantor"),
                             QStringLiteral("Keterangan =") + textAt(row, "keterangan"),
                             QStringLiteral("Jumlah=") + Amount::fromText(textAt(row, "jumlah")).toDisplay(2),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    // The tag is cleared before the dialog runs and only 2 counts as approval, so any other
    // outcome is a refusal.
    request->setTag(0);
    ExecModal(*request);
    return request->Tag() == 2;
}

// Apart from the other browsers: the line stays, the server removes its postings under the line's lock.
void Tfr_BrowseTransaksiABAKolektif::bt_deleteClick()
{
    if (!hasRows()) {
        ShowMsg(2, kCollectiveNoRows);
        return;
    }
    const QList<int> marked = DBGrid1->selectedRows();
    if (marked.size() > 1) {
        ShowMsg(2, QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!"));
        return;
    }
    // A marked row wins over the cursor: with row 5 marked and the cursor on row 2, row 5 is
    // taken. Without a mark the cursor row is used.
    const int row = marked.isEmpty() ? DBGrid1->currentRow() : marked.first();
    const QString id = textAt(row, "id");
    try {
        if (cancelled(id)) {
            ShowMsg(2, QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!"));
            return;
        }
        // Lines dated before the first day of the business month are refused; that first day
        // itself passes.
        if (dateAt(row) < QDate(SystemDate.year(), SystemDate.month(), 1)) {
            ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
            return;
        }
        if (BackDateMode) {
            ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!"));
            return;
        }
        // Marks and cursor are brought onto the chosen row, so the grid shows the line that the
        // question and the approval are about.
        DBGrid1->clearSelection();
        DBGrid1->setCurrentRow(row);
        DBGrid1->selectCurrentRowIfNone();
        if (!ShowMsg(3, QStringLiteral("Hapus Transaksi yang dipilih (%1 record) ?").arg(1)))
            return;
        if (!approved(QStringLiteral("HAPUS_TRANSAKSI_ABA"), QStringLiteral("Permintaan Otorisasi Penghapusan Transaksi ABA"),
                      QStringLiteral("Alasan Penghapusan"), QStringLiteral("Penghapusan Transaksi ABA Kolektif a/n:") + textAt(row, "nama"),
                      row))
            return;
        // Written once approval is given and before the script runs, so a deletion the server
        // refuses is logged too.
        WriteUserLog(kCollectiveBrowseForm, true,
                     QStringList{QStringLiteral("Hapus Transaksi Browse ABA "), textAt(row, "kode_trans"), textAt(row, "no_rekening_tab"),
                                 textAt(row, "kode_perk_coa"), LongDateId(dateAt(row)), textAt(row, "no_rekening_aba"),
                                 textAt(row, "no_rekening_kre"), textAt(row, "nama"), textAt(row, "jumlah") + QStringLiteral(" "),
                                 textAt(row, "no_bukti"), textAt(row, "no_referensi"), textAt(row, "kode_trans")}
                         .join(u','));
        // One transaction on the server: every posting of the line goes, or
        // none does (the server's reason is shown).
        QStringList script = NewScript();
        // The id passes through a number, so only digits reach the statement; text that is not a
        // number would become 0.
        script << QStringLiteral("CALL %1.sp_hapus_posting_aba_kolektif(%2);").arg(DbName, QString::number(id.toLongLong()));
        SaveOptions options;
        options.question = SaveQuestion::Hapus;
        options.errorFirst = true;
        // Only a successful script is confirmed here, but the list is read again either way; after
        // a zdb::DbError it is not.
        if (SaveScriptWithRetry(script, kCollectiveBrowseForm, options))
            ShowMsg(1, QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(1));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BrowseTransaksiABAKolektif::bt_posting_jurnalClick()
{
    if (!hasRows()) {
        ShowMsg(2, kCollectiveNoRows);
        return;
    }
    // Without a mark the cursor row is selected, so there is a line to post.
    DBGrid1->selectCurrentRowIfNone();
    const QList<int> marked = DBGrid1->selectedRows();
    try {
        // Every chosen line is checked, not only the current one: each of
        // them is posted.
        for (int row : marked) {
            // The first line that fails either check ends the action, before any of the chosen
            // lines has been posted.
            if (dateAt(row) < QDate(SystemDate.year(), SystemDate.month(), 1)) {
                ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
                return;
            }
            if (cancelled(textAt(row, "id"))) {
                ShowMsg(2, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..!"));
                return;
            }
        }
        if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(marked.size()))) {
            // Declining the question drops the marks and reads the list again, unlike a refused
            // approval, which leaves both as they are.
            DBGrid1->clearSelection();
            bt_refreshClick();
            return;
        }
        // One approval covers all the marked lines; the dialog shows the details of the line under
        // the cursor.
        const int current = DBGrid1->currentRow();
        if (!approved(QStringLiteral("REPOSTING_JURNAL_ABA"), QStringLiteral("Permintaan Otorisasi Reposting Transaksi Jurnal ABA"),
                      QStringLiteral("Alasan Reposting"),
                      QStringLiteral("Reposting Transaksi Jurnal ABA Kolektif :") + textAt(current, "keterangan"), current))
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Each line its own transaction; a line refused by the server is named.
    int posted = 0;
    QStringList refused;
    // The gauge runs from 0 to the number of marked lines and moves one step per line, whether it
    // was posted or refused.
    sGauge1->setRange(0, int(marked.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    for (int row : marked) {
        QStringList script = NewScript();
        script << QStringLiteral("CALL %1.sp_posting_aba_kolektif(\"ABA\", %2);").arg(DbName, QString::number(textAt(row, "id").toLongLong()));
        SaveOptions options;
        options.errorFirst = true;
        QString reason;
        // The handler stores the server's error in a variable made anew for each line, so a reason
        // never carries over to the next. It is captured by reference, which holds because the
        // script runs within the same pass of the loop.
        options.onFailure = [&reason](const QString& error) { reason = error; };
        if (SaveScriptWithRetry(script, kCollectiveBrowseForm, options))
            ++posted;
        else
            refused << textAt(row, "id") + u' ' + textAt(row, "nama").trimmed() + (reason.isEmpty() ? QString() : QStringLiteral(" : ") + reason);
        sGauge1->setValue(sGauge1->value() + 1);
        // The loop occupies the interface thread, so pending events are handled here to let the
        // gauge repaint.
        QApplication::processEvents();
    }
    sGauge1->hide();
    // With three lines marked and one refused, the text reports 2 posted, then 1 not posted,
    // followed by that line's entry.
    QString text = QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(posted);
    if (!refused.isEmpty())
        text += QStringLiteral("\r\nTidak terposting : %1\r\n").arg(refused.size()) + refused.join(QStringLiteral("\r\n"));
    ShowMsg(1, text);
    DBGrid1->clearSelection();
    // The refresh waits until the loop is done, because the marks are row numbers of the present
    // listing and would point elsewhere in a new one.
    bt_refreshClick();
}

void Tfr_BrowseTransaksiABAKolektif::bt_preview_jurnalClick()
{
    if (!hasRows()) {
        ShowMsg(2, kCollectiveNoRows);
        return;
    }
    const int row = DBGrid1->currentRow();
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    const QString id = textAt(row, "id");
    const QString kode = textAt(row, "kode_trans").trimmed();
    QString source;
    try {
        // The code decides where the produced row is looked up: 100 and 102 in abatrans, 103 in
        // tabtrans. For other codes no lookup is made and the source stays empty.
        if (kode == u"100" || kode == u"102")
            source = GetSQLValue(QStringLiteral("SELECT abatrans_id AS hasil FROM %1.abatrans WHERE modul_id_source = 'ABA' AND "
                                                "trans_id_source = %2 LIMIT 1")
                                     .arg(DbName, QuotedStr(id)));
        else if (kode == u"103")
            source = GetSQLValue(QStringLiteral("SELECT tabtrans_id AS hasil FROM %1.tabtrans WHERE modul_id_source = 'ABA' AND "
                                                "trans_id_source = %2 LIMIT 1")
                                     .arg(DbName, QuotedStr(id)));
        previewJournal(QStringLiteral("WHERE  modul_id_source='ABA'  and trans_id_source=%1").arg(QuotedStr(source)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
