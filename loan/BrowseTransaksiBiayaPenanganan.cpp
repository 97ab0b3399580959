/*
 * Binds the shared FeeBrowserScreen to the handling-cost ledger and keeps a global pointer to the
 * window created last, which only that window clears when destroyed.
 */
#include "loan/BrowseTransaksiBiayaPenanganan.h"

Tfr_BrowseTransaksiBiayaPenanganan::Tfr_BrowseTransaksiBiayaPenanganan(QWidget* parent)
    : FeeBrowserScreen(loan::rules::FeeLedger::HandlingCost, "fr_BrowseTransaksiBiayaPenanganan", QStringLiteral("Browse Transaksi Biaya Penanganan"), parent)
{
    fr_BrowseTransaksiBiayaPenanganan = this;
}

Tfr_BrowseTransaksiBiayaPenanganan::~Tfr_BrowseTransaksiBiayaPenanganan()
{
    if (fr_BrowseTransaksiBiayaPenanganan == this)
        fr_BrowseTransaksiBiayaPenanganan = nullptr;
}
