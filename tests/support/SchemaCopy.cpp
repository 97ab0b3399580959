#include "tests/support/SchemaCopy.h"

#include <QHash>
#include <QRegularExpression>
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

    // The template's routine (Procedure|Function), trigger or event made
    // again in the copy, under the SQL mode (and for an event the time
    // zone) it was made with.
    bool copyRoutine(const QString& type, const QString& schema, const QString& name)
    {
        QVariantList def;
        // Procedure|Function, sql_mode, Create …
        return showCreate(type, schema, name, def) && use(target(schema)) && setMode(def.value(1).toString())
            && run(moved(def.value(2).toString()));
    }
    bool copyTrigger(const QString& schema, const QString& name)
    {
        QVariantList def;
        // Trigger, sql_mode, SQL Original Statement, …
        return showCreate(QStringLiteral("TRIGGER"), schema, name, def) && use(target(schema))
            && setMode(def.value(1).toString()) && run(moved(def.value(2).toString()));
    }
    bool copyEvent(const QString& schema, const QString& name)
    {
        QVariantList def;
        // Event, sql_mode, time_zone, Create Event, …
        return showCreate(QStringLiteral("EVENT"), schema, name, def) && use(target(schema))
            && setMode(def.value(1).toString())
            && run(QStringLiteral("SET SESSION time_zone = %1").arg(c.quote(def.value(2).toString())))
            && run(moved(def.value(3).toString()));
    }
    // A view made again in the copy; false with `error` empty when a view it
    // reads is not there yet.
    bool copyView(const QString& schema, const QString& name, QString& notYet)
    {
        QVariantList def;
        // View, Create View, …
        if (!showCreate(QStringLiteral("VIEW"), schema, name, def) || !use(target(schema)))
            return false;
        if (c.run(moved(def.value(1).toString())))
            return true;
        notYet = c.lastError().text();
        return false;
    }
    // Views of the template made in the copy, in rounds: one that reads a
    // view not made yet waits for the next round.
    bool copyViews(QList<std::pair<QString, QString>> views)
    {
        while (!views.isEmpty()) {
            QList<std::pair<QString, QString>> waiting;
            QString lastError;
            for (const auto& v : std::as_const(views)) {
                if (copyView(v.first, v.second, lastError))
                    continue;
                if (!error.isEmpty())
                    return false;
                waiting << v;
            }
            if (waiting.size() == views.size()) {
                error = QStringLiteral("views that cannot be made: %1").arg(lastError);
                return false;
            }
            views = waiting;
        }
        return true;
    }
    // A table of the template with its rows (`columns`, quoted, the
    // columns but the generated ones) and counter made again in the copy.
    bool copyTable(const QString& schema, const QString& name, const QString& columns, bool rows, const QVariant& counter)
    {
        return run(QStringLiteral("CREATE TABLE %1.%2 LIKE %3.%2").arg(id(target(schema)), id(name), id(schema)))
            && (!rows || columns.isEmpty()
                || run(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2")
                           .arg(id(target(schema)), id(name), columns, id(schema))))
            && (counter.isNull()
                || run(QStringLiteral("ALTER TABLE %1.%2 AUTO_INCREMENT = %3")
                           .arg(id(target(schema)), id(name))
                           .arg(counter.toLongLong())));
    }
};

QString inList(zdb::SqlConnection& c, const QString& prefix, const QStringList& suffixes)
{
    QStringList quoted;
    for (const QString& s : suffixes)
        quoted << c.quote(prefix + s);
    return quoted.join(u',');
}

// What a reset compares the copy with: the template's tables (their
// checksums, counters and columns, read once: nothing writes to the
// template), and when each of the copy's tables was made, as the copy or
// the last reset left them.
struct Baseline {
    QString from, to;
    struct Table {
        QString type;
        QVariant counter;
        QString columns;  // quoted, the generated ones left out
        bool columnsRead = true;  // else read when the table is first made again
        qint64 checksum = 0;
    };
    QHash<QString, Table> tables;    // "schema.table" of the template
    // The copy's tables when they were made (create_time, which a change of
    // definition moves on), and the server's second when that was read: a
    // table made in that very second may be changed within it unseen, and
    // has its definition compared instead.
    QHash<QString, qint64> made;  // seconds since the epoch
    qint64 madeRead = 0;
    QHash<QString, QString> definitions;  // of the template's tables, as read
    bool summed = false;                  // the checksums read
};

