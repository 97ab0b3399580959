/*
 * Opens the shared fee browser with no fee ledger chosen: std::nullopt stands where a FeeLedger
 * value could go.
 */
#include "loan/BrowseTransaksiPembayaranProvisi.h"

Tfr_BrowseTransaksiPembayaranProvisi::Tfr_BrowseTransaksiPembayaranProvisi(QWidget* parent)
    : FeeBrowserScreen(std::nullopt, "fr_BrowseTransaksiPembayaranProvisi", QStringLiteral("Browse Transaksi Pembayaran Provisi, Adm dan Biaya Transaksi"), parent)
{
    // The last instance constructed wins; the destructor's comparison relies on this.
    fr_BrowseTransaksiPembayaranProvisi = this;
}

Tfr_BrowseTransaksiPembayaranProvisi::~Tfr_BrowseTransaksiPembayaranProvisi()
{
    if (fr_BrowseTransaksiPembayaranProvisi == this)
        fr_BrowseTransaksiPembayaranProvisi = nullptr;
}
