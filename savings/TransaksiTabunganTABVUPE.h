#pragma once
// "Entry Transaksi Tabungan VUPE": the partner product's staged deposits or
// withdrawals of one data date, linked to the bank's accounts and not yet
// booked, approved as one total and handed to the server as one job; the
// screen then follows the job's progress row every two seconds.

#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

class Tfr_TransaksiTABVUPE : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiTABVUPE(QWidget* parent = nullptr);

    QGroupBox* grp_transaksi = nullptr;
    QComboBox* cb_kodetransaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QDateEdit* tgl_data = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QCheckBox* chk_masuk_blokir = nullptr;
    QGroupBox* grp_coa = nullptr;
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;
    QGroupBox* grp_data = nullptr;
    zdb::SqlQuery MyQTabKolektif;
    zdb::SqlQuery MyQProses;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QTimer* Timer1 = nullptr;

    // The job text of a batch (values validated and quoted).
    QString JobText(const QString& approverId) const;

public slots:
    void cb_kodetransaksiChange();
    void tgl_dataChange();
    void bt_clearClick();
    void Timer1Timer();
    void bt_saveClick();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();

protected:
    void FormCreate() override;

private:
    QString kodeTrans() const { return cb_kodetransaksi->currentText().left(3); }
    QString family() const;
    QString listWhere() const;
    void MyQTabKolektifAfterRefresh();
    void refreshList();
    // The progress row of the data date and code read again; true when a
    // batch of them is unfinished (Save then disabled).
    bool refreshMonitor();

    Amount total_;
};
