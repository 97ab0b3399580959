#pragma once
// "Proses Accrual (Anggaran PYAD)": accounting's month-end accrued interest
// of a branch's performing loans. "Hitung Saldo" and "Proses Pengembalian"
// reverse what earlier month ends accrued; "Hitung Anggaran" and "Proses
// Transaksi" book this month's accrual, with journals per loan or per
// product group and office; each posting can be cancelled for a date,
// "Update Saldo" recomputes the loans' balances, and an administrator or IT
// user computes and redoes one loan. Every step runs on a worker thread
// with its own connection in one transaction (loan/AccrualRun), its
// progress shown; a refused or failed step leaves nothing and says so.

#include "core/FormTemplate.h"
#include "core/WorkerRun.h"
#include "loan/rules/AccrualRules.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

class Tfr_TransaksiAccrualPYAD : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAccrualPYAD(QWidget* parent = nullptr);
    ~Tfr_TransaksiAccrualPYAD() override;

    QDateEdit *tgl1 = nullptr, *tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* no_kuitansi = nullptr;
    QLineEdit* no_rek1 = nullptr;
    QWidget* panel_bawah = nullptr;
    QPushButton *bt_proses_hitung_saldo = nullptr, *bt_proses_pengembalian = nullptr, *bt_batal_pengembalian = nullptr,
                *bt_proses_hitung = nullptr, *bt_proses_transaksi = nullptr, *bt_batal_transaksi = nullptr,
                *bt_update_saldo = nullptr, *bt_close = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *MHitungAnggaran = nullptr, *MProsesAccrual = nullptr;
    QLabel* lbl_step = nullptr;
    QProgressBar* sGauge1 = nullptr;

    zdb::SqlQuery MyQLapKodeKantor;
    zdb::SqlQuery MyQAccrual;

    // The per-user work table, quoted; empty when it could not be made.
    const QString& WorkTable() const { return workTable_; }
    QString branch() const;

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_filterClick();
    void bt_proses_hitung_saldoClick();
    void bt_proses_pengembalianClick();
    void bt_batal_pengembalianClick();
    void bt_proses_hitungClick();
    void bt_proses_transaksiClick();
    void bt_batal_transaksiClick();
    void bt_update_saldoClick();
    void no_rek1Change();
    void MHitungAnggaranClick();
    void MProsesAccrualClick();
    void DBGrid1TitleClick(int column, const QString& order);

protected:
    void done(int result) override;

private:
    void buildControls();
    bool privileged() const;
    std::optional<QDate> askDate(const QDate& proposed);
    // Runs a step on the worker with the progress shown; true when it
    // committed, else the reason and that nothing ran.
    bool runStep(const QString& title, const WorkFunction& work);
    void notRun(const QString& title);
    void refreshGrid(bool filtered);
    bool confirmVoucher(const QString& question);
    bool computeBudget(const QString& account);
    bool post(bool formation, const QString& redoAccount);

    QString workTable_;
    bool filtered_ = false;
};

// The grid's order, kept while the program runs.
inline QString AccrualPyadOrder;

inline Tfr_TransaksiAccrualPYAD* fr_TransaksiAccrualPYAD = nullptr;
