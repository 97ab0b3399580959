#pragma once
// A private set of schemas on the test server for one test program.
//
// scripts/test starts a private MariaDB and exports ZENTARA_TEST_HOST,
// ZENTARA_TEST_PORT, ZENTARA_TEST_USER and ZENTARA_TEST_PASSWORD. The first
// call of testDb() creates fresh schemas (main, report, temp and the partner
// schemas) with a random prefix, loads db/ into them (schema, routines,
// seed), writes a settings file with profile KONEKSI_01 pointing at them,
// fills the session globals of the schema names, connects the data module
// dm_qln1, and drops everything at the end of the program.

#include "platform/db/SqlConnection.h"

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

// Creates the schemas on first use; later calls return the same set.
TestDb& testDb();
// Drops the schemas (called by the test main at exit).
void shutdownTestDb();

}  // namespace ztest
