#pragma once
// "Transaksi Realisasi / Pencairan Kredit Kolektif LANTO": the teller ticks
// the shop-owner programme's verified, undisbursed loans of a disbursement
// date and disburses them under one authorisation, each into the
// borrower's own savings account with every deduction, insurance row, debt
// settlement and transfer (see partner/LantoPostings.h), one transaction
// per loan.

#include "partner/LantoPostings.h"
#include "partner/RealisasiKolektifScreen.h"

class Tfr_TransaksiRealisasiKreditKolektifLANTO : public Tfr_RealisasiKolektifScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiRealisasiKreditKolektifLANTO(QWidget* parent = nullptr);

    QDateEdit* tgl_transfer = nullptr;

    // What "Ok, Proses" fixes for the run of the ticked loans (their
    // `total`) from the screen and the settings, the approver aside; false,
    // with the message shown, when it cannot.
    bool readRun(partner::LantoRun& run, const Amount& total, bool anyTicked);

public slots:
    void bt_prosesClick() override;

protected:
    void resetDates() override;
    void loadFromSettings() override;
    void MyQKreditKolektifAfterRefresh() override;
    // The total of the ticked loans.
    void showTickedTotal();
};
