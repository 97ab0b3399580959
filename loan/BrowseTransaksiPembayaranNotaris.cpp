/*
 * Sets the shared fee browser to the notary ledger; constructor and destructor maintain the global
 * pointer to the screen.
 */
#include "loan/BrowseTransaksiPembayaranNotaris.h"

Tfr_BrowseTransaksiPembayaranNotaris::Tfr_BrowseTransaksiPembayaranNotaris(QWidget* parent)
    : FeeBrowserScreen(loan::rules::FeeLedger::Notary, "fr_BrowseTransaksiPembayaranNotaris", QStringLiteral("Browse Transaksi Pembayaran Notaris"), parent)
{
    fr_BrowseTransaksiPembayaranNotaris = this;
}

Tfr_BrowseTransaksiPembayaranNotaris::~Tfr_BrowseTransaksiPembayaranNotaris()
{
    // With two instances, destroying the older leaves the pointer on the newer.
    if (fr_BrowseTransaksiPembayaranNotaris == this)
        fr_BrowseTransaksiPembayaranNotaris = nullptr;
}
