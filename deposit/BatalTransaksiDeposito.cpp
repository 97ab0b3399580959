/*
 * Turns the shared deposit transaction list into a cancellation screen by adding one button and a
 * lock on the date range. A click passes a refusal check, a question and an authoriser's approval,
 * and a no at any of them ends the action before a script is built. CancellationScript then
 * composes the change for the one stored row, runAction executes it, and the list is read again
 * whether or not that succeeded.
 */
#include "deposit/BatalTransaksiDeposito.h"

#include "core/Messages.h"
#include <QHBoxLayout>
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"

using namespace deposit;
using deposit::rules::StoredRow;

Tfr_BatalTransaksiDeposito::Tfr_BatalTransaksiDeposito(QWidget* parent) : DepositTransactionList(parent, false)
{
    setObjectName(QStringLiteral("fr_BatalTransaksiDeposito"));
    setWindowTitle(QStringLiteral("Pembatalan Transaksi Deposito"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal Transaksi"));
    actions->addWidget(bt_batal);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_BatalTransaksiDeposito::bt_batalClick);
    // A virtual call made inside the base constructor does not reach this class's override, so
    // FormCreate is called here. bt_batal must be set by now, or the override returns before it
    // applies the date lock.
    FormCreate();
    fr_BatalTransaksiDeposito = this;
}

Tfr_BatalTransaksiDeposito::~Tfr_BatalTransaksiDeposito()
{
    if (fr_BatalTransaksiDeposito == this)
        fr_BatalTransaksiDeposito = nullptr;
}

void Tfr_BatalTransaksiDeposito::FormCreate()
{
    DepositTransactionList::FormCreate();
    if (!bt_batal)
        return;  // the constructors' earlier calls
    // The comparison is exact: "YA" disables both dates, while "Ya" or "TIDAK" leaves them open.
    const bool locked = GetParam(QStringLiteral("LOCK_PEMBATALAN_DEP"), QStringLiteral("YA")) == u"YA";
    tgl1->setEnabled(!locked);
    tgl2->setEnabled(!locked);
}

void Tfr_BatalTransaksiDeposito::bt_batalClick()
{
    const int row = DBGrid1->currentRow();
    const std::optional<StoredRow> found = currentRowPassing(&rules::CancelRefusal);
    if (!found)
        return;
    const StoredRow& stored = *found;
    // One transaction at a time.
    DBGrid1->clearSelection();
    // The row number was noted before the selection was cleared, so the record that passed
    // CancelRefusal is current again when chosenRows is read.
    DBGrid1->setCurrentRow(row);
    const QList<int> rows = chosenRows();
    if (!ShowMsg(3, QStringLiteral("Batalkan Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
        return;
    const auto approval = requestApproval(QStringLiteral("Permintaan Otorisasi Pembatalan Transaksi Deposito"),
                                          QStringLiteral("Alasan Pembatalan"), QStringLiteral("BATAL_TRANSAKSI_DEP"),
                                          QStringLiteral("Pembatalan Transaksi Deposito a/n:") + textAt(row, "nama_nasabah"),
                                          requestLines(row, QStringLiteral("Pembatalan Transaksi Deposito"),
                                                       stored.pokok_trans + stored.adm_trans + stored.pajak_trans,
                                                       QStringLiteral("Nama Teller=")));
    if (!approval)
        return;
    QStringList script;
    try {
        script = CancellationScript(stored, *approval, textAt(row, "kode_kantor_rekening"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (runAction(script, 1))
        ShowMsg(1, QStringLiteral("Proses berhasil membatalkan (%1 record) ?").arg(rows.size()));
    DBGrid1->clearSelection();
    bt_refreshClick();
}
