#pragma once
// "Laporan EOD": the log of closings (log_tutup_hari through the view
// view_log_tutup_hari) for a period, an office or a branch with its cash
// offices, a closing type and a user, printed through the report layer and
// exported from its preview. A declared report, opened from the closing
// monitor.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTutupHari : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTutupHari(QWidget* parent = nullptr);
    ~Tfr_LapTutupHari() override;
    static const ReportDeclaration& Declaration();

    QLineEdit* Deskripsikantor = nullptr;
    QPushButton* bt_Searchkantor = nullptr;
    QComboBox* cb_jenis_transaksi = nullptr;
    QComboBox* cb_user_id = nullptr;
};

inline Tfr_LapTutupHari* fr_LapTutupHari = nullptr;

// The closing monitor's "Report" button opens this screen through its
// command (the monitor's area lies below the reports).
void RegisterClosingLogCommand();
