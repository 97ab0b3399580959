/*
 * Drives the savings transaction browser, which lists transactions and deletes, re-posts or
 * previews the chosen ones. Both changing actions take the same path: settle an earlier save whose
 * outcome is unknown, read the chosen rows again from the database, let the rules refuse, ask the
 * operator, obtain an approval, write the user log, and run the script from BrowseStore as one
 * save. save_ and pendingDone_ carry an unsettled save over to the next click. Listed values serve
 * the approval text and the log, while the refusals of the changing actions are judged on the
 * stored rows.
 */
#include "savings/BrowseTransaksiTabungan.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/BrowseStore.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "savings/TransactionListing.h"
#include "savings/rules/BrowseRules.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace rules = savings::rules;
using rules::BrowseAction;

namespace {

const QString kBrowseForm = QStringLiteral("fr_BrowseTransaksiTabungan");
const QString kBrowseNoRows = QStringLiteral("Maaf, Tidak ada data !");

}  // namespace

// The helper creates the controls, and the members take them over here. The fee total lands in
// jml_bunga, which on this screen shows adm and not interest. FormCreate runs after the layout
// because it fills the office list and sets the grid's order.
Tfr_BrowseTransaksiTabungan::Tfr_BrowseTransaksiTabungan(QWidget* parent)
    : TransactionBrowserForm(parent), MyQBrowseTabungan(MainConnection())
{
    setObjectName(kBrowseForm);
    setWindowTitle(QStringLiteral("Browse Transaksi Tabungan"));
    setSizeGripEnabled(true);
    MyQBrowseTabungan.setObjectName(QStringLiteral("MyQBrowseTabungan"));
    const savings::ListingControls c =
        savings::MakeListingControls(this, &MyQBrowseTabungan, "nm_filter", "jml_bunga", QStringLiteral("-."));
    DBGrid1 = c.grid;
    listing_ = &MyQBrowseTabungan;
    nm_filter = c.filter;
    tgl1 = c.tgl1;
    tgl2 = c.tgl2;
    cb_kantor = c.office;
    jml_pokok = c.jml_pokok;
    jml_bunga = c.jml_adm;
    sGauge1 = c.gauge;
    makeButtons();

    QHBoxLayout* filter = filterRow(QString(), QString());
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Pokok"), this));
    totals->addWidget(jml_pokok);
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Adm"), this));
    totals->addWidget(jml_bunga);
    totals->addStretch(1);
    layOut(filter, totals);
    FormCreate();
    fr_BrowseTransaksiTabungan = this;
}

// The global pointer is cleared only when it names this window, so closing an older instance
// leaves a newer one registered.
Tfr_BrowseTransaksiTabungan::~Tfr_BrowseTransaksiTabungan()
{
    if (fr_BrowseTransaksiTabungan == this)
        fr_BrowseTransaksiTabungan = nullptr;
}

// When startListing returns false, the office list and the sort order stay unset. An office list
// that cannot be read is reported, and the set-up still goes on.
void Tfr_BrowseTransaksiTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!startListing())
        return;
    try {
        savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT;PUSAT"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    DBGrid1->setOrderText(QStringLiteral("tabtrans_id"));
    DBGrid1->setSortColumn(0);
}

// List and totals come from one call with one condition. It also runs after a save or a resume and
// takes the controls as they stand at that moment.
void Tfr_BrowseTransaksiTabungan::bt_refreshClick()
{
    savings::OpenTransactionList(MyQBrowseTabungan, DBGrid1,
                                 savings::TransactionListCondition(savingsui::ChosenOffice(cb_kantor), tgl1->date(), tgl2->date(),
                                                                   nm_filter->text()),
                                 jml_pokok, jml_bunga);
}

