#pragma once
// The session's settings of every list grid, handed to platform/grid: the
// colours and stripe interval of the settings file (read by the base form
// into the Grid* globals) and the row cap MaxLimitRow. Also the LIKE
// condition of a picker's search, quoted on the main connection.

#include "platform/grid/DataGrid.h"

namespace zdb { class SqlConnection; }

// The grid look of the Grid* globals (Windows colour numbers, converted).
zgrid::GridLook SessionGridLook();
// Applies the session look to a grid.
void ApplySessionLook(zgrid::DataGrid* grid);
// MaxLimitRow as a number; 25 when the setting is not a positive number.
int MaxLimitRows();
// "LIMIT <offset>, <MaxLimitRow>".
QString MaxLimitClause(int offset = 0);
// "<column> LIKE <pattern>" with the typed text quoted on the main
// connection; `column` comes from program code.
QString LikeText(const QString& column, const QString& text, zgrid::LikeMatch match);
// The main connection of the data module (created when missing).
zdb::SqlConnection* MainConnection();
// True when the main connection is up (the pickers' start-up test).
bool MainConnectionUp();
// Keeps a box's text in capitals, as typed or as set.
void KeepUpperCase(QLineEdit* box);
