/*
 * Turns table contents into SQL text and sends such text back through runScript(). Backup and bulk
 * load share transferLiteral() for values and insertHead() for the start of each INSERT, so both
 * write rows in the same form. SqlBackup builds its whole script in memory and only then writes
 * the file; SqlLoader builds one and runs it at once. Both need a connection before any row is
 * turned into text, because quoting goes through it.
 */
#include "platform/db/SqlTransfer.h"

#include "platform/db/SqlQuery.h"
#include "platform/db/SqlText.h"

#include <QSaveFile>

namespace zdb {

namespace {

// Bytes 0A FF become X'0aff', and an empty but non-null array becomes X''. A null byte array skips
// this branch and is left to sqlLiteral() like other values.
QString transferLiteral(const SqlConnection& c, const QVariant& v)
{
    // Binary values as hex literals: no character set can change them.
    if (v.metaType().id() == QMetaType::QByteArray && !v.isNull())
        return QStringLiteral("X'") + QString::fromLatin1(v.toByteArray().toHex()) + u'\'';
    return sqlLiteral(v, [&c](const QString& text) { return c.quote(text); });
}

// Expects `table` already quoted, while the column names are quoted here. With no columns the list
// is left out, so the values must then follow the table's own column order.
QString insertHead(const QString& table, const QStringList& columns)
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted << sqltext::quoteIdentifier(column);
    return QStringLiteral("INSERT INTO ") + table
        + (quoted.isEmpty() ? QString() : QStringLiteral(" (") + quoted.join(QStringLiteral(", ")) + u')')
        + QStringLiteral(" VALUES\n");
}

}  // namespace

QString qualifiedTableName(const QString& name)
{
    // Only the first dot separates: "a.b" gives `a`.`b`, while "a.b.c" gives `a`.`b.c`.
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0)
        return sqltext::quoteIdentifier(name);
    return sqltext::quoteIdentifier(name.left(dot)) + u'.' + sqltext::quoteIdentifier(name.mid(dot + 1));
}

ScriptResult SqlScriptObject::execute()
{
    if (!connection_) {
        ScriptResult r;
        r.error = QStringLiteral("no connection");
        return r;
    }
    return runScript(*connection_, sql_);
}

bool SqlBackup::backupToFile(const QString& path, QString* error) const
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!connection_)
        return fail(QStringLiteral("no connection"));
    QString script;
    for (const QString& name : tables) {
        const QString table = qualifiedTableName(name);
        SqlQuery create(connection_, QStringLiteral("SHOW CREATE TABLE ") + table);
        if (!create.open() || create.isEmpty())
            return fail(create.errorText());
        // SHOW CREATE TABLE answers with one row: the table's name in column 0, the statement in
        // column 1.
        QString ddl = create.value(0, 1).toString();
        // The statement names the table bare; the script names it as asked.
        const qsizetype open = ddl.indexOf(u'(');
        if (open < 0)
            return fail(QStringLiteral("%1: no table definition").arg(name));
        ddl = QStringLiteral("CREATE TABLE ") + table + u' ' + ddl.mid(open);
        script += QStringLiteral("DROP TABLE IF EXISTS ") + table + QStringLiteral(";\n") + ddl + QStringLiteral(";\n");

        SqlQuery rows(connection_, QStringLiteral("SELECT * FROM ") + table);
        if (!rows.open())
            return fail(rows.errorText());
        QStringList columns;
        for (int i = 0; i < rows.fieldCount(); ++i)
            columns << rows.fieldName(i);
        // At least 1, since a step of zero would never move the loop on. With 450 rows and 200 per
        // INSERT, the batches start at 0, 200 and 400, the last holding 50. A table without rows
        // gets no INSERT.
        const int perInsert = qMax(1, rowsPerInsert);
        for (int start = 0; start < rows.rowCount(); start += perInsert) {
            QStringList tuples;
            for (int r = start; r < qMin(rows.rowCount(), start + perInsert); ++r) {
                QStringList values;
                for (int col = 0; col < rows.fieldCount(); ++col)
                    values << transferLiteral(*connection_, rows.value(r, col));
                tuples << u'(' + values.join(QStringLiteral(", ")) + u')';
            }
            script += insertHead(table, columns) + tuples.join(QStringLiteral(",\n")) + QStringLiteral(";\n");
        }
    }
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed backup
    // leaves an earlier file at `path` as it was. A failed write also makes commit() fail, which
    // is why only commit() is tested.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    file.write(script.toUtf8());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool SqlLoader::load(const QVector<QVector<QVariant>>& rows, QString* error) const
{
    if (!connection_) {
        if (error)
            *error = QStringLiteral("no connection");
        return false;
    }
    // An INSERT without tuples is not valid SQL, so no rows means success with nothing sent.
    if (rows.isEmpty())
        return true;
    const QString head = insertHead(qualifiedTableName(table), columns);
    const int perInsert = qMax(1, rowsPerInsert);
    QString script;
    for (int start = 0; start < rows.size(); start += perInsert) {
        QStringList tuples;
        for (int r = start; r < qMin(int(rows.size()), start + perInsert); ++r) {
            QStringList values;
            for (const QVariant& v : rows[r])
                values << transferLiteral(*connection_, v);
            tuples << u'(' + values.join(QStringLiteral(", ")) + u')';
        }
        script += head + tuples.join(QStringLiteral(",\n")) + QStringLiteral(";\n");
    }
    // All batches go in one script, so a failure in a later batch also undoes the earlier ones. If
    // the caller has a transaction open, the rows join it and stay uncommitted on failure of the
    // script only as far as the caller's own work.
    const ScriptResult r = runScript(*connection_, script);
    if (!r.ok && error)
        *error = r.error;
    return r.ok;
}

}  // namespace zdb
