#include "tests/support/SchemaCopy.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace ztest {

namespace {

using Rows = QList<QVariantList>;

struct Copier {
    zdb::SqlConnection& c;
    QString from;
    QString to;
    QString error;

    bool run(const QString& sql)
    {
        if (c.run(sql))
            return true;
        error = c.lastError().text() + QStringLiteral("\n") + sql.left(400);
        return false;
    }

    bool fetch(const QString& sql, Rows& out)
    {
        out.clear();
        const bool ok = c.run(sql, [&](QSqlQuery& q) {
            const int n = q.record().count();
            while (q.next()) {
                QVariantList row;
                row.reserve(n);
                for (int i = 0; i < n; ++i)
                    row << q.value(i);
                out << row;
            }
            return true;
        });
        if (!ok)
            error = c.lastError().text() + QStringLiteral("\n") + sql.left(400);
        return ok;
    }

    // The copy's name of a schema of the template.
    QString target(const QString& schema) const { return to + schema.mid(from.size()); }
    // A definition's text with the template's schema names moved to the copy's.
    QString moved(const QString& text) const { return QString(text).replace(from, to); }
    static QString id(const QString& name) { return u'`' + QString(name).replace(u'`', QStringLiteral("``")) + u'`'; }

    // `SHOW CREATE <kind> schema.name` and the columns wanted of its row.
    bool showCreate(const QString& kind, const QString& schema, const QString& name, QVariantList& row)
    {
        Rows r;
        if (!fetch(QStringLiteral("SHOW CREATE %1 %2.%3").arg(kind, id(schema), id(name)), r))
            return false;
        if (r.isEmpty()) {
            error = QStringLiteral("SHOW CREATE %1 %2.%3: no row").arg(kind, schema, name);
            return false;
        }
        row = r.first();
        return true;
    }

    bool use(const QString& schema) { return run(QStringLiteral("USE %1").arg(id(schema))); }
    bool setMode(const QString& mode) { return run(QStringLiteral("SET SESSION sql_mode = %1").arg(c.quote(mode))); }
};

}  // namespace

