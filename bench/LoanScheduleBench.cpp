// Instalment schedules: how many rows per second each family builds in
// memory (schedules of 36 and 360 instalments, with the time a schedule
// takes); and how many schedule rows per second are stored for 10,000 loans
// inside one save transaction, identifiers handed back: by the writer called
// once per loan, by the writer of many loans at once, and the floors of plain
// INSERTs of the same rows prepared beforehand, nothing read back: one loan a
// statement (beside the writer called per loan) and 2,000 rows a statement
// (beside the writer of many loans); min and median of the three rounds of
// each, with their ratios, at the end; and, to show where one loan a call's
// time goes, its statements' text alone, one empty round trip a loan, and
// one loan a statement through prepared statements reused per row count.
// The database part needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD
// (scripts/lib.sh start_db gives them) and is skipped without.
#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/WuxosoftVAR.h"
#include "loan/LoanSchedule.h"
#include "loan/rules/Schedule.h"

#include <QCoreApplication>
#include "bench/BenchDb.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

using namespace loan::rules;

Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// One loan of each family, 50,000,000 at 18 % a year, monthly.
ScheduleInput family(const char* type, int n)
{
    ScheduleInput in;
    in.TypeCode = QString::fromLatin1(type);
    in.TermUnit = QStringLiteral("B");
    in.InstalmentCount = n;
    in.Principal = A("50000000");
    in.AnnualRate = A("18");
    in.MarginAmount = A("9000000");
    in.DisbursementDate = QDate(2024, 3, 14);
    in.BillingDay = 14;
    in.GracePeriods = 3;
    in.Stage1Count = n / 3;
    in.Stage2Count = n / 3;
    in.Stage1Percent = A("40");
    in.Stage2Percent = A("60");
    in.Stage3Percent = A("150");
    in.Stage2Rate = A("21");
    in.Stage3Rate = A("24");
    in.InstalmentPer = 3;
    return in;
}

const char* kFamilies[] = {"100", "200", "300", "400", "500", "700", "710", "730",
                           "740", "760", "761", "762", "763", "770", "780"};

void BM_ScheduleInMemory(benchmark::State& state)
{
    const char* type = kFamilies[state.range(0)];
    const ScheduleInput in = family(type, static_cast<int>(state.range(1)));
    ScheduleSettings settings;
    settings.KRE_PEMBULATAN_PERHITUNGAN = 100;
    size_t rows = 0;
    for (auto _ : state) {
        const ScheduleResult r = BuildLoanScheduleEx(in, settings);
        rows = r.rows.size();
        benchmark::DoNotOptimize(r);
    }
    if (rows == 0)
        state.SkipWithError("no rows");
    state.SetLabel(type);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows));  // rows per second
    state.counters["time_per_schedule"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void familyArgs(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < static_cast<int>(std::size(kFamilies)); ++i)
        for (int n : {36, 360})
            b->Args({i, n});
}
BENCHMARK(BM_ScheduleInMemory)->Apply(familyArgs)->ArgNames({"type", "n"});

// --- Writing to the database -------------------------------------------------

constexpr int kLoans = 10000;
bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_loan");
std::vector<std::vector<JadwalAngsuranRow>> g_schedules;
std::vector<ScheduleInput> g_inputs;
size_t g_rows = 0;

bool run(const QString& sql)
{
    if (dm_qln1->MyCon2.run(sql))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(dm_qln1->MyCon2.lastError().text()));
    return false;
}

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    // 10,000 loans of the common families, 12 to 60 instalments.
    const char* types[] = {"100", "200", "700", "760"};
    for (int i = 0; i < kLoans; ++i) {
        ScheduleInput in = family(types[i % 4], 12 + (i * 7) % 49);
        in.Principal = Amount::fromInt(5000000 + (i % 97) * 250000);
        g_inputs.push_back(in);
        g_schedules.push_back(BuildLoanScheduleEx(in, ScheduleSettings()).rows);
        g_rows += g_schedules.back().size();
    }
    return true;
}

void emptyTable() { run(QStringLiteral("TRUNCATE TABLE %1.kre_jadwal_angsuran").arg(kSchema)); }

