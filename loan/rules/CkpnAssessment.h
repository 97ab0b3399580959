#pragma once
// The checks and sums of an individual impairment assessment that do not
// come from the schedule engine: the recovery instalment's range and the
// present value of an expected flow the user changed.

#include "platform/money/Amount.h"

#include <QString>
#include <optional>

namespace loan::rules {

// The present value of an expected flow typed over an estimated row: the
// flow discounted at the monthly rate for each month after the instalment
// that follows the last one paid (no_trans is the instalment number + 1),
// to whole rupiah, halves to even. nullopt for a row the change does not
// reprice (no_trans at most lastPaid + 1, or a flow of 0 or less): it keeps
// its present value.
std::optional<Amount> RepricedPresentValue(Amount flow, double monthlyRatePercent, int no_trans, int lastPaid);

// The recovery instalment E checked against the last instalment paid A, the
// term T and the last instalment due by the period date L (0 means none and
// passes). The warning to show, and the corrected value when the screen
// puts it right itself (E below L becomes L + 1).
struct RecoveryCheck {
    QString warning;
    std::optional<int> corrected;
    bool ok() const { return warning.isEmpty(); }
};
RecoveryCheck CheckRecoveryInstalment(int E, int A, int T, int L);

}  // namespace loan::rules
