#pragma once
// The plain rules of a time deposit: its maturity date, the interest of a
// break before maturity and of the extra days after it with their tax, the
// totals of a principal transaction, and the checks a save makes on amounts
// it already holds. No widget, no connection: values in, values out.
//
// Money is Amount. Interest is principal x rate / 100 x days / 365, rounded
// to whole rupiah with halves to the even neighbour; tax is rate / 100 x
// interest with the fraction dropped.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>

namespace deposit::rules {

// The value date plus the term in calendar months; a day that the target
// month lacks becomes that month's last day (31 January + 1 = 28 or 29
// February).
QDate MaturityDate(const QDate& valuta, int months);

// nominal x ratePercent / 100 x days / 365, whole rupiah, halves to even.
Amount PeriodInterest(Amount nominal, Amount ratePercent, int days);
// taxPercent / 100 x interest, whole rupiah, the fraction dropped.
Amount InterestTax(Amount interest, Amount taxPercent);

// A principal transaction code: "100", "101", "102" place the principal,
// "200", "201", "202" withdraw it (at maturity or as a break before it).
bool IsPlacementCode(const QString& kode_trans);
bool IsWithdrawalCode(const QString& kode_trans);
// The family code of a principal row: the code's first digit and "00".
int FamilyOf(const QString& kode_trans);
// The counter account of a code's money: 100, 200 and 300 cash; 101, 201
// and 301 to or from savings; 102, 202 and 302 a GL account; 304 (interest
// added to the principal) the deposit's own principal account.
enum class Counter { Cash, Savings, GLAccount, Principal, None };
Counter CounterOf(const QString& kode_trans);

// What the interest of a withdrawal is computed from.
struct InterestInput {
    QDate registered;       // deposito.tgl_registrasi (R)
    QDate maturity;         // deposito.tgl_jt (M)
    QDate transaction;      // the business date (D)
    Amount nominal;         // principal balance
    Amount ratePercent;     // break or extra-days rate, percent a year
    Amount interestBalance; // the month's interest not yet paid (I)
    Amount taxBalance;      // its tax (T)
    bool normalInterest = false;  // "Bunga Normal": a break in the last period counts to maturity
    // Interest tax applies when the customer's deposits and savings together
    // reach the product's threshold.
    Amount customerBalances;
    Amount taxThreshold;
    Amount taxPercent;
};

struct InterestFigures {
    int days = 0;
    Amount interest;      // BI
    Amount tax;           // BT
    bool taxApplies = false;
    QDate lastInterestDate;  // P (break only)
};

// True when the withdrawal breaks the deposit: the business date lies
// before the maturity date. On and after maturity it is a withdrawal.
bool IsBreak(const QDate& transaction, const QDate& maturity);

// The date from which a break's interest counts (P): the registration day in
// the month before the business date (the month's last day when it lacks
// that day), not before the registration, and one month later when the
// business date lies beyond a month after it.
QDate LastInterestDate(const QDate& registered, const QDate& transaction);

// The break interest before maturity; nullopt on or after maturity. Days
// from P to the business date; within the last period (the business date's
// day not after the maturity's day and maturity at most 30 days ahead) no
// days unless an interest balance is open, or, with "Bunga Normal", the days
// from P to maturity. The interest is capped at a positive interest balance
// and its tax at a positive tax balance.
std::optional<InterestFigures> BreakInterest(const InterestInput& in);
// The extra-days interest after maturity: the days from maturity to the
// business date (none on the maturity day itself); nullopt before or on
// maturity. Not capped; its tax is capped at a positive tax balance.
std::optional<InterestFigures> ExtraDaysInterest(const InterestInput& in);

// The amounts of one principal transaction as the screen holds them.
struct PrincipalAmounts {
    Amount nominal;       // principal balance before the transaction
    Amount setoran;       // placement amount
    Amount penarikan;     // withdrawal amount (the whole principal)
    Amount bunga;         // interest balance (I)
    Amount pajak;         // tax balance (T)
    Amount bunga_break;   // BI
    Amount pajak_break;   // BT
    Amount adm;           // administration fee of a withdrawal
};
// Total received or paid: a placement's amount; before maturity the
// withdrawal plus the break interest less its tax and the fee; on or after
// maturity also plus the interest and less the tax of the month.
Amount TransactionTotal(bool placement, bool beforeMaturity, const PrincipalAmounts& a);
// The principal after the transaction.
Amount BalanceAfter(bool placement, const PrincipalAmounts& a);

// A placement from savings: refused when the blocked amount, the minimum,
// the monthly fee and the pledged amount together exceed what the savings
// balance keeps after the transaction.
struct SavingsState {
    Amount saldo_akhir;
    Amount saldo_blokir;
    Amount minimum;
    Amount adm_per_bln;
    Amount saldo_jam_kredit;
};
bool SavingsCovers(const SavingsState& s, Amount total);

// The authorisation requests a save needs: the first in back-date mode or
// for a placement registered on another day; the second in back-date mode
// or for a withdrawal above the teller's own limit.
struct AuthorisationNeeds {
    bool first = false;
    bool second = false;
};
AuthorisationNeeds AuthorisationNeeded(bool backDate, bool placement, bool datesDiffer, Amount total,
                                       std::optional<Amount> tellerLimit);

// The inter-office account of a branch: the setting "KODE_PERK_AKA_" + the
// branch, default "21201".
QString InterOfficeAccountKey(const QString& branch);
inline const QString DefaultInterOfficeAccount = QStringLiteral("21201");

}  // namespace deposit::rules
