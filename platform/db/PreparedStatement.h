#pragma once
// Statements prepared on the server and kept for the session, run with their
// values bound in the client library's binary form: the server neither
// parses the statement nor reads its values from text at each run. For a
// statement sent again and again with other values (one loan's schedule
// rows at a time), on the session of a SqlConnection, inside whatever
// transaction that connection has open.

#include "platform/db/SqlConnection.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QLatin1StringView>
#include <QSqlError>
#include <QString>

#include <vector>

namespace zdb {

// The values of a statement's places, in place order.
class BoundValues {
public:
    enum class Kind : unsigned char { Null, Int, Text, Decimal, Date };
    struct Place {
        Kind kind = Kind::Null;
        qint64 number = 0;     // Int; Date: yyyymmdd
        qsizetype offset = 0;  // Text, Decimal: their bytes in bytes()
        qsizetype length = 0;
    };

    void reserve(qsizetype places, qsizetype bytes);
    void addNull();
    void addInt(qint64 value);
    void addText(const QString& value);  // as UTF-8, the session's character set
    void addUtf8(QByteArrayView utf8);    // text already in UTF-8
    // The exact decimal text of a DECIMAL value ("-1250.50"): it is stored as
    // a literal of that text would be.
    void addDecimal(QLatin1StringView text);
    // A valid date of the years 1 to 9999 (a null date is NULL); false, and
    // nothing added, for any other.
    bool addDate(const QDate& date);

    qsizetype size() const { return static_cast<qsizetype>(places_.size()); }
    const std::vector<Place>& places() const { return places_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    std::vector<Place> places_;
    QByteArray bytes_;
};

struct PreparedResult {
    qint64 insertId = 0;      // the first identifier the statement drew, as LAST_INSERT_ID
    qint64 affectedRows = 0;
};

// How RunPrepared ended.
enum class PreparedOutcome {
    Done,
    // The server would not prepare the statement, or not again for this run
    // (or the session is not one of the MariaDB client library): nothing was
    // run, the caller may send the statement as text instead.
    NotPrepared,
    // The statement failed; `error` holds the server's reason, worded as the
    // driver words a failed statement of text (and so lastError()).
    Failed,
};

// Runs `sql`, one statement with `?` places (no result set), with `values`.
// The statement is prepared once per session and kept (a few dozen per
// connection at most; beyond that the oldest are closed); a new session
// prepares again. The connection's monitor sees the text at every run, and
// its lastError() and onError hook the reason of a failure. A lost
// connection is handled as run() handles it for a write: reported, the
// session remembered to be ended, a new one opened, nothing sent again.
PreparedOutcome RunPrepared(SqlConnection& c, const QString& sql, const BoundValues& values, PreparedResult& out,
                            QSqlError& error);

// Closes the statements kept for the connection (before it goes away).
void ForgetPrepared(SqlConnection& c);

}  // namespace zdb
