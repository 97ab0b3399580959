/*
 * Loads a customer list as of one date into temporary tables, shows it in a grid where cells can
 * be corrected, and exports the corrected rows. FormCreate opens a database session of the
 * screen's own and creates the tables in it; a load fills the positions and then the chosen
 * layout's table page by page; the grid, saveCell and the export all work on that table. Temporary
 * tables are visible only to the session that made them, so each of these steps must go through
 * session_. The TABLETEMP macro of MyQLapIRA records which table is on screen.
 */
#include "regulatory/LaporanIRA.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/sheet/DataTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kIraCaption = QStringLiteral("Laporan IRA");

// The date a load reads: a date of another month than `reference` moves to
// its month's last day.
QDate monthEndUnlessCurrent(const QDate& date, const QDate& reference)
{
    // With a reference of 20 May 2024, 10 May 2024 stays as it is, 10 April 2024 becomes 30 April
    // and 3 February 2024 becomes 29 February.
    if (date.month() == reference.month())
        return date;
    return QDate(date.year(), date.month(), date.daysInMonth());
}

}  // namespace

// The list's query is bound to session_, not to the main connection, which couldn't see the
// temporary tables. The controls are created before FormCreate is called at the end, because that
// sets the date and builds the tables.
Tfr_LaporanIRA::Tfr_LaporanIRA(QWidget* parent) : Tfr_template(parent), MyQLapIRA(&session_)
{
    setObjectName(QStringLiteral("fr_LaporanIRA"));
    setWindowTitle(kIraCaption);
    setSizeGripEnabled(true);
    MyQLapIRA.setObjectName(QStringLiteral("MyQLapIRA"));

    tgl = new QDateEdit(this);
    tgl->setObjectName(QStringLiteral("tgl"));
    tgl->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl->setCalendarPopup(true);
    cb_template = new QComboBox(this);
    cb_template->setObjectName(QStringLiteral("cb_template"));
    cb_template->addItems(ira::LayoutNames());
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Load Data"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%p%"));
    sGauge1->hide();
    DBGridEh2 = new zgrid::DataGrid(this);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    DBGridEh2->setQuery(&MyQLapIRA);
    DBGridEh2->setSortMode(zgrid::DataGrid::SortMode::InMemory);
    ApplySessionLook(DBGridEh2);
    // The customer's name and number (or number and accounts) stay in view
    // while the rest of the wide list scrolls.
    DBGridEh2->setFrozenColumns(2);
    DBGridEh2->setMultiTitle(true);
    ed_search = new QLineEdit(this);
    ed_search->setObjectName(QStringLiteral("ed_search"));
    ed_search->setPlaceholderText(QStringLiteral("Cari"));
    ed_search->setClearButtonEnabled(true);
    DBGridEh2->setFilterBox(ed_search);
    DBGridEh2->setSearchBox(ed_search, zgrid::DataGrid::Typing::Append, QStringLiteral("-./,"));
    bt_export_data = ScreenButton(this, "bt_export_data", QStringLiteral("Export"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    // Nothing to export before a load has found rows.
    bt_export_data->setEnabled(false);

    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("Per Tanggal"), this), 0, 0);
    filters->addWidget(tgl, 0, 1, Qt::AlignLeft);
    filters->addWidget(new QLabel(QStringLiteral("Template"), this), 1, 0);
    filters->addWidget(cb_template, 1, 1, Qt::AlignLeft);
    filters->addWidget(bt_refresh, 1, 2, Qt::AlignLeft);
    filters->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(sGauge1);
    layout->addWidget(ed_search);
    layout->addWidget(DBGridEh2, 1);
    layout->addLayout(ButtonRow({bt_export_data, bt_cell, bt_close}));
    resize(900, 560);

    connect(tgl, &QDateEdit::editingFinished, this, &Tfr_LaporanIRA::tglExit);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_LaporanIRA::bt_refreshClick);
    connect(bt_export_data, &QPushButton::clicked, this, &Tfr_LaporanIRA::bt_export_dataClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_LaporanIRA::bt_cellClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_LaporanIRA::bt_closeClick);
    connect(DBGridEh2, &zgrid::DataGrid::cellRefused, this, [](const QString& m) { ShowMsg(2, m); });
    // Every re-read (a load, a sort, a correction) titles the columns anew.
    connect(DBGridEh2->queryModel(), &QAbstractItemModel::modelReset, this, &Tfr_LaporanIRA::applyTitles);
    fr_LaporanIRA = this;
    FormCreate();
}

