#pragma once
// "Bunga Antar Kantor": the month's inter-office interest rows of the
// branches (bunga_antar_kantor), one branch recomputed, a row's journal
// previewed, and the journals handed to the server's job queue
// (sp_posting_jurnal_BAK) after an authoriser's approval. A row whose
// balances still differ (selisih above 0) is not posted.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>

class QProgressBar;

class Tfr_BungaAntarKantor : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BungaAntarKantor(QWidget* parent = nullptr);

    zdb::SqlQuery MyQBungaAntarKantor;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_hitung = nullptr;          // "Hitung BAK"
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_posting_jurnal = nullptr;
    QPushButton* bt_proses_all = nullptr;      // "Proses All Jurnal"
    QPushButton* bt_close = nullptr;

    // The rows of the month whose last day is `tgl_laporan`.
    void setMonth(const QDate& tgl_laporan);
    bool openList();

public slots:
    void bt_refreshClick();
    void bt_hitungClick();
    void bt_preview_jurnalClick();
    void bt_posting_jurnalClick();
    void bt_proses_allClick();

private:
    bool approve(const QString& subject, const QStringList& text);
    // Queues the journal job of each row id; the ids whose job could not be
    // written, with the server's reason.
    QStringList queue(const QStringList& ids);
};

// The run behind the payables browser's "Bunga Antar Kantor": the month's
// rows computed for every branch (asked first when the month has rows
// already), then the dialog shown modally.
void RunBungaAntarKantor(QWidget* owner, QProgressBar* gauge);
