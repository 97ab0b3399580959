#pragma once
// "Browse Transaksi Dropping Kas": the cash drops and returns entered by the
// users of an office over a period, their total, the journal of one
// movement, and its journal posted again (sp_posting_jurnal_dropping, which
// rewrites the movement's journal in place) after an authoriser's approval.
// Every selected movement must be of the business month and not reversed; a
// posting the server refuses is reported with the movement it concerns.

#include "cash/MovementJournalBrowser.h"

class Tfr_BrowseTransaksiDroppingKas : public MovementJournalBrowser {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiDroppingKas(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDroppingKas = list_;
    QPushButton* bt_hapus = nullptr;  // hidden

public slots:
    void bt_posting_jurnalClick() override;

protected:
    QString listCondition() const override;
    void showTotals(const QString& where) override;
    QString journalModule() const override;
    Approval approval() const override;
};
