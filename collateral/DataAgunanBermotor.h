#pragma once
// "Daftar Agunan Kendaraan Bermotor": the motor vehicles pledged for the
// disbursed loans of one office, searched by account or customer, and
// their print: a declared report (VehicleListingPrint) that lists every row
// of the search, printed through the report frame's print path.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reportframe/ReportDeclaration.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_DataAgunanBermotor : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DataAgunanBermotor(QWidget* parent = nullptr);

    QComboBox* cb_kantor = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *bt_go = nullptr, *bt_print = nullptr, *bt_close = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zdb::SqlQuery MyQDataAgunan;
    zdb::SqlQuery MyQKantor;

    void FormActivate() override;

public slots:
    void bt_goClick();
    void bt_printClick();
    void bt_closeClick() { reject(); }

private:
    // The office and search text as the list's condition and order.
    void applySearch(zdb::SqlQuery& q) const;
};

// The print of the list: its condition (office, and the search on the
// account's start or within the customer's name) over every row.
const ReportDeclaration& VehicleListingPrint();