// By the copy's prefix.
QHash<QString, Baseline> g_baselines;

QString key(const QVariant& schema, const QVariant& name) { return schema.toString() + u'.' + name.toString(); }

// The checksums of the tables, "schema.table" -> checksum (0: empty).
bool checksums(Copier& k, const QStringList& names, QHash<QString, qint64>& out)
{
    for (qsizetype i = 0; i < names.size(); i += 200) {
        QStringList quoted;
        for (const QString& n : names.mid(i, 200)) {
            const qsizetype dot = n.indexOf(u'.');
            quoted << Copier::id(n.left(dot)) + u'.' + Copier::id(n.mid(dot + 1));
        }
        Rows r;
        if (!k.fetch(QStringLiteral("CHECKSUM TABLE %1").arg(quoted.join(u',')), r))
            return false;
        for (const QVariantList& row : std::as_const(r))
            out.insert(row.value(0).toString(), row.value(1).toLongLong());
    }
    return true;
}

// create_time of each table of the copy, and the server's time after
// reading them (SYSDATE: the session's own clock may be set); given
// `counters`, the auto-increment counter of each table that has one, read
// in the same pass (each pass opens every table of the set).
bool madeTimes(Copier& k, const QString& in, QHash<QString, qint64>& out, qint64* read = nullptr,
               QHash<QString, qint64>* counters = nullptr)
{
    Rows r, now;
    if (!k.fetch(QStringLiteral("SELECT table_schema, table_name, UNIX_TIMESTAMP(create_time), %1 FROM information_schema.tables "
                                "WHERE table_schema IN (%2) AND table_type <> 'VIEW'")
                     .arg(counters ? QStringLiteral("auto_increment") : QStringLiteral("NULL"), in),
                 r)
        || (read && !k.fetch(QStringLiteral("SELECT UNIX_TIMESTAMP(SYSDATE())"), now)))
        return false;
    out.clear();
    if (counters)
        counters->clear();
    for (const QVariantList& t : std::as_const(r)) {
        out.insert(key(t[0], t[1]), t[2].toLongLong());
        if (counters && !t[3].isNull())
            counters->insert(key(t[0], t[1]), t[3].toLongLong());
    }
    if (read)
        *read = now.value(0).value(0).toLongLong();
    return true;
}

// A table's definition without its counter.
bool definition(Copier& k, const QString& schema, const QString& name, QString& out)
{
    QVariantList row;
    if (!k.showCreate(QStringLiteral("TABLE"), schema, name, row))
        return false;
    static const QRegularExpression counter(QStringLiteral(" AUTO_INCREMENT=\\d+"));
    out = row.value(1).toString().remove(counter);
    return true;
}

// name -> a digest of its definition, for the routines ("type name"),
// views, triggers ("table timing event order name") and events of a set,
// the copy's schema names moved back to the template's.
bool digests(Copier& k, const QString& sql, QHash<QString, QString>& out)
{
    Rows r;
    if (!k.fetch(sql, r))
        return false;
    out.clear();
    for (const QVariantList& row : std::as_const(r)) {
        const QString schema = row[0].toString();
        const QString base = schema.startsWith(k.to) ? k.from + schema.mid(k.to.size()) : schema;
        out.insert(base + u'|' + row[1].toString(), row[2].toString());
    }
    return true;
}

// The template's tables and sequences (schema, name, type, counter) and,
// given `columnsOf`, the columns of each but the generated ones, quoted:
// what a copy makes and fills, and what a reset compares with.
bool templateTables(Copier& k, const QString& in, Rows& tables, QHash<QString, QStringList>* columnsOf)
{
    Rows columns;
    if (!k.fetch(QStringLiteral("SELECT table_schema, table_name, table_type, auto_increment FROM information_schema.tables "
                                "WHERE table_schema IN (%1) AND table_type <> 'VIEW' ORDER BY table_schema, table_name")
                     .arg(in),
                 tables))
        return false;
    if (!columnsOf)
        return true;
    if (!k.fetch(QStringLiteral("SELECT table_schema, table_name, column_name FROM information_schema.columns "
                                   "WHERE table_schema IN (%1) AND extra NOT LIKE '%GENERATED%' "
                                   "ORDER BY table_schema, table_name, ordinal_position")
                        .arg(in),
                    columns))
        return false;
    columnsOf->clear();
    for (const QVariantList& col : std::as_const(columns))
        (*columnsOf)[col[0].toString() + u'.' + col[1].toString()] << Copier::id(col[2].toString());
    return true;
}

