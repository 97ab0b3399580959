#pragma once
// The per-user work tables of the temporary schema (DbTemp) that screens
// fill and drop: private by name, so two screens, two users or two
// workstations of one user never share one.

#include <QString>

// DbTemp + "." + prefix + the login name (its letters, digits and "_", at
// most 16) + the time to the second (ddMMyyHHmmss) + "_" + the main
// connection's id: a plain identifier whatever the login name holds.
QString UserWorkTableName(const QString& prefix);
