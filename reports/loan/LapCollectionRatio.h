#pragma once
// "Laporan Collection Ratio": loan by loan for a period, what was due (the
// arrears brought forward and the period's bills) against what was
// collected (principal, interest, penalty less its discount, the two other
// charges), with the early payoffs of the period; printed per collector or
// per marketing officer, as a recap or a detail list. Rows built set-based
// in session TEMPORARY tables on the connection they are read on.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapCollectionRatio : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapCollectionRatio(QWidget* parent = nullptr);
    ~Tfr_LapCollectionRatio() override;
    static const ReportDeclaration& Declaration();

    // The rows of the last print (MyQLapCR).
    zsheet::DataTable MyQLapCR() const;
};

inline Tfr_LapCollectionRatio* fr_LapCollectionRatio = nullptr;
