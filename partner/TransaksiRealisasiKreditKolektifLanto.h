#pragma once
// "Transaksi Realisasi / Pencairan Kredit Kolektif LANTO": the teller ticks
// the shop-owner programme's verified, undisbursed loans of a disbursement
// date and disburses them under one authorisation, each into the
// borrower's own savings account with every deduction, insurance row, debt
// settlement and transfer (see partner/LantoPostings.h), one transaction
// per loan.

#include "partner/RealisasiKolektifScreen.h"

class Tfr_TransaksiRealisasiKreditKolektifLANTO : public Tfr_RealisasiKolektifScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiRealisasiKreditKolektifLANTO(QWidget* parent = nullptr);

    QDateEdit* tgl_transfer = nullptr;

public slots:
    void bt_prosesClick() override;

protected:
    void resetDates() override;
    void loadFromSettings() override;
    void MyQKreditKolektifAfterRefresh() override;
    // The total of the ticked loans.
    void showTickedTotal();
};
