#pragma once
// "Browse Transaksi Inventaris": an office's asset transactions of a date
// range (the migration rows left out) with the sum of their amounts; a
// transaction's journal previewed; chosen transactions deleted with their
// journals, or their journals posted again, under an authoriser's approval
// ("HAPUS_TRANSAKSI_INV", "REPOSTING_JURNAL_INV"). Each row's delete or
// posting is one transaction with the asset's row locked first; the
// monthly run's rows are cancelled by the run itself.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_BrowseTransaksiInventaris : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiInventaris(QWidget* parent = nullptr);
    ~Tfr_BrowseTransaksiInventaris() override;

    zgrid::DataGrid* DBGrid1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QLineEdit* jml_pokok = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_cell = nullptr, *bt_posting_jurnal = nullptr, *bt_preview_jurnal = nullptr,
                *bt_delete = nullptr, *bt_close = nullptr;

    // The listing (macros WHERE, ORDER, LIMIT).
    zdb::SqlQuery MyQBrowseInventaris;

public slots:
    void bt_refreshClick();
    void bt_cellClick();
    void bt_deleteClick();
    void bt_posting_jurnalClick();
    void bt_preview_jurnalClick();

protected:
    void FormCreate() override;

private:
    bool hasRows() const;
    QString textAt(int row, const char* field) const;
    QDate dateAt(int row) const;
    // The rows the action works on: the marked ones, the current one when
    // none is marked.
    QList<int> chosenRows();
    bool approved(const QString& key, const QString& caption, const QString& reasonCaption, const QString& subject,
                  const QString& kind, const QString& idLabel, int row);
    void writeLog(const QString& head, int row, bool idFirst);
    // Runs one row's script as its own save; true when it was committed.
    bool saveRow(const QStringList& script);
};

inline Tfr_BrowseTransaksiInventaris* fr_BrowseTransaksiInventaris = nullptr;
