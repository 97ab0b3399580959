#pragma once
// "Transaksi Biaya Penanganan Kredit Bermasalah": the teller records the
// costs the bank spends on handling a problem loan, which the loan then owes
// (FeeLedgerScreen holds the layout and the flow).

#include "loan/FeeLedgerScreen.h"

class Tfr_TransaksiBiayaPenanganan : public FeeLedgerScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiBiayaPenanganan(QWidget* parent = nullptr);
    ~Tfr_TransaksiBiayaPenanganan() override;
};

inline Tfr_TransaksiBiayaPenanganan* fr_TransaksiBiayaPenanganan = nullptr;
