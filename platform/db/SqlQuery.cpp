/*
 * Turns an SQL text with `&name` macros and `:name` parameters into one finished statement text,
 * sends it over a SqlConnection and keeps a copy of the result in memory. run() closes the
 * previous result, expands the macros, then fills in the parameters, so a macro's value may itself
 * contain parameters. The rows are copied while the connection's query is pending and become the
 * object's own once the whole run has succeeded; the field readers then work on that copy at the
 * current row, without the server. Setting a new text or macro drops the held result, while a new
 * parameter value leaves it in place until the next run.
 */
#include "platform/db/SqlQuery.h"

#include "platform/db/SqlText.h"
#include "platform/money/Amount.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <mysql.h>

namespace zdb {

namespace {

// Calls `onCode` for every stretch outside quotes and comments and keeps
// the rest as it is, so that macro and parameter markers inside literals
// stay text.
template <typename F>
QString rewriteOutsideLiterals(const QString& sql, F onCode)
{
    // Both callbacks append to the same string, so the result keeps the order in which the walk
    // hands over its pieces. `onCode` sees one stretch at a time and cannot look at what stands in
    // a literal or comment beside it.
    QString out;
    out.reserve(sql.size());
    sqltext::walk(
        sql, [&](const QString& code) { out += onCode(code); }, [&](const QString& other) { out += other; });
    return out;
}

// Reads exactly `n` digits, so the text needs no terminator: "07" gives 0, then 0 * 10 + 7 = 7. A
// character that is no digit gives -1, which as a month, day, hour, minute or second makes the
// date or time built from it invalid.
int digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// One value of a row as the driver gives it: of the field's type, NULL as a
// null of that type, DECIMAL as its exact text.
QVariant nativeValue(QMetaType type, const char* v, unsigned long length)
{
    // SQL NULL comes as a null pointer, an empty string as a pointer with length 0. The typed null
    // returned here is still a valid QVariant, which keeps it apart from the invalid one that the
    // date-and-time case below returns.
    if (!v)
        return QVariant(type);
    // Wraps the bytes without copying them, which is enough for a number converted at once. The
    // QByteArray case below makes a real copy instead, because its value outlives the client
    // library's buffer.
    const auto bytes = [&] { return QByteArray::fromRawData(v, qsizetype(length)); };
    switch (type.id()) {
    case QMetaType::LongLong: return QVariant(bytes().toLongLong());
    case QMetaType::ULongLong: return QVariant(bytes().toULongLong());
    case QMetaType::Char: case QMetaType::Short: case QMetaType::Int: return QVariant(bytes().toInt());
    case QMetaType::UChar: case QMetaType::UShort: case QMetaType::UInt: return QVariant(bytes().toUInt());
    case QMetaType::QByteArray: return QVariant(QByteArray(v, qsizetype(length)));
    case QMetaType::QDate:
        // The server's "yyyy-MM-dd" read at once; anything else (a zero date)
        // as the driver reads it.
        if (length == 10 && v[4] == '-' && v[7] == '-') {
            // The length and the dashes do not prove a real date: "2024-02-30" passes both but is
            // not valid here, so it falls through to the slower reading, which yields a null
            // QDate.
            const QDate d(digits(v, 4), digits(v + 5, 2), digits(v + 8, 2));
            if (d.isValid())
                return QVariant(d);
        }
        return length == 0 ? QVariant(QDate()) : QVariant(QDate::fromString(QString::fromUtf8(v, qsizetype(length)), Qt::ISODate));
    // A plain "yyyy-MM-dd HH:mm:ss" is exactly 19 characters. For any other form the invalid
    // QVariant returned is a signal to readBufferedRows, which then parses the text itself.
    case QMetaType::QDateTime:
        if (length == 19 && v[4] == '-' && v[7] == '-' && v[10] == ' ' && v[13] == ':' && v[16] == ':') {
            const QDate d(digits(v, 4), digits(v + 5, 2), digits(v + 8, 2));
            const QTime t(digits(v + 11, 2), digits(v + 14, 2), digits(v + 17, 2));
            if (d.isValid() && t.isValid())
                return QVariant(QDateTime(d, t));
        }
        return QVariant();  // read by the driver
    case QMetaType::QTime:
        return length == 0 ? QVariant(QTime()) : QVariant(QTime::fromString(QString::fromUtf8(v, qsizetype(length)), Qt::ISODate));
    default: return QVariant(QString::fromUtf8(v, qsizetype(length)));
    }
}

// The rows of the query's current result read straight from the client
// library's buffer, where the driver holds the whole result already: the
// same values as its own reading gives, without its detour through a
// QString per value. False (nothing read) where the result is not one the
// driver buffered this way, or holds a type read only by the driver.
bool readBufferedRows(QSqlQuery& q, const QSqlRecord& rec, QVector<QVector<QVariant>>& rows)
{
    // Every refusal in this function comes before the first row is fetched. Fetching moves the
    // position in the driver's own result, so a later refusal would make the caller's fallback
    // loop miss rows. High precision is required because nativeValue hands DECIMAL over as text.
    if (!q.result() || q.numericalPrecisionPolicy() != QSql::HighPrecision)
        return false;
    // The handle is a QVariant holding a raw pointer, and its type name is the check that the cast
    // below is right. A prepared statement has a handle of another type and is refused.
    const QVariant h = q.result()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "MYSQL_RES*") != 0 && qstrcmp(h.typeName(), "st_mysql_res*") != 0))
        return false;
    MYSQL_RES* res = *static_cast<MYSQL_RES* const*>(h.constData());
    const int n = rec.count();
    // The driver's record and the library's fields are matched by position below, so their counts
    // must agree.
    if (!res || int(mysql_num_fields(res)) != n)
        return false;
    const MYSQL_FIELD* fields = mysql_fetch_fields(res);
    QVector<QMetaType> types(n);
    for (int i = 0; i < n; ++i) {
        types[i] = rec.field(i).metaType();
        if (fields[i].type == MYSQL_TYPE_BIT)
            return false;
    }
    // A value the same as the row before's in its column (an office, a
    // date stamped by one statement) is that value again, shared: no second
    // text and no second date-and-time reckoning (each of which asks the
    // system for its time zone).
    std::vector<std::string> before(static_cast<std::size_t>(n));
    // `before` holds the raw bytes and `last` the converted value of the latest non-NULL entry in
    // each column; `known` says whether the row just above had one. If a column brings
    // "2024-01-05" twice in a row, the second takes the QVariant of the first.
    std::vector<bool> known(static_cast<std::size_t>(n), false);
    QVector<QVariant> last(n);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        // The lengths belong to the row just fetched and must be asked for again after each fetch.
        // They are needed because a binary value may contain zero bytes.
        const unsigned long* lengths = mysql_fetch_lengths(res);
        QVector<QVariant> out(n);
        for (int i = 0; i < n; ++i) {
            const std::size_t k = std::size_t(i);
            if (row[i] && known[k] && before[k].size() == lengths[i] && std::memcmp(before[k].data(), row[i], lengths[i]) == 0) {
                out[i] = last[i];
                continue;
            }
            out[i] = nativeValue(types[i], row[i], lengths[i]);
            // A date and time the server wrote otherwise than plainly (a
            // fraction of a second, a zero date): as the driver reads it.
            if (types[i].id() == QMetaType::QDateTime && row[i] && !out[i].isValid()) {
                const QString text = QString::fromUtf8(row[i], qsizetype(lengths[i]));
                out[i] = text.isEmpty() ? QVariant(QDateTime()) : QVariant(QDateTime::fromString(text, Qt::ISODate));
            }
            // After a NULL the next value is converted afresh, even if it equals the one before
            // the NULL.
            known[k] = row[i] != nullptr;
            if (row[i]) {
                before[k].assign(row[i], lengths[i]);
                last[i] = out[i];
            }
        }
        rows.push_back(std::move(out));
    }
    return true;
}

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace

