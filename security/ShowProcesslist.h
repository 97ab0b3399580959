#pragma once
// "Processlist Server": the database server's threads, with the rights to
// end the selected ones (one KILL each).

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The statement that ends one server thread; empty for an id that is not a
// thread number (nothing is sent for it).
QString KillStatement(const QString& id);

class Tfr_ShowProcesslist : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_ShowProcesslist(QWidget* parent = nullptr);
    ~Tfr_ShowProcesslist() override;

    QLineEdit* e_filter = nullptr;
    zgrid::DataGrid* CRDBGrid1 = nullptr;
    QLabel* lb_count = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_kill = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQProcess;

public slots:
    void bt_refreshClick();
    void bt_killClick();

protected:
    void FormCreate() override;

private:
    void buildLayout();
    void applyFilter();
};

inline Tfr_ShowProcesslist* fr_ShowProcesslist = nullptr;
