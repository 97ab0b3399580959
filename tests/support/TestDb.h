#pragma once
// A private set of schemas on the test server for one test program.
//
// scripts/test starts a private MariaDB and exports ZENTARA_TEST_HOST,
// ZENTARA_TEST_PORT, ZENTARA_TEST_USER and ZENTARA_TEST_PASSWORD. The first
// call of testDb() creates fresh schemas (main, report, temp and the partner
// schemas) with a random prefix, fills them with db/ (schema, routines,
// seed: a copy of the run's template when scripts/test made one, see
// SchemaCopy.h, else a load of db/ itself), writes a settings file with profile KONEKSI_01 pointing at them,
// fills the session globals of the schema names, connects the data module
// dm_qln1, and drops everything at the end of the program.

#include "platform/db/SqlConnection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ztest {

struct TestDb {
    QString host;
    int port = 3306;
    QString user;
    QString password;
    QString prefix;      // e.g. "zt5f3a_"
    QString mainSchema;  // DbName
    QString appDir;      // program folder stand-in: settings file, logs
    // A second, independent connection to the same main schema (another
    // workstation), created on first use.
    zdb::SqlConnection& other();
    // Sets a connection of the test's own (a workstation on a thread of its
    // own, say) to the test server and the main schema.
    void configure(zdb::SqlConnection& c) const;
    // Runs SQL on the main connection of dm_qln1; fails the test on error.
    void exec(const QString& sql);
    // First column of the first row, as text (empty when no row).
    QString value(const QString& sql);
    // Every row as text, one string per row with "|" between columns.
    QStringList rows(const QString& sql);
};

// The run's clock: ZENTARA_TEST_CLOCK ("yyyy-MM-dd HH:mm:ss", the bank's
// local time) when scripts/test is given one, and every session of the
// program then runs at that instant (zdb::SetSessionClock); otherwise the
// real time. False when the variable is set but not such a time.
bool applyRunClock();
// The bank's date and time now by the run's clock (Asia/Jakarta), the same
// day the test server's sessions call CURDATE(): what a test takes for
// "today", never the machine's own date.
QDateTime bankNow();
QDate bankToday();

// Moves this program's bank clock to `instant` (the bank's local time):
// every session started from now on, and the sessions already open (the
// data module's main and report connections, the second workstation), run
// at it. For a test that lives on one day of the bank's calendar.
void setBankClock(const QDateTime& instant);
// Puts a session that set its own server time (SET timestamp) back on the
// program's clock: the run's, or the real time when the run has none.
void resumeBankClock(zdb::SqlConnection& c);

// Every office and branch of the test bank as it stands (and the head
// office 001) takes transactions at any hour: the opening, closing and
// Saturday-closing switches of the transaction hours are off, so that a test
// saving through a teller screen passes whatever the clock says. Fixtures
// call it after they have made their offices; the tests of the hours set
// their own switches and times.
void openTransactionHours();

// One pass of the server's job runner over the main schema's queue
// (sys_jobtodo), on the main connection and its clock: every pending job in
// rising id, each run, refused or its failure counted as the runner's event
// does it (the event itself is off in the tests). The number of jobs still
// pending afterwards (failed ones with attempts left).
int runJobs();

// Creates the schemas on first use; later calls return the same set.
TestDb& testDb();
// Whether this program has made its schemas (a program of plain rules
// never does).
bool hasTestDb();
// Drops the schemas (called by the test main at exit).
void shutdownTestDb();
// Puts the schemas back as they were made (the template's copy, or db/
// loaded again) and the session as testDb() left it: the settings file,
// the run's clock, the administrator at the head office on the bank's
// date. Every suite after the first that opened the schemas starts so
// (installSuiteReset, the test main).
void resetTestDb();
void installSuiteReset();

}  // namespace ztest
