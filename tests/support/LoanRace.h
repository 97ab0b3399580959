#pragma once
// Two (or more) workstations saving on one loan at the same moment: a
// third workstation holds the loan's row first, so all of them queue on its
// lock and then race. How many committed, and the others' errors.

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"
#include "tests/support/TestDb.h"

#include <QThread>
#include <algorithm>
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

// The loan scripts of two runs of one branch readied at the same moment
// (both tellers ticked the loans before either saved): `prepare` readies
// one run's batch, whose loans not refused each give their script.
template <class Prepare>
std::vector<QStringList> twoRunsOf(Prepare prepare)
{
    std::vector<QStringList> runs(2);
    for (QStringList& scripts : runs)
        for (const auto& p : prepare())
            if (!p.refusal)
                scripts << p.script().join(QStringLiteral("\r\n"));
    return runs;
}

// Two runs of one branch at the same moment, each a list of loan scripts
// saved one after another on its own workstation; the second run takes
// its loans the other way round, so that each waits on the other's locks.
// How many saves committed, and the others' errors.
inline RaceOutcome runsAtOnce(const std::vector<QStringList>& runs)
{
    std::atomic<int> committed{0};
    std::vector<QStringList> errors(runs.size());
    std::vector<std::thread> tellers;
    for (size_t t = 0; t < runs.size(); ++t)
        tellers.emplace_back([&, t] {
            zdb::SqlConnection c(QStringLiteral("teller%1").arg(t));
            testDb().configure(c);
            if (!c.connect())
                return;
            QStringList scripts = runs[t];
            if (t % 2 == 1)
                std::reverse(scripts.begin(), scripts.end());
            for (const QString& script : scripts) {
                const zdb::ScriptResult r = zdb::runScript(c, script);
                if (r.ok)
                    ++committed;
                else
                    errors[t] << r.error;
            }
            c.disconnect();
        });
    for (std::thread& t : tellers)
        t.join();
    RaceOutcome outcome;
    outcome.committed = committed.load();
    for (const QStringList& e : errors)
        outcome.errors << e;
    return outcome;
}

// Two runs of `loans` loans at once paid each loan once: every second save
// of a loan was refused by its guard.
inline void expectEachLoanPaidOnce(const RaceOutcome& outcome, int loans)
{
    EXPECT_EQ(outcome.committed, loans);
    for (const QString& error : outcome.errors)
        EXPECT_TRUE(error.contains(QStringLiteral("Go Live"))) << error.toStdString();
}

}  // namespace ztest
