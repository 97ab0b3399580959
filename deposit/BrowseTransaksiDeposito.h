#pragma once
// "Browse Transaksi Deposito": an office's deposit rows of a date range,
// their totals and journals; a row deleted with what it generated, under an
// authoriser's approval ("HAPUS_TRANSAKSI_DEP"); the journals of the
// selected rows re-posted under approval ("REPOSTING_JURNAL_DEP"). Each
// action is one transaction (deposit/TransactionStore.h).

#include "deposit/DepositTransactionList.h"

class Tfr_BrowseTransaksiDeposito : public DepositTransactionList {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiDeposito(QWidget* parent = nullptr);
    ~Tfr_BrowseTransaksiDeposito() override;

    QPushButton* bt_cell = nullptr;
    QPushButton* bt_posting_jurnal = nullptr;
    QPushButton* bt_delete = nullptr;

public slots:
    void bt_deleteClick();
    void bt_posting_jurnalClick();
    void bt_cellClick();
};

inline Tfr_BrowseTransaksiDeposito* fr_BrowseTransaksiDeposito = nullptr;
