// Goal: a record lock keeps other users out for its business date and names
// its holder, never blocks its own user, and cannot be taken by two
// workstations at once even when both found it free; the login registration
// counts running copies per Windows account. A second connection
// (testDb().other(), or one per thread) stands for another workstation.
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/MyWuxLib.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const QDate kToday(2024, 3, 15);

class Locks : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        SystemDate = kToday;
        LoginUserId = QStringLiteral("1");
        LoginUser = QStringLiteral("admin");
        UserInitial.clear();
        LockHolderUser.clear();
        db->exec(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'MAX\\_LIMIT\\_PC%' OR id='DEL_GETLOCK'").arg(DbName));
        db->exec(QStringLiteral("INSERT IGNORE INTO %1.`user` (`user`, user_id, nama, group_menu) VALUES "
                                "('budi', '2', 'BUDI SANTOSO', 'CS'), ('sari', '3', 'SARI DEWI', 'CS')")
                     .arg(DbName));
        db->exec(QStringLiteral("UPDATE %1.`user` SET group_menu='IT' WHERE `user`='admin'").arg(DbName));
    }
    // Budi's workstation.
    LockSession budi(const QDate& businessDate = kToday) { return LockSession{&db->other(), DbName, QStringLiteral("2"), businessDate}; }
    QString count(const QString& where)
    {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE %2").arg(DbName, where));
    }
    void setParam(const QString& key, const QString& value)
    {
        db->exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('%2', '%3')").arg(DbName, key, value));
    }
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

TEST_F(Locks, HeldByAnotherUserIsRefusedWithTheHoldersName)
{
    const QDateTime when(kToday, QTime(9, 30));
    ASSERT_EQ(TakeRecordLock(budi(), QStringLiteral("NAS001.000042"), when), LockTake::Taken);

    EXPECT_FALSE(IsRecordLocked(QStringLiteral("NAS001.000042")));
    EXPECT_TRUE(IsRecordLocked(QStringLiteral("NAS001.000043")));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(LockRecord(QStringLiteral("NAS001.000042"), 3));
    EXPECT_GE(clock.elapsed(), 2900);  // three tries, a second apart

    ShowLockHolderWarning(QStringLiteral("NAS001.000042"));
    EXPECT_EQ(LockHolderUser, QStringLiteral("BUDI SANTOSO"));
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("User BUDI SANTOSO sedang mengakses nomor tersebut, harap menunggu sampai terminal lain selesai...")});
    // Budi's row is untouched and no row of ours was written.
    EXPECT_EQ(count(QStringLiteral("key_name='NAS001.000042' AND user_id='2' AND status='Y'")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("user_id='1'")), QStringLiteral("0"));
}

TEST_F(Locks, OwnLocksEarlierDaysAndReleasedLocksDoNotBlock)
{
    // Left from an earlier attempt of the same user: taken again, one row.
    ASSERT_TRUE(LockRecord(QStringLiteral("TAB01"), 1));
    ASSERT_TRUE(LockRecord(QStringLiteral("TAB01"), 1));
    EXPECT_EQ(count(QStringLiteral("key_name='TAB01' AND status='Y'")), QStringLiteral("1"));

    // The same user on another workstation is not blocked either.
    const LockSession meElsewhere{&db->other(), DbName, QStringLiteral("1"), kToday};
    EXPECT_TRUE(IsRecordFreeFor(meElsewhere, QStringLiteral("TAB01")));

    // Another user's lock of an earlier business date, never released.
    ASSERT_EQ(TakeRecordLock(budi(kToday.addDays(-1)), QStringLiteral("KRE77"), QDateTime(kToday.addDays(-1), QTime(16, 0))),
              LockTake::Taken);
    EXPECT_TRUE(IsRecordLocked(QStringLiteral("KRE77")));
    EXPECT_TRUE(LockRecord(QStringLiteral("KRE77"), 1));

    // Another user's lock of today, released.
    ASSERT_EQ(TakeRecordLock(budi(), QStringLiteral("DEP5"), QDateTime(kToday, QTime(8, 0))), LockTake::Taken);
    ASSERT_TRUE(db->other().run(QStringLiteral("UPDATE %1.daftar_dblock SET status='N' WHERE key_name='DEP5'").arg(DbName)));
    EXPECT_TRUE(LockRecord(QStringLiteral("DEP5"), 1));

    // No tries: false without a look at the table, nothing written.
    EXPECT_FALSE(LockRecord(QStringLiteral("INV9"), 0));
    EXPECT_EQ(count(QStringLiteral("key_name='INV9'")), QStringLiteral("0"));
    EXPECT_TRUE(answers.messages().empty());
}

