// Goal: menu rights count the user's own rights, or a delegator's, or those
// of the users a level-up stands for, on the business date only; every
// granted use is logged and every checked key is registered.
#include "core/DataModule.h"
#include "core/MyWuxLib.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// A test builds its case from three parts: trust rows through grant, user_delegasi rows through
// delegate, and the global login variables through loginAs. CheckMenuRight weighs them against
// SystemDate, and the tests look at its answer, at the caption it logs and at the menu row it
// registers. SetUp empties the trust, delegation and log tables before each test, and TearDown
// puts the login variables back, so no right or login passes from one test to the next. The last
// test turns to the lookups on users, groups and cash authority.
class Rights : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("DELETE FROM %1.trust").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.user_delegasi").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbName));
        // INSERT IGNORE skips users that an earlier test has already stored. The lookups depend on
        // these values: teller1 has user 12, spv1, as parent, while spv1 has none.
        db->exec(QStringLiteral("INSERT IGNORE INTO %1.`user` (`user`, user_id, nama, `level`, group_menu, email, user_id_induk, kode_area) VALUES "
                                "('teller1', '11', 'TELLER SATU', '0', 'OPERASIONAL', 't1@bank.test', '12', 'A1'), "
                                "('spv1', '12', 'SUPERVISOR', '0', 'PUSAT', 's@bank.test', '', 'A1'), "
                                "('cs1', '13', 'CS SATU', '0', 'AOM', '', '', 'A2')").arg(DbName));
        // TearDown restores by position, so this order must match its indexes 0 to 3.
        saved = {LoginUser, LoginUserId, DelegatorUserId, LevelUpUserId};
        // The rights are checked against this business date and not the clock. 10 March is also
        // the last day of the period used in the delegation test.
        SystemDate = QDate(2024, 3, 10);
    }
    void TearDown() override
    {
        LoginUser = saved[0];
        LoginUserId = saved[1];
        DelegatorUserId = saved[2];
        LevelUpUserId = saved[3];
    }
    void loginAs(const QString& user, const QString& id, const QString& delegator = {}, const QString& levelUp = {})
    {
        LoginUser = user;
        LoginUserId = id;
        DelegatorUserId = delegator;
        LevelUpUserId = levelUp;
    }
    // The insert names no columns, so it depends on trust having exactly the user and the key, in
    // that order. The user is given by name here, whereas delegate takes user ids.
    void grant(const QString& user, const QString& key)
    {
        db->exec(QStringLiteral("INSERT INTO %1.trust VALUES ('%2', '%3')").arg(DbName, user, key));
    }
    // An unused role is passed as an empty string and stored as such, not as NULL. Both dates
    // belong to the period.
    void delegate(const QString& to, const QString& from, const QString& levelUp, const QString& a, const QString& b)
    {
        db->exec(QStringLiteral("INSERT INTO %1.user_delegasi (user_id, from_user_id, user_id_level_up, tgl_mulai, tgl_akhir) "
                                "VALUES ('%2', '%3', '%4', '%5', '%6')").arg(DbName, to, from, levelUp, a, b));
    }
    // The highest id is the newest entry, so earlier uses of the same key do not matter.
    QString lastLog(const QString& key)
    {
        return db->value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='%2' ORDER BY id DESC LIMIT 1").arg(DbName, key));
    }
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
    QStringList saved;
};

}  // namespace

