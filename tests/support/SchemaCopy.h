#pragma once
// A copy of a loaded schema set, for the test programs: scripts/test loads
// db/ once per run into a template set, and each test program copies it
// instead of loading db/ again (the load's table definitions, rebuilt by
// its ALTERs one file after another, cost the most).

#include "platform/db/SqlConnection.h"

#include <QString>
#include <QStringList>

namespace ztest {

// Copies the schemas fromPrefix + suffix to toPrefix + suffix, one for each
// suffix: tables (CREATE TABLE … LIKE) with their rows and auto-increment
// counters, sequences with their state, then routines, views, triggers and
// events from their definitions (SHOW CREATE), each with the SQL mode (and
// for events the time zone) it was made under, and every schema name of the
// set that their text names moved to the copy's. Returns an empty text, or
// what could not be copied (the caller then loads db/ as before). The
// connection's SQL mode and time zone are put back; its default schema is
// left on one of the copies.
QString CopySchemaSet(zdb::SqlConnection& c, const QString& fromPrefix, const QString& toPrefix,
                      const QStringList& suffixes);

// Puts the copy that CopySchemaSet made back as the template has it: the
// tables whose rows (by CHECKSUM TABLE), counter or making differ are made
// again from the template's and those the template lacks dropped, and so
// are the routines, views, triggers and events whose definitions differ.
// Returns an empty text or what could not be put back; `restored` (when
// given) counts what was made again or dropped. Events come back enabled,
// as the template has them.
QString ResetSchemaSet(zdb::SqlConnection& c, const QString& fromPrefix, const QString& toPrefix,
                       const QStringList& suffixes, int* restored = nullptr);

// Takes over a set that is the template's as it stands: one that another
// program of the run put back (ResetSchemaSet) and left to the next. Nothing
// is copied; what a later ResetSchemaSet compares with is read from the
// template, and the set's tables are taken as made now. Returns an empty
// text, or why the set is not one to take (its schemas or tables are not
// the template's).
QString AdoptSchemaSet(zdb::SqlConnection& c, const QString& fromPrefix, const QString& toPrefix,
                       const QStringList& suffixes);

// Empty when the columns, indexes and checks of the set's tables carry
// every attribute the template's do, else the first that differs: for a
// test to hold a set against the template (it reads every table's
// definition twice over, more than a reset costs).
QString CompareSchemaSet(zdb::SqlConnection& c, const QString& fromPrefix, const QString& toPrefix,
                         const QStringList& suffixes);

}  // namespace ztest
