/*
 * Decides whether a report reads from the replica or the main server, and gives the connection
 * settings together with the caption that says so. ChooseReadSource first asks the main server for
 * its id and binlog position, then lets a worker connect to the replica and wait for that
 * position. The worker leaves its findings in a shared Probe, from which the calling side decides
 * after the run. If the replica is down or behind, the user chooses between the main server and
 * stopping.
 */
#include "reportframe/ReadSource.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <algorithm>

QString MainServerSourceCaption() { return QStringLiteral("Sumber data : Server Utama"); }

QString MainServerOnlySourceCaption()
{
    return MainServerSourceCaption() + QStringLiteral(" (laporan ini disusun di server utama)");
}

zdb::ConnectionSettings ReplicaProfile(zdb::SqlConnection& replica)
{
    // The hook runs without a connect, and the settings are read after it, because it may change
    // them.
    if (replica.beforeConnect)
        replica.beforeConnect(replica);
    return replica.settings();
}

std::optional<ReadSource> ChooseReadSource(const zdb::ConnectionSettings& settings,
                                           const std::function<void(const WorkStep&)>& onProgress,
                                           const std::shared_ptr<std::atomic<bool>>& cancel,
                                           const std::shared_ptr<std::atomic<qint64>>& session, bool* cancelled)
{
    if (cancelled)
        *cancelled = false;
    zdb::SqlConnection& main = *MainConnection();
    const ReadSource onMain{main.settings(), false, MainServerSourceCaption()};
    // The id and the position come from one statement. If it fails both stay empty: the replica is
    // then not compared with the main server, and the wait is skipped.
    zdb::SqlQuery mainId(&main, QStringLiteral("SELECT @@server_id, @@gtid_binlog_pos"));
    const bool mainKnown = mainId.open() && !mainId.isEmpty();
    const QString mainServer = mainKnown ? mainId.value(0, 0).toString() : QString();
    // The replica must hold what the main server had committed when the
    // read started, within the wait the bank allows.
    const QString position = mainKnown ? mainId.value(0, 1).toString() : QString();
    // A negative parameter becomes 0, and so does a text that is no number.
    const int seconds = std::max(0, GetParam(QStringLiteral("MAX_TUNDA_REPLIKA_LAPORAN"), QStringLiteral("5")).toInt());

    struct Probe {
        bool up = false;
        bool same = false;
        bool current = false;
    };
    // Shared ownership is needed because a worker given up by Esc can outlive this function. The
    // worker's lambda holds its own copies of the pointers and values and refers to no local of
    // this frame.
    auto probe = std::make_shared<Probe>();
    // Set when Esc gives the probe up: it then goes no further than the
    // step it is in, and ends on its own.
    auto left = std::make_shared<std::atomic<bool>>(false);
    const WorkOutcome outcome = RunOnWorkerWith(
        settings,
        [probe, session, left, mainServer, position, seconds](zdb::SqlConnection& c, WorkProgress& p) {
            if (left->load())
                return;
            // Stored before the first query, so that a query that hangs already has a session to
            // end.
            session->store(c.connectionId());
            p.step(QStringLiteral("Menghubungi server laporan"));
            zdb::SqlQuery id(&c, QStringLiteral("SELECT @@server_id"));
            // The throw leaves `up` false, which leads to the question below with the run's error
            // text in it.
            if (!id.open() || id.isEmpty())
                throw zdb::DbError(id.errorText());
            probe->up = true;
            probe->same = !mainServer.isEmpty() && id.value(0, 0).toString() == mainServer;
            // There is nothing to wait for on the main server itself, without a position, or after
            // Esc.
            if (probe->same || position.isEmpty() || left->load()) {
                probe->current = true;
                return;
            }
            p.step(QStringLiteral("Menunggu server laporan"));
            zdb::SqlQuery wait(&c, QStringLiteral("SELECT MASTER_GTID_WAIT(%1, %2)").arg(c.quote(position), QString::number(seconds)));
            // MASTER_GTID_WAIT gives 0 when the position was reached and -1 when the time ran out;
            // a failed query counts as behind too.
            probe->current = wait.open() && !wait.isEmpty() && wait.value(0, 0).toString() == u"0";
        },
        onProgress,
        // Esc stops the read at once, even while the connect still waits
        // on a silent host (no session yet that a KILL could reach).
        [cancel, left] {
            if (!cancel->load())
                return false;
            left->store(true);
            return true;
        });
    // The cancel is tested before any field of `probe` is read: after Esc the worker may still be
    // running and writing them.
    if (cancel->load()) {
        if (cancelled)
            *cancelled = true;
        ShowMsg(1, QStringLiteral("Proses dibatalkan...!"));
        return std::nullopt;
    }
    if (!probe->up) {
        if (!ShowMsg(3, QStringLiteral("Server laporan (replika) tidak dapat dihubungi :\n%1\n\n"
                                       "Lanjutkan dengan membaca data dari server utama ?")
                            .arg(outcome.error)))
            return std::nullopt;
        return onMain;
    }
    // Tested before `current`, so that a profile pointing at the main server gets the main
    // server's caption and no question.
    if (probe->same)
        return onMain;  // no replica configured: the report server is the main one
    if (!probe->current) {
        if (!ShowMsg(3, QStringLiteral("Server laporan (replika) tertinggal dari server utama: data %1 detik "
                                       "terakhir belum sampai.\n\nLanjutkan dengan membaca data dari server utama ?")
                            .arg(seconds)))
            return std::nullopt;
        return onMain;
    }
    return ReadSource{settings, true,
                      QStringLiteral("Sumber data : Server Laporan (replika %1:%2)").arg(settings.host, QString::number(settings.port))};
}
