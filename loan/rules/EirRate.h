#pragma once
// The contractual effective rate (EIC) of a loan: the yearly rate at which
// the loan's level monthly instalment, as the bank would bill it, repays the
// loan amount. The effective-interest amortisation of its fees runs at that
// rate, and the month end stores it for flat-rate loans (kredit.suku_bunga_vs).

#include "platform/money/Amount.h"

#include <QString>
#include <optional>

namespace loan::rules {

struct EicInput {
    Amount principal;          // jml_pinjaman
    double ratePercent = 0;    // suku_bunga_per_tahun
    int term = 0;              // jml_angsuran, months
    QString typeCode;          // type_kredit
    QString productCode;       // kode_produk
    Amount roundingMultiple;   // KRE_PEMBULATAN_PERHITUNGAN (0: none)
    int roundingDigits = 0;    // KRE_PEMBULATAN_PERHITUNGAN_DESIMAL: to 10^D
    bool inAdvance = false;    // instalments at the start of each month
    int annuityMonths = 0;     // months the annuity of type "762" runs over (0: the term)
};

// The monthly instalment: the annuity for types "761" and "762" and the flat
// (principal + interest) / term for the others, both rounded to 10^D; type
// "760" and product "56" take the annuity unrounded and no multiple. With a
// multiple R the instalment goes to a multiple of R, a remainder of at most
// R / 2 upwards (so the bank never bills less than the schedule).
Amount EicInstalment(const EicInput& in);

// The yearly effective rate in percent (monthly rate x 1,200) at which
// `term` instalments of EicInstalment repay the principal; nullopt when no
// rate is found (no term, no principal, or the solver does not converge).
std::optional<double> ContractualEffectiveRate(const EicInput& in);

}  // namespace loan::rules
