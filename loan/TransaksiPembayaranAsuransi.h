#pragma once
// "Transaksi Pembayaran Asuransi": the teller records the insurance premiums
// held for a loan per kind (collateral or life), their payment to the
// insurer, the commission earned, refunds and claims
// (FeeLedgerScreen holds the layout and the flow).

#include "loan/FeeLedgerScreen.h"

class Tfr_TransaksiPembayaranAsuransi : public FeeLedgerScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPembayaranAsuransi(QWidget* parent = nullptr);
    ~Tfr_TransaksiPembayaranAsuransi() override;
};

inline Tfr_TransaksiPembayaranAsuransi* fr_TransaksiPembayaranAsuransi = nullptr;
