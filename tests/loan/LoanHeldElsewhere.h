#pragma once
// Another workstation that takes a loan's kredit row under its lock, changes
// what it likes in the same transaction and commits a little later: a run
// that reaches the loan meanwhile waits for it, and must then see the loan
// as the workstation left it.

#include "tests/support/TestDb.h"
#include "core/WuxosoftVAR.h"

#include <QStringList>
#include <QThread>

#include <future>
#include <thread>

namespace loantest {

class LoanHeldElsewhere {
public:
    // Returns once the loan is held; commits `holdMs` later.
    LoanHeldElsewhere(const QString& no_rekening, const QStringList& statements, int holdMs = 800)
    {
        std::promise<void> held;
        auto heldNow = held.get_future();
        thread_ = std::thread([no_rekening, statements, holdMs, held = std::move(held)]() mutable {
            zdb::SqlConnection c(QStringLiteral("loanHeldElsewhere"));
            ztest::testDb().configure(c);
            if (c.connect() && c.run(QStringLiteral("START TRANSACTION"))
                && c.run(QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE no_rekening='%2' FOR UPDATE").arg(DbName, no_rekening)))
                for (const QString& s : statements)
                    c.run(s);
            held.set_value();
            QThread::msleep(holdMs);
            c.run(QStringLiteral("COMMIT"));
            c.disconnect();
        });
        heldNow.wait();
    }
    ~LoanHeldElsewhere() { thread_.join(); }
    LoanHeldElsewhere(const LoanHeldElsewhere&) = delete;
    LoanHeldElsewhere& operator=(const LoanHeldElsewhere&) = delete;

private:
    std::thread thread_;
};

}  // namespace loantest
