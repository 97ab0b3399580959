/*
 * Shows the asset register as a list chosen by cost centre or office and by search text, and
 * starts the work done on it: insert, correction, verification, change of user, label repair,
 * balance reposting and delete. A change to one stored asset takes a record lock, reads the facts
 * its rules need, builds its statements with a guard statement in front, and saves them as one
 * script. Correction, verification and user change share openAsset, fillDialog and closeAsset, so
 * the lock taken by the first must reach the last. Label repair and reposting run row by row
 * through workMarkedRows instead. The list query, its macros and sortOrder_ are shared state:
 * bt_searchClick re-reads the list from them, after which locate finds the asset again.
 */
#include "assets/MasterDataInventaris.h"

#include "assets/AssetLists.h"
#include "assets/AssetStore.h"
#include "assets/EntryMasterDataInventaris.h"
#include "assets/rules/AssetRules.h"
#include "core/AssetBalances.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QToolButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace assets;

namespace {

// Serves as the object name of the form and as the form name handed to the save scripts and the
// user log, so both name the same source.
const QString kFormName = QStringLiteral("fr_MasterDataInventaris");
// Handed to SeesAllOffices in FormCreate; the answer decides which offices and cost centres the
// two lists offer.
const QString kPrivilegedGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
const QString kRefusedEditUser = QStringLiteral("Maaf, anda tidak berhak mengubah User Pengguna dan Lokasi Inventaris...!");

// Locking, the warning about the holder and unlocking must all use this key. Asset "A1" is locked
// as "INVA1"; a lock taken under one spelling would not be released under another.
QString lockKey(const QString& id) { return QStringLiteral("INV") + id; }

// Concerns the verification of the asset record itself. The verification of transactions has its
// own parameter, read in migrationContext.
bool manualVerification()
{
    return rules::IsManualVerification(GetParam(QStringLiteral("INV_VERIFIKASI_REKENING"), QStringLiteral("OTOMATIS")));
}

QString lockLive() { return GetParam(QStringLiteral("LOCK_INVENTARIS_LIVE"), QStringLiteral("Y")); }

// Called while the statements are being built, inside the write callbacks, so the guard carries
// the values of the save and not those of the moment the dialog opened. The values are positional
// and must follow the field order of GuardContext.
GuardContext guardContext()
{
    return GuardContext{SystemDate, lockLive(), manualVerification(), LoginUserId};
}

// The third value is the verification flag for the migration statements: "1" when
// INV_VERIFIKASI_TRANSAKSI is OTOMATIS, "0" for any other setting.
MigrationContext migrationContext()
{
    const bool otomatis = GetParam(QStringLiteral("INV_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS";
    return MigrationContext{SystemDate, LoginUserId, otomatis ? QStringLiteral("1") : QStringLiteral("0"), GetLocalIP()};
}

// Asked three times: for the visibility of the button, on the click, and once more just before the
// write, because the right may be withdrawn while the dialog is open.
bool mayEditUser()
{
    return rules::MayEditAssetUser(IsAdminUser(LoginUser), LoginUserId, GetParam(QStringLiteral("EDIT_USER_INVENTARIS"), QString()));
}

// One message per warning, in the order of the list; an empty list shows nothing, so callers need
// no test of their own.
void showWarnings(const QStringList& warnings)
{
    for (const QString& w : warnings)
        ShowMsg(2, w);
}

// Applied both to a new asset and to a stored one, so the two ways into the dialog accept the same
// lengths. The limits count characters.
void setMaxLengths(Tfr_EntryMasterDataInventaris& d)
{
    d.no_inventaris->setMaxLength(20);
    d.nama_inventaris->setMaxLength(254);
    d.keterangan->setMaxLength(254);
}

}  // namespace

// Builds all controls in code, connects them and calls FormCreate last, because FormCreate fills
// the lists and the grid and returns at once while DBGrid1 is still null.
Tfr_MasterDataInventaris::Tfr_MasterDataInventaris(QWidget* parent)
    : Tfr_template(parent),
      MyQInventaris(MainConnection()),
      MyQuery1(MainConnection()),
      MyQLapKodeKantor(MainConnection()),
      MyQTempInventaris(MainConnection())
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Data Master Inventaris"));
    setSizeGripEnabled(true);
    // The global pointer names the browser built last; the destructor clears it again.
    fr_MasterDataInventaris = this;
    MyQInventaris.setObjectName(QStringLiteral("MyQInventaris"));
    // The four & words are macros, filled through setMacro before the query is opened, while %1 is
    // the database name and is put in here once. A column that the list code reads by name must
    // stand in this SELECT: bt_fix_labelClick, for instance, needs kode_group1 to kode_group3
    // although the grid does not show them.
    MyQInventaris.setSql(QStringLiteral(
        "SELECT inventaris_id, kode_inventaris, jenis_id, merk_id, type_id, kode_integrasi, deskripsi_ringkas, kode_group1, "
        "kode_group2, kode_group3, sandi_bi, tanggal_perolehan, tanggal_valuta, nilai_perolehan, usia_pemakaian, "
        "tanggal_habis_buku, persen_penyusutan, penyusutan_per_bulan, penyusutan_per_tahun, migrasi_akumulasi_penyusutan, "
        "akumulasi_penyusutan, penyusutan_bulan_ini, nilai_buku, keterangan, verifikasi, `status`, kode_kantor, cost_center, "
        "lokasi, tanggal_serah_terima, user_pengguna FROM %1.inventaris &WHERE &HAVING &ORDER &LIMIT")
                              .arg(DbName));
    // Reads the whole row of one asset for the dialogs. It also delivers columns the list does not
    // select, such as userid, which the verification needs.
    MyQTempInventaris.setSql(QStringLiteral("SELECT * FROM %1.inventaris WHERE inventaris_id = :id").arg(DbName));

    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Search"));
    bt_search = entryui::Button(this, "bt_search", QStringLiteral("Search"));
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Kode Kantor"));
    cb_cost_center = entryui::Lookup(this, "cb_cost_center", QStringLiteral("Cost Center"));
    cb_kantor->setMinimumWidth(200);
    cb_cost_center->setMinimumWidth(200);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(cb_kantor);
    top->addWidget(new QLabel(QStringLiteral("Cost Center"), this));
    top->addWidget(cb_cost_center);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQInventaris);
    DBGrid1->setColumns({{QStringLiteral("inventaris_id"), QStringLiteral("Inventaris ID")},
                         {QStringLiteral("deskripsi_ringkas"), QStringLiteral("Deskripsi Ringkas")},
                         {QStringLiteral("tanggal_perolehan"), QStringLiteral("Tgl Perolehan")},
                         {QStringLiteral("nilai_perolehan"), QStringLiteral("Nilai Perolehan"), zgrid::CellFormat::Amount},
                         {QStringLiteral("usia_pemakaian"), QStringLiteral("Usia Pemakaian")},
                         {QStringLiteral("tanggal_habis_buku"), QStringLiteral("Tgl Habis Buku")},
                         {QStringLiteral("nilai_buku"), QStringLiteral("Nilai Buku"), zgrid::CellFormat::Amount},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("status"), QStringLiteral("Status")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    // The numbers are positions in the setColumns list above: column 1 is deskripsi_ringkas with
    // 290 pixels. Adding or moving a column there means renumbering here.
    for (auto [column, width] : {std::pair{0, 120}, std::pair{1, 290}, std::pair{2, 95}, std::pair{3, 130}, std::pair{4, 110},
                                 std::pair{5, 100}, std::pair{6, 130}, std::pair{7, 70}, std::pair{8, 60}})
        DBGrid1->setColumnWidth(column, width);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    // Stays hidden until workMarkedRows has rows to work through.
    sGauge1->hide();

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) {
        QPushButton* b = entryui::Button(this, name, QString::fromLatin1(caption));
        // In a dialog an auto-default button can be pressed by the Enter key. Switched off, so
        // that Enter in the search box or the grid cannot set off one of these actions.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    bt_refresh = button("bt_refresh", "Refresh");
    bt_fix_label = button("bt_fix_label", "Fix Label");
    bt_fix_label->setToolTip(QStringLiteral("Fix Label / Kode Inventaris"));
    bt_edit_user = button("bt_edit_user", "Edit User");
    bt_cell = button("bt_cell", "Cell Mode");
    buttons->addStretch(1);
    bt_reposting = button("bt_reposting", "Reposting Saldo");
    bt_verifikasi = button("bt_verifikasi", "Verifikasi");
    bt_insert = button("bt_insert", "&Insert");
    bt_edit = button("bt_edit", "&Edit");
    bt_delete = button("bt_delete", "&Delete");
    bt_close = button("bt_close", "&Close");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(buttons);
    resize(1180, 600);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataInventaris::bt_searchClick);
    // The activated signal comes from a choice by the user and not from a selection made in code,
    // so the SelectKey calls in FormCreate start no search. The two lists differ: a new cost
    // centre searches within the present HAVING filter, a new office goes through bt_refreshClick
    // and lifts it.
    connect(cb_cost_center, &QComboBox::activated, this, &Tfr_MasterDataInventaris::bt_searchClick);
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_MasterDataInventaris::bt_refreshClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_refreshClick);
    connect(bt_fix_label, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_fix_labelClick);
    connect(bt_edit_user, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_edit_userClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_cellClick);
    connect(bt_reposting, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_repostingClick);
    connect(bt_verifikasi, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_verifikasiClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterDataInventaris::bt_closeClick);
    // A double click opens the asset the way the mode's own button does:
    // the correction in the register, the verification in the list of the
    // unverified.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) {
        // With both buttons visible the correction wins; with neither, a double click does
        // nothing.
        if (bt_edit->isVisible())
            bt_editClick();
        else if (bt_verifikasi->isVisible())
            bt_verifikasiClick();
    });
    // Keeps the chosen order for bt_searchClick. Without it, the next re-read, for example after a
    // save, would put the list back into its former order.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) { sortOrder_ = order; });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    FormCreate();
}