// Replaces each `&name` by the macro's text, looked up in upper case as setMacro stores it; a name
// without a value becomes nothing. The inserted text is not scanned again, so a macro inside a
// macro's value stays as written. In "a &&b" neither ampersand starts a macro: the first has no
// name after it and the second follows another ampersand.
QString expandMacros(const QString& sql, const QHash<QString, QString>& macros)
{
    return rewriteOutsideLiterals(sql, [&](const QString& code) {
        QString out;
        for (qsizetype i = 0; i < code.size();) {
            if (code[i] == u'&' && i + 1 < code.size() && isNameStart(code[i + 1])
                && (i == 0 || code[i - 1] != u'&')) {
                qsizetype j = i + 1;
                while (j < code.size() && isNameChar(code[j])) ++j;
                out += macros.value(code.mid(i + 1, j - i - 1).toUpper());
                i = j;
            } else {
                out += code[i++];
            }
        }
        return out;
    });
}

// Writes a value as SQL text. Numbers go in bare and dates in fixed server formats that do not
// depend on the locale; whatever has no case of its own goes through `quote`, on which the
// escaping rests.
QString sqlLiteral(const QVariant& value, const std::function<QString(const QString&)>& quote)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    // Amount has a type id assigned at run time, which cannot be a case label, so it is tested
    // ahead of the switch. Its own SQL text is used, with no detour through a double.
    if (value.metaType() == QMetaType::fromType<Amount>())
        return value.value<Amount>().toSql();
    switch (value.metaType().id()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
        return value.toString();
    // Seventeen significant digits are enough to read back the same double; 0.1 is written as
    // 0.10000000000000001.
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDate: return u'\'' + value.toDate().toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
    case QMetaType::QDateTime:
        return u'\'' + value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\'';
    case QMetaType::QTime: return u'\'' + value.toTime().toString(QStringLiteral("HH:mm:ss")) + u'\'';
    default: return quote(value.toString());
    }
}

