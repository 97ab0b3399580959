#include "security/ConsoleConnection.h"

#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include "platform/db/SqlQuery.h"
#include "platform/db/SqlText.h"

#include <QAtomicInt>
#include <QMap>
#include <QSet>

namespace {

// No console account gets any right on these, whatever the registry says:
// users, rights and delegations, the settings, the queues (jobs, messages
// with one-time codes) and the logs. A holder of the script tool could
// otherwise raise his own level, point the updater elsewhere, queue a job
// or wipe the trace of what he did.
const QSet<QString>& closedTables()
{
    static const QSet<QString> names = {
        QStringLiteral("user"), QStringLiteral("user_password"), QStringLiteral("menu"), QStringLiteral("trust"),
        QStringLiteral("user_delegasi"), QStringLiteral("user_otorisasi"), QStringLiteral("flg_otorisasi"),
        QStringLiteral("sys_otorisasi"), QStringLiteral("user_finger"), QStringLiteral("daftar_dblock"),
        QStringLiteral("parameter"), QStringLiteral("setup"), QStringLiteral("sys_tabel_support"),
        QStringLiteral("sys_koneksi_arsip"), QStringLiteral("sys_jobtodo"), QStringLiteral("sys_pesan"), QStringLiteral("sys_otp"),
        QStringLiteral("user_log"), QStringLiteral("error_log"), QStringLiteral("log_report_cetak"),
        QStringLiteral("wuxo_logbin"), QStringLiteral("log_support"), QStringLiteral("log_tutup_hari")};
    return names;
}

// What a console account may hold on one table: table privileges, or
// SELECT on some columns only.
struct Rights {
    QStringList privileges;
    QStringList selectColumns;
    bool operator==(const Rights& o) const { return privileges == o.privileges && selectColumns == o.selectColumns; }
    bool isEmpty() const { return privileges.isEmpty() && selectColumns.isEmpty(); }
};

QString tableKey(const QString& schema, const QString& table) { return schema + u'\x1f' + table; }

// Columns the query account never reads: password digests, the values of
// the settings (among them the passwords of the update, file and mail
// servers; the view vzent_parameter gives the other settings), the
// enciphered credentials of the archive databases and the push tokens of
// the users' phones (whoever holds one addresses authorisation notices to
// that phone; the logs mask them too).
QStringList closedColumns(const QString& table)
{
    if (table == QStringLiteral("user"))
        return {QStringLiteral("password"), QStringLiteral("fcm_token"), QStringLiteral("reg_id_gcm")};
    if (table == QStringLiteral("yux_user_token"))
        return {QStringLiteral("token")};
    if (table == QStringLiteral("parameter"))
        return {QStringLiteral("value")};
    if (table == QStringLiteral("sys_koneksi_arsip"))
        return {QStringLiteral("user"), QStringLiteral("password")};
    return {};
}

// The rights the console account of `kind` must hold, table by table, on
// the bank's schemas as they are now. The query account reads everything
// but the secrets: password digests (user.password, user_password), the
// message queue (sys_pesan, where a one-time code waits for its sender),
// the one-time codes' digests (sys_otp: salt, message id and digest of a
// six-digit code give the code away in a million tries) and the columns
// closedColumns() names. The change
// account (the support editor and scripts) changes only the tables
// registered and active in sys_tabel_support, and only adds lines to the
// two logs its screens write beside the change.
bool desiredRights(zdb::SqlConnection& main, ConsoleAccount kind, QMap<QString, Rights>& out, QString* error)
{
    const QStringList schemas = SchemaSet::fromGlobals().distinctSchemas();
    QStringList quoted;
    for (const QString& s : schemas)
        quoted << main.quote(s);
    if (quoted.isEmpty())
        return true;
    zdb::SqlQuery tables(&main, QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA IN (%1)")
                                    .arg(quoted.join(u',')));
    if (!tables.open()) {
        *error = tables.errorText();
        return false;
    }
    QSet<QString> existing;
    for (int r = 0; r < tables.rowCount(); ++r)
        existing.insert(tableKey(tables.value(r, 0).toString(), tables.value(r, 1).toString()));
    if (kind == ConsoleAccount::ReadOnly) {
        for (int r = 0; r < tables.rowCount(); ++r) {
            const QString schema = tables.value(r, 0).toString(), table = tables.value(r, 1).toString();
            if (table == QStringLiteral("user_password") || table == QStringLiteral("sys_pesan") || table == QStringLiteral("sys_otp"))
                continue;
            Rights rights;
            if (const QStringList closed = closedColumns(table); !closed.isEmpty()) {
                QStringList quotedClosed;
                for (const QString& c : closed)
                    quotedClosed << main.quote(c);
                zdb::SqlQuery columns(&main, QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=%1 "
                                                            "AND TABLE_NAME=%2 AND COLUMN_NAME NOT IN (%3) ORDER BY COLUMN_NAME")
                                                 .arg(main.quote(schema), main.quote(table), quotedClosed.join(u',')));
                if (!columns.open()) {
                    *error = columns.errorText();
                    return false;
                }
                for (int c = 0; c < columns.rowCount(); ++c)
                    rights.selectColumns << columns.value(c, 0).toString();
            } else {
                rights.privileges << QStringLiteral("SELECT");
            }
            out.insert(tableKey(schema, table), rights);
        }
        return true;
    }
    zdb::SqlQuery registry(&main, QStringLiteral("SELECT db, nama_tabel FROM %1.sys_tabel_support WHERE flg_aktif=1").arg(DbName));
    if (!registry.open()) {
        *error = registry.errorText();
        return false;
    }
    for (int r = 0; r < registry.rowCount(); ++r) {
        const QString schema = registry.value(r, 0).toString().trimmed(), table = registry.value(r, 1).toString().trimmed();
        // Only a table that exists in one of the bank's schemas, and never
        // one of the closed ones, even when registered.
        if (!existing.contains(tableKey(schema, table)) || closedTables().contains(table))
            continue;
        out.insert(tableKey(schema, table), {{QStringLiteral("DELETE"), QStringLiteral("INSERT"), QStringLiteral("SELECT"),
                                              QStringLiteral("UPDATE")},
                                             {}});
    }
    for (const QString& log : {QStringLiteral("user_log"), QStringLiteral("log_support")})
        if (existing.contains(tableKey(DbName, log)))
            out.insert(tableKey(DbName, log), {{QStringLiteral("INSERT")}, {}});
    return true;
}

