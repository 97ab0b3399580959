#pragma once
// Cash advances (catrans): what the entry screen books for the chosen codes.
// Code "01" hands out an advance, "02" settles one; under "02" the sub-code
// "04" settles without a refund. Other codes book nothing.

#include <QString>
#include <optional>

namespace cash::rules {

enum class AdvanceKind { Advance, Settlement, None };
AdvanceKind AdvanceKindOf(const QString& kode_trans);

// Whether the amount must be typed (not 0): always, except a settlement
// under sub-code "04", whose amount is 0.
bool AdvanceAmountRequired(const QString& kode_trans, const QString& kode_sandi);

// Why the booking cannot be saved before anything is sent: an unknown code,
// or a settlement without its advance.
std::optional<QString> AdvanceRefusal(const QString& kode_trans, qint64 advanceId);

}  // namespace cash::rules
