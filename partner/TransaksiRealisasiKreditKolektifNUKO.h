#pragma once
// "Transaksi Realisasi / Pencairan Kredit Kolektif NUKO": the teller
// disburses in one run, under one authorisation, every verified loan of the
// loan-application partner's product and branch due on the chosen date,
// each into the borrower's own savings account with its fees withdrawn and
// the market split moved on to the developer's accounts (see
// partner/NukoDisbursement.h), one transaction per loan.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

class Tfr_TransaksiRealisasiKreditKolektifNUKO : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiRealisasiKreditKolektifNUKO(QWidget* parent = nullptr);

    QComboBox* cb_kode_transaksi = nullptr;
    QDateEdit* tgl_realisasi = nullptr;
    QLineEdit* kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QPushButton* bt_kode_integrasi = nullptr;
    QLineEdit* kode_produk = nullptr;
    QLineEdit* nama_produk = nullptr;
    QPushButton* bt_kode_produk = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QLineEdit* nama_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QLineEdit* no_rek_coa_d = nullptr;
    QLineEdit* nm_rek_coa_d = nullptr;
    zdb::SqlQuery MyQKreditKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* no_kuitansi = nullptr;
    AmountInput* jml_pencairan = nullptr;
    QWidget* panels[4] = {};
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_batal = nullptr;
    QPushButton* bt_reset = nullptr;

public slots:
    void tgl_realisasiChange();
    void kode_integrasiExit();
    void kode_produkExit();
    void kode_kantorExit();
    void bt_kode_integrasiClick();
    void bt_kode_produkClick();
    void bt_kode_kantorClick();
    void cb_kode_transaksiClick();
    void bt_prosesClick();
    void bt_cetakClick();
    void bt_resetClick();
    void bt_batalClick();

protected:
    void FormCreate() override;
    // The codes from the settings, then everything they decide.
    void loadFromSettings();
    // The D account and the list for the codes and the date shown: what is
    // shown is what a run disburses.
    void reloadRun();
    void MyQKreditKolektifAfterRefresh();

    QHash<QString, QString> kindTob_;
    QString approverName_;
    Amount lastRunTotal_;
    QDate lastLoanDue_;
    QString lastLoanTenor_;
};
