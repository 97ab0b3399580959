#pragma once
// Cooperative record locks and the limit of running copies per login, both
// rows of daftar_dblock.
//
// A screen takes the lock of a record ("NAS" + customer id, "TAB" + account,
// ...) before it opens the record for change and releases it when the change
// is saved or abandoned. A lock counts on the business date it was taken
// only, and only against other users: the same user never blocks himself.
// The take is atomic on the server (a unique key over the held key and its
// business date), so two workstations that find a key free in the same
// instant cannot both take it: the second insert is refused.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zdb { class SqlConnection; }

// True when no other user holds the key on the business date (the record is
// free for this user); false when another user holds it. Raises zdb::DbError.
bool IsRecordLocked(const QString& key);
// Takes the key for this user: up to `tries` attempts one second apart while
// another user holds it. True when this user now holds the key; false when
// the tries ran out or the insert failed (logged, nothing shown).
bool LockRecord(const QString& key, int tries);
// Releases this user's lock of the key: the rows are kept with status "N",
// or deleted when DEL_GETLOCK is "YA". The result of the statement.
bool UnlockRecord(const QString& key);

// The user holding the key against this user: his full name, also stored in
// LockHolderUser. Empty when nobody else has ever held it.
QString FindLockHolder(const QString& key);
// The refusal every screen shows: "User <holder> sedang mengakses nomor
// tersebut, harap menunggu sampai terminal lain selesai...".
void ShowLockHolderWarning(const QString& key);

// Registers this running copy of the program under the login key ("LOGIN_" +
// upper-case login name). True when the limit of copies for this Windows
// account on the business date is already reached (nothing registered);
// false when this copy was registered. Copies starting together are counted
// one after the other, so at the limit only one of them gets through. A
// limit setting that is no whole number counts as its default.
bool CheckPcLoginLimit(const QString& loginKey);
// Removes one registration of this workstation for the login key.
bool ReleasePcLogin(const QString& loginKey);

// The lock table as one workstation sees it. The routines above use the
// session's: main connection, DbAcc, LoginUserId and SystemDate. Another
// connection stands for another workstation (tools, tests).
struct LockSession {
    zdb::SqlConnection* connection = nullptr;
    QString schema;
    QString userId;
    QDate businessDate;
};
LockSession CurrentLockSession();

enum class LockTake { Taken, HeldByOther, Failed };
// The holder test of one session. Raises zdb::DbError.
bool IsRecordFreeFor(const LockSession& session, const QString& key);
// One attempt to take the key, whatever an earlier holder test said: the
// session's own held row of the day is replaced; when another user holds the
// key the insert is refused by the server (HeldByOther). Failed when a
// statement failed (on the main connection it is logged in wuxo_logbin).
LockTake TakeRecordLock(const LockSession& session, const QString& key, const QDateTime& when);

// The workstation that a login registration names.
struct PcIdentity {
    QString computerName;
    QString computerIp;
    QString computerUser;  // Windows user name, trimmed, upper case
};
enum class PcLoginTake { Registered, LimitReached, Failed };
// The count and the registration of CheckPcLoginLimit for one session (its
// schema holds daftar_dblock) and a given limit, as one step: a server lock
// per login key makes concurrent copies take turns. Failed when the insert
// was refused. Raises zdb::DbError when the count cannot be read.
PcLoginTake RegisterPcLogin(const LockSession& session, const QString& loginKey, const PcIdentity& pc, int limit,
                            const QDateTime& when);
