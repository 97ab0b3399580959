#include "security/MySQLCommander.h"

#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/sheet/DataTable.h"
#include "security/rules/ConsoleRules.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfr_MySQLCommander::Tfr_MySQLCommander(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_MySQLCommander"));
    setWindowTitle(QStringLiteral("MySQL Commander"));
    setSizeGripEnabled(true);
    MyQCommander.setObjectName(QStringLiteral("MyQCommander"));
    sMemoSQL = new QPlainTextEdit(this);
    sMemoSQL->setObjectName(QStringLiteral("sMemoSQL"));
    ed_limit = new QSpinBox(this);
    ed_limit->setObjectName(QStringLiteral("ed_limit"));
    ed_limit->setRange(1, 1000000);
    ed_limit->setValue(1000);
    bt_execute = ScreenButton(this, "bt_execute", QStringLiteral("Excute"));
    ed_search = new QLineEdit(this);
    ed_search->setObjectName(QStringLiteral("ed_search"));
    ed_search->setPlaceholderText(QStringLiteral("Cari"));
    ed_search->setClearButtonEnabled(true);
    DBGridEh1 = new zgrid::DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setQuery(&MyQCommander);
    // Nothing typed into the grid could ever reach the server: it stays read-only.
    DBGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh1->setSortMode(zgrid::DataGrid::SortMode::InMemory);
    ApplySessionLook(DBGridEh1);
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_export = ScreenButton(this, "bt_export", QStringLiteral("Export Excel"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));

    auto* run = new QHBoxLayout;
    run->addWidget(new QLabel(QStringLiteral("Limit"), this));
    run->addWidget(ed_limit);
    run->addStretch(1);
    run->addWidget(bt_execute);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sMemoSQL, 1);
    layout->addLayout(run);
    layout->addWidget(ed_search);
    layout->addWidget(DBGridEh1, 2);
    layout->addLayout(ButtonRow({bt_refresh, bt_export, bt_close}));
    resize(900, 600);

    connect(bt_execute, &QPushButton::clicked, this, &Tfr_MySQLCommander::bt_executeClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MySQLCommander::bt_refreshClick);
    connect(bt_export, &QPushButton::clicked, this, &Tfr_MySQLCommander::bt_exportClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MySQLCommander::reject);
    // The search panel filters the rows held, on any column, while one types.
    DBGridEh1->setFilterBox(ed_search);
    FormCreate();
}

Tfr_MySQLCommander::~Tfr_MySQLCommander() { MyQCommander.setConnection(nullptr); }

void Tfr_MySQLCommander::bt_executeClick()
{
    const QString text = sMemoSQL->toPlainText();
    // Besides update and delete, a query that would take locks: a teller's
    // save would wait on them (and fail on the lock wait time-out) while the
    // screen stays open.
    // Nor may it lift the session's time limit or row cap for itself.
    if (security::rules::ConsoleTextRefused(text) || security::rules::ConsoleTextTakesLocks(text)
        || security::rules::ConsoleTextSetsItsSession(text)) {
        ShowMsg(2, QStringLiteral("Script anda ditolak oleh system...!"));
        return;
    }
    MyQCommander.setSql(QStringLiteral("#") + LoginUser + QStringLiteral("\r\n ") + text);
    if (runQuery() == RunOutcome::Failed)
        ShowMsg(2, QStringLiteral("Periksa kembali script anda...!"));
}

// Each run has a session of its own, closed as soon as the rows are read
// (they stay in the grid): nothing the query held outlives it. A statement
// that runs longer than kConsoleStatementSeconds is stopped by the server.
Tfr_MySQLCommander::RunOutcome Tfr_MySQLCommander::runQuery()
{
    MyQCommander.setConnection(nullptr);
    console_ = OpenConsoleConnection(ConsoleAccount::ReadOnly);
    if (!console_)
        return RunOutcome::NoSession;  // the user was told why
    MyQCommander.setConnection(console_.get());
    const bool ok = console_->run(QStringLiteral("SET SESSION max_statement_time = %1").arg(kConsoleStatementSeconds))
                    && RunReadOnly(*console_, ed_limit->value(), [this] { return MyQCommander.open(); });
    console_->disconnect();
    return ok ? RunOutcome::Read : RunOutcome::Failed;
}

void Tfr_MySQLCommander::bt_refreshClick()
{
    if (MyQCommander.isActive() && runQuery() == RunOutcome::Failed)
        ShowMsg(2, QStringLiteral("Periksa kembali script anda...!"));
}

void Tfr_MySQLCommander::bt_exportClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    if (MyQCommander.sql().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Script Query masih kosong !, Export tidak dapat diproses...!"));
        return;
    }
    const RunOutcome run = runQuery();
    if (run != RunOutcome::Read) {
        if (run == RunOutcome::Failed)
            ShowMsg(2, QStringLiteral("Periksa kembali script anda...!"));
        return;
    }
    bool xml = false;
    const QString file = AskSheetFileName(this, QStringLiteral("MYSQL COMMANDER ")
                                                    + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                                                    + QStringLiteral(".xls"),
                                          QStringLiteral("Excel Files (*.xls *.xlsx);;XML Spreadsheet (*.xml)"), &xml);
    if (file.isEmpty())
        return;
    const QString caption = windowTitle().contains(u'-') ? windowTitle().section(u'-', 1).trimmed() : windowTitle();
    WriteSheetExport(file, {{caption, {CompanyName, caption}, zsheet::DataTable::fromQuery(MyQCommander), true}}, xml);
}
