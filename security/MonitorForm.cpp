/*
 * Builds the common window of the monitors and runs their query. A derived constructor first hands
 * over its query with setMonitorQuery, then adds its controls and calls bt_refreshClick; until
 * then query_ is null and runQuery must not be called.
 */
#include "security/MonitorForm.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/pickers/GridSettings.h"

#include <QVBoxLayout>

Tfr_MonitorForm::Tfr_MonitorForm(const QString& name, const QString& caption, QWidget* parent) : Tfr_template(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setSizeGripEnabled(true);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    topPanel = new QHBoxLayout;
    bottomPanel = new QHBoxLayout;
    // The stretch comes first, so widgets a monitor inserts at index 0 stand at the left, away
    // from the buttons.
    bottomPanel->addStretch(1);
    bottomPanel->addWidget(bt_refresh);
    bottomPanel->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topPanel);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottomPanel);
    resize(820, 480);
    // The slot is virtual, so the button reaches a monitor's own override.
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MonitorForm::bt_refreshClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MonitorForm::reject);
}

void Tfr_MonitorForm::setMonitorQuery(zdb::SqlQuery& query)
{
    // Only the address is kept: the query stays owned by the derived screen.
    query_ = &query;
    query_->setConnection(MainConnection());
    DBGrid1->setQuery(query_);
}

void Tfr_MonitorForm::bt_refreshClick() { runQuery(); }

bool Tfr_MonitorForm::runQuery()
{
    if (query_->open())
        return true;
    ShowMsg(2, query_->errorText());
    return false;
}
