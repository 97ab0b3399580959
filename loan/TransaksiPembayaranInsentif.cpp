/*
 * Runs the shared fee payment screen with its flag set to true and keeps a global pointer that the
 * registered instance clears on destruction.
 */
#include "loan/TransaksiPembayaranInsentif.h"

Tfr_TransaksiPembayaranInsentif::Tfr_TransaksiPembayaranInsentif(QWidget* parent)
    : FeePaymentScreen(true, "fr_TransaksiPembayaranInsentif", QStringLiteral("Transaksi Pembayaran Insentif"), parent)
{
    fr_TransaksiPembayaranInsentif = this;
}

Tfr_TransaksiPembayaranInsentif::~Tfr_TransaksiPembayaranInsentif()
{
    if (fr_TransaksiPembayaranInsentif == this)
        fr_TransaksiPembayaranInsentif = nullptr;
}
