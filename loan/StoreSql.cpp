#include "loan/StoreSql.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <charconv>

namespace loan::store {

QString MainTable(const QString& table) { return DbName + u'.' + table; }

std::optional<QString> WorkTable(const QString& qualified)
{
    static const QRegularExpression shape(QStringLiteral("^([A-Za-z0-9_]+)\\.([A-Za-z0-9_]+)$"));
    const auto m = shape.match(qualified);
    if (!m.hasMatch())
        return std::nullopt;
    return QStringLiteral("`%1`.`%2`").arg(m.captured(1), m.captured(2));
}

QString Num(Amount a) { return a.toSql(2); }

QString Date(const QDate& d) { return d.isValid() ? SqlDate(d) : QStringLiteral("NULL"); }

void AppendNum(QString& sql, Amount a)
{
    char text[Amount::kMaxChars];
    sql.append(QLatin1StringView(text, a.toChars(text, 2)));
}

void AppendDate(QString& sql, const QDate& d)
{
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    if (!d.isValid() || year < 1 || year > 9999) {
        sql += Date(d);  // NULL, or a year SqlDate writes its own way
        return;
    }
    const char text[] = {'\'',
                         static_cast<char>('0' + year / 1000), static_cast<char>('0' + year / 100 % 10),
                         static_cast<char>('0' + year / 10 % 10), static_cast<char>('0' + year % 10), '-',
                         static_cast<char>('0' + month / 10), static_cast<char>('0' + month % 10), '-',
                         static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10), '\''};
    sql.append(QLatin1StringView(text, sizeof text));
}

void AppendInt(QString& sql, int64_t value)
{
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    sql.append(QLatin1StringView(text, end - text));
}

void OpenKeyed(zdb::SqlQuery& q, const QString& sql, const QString& key)
{
    q.setConnection(MainConnection());
    q.setSql(StatementPrefix() + sql);
    q.bindValue(QStringLiteral(":key"), key);
    q.openOrThrow();
}

bool RequireTransaction(zdb::SqlConnection& c, QString& error)
{
    if (c.inTransaction())
        return true;
    error = QStringLiteral("Penulisan jadwal harus berada di dalam transaksi penyimpanan (tidak ada transaksi terbuka)");
    return false;
}

bool Run(zdb::SqlConnection& c, const QString& sql, const QString& what, QString& error)
{
    if (c.run(sql))
        return true;
    error = what + QStringLiteral(": ") + zdb::errorMessage(c.lastError());
    return false;
}

bool ReadInstalments(zdb::SqlConnection& c, const QString& sql, std::vector<rules::BilledInstalment>& rows,
                     QString& error)
{
    rows.clear();
    const bool ok = c.run(sql, [&](QSqlQuery& q) {
        while (q.next())
            rows.push_back({q.value(0).toInt(), q.value(1).toDate(), Amount::fromText(q.value(2).toString()),
                            Amount::fromText(q.value(3).toString())});
        return true;
    });
    if (!ok)
        error = QStringLiteral("Membaca angsuran: ") + c.lastError().text();
    return ok;
}

QStringList MultiRowInsert(const QString& head, const QStringList& valueRows, int perStatement)
{
    QStringList out;
    for (qsizetype i = 0; i < valueRows.size(); i += perStatement)
        out << head + valueRows.mid(i, perStatement).join(QStringLiteral(",\n"));
    return out;
}

}  // namespace loan::store
