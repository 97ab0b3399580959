/*
 * Serves the regulator's profit and loss form; the declaration and the base constructor must
 * receive the same RegulatorForm.
 */
#include "reports/accounting/LapLabaRugiBI.h"

const ReportDeclaration& Tfr_LapLabaRugiBI::Declaration()
{
    static const ReportDeclaration d = StatementDeclaration(RegulatorForm::ProfitLoss);
    return d;
}

Tfr_LapLabaRugiBI::Tfr_LapLabaRugiBI(QWidget* parent) : Tfr_RegulatorStatement(Declaration(), RegulatorForm::ProfitLoss, parent) {}
