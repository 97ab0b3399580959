/*
 * Keeps the master records of cost reserves and amortisation: a searchable list of active rows in
 * acc_cadangan_amortisasi, with insert, edit and delete. FormCreate prepares the office choice and
 * order, and bt_searchClick turns office and search text into the WHERE macro and reopens the
 * query. Insert and edit fill the same dialog, and assignments turns it into the SET list for both
 * statements. Edit and delete work on the query's current row under a record lock, and
 * lockedByProcessing decides whether that row may still be changed. After a save the list is
 * reloaded first and locate then finds the row again.
 */
#include "cash/MasterDataCadanganAmortisasiBiaya.h"

#include "cash/EntryCadanganAmortisasiBiaya.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

// One name for the object, the user log and SaveScriptWithRetry, so entries from this screen carry
// the same source.
const QString kCostReserveForm = QStringLiteral("fr_MasterDataCadanganAmortisasiBiaya");

}  // namespace

Tfr_MasterDataCadanganAmortisasiBiaya::Tfr_MasterDataCadanganAmortisasiBiaya(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kCostReserveForm);
    setWindowTitle(QStringLiteral("Data Master Cadangan dan Amortisasi Biaya"));
    setSizeGripEnabled(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    MyQMasterData.setObjectName(QStringLiteral("MyQMasterData"));
    MyQMasterData.setConnection(MainConnection());
    // DATE() drops the time of the last processing for display and leaves NULL as NULL, which
    // lockedByProcessing relies on. Columns without a grid heading, such as cost_center and the
    // two account codes, are fetched because the edit dialog is filled from this query.
    MyQMasterData.setSql(QStringLiteral("SELECT id, kode_trans, kode_kantor, cost_center, keterangan_trans, kode_perk_debet, kode_perk_kredit, "
                                        "nominal, tgl_mulai, tgl_selesai, DATE(tgl_proses_terakhir) AS tgl_proses_terakhir, flg_aktif "
                                        "FROM %1.acc_cadangan_amortisasi "
                                        "&WHERE &ORDER")
                             .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQMasterData);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("keterangan_trans"), QStringLiteral("Keterangan")},
                         {QStringLiteral("nominal"), QStringLiteral("Nominal"), zgrid::CellFormat::Amount},
                         {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl Mulai")},
                         {QStringLiteral("tgl_selesai"), QStringLiteral("Tgl Selesai")},
                         {QStringLiteral("tgl_proses_terakhir"), QStringLiteral("Tgl Proses")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("flg_aktif"), QStringLiteral("Flag Aktif")}});
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    // Section 1 is keterangan_trans, counted from zero in the setColumns order.
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_edit->setToolTip(QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(Edit1, 1);
    search->addWidget(bt_search);
    search->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    search->addWidget(cb_kantor);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_insert, bt_edit, bt_delete, bt_refresh, bt_cell, bt_close}));
    resize(980, 540);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataCadanganAmortisasiBiaya::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataCadanganAmortisasiBiaya::bt_searchClick);
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_MasterDataCadanganAmortisasiBiaya::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataCadanganAmortisasiBiaya::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataCadanganAmortisasiBiaya::Edit1Change);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataCadanganAmortisasiBiaya::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataCadanganAmortisasiBiaya::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataCadanganAmortisasiBiaya::bt_deleteClick);
    // A double click is a shortcut for the Edit button and follows its visibility, so hiding the
    // button closes this way in as well.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) {
        if (bt_edit->isVisible())
            bt_editClick();
    });
    connect(bt_cell, &QPushButton::clicked, this, [this] {
        const bool rowMode = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
        DBGrid1->setSelectionBehavior(rowMode ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    });
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    // Last step on purpose: FormCreate needs the grid and the office list, and the connections are
    // already in place by then.
    FormCreate();
}

