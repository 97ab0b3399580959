#pragma once
// "Browse Transaksi Dropping Kas": the cash drops and returns entered by the
// users of an office over a period, their total, the journal of one
// movement, and its journal posted again (sp_posting_jurnal_dropping, which
// rewrites the movement's journal in place) after an authoriser's approval.
// Every selected movement must be of the business month and not reversed; a
// posting the server refuses is reported with the movement it concerns.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

class Tfr_BrowseTransaksiDroppingKas : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiDroppingKas(QWidget* parent = nullptr);

    zdb::SqlQuery MyQDroppingKas;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: the office code
    QLineEdit* jml_nominal = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_hapus = nullptr;  // hidden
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
