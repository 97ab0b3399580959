/*
 * Runs the list screen of one kind of account, with search, correction, verification, deletion and
 * balance re-posting. The kind supplies the table names, settings, captions and log texts, so the
 * same code serves several masters. Handlers read the account under the list's cursor, take a
 * record lock on its number, do their writes in one transaction and then read the list again.
 * Editing a single cell goes through the same correction path as the Edit button, and cell_ tells
 * the two apart: it is set only while a cell is being saved.
 */
#include "interbank/AccountMasterList.h"

#include "core/FormTemplate.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "interbank/InterbankScreens.h"
#include "interbank/InterbankTransaction.h"
#include "platform/grid/CellText.h"

using interbank::InOneTransaction;
using interbank::Stmt;

// Starts in the normal mode, with the verification button hidden. Button visibility is also state:
// cell mode and the double click look at it to decide what they may do.
AccountMasterList::AccountMasterList(QWidget* parent, QString& order, const AccountMasterKind& kind)
    : ListPicker(parent, order, kind.menuKey, kind.caption), kind_(kind)
{
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    buttons_->addWidget(sGauge1);
    bt_refresh = addButton(QStringLiteral("bt_refresh"), QStringLiteral("Refresh"));
    bt_edit_suku_bunga = addButton(QStringLiteral("bt_edit_suku_bunga"), QStringLiteral("Suku Bunga"));
    bt_edit_suku_bunga->setToolTip(QStringLiteral("Klik untuk Edit Suku Bunga"));
    bt_Apolo = addButton(QStringLiteral("bt_Apolo"), QStringLiteral("Apolo"));
    bt_cell = addButton(QStringLiteral("bt_cell"), QStringLiteral("Cell Mode"));
    bt_verifikasi = addButton(QStringLiteral("bt_verifikasi"), QStringLiteral("Verifikasi"));
    bt_reposting = addButton(QStringLiteral("bt_reposting"), QStringLiteral("Reposting Saldo"));
    bt_insert = addButton(QStringLiteral("bt_insert"), QStringLiteral("&Insert"));
    bt_edit = addButton(QStringLiteral("bt_edit"), QStringLiteral("&Edit"));
    bt_delete = addButton(QStringLiteral("bt_delete"), QStringLiteral("&Delete"));
    bt_print = addButton(QStringLiteral("bt_print"), QStringLiteral("&Print"));
    bt_close = addButton(QStringLiteral("bt_close"), QStringLiteral("&Close"));
    bt_print->hide();
    bt_verifikasi->hide();
    // The clicks reach the master's own dialogs once it is built.
    connect(bt_search, &QPushButton::clicked, this, [this] { bt_searchClick(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        // One to three characters leave the list as it is, and clearing the box brings back the
        // unsearched list. Spaces at either end do not count towards the four.
        if (Edit1->text().trimmed().size() >= 4 || IsBlank(Edit1->text()))
            bt_searchClick();
    });
    connect(bt_refresh, &QPushButton::clicked, this, [this] { bt_refreshListClick(); });
    connect(bt_insert, &QPushButton::clicked, this, [this] { bt_insertClick(); });
    connect(bt_edit, &QPushButton::clicked, this, [this] { bt_editClick(); });
    connect(bt_delete, &QPushButton::clicked, this, [this] { bt_deleteClick(); });
    connect(bt_verifikasi, &QPushButton::clicked, this, [this] { bt_verifikasiClick(); });
    connect(bt_edit_suku_bunga, &QPushButton::clicked, this, [this] { bt_edit_suku_bungaClick(); });
    connect(bt_reposting, &QPushButton::clicked, this, [this] { bt_repostingClick(); });
    connect(bt_cell, &QPushButton::clicked, this, [this] {
        // Cells are edited only where the screen corrects accounts (its
        // Edit button); in the verification mode cell mode only moves
        // between cells.
        const bool editable = bt_edit->isVisibleTo(this);
        // The field list is given anew before each toggle, so it follows the mode the screen is in
        // at that moment.
        DBGrid1->setCellEditing(editable ? cellFields_ : QStringList{},
                                [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
        cellMode_ = DBGrid1->toggleCellMode(true);
    });
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& message) {
        // saveCell returns an empty text when there is nothing to tell or the message was already
        // shown, so an empty message stays silent here.
        if (!message.isEmpty())
            ShowMsg(2, message);
    });
    // The list is read again after a cell's save, standing on the same account.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, [this](int row) {
        const int column = list_.fieldIndex(QStringLiteral("no_rekening"));
        // The row is checked against the list's length because the list may have become shorter;
        // in that case the search gets an empty account number.
        locate(row < list_.rowCount() ? list_.value(row, column).toString().trimmed() : QString());
    });
    connect(bt_close, &QPushButton::clicked, this, [this] { reject(); });
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        // In the verification mode the Edit button is hidden, so the double click falls through to
        // verification.
        if (bt_edit->isVisible())
            bt_editClick();
        else if (bt_verifikasi->isVisible())
            bt_verifikasiClick();
    });
}