Tfr_MasterDataInventaris::~Tfr_MasterDataInventaris()
{
    // Another browser built later may have taken over the global pointer; clearing it without this
    // test would cut that one off.
    if (fr_MasterDataInventaris == this)
        fr_MasterDataInventaris = nullptr;
}

// Loads the office and cost centre lists, selects the user's own office in both and sets the order
// back to the asset number. It does not read the register; that is left to FormActivate.
void Tfr_MasterDataInventaris::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's run, before the controls exist
    ApplySessionLook(DBGrid1);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    const bool allOffices = SeesAllOffices(kPrivilegedGroups);
    MyQuery1.setSql(OfficeListSql(allOffices));
    MyQLapKodeKantor.setSql(CostCentreListSql(allOffices));
    // Both lists share one try: if the offices fail, the cost centres are not read either. The
    // error is shown and the form carries on.
    try {
        entryui::FillLookup(cb_kantor, MyQuery1);
        entryui::FillLookup(cb_cost_center, MyQLapKodeKantor);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Must follow the filling, since a key can only be selected once it is in the list.
    entryui::SelectKey(cb_kantor, LoginKodeKantor);
    entryui::SelectKey(cb_cost_center, LoginKodeKantor);
    // The order is held in three places, which must agree: sortOrder_ for the next search, the
    // grid's text and sort column for the display, and the query's macro. Column 0 is
    // inventaris_id.
    sortOrder_ = QStringLiteral("inventaris_id");
    DBGrid1->setOrderText(sortOrder_);
    DBGrid1->setSortColumn(0);
    MyQInventaris.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY `inventaris_id`"));
    // Hiding the button is a convenience; bt_edit_userClick checks the right itself.
    bt_edit_user->setVisible(mayEditUser());
}

