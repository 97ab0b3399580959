#pragma once
// The deposit-insurance report's figures computed once per print: the six
// month-ends of a half year, the settings keys of the half year, the period
// wordings, and the premium from the six month-end totals.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace zreport::funding {

// The last day of each month of the half year (0: January to June, 1: July
// to December) of `year`.
QVector<QDate> LpsMonthEnds(int halfYear, int year);

// The setting of a half year: the prefix, the half-year index (0 or 1) and
// the four-digit year ("LPS_PREMI_AWAL02014").
QString LpsSettingKey(const QString& prefix, int halfYear, int year);

// cPeriode, cPeriodeAwal (the half year the advance premium was based on)
// and cPeriodeLaporan (from that one's start to the end of the coming half
// year).
struct LpsPeriods {
    QString periode, periodeAwal, periodeLaporan;
};
LpsPeriods LpsPeriodTexts(int halfYear, int year);

// From the sum T of the six month-end totals, the premium paid in advance
// and the carried shortfall (positive) or excess (negative):
//   base B = T / 6, realised R = B x 0.1 % = T / 6000 (each rounded once,
//   half up, to the money type's four decimals), adjustment A = R - advance,
//   total P = R + A + carried, and Q = P raised to the next whole hundred
//   (P itself when it is a multiple of 100; -1,250 gives -1,200).
struct LpsPremium {
    Amount base, realised, adjustment, total, rounded;
};
LpsPremium LpsPremiumOf(Amount monthEndTotals, Amount advance, Amount carried);

}  // namespace zreport::funding
