#pragma once
// The back office's browsers of the loan fee payments of one office over a
// date range: the three fee ledgers (notary, insurance, handling cost),
// whose rows are cancelled by a mirror row with its queued journal and an
// audit row, and whose journals are posted again; and the provision,
// administration and cost payments (with the incentives), which are deleted
// whole. Every selected row is checked; each row's work is a transaction of
// its own, under an authoriser's approval, and a row that fails is reported
// and rolled back alone. The four screens are thin units over this class.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/RowSaves.h"
#include "loan/rules/FeeBrowserRules.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FeeBrowserScreen : public Tfr_template {
    Q_OBJECT
public:
    ~FeeBrowserScreen() override;

    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* kode = nullptr;
    QLineEdit* deskripsi = nullptr;
    QToolButton* sBitBtn1 = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QPushButton* bt_refresh = nullptr;
    std::vector<AmountInput*> totals;  // the ledger's amount columns' totals
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_posting_jurnal = nullptr;
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;
    QProgressBar* sGauge1 = nullptr;

    zdb::SqlQuery MyQBrowse;

public slots:
    void bt_refreshClick();
    void bt_preview_jurnalClick();
    void bt_deleteClick();
    void bt_posting_jurnalClick();
    void bt_cellClick();
    void sBitBtn1Click();

protected:
    // nullopt: the provision payments.
    FeeBrowserScreen(std::optional<loan::rules::FeeLedger> ledger, const char* formName, const QString& caption, QWidget* parent);
    void FormCreate() override;

private:
    qint64 idAt(int row) const;
    QString textAt(int row, const char* field) const;
    bool noRows() const;
    // The authoriser's approval (key, reason label, caption, subject, request
    // text); the approver and reason are kept for the audit rows.
    bool approved(const QString& key, const QString& reasonLabel, const QString& caption, const QString& subject,
                  const QStringList& lines);
    QStringList ledgerRequest(int row, const QString& operation) const;
    bool resumePending();

    std::optional<loan::rules::FeeLedger> ledger_;
    QString approver_;
    QString reason_;
    loan::RowSaves rows_;
};