// `row` is a position in the present listing and loses its meaning at the next refresh, so callers
// turn it into an id before the grid is reloaded.
qint64 Tfr_BrowseTransaksiTabungan::idAt(int row) const
{
    return MyQBrowseTabungan.value(row, MyQBrowseTabungan.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong();
}

// The entry is built from the listed row, so it is written before the save: after the refresh the
// row may be gone. An entry therefore exists even for a save that then fails.
void Tfr_BrowseTransaksiTabungan::writeLog(const QString& head, int row)
{
    WriteUserLog(kBrowseForm, true,
                 head + u','
                     + QStringList{textAt(row, "kode_trans"), textAt(row, "no_rekening_vs"), textAt(row, "kode_perk_ob"),
                                   LongDateId(MyQBrowseTabungan.value(row, MyQBrowseTabungan.fieldIndex(QStringLiteral("tgl_trans"))).toDate()),
                                   textAt(row, "no_rekening"), textAt(row, "nama_nasabah"),
                                   Amount::fromText(textAt(row, "pokok")).toSql(2)}
                           .join(u','));
}

// Fills the Batal values first, then opens the dialog, which blocks until it is closed. `amount`
// and the Jumlah line are separate figures: when three rows are re-posted, `amount` is the sum of
// all three, while Jumlah is worked out from `row` alone.
bool Tfr_BrowseTransaksiTabungan::approved(const QString& key, const QString& caption, const QString& reasonCaption,
                                           const QString& subject, const QString& kind, int row, Amount amount)
{
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(caption);
    request->Label2->setText(reasonCaption);
    // The authoriser's limit must cover what the action moves.
    BatalNominal = amount;
    BatalTob = QStringLiteral("O");
    BatalModul = key;
    BatalSubject = subject + textAt(row, "nama_nasabah");
    const Amount jumlah = Amount::fromText(textAt(row, "pokok")) + Amount::fromText(textAt(row, "adm"))
        + Amount::fromText(textAt(row, "adm_penutupan"));
    BatalPesan =
        QStringList{QStringLiteral("Transaksi=") + kind,
                    QStringLiteral("Tanggal Transaksi=")
                        + LongDateId(MyQBrowseTabungan.value(row, MyQBrowseTabungan.fieldIndex(QStringLiteral("tgl_trans"))).toDate()),
                    QStringLiteral("No. Rekening=") + textAt(row, "no_rekening"),
                    QStringLiteral("Nama Nasabah=") + textAt(row, "nama_nasabah"),
                    QStringLiteral("Alamat=")
                        + GetSQLValue(QStringLiteral("SELECT alamat FROM %1.nasabah WHERE nasabah_id=%2")
                                          .arg(DbName, QuotedStr(textAt(row, "nasabah_id")))),
                    QStringLiteral("Jumlah=") + jumlah.toDisplay(2), QStringLiteral("Keterangan=") + textAt(row, "keterangan"),
                    QStringLiteral("Nama User=") + LoginUser.toUpper()}
            .join(QStringLiteral("\r\n"));
    // The tag starts at 0 and only 2 counts as approval, so a dialog closed in any other way stops
    // the action.
    request->setTag(0);
    ExecModal(*request);
    return request->Tag() == 2;
}

// Also returns true when the resumed save did not end as Saved. The click is then used up on
// settling the old action, and the operator starts the new one again from a fresh list.
bool Tfr_BrowseTransaksiTabungan::resumePending()
{
    // The last action's outcome is not known: ask the server again (and
    // send it again only when it was not committed) before another one.
    if (!save_.pending())
        return false;
    if (save_.resume() == SaveOutcome::Saved)
        ShowMsg(1, pendingDone_);
    DBGrid1->clearSelection();
    bt_refreshClick();
    return true;
}

// `doneText` is kept in pendingDone_ before the run, so that resumePending can later announce the
// right action. Only Saved brings a message from this method. The gauge has a single step because
// the script is saved as a whole.
void Tfr_BrowseTransaksiTabungan::runSave(const QStringList& script, const QString& doneText)
{
    sGauge1->setMaximum(1);
    sGauge1->setValue(0);
    sGauge1->show();
    SqlBatch = script;
    pendingDone_ = doneText;
    SaveOptions options;
    options.errorFirst = true;
    const SaveOutcome outcome = save_.run(script, options);
    sGauge1->setValue(1);
    sGauge1->hide();
    if (outcome == SaveOutcome::Saved)
        ShowMsg(1, doneText);
}

// Apart from the other browsers: one save for the action, resumed when its outcome was not known (savings/BrowseStore.h).
void Tfr_BrowseTransaksiTabungan::bt_deleteClick()
{
    if (resumePending())
        return;
    if (!hasRows()) {
        ShowMsg(2, kBrowseNoRows);
        return;
    }
    // The row the delete acts on is the marked one (the current row when
    // none is marked), and it is that row which is checked.
    const QList<int> marked = DBGrid1->selectedRows();
    if (marked.size() > 1) {
        ShowMsg(2, QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!"));
        return;
    }
    const int row = marked.isEmpty() ? DBGrid1->currentRow() : marked.first();
    const qint64 id = idAt(row);
    try {
        // The listing may be old, so the row is read again; an id deleted in the meantime raises
        // DbError and ends in the catch below.
        const rules::TabtransRow stored = savings::ReadTabtransRow(id);
        if (savings::IsCancelledRow(id)) {
            ShowMsg(2, QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!"));
            return;
        }
        rules::DeleteFacts facts;
        facts.modul_id_source = stored.modul_id_source;
        facts.tgl_trans = stored.tgl_trans;
        facts.businessDate = SystemDate;
        facts.backDate = BackDateMode;
        facts.admin = IsAdminUser(LoginUser);
        // Fixed at 1, because more than one marked row was turned away above and no mark means the
        // current row.
        facts.marked = 1;
        if (const auto refusal = rules::DeleteRefusal(facts)) {
            ShowMsg(2, *refusal);
            return;
        }
        DBGrid1->clearSelection();
        DBGrid1->setCurrentRow(row);
        DBGrid1->selectCurrentRowIfNone();
        if (!ShowMsg(3, QStringLiteral("Hapus Transaksi yang dipilih (%1 record) ?").arg(1)))
            return;
        // The limit has to cover principal, fee and closing fee together: 100,000 with a fee of
        // 2,500 and no closing fee asks for 102,500.
        if (!approved(QStringLiteral("HAPUS_TRANSAKSI_TAB"), QStringLiteral("Permintaan Otorisasi Penghapusan Transaksi Tabungan"),
                      QStringLiteral("Alasan Penghapusan"), QStringLiteral("Penghapusan Transaksi Tabungan a/n:"),
                      QStringLiteral("Penghapusan Transaksi Tabungan"), row, stored.pokok + stored.adm + stored.adm_penutupan))
            return;
        writeLog(QStringLiteral("Hapus Transaksi Browse Tabungan "), row);
        // The plan is read only now, after the dialogs, which may have stood open for a while, so
        // the script is built from the latest rows.
        runSave(savings::DeletionScript(savings::PlanDeletion(id), SystemDate),
                QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(1));
    } catch (const zdb::DbError& e) {
        sGauge1->hide();
        ShowMsg(2, e.message());
        return;
    }
    // Reached whatever the outcome of the save, since the row may be gone even when the server's
    // answer was lost.
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BrowseTransaksiTabungan::bt_posting_jurnalClick()
{
    if (resumePending())
        return;
    if (!hasRows()) {
        ShowMsg(2, kBrowseNoRows);
        return;
    }
    DBGrid1->selectCurrentRowIfNone();
    const QList<int> marked = DBGrid1->selectedRows();
    QList<qint64> ids;
    Amount amount;
    try {
        // Every chosen row is checked, not only the current one: each of
        // them gets its journal posted again.
        for (int row : marked) {
            // The first refusal ends the action for all marked rows. Nothing has been written at
            // this point, so no half-done batch is left behind.
            const rules::TabtransRow stored = savings::ReadTabtransRow(idAt(row));
            if (const auto refusal = rules::PeriodRefusal(BrowseAction::Repost, stored.tgl_trans, SystemDate)) {
                ShowMsg(2, *refusal);
                return;
            }
            if (savings::IsCancelledRow(stored.tabtrans_id)) {
                ShowMsg(2, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..!"));
                return;
            }
            if (const auto refusal = rules::ModuleRefusal(BrowseAction::Repost, stored.modul_id_source, stored.pokok)) {
                ShowMsg(2, *refusal);
                return;
            }
            ids << stored.tabtrans_id;
            // One approval covers the whole batch: a row of 100 and a row of 250 with a fee of 5
            // ask for a limit of 355.
            amount = amount + stored.pokok + stored.adm + stored.adm_penutupan;
        }
        if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(ids.size())))
            return;
        const int row = DBGrid1->currentRow();
        if (!approved(QStringLiteral("REPOSTING_JURNAL_TAB"), QStringLiteral("Permintaan Otorisasi Reposting Transaksi Tabungan"),
                      QStringLiteral("Alasan Reposting"), QStringLiteral("Reposting Transaksi Tabungan a/n:"),
                      QStringLiteral("Reposting Transaksi Tabungan"), row, amount))
            return;
        for (int r : marked)
            writeLog(QStringLiteral("Reposting "), r);
        runSave(savings::RepostScript(savings::PlanRepost(ids)),
                QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(ids.size()));
    } catch (const zdb::DbError& e) {
        sGauge1->hide();
        ShowMsg(2, e.message());
        return;
    }
    DBGrid1->clearSelection();
    bt_refreshClick();
}

// Changes nothing, so it needs neither the pending check nor an approval, and it is judged on the
// listed values instead of the stored row.
void Tfr_BrowseTransaksiTabungan::bt_preview_jurnalClick()
{
    if (!hasRows()) {
        ShowMsg(2, kBrowseNoRows);
        return;
    }
    const int row = DBGrid1->currentRow();
    if (const auto refusal = rules::ModuleRefusal(BrowseAction::Preview, textAt(row, "modul_id_source"),
                                                  Amount::fromText(textAt(row, "pokok")))) {
        ShowMsg(2, *refusal);
        return;
    }
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    previewJournal(QStringLiteral("WHERE  modul_id_source in ('TAB','VXR','ABA')  and trans_id_source=%1")
                       .arg(QuotedStr(QString::number(idAt(row)))));
}