// What a reset of the copy compares with (ResetSchemaSet): the template's
// tables, and when the copy's were made, read now. Without `columnsOf`,
// each table's columns are read when a reset first makes it again.
QString keepBaseline(Copier& k, const Rows& tables, const QHash<QString, QStringList>* columnsOf, const QString& toIn)
{
    Baseline b;
    b.from = k.from;
    b.to = k.to;
    for (const QVariantList& t : std::as_const(tables))
        b.tables.insert(key(t[0], t[1]),
                        Baseline::Table{t[2].toString(), t[3],
                                        columnsOf ? columnsOf->value(key(t[0], t[1])).join(u',') : QString(), 0,
                                        columnsOf != nullptr});
    if (!madeTimes(k, toIn, b.made, &b.madeRead))
        return k.error;
    g_baselines.insert(k.to, std::move(b));
    return QString();
}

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
    QHash<QString, QStringList> columnsOf;  // "schema.table" -> quoted column names
    if (!templateTables(k, in, tables, &columnsOf))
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

    // Their rows, only from the tables that have any (one query a schema
    // finds them).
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
        // A counter still at 1 is where CREATE TABLE … LIKE leaves it.
        if (t[3].isNull() || t[3].toLongLong() <= 1)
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
        if (!k.copyRoutine(rt[1].toString(), rt[0].toString(), rt[2].toString()))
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
    QList<std::pair<QString, QString>> viewNames;
    for (const QVariantList& v : std::as_const(views))
        viewNames << std::pair{v[0].toString(), v[1].toString()};
    if (!k.copyViews(viewNames))
        return k.error;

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
        if (!k.copyTrigger(tr[0].toString(), tr[1].toString()))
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
        if (!k.copyEvent(ev[0].toString(), ev[1].toString()))
            return k.error;
    }

    // What a reset puts back (ResetSchemaSet): the tables as the template
    // has them, and when the copy's were made.
    if (const QString error = keepBaseline(k, tables, &columnsOf, inList(c, toPrefix, suffixes)); !error.isEmpty())
        return error;

    if (!k.run(QStringLiteral("SET SESSION sql_mode = @zt_copy_mode, time_zone = @zt_copy_zone")))
        return k.error;
    return QString();
}

