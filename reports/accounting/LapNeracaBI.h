#pragma once
// "Laporan Neraca BI": the balance sheet in the regulator's line layout
// (pages 1 and 2 of form "BS"), the current result in line 307 or 308.

#include "reports/accounting/RegulatorStatement.h"

class Tfr_LapNeracaBI : public Tfr_RegulatorStatement {
    Q_OBJECT
public:
    explicit Tfr_LapNeracaBI(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
};
