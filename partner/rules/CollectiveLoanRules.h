#pragma once
// The plain rules of booking a partner applicant as a loan: the code
// translations of the customer record, the maturity date, the agreement
// number of the "TRZLV" numbering, and the flat-rate equivalent that the
// loan row carries beside its annuity rate.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

namespace partner::rules {

// The partner's religion code ("I", "P", "K", "H", "B", "L") as the
// customer record names it; empty for any other code.
QString ReligionOf(const QString& code);
// "1" married, "2" single, "3" widowed; empty for any other code.
QString MaritalStatusOf(const QString& code);
// "M" is male ("L"); anything else female ("P").
QString GenderOf(const QString& code);

// The realisation date moved forward by the instalments and the grace
// period (one month less when the first instalment is paid in advance),
// the day kept and cut to the month's last day where the month is shorter.
QDate MaturityDate(const QDate& realisation, int instalments, int gracePeriods, bool inAdvance);

// The agreement number of the "TRZLV" numbering: the first "###" of the
// template replaced by the office, "!!!" by the Roman month, "MMM" by the
// two-digit month, "***" by the year, "XXX" by the product and "YYY" by
// the year's last two digits, behind the account number.
QString TrzlvAgreementNumber(const QString& numberTemplate, const QString& account, const QString& office,
                             const QString& product, const QDate& date);

// The flat rate, percent a year, that charges over `instalments` months
// the interest an annuity at `annualRate` percent charges; empty text for
// no instalments. Written with all its decimals, as the loan row keeps it.
QString FlatRateEquivalent(const Amount& annualRate, int instalments);

// A due day and a realisation date: the row's own date, else the batch's
// agreement date (the partner leaves it blank for loans realised on it).
QDate RealisationDate(const QDate& rowDate, const QDate& agreementDate);

}  // namespace partner::rules
