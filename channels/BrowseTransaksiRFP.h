#pragma once
// "Browse Transaksi Request For Payment": the done payment requests (written
// by the payment-request system outside the program) of an office and a date
// range, one row per request line, the sum of the requested amounts, the
// journal of a request, and, under an authoriser's approval, the posting of
// the marked requests' journals: a request of kind "RFF" through its journal
// procedure, one of kind "DEP" by re-posting the deposit transaction it
// produced.

#include "channels/TransactionBrowser.h"

class Tfr_BrowseTransaksiRFP : public Tfr_TransactionBrowser {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiRFP(QWidget* parent = nullptr);

    QPushButton* bt_delete = nullptr;  // hidden
    QPushButton* bt_posting_jurnal = nullptr;
    QLineEdit* jml_nominal = nullptr;

public slots:
    void bt_posting_jurnalClick();

protected:
    QString listCondition() const override;
    void showSums(const QString& where) override;
    JournalOf currentJournal() const override;

private:
    QString cell(int row, const char* field) const;
    // The deposit transaction a "DEP" request produced; empty when none.
    QString depositTransactionOf(int row) const;
    // The request of `row` as stored now: why it may not be posted, or empty.
    QString postingRefusal(int row) const;
};
