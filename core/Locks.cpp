#include "core/Locks.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"

#include <QCryptographicHash>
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

// An empty limit setting counts as one copy; one that is no whole number
// (mistyped in the settings editor) counts as the setting's default instead
// of refusing every login.
int limitFromSetting(const QString& value, int defaultLimit)
{
    const QString v = value.trimmed();
    if (v.isEmpty())
        return 1;
    bool ok = false;
    const int limit = v.toInt(&ok);
    return ok ? limit : defaultLimit;
}

int limitSetting(const char* key, int defaultLimit)
{
    return limitFromSetting(GetParam(QString::fromLatin1(key), QString::number(defaultLimit)), defaultLimit);
}

// A server-wide lock that serialises the registrations of one login key, so
// that the count and the insert act as one step (the server releases it if
// the session dies).
class LoginRegistrationLock {
public:
    LoginRegistrationLock(const LockSession& s, const QString& loginKey) : s_(s)
    {
        const QByteArray id = (s.schema + u'|' + loginKey).toUtf8();
        name_ = s.connection->quote(QStringLiteral("zentara_login_")
                                    + QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Md5).toHex()));
        // Another copy of this login holds it only for its count and insert.
        if (readValue(s_, QStringLiteral("SELECT GET_LOCK(%1, 30)").arg(name_)) != QStringLiteral("1"))
            throw zdb::DbError(QStringLiteral("login registration of %1 is busy").arg(loginKey));
    }
    ~LoginRegistrationLock() { s_.connection->run(QStringLiteral("DO RELEASE_LOCK(%1)").arg(name_)); }
    LoginRegistrationLock(const LoginRegistrationLock&) = delete;
    LoginRegistrationLock& operator=(const LoginRegistrationLock&) = delete;

private:
    const LockSession& s_;
    QString name_;
};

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

PcLoginTake RegisterPcLogin(const LockSession& s, const QString& loginKey, const PcIdentity& pc, int limit,
                            const QDateTime& when)
{
    zdb::SqlConnection& c = *s.connection;
    const LoginRegistrationLock lock(s, loginKey);
    const QString count = readValue(
        s, QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.daftar_dblock WHERE key_name=%2  AND computer_user=%3  "
                          "AND tgl_sistem=%4")
               .arg(s.schema, c.quote(loginKey), c.quote(pc.computerUser), SqlDate(s.businessDate)));
    if (count.trimmed().toInt() >= limit)
        return PcLoginTake::LimitReached;
    // The registration carries the business date it counts on: the
    // workstation's clock (waktu) differs from it whenever the business
    // date is not today, and a count on the clock's date would then never
    // see the copies already running.
    const bool inserted = write(s, QStringLiteral("INSERT INTO %1.`daftar_dblock` (`id`,`key_name`,`status`,`user_id`,`waktu`,    "
                                   "`computer_name`, `computer_ip`, `computer_user`, `tgl_sistem`) "
                                   "VALUES ( NULL, %2, 'Y', %3, %4, %5, %6, %7, %8)")
                        .arg(s.schema, c.quote(loginKey), c.quote(s.userId), c.quote(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                             c.quote(pc.computerName), c.quote(pc.computerIp), c.quote(pc.computerUser), SqlDate(s.businessDate)));
    return inserted ? PcLoginTake::Registered : PcLoginTake::Failed;
}

bool CheckPcLoginLimit(const QString& loginKey)
{
    int limit = 0;
    if (UserInitial != QStringLiteral("HO"))
        limit = limitSetting("MAX_LIMIT_PC", 2);
    else if (IsUserInGroup(LoginUser, QStringLiteral("ACCOUNTING")))
        limit = limitSetting("MAX_LIMIT_PC_ACCOUNTING", 5);
    else
        limit = limitSetting("MAX_LIMIT_PC_HO", 5);
    LockSession s = CurrentLockSession();
    s.schema = DbName;
    const PcIdentity pc{ComputerName(), GetLocalIP(), upperWinUser()};
    // An insert the server refused (logged in wuxo_logbin) does not stop the
    // login: only the limit does.
    return RegisterPcLogin(s, loginKey, pc, limit, QDateTime::currentDateTime()) == PcLoginTake::LimitReached;
}

bool ReleasePcLogin(const QString& loginKey)
{
    return RunSQL(QStringLiteral("DELETE FROM %1.`daftar_dblock` WHERE key_name=%2  AND computer_name=%3  AND computer_ip=%4  "
                                 "AND computer_user=%5 ORDER BY id LIMIT 1")
                      .arg(DbName, QuotedStr(loginKey), QuotedStr(ComputerName()), QuotedStr(GetLocalIP()),
                           QuotedStr(upperWinUser())));
}
