#pragma once
// Applies db/ (schema, routines, seed and, for the demo bank, demo) to the
// schema set of a connection profile. Every file is written to be applied
// again and again: tables are created when missing, routines replaced, seed
// rows inserted only when absent. In each folder core.sql comes first, then
// the areas' own files, then files named with "_" that extend other areas.

#include "platform/db/SqlConnection.h"

#include <QHash>
#include <QString>

struct SchemaSet {
    // Placeholder name (as written in the SQL files: ${DbName}) -> schema.
    QHash<QString, QString> names;
    // The schema set of the current session globals.
    static SchemaSet fromGlobals();
    // Every placeholder naming the one schema (a benchmark's bank).
    static SchemaSet allIn(const QString& schema);
    // Fills the schema globals (DbName, DbAcc, ...) from the set.
    void applyToGlobals() const;
    QStringList distinctSchemas() const;
};

struct LoadResult {
    bool ok = false;
    QString error;  // file, statement and the server's message
    int statements = 0;
};

// Why dbDir cannot be loaded (no such folder, no schema files in it), or an
// empty text when it can. LoadDatabase refuses such a folder before it
// creates any schema: an empty bank would look like a loaded one.
QString DbFolderProblem(const QString& dbDir);

// Joins runs of consecutive "ALTER TABLE t ADD …" statements on the same
// table into one ALTER with their clauses in order (same effect, one
// definition rewrite instead of one per clause).
QStringList CoalesceAlterStatements(const QStringList& statements);

// Replaces ${Name} placeholders by schema names.
QString SubstituteSchemas(const QString& text, const SchemaSet& set);
LoadResult LoadDatabase(zdb::SqlConnection& c, const QString& dbDir, const SchemaSet& set, bool withDemo);