// Fills in the parameters in one pass. With kode = 5, "kode = :kode" becomes "kode = 5". Inserted
// values are not scanned again, so a bound text that contains ":kode" stays text. Names are
// matched with their case, unlike macros.
QString bindParameters(const QString& sql, const QHash<QString, QVariant>& values,
                       const std::function<QString(const QString&)>& quote, QString* missing)
{
    if (values.isEmpty())
        return sql;
    return rewriteOutsideLiterals(sql, [&](const QString& code) {
        QString out;
        for (qsizetype i = 0; i < code.size();) {
            // ":name" but not "::" nor a time literal's "12:30".
            if (code[i] == u':' && i + 1 < code.size() && isNameStart(code[i + 1])
                && (i == 0 || (code[i - 1] != u':' && !code[i - 1].isLetterOrNumber()))) {
                qsizetype j = i + 1;
                while (j < code.size() && isNameChar(code[j])) ++j;
                const QString name = code.mid(i + 1, j - i - 1);
                auto it = values.constFind(name);
                if (it == values.constEnd()) {
                    // Just the first name without a value is reported. Its marker stays in the
                    // text, so finalSql(), which passes no `missing`, still shows where it stands.
                    if (missing && missing->isEmpty()) *missing = name;
                    out += code.mid(i, j - i);
                } else {
                    out += sqlLiteral(*it, quote);
                }
                i = j;
            } else {
                out += code[i++];
            }
        }
        return out;
    });
}

SqlQuery::SqlQuery(SqlConnection* connection, QObject* parent) : QObject(parent), connection_(connection) {}

SqlQuery::SqlQuery(SqlConnection* connection, const QString& sql, QObject* parent)
    : QObject(parent), connection_(connection), sql_(sql) {}

void SqlQuery::setSql(const QString& sql)
{
    close();
    sql_ = sql;
}

