// Booking a partner's applicant file of 1,000 rows as the collective
// origination screen books it: per row the look-ups and numbers drawn
// before the save (customer by identity number, regions, product, the
// schedule in memory, account, agreement, customer, collateral numbers),
// then one save script with the partner row, the customer, the loan, its
// bills, the regulator and the custody rows in one transaction. Prints the
// time per row, the round trips the client sends per row and the
// statements the server runs per row.
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without.
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/WuxosoftVAR.h"
#include "partner/CollectiveBooking.h"
#include "partner/rules/ApplicantFile.h"

#include <QElapsedTimer>
#include "bench/BenchDb.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_partner");
const QDate kDate(2024, 3, 15);
constexpr int kRows = 1000;

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    SystemDate = kDate;
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    // The seeded bank has the head office 001 already: only the partner's
    // product is added (kept as the seed has it, should it come to hold it).
    return RunBenchSql(QStringLiteral("INSERT IGNORE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default) "
                                      "VALUES ('56', 'KTA FINTECH', 1, '100')")
                           .arg(kSchema));
}

partner::ApplicantValues applicant(int i)
{
    partner::ApplicantValues v;
    const QString n = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    v[QStringLiteral("agreementno")] = QStringLiteral("AGR-") + n;
    v[QStringLiteral("orederid")] = QStringLiteral("ORD-") + n;
    v[QStringLiteral("name")] = QStringLiteral("PEMOHON ") + n;
    v[QStringLiteral("idcardno")] = QStringLiteral("3201000000") + n;
    v[QStringLiteral("idcard_alamat")] = QStringLiteral("JL. KENANGA ") + n;
    v[QStringLiteral("idcard_kodepos")] = QStringLiteral("40115");
    v[QStringLiteral("gender")] = QStringLiteral("M");
    v[QStringLiteral("jml_pinjaman")] = QStringLiteral("3000000.00");
    v[QStringLiteral("jml_angsuran")] = 12;
    v[QStringLiteral("tgl_realisasi")] = kDate;
    v[QStringLiteral("nilai_jaminan")] = QStringLiteral("5000000.00");
    return v;
}

void BM_BookApplicantFile(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    const partner::BookingBatch batch{QStringLiteral("56"), QStringLiteral("56"), QStringLiteral("001"), Amount::fromInt(18), kDate,
                                      QStringLiteral("760"), QStringLiteral("002"), QStringLiteral("B"), QStringLiteral("001.T1"),
                                      QString()};
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    qint64 roundTrips = 0;
    int booked = 0;
    int next = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        const qint64 before = ServerStatementCount(c);
        roundTrips = 0;
        booked = 0;
        c.monitor = [&](const QString&) { ++roundTrips; };
        timer.start();
        for (int i = 0; i < kRows; ++i) {
            partner::ApplicantBooking b(batch, applicant(next++));
            if (b.alreadyBooked() || !b.prepare().isEmpty())
                continue;
            SaveAction save(QStringLiteral("bench"));
            if (save.run(NewScript() + b.script()) == SaveOutcome::Saved)
                ++booked;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        c.monitor = nullptr;
        const qint64 statements = ServerStatementCount(c) - before - 1;
        std::printf("applicant file of %d rows: %d booked in %.0f ms, %.2f ms per row, %.1f round trips and %.1f server "
                    "statements per row\n",
                    kRows, booked, ms, ms / kRows, double(roundTrips) / kRows, double(statements) / kRows);
        std::fflush(stdout);
        state.counters["ms_per_row"] = ms / kRows;
        state.counters["round_trips_per_row"] = double(roundTrips) / kRows;
        state.counters["server_statements_per_row"] = double(statements) / kRows;
    }
    if (booked != kRows)
        state.SkipWithError("not every row was booked");
}
BENCHMARK(BM_BookApplicantFile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
