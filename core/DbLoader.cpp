/*
 * Turns a folder of SQL templates into a filled database. LoadDatabase checks the folder, creates
 * the schemas of the given SchemaSet, then takes each .sql file in turn through SubstituteSchemas,
 * splitStatements and CoalesceAlterStatements and runs the result on the connection. The table in
 * globals() ties each placeholder to a schema global, and the SchemaSet methods walk it to read,
 * fill or list the names. The first failure ends the load, and what ran before it is not undone
 * here.
 */
#include "core/DbLoader.h"

#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

struct Global {
    const char* placeholder;
    QString* variable;
};

// Holds pointers rather than values, so that one table serves both for reading the globals
// (fromGlobals) and for writing them (applyToGlobals). Its order is also the order in which
// distinctSchemas lists the schemas and LoadDatabase creates them.
const std::vector<Global>& globals()
{
    static const std::vector<Global> g{
        {"DbName", &DbName}, {"DbReport", &DbReport}, {"DbTemp", &DbTemp}, {"DbApolo", &DbApolo},
        {"DbLoanApp", &DbLoanApp}, {"DbStaging", &DbStaging}, {"DbPartnerUnused", &DbPartnerUnused},
        {"DbLoanOrigination", &DbLoanOrigination}, {"DbDepositOrigination", &DbDepositOrigination},
        {"DbCollection", &DbCollection}, {"DbPaymentPoint", &DbPaymentPoint}, {"DbPartnerSe", &DbPartnerSe}};
    return g;
}

QStringList sqlFiles(const QString& dir)
{
    QDir d(dir);
    QStringList files = d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    // Order: core.sql, then each area's own file (area.sql), then the files
    // that extend other areas' tables (a name with "_", such as
    // core_services.sql), so that an extension always finds its table.
    std::stable_sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        auto rank = [](const QString& f) { return f == QStringLiteral("core.sql") ? 0 : f.contains(u'_') ? 2 : 1; };
        return rank(a) < rank(b);
    });
    // The folder is joined on after sorting because the ranks look at bare file names: a "_" in
    // the folder's path would otherwise change a file's group. Given a_b.sql, core.sql and
    // loan.sql, the result is core.sql, loan.sql, a_b.sql.
    for (QString& f : files)
        f = d.filePath(f);
    return files;
}

}  // namespace

QStringList CoalesceAlterStatements(const QStringList& statements)
{
    // "ALTER TABLE <name> ADD …", leading comment lines allowed.
    static const QRegularExpression addClause(
        QStringLiteral("^(?:\\s*(?:--[^\\n]*|#[^\\n]*)\\n)*\\s*ALTER\\s+TABLE\\s+(\\S+)\\s+(ADD\\s.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QStringList out;
    QString lastTable;
    for (const QString& statement : statements) {
        const auto m = addClause.match(statement);
        if (m.hasMatch() && !lastTable.isEmpty() && m.captured(1).compare(lastTable, Qt::CaseInsensitive) == 0) {
            // Takes over the ADD part alone, so comment lines above a joined statement are
            // dropped. "ALTER TABLE t ADD a INT" followed by "ALTER TABLE T ADD b INT" gives
            // "ALTER TABLE t ADD a INT, ADD b INT", with a line break after the comma.
            out.last() += QStringLiteral(",\n") + m.captured(2);
            continue;
        }
        out << statement;
        // Any other statement empties lastTable, so an ADD after it starts a new ALTER. Joining
        // across it would run the clause ahead of a statement it may depend on.
        lastTable = m.hasMatch() ? m.captured(1) : QString();
    }
    return out;
}

SchemaSet SchemaSet::fromGlobals()
{
    SchemaSet s;
    for (const Global& g : globals())
        s.names.insert(QString::fromLatin1(g.placeholder), *g.variable);
    return s;
}

SchemaSet SchemaSet::allIn(const QString& schema)
{
    SchemaSet s;
    for (const Global& g : globals())
        s.names.insert(QString::fromLatin1(g.placeholder), schema);
    return s;
}

void SchemaSet::applyToGlobals() const
{
    // A placeholder absent from the set leaves its global empty, not at its former value.
    for (const Global& g : globals())
        *g.variable = names.value(QString::fromLatin1(g.placeholder));
    // These three have no placeholder of their own and follow DbName, so they are set once the
    // loop has filled it.
    DbAcc = DbName;
    DbUser = DbName;
    DbSecurity = DbName;
}

QStringList SchemaSet::distinctSchemas() const
{
    QStringList out;
    for (const Global& g : globals()) {
        const QString n = names.value(QString::fromLatin1(g.placeholder));
        if (!n.isEmpty() && !out.contains(n))
            out << n;
    }
    return out;
}

QString SubstituteSchemas(const QString& text, const SchemaSet& set)
{
    static const QRegularExpression re(QStringLiteral("\\$\\{(\\w+)\\}"));
    QString out;
    qsizetype last = 0;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QString name = set.names.value(m.captured(1));
        // A placeholder that is unknown or has an empty name stays in the text as written.
        // Inserted names are not scanned again.
        out += name.isEmpty() ? m.captured(0) : name;
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

QString DbFolderProblem(const QString& dbDir)
{
    if (dbDir.isEmpty() || !QDir(dbDir).exists())
        return QStringLiteral("%1: no such folder").arg(dbDir);
    const QString schemaDir = QDir(dbDir).filePath(QStringLiteral("schema"));
    if (sqlFiles(schemaDir).isEmpty())
        return QStringLiteral("%1: no .sql files").arg(schemaDir);
    return QString();
}

LoadResult LoadDatabase(zdb::SqlConnection& c, const QString& dbDir, const SchemaSet& set, bool withDemo)
{
    LoadResult r;
    r.error = DbFolderProblem(dbDir);
    if (!r.error.isEmpty())
        return r;
    // The name goes into the statement as text between backquotes, hence the narrow character set.
    // Each name is checked just before its own CREATE: a bad third name ends the load with the
    // first two schemas already created.
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z0-9_]+$"));
    for (const QString& schema : set.distinctSchemas()) {
        if (!safeName.match(schema).hasMatch()) {
            r.error = QStringLiteral("schema name '%1' is not a plain name").arg(schema);
            return r;
        }
        if (!c.run(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4").arg(schema))) {
            r.error = c.lastError().text();
            return r;
        }
    }
    // Tables come before the routines and rows that use them, and demo rows come last, on top of
    // the seed.
    QStringList folders{QStringLiteral("schema"), QStringLiteral("routines"), QStringLiteral("seed")};
    if (withDemo)
        folders << QStringLiteral("demo");
    for (const QString& folder : folders) {
        // A folder that does not exist gives an empty list and is passed over; DbFolderProblem
        // insists on files in schema alone.
        for (const QString& path : sqlFiles(QDir(dbDir).filePath(folder))) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                r.error = QStringLiteral("%1: cannot be read").arg(path);
                return r;
            }
            const QString text = SubstituteSchemas(QString::fromUtf8(f.readAll()), set);
            // Each ALTER of a table rewrites its definition: the columns one
            // file adds to a table one by one go to the server as one ALTER.
            for (const QString& statement : CoalesceAlterStatements(zdb::splitStatements(text))) {
                if (!c.run(statement)) {
                    r.error = QStringLiteral("%1: %2\n%3").arg(path, c.lastError().text(), statement.left(400));
                    return r;
                }
                // Counts statements as sent, after joining: three ADDs sent as one ALTER count
                // once, and CREATE DATABASE is not counted. After a failure it holds the number
                // that ran before it.
                ++r.statements;
            }
        }
    }
    r.ok = true;
    return r;
}
