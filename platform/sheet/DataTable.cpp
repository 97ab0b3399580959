#include "platform/sheet/DataTable.h"

#include "platform/sheet/SpillFile.h"

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>

#include <mysql.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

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

// What a cell holds; the eight bytes of its payload are read by the tag.
enum Tag : char {
    Null = 0,
    Text,       // offset << 24 | length in bytes, into the column's UTF-8 buffer
    Int,
    LongLong,
    UInt,
    ULongLong,
    Double,     // the bits of the double
    Bool,
    Date,       // Julian day
    LocalDateTime,  // Julian day << 32 | milliseconds of the day
    Time,       // milliseconds of the day
    AmountUnits,
    Other,      // index into the column's list of other values
};

constexpr qint64 kMaxTextLength = (qint64(1) << 24) - 1;

// Rows are kept in blocks of kBlockRows. The blocks of a table stay in
// memory up to the budget (setRowMemoryBudget); the blocks after that are
// written to a temporary file as each one fills and read back a few at a
// time when asked for, so that a listing of any length needs the memory of
// the budget and a few blocks, and a small table never touches the disk.
constexpr int kBlockRows = 2048;
constexpr int kCachedBlocks = 4;
std::atomic<qint64> g_rowBudget{qint64(24) << 20};
std::atomic<int> g_blockRows{kBlockRows};

}  // namespace

qint64 setRowMemoryBudget(qint64 bytes)
{
    return g_rowBudget.exchange(std::max<qint64>(bytes, 0));
}

int setRowBlockSize(int rows)
{
    return g_blockRows.exchange(rows > 0 ? rows : kBlockRows);
}

struct DataTable::Cells {
    struct ColumnCells {
        QByteArray tags;
        std::vector<qint64> payload;
        QByteArray text;
    };
    struct Block {
        std::vector<ColumnCells> columns;  // fewer than the table's: the later ones are null
        int rows = 0;