void Tfr_MasterDataCadanganAmortisasiBiaya::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    DBGrid1->setLook(SessionGridLook());
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    const bool everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    try {
        // A failure here is told but does not stop the set-up, so the consolidated entry and the
        // sort order below are still put in place.
        savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Added after the offices are filled in and before the start index is looked up, because it
    // moves the offices down by one. An office first at 0 is then found at 1.
    cb_kantor->insertItem(0, QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
    // Logins with access to all offices start on the consolidated entry, others on their own
    // office. findData gives -1 for a code that is not listed, and std::max turns that into 0.
    cb_kantor->setCurrentIndex(everyOffice ? 0 : std::max(0, cb_kantor->findData(LoginKodeKantor)));
    // Grid order text, marked column 0 and ORDER macro describe the same order, newest id first;
    // change them together.
    DBGrid1->setOrderText(QStringLiteral("id DESC"));
    DBGrid1->setSortColumn(0);
    MyQMasterData.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY id DESC"));
}

void Tfr_MasterDataCadanganAmortisasiBiaya::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// Searches while typing from four characters on, and when the box becomes empty, which brings the
// full list back. "sew" waits, "sewa" searches, and " sew " still counts as three because the text
// is trimmed. Shorter texts can be searched with Enter or the button.
void Tfr_MasterDataCadanganAmortisasiBiaya::Edit1Change()
{
    const int n = int(Edit1->text().trimmed().size());
    if (n == 0 || n >= 4)
        bt_searchClick();
}

// Starts from active rows and narrows by AND. Office 001 with the text "sewa" gives flg_aktif=1,
// kode_kantor='001' and a match on keterangan_trans. A record saved with the active box unticked
// therefore drops out of this list at the next reload.
void Tfr_MasterDataCadanganAmortisasiBiaya::bt_searchClick()
{
    QString where = QStringLiteral("WHERE flg_aktif=1");
    // The item data "*" stands for the consolidated entry and adds no office condition.
    const QString office = cb_kantor->currentData().toString();
    if (office != u"*")
        where += QStringLiteral(" AND kode_kantor=") + QuotedStr(office);
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty())
        where += QStringLiteral(" AND ") + zgrid::likeCondition(QStringLiteral("keterangan_trans"), text, zgrid::LikeMatch::ContainsLiteral, QuotedStr);
    MyQMasterData.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQMasterData.open())
        ShowMsg(2, MyQMasterData.errorText());
}

// Walks the loaded rows and compares ids as text. Without a match, for instance when the filter
// excludes the row or the id is still "NEW", the grid's current row is not touched.
void Tfr_MasterDataCadanganAmortisasiBiaya::locate(const QString& id)
{
    const int column = MyQMasterData.fieldIndex(QStringLiteral("id"));
    for (int r = 0; r < MyQMasterData.rowCount(); ++r)
        if (MyQMasterData.value(r, column).toString() == id)
            DBGrid1->setCurrentRow(r);
}

// Yields column=value pairs that fit both INSERT ... SET and UPDATE ... SET, so a column added
// here reaches both statements. It also means that an edit rewrites create_date and create_by with
// the current date and user. tgl_proses_terakhir is left out, so saving does not disturb the
// processing mark. Account codes are trimmed, the description is stored as typed.
QStringList Tfr_MasterDataCadanganAmortisasiBiaya::assignments(const Tfr_EntryCadanganAmortisasiBiaya& d) const
{
    return {QStringLiteral("`kode_trans`=") + QuotedStr(d.cb_jenis->currentData().toString()),
            QStringLiteral("`kode_kantor`=") + QuotedStr(d.cb_kode_kantor->currentData().toString()),
            QStringLiteral("`cost_center`=") + QuotedStr(d.cb_cost_center->currentData().toString()),
            QStringLiteral("`keterangan_trans`=") + QuotedStr(d.keterangan_trans->text()),
            QStringLiteral("`kode_perk_debet`=") + QuotedStr(d.kd_perk_debet->text().trimmed()),
            QStringLiteral("`kode_perk_kredit`=") + QuotedStr(d.kd_perk_kredit->text().trimmed()),
            QStringLiteral("`nominal`=") + savingsui::AmountOf(d.jml_nominal).toSql(2),
            QStringLiteral("`tgl_mulai`=") + SqlDate(d.tgl_mulai->date()),
            QStringLiteral("`tgl_selesai`=") + SqlDate(d.tgl_selesai->date()),
            QStringLiteral("`create_date`=") + SqlDate(SystemDate),
            QStringLiteral("`create_by`=") + QString::number(LoginUserId.toLongLong()),
            QStringLiteral("`flg_aktif`=") + (d.chk_flg_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))};
}

