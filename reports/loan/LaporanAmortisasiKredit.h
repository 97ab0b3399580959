#pragma once
// "Laporan Amortisasi Kredit": per loan above the provision threshold, the
// provision, administration fees and transaction cost deferred at its
// disbursement, what is left of each at the report date and what was
// amortised on that very date, for a branch or all branches. Written-off
// and foreclosed loans are left out; so is a loan with nothing left and
// nothing amortised on the date.

#include "reports/frame/ReportFrame.h"

class Tfr_LaporanAmortisasiKredit : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LaporanAmortisasiKredit(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    // The rows for the report date, the branch ("*": all) and the provision
    // threshold.
    static QString RowsSql(const QDate& d, const QString& kodecabang, const Amount& threshold);

    QComboBox* cb_kantor = nullptr;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
