#pragma once
// "Laporan Rekap Nominatif Jaminan": the loan book of an office, a branch
// with its cash offices or the whole bank summed by collateral kind (gold,
// vehicle title, certificate, none) and by product: the collateral folders,
// the appraised value, the outstanding at the end date and the principal
// disbursed and repaid in the period. Each loan with a figure gives a row
// for its first collateral slot with its amounts and values, and rows with
// zeros for its further slots and for the records that name it, so amounts
// count once per loan and every folder counts in the number of folders.
// A declared report; its rows are built set-based in a session TEMPORARY
// table on the report connection and summed by two statements.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapRekapNominatifJaminan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRekapNominatifJaminan(QWidget* parent = nullptr);
    ~Tfr_LapRekapNominatifJaminan() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    // The summaries of the last print: by kind (MyQNominatifJaminan) and by
    // product (MyQNominatifProduk); empty before one.
    zsheet::DataTable MyQNominatifJaminan() const;
    zsheet::DataTable MyQNominatifProduk() const;
};

inline Tfr_LapRekapNominatifJaminan* fr_LapRekapNominatifJaminan = nullptr;
