#pragma once
// A step of a month-end run on a worker connection of its own, held when it
// reports the step `at`: its transaction stands open, with every lock it
// has taken so far, until release(). Meanwhile a teller's save
// runs on a connection of its own that waits at most two seconds for a
// lock, so a save that the run holds fails on its lock wait instead of
// hanging the test.

#include "core/WorkerRun.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlScript.h"
#include "tests/support/TestDb.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace ztest {

// Runs `work` on a workstation of its own, its progress reported to
// `onStep`: its failure, empty when it committed. A transaction it left
// open is rolled back.
inline QString runOnOwnConnection(const QString& workstation, const WorkFunction& work, std::function<void(const WorkStep&)> onStep)
{
    zdb::SqlConnection c(workstation);
    testDb().configure(c);
    if (!c.connect())
        return QStringLiteral("no connection");
    WorkProgress progress(std::move(onStep));
    QString error;
    try {
        work(c, progress);
    } catch (const zdb::DbError& e) {
        error = e.message();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (c.inTransaction())
        c.rollback();
    c.disconnect();
    return error;
}

class HeldStep {
public:
    HeldStep(WorkFunction work, const QString& at)
        : worker_([this, work = std::move(work), at] {
              const QString error = runOnOwnConnection(QStringLiteral("runheld"), work, [this, at](const WorkStep& s) {
                  if (s.step == at && !held_)
                      hold();
              });
              std::lock_guard l(m_);
              error_ = error;
              held_ = true;
              ended_ = true;
              cv_.notify_all();
          })
    {
    }
    HeldStep(const HeldStep&) = delete;
    HeldStep& operator=(const HeldStep&) = delete;
    ~HeldStep()
    {
        if (worker_.joinable())
            release();
    }
    // Whether the step stands open where it is held (not ended already).
    bool waitHeld()
    {
        std::unique_lock l(m_);
        cv_.wait_for(l, std::chrono::seconds(120), [this] { return held_; });
        return held_ && !ended_;
    }
    // Lets it commit; its failure, empty when it committed.
    QString release()
    {
        {
            std::lock_guard l(m_);
            released_ = true;
        }
        cv_.notify_all();
        worker_.join();
        return error_;
    }

private:
    void hold()
    {
        std::unique_lock l(m_);
        held_ = true;
        cv_.notify_all();
        cv_.wait(l, [this] { return released_; });
    }
    std::mutex m_;
    std::condition_variable cv_;
    bool held_ = false;
    bool ended_ = false;
    bool released_ = false;
    QString error_;
    std::thread worker_;
};

// A save script run in one transaction of its own connection, statement by
// statement (a script run whole would commit): it reports the step "Menulis
// jurnal" before its first statement that names a journal procedure
// ("_jurnal(", or before its commit when none does) and "Commit" right
// before its commit, so that a HeldStep can hold it before its journals or
// with all of them written.
inline WorkFunction scriptInSteps(const QString& script)
{
    return [script](zdb::SqlConnection& c, WorkProgress& progress) {
        if (!c.startTransaction())
            throw zdb::DbError(QStringLiteral("no transaction"));
        bool journals = false;
        for (const QString& statement : zdb::splitStatements(script)) {
            if (!journals && statement.contains(QStringLiteral("_jurnal("))) {
                progress.step(QStringLiteral("Menulis jurnal"));
                journals = true;
            }
            if (!c.run(statement))
                throw zdb::DbError(zdb::errorMessage(c.lastError()));
        }
        if (!journals)
            progress.step(QStringLiteral("Menulis jurnal"));
        progress.step(QStringLiteral("Commit"));
        if (!c.commit())
            throw zdb::DbError(QStringLiteral("commit"));
    };
}

// A teller's save (`script`) on a workstation of its own that waits at most
// two seconds for a lock.
inline zdb::ScriptResult saveWaitingBriefly(const QString& workstation, const QString& script)
{
    zdb::SqlConnection c(workstation);
    testDb().configure(c);
    zdb::ScriptResult r;
    if (!c.connect()) {
        r.error = QStringLiteral("no connection");
        return r;
    }
    c.run(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 2"));
    r = zdb::runScript(c, script);
    c.disconnect();
    return r;
}

// A step run on a workstation of its own at once, without holding it: its
// failure, empty when it committed. Meant to start while a HeldStep stands
// open, to see the two take turns.
inline std::future<QString> startStep(WorkFunction work)
{
    return std::async(std::launch::async, [work = std::move(work)] {
        return runOnOwnConnection(QStringLiteral("runsecond"), work, [](const WorkStep&) {});
    });
}

// Whether a statement on the test's schema has been running a second
// within ten seconds: the second step waits for the first one's locks (the
// held step's own connection sits idle meanwhile).
inline bool someoneWaitsForALock()
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = '%1' AND COMMAND = 'Query' AND "
                                       "TIME >= 1 AND ID <> CONNECTION_ID()")
                            .arg(testDb().mainSchema);
    for (int i = 0; i < 100; ++i) {
        if (testDb().value(sql) != "0")
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace ztest
