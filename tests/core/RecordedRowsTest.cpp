// What a recorded test (tests/support/RecordedRows.h) leaves to the tests
// of its program that run after it: keys that no later recording draws
// again, and nothing of a transaction it stopped inside.
#include "core/DataModule.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/RecordedRows.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

class RecordedRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        clean();
    }
    void TearDown() override
    {
        zdb::SqlConnection& c = dm_qln1->MyCon2;
        if (c.inTransaction())
            c.rollback();
        clean();
    }
    // The rows of these tests, as a fixture's DELETE list takes a recorded
    // table's rows away before its next test.
    void clean() { db->exec(QStringLiteral("DELETE FROM %1.user_log WHERE kd_menu LIKE 'zt\\_recorded\\_%'").arg(DbSecurity)); }
    // The key of the row a save wrote to the log with `menu`.
    qint64 loggedKey(const QString& menu)
    {
        return db->value(QStringLiteral("SELECT MAX(id) FROM %1.user_log WHERE kd_menu = '%2'").arg(DbSecurity, menu))
            .toLongLong();
    }
    // A recorded test: its fixture restarts the keys, then its steps log a
    // row under the snapshot, which draws the first recorded key.
    void recordOneStep()
    {
        ztest::startKeysAt(ztest::kFixtureKeys);
        const ztest::RowSnapshot snap;
        ASSERT_TRUE(WriteUserLog(QStringLiteral("zt_recorded_step"), true, QStringLiteral("a recorded step")));
        EXPECT_EQ(loggedKey(QStringLiteral("zt_recorded_step")), ztest::kRecordedKeys);
    }
    ztest::TestDb* db = nullptr;
};

}  // namespace

// A save after a recorded test draws its AUTO_INCREMENT key above the
// ranges the recordings draw from, and after a second recording above the
// key drawn after the first (the recording moved the counter back under
// it), as the key sequence does.
TEST_F(RecordedRows, ASaveAfterARecordingDrawsItsKeyAboveTheRecordedRangesAndEveryKeyBefore)
{
    recordOneStep();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WriteUserLog(QStringLiteral("zt_recorded_after"), true, QStringLiteral("the next test's save")));
    const qint64 first = loggedKey(QStringLiteral("zt_recorded_after"));
    EXPECT_GE(first, ztest::kKeysAfterRecording);
    EXPECT_GE(db->value(QStringLiteral("SELECT NEXTVAL(%1.seq_next_id)").arg(DbName)).toLongLong(), ztest::kKeysAfterRecording);

    clean();
    recordOneStep();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WriteUserLog(QStringLiteral("zt_recorded_after"), true, QStringLiteral("the next test's save")));
    EXPECT_GT(loggedKey(QStringLiteral("zt_recorded_after")), first);
}

// A recorded test that stops inside a transaction of the main connection,
// opened by the connection or by a statement of its own: the next test
// finds none of its half-written rows. One that stopped on a failure (an
// ASSERT returns) is told nothing more; one that passed is told that it
// left the transaction open.
TEST_F(RecordedRows, ATestStoppedInsideATransactionLeavesNoneOfItsRows)
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    for (const bool byStatement : {false, true}) {
        SCOPED_TRACE(byStatement ? "START TRANSACTION sent as a statement" : "the connection's transaction");
        const auto stopInside = [&] {
            const ztest::RowSnapshot snap;
            if (byStatement)
                db->exec(QStringLiteral("START TRANSACTION"));
            else
                ASSERT_TRUE(c.startTransaction());
            ASSERT_TRUE(WriteUserLog(QStringLiteral("zt_recorded_half"), true, QStringLiteral("half-written")));
            // The test stops here, the snapshot still in scope.
        };
        EXPECT_NONFATAL_FAILURE(stopInside(), "the test ended with a transaction open on the main connection");
        // What the fixture's TearDown does with a transaction left open.
        if (c.inTransaction())
            c.rollback();
        EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu = 'zt_recorded_half'").arg(DbSecurity))
                      .toInt(),
                  0);
        EXPECT_EQ(db->value(QStringLiteral("SELECT @@in_transaction")).toInt(), 0);
        clean();
    }
}
