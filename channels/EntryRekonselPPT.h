#pragma once
// "Entry Rekonsel Payment Point": the partner's daily payment file imported
// into the reconciliation rows of a day, the partner's payments of that day
// beside them (red: no reconciliation row or other amounts; yellow: not
// processed yet) with both totals, and per payment its processing into
// savings through the partner's procedure, the cancellation, deletion and
// journal of its savings row.

#include "channels/PaymentPointOps.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_EntryRekonselPPT : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryRekonselPPT(QWidget* parent = nullptr);

    QLabel* sLabelCaption = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QPushButton* bt_open = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_batal = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_cancel = nullptr;
    QLineEdit* total_rekonsel = nullptr;
    QLineEdit* total_pembayaran = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;  // the partner's payments
    zgrid::DataGrid* DBGrid2 = nullptr;  // the reconciliation rows
    zdb::SqlQuery MyQPayment;
    zdb::SqlQuery MyQRekonsel;

    // The day's lists again; with `totals` the totals, and with `warn` the
    // warning when they differ.
    void loadDay(bool totals, bool warn);
    // Imports the partner file at `path` (the question asked first).
    void importFile(const QString& path);

public slots:
    void tgl_transaksiChange();
    void bt_openClick();
    void bt_prosesClick();
    void bt_batalClick();
    void bt_deleteClick();
    void bt_preview_jurnalClick();
    void bt_clearClick();
    void bt_cancelClick();

private:
    QString paymentText(const char* field) const;
    // The savings row of the current payment on the chosen day.
    std::optional<channels::PptRow> savingsRow() const;
    void runOnSavingsRow(channels::PptOp op);
};
