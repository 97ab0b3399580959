/*
 * Sets the shared fee ledger screen to the handling-cost ledger and keeps the global screen
 * pointer, clearing it only while it names this instance.
 */
#include "loan/TransaksiBiayaPenanganan.h"

Tfr_TransaksiBiayaPenanganan::Tfr_TransaksiBiayaPenanganan(QWidget* parent)
    : FeeLedgerScreen(loan::rules::FeeLedger::HandlingCost, "fr_TransaksiBiayaPenanganan", QStringLiteral("Transaksi Biaya Penanganan Kredit Bermasalah"), parent)
{
    fr_TransaksiBiayaPenanganan = this;
}

Tfr_TransaksiBiayaPenanganan::~Tfr_TransaksiBiayaPenanganan()
{
    if (fr_TransaksiBiayaPenanganan == this)
        fr_TransaksiBiayaPenanganan = nullptr;
}
