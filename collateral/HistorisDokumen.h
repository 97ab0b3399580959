#pragma once
// "Historis Asset Dokumen": the states a custody package went through, one
// row per snapshot. The caller binds the package's entry number in the
// query's WHERE macro, sets its order, opens it and shows the screen.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>

class Tfr_HistorisDokumen : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_HistorisDokumen(QWidget* parent = nullptr);

    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQHistorisAssetDokument;

public slots:
    void bt_closeClick() { reject(); }
};
