#pragma once
// "Laporan Nominatif Write Off": every written-off loan at a date with the
// principal written off, collected (claim cancellations left out) and
// still written off, what was collected in the period, and its collateral;
// for all offices, a branch or one of its offices, optionally of some
// products, regions and account officers, and within a range of the
// written-off balance asked at each print. Two outputs: the shared preview
// ("Cetak") and the layout print with its spreadsheet export ("Cetak2").

#include "reports/frame/ReportFrame.h"

class Tfr_LapNominatifWO : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifWO(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    // The collateral texts of the written-off loans, grouped once into a
    // session TEMPORARY table (CollateralTable()) that RowsSql joins: run it
    // first on the same connection.
    static QString CollateralSql();
    static QString CollateralTable();
    // The listing at d2 with the period's collections from d1; `filters`
    // are conditions on kredit to append, `from` and `to` the bounds of the
    // written-off balance.
    static QString RowsSql(const QDate& d1, const QDate& d2, const QString& filters, const Amount& from, const Amount& to);

    QString designerTemplate() const override { return QStringLiteral("LapNominatifWO.zrpt"); }

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
