#pragma once
// The collective assignment book of the loans in today's portfolio
// snapshot, with their days past due, class and the arrears to the month's
// end. A user who is not an administrator sees the loans of his branch's
// offices only.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_master_All_Assigment : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_master_All_Assigment(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    zdb::SqlQuery MyQAssigment;
    zgrid::DataGrid* DBGridEh1 = nullptr;
    QPushButton *bt_keluar = nullptr, *bt_refresh = nullptr;

public slots:
    void bt_refreshClick();

protected:
    void FormCreate() override;
};
