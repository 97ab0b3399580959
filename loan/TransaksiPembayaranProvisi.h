#pragma once
// "Transaksi Pembayaran Provisi, Adm dan Biaya Transaksi": the provision
// and administration fee a borrower pays after the disbursement, in cash,
// from savings or from a GL account, with the transaction cost the bank
// bears (FeePaymentScreen holds the layout and the flow).

#include "loan/FeePaymentScreen.h"

class Tfr_TransaksiPembayaranProvisi : public FeePaymentScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPembayaranProvisi(QWidget* parent = nullptr);
    ~Tfr_TransaksiPembayaranProvisi() override;
};

inline Tfr_TransaksiPembayaranProvisi* fr_TransaksiPembayaranProvisi = nullptr;
