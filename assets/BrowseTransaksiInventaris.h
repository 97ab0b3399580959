#pragma once
// "Browse Transaksi Inventaris": an office's asset transactions of a date
// range (the migration rows left out) with the sum of their amounts; a
// transaction's journal previewed; chosen transactions deleted with their
// journals, or their journals posted again, under an authoriser's approval
// ("HAPUS_TRANSAKSI_INV", "REPOSTING_JURNAL_INV"). Each row's delete or
// posting is one transaction with the asset's row locked first; the
// monthly run's rows are cancelled by the run itself.

#include "platform/money/Amount.h"
#include "savings/TransactionBrowserForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_BrowseTransaksiInventaris : public TransactionBrowserForm {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiInventaris(QWidget* parent = nullptr);
    ~Tfr_BrowseTransaksiInventaris() override;

    QLineEdit* jml_pokok = nullptr;

    // The listing (macros WHERE, ORDER, LIMIT).
    zdb::SqlQuery MyQBrowseInventaris;

public slots:
    void bt_refreshClick() override;
    void bt_deleteClick() override;
    void bt_posting_jurnalClick() override;
    void bt_preview_jurnalClick() override;

protected:
    void FormCreate() override;

private:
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