void SqlQuery::setMacro(const QString& name, const QString& value)
{
    close();
    macros_.insert(name.toUpper(), value);
}

// The leading colon is optional: ":kode" and "kode" set the same parameter, and a second call
// replaces the value.
void SqlQuery::bindValue(const QString& name, const QVariant& value)
{
    QString key = name;
    if (key.startsWith(u':')) key.remove(0, 1);
    params_.insert(key, value);
}

// Gives the text that run() would send with the present macros and parameters. Without a
// connection there is nothing to quote with, so the parameter markers stay in it.
QString SqlQuery::finalSql() const
{
    const QString expanded = expandMacros(sql_, macros_);
    if (params_.isEmpty() || !connection_)
        return expanded;
    return bindParameters(expanded, params_, [this](const QString& v) { return connection_->quote(v); });
}

bool SqlQuery::run(bool wantRows)
{
    close();
    error_ = QSqlError();
    if (!connection_) {
        error_ = QSqlError(QStringLiteral("no connection"), QString(), QSqlError::ConnectionError);
        return false;
    }
    QString missing;
    const QString text = params_.isEmpty()
        ? expandMacros(sql_, macros_)
        : bindParameters(expandMacros(sql_, macros_), params_,
                         [this](const QString& v) { return connection_->quote(v); }, &missing);
    // A missing value is reported before anything is sent, so the server sees no half-filled
    // statement.
    if (!missing.isEmpty()) {
        error_ = QSqlError(QStringLiteral("parameter :%1 has no value").arg(missing), QString(),
                           QSqlError::StatementError);
        return false;
    }
    QStringList fields;
    QVector<QVector<QVariant>> rows;
    int affected = 0;
    const bool ok = connection_->run(text, [&](QSqlQuery& q) {
        // Taken before moving on to further results, so for a text of several statements this is
        // the count of the first one.
        affected = q.numRowsAffected();
        // Statements ahead of the rows (the variables a view reads, set in
        // the same text) return none: the rows are the first result that has
        // them, else there are none.
        while (!q.isSelect()) {
            // No further result may mean the end or a failure of a later statement, and
            // lastError() tells the two apart. At a plain end the run succeeds with no fields and
            // no rows.
            if (!q.nextResult())
                return !q.lastError().isValid();
        }
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            fields << rec.fieldName(i);
        if (readBufferedRows(q, rec, rows))
            return true;
        while (q.next()) {
            QVector<QVariant> row(rec.count());
            for (int i = 0; i < rec.count(); ++i)
                row[i] = q.value(i);
            rows.push_back(std::move(row));
        }
        // next() also returns false when reading breaks off, so the error is checked here;
        // otherwise a cut-off result would pass for a complete one.
        return !q.lastError().isValid();
    });
    if (!ok) {
        error_ = connection_->lastError();
        return false;
    }
    // The members are filled after success alone; a failed run leaves the query closed and empty,
    // as close() left it.
    fields_ = fields;
    rows_ = std::move(rows);
    rowsAffected_ = affected;
    row_ = 0;
    // After exec() the query does not count as open and emits no signal, though any rows that came
    // back can still be read.
    active_ = wantRows;
    if (wantRows)
        emit opened();
    return true;
}

bool SqlQuery::open() { return run(true); }

void SqlQuery::openOrThrow()
{
    if (!open())
        throw DbError(errorText(), error_.nativeErrorCode().toInt(), finalSql());
}

bool SqlQuery::exec() { return run(false); }

void SqlQuery::close()
{
    // The flag is remembered and cleared first, so closed() is emitted once per opened result, and
    // a slot that calls close() again causes no second signal.
    const bool was = active_;
    active_ = false;
    fields_.clear();
    rows_.clear();
    row_ = 0;
    if (was)
        emit closed();
}