// The widths go to the first three columns by position, so the order of the columns passed in
// matters.
void AccountMasterList::setListColumns(const QVector<zgrid::GridColumn>& columns)
{
    setColumns(columns);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setColumnWidth(0, 130);
    DBGrid1->setColumnWidth(1, 200);
    DBGrid1->setColumnWidth(2, 220);
    resize(1100, 560);
}

// Hiding the Edit button does more than remove it: it makes cell mode read-only and turns the
// double click into verification. Nothing in this class's code here switches back.
void AccountMasterList::SetVerificationMode()
{
    setWindowTitle(kind_.verificationTitle);
    for (QPushButton* b : {bt_reposting, bt_insert, bt_edit, bt_delete, bt_print})
        b->hide();
    bt_verifikasi->show();
}

void AccountMasterList::FormActivate()
{
    Tfr_template::FormActivate();
    applyFilter_ = true;
    bt_searchClick();
}

// The filter and the ORDER macro are both set before the list is opened, since they form part of
// its query. Other handlers call this as their plain reload.
void AccountMasterList::bt_searchClick()
{
    interbank::SetAccountListFilter(list_, office(), searchText(), applyFilter_, kind_.filterSetting);
    list_.setMacro(QStringLiteral("ORDER"), orderClause());
    openList();
}

void AccountMasterList::bt_refreshListClick()
{
    // The status filter comes back with the next activation.
    applyFilter_ = false;
    bt_searchClick();
}

// Any value other than OTOMATIS means manual verification, which freezes verified accounts and
// keeps the maker from verifying.
bool AccountMasterList::otomatis() const { return GetParam(kind_.verifySetting, QStringLiteral("OTOMATIS")) == u"OTOMATIS"; }

// Any value other than Y lifts the restriction on accounts that already have movements.
bool AccountMasterList::lockLive() const { return GetParam(kind_.lockSetting, QStringLiteral("Y")) == u"Y"; }

// The condition is pasted after the account test, so it must be empty or start with AND. It is SQL
// text and must come from constants, not from typed input.
int AccountMasterList::countRows(const QString& rek, const QString& condition) const
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE no_rekening = %3 %4").arg(DbName, kind_.movements, QuotedStr(rek), condition))
        .toInt();
}

// Shows the refusal itself when it returns true, so callers must not show it again. They carry the
// result on as a flag instead of stopping at once.
bool AccountMasterList::lockedByMovements(const QString& rek, const QString& condition, const QString& refusal) const
{
    if (countRows(rek, condition) > 0 && lockLive()) {
        ShowMsg(2, refusal);
        return true;
    }
    return false;
}

// Must run on the connection of the open transaction, because FOR UPDATE holds the row only until
// that transaction ends. An empty result means the account exists and is now locked.
QString AccountMasterList::lockAccountRow(zdb::SqlConnection& c, const QString& rek) const
{
    Stmt lockRow(c, QStringLiteral("SELECT no_rekening FROM %1.") + kind_.table + QStringLiteral(" WHERE no_rekening = :rek FOR UPDATE"));
    lockRow.bindValue(QStringLiteral(":rek"), rek);
    lockRow.openOrThrow();
    return lockRow.isEmpty() ? QStringLiteral("No Rekening tersebut tidak ada") : QString();
}

