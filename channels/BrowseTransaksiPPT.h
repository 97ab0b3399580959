#pragma once
// "Browse Transaksi Payment Point": the savings rows that payment points
// booked ("PPT", "PPM", "PPR") of an office and a date range, their sums,
// the journal of a row, and, under an authoriser's approval, the
// cancellation, the deletion and the reposting of one row.

#include "channels/PaymentPointOps.h"

class Tfr_BrowseTransaksiPPT : public Tfr_TransactionBrowser {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiPPT(QWidget* parent = nullptr);

    QPushButton* bt_delete = nullptr;
    QPushButton* bt_posting_jurnal = nullptr;
    QPushButton* bt_batal = nullptr;
    QLineEdit* jml_pokok = nullptr;
    QLineEdit* jml_bunga = nullptr;

public slots:
    void bt_deleteClick();
    void bt_posting_jurnalClick();
    void bt_batalClick();

protected:
    QString listCondition() const override;
    void showSums(const QString& where) override;
    JournalOf currentJournal() const override;

private:
    void run(channels::PptOp op, QPushButton* button);
};
