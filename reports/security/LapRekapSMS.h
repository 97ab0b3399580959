#pragma once
// "Laporan Rekap SMS": the SMS notices the outside sender sent, or failed
// to send, to customers of an office (or of its branch, or of the whole
// bank) in a period, printed within the print-count limit and exported.
// A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapRekapSMS : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRekapSMS(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_jenis_laporan = nullptr;
};
