#include "platform/db/PreparedStatement.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QVariant>

#include <mysql.h>

#include <algorithm>
#include <cstring>
#include <deque>

namespace zdb {

void BoundValues::reserve(qsizetype places, qsizetype bytes)
{
    places_.reserve(static_cast<size_t>(places));
    bytes_.reserve(bytes);
}

void BoundValues::addNull() { places_.push_back(Place{}); }

void BoundValues::addInt(qint64 value) { places_.push_back(Place{Kind::Int, value, 0, 0}); }

void BoundValues::addText(const QString& value) { addUtf8(value.toUtf8()); }

void BoundValues::addUtf8(QByteArrayView utf8)
{
    places_.push_back(Place{Kind::Text, 0, bytes_.size(), utf8.size()});
    bytes_.append(utf8.data(), utf8.size());
}

void BoundValues::addDecimal(QLatin1StringView text)
{
    places_.push_back(Place{Kind::Decimal, 0, bytes_.size(), text.size()});
    bytes_.append(text.data(), text.size());
}

bool BoundValues::addDate(const QDate& date)
{
    if (date.isNull()) {
        addNull();
        return true;
    }
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 1 || year > 9999)
        return false;
    places_.push_back(Place{Kind::Date, qint64(year) * 10000 + month * 100 + day, 0, 0});
    return true;
}

namespace {

// A statement kept for a session with its values' buffers, bound once: a
// run that fits them only fills them in, and the client library sends the
// places' types with the first run alone (binding again sends them again).
struct Statement {
    MYSQL_STMT* stmt = nullptr;
    std::vector<MYSQL_BIND> binds;
    std::vector<BoundValues::Kind> kinds;  // as bound (Null: not bound yet)
    std::vector<unsigned long> lengths;
    std::vector<my_bool> nulls;
    std::vector<qint64> numbers;
    std::vector<MYSQL_TIME> dates;
    QByteArray bytes;                 // the text and decimal places' room
    std::vector<qsizetype> room;      // each place's room in bytes
    bool bound = false;

