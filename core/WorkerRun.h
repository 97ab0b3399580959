#pragma once
// A long run (a month-end, a batch posting) on a worker thread with a
// connection of its own, while the window keeps repainting and answering:
// the work reports its steps and counts, which reach the caller's progress
// display on the window's thread. The main connection stays free for what
// the window does meanwhile (the menu's timers), so nothing of it can slip
// into the run's transaction.
//
// The work is plain code on the connection it is given; it never touches a
// widget or shows a message. It reports through WorkProgress and ends by
// returning or by raising zdb::DbError (or std::exception), whose message
// the caller shows.

#include <QString>
#include <functional>

namespace zdb { class SqlConnection; struct ConnectionSettings; }
class QLabel;
class QProgressBar;

struct WorkStep {
    QString step;   // what the run is doing
    int done = 0;
    int total = 0;
};

// Handed to the work: each call reaches the caller's progress display.
class WorkProgress {
public:
    explicit WorkProgress(std::function<void(const WorkStep&)> report) : report_(std::move(report)) {}
    // A new step of `total` units (0: no count).
    void step(const QString& text, int total = 0);
    // `done` of the current step's units are done.
    void advance(int done);
    const WorkStep& current() const { return current_; }

private:
    std::function<void(const WorkStep&)> report_;
    WorkStep current_;
};

struct WorkOutcome {
    bool ok = false;
    QString error;   // the reason of a failure
    QString where;   // the step it failed in
};

using WorkFunction = std::function<void(zdb::SqlConnection& connection, WorkProgress& progress)>;

// Runs `work` on a new thread with a new connection to the main
// connection's server and schema and waits, the window's events running,
// until it has ended; `onProgress` is called on this thread. An open
// transaction the work leaves behind is rolled back.
WorkOutcome RunOnWorker(const WorkFunction& work, const std::function<void(const WorkStep&)>& onProgress);
// The same on a connection with other settings (a report replica).
WorkOutcome RunOnWorkerWith(const zdb::ConnectionSettings& settings, const WorkFunction& work,
                            const std::function<void(const WorkStep&)>& onProgress);
// The same, the wait given up as soon as `leave` (asked on this thread every
// 50 ms) says so: the worker is left to end on its own (a connect to a host
// gone silent runs out its timeout), its outcome discarded and its
// connection closed when it ends; `work` must then hold nothing of the
// caller's but shared copies. The outcome is a failure then.
WorkOutcome RunOnWorkerWith(const zdb::ConnectionSettings& settings, const WorkFunction& work,
                            const std::function<void(const WorkStep&)>& onProgress, const std::function<bool()>& leave);

// A run's step on a screen's progress display: the step's text on `label`,
// its count on `gauge` (an empty bar for a step without one); both shown.
void ShowWorkStep(QLabel* label, QProgressBar* gauge, const WorkStep& s);
