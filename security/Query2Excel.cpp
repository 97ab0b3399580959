/*
 * Runs typed or loaded SQL in one of two modes, chosen again from the text at each change. In
 * query mode the rows are read over a fresh connection into MyQuery, which feeds both the grid and
 * the sheet export; in script mode the text runs in a transaction together with its log line, and
 * the affected row count is shown. The two modes use separate connections: the reader is replaced
 * at each run, the changer is opened once and reused.
 */
#include "security/Query2Excel.h"

#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/sheet/DataTable.h"
#include "security/rules/ConsoleRules.h"

#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_Query2Excel::Tfr_Query2Excel(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_Query2Excel"));
    setWindowTitle(QStringLiteral("Query to Excel"));
    setSizeGripEnabled(true);
    MyQuery.setObjectName(QStringLiteral("MyQuery"));
    sMemoSQL = new QPlainTextEdit(this);
    sMemoSQL->setObjectName(QStringLiteral("sMemoSQL"));
    bt_exec = ScreenButton(this, "bt_exec", QStringLiteral("Jalankan Query SQL"));
    BitBtn1 = ScreenButton(this, "BitBtn1", QStringLiteral("Buka File SQL"));
    bt_exec2 = ScreenButton(this, "bt_exec2", QStringLiteral("Jalankan Script SQL"));
    // The form starts in query mode by hand, with this button off and the message box hidden,
    // because setMode first runs when the text changes.
    bt_exec2->setEnabled(false);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid keeps pointing at this one query object, so a new run reopens MyQuery instead of
    // creating another.
    DBGrid1->setQuery(&MyQuery);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid1);
    memo_pesan = new QPlainTextEdit(this);
    memo_pesan->setObjectName(QStringLiteral("memo_pesan"));
    memo_pesan->setReadOnly(true);
    memo_pesan->hide();
    bt_export = ScreenButton(this, "bt_export", QStringLiteral("Export"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));

    auto* run = new QHBoxLayout;
    run->addWidget(bt_exec);
    run->addWidget(BitBtn1);
    run->addWidget(bt_exec2);
    run->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sMemoSQL, 1);
    layout->addLayout(run);
    layout->addWidget(DBGrid1, 2);
    layout->addWidget(memo_pesan, 2);
    layout->addLayout(ButtonRow({bt_export, bt_close}));
    resize(900, 600);

    connect(sMemoSQL, &QPlainTextEdit::textChanged, this, &Tfr_Query2Excel::setMode);
    connect(bt_exec, &QPushButton::clicked, this, &Tfr_Query2Excel::bt_execClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfr_Query2Excel::BitBtn1Click);
    connect(bt_exec2, &QPushButton::clicked, this, &Tfr_Query2Excel::bt_exec2Click);
    connect(bt_export, &QPushButton::clicked, this, &Tfr_Query2Excel::bt_exportClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_Query2Excel::reject);
    FormCreate();
}

// MyQuery is declared before reader_ and so outlives it during member destruction. Detaching it
// here keeps it from pointing at a connection that is already gone.
Tfr_Query2Excel::~Tfr_Query2Excel() { MyQuery.setConnection(nullptr); }

// Sets both halves of the form from one test, so that just one run button is enabled and either
// the grid or the message box shows. The result depends on the text alone, so calling it
// repeatedly does no harm.
void Tfr_Query2Excel::setMode()
{
    const bool script = security::rules::Query2ExcelScriptMode(sMemoSQL->toPlainText());
    bt_exec->setEnabled(!script);
    DBGrid1->setVisible(!script);
    bt_exec2->setEnabled(script);
    memo_pesan->setVisible(script);
}

void Tfr_Query2Excel::BitBtn1Click()
{
    const QString file = AskOpenFileName(this, QStringLiteral("Buka File SQL"), AppDir(), QStringLiteral("SQL Script (*.sql)"));
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        ShowMsg(2, f.errorString());
        return;
    }
    // Loading only fills the editor, replacing what was typed; the text is read as UTF-8 and
    // nothing runs until a button is pressed.
    sMemoSQL->setPlainText(QString::fromUtf8(f.readAll()));
    setMode();
}

