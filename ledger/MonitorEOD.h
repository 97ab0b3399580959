#pragma once
// "Monitor EOD": every branch with the last day it closed, how many branches
// have and have not closed today, the late ones painted red. Its "Report
// EOD" button opens the closing log report.
//
// A branch's row comes from its closing-date setting
// (SYS_TANGGAL_TUTUP_TRANSAKSI + branch), matched to its office by the last
// PANJANG_KODE_KANTOR characters of the setting's key; the run of days off
// after today is counted once when the monitor opens.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QPushButton>

class Tfr_MonitorEOD : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MonitorEOD(QWidget* parent = nullptr);
    ~Tfr_MonitorEOD() override;

    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* lb_belum_eod = nullptr;
    QLabel* lb_sudah_eod = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_report = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQEOD;

    int sudah_eod() const { return sudahEod_; }
    int belum_eod() const { return belumEod_; }
    int HolidayRun() const { return holidayRun_; }
    // The row is painted red: its closing date is not the one expected.
    bool RowLate(int row) const;

public slots:
    void bt_refreshClick();
    void bt_reportClick();
    void bt_closeClick();

protected:
    void FormCreate() override;

private:
    int officeCodeLength_ = 2;
    int holidayRun_ = 0;
    int sudahEod_ = 0;
    int belumEod_ = 0;
};

inline Tfr_MonitorEOD* fr_MonitorEOD = nullptr;