// Seconds of every round of each path, for min and median.
std::vector<double> g_writer, g_manyLoans, g_perLoanFloor, g_batchFloor;

// The rows every path left, as one checksum (identifiers aside).
QString g_writerRows, g_manyLoansRows, g_perLoanFloorRows, g_batchFloorRows;
QString rowsChecksum()
{
    QString out;
    dm_qln1->MyCon2.run(QStringLiteral("SELECT CONCAT(COUNT(*), ':', SUM(CRC32(CONCAT_WS('|', no_rekening, tgl_trans, angsuran_ke, "
                                       "angsuran_pokok, angsuran_bunga, adm, jumlah, os_pokok)))) FROM %1.kre_jadwal_angsuran")
                            .arg(kSchema),
                        [&](QSqlQuery& q) {
                            if (q.next())
                                out = q.value(0).toString();
                            return true;
                        });
    return out;
}

// The plain INSERTs of the rows, `rowsPerStatement` rows each, or one loan
// each with 0.
QStringList plainInserts(int rowsPerStatement)
{
    QStringList statements;
    QStringList values;
    const QString head = QStringLiteral("INSERT INTO %1.kre_jadwal_angsuran (no_rekening, tgl_trans, angsuran_ke, angsuran_pokok, "
                                        "angsuran_bunga, adm, jumlah, os_pokok) VALUES ").arg(kSchema);
    for (int i = 0; i < kLoans; ++i) {
        for (const auto& r : g_schedules[i]) {
            values << QStringLiteral("('%1','%2',%3,%4,%5,%6,%7,%8)")
                          .arg(QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')), r.tgl_trans.toString(Qt::ISODate),
                               QString::number(r.angsuran_ke), r.angsuran_pokok.toSql(2), r.angsuran_bunga.toSql(2),
                               r.adm.toSql(2), r.jumlah.toSql(2), r.os_pokok.toSql(2));
            if (values.size() == rowsPerStatement) {
                statements << head + values.join(u',');
                values.clear();
            }
        }
        if (rowsPerStatement == 0 && !values.isEmpty()) {
            statements << head + values.join(u',');
            values.clear();
        }
    }
    if (!values.isEmpty())
        statements << head + values.join(u',');
    return statements;
}

void plainFloor(benchmark::State& state, int rowsPerStatement, std::vector<double>& seconds, QString& rows)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    auto& c = dm_qln1->MyCon2;
    const QStringList statements = plainInserts(rowsPerStatement);
    for (auto _ : state) {
        state.PauseTiming();
        emptyTable();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        c.startTransaction();
        for (const QString& sql : statements)
            run(sql);
        c.commit();
        seconds.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    rows = rowsChecksum();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(g_rows));
    state.counters["loans"] = kLoans;
}

// One loan a call, 10,000 calls in one save transaction: `call` writes loan
// i (false with the reason stops the rounds).
void perCallRounds(benchmark::State& state, std::vector<double>& seconds, QString& rows,
                   const std::function<bool(zdb::SqlConnection&, int, QString&)>& call)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    auto& c = dm_qln1->MyCon2;
    for (auto _ : state) {
        state.PauseTiming();
        emptyTable();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        c.startTransaction();
        QString error;
        for (int i = 0; i < kLoans; ++i)
            if (!call(c, i, error)) {
                state.SkipWithError(qPrintable(error));
                break;
            }
        c.commit();
        seconds.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    rows = rowsChecksum();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(g_rows));  // rows per second
    state.counters["loans"] = kLoans;
}

