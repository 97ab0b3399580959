#pragma once
// "Taksiran Pajak Penghasilan": the month's income-tax estimate (computed
// on the server, sp_proses_taksiran_pajak) with each office's share, the
// journal preview of a share, and the posting of the shares' journals
// ("PTP") as queued jobs for the server's job runner. The screen always
// shows the month of the business date (its last day is the report date).

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>
#include <QTableWidget>

class Tfr_TaksiranPajakPenghasilan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TaksiranPajakPenghasilan(QWidget* parent = nullptr);

    zdb::SqlQuery MyQTPP;
    zdb::SqlQuery MyQmasterpajak;
    zgrid::DataGrid* DBGridEh1 = nullptr;
    QTableWidget* DBVertGridEh1 = nullptr;  // the bank-wide figures, one row per column
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_previewjurnal = nullptr;
    QPushButton* bt_postingjurnal = nullptr;
    QPushButton* bt_prosesTPP = nullptr;
    QPushButton* bt_prosesjurnal = nullptr;
    QPushButton* bt_hitungTPP = nullptr;
    QPushButton* bt_close = nullptr;

    QDate ReportDate() const;

public slots:
    void bt_refreshClick();
    void bt_hitungTPPClick();
    void bt_prosesTPPClick();
    void bt_previewjurnalClick();
    void bt_postingjurnalClick();
    void bt_prosesjurnalClick();

private:
    void showMaster();
    // Queues the posting job of one share; false after the server's reason
    // was shown.
    bool queuePosting(const QString& id);
};
