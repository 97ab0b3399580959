#pragma once
// The effective-interest amortisation table of one loan: the yield at which
// the billed instalments repay the initial carrying amount (principal plus
// transaction cost minus fees), and one row per billed instalment with the
// contractual and the effective interest and the net fee amortised.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <vector>

namespace loan::rules {

// A billed instalment: a kretrans row of the loan with my_kode_trans 200.
struct BilledInstalment {
    int angsuran_ke = 0;
    QDate tgl_trans;
    Amount pokok;
    Amount bunga;
};

struct EirInput {
    Amount principal;         // jml_pinjaman
    Amount transactionCost;   // biaya
    Amount fees;              // provision plus administration fee
    Amount contractRate;      // percent per year (the effective equivalent for a flat-rate loan)
    int term = 0;             // number of instalments
    QDate asOfDate;           // the date of the unamortised amounts returned
    QDate disbursementDate;
    QString loanTypeCode;     // "500": the principal is paid in one sum at maturity
};

// One row of kre_jadwal_eir (eir_trans_id, no_rekening and master_id_eir are
// given when written). Amounts as the table stores them (two decimals).
struct JadwalEirRow {
    int my_kode_trans = 200;
    QDate tgl_trans;
    int angke = 0;
    int rest_angke = 0;
    int hari_bunga = 0;
    Amount pokok, bunga, ospokok;
    Amount margin_arus_kas, eyr, margin_eyr;
    Amount amor_total, unamor_total, carry_amount;
    Amount amor_cost, unamor_cost, amor_fee, unamor_fee;
};

struct EirSchedule {
    std::vector<JadwalEirRow> rows;  // the opening row first
    Amount unamortisedCost;          // on the as-of date
    Amount unamortisedFee;
    double yieldRate = 0.0;          // percent per year, 30/360
    QString error;                   // no yield found: nothing is to be written
    bool ok() const { return error.isEmpty(); }
};

// Every billed row counts as one period of 30 days in a 360-day year. The yield
// is searched by bisection between 0 and 100 % a year (at most 100 steps,
// until the final carrying amount is within 0.1 of zero); a yield outside that
// bracket, or no convergence, is a refusal with its reason, never a silent 0.
// The net fee amortised in a row is split between cost and fee in proportion
// to what is left of each; when fees and cost are so close that a row would
// amortise more than the whole cost or the whole fee, the table is refused
// with that reason.
// A loan without billed rows gets only the opening row (amounts 0, yield 0).
EirSchedule BuildEirSchedule(const EirInput& in, const std::vector<BilledInstalment>& billed);

// Days from the same calendar day one month before the due date (month end
// when that month is shorter) to the due date.
int HariBunga(const QDate& dueDate);

}  // namespace loan::rules
