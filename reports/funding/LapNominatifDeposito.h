#pragma once
// "Laporan Nominatif Deposito": every verified deposit with its customer,
// product, groups, office, term, rate, tax rate and principal balance at the
// report date; by account, by marketing officer, or with the month's
// movements (opening, interest paid, interest to principal, new
// placements, payouts, month-end interest). A deposit rolled over after the
// date shows its earlier term. A declared funding listing (office picker
// with consolidation, product and group ranges, the snapshot switch, the
// long build with its duration and cancel question), gathered into a
// session TEMPORARY table on the report connection.

#include "reports/funding/FundingListing.h"

class Tfr_LapNominatifDeposito : public Tfr_FundingListing {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifDeposito(QWidget* parent = nullptr);
    ~Tfr_LapNominatifDeposito() override;

    QComboBox* cb_report = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};

inline Tfr_LapNominatifDeposito* fr_LapNominatifDeposito = nullptr;
