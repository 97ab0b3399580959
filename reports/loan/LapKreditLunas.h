#pragma once
// "Laporan Kredit Lunas": the loans whose last principal payment up to a
// reference date falls in a payoff period and that owe no principal at that
// date, with what was paid in total (principal, interest, penalty, fees,
// discounts), the payoff day's payment, the interest arrears and principal
// outstanding on the day before the last payment, the penalty at the
// reference date, the arrears and class on the day before payoff, and the
// collateral; a penalty filter keeps the loans with penalties open, settled,
// none, or any. A declared report on a branch and its work area (every
// branch offered to every user), with the product list and the region and
// marketing ranges; its rows are built set-based in session TEMPORARY tables
// on the connection they are read on, from the paid-off loans of
// vzent_kredit_lunas.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapKreditLunas : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapKreditLunas(QWidget* parent = nullptr);
    ~Tfr_LapKreditLunas() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QDateEdit* tgl0 = nullptr;
    QComboBox* cb_jenis = nullptr;

    // The rows of the last print (MyQLapKreditLunas); empty before one.
    zsheet::DataTable MyQLapKreditLunas() const;
};

inline Tfr_LapKreditLunas* fr_LapKreditLunas = nullptr;
