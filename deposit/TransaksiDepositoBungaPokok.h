#pragma once
// The teller adds a time deposit's monthly interest, net of tax and of an
// optional fee, to its principal ("304" takes the interest off, "104" puts
// the net amount into the principal): the interest payment screen without
// savings or GL account, with the interest recomputed by days and the tax
// and fee editable.

#include "deposit/TransaksiDepositoBunga.h"

class Tfr_TransaksiDepositoBungaPokok : public Tfr_TransaksiDepositoBunga {
    Q_OBJECT
public:
    explicit Tfr_TransaksiDepositoBungaPokok(QWidget* parent = nullptr);
    ~Tfr_TransaksiDepositoBungaPokok() override;
};

inline Tfr_TransaksiDepositoBungaPokok* fr_TransaksiDepositoBungaPokok = nullptr;
