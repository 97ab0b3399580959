#pragma once
// One MariaDB connection over Qt's MySQL driver: compressed protocol,
// several statements per round trip, reconnection after a lost connection,
// connection-safe quoting and a statement monitor.

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVector>
#include <functional>
#include <stdexcept>

namespace zdb {

struct ScriptResult;
class SqlConnection;
ScriptResult runScript(SqlConnection& connection, const QString& script);

// A database error raised to the caller (read routines, scripts' callers).
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, int code = 0, QString sql = {})
        : std::runtime_error(message.toStdString()), message_(message), code_(code), sql_(std::move(sql)) {}
    const QString& message() const { return message_; }
    int code() const { return code_; }
    const QString& sql() const { return sql_; }
private:
    QString message_;
    int code_;
    QString sql_;
};

// The server's message of an error (the driver's text when the server gave
// none): what callers show and log.
inline QString errorMessage(const QSqlError& e) { return e.databaseText().isEmpty() ? e.text() : e.databaseText(); }

struct ConnectionSettings {
    QString host = QStringLiteral("localhost");
    int port = 3306;
    QString user = QStringLiteral("root");
    QString password;
    QString database;
    int connectTimeoutSeconds = 60;
    // How long one read or write on the socket may wait; 0: as long as it
    // takes. Set only where an answer that does not come must not hold the
    // program (the look-up of a save whose reply was lost): a long report on
    // a session with a timeout would be cut off.
    int readTimeoutSeconds = 0;
    bool compress = true;
    // The session's time zone (an IANA name such as "Asia/Jakarta" or an
    // offset "+07:00"): NOW(), CURTIME() and CURDATE() of the session, and so
    // the server routines that stamp and check times, read the bank's clock
    // whatever the server machine's zone. Empty: the server's own.
    QString timeZone;
    // Several statements in one round trip (the program's scripts and saves
    // rely on it). Off for sessions that run text typed by a user (the SQL
    // consoles): the server then refuses a second statement, so a typed
    // condition or query cannot carry a COMMIT and further writes with it.
    bool multiStatements = true;
    // More session variables, set with the others on every connect and
    // reconnect: assignments as SET takes them ("tx_isolation =
    // 'READ-COMMITTED'"), fixed by the program, never typed by a user.
    QString sessionVariables;
};

// The value the session's time_zone is set to for `zone`: the name itself
// while the server knows it (its time-zone tables are loaded), otherwise the
// zone's present offset from UTC as this machine's zone data gives it (the
// bank's zones keep one offset all year). One SQL expression; empty for an
// empty zone.
QString sessionTimeZoneExpression(const QString& zone);

// A clock that every session of this process reads instead of the server's
// (NOW(), CURDATE(), CURTIME(), and so get_tgl() and get_jam()): each session
// started after the call runs at `instant`, which stands still for it. For
// runs whose result must not depend on the hour at which they start (the
// test run, a rehearsal of a given day); an invalid instant switches it off,
// and sessions read the server's clock again.
void SetSessionClock(const QDateTime& instant);
QDateTime SessionClock();

// The SQL mode every session runs under, whatever the server's default: a
// value that does not fit its column, an invalid or zero date and a division
// by zero in a write are errors, never a silently changed value. Backslash
// escapes stay on, which quote() relies on.
inline constexpr char kSessionSqlMode[] =
    "STRICT_ALL_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION";

class SqlConnection {
public:
    explicit SqlConnection(QString name);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    const QString& name() const { return name_; }
    ConnectionSettings& settings() { return settings_; }
    const ConnectionSettings& settings() const { return settings_; }

    // Called before every connect (also each reconnect) so that the current
    // profile is read again.
    std::function<void(SqlConnection&)> beforeConnect;
    // Called with the server's message on every failed statement or connect;
    // the error still reaches the caller.
    std::function<void(SqlConnection&, const QString& message)> onError;
    // Called when the connection was found lost, before it reconnects.
    std::function<void(SqlConnection&)> onConnectionLost;
    // Statement monitor: called with the text of every round trip sent while on.
    std::function<void(const QString& sql)> monitor;