bool AccountMasterList::hasMovements(zdb::SqlConnection& c, const QString& rek) const
{
    // Rows with my_kode_trans 100 and kode_trans 900 together do not count as movements. COALESCE
    // matters for nulls: with 100 and a null kode_trans the bare comparison would be unknown, and
    // the row would drop out of the count instead of being counted.
    Stmt rows(c, QStringLiteral("SELECT COUNT(*) AS n FROM %1.") + kind_.movements
                     + QStringLiteral(" WHERE no_rekening = :rek AND NOT (COALESCE(my_kode_trans, '') = '100' "
                                      "AND COALESCE(kode_trans, '') = '900')"));
    rows.bindValue(QStringLiteral(":rek"), rek);
    rows.openOrThrow();
    return rows.integer(QStringLiteral("n")) > 0;
}

// Returns true when there is no current row, after telling the user. The handlers call it first
// because everything after it reads from the list's cursor.
bool AccountMasterList::refuseEmpty()
{
    if (!list_.isEmpty() && !list_.eof())
        return false;
    ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
    return true;
}

QString AccountMasterList::current(const char* field) const { return list_.text(QString::fromLatin1(field)).trimmed(); }

// The list is read again before the search for the account, so the position refers to the fresh
// rows.
void AccountMasterList::locate(const QString& no_rekening)
{
    bt_searchClick();
    interbank::LocateAccount(DBGrid1, list_, no_rekening);
}

// Returns nullopt when the cell was saved, otherwise the reason. The reason stays empty for a row
// or field out of range, and for stops whose message was already shown, such as a database error
// caught in runCorrection.
std::optional<QString> AccountMasterList::saveCell(int row, const QString& field, const QString& text)
{
    if (row < 0 || row >= list_.rowCount() || !cellFields_.contains(field))
        return QString();
    // The cursor must move first: the listed value is read from it, and runCorrection takes its
    // account from it.
    list_.setRecNo(row);
    CellChange cell{field, list_.text(field), text, QString(), false};
    // Points at a local variable, so it is valid only during runCorrection and is cleared straight
    // after.
    cell_ = &cell;
    runCorrection();
    cell_ = nullptr;
    if (cell.saved)
        return std::nullopt;
    return cell.refusal;
}

// Compares the stored value with the one the list showed, so that a change saved by someone else
// since the list was read is not overwritten. Needs cell_ to be set.
bool AccountMasterList::cellChangedElsewhere(const QString& rek) const
{
    // The column is one of cellFields_ (a fixed list), never typed text.
    const QString stored = GetSQLValue(QStringLiteral("SELECT %1 FROM %2.%3 WHERE no_rekening = %4")
                                           .arg(cell_->field, DbName, kind_.table, QuotedStr(rek)));
    return stored.trimmed() != cell_->listed.trimmed();
}

// Gets the correction form to the point of saving in one of two ways. From the Edit button the
// user works in the dialog; for a cell the form is not shown, the new text is typed into its field
// and its save is pressed, so the form's own save handling still applies. Either way a Tag of 2
// means the correction was confirmed.
bool AccountMasterList::confirmCorrection(Tfr_template& f, const QString& rek, bool frozen, const TypeCell& typeCell,
                                          const std::function<void()>& pressSave)
{
    if (!cell_) {
        ExecModal(f);
    } else {
        // The view-only account was refused with the message shown before.
        if (frozen)
            return false;
        if (cellChangedElsewhere(rek)) {
            cell_->refusal = kAccountChangedElsewhere;
            return false;
        }
        if (auto refused = typeCell(cell_->field, cell_->text.trimmed(), zgrid::CellTitle(*DBGrid1->queryModel(), cell_->field))) {
            cell_->refusal = *refused;
            return false;
        }
        // A Tag left at 2 would pass for a confirmation even if the save were refused.
        f.setTag(0);
        pressSave();
    }
    return f.Tag() == 2;
}

void AccountMasterList::bt_editClick()
{
    runCorrection();
}