TEST_F(Rights, OwnRightAdminAndRefusal)
{
    loginAs(QStringLiteral("teller1"), QStringLiteral("11"));
    // By default a refusal is silent; the fourth argument set to true brings up the message.
    EXPECT_FALSE(CheckMenuRight(LoginUser, QStringLiteral("fr_TransaksiTabungan"), QStringLiteral("Transaksi Tabungan")));
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_FALSE(CheckMenuRight(LoginUser, QStringLiteral("fr_TransaksiTabungan"), QStringLiteral("Transaksi Tabungan"), true));
    EXPECT_EQ(answers.messages().back().text, QStringLiteral("Anda tidak berhak menggunakan menu ini !"));
    grant(QStringLiteral("teller1"), QStringLiteral("fr_TransaksiTabungan"));
    EXPECT_TRUE(CheckMenuRight(LoginUser, QStringLiteral("fr_TransaksiTabungan"), QStringLiteral("Transaksi Tabungan")));
    EXPECT_EQ(lastLog(QStringLiteral("fr_TransaksiTabungan")), QStringLiteral("Transaksi Tabungan"));
    // An administrator without any right row is let through with the plain caption.
    loginAs(QStringLiteral("admin"), QStringLiteral("1"));
    EXPECT_TRUE(CheckMenuRight(LoginUser, QStringLiteral("fr_Lain"), QStringLiteral("Lain")));
    EXPECT_EQ(lastLog(QStringLiteral("fr_Lain")), QStringLiteral("Lain"));
}