// After a normal close the tables are already gone and tablesMade_ is false, so this call does
// little; it matters if the screen is destroyed without having been closed.
Tfr_LaporanIRA::~Tfr_LaporanIRA()
{
    dropTables();
    if (fr_LaporanIRA == this)
        fr_LaporanIRA = nullptr;
}

void Tfr_LaporanIRA::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl)
        return;  // the base constructor's run, before the controls exist
    tgl->setDate(SystemDate);
    // Names of the login's plain letters and digits and the creation time:
    // identifiers are never taken from input as they stand.
    QString user = LoginUser.trimmed();
    // A login of "budi.s-1" becomes "budis1".
    user.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss"));
    // For that login on 5 March 2024 at 14:07:09 the first table is MyTbudis1050324140709 in the
    // DbTemp schema. The stamp keeps screens opened at different seconds apart.
    auto name = [&](const char* prefix) { return QStringLiteral("%1.%2%3%4").arg(DbTemp, QString::fromLatin1(prefix), user, stamp); };
    tables_ = {name("MyT"), name("MyTLap"), name("MyTLapIndividu"), name("MyTLapBadan")};
    if (!openSession()) {
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
        return;
    }
    for (const QString& create : ira::CreateStatements(tables_)) {
        if (!run(create)) {
            QApplication::restoreOverrideCursor();
            ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
            return;
        }
    }
    // Set only after all create statements have succeeded. A load refuses to start without it, and
    // dropTables has nothing to drop.
    tablesMade_ = true;
}

// Tries the report server first and falls back to the main server if it can't be reached or lags
// too far behind. True means that session_ is connected.
bool Tfr_LaporanIRA::openSession()
{
    // The report server of the profile when one is configured, else the main
    // server; either way a session of this screen's own.
    zdb::SqlConnection& main = *MainConnection();
    // Must come before dm_qln1 is used on the next line.
    CreateDataModule();
    zdb::SqlConnection& report = dm_qln1->MyConReport;
    // The report connection itself isn't opened here, only its settings are taken. Its hook is
    // therefore called by hand, so that what it changes is in place before the host is looked at.
    if (ConnectionIndex >= 0 && report.beforeConnect)
        report.beforeConnect(report);
    const bool haveReplica = ConnectionIndex >= 0 && !report.settings().host.trimmed().isEmpty();
    session_.settings() = haveReplica ? report.settings() : main.settings();
    session_.monitor = main.monitor;
    if (session_.connect()) {
        // A replica must hold what the main server had committed.
        zdb::SqlQuery mainId(&main, QStringLiteral("SELECT @@server_id, @@gtid_binlog_pos"));
        zdb::SqlQuery ownId(&session_, QStringLiteral("SELECT @@server_id"));
        // Equal server ids mean that both connections reached the same server, so there is nothing
        // to wait for. The session is also accepted as it is when one of the two id queries gives
        // no row.
        if (!mainId.open() || mainId.isEmpty() || !ownId.open() || ownId.isEmpty()
            || ownId.value(0, 0).toString() == mainId.value(0, 0).toString())
            return true;
        // A parameter that is not a number gives 0 and a negative one is raised to 0.
        const int seconds = std::max(0, GetParam(QStringLiteral("MAX_TUNDA_REPLIKA_LAPORAN"), QStringLiteral("5")).toInt());
        // MASTER_GTID_WAIT returns 0 once the replica has applied the main server's position and
        // -1 when the time runs out, so just "0" lets the replica be used.
        zdb::SqlQuery wait(&session_, QStringLiteral("SELECT MASTER_GTID_WAIT(%1, %2)")
                                          .arg(session_.quote(mainId.value(0, 1).toString()), QString::number(seconds)));
        if (wait.open() && !wait.isEmpty() && wait.value(0, 0).toString() == u"0")
            return true;
        session_.disconnect();
    }
    // Without a replica the attempt above was already made on the main server, and repeating it
    // would gain nothing.
    if (!haveReplica)
        return false;
    session_.settings() = main.settings();
    return session_.connect();
}

