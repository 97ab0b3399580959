#pragma once
// "Pembatalan Transaksi Deposito": the deposit rows of an office (of the
// business date only while LOCK_PEMBATALAN_DEP is "YA"); a booked row is
// cancelled under an authoriser's approval ("BATAL_TRANSAKSI_DEP") with its
// cancellation mark, its reversal, the mirror of its journals and the
// reversal of what it generated, in one transaction.

#include "deposit/DepositTransactionList.h"

class Tfr_BatalTransaksiDeposito : public DepositTransactionList {
    Q_OBJECT
public:
    explicit Tfr_BatalTransaksiDeposito(QWidget* parent = nullptr);
    ~Tfr_BatalTransaksiDeposito() override;

    QPushButton* bt_batal = nullptr;

public slots:
    void bt_batalClick();

protected:
    void FormCreate() override;
};

inline Tfr_BatalTransaksiDeposito* fr_BatalTransaksiDeposito = nullptr;
