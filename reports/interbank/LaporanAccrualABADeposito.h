#pragma once
// "Laporan Accrual ABA Deposito": the deposit interest accrued on the
// time-deposit placements on one accrual date (deptrans_bunga_aba, filled
// on the server side), for a branch with its offices or all offices, with
// the placement's bank, dates and term; the layout print with its
// spreadsheet export and, for IT, the layout designer. One statement gives
// the rows (one per accrual row of the date).

#include "reports/frame/ReportFrame.h"

class Tfr_LaporanAccrualABADeposito : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LaporanAccrualABADeposito(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    // The rows of an accrual date: a branch's offices, or with "*" the
    // offices of the user's area (`area` not blank) or else every office
    // opened by the date.
    static QString RowsSql(const QDate& d, const QString& kodecabang, const QString& area);
    QString designerTemplate() const override;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
