#pragma once
// "Browse Transaksi ABA": an office's placement transactions, with the
// authorised deletion of one transaction of the current month and the
// authorised reposting of the journals of the selected ones. Every
// selected row passes the guards or the action is refused naming the
// refused rows; each row's deletion or reposting is one transaction.

#include "interbank/PlacementTransactionList.h"

class Tfr_BrowseTransaksiABA : public PlacementTransactionList {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiABA(QWidget* parent = nullptr);

    QLineEdit*& kodeKantor = office;
    QLineEdit*& DesKantor = officeName;
    QPushButton *bt_delete = nullptr, *bt_posting_jurnal = nullptr;

public slots:
    void bt_deleteClick();
    void bt_posting_jurnalClick();
};

// "Pembatalan Transaksi ABA": cancels the transaction under the cursor
// after an authoriser's approval: a cancellation mark, mirror rows (a
// transfer's receiving leg too) and mirror journals dated on the business
// date, in one transaction; a transaction is cancelled once, also when two
// users cancel it at the same moment.
class Tfr_BatalTransaksiABA : public PlacementTransactionList {
    Q_OBJECT
public:
    explicit Tfr_BatalTransaksiABA(QWidget* parent = nullptr);

    QLineEdit*& kodekantor = office;
    QLineEdit*& deskripsi = officeName;
    QPushButton* bt_batal = nullptr;

public slots:
    void bt_batalClick();
};
