#pragma once
// The database accounts of the SQL consoles. A console never runs on the
// program's own account (which may do everything on the bank's schemas):
// queries run on an account that only reads them, scripts and the
// support-table editor on one that only reads and changes rows (no DDL,
// routines, files or grants). Both accounts and their passwords are kept
// in the connection profile of the settings file, enciphered like the
// program's own; the set-up scripts create them on the server.

#include "platform/db/SqlConnection.h"

#include <memory>

enum class ConsoleAccount { ReadOnly, RowChanges };

// A connection of the main server under the console account of `kind`,
// connected; null after telling the user why (no account set up, the
// program's own account named there, the server refused).
std::unique_ptr<zdb::SqlConnection> OpenConsoleConnection(ConsoleAccount kind);

// Runs `work` inside one read-only transaction of `c`, which is rolled back
// afterwards whatever `work` did; `rowLimit` (> 0) caps the rows any SELECT
// of the session returns. The server refuses a FOR UPDATE in it by itself,
// and a console's session reads committed rows without locking them.
bool RunReadOnly(zdb::SqlConnection& c, int rowLimit, const std::function<bool()>& work);

// The longest a typed query may run on the server.
inline constexpr int kConsoleStatementSeconds = 60;
// How long the server lets a query session sit idle inside its
// transaction before it ends the session.
inline constexpr int kConsoleIdleTransactionSeconds = 10;
