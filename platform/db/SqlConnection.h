#pragma once
// One MariaDB connection over Qt's MySQL driver: compressed protocol,
// several statements per round trip, reconnect-and-re-execute after a lost
// connection, connection-safe quoting and a statement monitor.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <stdexcept>

namespace zdb {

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

struct ConnectionSettings {
    QString host = QStringLiteral("localhost");
    int port = 3306;
    QString user = QStringLiteral("root");
    QString password;
    QString database;
    int connectTimeoutSeconds = 60;
    bool compress = true;
};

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
    // Statement monitor: called with every statement text executed while on.
    std::function<void(const QString& sql)> monitor;

    bool connect();          // false and lastError() when the server refused
    void disconnect();
    bool isConnected() const;
    QSqlError lastError() const { return lastError_; }
    QSqlDatabase database() const;

    // Connection-safe quoting: the value in single quotes, escaped by the
    // client library for this connection's character set. NULL for a null
    // QString. Connects first when needed.
    QString quote(const QString& value);

    // Runs one round trip of SQL text (one or several statements) and hands
    // the query to `consume` while its results are pending. A statement that
    // fails because the connection was lost is logged, the connection is
    // re-opened and the text run once more, unless a transaction was open
    // (its work is gone on the server, so the caller must start again).
    // Returns false with lastError() on failure.
    bool run(const QString& sql, const std::function<bool(QSqlQuery&)>& consume = {});

    // Transactions, tracked here because the driver cannot tell.
    bool inTransaction() const { return inTransaction_; }
    bool startTransaction();
    bool commit();
    bool rollback();

    static bool isConnectionLost(const QSqlError& e);

private:
    bool openDatabase();
    bool runOnce(const QString& sql, const std::function<bool(QSqlQuery&)>& consume);
    void fail(const QSqlError& e);

    QString name_;
    ConnectionSettings settings_;
    QSqlError lastError_;
    bool inTransaction_ = false;
};

}  // namespace zdb
