// "Laporan CKPN Kolektif" over a generated collective impairment model: the
// recovery model of N written-off accounts (100,000 unless
// ZENTARA_BENCH_ACCOUNTS says otherwise) over five data dates and three use
// codes, one account in fifty under two codes, the same again under an
// earlier process date; the migration model of 120 positions, four codes
// and five classes; the summary and the result per code. The workbook of
// code "*" (every account) is built through its declared steps as the
// frame runs them and read whole, against a set-based floor on the model
// tables: the work tables of the three sheets filled by plain INSERT ...
// SELECTs with their order keys, then read in that order. Both reads are
// compared line by line (every column, in order: none skipped or doubled);
// min and median of the passes (ZENTARA_BENCH_PASSES, three unless set),
// the process's peak memory, and the time the workbook file takes to write.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
#include "bench/DeclaredAgainstFloor.h"
#include "core/FormPreview.h"
#include "platform/sheet/SheetExport.h"
#include "reports/loan/LaporanCKPNKolektif.h"

#include <QTemporaryDir>

namespace {

// Control runs from main through RunDbBenchmarks, which is handed prepare to generate the model
// tables and this flag to tell whether they are there; while it is false BM_CkpnWorkbook skips
// before any query. The benchmark binds the report's steps once, then in each pass reads them,
// writes the workbook file, and fills and reads the floor. The two sides meet again by step name,
// under which each result is kept. Schema, process date and code therefore have to agree between
// the generator, the bound inputs and the floor's SQL.
bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_ckpn");
// Default size, replaced in prepare before any SQL is built from it. At 100,000 the chosen process
// date holds 102,000 recovery rows: one per account plus 2,000 for the accounts under a second
// code.
int g_accounts = 100'000;
// One constant feeds the generated rows, the floor's filters and the report's tgl2, so they move
// together. It is put inside DATE '...' and must stay in ISO form, and it must differ from the
// generator's fixed earlier date 2024-04-30, or the two sets would fall on one date. The positions
// are counted back from its month by 12 to 131 months, here 2023-05-31 back to 2013-06-30.
const QString kProcess = QStringLiteral("2024-05-31");

// Takes its text by value because QString::replace changes the string in place; the shared floor
// constants stay templates and can be filled again in the next pass.
QString filled(QString sql)
{
    return sql.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{d}"), kProcess);
}

bool prepare()
{
    // An unset or non-numeric variable reads as 0, so zero, negative and unreadable values all
    // leave the default in place.
    const int asked = qEnvironmentVariableIntValue("ZENTARA_BENCH_ACCOUNTS");
    g_accounts = asked > 0 ? asked : g_accounts;
    // The schema has to be open before the inserts, which name their tables through {s}; on
    // failure nothing is generated.
    if (!OpenBenchSchema(kSchema))
        return false;
    // The order matters: the summary is added up from the recovery rows, so it comes after them,
    // and ANALYZE comes last so that the optimizer's statistics describe the full tables. The
    // account count enters through arg while the list is built, hence after g_accounts is settled.
    // Account 50 shows the doubling: with n = 0 it gets 50 MOD 3 = 2, code 39, and with n = 1 it
    // gets 51 MOD 3 = 0, code 10, both on data date 2019-12-31. Each recovery row counts once
    // under its own code and once under "*" in the summary.
    const QStringList setUp = {
        // The recovery model: account i on data date 2019 + i mod 5, code
        // 10, 20 or 39; every fiftieth account also under the next code.
        QStringLiteral(
            "INSERT INTO {s}.list_lgder_ckpn (tgl_proses, tgl_data, no_rekening, jenis_penggunaan, saldo_debius, saldo_debius_th1, "
            "saldo_debius_th2, saldo_debius_th3, saldo_debius_th4, saldo_debius_th5, pembayaran, pembayaran_th1, pembayaran_th2, "
            "pembayaran_th3, pembayaran_th4, pembayaran_th5, suku_bunga, npv_pembayaran, jml_pembayaran, rate_pembayaran) "
            "SELECT p.tgl, DATE '2019-12-31' + INTERVAL (s.seq MOD 5) YEAR, LPAD(s.seq, 12, '0'), ELT(1 + (s.seq + c.n) MOD 3, '10', '20', '39'), "
            "1000000 + s.seq, 900000 + s.seq, 800000, 700000, 600000, 500000, s.seq MOD 1000, 100, 200, 300, 400, 500, 12.5, "
            "1200 + s.seq MOD 1000, 1500 + s.seq MOD 1000, 15.25 "
            "FROM seq_1_to_%1 s JOIN (SELECT 0 AS n UNION ALL SELECT 1) c ON c.n = 0 OR s.seq MOD 50 = 0 "
            "JOIN (SELECT DATE '{d}' AS tgl UNION ALL SELECT DATE '2024-04-30') p").arg(g_accounts),
        QStringLiteral(
            "INSERT INTO {s}.list_summary_lgder_ckpn (tgl_proses, tgl_data, jenis_penggunaan, total_saldo_debius, total_pembayaran, "
            "total_pembayaran_th1, total_pembayaran_th2, total_pembayaran_th3, total_pembayaran_th4, total_pembayaran_th5, suku_bunga, "
            "total_npv_pembayaran, total_jml_pembayaran, total_rate_pembayaran) "
            "SELECT l.tgl_proses, l.tgl_data, k.kode, SUM(l.saldo_debius), SUM(l.pembayaran), SUM(l.pembayaran_th1), SUM(l.pembayaran_th2), "
            "SUM(l.pembayaran_th3), SUM(l.pembayaran_th4), SUM(l.pembayaran_th5), 12.5, SUM(l.npv_pembayaran), SUM(l.jml_pembayaran), "
            "ROUND(SUM(l.jml_pembayaran) / SUM(l.saldo_debius) * 100, 2) "
            "FROM {s}.list_lgder_ckpn l JOIN (SELECT '*' AS kode UNION ALL SELECT '10' UNION ALL SELECT '20' UNION ALL SELECT '39') k "
            "ON k.kode = '*' OR k.kode = l.jenis_penggunaan GROUP BY l.tgl_proses, l.tgl_data, k.kode"),
        QStringLiteral(
            "INSERT INTO {s}.list_pdm_ckpn (tgl_proses, tgl, tgl_th_ini, jenis_penggunaan, kolek, baki_debet, baki_debet_th_ini_1, "
            "baki_debet_th_ini_2, baki_debet_th_ini_3, baki_debet_th_ini_4, baki_debet_th_ini_5, total_pembayaran_th_ini_kolek, "
            "rasio_th_ini_1, rasio_th_ini_2, rasio_th_ini_3, rasio_th_ini_4, rasio_th_ini_5, rasio_pembayaran_th_ini_kolek, rasio_total_kolek) "
            "SELECT DATE '{d}', LAST_DAY(DATE '{d}' - INTERVAL m.seq MONTH), LAST_DAY(DATE '{d}' - INTERVAL m.seq MONTH) + INTERVAL 1 YEAR, "
            "k.kode, k2.seq, 5000000 * k2.seq, 1000000, 1000000, 1000000, 1000000, 1000000, 10000, 0.2, 0.2, 0.2, 0.2, 0.2, 0.002, 1 "
            "FROM seq_12_to_131 m JOIN (SELECT '*' AS kode UNION ALL SELECT '10' UNION ALL SELECT '20' UNION ALL SELECT '39') k "
            "JOIN seq_1_to_5 k2"),
        QStringLiteral(
            "INSERT INTO {s}.hasil_pdm_lgder_ckpn (tgl_proses, bulan, tahun, jenis_penggunaan, kolek, weighted_kolek, average_kolek, hasil_lgder) "
            "SELECT DATE '{d}', b.seq, 2024, k.kode, k2.seq, 0.01 * k2.seq, 0.02 * k2.seq, 0.45 FROM seq_1_to_12 b "
            "JOIN (SELECT '*' AS kode UNION ALL SELECT '10' UNION ALL SELECT '20' UNION ALL SELECT '39') k JOIN seq_1_to_5 k2"),
        QStringLiteral("ANALYZE TABLE {s}.list_lgder_ckpn, {s}.list_summary_lgder_ckpn, {s}.list_pdm_ckpn, {s}.hasil_pdm_lgder_ckpn"),
    };
    // Stops at the first failed statement, since later ones build on the rows of earlier ones and
    // a half-filled model would give meaningless timings.
    for (const QString& s : setUp)
        if (!RunBenchSql(filled(s)))
            return false;
    return true;
}

// The floor: the three sheets' work tables, each block one INSERT ...
// SELECT with its order keys, read in that order.
const QStringList kFloorSteps = {
    QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.floor_pdm, {s}.floor_lgd"),
    QStringLiteral("CREATE TEMPORARY TABLE {s}.floor_pdm (k1 DATE, k2 INT, k3 CHAR(2), tgl_proses DATE, posisi_tgl DATE, tgl_th_ini DATE, "
                   "jenis_penggunaan VARCHAR(50), kolek CHAR(2), baki_debet DECIMAL(44,2), kolek1 DECIMAL(44,2), kolek2 DECIMAL(44,2), "
                   "kolek3 DECIMAL(44,2), kolek4 DECIMAL(44,2), kolek5 DECIMAL(44,2), pembayaran DECIMAL(44,2), total DECIMAL(44,2), "
                   "KEY (k1, k2, k3)) ENGINE=InnoDB"),
    QStringLiteral("INSERT INTO {s}.floor_pdm SELECT DISTINCT tgl, 0, '', NULL, NULL, NULL, CONCAT('Posisi ', DATE_FORMAT(tgl, '%M %Y')), "
                   "NULL, 0, 0, 0, 0, 0, 0, 0, 0 FROM {s}.list_pdm_ckpn WHERE tgl_proses = '{d}' AND jenis_penggunaan = '*'"),
    QStringLiteral("INSERT INTO {s}.floor_pdm SELECT p.tgl, b.n, p.kolek, p.tgl_proses, p.tgl, p.tgl_th_ini, p.jenis_penggunaan, p.kolek, "
                   "p.baki_debet, IF(b.n = 1, p.baki_debet_th_ini_1, p.rasio_th_ini_1), IF(b.n = 1, p.baki_debet_th_ini_2, p.rasio_th_ini_2), "
                   "IF(b.n = 1, p.baki_debet_th_ini_3, p.rasio_th_ini_3), IF(b.n = 1, p.baki_debet_th_ini_4, p.rasio_th_ini_4), "
                   "IF(b.n = 1, p.baki_debet_th_ini_5, p.rasio_th_ini_5), "
                   "IF(b.n = 1, p.total_pembayaran_th_ini_kolek, p.rasio_pembayaran_th_ini_kolek), IF(b.n = 1, p.baki_debet, p.rasio_total_kolek) "
                   "FROM {s}.list_pdm_ckpn p JOIN (SELECT 1 AS n UNION ALL SELECT 3) b "
                   "WHERE p.tgl_proses = '{d}' AND p.jenis_penggunaan = '*'"),
    QStringLiteral("INSERT INTO {s}.floor_pdm SELECT tgl, 2, '', MIN(IF(jenis_penggunaan = '*', tgl_proses, NULL)), "
                   "MIN(IF(jenis_penggunaan = '*', tgl, NULL)), MIN(IF(jenis_penggunaan = '*', tgl_th_ini, NULL)), 'Total', '', "
                   "SUM(IF(jenis_penggunaan = '*', baki_debet, NULL)), SUM(IF(jenis_penggunaan = '*', baki_debet_th_ini_1, NULL)), "
                   "SUM(IF(jenis_penggunaan = '*', baki_debet_th_ini_2, NULL)), SUM(IF(jenis_penggunaan = '*', baki_debet_th_ini_3, NULL)), "
                   "SUM(IF(jenis_penggunaan = '*', baki_debet_th_ini_4, NULL)), SUM(IF(jenis_penggunaan = '*', baki_debet_th_ini_5, NULL)), "
                   "SUM(IF(jenis_penggunaan = '*', total_pembayaran_th_ini_kolek, NULL)), SUM(IF(jenis_penggunaan = '*', baki_debet, NULL)) "
                   "FROM {s}.list_pdm_ckpn WHERE tgl_proses = '{d}' GROUP BY tgl"),
    QStringLiteral("CREATE TEMPORARY TABLE {s}.floor_lgd (k1 DATE, k2 INT, k3 VARCHAR(25), k4 VARCHAR(50), k5 INT, tgl_proses DATE, "
                   "tgl_data DATE, no_rekening VARCHAR(25), jenis_penggunaan VARCHAR(50), tahun_hapus_buku VARCHAR(8), "
                   "balance_hapus_buku DECIMAL(22,2), tahun_1 DECIMAL(22,2), tahun_2 DECIMAL(22,2), tahun_3 DECIMAL(22,2), "
                   "tahun_4 DECIMAL(22,2), tahun_5 DECIMAL(22,2), tahun_6 DECIMAL(22,2), suku_bunga_efektif DECIMAL(6,2), "
                   "npv_recovery DECIMAL(22,2), jml_recovery DECIMAL(22,2), rate_recovery DECIMAL(6,2), KEY (k1, k2, k3, k4, k5)) ENGINE=InnoDB"),
    QStringLiteral("INSERT INTO {s}.floor_lgd SELECT l.tgl_data, 0, l.no_rekening, l.jenis_penggunaan, r.n, l.tgl_proses, l.tgl_data, "
                   "l.no_rekening, l.jenis_penggunaan, IF(r.n = 0, 'Saldo', 'Recovery'), IF(r.n = 0, l.saldo_debius, NULL), "
                   "IF(r.n = 0, l.saldo_debius, l.pembayaran), IF(r.n = 0, l.saldo_debius_th1, l.pembayaran_th1), "
                   "IF(r.n = 0, l.saldo_debius_th2, l.pembayaran_th2), IF(r.n = 0, l.saldo_debius_th3, l.pembayaran_th3), "
                   "IF(r.n = 0, l.saldo_debius_th4, l.pembayaran_th4), IF(r.n = 0, l.saldo_debius_th5, l.pembayaran_th5), "
                   "IF(r.n = 0, NULL, l.suku_bunga), IF(r.n = 0, NULL, l.npv_pembayaran), IF(r.n = 0, NULL, l.jml_pembayaran), "
                   "IF(r.n = 0, NULL, l.rate_pembayaran) "
                   "FROM {s}.list_lgder_ckpn l JOIN (SELECT 0 AS n UNION ALL SELECT 1) r WHERE l.tgl_proses = '{d}'"),
    QStringLiteral("INSERT INTO {s}.floor_lgd SELECT s.tgl_data, 1, '', '', 0, s.tgl_proses, s.tgl_data, 'Combine', s.jenis_penggunaan, NULL, "
                   "s.total_saldo_debius, s.total_pembayaran, s.total_pembayaran_th1, s.total_pembayaran_th2, s.total_pembayaran_th3, "
                   "s.total_pembayaran_th4, s.total_pembayaran_th5, s.suku_bunga, s.total_npv_pembayaran, s.total_jml_pembayaran, "
                   "s.total_rate_pembayaran FROM {s}.list_summary_lgder_ckpn s "
                   "JOIN (SELECT DISTINCT tgl_data FROM {s}.list_lgder_ckpn WHERE tgl_proses = '{d}') t ON t.tgl_data = s.tgl_data "
                   "WHERE s.tgl_proses = '{d}' AND s.jenis_penggunaan = '*'"),
    QStringLiteral("INSERT INTO {s}.floor_lgd SELECT '9999-12-31', 2, '', '', 0, MIN(tgl_proses), MIN(tgl_data), 'Total Combine', "
                   "MIN(jenis_penggunaan), NULL, SUM(total_saldo_debius), SUM(total_pembayaran), SUM(total_pembayaran_th1), "
                   "SUM(total_pembayaran_th2), SUM(total_pembayaran_th3), SUM(total_pembayaran_th4), SUM(total_pembayaran_th5), "
                   "SUM(suku_bunga), SUM(total_npv_pembayaran), SUM(total_jml_pembayaran), "
                   "IF(SUM(total_saldo_debius) = 0, NULL, ROUND(SUM(total_jml_pembayaran) / SUM(total_saldo_debius) * 100, 2)) "
                   "FROM {s}.list_summary_lgder_ckpn WHERE tgl_proses = '{d}' AND jenis_penggunaan = '*'"),
};
// Each name must equal the declared step it is compared with, and the selected columns must carry
// that step's column names. The order keys are sorted on but not selected. In pdm, k2 puts a
// position's heading (0) before its amounts (1), total (2) and ratios (3): 12 rows for each of 120
// positions, 1,440 in all. In lgder, k5 puts an account's balance row before its recovery row, k2
// puts the date's combined row after its accounts, and the date 9999-12-31 keeps the grand total
// last. The main sheet needs no work table.
const QVector<QPair<QString, QString>> kFloorReads = {
    {QStringLiteral("main"), QStringLiteral("SELECT tgl_proses, bulan, tahun, jenis_penggunaan, kolek, weighted_kolek, average_kolek, hasil_lgder "
                                            "FROM {s}.hasil_pdm_lgder_ckpn WHERE tgl_proses = '{d}' AND jenis_penggunaan = '*' "
                                            "ORDER BY tahun, bulan, kolek")},
    {QStringLiteral("pdm"), QStringLiteral("SELECT tgl_proses, posisi_tgl, tgl_th_ini, jenis_penggunaan, kolek, baki_debet, kolek1, kolek2, "
                                           "kolek3, kolek4, kolek5, pembayaran, total FROM {s}.floor_pdm ORDER BY k1, k2, k3")},
    {QStringLiteral("lgder"), QStringLiteral("SELECT tgl_proses, tgl_data, no_rekening, jenis_penggunaan, tahun_hapus_buku, balance_hapus_buku, "
                                             "tahun_1, tahun_2, tahun_3, tahun_4, tahun_5, tahun_6, suku_bunga_efektif, npv_recovery, "
                                             "jml_recovery, rate_recovery FROM {s}.floor_lgd ORDER BY k1, k2, k3, k4, k5")},
};

// Gives the names in the table's own column order. The comparison takes them from the report's
// table and prints both sides with them, so a difference in the floor's column order alone does
// not count as a difference in figures.
QStringList allColumns(const zsheet::DataTable& t)
{
    QStringList out;
    for (const zsheet::Column& c : t.columns)
        out << c.name;
    return out;
}

void BM_CkpnWorkbook(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    // The code "*" is also written into the floor's filters on the summary, migration and result
    // tables, while its account rows carry no code filter because "*" takes every account. Another
    // code here would need the floor's SQL changed with it.
    const QHash<QString, QString> inputs{{QStringLiteral("tgl2"), kProcess},
                                         {QStringLiteral("sandi_jenis_penggunaan_apolo"), QStringLiteral("*")}};
    // Binding happens once, outside the timed part, as the inputs are the same in every pass.
    const BoundSteps steps = BindForLoanBook(Tfr_LaporanCKPNKolektif::Declaration().steps, inputs, kSchema);
    // An empty text marks a step that could not be bound; stopping here names that step instead of
    // timing an incomplete report.
    for (const auto& [name, sql] : steps)
        if (sql.isEmpty()) { state.SkipWithError(qPrintable(QStringLiteral("step ") + name + QStringLiteral(" not bound"))); return; }
    // The report and the floor add one time per finished pass; writeMs gains one only when the
    // file was written, so it can be shorter or empty.
    std::vector<double> reportMs, floorMs, writeMs;
    QHash<QString, int> rows;
    QStringList differing;
    long ownPeakMb = 0;
    // Holds the workbook file, which every pass writes under the same name; the directory and its
    // content go when this object is destroyed at the end of the benchmark.
    QTemporaryDir dir;
    QString notWritten;
    for (auto _ : state) {
        const int passes = BenchPasses(3);
        for (int i = 0; i < passes; ++i) {
            QHash<QString, zsheet::DataTable> ours, theirs;
            // One timer serves the three phases and is restarted before the second and third. The
            // comparison runs after the last reading is stored, so its cost is in none of the
            // times.
            QElapsedTimer t;
            t.start();
            // Every step is run and fetched in declared order, those that only prepare work tables
            // included, so the report's time covers building as well as reading. Only the three
            // sheet names are looked up afterwards.
            for (const auto& [name, sql] : steps)
                ours.insert(name, zsheet::DataTable::fetch(dm_qln1->MyCon2, sql));
            reportMs.push_back(double(t.elapsed()));
            // A process's peak never falls, so the report's own share can be taken only here, in
            // the first pass, before the file writing and the floor can raise it.
            if (i == 0)
                ownPeakMb = PeakMemoryMb();
            t.restart();
            QVector<zsheet::SheetExport> sheets;
            // These names are both the keys of the fetched results and the sheets' names, in
            // workbook order. Assembling the sheets counts towards the writing time.
            for (const char* name : {"main", "pdm", "lgder"})
                sheets.push_back({QString::fromLatin1(name), {QStringLiteral("BANK"), QStringLiteral("Laporan CKPN Kolektif")},
                                  ours.value(QString::fromLatin1(name)), true});
            // A sheet past the format's rows is refused (the program says so).
            if (zsheet::writeXlsx(dir.filePath(QStringLiteral("ckpn.xlsx")), sheets, zsheet::ExportStyle(), &notWritten))
                writeMs.push_back(double(t.elapsed()));
            t.restart();
            // The list starts by dropping its temporary tables, which outlive a pass on an open
            // connection; without that the CREATE of the second pass would fail. Such tables are
            // visible only to the connection that made them, so these statements and the reads
            // below must share one. Filling them is part of the floor's time, as it is of the
            // report's.
            for (const QString& s : kFloorSteps)
                if (!RunBenchSql(filled(s))) { state.SkipWithError("a floor step failed"); return; }
            for (const auto& [name, sql] : kFloorReads)
                theirs.insert(name, zsheet::DataTable::fetch(dm_qln1->MyCon2, filled(sql)));
            floorMs.push_back(double(t.elapsed()));
            // Starts afresh in each pass, so a sheet is listed at most once however many passes
            // run.
            differing.clear();
            for (const auto& [name, sql] : kFloorReads) {
                // The lookup gives an empty table for a name that has no result, so a renamed step
                // shows up as a difference, for main as 0 rows against 60.
                const zsheet::DataTable& a = ours[name];
                const zsheet::DataTable& b = theirs[name];
                rows.insert(name, a.rowCount());
                // The row counts are compared first, which spares printing two large sheets that
                // cannot match. The printed lines are then compared in sequence, so the same rows
                // in another order also count as different.
                if (b.rowCount() != a.rowCount() || BenchPrintedLines(a, allColumns(a)) != BenchPrintedLines(b, allColumns(a)))
                    differing << QStringLiteral("%1 (%2 rows against %3)").arg(name).arg(a.rowCount()).arg(b.rowCount());
            }
        }
    }
    // The lgder sheet is the largest: at the default size 2 rows for each of 102,000 recovery
    // rows, 5 combined rows and 1 grand total, 204,006 in all.
    state.counters["rows"] = rows.value(QStringLiteral("lgder"));
    // The text made by qPrintable lives only until the end of this call, so it is built inside the
    // argument list and not kept in a pointer beforehand.
    std::printf("\nCKPN workbook \"*\" over %d accounts: sheets of %d, %d and %d rows; against the floor: %s; "
                "peak memory %ld MB (%ld MB after the report's first read)\n",
                g_accounts, rows.value(QStringLiteral("main")), rows.value(QStringLiteral("pdm")), rows.value(QStringLiteral("lgder")),
                differing.isEmpty() ? "every row the same" : qPrintable(QStringLiteral("DIFFERENT: ") + differing.join(u',')),
                PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor("CKPN workbook steps read (ms)", "ms", reportMs, floorMs);
    const MinMedian w = minMedianOf(writeMs);
    // With no file written there is no time to show, and the reason left by writeXlsx is printed
    // instead.
    if (writeMs.empty())
        std::printf("%-44s not written: %s\n", "CKPN workbook file", qPrintable(notWritten));
    else
        std::printf("%-44s min %9.3f median %9.3f ms\n", "CKPN workbook file written", w.min, w.median);
}
// A single iteration, because the passes are looped inside the benchmark. The library's own time
// therefore spans all passes with report, file, floor and comparison together; the separate
// figures are the printed ones.
BENCHMARK(BM_CkpnWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The arguments go through unchanged: this benchmark takes its size from the environment in
// prepare, not from the command line.
int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
