/*
 * Runs the shared fee payment screen with its flag set to false; a newer instance's global pointer
 * survives the destruction of an older one.
 */
#include "loan/TransaksiPembayaranProvisi.h"

Tfr_TransaksiPembayaranProvisi::Tfr_TransaksiPembayaranProvisi(QWidget* parent)
    : FeePaymentScreen(false, "fr_TransaksiPembayaranProvisi", QStringLiteral("Transaksi Pembayaran Provisi, Adm dan Biaya Transaksi"), parent)
{
    fr_TransaksiPembayaranProvisi = this;
}

Tfr_TransaksiPembayaranProvisi::~Tfr_TransaksiPembayaranProvisi()
{
    if (fr_TransaksiPembayaranProvisi == this)
        fr_TransaksiPembayaranProvisi = nullptr;
}
