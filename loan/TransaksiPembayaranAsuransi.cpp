/*
 * Runs the shared fee ledger screen in its insurance variant and points the global at the newest
 * instance, which clears it again on destruction.
 */
#include "loan/TransaksiPembayaranAsuransi.h"

Tfr_TransaksiPembayaranAsuransi::Tfr_TransaksiPembayaranAsuransi(QWidget* parent)
    : FeeLedgerScreen(loan::rules::FeeLedger::Insurance, "fr_TransaksiPembayaranAsuransi", QStringLiteral("Transaksi Pembayaran Asuransi"), parent)
{
    fr_TransaksiPembayaranAsuransi = this;
}

Tfr_TransaksiPembayaranAsuransi::~Tfr_TransaksiPembayaranAsuransi()
{
    if (fr_TransaksiPembayaranAsuransi == this)
        fr_TransaksiPembayaranAsuransi = nullptr;
}
