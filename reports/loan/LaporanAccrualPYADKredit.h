#pragma once
// "Laporan Accrual PYAD Kredit": every loan that received a month-end
// accrual (400) on one date, for a branch or all branches: its principal
// before the next month, the next month's billed interest, the date's
// accrual in its two parts, the accrued balance and the quality class. One
// statement gives the rows (one per accrual row of the date), so a print
// either shows every row or says why it could not read them. Two outputs:
// the shared preview ("Cetak", verified loans) and the layout print with its
// spreadsheet export (the second "Cetak", every loan).

#include "reports/frame/ReportFrame.h"

class Tfr_LaporanAccrualPYADKredit : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LaporanAccrualPYADKredit(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    // The rows for the accrual date D and the branch ("*": all); `layout`
    // gives the layout print's variant.
    static QString RowsSql(const QDate& D, const QString& kodecabang, bool layout);

    QComboBox* cb_kantor = nullptr;
    QString designerTemplate() const override { return QStringLiteral("LapAccrualPYADKredit.zrpt"); }

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
