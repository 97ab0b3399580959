#pragma once
// "Browse Transaksi Kredit": an office's loan transactions of a date range
// (disbursements, payments, accruals and their reversals, foreclosure and
// write-off movements) with the totals of principal, interest and penalty;
// the journal of the current row; the deletion of the selected rows under
// an authoriser's approval ("HAPUS_TRANSAKSI_KRE"), each row in a
// transaction of its own (loan/TransactionBrowserStore.h).

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <memory>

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
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_riwayatkredit = nullptr;
    QPushButton* bt_close = nullptr;
    QProgressBar* sGauge1 = nullptr;

    zdb::SqlQuery MyQBrowseKredit;
    zdb::SqlQuery MyQLapKodeKantor;

public slots:
    void bt_refreshClick();
    void bt_preview_jurnalClick();
    void bt_deleteClick();
    void bt_cellClick();
    void bt_riwayatkreditClick();
    void sBitBtn1Click();

protected:
    void FormCreate() override;

private:
    QString listCondition() const;
    qint64 idAt(int row) const;
    QString textAt(int row, const char* field) const;
    // Deletes one row in a transaction of its own; false when it was not
    // deleted (the reason was shown) or its outcome is not known yet.
    bool deleteRow(qint64 kretrans_id, bool& stop);

    // A deletion whose outcome could not be known: the next press asks the
    // server about it (and sends it again only when it was not committed)
    // before anything else.
    std::unique_ptr<SaveAction> pending_;
};

inline Tfr_BrowseTransaksiKredit* fr_BrowseTransaksiKredit = nullptr;
