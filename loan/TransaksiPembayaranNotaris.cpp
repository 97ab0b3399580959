/*
 * Runs the shared fee ledger screen in its notary variant; the destructor clears the global only
 * if it still points to this instance.
 */
#include "loan/TransaksiPembayaranNotaris.h"

Tfr_TransaksiPembayaranNotaris::Tfr_TransaksiPembayaranNotaris(QWidget* parent)
    : FeeLedgerScreen(loan::rules::FeeLedger::Notary, "fr_TransaksiPembayaranNotaris", QStringLiteral("Transaksi Pembayaran Notaris"), parent)
{
    fr_TransaksiPembayaranNotaris = this;
}

Tfr_TransaksiPembayaranNotaris::~Tfr_TransaksiPembayaranNotaris()
{
    if (fr_TransaksiPembayaranNotaris == this)
        fr_TransaksiPembayaranNotaris = nullptr;
}
