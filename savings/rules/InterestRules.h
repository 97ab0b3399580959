#pragma once
// One savings account's figures of an interest period (a calendar month):
// the effective balance h, the rate l, the interest m, the tax o withheld on
// it and the monthly fee t, worked out over the account's movements in
// memory. The month-end run stores them on the account; the preview only
// shows them.
//
// The figures are binary floating point throughout, as the bank has always
// computed them, and round(x) halves to the even neighbour (2500.5 -> 2500,
// 2501.5 -> 2502). Money columns take them at their own scale when stored.
//
// Two ways of counting days:
//   - the daily balance measure (average and accrual base) counts a movement
//     from its own date: the balance at the end of a day applies to it;
//   - the tiered daily interest ("HBB") counts it from the day after: the
//     balance at the start of a day applies to it.

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace savings::rules {

// One movement (tabtrans row) as the interest rules read it. Its family is
// my_kode_trans div 100: 1 credit, 2 debit.
struct Movement {
    QDate tgl_trans;
    double pokok = 0;
    int my_kode_trans = 0;
    qint64 tabtrans_id = 0;
};

// x rounded to a whole number, an exact half to the even neighbour.
double RoundHalfEven(double x);

// The period: its first and last day, both inclusive.
struct InterestPeriod {
    QDate start;
    QDate end;
};
// The calendar month of `date`.
InterestPeriod MonthPeriodOf(const QDate& date);

// The family-1 pokok less the family-2 pokok of the movements dated on or
// before `date`; 0 without any.
double BalanceFromMovements(const std::vector<Movement>& movements, const QDate& date);

// What the rules need of an account's movements: its balance at the end of
// the day before the period, and the period's movements in the order of
// their date and then their id.
struct AccountHistory {
    double opening = 0;
    std::vector<Movement> period;
};
// The history of an account from all its movements (in any order).
AccountHistory HistoryOf(const std::vector<Movement>& movements, const InterestPeriod& p);
// BalanceFromMovements at a date from the day before the period on.
double BalanceAt(const AccountHistory& h, const QDate& date);
// The balance at the end of the period.
double ClosingBalance(const AccountHistory& h);

// 9,999 and below: 0; up to 2,500,000: 0.05; up to 5,000,000: 0.055; up to
// 7,500,000: 0.06; above: 0.065.
double TieredAnnualRate(double balance);
// A month's interest on tiers of 5, 6, 7 and 8 % a year: up to 1,000,000,
// 1,000,000 to 5,000,000, 5,000,000 to 10,000,000 and above; unrounded.
double TieredInterestAmount(double balance);

// The lowest balance of the period: from the balance at the end of the day
// before it, or of the registration day when the account was opened in the
// period (and then only the later movements).
double LowestBalanceInPeriod(const AccountHistory& h, const InterestPeriod& p, const QDate& tgl_register);

enum class BalanceMode { Average, AccrualBase };
// The daily balance over the period from the later of its start and the
// registration day: each day's closing balance divided by the days of the
// month (average), or by the day basis and times 12 (accrual base: rate /
// 100 / 12 of it is the period's interest).
double DailyBalanceMeasure(const AccountHistory& h, const InterestPeriod& p, const QDate& tgl_register, BalanceMode mode,
                           int dayBasis);

struct InterestAndTax {
    double interest = 0;
    double tax = 0;
};
// "HBB": each stretch of days earns the tiered annual rate of the balance it
// starts with, rounded per stretch; taxed when the closing balance is above
// the threshold; nothing at all when the closing balance is 0 or less.
InterestAndTax TieredDailyInterest(const AccountHistory& h, const InterestPeriod& p, const QDate& tgl_register, int dayBasis,
                                   double persen_pph, double taxThreshold);

// The product's fee, or what the account holds after the period's interest
// and tax when that is less.
double MonthlyAdminFee(double adm_per_bulan, double balanceAtEnd, double interest, double tax);

enum class InterestMethod { HBB, STK, SRR, SSBTK, SSBHR, SBBTK, SBBHR, Fallback };
// The product's method code, compared without regard to case; any other
// code (an empty one too) is the fallback.
InterestMethod InterestMethodOf(const QString& methode_hitung_bunga);

// The two settings the rules read: the day basis (TAB_HARI_HITUNG_BUNGA)
// and the closing balance above which "HBB" interest is taxed
// (TAB_SALDO_KENA_PPH).
struct InterestSettings {
    int dayBasis = 365;
    double hbbTaxThreshold = 7500000;
};
struct SettingsReading {
    std::optional<InterestSettings> settings;
    QString refusal;  // why the run cannot start
};
// A day basis that is no positive whole number, or a threshold that is no
// number, refuses the run before any account is touched.
SettingsReading ReadInterestSettings(const QString& hariHitungBunga, const QString& saldoKenaPph);

// An account's terms as the rules read them (tabung and tab_produk).
struct InterestAccount {
    QString methode_hitung_bunga;
    double suku_bunga = 0;      // percent a year
    double persen_pph = 0;      // percent of the interest
    double saldo_min_bunga = 0;
    double min_kena_pajak = 0;  // the customer's total from which interest is taxed
    double adm_per_bulan = 0;
    QDate tgl_register;
};

// The five figures: h, l, m, o, t.
struct MonthFigures {
    double saldo_efektif = 0;  // h
    double suku_bunga = 0;     // l: the percent rate, a tier fraction or 0
    double bunga = 0;          // m
    double pajak = 0;          // o
    double adm = 0;            // t
};

// h, l and m by the method table (with the minimum-balance check where it
// applies), and for "HBB" also o. The tax of the other methods waits for
// the customer's total (SettleTaxAndFee).
MonthFigures InterestBeforeTax(const InterestAccount& a, const AccountHistory& h, const InterestPeriod& p,
                               const InterestSettings& s);
// o of a method other than "HBB" from the customer's total (his deposits at
// the period's end and the average daily balance of each of his savings
// accounts), then t.
void SettleTaxAndFee(MonthFigures& f, const InterestAccount& a, double customerTotal, double balanceAtEnd);
// All five at once.
MonthFigures ComputeMonthFigures(const InterestAccount& a, const AccountHistory& h, const InterestPeriod& p,
                                 const InterestSettings& s, double customerTotal);

// The shortest decimal text of a value, up to 15 significant digits, never
// in exponent form: how a figure is written to its column.
QString FigureText(double value);
// "h;l;m;o;t" (the preview's answer).
QString PreviewText(const MonthFigures& f);
// The preview's message: each figure on a line of its own.
QString PreviewMessage(const MonthFigures& f);

}  // namespace savings::rules
