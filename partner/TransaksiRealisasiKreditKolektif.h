#pragma once
// "Transaksi Relisasi / Pencairan Kredit Kolektif": the teller disburses in
// one run every verified loan of a product and a branch due on the chosen
// date into the partner's disbursement savings account, under one
// authorisation for the batch; each loan is committed on its own. The WUG
// screen is the same with other settings, the DUF screen pays out to a GL
// account chosen on the screen (see partner/CollectiveDisbursement.h).

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "partner/CollectiveDisbursement.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

class Tfr_TransaksiRealisasiKreditKolektif : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiRealisasiKreditKolektif(QWidget* parent = nullptr)
        : Tfr_TransaksiRealisasiKreditKolektif(partner::FintechChannel(), parent)
    {
    }
    Tfr_TransaksiRealisasiKreditKolektif(const partner::DisbursementChannel& channel, QWidget* parent);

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
    QLineEdit* no_rek_coa_k = nullptr;
    QLineEdit* nm_rek_coa_k = nullptr;
    QLineEdit* no_rek_tab = nullptr;       // not on the DUF screen
    QLineEdit* nm_rek_tab = nullptr;
    QLineEdit* no_rek_coa = nullptr;       // the DUF screen's GL account
    QLineEdit* nm_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;
    zdb::SqlQuery MyQKreditKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* no_kuitansi = nullptr;
    AmountInput* jml_pencairan = nullptr;
    QWidget* panels[4] = {};
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_batal = nullptr;
    QPushButton* bt_reset = nullptr;

    // The parameters of the last print, by name.
    const QHash<QString, QString>& LastPrint() const { return lastPrint_; }

public slots:
    void tgl_realisasiChange();
    void kode_integrasiExit();
    void kode_produkExit();
    void kode_kantorExit();
    void bt_kode_integrasiClick();
    void bt_kode_produkClick();
    void bt_kode_kantorClick();
    void bt_search_rek_coaClick();
    void no_rek_coaExit();
    void cb_kode_transaksiClick();
    void bt_prosesClick();
    void bt_cetakClick();
    void bt_resetClick();
    void bt_batalClick();

protected:
    void FormCreate() override;
    // The codes from the settings, then everything they decide.
    void loadFromSettings();
    // The accounts and the list for the codes and the date shown: what is
    // shown is what a run disburses.
    void reloadRun();
    void MyQKreditKolektifAfterRefresh();

    const partner::DisbursementChannel& channel_;
    QHash<QString, QString> kindTob_;
    QString approverName_;
    // What the receipt prints of the last run: its total, and the due date
    // and tenor of its last loan disbursed.
    Amount lastRunTotal_;
    QDate lastLoanDue_;
    QString lastLoanTenor_;
    QHash<QString, QString> lastPrint_;
};

class Tfr_TransaksiRealisasiKreditKolektifWUG : public Tfr_TransaksiRealisasiKreditKolektif {
    Q_OBJECT
public:
    explicit Tfr_TransaksiRealisasiKreditKolektifWUG(QWidget* parent = nullptr)
        : Tfr_TransaksiRealisasiKreditKolektif(partner::WugChannel(), parent)
    {
    }
};

class Tfr_TransaksiRealisasiKreditKolektifDUF : public Tfr_TransaksiRealisasiKreditKolektif {
    Q_OBJECT
public:
    explicit Tfr_TransaksiRealisasiKreditKolektifDUF(QWidget* parent = nullptr)
        : Tfr_TransaksiRealisasiKreditKolektif(partner::DufChannel(), parent)
    {
    }
};
