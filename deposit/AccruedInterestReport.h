#pragma once
// The accrued-interest-payable report of the month-end interest: per
// deposit the principal before the payment month, the month-end interest
// and tax dated in it ("500" and "501" rows), the part of that interest
// accrued in the business month ("Accrual", saldo_bunga_yad) and the rest
// ("Cash", saldo_akhir_bunga_bmhd). The month-end screen and the report
// screen print it with this one query, so both prints split the interest
// the same way, as the month-end grid does.

#include <QDate>
#include <QString>

class QWidget;
namespace zdb { class SqlQuery; }

// Sets the report query on `q` for the month after `chosen`, restricted by
// `officeCondition` (a condition on deposito dp built from fixed text and
// quoted values; empty for every office).
void SetAccruedInterestQuery(zdb::SqlQuery& q, const QDate& chosen, const QString& officeCondition);

// Opens the query and shows the report in the print preview (a new one
// when `newWindow`, else the open one reused), captioned after `owner`.
// "Maaf, Tidak ada data !" when it is empty. False when nothing was shown.
bool PrintAccruedInterest(QWidget* owner, zdb::SqlQuery& q, const QDate& chosen, const QString& title, bool newWindow);