        qint64 bytes() const
        {
            qint64 b = 0;
            for (const auto& c : columns) b += c.tags.size() + qint64(c.payload.size()) * 8 + c.text.size();
            return b;
        }
        QByteArray serialize() const
        {
            QByteArray out;
            out.reserve(int(bytes() + 8 + columns.size() * 12));
            auto put32 = [&](qint32 v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); };
            put32(rows);
            put32(qint32(columns.size()));
            for (const auto& c : columns) {
                put32(qint32(c.text.size()));
                out.append(c.tags);
                out.append(reinterpret_cast<const char*>(c.payload.data()), qsizetype(c.payload.size() * 8));
                out.append(c.text);
            }
            return out;
        }
        static std::shared_ptr<const Block> deserialize(const QByteArray& in)
        {
            auto b = std::make_shared<Block>();
            const char* p = in.constData();
            auto get32 = [&]() { qint32 v; std::memcpy(&v, p, sizeof v); p += sizeof v; return v; };
            b->rows = get32();
            b->columns.resize(size_t(get32()));
            for (auto& c : b->columns) {
                const qint32 textSize = get32();
                c.tags = QByteArray(p, b->rows);
                p += b->rows;
                c.payload.resize(size_t(b->rows));
                std::memcpy(c.payload.data(), p, size_t(b->rows) * 8);
                p += qsizetype(b->rows) * 8;
                c.text = QByteArray(p, textSize);
                p += textSize;
            }
            return b;
        }
    };
    struct Sealed {
        std::shared_ptr<const Block> resident;  // null: in the spill file
        qint64 offset = 0;
        qint64 length = 0;
    };

    // Rows a block holds, fixed for the table's life.
    const int blockRows = g_blockRows.load();
    std::vector<Sealed> sealed;
    Block open;
    QVector<QVariant> others;  // values with no eight-byte form; few, kept in memory
    int rows = 0;
    qint64 residentBytes = 0;
    std::shared_ptr<SpillFile> spill;
    // The spilled blocks read last.
    mutable std::mutex cacheLock;
    mutable std::vector<std::pair<int, std::shared_ptr<const Block>>> cache;

    Cells() = default;
    // A copy shares the sealed blocks (they never change) and the file
    // they were written to; the block being filled is copied.
    Cells(const Cells& o)
        : blockRows(o.blockRows), sealed(o.sealed), open(o.open), others(o.others), rows(o.rows), residentBytes(o.residentBytes), spill(o.spill)
    {
    }

    void put(ColumnCells& c, const QVariant& v)
    {
        qint64 p = 0;
        char tag = Null;
        if (v.isNull()) {
            tag = Null;
        } else {
            switch (v.metaType().id()) {
            case QMetaType::QString: {
                const QByteArray utf8 = v.toString().toUtf8();
                if (utf8.size() <= kMaxTextLength) {
                    tag = Text;
                    p = (qint64(c.text.size()) << 24) | utf8.size();
                    c.text.append(utf8);
                } else {
                    tag = Other;
                    p = others.size();
                    others.push_back(v);
                }
                break;
            }
            case QMetaType::Int: tag = Int; p = v.toInt(); break;
            case QMetaType::LongLong: tag = LongLong; p = v.toLongLong(); break;
            case QMetaType::UInt: tag = UInt; p = qint64(v.toUInt()); break;
            case QMetaType::ULongLong: {
                const quint64 u = v.toULongLong();
                tag = ULongLong;
                std::memcpy(&p, &u, sizeof p);
                break;
            }
            case QMetaType::Double: {
                const double d = v.toDouble();
                tag = Double;
                std::memcpy(&p, &d, sizeof p);
                break;
            }
            case QMetaType::Bool: tag = Bool; p = v.toBool() ? 1 : 0; break;
            case QMetaType::QDate: {
                const QDate d = v.toDate();
                if (d.isValid()) { tag = Date; p = d.toJulianDay(); }
                break;
            }
            case QMetaType::QDateTime: {
                const QDateTime dt = v.toDateTime();
                if (dt.isValid() && dt.timeSpec() == Qt::LocalTime) {
                    tag = LocalDateTime;
                    p = (dt.date().toJulianDay() << 32) | qint64(dt.time().msecsSinceStartOfDay());
                } else if (dt.isValid()) {
                    tag = Other;
                    p = others.size();
                    others.push_back(v);
                }
                break;
            }
            case QMetaType::QTime: {
                const QTime t = v.toTime();
                if (t.isValid()) { tag = Time; p = t.msecsSinceStartOfDay(); }
                break;
            }
            default:
                if (v.metaType() == QMetaType::fromType<Amount>()) {
                    tag = AmountUnits;
                    p = v.value<Amount>().units();
                } else {
                    tag = Other;
                    p = others.size();
                    others.push_back(v);
                }
            }
        }
        c.tags.append(tag);
        c.payload.push_back(p);
    }

    // Cells straight from the server's text protocol, without a QVariant.
    void putRaw(ColumnCells& c, char tag, qint64 p)
    {
        c.tags.append(tag);
        c.payload.push_back(p);
    }
    void putUtf8(ColumnCells& c, const char* data, qint64 length)
    {
        if (length > kMaxTextLength) {
            put(c, QString::fromUtf8(data, int(length)));
            return;
        }
        putRaw(c, Text, (qint64(c.text.size()) << 24) | length);
        c.text.append(data, int(length));
    }

    static QString textOf(const ColumnCells& c, qint64 p)
    {
        return QString::fromUtf8(c.text.constData() + (p >> 24), int(p & kMaxTextLength));
    }

    // A column of the block being filled, `columns` wide.
    void widenOpen(int columns)
    {
        while (open.columns.size() < size_t(columns)) {
            ColumnCells cells;
            cells.tags.fill(Null, open.rows);
            cells.payload.assign(size_t(open.rows), 0);
            open.columns.push_back(std::move(cells));
        }
    }

    // Called before a row is added: a full block is sealed, in memory while
    // the budget lasts, else into the spill file.
    void makeRoom(int columns)
    {
        if (open.rows >= blockRows) {
            Sealed s;
            auto block = std::make_shared<Block>(std::move(open));
            const qint64 bytes = block->bytes();
            if (residentBytes + bytes > g_rowBudget.load()) {
                if (!spill) spill = std::make_shared<SpillFile>(QStringLiteral("rows"));
                const QByteArray data = block->serialize();
                s.offset = spill->append(data);
                s.length = data.size();
            }
            if (s.offset < 0 || !s.length) {
                s.resident = std::move(block);
                residentBytes += bytes;
            }
            sealed.push_back(std::move(s));
            open = Block();
            for (int c = 0; c < columns; ++c) {
                open.columns.emplace_back();
                open.columns.back().tags.reserve(blockRows);
                open.columns.back().payload.reserve(size_t(blockRows));
            }
        }
        widenOpen(columns);
    }
    void endRow()
    {
        ++open.rows;
        ++rows;
    }

    // The block that holds `row`; `hold` keeps a block read back alive.
    const Block& blockOf(int row, std::shared_ptr<const Block>& hold) const
    {
        const size_t i = size_t(row / blockRows);
        if (i >= sealed.size())
            return open;
        const Sealed& s = sealed[i];
        if (s.resident)
            return *s.resident;
        std::lock_guard<std::mutex> g(cacheLock);
        for (size_t k = 0; k < cache.size(); ++k) {
            if (cache[k].first == int(i)) {
                if (k > 0) std::rotate(cache.begin(), cache.begin() + qsizetype(k), cache.begin() + qsizetype(k) + 1);
                hold = cache.front().second;
                return *hold;
            }
        }
        hold = Block::deserialize(spill->read(s.offset, s.length));
        cache.insert(cache.begin(), {int(i), hold});
        if (cache.size() > size_t(kCachedBlocks)) cache.pop_back();
        return *hold;
    }

    struct Cell {
        char tag = Null;
        qint64 payload = 0;
        const ColumnCells* column = nullptr;
        std::shared_ptr<const Block> hold;
    };
    Cell cell(int row, int column) const
    {
        Cell out;
        const Block& b = blockOf(row, out.hold);
        if (size_t(column) >= b.columns.size())
            return out;  // a column added after this block was filled
        const ColumnCells& c = b.columns[size_t(column)];
        const int r = row % blockRows;
        out.tag = c.tags[r];
        out.payload = c.payload[size_t(r)];
        out.column = &c;
        return out;
    }

    QVariant get(int row, int column) const
    {
        const Cell c = cell(row, column);
        const qint64 p = c.payload;
        switch (c.tag) {
        case Text: return textOf(*c.column, p);
        case Int: return int(p);
        case LongLong: return qlonglong(p);
        case UInt: return uint(p);
        case ULongLong: {
            quint64 u;
            std::memcpy(&u, &p, sizeof u);
            return qulonglong(u);
        }
        case Double: {
            double d;
            std::memcpy(&d, &p, sizeof d);
            return d;
        }
        case Bool: return p != 0;
        case Date: return QDate::fromJulianDay(p);
        case LocalDateTime:
            return QDateTime(QDate::fromJulianDay(p >> 32), QTime::fromMSecsSinceStartOfDay(int(p & 0xffffffff)));
        case Time: return QTime::fromMSecsSinceStartOfDay(int(p));
        case AmountUnits: return QVariant::fromValue(Amount::fromUnits(p));
        case Other: return others[int(p)];
        default: return {};
        }
    }
};

