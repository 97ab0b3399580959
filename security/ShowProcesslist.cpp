#include "security/ShowProcesslist.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

QString KillStatement(const QString& id)
{
    bool ok = false;
    const qulonglong thread = id.trimmed().toULongLong(&ok);
    // The id comes from the list the server gave, but it is still text:
    // only a thread number goes into the statement.
    return ok ? QStringLiteral("KILL %1").arg(thread) : QString();
}

Tfr_ShowProcesslist::Tfr_ShowProcesslist(QWidget* parent) : Tfr_template(parent), MyQProcess(MainConnection())
{
    setObjectName(QStringLiteral("fr_ShowProcesslist"));
    setWindowTitle(QStringLiteral("Processlist Server"));
    MyQProcess.setObjectName(QStringLiteral("MyQProcess"));
    buildLayout();
    FormCreate();
    fr_ShowProcesslist = this;
}

Tfr_ShowProcesslist::~Tfr_ShowProcesslist()
{
    if (fr_ShowProcesslist == this)
        fr_ShowProcesslist = nullptr;
}

void Tfr_ShowProcesslist::buildLayout()
{
    e_filter = new QLineEdit(this);
    e_filter->setObjectName(QStringLiteral("e_filter"));
    e_filter->setPlaceholderText(QStringLiteral("Filter"));
    e_filter->setClearButtonEnabled(true);

    CRDBGrid1 = new zgrid::DataGrid(this);
    CRDBGrid1->setObjectName(QStringLiteral("CRDBGrid1"));
    CRDBGrid1->setQuery(&MyQProcess);
    CRDBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("Id")},
                           {QStringLiteral("user"), QStringLiteral("User")},
                           {QStringLiteral("host"), QStringLiteral("Host")},
                           {QStringLiteral("db"), QStringLiteral("Db")},
                           {QStringLiteral("command"), QStringLiteral("Command")},
                           {QStringLiteral("time"), QStringLiteral("Time")},
                           {QStringLiteral("state"), QStringLiteral("State")},
                           {QStringLiteral("info"), QStringLiteral("Info")}});
    CRDBGrid1->setSortMode(zgrid::DataGrid::SortMode::InMemory);
    CRDBGrid1->setMultiSelect(true);
    ApplySessionLook(CRDBGrid1);
    CRDBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    lb_count = new QLabel(this);
    lb_count->setObjectName(QStringLiteral("lb_count"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_kill = ScreenButton(this, "bt_kill", QStringLiteral("Kill"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lb_count, 1);
    bottom->addLayout(ButtonRow({bt_refresh, bt_kill, bt_close}));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(e_filter);
    layout->addWidget(CRDBGrid1, 1);
    layout->addLayout(bottom);
    resize(900, 500);

    connect(e_filter, &QLineEdit::textChanged, this, &Tfr_ShowProcesslist::applyFilter);
    // Sorting reloads the rows held: the filter is applied again to the new order.
    connect(CRDBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_ShowProcesslist::applyFilter);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_ShowProcesslist::bt_refreshClick);
    connect(bt_kill, &QPushButton::clicked, this, &Tfr_ShowProcesslist::bt_killClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_ShowProcesslist::reject);
}

void Tfr_ShowProcesslist::FormCreate()
{
    Tfr_template::FormCreate();
    if (!CRDBGrid1)
        return;  // the base constructor's call, before the controls exist
    MyQProcess.setSql(QStringLiteral("SELECT id, `user`, host, db, command, `time`, state, LEFT(info, 250) AS info "
                                     "FROM information_schema.processlist ORDER BY state DESC"));
    bt_refreshClick();
}

void Tfr_ShowProcesslist::bt_refreshClick()
{
    if (!MyQProcess.open())
        ShowMsg(2, MyQProcess.errorText());
    applyFilter();
}

// The filter bar filters the rows held, on any column, without a round trip.
void Tfr_ShowProcesslist::applyFilter()
{
    const QString text = e_filter->text().trimmed();
    int shown = 0;
    for (int r = 0; r < MyQProcess.rowCount(); ++r) {
        bool match = text.isEmpty();
        for (int c = 0; !match && c < MyQProcess.fieldCount(); ++c)
            match = MyQProcess.value(r, c).toString().contains(text, Qt::CaseInsensitive);
        CRDBGrid1->setRowHidden(r, !match);
        shown += match ? 1 : 0;
    }
    lb_count->setText(QStringLiteral("%1 record").arg(shown));
}

void Tfr_ShowProcesslist::bt_killClick()
{
    if (MyQProcess.isEmpty())
        return;
    CRDBGrid1->selectCurrentRowIfNone();
    const QList<int> rows = CRDBGrid1->selectedRows();
    if (!ShowMsg(3, QStringLiteral("KILL processlist yang dipilih (%1 record) ?").arg(rows.size())))
        return;
    const int idColumn = MyQProcess.fieldIndex(QStringLiteral("id"));
    QStringList statements;
    for (int r : rows)
        statements << KillStatement(MyQProcess.value(r, idColumn).toString());
    // A thread that has ended meanwhile or a missing privilege is recorded by
    // the statement routine; the others are still ended.
    for (const QString& statement : statements)
        if (!statement.isEmpty())
            RunSQL(statement);
    CRDBGrid1->clearSelection();
    bt_refreshClick();
}
