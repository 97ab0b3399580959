#include "platform/db/SqlConnection.h"

#include "platform/db/PreparedStatement.h"
#include "platform/db/SqlScript.h"
#include "platform/db/SqlText.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QVariant>
#include <QThread>
#include <QTimeZone>

#include <mysql.h>

#include <algorithm>
#include <malloc.h>
#include <mutex>

namespace zdb {

namespace {
// The compressed protocol runs zlib's one-shot compress and uncompress on
// every packet; each call takes about 270 KB of working memory and gives it
// back. Under the allocator's defaults that memory sits at the top of the
// heap, so every packet shrinks the heap (a system call and cross-CPU TLB
// flushes) and the next one faults fresh zeroed pages in again: most of a
// save's client CPU, and more the busier the machine. A trim threshold well
// above that size, and a fixed mmap threshold above it too (the allocator's
// sliding threshold would otherwise map and unmap such blocks), keep the
// memory in the process for the next packet. Asked once, before the first
// compressed session opens, and only by programs that use one.
void keepCompressionWorkingMemory()
{
    static std::once_flag once;
    std::call_once(once, [] {
        constexpr int kKeepBytes = 64 * 1024 * 1024;
        constexpr int kMapAboveBytes = 32 * 1024 * 1024;
        mallopt(M_TRIM_THRESHOLD, kKeepBytes);
        mallopt(M_MMAP_THRESHOLD, kMapAboveBytes);
    });
}

// Client and server error numbers that mean the session is gone.
bool lostCode(int code)
{
    switch (code) {
    case 2006:  // CR_SERVER_GONE_ERROR
    case 2013:  // CR_SERVER_LOST
    case 2055:  // CR_SERVER_LOST_EXTENDED
    case 1927:  // ER_CONNECTION_KILLED
    case 4031:  // ER_CLIENT_INTERACTION_TIMEOUT
        return true;
    default:
        return false;
    }
}

// How long a reconnect waits for the killed old session to leave the server
// (a long transaction takes a while to roll back).
constexpr int kLostSessionWaitMs = 15000;
constexpr int kLostSessionPollMs = 20;

// The first word of a statement, past blanks and comments; empty when the
// statement opens with a literal or with an executable comment (/*! ... */),
// which may hide anything.
QString firstKeyword(const QString& statement)
{
    QString word;
    bool decided = false;
    sqltext::walk(
        statement,
        [&](const QString& code) {
            const QString t = code.trimmed();
            if (decided || t.isEmpty())
                return;
            decided = true;
            qsizetype j = 0;
            while (j < t.size() && t[j].isLetter())
                ++j;
            word = t.left(j).toUpper();
        },
        [&](const QString& other) {
            const bool plainComment = other.startsWith(u'#') || other.startsWith(QLatin1String("--"))
                || (other.startsWith(QLatin1String("/*")) && !other.startsWith(QLatin1String("/*!")));
            if (!plainComment)
                decided = true;
        });
    return word;
}
}  // namespace

SqlConnection::SqlConnection(QString name) : name_(std::move(name)) {}

SqlConnection::~SqlConnection()
{
    disconnect();
    if (QSqlDatabase::contains(name_))
        QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase SqlConnection::database() const { return QSqlDatabase::database(name_, false); }

bool SqlConnection::isConnectionLost(const QSqlError& e)
{
    return e.isValid() && lostCode(e.nativeErrorCode().toInt());
}

bool SqlConnection::isRepeatable(const QString& sql)
{
    const QStringList statements = splitStatements(sql);
    if (statements.isEmpty())
        return false;
    for (const QString& s : statements) {
        const QString word = firstKeyword(s);
        if (word == QLatin1String("START") || word == QLatin1String("BEGIN"))
            continue;  // opening a transaction on the new session changes nothing
        if (word != QLatin1String("SELECT") && word != QLatin1String("SHOW") && word != QLatin1String("DESCRIBE")
            && word != QLatin1String("DESC") && word != QLatin1String("EXPLAIN"))
            return false;
        // A SELECT that writes a file is not a plain read.
        if (s.contains(QLatin1String("OUTFILE"), Qt::CaseInsensitive)
            || s.contains(QLatin1String("DUMPFILE"), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool SqlConnection::isConnected() const
{
    return QSqlDatabase::contains(name_) && database().isOpen();
}

bool SqlConnection::openDatabase()
{
    if (beforeConnect)
        beforeConnect(*this);
    // Statements prepared on the session go with it.
    ForgetPrepared(*this);
    QSqlDatabase db = QSqlDatabase::contains(name_) ? QSqlDatabase::database(name_, false)
                                                    : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
    if (db.isOpen())
        db.close();
    db.setHostName(settings_.host);
    db.setPort(settings_.port);
    db.setUserName(settings_.user);
    db.setPassword(settings_.password);
    db.setDatabaseName(settings_.database);
    QStringList options;
    // The driver always asks for several statements per round trip.
    options << QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(settings_.connectTimeoutSeconds);
    if (settings_.readTimeoutSeconds > 0)
        options << QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(settings_.readTimeoutSeconds)
                << QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(settings_.readTimeoutSeconds);
    if (settings_.compress) {
        keepCompressionWorkingMemory();
        options << QStringLiteral("CLIENT_COMPRESS");
    }
    db.setConnectOptions(options.join(u';'));
    // DECIMAL columns arrive as text, never through double.
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    inTransaction_ = false;
    connectionId_ = 0;
    sessionHost_.clear();
    if (!db.open()) {
        fail(db.lastError());
        return false;
    }
    refuseLocalFiles(db);
    if (!startSession()) {
        const QSqlError e = lastError_;
        db.close();
        fail(e);
        return false;
    }
    lastError_ = QSqlError();
    endLostSession();
    if (!settings_.multiStatements && !refuseMultiStatements(db)) {
        const QSqlError e(QStringLiteral("The session could not be restricted to one statement per round trip"), {},
                          QSqlError::ConnectionError);
        db.close();
        fail(e);
        return false;
    }
    return true;
}

bool SqlConnection::refuseMultiStatements(const QSqlDatabase& db)
{
    // The driver asks for several statements per round trip at every open;
    // the session option switches that off on the server for this session.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
        return false;
    MYSQL* mysql = *static_cast<MYSQL* const*>(handle.constData());
    return mysql && mysql_set_server_option(mysql, MYSQL_OPTION_MULTI_STATEMENTS_OFF) == 0;
}

void SqlConnection::refuseLocalFiles(const QSqlDatabase& db)
{
    // The client library offers the server local files by default: a server
    // (or a statement slipped into one) could then read any file this
    // workstation's user can read with LOAD DATA LOCAL INFILE. Switched off
    // on the session's handle, so the library refuses such a request.
    const QVariant handle = db.driver()->handle();
    // The driver names the handle's type by the client library's struct.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
        return;
    MYSQL* mysql = *static_cast<MYSQL* const*>(handle.constData());
    if (!mysql)
        return;
    const unsigned int off = 0;
    mysql_options(mysql, MYSQL_OPT_LOCAL_INFILE, &off);
}

QString sessionTimeZoneExpression(const QString& zone)
{
    const QString name = zone.trimmed();
    if (name.isEmpty())
        return QString();
    // Only the characters of zone names and offsets: the setting never
    // changes what the statement does.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_+:/-]{1,64}$"));
    if (!plain.match(name).hasMatch())
        return QString();
    if (name.startsWith(u'+') || name.startsWith(u'-'))
        return u'\'' + name + u'\'';
    QString offset = QStringLiteral("@@session.time_zone");
    const QTimeZone tz(name.toLatin1());
    if (tz.isValid()) {
        const int seconds = tz.offsetFromUtc(QDateTime::currentDateTimeUtc());
        const int minutes = qAbs(seconds) / 60;
        offset = QStringLiteral("'%1%2:%3'")
                     .arg(seconds < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                     .arg(minutes / 60, 2, 10, QChar(u'0'))
                     .arg(minutes % 60, 2, 10, QChar(u'0'));
    }
    // CONVERT_TZ gives NULL for a zone the server does not know, and needs
    // no right on the server's own schema.
    return QStringLiteral("IF(CONVERT_TZ('2000-01-01 00:00:00', '%1', '+00:00') IS NULL, %2, '%1')").arg(name, offset);
}

namespace {
std::mutex g_clockMutex;
QDateTime g_sessionClock;
}  // namespace

void SetSessionClock(const QDateTime& instant)
{
    const std::lock_guard<std::mutex> hold(g_clockMutex);
    g_sessionClock = instant;
}

QDateTime SessionClock()
{
    const std::lock_guard<std::mutex> hold(g_clockMutex);
    return g_sessionClock;
}

bool SqlConnection::startSession()
{
    // One round trip: our SQL mode and character set (quote() escapes for
    // exactly these), the bank's time zone, and the session's identity for
    // endLostSession().
    const QString zone = sessionTimeZoneExpression(settings_.timeZone);
    const QDateTime clock = SessionClock();
    const QString sql = QStringLiteral(
        "SET SESSION sql_mode='%1', NAMES utf8mb4%2%3%4; "
        "SELECT ID, HOST FROM information_schema.PROCESSLIST WHERE ID = CONNECTION_ID()")
                            .arg(QLatin1String(kSessionSqlMode),
                                 zone.isEmpty() ? QString() : QStringLiteral(", time_zone = ") + zone,
                                 clock.isValid() ? QStringLiteral(", timestamp = %1").arg(clock.toSecsSinceEpoch()) : QString(),
                                 settings_.sessionVariables.isEmpty() ? QString() : QStringLiteral(", ") + settings_.sessionVariables);
    return runOnce(sql, [this](QSqlQuery& q) {
        if (!q.nextResult() || !q.next())
            return false;
        connectionId_ = q.value(0).toLongLong();
        sessionHost_ = q.value(1).toString();
        return connectionId_ > 0;
    });
}

bool SqlConnection::connect() { return openDatabase(); }

void SqlConnection::disconnect()
{
    ForgetPrepared(*this);
    if (QSqlDatabase::contains(name_)) {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    inTransaction_ = false;
    connectionId_ = 0;
    sessionHost_.clear();
}

void SqlConnection::fail(const QSqlError& e)
{
    lastError_ = e;
    if (onError)
        onError(*this, errorMessage(e));
}

QString SqlConnection::quote(const QString& value) const
{
    if (value.isNull())
        return QStringLiteral("NULL");
    // The escapes of the server's string literals with backslash escapes on
    // (our SQL mode) in utf8mb4, where no character's bytes can hide a quote
    // or a backslash: what the client library's escaping does, locally.
    QString escaped;
    escaped.reserve(value.size() + 2);
    escaped += u'\'';
    for (QChar c : value) {
        switch (c.unicode()) {
        case 0: escaped += QLatin1String("\\0"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case 26: escaped += QLatin1String("\\Z"); break;
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\'': escaped += QLatin1String("\\'"); break;
        case '"': escaped += QLatin1String("\\\""); break;
        default: escaped += c;
        }
    }
    escaped += u'\'';
    return escaped;
}

bool SqlConnection::runOnce(const QString& sql, const std::function<bool(QSqlQuery&)>& consume)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (monitor)
        monitor(sql);
    bool ok = q.exec(sql);
    if (ok && consume)
        ok = consume(q);
    // Walk every remaining result: with several statements in one round trip
    // the failure of a later one is only reported when its result is reached.
    if (ok) {
        while (q.nextResult()) {
        }
        if (q.lastError().isValid())
            ok = false;
    }
    if (!ok) {
        lastError_ = q.lastError();
        return false;
    }
    lastError_ = QSqlError();
    return true;
}

void SqlConnection::connectionBroke()
{
    // Remember the broken session until it is known to have ended on the server.
    if (connectionId_ > 0)
        adoptLostSessions({LostSession{connectionId_, sessionHost_}});
    connectionId_ = 0;
    if (onConnectionLost)
        onConnectionLost(*this);
}

// After a failed statement: true when the session was lost and a new one is
// open (the caller decides whether to send again or report); otherwise the
// failure has been reported, and false.
bool SqlConnection::reopenAfter(const QSqlError& e)
{
    if (!isConnectionLost(e)) {
        fail(e);
        return false;
    }
    connectionBroke();
    if (!openDatabase()) {
        // What the caller needs to know is that its statement was lost; the
        // failed reconnect has been reported to onError.
        lastError_ = e;
        return false;
    }
    return true;
}

void SqlConnection::writeEnded(const QSqlError& e)
{
    if (!e.isValid())
        lastError_ = QSqlError();
    else if (reopenAfter(e))
        fail(e);
}

bool SqlConnection::run(const QString& sql, const std::function<bool(QSqlQuery&)>& consume)
{
    if (!isConnected() && !connect())
        return false;
    if (runOnce(sql, consume))
        return true;
    const QSqlError first = lastError_;
    const bool hadTransaction = inTransaction_;
    if (!reopenAfter(first))
        return false;
    // A transaction went with the session (the caller must start again); a
    // write may have been applied before the reply was lost: sending it
    // again could apply it twice, so only reads are repeated.
    if (hadTransaction || !isRepeatable(sql)) {
        fail(first);
        return false;
    }
    if (runOnce(sql, consume))
        return true;
    fail(lastError_);
    return false;
}

bool SqlConnection::endLostSession()
{
    if (lostSessions_.isEmpty())
        return true;
    if (!isConnected())
        return false;
    auto count = [&](const QString& sql, bool& ok) {
        qint64 n = -1;
        ok = runOnce(sql, [&](QSqlQuery& q) {
            if (!q.next())
                return false;
            n = q.value(0).toLongLong();
            return true;
        });
        return n;
    };
    while (!lostSessions_.isEmpty()) {
        const LostSession& lost = lostSessions_.first();
        const QString id = QString::number(lost.id);
        // Only that very session: the same id and the same client address.
        // After a server restart the id may belong to somebody else's session.
        const QString match =
            QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1 AND HOST = %2")
                .arg(id, quote(lost.host));
        bool ok = false;
        if (count(match, ok) > 0) {
            // Refused when the session ended in the meantime (unknown thread
            // id): the process list says so below.
            runOnce(QStringLiteral("KILL CONNECTION ") + id, {});
            QDeadlineTimer deadline(kLostSessionWaitMs);
            while (count(match, ok) != 0) {
                if (!ok || deadline.hasExpired())
                    return false;
                QThread::msleep(kLostSessionPollMs);
            }
        } else if (!ok) {
            return false;
        }
        lostSessions_.removeFirst();
    }
    lastError_ = QSqlError();
    return true;
}

QVector<SqlConnection::LostSession> SqlConnection::takeLostSessions()
{
    QVector<LostSession> out;
    out.swap(lostSessions_);
    return out;
}

void SqlConnection::adoptLostSessions(const QVector<LostSession>& sessions)
{
    for (const LostSession& s : sessions) {
        const bool known = std::any_of(lostSessions_.cbegin(), lostSessions_.cend(),
                                       [&](const LostSession& l) { return l.id == s.id && l.host == s.host; });
        if (s.id > 0 && !known)
            lostSessions_ << s;
    }
}

bool SqlConnection::startTransaction()
{
    if (!run(QStringLiteral("START TRANSACTION")))
        return false;
    inTransaction_ = true;
    return true;
}

bool SqlConnection::startTransaction(const QString& sql, const std::function<bool(QSqlQuery&)>& consume)
{
    // The first result is the START's own, which has no rows.
    if (run(QStringLiteral("START TRANSACTION;\r\n") + sql,
            [&](QSqlQuery& q) { return q.nextResult() && (!consume || consume(q)); })) {
        inTransaction_ = true;
        return true;
    }
    // The START may have run before the failure: closed again.
    const QSqlError e = lastError_;
    if (isConnected())
        runOnce(QStringLiteral("ROLLBACK"), {});
    lastError_ = e;
    return false;
}

bool SqlConnection::commit()
{
    const bool ok = run(QStringLiteral("COMMIT"));
    if (ok || !isConnected())
        inTransaction_ = false;
    return ok;
}

bool SqlConnection::rollback()
{
    inTransaction_ = false;
    if (!isConnected())
        return true;  // nothing to roll back: the server dropped it with the session
    // A lost session takes its transaction with it (ended on the server at
    // the reconnect): rolled back all the same.
    return run(QStringLiteral("ROLLBACK")) || isConnectionLost(lastError_);
}

}  // namespace zdb
