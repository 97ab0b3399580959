#pragma once
// "Transaksi Pembayaran Insentif": the incentive paid for a disbursed loan,
// a transaction cost deferred over the loan and paid from the cost payable
// account (FeePaymentScreen holds the layout and the flow).

#include "loan/FeePaymentScreen.h"

class Tfr_TransaksiPembayaranInsentif : public FeePaymentScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPembayaranInsentif(QWidget* parent = nullptr);
    ~Tfr_TransaksiPembayaranInsentif() override;
};

inline Tfr_TransaksiPembayaranInsentif* fr_TransaksiPembayaranInsentif = nullptr;
