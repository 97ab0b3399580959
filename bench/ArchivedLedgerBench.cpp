// "Laporan Buku Besar Harian Pembantu Arsip" of an account prefix over a
// year, half of it read from an archive schema, run through its
// declaration (the build step's C++ on the bench session, then "main"),
// beside a set-based floor on the base journal tables: one windowed query
// over the same lines (the archive's up to its end, the live ones after
// it) with the openings grouped from the live lines before the period.
//
// The book: a bank of N accounts (100,000 by default) with 10 journal
// lines per account over 2023-12-01 .. 2024-12-31 (two lines a journal,
// four offices in turn, 100 GL accounts under five heads). The live books
// hold every journal; the archive (its own schema, ending 2024-06-30) a
// copy of those up to its end. The ledger: office 001, accounts under "2",
// 2024-01-01 .. 2024-12-31 (the December lines are the openings).
//
// Min and median of ZENTARA_BENCH_PASSES passes (3) of each, the process's
// peak memory after the floor's first pass and after the report's, and
// whether the rows agree (account, line, date, amounts, opening, running
// balance, texts and user names). Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD;
// skipped without. Argument: the number of accounts.
#include "bench/LedgerBook.h"
#include "reports/accounting/LapBukuBesarPembantuArsip.h"

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_archived_ledger");
const QString kArchive = QStringLiteral("zbench_archived_ledger_arsip");
const QDate kArchiveEnd(2024, 6, 30);
const QDate kFrom(2024, 1, 1);
const QDate kTo(2024, 12, 31);
const QString kPrefix = QStringLiteral("2");
const QString kOffice = QStringLiteral("001");
int g_accounts = 100'000;
int g_passes = 0;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{a}"), kArchive)
        .replace(QStringLiteral("{lines}"), QString::number(qint64(g_accounts) * 10))
        .replace(QStringLiteral("{journals}"), QString::number(qint64(g_accounts) * 5));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kTo;
    LoginKodeKantor = kOffice;
    SaldoAwalNeraca = false;
    // The archive connection as opening the archive points it: the main
    // session's settings on the archive's schema.
    zdb::ConnectionSettings a = dm_qln1->MyCon2.settings();
    a.database = kArchive;
    dm_qln1->MyConArsip.disconnect();
    dm_qln1->MyConArsip.settings() = a;
    QElapsedTimer t;
    t.start();
    QStringList sql = LedgerBookSql(kSchema, g_accounts);
    sql += {
        // The archive: a bank schema of its own holding the journals up to
        // its end.
        QStringLiteral("DROP DATABASE IF EXISTS {a}"),
        QStringLiteral("CREATE DATABASE {a}"),
        QStringLiteral("CREATE TABLE {a}.transaksi_master LIKE {s}.transaksi_master"),
        QStringLiteral("CREATE TABLE {a}.transaksi_detail LIKE {s}.transaksi_detail"),
        QStringLiteral("CREATE TABLE {a}.perkiraan LIKE {s}.perkiraan"),
        QStringLiteral("CREATE TABLE {a}.`user` LIKE {s}.`user`"),
        QStringLiteral("INSERT INTO {a}.perkiraan SELECT * FROM {s}.perkiraan"),
        QStringLiteral("INSERT INTO {a}.`user` SELECT * FROM {s}.`user`"),
        QStringLiteral("INSERT INTO {a}.transaksi_master SELECT * FROM {s}.transaksi_master WHERE tgl_trans <= '2024-06-30'"),
        // The archive's journals drive the copy of their lines (a million
        // accounts' book is too big to scan the lines once per journal).
        QStringLiteral("INSERT INTO {a}.transaksi_detail SELECT STRAIGHT_JOIN td.* FROM {a}.transaksi_master tm "
                       "JOIN {s}.transaksi_detail td ON td.master_id = tm.trans_id"),
        QStringLiteral("ANALYZE TABLE {s}.transaksi_master, {s}.transaksi_detail, {s}.perkiraan, {a}.transaksi_master, "
                       "{a}.transaksi_detail, {a}.perkiraan"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %s journal lines in %.1f s\n", qPrintable(expand(QStringLiteral("{lines}"))),
                 double(t.elapsed()) / 1000.0);
    return true;
}

// The print's filters as the screen takes them: office 001 alone, the
// prefix, the year, no filter; the archive as opening it hands it on.
ReportRequest request()
{
    ReportRequest r;
    r.office = kOffice;
    r.tgl1 = kFrom;
    r.tgl2 = kTo;
    r.dbName = kSchema;
    r.inputs = {{QStringLiteral("flg_cost_center"), QStringLiteral("0")}, {QStringLiteral("kd_perk"), kPrefix},
                {QStringLiteral("nm_perk"), QStringLiteral("KEWAJIBAN")}, {QStringLiteral("kode_jurnal"), QString()},
                {QStringLiteral("filter_uraian"), QString()}, {QStringLiteral("filter_jumlah"), QString()},
                {QStringLiteral("cb_user_id"), QString()}};
    r.given = {{QStringLiteral("arsip_code"), QStringLiteral("1")}, {QStringLiteral("arsip_schema"), kArchive},
               {QStringLiteral("arsip_end"), kArchiveEnd.toString(Qt::ISODate)}};
    return r;
}

zsheet::DataTable ours() { return RunLedgerDeclaration(Tfr_LapBukuBesarPembantuArsip::Declaration(), request(), kSchema); }

// The same lines straight from the base tables: the archive's from the
// period's start to its end, the live ones after it, the openings grouped
// from the live lines before the period, the running balance one windowed
// sum.
zsheet::DataTable floorRows()
{
    const QString lineColumns = LedgerFloorLines() + QStringLiteral("WHERE td.kode_perk LIKE '2%' AND tm.kode_kantor = '001' ");
    const QString sql = QStringLiteral(
                            "WITH l AS (%1 AND tm.tgl_trans BETWEEN '2024-01-01' AND '2024-06-30' UNION ALL "
                            "%2 AND tm.tgl_trans > '2024-06-30' AND tm.tgl_trans <= '2024-12-31'), "
                            "o AS (SELECT td.kode_perk, SUM(IF(pk.d_or_k = 'D', td.debet - td.kredit, td.kredit - td.debet)) AS saldo_awal "
                            "FROM {s}.transaksi_master tm JOIN {s}.transaksi_detail td ON td.master_id = tm.trans_id "
                            "JOIN {s}.perkiraan pk ON pk.kode_perk = td.kode_perk WHERE td.kode_perk LIKE '2%' "
                            "AND tm.kode_kantor = '001' AND tm.tgl_trans < '2024-01-01' GROUP BY td.kode_perk) "
                            "%3")
                            .arg(lineColumns.arg(QStringLiteral("{a}")), lineColumns.arg(QStringLiteral("{s}")), LedgerFloorRunning());
    return zsheet::DataTable::fetch(dm_qln1->MyCon2, expand(sql));
}

void BM_ArchivedLedger(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        RunLedgerAgainstFloor("archived subsidiary ledger, prefix 2, 001", g_passes, ours, floorRows);
}
BENCHMARK(BM_ArchivedLedger)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    g_passes = BenchPasses(3);
    // The sizes are this benchmark's own arguments, not the library's.
    int benchArgc = 1;
    const int rc = RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
    // The archive is a schema of its own beside the bench schema.
    if (dm_qln1)
        dm_qln1->MyCon2.run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kArchive));
    return rc;
}
