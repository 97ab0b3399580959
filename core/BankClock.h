#pragma once
// The bank's wall clock on the workstation: now, in the time zone of the
// connection profile (TimeZone, the bank's zone), whatever the zone of the
// machine. Times the program prints or stores itself come from it, so that
// they agree with what the server's sessions stamp (they work in the same
// zone) also between midnight and the machine's own midnight.

#include <QDateTime>

QDateTime BankNow();