QString account(int i) { return QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')); }

// The writer as a save calls it: one loan at a time, identifiers back.
void writerRounds(benchmark::State& state, std::vector<double>& seconds)
{
    perCallRounds(state, seconds, g_writerRows, [](zdb::SqlConnection& c, int i, QString& error) {
        QStringList ids;
        return loan::WriteLoanSchedule(c, g_schedules[i], account(i), ids, error);
    });
}
void BM_WriteSchedules_Writer(benchmark::State& state) { writerRounds(state, g_writer); }
BENCHMARK(BM_WriteSchedules_Writer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The generator as a screen calls it, one loan a call: its settings and the
// programme holidays read, the rows built and written (the bank's settings
// are the defaults, so the rows are the writer's).
std::vector<double> g_generator;
QString g_generatorRows;
void BM_WriteSchedules_GeneratorPerCall(benchmark::State& state)
{
    perCallRounds(state, g_generator, g_generatorRows, [](zdb::SqlConnection& c, int i, QString& error) {
        const loan::SavedSchedule saved = loan::BuildLoanScheduleEx(c, g_inputs[i], account(i));
        error = saved.error;
        return saved.ok();
    });
}
BENCHMARK(BM_WriteSchedules_GeneratorPerCall)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The writer of many loans: every loan's rows in one call.
void BM_WriteSchedules_ManyLoans(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    auto& c = dm_qln1->MyCon2;
    std::vector<loan::ScheduleToWrite> loans;
    for (int i = 0; i < kLoans; ++i)
        loans.push_back({QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')), &g_schedules[i]});
    for (auto _ : state) {
        state.PauseTiming();
        emptyTable();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        c.startTransaction();
        std::vector<QStringList> ids;
        QString error;
        if (!loan::WriteLoanSchedules(c, loans, ids, error))
            state.SkipWithError(qPrintable(error));
        c.commit();
        g_manyLoans.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    g_manyLoansRows = rowsChecksum();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(g_rows));  // rows per second
    state.counters["loans"] = kLoans;
}
BENCHMARK(BM_WriteSchedules_ManyLoans)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The floors: the same rows in plain INSERTs, nothing read back, one loan a
// statement and 2,000 rows a statement.
void BM_WriteSchedules_PlainInsertPerLoan(benchmark::State& state) { plainFloor(state, 0, g_perLoanFloor, g_perLoanFloorRows); }
BENCHMARK(BM_WriteSchedules_PlainInsertPerLoan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The writer once more after the floors, so that neither side gains by its
// place in the run (the first rounds of a run find the server cold).
std::vector<double> g_writerAfter;
void BM_WriteSchedules_WriterAfterFloor(benchmark::State& state) { writerRounds(state, g_writerAfter); }
BENCHMARK(BM_WriteSchedules_WriterAfterFloor)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// What a call of one loan costs besides its INSERT's work on the server:
// the text of its statement alone (built, not sent), and one round trip a
// loan with nothing to do (an empty statement in the same transaction).
std::vector<double> g_textAlone, g_roundTrips;
void BM_WriteSchedules_TextAlone(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    auto& c = dm_qln1->MyCon2;
    qsizetype chars = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kLoans; ++i)
            for (const QString& sql : loan::ScheduleInsertSql(c, g_schedules[i], QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'))))
                chars += sql.size();
        g_textAlone.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    benchmark::DoNotOptimize(chars);
}
BENCHMARK(BM_WriteSchedules_TextAlone)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_WriteSchedules_RoundTripsAlone(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    auto& c = dm_qln1->MyCon2;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        c.startTransaction();
        for (int i = 0; i < kLoans; ++i)
            run(QStringLiteral("DO 0"));
        c.commit();
        g_roundTrips.push_back(double(t.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_WriteSchedules_RoundTripsAlone)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A probe: one loan a statement through server-side prepared statements,
// one per row count, kept for the session and reused, the values bound.
std::vector<double> g_prepared;
QString g_preparedRows;
void BM_WriteSchedules_PreparedPerLoan(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    auto& c = dm_qln1->MyCon2;
    const QString head = QStringLiteral("INSERT INTO %1.kre_jadwal_angsuran (no_rekening, tgl_trans, angsuran_ke, angsuran_pokok, "
                                        "angsuran_bunga, adm, jumlah, os_pokok) VALUES ").arg(kSchema);
    for (auto _ : state) {
        state.PauseTiming();
        emptyTable();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        c.startTransaction();
        std::map<size_t, std::unique_ptr<QSqlQuery>> byCount;
        for (int i = 0; i < kLoans; ++i) {
            const auto& rows = g_schedules[i];
            auto& q = byCount[rows.size()];
            if (!q) {
                q = std::make_unique<QSqlQuery>(c.database());
                QStringList marks;
                for (size_t r = 0; r < rows.size(); ++r)
                    marks << QStringLiteral("(?,?,?,?,?,?,?,?)");
                if (!q->prepare(head + marks.join(u','))) {
                    state.SkipWithError(qPrintable(q->lastError().text()));
                    return;
                }
            }
            const QString account = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
            int k = 0;
            for (const auto& r : rows) {
                q->bindValue(k++, account);
                q->bindValue(k++, r.tgl_trans);
                q->bindValue(k++, r.angsuran_ke);
                for (const Amount a : {r.angsuran_pokok, r.angsuran_bunga, r.adm, r.jumlah, r.os_pokok})
                    q->bindValue(k++, a.toSql(2));
            }
            if (!q->exec()) {
                state.SkipWithError(qPrintable(q->lastError().text()));
                return;
            }
        }
        c.commit();
        g_prepared.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    g_preparedRows = rowsChecksum();
}
BENCHMARK(BM_WriteSchedules_PreparedPerLoan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_WriteSchedules_PlainMultiRowInsert(benchmark::State& state)
{
    plainFloor(state, 2000, g_batchFloor, g_batchFloorRows);
    if (g_writer.empty() || g_perLoanFloor.empty() || g_manyLoans.empty() || g_batchFloor.empty())
        return;
    std::printf("\nrows (count:checksum): writer per loan %s, plain per loan %s, writer of many loans %s, plain 2,000 a statement "
                "%s; equal: %s\n",
                qPrintable(g_writerRows), qPrintable(g_perLoanFloorRows), qPrintable(g_manyLoansRows), qPrintable(g_batchFloorRows),
                g_writerRows == g_perLoanFloorRows && g_writerRows == g_manyLoansRows && g_writerRows == g_batchFloorRows ? "yes" : "NO");
    // Time, so the ratio is the floor's speed over ours inverted: ours / floor.
    PrintAgainstFloor("writer, one loan a call", "s", g_writer, g_perLoanFloor);
    PrintAgainstFloor("writer, one loan a call vs 2,000 rows", "s", g_writer, g_batchFloor);
    if (!g_writerAfter.empty()) {
        PrintAgainstFloor("writer, one loan a call, after the floor", "s", g_writerAfter, g_perLoanFloor);
        PrintAgainstFloor("the same vs 2,000 rows", "s", g_writerAfter, g_batchFloor);
    }
    PrintAgainstFloor("writer of many loans", "s", g_manyLoans, g_batchFloor);
    if (!g_generator.empty()) {
        PrintAgainstFloor("generator, one loan a call (settings read)", "s", g_generator, g_batchFloor);
        std::printf("generator rows equal: %s\n", g_generatorRows == g_batchFloorRows ? "yes" : "NO");
    }
    // Where one loan a call's time goes, each part beside the 2,000-row
    // floor: the round trips alone, then the floor with one more round trip
    // a loan (the best one loan a call can do), the text alone.
    if (g_roundTrips.empty() || g_textAlone.empty())
        return;
    std::vector<double> floorPlusTrips;
    for (size_t i = 0; i < g_batchFloor.size() && i < g_roundTrips.size(); ++i)
        floorPlusTrips.push_back(g_batchFloor[i] + g_roundTrips[i]);
    PrintAgainstFloor("one empty round trip a loan", "s", g_roundTrips, g_batchFloor);
    PrintAgainstFloor("2,000 rows a statement + a round trip a loan", "s", floorPlusTrips, g_batchFloor);
    PrintAgainstFloor("the writer's text alone, one loan a call", "s", g_textAlone, g_batchFloor);
    if (!g_prepared.empty()) {
        PrintAgainstFloor("prepared and reused, one loan a statement", "s", g_prepared, g_batchFloor);
        std::printf("prepared rows equal: %s\n", g_preparedRows == g_batchFloorRows ? "yes" : "NO");
    }
}
BENCHMARK(BM_WriteSchedules_PlainMultiRowInsert)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