QString ResetSchemaSet(zdb::SqlConnection& c, const QString& fromPrefix, const QString& toPrefix,
                       const QStringList& suffixes, int* restored)
{
    Copier k{c, fromPrefix, toPrefix, {}};
    const QString fromIn = inList(c, fromPrefix, suffixes), toIn = inList(c, toPrefix, suffixes);
    int count = 0;
    if (restored)
        *restored = 0;
    if (!k.run(QStringLiteral("SET @zt_copy_mode = @@SESSION.sql_mode, @zt_copy_zone = @@SESSION.time_zone, "
                              "@zt_copy_wait = @@SESSION.lock_wait_timeout"))
        || !k.run(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_AUTO_VALUE_ON_ZERO'), "
                                 "lock_wait_timeout = 60")))
        return k.error;
    // The session's own mode and lock wait come back whichever way the
    // reset ends: one that failed halfway would otherwise leave every later
    // test of the program running with NO_AUTO_VALUE_ON_ZERO, and the next
    // reset would save that as the mode to put back.
    const QString back = QStringLiteral("SET SESSION sql_mode = @zt_copy_mode, time_zone = @zt_copy_zone, "
                                        "lock_wait_timeout = @zt_copy_wait");
    struct SessionBack {
        zdb::SqlConnection& c;
        const QString& sql;
        bool done = false;
        ~SessionBack()
        {
            if (!done)
                c.run(sql);
        }
    } sessionBack{c, back};

    auto found = g_baselines.find(toPrefix);
    if (found == g_baselines.end() || found->from != fromPrefix)
        return QStringLiteral("%1 is not a copy of %2 that this program made").arg(toPrefix, fromPrefix);
    Baseline& b = *found;
    if (!b.summed) {
        QHash<QString, qint64> sums;
        if (!checksums(k, b.tables.keys(), sums))
            return k.error;
        for (auto it = b.tables.begin(); it != b.tables.end(); ++it)
            it->checksum = sums.value(it.key());
        b.summed = true;
    }

    // Each schema's default character set and collation, which a table
    // made without its own and a routine made again (its database
    // collation) take: put back first.
    {
        Rows defaults;
        if (!k.fetch(QStringLiteral("SELECT schema_name, CONCAT(default_character_set_name, ' COLLATE ', default_collation_name) "
                                    "FROM information_schema.schemata WHERE schema_name IN (%1, %2)")
                         .arg(fromIn, toIn),
                     defaults))
            return k.error;
        QHash<QString, QString> copyDefault;  // by the template's schema
        for (const QVariantList& d : std::as_const(defaults))
            if (d[0].toString().startsWith(toPrefix))
                copyDefault.insert(fromPrefix + d[0].toString().mid(toPrefix.size()), d[1].toString());
        for (const QVariantList& d : std::as_const(defaults)) {
            const QString schema = d[0].toString();
            if (!schema.startsWith(fromPrefix) || copyDefault.value(schema) == d[1].toString())
                continue;
            if (!k.run(QStringLiteral("ALTER DATABASE %1 CHARACTER SET %2")
                           .arg(Copier::id(k.target(schema)), d[1].toString())))
                return k.error;
            ++count;
        }
    }

    // Tables: the copy's that the template lacks go, those whose rows,
    // counter or making differ are made again.
    QHash<QString, qint64> made, counterOf;
    if (!madeTimes(k, toIn, made, nullptr, &counterOf))
        return k.error;
    QStringList copyTables;
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        const QString base = fromPrefix + it.key().mid(toPrefix.size());
        if (!b.tables.contains(base)) {
            const qsizetype dot = it.key().indexOf(u'.');
            if (!k.run(QStringLiteral("DROP TABLE %1.%2").arg(Copier::id(it.key().left(dot)), Copier::id(it.key().mid(dot + 1)))))
                return k.error;
            ++count;
        } else {
            copyTables << it.key();
        }
    }
    QHash<QString, qint64> sums;
    if (!checksums(k, copyTables, sums))
        return k.error;
    for (auto it = b.tables.begin(); it != b.tables.end(); ++it) {
        const QString copy = toPrefix + it.key().mid(fromPrefix.size());
        const qsizetype dot = it.key().indexOf(u'.');
        const QString schema = it.key().left(dot), name = it.key().mid(dot + 1);
        const bool there = made.contains(copy);
        bool same = there && made.value(copy) == b.made.value(copy) && sums.value(copy) == it->checksum
            && (it->counter.isNull() || counterOf.value(copy) == it->counter.toLongLong());
        if (same && b.made.value(copy) >= b.madeRead - 1) {
            QString mine;
            if (!b.definitions.contains(it.key()) && !definition(k, schema, name, b.definitions[it.key()]))
                return k.error;
            if (!definition(k, k.target(schema), name, mine))
                return k.error;
            same = mine == b.definitions.value(it.key());
        }
        if (same)
            continue;
        if (!it->columnsRead) {
            Rows cols;
            if (!k.fetch(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = %1 "
                                        "AND table_name = %2 AND extra NOT LIKE '%GENERATED%' ORDER BY ordinal_position")
                             .arg(c.quote(schema), c.quote(name)),
                         cols))
                return k.error;
            QStringList quoted;
            for (const QVariantList& col : std::as_const(cols))
                quoted << Copier::id(col.value(0).toString());
            it->columns = quoted.join(u',');
            it->columnsRead = true;
        }
        if ((there && !k.run(QStringLiteral("DROP TABLE %1.%2").arg(Copier::id(k.target(schema)), Copier::id(name))))
            || !k.copyTable(schema, name, it->columns, it->checksum != 0, it->counter.toLongLong() > 1 ? it->counter : QVariant()))
            return k.error;
        ++count;
    }

    // Views, routines, triggers and events whose definitions differ (or
    // that one side lacks) are made again from the template's.
    const QString viewSql = QStringLiteral("SELECT table_schema, table_name, MD5(REPLACE(view_definition, %1, %2)) "
                                           "FROM information_schema.views WHERE table_schema IN (%3)");
    // A routine is its body, its parameters (a function's result among
    // them, at place 0), its security, comment, data access, determinism
    // and whom it runs as: CREATE OR REPLACE or ALTER can change any of
    // these and leave the body as it was. The
    // server answers a lookup of one schema from that schema's routines,
    // and a list of schemas (IN) by reading every routine it holds, the
    // other programs' sets' too: each schema of the set is asked alone.
    auto eachSchema = [&](const QString& select, const QString& column, const QString& prefix) {
        QStringList parts;
        for (const QString& suffix : suffixes)
            parts << select + QStringLiteral(" WHERE %1 = %2").arg(column, c.quote(prefix + suffix));
        return parts.join(QStringLiteral(" UNION ALL "));
    };
    auto routineSql = [&](const QString& prefix) {
        return QStringLiteral(
                   "SELECT r.routine_schema, CONCAT(r.routine_type, ' ', r.routine_name), "
                   "MD5(CONCAT_WS('|', r.sql_mode, r.security_type, r.sql_data_access, r.is_deterministic, r.definer, "
                   "r.routine_comment, IFNULL(p.parameters, '-'), "
                   "REPLACE(r.routine_definition, %1, %2))) FROM (%3) r LEFT JOIN ("
                   "SELECT specific_schema, specific_name, routine_type, GROUP_CONCAT(CONCAT_WS(' ', ordinal_position, "
                   "IFNULL(parameter_mode, '-'), IFNULL(parameter_name, '-'), dtd_identifier) ORDER BY ordinal_position "
                   "SEPARATOR ',') AS parameters FROM (%4) u GROUP BY specific_schema, specific_name, routine_type) p "
                   "ON p.specific_schema = r.routine_schema AND p.specific_name = r.specific_name "
                   "AND p.routine_type = r.routine_type")
            .arg(c.quote(prefix), c.quote(fromPrefix),
                 eachSchema(QStringLiteral("SELECT routine_schema, routine_type, routine_name, specific_name, sql_mode, "
                                           "security_type, sql_data_access, is_deterministic, definer, routine_comment, "
                                           "routine_definition FROM information_schema.routines"),
                            QStringLiteral("routine_schema"), prefix),
                 eachSchema(QStringLiteral("SELECT specific_schema, specific_name, routine_type, ordinal_position, "
                                           "parameter_mode, parameter_name, dtd_identifier FROM information_schema.parameters"),
                            QStringLiteral("specific_schema"), prefix));
    };
    // A trigger's definer too: made again by another account, with the
    // same text, it runs with that account's rights.
    const QString triggerSql = QStringLiteral("SELECT trigger_schema, CONCAT_WS(' ', event_object_table, action_timing, "
                                              "event_manipulation, action_order, trigger_name), "
                                              "MD5(CONCAT_WS('|', sql_mode, definer, REPLACE(action_statement, %1, %2))) "
                                              "FROM information_schema.triggers WHERE trigger_schema IN (%3)");
    // An event's status, completion, start and end, comment and whom it
    // runs as too: ALTER EVENT changes each and leaves the same text (and,
    // run by another account, makes that one the definer).
    const QString eventSql = QStringLiteral("SELECT event_schema, event_name, MD5(CONCAT_WS('|', sql_mode, time_zone, "
                                            "IFNULL(interval_value, '-'), IFNULL(interval_field, '-'), IFNULL(execute_at, '-'), "
                                            "IFNULL(starts, '-'), IFNULL(ends, '-'), status, on_completion, definer, event_comment, "
                                            "REPLACE(event_definition, %1, %2))) "
                                            "FROM information_schema.events WHERE event_schema IN (%3)");
    auto differingIn = [&](const QString& tplSql, const QString& copySql, QStringList& gone, QStringList& remade) {
        QHash<QString, QString> tpl, copy;
        if (!digests(k, tplSql, tpl) || !digests(k, copySql, copy))
            return false;
        for (auto it = copy.cbegin(); it != copy.cend(); ++it)
            if (tpl.value(it.key()) != it.value())
                gone << it.key();
        for (auto it = tpl.cbegin(); it != tpl.cend(); ++it)
            if (copy.value(it.key()) != it.value())
                remade << it.key();
        return true;
    };
    auto differing = [&](const QString& sql, QStringList& gone, QStringList& remade) {
        return differingIn(sql.arg(c.quote(fromPrefix), c.quote(fromPrefix), fromIn),
                           sql.arg(c.quote(toPrefix), c.quote(fromPrefix), toIn), gone, remade);
    };
    auto part = [](const QString& key, int i) { return key.section(u'|', i, i); };

    QStringList goneViews, views, goneRoutines, routines, goneTriggers, triggers, goneEvents, events;
    if (!differing(viewSql, goneViews, views) || !differingIn(routineSql(fromPrefix), routineSql(toPrefix), goneRoutines, routines)
        || !differing(triggerSql, goneTriggers, triggers) || !differing(eventSql, goneEvents, events))
        return k.error;
    for (const QString& v : std::as_const(goneViews))
        if (!k.run(QStringLiteral("DROP VIEW IF EXISTS %1.%2").arg(Copier::id(k.target(part(v, 0))), Copier::id(part(v, 1)))))
            return k.error;
    for (const QString& r : std::as_const(goneRoutines))
        if (!k.run(QStringLiteral("DROP %1 IF EXISTS %2.%3")
                       .arg(part(r, 1).section(u' ', 0, 0), Copier::id(k.target(part(r, 0))),
                            Copier::id(part(r, 1).section(u' ', 1)))))
            return k.error;
    // A trigger's table whose triggers differ has them all made again, in
    // their order.
    QSet<QString> triggerTables;
    for (const QString& t : std::as_const(goneTriggers) + triggers)
        triggerTables.insert(part(t, 0) + u'|' + part(t, 1).section(u' ', 0, 0));
    Rows allTriggers;
    if (!triggerTables.isEmpty()
        && !k.fetch(QStringLiteral("SELECT trigger_schema, event_object_table, trigger_name FROM information_schema.triggers "
                                   "WHERE trigger_schema IN (%1, %2) "
                                   "ORDER BY trigger_schema, event_object_table, event_manipulation, action_timing, action_order")
                        .arg(fromIn, toIn),
                    allTriggers))
        return k.error;
    for (const QVariantList& tr : std::as_const(allTriggers)) {
        const QString schema = tr[0].toString();
        const bool inCopy = schema.startsWith(toPrefix);
        const QString base = inCopy ? fromPrefix + schema.mid(toPrefix.size()) : schema;
        if (inCopy && triggerTables.contains(base + u'|' + tr[1].toString())
            && !k.run(QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(Copier::id(schema), Copier::id(tr[2].toString()))))
            return k.error;
    }
    for (const QString& e : std::as_const(goneEvents))
        if (!k.run(QStringLiteral("DROP EVENT IF EXISTS %1.%2").arg(Copier::id(k.target(part(e, 0))), Copier::id(part(e, 1)))))
            return k.error;
    for (const QString& r : std::as_const(routines))
        if (!k.copyRoutine(part(r, 1).section(u' ', 0, 0), part(r, 0), part(r, 1).section(u' ', 1)))
            return k.error;
    QList<std::pair<QString, QString>> viewNames;
    for (const QString& v : std::as_const(views)) {
        if (!k.run(QStringLiteral("DROP VIEW IF EXISTS %1.%2").arg(Copier::id(k.target(part(v, 0))), Copier::id(part(v, 1)))))
            return k.error;
        viewNames << std::pair{part(v, 0), part(v, 1)};
    }
    if (!k.copyViews(viewNames))
        return k.error;
    for (const QVariantList& tr : std::as_const(allTriggers)) {
        const QString schema = tr[0].toString();
        if (!schema.startsWith(toPrefix) && triggerTables.contains(schema + u'|' + tr[1].toString())
            && !k.copyTrigger(schema, tr[2].toString()))
            return k.error;
    }
    for (const QString& e : std::as_const(events))
        if (!k.copyEvent(part(e, 0), part(e, 1)))
            return k.error;
    count += int(goneViews.size() + views.size() + goneRoutines.size() + routines.size() + triggerTables.size()
                 + goneEvents.size() + events.size());

    // The copy's tables as they now stand (or, nothing made again, only
    // the second they were seen so).
    Rows now;
    if (count > 0 ? !madeTimes(k, toIn, b.made, &b.madeRead) : !k.fetch(QStringLiteral("SELECT UNIX_TIMESTAMP(SYSDATE())"), now))
        return k.error;
    if (count == 0)
        b.madeRead = now.value(0).value(0).toLongLong();
    sessionBack.done = true;
    if (!k.run(back))
        return k.error;
    if (restored)
        *restored = count;
    return QString();
}

