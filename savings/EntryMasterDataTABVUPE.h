#pragma once
// "Entry Master Data Tabungan VUPE": the partner product's staged customers
// of one staging date become customers of the bank with the product's
// savings account, or are matched to the customer and open account they
// have; the numbers are written back to the staging rows (VupeStore.h).

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

class Tfr_EntryMasterDataTABVUPE : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataTABVUPE(QWidget* parent = nullptr);

    QGroupBox* grp_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* kode_integrasi = nullptr;
    QToolButton* bt_kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QLineEdit* kode_produk = nullptr;
    QToolButton* bt_kode_produk = nullptr;
    QLineEdit* nama_produk = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QToolButton* bt_kode_kantor = nullptr;
    QLineEdit* nama_kantor = nullptr;
    QGroupBox* grp_data = nullptr;
    zdb::SqlQuery MyQTabKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The customers the last run left staged, each with its reason.
    const QStringList& NotOpened() const { return notOpened_; }

public slots:
    void tgl_transaksiChange();
    void bt_clearClick();
    void bt_kode_integrasiClick();
    void bt_kode_produkClick();
    void bt_kode_kantorClick();
    bool kode_integrasiExit();
    bool kode_produkExit();
    void kode_kantorExit();
    void bt_saveClick();
    void bt_cancelClick();

protected:
    void FormCreate() override;
    void reject() override;

private:
    void MyQTabKolektifAfterRefresh();
    bool codeExit(QLineEdit* code, QLineEdit* name, const QString& table, const QString& key, const QString& description);
    void pickCode(QLineEdit* code, QLineEdit* name, const QString& table, const QString& key, const QString& description,
                  const QString& noun);
    // A new account number for the screen's product and office; empty with
    // the reason in `refusal` when none can be made.
    QString newAccountNumber(QString& refusal);

    QStringList notOpened_;
};
