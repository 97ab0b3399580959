/*
 * Runs the shared fee browser on the insurance ledger and publishes the newest instance through
 * the global pointer.
 */
#include "loan/BrowseTransaksiPembayaranAsuransi.h"

Tfr_BrowseTransaksiPembayaranAsuransi::Tfr_BrowseTransaksiPembayaranAsuransi(QWidget* parent)
    : FeeBrowserScreen(loan::rules::FeeLedger::Insurance, "fr_BrowseTransaksiPembayaranAsuransi", QStringLiteral("Browse Transaksi Pembayaran Asuransi"), parent)
{
    fr_BrowseTransaksiPembayaranAsuransi = this;
}

Tfr_BrowseTransaksiPembayaranAsuransi::~Tfr_BrowseTransaksiPembayaranAsuransi()
{
    // A later instance may have replaced the pointer, which must then survive this one's
    // destruction.
    if (fr_BrowseTransaksiPembayaranAsuransi == this)
        fr_BrowseTransaksiPembayaranAsuransi = nullptr;
}
