#pragma once
// A script of several statements run in one transaction in one round trip.

#include "platform/db/SqlConnection.h"

namespace zdb {

struct ScriptResult {
    bool ok = false;
    QString error;        // the server's message of the failing statement
    bool connectionLost = false;
};

// Rolls back a transaction left open on the connection, starts a new one,
// sends the whole script, walks every result so that a failure of any
// statement is seen, and commits; on any failure rolls back. Nothing of a
// failed script remains.
ScriptResult runScript(SqlConnection& connection, const QString& script);

// Splits script text into statements at `;` outside literals and comments,
// honouring "DELIMITER xx" lines as the mysql client does. Comment-only and
// blank pieces are dropped.
QStringList splitStatements(const QString& script);

}  // namespace zdb
