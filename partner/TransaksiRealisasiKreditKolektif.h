#pragma once
// "Transaksi Relisasi / Pencairan Kredit Kolektif": the teller disburses in
// one run every verified loan of a product and a branch due on the chosen
// date into the partner's disbursement savings account, under one
// authorisation for the batch; each loan is committed on its own. The WUG
// screen is the same with other settings, the DUF screen pays out to a GL
// account chosen on the screen (see partner/CollectiveDisbursement.h).

#include "partner/CollectiveDisbursement.h"
#include "partner/RealisasiKolektifScreen.h"

class Tfr_TransaksiRealisasiKreditKolektif : public Tfr_RealisasiKolektifScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiRealisasiKreditKolektif(QWidget* parent = nullptr)
        : Tfr_TransaksiRealisasiKreditKolektif(partner::FintechChannel(), parent)
    {
    }
    Tfr_TransaksiRealisasiKreditKolektif(const partner::DisbursementChannel& channel, QWidget* parent);

    QLineEdit* no_rek_coa_k = nullptr;
    QLineEdit* nm_rek_coa_k = nullptr;
    QLineEdit* no_rek_tab = nullptr;       // not on the DUF screen
    QLineEdit* nm_rek_tab = nullptr;
    QLineEdit* no_rek_coa = nullptr;       // the DUF screen's GL account
    QLineEdit* nm_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;

public slots:
    void bt_search_rek_coaClick();
    void no_rek_coaExit();
    void bt_prosesClick() override;

protected:
    void loadFromSettings() override;
    void reloadRun() override;

    const partner::DisbursementChannel& channel_;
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
