/*
 * Runs the interest screen in its principal mode and keeps a global pointer that an older instance
 * cannot clear.
 */
#include "deposit/TransaksiDepositoBungaPokok.h"

Tfr_TransaksiDepositoBungaPokok::Tfr_TransaksiDepositoBungaPokok(QWidget* parent) : Tfr_TransaksiDepositoBunga(parent, true)
{
    fr_TransaksiDepositoBungaPokok = this;
}

Tfr_TransaksiDepositoBungaPokok::~Tfr_TransaksiDepositoBungaPokok()
{
    if (fr_TransaksiDepositoBungaPokok == this)
        fr_TransaksiDepositoBungaPokok = nullptr;
}
