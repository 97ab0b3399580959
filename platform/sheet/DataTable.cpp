#include "platform/sheet/DataTable.h"

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QSqlField>
#include <QSqlRecord>

namespace zsheet {

namespace {

// MySQL protocol type codes of the long-text and blob columns.
constexpr int kMysqlTinyBlob = 249;
constexpr int kMysqlBlob = 252;

// The connection's result character set is utf8mb4: the server reports a
// text column's length in bytes of it, four per character.
constexpr int kBytesPerChar = 4;

ColumnKind kindOfMetaType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
        return ColumnKind::Integer;
    case QMetaType::Double: case QMetaType::Float:
        return ColumnKind::Decimal;
    case QMetaType::QDate: return ColumnKind::Date;
    case QMetaType::QDateTime: return ColumnKind::DateTime;
    case QMetaType::QTime: return ColumnKind::Time;
    case QMetaType::QByteArray: return ColumnKind::Memo;
    default: return ColumnKind::Text;
    }
}

Column columnOfField(const QSqlField& f)
{
    Column c;
    c.name = f.name();
    const int sqlType = f.typeID();
    if (sqlType >= kMysqlTinyBlob && sqlType <= kMysqlBlob) {
        c.kind = ColumnKind::Memo;
        return c;
    }
    c.kind = kindOfMetaType(f.metaType().id());
    if (c.kind == ColumnKind::Text && f.length() > 0)
        c.size = int(f.length() / kBytesPerChar);
    return c;
}

}  // namespace

int DataTable::columnIndex(const QString& name) const
{
    if (indexedColumns_ != columns.size()) {
        index_.clear();
        for (int i = 0; i < columns.size(); ++i)
            index_.insert(columns[i].name.toLower(), i);
        indexedColumns_ = int(columns.size());
    }
    return index_.value(name.toLower(), -1);
}

QVariant DataTable::value(int row, int column) const
{
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return {};
    return rows[row][column];
}

int DataTable::addColumn(const QString& name, ColumnKind kind, int size, const QString& caption)
{
    columns.push_back(Column{name, caption, kind, size});
    return int(columns.size()) - 1;
}

void DataTable::addRow(QVector<QVariant> row)
{
    row.resize(columns.size());
    rows.push_back(std::move(row));
}

DataTable DataTable::fromQuery(const zdb::SqlQuery& query)
{
    DataTable t;
    for (int c = 0; c < query.fieldCount(); ++c) {
        // The first non-null value tells the kind; a column of nulls is text.
        ColumnKind kind = ColumnKind::Text;
        for (int r = 0; r < query.rowCount(); ++r) {
            const QVariant v = query.value(r, c);
            if (!v.isNull()) {
                kind = kindOfMetaType(v.metaType().id());
                break;
            }
        }
        // Values of a DECIMAL column come as text (never through double),
        // so a Double here can only be a value a caller put in by hand.
        t.addColumn(query.fieldName(c), kind);
    }
    t.rows.reserve(query.rowCount());
    for (int r = 0; r < query.rowCount(); ++r) {
        QVector<QVariant> row(query.fieldCount());
        for (int c = 0; c < query.fieldCount(); ++c)
            row[c] = query.value(r, c);
        t.rows.push_back(std::move(row));
    }
    return t;
}

DataTable DataTable::fetch(zdb::SqlConnection& connection, const QString& sql)
{
    DataTable t;
    const bool ok = connection.run(sql, [&t](QSqlQuery& q) {
        if (!q.isSelect())
            return true;
        // The last row-returning statement of the text is the result (a
        // script may set variables first). A re-run after a reconnect starts
        // over here as well.
        t = DataTable();
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            t.columns.push_back(columnOfField(rec.field(i)));
        while (q.next()) {
            QVector<QVariant> row(rec.count());
            for (int i = 0; i < rec.count(); ++i)
                row[i] = q.value(i);
            t.rows.push_back(std::move(row));
        }
        return !q.lastError().isValid();
    });
    if (!ok) {
        const QSqlError e = connection.lastError();
        throw zdb::DbError(zdb::errorMessage(e),
                           e.nativeErrorCode().toInt(), sql);
    }
    return t;
}

}  // namespace zsheet
