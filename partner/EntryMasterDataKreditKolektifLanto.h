#pragma once
// "Entry Master Data Kredit Kolektif LANTO": books, in one run, every loan
// of the shop-owner programme's partner whose prospect waits for booking
// (status 4): customer, programme savings account, loan with its billed
// instalments, regulator rows and vehicle custody rows, one transaction
// each, and writes the core numbers back into the partner schema.

#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_EntryMasterDataKreditKolektifLanto : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataKreditKolektifLanto(QWidget* parent = nullptr);

    QLabel* sLabelCaption = nullptr;
    QGroupBox* grp_master = nullptr;
    QLineEdit* kode_integrasi = nullptr;
    QPushButton* bt_kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QLineEdit* kode_produk = nullptr;
    QPushButton* bt_kode_produk = nullptr;
    QLineEdit* nama_produk = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QLineEdit* nama_kantor = nullptr;
    QDateEdit* tgl_pengikatan = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QGroupBox* grp_data = nullptr;
    zdb::SqlQuery MyQkreditKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_clear = nullptr;

public slots:
    void bt_kode_integrasiClick();
    void bt_kode_produkClick();
    void bt_kode_kantorClick();
    void kode_integrasiExit();
    void kode_produkExit();
    void kode_kantorExit();
    void bt_saveClick();
    void bt_clearClick();

protected:
    void FormCreate() override;
    void MyQkreditKolektifAfterRefresh();
};
