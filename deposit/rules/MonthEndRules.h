#pragma once
// The month-end interest of one time deposit, as plain computation: the
// principal held at the end of the business month earns one month of
// interest, payable on the deposit's monthly due day in the following
// month; tax is withheld when the customer's balances reach the product's
// threshold; the part of the interest that belongs to the business month
// itself (from the value date's day to the month's end) is the accrual.
//
// The run (deposit/MonthEndRun.h) reads the figures an account needs in
// batches and takes every amount from here, so a run over a whole branch
// gives exactly what this rule gives one account.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>

namespace deposit::rules {

// The months of a run for a business date: the business month (M0 to its
// last day, D days) and the period after it (S to E), in which the interest
// falls due.
struct MonthEndPeriod {
    QDate monthStart;   // M0
    QDate monthEnd;
    int days = 0;       // D
    QDate periodStart;  // S
    QDate periodEnd;    // E
};
MonthEndPeriod MonthEndPeriodOf(const QDate& businessDate);

// A period the run accepts: one calendar month from its first to its last day.
bool IsWholeMonth(const QDate& start, const QDate& end);

// "Bunga Periode dd-MM-yyyy-dd-MM-yyyy": the remark of a month-end row.
QString MonthEndRemark(const MonthEndPeriod& period);

// The date in the year and month of `periodEnd` on the day of `reference`,
// never beyond `periodEnd`'s day.
QDate GetTanggalBayar(const QDate& reference, const QDate& periodEnd);

// The due-day reference R of a deposit: its registration date when it was
// registered in the business month; otherwise the business month's number
// with the registration's day in the registration's year (not the business
// month's), the day lowered until that month has it. Only R's day is used.
QDate DueDayReference(const QDate& tgl_registrasi, const QDate& monthStart);

// What one deposit brings into the run.
struct MonthEndAccount {
    Amount principal;        // B: principal of the rows dated before S
    Amount suku_bunga;       // percent a year
    Amount persen_pph;       // tax rate, percent
    Amount taxThreshold;     // T: dep_produk.min_kena_pajak (0 without a product)
    Amount customerTotal;    // C: saldo_efektif_bln_ini of the customer's deposits and savings
    QDate tgl_registrasi;
    QDate tgl_mulai;         // value date; its day starts the accrued days
    // The rate after a roll-over whose old maturity lay in the business
    // month (dep_history_perpanjangan.suku_bunga_baru); the deposit's own
    // rate otherwise.
    std::optional<Amount> rolledOverRate;
};

struct MonthEndFigures {
    Amount interest;     // I
    Amount tax;          // K
    Amount accrual;      // A
    QDate paymentDate;   // P
    // The month-end row is written when there is interest or tax.
    bool writesRow() const { return interest > Amount() || tax > Amount(); }
    // The accrual is journalled for a row that has an accrual.
    bool writesJournal() const { return writesRow() && accrual > Amount(); }
    // bunga_trans_bmhd of the row: the interest not accrued in the business month.
    Amount bmhd() const { return interest - accrual; }
};

// I = suku_bunga x B / 100 x D / 365 and A = B x R1 / 100 x n / 365, both to
// whole rupiah with halves to the even neighbour, where n = D - day of the
// value date + 1 (never below 0) and A is 0 without accrual; K =
// persen_pph / 100 x I with the fraction dropped when C >= T, else 0.
MonthEndFigures MonthEndFiguresOf(const MonthEndPeriod& period, const MonthEndAccount& account, bool accrual);

}  // namespace deposit::rules
