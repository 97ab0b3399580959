/*
 * Lets support staff open one registered table with a typed condition and insert, edit or delete
 * its rows one at a time. bt_executeClick checks the input, opens the console connection, logs the
 * select and puts a fresh model behind the grid. Changes go through the model, whose writer,
 * writeWithLog, stores the statement and its log row together. The screen is either browsing or
 * editing: startEditing and endEditing switch between the two, and saving or deleting first needs
 * an approval from authorise. action_, tableName_ and selectText_ carry the current operation into
 * the log and the approval request.
 */
#include "security/MySQLSupportTabel.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData5.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "security/rules/ConsoleRules.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

Tfr_MySQLSupportTabel::Tfr_MySQLSupportTabel(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_MySQLSupportTabel"));
    setWindowTitle(QStringLiteral("MySQL Support Tabel"));
    setSizeGripEnabled(true);
    // These boxes cannot be typed in; bt_SearchClick fills them from the picker.
    auto readOnlyBox = [this](const char* name, const QString& hint) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setToolTip(hint);
        setTag(e, 1);
        return e;
    };
    eddatabase = readOnlyBox("eddatabase", QStringLiteral("Database"));
    edtabel = readOnlyBox("edtabel", QStringLiteral("Tabel"));
    bt_Search = ScreenButton(this, "bt_Search", QStringLiteral("..."));
    MemoWhere = new QPlainTextEdit(this);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    MemoWhere->setToolTip(QStringLiteral("Script Where"));
    MemoWhere->setMaximumHeight(80);
    setTag(MemoWhere, 1);
    EdNORFM = new QLineEdit(this);
    EdNORFM->setObjectName(QStringLiteral("EdNORFM"));
    EdNORFM->setToolTip(QStringLiteral("No. RFM"));
    setTag(EdNORFM, 1);
    bt_execute = ScreenButton(this, "bt_execute", QStringLiteral("Excute"));

    // A model without a connection stands in until the first execute, so the handlers can ask
    // isOpen() and rowCount() without a null check.
    MyQTablePendukung = new zgrid::TableEditModel(nullptr, this);
    MyQTablePendukung->setObjectName(QStringLiteral("MyQTablePendukung"));
    MyQTablePendukung->setWriter([this](const QString& statement, QString* error) { return writeWithLog(statement, error); });
    DBGridEh1 = new QTableView(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setModel(MyQTablePendukung);
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEh1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh1->installEventFilter(this);

    bt_first = ScreenButton(this, "bt_first", QStringLiteral("|<"));
    bt_prior = ScreenButton(this, "bt_prior", QStringLiteral("<"));
    bt_next = ScreenButton(this, "bt_next", QStringLiteral(">"));
    bt_last = ScreenButton(this, "bt_last", QStringLiteral(">|"));
    bt_reload = ScreenButton(this, "bt_reload", QStringLiteral("Refresh"));

    Panel_Aksi = new QWidget(this);
    Panel_Aksi->setObjectName(QStringLiteral("Panel_Aksi"));
    bt_insert = ScreenButton(Panel_Aksi, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(Panel_Aksi, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(Panel_Aksi, "bt_delete", QStringLiteral("Delete"));
    bt_close = ScreenButton(Panel_Aksi, "bt_close", QStringLiteral("Close"));
    auto* aksi = ButtonRow({bt_insert, bt_edit, bt_delete, bt_close});
    aksi->setContentsMargins(0, 0, 0, 0);
    Panel_Aksi->setLayout(aksi);
    panel_edit = new QWidget(this);
    panel_edit->setObjectName(QStringLiteral("panel_edit"));
    bt_save = ScreenButton(panel_edit, "bt_save", QStringLiteral("Save"));
    bt_cancel = ScreenButton(panel_edit, "bt_cancel", QStringLiteral("Cancel"));
    auto* edit = ButtonRow({bt_save, bt_cancel});
    edit->setContentsMargins(0, 0, 0, 0);
    panel_edit->setLayout(edit);
    // The visibility of this panel doubles as the sign of edit mode, which reject reads.
    panel_edit->hide();

    auto* table = new QHBoxLayout;
    table->addWidget(eddatabase);
    table->addWidget(edtabel, 1);
    table->addWidget(bt_Search);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tabel"), table);
    form->addRow(QStringLiteral("Script Where"), MemoWhere);
    auto* rfm = new QHBoxLayout;
    rfm->addWidget(EdNORFM, 1);
    rfm->addWidget(bt_execute);
    form->addRow(QStringLiteral("No. RFM"), rfm);
    auto* nav = new QHBoxLayout;
    for (QPushButton* b : {bt_first, bt_prior, bt_next, bt_last, bt_reload})
        nav->addWidget(b);
    nav->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(panel_edit);
    bottom->addStretch(1);
    bottom->addWidget(Panel_Aksi);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(nav);
    layout->addWidget(DBGridEh1, 1);
    layout->addLayout(bottom);
    resize(1000, 620);

    connect(bt_Search, &QPushButton::clicked, this, &Tfr_MySQLSupportTabel::bt_SearchClick);
    connect(bt_execute, &QPushButton::clicked, this, &Tfr_MySQLSupportTabel::bt_executeClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MySQLSupportTabel::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MySQLSupportTabel::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MySQLSupportTabel::bt_deleteClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_MySQLSupportTabel::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_MySQLSupportTabel::bt_cancelClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MySQLSupportTabel::reject);
    connect(bt_first, &QPushButton::clicked, this, [this] { moveTo(0); });
    // With no current row, row() is -1: this button then asks for -2, which moveTo ignores, while
    // the next button asks for 0 and lands on the first row.
    connect(bt_prior, &QPushButton::clicked, this, [this] { moveTo(DBGridEh1->currentIndex().row() - 1); });
    connect(bt_next, &QPushButton::clicked, this, [this] { moveTo(DBGridEh1->currentIndex().row() + 1); });
    connect(bt_last, &QPushButton::clicked, this, [this] { moveTo(MyQTablePendukung->rowCount() - 1); });
    // Reloading does nothing while a row is pending, so unsaved input is not dropped by a re-read.
    connect(bt_reload, &QPushButton::clicked, this, [this] {
        if (MyQTablePendukung->isOpen() && !MyQTablePendukung->hasPendingRow() && !MyQTablePendukung->refresh())
            ShowMsg(2, MyQTablePendukung->errorText());
    });
    FormCreate();
}

// The model is a child that Qt deletes only after this class's members are gone, changer_ among
// them. Closing it here ends its use of the connection while that still exists.
Tfr_MySQLSupportTabel::~Tfr_MySQLSupportTabel() { MyQTablePendukung->close(); }

// Targets outside the table are ignored, so the navigator simply stops at both ends, and a pending
// row holds the cursor until it is saved or cancelled.
void Tfr_MySQLSupportTabel::moveTo(int row)
{
    if (row < 0 || row >= MyQTablePendukung->rowCount() || MyQTablePendukung->hasPendingRow())
        return;
    // Keeps the current column; with no current cell the column is -1 and becomes 0.
    DBGridEh1->setCurrentIndex(MyQTablePendukung->index(row, qMax(0, DBGridEh1->currentIndex().column())));
}

void Tfr_MySQLSupportTabel::bt_SearchClick()
{
    Tfr_TemplateMasterData5 picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master Daftar Tabel"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    // The picker takes its table, fields and filter from these shared variables, so they must be
    // set before it is run.
    Pick5Table = DbName + QStringLiteral(".sys_tabel_support");
    Pick5KeyField = QStringLiteral("db");
    Pick5NameField = QStringLiteral("nama_tabel");
    Pick5Field3.clear();
    Pick5Caption = QStringLiteral("Nama Tabel");
    Pick5Where = QStringLiteral("WHERE flg_aktif=1");
    picker.DbGrid1->setTitle(0, QStringLiteral("Database"));
    picker.setTag(0);
    ExecModal(picker);
    // Cleared as soon as the dialog closes, so the filter does not carry over to the next user of
    // the shared variable.
    Pick5Where.clear();
    // The tag was set to 0 before the dialog opened; any value but 2 means nothing was chosen, and
    // the boxes keep their old table.
    if (picker.Tag() != 2)
        return;
    eddatabase->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    edtabel->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
}

void Tfr_MySQLSupportTabel::bt_executeClick()
{
    if (!CheckRequiredFields())
        return;
    const QString schema = eddatabase->text().trimmed(), table = edtabel->text().trimmed();
    // Only a registered table opens, whatever reached the boxes.
    const bool registered = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.sys_tabel_support WHERE db=%2 AND nama_tabel=%3 "
                                                       "AND flg_aktif=1")
                                            .arg(DbName, QuotedStr(schema), QuotedStr(table)))
                                .toInt()
        > 0;
    if (!registered) {
        ShowMsg(2, QStringLiteral("Tabel ") + schema + u'.' + table + QStringLiteral(" tidak terdaftar sebagai tabel support...!"));
        return;
    }
    // The condition goes inside "WHERE ( … )": it may only select rows,
    // never end the statement or the parenthesis and carry another one.
    if (security::rules::SupportConditionRefused(MemoWhere->toPlainText())) {
        ShowMsg(2, QStringLiteral("Script Where hanya boleh berisi satu kondisi...!"));
        return;
    }
    // Nor take a named lock: the session stays open with the screen, and
    // the lock with it, where the program's own saves wait for it.
    if (security::rules::ConsoleTextTakesLocks(MemoWhere->toPlainText())) {
        ShowMsg(2, QStringLiteral("Script anda ditolak oleh system...!"));
        return;
    }
    // Opened on the first execute and kept for later ones, since the model goes on using it for
    // edits. If opening fails, nothing has been logged and the old rows stay in the grid.
    if (!changer_)
        changer_ = OpenConsoleConnection(ConsoleAccount::RowChanges);
    if (!changer_)
        return;
    // Set only after all checks have passed, because later log rows and approval requests quote
    // both values.
    tableName_ = schema + u'.' + table;
    selectText_ = security::rules::SupportSelectText(schema, table, MemoWhere->toPlainText());
    // The select is logged before it runs, so an attempt whose read then fails is also on record.
    // All values go into one arg call, which replaces in a single pass: a condition holding LIKE
    // '%1' keeps its %1, where chained calls would substitute it.
    RunSQL(QStringLiteral("INSERT INTO %1.log_support (aksi, tabel, sql_excute, no_rfm, userid) VALUES ('Select', %2, %3, %4, %5)")
               .arg(DbName, QuotedStr(tableName_), QuotedStr(selectText_), QuotedStr(EdNORFM->text().trimmed()),
                    QuotedStr(LoginUserId)));
    MyQTablePendukung->close();
    // The model is re-created on the console's connection; the grid follows.
    auto* model = new zgrid::TableEditModel(changer_.get(), this);
    model->setObjectName(QStringLiteral("MyQTablePendukung"));
    model->setWriter([this](const QString& statement, QString* error) { return writeWithLog(statement, error); });
    // The filter has to be in place before open reads the rows.
    model->setFilter(MemoWhere->toPlainText());
    // The grid moves to the new model before the old one is scheduled for deletion. It also gets a
    // new selection, so no row is current until the user picks one. The navigator and button
    // handlers read the member when clicked and therefore follow the change by themselves.
    DBGridEh1->setModel(model);
    MyQTablePendukung->deleteLater();
    MyQTablePendukung = model;
    // Reading runs in a read-only transaction: the typed condition can only select.
    if (!RunReadOnly(*changer_, 0, [&] { return model->open(schema, table); }))
        ShowMsg(2, model->errorText());
}

