/*
 * Keeps the blocked amounts of savings accounts, with a paged list of accounts and a dialog for
 * the blocks of one account. The list opens the dialog empty, or on its current row through
 * OpenForAccount, and searches again when the dialog's changed flag is set. In the dialog, each
 * action checks the row and the amounts, asks the user, and hands a statement to save, which runs
 * the script and reloads the rows. The account number field is the shared state: loading, adding
 * and releasing all read the account from it. The checks made here run on figures read earlier,
 * and the routines behind the statements check again under the account's lock.
 */
#include "savings/TransaksiBlokirTabungan.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "platform/grid/GridSql.h"
#include "savings/BlockDialogs.h"
#include "savings/BlockStore.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace savings;
using namespace savings::rules;

namespace {

// Members of these groups, like admin users, may choose among the offices of every branch in the
// account list.
const QString kGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
const QString kClosedMessage = QStringLiteral("Maaf, Rekening tersebut sudah ditutup... !");

// For computed figures: without focus the field is also skipped when the user tabs through the
// screen.
AmountInput* readOnlyAmount(QWidget* parent, const char* name, const QString& caption)
{
    auto* a = new AmountInput(parent, QString::fromLatin1(name), caption);
    a->setReadOnly(true);
    a->setFocusPolicy(Qt::NoFocus);
    return a;
}

// Only the exact value YA grants the right. The answer goes into CorrectionRefusal and
// DeletionRefusal together with the login name.
bool userMayChangeBlocks() { return GetParam(QStringLiteral("TAB_USER_RUBAH_BLOKIR"), QStringLiteral("TIDAK")) == u"YA"; }

}  // namespace

// ---- The block screen of one account