QString CopySchemaSet(zdb::SqlConnection& c, const QString& fromPrefix, const QString& toPrefix,
                      const QStringList& suffixes)
{
    Copier k{c, fromPrefix, toPrefix, {}};
    QStringList quoted;
    for (const QString& s : suffixes)
        quoted << c.quote(fromPrefix + s);
    const QString in = quoted.join(u',');

    Rows r;
    // CREATE TABLE … LIKE leaves foreign keys out: a template with any is
    // loaded, not copied.
    if (!k.fetch(QStringLiteral("SELECT COUNT(*) FROM information_schema.referential_constraints "
                                "WHERE constraint_schema IN (%1)")
                     .arg(in),
                 r))
        return k.error;
    if (r.value(0).value(0).toInt() > 0)
        return QStringLiteral("the template has foreign keys, which a copy would leave out");

    if (!k.fetch(QStringLiteral("SELECT schema_name, default_character_set_name, default_collation_name "
                                "FROM information_schema.schemata WHERE schema_name IN (%1)")
                     .arg(in),
                 r))
        return k.error;
    if (r.size() != suffixes.size())
        return QStringLiteral("the template has %1 of the %2 schemas").arg(r.size()).arg(suffixes.size());
    for (const QVariantList& s : std::as_const(r)) {
        if (!k.run(QStringLiteral("CREATE DATABASE %1 CHARACTER SET %2 COLLATE %3")
                       .arg(Copier::id(k.target(s[0].toString())), s[1].toString(), s[2].toString())))
            return k.error;
    }

    // Saved to be put back at the end; NO_AUTO_VALUE_ON_ZERO keeps a row
    // whose auto-increment key is 0 at 0 while the rows are copied.
    if (!k.run(QStringLiteral("SET @zt_copy_mode = @@SESSION.sql_mode, @zt_copy_zone = @@SESSION.time_zone"))
        || !k.run(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_AUTO_VALUE_ON_ZERO')")))
        return k.error;

    // Tables and sequences.
    Rows tables;
    if (!k.fetch(QStringLiteral("SELECT table_schema, table_name, table_type, auto_increment FROM information_schema.tables "
                                "WHERE table_schema IN (%1) AND table_type <> 'VIEW' ORDER BY table_schema, table_name")
                     .arg(in),
                 tables))
        return k.error;
    for (const QVariantList& t : std::as_const(tables)) {
        const QString schema = t[0].toString(), name = t[1].toString();
        // A kind of table whose rows a plain INSERT … SELECT might not
        // carry (a system-versioned one's history) is not copied blindly.
        if (t[2].toString() != QStringLiteral("BASE TABLE") && t[2].toString() != QStringLiteral("SEQUENCE"))
            return QStringLiteral("%1.%2: a %3 is not copied").arg(schema, name, t[2].toString());
        if (!k.run(QStringLiteral("CREATE TABLE %1.%2 LIKE %3.%2")
                       .arg(Copier::id(k.target(schema)), Copier::id(name), Copier::id(schema))))
            return k.error;
    }

    // Their rows: the columns of each table but the generated ones, and
    // only from the tables that have any (one query a schema finds them).
    Rows columns;
    if (!k.fetch(QStringLiteral("SELECT table_schema, table_name, column_name FROM information_schema.columns "
                                "WHERE table_schema IN (%1) AND extra NOT LIKE '%GENERATED%' "
                                "ORDER BY table_schema, table_name, ordinal_position")
                     .arg(in),
                 columns))
        return k.error;
    QHash<QString, QStringList> columnsOf;  // "schema.table" -> quoted column names
    for (const QVariantList& col : std::as_const(columns))
        columnsOf[col[0].toString() + u'.' + col[1].toString()] << Copier::id(col[2].toString());
    QHash<QString, QStringList> tablesOf;  // schema -> its tables
    for (const QVariantList& t : std::as_const(tables))
        tablesOf[t[0].toString()] << t[1].toString();
    for (auto it = tablesOf.cbegin(); it != tablesOf.cend(); ++it) {
        QStringList probes;
        for (const QString& name : it.value())
            probes << QStringLiteral("IF(EXISTS(SELECT 1 FROM %1.%2), %3, NULL)")
                          .arg(Copier::id(it.key()), Copier::id(name), c.quote(name));
        // Sent in slices: one statement of hundreds of subqueries is still short.
        for (qsizetype i = 0; i < probes.size(); i += 100) {
            Rows filled;
            if (!k.fetch(QStringLiteral("SELECT %1").arg(probes.mid(i, 100).join(u',')), filled))
                return k.error;
            for (const QVariant& v : filled.value(0)) {
                if (v.isNull())
                    continue;
                const QString name = v.toString();
                const QString cols = columnsOf.value(it.key() + u'.' + name).join(u',');
                if (!k.run(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2")
                               .arg(Copier::id(k.target(it.key())), Copier::id(name), cols, Copier::id(it.key()))))
                    return k.error;
            }
        }
    }

    // The counters: a copied row sets a table's counter past its key, the
    // template's may stand further on (keys used and given up), and a bulk
    // INSERT … SELECT reserves keys ahead; the copy's counter as the
    // dictionary reports it may lag behind the reservation, so every counter
    // is set to the template's.
    for (const QVariantList& t : std::as_const(tables)) {
        if (t[3].isNull())
            continue;
        if (!k.run(QStringLiteral("ALTER TABLE %1.%2 AUTO_INCREMENT = %3")
                          .arg(Copier::id(k.target(t[0].toString())), Copier::id(t[1].toString()))
                          .arg(t[3].toLongLong())))
            return k.error;
    }

    // Routines, each in its own schema under the SQL mode it was made with.
    Rows routines;
    if (!k.fetch(QStringLiteral("SELECT routine_schema, routine_type, routine_name FROM information_schema.routines "
                                "WHERE routine_schema IN (%1) ORDER BY routine_schema, routine_type, routine_name")
                     .arg(in),
                 routines))
        return k.error;
    for (const QVariantList& rt : std::as_const(routines)) {
        QVariantList def;
        const QString schema = rt[0].toString();
        // Procedure|Function, sql_mode, Create …
        if (!k.showCreate(rt[1].toString(), schema, rt[2].toString(), def) || !k.use(k.target(schema))
            || !k.setMode(def.value(1).toString()) || !k.run(k.moved(def.value(2).toString())))
            return k.error;
    }

    // Views, which may read one another: those whose view is not there yet
    // wait for the next round.
    Rows views;
    if (!k.fetch(QStringLiteral("SELECT table_schema, table_name FROM information_schema.views WHERE table_schema IN (%1) "
                                "ORDER BY table_schema, table_name")
                     .arg(in),
                 views))
        return k.error;
    while (!views.isEmpty()) {
        Rows waiting;
        QString lastError;
        for (const QVariantList& v : std::as_const(views)) {
            QVariantList def;
            const QString schema = v[0].toString();
            // View, Create View, …
            if (!k.showCreate(QStringLiteral("VIEW"), schema, v[1].toString(), def) || !k.use(k.target(schema)))
                return k.error;
            if (!c.run(k.moved(def.value(1).toString()))) {
                lastError = c.lastError().text();
                waiting << v;
            }
        }
        if (waiting.size() == views.size())
            return QStringLiteral("views that cannot be made: %1").arg(lastError);
        views = waiting;
    }

    // Triggers, in their order on each table: their definitions leave out
    // a FOLLOWS or PRECEDES, and each new one goes last.
    Rows triggers;
    if (!k.fetch(QStringLiteral("SELECT trigger_schema, trigger_name FROM information_schema.triggers "
                                "WHERE trigger_schema IN (%1) "
                                "ORDER BY trigger_schema, event_object_table, event_manipulation, action_timing, action_order")
                     .arg(in),
                 triggers))
        return k.error;
    for (const QVariantList& tr : std::as_const(triggers)) {
        QVariantList def;
        const QString schema = tr[0].toString();
        // Trigger, sql_mode, SQL Original Statement, …
        if (!k.showCreate(QStringLiteral("TRIGGER"), schema, tr[1].toString(), def) || !k.use(k.target(schema))
            || !k.setMode(def.value(1).toString()) || !k.run(k.moved(def.value(2).toString())))
            return k.error;
    }

    // Events, under their SQL mode and time zone.
    Rows events;
    if (!k.fetch(QStringLiteral("SELECT event_schema, event_name FROM information_schema.events WHERE event_schema IN (%1) "
                                "ORDER BY event_schema, event_name")
                     .arg(in),
                 events))
        return k.error;
    for (const QVariantList& ev : std::as_const(events)) {
        QVariantList def;
        const QString schema = ev[0].toString();
        // Event, sql_mode, time_zone, Create Event, …
        if (!k.showCreate(QStringLiteral("EVENT"), schema, ev[1].toString(), def) || !k.use(k.target(schema))
            || !k.setMode(def.value(1).toString())
            || !k.run(QStringLiteral("SET SESSION time_zone = %1").arg(c.quote(def.value(2).toString())))
            || !k.run(k.moved(def.value(3).toString())))
            return k.error;
    }

    if (!k.run(QStringLiteral("SET SESSION sql_mode = @zt_copy_mode, time_zone = @zt_copy_zone")))
        return k.error;
    return QString();
}

}  // namespace ztest
