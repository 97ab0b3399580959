#pragma once
// "Laporan Nominatif Hapus Tagih": the written-off loans whose claim was
// cancelled, as at a date, with their write-off, recovery and cancellation
// totals; for all offices or a branch's offices (the work area is shown in
// the title only).

#include "reports/frame/ReportFrame.h"

class Tfr_LapNominatifHapusTagih : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifHapusTagih(QWidget* parent = nullptr);
    static const ReportConfig& Config();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
