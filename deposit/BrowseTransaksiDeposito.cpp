/*
 * Adds three actions to the shared deposit transaction list: switching the selection mode,
 * deleting a transaction and posting journals again. Both changing actions follow the same path:
 * check the stored rows, ask the user, obtain an approval, build a script, run it through
 * runAction and reload the list. Deletion builds its script from the current row, while posting
 * joins the statements of every chosen row into one script. Statements are executed only at
 * runAction, so a refusal or database error while the script is being built ends the action before
 * that call.
 */
#include "deposit/BrowseTransaksiDeposito.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include <QHBoxLayout>
#include "core/SaveScript.h"
#include "core/WuxosoftVAR.h"

using namespace deposit;
using deposit::rules::StoredRow;

namespace {

// Serves as the object name and is also handed to DeletionScript, so a rename reaches the deletion
// statements too.
const QString kBrowseForm = QStringLiteral("fr_BrowseTransaksiDeposito");

}  // namespace

Tfr_BrowseTransaksiDeposito::Tfr_BrowseTransaksiDeposito(QWidget* parent) : DepositTransactionList(parent, true)
{
    setObjectName(kBrowseForm);
    setWindowTitle(QStringLiteral("Browse Transaksi Deposito"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Hapus Transaksi"));
    // Index 0 puts the mode button ahead of the buttons the base class has placed; the other two
    // go to the end.
    actions->insertWidget(0, bt_cell);
    actions->addWidget(bt_posting_jurnal);
    actions->addWidget(bt_delete);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_BrowseTransaksiDeposito::bt_cellClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiDeposito::bt_posting_jurnalClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_BrowseTransaksiDeposito::bt_deleteClick);
    FormCreate();
    fr_BrowseTransaksiDeposito = this;
}

Tfr_BrowseTransaksiDeposito::~Tfr_BrowseTransaksiDeposito()
{
    if (fr_BrowseTransaksiDeposito == this)
        fr_BrowseTransaksiDeposito = nullptr;
}

void Tfr_BrowseTransaksiDeposito::bt_cellClick()
{
    // Row mode selects whole rows, several at once; cell mode one cell.
    const bool rows = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    // Behaviour and multiple selection change together: leaving row mode also turns multiple
    // selection off, and returning turns it on again.
    DBGrid1->setSelectionBehavior(rows ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(!rows);
}

void Tfr_BrowseTransaksiDeposito::bt_deleteClick()
{
    const int row = DBGrid1->currentRow();
    // With no whole row marked the size is 0 and is raised to 1, since the action then concerns
    // the current row. Three marked rows give 3, which DeleteRefusal takes into account.
    const int selected = std::max<int>(1, int(DBGrid1->selectedRows().size()));
    // The lambda adds the business date, the back-date mode and the selection size to the row's
    // facts, because currentRowPassing supplies only the facts. An empty result ends the action.
    const std::optional<StoredRow> found =
        currentRowPassing([selected](const rules::RowFacts& f) { return rules::DeleteRefusal(f, SystemDate, BackDateMode, selected); });
    if (!found)
        return;
    const StoredRow& stored = *found;
    const QList<int> rows = chosenRows();
    if (!ShowMsg(3, QStringLiteral("Hapus Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
        return;
    const QString name = textAt(row, "nama_nasabah");
    const auto approval = requestApproval(QStringLiteral("Permintaan Otorisasi Penghapusan Transaksi Deposito"),
                                          QStringLiteral("Alasan Penghapusan"), QStringLiteral("HAPUS_TRANSAKSI_DEP"),
                                          QStringLiteral("Penghapusan Transaksi Deposito a/n:") + name,
                                          requestLines(row, QStringLiteral("Penghapusan Transaksi Deposito"),
                                                       stored.pokok_trans + stored.bunga_trans + stored.adm_trans,
                                                       QStringLiteral("Nama User=")));
    if (!approval)
        return;
    QStringList script;
    try {
        // The last argument is one comma-separated line in fixed order: title, transaction id,
        // transaction code, date, account, name and principal with two decimals.
        script = DeletionScript(stored, *approval, kBrowseForm,
                                QStringList{QStringLiteral("Hapus Transaksi Browse Deposito"), QString::number(stored.deptrans_id),
                                            QString::number(stored.my_kode_trans), LongDateId(stored.tgl_trans), stored.no_rekening, name,
                                            stored.pokok_trans.toDisplay(2)}
                                    .join(u','));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (runAction(script, int(rows.size())))
        ShowMsg(1, QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(rows.size()));
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BrowseTransaksiDeposito::bt_posting_jurnalClick()
{
    // The steps below rely on at least one row: stored.first() must not be called on an empty
    // list, and textAt needs a valid current row.
    if (!MyQBrowseDeposito.isActive() || MyQBrowseDeposito.isEmpty() || DBGrid1->currentRow() < 0) {
        // An empty list has no date of the current month either.
        ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
        return;
    }
    const int current = DBGrid1->currentRow();
    const QList<int> rows = chosenRows();
    QList<StoredRow> stored;
    try {
        // Every selected row meets the conditions, not the current one only.
        for (int r : rows) {
            // One refused row stops the whole batch before the user is asked anything. If the
            // third of five rows is refused, none of the five is posted.
            if (const auto refusal = rules::RepostRefusal(ReadRowFacts(idAt(r)), SystemDate)) {
                ShowMsg(2, *refusal);
                return;
            }
            stored << ReadStoredRow(idAt(r));
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
        return;
    // The amount shown to the authoriser is principal, interest and administration fee of the
    // first chosen row: 1,000,000 + 5,000 + 2,000 appears as 1,007,000.
    const StoredRow& first = stored.first();
    const auto approval = requestApproval(QStringLiteral("Permintaan Otorisasi Reposting Transaksi Deposito"),
                                          QStringLiteral("Alasan Reposting"), QStringLiteral("REPOSTING_JURNAL_DEP"),
                                          QStringLiteral("Reposting Transaksi Deposito a/n:") + textAt(current, "nama_nasabah"),
                                          requestLines(current, QStringLiteral("Reposting Transaksi Deposito"),
                                                       first.pokok_trans + first.bunga_trans + first.adm_trans,
                                                       QStringLiteral("Nama User=")));
    if (!approval)
        return;
    QStringList script = NewScript();
    try {
        for (const StoredRow& r : stored) {
            // RepostStatements can still refuse a row that passed the earlier check. The
            // statements already collected from the rows before it are then dropped with the local
            // script.
            const RepostBuild built = RepostStatements(r, approval->approver);
            if (built.refusal) {
                ShowMsg(2, *built.refusal);
                return;
            }
            script << built.statements;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // All rows go into a single runAction call, together with the number of rows the script
    // covers.
    if (runAction(script, int(rows.size())))
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(rows.size()));
    DBGrid1->clearSelection();
    bt_refreshClick();
}