    // Opens the session with our SQL mode and character set. A session lost
    // before is ended on the server first (see endLostSession). False and
    // lastError() when the server refused. The client never reads a local
    // file for the server (LOAD DATA LOCAL INFILE is refused on every
    // session), whatever the server allows.
    bool connect();
    void disconnect();
    bool isConnected() const;
    QSqlError lastError() const { return lastError_; }
    QSqlDatabase database() const;
    // The server's id of the current session (0 when not connected).
    qint64 connectionId() const { return connectionId_; }

    // Connection-safe quoting: the value in single quotes, escaped for the
    // session's character set (utf8mb4) and SQL mode, both set at connect,
    // so the escaping is exact without asking the server. NULL for a null
    // QString. Never connects and never waits.
    QString quote(const QString& value) const;

    // Runs one round trip of SQL text (one or several statements) and hands
    // the query to `consume` while its results are pending. A statement that
    // fails because the connection was lost is logged and the connection
    // re-opened; the text is sent once more only when that cannot apply
    // anything twice: outside a transaction, and only reads (see
    // isRepeatable). Otherwise the failure is reported: the statement may or
    // may not have been applied before the connection broke.
    // Returns false with lastError() on failure.
    bool run(const QString& sql, const std::function<bool(QSqlQuery&)>& consume = {});
    // The end of a write sent on this session other than through run() (a
    // statement prepared on the server), `e` its error or none: handled as
    // run() ends a write of its own. Without an error lastError() is
    // cleared; a failure goes to lastError() and onError, and a lost session
    // is remembered, a new one opened, nothing sent again.
    void writeEnded(const QSqlError& e);

    // Transactions, tracked here because the driver cannot tell.
    bool inTransaction() const { return inTransaction_; }
    bool startTransaction();
    // Opens a transaction and runs `sql` (reads: a row taken under its lock
    // and what is read after it) in it, in the same round trip; `consume`
    // gets the results of `sql` as with run(). When either fails, false with
    // lastError(), and no transaction is left open.
    bool startTransaction(const QString& sql, const std::function<bool(QSqlQuery&)>& consume);
    bool commit();
    bool rollback();

    // After a lost connection the server may still run the old session (its
    // last statement, even its COMMIT, may still be on the way). This kills
    // that session (a user may kill his own sessions) and waits until it has
    // left the process list, so that it can no longer change anything. True
    // when no lost session is left; false when it could not be made sure
    // (it is tried again at the next call or connect). Every session lost
    // since the last success is ended, not only the latest: after repeated
    // faults the one still holding a save may be an older one.
    bool endLostSession();

    // A server session of this connection that broke and may still be
    // running on the server.
    struct LostSession {
        qint64 id = 0;
        QString host;
    };
    // Hands the lost sessions over to another connection to the same server
    // (a fresh one that looks up what they did), or takes them back.
    QVector<LostSession> takeLostSessions();
    void adoptLostSessions(const QVector<LostSession>& sessions);

    static bool isConnectionLost(const QSqlError& e);
    // True when every statement of `sql` only reads (SELECT, SHOW, DESCRIBE,
    // EXPLAIN) or opens a transaction, so sending it again changes nothing. (A SELECT of a function
    // that draws a number draws another one: a gap in the numbers, never a
    // booking applied twice.)
    static bool isRepeatable(const QString& sql);

private:
    // Scripts end or join transactions inside one round trip.
    friend ScriptResult runScript(SqlConnection& connection, const QString& script);

    bool openDatabase();
    static void refuseLocalFiles(const QSqlDatabase& db);
    static bool refuseMultiStatements(const QSqlDatabase& db);
    bool startSession();
    bool runOnce(const QString& sql, const std::function<bool(QSqlQuery&)>& consume);
    void fail(const QSqlError& e);
    void connectionBroke();
    bool reopenAfter(const QSqlError& e);

    QString name_;
    ConnectionSettings settings_;
    QSqlError lastError_;
    bool inTransaction_ = false;
    // The session as the server's process list shows it: id and client
    // address (host:port), which tells it apart from a later session that
    // got the same id after a server restart.
    qint64 connectionId_ = 0;
    QString sessionHost_;
    QVector<LostSession> lostSessions_;
};

// Rolls back, when it leaves its scope, a transaction still open on the
// connection: a return or an exception between the start and the commit
// leaves nothing half-written behind.
struct RollbackOpenTransaction {
    SqlConnection& c;
    ~RollbackOpenTransaction()
    {
        if (c.inTransaction())
            c.rollback();
    }
};

}  // namespace zdb
