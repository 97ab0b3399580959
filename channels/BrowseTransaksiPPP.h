#pragma once
// "Browse Transaksi Pelimpahan Payment Point": the saved hand-overs of an
// office and a date range with their sums, the journal of a row, and, under
// an authoriser's approval, the journals of the marked rows posted again.

#include "channels/TransactionBrowser.h"

class Tfr_BrowseTransaksiPPP : public Tfr_TransactionBrowser {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiPPP(QWidget* parent = nullptr);

    QPushButton* bt_posting_jurnal = nullptr;
    QLineEdit* jml_nominal = nullptr;
    QLineEdit* jml_fee = nullptr;

public slots:
    void bt_posting_jurnalClick();

protected:
    QString listCondition() const override;
    void showSums(const QString& where) override;
    JournalOf currentJournal() const override;
};