TEST_F(Locks, UnlockKeepsHistoryOrDeletesBySetting)
{
    ASSERT_TRUE(LockRecord(QStringLiteral("NAS7"), 1));
    EXPECT_TRUE(UnlockRecord(QStringLiteral("NAS7")));
    EXPECT_EQ(count(QStringLiteral("key_name='NAS7' AND status='N'")), QStringLiteral("1"));
    // Released: another user takes it now.
    EXPECT_EQ(TakeRecordLock(budi(), QStringLiteral("NAS7"), QDateTime(kToday, QTime(10, 0))), LockTake::Taken);

    setParam(QStringLiteral("DEL_GETLOCK"), QStringLiteral("YA"));
    ASSERT_TRUE(LockRecord(QStringLiteral("NAS8"), 1));
    EXPECT_TRUE(UnlockRecord(QStringLiteral("NAS8")));
    EXPECT_EQ(count(QStringLiteral("key_name='NAS8'")), QStringLiteral("0"));
    // Releasing a key not held changes nothing (Budi's NAS7 stays held).
    EXPECT_TRUE(UnlockRecord(QStringLiteral("NAS7")));
    EXPECT_EQ(count(QStringLiteral("key_name='NAS7' AND user_id='2' AND status='Y'")), QStringLiteral("1"));
}

TEST_F(Locks, BothFindTheKeyFreeButOnlyOneTakesIt)
{
    // The instant the old count-then-insert let both through: both test, then both insert.
    const QString key = QStringLiteral("CEK00120240315");
    ASSERT_TRUE(IsRecordLocked(key));
    ASSERT_TRUE(IsRecordFreeFor(budi(), key));
    EXPECT_EQ(TakeRecordLock(budi(), key, QDateTime(kToday, QTime(11, 0))), LockTake::Taken);
    EXPECT_EQ(TakeRecordLock(CurrentLockSession(), key, QDateTime(kToday, QTime(11, 0))), LockTake::HeldByOther);
    EXPECT_EQ(count(QStringLiteral("key_name='%1' AND status='Y'").arg(key)), QStringLiteral("1"));
    EXPECT_EQ(FindLockHolder(key), QStringLiteral("BUDI SANTOSO"));
}

TEST_F(Locks, ConcurrentTakersGetEachKeyOnce)
{
    // Four workstations of four users, each on its own connection and thread,
    // race for the same thirty keys; each key must end with exactly one taker.
    constexpr int kWorkers = 4;
    constexpr int kKeys = 30;
    const ztest::TestDb& info = *db;
    std::mutex guard;
    std::vector<int> winners(kKeys, 0);
    QStringList errors;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            zdb::SqlConnection c(QStringLiteral("lock_worker_%1").arg(w));
            info.configure(c);
            const LockSession s{&c, info.mainSchema, QStringLiteral("9%1").arg(w), kToday};
            for (int k = 0; k < kKeys; ++k) {
                try {
                    const LockTake t = TakeRecordLock(s, QStringLiteral("RACE%1").arg(k), QDateTime(kToday, QTime(12, 0)));
                    const std::lock_guard lock(guard);
                    if (t == LockTake::Taken)
                        ++winners[k];
                    else if (t == LockTake::Failed)
                        errors << c.lastError().text();
                } catch (const zdb::DbError& e) {
                    const std::lock_guard lock(guard);
                    errors << e.message();
                }
            }
        });
    }
    for (auto& t : workers)
        t.join();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    for (int k = 0; k < kKeys; ++k)
        EXPECT_EQ(winners[k], 1) << "RACE" << k;
    EXPECT_EQ(count(QStringLiteral("key_name LIKE 'RACE%' AND status='Y'")), QString::number(kKeys));
}