// Shared by the Edit button and saveCell. Neither the closed status nor the movements end it here:
// the first only shows a message, and the second goes to correct() as a flag.
void AccountMasterList::runCorrection()
{
    if (refuseEmpty())
        return;
    const QString rek = current("no_rekening");
    try {
        if (list_.integer(QStringLiteral("status")) == 3)
            ShowMsg(2, kAccountExpired);
        const bool blocked = lockedByMovements(rek, kAccountRealDeposits, kAccountNotCorrectable);
        // The lock object lives until the end of the try block, so the account stays held for the
        // whole of correct(), including the time the dialog is open.
        interbank::HeldRecordLock lock(kind_.lockPrefix + rek);
        if (!lock.held)
            return;
        correct(rek, blocked);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// A verified account is view-only when it has movements that lock it or when verification is
// manual. Verified, without such movements and under automatic verification, it can still be
// corrected; an unverified one is not frozen here even with movements.
bool AccountMasterList::correctionFrozen(bool blocked) const
{
    if (list_.integer(QStringLiteral("verifikasi")) != 1 || !(blocked || !otomatis()))
        return false;
    // When blocked is set, lockedByMovements has already told the user why.
    if (!blocked)
        ShowMsg(2, kAccountVerified);
    return true;
}

// The work returns an empty text on success and the reason otherwise. The log entry is written
// before the transaction starts, so an attempt that is then refused is logged too.
void AccountMasterList::saveCorrection(const QString& rek, const QString& log, const std::function<QString(zdb::SqlConnection&)>& work)
{
    WriteUserLog(kind_.menuKey, true, log);
    const QString refusal = InOneTransaction(work);
    if (cell_) {
        // A cell's list is read again once its editor has closed.
        cell_->saved = refusal.isEmpty();
        if (!refusal.isEmpty())
            cell_->refusal = QStringLiteral("Proses Simpan Gagal...! ") + refusal;
        // Leaves without a message or a reload: the result travels back through cell_ to saveCell,
        // and the list must not change under an open editor.
        return;
    }
    if (!refusal.isEmpty())
        ShowMsg(2, QStringLiteral("Proses Simpan Gagal...! ") + refusal);
    // Runs after a refusal as well, so the list shows what is really stored.
    locate(rek);
}

void AccountMasterList::bt_deleteClick()
{
    if (refuseEmpty())
        return;
    const QString rek = current("no_rekening");
    // The temporary byte array lasts until the end of this statement, which covers the call.
    // Keeping its pointer in a variable first would leave it dangling.
    const QString bank = current(kind_.deleteLogBank.toLatin1().constData());
    try {
        // This test depends on the lock setting; the full count further down does not, so
        // switching the setting off still does not let an account with movements be deleted.
        if (countRows(rek, kAccountDeposits) > 0 && lockLive()) {
            ShowMsg(2, QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dihapus...!"));
            return;
        }
        if (!otomatis() && list_.integer(QStringLiteral("verifikasi")) == 1) {
            ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !"));
            return;
        }
        if (list_.integer(QStringLiteral("status")) == 3) {
            ShowMsg(2, QStringLiteral("Maaf, Rekening tersebut sudah ditutup... !"));
            return;
        }
        interbank::HeldRecordLock lock(kind_.lockPrefix + rek);
        if (!lock.held)
            return;
        // Kept in a variable because the end of the method compares the refusal with it, to show
        // this text without the failure prefix.
        const QString used = QStringLiteral("Data sudah dipakai oleh system (`") + DbName + QStringLiteral("`.`") + kind_.movements
            + QStringLiteral("`), tidak dapat dihapus...!");
        // A first check that spares the user the question. The count inside the transaction is the
        // one that decides, as movements may arrive while the question is open.
        if (countRows(rek, QString()) > 0) {
            ShowMsg(2, used);
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
            return;
        WriteUserLog(kind_.menuKey, true, kind_.deleteLog + rek + QStringLiteral(" bank=") + bank);
        const QString refusal = InOneTransaction([&](zdb::SqlConnection& c) -> QString {
            // A save or movement of the account locks this row before it
            // writes (a drawdown through sp_ABPKunci): with the row held,
            // the count sees every committed movement and none can start
            // until the delete is done.
            Stmt lockRow(c, QStringLiteral("SELECT no_rekening FROM %1.") + kind_.table + QStringLiteral(" WHERE no_rekening = :rek FOR UPDATE"));
            lockRow.bindValue(QStringLiteral(":rek"), rek);
            lockRow.openOrThrow();
            Stmt rows(c, QStringLiteral("SELECT COUNT(*) AS n FROM %1.") + kind_.movements + QStringLiteral(" WHERE no_rekening = :rek"));
            rows.bindValue(QStringLiteral(":rek"), rek);
            rows.openOrThrow();
            if (rows.integer(QStringLiteral("n")) > 0)
                return used;
            Stmt del(c, QStringLiteral("DELETE FROM %1.") + kind_.table + QStringLiteral(" WHERE no_rekening = :rek"));
            del.bindValue(QStringLiteral(":rek"), rek);
            return del.exec() ? QString() : del.errorText();
        });
        if (!refusal.isEmpty())
            ShowMsg(2, refusal == used ? used : QStringLiteral("Proses hapus Gagal...! ") + refusal);
        bt_searchClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Movements and a closed status do not stop verification here; both are handed to askVerification,
// which returns nothing when the user makes no choice.
void AccountMasterList::bt_verifikasiClick()
{
    if (refuseEmpty())
        return;
    const QString rek = current("no_rekening");
    try {
        const bool blocked = lockedByMovements(rek, kAccountDeposits, kAccountNotCorrectable);
        interbank::HeldRecordLock lock(kind_.lockPrefix + rek);
        if (!lock.held)
            return;
        const bool closed = list_.integer(QStringLiteral("status")) == 3;
        if (closed)
            ShowMsg(2, kAccountExpired);
        const std::optional<Verification> chosen = askVerification(blocked, closed);
        if (!chosen)
            return;
        WriteUserLog(kind_.menuKey, true, chosen->log);
        // Read once before the transaction, so the maker and checker rule uses a single value
        // throughout.
        const bool manual = !otomatis();
        const QString refusal = InOneTransaction([&](zdb::SqlConnection& c) -> QString {
            // Locks the row while reading who entered and corrected it, so neither can change
            // between the check and the update below.
            Stmt row(c, QStringLiteral("SELECT userid_input, userid_koreksi FROM %1.") + kind_.table
                            + QStringLiteral(" WHERE no_rekening = :rek FOR UPDATE"));
            row.bindValue(QStringLiteral(":rek"), rek);
            row.openOrThrow();
            if (row.isEmpty())
                return QStringLiteral("No Rekening tersebut tidak ada");
            // Maker and checker: under manual verification whoever entered
            // or last corrected the account does not verify it.
            if (manual && (row.text(QStringLiteral("userid_input")).trimmed() == LoginUserId.trimmed()
                           || row.text(QStringLiteral("userid_koreksi")).trimmed() == LoginUserId.trimmed()))
                return QStringLiteral("Maaf, User yang menginput/mengoreksi data tidak dapat memverifikasi data tersebut...!");
            // The current user is stored as verifier whichever value was chosen.
            Stmt up(c, QStringLiteral("UPDATE %1.") + kind_.table
                           + QStringLiteral(" SET verifikasi = :v, userid_verifikasi = :user WHERE no_rekening = :rek"));
            up.bindValue(QStringLiteral(":v"), chosen->verifikasi);
            up.bindValue(QStringLiteral(":user"), LoginUserId);
            up.bindValue(QStringLiteral(":rek"), rek);
            return up.exec() ? QString() : up.errorText();
        });
        if (!refusal.isEmpty())
            ShowMsg(2, refusal);
        locate(rek);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void AccountMasterList::bt_repostingClick()
{
    if (refuseEmpty())
        return;
    if (list_.integer(QStringLiteral("status")) == 3) {
        ShowMsg(2, QStringLiteral("Maaf, Rekening tersebut sudah ditutup... !"));
        return;
    }
    // The reload is passed as a callback, which leaves its timing to the shared routine; of the
    // kind, only the procedure name is needed.
    interbank::RepostSelectedBalances(DBGrid1, list_, sGauge1, kind_.repostProcedure, [this] { bt_searchClick(); });
}
