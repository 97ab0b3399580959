#pragma once
// "Laporan Pastdue Kredit": the loans with a balance at an end date and
// their arrears, arrears figures, collateral, class and latest promise to
// pay, grouped by class, by marketing officer and class, or by collector and
// class. Behind the cash-close lock. A configuration of the report frame
// with two work tables: the result table, filled loan by loan on a worker
// connection, and the export table that the print shows and the preview
// exports (the result rows in the layout's order, the class as a letter).

#include "reports/frame/ReportFrame.h"
#include "reports/loan/PastdueReportRules.h"

#include <QComboBox>

class Tfr_LapPastdueKredit : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapPastdueKredit(QWidget* parent = nullptr);
    ~Tfr_LapPastdueKredit() override;

    QCheckBox* flg_non_lancar = nullptr;
    QCheckBox* flg_tunggakan = nullptr;
    QComboBox* cb_fid = nullptr;
    QCheckBox* flg_accounting = nullptr;
    QComboBox* cb_kolektibilitas = nullptr;
    QCheckBox* flg_filter_tarikan = nullptr;
    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_report = nullptr;

    // The result rows of the last print (MyQLapPastdueKredit) and the export
    // rows (MyQuery10).
    const zsheet::DataTable& MyQLapPastdueKredit() const { return result_; }
    const zsheet::DataTable& MyQuery10() const { return export_; }
    const QString& ReportTitle() const { return title_; }

    static const ReportConfig& Config();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;

private:
    zsheet::DataTable result_, export_;
    QString title_;
};

inline Tfr_LapPastdueKredit* fr_LapPastdueKredit = nullptr;
