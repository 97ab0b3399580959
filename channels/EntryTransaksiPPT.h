#pragma once
// "Pelimpahan Jurnal Payment Point": the day's hand-over of the payments
// collected at payment points. The reconciled payments of a day not handed
// over yet ("AMBIL DATA"), or the rows of a spreadsheet ("UPLOAD"), are
// taken into a work table of this user; the totals the journal carries are
// shown; "Simpan" saves each row with its queued journal job and marks its
// reconciliation row handed over, a row at a time.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <vector>

class Tfr_EntryTransaksiPPT : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryTransaksiPPT(QWidget* parent = nullptr);

    QLabel* sLabelCaption = nullptr;
    QGroupBox* gb_header = nullptr;
    QGroupBox* gb_data = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_bukti = nullptr;
    AmountInput* jml_rab_aba = nullptr;
    QDateEdit* tgl_data = nullptr;
    QComboBox* cbProsesData = nullptr;
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_open = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_cancel = nullptr;
    AmountInput* jml_umppoint = nullptr;
    AmountInput* jml_pph = nullptr;
    AmountInput* jml_rablainnya = nullptr;
    AmountInput* jml_rabantarkantor = nullptr;
    AmountInput* jml_biaya = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zdb::SqlQuery MyQTPPT;

    // The work table "<DbTemp>.MyTPPT<user><ddMMyyHHmmss>_<connection>".
    const QString& WorkTable() const { return workTable_; }
    // Imports a spreadsheet at `path` (the question asked first).
    void importFile(const QString& path);
    // Rows of the last save whose outcome is not known yet.
    int UnknownRows() const { return int(pending_.size()); }
    // How long a lost row's look-up asks the server before the row is told
    // "status belum diketahui".
    int LookUpSeconds = kSaveLookUpSeconds;

public slots:
    void cbProsesDataChange();
    void bt_prosesClick();
    void bt_openClick();
    void bt_saveClick();
    void bt_clearClick();
    void bt_cancelClick();
    void jml_rab_abaChange();

protected:
    void done(int result) override;

private:
    void showTotals();
    // Adds the work rows of `select` (columns no_rekening, nama_nasabah,
    // nominal, fee_base, pph, via, id_pembayaran) with each loan's office
    // and savings account.
    void addWorkRows(const QString& select);
    QString workRowsInsert(const QString& select) const;
    void refreshGrid();
    // Saves the work rows not reached yet under the batch's key; an error
    // stops it with the rest left for the next press.
    void saveRows();
    // Asks again for the rows not known; ends the save once none is left
    // and every row was reached.
    void finishSave();
    qint64 nextRowId() const;
    QString workTable_;
    // The save under way: its batch key (0 between saves) and the rows
    // whose outcome is not known, each with its action.
    struct PendingRow {
        QString no_rekening;
        std::unique_ptr<SaveAction> action;
    };
    qint64 batch_ = 0;
    bool keyTaken_ = false;  // the key went to a row as its id
    qint64 doneUpTo_ = 0;    // the last work row reached
    bool rowsLeft_ = false;  // an error stopped the rows before the last
    QDate batchDate_;
    Amount batchAmount_;
    QString batchVoucher_;
    std::vector<PendingRow> pending_;
};
