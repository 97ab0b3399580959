#pragma once
// The validation text of a saved row under SETTING_VALIDASI "QOV": the
// journal lines that the row produced (debit lines first), then the
// journal's description, time and the user.

#include <QString>
#include <optional>

namespace ledger {

// nullopt when the ledger holds no journal of that row (its module, such
// as "ABA", "ABP" or "INV", and source id). Raises zdb::DbError.
std::optional<QString> JournalValidationText(const QString& modul, qint64 sourceId, const QString& user);

}  // namespace ledger
