#include "core/ParamTable.h"

#include "core/DataModule.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QHash>
#include <QSqlRecord>
#include <algorithm>
#include <memory>

QString SetParamStatement(const QString& key, const QString& value)
{
    return QStringLiteral("INSERT INTO %1.parameter SET `id`=%2,  `value`=%3 ON DUPLICATE KEY UPDATE  `value`=%3;")
        .arg(DbName, QuotedStr(key), QuotedStr(value));
}

namespace {

const QString kDefaultClosing = QStringLiteral("30/09/2013");

// The settings remembered while a ParamRunScope lives on this thread.
thread_local std::unique_ptr<QHash<QString, QString>> t_runParams;

QString readParam(const QString& key, const QString& defaultValue, bool& stored)
{
    CreateDataModule();
    zdb::SqlQuery q(&dm_qln1->MyCon2,
                    StatementPrefix() + QStringLiteral("SELECT `value` FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(key)));
    q.openOrThrow();
    stored = true;
    if (!q.isEmpty())
        return q.value(0, 0).toString();
    // Insert the default only while the key is still absent: another
    // workstation may have saved a value since the read, and that value
    // stays and is what we return.
    RunSQL(QStringLiteral("INSERT INTO %1.parameter SET `id`=%2,  `value`=%3 ON DUPLICATE KEY UPDATE `id`=`id`")
               .arg(DbName, QuotedStr(key), QuotedStr(defaultValue)));
    q.openOrThrow();
    stored = !q.isEmpty();
    return q.isEmpty() ? defaultValue : q.value(0, 0).toString();
}

}  // namespace

ParamRunScope::ParamRunScope() : owner_(!t_runParams)
{
    if (owner_)
        t_runParams = std::make_unique<QHash<QString, QString>>();
}

ParamRunScope::~ParamRunScope()
{
    if (owner_)
        t_runParams.reset();
}

QString GetParam(const QString& key, const QString& defaultValue)
{
    if (t_runParams) {
        if (const auto it = t_runParams->constFind(key); it != t_runParams->cend())
            return it.value();
    }
    bool stored = false;
    const QString value = readParam(key, defaultValue, stored);
    // Only a value the table holds is remembered: an answer that fell back
    // on this call's default is no answer for a call with another default.
    if (t_runParams && stored)
        t_runParams->insert(key, value);
    return value;
}

QHash<QString, QString> StoredParams(const QStringList& keys)
{
    QHash<QString, QString> stored;
    // The CASE names each row by the key's place in the list with the very
    // comparison GetParam's read makes (the column's collation), so a row
    // is found exactly when GetParam would find it, under the key as asked.
    QStringList cases;
    QStringList quoted;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (t_runParams) {
            if (const auto it = t_runParams->constFind(keys[i]); it != t_runParams->cend()) {
                stored.insert(keys[i], it.value());
                continue;
            }
        }
        // One pass over the text: a chained .arg would read a %1 inside the
        // quoted key as the place for the next argument.
        cases << QStringLiteral("WHEN id=%1 THEN %2").arg(QuotedStr(keys[i]), QString::number(i));
        quoted << QuotedStr(keys[i]);
    }
    if (quoted.isEmpty())
        return stored;
    CreateDataModule();
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix()
                                          + QStringLiteral("SELECT CASE %1 END, `value` FROM %2.parameter WHERE id IN (%3)")
                                                .arg(cases.join(u' '), DbName, quoted.join(u',')));
    q.openOrThrow();
    for (int r = 0; r < q.rowCount(); ++r) {
        bool ok = false;
        const qsizetype i = q.value(r, 0).toLongLong(&ok);
        if (!ok || i < 0 || i >= keys.size() || stored.contains(keys[i]))
            continue;
        const QString value = q.value(r, 1).toString();
        stored.insert(keys[i], value);
        if (t_runParams)
            t_runParams->insert(keys[i], value);
    }
    return stored;
}