struct LimitCase {
    const char* name;
    const char* initial;
    const char* group;
    std::vector<std::pair<const char*, const char*>> settings;
    int copies;  // copies that may run
};

class PcLoginLimit : public Locks, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PcLoginLimit, CountsCopiesOfTheBusinessDay)
{
    const LimitCase& c = GetParam();
    UserInitial = QString::fromLatin1(c.initial);
    db->exec(QStringLiteral("UPDATE %1.`user` SET group_menu='%2' WHERE `user`='admin'").arg(DbName, QString::fromLatin1(c.group)));
    for (const auto& [key, value] : c.settings)
        setParam(QString::fromLatin1(key), QString::fromLatin1(value));
    const QString loginKey = QStringLiteral("LOGIN_ADMIN");
    SystemDate = ztest::bankToday();
    // A copy of yesterday that was never released does not count.
    db->exec(QStringLiteral("INSERT INTO %1.daftar_dblock (key_name, status, user_id, waktu, computer_name, computer_ip, computer_user, "
                            "tgl_sistem) VALUES ('LOGIN_ADMIN', 'Y', '1', CURDATE() - INTERVAL 1 DAY + INTERVAL 10 HOUR, 'PC', "
                            "'10.0.0.1', '%2', CURDATE() - INTERVAL 1 DAY)")
                 .arg(DbName, WinUserNameOrUnknown().trimmed().toUpper()));
    for (int i = 0; i < c.copies; ++i)
        EXPECT_FALSE(CheckPcLoginLimit(loginKey)) << "copy " << i + 1;
    EXPECT_TRUE(CheckPcLoginLimit(loginKey));
    // The copies count on the business date they carry, not on the
    // workstation's clock stamped beside it.
    const QString today = QStringLiteral("tgl_sistem=") + SqlDate(SystemDate);
    EXPECT_EQ(count(QStringLiteral("key_name='LOGIN_ADMIN' AND ") + today), QString::number(c.copies));
    EXPECT_EQ(db->value(QStringLiteral("SELECT computer_user FROM %1.daftar_dblock WHERE %2 LIMIT 1").arg(DbName, today)),
              WinUserNameOrUnknown().trimmed().toUpper());
}

