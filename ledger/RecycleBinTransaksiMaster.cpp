/*
 * Lists deleted journals in the shared journal browser and puts a chosen one back. The constructor
 * gives the browser its table prefix and user groups, ExtraCondition narrows the list, and
 * bt_restoreClick checks, asks, restores and then filters again so that the restored journal drops
 * out of the list.
 */
#include "ledger/RecycleBinTransaksiMaster.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "ledger/JournalStore.h"

Tfr_RecycleBinTransaksiMaster::Tfr_RecycleBinTransaksiMaster(QWidget* parent)
    : JournalBrowser(parent, QStringLiteral("fr_RecycleBinTransaksiMaster"), QStringLiteral("Recycle Bin Transaksi Master"),
                     {QStringLiteral("recycle_bin_"), QStringLiteral("IT;ACCOUNTING;PUSAT"),
                      QStringLiteral("'Kantor Pusat Cabang Utama'")})
{
    bt_restore = addAction(QStringLiteral("bt_restore"), QStringLiteral("&Restore"));
    connect(bt_restore, &QPushButton::clicked, this, &Tfr_RecycleBinTransaksiMaster::bt_restoreClick);
    connect(tgl1, &QDateEdit::dateChanged, this, &Tfr_RecycleBinTransaksiMaster::tgl1Change);
    fr_RecycleBinTransaksiMaster = this;
    if (!ConnectionUp())
        return;
    BuildOfficeList();
    // The slot is already connected, so setting this date also runs tgl1Change.
    tgl1->setDate(SystemDate);
}

Tfr_RecycleBinTransaksiMaster::~Tfr_RecycleBinTransaksiMaster()
{
    // Another instance may have registered itself since; its pointer must stay.
    if (fr_RecycleBinTransaksiMaster == this)
        fr_RecycleBinTransaksiMaster = nullptr;
}

QString Tfr_RecycleBinTransaksiMaster::ExtraCondition() const
{
    // Journals already restored are back in the journal under their own id.
    return QStringLiteral(" AND trans_id NOT IN (SELECT trans_id FROM %1.transaksi_master)").arg(DbName);
}

void Tfr_RecycleBinTransaksiMaster::tgl1Change()
{
    // Keeps the period from running backwards by moving its end along with a later start.
    if (tgl1->date() > tgl2->date())
        tgl2->setDate(tgl1->date());
}

void Tfr_RecycleBinTransaksiMaster::bt_restoreClick()
{
    if (!journalChosen())
        return;
    const QString id = JournalText("trans_id");
    try {
        // The list may be older than the database, so the journal is looked up again before the
        // question.
        if (ledger::JournalExists(id)) {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi sudah diRestore...!"));
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Restore Data Transaksi : ") + id + QStringLiteral(" ?")))
        return;
    ledger::RestoreJournal(id, objectName());
    bt_filterClick();
}