TEST_F(Rights, FirstCheckRegistersTheMenuItemOnce)
{
    loginAs(QStringLiteral("teller1"), QStringLiteral("11"));
    // teller1 holds no right to this key, so its registration does not depend on the check being
    // granted. The new row starts with level 0, an empty kd_urut and public 0.
    CheckMenuRight(LoginUser, QStringLiteral("fr_Baru"), QStringLiteral("Menu Baru"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT CONCAT(nm_menu, '|', `level`, '|', kd_urut, '|', `public`) FROM %1.menu WHERE kd_menu='fr_Baru'").arg(DbName)),
              QStringLiteral("Menu Baru|0||0"));
    // A later caption does not replace the registered one, but the level, kd_urut and public
    // values passed explicitly do, which gives "Menu Baru|2|0304|1".
    CheckMenuRight(LoginUser, QStringLiteral("fr_Baru"), QStringLiteral("Caption Lain"));
    CheckMenuRight(LoginUser, QStringLiteral("fr_Baru"), QStringLiteral("Caption Lain"), false, 2, QStringLiteral("0304"), 1);
    EXPECT_EQ(db->value(QStringLiteral("SELECT CONCAT(nm_menu, '|', `level`, '|', kd_urut, '|', `public`) FROM %1.menu WHERE kd_menu='fr_Baru'").arg(DbName)),
              QStringLiteral("Menu Baru|2|0304|1"));
}

TEST_F(Rights, DelegationCountsOnlyInsideItsPeriod)
{
    grant(QStringLiteral("spv1"), QStringLiteral("fr_Otorisasi"));
    delegate(QStringLiteral("11"), QStringLiteral("12"), QString(), QStringLiteral("2024-03-01"), QStringLiteral("2024-03-10"));
    // A stand-in works with the delegator's rights only.
    loginAs(QStringLiteral("teller1"), QStringLiteral("11"), QStringLiteral("12"));
    EXPECT_TRUE(CheckMenuRight(LoginUser, QStringLiteral("fr_Otorisasi"), QStringLiteral("Otorisasi")));
    // The suffix tells a delegated use from an own one in the log; the spelling must match the
    // logged text exactly.
    EXPECT_EQ(lastLog(QStringLiteral("fr_Otorisasi")), QStringLiteral("Otorisasi (Delegeasi)"));
    grant(QStringLiteral("teller1"), QStringLiteral("fr_Own"));
    // teller1 does hold this right, but it does not count while a delegator is set.
    EXPECT_FALSE(CheckMenuRight(LoginUser, QStringLiteral("fr_Own"), QStringLiteral("Own")));
    // The day after the period: only his own rights again.
    SystemDate = QDate(2024, 3, 11);
    loginAs(QStringLiteral("teller1"), QStringLiteral("11"));
    EXPECT_FALSE(CheckMenuRight(LoginUser, QStringLiteral("fr_Otorisasi"), QStringLiteral("Otorisasi")));
    EXPECT_TRUE(CheckMenuRight(LoginUser, QStringLiteral("fr_Own"), QStringLiteral("Own")));
}

TEST_F(Rights, LevelUpHoldsOwnAndDelegatedRights)
{
    grant(QStringLiteral("spv1"), QStringLiteral("fr_Spv"));
    grant(QStringLiteral("cs1"), QStringLiteral("fr_Cs"));
    // spv1 is cs1's level-up from 1 to 15 March.
    delegate(QStringLiteral("13"), QString(), QStringLiteral("12"), QStringLiteral("2024-03-01"), QStringLiteral("2024-03-15"));
    loginAs(QStringLiteral("spv1"), QStringLiteral("12"), QString(), QStringLiteral("13"));
    EXPECT_TRUE(CheckMenuRight(LoginUser, QStringLiteral("fr_Spv"), QStringLiteral("Spv")));
    EXPECT_TRUE(CheckMenuRight(LoginUser, QStringLiteral("fr_Cs"), QStringLiteral("Cs")));
    // LevelUpUserId is still 13 here, so the refusal comes from the date test inside
    // CheckMenuRight and not from a changed login.
    SystemDate = QDate(2024, 3, 16);
    EXPECT_FALSE(CheckMenuRight(LoginUser, QStringLiteral("fr_Cs"), QStringLiteral("Cs")));
}

TEST_F(Rights, UserLookups)
{
    // The group list is separated by semicolons. Adding AOM is what lets cs1 in, an empty list
    // matches nobody, and a name containing quotes is compared as plain text.
    struct Case { const char* groups; const char* user; bool in; };
    for (const Case& c : {Case{"IT;ACCOUNTING;PUSAT", "spv1", true}, Case{"IT;ACCOUNTING;PUSAT", "cs1", false},
                          Case{"IT;ACCOUNTING;PUSAT;AOM", "cs1", true}, Case{"", "cs1", false},
                          Case{"IT' OR '1'='1", "cs1", false}})
        EXPECT_EQ(IsUserInGroup(QString::fromLatin1(c.user), QString::fromLatin1(c.groups)), c.in) << c.groups;
    EXPECT_TRUE(IsAdminUser(QStringLiteral("admin")));
    EXPECT_FALSE(IsAdminUser(QStringLiteral("teller1")));
    EXPECT_FALSE(IsAdminUser(QStringLiteral("' OR level='1")));
    // Area, id and e-mail are looked up by user name, the full name and the parent by user id.
    // Parent of 11 goes through id 12 to the name spv1; 12 has no parent and gives an empty
    // string.
    EXPECT_EQ(GetUserArea(QStringLiteral("teller1")), QStringLiteral("A1"));
    EXPECT_EQ(GetUserIdOf(QStringLiteral("teller1")), QStringLiteral("11"));
    EXPECT_EQ(GetUserEmail(QStringLiteral("teller1")), QStringLiteral("t1@bank.test"));
    EXPECT_EQ(GetUserFullName(QStringLiteral("12")), QStringLiteral("SUPERVISOR"));
    EXPECT_EQ(GetParentUserName(QStringLiteral("11")), QStringLiteral("spv1"));
    EXPECT_EQ(GetParentUserName(QStringLiteral("12")), QString());
    // spv1 holds one row of its kind and passes; cs1 gets two equal rows, and the authority counts
    // only when a single row matches.
    db->exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'RFF_APPROVAL'), "
                            "('cs1', 'RFF_RECEIVER'), ('cs1', 'RFF_RECEIVER')").arg(DbName));
    EXPECT_TRUE(CheckCashAuthority(QStringLiteral("spv1"), QStringLiteral("RFF_APPROVAL")));
    EXPECT_FALSE(CheckCashAuthority(QStringLiteral("cs1"), QStringLiteral("RFF_RECEIVER")));  // held twice
}
