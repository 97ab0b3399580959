#pragma once
// The accrued-interest-payable report of the month-end interest: per
// deposit the principal before the payment month, the month-end interest
// and tax dated in it ("500" and "501" rows), the part of that interest
// accrued in the business month ("Accrual", saldo_bunga_yad) and the rest
// ("Cash", saldo_akhir_bunga_bmhd). The month-end screen and the report
// screen print it from this one statement, so both prints split the
// interest the same way, as the month-end grid does.

#include "reportframe/ReportDeclaration.h"

// The statement of the month after :tgl2 (the date chosen), for the deposits
// `officeCondition` keeps: fixed program text (" AND ..." over deposito dp,
// or "{office}"), its values bound.
QString AccruedInterestStatement(const QString& officeCondition);

// The month-end screen's print: the offices of the branch :cabang, the date
// chosen in tgl2, the title a given value (:judul).
const ReportDeclaration& MonthEndAccruedInterestPrint();

// Runs the month-end screen's print for `owner`.
void PrintMonthEndAccruedInterest(QWidget* owner, const QDate& chosen, const QString& branch, const QString& title);
