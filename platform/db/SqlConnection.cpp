#include "platform/db/SqlConnection.h"

#include <QSqlDriver>
#include <QSqlField>

namespace zdb {

namespace {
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

bool SqlConnection::isConnected() const
{
    return QSqlDatabase::contains(name_) && database().isOpen();
}

bool SqlConnection::openDatabase()
{
    if (beforeConnect)
        beforeConnect(*this);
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
    if (settings_.compress)
        options << QStringLiteral("CLIENT_COMPRESS");
    db.setConnectOptions(options.join(u';'));
    // DECIMAL columns arrive as text, never through double.
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    inTransaction_ = false;
    if (!db.open()) {
        fail(db.lastError());
        return false;
    }
    lastError_ = QSqlError();
    return true;
}

bool SqlConnection::connect() { return openDatabase(); }

void SqlConnection::disconnect()
{
    if (QSqlDatabase::contains(name_)) {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    inTransaction_ = false;
}

void SqlConnection::fail(const QSqlError& e)
{
    lastError_ = e;
    if (onError)
        onError(*this, e.databaseText().isEmpty() ? e.text() : e.databaseText());
}

QString SqlConnection::quote(const QString& value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (!isConnected())
        connect();
    QSqlField field(QStringLiteral("v"), QMetaType(QMetaType::QString));
    field.setValue(value);
    if (isConnected())
        return database().driver()->formatValue(field);
    // Without a connection nothing can be sent anyway; escape by the rules of
    // the server's default (no NO_BACKSLASH_ESCAPES) mode.
    QString escaped;
    escaped.reserve(value.size() + 2);
    for (QChar c : value) {
        switch (c.unicode()) {
        case 0: escaped += QStringLiteral("\\0"); break;
        case '\n': escaped += QStringLiteral("\\n"); break;
        case '\r': escaped += QStringLiteral("\\r"); break;
        case 26: escaped += QStringLiteral("\\Z"); break;
        case '\\': escaped += QStringLiteral("\\\\"); break;
        case '\'': escaped += QStringLiteral("\\'"); break;
        case '"': escaped += QStringLiteral("\\\""); break;
        default: escaped += c;
        }
    }
    return u'\'' + escaped + u'\'';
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

bool SqlConnection::run(const QString& sql, const std::function<bool(QSqlQuery&)>& consume)
{
    if (!isConnected() && !connect())
        return false;
    if (runOnce(sql, consume))
        return true;
    const QSqlError first = lastError_;
    if (!isConnectionLost(first)) {
        fail(first);
        return false;
    }
    const bool hadTransaction = inTransaction_;
    if (onConnectionLost)
        onConnectionLost(*this);
    if (!openDatabase())
        return false;
    if (hadTransaction) {
        // The server rolled the open transaction back with the session.
        fail(first);
        return false;
    }
    if (runOnce(sql, consume))
        return true;
    fail(lastError_);
    return false;
}

bool SqlConnection::startTransaction()
{
    if (!run(QStringLiteral("START TRANSACTION")))
        return false;
    inTransaction_ = true;
    return true;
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
    return run(QStringLiteral("ROLLBACK"));
}

}  // namespace zdb
