// Goal: tellers posting on the same accounts wait for each other instead of
// deadlocking: a deposit and a withdrawal of one account, and a transfer
// A->B against one B->A, whichever statement of the one the other arrives
// at.
// Method: the save scripts of two teller transactions as the screen builds
// them; the first runs on this connection statement by statement inside its
// transaction, and at every boundary between two of its statements the
// second runs whole on another connection (another workstation), which may
// have to wait for the first one's locks; then the first finishes and
// commits. Neither may meet a deadlock, and both are booked.

#include "core/SaveScript.h"
#include "platform/db/SqlScript.h"
#include "savings/TellerStore.h"
#include "tests/savings/SavingsFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace savtest;
namespace rules = savings::rules;

namespace {

// The statements of the save, as the screen builds them (with the GL
// accounts of its journals).
QStringList statementsOf(const rules::TellerSave& s)
{
    savings::TellerExtras x;
    x.journalAccounts = savings::TellerJournalAccounts(
        s, savings::ReadPostingAccounts(s.no_rekening, s.no_rekening_vs, KodePerkKas));
    return zdb::splitStatements(savings::TellerScript(s, savings::TakeTellerStart(s), x).join(QStringLiteral("\r\n")));
}

struct Pair {
    const char* name;
    rules::TellerSave (*first)();
    rules::TellerSave (*second)();
    const char* account;
    const char* balance;  // of `account` after both
    const char* other;
    const char* otherBalance;
};

class TellerLockOrder : public SavingsTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(TellerLockOrder, InterleavedAtEveryStatementNeitherDeadlocks)
{
    const Pair& pair = GetParam();
    const ztest::TestDb& info = ztest::testDb();
    zdb::SqlConnection& here = dm_qln1->MyCon2;
    const int boundaries = int(statementsOf(pair.first()).size());
    int rounds = 0;
    for (int k = 0; k <= boundaries; ++k) {
        // Each round on a fresh bank, its books opened.
        resetSavings();
        ztest::openBooks();
        const QStringList first = statementsOf(pair.first());
        const QString second = statementsOf(pair.second()).join(QStringLiteral(";\r\n")) + u';';
        ASSERT_TRUE(here.startTransaction());
        for (int i = 0; i < k; ++i)
            ASSERT_TRUE(here.run(first[i])) << k << ": " << here.lastError().text().toStdString();

        zdb::ScriptResult theirs;
        std::atomic<bool> finished{false};
        std::thread otherTeller([&] {
            zdb::SqlConnection c(QStringLiteral("lock_order_teller"));
            info.configure(c);
            theirs = zdb::runScript(c, second);
            finished = true;
        });
        // Long enough for the other workstation to run or to be waiting on
        // a lock of this one (which cannot be seen without the PROCESS right).
        for (int waited = 0; waited < 150 && !finished; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        bool mine = true;
        QString myError;
        for (int i = k; i < first.size() && mine; ++i)
            if (!(mine = here.run(first[i])))
                myError = here.lastError().text();
        mine = mine && here.commit();
        if (!mine)
            here.rollback();
        otherTeller.join();
        EXPECT_TRUE(mine) << pair.name << " at statement " << k << ": " << myError.toStdString();
        EXPECT_TRUE(theirs.ok) << pair.name << " at statement " << k << ": " << theirs.error.toStdString();
        EXPECT_EQ(balanceOf(QString::fromLatin1(pair.account)), rupiah(pair.balance)) << k;
        EXPECT_EQ(balanceOf(QString::fromLatin1(pair.other)), rupiah(pair.otherBalance)) << k;
        // Each round's books, before the next round's reset opens them again.
        ztest::expectBooksAgree(QStringLiteral("%1 at statement %2").arg(QString::fromLatin1(pair.name)).arg(k));
        ++rounds;
    }
    EXPECT_GT(rounds, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Savings, TellerLockOrder,
    ::testing::Values(
        Pair{"depositThenWithdrawal", [] { return tellerSave("100", "001.000101", "50000"); },
             [] { return tellerSave("200", "001.000101", "30000"); }, "001.000101", "1020000", "001.000103", "1234567"},
        Pair{"withdrawalThenDeposit", [] { return tellerSave("200", "001.000101", "30000"); },
             [] { return tellerSave("100", "001.000101", "50000"); }, "001.000101", "1020000", "001.000103", "1234567"},
        Pair{"transferAgainstTheOppositeTransfer", [] { return tellerSave("204", "001.000101", "70000", "001.000103"); },
             [] { return tellerSave("204", "001.000103", "20000", "001.000101"); }, "001.000101", "950000", "001.000103",
             "1284567"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
