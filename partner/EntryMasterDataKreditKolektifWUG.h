#pragma once
// "Entry Master Data Kredit Kolektif WUG": books, in one run, every staged
// loan of the WUG partner of the chosen processing date that is not sent
// yet: customer, loan with the partner's billing schedule moved by the
// grace days, regulator rows and collateral custody rows, one transaction
// each, and marks the staged loan and borrower sent.

#include "core/AmountInput.h"
#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_EntryMasterDataKreditKolektifWUG : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataKreditKolektifWUG(QWidget* parent = nullptr);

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
    AmountInput* jml_suku_bunga = nullptr;
    QDateEdit* tgl_pengikatan = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QGroupBox* grp_alias = nullptr;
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
    // Sets the list's date from tgl_transaksi.
    void setListDate();
    void MyQkreditKolektifAfterRefresh();
};