DataTable::DataTable() : cells_(std::make_shared<Cells>()) {}

int DataTable::rowCount() const { return cells_->rows; }

void DataTable::detach()
{
    if (cells_.use_count() > 1)
        cells_ = std::make_shared<Cells>(*cells_);
}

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
    if (row < 0 || row >= cells_->rows || column < 0 || column >= columns.size())
        return {};
    return cells_->get(row, column);
}

QString DataTable::text(int row, int column) const
{
    if (row < 0 || row >= cells_->rows || column < 0 || column >= columns.size())
        return {};
    const Cells::Cell c = cells_->cell(row, column);
    switch (c.tag) {
    case Null: return {};
    case Text: return Cells::textOf(*c.column, c.payload);
    default: return cells_->get(row, column).toString();
    }
}

int DataTable::addColumn(const QString& name, ColumnKind kind, int size, const QString& caption)
{
    detach();
    columns.push_back(Column{name, caption, kind, size});
    // A column added after rows: its cells are null (in the blocks already
    // sealed, by their being narrower).
    cells_->widenOpen(int(columns.size()));
    return int(columns.size()) - 1;
}

void DataTable::addRow(const QVector<QVariant>& row)
{
    detach();
    // Columns may have been given without addColumn (a table built by hand).
    cells_->makeRoom(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        cells_->put(cells_->open.columns[size_t(c)], c < row.size() ? row[c] : QVariant());
    cells_->endRow();
}

void DataTable::reserveRows(int rows)
{
    detach();
    const int inBlock = std::min(rows, cells_->blockRows);
    for (auto& c : cells_->open.columns) {
        c.tags.reserve(inBlock);
        c.payload.reserve(size_t(inBlock));
    }
}

DataTable DataTable::project(const QStringList& names, QString* missing, const std::function<bool(int)>& keep) const
{
    DataTable out;
    QVector<int> from;
    for (const QString& n : names) {
        const int i = columnIndex(n);
        if (i < 0) {
            if (missing) *missing = n;
            return DataTable();
        }
        from.push_back(i);
        Column c = columns[i];
        out.addColumn(c.name, c.kind, c.size, c.caption);
    }
    const int rows = rowCount();
    QVector<QVariant> row(from.size());
    for (int r = 0; r < rows; ++r) {
        if (keep && !keep(r))
            continue;
        for (int c = 0; c < from.size(); ++c)
            row[c] = value(r, from[c]);
        out.addRow(row);
    }
    if (missing) missing->clear();
    return out;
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
    t.reserveRows(query.rowCount());
    QVector<QVariant> row(query.fieldCount());
    for (int r = 0; r < query.rowCount(); ++r) {
        for (int c = 0; c < query.fieldCount(); ++c)
            row[c] = query.value(r, c);
        t.addRow(row);
    }
    return t;
}

namespace {

// The session's MariaDB handle under the Qt driver, to read a result row by
// row as the server sends it (the driver keeps a whole result in memory
// before handing out its first row).
MYSQL* nativeHandle(zdb::SqlConnection& c)
{
    if (!c.isConnected() && !c.connect())
        return nullptr;
    const QVariant h = c.database().driver()->handle();
    // The driver's handle is a MYSQL*, whichever name its type got.
    if (!h.isValid() || (qstrcmp(h.typeName(), "MYSQL*") != 0 && qstrcmp(h.typeName(), "st_mysql*") != 0))
        return nullptr;
    return *static_cast<MYSQL* const*>(h.constData());
}

int digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

Column columnOfNative(const MYSQL_FIELD& f)
{
    Column c;
    c.name = QString::fromUtf8(f.name, int(f.name_length));
    switch (f.type) {
    case MYSQL_TYPE_TINY: case MYSQL_TYPE_SHORT: case MYSQL_TYPE_LONG: case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG: case MYSQL_TYPE_YEAR:
        c.kind = ColumnKind::Integer; break;
    case MYSQL_TYPE_FLOAT: case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DECIMAL: case MYSQL_TYPE_NEWDECIMAL:
        // A DECIMAL column is a number column whose cells hold the exact
        // text, as the driver gives them under its high-precision policy.
        c.kind = ColumnKind::Decimal; break;
    case MYSQL_TYPE_DATE: case MYSQL_TYPE_NEWDATE:
        c.kind = ColumnKind::Date; break;
    case MYSQL_TYPE_DATETIME: case MYSQL_TYPE_TIMESTAMP:
        c.kind = ColumnKind::DateTime; break;
    case MYSQL_TYPE_TIME:
        c.kind = ColumnKind::Time; break;
    case MYSQL_TYPE_TINY_BLOB: case MYSQL_TYPE_MEDIUM_BLOB: case MYSQL_TYPE_LONG_BLOB: case MYSQL_TYPE_BLOB:
        c.kind = ColumnKind::Memo; break;
    default:
        c.kind = ColumnKind::Text;
        if (f.length > 0) c.size = int(f.length / kBytesPerChar);
    }
    return c;
}

}  // namespace

DataTable DataTable::fetchStreamed(zdb::SqlConnection& connection, const QString& sql,
                                   const std::function<bool(int)>& progress, int progressStep, bool* used)
{
    *used = false;
    MYSQL* m = nativeHandle(connection);
    if (!m || connection.inTransaction())
        return DataTable();
    *used = true;
    if (connection.monitor)
        connection.monitor(sql);
    const QByteArray text = sql.toUtf8();
    auto fail = [&](const char* what) -> DataTable {
        const QString message = QString::fromUtf8(mysql_error(m));
        const int code = int(mysql_errno(m));
        // The rest of a text of several statements is read and dropped, so
        // that the session can go on.
        while (mysql_more_results(m) && mysql_next_result(m) == 0)
            if (MYSQL_RES* r = mysql_use_result(m)) mysql_free_result(r);
        if (connection.onError)
            connection.onError(connection, message);
        throw zdb::DbError(message.isEmpty() ? QString::fromLatin1(what) : message, code, sql);
    };
    if (mysql_real_query(m, text.constData(), (unsigned long)text.size()) != 0)
        return fail("query failed");
    DataTable t;
    bool cancelled = false;
    for (;;) {
        MYSQL_RES* res = mysql_use_result(m);
        if (res) {
            t = DataTable();
            const unsigned n = mysql_num_fields(res);
            MYSQL_FIELD* fields = mysql_fetch_fields(res);
            for (unsigned i = 0; i < n; ++i) {
                const Column c = columnOfNative(fields[i]);
                t.addColumn(c.name, c.kind, c.size);
            }
            Cells& cells = *t.cells_;
            int rows = 0;
            while (MYSQL_ROW row = mysql_fetch_row(res)) {
                const unsigned long* lengths = mysql_fetch_lengths(res);
                cells.makeRoom(int(n));
                for (unsigned i = 0; i < n; ++i) {
                    Cells::ColumnCells& col = cells.open.columns[i];
                    const char* v = row[i];
                    const qint64 len = qint64(lengths[i]);
                    if (!v) { cells.putRaw(col, Null, 0); continue; }
                    const MYSQL_FIELD& f = fields[i];
                    switch (f.type) {
                    case MYSQL_TYPE_TINY: case MYSQL_TYPE_SHORT: case MYSQL_TYPE_LONG: case MYSQL_TYPE_INT24:
                    case MYSQL_TYPE_YEAR: {
                        const qlonglong x = QByteArray::fromRawData(v, int(len)).toLongLong();
                        cells.putRaw(col, (f.flags & UNSIGNED_FLAG) ? UInt : Int, x);
                        break;
                    }
                    case MYSQL_TYPE_LONGLONG:
                        if (f.flags & UNSIGNED_FLAG)
                            cells.put(col, QVariant(QByteArray::fromRawData(v, int(len)).toULongLong()));
                        else
                            cells.putRaw(col, LongLong, QByteArray::fromRawData(v, int(len)).toLongLong());
                        break;
                    case MYSQL_TYPE_FLOAT: case MYSQL_TYPE_DOUBLE:
                        cells.put(col, QVariant(QByteArray::fromRawData(v, int(len)).toDouble()));
                        break;
                    case MYSQL_TYPE_DATE: case MYSQL_TYPE_NEWDATE: {
                        const QDate d = len >= 10 ? QDate(digits(v, 4), digits(v + 5, 2), digits(v + 8, 2)) : QDate();
                        cells.putRaw(col, d.isValid() ? Date : Null, d.isValid() ? d.toJulianDay() : 0);
                        break;
                    }
                    case MYSQL_TYPE_DATETIME: case MYSQL_TYPE_TIMESTAMP: {
                        const QDate d = len >= 19 ? QDate(digits(v, 4), digits(v + 5, 2), digits(v + 8, 2)) : QDate();
                        const QTime tm = len >= 19 ? QTime(digits(v + 11, 2), digits(v + 14, 2), digits(v + 17, 2)) : QTime();
                        if (d.isValid() && tm.isValid())
                            cells.putRaw(col, LocalDateTime, (d.toJulianDay() << 32) | qint64(tm.msecsSinceStartOfDay()));
                        else
                            cells.putRaw(col, Null, 0);
                        break;
                    }
                    case MYSQL_TYPE_TIME:
                        cells.put(col, QVariant(QTime::fromString(QString::fromLatin1(v, int(len)), QStringLiteral("HH:mm:ss"))));
                        break;
                    case MYSQL_TYPE_TINY_BLOB: case MYSQL_TYPE_MEDIUM_BLOB: case MYSQL_TYPE_LONG_BLOB: case MYSQL_TYPE_BLOB:
                        if (f.charsetnr == 63) {  // binary
                            cells.put(col, QVariant(QByteArray(v, int(len))));
                            break;
                        }
                        cells.putUtf8(col, v, len);
                        break;
                    default:
                        cells.putUtf8(col, v, len);
                    }
                }
                cells.endRow();
                if (progress && ++rows % std::max(1, progressStep) == 0 && !progress(rows)) {
                    cancelled = true;
                    break;
                }
            }
            const bool broken = !cancelled && mysql_errno(m) != 0;
            mysql_free_result(res);  // a cancelled read: the rest is read and dropped here
            if (broken)
                return fail("reading the rows failed");
            if (cancelled) {
                while (mysql_more_results(m) && mysql_next_result(m) == 0)
                    if (MYSQL_RES* r = mysql_use_result(m)) mysql_free_result(r);
                throw zdb::DbError(QStringLiteral("cancelled"), kCancelled, sql);
            }
        } else if (mysql_field_count(m) != 0) {
            return fail("no result");
        }
        const int next = mysql_next_result(m);
        if (next > 0)
            return fail("a statement failed");
        if (next < 0)
            break;
    }
    return t;
}

DataTable DataTable::fetch(zdb::SqlConnection& connection, const QString& sql,
                           const std::function<bool(int)>& progress, int progressStep)
{
    // Rows as the server sends them where the driver lets us; the driver's
    // own road (which reconnects after a lost connection) otherwise.
    bool streamed = false;
    DataTable s = fetchStreamed(connection, sql, progress, progressStep, &streamed);
    if (streamed)
        return s;
    DataTable t;
    bool cancelled = false;
    const bool ok = connection.run(sql, [&](QSqlQuery& q) {
        // Every result of the text in turn: the last row-returning one is
        // kept. A re-run after a reconnect starts over here as well.
        do {
            if (!q.isSelect())
                continue;
            t = DataTable();
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i) {
                const Column c = columnOfField(rec.field(i));
                t.addColumn(c.name, c.kind, c.size, c.caption);
            }
            QVector<QVariant> row(rec.count());
            int n = 0;
            while (q.next()) {
                for (int i = 0; i < rec.count(); ++i)
                    row[i] = q.value(i);
                t.addRow(row);
                if (progress && ++n % std::max(1, progressStep) == 0 && !progress(n)) {
                    // The rest of the result is already here; it is left unread.
                    cancelled = true;
                    return true;
                }
            }
            if (q.lastError().isValid())
                return false;
        } while (q.nextResult());
        return !q.lastError().isValid();
    });
    if (cancelled)
        throw zdb::DbError(QStringLiteral("cancelled"), kCancelled, sql);
    if (!ok) {
        const QSqlError e = connection.lastError();
        throw zdb::DbError(zdb::errorMessage(e),
                           e.nativeErrorCode().toInt(), sql);
    }
    return t;
}

}  // namespace zsheet
