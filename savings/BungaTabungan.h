#pragma once
// The month-end of a branch's savings in three steps: "Hitung Bunga"
// stores each account's interest, tax and fee of the month, "Over Booking"
// posts them with their journals, "Pembatalan Over Booking" takes a date's
// postings back. The list shows the branch's accounts with their figures;
// its context menu previews one account's figures without storing them.
//
// Each step runs on a worker thread (savings/InterestRun) in one
// transaction, with its progress shown; the branch's closing time is
// written with the computation's commit, never by a run that does not go
// ahead.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "savings/InterestRun.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

class Tfr_BungaTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BungaTabungan(QWidget* parent = nullptr);
    ~Tfr_BungaTabungan() override;

    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* cb_filter_saldo = nullptr;
    QLineEdit* jml_nasabah = nullptr;
    AmountInput* jml_saldo_efektif = nullptr;
    AmountInput* jml_saldo_titipan = nullptr;
    AmountInput* jml_saldo_akhir = nullptr;
    AmountInput* jml_bunga = nullptr;
    AmountInput* jml_pajak = nullptr;
    AmountInput* jml_adm = nullptr;
    QWidget* sPanel1 = nullptr;
    QPushButton* bt_hitung = nullptr;
    QPushButton* bt_overbooking = nullptr;
    QPushButton* bt_batal_overbooking = nullptr;
    QPushButton* bt_close = nullptr;
    QLabel* lbl_step = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* MenuBungaPajak = nullptr;

    zdb::SqlQuery MyQLapKodeKantor;
    zdb::SqlQuery MyQTabungan;
    zdb::SqlQuery MyQTotal;

    QString branch() const;
    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_searchClick();
    void bt_hitungClick();
    void bt_overbookingClick();
    void bt_batal_overbookingClick();
    void MenuBungaPajakClick();

private:
    void buildControls();
    void showTotals();
    savings::InterestScope scope() const;
    // The date of an overbooking or its cancellation, in the business
    // date's month; empty when the dialog is not accepted.
    QDate askDate();
    std::optional<savings::rules::InterestSettings> readSettings();
    WorkOutcome runStep(const WorkFunction& work);
};

inline Tfr_BungaTabungan* fr_BungaTabungan = nullptr;