// The change and its log row in one transaction of the console's account.
bool Tfr_MySQLSupportTabel::writeWithLog(const QString& statement, QString* error)
{
    zdb::SqlConnection& c = *changer_;
    // Quoted by the connection that runs it. action_ must already name the operation: startEditing
    // sets it for Insert and Edit, bt_deleteClick for Delete.
    const QString log = QStringLiteral("INSERT INTO %1.log_support (aksi, tabel, sql_excute, no_rfm, userid) VALUES (%2, %3, %4, %5, %6)")
                            .arg(DbName, c.quote(action_), c.quote(tableName_), c.quote(statement),
                                 c.quote(EdNORFM->text().trimmed()), c.quote(LoginUserId));
    // Each step runs only if the one before succeeded, so a failed change writes no log row, and a
    // failed log row keeps the change from being committed.
    const bool ok = c.startTransaction() && c.run(statement) && c.run(log) && c.commit();
    if (!ok) {
        *error = zdb::errorMessage(c.lastError());
        // If the transaction never started there is nothing to roll back.
        if (c.inTransaction())
            c.rollback();
    }
    return ok;
}

// Switches to edit mode once a row is pending. The whole action panel is disabled, so no second
// insert, edit or delete can begin before this one is saved or cancelled. Cells become selectable
// one by one, because values are typed per cell.
void Tfr_MySQLSupportTabel::startEditing(const QString& action)
{
    action_ = action;
    DBGridEh1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectItems);
    panel_edit->show();
    Panel_Aksi->setEnabled(false);
}

