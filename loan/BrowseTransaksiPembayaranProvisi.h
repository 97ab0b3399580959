#pragma once
// "Browse Transaksi Pembayaran Provisi, Adm dan Biaya Transaksi": the
// provision, administration, cost and incentive payments of an office and
// their deletion (FeeBrowserScreen holds the layout and the flow).

#include "loan/FeeBrowserScreen.h"

class Tfr_BrowseTransaksiPembayaranProvisi : public FeeBrowserScreen {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiPembayaranProvisi(QWidget* parent = nullptr);
    ~Tfr_BrowseTransaksiPembayaranProvisi() override;
};

inline Tfr_BrowseTransaksiPembayaranProvisi* fr_BrowseTransaksiPembayaranProvisi = nullptr;
