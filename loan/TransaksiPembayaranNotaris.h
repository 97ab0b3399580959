#pragma once
// "Transaksi Pembayaran Notaris": the teller records the notary fees held
// for a loan and their payment to the notary, with the disbursement's notary
// deductions the payment settles
// (FeeLedgerScreen holds the layout and the flow).

#include "loan/FeeLedgerScreen.h"

class Tfr_TransaksiPembayaranNotaris : public FeeLedgerScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPembayaranNotaris(QWidget* parent = nullptr);
    ~Tfr_TransaksiPembayaranNotaris() override;
};

inline Tfr_TransaksiPembayaranNotaris* fr_TransaksiPembayaranNotaris = nullptr;