// A query holds nothing on the server once its rows are read, as in the
// query console: a locking clause, a named lock or a text that lifts the
// time limit is refused, and each run has a session of its own with the
// statement time limit, closed once the rows are in the grid.
void Tfr_Query2Excel::bt_execClick()
{
    const QString text = sMemoSQL->toPlainText();
    if (security::rules::ConsoleTextTakesLocks(text) || security::rules::ConsoleTextSetsItsSession(text)) {
        ShowMsg(2, QStringLiteral("Script anda ditolak oleh system...!"));
        return;
    }
    // Detach first: the assignment to reader_ destroys the previous connection, which MyQuery may
    // still refer to. If no new connection opens, MyQuery stays detached.
    MyQuery.setConnection(nullptr);
    reader_ = OpenConsoleConnection(ConsoleAccount::ReadOnly);
    if (!reader_)
        return;
    MyQuery.setConnection(reader_.get());
    MyQuery.setSql(text);
    // The time limit must be in force before the text runs; if setting it fails, the && skips the
    // query altogether.
    const bool ok = reader_->run(QStringLiteral("SET SESSION max_statement_time = %1").arg(kConsoleStatementSeconds))
                    && RunReadOnly(*reader_, 0, [this] { return MyQuery.open(); });
    // The error is collected before the disconnect, so that closing can't alter it. The
    // connection's own error serves when the query has none, as when the time limit could not be
    // set.
    const QString error = MyQuery.errorText().isEmpty() ? zdb::errorMessage(reader_->lastError()) : MyQuery.errorText();
    // Ends the session but keeps the connection object, so MyQuery's pointer stays valid until the
    // next run or the destructor.
    reader_->disconnect();
    if (!ok)
        ShowMsg(2, error);
}

// Runs the text as a script. Statements that end or open a transaction are refused beforehand,
// because a COMMIT inside the script would save its changes before the log line is written.
void Tfr_Query2Excel::bt_exec2Click()
{
    if (security::rules::ScriptControlsTransaction(sMemoSQL->toPlainText())) {
        ShowMsg(2, QStringLiteral("Script tidak boleh mengakhiri atau membuka transaksi (COMMIT, ROLLBACK, BEGIN)...!"));
        return;
    }
    // Opened at the first script and kept for later ones; a failed opening leaves it null, so the
    // next press tries again.
    if (!changer_)
        changer_ = OpenConsoleConnection(ConsoleAccount::RowChanges);
    if (!changer_)
        return;
    const QString text = sMemoSQL->toPlainText();
    // The script and its log line stand or fall together.
    zdb::SqlQuery script(changer_.get(), text);
    // Each step runs only if the ones before it succeeded, so a failed log line also prevents the
    // commit.
    bool ok = changer_->startTransaction();
    ok = ok && script.exec();
    // Taken before the log statement runs on the same connection, so the count shown is the
    // script's own.
    const int affected = script.numRowsAffected();
    ok = ok && changer_->run(UserLogStatement(QStringLiteral("fr_Query2Excel"), QStringLiteral("Script SQL=") + text));
    ok = ok && changer_->commit();
    if (!ok) {
        // The message is built before the rollback, so it tells of the step that failed and not of
        // the rollback.
        const QString error = script.errorText().isEmpty() ? zdb::errorMessage(changer_->lastError()) : script.errorText();
        if (changer_->inTransaction())
            changer_->rollback();
        ShowMsg(2, error);
        return;
    }
    memo_pesan->setPlainText(QStringLiteral("(%1 row(s) affected)").arg(affected));
}

void Tfr_Query2Excel::bt_exportClick()
{
    // Exports the rows of the last query run, whatever the editor holds by now. With no open query
    // or no rows it returns without a message.
    if (!MyQuery.isActive() || MyQuery.isEmpty())
        return;
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    bool xml = false;
    const QString file = AskSheetFileName(this, QString(), QStringLiteral("Excel Files (*.xls)"), &xml);
    if (file.isEmpty())
        return;
    WriteSheetExport(file, {{QStringLiteral("Sheet 1"), {CompanyName, QStringLiteral("Hasil Export Data")},
                             zsheet::DataTable::fromQuery(MyQuery), false}},
                     xml);
}