// Opens the query on rows supplied by the caller instead of the server. Each row must have at
// least as many values as there are fields, because the readers check a column against the field
// list and not against the row.
void SqlQuery::holdRows(const QStringList& fields, QVector<QVector<QVariant>> rows)
{
    close();
    error_ = QSqlError();
    fields_ = fields;
    rows_ = std::move(rows);
    rowsAffected_ = 0;
    active_ = true;
    emit opened();
}

// The case of the name does not matter. If two columns share a name, as in a join, the first is
// found and the other can be reached by its number alone.
int SqlQuery::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant SqlQuery::value(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= fields_.size())
        return {};
    return rows_[row][column];
}

// An unknown field name throws, but a current row outside the result, such as in an empty one,
// gives an invalid QVariant. The typed readers below turn that into zero, an empty text or an
// invalid date, and isNull() into true.
QVariant SqlQuery::value(const QString& field) const
{
    const int col = fieldIndex(field);
    if (col < 0)
        throw DbError(QStringLiteral("Field '%1' not found").arg(field));
    return value(row_, col);
}

// Dates are written in the server's form, with a space before the time, where QVariant's own
// conversion would put a "T".
QString SqlQuery::text(const QString& field) const
{
    const QVariant v = value(field);
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}
int SqlQuery::integer(const QString& field) const { return value(field).toInt(); }
qint64 SqlQuery::int64(const QString& field) const { return value(field).toLongLong(); }
double SqlQuery::number(const QString& field) const { return value(field).toDouble(); }
Amount SqlQuery::amount(const QString& field) const
{
    // DECIMAL arrives as text and is parsed as text, so no digits are lost to a double.
    const QString text = value(field).toString();
    if (const auto a = Amount::parse(text))
        return *a;
    // NULL and empty read zero; a number too large to hold must never read as
    // zero, or a statement would print a wrong total as if it were right.
    if (IsDecimalBeyondAmount(text))
        throw DbError(QStringLiteral("Jumlah tersimpan %1 pada %2 melebihi jumlah terbesar yang dapat dihitung program (%3)...!")
                          .arg(GroupedDecimalText(text), field, kMaxAmount.toDisplay(2)));
    return Amount();
}
QDate SqlQuery::date(const QString& field) const
{
    const QVariant v = value(field);
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    // Text is cut to its date part: "2024-01-05 13:00:00" is read as "2024-01-05". Text that does
    // not fit gives an invalid date.
    return QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}
QDateTime SqlQuery::dateTime(const QString& field) const
{
    const QVariant v = value(field);
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    // A plain date becomes the first moment of that day.
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().startOfDay();
    return QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
bool SqlQuery::isNull(const QString& field) const { return value(field).isNull(); }

void SqlQuery::sortRows(int column, bool ascending)
{
    if (column < 0 || column >= fields_.size())
        return;
    // DECIMAL columns arrive as text: compare them as numbers.
    auto less = [column](const QVector<QVariant>& a, const QVector<QVariant>& b) {
        const QVariant& x = a[column];
        const QVariant& y = b[column];
        // NULL counts as smaller than any value, so it comes first in ascending order and last in
        // descending order.
        if (x.isNull() != y.isNull()) return x.isNull();
        bool okx = false, oky = false;
        const double dx = x.toString().toDouble(&okx), dy = y.toString().toDouble(&oky);
        // As numbers "9" comes before "10", which as text it would not. When either side is no
        // number, such as a date, the values are compared by their own type.
        if (okx && oky) return dx < dy;
        return QVariant::compare(x, y) == QPartialOrdering::Less;
    };
    // Descending order swaps the arguments instead of negating the result. Negation would call
    // equal rows smaller than each other, which the sort does not allow; this way equal rows keep
    // their earlier order in both directions.
    std::stable_sort(rows_.begin(), rows_.end(), [&](const QVector<QVariant>& a, const QVector<QVariant>& b) {
        return ascending ? less(a, b) : less(b, a);
    });
    // The row that was current may now stand elsewhere, so reading starts again at the first row.
    row_ = 0;
}

}  // namespace zdb
