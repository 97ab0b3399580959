#pragma once
// "Browse Transaksi Jurnal Gaji": the stored payroll lines of a period and
// office, the journal of a line, and the posting of the selected lines'
// journals ("PYL", sp_posting_jurnal_gaji) after one authoriser's approval.
// Every selected line must be of the business month and not cancelled; a
// posting the server refuses is reported with the line it concerns.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

class Tfr_BrowseTransaksiJurnalGaji : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiJurnalGaji(QWidget* parent = nullptr);

    zdb::SqlQuery MyQBrowseTabungan;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: "*" or an office
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_posting_jurnal = nullptr;
    QPushButton* bt_close = nullptr;
    QPushButton* bt_cell = nullptr;

public slots:
    void bt_refreshClick();
    void bt_preview_jurnalClick();
    void bt_posting_jurnalClick();
    void bt_cellClick();

protected:
    void FormCreate() override;
};
