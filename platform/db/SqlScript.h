#pragma once
// A script of several statements run in one transaction in one round trip.

#include "platform/db/SqlConnection.h"

namespace zdb {

struct ScriptResult {
    bool ok = false;
    QString error;        // the server's message of the failing statement
    int errorCode = 0;    // the server's (or the client library's) error number
    // The connection broke while the script was on its way: the server may
    // have committed it or not. Only a mark written by the script itself
    // (looked up after endLostSession()) can tell.
    bool connectionLost = false;
    // The script had joined the caller's transaction and that transaction is
    // gone (with the session, or rolled back whole by the server after a
    // deadlock): the caller's earlier work is not in the database.
    bool callersTransactionLost = false;
};

// Runs the script in one transaction in one round trip: the transaction's
// start, the statements and the COMMIT are sent together, and every result
// is walked so that a failure of any statement is seen. A failing statement
// stops the rest (the COMMIT with it) and the transaction is rolled back:
// nothing of a failed script remains and no transaction is left open.
//
// When the caller already holds a transaction open on the connection, the
// script joins it instead of discarding it: the caller's work and the script
// are committed together. A failing script is then undone back to where it
// joined, and the caller's transaction stays open with its own work, for the
// caller to run the script again, commit or roll back.
ScriptResult runScript(SqlConnection& connection, const QString& script);

// Splits script text into statements at `;` outside literals and comments,
// honouring "DELIMITER xx" lines as the mysql client does. Comment-only and
// blank pieces are dropped.
QStringList splitStatements(const QString& script);

}  // namespace zdb
