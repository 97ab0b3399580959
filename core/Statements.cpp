/*
 * Sends single statements through the data module's shared command and reads single values through
 * short-lived queries. RunSQL carries most writes: it puts the user line in front, logs a refused
 * statement and answers false, and raises only when the log row fails too. Reads go through
 * firstValue or lookup, which raise DbError, so a routine that does both, such as
 * PrepareJournalTemp, can answer false or throw. Table names, columns and clauses enter the SQL as
 * given; values handed over inside such text must already be quoted.
 */
#include "core/Statements.h"

#include "core/CekPassword.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/MaskSecrets.h"
#include "core/Messages.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QDateTime>

namespace {

// CreateDataModule runs before dm_qln1 is touched, so callers need not have created the module.
zdb::SqlConnection& mainConnection()
{
    CreateDataModule();
    return dm_qln1->MyCon2;
}

// The result goes into a statement as it is: either the bare word NULL or a text already quoted.
QString quotedOrNull(const QString& text) { return IsBlank(text) ? QStringLiteral("NULL") : QuotedStr(text); }

// First column of the first row of `query` on `c`; raises on failure.
QString firstValue(zdb::SqlConnection& c, const QString& query)
{
    zdb::SqlQuery q(&c, StatementPrefix() + query);
    q.openOrThrow();
    // No row, a NULL and an empty text all come back as an empty string, so callers cannot tell
    // them apart.
    if (q.isEmpty() || q.fieldCount() == 0)
        return QString();
    const QVariant v = q.value(0, 0);
    // QVariant would write a date-time with a "T" in the middle; this gives the form SQL literals
    // use, without fractions of a second.
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

QString lookupSql(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column)
{
    // Only the key value is quoted. All four are filled in by one arg call, so a "%1" inside the
    // key value stays plain text.
    return QStringLiteral("select %1 from %2 where %3 = %4").arg(column, table, keyColumn, QuotedStr(keyValue));
}

QVariant lookup(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column)
{
    zdb::SqlQuery q(&mainConnection(), StatementPrefix() + lookupSql(table, keyColumn, keyValue, column));
    q.openOrThrow();
    if (q.isEmpty())
        return QVariant();
    // A column with a blank in it is taken as an expression, whose result can have another name:
    // "max(a) as b" comes back as "b", so the first field's own name is used.
    return q.value(column.contains(u' ') ? q.fieldName(0) : column);
}

}  // namespace


// A null string is quoted as an empty text, not as NULL; quotedOrNull is for columns that should
// hold NULL.
QString QuotedStr(const QString& value) { return mainConnection().quote(value.isNull() ? QString("") : value); }

QString StatementPrefix()
{
    QString user = LoginUser;
    user.remove(u'\r');
    user.remove(u'\n');
    // A "#" comment runs to the end of its line, so without this break the whole statement would
    // be part of the comment.
    return u'#' + user + QStringLiteral("\r\n ");
}

bool RunSQL(const QString& statement)
{
    CreateDataModule();
    zdb::SqlQuery& cmd = dm_qln1->MyCommand1;
    cmd.setSql(StatementPrefix() + statement);
    if (cmd.exec())
        return true;
    // The statement is logged without its user line.
    LogFailedStatement(statement, cmd.errorText());
    return false;
}

void LogFailedStatement(const QString& statement, const QString& error)
{
    zdb::SqlConnection& c = mainConnection();
    // Masking comes before quoting, so the escaping fits the text that is really stored. The whole
    // log statement is built before the shared command, which may still hold the failed statement,
    // is given new SQL.
    const QString log = QStringLiteral("INSERT INTO %1.`wuxo_logbin` SET waktu=CONCAT(%1.get_tgl(),\" \",%1.get_jam()), "
                                       "source_bin=%2, AppVer=%3, error_msg=%4")
                            .arg(DbName, c.quote(MaskSecrets(PlainQuotes(statement))), c.quote(GetAppVersion()),
                                 c.quote(MaskSecrets(error)));
    zdb::SqlQuery& cmd = dm_qln1->MyCommand1;
    cmd.setSql(log);
    // Raised here instead of going through RunSQL, which would try to log the failure of its own
    // log row over and over.
    if (!cmd.exec())
        throw zdb::DbError(cmd.errorText(), cmd.lastError().nativeErrorCode().toInt(), log);
}

bool RunSQLNoLog(const QString& statement)
{
    CreateDataModule();
    zdb::SqlQuery& cmd = dm_qln1->MyCommand1;
    cmd.setSql(StatementPrefix() + statement);
    // The result is true or an exception, never false, so a caller that must go on after a refusal
    // has to catch DbError.
    if (!cmd.exec())
        throw zdb::DbError(cmd.errorText(), cmd.lastError().nativeErrorCode().toInt(), statement);
    return true;
}

QString GetSQLValue(const QString& query) { return firstValue(mainConnection(), query); }

QString GetArchiveSQLValue(const QString& query)
{
    CreateDataModule();
    return firstValue(dm_qln1->MyConArsip, query);
}

bool InsertRow(const QString& table, const QString& columns, const QString& values)
{
    // Without a column list the values must cover the table's columns in their order.
    if (columns.isEmpty())
        return RunSQL(QStringLiteral("INSERT INTO %1 VALUES(%2)").arg(table.trimmed(), values));
    return RunSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES(%3) ").arg(table.trimmed(), columns, values));
}

bool UpdateRows(const QString& table, const QString& assignments, const QString& where)
{
    // The where text brings its own WHERE keyword; an empty one updates all rows of the table.
    return RunSQL(QStringLiteral("UPDATE %1 SET %2 %3").arg(table.trimmed(), assignments, where));
}

bool DeleteRowsConfirmed(const QString& table, const QString& where)
{
    // As in UpdateRows, the clause includes WHERE, and an empty one deletes all rows.
    const QString statement = QStringLiteral("DELETE FROM %1 %2").arg(table.trimmed(), where);
    // A false result can mean that the user declined or that the server refused; only the second
    // leaves a log row.
    if (!ShowMsg(3, QStringLiteral("Yakin akan mengapus data ini ?")))
        return false;
    return RunSQL(statement);
}

QString LookupText(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column)
{
    return lookup(table, keyColumn, keyValue, column).toString();
}

double LookupFloat(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column)
{
    // A missing row, a NULL or a text that is no number gives 0.
    return lookup(table, keyColumn, keyValue, column).toString().toDouble();
}

int LookupInt(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column)
{
    // The text must be a whole number: "12" gives 12, but "12.50" gives 0.
    return lookup(table, keyColumn, keyValue, column).toString().toInt();
}

QDateTime LookupDate(const QString& table, const QString& keyColumn, const QString& keyValue, const QString& column)
{
    const QVariant v = lookup(table, keyColumn, keyValue, column);
    // A missing row or NULL becomes 30 December 1899, a valid date-time, so callers must compare
    // with that day and not test isValid.
    if (v.isNull() || !v.isValid())
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().startOfDay();
    return v.toDateTime();
}

bool WriteUserLog(const QString& menuKey, bool add, const QString& text)
{
    // Removing takes out all rows of this user for the menu key, not just the latest, and ignores
    // the text.
    if (!add)
        return RunSQL(QStringLiteral("DELETE FROM %1.user_log WHERE user=%2 AND kd_menu=%3")
                          .arg(DbSecurity, QuotedStr(LoginUser), QuotedStr(menuKey)));
    return RunSQL(UserLogStatement(menuKey, text));
}

QString UserLogStatement(const QString& menuKey, const QString& text)
{
    // Only builds the statement; the caller runs it. A blank text is stored as NULL.
    return QStringLiteral("INSERT INTO %1.user_log (user, kd_menu, waktu, ket, AppVer, ip) "
                          "VALUES (%2, %3, NOW(), %4, %5, %6)")
        .arg(DbSecurity, QuotedStr(LoginUser), QuotedStr(menuKey), quotedOrNull(text), QuotedStr(GetAppVersion()),
             QuotedStr(GetLocalIP()));
}

bool WriteErrorLog(const QString& menuKey, const QString& text)
{
    return RunSQL(QStringLiteral("INSERT INTO %1.error_log (USER, kd_menu, waktu, ket, AppVer) "
                                 "VALUES (%2, %3, NOW(), %4, %5)")
                      .arg(DbSecurity, QuotedStr(LoginUser), QuotedStr(menuKey), quotedOrNull(text),
                           QuotedStr(GetAppVersion())));
}

int NextPrintNumber(const QString& menuKey, const QString& keyNo, const QString& userId, const QString& office,
                    const QDate& periodStart, const QDate& periodEnd)
{
    const QString count = GetSQLValue(
        QStringLiteral("SELECT COUNT(*) FROM log_report_cetak WHERE kd_menu=%1 AND key_no=%2 AND userid=%3 "
                       "AND kode_kantor=%4 AND tgl_awal=%5 AND tgl_akhir=%6")
            .arg(QuotedStr(menuKey), QuotedStr(keyNo), QuotedStr(userId), QuotedStr(office), SqlDate(periodStart),
                 SqlDate(periodEnd)));
    // Two earlier prints with the same six values give 3. Nothing is reserved: two calls with no
    // print logged in between give the same number.
    return count.toInt() + 1;
}

bool WritePrintLog(const QString& menuKey, const QString& title, const QString& keyNo, const QString& userId,
                   const QString& approverId, const QString& office, const QDate& periodStart, const QDate& periodEnd)
{
    return RunSQL(QStringLiteral("INSERT INTO %1.log_report_cetak (kd_menu, judul, tgl_awal, tgl_akhir, key_no, "
                                 "userid, otorisasi, kode_kantor) VALUES (%2, %3, %4, %5, %6, %7, %8, %9)")
                      .arg(DbSecurity, QuotedStr(menuKey), QuotedStr(title), SqlDate(periodStart), SqlDate(periodEnd),
                           QuotedStr(keyNo), QuotedStr(userId), QuotedStr(approverId), QuotedStr(office)));
}

QString LogBinFile() { return AppDir() + QStringLiteral("logbin.txt"); }

bool WriteLogBinFile(const QString& text)
{
    // The scripts in it are the bank's data: the file is its user's alone,
    // and the secrets in a script are masked before they reach it.
    const QString entry = GetAppVersion() + u'#'
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("#\r\n")
        + MaskSecrets(text);
    // The file is made private before any text goes in; if that fails, nothing is written, and the
    // result is still true.
    if (MakePrivateFile(LogBinFile()))
        AppendTextLine(LogBinFile(), entry);
    return true;
}

bool PrepareSharedTempTable(const QString& table, const QString& where, const QString& select, bool create)
{
    if (!create)
        return RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    const QString found = GetSQLValue(
        QStringLiteral("select date(CREATE_TIME) as buat,date(curdate()) from information_schema.TABLES  where "
                       "TABLE_SCHEMA=%1 and TABLE_NAME=%2 and date(CREATE_TIME)=date(curdate())")
            .arg(QuotedStr(DbAcc), QuotedStr(table)));
    // A table created today counts as in use. If the user goes on, the answer is true and the
    // existing table is kept with its rows; one from an earlier day is dropped and built anew.
    if (!found.isEmpty()) {
        ShowMsg(1, QStringLiteral("Data sedang dipakai user lain !"));
        return ShowMsg(3, QStringLiteral("PERHATIAN, data yang dipakai bersama dapat menimbulkan perbedaan isi data, "
                                         "Tetap lanjutkan Koreksi data ?"));
    }
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    return RunSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 %2 %3").arg(table, select, where));
}

bool PrepareJournalTemp(const QString& journalId, bool create)
{
    // The id names tables: only digits may reach the statement.
    for (QChar c : journalId)
        if (!c.isDigit())
            return false;
    // An empty id passes the loop above, and would leave table names without a number.
    if (journalId.isEmpty())
        return false;
    const QString header = QStringLiteral("%1.TempTM_JRNL%2").arg(DbTemp, journalId);
    const QString detail = QStringLiteral("%1.TempTD_JRNL%2").arg(DbTemp, journalId);
    if (!create) {
        if (!RunSQL(QStringLiteral("DROP TABLE IF EXISTS  %1").arg(header)))
            return false;
        return RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(detail));
    }
    // Only the header table is looked up; it stands for the pair.
    const QString exists = GetSQLValue(
        QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA=%1 AND TABLE_NAME=%2")
            .arg(QuotedStr(DbTemp), QuotedStr(QStringLiteral("TempTM_JRNL") + journalId)));
    if (!exists.isEmpty()) {
        ShowMsg(1, QStringLiteral("table sedang dipakai terminal lain !"));
        if (!ShowMsg(3, QStringLiteral("ambil alih table yang dipakai ?")))
            return false;
        // Taking over needs the authoriser's password and copies nothing: the tables stay as the
        // other terminal left them.
        return AskAuthoriserPassword();
    }
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(header));
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(detail));
    // For id 1024 the journal's header goes to TempTM_JRNL1024 and its lines to TempTD_JRNL1024,
    // so the originals stay untouched while the copies are worked on.
    if (!RunSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS  %1 select * from %2.transaksi_master where trans_id=%3")
                    .arg(header, DbName, QuotedStr(journalId))))
        return false;
    return RunSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 select * from %2.transaksi_detail where master_id=%3")
                      .arg(detail, DbName, QuotedStr(journalId)));
}

QString PlainQuotes(const QString& text)
{
    QString out = text;
    out.replace(QChar(0x201C), u'"').replace(QChar(0x201D), u'"');
    out.replace(QChar(0x2018), u'\'').replace(QChar(0x2019), u'\'');
    out.replace(QString(QChar(0x2026)), QStringLiteral("..."));
    return out;
}

QString PerUserTableName(const QString& prefix)
{
    QString user;
    for (const QChar c : LoginUser.trimmed())
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'_')
            user += c;
    CreateDataModule();
    // Login "budi.s" with prefix "tmp_" gives a table like "tmp_budis150324083000_57". After the
    // prefix come at most 16 characters of name, 12 of time, "_" and the id; a long prefix must
    // still fit the server's limit of 64 characters.
    return DbTemp + u'.' + prefix + user.left(16) + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss")) + u'_'
        + QString::number(dm_qln1->MyCon2.connectionId());
}
