// Session() where the screens are linked into the program itself (the
// tests): no library to open.
#include "app/SessionEntry.h"

const SessionEntry* Session() { return ZentaraSessionEntry(); }

QString SessionUnavailableReason() { return QString(); }
