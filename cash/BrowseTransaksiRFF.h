#pragma once
// "Browse Transaksi Request For Funding": the funding requests of an office
// over a period with their requested and paid totals, the journal of a
// finished request, and the journals of the selected requests posted
// (sp_posting_jurnal_rff) after an authoriser's approval. Every selected
// request must be finished ("DONE"), of the business month and not
// cancelled; the report counts the requests actually posted.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

class Tfr_BrowseTransaksiRFF : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiRFF(QWidget* parent = nullptr);

    zdb::SqlQuery MyQRFF;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: the office code
    QLineEdit* jml_nominal = nullptr;
    QLineEdit* jml_fee = nullptr;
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

private:
    QString listCondition() const;
    bool approveReposting();
};