// The console account's rights made what desiredRights() says, by the
// program's account (which holds the bank's schemas with the grant
// option): only the tables whose rights differ are touched, so an opening
// after the first sends nothing. An account that holds rights on whole
// schemas (an older set-up) is refused: no table list could narrow those.
bool alignConsoleRights(zdb::SqlConnection& console, ConsoleAccount kind, QString* error)
{
    zdb::SqlConnection* main = MainConnection();
    if (!main) {
        *error = QStringLiteral("no main connection");
        return false;
    }
    zdb::SqlQuery wide(&console, QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMA_PRIVILEGES"));
    if (!wide.open()) {
        *error = wide.errorText();
        return false;
    }
    if (wide.value(0, 0).toInt() > 0) {
        *error = QStringLiteral("akun %1 masih punya hak atas seluruh schema").arg(console.settings().user);
        return false;
    }
    QMap<QString, Rights> want;
    if (!desiredRights(*main, kind, want, error))
        return false;
    QMap<QString, Rights> held;
    zdb::SqlQuery tablePrivileges(&console, QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME, PRIVILEGE_TYPE FROM "
                                                           "information_schema.TABLE_PRIVILEGES ORDER BY PRIVILEGE_TYPE"));
    zdb::SqlQuery columnPrivileges(&console, QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME, COLUMN_NAME, PRIVILEGE_TYPE FROM "
                                                            "information_schema.COLUMN_PRIVILEGES ORDER BY COLUMN_NAME"));
    if (!tablePrivileges.open() || !columnPrivileges.open()) {
        *error = tablePrivileges.errorText().isEmpty() ? columnPrivileges.errorText() : tablePrivileges.errorText();
        return false;
    }
    for (int r = 0; r < tablePrivileges.rowCount(); ++r)
        held[tableKey(tablePrivileges.value(r, 0).toString(), tablePrivileges.value(r, 1).toString())].privileges
            << tablePrivileges.value(r, 2).toString();
    for (int r = 0; r < columnPrivileges.rowCount(); ++r) {
        Rights& h = held[tableKey(columnPrivileges.value(r, 0).toString(), columnPrivileges.value(r, 1).toString())];
        // Any column right other than SELECT never matches what is wanted.
        h.selectColumns << (columnPrivileges.value(r, 3).toString() == QStringLiteral("SELECT")
                                ? columnPrivileges.value(r, 2).toString()
                                : QStringLiteral("\x1f"));
    }
    // The grantee: the console account on the host the program's own
    // account is defined for (the set-up creates them side by side).
    const QString host = GetSQLValue(QStringLiteral("SELECT SUBSTRING_INDEX(CURRENT_USER(), '@', -1)"));
    const QString grantee = main->quote(console.settings().user) + u'@' + main->quote(host);
    const QStringList schemas = SchemaSet::fromGlobals().distinctSchemas();
    QStringList statements;
    QSet<QString> keys;
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        keys.insert(it.key());
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        keys.insert(it.key());
    for (const QString& key : keys) {
        const QString schema = key.section(u'\x1f', 0, 0), table = key.section(u'\x1f', 1);
        // Rights left on tables of other schemas (a dropped test bank) are
        // not this session's business; a table that is gone cannot be read.
        if (!schemas.contains(schema))
            continue;
        const Rights h = held.value(key), w = want.value(key);
        if (h == w)
            continue;
        const QString object = zdb::sqltext::quoteIdentifier(schema) + u'.' + zdb::sqltext::quoteIdentifier(table);
        if (!h.isEmpty())
            statements << QStringLiteral("REVOKE ALL PRIVILEGES ON %1 FROM %2").arg(object, grantee);
        if (!w.privileges.isEmpty())
            statements << QStringLiteral("GRANT %1 ON %2 TO %3").arg(w.privileges.join(QStringLiteral(", ")), object, grantee);
        if (!w.selectColumns.isEmpty()) {
            QStringList columns;
            for (const QString& c : w.selectColumns)
                columns << zdb::sqltext::quoteIdentifier(c);
            statements << QStringLiteral("GRANT SELECT (%1) ON %2 TO %3").arg(columns.join(QStringLiteral(", ")), object, grantee);
        }
    }
    if (statements.isEmpty())
        return true;
    // One round trip; a REVOKE of a table dropped meanwhile is passed over.
    const QString block = QStringLiteral("BEGIN NOT ATOMIC DECLARE CONTINUE HANDLER FOR 1146, 1147 BEGIN END;\n")
                        + statements.join(QStringLiteral(";\n")) + QStringLiteral(";\nEND");
    if (!main->run(block)) {
        *error = zdb::errorMessage(main->lastError());
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<zdb::SqlConnection> OpenConsoleConnection(ConsoleAccount kind)
{
    const ConnectionProfile p = ReadConnectionProfile(IniFileName, ConnectionIndex + 1);
    const bool readOnly = kind == ConsoleAccount::ReadOnly;
    const QString user = readOnly ? p.UserNameBaca : p.UserNameUbah;
    const QString password = readOnly ? p.PasswordBaca : p.PasswordUbah;
    const zdb::SqlConnection* main = MainConnection();
    if (user.trimmed().isEmpty() || (main && user == main->settings().user)) {
        ShowMsg(2, QStringLiteral("Akun database untuk %1 belum disetting di profil koneksi, Hubungi Bagian IT !")
                       .arg(readOnly ? QStringLiteral("query") : QStringLiteral("script")));
        return nullptr;
    }
    static QAtomicInt serial;
    auto c = std::make_unique<zdb::SqlConnection>(QStringLiteral("console%1").arg(serial.fetchAndAddRelaxed(1)));
    if (main)
        c->settings() = main->settings();
    c->settings().user = user;
    c->settings().password = password;
    // One statement per round trip: typed text cannot carry a second one.
    c->settings().multiStatements = false;
    // What the server itself does with a console's session, whatever typed
    // text slips past the screen: it reads committed rows whatever the
    // server's default (under SERIALIZABLE every plain SELECT inside a
    // transaction takes shared locks, and a teller's update of a row read
    // would wait for the console). A query session also gives up its own
    // wait for a row lock after a second (queued behind a teller's lock, it
    // would make the next teller wait behind it), and is ended by the
    // server, with all it held, when it sits idle inside its transaction
    // (the program stopped between the read and the rollback).
    QString guards = QStringLiteral("tx_isolation = 'READ-COMMITTED'");
    if (readOnly)
        guards += QStringLiteral(", innodb_lock_wait_timeout = 1, idle_transaction_timeout = %1").arg(kConsoleIdleTransactionSeconds);
    QString& vars = c->settings().sessionVariables;
    vars = vars.isEmpty() ? guards : vars + QStringLiteral(", ") + guards;
    // The account may reach the default schema only once its table rights
    // are given: it connects without one and enters it afterwards.
    const QString schema = c->settings().database;
    c->settings().database.clear();
    if (!c->connect()) {
        ShowMsg(2, zdb::errorMessage(c->lastError()));
        return nullptr;
    }
    QString error;
    if (!alignConsoleRights(*c, kind, &error)) {
        ShowMsg(2, QStringLiteral("Hak akses akun database console tidak dapat disesuaikan, Hubungi Bagian IT !\n") + error);
        return nullptr;
    }
    c->settings().database = schema;
    if (!schema.isEmpty() && !c->run(QStringLiteral("USE ") + zdb::sqltext::quoteIdentifier(schema))) {
        ShowMsg(2, zdb::errorMessage(c->lastError()));
        return nullptr;
    }
    return c;
}

bool RunReadOnly(zdb::SqlConnection& c, int rowLimit, const std::function<bool()>& work)
{
    const QString limit = rowLimit > 0 ? QString::number(rowLimit) : QStringLiteral("DEFAULT");
    if (!c.run(QStringLiteral("SET SESSION sql_select_limit = ") + limit) || !c.run(QStringLiteral("START TRANSACTION READ ONLY")))
        return false;
    const bool ok = work();
    c.run(QStringLiteral("ROLLBACK"));
    return ok;
}