Tfr_EntryTransaksiBlokirTabungan::Tfr_EntryTransaksiBlokirTabungan(QWidget* parent)
    : Tfr_template(parent), MyQBlokir(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryTransaksiBlokirTabungan"));
    setWindowTitle(QStringLiteral("Entry Transaksi Blokir Tabungan"));
    setSizeGripEnabled(true);
    tanggal = entryui::DateBox(this, "tanggal", QStringLiteral("Tanggal"));
    // The date shown is the system date and cannot be edited.
    tanggal->setDate(SystemDate);
    tanggal->setEnabled(false);
    no_rekening = entryui::Edit(this, "no_rekening", QStringLiteral("Nomor Rekening"));
    no_rekening->setReadOnly(true);
    bt_rekening = new QToolButton(this);
    bt_rekening->setObjectName(QStringLiteral("bt_rekening"));
    bt_rekening->setText(QStringLiteral("..."));
    nama_nasabah = entryui::Edit(this, "nama_nasabah", QStringLiteral("Nama Nasabah"));
    nama_nasabah->setReadOnly(true);
    alamat = entryui::Edit(this, "alamat", QStringLiteral("Alamat"));
    alamat->setReadOnly(true);
    saldo_blokir = readOnlyAmount(this, "saldo_blokir", QStringLiteral("Saldo Blokir"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBlokir);
    // The selected rows are what bt_penarikan_kolektifClick releases; the other row actions work
    // on the current row.
    DBGrid1->setMultiSelect(true);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("jenis_blokir"), QStringLiteral("Jenis Blokir")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("tgl_masuk"), QStringLiteral("Tgl Masuk")},
                         {QStringLiteral("tgl_penarikan"), QStringLiteral("Tgl Penarikan")},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount},
                         {QStringLiteral("jumlah_penarikan"), QStringLiteral("Jumlah Penarikan"), zgrid::CellFormat::Amount}});
    jml_blokir = readOnlyAmount(this, "jml_blokir", QStringLiteral("Saldo Blokir Titipan"));
    bt_penarikan_kolektif = ScreenButton(this, "bt_penarikan_kolektif", QStringLiteral("Penarikan Kolektif"));
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_koreksi = ScreenButton(this, "bt_koreksi", QStringLiteral("Koreksi"));
    bt_hapus = ScreenButton(this, "bt_hapus", QStringLiteral("Hapus"));
    bt_penarikan = ScreenButton(this, "bt_penarikan", QStringLiteral("Penarikan"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("&Keluar"));
    // Without an account there is nothing to act on. loadRows, bt_rekeningClick and OpenForAccount
    // enable these buttons later.
    for (QPushButton* b : {bt_penarikan_kolektif, bt_tambah, bt_koreksi, bt_hapus, bt_penarikan})
        b->setEnabled(false);

    auto* head = new QFormLayout;
    head->addRow(QStringLiteral("Tanggal"), tanggal);
    auto* account = new QHBoxLayout;
    account->addWidget(no_rekening);
    account->addWidget(bt_rekening);
    head->addRow(QStringLiteral("Nomor Rekening"), account);
    head->addRow(QStringLiteral("Nama Nasabah"), nama_nasabah);
    head->addRow(QStringLiteral("Alamat"), alamat);
    head->addRow(QStringLiteral("Saldo Blokir"), saldo_blokir);
    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    footer->addWidget(new QLabel(QStringLiteral("Saldo Blokir Titipan"), this));
    footer->addWidget(jml_blokir);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_penarikan_kolektif, bt_tambah, bt_koreksi, bt_hapus, bt_penarikan})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(footer);
    layout->addLayout(buttons);
    resize(1000, 560);

    // user and kode_trans have no grid column but are needed by rowAt to fill a BlockRow. :rek is
    // bound in loadRows, so the query must not be opened before that.
    MyQBlokir.setSql(QStringLiteral("SELECT id, no_rekening, jenis_blokir, keterangan, tgl_masuk, tgl_penarikan, jumlah, "
                                    "jumlah_penarikan, `user`, kode_trans FROM %1.tab_blokir_titipan WHERE no_rekening = :rek "
                                    "ORDER BY id")
                         .arg(DbName));

    connect(bt_rekening, &QToolButton::clicked, this, &Tfr_EntryTransaksiBlokirTabungan::bt_rekeningClick);
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_EntryTransaksiBlokirTabungan::bt_tambahClick);
    connect(bt_koreksi, &QPushButton::clicked, this, &Tfr_EntryTransaksiBlokirTabungan::bt_koreksiClick);
    connect(bt_hapus, &QPushButton::clicked, this, &Tfr_EntryTransaksiBlokirTabungan::bt_hapusClick);
    connect(bt_penarikan, &QPushButton::clicked, this, &Tfr_EntryTransaksiBlokirTabungan::bt_penarikanClick);
    connect(bt_penarikan_kolektif, &QPushButton::clicked, this, &Tfr_EntryTransaksiBlokirTabungan::bt_penarikan_kolektifClick);
    // Closing always goes through reject, so the dialog result says nothing about saved work;
    // callers look at changed instead.
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // A double click must not get round the button: it corrects a row only where bt_koreksi itself
    // could be clicked.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) {
        if (!releaseOnly_ && bt_koreksi->isVisible() && bt_koreksi->isEnabled())
            bt_koreksiClick();
    });
}

// Opens the dialog on a known account. The picker button is disabled so that the dialog stays on
// this account, and the title changes from entry to edit.
void Tfr_EntryTransaksiBlokirTabungan::OpenForAccount(const QString& account, const QString& nama, const QString& alamatText)
{
    setWindowTitle(QStringLiteral("Edit Transaksi Blokir Tabungan"));
    no_rekening->setText(account);
    nama_nasabah->setText(nama);
    alamat->setText(alamatText);
    bt_rekening->setEnabled(false);
    // Needs the account number set above, since loadRows reads it from the field.
    loadRows();
    // Enabled even when the account has no block rows, which happens for a listed account whose
    // tabung row alone carries a blocked amount. The handlers therefore check for a missing row
    // themselves.
    for (QPushButton* b : {bt_penarikan_kolektif, bt_tambah, bt_koreksi, bt_hapus, bt_penarikan})
        b->setEnabled(true);
}

