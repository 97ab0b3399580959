#pragma once
// Where a report's or a monitor's rows are read: the report replica once it
// holds what the main server had committed when the read was asked for
// (the tellers' latest postings), within the wait the bank allows
// (MAX_TUNDA_REPLIKA_LAPORAN seconds); else the main server, the user
// agreeing. The connect and the wait run on a worker while the window
// keeps answering and the caller's gauge shows the step: an unreachable
// replica holds the read up to its connect timeout, never the window.

#include "core/WorkerRun.h"
#include "platform/db/SqlConnection.h"

#include <QString>
#include <atomic>
#include <memory>
#include <optional>

struct ReadSource {
    zdb::ConnectionSettings settings;
    bool replica = false;
    // "Sumber data : ..." as the screen shows it.
    QString caption;
};

// The caption of a read on the main server.
QString MainServerSourceCaption();
// The caption of a report that is put together on the main server whatever
// the replica's state (its work table is the window's own there): said so,
// so that it is not read as a replica found down or behind.
QString MainServerOnlySourceCaption();

// The replica connection's profile as a connect would read it (the
// settings file's keys applied).
zdb::ConnectionSettings ReplicaProfile(zdb::SqlConnection& replica);

// Probes the replica at `replica` (its profile) against the main
// connection. `onProgress` shows the steps; `cancel` (set by the screen's
// Esc) gives the probe up at once, the worker left to end on its own;
// `session` notes the probe's server session for a KILL. A replica that is
// down or behind is said to the user, who may read the main server
// instead. Nothing when the user stops, or cancelled ("Proses
// dibatalkan...!" said); `*cancelled` then tells which.
std::optional<ReadSource> ChooseReadSource(const zdb::ConnectionSettings& replica,
                                           const std::function<void(const WorkStep&)>& onProgress,
                                           const std::shared_ptr<std::atomic<bool>>& cancel,
                                           const std::shared_ptr<std::atomic<qint64>>& session, bool* cancelled = nullptr);
