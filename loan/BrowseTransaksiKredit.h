#pragma once
// "Browse Transaksi Kredit": an office's loan transactions of a date range
// (disbursements, payments, accruals and their reversals, foreclosure and
// write-off movements) with the totals of principal, interest and penalty;
// the journal of the current row; the deletion of the selected rows under
// an authoriser's approval ("HAPUS_TRANSAKSI_KRE"), each row in a
// transaction of its own (loan/TransactionBrowserStore.h); the reposting of
// their journals ("REPOSTING_JURNAL_KRE", loan/RepostStore.h); and, for the
// holders of their right, the filter of payments whose accrued-interest
// share disagrees with the accruals and the repair of that share under an
// authoriser's approval ("REPAIR_PYAD_KRE").

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/RowSaves.h"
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

class Tfr_BrowseTransaksiKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiKredit(QWidget* parent = nullptr);
    ~Tfr_BrowseTransaksiKredit() override;

    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* kode = nullptr;
    QLineEdit* deskripsi = nullptr;
    QToolButton* sBitBtn1 = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QPushButton* bt_refresh = nullptr;
    AmountInput* jml_pokok = nullptr;
    AmountInput* jml_bunga = nullptr;
    AmountInput* jml_denda = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_posting_jurnal = nullptr;
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_riwayatkredit = nullptr;
    QPushButton* bt_close = nullptr;
    QToolButton* bt_filter_accrual = nullptr;
    QToolButton* bt_repair = nullptr;
    QProgressBar* sGauge1 = nullptr;

    zdb::SqlQuery MyQBrowseKredit;
    zdb::SqlQuery MyQLapKodeKantor;

public slots:
    void bt_refreshClick();
    void bt_preview_jurnalClick();
    void bt_deleteClick();
    void bt_posting_jurnalClick();
    void bt_filter_accrualClick();
    void bt_repairClick();
    void bt_cellClick();
    void bt_riwayatkreditClick();
    void sBitBtn1Click();

protected:
    void FormCreate() override;

private:
    QString listCondition() const;
    qint64 idAt(int row) const;
    QString textAt(int row, const char* field) const;
    // A row's action whose outcome was not known: asks the server again (and
    // sends it again only when it was not committed). False when there was
    // none.
    bool resumePending();
    // Each row's script run in a transaction of its own (loan/RowSaves.h).
    using RowScript = loan::RowSaves::RowScript;
    int runRows(const QList<qint64>& ids, const RowScript& scriptOf, const QString& question, const QString& done,
                const QString& noteAfter);
    // The selected rows (the current one when none is), each checked by
    // `refusal` first; nothing when the list is empty or a row is refused
    // (the reason was shown).
    std::optional<QList<qint64>> checkedSelection(const std::function<std::optional<QString>(qint64)>& refusal);
    // The authoriser's approval of an operation on the selected rows, with
    // the current row's figures in the request; false when not given.
    bool approved(int current, const QString& operation, const QString& reasonLabel, const QString& requestKey);
    // The listing under `where`, with its totals.
    void openList(const QString& where);

    QString lastWhere_;  // the listing's condition as last opened
    loan::RowSaves rows_{QStringLiteral("fr_BrowseTransaksiKredit")};
    // The work table of the accrual filter (in the temporary schema, quoted)
    // and whether the filter has filled it.
    QString accrualTable_;
    bool accrualFiltered_ = false;
};

inline Tfr_BrowseTransaksiKredit* fr_BrowseTransaksiKredit = nullptr;
