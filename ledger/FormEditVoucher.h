#pragma once
// "Menu Edit Nomor Voucher": replaces the voucher number of the journals of
// one transaction and the receipt number of the module rows behind them
// (loans, savings, deposits, placements, fixed assets, inter-office
// payables, virtual-account receipts, double-entry requests, insurance and
// handling-cost payments), or of a manual journal. The whole change and its
// history row are one transaction; a journal that no longer carries the
// old number, or a statement that fails, changes nothing.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_edit_voucher : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_edit_voucher(QWidget* parent = nullptr);

    QGroupBox* rg_transaksi = nullptr;
    QButtonGroup* rg_transaksiItems = nullptr;  // id: the kind's index
    QLineEdit* e_voucher_lama = nullptr;
    QDateEdit* dtp_tgl_trans = nullptr;
    QPushButton* bt_cari = nullptr;
    zdb::SqlQuery MyQVoucher;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* e_voucher_baru = nullptr;
    QPushButton* bt_proses = nullptr;
    zdb::SqlQuery MyQVoucher_edit;
    zgrid::DataGrid* DBGrid2 = nullptr;
    QPushButton* bt_keluar = nullptr;

    int kind() const { return rg_transaksiItems->checkedId(); }

public slots:
    void bt_cariClick();
    void bt_prosesClick();
};
