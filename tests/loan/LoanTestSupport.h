#pragma once
// Small helpers shared by the loan engine tests: amounts and dates written
// as literals, the loans several tests start from, and amounts shown as text
// in failure messages.

#include "platform/money/Amount.h"
#include "loan/rules/CkpnSchedule.h"
#include "loan/rules/ScheduleInput.h"

#include <QDate>
#include <ostream>

#include "tests/support/Printers.h"

namespace loantest {

inline Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }
inline Amount W(int64_t whole) { return Amount::fromInt(whole); }
inline QDate D(int y, int m, int d) { return QDate(y, m, d); }

// A loan disbursed on 10 January 2024 with billing day 10.
inline loan::rules::ScheduleInput Loan(const char* type, const char* unit, const char* principal, const char* rate, int n)
{
    loan::rules::ScheduleInput in;
    in.TypeCode = QString::fromLatin1(type);
    in.TermUnit = QString::fromLatin1(unit);
    in.Principal = A(principal);
    in.AnnualRate = A(rate);
    in.InstalmentCount = n;
    in.DisbursementDate = D(2024, 1, 10);
    in.BillingDay = 10;
    return in;
}

// A six-month flat loan of 6,000,000 (1 % a month): provision 120,000,
// administration 60,000, cost 30,000, so 5,850,000 is paid out.
inline loan::rules::CkpnInput FlatCkpnLoan()
{
    loan::rules::CkpnInput in;
    in.loanTypeCode = QStringLiteral("100");
    in.principal = W(6000000);
    in.netDisbursed = W(5850000);
    in.provision = W(120000);
    in.adminFee = W(60000);
    in.transactionCost = W(30000);
    in.billingDay = 10;
    in.term = 6;
    in.rateType = 0;
    in.disbursementDate = D(2024, 1, 10);
    return in;
}

}  // namespace loantest
