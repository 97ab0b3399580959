#pragma once
// "Browse Transaksi Request For Funding": the funding requests of an office
// over a period with their requested and paid totals, the journal of a
// finished request, and the journals of the selected requests posted
// (sp_posting_jurnal_rff) after an authoriser's approval. Every selected
// request must be finished ("DONE"), of the business month and not
// cancelled; the report counts the requests actually posted.

#include "cash/MovementJournalBrowser.h"

class Tfr_BrowseTransaksiRFF : public MovementJournalBrowser {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiRFF(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQRFF = list_;
    QLineEdit* jml_fee = nullptr;

public slots:
    void bt_posting_jurnalClick() override;

protected:
    QString listCondition() const override;
    void showTotals(const QString& where) override;
    QString journalModule() const override;
    Approval approval() const override;
    QString previewRefusal() const override;
    void FormCreate() override;
};