QString GetSetting(const QString&, const QString& key, const QString& defaultValue)
{
    return GetParam(key, defaultValue);
}

bool SetParam(const QString& key, const QString& value)
{
    QString statement = SetParamStatement(key, value);
    statement.chop(1);
    const bool saved = RunSQL(statement);
    if (t_runParams) {
        if (saved)
            t_runParams->insert(key, value);
        else
            t_runParams->remove(key);
    }
    return saved;
}


QString NextCounter(const QString& name, bool store)
{
    if (!store) {
        const QString next = GetSQLValue(
            QStringLiteral("select nomor+1 as hasil from %1.counter where setting=%2").arg(DbAcc, QuotedStr(name)));
        if (!next.trimmed().isEmpty())
            return next.trimmed();
        InsertRow(DbAcc + QStringLiteral(".counter"), QStringLiteral("setting,nomor"), QuotedStr(name) + QStringLiteral(",0"));
        return QStringLiteral("1");
    }
    CreateDataModule();
    return TakeCounter(dm_qln1->MyCon2, name);
}

QString TakeCounter(zdb::SqlConnection& c, const QString& name) { return QString::number(TakeCounters(c, name, 1)); }

qint64 TakeCounters(zdb::SqlConnection& c, const QString& name, int count)
{
    // One round trip: the increment and the read of the number it produced,
    // on the same session so LAST_INSERT_ID() is ours alone. The counter's
    // row is locked by the upsert, so two callers never share a number.
    const QString n = QString::number(std::max(count, 1));
    const QString sql = StatementPrefix()
        + QStringLiteral("INSERT INTO %1.counter (setting, nomor) VALUES (%2, LAST_INSERT_ID(%3)) "
                         "ON DUPLICATE KEY UPDATE nomor = LAST_INSERT_ID(nomor + %3); SELECT LAST_INSERT_ID()")
              .arg(DbAcc, c.quote(name), n);
    qint64 number = 0;
    const bool ok = c.run(sql, [&](QSqlQuery& q) {
        if (!q.nextResult() || !q.next())
            return false;
        number = q.value(0).toLongLong();
        return true;
    });
    if (!ok)
        throw zdb::DbError(c.lastError().text(), 0, sql);
    return number;
}

QDate ParseClosingDate(const QString& text)
{
    const int day = text.mid(0, 2).toInt();
    const int month = text.mid(3, 2).toInt();
    const int year = text.mid(6, 4).toInt();
    const QDate d(year, month, day);
    if (!d.isValid())
        throw zdb::DbError(QStringLiteral("'%1' is not a valid date").arg(text));
    return d;
}

QDate GetLastClosingDate(const QString& branch)
{
    return ParseClosingDate(GetParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + branch, kDefaultClosing));
}

QDate GetLastMonthClosingDate(const QString& branch)
{
    return ParseClosingDate(GetParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN") + branch, kDefaultClosing));
}

QDate GetLastCashClosingDate(const QString& office)
{
    return ParseClosingDate(GetParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS") + office, kDefaultClosing));
}

static QString officeColumn(const QString& column, const QString& office)
{
    return GetSQLValue(QStringLiteral("SELECT %1 FROM %2.app_kode_kantor WHERE kode_kantor=%3")
                           .arg(column, DbName, QuotedStr(office)));
}

QString GetBranchOfOffice(const QString& office) { return officeColumn(QStringLiteral("kode_cabang"), office); }
QString GetOfficeName(const QString& office) { return officeColumn(QStringLiteral("nama_kantor"), office); }
QString GetOfficeSandi(const QString& office) { return officeColumn(QStringLiteral("sandi_cabang"), office); }

QString GetHeadOfficeBranch()
{
    return GetSQLValue(QStringLiteral("SELECT kode_cabang FROM %1.app_kode_kantor WHERE sandi_cabang='001'").arg(DbName));
}
