#pragma once
// Two (or more) workstations saving on one loan at the same moment: a
// third workstation holds the loan's row first, so all of them queue on its
// lock and then race. How many committed, and the others' errors.

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"
#include "tests/support/TestDb.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace ztest {

struct RaceOutcome {
    int committed = 0;
    QStringList errors;
};

// The same, with the row that `hold` (a SELECT … FOR UPDATE) locks held
// first.
inline RaceOutcome raceHolding(const QString& hold, const QStringList& scripts)
{
    zdb::SqlConnection& holder = testDb().other();
    RaceOutcome outcome;
    if (!holder.run(QStringLiteral("START TRANSACTION")) || !holder.run(hold)) {
        ADD_FAILURE() << "the row could not be held";
        return outcome;
    }
    std::atomic<int> committed{0};
    std::vector<QStringList> errors(size_t(scripts.size()));
    std::vector<std::thread> workstations;
    for (int i = 0; i < scripts.size(); ++i)
        workstations.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("workstation%1").arg(i));
            testDb().configure(c);
            if (!c.connect())
                return;
            const zdb::ScriptResult r = zdb::runScript(c, scripts[i]);
            if (r.ok)
                ++committed;
            else
                errors[size_t(i)] << r.error;
            c.disconnect();
        });
    QThread::msleep(300);
    EXPECT_TRUE(holder.run(QStringLiteral("COMMIT")));
    for (std::thread& t : workstations)
        t.join();
    outcome.committed = committed.load();
    for (const QStringList& e : errors)
        outcome.errors << e;
    return outcome;
}

inline RaceOutcome raceOnLoan(const QString& account, const QStringList& scripts)
{
    return raceHolding(QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening=%2 FOR UPDATE").arg(DbName, QuotedStr(account)),
                       scripts);
}

}  // namespace ztest