// Sends one statement to the screen's session and leaves the reason of a failure in lastError_,
// which callers show right after. It connects again if the session is down, but a new session
// starts without the temporary tables, so statements on them then fail and report it.
bool Tfr_LaporanIRA::run(const QString& sql)
{
    if (!session_.isConnected() && !session_.connect()) {
        lastError_ = zdb::errorMessage(session_.lastError());
        return false;
    }
    if (session_.run(StatementPrefix() + sql))
        return true;
    lastError_ = zdb::errorMessage(session_.lastError());
    return false;
}

void Tfr_LaporanIRA::dropTables()
{
    // The list lets go of its table before the table is dropped.
    MyQLapIRA.close();
    if (!tablesMade_)
        return;
    for (const QString& t : {tables_.positions, tables_.version1, tables_.individu, tables_.badan})
        run(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + t);
    tablesMade_ = false;
    session_.disconnect();
}

void Tfr_LaporanIRA::applyTitles()
{
    // The layout is taken from the table on screen, not from cb_template, as the user may have
    // picked another template since the load. Before the first load no table matches and the
    // Version1 titles apply.
    const QString table = MyQLapIRA.macro(QStringLiteral("TABLETEMP"));
    const ira::Layout shown = table == tables_.individu ? ira::Layout::Individu
                              : table == tables_.badan  ? ira::Layout::Badan
                                                        : ira::Layout::Version1;
    for (int c = 0; c < DBGridEh2->queryModel()->columnCount(); ++c)
        DBGridEh2->setTitle(c, ira::GridTitle(shown, DBGridEh2->fieldAt(c)));
}

void Tfr_LaporanIRA::tglExit()
{
    // Leaving the field measures against the workstation's date; the load measures again against
    // SystemDate, and that result is the one the data is read for.
    tgl->setDate(monthEndUnlessCurrent(tgl->date(), QDate::currentDate()));
}

