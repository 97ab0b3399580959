#pragma once
// The back office's month-end of a branch's time deposits: the list of the
// branch's deposits with their interest balances and totals, the run that
// computes one month of interest, tax and accrual for every deposit, its
// cancellation, and the print of the run's result.
//
// The run and the cancellation work on a worker thread (deposit/MonthEndRun)
// in one transaction each, with the progress shown and the window
// answering; the branch's closing time of the day is written with the run's
// commit, never by a run that does not go ahead.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_BungaDeposito : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BungaDeposito(QWidget* parent = nullptr);
    ~Tfr_BungaDeposito() override;

    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QLineEdit* jml_nasabah = nullptr;
    AmountInput* jml_deposito = nullptr;
    AmountInput* jml_bunga_yad = nullptr;
    AmountInput* jml_bunga = nullptr;
    AmountInput* jml_pajak = nullptr;
    QWidget* sPanel1 = nullptr;
    QPushButton* bt_hitung = nullptr;
    QPushButton* bt_batal_overbooking = nullptr;
    QLineEdit* no_kuitansi = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_close = nullptr;
    QLabel* lbl_step = nullptr;
    QProgressBar* sGauge1 = nullptr;

    zdb::SqlQuery MyQLapKodeKantor;
    zdb::SqlQuery MyQBungaDeposito;

    // The branch chosen in cb_kantor.
    QString branch() const;
    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_searchClick();
    void bt_hitungClick();
    void bt_batal_overbookingClick();
    void bt_cetakClick();

private:
    void buildControls();
    void showTotals();

    QDate postingDate_;
};

inline Tfr_BungaDeposito* fr_BungaDeposito = nullptr;
