/*
 * Lets a user cancel or correct a posted journal picked from the browser's list. Both actions take
 * the same path: copy the selected row, refuse it if it belongs to a module or has reached the
 * cancellation limit, then ask an authoriser. Cancelling then changes the ledger here and
 * refreshes the list. Correcting only records the approval and closes the form, leaving its Tag as
 * the signal for the voucher. The approval dialog takes its input from the shared Batal*
 * variables, so they must be filled before it runs.
 */
#include "ledger/DaftarArsipJurnalUmum.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/WuxosoftVAR.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <memory>

namespace {
const QString kCancelKey = QStringLiteral("BATAL_TRANSAKSI_GL");
}

Tfr_DaftarArsipJurnalUmum::Tfr_DaftarArsipJurnalUmum(QWidget* parent)
    : JournalBrowser(parent, QStringLiteral("fr_DaftarArsipJurnalUmum"), QStringLiteral("Arsip Jurnal Umum"),
                     {QString(), QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"),
                      QStringLiteral("CONCAT('Kantor Pusat ', nama_internal)")})
{
    bt_edit = addAction(QStringLiteral("bt_edit"), QStringLiteral("&Edit"));
    bt_delete = addAction(QStringLiteral("bt_delete"), QStringLiteral("&Delete"));
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_DaftarArsipJurnalUmum::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_DaftarArsipJurnalUmum::bt_deleteClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_DaftarArsipJurnalUmum::DBGrid1DblClick);
    // Set before the connection test, so the pointer is valid even when the constructor returns
    // early.
    fr_DaftarArsipJurnalUmum = this;
    if (!ConnectionUp())
        return;
    BuildOfficeList();
    bt_edit->setVisible(CheckMenuRight(LoginUser, QStringLiteral("fr_EditDaftarArsipJurnalUmum"),
                                       QStringLiteral("Edit Daftar Arsip Jurnal Umum")));
    bt_delete->setVisible(CheckMenuRight(LoginUser, QStringLiteral("fr_HapusDaftarArsipJurnalUmum"),
                                         QStringLiteral("Hapus Daftar Arsip Jurnal Umum")));
}

Tfr_DaftarArsipJurnalUmum::~Tfr_DaftarArsipJurnalUmum()
{
    // A second instance may have taken over the pointer since; clearing it unconditionally would
    // lose that one.
    if (fr_DaftarArsipJurnalUmum == this)
        fr_DaftarArsipJurnalUmum = nullptr;
}

ledger::JournalRef Tfr_DaftarArsipJurnalUmum::selectedJournal() const
{
    // The values are matched to JournalRef by position, so this order must follow the order of its
    // fields.
    return {JournalText("trans_id"),    JournalText("kode_jurnal"),     MyQJurnal.date(QStringLiteral("tgl_trans")),
            JournalText("uraian"),      JournalText("kode_kantor"),     JournalText("modul_id_source"),
            JournalText("trans_id_source")};
}

bool Tfr_DaftarArsipJurnalUmum::mayChange(const ledger::JournalRef& j, const QString& moduleMessage,
                                          const QString& limitMessage)
{
    // Tested first because it needs no query; an empty text means the caller found no objection.
    if (!moduleMessage.isEmpty()) {
        ShowMsg(2, moduleMessage);
        return false;
    }
    int earlier = 0;
    try {
        earlier = ledger::EarlierCancellations(j.trans_id);
    } catch (const zdb::DbError& e) {
        // A count that could not be read refuses the action, as a reached limit does.
        ShowMsg(2, e.message());
        return false;
    }
    if (ledger::rules::CancellationLimitReached(earlier)) {
        ShowMsg(2, limitMessage);
        return false;
    }
    return true;
}