QString AdoptSchemaSet(zdb::SqlConnection& c, const QString& fromPrefix, const QString& toPrefix,
                       const QStringList& suffixes)
{
    Copier k{c, fromPrefix, toPrefix, {}};
    const QString toIn = inList(c, toPrefix, suffixes);
    Rows schemas, tables;
    if (!k.fetch(QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name IN (%1)").arg(toIn), schemas)
        || !templateTables(k, inList(c, fromPrefix, suffixes), tables, nullptr))
        return k.error;
    if (schemas.value(0).value(0).toInt() != suffixes.size())
        return QStringLiteral("%1 has %2 of the %3 schemas").arg(toPrefix).arg(schemas.value(0).value(0).toInt()).arg(suffixes.size());
    if (const QString error = keepBaseline(k, tables, nullptr, toIn); !error.isEmpty())
        return error;
    // The same tables on both sides, or the set is not the template's.
    const Baseline& b = g_baselines[toPrefix];
    if (b.made.size() != b.tables.size())
        return QStringLiteral("%1 has %2 tables, the template %3").arg(toPrefix).arg(b.made.size()).arg(b.tables.size());
    for (auto it = b.tables.cbegin(); it != b.tables.cend(); ++it)
        if (!b.made.contains(k.target(it.key())))
            return QStringLiteral("%1 lacks the table %2").arg(toPrefix, it.key());
    return QString();
}

QString CompareSchemaSet(zdb::SqlConnection& c, const QString& fromPrefix, const QString& toPrefix,
                         const QStringList& suffixes)
{
    Copier k{c, fromPrefix, toPrefix, {}};
    // Every attribute of a column, an index and a check that a definition
    // carries, one digest each, keyed as digests() keys them. (The tables
    // themselves, their rows and counters are the reset's: it compares them
    // all.)
    const QString columnSql = QStringLiteral(
        "SELECT table_schema, CONCAT(table_name, '.', column_name), MD5(CONCAT_WS('|', ordinal_position, "
        "IFNULL(column_default, '<none>'), is_nullable, column_type, IFNULL(collation_name, '-'), extra, "
        "IFNULL(generation_expression, '-'), column_comment, is_generated)) "
        "FROM information_schema.columns WHERE table_schema IN (%1)");
    const QString indexSql = QStringLiteral(
        "SELECT table_schema, CONCAT(table_name, '.', index_name, '.', seq_in_index), MD5(CONCAT_WS('|', non_unique, "
        "column_name, IFNULL(sub_part, '-'), index_type, IFNULL(collation, '-'), IFNULL(packed, '-'), index_comment, ignored)) "
        "FROM information_schema.statistics WHERE table_schema IN (%1)");
    const QString constraintSql = QStringLiteral(
        "SELECT constraint_schema, CONCAT(table_name, '.', constraint_name), MD5(check_clause) "
        "FROM information_schema.check_constraints WHERE constraint_schema IN (%1)");
    const QString fromIn = inList(c, fromPrefix, suffixes), toIn = inList(c, toPrefix, suffixes);
    for (const QString& sql : {columnSql, indexSql, constraintSql}) {
        QHash<QString, QString> tpl, copy;
        if (!digests(k, sql.arg(fromIn), tpl) || !digests(k, sql.arg(toIn), copy))
            return k.error;
        for (auto it = tpl.cbegin(); it != tpl.cend(); ++it)
            if (copy.value(it.key()) != it.value())
                return QStringLiteral("%1 differs from the template").arg(k.target(it.key()).replace(u'|', u'.'));
        for (auto it = copy.cbegin(); it != copy.cend(); ++it)
            if (!tpl.contains(it.key()))
                return QStringLiteral("%1 is not in the template").arg(k.target(it.key()).replace(u'|', u'.'));
    }
    return QString();
}

}  // namespace ztest
