#pragma once
// "Data Agunan Sertifikat": the land certificates pledged for the disbursed
// loans of every office, one row per loan slot naming one, and its print.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>

class Tfr_DataAgunanSertifikat : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DataAgunanSertifikat(QWidget* parent = nullptr);

    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_print = nullptr, *bt_close = nullptr;
    zdb::SqlQuery MyQDataAgunan;

public slots:
    void bt_refreshClick();
    void bt_printClick();
    void bt_closeClick() { reject(); }
};
