// "Laporan Buku Besar Harian Pembantu" of an account prefix over a year of
// the live journal, its openings from the stored trial balance ("Gunakan
// Data Arsip"), run through its declaration (the build step's C++ on the
// bench session, then "main"), beside a set-based floor on the base
// tables: one windowed query over the same lines with the openings grouped
// from the stored trial balance and the lines after it.
//
// The book: LedgerBook.h's (N accounts, 100,000 by default, 10 journal
// lines each over 2023-12-01 .. 2024-12-31), and a stored trial balance of
// 15 December 2023 per account and office made from its lines. The ledger:
// office 001, accounts under "2", 2024-01-01 .. 2024-12-31; the openings
// are the stored balance plus the lines of 16 .. 31 December.
//
// Min and median of ZENTARA_BENCH_PASSES passes (3) of each, the process's
// peak memory after the floor's first pass and after the report's, and
// whether the rows agree (account, line, date, amounts, opening, running
// balance, texts and user names). Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD;
// skipped without. Argument: the number of accounts.
#include "bench/LedgerBook.h"
#include "reports/accounting/LapBukuBesarPembantu.h"

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_daily_ledger");
const QDate kFrom(2024, 1, 1);
const QDate kTo(2024, 12, 31);
const QString kOffice = QStringLiteral("001");
int g_accounts = 100'000;
int g_passes = 0;

QString expand(QString s) { return s.replace(QStringLiteral("{s}"), kSchema); }

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kTo;
    LoginKodeKantor = kOffice;
    SaldoAwalNeraca = false;
    QElapsedTimer t;
    t.start();
    QStringList sql = LedgerBookSql(kSchema, g_accounts);
    sql += {
        // The stored trial balance of 15 December 2023: every account's
        // balance per office from its lines up to then.
        QStringLiteral("INSERT INTO {s}.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir, d_or_k) "
                       "SELECT td.kode_perk, '2023-12-15', tm.kode_kantor, "
                       "SUM(IF(pk.d_or_k = 'D', td.debet - td.kredit, td.kredit - td.debet)), pk.d_or_k "
                       "FROM {s}.transaksi_master tm JOIN {s}.transaksi_detail td ON td.master_id = tm.trans_id "
                       "JOIN {s}.perkiraan pk ON pk.kode_perk = td.kode_perk WHERE tm.tgl_trans <= '2023-12-15' "
                       "GROUP BY td.kode_perk, tm.kode_kantor, pk.d_or_k"),
        QStringLiteral("ANALYZE TABLE {s}.transaksi_master, {s}.transaksi_detail, {s}.perkiraan, {s}.neraca_saldo"),
    };
    for (const QString& s : sql)
        if (!RunBenchSql(expand(s)))
            return false;
    std::fprintf(stderr, "generated %lld journal lines in %.1f s\n", qint64(g_accounts) * 10, double(t.elapsed()) / 1000.0);
    return true;
}

// The print's filters as the screen takes them: office 001 alone, the
// prefix, the year, "Gunakan Data Arsip" ticked, no filter.
ReportRequest request()
{
    ReportRequest r;
    r.office = kOffice;
    r.tgl1 = kFrom;
    r.tgl2 = kTo;
    r.dbName = kSchema;
    r.inputs = {{QStringLiteral("flg_cost_center"), QStringLiteral("0")}, {QStringLiteral("kd_perk"), QStringLiteral("2")},
                {QStringLiteral("nm_perk"), QStringLiteral("KEWAJIBAN")}, {QStringLiteral("kode_jurnal"), QString()},
                {QStringLiteral("filter_uraian"), QString()}, {QStringLiteral("filter_jumlah"), QString()},
                {QStringLiteral("cb_user_id"), QString()}, {QStringLiteral("flg_test"), QStringLiteral("1")}};
    return r;
}

zsheet::DataTable ours() { return RunLedgerDeclaration(Tfr_LapBukuBesarPembantu::Declaration(), request(), kSchema); }

// The same lines straight from the base tables in one statement: the
// openings the stored balance of 001 plus its lines after it, the running
// balance one windowed sum.
zsheet::DataTable floorRows()
{
    const QString sql = QStringLiteral(
                            "WITH l AS (%1 WHERE td.kode_perk LIKE '2%' AND tm.kode_kantor = '001' "
                            "AND tm.tgl_trans BETWEEN '2024-01-01' AND '2024-12-31'), "
                            "o AS (SELECT kode_perk, SUM(s) AS saldo_awal FROM ("
                            "SELECT kode_perk, saldo_akhir AS s FROM {s}.neraca_saldo WHERE kode_perk LIKE '2%' "
                            "AND tgl_laporan = '2023-12-15' AND kode_kantor = '001' UNION ALL "
                            "SELECT td.kode_perk, IF(pk.d_or_k = 'D', td.debet - td.kredit, td.kredit - td.debet) "
                            "FROM {s}.transaksi_master tm JOIN {s}.transaksi_detail td ON td.master_id = tm.trans_id "
                            "JOIN {s}.perkiraan pk ON pk.kode_perk = td.kode_perk WHERE td.kode_perk LIKE '2%' "
                            "AND tm.kode_kantor = '001' AND tm.tgl_trans BETWEEN '2023-12-16' AND '2023-12-31') x GROUP BY kode_perk) "
                            "%2")
                            .arg(LedgerFloorLines().arg(QStringLiteral("{s}")), LedgerFloorRunning());
    return zsheet::DataTable::fetch(dm_qln1->MyCon2, expand(sql));
}

void BM_DailyLedger(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        RunLedgerAgainstFloor("daily subsidiary ledger, prefix 2, 001, stored", g_passes, ours, floorRows);
}
BENCHMARK(BM_DailyLedger)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    g_passes = BenchPasses(3);
    // The sizes are this benchmark's own arguments, not the library's.
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
