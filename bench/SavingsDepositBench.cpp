// A teller's cash deposit from "Simpan" to its journal, as the teller
// screen books it once its checks and the authorisation have passed: the
// identifiers and the server time taken in one round trip, then one save
// script that writes the row and the account's status, recomputes the
// balance and posts the journal in one transaction. Reports its latency on
// the local server, the round trips the client sends, the statements the
// server runs and the statements of the script. Needs
// ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without.
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"
#include "savings/TellerStore.h"

#include <QCoreApplication>
#include "bench/BenchDb.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_savings");
const QString kAccount = QStringLiteral("001.000001");

// A branch with a teller, the chart's cash and savings accounts, product
// "01" with its integration row and one open account.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    SystemDate = QDate(2024, 3, 15);
    // A failed save prints its reason here instead of asking.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    return RunBenchSql(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k) VALUES "
                              "('1010101', 'KAS TELLER', 'D', 'D'), ('2010101', 'TABUNGAN UMUM', 'D', 'K')")
                   .arg(kSchema))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.`user` (`user`, user_id, nama, password, kode_perk_kas) VALUES "
                              "('bench', '701', 'TELLER', '!', '1010101')")
                   .arg(kSchema))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.tab_integrasi (kode_integrasi, kode_perk_hutang_pokok) VALUES ('01', '2010101')")
                   .arg(kSchema))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                              "verifikasi) VALUES ('%2', 'N1', '001', '01', '01', 1, 1)")
                   .arg(kSchema, kAccount));
}

savings::rules::TellerSave deposit()
{
    savings::rules::TellerSave s;
    s.kode_trans = QStringLiteral("100");
    s.tob = QStringLiteral("T");
    s.tgl_trans = SystemDate;
    s.no_rekening = kAccount;
    s.nama_nasabah = QStringLiteral("NASABAH");
    s.kuitansi = QStringLiteral("001.000001");
    s.keterangan = QStringLiteral("Setoran Tunai an: ") + kAccount;
    s.sandi_trans = QStringLiteral("01");
    s.total = Amount::fromInt(250000);
    s.userid = LoginUserId;
    s.kode_kantor = LoginKodeKantor;
    s.otorisasi = QStringLiteral("711");
    return s;
}

void BM_TellerDepositSaveToJournal(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    const qint64 before = ServerStatementCount(c);
    qint64 roundTrips = 0;
    qint64 scriptStatements = 0;
    c.monitor = [&](const QString&) { ++roundTrips; };
    for (auto _ : state) {
        const savings::rules::TellerSave s = deposit();
        const savings::TellerStart start = savings::TakeTellerStart(s);
        const QStringList script = savings::TellerScript(s, start, {});
        scriptStatements = zdb::splitStatements(script.join(QStringLiteral("\r\n"))).size();
        SaveAction action(QStringLiteral("bench"));
        if (savings::RunTellerScript(action, script, s.no_rekening) != SaveOutcome::Saved) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    c.monitor = nullptr;
    const double saves = double(state.iterations());
    // The look-up of Questions itself is one statement.
    state.counters["round_trips_per_deposit"] = double(roundTrips) / saves;
    state.counters["server_statements_per_deposit"] = double(ServerStatementCount(c) - before - 1) / saves;
    state.counters["script_statements"] = double(scriptStatements);
    std::printf("teller deposit: %.2f round trips from save to journal, %lld statements in its script\n",
                double(roundTrips) / saves, static_cast<long long>(scriptStatements));
}
BENCHMARK(BM_TellerDepositSaveToJournal)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
