#pragma once
// Saves of a run's independent units (an applicant, a loan), each still one
// transaction of its own with its own token, sent over a few connections at
// once so that the server works on one unit while the next is on its way
// and the window readies the one after.
//
// A lane is a thread with a connection of its own to the server and schema
// of the save connection (its settings as they are when the lanes start).
// A unit's save there asks nothing: a deadlock is run again, a lost reply is
// looked up by its token (CommitScriptOnceOutcome). A unit a lane could not
// save is handed back as NotSaved, nothing of it left on the server, for the
// window's thread to save the usual way, with its question and its mends.
//
// Lane sessions read committed: units write rows of their own only, and a
// search for rows that are not there (the regulator rows a new account
// replaces), or a read of a unit's own rows to sum them, then locks no gap
// or neighbouring row that the next unit's insert needs.

#include "core/SaveScript.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace zdb { struct ConnectionSettings; }

class SaveLanes {
public:
    struct Result {
        SaveOutcome outcome = SaveOutcome::NotSaved;
        QString error;  // why, when not Saved
    };

    // `lanes` connections to the save connection's server, opened on first
    // use by each lane, waiting for a lock as long as it would.
    explicit SaveLanes(int lanes = kLanes);
    // Lanes on `settings`, waiting `lockWaitSeconds` for a lock (0: the
    // server's default).
    SaveLanes(const zdb::ConnectionSettings& settings, int lanes, int lockWaitSeconds = 0);
    ~SaveLanes();  // waits for the units in flight
    SaveLanes(const SaveLanes&) = delete;
    SaveLanes& operator=(const SaveLanes&) = delete;

    // Units sent and not yet taken back.
    int inFlight() const;
    // How many units may be in flight at once.
    int depth() const;
    // Sends a unit's script; its result comes back through take(), in the
    // order of sending.
    void send(const QStringList& script);
    // The result of the oldest unit not yet taken, waiting for it.
    Result take();

    static constexpr int kLanes = 6;
    // Given to each lane's connection as its statement monitor when the
    // lane opens it, on the lane's thread (the benchmarks count round trips).
    static std::function<void(const QString& sql)>& connectionMonitor();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Units 0 .. count-1 saved over `lanes`, in order, a few in flight at once.
// On this thread: `script(i)` right before unit i goes out (none: the unit
// is skipped, the callback having dealt with it), and `done(i, result)` for
// each unit sent, in the order sent. `goOn()`, asked before each unit goes
// out, stops the sending when false; the units in flight still come back.
void SaveOverLanes(SaveLanes& lanes, int count, const std::function<std::optional<QStringList>(int)>& script,
                   const std::function<void(int, const SaveLanes::Result&)>& done, const std::function<bool()>& goOn = {});
