#pragma once
// "Laporan Nominatif Write Off": every written-off loan at a date with the
// principal written off, collected (claim cancellations left out) and
// still written off, what was collected in the period, and its collateral;
// for all offices, a branch or one of its offices, optionally of some
// products, regions and account officers, and within a range of the
// written-off balance asked at each print. Two outputs: the shared preview
// ("Cetak") and the layout print with its spreadsheet export ("Cetak2").
// A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapNominatifWO : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifWO(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
    // The collateral texts of the written-off loans, grouped once into a
    // session TEMPORARY table (CollateralTable()) that the listing joins:
    // the declaration's first step; the benchmark runs it first on the
    // same connection.
    static QString CollateralSql();
    static QString CollateralTable();
    // The declared statement bound for the listing at d2 with the period's
    // collections from d1; `filters` are conditions on kredit in place of
    // the office and range filters, `from` and `to` the bounds of the
    // written-off balance (the benchmark's statement).
    static QString RowsSql(const QDate& d1, const QDate& d2, const QString& filters, const Amount& from, const Amount& to);
};
