/*
 * Reprices a changed cash flow and checks a recovery instalment number, both from plain arguments
 * without shared state.
 */
#include "loan/rules/CkpnAssessment.h"

#include <cmath>

namespace loan::rules {

std::optional<Amount> RepricedPresentValue(Amount flow, double monthlyRatePercent, int no_trans, int lastPaid)
{
    if (no_trans <= lastPaid + 1 || flow <= Amount())
        return std::nullopt;
    // With lastPaid 5, no_trans 7 is discounted by 0 months and keeps its rounded flow, while
    // no_trans 9 is discounted by 2.
    const int months = no_trans - (lastPaid + 2);
    const double pv = flow.toDouble() / std::pow(1.0 + monthlyRatePercent / 100.0, months);
    return Amount::fromInt(static_cast<int64_t>(std::nearbyint(pv)));
}

RecoveryCheck CheckRecoveryInstalment(int E, int A, int T, int L)
{
    RecoveryCheck r;
    if (E == 0)
        return r;
    if (E < A) {
        r.warning = QStringLiteral("Maaf, Estimasi angsuran harus lebih besar atau sama dengan jatuh tempo...!!!");
        return r;
    }
    if (E > T) {
        r.warning = QStringLiteral("Maaf, Estimasi angsuran harus lebih kecil atau sama dengan jatuh tempo...!!!");
        return r;
    }
    // Unlike the two range checks above, this one also offers a value: E 5 with L 6 gives 7.
    if (E < L) {
        r.warning = QStringLiteral("Maaf, Estimasi angsuran harus lebih besar atau sama dengan tgl Periode Perhitungan...!!!");
        r.corrected = L + 1;
    }
    return r;
}

}  // namespace loan::rules
