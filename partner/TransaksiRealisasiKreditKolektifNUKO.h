#pragma once
// "Transaksi Realisasi / Pencairan Kredit Kolektif NUKO": the teller
// disburses in one run, under one authorisation, every verified loan of the
// loan-application partner's product and branch due on the chosen date,
// each into the borrower's own savings account with its fees withdrawn and
// the market split moved on to the developer's accounts (see
// partner/NukoDisbursement.h), one transaction per loan.

#include "partner/NukoDisbursement.h"
#include "partner/RealisasiKolektifScreen.h"

class Tfr_TransaksiRealisasiKreditKolektifNUKO : public Tfr_RealisasiKolektifScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiRealisasiKreditKolektifNUKO(QWidget* parent = nullptr);
    // What "Ok, Proses" fixes for the run from the screen and the settings
    // (the approver aside); false, with the message shown, when it cannot.
    bool readRun(partner::NukoRun& run);

public slots:
    void bt_prosesClick() override;

protected:
    void loadFromSettings() override;
};