std::optional<ledger::Approval> Tfr_DaftarArsipJurnalUmum::askApproval(const ledger::JournalRef& j,
                                                                        const QString& caption, const QString& action)
{
    // The form must outlive ExecModal: the reason and the authoriser's user_id are read from its
    // widgets and query after it closes.
    auto form = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    form->setWindowTitle(caption);
    // The authoriser's limit is measured against the whole journal.
    BatalNominal = TotalDebet();
    BatalTob = QStringLiteral("O");
    BatalBackDate = false;
    BatalModul = kCancelKey;
    BatalSubject = action + QStringLiteral(" Transaksi Jurnal ") + j.uraian;
    BatalPesan = QStringList{QStringLiteral("Transaksi=") + action + QStringLiteral(" Transaksi Jurnal"),
                             QStringLiteral("Tanggal Transaksi=") + LongDateId(j.tgl_trans),
                             QStringLiteral("Deskripsi=") + j.uraian,
                             QStringLiteral("Jumlah=") + TotalDebet().toDisplay(2),
                             QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    ExecModal(*form);
    // Only Tag 2 counts as approval; any other way of closing the dialog ends the action with
    // nothing written.
    if (form->Tag() != 2)
        return std::nullopt;
    return ledger::Approval{form->alasan->toPlainText(), form->MyQDaftarOtorisasi.text(QStringLiteral("user_id"))};
}

void Tfr_DaftarArsipJurnalUmum::bt_deleteClick()
{
    if (!journalChosen())
        return;
    const ledger::JournalRef j = selectedJournal();
    // Here a blank trans_id_source marks a manual journal, whereas bt_editClick goes by
    // modul_id_source being GL.
    const QString moduleMessage = j.trans_id_source.trimmed().isEmpty()
        ? QString()
        : QStringLiteral("Maaf, anda tidak dapat membatalkan data modul (") + j.modul_id_source
            + QStringLiteral(") di modul Accounting !");
    if (!mayChange(j, moduleMessage, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!")))
        return;
    const std::optional<ledger::Approval> approval =
        askApproval(j, QStringLiteral("Permintaan Otorisasi Pembatalan Transaksi Jurnal"), QStringLiteral("Pembatalan"));
    if (!approval)
        return;
    if (!ShowMsg(3, QStringLiteral("Batalkan transaksi : ") + j.trans_id + QStringLiteral(" ?")))
        return;
    // The books of earlier months stay as they were closed: such a journal
    // is cancelled by a journal of the business date.
    const QDate monthStart(SystemDate.year(), SystemDate.month(), 1);
    try {
        // With a business date of 15 March, monthStart is 1 March: a journal of 28 February gets a
        // mirror journal dated 15 March, one of 1 March is deleted.
        if (j.tgl_trans < monthStart)
            ledger::CancelByMirror(j, *approval, SystemDate, objectName());
        else
            ledger::DeleteJournal(j.trans_id, objectName());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Runs after a failure too, so the list is read again either way.
    bt_filterClick();
}

void Tfr_DaftarArsipJurnalUmum::bt_editClick()
{
    if (!journalChosen())
        return;
    const ledger::JournalRef j = selectedJournal();
    const QString moduleMessage = j.modul_id_source == QStringLiteral("GL")
        ? QString()
        : QStringLiteral("Maaf, anda tidak dapat merubah data modul (") + j.modul_id_source
            + QStringLiteral(") di modul Accounting !");
    if (!mayChange(j, moduleMessage, QStringLiteral("Maaf, Transaksi Perubahan tidak dapat dirubah lagi..!")))
        return;
    const std::optional<ledger::Approval> approval =
        askApproval(j, QStringLiteral("Permintaan Otorisasi Koreksi Transaksi Jurnal"), QStringLiteral("Koreksi"));
    if (!approval)
        return;
    // Without its record the correction does not go ahead.
    if (!ledger::RecordCorrection(j, *approval, SystemDate, objectName()))
        return;
    // Tag 2 is set only while a journal is still selected, but the form closes in both cases.
    if (HasJournal())
        setTag(2);
    accept();
}

void Tfr_DaftarArsipJurnalUmum::DBGrid1DblClick()
{
    // The button's visibility carries the menu right, so a double click does nothing for a user
    // without it. isVisibleTo tests the button's own state, not whether the window is on screen.
    if (bt_edit->isVisibleTo(this))
        bt_editClick();
}