INSTANTIATE_TEST_SUITE_P(
    ByKindOfUser, PcLoginLimit,
    ::testing::Values(LimitCase{"branchDefault", "", "CS", {}, 2},
                      LimitCase{"branchOwnLimit", "KC", "CS", {{"MAX_LIMIT_PC", "3"}}, 3},
                      LimitCase{"branchEmptyLimitIsOne", "", "CS", {{"MAX_LIMIT_PC", ""}}, 1},
                      LimitCase{"branchMalformedLimitIsTheDefault", "", "CS", {{"MAX_LIMIT_PC", "dua"}}, 2},
                      LimitCase{"headOfficeMalformedLimitIsTheDefault", "HO", "IT", {{"MAX_LIMIT_PC_HO", "5 PC"}}, 5},
                      LimitCase{"headOfficeAccounting", "HO", "ACCOUNTING", {{"MAX_LIMIT_PC_HO", "4"}}, 5},
                      LimitCase{"headOfficeOther", "HO", "IT", {{"MAX_LIMIT_PC_HO", "4"}}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Locks, LoginLimitCountsOnABackDatedBusinessDate)
{
    // A session back-dated by the authoriser runs on a business date that is
    // not the workstation's: its copies must still count against each other.
    UserInitial.clear();
    db->exec(QStringLiteral("UPDATE %1.`user` SET group_menu='CS' WHERE `user`='admin'").arg(DbName));
    setParam(QStringLiteral("MAX_LIMIT_PC"), QStringLiteral("2"));
    SystemDate = ztest::bankToday().addDays(-3);
    const QString loginKey = QStringLiteral("LOGIN_ADMIN");
    EXPECT_FALSE(CheckPcLoginLimit(loginKey));
    EXPECT_FALSE(CheckPcLoginLimit(loginKey));
    EXPECT_TRUE(CheckPcLoginLimit(loginKey));
    EXPECT_EQ(count(QStringLiteral("key_name='LOGIN_ADMIN' AND tgl_sistem=CURDATE() - INTERVAL 3 DAY")), QStringLiteral("2"));
    // Today's business date starts its own count.
    SystemDate = ztest::bankToday();
    EXPECT_FALSE(CheckPcLoginLimit(loginKey));
    // Two registrations on a day never collide with a record lock of that key.
    EXPECT_TRUE(LockRecord(loginKey, 1));
}

TEST_F(Locks, CopiesStartingTogetherAtTheLimitLetOnlyOneThrough)
{
    // One copy already runs; the limit is two. Six more copies of the same
    // login on the same Windows account start at the same instant, each on
    // its own connection: exactly one of them may register.
    constexpr int kCopies = 6;
    const QDate today = ztest::bankToday();
    const ztest::TestDb& info = *db;
    const PcIdentity pc{QStringLiteral("PC-KASIR"), QStringLiteral("10.0.0.7"), QStringLiteral("KASIR")};
    const LockSession first{&db->other(), DbName, QStringLiteral("1"), today};
    ASSERT_EQ(RegisterPcLogin(first, QStringLiteral("LOGIN_ADMIN"), pc, 2, QDateTime::currentDateTime()), PcLoginTake::Registered);

    std::mutex guard;
    std::condition_variable start;
    int ready = 0;
    bool go = false;
    std::vector<PcLoginTake> results;
    QStringList errors;
    std::vector<std::thread> copies;
    for (int i = 0; i < kCopies; ++i) {
        copies.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("login_copy_%1").arg(i));
            info.configure(c);
            const bool connected = c.connect();
            {
                std::unique_lock lock(guard);
                ++ready;
                start.notify_all();
                start.wait(lock, [&] { return go; });
            }
            if (!connected)
                return;
            try {
                const PcLoginTake t = RegisterPcLogin(LockSession{&c, info.mainSchema, QStringLiteral("1"), today},
                                                      QStringLiteral("LOGIN_ADMIN"), pc, 2, QDateTime::currentDateTime());
                const std::lock_guard lock(guard);
                results.push_back(t);
            } catch (const zdb::DbError& e) {
                const std::lock_guard lock(guard);
                errors << e.message();
            }
        });
    }
    {
        std::unique_lock lock(guard);
        start.wait(lock, [&] { return ready == kCopies; });
        go = true;
        start.notify_all();
    }
    for (auto& t : copies)
        t.join();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(int(results.size()), kCopies);
    EXPECT_EQ(std::count(results.begin(), results.end(), PcLoginTake::Registered), 1);
    EXPECT_EQ(std::count(results.begin(), results.end(), PcLoginTake::LimitReached), kCopies - 1);
    EXPECT_EQ(count(QStringLiteral("key_name='LOGIN_ADMIN' AND computer_user='KASIR'")), QStringLiteral("2"));
}

TEST_F(Locks, ReleaseRemovesOneRegistrationOfThisWorkstation)
{
    SystemDate = ztest::bankToday();
    const QString loginKey = QStringLiteral("LOGIN_ADMIN");
    ASSERT_FALSE(CheckPcLoginLimit(loginKey));
    ASSERT_FALSE(CheckPcLoginLimit(loginKey));
    // Another computer's registration of the same login stays.
    db->exec(QStringLiteral("INSERT INTO %1.daftar_dblock (key_name, status, user_id, waktu, computer_name, computer_ip, computer_user) "
                            "VALUES ('LOGIN_ADMIN', 'Y', '1', NOW(), 'OTHER-PC', '10.9.9.9', 'KASIR')").arg(DbName));
    EXPECT_TRUE(ReleasePcLogin(loginKey));
    EXPECT_EQ(count(QStringLiteral("key_name='LOGIN_ADMIN'")), QStringLiteral("2"));
    EXPECT_TRUE(ReleasePcLogin(loginKey));
    EXPECT_TRUE(ReleasePcLogin(loginKey));  // nothing left of this workstation: nothing happens
    EXPECT_EQ(count(QStringLiteral("key_name='LOGIN_ADMIN'")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("computer_name='OTHER-PC'")), QStringLiteral("1"));
}

}  // namespace
