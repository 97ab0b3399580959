#pragma once
// "MySQL Commander": queries typed by IT staff, run on the consoles'
// read-only account in a read-only transaction, the rows shown (at most
// "Limit" of them) in a read-only grid with a filter, and exported to a
// spreadsheet. Texts holding "update" or "delete", or a locking clause or
// lock function, are refused outright; each run has a session of its own
// with a statement time limit, closed once the rows are read.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "security/ConsoleConnection.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

class Tfr_MySQLCommander : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MySQLCommander(QWidget* parent = nullptr);
    ~Tfr_MySQLCommander() override;

    QPlainTextEdit* sMemoSQL = nullptr;
    QSpinBox* ed_limit = nullptr;
    QPushButton* bt_execute = nullptr;
    QLineEdit* ed_search = nullptr;
    zgrid::DataGrid* DBGridEh1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_export = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQCommander;

public slots:
    void bt_executeClick();
    void bt_refreshClick();
    void bt_exportClick();

private:
    enum class RunOutcome { Read, Failed, NoSession };
    RunOutcome runQuery();
    std::unique_ptr<zdb::SqlConnection> console_;
};