// Narrows the dialog to releases: the single and the collective release stay visible. loadRows may
// still enable the hidden buttons, which does no harm as they cannot be clicked, and the double
// click tests releaseOnly_ as well.
void Tfr_EntryTransaksiBlokirTabungan::SetReleaseOnly()
{
    releaseOnly_ = true;
    setWindowTitle(QStringLiteral("Pembukaan Blokir Cadangan"));
    for (QPushButton* b : {bt_tambah, bt_koreksi, bt_hapus})
        b->hide();
    bt_penarikan->setEnabled(true);
}

// Reads the rows and the stored blocked amount again for the account in the field. It runs after
// every save, successful or not. It only ever enables buttons; disabling them for an account
// without rows is done in bt_rekeningClick.
void Tfr_EntryTransaksiBlokirTabungan::loadRows()
{
    const QString account = no_rekening->text().trimmed();
    MyQBlokir.bindValue(QStringLiteral("rek"), account);
    // When the rows cannot be read, the method stops here and leaves both amounts and the buttons
    // as they were.
    if (!MyQBlokir.open()) {
        ShowMsg(2, MyQBlokir.errorText());
        return;
    }
    Amount total;
    for (int r = 0; r < MyQBlokir.rowCount(); ++r)
        total += Amount::fromText(MyQBlokir.value(r, MyQBlokir.fieldIndex(QStringLiteral("jumlah"))).toString());
    jml_blokir->setAmount(total);
    // An account with rows can have them corrected and released; a first
    // block placed by Tambah offers them too.
    if (!account.isEmpty() && MyQBlokir.rowCount() > 0)
        for (QPushButton* b : {bt_koreksi, bt_hapus, bt_penarikan, bt_penarikan_kolektif})
            b->setEnabled(true);
    // The amount stored with the account is a separate read with its own error handling, so a
    // failure here still leaves the rows on screen. An empty account number shows zero without
    // asking the database.
    try {
        saldo_blokir->setAmount(account.isEmpty() ? Amount() : StoredBlockedAmount(account));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Turns a grid row into a BlockRow, or nothing when the index is outside the rows read, for
// example -1 when no row is current.
std::optional<BlockRow> Tfr_EntryTransaksiBlokirTabungan::rowAt(int r) const
{
    if (r < 0 || r >= MyQBlokir.rowCount())
        return std::nullopt;
    auto field = [&](const char* name) { return MyQBlokir.value(r, MyQBlokir.fieldIndex(QString::fromLatin1(name))); };
    // Fields are fetched by name, so the order in the SELECT is free, but the values here must
    // follow the order of BlockRow's members.
    return BlockRow{field("id").toLongLong(), field("no_rekening").toString(), field("jenis_blokir").toString(),
                    field("keterangan").toString(), field("tgl_masuk").toDate(), Amount::fromText(field("jumlah").toString()),
                    Amount::fromText(field("jumlah_penarikan").toString()), field("user").toString(),
                    field("kode_trans").toString()};
}

std::optional<BlockRow> Tfr_EntryTransaksiBlokirTabungan::currentBlock() const { return rowAt(DBGrid1->currentRow()); }

// The single way by which this dialog writes. All statements passed in go into one script, so
// callers that need several changes to stand or fall together must pass them in one call.
bool Tfr_EntryTransaksiBlokirTabungan::save(const QStringList& statements)
{
    QStringList script = NewScript();
    script << statements;
    SaveOptions options;
    options.errorFirst = true;
    if (!SaveScriptWithRetry(script, objectName(), options)) {
        // Reloaded after a failure too, because the rows may have been changed elsewhere since
        // they were read, and the user should decide on current ones.
        loadRows();
        return false;
    }
    // Tells the list that opened this dialog to search again. It is never set back, so one
    // successful save is enough even if later ones fail.
    changed = true;
    loadRows();
    return true;
}

void Tfr_EntryTransaksiBlokirTabungan::bt_rekeningClick()
{
    Tfr_DaftarTabungan picker(this);
    // Cleared before the picker is shown, so that the 2 tested below can only come from the picker
    // itself.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() == 2 && !picker.MyQTabung.isEmpty()) {
        const zdb::SqlQuery& t = picker.MyQTabung;
        // An account is taken only when verifikasi is 1 and status is not 3. A refused choice
        // returns before the fields are touched, so the previous account stays with its rows.
        if (t.text(QStringLiteral("verifikasi")).trimmed() != u"1" || t.text(QStringLiteral("status")).trimmed() == u"3") {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi atau sudah ditutup...!"));
            return;
        }
        no_rekening->setText(t.text(QStringLiteral("no_rekening")));
        nama_nasabah->setText(t.text(QStringLiteral("nama_nasabah")));
        alamat->setText(t.text(QStringLiteral("alamat")));
    }
    // Also reached when the picker was left without a choice; the account already in the field is
    // then simply read again.
    loadRows();
    if (no_rekening->text().trimmed().isEmpty())
        return;
    bt_tambah->setEnabled(true);
    // Sets the buttons both ways, since the previous account may have had rows and this one none.
    // In release-only mode the single release stays enabled even without rows, and a click then
    // answers with DataKosongMessage.
    const bool rows = MyQBlokir.rowCount() > 0;
    for (QPushButton* b : {bt_koreksi, bt_hapus, bt_penarikan, bt_penarikan_kolektif})
        b->setEnabled(rows || (releaseOnly_ && b == bt_penarikan));
}

// Places a new block on the account in the field, after the dialog has been confirmed and the
// balance found sufficient.
void Tfr_EntryTransaksiBlokirTabungan::bt_tambahClick()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    Tfr_EntryDataBlokir dialog(this);
    dialog.setWindowTitle(QStringLiteral("Tambah Data Blokir"));
    try {
        dialog.tgl_masuk->setDate(SystemDate);
        dialog.saldo_akhir->setAmount(SavingsBalanceAt(account, SystemDate));
        // Reset last, after the fields are filled, so that the filling itself does not leave the
        // dialog marked as changed.
        dialog.changed = false;
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return;
        // The balance may be blocked to the last unit: with 1000 on the account and 300 blocked, a
        // further 700 passes because 1000 is not less than 1000, while 701 is refused.
        const Amount amount = dialog.jumlah->amount();
        // Checked again on what the account holds now; the routine checks
        // once more under the account's lock.
        if (SavingsBalanceAt(account, SystemDate) < StoredBlockedAmount(account) + amount) {
            ShowMsg(2, SaldoKurangMessage);
            return;
        }
        save({PlaceBlockStatement(account, dialog.tgl_masuk->date(), dialog.cb_jenis_blokir->currentText(),
                                  dialog.keterangan->toPlainText(), amount, LoginUser, dialog.cb_blokir_adm->isChecked())});
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Corrects the current row. Whether this user may touch it is settled before the dialog opens, and
// the new amount is judged only after it is confirmed.
void Tfr_EntryTransaksiBlokirTabungan::bt_koreksiClick()
{
    const auto row = currentBlock();
    // A missing row is passed on as a null pointer, so one call covers both no row and no right.
    // The code below dereferences row and relies on a refusal for the null case.
    if (const auto refusal = CorrectionRefusal(row ? &*row : nullptr, userMayChangeBlocks(), LoginUser)) {
        ShowMsg(2, *refusal);
        return;
    }
    Tfr_EntryDataBlokir dialog(this);
    dialog.setWindowTitle(QStringLiteral("Edit Data Blokir"));
    try {
        dialog.tgl_masuk->setDate(row->tgl_masuk);
        dialog.keterangan->setPlainText(row->keterangan);
        dialog.cb_jenis_blokir->setCurrentText(row->jenis_blokir);
        dialog.jumlah->setAmount(row->jumlah);
        dialog.saldo_akhir->setAmount(SavingsBalanceAt(row->no_rekening, SystemDate));
        dialog.changed = false;
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return;
        const Amount amount = dialog.jumlah->amount();
        // The amount is judged against the row as it was read before the dialog opened, not
        // against a fresh read.
        if (const auto refusal = CorrectedAmountRefusal(*row, amount)) {
            ShowMsg(2, *refusal);
            return;
        }
        save({CorrectBlockStatement(row->id, SystemDate, dialog.cb_jenis_blokir->currentText(), dialog.keterangan->toPlainText(),
                                    amount, LoginUser)});
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Deletes the current row. The question comes after the refusal check, so the user is asked only
// about a row that may be deleted.
void Tfr_EntryTransaksiBlokirTabungan::bt_hapusClick()
{
    const auto row = currentBlock();
    if (const auto refusal = DeletionRefusal(row ? &*row : nullptr, userMayChangeBlocks(), LoginUser)) {
        ShowMsg(2, *refusal);
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin ingin menghapus data ini ?")))
        return;
    save({DeleteBlockStatement(row->id, LoginUser)});
}

// Fills and runs the release dialog for both kinds of release. The texts come from one described
// row and the amounts from figures, which hold one row's numbers or the sums of several. The
// dialog belongs to the caller, who reads the date, text and otorisator from it after a true
// result. True means the dialog ended with Tag 2.
bool Tfr_EntryTransaksiBlokirTabungan::askRelease(Tfr_EntryPenarikanBlokir& dialog, const BlockRow& described,
                                                  const CollectiveFigures& figures, int kolek)
{
    // A release always takes the whole outstanding amount.
    dialog.tgl_penarikan->setDate(SystemDate);
    dialog.jenis_blokir->setText(described.jenis_blokir);
    dialog.keterangan->setPlainText(QStringLiteral("Penarikan ") + described.keterangan);
    dialog.jumlah->setAmount(figures.jumlah);
    dialog.jumlah_ditarik->setAmount(figures.ditarik);
    // The releasable amount is shown as the limit and also proposed as the amount to release.
    dialog.jumlah_bisa_ditarik->setAmount(figures.releasable());
    dialog.jumlah_penarikan->setAmount(figures.releasable());
    // Account, holder and loan class are plain members of the dialog and not input fields; they
    // must be set before ExecModal.
    dialog.no_rekening = no_rekening->text().trimmed();
    dialog.nama_nasabah = nama_nasabah->text();
    dialog.alamat = alamat->text();
    dialog.kolek = kolek;
    dialog.changed = false;
    ExecModal(dialog);
    return dialog.Tag() == 2;
}

// Looks for a loan linked to the account and tells the user its class. The message informs and
// does not stop the release. The class is returned for the release dialog, with 0 standing for no
// linked loan.
int Tfr_EntryTransaksiBlokirTabungan::loanClassCheck()
{
    const auto loan = LinkedLoanOf(no_rekening->text().trimmed(), SystemDate);
    if (!loan)
        return 0;
    ShowMsg(1, LoanClassMessage(loan->no_rekening, loan->kolek));
    return loan->kolek;
}

// Releases the current row. The loan message comes first and so appears even if the release is
// then refused.
void Tfr_EntryTransaksiBlokirTabungan::bt_penarikanClick()
{
    const auto row = currentBlock();
    if (!row) {
        ShowMsg(2, DataKosongMessage);
        return;
    }
    try {
        const int kolek = loanClassCheck();
        // The blocked amount used here is the one on screen, as loadRows last read it from the
        // account.
        if (const auto refusal = ReleaseRefusal(&*row, saldo_blokir->amount())) {
            ShowMsg(2, *refusal);
            return;
        }
        Tfr_EntryPenarikanBlokir dialog(this);
        // The single row's own numbers take the place of the sums that a collective release
        // passes.
        if (!askRelease(dialog, *row, {row->jumlah, row->jumlah_penarikan}, kolek))
            return;
        const Amount amount = dialog.jumlah_penarikan->amount();
        // The amount is read back from the dialog and compared with what was outstanding on the
        // row before the dialog opened.
        if (const auto refusal = ReleaseAmountRefusal(row->outstanding(), amount)) {
            ShowMsg(2, *refusal);
            return;
        }
        save({ReleaseBlockStatement(row->id, dialog.tgl_penarikan->date(), dialog.keterangan->toPlainText(), amount,
                                    dialog.otorisator)});
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Releases all selected rows with one dialog and one script. The date, the text and the otorisator
// entered there are used for each of them.
void Tfr_EntryTransaksiBlokirTabungan::bt_penarikan_kolektifClick()
{
    if (MyQBlokir.rowCount() == 0) {
        ShowMsg(2, DataKosongMessage);
        return;
    }
    std::vector<BlockRow> selected;
    // Rows are copied out of the query first, since the statements are built only after the dialog
    // closes. An index without a row behind it is dropped.
    for (int r : DBGrid1->selectedRows())
        if (const auto row = rowAt(r))
            selected.push_back(*row);
    // The checks and the dialog work on the sums over the selection, not on single rows.
    const CollectiveFigures figures = SumOfSelected(selected);
    if (const auto refusal = CollectiveRefusal(figures, saldo_blokir->amount())) {
        ShowMsg(2, *refusal);
        return;
    }
    try {
        const int kolek = loanClassCheck();
        Tfr_EntryPenarikanBlokir dialog(this);
        // The description is opened for editing here because it will stand for several blocks; a
        // single release leaves the field as the dialog sets it up.
        dialog.keterangan->setReadOnly(false);
        // Kind and description are taken from the last selected row, only as a starting text,
        // while the amounts are those of the whole selection.
        if (!askRelease(dialog, selected.back(), figures, kolek))
            return;
        // Each row's whole outstanding amount, as the routine finds it under
        // the account's lock: a row released meanwhile stops the whole save.
        QStringList statements;
        // Rows already released in full may be part of the selection; they get no statement.
        // std::nullopt leaves the amount to the routine.
        for (const BlockRow& r : selected)
            if (!r.fullyReleased())
                statements << ReleaseBlockStatement(r.id, dialog.tgl_penarikan->date(), dialog.keterangan->toPlainText(),
                                                    std::nullopt, dialog.otorisator);
        // save has already reloaded the rows either way, so only the success message is left to
        // do.
        if (save(statements))
            ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---- The list of accounts with blocks

Tfr_TransaksiBlokirTabungan::Tfr_TransaksiBlokirTabungan(QWidget* parent)
    : Tfr_template(parent), MyQLapKodeKantor(MainConnection()), MyQTabungan(MainConnection())
{
    setObjectName(QStringLiteral("fr_TransaksiBlokirTabungan"));
    setWindowTitle(QStringLiteral("Transaksi Blokir Tabungan"));
    setSizeGripEnabled(true);
    // The controls must exist before FormCreate fills them, because it returns early while
    // cb_kantor is null.
    buildControls();
    FormCreate();
    // Makes this screen reachable through the shared pointer once it is fully set up.
    fr_TransaksiBlokirTabungan = this;
}

// Creates the controls, the two statements and the pager. No data is read here: the WHERE macros
// are filled in FormCreate and bt_searchClick.
void Tfr_TransaksiBlokirTabungan::buildControls()
{
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Kode Kantor"));
    cb_kantor->setMinimumWidth(240);
    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("<no rekening> atau <nama nasabah>"));
    Edit1->setPlaceholderText(QStringLiteral("<no rekening> atau <nama nasabah>"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Cari"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQTabungan);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Tabungan"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_blokir"), QStringLiteral("Saldo Blokir"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_titipan"), QStringLiteral("Saldo Titipan"), zgrid::CellFormat::Amount},
                         {QStringLiteral("last_update"), QStringLiteral("Last Update")},
                         {QStringLiteral("status"), QStringLiteral("Status")}});
    DBGrid1->setSearchBox(Edit1);
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_reposting = ScreenButton(this, "bt_reposting", QStringLiteral("Reposting"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(cb_kantor);
    top->addSpacing(20);
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_insert);
    buttons->addWidget(bt_edit);
    buttons->addWidget(bt_reposting);
    buttons->addStretch(1);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(1100, 600);

    // &WHERE is replaced in FormCreate, with nothing or with the user's own branch.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi FROM "
                                           "%1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));
    // The blocks are summed per account in the subquery, so an account with several blocks still
    // gives one row. Blocks of 500 with 200 released and of 300 with none released give a
    // saldo_titipan of 600. An account without blocks finds no match, which IFNULL turns into 0,
    // and last_update is the latest tgl_masuk.
    MyQTabungan.setSql(QStringLiteral(
                           "SELECT tb.no_rekening, CONCAT(IFNULL(ns.nama_nasabah, ''), IF(IFNULL(tb.type_join, '') <> '', "
                           "CONCAT(' JOIN ', tb.type_join, ' ', IFNULL(ns2.nama_nasabah, '')), '')) AS nama_nasabah, "
                           "IFNULL(ns.alamat, '') AS alamat, tb.saldo_akhir, IFNULL(tb.saldo_blokir, 0) AS saldo_blokir, "
                           "IFNULL(b.titipan, 0) AS saldo_titipan, b.last_update, tb.status FROM %1.tabung tb "
                           "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
                           "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = tb.nasabah_id_join "
                           "LEFT JOIN (SELECT no_rekening, SUM(jumlah - jumlah_penarikan) AS titipan, MAX(tgl_masuk) AS last_update "
                           "FROM %1.tab_blokir_titipan GROUP BY no_rekening) b ON b.no_rekening = tb.no_rekening "
                           "&WHERE ORDER BY tb.no_rekening &LIMIT")
                           .arg(DbName));
    // The pager gets the opening of the query as a function, so a failed read is reported here and
    // the pager learns of it through false.
    pager_ = new GridPager(DBGrid1, MyQTabungan, offset_, [this] {
        if (MyQTabungan.open())
            return true;
        ShowMsg(2, MyQTabungan.errorText());
        return false;
    });

    connect(bt_search, &QPushButton::clicked, this, &Tfr_TransaksiBlokirTabungan::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_TransaksiBlokirTabungan::bt_searchClick);
    // activated is sent for a choice made by the user, not when code selects an entry, so
    // preselecting the office in FormCreate does not start a search.
    connect(cb_kantor, &QComboBox::activated, this, [this](int) { bt_searchClick(); });
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_TransaksiBlokirTabungan::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_TransaksiBlokirTabungan::bt_editClick);
    connect(bt_reposting, &QPushButton::clicked, this, &Tfr_TransaksiBlokirTabungan::bt_repostingClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) { bt_editClick(); });
}

// Fills the office list and sets what depends on the user. Without a connection it stops after the
// message, and the office list stays unfilled.
void Tfr_TransaksiBlokirTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    try {
        // Admins and members of kGroups see all offices; other users see those whose kode_cabang
        // equals their own. The macro has to be set before FillLookup reads the query.
        const bool everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kGroups);
        MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"),
                                  everyOffice ? QString()
                                              : QStringLiteral("WHERE kode_cabang = %1").arg(QuotedStr(LoginKodeCabang)));
        entryui::FillLookup(cb_kantor, MyQLapKodeKantor);
        entryui::SelectKey(cb_kantor, LoginKodeKantor);
        // The button is shown to a smaller circle than the full office list: admin users and the
        // IT group.
        bt_reposting->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")));
        // Set before the first search, which FormActivate starts.
        pager_->pageSize = MaxLimitRows();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Searches on each activation, so the list returns to its first page with amounts read afresh.
void Tfr_TransaksiBlokirTabungan::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// Builds the condition from the office and the search text, then loads the first page. An account
// is listed if its stored blocked amount or the sum of its open blocks is not zero, so accounts
// where the two disagree appear as well.
void Tfr_TransaksiBlokirTabungan::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    ApplySessionLook(DBGrid1);
    QString where = QStringLiteral("WHERE (IFNULL(tb.saldo_blokir, 0) <> 0 OR IFNULL(b.titipan, 0) <> 0) AND tb.kode_kantor = :kantor");
    MyQTabungan.bindValue(QStringLiteral("kantor"), entryui::KeyOf(cb_kantor));
    const QString text = Edit1->text().trimmed();
    // :cari is bound only when the condition contains it. Closed accounts, status 3, are left out
    // only while searching by text; without a text they are listed if they still carry a blocked
    // amount.
    if (!text.isEmpty()) {
        where += QStringLiteral(" AND tb.status <> 3 AND (tb.no_rekening LIKE :cari OR ns.nama_nasabah LIKE :cari)");
        MyQTabungan.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    // The condition and its values must be in place before the pager loads, since the load opens
    // the query.
    MyQTabungan.setMacro(QStringLiteral("WHERE"), where);
    pager_->load(0);
}

// Opens the block dialog without an account, so the user picks one there. The list is read again
// only if something was saved.
void Tfr_TransaksiBlokirTabungan::bt_insertClick()
{
    Tfr_EntryTransaksiBlokirTabungan screen(this);
    ExecModal(screen);
    if (screen.changed)
        bt_searchClick();
}

void Tfr_TransaksiBlokirTabungan::bt_editClick()
{
    if (ShowMsg(3, QStringLiteral("Apakah ingin Reposting Saldo Blokir?")))
        bt_repostingClick();
    if (MyQTabungan.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    // A closed account may stand in the list when no text was searched for, so it is turned away
    // here, before the dialog opens.
    if (MyQTabungan.text(QStringLiteral("status")).trimmed() == u"3") {
        ShowMsg(2, kClosedMessage);
        return;
    }
    Tfr_EntryTransaksiBlokirTabungan screen(this);
    screen.OpenForAccount(MyQTabungan.text(QStringLiteral("no_rekening")), MyQTabungan.text(QStringLiteral("nama_nasabah")),
                          MyQTabungan.text(QStringLiteral("alamat")));
    ExecModal(screen);
    if (screen.changed)
        bt_searchClick();
}

// Brings the blocked amount stored with the account back in line with its blocks. When both agree
// it ends without a message; with 500 stored and 300 outstanding it asks whether to correct the
// account.
void Tfr_TransaksiBlokirTabungan::bt_repostingClick()
{
    if (MyQTabungan.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    // Kept as a copy, because the messages and the save below come before the list is read again.
    const QString account = MyQTabungan.text(QStringLiteral("no_rekening"));
    try {
        if (StoredBlockedAmount(account) == OutstandingBlocks(account))
            return;
        if (!ShowMsg(3, QStringLiteral("Saldo Rekening ini tidak balance...!, perbaiki ?")))
            return;
        // The status is looked up in tabung at this moment, since the list may have been read
        // before the account was closed.
        if (LookupText(DbName + QStringLiteral(".tabung"), QStringLiteral("no_rekening"), account, QStringLiteral("status")).trimmed()
            == u"3") {
            ShowMsg(2, kClosedMessage);
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        // If the comparison or the status could not be read, nothing is written.
        return;
    }
    QStringList script = NewScript();
    script << RepostBlockedStatement(account);
    // The search afterwards shows the corrected amount, and drops the account from the list if
    // both amounts are now zero.
    if (SaveScriptWithRetry(script, objectName()))
        bt_searchClick();
}
