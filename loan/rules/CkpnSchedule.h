#pragma once
// EIR cash-flow schedules and the individual impairment estimate.
//
// A loan is laid out as cash flows (slot 0 the net disbursed amount paid out,
// slot k what instalment period k brings in); their internal rate of return
// is the effective rate per period, at which the provision, administration
// fee and transaction cost are amortised period by period. In impairment mode
// the expected instalments from an estimated instalment onward are
// discounted at that rate and set against the carrying amount after the last
// instalment paid.

#include "loan/rules/EirAmortisation.h"

#include <optional>

namespace loan::rules {

struct CkpnInput {
    QString loanTypeCode;    // "300" and "500" repay the principal in one sum
    Amount principal;
    Amount netDisbursed;     // the opening carrying amount
    Amount provision;
    Amount adminFee;
    Amount transactionCost;
    int billingDay = 0;
    int term = 0;            // n
    int rateType = 0;        // 1 effective (declining balance); any other value flat
    QDate disbursementDate;
};

// A and B are instalment numbers as the rows carry them; the last
// instalment is the loan's last row.
struct ImpairmentInput {
    int lastPaidInstalment = 0;    // A
    int estimatedInstalment = 0;   // B: from here the customer is expected to pay again
    QDate assessmentDate;
    QDate maturityDate;
    bool flowWithInterest = true;  // HITUNG_ESTIMASI_CKPN_BUNGA "YA": principal plus interest
    int roundingDigit = 0;         // KRE_PEMBULATAN_PERHITUNGAN_DESIMAL
};

// One row of the work table (copy of kre_jadwal_ckpn_individual).
struct JadwalCkpnRow {
    int my_kode_trans = 200;  // 300: impairment rows
    int no_trans = 1;
    int angke = 0;
    QDate tgl_trans;
    Amount estimasi_arus_kas, nilai_kini_arus_kas, saldo_awal_arus_kas, bunga_efektif;
    Amount pokok, bunga, amortisasi_eir, saldo_akhir_arus_kas, baki_debet_seharusnya;
    Amount provisi, saldo_provisi, adm, saldo_adm, biaya, saldo_biaya;
    Amount komposisi_provisi, komposisi_adm, komposisi_biaya;
    Amount eir_provisi, saldo_eir_provisi, eir_adm, saldo_eir_adm, eir_biaya, saldo_eir_biaya;
    Amount selisih_provisi, selisih_adm, selisih_biaya;
};

// What goes back into the schedule row (plan) or the billed row (write-back
// mode) with this instalment number. provisi, adm and biaya go back only to
// the schedule rows.
struct CkpnWriteBack {
    int angsuran_ke = 0;
    Amount provisi, adm, biaya;
    Amount bunga_efektif, amortisasi_eir;
    Amount komposisi_provisi, komposisi_adm, komposisi_biaya;
    Amount eir_provisi, eir_adm, eir_biaya;
};

struct CkpnSchedule {
    std::vector<JadwalCkpnRow> rows;   // code 200 (opening row first), then code 300 in impairment mode
    std::vector<CkpnWriteBack> writeBack;
    double periodicRate = 0.0;         // per instalment period; x 100 is the rate shown
    // Impairment mode: the carrying amount after the last paid instalment
    // (the opening carrying amount when none was paid) and the present value
    // of the expected flows, both rounded to the rounding digit.
    Amount carryingAmount;
    Amount presentValue;
    // Sums over the code-200 rows due on or before the assessment date.
    Amount sumProvisi, sumAdm, sumBiaya, sumEirProvisi, sumEirAdm, sumEirBiaya;
    QString error;                     // a refusal: nothing is to be written
    bool ok() const { return error.isEmpty(); }
};

// The source rows are taken in the order of their numbers, and a row's
// period is its place among them: 1 .. n, or 0 .. n when the source has one
// row more than the term (the broken first period before period 1). Their
// own numbers need not start at 1 (a staged type with a broken first period
// numbers its rows 2 .. n + 1); two rows with one number are refused.

// A loan being set up: `plan` holds all its schedule rows.
CkpnSchedule BuildCkpnScheduleFromPlan(const CkpnInput& in, const std::vector<BilledInstalment>& plan);

// A running loan: `billed` holds all its kretrans rows with my_kode_trans 200
// (rows without principal count in the number of rows but carry no flow,
// unless the loan is of type 300 or 500). With `impairment` the estimate is
// added (impairment mode); without it the result is the write-back mode's.
CkpnSchedule BuildCkpnSchedule(const CkpnInput& in, const std::vector<BilledInstalment>& billed,
                               const QDate& assessmentDate, const std::optional<ImpairmentInput>& impairment);

}  // namespace loan::rules