void Tfr_LaporanIRA::bt_refreshClick()
{
    tgl->setDate(monthEndUnlessCurrent(tgl->date(), SystemDate));
    MyQLapIRA.close();
    bt_export_data->setEnabled(false);
    if (!tablesMade_) {
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
        return;
    }
    // Read once, so that the positions, the pages and the list shown at the end all belong to the
    // same layout.
    const ira::Layout chosen = layout();
    const QString target = tables_.of(chosen);
    // The common way out of a failed load: it empties the target table, takes back the gauge and
    // the wait cursor, and names the step that failed. It returns nothing, which is why the
    // callers can write "return fail(...)".
    auto fail = [&](const QString& where) {
        // Nothing half-loaded stays to be exported.
        run(QStringLiteral("TRUNCATE TABLE ") + target);
        sGauge1->hide();
        QApplication::restoreOverrideCursor();
        ShowMsg(2, QStringLiteral("Proses gagal : ") + where + QStringLiteral("\n") + lastError_);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // All four tables are emptied, not just the target, so no rows of an earlier date or layout
    // stay in the session.
    for (const QString& t : {tables_.positions, tables_.version1, tables_.individu, tables_.badan})
        if (!run(QStringLiteral("TRUNCATE TABLE ") + t))
            return fail(QStringLiteral("pengosongan tabel kerja"));
    // The date goes into the session variable before the positions are filled, and the second
    // statement isn't sent if the first fails.
    if (!run(QStringLiteral("SET @pv_per_tgl = ") + SqlDate(tgl->date())) || !run(ira::FillPositions(tables_, DbName, chosen)))
        return fail(QStringLiteral("posisi rekening"));
    // Customers are counted, not accounts: someone with three accounts above zero counts once. The
    // number decides how many pages the loop below runs.
    zdb::SqlQuery count(&session_, QStringLiteral("SELECT COUNT(DISTINCT nasabah_id) FROM %1 WHERE saldo_akhir > 0").arg(tables_.positions));
    if (!count.open() || count.isEmpty()) {
        lastError_ = count.errorText();
        return fail(QStringLiteral("jumlah nasabah"));
    }
    const int customers = count.value(0, 0).toInt();
    // At least 1, because a QProgressBar with the range 0 to 0 shows a busy animation in place of
    // a percentage.
    sGauge1->setRange(0, std::max(customers, 1));
    sGauge1->setValue(0);
    sGauge1->show();
    // Holds a ready SQL literal, like the quoted ids that follow it. The empty text sorts before
    // any customer number, so the first page begins at the first customer.
    QString after = QStringLiteral("''");
    // With 250 customers and a page size of 100, done goes 100, 200, 250 and the loop ends after
    // three pages. With no customers it doesn't run, and the empty list is reported further down.
    for (int done = 0; done < customers;) {
        zdb::SqlQuery end(&session_, ira::PageEnd(tables_, after, pageSize));
        // A missing page end while customers are still outstanding is treated as a failure, since
        // the loop would have no id to go on from.
        if (!end.open() || end.isEmpty() || end.value(0, 0).isNull()) {
            lastError_ = end.errorText();
            return fail(QStringLiteral("halaman setelah nasabah ") + after);
        }
        const QString last = session_.quote(end.value(0, 0).toString());
        if (!run(ira::FillPage(chosen, tables_, DbName, after, last)))
            return fail(QStringLiteral("halaman nasabah ") + after + QStringLiteral(" s/d ") + last);
        done = std::min(customers, done + pageSize);
        sGauge1->setValue(done);
        // The load runs in the interface thread; this lets the gauge be drawn between two pages.
        QApplication::processEvents();
        // The last customer of this page becomes the lower bound of the next one.
        after = last;
    }
    QApplication::restoreOverrideCursor();
    ShowMsg(1, QStringLiteral("Proses Selesai..."));
    sGauge1->hide();
    MyQLapIRA.setSql(QStringLiteral("SELECT * FROM &TABLETEMP"));
    // Has to be set before open(): opening resets the model, and applyTitles then reads this macro
    // to choose the titles.
    MyQLapIRA.setMacro(QStringLiteral("TABLETEMP"), target);
    if (!MyQLapIRA.open()) {
        ShowMsg(2, MyQLapIRA.errorText());
        return;
    }
    bt_export_data->setEnabled(true);
    if (MyQLapIRA.isEmpty()) {
        ShowMsg(1, QStringLiteral("Data Tidak ada...!"));
        bt_export_data->setEnabled(false);
    }
}

// Writes one corrected cell to the work table. No value returned means that it was stored;
// otherwise the text says why it was refused.
std::optional<QString> Tfr_LaporanIRA::saveCell(int row, const QString& field, const QString& text)
{
    // The key columns name the row; the other columns are corrected in the
    // work table the export reads.
    const bool perAccount = MyQLapIRA.macro(QStringLiteral("TABLETEMP")) == tables_.version1;
    const QStringList key = perAccount ? QStringList{QStringLiteral("nomor_cif"), QStringLiteral("no_rekening")}
                                       : QStringList{QStringLiteral("nomor_cif")};
    // The field name is put into the statement as an identifier, which quoting of values doesn't
    // cover, so it must be a column of the open query.
    if (row < 0 || row >= MyQLapIRA.rowCount() || key.contains(field, Qt::CaseInsensitive) || !MyQLapIRA.hasField(field))
        return QStringLiteral("Kolom ini tidak dapat diubah");
    QString where;
    for (const QString& k : key)
        where += QStringLiteral(" AND `%1` = %2").arg(k, session_.quote(MyQLapIRA.value(row, MyQLapIRA.fieldIndex(k)).toString()));
    // Clearing a cell stores NULL, not an empty text.
    const QString value = text.isEmpty() ? QStringLiteral("NULL") : session_.quote(text);
    // The four values go in with a single arg() call, which replaces in one pass, so a typed "%4"
    // is stored as it stands.
    if (!run(QStringLiteral("UPDATE %1 SET `%2` = %3 WHERE 1=1%4").arg(MyQLapIRA.macro(QStringLiteral("TABLETEMP")), field, value, where)))
        return lastError_;
    // The list shows the row as stored once the edit is over.
    QTimer::singleShot(0, this, [this, row] {
        if (!MyQLapIRA.open())
            return;
        DBGridEh2->setCurrentRow(std::min(row, MyQLapIRA.rowCount() - 1));
    });
    return std::nullopt;
}

// The field list is taken from the query at each click, so it fits the layout loaded last. Key
// columns are included too; saveCell turns them down.
void Tfr_LaporanIRA::bt_cellClick()
{
    QStringList fields;
    for (int c = 0; c < MyQLapIRA.fieldCount(); ++c)
        fields << MyQLapIRA.fieldName(c);
    DBGridEh2->setCellEditing(fields, [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    DBGridEh2->toggleCellMode(true);
}

void Tfr_LaporanIRA::bt_export_dataClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    const QString table = MyQLapIRA.macro(QStringLiteral("TABLETEMP"));
    // The macro is empty until a load has finished.
    if (table.isEmpty())
        return;
    // The rows as they stand now, cell corrections included.
    std::optional<zsheet::DataTable> rows;
    try {
        // Read afresh from the table through session_, the one connection that can see it.
        rows = zsheet::DataTable::fetch(session_, QStringLiteral("SELECT * FROM ") + table);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, QStringLiteral("Export tidak dapat diproses : ") + e.message());
        return;
    }
    MyQLapIRA.open();
    // The stamp is built from the start of SystemDate's day, not from the clock: for 5 March 2024
    // it is normally 05032024000000, so two exports on one day are offered the same name.
    const QString file = AskSaveFileName(
        this, QStringLiteral("Save Export Files"),
        ProposedReportFileName(QStringLiteral("LaporanIRA") + SystemDate.startOfDay().toString(QStringLiteral("ddMMyyyyhhmmss")),
                               QStringLiteral("xlsx")),
        QStringLiteral("Microsoft Excel Workbook (*.xlsx)"));
    if (file.isEmpty())
        return;
    // "ira" becomes "ira.xlsx", while "IRA.XLSX" is kept.
    const QString xlsx = file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? file : file + QStringLiteral(".xlsx");
    // Logged after the file is chosen and before it is written, so a cancelled dialog leaves no
    // entry.
    WriteUserLog(objectName(), true,
                 QStringLiteral("Export Data ") + windowTitle() + QStringLiteral(", Per Tanggal : ") + LongDateId(tgl->date())
                     + QStringLiteral(", IP : ") + GetLocalIP() + QStringLiteral(", Tgl System : ") + LongDateId(SystemDate)
                     + QStringLiteral(", User Name : ") + LoginUser.toUpper());
    WriteSheetExport(xlsx, {{kIraCaption, {CompanyName, kIraCaption, QStringLiteral("Per Tanggal : ") + LongDateId(tgl->date())}, *rows, false}},
                     false);
}

void Tfr_LaporanIRA::bt_closeClick() { close(); }

void Tfr_LaporanIRA::closeEvent(QCloseEvent* e)
{
    // The tables and the session are given up at closing, without waiting for the object to be
    // destroyed.
    dropTables();
    Tfr_template::closeEvent(e);
}
