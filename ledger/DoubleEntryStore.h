#pragma once
// The statements that write double-entry requests (destrans). Values are
// quoted on the main connection; the journal of a request is the server's.

#include "ledger/rules/DoubleEntryRules.h"

#include <QString>
#include <optional>

namespace ledger {

struct DesRequest {
    QString destrans_id;
    rules::DesEntry entry;
    QString kode_sandi;
    QString otorisasi = QStringLiteral("0");  // the approving authoriser
};

// A new request id (get_auto_next_id). Raises zdb::DbError.
QString NextDesId();
// The insert; with a status (the direct entry's Done), else the request
// waits.
QString InsertDesStatement(const DesRequest& r, std::optional<rules::DesStatus> status);
// An edit: the request's fields, the editor and approver, back to Waiting.
QString UpdateDesStatement(const DesRequest& r);
// A check: the status, the checker's note and the checker.
QString VerifyDesStatement(const QString& destransId, int status, const QString& note, const QString& checkerId);
QString DeleteDesStatement(const QString& destransId);

}  // namespace ledger
