#pragma once
// A private test server killed with SIGKILL (no shutdown, no flush: as a
// power cut leaves it) and started again with its own command line, for the
// tests of what a crash leaves behind. Only for a server the test started
// itself (its pid file given by the script that started it), never the
// shared test server.

#include <QString>

namespace ztest {

// Kills the server whose pid `pidFile` holds, starts it again and waits
// until it answers on `port`; false when it could not.
bool killAndRestartServer(const QString& pidFile, int port);

}  // namespace ztest
