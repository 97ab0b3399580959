#pragma once
// The shared frame of the read-only monitors of work that runs on the
// database server: a row-select grid over one query of the main connection,
// "Refresh" (re-runs it) and "Close", and room above and below the grid for
// a monitor's own controls. None of them writes anything.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QHBoxLayout>
#include <QPushButton>

class Tfr_MonitorForm : public Tfr_template {
    Q_OBJECT
public:
    Tfr_MonitorForm(const QString& name, const QString& caption, QWidget* parent);

    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    virtual void bt_refreshClick();

protected:
    // The monitor's query (a member of the screen, so set once it exists).
    void setMonitorQuery(zdb::SqlQuery& query);
    // Runs the query; a failure is shown as the data layer words it.
    bool runQuery();
    QHBoxLayout* topPanel = nullptr;
    QHBoxLayout* bottomPanel = nullptr;
    zdb::SqlQuery* query_ = nullptr;
};