// Undoes what startEditing changed in the panels and the grid. It does not touch a pending row, so
// callers post or cancel that first.
void Tfr_MySQLSupportTabel::endEditing()
{
    panel_edit->hide();
    Panel_Aksi->setEnabled(true);
    DBGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void Tfr_MySQLSupportTabel::bt_insertClick()
{
    if (!MyQTablePendukung->isOpen())
        return;
    // The row is added before the mode changes; if that fails, the screen simply stays in browse
    // mode.
    const int row = MyQTablePendukung->appendRow();
    if (row < 0)
        return;
    startEditing(QStringLiteral("Insert"));
    DBGridEh1->setCurrentIndex(MyQTablePendukung->index(row, 0));
}

void Tfr_MySQLSupportTabel::bt_editClick()
{
    const int row = DBGridEh1->currentIndex().row();
    // The tests run from left to right, so startEdit is reached only with an open model and a
    // current row.
    if (!MyQTablePendukung->isOpen() || row < 0 || !MyQTablePendukung->startEdit(row))
        return;
    startEditing(QStringLiteral("Edit"));
}

bool Tfr_MySQLSupportTabel::authorise(bool deletion)
{
    Tfr_OtorisasiBatalTransaksi request(this);
    BatalTob = QStringLiteral("O");
    BatalNominal = Amount();
    const QString today = LongDateId(SystemDate);
    if (deletion) {
        BatalModul = QStringLiteral("HAPUS_TRANSAKSI_SUPPORT");
        request.setWindowTitle(QStringLiteral("Permintaan Otorisasi Penghapusan Transaksi Support"));
        request.Label2->setText(QStringLiteral("Alasan Penghapusan"));
        BatalSubject = QStringLiteral("Penghapusan Transaksi Support :") + tableName_;
        BatalPesan = QStringList{QStringLiteral("Transaksi=Penghapusan Transaksi Support"), QStringLiteral("Tanggal Transaksi=") + today,
                                 QStringLiteral("No. RFM=") + EdNORFM->text().trimmed(),
                                 QStringLiteral("Keterangan=Delete Transaksi Dari Support ") + selectText_,
                                 QStringLiteral("Nama User=") + LoginUser.toUpper()}
                         .join(QStringLiteral("\r\n"));
    } else {
        BatalModul = QStringLiteral("SIMPAN_TRANSAKSI_SUPPORT");
        request.setWindowTitle(QStringLiteral("Permintaan Otorisasi ") + action_ + QStringLiteral(" Transaksi Support"));
        request.Label2->setText(QStringLiteral("Alasan ") + action_);
        BatalSubject = action_ + QStringLiteral(" Transaksi Support :") + tableName_;
        BatalPesan = QStringList{QStringLiteral("Transaksi=Transaksi Support"), QStringLiteral("Tanggal Transaksi=") + today,
                                 QStringLiteral("No. RFM=") + EdNORFM->text().trimmed(),
                                 QStringLiteral("Keterangan=") + action_ + QStringLiteral(" Transaksi Dari Support ") + selectText_,
                                 QStringLiteral("Nama User=") + LoginUser.toUpper()}
                         .join(QStringLiteral("\r\n"));
    }
    ExecModal(request);
    return request.Tag() == 2;
}

void Tfr_MySQLSupportTabel::bt_saveClick()
{
    // Without a pending row there is nothing to approve or write, so only the mode ends.
    if (!MyQTablePendukung->hasPendingRow()) {
        endEditing();
        return;
    }
    // Asked before post, since post does the writing. A refusal discards the typed row and leaves
    // edit mode.
    if (!authorise(false)) {
        bt_cancelClick();
        return;
    }
    if (!MyQTablePendukung->post()) {
        ShowMsg(2, MyQTablePendukung->errorText());  // the row stays pending for a correction
        // Edit mode stays on as well, and the next Save asks for approval again.
        return;
    }
    endEditing();
}

void Tfr_MySQLSupportTabel::bt_deleteClick()
{
    const int row = DBGridEh1->currentIndex().row();
    if (!MyQTablePendukung->isOpen() || MyQTablePendukung->rowCount() == 0 || row < 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // Deleting does not pass through startEditing, so the action is set here; otherwise the log
    // row would carry the name of the previous operation.
    action_ = QStringLiteral("Delete");
    if (!ShowMsg(3, QStringLiteral("Apakah Anda Yakin Akan Hapus Data ini ?")))
        return;
    // The confirmation comes first, so nobody is asked to approve a deletion the user drops.
    if (!authorise(true))
        return;
    if (!MyQTablePendukung->deleteRow(row)) {
        ShowMsg(2, MyQTablePendukung->errorText());
        return;
    }
    ShowMsg(1, QStringLiteral("Proses berhasil menghapus"));
}

// Also called when approval is refused and when the screen is left during an edit. The pending row
// is dropped before the mode ends, so browsing does not resume with it still open.
void Tfr_MySQLSupportTabel::bt_cancelClick()
{
    MyQTablePendukung->cancel();
    endEditing();
}

// The Close button is disabled along with its panel during an edit, so the question appears when
// the dialog is dismissed in another way. Answering no keeps both the screen and the typed row.
void Tfr_MySQLSupportTabel::reject()
{
    if (panel_edit->isVisible()) {
        if (!ShowMsg(3, QStringLiteral("Batalkan modus edit ? dan keluar ?")))
            return;
        bt_cancelClick();
    }
    Tfr_template::reject();
}

// Enter, Up and Down do not leave the row in the grid: rows change only
// through the navigator or the mouse.
bool Tfr_MySQLSupportTabel::eventFilter(QObject* watched, QEvent* event)
{
    // Press and release are both caught, so neither half of the keystroke reaches the grid. The
    // filter is installed on the grid object in the constructor; other keys go on to the base
    // class.
    if (watched == DBGridEh1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down)
            return true;
    }
    return Tfr_template::eventFilter(watched, event);
}
