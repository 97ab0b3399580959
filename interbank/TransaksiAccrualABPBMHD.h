#pragma once
// "Proses Accrual Bunga ABP (BMHD)": the month-end interest payable of the
// borrowings of one branch. "Hitung Anggaran" computes each borrowing's
// accrual into this window's work table (refused while earlier months'
// accruals are not settled, naming the borrowings); "Proses Transaksi"
// posts one "400" row per work row with its "AAC" journal; "Pembatalan
// Transaksi" removes the rows of one date with their journals. Each is one
// transaction behind the branch and month: a second posting of the month,
// also one started at the same moment by another user, is refused, and a
// refused or failed step leaves nothing and is said.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <optional>

class Tfr_TransaksiAccrualABPBMHD : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAccrualABPBMHD(QWidget* parent = nullptr);
    ~Tfr_TransaksiAccrualABPBMHD() override;

    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit *jml_nasabah = nullptr, *total_baki_debet = nullptr, *jml_total_anggaran = nullptr, *jml_total_ob_bmhd = nullptr,
              *jml_saldo_bmhd = nullptr, *no_kuitansi = nullptr;
    QPushButton *bt_proses_hitung = nullptr, *bt_proses_transaksi = nullptr, *bt_batal_transaksi = nullptr, *bt_close = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zdb::SqlQuery MyQKodeKantor;
    zdb::SqlQuery MyQAnggaranBYAD;

    QString workTable() const { return workTable_; }
    // The branch of the office chosen.
    QString branch() const;
    void FormActivate() override;

public slots:
    void bt_filterClick();
    void bt_proses_hitungClick();
    void bt_proses_transaksiClick();
    void bt_batal_transaksiClick();
    void MyQAnggaranBYADAfterOpen();

protected:
    void FormCreate() override;

private:
    std::optional<QDate> askDate(const QDate& proposed);
    // The grid re-read; "Proses Transaksi" keeps its state.
    void refreshGrid();
    QString workTable_;
    std::unique_ptr<SaveAction> save_;
};

// The grid's sort for the whole program run.
inline QString TransaksiAccrualABPBMHDOrder;
