#pragma once
// The due list: the rows of a break-request work table (the break-request
// report's, or a funding report's of the same layout) with a principal
// above zero, for review. The user deletes rows, or inserts a further
// deposit of his branch with a payment date; an inserted deposit carries
// its stored accrued interest and tax.
//
// The opener sets DueListTable (a per-user work table named by program
// code), puts its report query's text into MyQDaftarDepJtTempo, opens it,
// sets Tag 0 and shows the dialog; Tag 2 on return: rows were deleted.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>

class Tfr_DaftarDepJatuhTempo : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DaftarDepJatuhTempo(QWidget* parent = nullptr);
    ~Tfr_DaftarDepJatuhTempo() override;

    QString DueListTable;

    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQDaftarDepJtTempo;

public slots:
    void bt_insertClick();
    void bt_deleteClick();

private:
    void refresh();
};

inline Tfr_DaftarDepJatuhTempo* fr_DaftarDepJatuhTempo = nullptr;
