#pragma once
// "Proses Accrual ABA (Anggaran PYAD)": the month-end interest receivable
// on the time deposits the branch holds at other banks. "Hitung Anggaran"
// computes each placement's accrual into this window's work table (refused
// while an earlier month's accrual is not reversed); "Proses Transaksi"
// posts one "400" row per work row with its journals; "Pembatalan
// Transaksi" removes the accrual of one date with its journals;
// "Pengembalian" reverses the earlier months' accruals that are not
// reversed yet ("500" rows, each dated the first day of the month after its
// accrual, with its mirror journal); "Print" lists the accrual of a date.
// Each posting step is one transaction
// behind the branch's run lock: a second posting of the month, also one
// started at the same moment by another user, is refused, and a step whose
// reply was lost is asked about again, never posted anew.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <optional>

class Tfr_TransaksiAccrualABAPYAD : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAccrualABAPYAD(QWidget* parent = nullptr);
    ~Tfr_TransaksiAccrualABAPYAD() override;

    QDateEdit *tgl1 = nullptr, *tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* no_kuitansi = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_proses_hitung = nullptr, *bt_proses_transaksi = nullptr, *bt_batal_transaksi = nullptr,
                *bt_pengembalian = nullptr, *bt_cetak = nullptr, *bt_close = nullptr;
    QCheckBox* chk_multi_window = nullptr;
    zdb::SqlQuery MyQAnggaranPYAD;
    zdb::SqlQuery MyQLapAccrualPYAD;

    QString workTable() const { return workTable_; }
    // The branch chosen ("*" for the consolidation, which has no offices).
    QString branch() const;
    void FormActivate() override;

public slots:
    void bt_filterClick();
    void bt_proses_hitungClick();
    void bt_proses_transaksiClick();
    void bt_batal_transaksiClick();
    void bt_pengembalianClick();
    void bt_cetakClick();

protected:
    void FormCreate() override;

private:
    std::optional<QDate> askDate(const QDate& proposed);
    void refreshGrid();
    QString workTable_;
    QString printTable_;
    std::unique_ptr<SaveAction> post_;
    std::unique_ptr<SaveAction> reverse_;
};

inline QString TransaksiAccrualABAPYADOrder;
