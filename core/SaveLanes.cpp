/*
 * Saves units on several threads at once and hands the results back in sending order. send()
 * numbers a script and queues it, a free lane commits it on its own connection, and take() waits
 * for the lowest number not yet taken. The window's thread and the lanes meet only in State, under
 * its mutex. SaveOverLanes() drives this for a whole run, keeping at most depth() units out.
 */
#include "core/SaveLanes.h"

#include "core/DataModule.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

// The mutex guards the queue, the results, both counters and `ending`. `settings` is read by the
// lanes without it, so it must be complete before the first thread starts.
struct SaveLanes::State {
    zdb::ConnectionSettings settings;
    std::mutex mutex;
    std::condition_variable work;  // a unit queued, or the end
    std::condition_variable done;  // a result in
    std::deque<std::pair<qint64, QStringList>> queue;
    std::deque<std::pair<qint64, Result>> results;
    // Also the number the next unit gets, as `taken` is the number of the next result due: with 5
    // sent and 2 taken, units 2, 3 and 4 are out.
    qint64 sent = 0;
    qint64 taken = 0;
    bool ending = false;
    std::vector<QThread*> threads;
    int lanes = 1;

    // One lane: its own connection, units taken from the queue until the end.
    void lane(int number)
    {
        // Counts across all SaveLanes objects, so two of them alive together do not share a
        // connection name.
        static std::atomic<int> serial{0};
        zdb::SqlConnection c(QStringLiteral("save_lane_%1_%2").arg(++serial).arg(number));
        c.settings() = settings;
        c.monitor = connectionMonitor();
        for (;;) {
            std::pair<qint64, QStringList> unit;
            {
                // Held just while fetching a unit; the commit below runs unlocked, or the lanes
                // would save one after another.
                std::unique_lock lock(mutex);
                work.wait(lock, [&] { return ending || !queue.empty(); });
                // The end alone does not stop a lane: units still queued are saved first.
                if (queue.empty())
                    return;
                unit = std::move(queue.front());
                queue.pop_front();
            }
            Result r;
            // A failed connect costs this unit only, which goes back as NotSaved; the next unit
            // tries to connect again.
            if (!c.isConnected() && !c.connect()) {
                r.error = zdb::errorMessage(c.lastError());
            } else {
                r.outcome = CommitScriptOnceOutcome(c, unit.second, r.error);
            }
            {
                std::lock_guard lock(mutex);
                results.emplace_back(unit.first, std::move(r));
            }
            done.notify_all();
        }
    }
};

SaveLanes::SaveLanes(int lanes)
    : SaveLanes(
          [] {
              zdb::SqlConnection& main = CreateDataModule()->MyCon2;
              // The profile is read at connect: settings as the saves use them.
              if (!main.isConnected())
                  main.connect();
              return main.settings();
          }(),
          lanes, [] {
              // The window's connection's lock wait, which its saves would wait.
              zdb::SqlQuery q(&CreateDataModule()->MyCon2, QStringLiteral("SELECT @@SESSION.innodb_lock_wait_timeout"));
              // 0 when the server gives no answer, which leaves the lanes on its default wait.
              return q.open() && q.rowCount() > 0 ? q.value(0, 0).toInt() : 0;
          }())
{
}

SaveLanes::SaveLanes(const zdb::ConnectionSettings& settings, int lanes, int lockWaitSeconds) : state_(std::make_shared<State>())
{
    state_->settings = settings;
    // Every session of a lane, a reconnect's too, reads committed and waits
    // for a lock as long as the window's would.
    state_->settings.sessionVariables = QStringLiteral("tx_isolation = 'READ-COMMITTED'");
    if (lockWaitSeconds > 0)
        state_->settings.sessionVariables += QStringLiteral(", innodb_lock_wait_timeout = %1").arg(lockWaitSeconds);
    state_->lanes = std::max(1, lanes);
    for (int i = 0; i < state_->lanes; ++i) {
        auto state = state_;
        QThread* t = QThread::create([state, i] { state->lane(i + 1); });
        state_->threads.push_back(t);
        t->start();
    }
}

SaveLanes::~SaveLanes()
{
    {
        // Set under the mutex so that a lane between testing the condition and falling asleep
        // cannot miss the wake-up.
        std::lock_guard lock(state_->mutex);
        state_->ending = true;
    }
    state_->work.notify_all();
    for (QThread* t : state_->threads) {
        t->wait();
        delete t;
    }
}

std::function<void(const QString&)>& SaveLanes::connectionMonitor()
{
    static std::function<void(const QString&)> monitor;
    return monitor;
}

int SaveLanes::inFlight() const
{
    std::lock_guard lock(state_->mutex);
    return int(state_->sent - state_->taken);
}

// One more than the lanes, so a unit is already queued when a lane gets free: 6 lanes give 7.
int SaveLanes::depth() const { return state_->lanes + 1; }

void SaveLanes::send(const QStringList& script)
{
    {
        std::lock_guard lock(state_->mutex);
        state_->queue.emplace_back(state_->sent++, script);
    }
    state_->work.notify_one();
}

SaveLanes::Result SaveLanes::take()
{
    std::unique_lock lock(state_->mutex);
    // Without this, a call with nothing out would wait forever.
    if (state_->taken == state_->sent)
        return Result{SaveOutcome::NotSaved, QStringLiteral("nothing sent")};
    // Lanes finish in any order: if unit 1 is done before unit 0, its result stays in the list
    // until 0 has been taken. The number is fixed before the wait, so one thread at a time may
    // call take().
    const qint64 want = state_->taken;
    for (;;) {
        for (auto it = state_->results.begin(); it != state_->results.end(); ++it)
            if (it->first == want) {
                Result r = std::move(it->second);
                state_->results.erase(it);
                ++state_->taken;
                return r;
            }
        state_->done.wait(lock);
    }
}

// `lanes` must have nothing in flight on entry, because take() would return that older result for
// this run's first unit.
void SaveOverLanes(SaveLanes& lanes, int count, const std::function<std::optional<QStringList>(int)>& script,
                   const std::function<void(int, const SaveLanes::Result&)>& done, const std::function<bool()>& goOn)
{
    std::deque<int> inFlight;
    int next = 0;
    bool sending = true;
    while ((sending && next < count) || !inFlight.empty()) {
        // Sending goes first; a result is taken only when the window is full or nothing is left to
        // send.
        if (sending && next < count && int(inFlight.size()) < lanes.depth()) {
            if (goOn && !goOn()) {
                sending = false;
                continue;
            }
            const int unit = next++;
            if (const std::optional<QStringList> s = script(unit)) {
                lanes.send(*s);
                // Skipped units are left out, so results still match: if unit 1 of 0 to 2 is
                // skipped, the second result taken belongs to unit 2.
                inFlight.push_back(unit);
            }
            continue;
        }
        const SaveLanes::Result r = lanes.take();
        const int unit = inFlight.front();
        inFlight.pop_front();
        done(unit, r);
    }
}
