#include "core/Locks.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"

#include <QThread>

namespace {

// Writes on the session's own main connection go through RunSQL so that a
// failure leaves its wuxo_logbin row like every other shared write; another
// workstation's connection only reports it.
bool write(const LockSession& s, const QString& sql)
{
    if (dm_qln1 && s.connection == &dm_qln1->MyCon2)
        return RunSQL(sql);
    return s.connection->run(StatementPrefix() + sql);
}

QString readValue(const LockSession& s, const QString& sql)
{
    zdb::SqlQuery q(s.connection, StatementPrefix() + sql);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

QString upperWinUser() { return WinUserNameOrUnknown().trimmed().toUpper(); }

QString nowText() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// An empty limit setting counts as one copy.
int limitFromSetting(const QString& value) { return value.trimmed().isEmpty() ? 1 : value.trimmed().toInt(); }

}  // namespace

LockSession CurrentLockSession()
{
    CreateDataModule();
    return LockSession{&dm_qln1->MyCon2, DbAcc, LoginUserId, SystemDate};
}

bool IsRecordFreeFor(const LockSession& s, const QString& key)
{
    zdb::SqlConnection& c = *s.connection;
    const QString count = readValue(
        s, QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.daftar_dblock WHERE key_name=%2 AND tgl_sistem=%3 "
                          "AND status=\"Y\" AND user_id<>%4")
               .arg(s.schema, c.quote(key), SqlDate(s.businessDate), c.quote(s.userId)));
    return count.trimmed() == QStringLiteral("0");
}

LockTake TakeRecordLock(const LockSession& s, const QString& key, const QDateTime& when)
{
    zdb::SqlConnection& c = *s.connection;
    const QString k = c.quote(key);
    const QString user = c.quote(s.userId);
    const QString day = SqlDate(s.businessDate);
    // One statement: the unique key over a held key and its business date
    // lets one row hold the key. When that row is this user's (an earlier
    // attempt, or another workstation of his) it is renewed; when it is
    // another user's, nothing changes and the read-back says so.
    const QString take =
        QStringLiteral("INSERT INTO %1.`daftar_dblock` (`id`,`key_name`,`status`,`user_id`,`waktu`,`tgl_sistem`) "
                       "VALUES (NULL, %2, 'Y', %3, %5, %4) "
                       "ON DUPLICATE KEY UPDATE `waktu` = IF(`user_id` = VALUES(`user_id`), VALUES(`waktu`), `waktu`)")
            .arg(s.schema, k, user, day, SqlDateTime(when));
    if (!write(s, take))
        return LockTake::Failed;
    const QString holder = readValue(
        s, QStringLiteral("SELECT user_id FROM %1.daftar_dblock WHERE kunci_aktif=%2 AND tgl_sistem=%3")
               .arg(s.schema, k, day));
    return holder == s.userId ? LockTake::Taken : LockTake::HeldByOther;
}

bool IsRecordLocked(const QString& key) { return IsRecordFreeFor(CurrentLockSession(), key); }

bool LockRecord(const QString& key, int tries)
{
    if (tries <= 0)
        return false;
    const LockSession s = CurrentLockSession();
    bool free = IsRecordFreeFor(s, key);
    while (tries > 0) {
        if (free) {
            switch (TakeRecordLock(s, key, QDateTime::currentDateTime())) {
            case LockTake::Taken: return true;
            case LockTake::Failed: return false;
            case LockTake::HeldByOther: break;  // taken by another since the test: wait like any held key
            }
        }
        QThread::msleep(1000);
        free = IsRecordFreeFor(s, key);
        --tries;
    }
    return false;
}

bool UnlockRecord(const QString& key)
{
    if (GetParam(QStringLiteral("DEL_GETLOCK"), QStringLiteral("TIDAK")) == QStringLiteral("YA"))
        return RunSQL(QStringLiteral("DELETE FROM %1.`daftar_dblock` WHERE key_name=%2 AND user_id=%3")
                          .arg(DbAcc, QuotedStr(key), QuotedStr(LoginUserId)));
    return RunSQL(QStringLiteral("UPDATE %1.`daftar_dblock`  SET status=\"N\" WHERE key_name=%2 AND status=\"Y\" AND user_id=%3")
                      .arg(DbAcc, QuotedStr(key), QuotedStr(LoginUserId)));
}

QString FindLockHolder(const QString& key)
{
    // The row that holds the key today comes first; failing that (released
    // in the meantime) the latest row of another user names who had it.
    const QString userId = GetSQLValue(
        QStringLiteral("SELECT user_id FROM %1.daftar_dblock WHERE key_name=%2 AND user_id<>%3 "
                       "ORDER BY (kunci_aktif IS NOT NULL AND tgl_sistem=%4) DESC, id DESC LIMIT 1")
            .arg(DbAcc, QuotedStr(key), QuotedStr(LoginUserId), SqlDate(SystemDate)));
    LockHolderUser = userId.isEmpty() ? QString() : GetUserFullName(userId);
    return LockHolderUser;
}

void ShowLockHolderWarning(const QString& key)
{
    const QString name = FindLockHolder(key);
    ShowMsg(2, QStringLiteral("User ") + name + QStringLiteral(" sedang mengakses nomor tersebut, harap menunggu sampai terminal lain selesai..."));
}

bool CheckPcLoginLimit(const QString& loginKey)
{
    const QString winUser = upperWinUser();
    const QString count = GetSQLValue(
        QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.daftar_dblock WHERE key_name=%2  AND computer_user=%3  "
                       "AND DATE(waktu)=%4")
            .arg(DbName, QuotedStr(loginKey), QuotedStr(winUser), SqlDate(SystemDate)));
    int limit = 0;
    if (UserInitial != QStringLiteral("HO"))
        limit = limitFromSetting(GetParam(QStringLiteral("MAX_LIMIT_PC"), QStringLiteral("2")));
    else if (IsUserInGroup(LoginUser, QStringLiteral("ACCOUNTING")))
        limit = limitFromSetting(GetParam(QStringLiteral("MAX_LIMIT_PC_ACCOUNTING"), QStringLiteral("5")));
    else
        limit = limitFromSetting(GetParam(QStringLiteral("MAX_LIMIT_PC_HO"), QStringLiteral("5")));
    if (count.trimmed().toInt() >= limit)
        return true;
    RunSQL(QStringLiteral("INSERT INTO %1.`daftar_dblock` (`id`,`key_name`,`status`,`user_id`,`waktu`,    `computer_name`, "
                          "`computer_ip`, `computer_user`) VALUES ( NULL, %2, 'Y', %3, %4, %5, %6, %7)")
               .arg(DbName, QuotedStr(loginKey), QuotedStr(LoginUserId), QuotedStr(nowText()), QuotedStr(ComputerName()),
                    QuotedStr(GetLocalIP()), QuotedStr(winUser)));
    return false;
}

bool ReleasePcLogin(const QString& loginKey)
{
    return RunSQL(QStringLiteral("DELETE FROM %1.`daftar_dblock` WHERE key_name=%2  AND computer_name=%3  AND computer_ip=%4  "
                                 "AND computer_user=%5 ORDER BY id LIMIT 1")
                      .arg(DbName, QuotedStr(loginKey), QuotedStr(ComputerName()), QuotedStr(GetLocalIP()),
                           QuotedStr(upperWinUser())));
}
