#pragma once
// "Browse Transaksi Pembayaran Notaris": the notary ledger rows of an
// office, their journals, cancellation by mirror row and reposting
// (FeeBrowserScreen holds the layout and the flow).

#include "loan/FeeBrowserScreen.h"

class Tfr_BrowseTransaksiPembayaranNotaris : public FeeBrowserScreen {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiPembayaranNotaris(QWidget* parent = nullptr);
    ~Tfr_BrowseTransaksiPembayaranNotaris() override;
};

inline Tfr_BrowseTransaksiPembayaranNotaris* fr_BrowseTransaksiPembayaranNotaris = nullptr;
