/*
 * Compares a module's transactions with their ledger postings by way of two work tables, one per
 * grid, and lets the user repost loan transactions. The shared state is run_, which holds the
 * table names, module, period, branch and accounts. bt_refreshClick fills it from the input fields
 * and has both tables built; the later steps reuse it as it stands. bt_prosesClick needs that
 * refresh and in turn enables bt_proses2, which looks up the ledger side of one transaction. A
 * successful reposting takes the transaction off the module list, and done() drops the tables.
 */
#include "ledger/CekModulTransaksi.h"

#include "core/DataModule.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QSplitter>
#include <QHeaderView>
#include <QVBoxLayout>

using ledger::rules::CheckModule;

namespace {

const QString kEmpty = QStringLiteral("Maaf, Data Masih Kosong...!");

}  // namespace

Tfr_CekModulTransaksi::Tfr_CekModulTransaksi(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_CekModulTransaksi"));
    setWindowTitle(QStringLiteral("Cek Modul Transaksi Dengan Buku Besar"));
    setSizeGripEnabled(true);

    cb_transaksi = new QComboBox(this);
    cb_transaksi->setObjectName(QStringLiteral("cb_transaksi"));
    // The entries must stay in the order of CheckModules(): the handlers turn the combo's current
    // index straight into a module with CheckModuleAt, so sorting the combo or adding an entry of
    // its own would pick the wrong module.
    for (const auto& m : ledger::rules::CheckModules())
        cb_transaksi->addItem(m.item);
    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_setting = ScreenButton(this, "bt_setting", QStringLiteral("Setting"));
    bt_posting = ScreenButton(this, "bt_posting", QStringLiteral("Posting"));
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses Cek Transaksi"));
    bt_proses2 = ScreenButton(this, "bt_proses2", QStringLiteral("Cek Buku Besar"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Keluar"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    // Both lists read over the main connection, the one also passed to the ledger functions. The
    // work tables are temporary tables, which only the connection that created them can see.
    MyQModul.setConnection(MainConnection());
    MyQBukuBesar.setConnection(MainConnection());
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQModul);
    DBGrid1->setColumns({{QStringLiteral("trans_id"), QStringLiteral("ID")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No. Rek")},
                         {QStringLiteral("modul_id_source"), QStringLiteral("MOD")},
                         {QStringLiteral("trans_id_source"), QStringLiteral("Source ID")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("tgl_register"), QStringLiteral("Tgl Reg")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Ver")},
                         {QStringLiteral("total"), QStringLiteral("Total"), zgrid::CellFormat::Amount}});
    DBGrid1->setMultiSelect(true);
    DBGrid2 = new zgrid::DataGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setQuery(&MyQBukuBesar);
    DBGrid2->setColumns({{QStringLiteral("trans_id"), QStringLiteral("ID")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl")},
                         {QStringLiteral("modul_id_source"), QStringLiteral("MOD")},
                         {QStringLiteral("trans_id_source"), QStringLiteral("Source ID")},
                         {QStringLiteral("uraian"), QStringLiteral("Uraian")},
                         {QStringLiteral("debet"), QStringLiteral("Debet"), zgrid::CellFormat::Amount},
                         {QStringLiteral("kredit"), QStringLiteral("Kredit"), zgrid::CellFormat::Amount},
                         {QStringLiteral("total"), QStringLiteral("Total"), zgrid::CellFormat::Amount}});
    for (zgrid::DataGrid* g : {DBGrid1, DBGrid2}) {
        g->setLook(SessionGridLook());
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Transaksi"), this), 0, 0);
    top->addWidget(cb_transaksi, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Periode"), this), 0, 2);
    top->addWidget(tgl1, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("s/d"), this), 0, 4);
    top->addWidget(tgl2, 0, 5);
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor Cabang"), this), 1, 0);
    top->addWidget(cb_kantor, 1, 1, 1, 2);
    top->setColumnStretch(6, 1);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(DBGrid1);
    split->addWidget(DBGrid2);
    auto* buttons = ButtonRow({bt_refresh, bt_proses, bt_proses2, bt_posting, bt_setting, bt_cell, bt_close});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(buttons);
    resize(1100, 640);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_CekModulTransaksi::bt_refreshClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_CekModulTransaksi::bt_prosesClick);
    connect(bt_proses2, &QPushButton::clicked, this, &Tfr_CekModulTransaksi::bt_proses2Click);
    connect(bt_posting, &QPushButton::clicked, this, &Tfr_CekModulTransaksi::bt_postingClick);
    connect(bt_setting, &QPushButton::clicked, this, &Tfr_CekModulTransaksi::bt_settingClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_CekModulTransaksi::bt_cellClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // Runs after all widgets exist, because it fills the combo and the dates and sets the state of
    // two buttons.
    FormCreate();
}

void Tfr_CekModulTransaksi::FormCreate()
{
    Tfr_template::FormCreate();
    // Named from the login's plain letters only: a login name with a dot,
    // a blank or a quote must not change the statements they stand in.
    run_.moduleTable = UserWorkTableName(QStringLiteral("MyT1"));
    // The two names have to differ, since both tables are in use at once, one behind each grid.
    run_.ledgerTable = UserWorkTableName(QStringLiteral("MyT2"));
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    const bool admin = IsAdminUser(LoginUser);
    const bool itOrHead = IsUserInGroup(LoginUser, QStringLiteral("IT;PUSAT"));
    cb_kantor->clear();
    // Added ahead of the query, so the combo has an entry even when reading the offices fails, and
    // index 0 is the consolidated one.
    cb_kantor->addItem(QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
    try {
        // Here an entry is a branch, not each office: administrators, IT and PUSAT get the rows
        // where kode_kantor equals kode_cabang, other users the single row of their own branch.
        const QString where = admin || itOrHead ? QStringLiteral("WHERE kode_kantor = kode_cabang")
                                                : QStringLiteral("WHERE kode_kantor = ") + QuotedStr(LoginKodeCabang);
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_kantor, nama_kantor FROM %1.app_kode_kantor %2 "
                                                               "ORDER BY kode_kantor")
                                                    .arg(DbName, where));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            cb_kantor->addItem(q.text(QStringLiteral("kode_kantor")) + QStringLiteral(" - ") + q.text(QStringLiteral("nama_kantor")),
                               q.text(QStringLiteral("kode_kantor")));
        const QString branch = GetBranchOfOffice(LoginKodeKantor);
        // The login may belong to a cash office that is not listed, so its branch is looked up
        // first, with LoginKodeCabang as the fallback. A code that is not found gives -1, which
        // max turns into entry 0.
        cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(branch.isEmpty() ? LoginKodeCabang : branch)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // A disabled combo still has a current entry, and runFor reads the branch from it for these
    // users too.
    cb_kantor->setEnabled(itOrHead);
    bt_posting->setEnabled(admin || IsUserInGroup(LoginUser, QStringLiteral("IT")));
    // Stays off until bt_prosesClick has run to its end; each refresh turns it off again.
    bt_proses2->setEnabled(false);
}

// Copies run_, so the table names set in FormCreate carry over, and replaces module, period and
// branch with what the fields show now. It changes nothing itself: only bt_refreshClick stores the
// result, so a field altered after a refresh has no effect on the later steps until the next one.
ledger::ModuleCheckRun Tfr_CekModulTransaksi::runFor() const
{
    ledger::ModuleCheckRun r = run_;
    r.module = ledger::rules::CheckModuleAt(cb_transaksi->currentIndex()).module;
    r.from = tgl1->date();
    r.to = tgl2->date();
    r.branch = cb_kantor->currentData().toString();
    return r;
}

// Reads the work tables again into the grids. With ledgerToo false the ledger list is closed
// instead, and stays so until bt_proses2Click or a refresh opens it. The table names enter the
// statement unquoted, so they must be plain identifiers.
void Tfr_CekModulTransaksi::openLists(bool ledgerToo)
{
    MyQModul.setSql(StatementPrefix() + QStringLiteral("SELECT * FROM ") + run_.moduleTable + QStringLiteral(" ORDER BY trans_id, total"));
    if (!MyQModul.open())
        ShowMsg(2, MyQModul.errorText());
    if (!ledgerToo) {
        MyQBukuBesar.close();
        return;
    }
    MyQBukuBesar.setSql(StatementPrefix() + QStringLiteral("SELECT * FROM ") + run_.ledgerTable
                        + QStringLiteral(" ORDER BY trans_id, total"));
    if (!MyQBukuBesar.open())
        ShowMsg(2, MyQBukuBesar.errorText());
}

void Tfr_CekModulTransaksi::bt_refreshClick()
{
    run_ = runFor();
    const auto& info = ledger::rules::CheckModuleAt(cb_transaksi->currentIndex());
    bt_proses2->setEnabled(false);
    // This case leaves before the wait cursor is set. With the module list closed, the processing
    // and posting buttons find nothing to work on.
    if (run_.module == CheckModule::ABP) {
        // Borrowings have no module list of their own.
        MyQModul.close();
        MyQBukuBesar.close();
        ShowMsg(2, kEmpty);
        return;
    }
    // Qt keeps override cursors on a stack, so this call needs exactly one restore on each path.
    // In the failure path the restore comes before the message, so the box does not open under a
    // wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!info.settingKey.isEmpty())
            run_.accounts = GetParam(info.settingKey, info.defaultAccounts);
        ledger::RefreshModuleCheck(*MainConnection(), run_);
    } catch (const zdb::DbError& e) {
        QApplication::restoreOverrideCursor();
        ShowMsg(2, e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    openLists(true);
}

void Tfr_CekModulTransaksi::bt_prosesClick()
{
    // Tests only that the list is open: a module list without rows is still processed, unlike in
    // the two handlers that need a current record.
    if (!MyQModul.isActive()) {
        ShowMsg(2, kEmpty);
        return;
    }
    // A range of 0 to 0 makes the bar show activity without a value, as the number of ids is not
    // known yet. processEvents lets it be painted before the call below blocks the event loop.
    sGauge1->setRange(0, 0);
    sGauge1->show();
    QApplication::processEvents();
    QStringList ask;
    try {
        ask = ledger::ProcessModuleCheck(*MainConnection(), run_);
    } catch (const zdb::DbError& e) {
        sGauge1->hide();
        ShowMsg(2, e.message());
        return;
    }
    // Now the count is known. The value moves on before each question, so with 3 ids it shows 1,
    // 2, 3 and counts the refused ones as well.
    sGauge1->setRange(0, int(ask.size()));
    int done = 0;
    for (const QString& id : ask) {
        sGauge1->setValue(++done);
        if (!ShowMsg(3, QStringLiteral("Perbaiki/Reposting Kretrans ID=") + id + QStringLiteral("...?")))
            continue;
        // An id leaves the module list only after its reposting succeeded; a refused or failed one
        // stays there. An error while removing it is shown and the loop goes on with the next id.
        if (repostLoan(id, QString())) {
            try {
                ledger::DropFromModuleList(*MainConnection(), run_, id);
            } catch (const zdb::DbError& e) {
                ShowMsg(2, e.message());
            }
        }
    }
    sGauge1->hide();
    // Rereads the module list without the removed ids and closes the ledger list, which
    // bt_proses2Click then fills for one transaction at a time.
    openLists(false);
    bt_proses2->setEnabled(true);
}

void Tfr_CekModulTransaksi::bt_proses2Click()
{
    if (!MyQModul.isActive() || MyQModul.isEmpty()) {
        ShowMsg(2, kEmpty);
        return;
    }
    const QString source = MyQModul.text(QStringLiteral("trans_id_source"));
    // A transaction that came from another module is looked up by its source id, others by their
    // own. With trans_id 1250 and source 88 the key is 88; with an empty source it is 1250.
    const QString key = source.isEmpty() ? MyQModul.text(QStringLiteral("trans_id")) : source;
    try {
        ledger::LedgerOfTransaction(*MainConnection(), run_, key);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The query is set and opened anew so that the grid shows what the ledger table holds after
    // the lookup.
    MyQBukuBesar.setSql(StatementPrefix() + QStringLiteral("SELECT * FROM ") + run_.ledgerTable
                        + QStringLiteral(" ORDER BY trans_id, total"));
    if (!MyQBukuBesar.open())
        ShowMsg(2, MyQBukuBesar.errorText());
}

// Calls the posting routine for one loan transaction and returns whether it succeeded. It reports
// a failure itself, so callers just stop or go on. The description picks the routine by a
// case-sensitive search: "Pelunasan Kredit" takes the payoff routine, an empty text the ordinary
// one.
bool Tfr_CekModulTransaksi::repostLoan(const QString& transId, const QString& keterangan)
{
    // A payoff has a posting of its own, which replaces the payoff's
    // journals when it runs again.
    const QString routine = keterangan.contains(QStringLiteral("Pelunasan")) ? QStringLiteral("sp_posting_jurnal_aka_kre_pelunasan")
                                                                               : QStringLiteral("sp_posting_jurnal_aka_kre");
    try {
        // The three values are filled in by a single arg call, in one pass, so a percent sign
        // inside one of them is not taken for a placeholder.
        RunSQLNoLog(QStringLiteral("CALL %1.%2('KRE', %3)").arg(DbName, routine, QuotedStr(transId)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, QStringLiteral("Proses Reposting Gagal...! ") + e.message());
        return false;
    }
    return true;
}

void Tfr_CekModulTransaksi::bt_postingClick()
{
    if (!MyQModul.isActive() || MyQModul.isEmpty()) {
        ShowMsg(2, kEmpty);
        return;
    }
    // Goes by the module of the last refresh, not by the combo, because the listed rows belong to
    // that run. The routines in repostLoan post loan journals ('KRE'), so other modules end here.
    if (run_.module != CheckModule::Kredit && run_.module != CheckModule::PYAD)
        return;
    const QString id = MyQModul.text(QStringLiteral("trans_id"));
    if (!ShowMsg(3, QStringLiteral("Perbaiki/Reposting Kretrans ID=") + id + QStringLiteral("...?")))
        return;
    if (!repostLoan(id, MyQModul.text(QStringLiteral("keterangan"))))
        return;
    // By now the reposting has been done. An error here concerns only the work table: it is shown
    // in place of the success message and does not undo the journals.
    try {
        ledger::DropFromModuleList(*MainConnection(), run_, id);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Reposting Berhasil"));
}

// Hands the chosen module's parameter key to the settings screen through the global
// ParameterGlobalPreset, which is set before the command runs. Modules outside the list set it to
// empty, so a key from an earlier click does not linger. The module comes from the combo, so no
// refresh is needed first.
void Tfr_CekModulTransaksi::bt_settingClick()
{
    static const CheckModule withKey[] = {CheckModule::Tabungan, CheckModule::Deposito, CheckModule::Kredit,
                                          CheckModule::ABA,      CheckModule::Inventaris, CheckModule::PYAD};
    const auto& info = ledger::rules::CheckModuleAt(cb_transaksi->currentIndex());
    ParameterGlobalPreset = std::find(std::begin(withKey), std::end(withKey), info.module) != std::end(withKey)
        ? info.settingKey
        : QString();
    RunMenuCommand(QStringLiteral("Mfr_SettingParameterGlobalCek"), QStringLiteral("Setting Parameter Global"), this);
}

// Switches the upper grid between rows with multiple selection and single cells. Cell mode also
// lets a double click open a cell's editor; going back to rows turns editing off again.
void Tfr_CekModulTransaksi::bt_cellClick()
{
    const bool rows = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setSelectionBehavior(rows ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(!rows);
    DBGrid1->setEditTriggers(rows ? QAbstractItemView::DoubleClicked : QAbstractItemView::NoEditTriggers);
}

// QDialog passes through here on accept, on reject and when the window is closed, so the clean-up
// sits in one place. The queries are closed before the tables they read are dropped, and IF EXISTS
// covers a dialog closed without any refresh.
void Tfr_CekModulTransaksi::done(int result)
{
    MyQModul.close();
    MyQBukuBesar.close();
    RunSQL(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + run_.moduleTable);
    RunSQL(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + run_.ledgerTable);
    Tfr_template::done(result);
}