    // Fills the values in; false when they do not fit the buffers as bound.
    bool fill(const BoundValues& values);
    // Makes buffers for `values` and binds them.
    bool bind(const BoundValues& values);
};

bool Statement::fill(const BoundValues& values)
{
    if (!bound)
        return false;
    const std::vector<BoundValues::Place>& places = values.places();
    const char* from = values.bytes().constData();
    for (size_t i = 0; i < places.size(); ++i) {
        const BoundValues::Place& p = places[i];
        if (p.kind == BoundValues::Kind::Null) {
            nulls[i] = 1;
            continue;
        }
        if (p.kind != kinds[i])
            return false;
        nulls[i] = 0;
        switch (p.kind) {
        case BoundValues::Kind::Null:
            break;
        case BoundValues::Kind::Int:
            numbers[i] = p.number;
            break;
        case BoundValues::Kind::Text:
        case BoundValues::Kind::Decimal:
            if (p.length > room[i])
                return false;
            std::memcpy(binds[i].buffer, from + p.offset, static_cast<size_t>(p.length));
            lengths[i] = static_cast<unsigned long>(p.length);
            break;
        case BoundValues::Kind::Date: {
            MYSQL_TIME& t = dates[i];
            t.year = static_cast<unsigned int>(p.number / 10000);
            t.month = static_cast<unsigned int>(p.number / 100 % 100);
            t.day = static_cast<unsigned int>(p.number % 100);
            break;
        }
        }
    }
    return true;
}

bool Statement::bind(const BoundValues& values)
{
    const std::vector<BoundValues::Place>& places = values.places();
    const size_t n = places.size();
    binds.assign(n, MYSQL_BIND{});
    kinds.assign(n, BoundValues::Kind::Null);
    lengths.assign(n, 0);
    nulls.assign(n, 1);
    numbers.assign(n, 0);
    dates.assign(n, MYSQL_TIME{});
    room.assign(n, 0);
    // Room for twice the longest value of the place's kind, so that the next
    // runs' values fit as a rule.
    qsizetype longest[5] = {0, 0, 0, 0, 0};
    for (const BoundValues::Place& p : places)
        longest[int(p.kind)] = std::max(longest[int(p.kind)], p.length);
    qsizetype total = 0;
    for (size_t i = 0; i < n; ++i) {
        const BoundValues::Kind k = places[i].kind;
        if (k == BoundValues::Kind::Text || k == BoundValues::Kind::Decimal)
            room[i] = std::max<qsizetype>(32, 2 * longest[int(k)]);
        total += room[i];
    }
    bytes = QByteArray(total, '\0');
    char* at = bytes.data();
    for (size_t i = 0; i < n; ++i) {
        MYSQL_BIND& b = binds[i];
        const BoundValues::Kind k = places[i].kind;
        kinds[i] = k;
        b.is_null = &nulls[i];
        switch (k) {
        case BoundValues::Kind::Null:
            b.buffer_type = MYSQL_TYPE_NULL;
            break;
        case BoundValues::Kind::Int:
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &numbers[i];
            break;
        case BoundValues::Kind::Text:
        case BoundValues::Kind::Decimal:
            b.buffer_type = k == BoundValues::Kind::Text ? MYSQL_TYPE_STRING : MYSQL_TYPE_NEWDECIMAL;
            b.buffer = at;
            b.buffer_length = static_cast<unsigned long>(room[i]);
            b.length = &lengths[i];
            at += room[i];
            break;
        case BoundValues::Kind::Date:
            b.buffer_type = MYSQL_TYPE_DATE;
            dates[i].time_type = MYSQL_TIMESTAMP_DATE;
            b.buffer = &dates[i];
            break;
        }
    }
    bound = mysql_stmt_bind_param(stmt, binds.data()) == 0;
    return bound && fill(values);
}

// The statements kept for one connection, valid while its session is the
// one they were prepared on.
struct Kept {
    MYSQL* mysql = nullptr;
    qint64 session = 0;
    QHash<QString, Statement*> bySql;
    std::deque<QString> order;  // oldest first
};

constexpr qsizetype kKeptPerConnection = 48;

// Never destroyed: a connection that outlives the statics (one held by a
// global, closed at exit) still forgets its statements here.
QMutex& keptMutex()
{
    static auto* mutex = new QMutex;
    return *mutex;
}
QHash<const SqlConnection*, Kept>& kept()
{
    static auto* all = new QHash<const SqlConnection*, Kept>;
    return *all;
}

void close(Statement* s)
{
    // After the client library closed the session its statements only free
    // their memory here.
    mysql_stmt_close(s->stmt);
    delete s;
}

void closeAll(Kept& k)
{
    for (Statement* s : std::as_const(k.bySql))
        close(s);
    k.bySql.clear();
    k.order.clear();
}

MYSQL* sessionHandle(SqlConnection& c)
{
    const QSqlDatabase db = c.database();
    if (!db.isValid() || !db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver names the handle's type by the client library's struct.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
        return nullptr;
    return *static_cast<MYSQL* const*>(handle.constData());
}

// A failed run reads as the driver reports a failed statement of text
// (the same words, kind and code), so that the teller, lastError() and
// onError see the same whichever way the statement went.
QSqlError statementError(MYSQL_STMT* stmt)
{
    return QSqlError(QLatin1StringView("QMYSQL: ") + QCoreApplication::translate("QMYSQLResult", "Unable to execute query"),
                     QString::fromUtf8(mysql_stmt_error(stmt)), QSqlError::StatementError,
                     QString::number(mysql_stmt_errno(stmt)));
}

// The server could not prepare the statement again for this run (its
// tables changed under it more often than it retries): nothing ran.
constexpr unsigned int kNeedReprepare = 1615;  // ER_NEED_REPREPARE

// Closes a kept statement that failed before it ran, so that the next call
// prepares it afresh.
void forget(SqlConnection& c, const QString& sql)
{
    const QMutexLocker lock(&keptMutex());
    const auto it = kept().find(&c);
    if (it == kept().end())
        return;
    Statement* s = it->bySql.take(sql);
    if (!s)
        return;
    it->order.erase(std::find(it->order.begin(), it->order.end(), sql));
    close(s);
}

}  // namespace

PreparedOutcome RunPrepared(SqlConnection& c, const QString& sql, const BoundValues& values, PreparedResult& out,
                            QSqlError& error)
{
    error = QSqlError();
    out = PreparedResult();
    if (!c.isConnected())
        return PreparedOutcome::NotPrepared;
    MYSQL* mysql = sessionHandle(c);
    if (!mysql)
        return PreparedOutcome::NotPrepared;

    // The statement is used on the connection's own thread only; the lock
    // guards the table of all connections.
    Statement* s = nullptr;
    {
        const QMutexLocker lock(&keptMutex());
        Kept& k = kept()[&c];
        if (k.mysql != mysql || k.session != c.connectionId()) {
            closeAll(k);
            k.mysql = mysql;
            k.session = c.connectionId();
        }
        s = k.bySql.value(sql, nullptr);
    }
    if (!s) {
        if (c.monitor)
            c.monitor(sql);
        MYSQL_STMT* stmt = mysql_stmt_init(mysql);
        if (!stmt)
            return PreparedOutcome::NotPrepared;
        const QByteArray text = sql.toUtf8();
        if (mysql_stmt_prepare(stmt, text.constData(), static_cast<unsigned long>(text.size())) != 0
            || mysql_stmt_param_count(stmt) != static_cast<unsigned long>(values.size())) {
            mysql_stmt_close(stmt);
            return PreparedOutcome::NotPrepared;
        }
        s = new Statement;
        s->stmt = stmt;
        const QMutexLocker lock(&keptMutex());
        Kept& k = kept()[&c];
        if (k.order.size() >= static_cast<size_t>(kKeptPerConnection)) {
            close(k.bySql.take(k.order.front()));
            k.order.pop_front();
        }
        k.bySql.insert(sql, s);
        k.order.push_back(sql);
    } else if (s->binds.size() != values.places().size()) {
        return PreparedOutcome::NotPrepared;
    }

    if (c.monitor)
        c.monitor(sql);
    // Binding is the client library's alone: a failure there, like a
    // statement the server could not prepare again, has run nothing, and
    // the caller may send the text instead.
    if (!s->fill(values) && !s->bind(values)) {
        forget(c, sql);
        return PreparedOutcome::NotPrepared;
    }
    if (mysql_stmt_execute(s->stmt) != 0) {
        if (mysql_stmt_errno(s->stmt) == kNeedReprepare) {
            forget(c, sql);
            return PreparedOutcome::NotPrepared;
        }
        error = statementError(s->stmt);
        // lastError() and onError get the reason as for a statement of the
        // connection's own; a lost session is remembered to be ended, a new
        // one opened and nothing sent again.
        c.writeEnded(error);
        return PreparedOutcome::Failed;
    }
    c.writeEnded(QSqlError());
    out.insertId = static_cast<qint64>(mysql_stmt_insert_id(s->stmt));
    out.affectedRows = static_cast<qint64>(mysql_stmt_affected_rows(s->stmt));
    return PreparedOutcome::Done;
}

void ForgetPrepared(SqlConnection& c)
{
    const QMutexLocker lock(&keptMutex());
    auto it = kept().find(&c);
    if (it == kept().end())
        return;
    closeAll(*it);
    kept().erase(it);
}

}  // namespace zdb
