#pragma once
// "Laporan Rekap SMS": the SMS notices the outside sender sent, or failed
// to send, to customers of an office (or of its branch, or of the whole
// bank) in a period, printed within the print-count limit and exported.

#include "reports/frame/ReportFrame.h"

class Tfr_LapRekapSMS : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapRekapSMS(QWidget* parent = nullptr);
    static const ReportConfig& Config();

    QComboBox* cb_jenis_laporan = nullptr;

    QString designerTemplate() const override { return QStringLiteral("LapRekapSMS.zrpt"); }

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
    PrintKey printKey() const override;
};
