#pragma once
// "Browse Transaksi Permata Virtual Account": the savings credits received
// through another bank's virtual accounts (module "PVA", written outside
// the program) of an office and a date range, their sums and the journal of
// a credit. Read-only: its delete and re-post buttons are hidden.

#include "channels/TransactionBrowser.h"

class Tfr_BrowseTransaksiPVA : public Tfr_TransactionBrowser {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiPVA(QWidget* parent = nullptr);

    QPushButton* bt_delete = nullptr;          // hidden
    QPushButton* bt_posting_jurnal = nullptr;  // hidden
    QLineEdit* jml_pokok = nullptr;
    QLineEdit* jml_bunga = nullptr;

protected:
    QString listCondition() const override;
    void showSums(const QString& where) override;
    JournalOf currentJournal() const override;
};
