#pragma once
// "Laporan Nominatif Cash Advance": the cash advances open at the end date
// (handed out up to it, with no settlement dated up to it) of one office or
// of all ("*" "Semua"), with their total. A configuration of the report
// frame: the shared preview ("Cetak") with its spreadsheet export.

#include "reports/frame/ReportFrame.h"

class Tfr_LapNominatifCashAdvance : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifCashAdvance(QWidget* parent = nullptr);
    static const ReportConfig& Config();

    QString designerTemplate() const override { return QStringLiteral("RptLapNomCashAdvance.zrpt"); }

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
