#pragma once
// A programme disbursement run as its screen takes it, for the benchmarks:
// the listed loans a thousand at a time, each batch read and readied, each
// loan then saved on its own over the save lanes; time and round trips
// (the lanes' too) counted per phase.

#include "bench/BenchDb.h"
#include "core/SaveLanes.h"
#include "core/SaveScript.h"
#include "partner/DisbursementBatch.h"
#include "platform/db/SqlConnection.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

// Where one pass of the run spends its time and round trips.
struct RunFigures {
    int listed = 0;
    int saved = 0;
    double listSeconds = 0, readSeconds = 0, saveSeconds = 0;
    qint64 listTrips = 0, readTrips = 0, saveTrips = 0;
};

using Phase = std::function<void(double& seconds, qint64& trips, const std::function<void()>& body)>;

// `listed` gives the loan of a listed row, `prepare` readies a batch of them.
template <class Loan, class Listed, class Prepare>
void SaveListedLoans(RunFigures& f, const Phase& phase, Listed listed, Prepare prepare)
{
    constexpr int kBatch = 1000;
    // The lanes' round trips counted with the window's.
    std::atomic<qint64> laneTrips{0};
    SaveLanes::connectionMonitor() = [&laneTrips](const QString&) { ++laneTrips; };
    std::unique_ptr<SaveLanes> lanes;
    for (int start = 0; start < f.listed; start += kBatch) {
        std::vector<Loan> loans;
        for (int r = start; r < std::min(f.listed, start + kBatch); ++r)
            loans.push_back(listed(r));
        try {
            std::vector<partner::DisbursementPrepared> prepared;
            phase(f.readSeconds, f.readTrips, [&] {
                prepared = prepare(loans);
                if (!lanes)
                    lanes = std::make_unique<SaveLanes>();
            });
            std::vector<QStringList> scripts(loans.size());
            const qint64 before = laneTrips;
            phase(f.saveSeconds, f.saveTrips, [&] {
                SaveOverLanes(
                    *lanes, int(loans.size()),
                    [&](int i) -> std::optional<QStringList> {
                        if (prepared[size_t(i)].refusal) {
                            std::fprintf(stderr, "%s: %s\n", qPrintable(loans[size_t(i)].no_rekening),
                                         qPrintable(*prepared[size_t(i)].refusal));
                            return std::nullopt;
                        }
                        scripts[size_t(i)] = prepared[size_t(i)].script();
                        return scripts[size_t(i)];
                    },
                    [&](int i, const SaveLanes::Result& r) {
                        SaveOutcome outcome = r.outcome;
                        if (outcome == SaveOutcome::NotSaved) {
                            SaveAction save(QStringLiteral("bench"));
                            SaveOptions options;
                            options.errorFirst = true;
                            options.question = SaveQuestion::SimpanRek(loans[size_t(i)].no_rekening);
                            outcome = save.run(scripts[size_t(i)], options);
                        }
                        if (outcome == SaveOutcome::Saved)
                            ++f.saved;
                    });
            });
            f.saveTrips += laneTrips - before;
        } catch (const zdb::DbError& e) {
            std::fprintf(stderr, "batch at %d: %s\n", start, qPrintable(e.message()));
        }
    }
    lanes.reset();
    SaveLanes::connectionMonitor() = nullptr;
}

// The benchmark's run at each size asked (10k and 100k without one), each
// measured `BENCH_ROUNDS` times into `rounds`; the schema dropped at the end.
inline int RunDisbursementBenchmark(int argc, char** argv, int& loans, int& rounds, const std::function<bool()>& prepare,
                                    const std::function<void()>& measure, const QString& schema)
{
    QCoreApplication app(argc, argv);
    if (const int r = qEnvironmentVariableIntValue("BENCH_ROUNDS"); r > 0)
        rounds = r;
    for (int n : BenchSizes(argc, argv, {10000, 100000})) {
        loans = n;
        if (!prepare()) {
            std::fprintf(stderr, "no test server\n");
            break;
        }
        measure();
    }
    DropBenchSchema(schema);
    return 0;
}

}  // namespace bench
