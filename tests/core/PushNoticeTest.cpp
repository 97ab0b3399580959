// Goal: the authorisation push notice posts the authoriser's device token
// and the two fixed fields, form-encoded, to the address of
// NEW_NOTIF_OTORISASI; a user without a token posts nothing; a failed post
// only answers false, a database error is raised. Method: a small HTTP
// server on 127.0.0.1 that records what reaches it and answers with a chosen
// status (or not at all).
#include "core/PushNotice.h"

#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/FormPostServer.h"
#include "tests/support/TestDb.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Each test owns a fresh server, and SetUp stores that server's URL in the parameter table, where
// SendAuthPush looks up its address. A test then changes the server's status, the stored address
// or the schema name, and compares the returned value with the requests the server recorded. The
// device tokens come from user rows written once for the suite.
class PushNotice : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        // The first token holds characters that form encoding must escape. The second is two
        // blanks, which has to count as no token.
        db.exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, `level`, fcm_token) VALUES "
                               "('spv', '20', '2', 'dev:Tok+en/1='), ('kasir', '31', '3', '  ')")
                    .arg(DbName));
    }
    void SetUp() override
    {
        // GTEST_SKIP leaves SetUp at once, so the address is not written and the test body does
        // not run.
        if (!IsInternetConnected())
            GTEST_SKIP() << "this workstation reports no network connection, so nothing would be posted";
        setAddress(server.url());
    }
    static void setAddress(const QString& url)
    {
        ztest::testDb().exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('NEW_NOTIF_OTORISASI', %2)")
                                 .arg(DbName, QuotedStr(url)));
    }

    ztest::FormPostServer server;
};

TEST_F(PushNotice, PostsTokenAndFixedFieldsAfterTheCallersFields)
{
    ztest::ScriptedAnswers answers;
    QStringList fields{QStringLiteral("pesan=Setoran tunai & transfer")};
    EXPECT_TRUE(SendAuthPush(fields, QStringLiteral("20"), QStringLiteral("TRANSAKSI")));
    ASSERT_EQ(server.bodies.size(), 1);
    EXPECT_TRUE(server.heads[0].startsWith("POST /notif HTTP/1.1"));
    EXPECT_TRUE(server.heads[0].toLower().contains("content-type: application/x-www-form-urlencoded"));
    // Only the first "=" of a field separates name from value: the one ending the token becomes
    // %3D. Blanks become %20 and not "+", and the "&" inside pesan becomes %26, so it cannot start
    // a new field.
    EXPECT_EQ(server.bodies[0], QByteArray("pesan=Setoran%20tunai%20%26%20transfer&token=dev%3ATok%2Ben%2F1%3D"
                                           "&title=Notifikasi%20Zentara%20Online&type=otorisasi"));
    // The caller's list is extended in place and keeps the plain text; the escaping shows in the
    // posted body alone.
    EXPECT_EQ(fields, (QStringList{QStringLiteral("pesan=Setoran tunai & transfer"), QStringLiteral("token=dev:Tok+en/1="),
                                   QStringLiteral("title=Notifikasi Zentara Online"), QStringLiteral("type=otorisasi")}));
    EXPECT_TRUE(answers.messages().empty());  // the token is never shown
}

TEST_F(PushNotice, UserWithoutTokenPostsNothing)
{
    for (const char* userId : {"31", "1", "no-such-user"}) {
        QStringList fields;
        // Having nothing to send answers true, unlike a failed post, and leaves the list empty.
        EXPECT_TRUE(SendAuthPush(fields, QString::fromLatin1(userId), QString())) << userId;
        EXPECT_TRUE(fields.isEmpty()) << userId;
    }
    EXPECT_TRUE(server.bodies.isEmpty());
}

TEST_F(PushNotice, FailedPostAnswersFalse)
{
    QStringList fields;
    server.status = 500;
    EXPECT_FALSE(SendAuthPush(fields, QStringLiteral("20"), QString()));
    // The request did arrive; it is the status 500 that turns the answer to false.
    EXPECT_EQ(server.bodies.size(), 1);

    server.status = 404;
    EXPECT_FALSE(SendAuthPush(fields, QStringLiteral("20"), QString()));

    setAddress(QString());  // no address set
    EXPECT_FALSE(SendAuthPush(fields, QStringLiteral("20"), QString()));

    // The URL is taken while the server still listens, so that the stored address points to a port
    // that has just been closed.
    const QString refused = server.url();
    server.close();
    setAddress(refused);
    EXPECT_FALSE(SendAuthPush(fields, QStringLiteral("20"), QString()));
}

TEST_F(PushNotice, ServiceThatNeverAnswersTimesOut)
{
    // Status 0 makes the server take the request but send no reply, so the wait ends by the
    // timeout; the 5000 ms on top is slack for a slow machine.
    server.status = 0;
    QStringList fields;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(SendAuthPush(fields, QStringLiteral("20"), QString()));
    EXPECT_LT(clock.elapsed(), AuthPushTimeoutMs + 5000);
    EXPECT_EQ(server.bodies.size(), 1);
}

TEST_F(PushNotice, DatabaseErrorIsRaised)
{
    const QString schema = DbName;
    DbName = QStringLiteral("no_such_schema_zt");
    QStringList fields;
    EXPECT_THROW(SendAuthPush(fields, QStringLiteral("20"), QString()), zdb::DbError);
    // DbName is global, so the real schema must be back before another test runs. EXPECT_THROW
    // carries on after a mismatch, so this line is reached either way.
    DbName = schema;
    EXPECT_TRUE(server.bodies.isEmpty());
}

}  // namespace
