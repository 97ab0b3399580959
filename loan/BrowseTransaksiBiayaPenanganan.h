#pragma once
// "Browse Transaksi Biaya Penanganan": the handling-cost rows of an
// office, their journals, cancellation by mirror row and reposting
// (FeeBrowserScreen holds the layout and the flow).

#include "loan/FeeBrowserScreen.h"

class Tfr_BrowseTransaksiBiayaPenanganan : public FeeBrowserScreen {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiBiayaPenanganan(QWidget* parent = nullptr);
    ~Tfr_BrowseTransaksiBiayaPenanganan() override;
};

inline Tfr_BrowseTransaksiBiayaPenanganan* fr_BrowseTransaksiBiayaPenanganan = nullptr;
