#pragma once
// "Laporan Nominatif Cash Advance": the cash advances open at the end date
// (handed out up to it, with no settlement dated up to it) of one office or
// of all ("*" "Semua"), with their total. A declared report: the shared
// preview ("Cetak") with its spreadsheet export.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapNominatifCashAdvance : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifCashAdvance(QWidget* parent = nullptr) : Tfr_DeclaredReport(Declaration(), parent) {}
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
