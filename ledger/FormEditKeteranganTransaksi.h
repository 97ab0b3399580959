#pragma once
// "Update Keterangan Transaksi": replaces the description of one posted
// journal of the user's branch and of the module row behind it, with a
// history row, in one transaction; a journal whose description changed
// meanwhile is not overwritten.
//
// Tag: 1 while the description field holds an edit not yet saved.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_edit_keterangan_transaksi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_edit_keterangan_transaksi(QWidget* parent = nullptr);

    QGroupBox* rg_transaksi = nullptr;
    QButtonGroup* rg_transaksiItems = nullptr;
    QDateEdit* dtp_TglTrans = nullptr;
    QLineEdit* e_bukti = nullptr;
    QPushButton* bt_cari = nullptr;
    zdb::SqlQuery MyQTransaksi;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* e_uraian = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_keluar = nullptr;

    int kind() const { return rg_transaksiItems->checkedId(); }

public slots:
    void bt_cariClick();
    void bt_simpanClick();

private:
    int searchedKind_ = 0;
};
