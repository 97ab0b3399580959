#pragma once
// "Browse Transaksi MVA": the savings credits posted by the virtual-account
// import (module "MVA") of an office and a date range, their sums, the
// journal of a credit, and, under an authoriser's approval, the deletion,
// the cancellation with negative mirror postings and the re-posting of the
// journals of the marked rows.

#include "channels/TransactionBrowser.h"

class Tfr_BrowseTransaksiMVA : public Tfr_TransactionBrowser {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiMVA(QWidget* parent = nullptr);

    QPushButton* bt_delete = nullptr;
    QPushButton* bt_pembatalan = nullptr;
    QPushButton* bt_posting_jurnal = nullptr;
    QLineEdit* jml_pokok = nullptr;
    QLineEdit* jml_bunga = nullptr;

public slots:
    void bt_deleteClick();
    void bt_pembatalanClick();
    void bt_posting_jurnalClick();

protected:
    QString listCondition() const override;
    void showSums(const QString& where) override;
    JournalOf currentJournal() const override;

private:
    // The current row's refusal of an operation ("dihapus", "direposting"),
    // by its module; empty when it may go on.
    QString moduleRefusal(const QString& verb) const;
    Request requestFor(const QString& operation, const QString& caption, const QString& reason, const QString& key) const;
    // The checks of the current row that deletion (with the month's) and
    // cancellation share; true when one refused (and was said).
    bool refuseTakingBack(bool monthCheck);
    // The user-log line of a deleted or cancelled row.
    void logTakingBack(int row);
    bool auditExists(const QString& module, const QString& tabtrans_id) const;
    QString cell(int row, const char* field) const;
};
