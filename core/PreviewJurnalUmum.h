#pragma once
// The journal viewer of one transaction: journal headers above, the lines
// of the current header below (debits first), and the totals of those
// lines. The caller sets the WHERE macro of MyQDataMaster (or replaces both
// query texts by the same selections on the staging tables, keeping the
// macros), opens it and shows the dialog modally.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_PreviewJurnalUmum : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PreviewJurnalUmum(QWidget* parent = nullptr);
    ~Tfr_PreviewJurnalUmum() override;

    zdb::SqlQuery MyQDataMaster;
    zdb::SqlQuery MyQDataDetail;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zgrid::DataGrid* DBGrid2 = nullptr;
    QLineEdit* jml_debet = nullptr;
    QLineEdit* jml_kredit = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_close = nullptr;

    bool cellMode() const { return cellMode_; }

public slots:
    // Master opened or moved: the lines of the current header. A database
    // error is raised.
    void MyQDataMasterAfterScroll();
    // Lines opened: both totals from the lines, back to the first line.
    void MyQDataDetailAfterOpen();
    // Whole-row selection (several rows) or a single cell, for copying one
    // value.
    void bt_cellClick();

private:
    bool cellMode_ = false;
};

inline Tfr_PreviewJurnalUmum* fr_PreviewJurnalUmum = nullptr;