void Tfr_MasterDataCadanganAmortisasiBiaya::bt_insertClick()
{
    auto d = std::make_unique<Tfr_EntryCadanganAmortisasiBiaya>(this);
    d->setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    // A placeholder until the database has assigned an id. It stays when the save fails, and
    // locate then matches nothing.
    d->no_id->setText(QStringLiteral("NEW"));
    // Picks the first kind if there is one; -1 leaves an empty combo without a selection.
    d->cb_jenis->setCurrentIndex(d->cb_jenis->count() > 0 ? 0 : -1);
    d->MarkFieldsFilled();
    d->setTag(0);
    ExecModal(*d);
    if (d->Tag() != 2)
        return;
    // Written before the insert, so the id in this log line is still "NEW" and the description is
    // what identifies the entry.
    WriteUserLog(kCostReserveForm, true, QStringLiteral("Tambah ") + windowTitle() + QStringLiteral(" id=") + d->no_id->text()
                                  + QStringLiteral(" keterangan=") + d->keterangan_trans->text());
    // The id is the one the insert itself got, read back on the same session.
    QStringList script = NewScript();
    // The capture has to follow the INSERT directly, since a further insert into a table with an
    // automatic id would change LAST_INSERT_ID(). Both values go through one arg() call, so a
    // percent sign in the description is not taken for a marker.
    script << QStringLiteral("INSERT INTO %1.`acc_cadangan_amortisasi` SET %2;").arg(DbName, assignments(*d).join(QStringLiteral(", ")))
           << QStringLiteral("SET @zentara_cab_id = LAST_INSERT_ID();");
    SaveOptions options;
    options.errorFirst = true;
    if (SaveScriptWithRetry(script, kCostReserveForm, options)) {
        try {
            // User variables belong to the database session, so this reads the value set by the
            // script on the same connection. If the read fails, the record is saved all the same
            // and just the jump to its row is lost.
            d->no_id->setText(GetSQLValue(QStringLiteral("SELECT @zentara_cab_id AS hasil")));
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
    }
    // Reload before locate: the new row is not in the query until it has been reopened.
    bt_searchClick();
    locate(d->no_id->text());
}

// Both conditions must hold: the row has been processed at least once and LOCK_CAB_LIVE is "Y". A
// row without a processing date stays editable whatever the parameter says, and the parameter is
// not even read for it.
bool Tfr_MasterDataCadanganAmortisasiBiaya::lockedByProcessing() const
{
    return !MyQMasterData.isNull(QStringLiteral("tgl_proses_terakhir"))
        && GetParam(QStringLiteral("LOCK_CAB_LIVE"), QStringLiteral("Y")) == u"Y";
}

// A processed row can still be opened, but just for viewing. From a successful LockRecord to
// UnlockRecord there is no return, and a new early exit in between has to release the lock itself.
void Tfr_MasterDataCadanganAmortisasiBiaya::bt_editClick()
{
    zdb::SqlQuery& q = MyQMasterData;
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    const QString id = q.text(QStringLiteral("id"));
    // Id 17 gives the key CAB17. bt_deleteClick builds its key the same way, which is what makes
    // an edit and a delete of one record exclude each other.
    const QString key = QStringLiteral("CAB") + id;
    auto d = std::make_unique<Tfr_EntryCadanganAmortisasiBiaya>(this);
    d->setWindowTitle(QStringLiteral("Edit ") + windowTitle());
    const bool viewOnly = lockedByProcessing();
    if (viewOnly)
        ShowMsg(2, QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!"));
    if (!LockRecord(key, 3)) {
        ShowLockHolderWarning(key);
        return;
    }
    d->no_id->setText(id);
    // A stored code missing from the combo gives -1, which shows no selection instead of a wrong
    // one. The office and cost center below behave alike.
    d->cb_jenis->setCurrentIndex(d->cb_jenis->findData(q.text(QStringLiteral("kode_trans"))));
    d->keterangan_trans->setText(q.text(QStringLiteral("keterangan_trans")));
    d->cb_kode_kantor->setCurrentIndex(d->cb_kode_kantor->findData(q.text(QStringLiteral("kode_kantor"))));
    d->cb_cost_center->setCurrentIndex(d->cb_cost_center->findData(q.text(QStringLiteral("cost_center"))));
    d->tgl_mulai->setDate(q.date(QStringLiteral("tgl_mulai")));
    d->tgl_selesai->setDate(q.date(QStringLiteral("tgl_selesai")));
    savingsui::SetAmount(d->jml_nominal, q.amount(QStringLiteral("nominal")));
    // The code goes into the field before accountExit is called, because the call receives the
    // field and its name partner rather than the code.
    d->kd_perk_debet->setText(q.text(QStringLiteral("kode_perk_debet")));
    d->accountExit(d->kd_perk_debet, d->nm_perk_debet);
    d->kd_perk_kredit->setText(q.text(QStringLiteral("kode_perk_kredit")));
    d->accountExit(d->kd_perk_kredit, d->nm_perk_kredit);
    if (viewOnly)
        d->setViewOnly();
    d->MarkFieldsFilled();
    d->setTag(0);
    ExecModal(*d);
    // The view-only state is tested again here, so a dialog that comes back with tag 2 still
    // writes nothing for a processed row.
    if (d->Tag() == 2 && !viewOnly) {
        WriteUserLog(kCostReserveForm, true, QStringLiteral("Koreksi ") + windowTitle() + QStringLiteral(" id=") + id + QStringLiteral(" keterangan=")
                                      + d->keterangan_trans->text());
        QStringList script = NewScript();
        script << QStringLiteral("UPDATE %1.acc_cadangan_amortisasi SET %2 WHERE `id`=%3;")
                      .arg(DbName, assignments(*d).join(QStringLiteral(", ")), QuotedStr(id));
        SaveOptions options;
        options.errorFirst = true;
        SaveScriptWithRetry(script, kCostReserveForm, options);
    }
    // Runs after a save, a cancel and a mere view alike. The id was copied at the start, so locate
    // can return to the row after the reload.
    UnlockRecord(key);
    bt_searchClick();
    locate(id);
}

// Unlike an edit, a processed row is refused outright, before a lock is taken. The lock then comes
// ahead of the question, so the record stays held while the user decides.
void Tfr_MasterDataCadanganAmortisasiBiaya::bt_deleteClick()
{
    zdb::SqlQuery& q = MyQMasterData;
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    if (lockedByProcessing()) {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dihapus...!"));
        return;
    }
    const QString id = q.text(QStringLiteral("id"));
    const QString key = QStringLiteral("CAB") + id;
    if (!LockRecord(key, 3)) {
        ShowLockHolderWarning(key);
        return;
    }
    if (ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?"))) {
        // The description is read from the query's current row, so this has to happen before
        // bt_searchClick reopens the query.
        WriteUserLog(kCostReserveForm, true, QStringLiteral("Hapus Cadangan dan Amortisasi Biaya id=") + id + QStringLiteral(" keterangan=")
                                      + q.text(QStringLiteral("keterangan_trans")));
        QStringList script = NewScript();
        script << QStringLiteral("DELETE FROM %1.acc_cadangan_amortisasi WHERE id=%2;").arg(DbName, QuotedStr(id));
        SaveOptions options;
        // Marks the script as a deletion for the save routine; insert and edit leave this option
        // at its default.
        options.question = SaveQuestion::Hapus;
        options.errorFirst = true;
        SaveScriptWithRetry(script, kCostReserveForm, options);
        bt_searchClick();
    }
    // Stands outside the if, so answering no releases the lock too.
    UnlockRecord(key);
}
