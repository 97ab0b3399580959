#pragma once
// "Query to Excel": a typed or loaded text run as a query (on the consoles'
// read-only account, in a read-only transaction of a session of its own,
// closed once the rows are read) and its rows exported, or,
// when it names UPDATE, DROP or DELETE, run as a script: one transaction on
// the account that only changes rows, logged in user_log with it.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "security/ConsoleConnection.h"

#include <QPlainTextEdit>
#include <QPushButton>

class Tfr_Query2Excel : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_Query2Excel(QWidget* parent = nullptr);
    ~Tfr_Query2Excel() override;

    QPlainTextEdit* sMemoSQL = nullptr;
    QPushButton* bt_exec = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* bt_exec2 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPlainTextEdit* memo_pesan = nullptr;
    QPushButton* bt_export = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQuery;

public slots:
    void bt_execClick();
    void BitBtn1Click();
    void bt_exec2Click();
    void bt_exportClick();

private:
    void setMode();
    std::unique_ptr<zdb::SqlConnection> reader_;
    std::unique_ptr<zdb::SqlConnection> changer_;
};
