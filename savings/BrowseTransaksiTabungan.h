#pragma once
// "Browse Transaksi Tabungan": an office's savings transactions of a date
// range with the totals of principal and fee; a transaction deleted with
// its journal and counter rows under an authoriser's approval
// ("HAPUS_TRANSAKSI_TAB"); the journals of the chosen transactions
// re-posted under approval ("REPOSTING_JURNAL_TAB"), a missing counter row
// of a transfer written back; a transaction's journal previewed. Rows of
// other modules are handled where they were booked. Each action is one
// transaction (savings/BrowseStore.h).

#include "core/SaveScript.h"
#include "savings/TransactionBrowserForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

class Tfr_BrowseTransaksiTabungan : public TransactionBrowserForm {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiTabungan(QWidget* parent = nullptr);
    ~Tfr_BrowseTransaksiTabungan() override;

    QLineEdit* jml_pokok = nullptr;
    QLineEdit* jml_bunga = nullptr;

    // The listing (macros WHERE, ORDER, LIMIT).
    zdb::SqlQuery MyQBrowseTabungan;

public slots:
    void bt_refreshClick() override;
    void bt_deleteClick() override;
    void bt_posting_jurnalClick() override;
    void bt_preview_jurnalClick() override;

protected:
    void FormCreate() override;

private:
    qint64 idAt(int row) const;
    // The request for an authoriser's approval of `key` about the listed
    // row `row`; `amount` is what the authoriser's limit must cover.
    bool approved(const QString& key, const QString& caption, const QString& reasonCaption, const QString& subject,
                  const QString& kind, int row, Amount amount);
    void writeLog(const QString& head, int row);
    // True (after its outcome is shown) when an earlier action's save was
    // still pending.
    bool resumePending();
    // Runs an action's script as one save; `doneText` once it is saved.
    void runSave(const QStringList& script, const QString& doneText);
    QString pendingDone_;
    // The save under way, kept until its outcome is known (core/SaveScript.h).
    SaveAction save_{QStringLiteral("fr_BrowseTransaksiTabungan")};
};

inline Tfr_BrowseTransaksiTabungan* fr_BrowseTransaksiTabungan = nullptr;
