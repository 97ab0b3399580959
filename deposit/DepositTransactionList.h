#pragma once
// What the deposit transaction browser and the cancellation screen share:
// the office's deposit rows of a date range under a filter, their totals,
// the journal preview of the current row, the request for an authoriser's
// approval of an action on rows ("Batal" requests), and the progress bar.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "deposit/TransactionStore.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <optional>

class DepositTransactionList : public Tfr_template {
    Q_OBJECT
public:
    zgrid::DataGrid* DBGrid1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_close = nullptr;
    AmountInput* jml_pokok = nullptr;
    AmountInput* jml_bunga = nullptr;
    AmountInput* jml_titipan = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QHBoxLayout* actions = nullptr;   // the screen's own buttons go here

    zdb::SqlQuery MyQBrowseDeposito;
    zdb::SqlQuery MyQLapKodeKantor;

public slots:
    void bt_refreshClick();
    void bt_preview_jurnalClick();

protected:
    // `browser`: the transaction browser (office of the account, "104" rows
    // listed); otherwise the cancellation (office of the transaction).
    DepositTransactionList(QWidget* parent, bool browser);
    void FormCreate() override;

    // The deptrans id of a listed row.
    qint64 idAt(int row) const;
    QString textAt(int row, const char* field) const;
    // The current row as stored when `guard` does not refuse it; otherwise
    // (and without rows) nothing, after the warning.
    std::optional<deposit::rules::StoredRow> currentRowPassing(
        const std::function<std::optional<QString>(const deposit::rules::RowFacts&)>& guard);
    // The rows to act on: the selection, or the current row when none.
    QList<int> chosenRows();
    // Shows the "Batal" request for `modul`; the approval when granted.
    std::optional<deposit::Approval> requestApproval(const QString& caption, const QString& reasonCaption, const QString& modul,
                                                     const QString& subject, const QStringList& lines);
    // Runs a script of an action with the progress shown; true when saved.
    // After an action whose outcome could not be known, the next one asks
    // the server about that action again (and sends it again only when it
    // was not committed) instead of running its own script.
    bool runAction(const QStringList& script, int rows);
    // The lines of a request about row `row`: its kind, date, account,
    // name, address, amount, remark and user.
    QStringList requestLines(int row, const QString& kind, Amount amount, const QString& userCaption) const;

private:
    QString listCondition() const;
    const bool browser_;
    SaveAction save_;
};
