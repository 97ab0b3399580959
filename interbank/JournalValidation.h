#pragma once
// The validation text of a saved interbank row under SETTING_VALIDASI
// "QOV": the journal lines that the row produced (debit lines first), then
// the journal's description, time and the user.

#include <QString>
#include <optional>

namespace interbank {

// nullopt when the ledger holds no journal of that row (module "ABA" or
// "ABP", source id). Raises zdb::DbError.
std::optional<QString> JournalValidationText(const QString& modul, qint64 sourceId);

}  // namespace interbank