// Each activation reads the list again, so changes made in other forms or at other workstations
// appear on return.
void Tfr_MasterDataInventaris::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_MasterDataInventaris::bt_searchClick()
{
    // The list query is opened nowhere else here, so selection, text and order always come from
    // the controls and sortOrder_. The HAVING macro is left as it stands, which is why a plain
    // search keeps the filter that Refresh lifts.
    if (!MainConnectionUp())
        return;
    // "*" is no asset's office: with it only the cost centre selects.
    QString where = QStringLiteral("WHERE (cost_center = :cost_center OR kode_kantor = :kantor)");
    MyQInventaris.bindValue(QStringLiteral("cost_center"), entryui::KeyOf(cb_cost_center));
    MyQInventaris.bindValue(QStringLiteral("kantor"), entryui::KeyOf(cb_kantor));
    // The text condition is added with AND to the bracketed OR pair. Without those brackets AND
    // would bind tighter, and assets of the chosen cost centre would be listed whether or not they
    // match the text.
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        where += QStringLiteral(" AND (inventaris_id LIKE :cari OR deskripsi_ringkas LIKE :cari)");
        // One bound value serves both LIKE tests. It is bound only here because the statement has
        // no :cari when the search box is empty.
        MyQInventaris.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    MyQInventaris.setMacro(QStringLiteral("WHERE"), where);
    MyQInventaris.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sortOrder_));
    if (!MyQInventaris.open())
        ShowMsg(2, MyQInventaris.errorText());
}

void Tfr_MasterDataInventaris::bt_refreshClick()
{
    // Also lifts the verification list's filter on unverified assets.
    MyQInventaris.setMacro(QStringLiteral("HAVING"), QString());
    bt_searchClick();
}

