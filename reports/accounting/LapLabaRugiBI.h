#pragma once
// "Laporan Laba Rugi Pendukung BI": the profit and loss in the regulator's
// line layout (form "IS", 33 lines a page), with its totals and results.

#include "reports/accounting/RegulatorStatement.h"

class Tfr_LapLabaRugiBI : public Tfr_RegulatorStatement {
    Q_OBJECT
public:
    explicit Tfr_LapLabaRugiBI(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
};
