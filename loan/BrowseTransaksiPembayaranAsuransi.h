#pragma once
// "Browse Transaksi Pembayaran Asuransi": the insurance ledger rows of an
// office, their journals, cancellation by mirror row and reposting
// (FeeBrowserScreen holds the layout and the flow).

#include "loan/FeeBrowserScreen.h"

class Tfr_BrowseTransaksiPembayaranAsuransi : public FeeBrowserScreen {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiPembayaranAsuransi(QWidget* parent = nullptr);
    ~Tfr_BrowseTransaksiPembayaranAsuransi() override;
};

inline Tfr_BrowseTransaksiPembayaranAsuransi* fr_BrowseTransaksiPembayaranAsuransi = nullptr;