void Tfr_MasterDataInventaris::bt_cellClick()
{
    // Cell mode only changes what is selected (single cells, no marking of
    // rows); the grid stays read-only in both modes.
    cellMode_ = !cellMode_;
    DBGrid1->setSelectionBehavior(cellMode_ ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(cellMode_ ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// ------------------------------------------------------------ shared steps

bool Tfr_MasterDataInventaris::refuseEmpty()
{
    // True means refused, and the caller must stop. An asset can be worked on only with the query
    // open, at least one row in it and a current row in the grid.
    if (MyQInventaris.isActive() && !MyQInventaris.isEmpty() && DBGrid1->currentRow() >= 0)
        return false;
    ShowMsg(2, QStringLiteral("Maaf, tdak ada data...!"));
    return true;
}

// Reads the current record of the list, not the marked rows, so refuseEmpty has to pass first. It
// is trimmed because locate compares trimmed numbers and the lock key is built from this text.
QString Tfr_MasterDataInventaris::currentAsset() const { return MyQInventaris.text(QStringLiteral("inventaris_id")).trimmed(); }

// On true the lock is held and MyQTempInventaris stands on the asset; the caller must then end
// with closeAsset. On false no lock is left behind and the reason has been shown. The activity is
// optional: the user change passes none, so its transactions are not read.
bool Tfr_MasterDataInventaris::openAsset(const QString& id, rules::Activity* activity)
{
    if (activity) {
        // Read before the lock is taken, so a database error can return without anything to
        // release.
        try {
            *activity = ReadActivity(id, SystemDate);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return false;
        }
    }
    if (!LockRecord(lockKey(id), 3)) {
        ShowLockHolderWarning(lockKey(id));
        return false;
    }
    // The row is read again under the lock, because the list may be older than the last change
    // made at another workstation.
    MyQTempInventaris.bindValue(QStringLiteral("id"), id);
    if (MyQTempInventaris.open() && !MyQTempInventaris.isEmpty())
        return true;
    // An active query means the reading worked and found nothing, as when the asset was deleted
    // after the list was read; otherwise the query's own error is shown. The lock goes back here,
    // since callers do not call closeAsset after false.
    ShowMsg(2, MyQTempInventaris.isActive() ? QStringLiteral("Maaf, tdak ada data...!") : MyQTempInventaris.errorText());
    UnlockRecord(lockKey(id));
    return false;
}

// Runs whether the dialog saved, was cancelled or was view-only, as the lock was taken in all
// these cases. The asset is located after the search because the re-read may have moved its row.
void Tfr_MasterDataInventaris::closeAsset(const QString& id)
{
    UnlockRecord(lockKey(id));
    MyQTempInventaris.close();
    bt_searchClick();
    locate(id);
}

// Puts the statements behind the NewScript opening in the order given. Callers rely on that order:
// their guard statement comes first, ahead of the changes it is to guard.
bool Tfr_MasterDataInventaris::save(const QStringList& statements, const QString& id, bool deleting)
{
    QStringList script = NewScript();
    script << statements;
    SaveOptions options;
    options.question = deleting ? SaveQuestion::Hapus : SaveQuestion::Simpan;
    options.errorFirst = true;
    return SaveScriptWithRetry(script, kFormName, options);
}

// A refusal does not close the way to the asset: the dialog still opens, but view-only, and write
// is never called. The tag is set to 0 because 2 is the value that stands for a checked entry.
void Tfr_MasterDataInventaris::showGuarded(Tfr_EntryMasterDataInventaris& d, bool maySave, const std::function<bool()>& write)
{
    if (maySave) {
        ShowUntilWritten(d, write);
        return;
    }
    d.makeViewOnly();
    d.setTag(0);
    ExecModal(d);
}

// Takes the first row whose trimmed number equals id. If the asset is no longer in the list, for
// example because a filter now excludes it, the current row stays as it is.
void Tfr_MasterDataInventaris::locate(const QString& id)
{
    const int column = MyQInventaris.fieldIndex(QStringLiteral("inventaris_id"));
    for (int r = 0; r < MyQInventaris.rowCount(); ++r)
        if (MyQInventaris.value(r, column).toString().trimmed() == id) {
            DBGrid1->setCurrentRow(r);
            return;
        }
}

// Needs a successful openAsset before it, since everything is copied from MyQTempInventaris. The
// order of the steps matters: choices that narrow lists or set off calculations come before the
// values that depend on them.
void Tfr_MasterDataInventaris::fillDialog(Tfr_EntryMasterDataInventaris& d)
{
    const zdb::SqlQuery& t = MyQTempInventaris;
    auto text = [&](const char* column) { return t.text(QString::fromLatin1(column)).trimmed(); };
    setMaxLengths(d);
    // A stored asset keeps its number: no number or label is proposed.
    d.no_inventaris->setText(text("inventaris_id"));
    d.no_inventaris->setEnabled(false);
    entryui::SelectKey(d.cb_integrasi, text("kode_integrasi"));
    // Narrows the regulator codes to the definition just selected. It has to run before sandi_bi
    // is selected further down, so that the stored code is chosen from the narrowed list.
    d.cb_integrasiClick();
    entryui::SelectKey(d.cb_kantor, text("kode_kantor"));
    entryui::SelectKey(d.cb_cost_center, text("cost_center"));
    d.nama_inventaris->setText(text("deskripsi_ringkas"));
    entryui::SelectKey(d.cb_invgroup1, text("kode_group1"));
    entryui::SelectKey(d.cb_invgroup2, text("kode_group2"));
    entryui::SelectKey(d.cb_invgroup3, text("kode_group3"));
    d.jenis_inv->setText(text("jenis_id"));
    // Setting text in code is not leaving the field, so the exit handler that looks up the name is
    // called by hand. The same holds for brand, type, location and user below.
    d.jenis_invExit();
    d.merk_inv->setText(text("merk_id"));
    d.merk_invExit();
    d.type_inv->setText(text("type_id"));
    d.type_invExit();
    entryui::SelectKey(d.cb_sandi_bi, text("sandi_bi"));
    d.tgl_perolehan->setDate(t.date(QStringLiteral("tanggal_perolehan")));
    d.tgl_valuta->setDate(t.date(QStringLiteral("tanggal_valuta")));
    d.kode_inventaris->setText(text("kode_inventaris"));
    d.setAmount(d.jml_nilai_perolehan, t.amount(QStringLiteral("nilai_perolehan")));
    d.jml_usia_pemakaian->setValue(t.integer(QStringLiteral("usia_pemakaian")));
    // The dialog derives the end of life, the charges and the book value when the cost, the life
    // or a date changes. The stored figures are therefore put in after those inputs, so that what
    // is shown is what was stored and not a new calculation.
    d.tgl_habis_buku->setDate(t.date(QStringLiteral("tanggal_habis_buku")));
    d.setAmount(d.jml_persen_penyusutan, t.amount(QStringLiteral("persen_penyusutan")));
    d.setAmount(d.jml_penyusutan_bulan, t.amount(QStringLiteral("penyusutan_per_bulan")));
    d.setAmount(d.jml_penyusutan_tahun, t.amount(QStringLiteral("penyusutan_per_tahun")));
    d.setAmount(d.jml_penyusutan_bulan_ini, t.amount(QStringLiteral("penyusutan_bulan_ini")));
    d.setAmount(d.jml_total_penyusutan, t.amount(QStringLiteral("akumulasi_penyusutan")));
    d.setAmount(d.jml_saldo_akhir, t.amount(QStringLiteral("nilai_buku")));
    d.keterangan->setText(t.text(QStringLiteral("keterangan")));
    // The names cross here: the column lokasi goes into the field kode_kantor, which is the
    // location, while the column kode_kantor went into cb_kantor above. Swapping them would
    // exchange the asset's office and its location.
    d.kode_kantor->setText(text("lokasi"));
    d.kode_kantorExit();
    d.kode_Pengguna->setText(text("user_pengguna"));
    d.kode_PenggunaExit();
    d.tanggal_serah_terima->setDate(t.date(QStringLiteral("tanggal_serah_terima")));
    d.status->setText(rules::StatusName(text("status")));
}

// ------------------------------------------------------------ insert

bool Tfr_MasterDataInventaris::insertAsset(Tfr_EntryMasterDataInventaris& d)
{
    // The record is not const because mend may replace it. The statements lambda captures it by
    // reference, so each call builds the script for the number that r holds at that moment.
    AssetRecord r = ReadAssetRecord(d);
    const MigrationContext mc = migrationContext();
    // The log line, the insert and the migration statements form one script. The book value is
    // passed separately, taken from the dialog.
    auto statements = [&] {
        QStringList s = NewScript();
        s << UserLogStatement(kFormName, QStringLiteral("Entry Master Data Inventaris ,") + LongDateId(r.tanggal_perolehan) + u','
                                             + r.inventaris_id + u',' + r.deskripsi_ringkas)
                 + u';'
          << InsertAssetStatement(r, LoginUserId) << MigrationStatements(r, d.bookValue(), mc);
        return s;
    };
    SaveOptions options;
    options.errorFirst = true;
    // The proposed number taken meanwhile by another workstation: the save
    // takes the next one (with its label). A number the user typed is never
    // changed: its save fails and is reported.
    options.mend = [&](const QString&, QStringList& script) {
        // True tells the save to go on with the changed script, false leaves the failure as it is.
        // Equality with the proposed number is the proof that the user did not type this one
        // himself.
        if (r.inventaris_id.isEmpty() || r.inventaris_id != d.proposedNumber())
            return false;
        try {
            // A count of "0" means the number is still free, so the save failed for another reason
            // and a new number would not help.
            if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.inventaris WHERE inventaris_id = %2")
                                .arg(DbName, QuotedStr(r.inventaris_id)))
                == QStringLiteral("0"))
                return false;
        } catch (const zdb::DbError&) {
            return false;  // the failure is reported as it stands
        }
        // The order is fixed: first the dialog takes the next number and label, then the record is
        // read from it, then the script is rebuilt. Otherwise the log, the insert and the
        // migration statements would still carry the number already taken.
        d.proposeNumberAgain();
        r = ReadAssetRecord(d);
        script = statements();
        return true;
    };
    if (!SaveScriptWithRetry(statements(), kFormName, options))
        return false;
    // r may hold a later number than the one first shown, so the new row is located by r and not
    // by the original proposal.
    bt_searchClick();
    locate(r.inventaris_id);
    return true;
}

void Tfr_MasterDataInventaris::bt_insertClick()
{
    // No record lock is taken, as the asset does not exist yet; two workstations proposing the
    // same number are sorted out by the mend step in insertAsset.
    Tfr_EntryMasterDataInventaris d(this);
    d.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    d.cb_verifikasi->setEnabled(false);
    // Under manual verification a new asset starts unverified with "0", otherwise it is verified
    // at once with "1". The box is disabled, so the user cannot choose.
    d.cb_verifikasi->setCurrentText(manualVerification() ? QStringLiteral("0") : QStringLiteral("1"));
    entryui::SelectKey(d.cb_integrasi, GetParam(QStringLiteral("INV_KODE_INTEGRASI_INV_DEFAULT"), QStringLiteral("01")));
    entryui::SelectKey(d.cb_kantor, LoginKodeKantor);
    entryui::SelectKey(d.cb_cost_center, LoginKodeKantor);
    // Proposes the number and label, so definition and office must already be selected; called
    // earlier, it would work from whatever the lists happened to show.
    d.cb_integrasiClick();
    d.tgl_perolehan->setDate(SystemDate);
    d.tgl_valuta->setDate(SystemDate);
    d.tanggal_serah_terima->setDate(SystemDate);
    d.jml_usia_pemakaian->setValue(12);
    setMaxLengths(d);
    d.status->setText(rules::StatusName(QStringLiteral("1")));
    d.setAmountsEditable(true);
    ShowUntilWritten(d, [&] { return insertAsset(d); });
}

// ------------------------------------------------------------ correction

void Tfr_MasterDataInventaris::bt_editClick()
{
    // Nothing is locked until openAsset succeeds, so the returns before that need no cleanup; from
    // there on the method runs through to closeAsset.
    if (refuseEmpty())
        return;
    const QString id = currentAsset();
    rules::Activity activity;
    if (!openAsset(id, &activity))
        return;
    const bool manual = manualVerification();
    const bool verified = MyQTempInventaris.text(QStringLiteral("verifikasi")).trimmed() == u"1";
    // Gives a verdict and warnings. The warnings appear before the dialog, even when saving is
    // allowed, and a refusal turns the dialog into a view.
    const rules::GuardResult guard = rules::CheckCorrection(activity, lockLive(), manual, verified);
    showWarnings(guard.warnings);

    Tfr_EntryMasterDataInventaris d(this);
    d.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    d.cb_verifikasi->setEnabled(false);
    fillDialog(d);
    // Under automatic verification a correction stores the asset verified.
    d.cb_verifikasi->setCurrentText(manual ? MyQTempInventaris.text(QStringLiteral("verifikasi")).trimmed() : QStringLiteral("1"));
    // Two conditions: the correction itself must be allowed, and the asset's activity must leave
    // cost and book value open. With either missing they are only shown.
    d.setAmountsEditable(guard.maySave && rules::AmountsEditable(activity));
    showGuarded(d, guard.maySave, [&] {
        // Read when the user saves, not when the dialog opens, so the record holds his changes.
        // The same callback can run again after a failed attempt and then picks up the latest
        // input.
        const AssetRecord r = ReadAssetRecord(d);
        QStringList statements{GuardStatement(id, AssetAction::Correction, guardContext()), UpdateAssetStatement(r)};
        statements << MigrationStatements(r, d.bookValue(), migrationContext());
        return save(statements, id);
    });
    closeAsset(id);
}

// ------------------------------------------------------------ verification

void Tfr_MasterDataInventaris::bt_verifikasiClick()
{
    // Follows the path of the correction, but writes the flag alone: the other fields are filled
    // for reading and never go into the script.
    if (refuseEmpty())
        return;
    const QString id = currentAsset();
    rules::Activity activity;
    if (!openAsset(id, &activity))
        return;
    const QString stored = MyQTempInventaris.text(QStringLiteral("verifikasi")).trimmed();
    // Compares the userid stored with the asset with the user logged in. That column comes from
    // the full row in MyQTempInventaris, as the list does not select it.
    const rules::GuardResult guard = rules::CheckVerification(activity, lockLive(), manualVerification(), stored == u"1",
                                                              MyQTempInventaris.text(QStringLiteral("userid")), LoginUserId);
    showWarnings(guard.warnings);

    Tfr_EntryMasterDataInventaris d(this);
    d.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    fillDialog(d);
    d.setAmountsEditable(false);
    // Only the verification flag can change here.
    d.cb_verifikasi->setCurrentText(stored);
    d.cb_verifikasi->setEnabled(true);
    // Disabling the panel disables every input inside it in one step.
    d.panel_data->setEnabled(false);
    showGuarded(d, guard.maySave, [&] {
        return save({GuardStatement(id, AssetAction::Verification, guardContext()),
                     VerificationStatement(id, d.cb_verifikasi->currentText())},
                    id);
    });
    closeAsset(id);
}

// ------------------------------------------------------------ user and location

void Tfr_MasterDataInventaris::bt_edit_userClick()
{
    // The refusals run from cheap to costly: an empty list, the right, an inactive asset. All come
    // before the lock, so they can simply return.
    if (refuseEmpty())
        return;
    if (!mayEditUser()) {
        ShowMsg(2, kRefusedEditUser);
        return;
    }
    if (!rules::IsActive(MyQInventaris.text(QStringLiteral("status")))) {
        ShowMsg(2, rules::kRefusedInactiveUser);
        return;
    }
    const QString id = currentAsset();
    if (!openAsset(id))
        return;
    const bool manual = manualVerification();
    const QString stored = MyQTempInventaris.text(QStringLiteral("verifikasi")).trimmed();
    Tfr_EntryMasterDataInventaris d(this);
    d.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    d.cb_verifikasi->setEnabled(false);
    fillDialog(d);
    d.cb_verifikasi->setCurrentText(manual ? stored : QStringLiteral("1"));
    d.setAmountsEditable(false);
    // The code fields of location and user are closed like the rest while their picker buttons
    // stay open, so a new code comes from the pickers and is not typed. Unless verification is
    // manual and the asset verified, the panel stays as fillDialog left it.
    if (manual && stored == u"1") {
        // A verified asset: only its user, location, handover date and the
        // remark of the history row stay open.
        const QList<QWidget*> open{d.keterangan, d.bt_kode_kantor, d.bt_kode_Pengguna, d.tanggal_serah_terima};
        // findChildren descends through all levels and so also returns the inner line edit of a
        // date box. The one inside tanggal_serah_terima is not in the open list; without the test
        // on the parent it would be disabled and the handover date could not be typed. Labels are
        // not inputs and stay untouched.
        for (QWidget* w : d.panel_data->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                || qobject_cast<QToolButton*>(w);
            // The parts of a date or number box go with their box.
            if (input && !open.contains(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                w->setEnabled(false);
        }
    }
    ShowUntilWritten(d, [&] {
        // The right is the one of this moment, not of the opening.
        if (!mayEditUser()) {
            ShowMsg(2, kRefusedEditUser);
            return false;
        }
        QStringList statements{GuardStatement(id, AssetAction::UserChange, guardContext())};
        statements << UserChangeStatements(ReadAssetRecord(d));
        return save(statements, id);
    });
    closeAsset(id);
}

// ------------------------------------------------------------ label and balances

bool Tfr_MasterDataInventaris::workMarkedRows(const QString& question, const std::function<QString(int row)>& work,
                                              const QString& doneMessage, const QString& failurePrefix)
{
    // Runs one piece of work over the marked rows with a question, a gauge and a closing report.
    // Work returns an empty text for success, otherwise the text that names the failure. True
    // means that the run took place, even if some rows failed.
    if (refuseEmpty())
        return false;
    if (!rules::IsActive(MyQInventaris.text(QStringLiteral("status")))) {
        ShowMsg(2, rules::kRefusedInactive);
        return false;
    }
    // Nothing marked means the current row is meant, so at least one row is worked on.
    DBGrid1->selectCurrentRowIfNone();
    const QList<int> rows = DBGrid1->selectedRows();
    // With 3 rows marked, "untuk %1 data" becomes "untuk 3 data". A text without the marker, such
    // as the reposting question, is passed on unchanged.
    auto counted = [&](const QString& text) { return text.contains(u"%1") ? text.arg(rows.size()) : text; };
    if (!ShowMsg(3, counted(question)))
        return false;
    // Noted before the run, because the re-read at the end gives the list new row positions.
    const QString current = currentAsset();
    sGauge1->setRange(0, int(rows.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    QStringList failed;
    // The list is re-read only after the last row: the row numbers stay valid.
    for (int r : rows) {
        sGauge1->setValue(sGauge1->value() + 1);
        // Lets the gauge repaint while leaving out mouse and keyboard input. Otherwise a click on
        // Refresh could re-read the list in the middle of the run, and the remaining row numbers
        // would point to other assets.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // A failed row is noted and the run goes on with the next.
        const QString failure = work(r);
        if (!failure.isEmpty())
            failed << failure;
    }
    bt_searchClick();
    locate(current);
    // The number is that of the rows marked, whatever became of each; failures are named in the
    // message after it.
    ShowMsg(1, counted(doneMessage));
    if (!failed.isEmpty())
        ShowMsg(2, failurePrefix + failed.join(QStringLiteral(", ")));
    DBGrid1->clearSelection();
    sGauge1->hide();
    return true;
}

void Tfr_MasterDataInventaris::bt_fix_labelClick()
{
    // Decided once for the whole run, so all marked rows get labels of the same kind.
    const bool composed = rules::UsesComposedLabel(GetParam(QStringLiteral("SETTING_LABEL_INVENTARIS"), QString()));
    auto cell = [this](int r, const char* column) {
        // Reads by row number, as the current record of the list is not moved during the run.
        return MyQInventaris.value(r, MyQInventaris.fieldIndex(QString::fromLatin1(column)));
    };
    workMarkedRows(
        QStringLiteral("Proses Fix Label / Kode Inventaris untuk %1 data yang terpilih ?"),
        [&](int r) {
            if (!cell(r, "kode_inventaris").toString().trimmed().isEmpty())
                return QString();  // a label once given stays
            const QString id = cell(r, "inventaris_id").toString().trimmed();
            const QString office = cell(r, "kode_kantor").toString().trimmed();
            const QDate acquired = cell(r, "tanggal_perolehan").toDate();
            QString label;
            try {
                // Each label counts from what is stored, so the template
                // labels of the marked rows follow one another.
                label = composed ? rules::ComposedLabel(office, cell(r, "kode_group1").toString().trimmed(),
                                                        cell(r, "kode_group2").toString().trimmed(),
                                                        cell(r, "kode_group3").toString().trimmed(), acquired, id)
                                 : NextNumberFromTemplate(QStringLiteral("inventaris"), QStringLiteral("kode_inventaris"),
                                                          QStringLiteral("INV_TEMPLATE_LABEL"), acquired, office, QString());
            } catch (const zdb::DbError& e) {
                // Names the asset with the database message in brackets, so the closing report
                // gives the cause as well.
                return id + QStringLiteral(" (") + e.message() + u')';
            }
            // Written at once instead of being collected into one script, because the next row's
            // template label counts from what this one has stored.
            return RunSQL(LabelStatement(id, label)) ? QString() : id;
        },
        QStringLiteral("Proses Fix Label %1 data, telah selesai..."), QStringLiteral("Fix Label gagal untuk inventaris: "));
}

void Tfr_MasterDataInventaris::bt_repostingClick()
{
    const int column = MyQInventaris.fieldIndex(QStringLiteral("inventaris_id"));
    workMarkedRows(
        QStringLiteral("Reposting Saldo Nilai Buku Inventaris yang terpilih ?"),
        [&](int r) {
            const QString id = MyQInventaris.value(r, column).toString().trimmed();
            // A false result puts the asset's number into the failure list of the closing report.
            return RecalcAssetBalance(id) ? QString() : id;
        },
        QStringLiteral("Proses Reposting Saldo Nilai Buku %1 rekening, telah selesai..."),
        QStringLiteral("Reposting saldo gagal untuk inventaris: "));
}

// ------------------------------------------------------------ delete

void Tfr_MasterDataInventaris::bt_deleteClick()
{
    // Takes the lock itself instead of using openAsset, since no dialog has to be filled. The test
    // for a verified asset uses the list row and comes before the lock, so its refusal has nothing
    // to release.
    if (refuseEmpty())
        return;
    const QString id = currentAsset();
    const QString name = MyQInventaris.text(QStringLiteral("deskripsi_ringkas"));
    const bool manual = manualVerification();
    const bool verified = MyQInventaris.text(QStringLiteral("verifikasi")).trimmed() == u"1";
    if (manual && verified) {
        ShowMsg(2, rules::kRefusedVerifiedDelete);
        return;
    }
    if (!LockRecord(lockKey(id), 3)) {
        ShowLockHolderWarning(lockKey(id));
        return;
    }
    rules::GuardResult guard;
    try {
        // Read under the lock. A database error is turned into a refusal with its message as the
        // warning, so both cases take the same way out below.
        guard = rules::CheckDelete(ReadActivity(id, SystemDate), manual, verified, DbName);
    } catch (const zdb::DbError& e) {
        guard.warnings << e.message();
        guard.maySave = false;
    }
    // Warnings are shown here only together with a refusal, unlike in the correction. Declining
    // the question leads straight to the unlocking.
    if (!guard.maySave) {
        showWarnings(guard.warnings);
    } else if (ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?"))) {
        // The count and the delete in one transaction: a transaction booked
        // on the asset meanwhile refuses the delete.
        save({GuardStatement(id, AssetAction::Delete, guardContext()),
              UserLogStatement(kFormName, QStringLiteral("Hapus Inventaris ID=") + id + QStringLiteral(" nama=") + name) + u';',
              DeleteStatement(id)},
             id, true);
    }
    // Reached on every path after the lock: refused, declined, failed or deleted. No asset is
    // located after the search, as this one is normally gone.
    UnlockRecord(lockKey(id));
    bt_searchClick();
}
