/*
 * Makes the regulator balance sheet's declaration once, on first use, and builds the window from
 * it.
 */
#include "reports/accounting/LapNeracaBI.h"

const ReportDeclaration& Tfr_LapNeracaBI::Declaration()
{
    static const ReportDeclaration d = StatementDeclaration(RegulatorForm::BalanceSheet);
    return d;
}

Tfr_LapNeracaBI::Tfr_LapNeracaBI(QWidget* parent) : Tfr_RegulatorStatement(Declaration(), RegulatorForm::BalanceSheet, parent) {}
