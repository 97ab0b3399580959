// Three deposit and savings reports over a generated book (100,000 savings
// accounts and as many deposits by default, with a month of postings), each
// as its declaration binds it beside a set-based floor on the base tables:
//   - the savings overbooking check (interest 101, tax 201, fee 205 of June
//     per account and the balance at its end); floor: the postings of the
//     month grouped alone, the balance grouped apart, joined to tabung;
//   - the maturing deposits' interest listing, its build (one INSERT ...
//     SELECT into a work table) and read; floor: the same rows and
//     columns read straight from the base tables by one grouped SELECT;
//   - the broken deposits; floor: the deposits' principal and last
//     withdrawal grouped once, filtered.
// Min and median of ZENTARA_BENCH_PASSES passes (3) of each, the process's
// peak memory, and whether the rows of each pair agree (accounts and
// amounts). Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
// Argument: the number of accounts. ZENTARA_BENCH_REUSE / _KEEP as BenchDb.h.
#include "bench/BenchDb.h"
#include "reportframe/ReportRules.h"
#include "reports/funding/LapBreakDeposito.h"
#include "reports/funding/OverbookingReports.h"
#include "reports/funding/rules/MaturityRules.h"

#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// Nothing here is measured until this flag is true. main hands it to RunDbBenchmarks together with
// prepare, and each benchmark tests it first and skips with an error while it is false. It shares
// the file scope with the number of accounts and of passes, which main sets before anything reads
// them. Each benchmark then binds its report's own SQL, writes the floor by hand, and leaves
// timing and comparing to measure.
bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_deposit_reports");
// Read by expand at the moment of each call, so it has to hold its final value before prepare
// runs. The benchmarks' own queries carry no {n}; the number shapes only the generated rows.
int g_accounts = 100'000;
int g_passes = 3;

// Fills the two placeholders of the SQL in this file. With 100,000 accounts, seq_1_to_{n} becomes
// seq_1_to_100000, a table of MariaDB's sequence engine that yields the numbers 1 to 100000
// without being created. The parameter is a copy, so the in-place replacing leaves the caller's
// text alone.
QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_accounts));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

// The high-water mark of this client process, not of the database server. It never falls, so the
// figure printed for a later benchmark includes the peak of those before it. Linux gives ru_maxrss
// in kilobytes, which the KB in the printed line relies on.
long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Savings: every account opened in 2023 with 1,000,000 and, in June 2024,
// interest, tax and (every third) a fee; every 40th registered after June.
// Deposits: placed on a day of the first half of 2024 for 6 months with a
// month-end interest row each month; every 7th broken in June (a partial
// withdrawal then the rest), every 11th paid out in May.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    // A reused schema is measured with the rows it already holds: no insert runs, so the number of
    // accounts given as argument changes nothing then.
    if (!qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE"))
        return true;
    // Each batch of postings takes its own block of ids, so the blocks never overlap: with 100,000
    // accounts the openings are 1 to 100000, interest 100001 to 200000, tax 200001 to 300000, and
    // fees start at 300003. The deposit postings are laid out the same way. Account numbers are
    // padded to seven digits, and LPAD also cuts longer numbers to seven, so they stay distinct
    // only up to 9,999,999 accounts.
    const QStringList sql = {
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan, kota_kab) "
                       "SELECT CONCAT('N', seq), CONCAT('NASABAH ', seq), CONCAT('JL. ', MOD(seq, 997)), 'KEC', '3277' FROM seq_1_to_{n}"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS')"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register) "
                       "SELECT CONCAT('T', LPAD(seq, 7, '0')), CONCAT('N', seq), IF(MOD(seq, 3) = 0, '002', '001'), '01', 1, "
                       "IF(MOD(seq, 40) = 0, DATE '2024-07-05', DATE '2023-01-01' + INTERVAL MOD(seq, 300) DAY) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                       "SELECT seq, DATE '2023-01-01' + INTERVAL MOD(seq, 300) DAY, CONCAT('T', LPAD(seq, 7, '0')), '100', '100', 1000000 "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                       "SELECT {n} + seq, '2024-06-30', CONCAT('T', LPAD(seq, 7, '0')), '101', '100', 1000 + MOD(seq, 500) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                       "SELECT 2 * {n} + seq, '2024-06-30', CONCAT('T', LPAD(seq, 7, '0')), '201', '200', 200 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                       "SELECT 3 * {n} + seq, '2024-06-30', CONCAT('T', LPAD(seq, 7, '0')), '205', '200', 2500 FROM seq_1_to_{n} "
                       "WHERE MOD(seq, 3) = 0"),
        QStringLiteral("INSERT INTO {s}.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, "
                       "jkw, tgl_jt, suku_bunga, jml_deposito, tabung_or_titipan, aro, saldo_akhir_bunga, saldo_akhir_pajak, "
                       "saldo_akhir_pokok) SELECT CONCAT('D', LPAD(seq, 7, '0')), CONCAT('N', seq), IF(MOD(seq, 3) = 0, '002', '001'), "
                       "'D1', '1', DATE '2024-01-01' + INTERVAL MOD(seq, 180) DAY, DATE '2024-01-01' + INTERVAL MOD(seq, 180) DAY, 6, "
                       "DATE '2024-07-01' + INTERVAL MOD(seq, 180) DAY, 6, 5000000, 1 + MOD(seq, 5), 1 + MOD(seq, 3), 25000, 5000, "
                       "5000000 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
                       "pajak_trans) SELECT seq, DATE '2024-01-01' + INTERVAL MOD(seq, 180) DAY, CONCAT('D', LPAD(seq, 7, '0')), '100', "
                       "'100', 5000000, 0, 0 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
                       "pajak_trans) SELECT {n} + seq, '2024-06-30', CONCAT('D', LPAD(seq, 7, '0')), '500', '100', 0, 25000, 5000 "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
                       "pajak_trans, bunga_break, pajak_break) SELECT 2 * {n} + seq, DATE '2024-06-03' + INTERVAL MOD(seq, 20) DAY, "
                       "CONCAT('D', LPAD(seq, 7, '0')), '200', '200', IF(MOD(seq, 7) = 0, 2000000, 5000000), 0, 0, 1000, 200 "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 7) = 0 OR MOD(seq, 11) = 0"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
                       "pajak_trans, bunga_break, pajak_break) SELECT 3 * {n} + seq, DATE '2024-06-24' + INTERVAL MOD(seq, 5) DAY, "
                       "CONCAT('D', LPAD(seq, 7, '0')), '200', '200', 3000000, 0, 0, 1500, 300 FROM seq_1_to_{n} WHERE MOD(seq, 7) = 0"),
        QStringLiteral("ANALYZE TABLE {s}.tabung, {s}.tabtrans, {s}.deposito, {s}.deptrans, {s}.nasabah"),
    };
    // The order of the list matters only at its end: ANALYZE comes after the inserts so that the
    // optimizer's statistics describe the full tables. The first statement that fails ends the
    // preparation.
    for (const QString& s : sql)
        if (!run(s))
            return false;
    return true;
}

// A declaration's text bound as the screen binds it for every office, no
// range, all kinds of account, June 2024.
QString bound(const QString& sql, const QString& workTable = QString())
{
    // Gives every named value as a finished SQL literal, quotes included. A name not listed falls
    // through to '0', so no value is ever left unbound. The dates are repeated as literals in the
    // floor queries; changing one here without the other makes the two sides select different
    // rows.
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return QStringLiteral("'2024-06-01'");
        if (name == u"tgl2") return QStringLiteral("'2024-06-30'");
        if (name == u"cb_report") return QStringLiteral("'1'");
        if (name == u"tgl_bayar") return QStringLiteral("'2024-06-15'");
        if (name == u"tgl_bayar_adj") return QStringLiteral("'2024-06-17'");
        return QStringLiteral("'0'");  // the choices: all, the first order
    };
    // Fills the tokens that stand for pieces of SQL rather than values. Office and ranges become
    // empty text, which leaves those conditions out, while an unknown token gives nullopt instead
    // of a guess.
    auto fragment = [&workTable](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"workTable") return workTable;
        if (token == u"office" || token == u"ranges") return QString();
        if (token == u"order") return QStringLiteral("no_rekening");
        return std::nullopt;
    };
    // A statement that cannot be bound comes back as an empty string, not as an error.
    return zreport::bindStatement(sql, value, fragment).value_or(QString());
}

zsheet::DataTable fetch(const QString& sql) { return zsheet::DataTable::fetch(dm_qln1->MyCon2, sql); }

// The timings and printed rows of one report and its floor. Entry i of both timing vectors comes
// from the same pass; the rows are those of the first pass alone.
struct Pair {
    const char* name;
    std::vector<double> ours, floor;
    QStringList oursRows, floorRows;
};

// Runs both sides in turn within each pass, so that a change in the machine's load falls on both
// instead of on one. The named columns must exist in both results, since they alone are compared.
void measure(Pair& p, const std::function<zsheet::DataTable()>& ours, const std::function<zsheet::DataTable()>& floor,
             const QStringList& columns)
{
    for (int i = 0; i < g_passes; ++i) {
        zsheet::DataTable a, b;
        p.ours.push_back(SecondsOf([&] { a = ours(); }));
        p.floor.push_back(SecondsOf([&] { b = floor(); }));
        // The rows are turned into text once, outside both timers, so the comparison adds nothing
        // to the measured seconds.
        if (i == 0) {
            p.oursRows = BenchPrintedLines(a, columns);
            p.floorRows = BenchPrintedLines(b, columns);
        }
    }
    PrintAgainstFloor(p.name, "s", p.ours, p.floor);
    // The lists are compared line by line in order, so the same rows in another order count as
    // unequal. This is why the floors sort by no_rekening, as the reports are bound to do.
    std::printf("  rows ours %lld, floor %lld, equal: %s; peak memory %ld KB\n", qlonglong(p.oursRows.size()),
                qlonglong(p.floorRows.size()), p.oursRows == p.floorRows ? "yes" : "NO", peakKb());
    std::fflush(stdout);
}

void BM_SavingsOverbooking(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString ours = bound(Tfr_LapBungaPajakTabungan::Declaration().steps.front().sql);
    // Account 3 shows the sums: interest 1,000 + 3 = 1,003, tax 200 and fee 2,500, so the balance
    // is 1,000,000 + 1,003 - 200 - 2,500 = 998,303. The month's postings and the balance are
    // grouped apart because the balance also needs the opening of 2023, which the June range would
    // cut off. Every 40th account is dropped by its registration date of 5 July although it has
    // June postings, leaving 97,500 rows of 100,000.
    const QString floor = expand(QStringLiteral(
        "SELECT m.no_rekening, m.bunga, m.pajak, m.admin, b.saldo_akhir FROM {s}.tabung tb "
        "JOIN (SELECT no_rekening, SUM(IF(kode_trans = '101', pokok, 0)) AS bunga, SUM(IF(kode_trans = '201', pokok, 0)) AS pajak, "
        "SUM(IF(kode_trans = '205', pokok, 0)) AS admin FROM {s}.tabtrans WHERE tgl_trans BETWEEN '2024-06-01' AND '2024-06-30' "
        "AND kode_trans IN ('101', '201', '205') GROUP BY no_rekening) m ON m.no_rekening = tb.no_rekening "
        "JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', pokok, -pokok)) AS saldo_akhir FROM {s}.tabtrans "
        "WHERE tgl_trans <= '2024-06-30' GROUP BY no_rekening) b ON b.no_rekening = tb.no_rekening "
        "WHERE tb.verifikasi = 1 AND tb.tgl_register <= '2024-06-30' AND (m.bunga <> 0 OR m.pajak <> 0 OR m.admin <> 0) "
        "ORDER BY tb.no_rekening"));
    Pair p{"savings overbooking check", {}, {}, {}, {}};
    for (auto _ : state)
        measure(p, [&] { return fetch(ours); }, [&] { return fetch(floor); },
                {QStringLiteral("no_rekening"), QStringLiteral("bunga"), QStringLiteral("pajak"), QStringLiteral("admin"),
                 QStringLiteral("saldo_akhir")});
}
// One iteration, because measure repeats the work itself; the library would otherwise call the
// function again to fill its minimum time. The time the library reports therefore spans all passes
// of both sides, and the printed comparison is the figure to read.
BENCHMARK(BM_SavingsOverbooking)->Unit(benchmark::kSecond)->Iterations(1);

void BM_MaturityListing(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString table = kSchema + QStringLiteral(".bench_maturity");
    // A kept schema may still hold the table from an earlier run, and the CREATE below would then
    // fail.
    run(QStringLiteral("DROP TABLE IF EXISTS {s}.bench_maturity"));
    // Created before the timing starts, so only emptying, filling and reading it count as the
    // report's cost. The primary key allows one row a deposit.
    run(QStringLiteral("CREATE TABLE {s}.bench_maturity (no_rekening char(30) NOT NULL, no_alternatif char(30) NOT NULL, "
                       "nasabah_id char(30) NOT NULL, kode_group1 char(5), kode_group2 char(5), kode_group3 char(5), kode_integrasi char(10), "
                       "alamat varchar(186), nama_nasabah char(100), jenis_kelamin char(2), tgl_bayar date, tgl_register date, tgl_mulai date, "
                       "jkw int, tgl_jt date, suku_bunga_per_tahun decimal(7,4), jml_deposito decimal(18,2), bunga decimal(18,2), "
                       "pajak decimal(18,2), saldo_bunga decimal(18,2), saldo_akhir decimal(18,2), nm_group1 varchar(100), "
                       "nm_group2 varchar(100), nm_group3 varchar(100), keterangan varchar(250), kode_cair char(1), kode_kantor char(5), "
                       "nama_kantor varchar(100), PRIMARY KEY (no_rekening)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"));
    const QString build = bound(zreport::funding::MaturityBuildStatement(true), table);
    const QString read = expand(QStringLiteral("SELECT * FROM {s}.bench_maturity WHERE saldo_akhir > 0 ORDER BY no_rekening"));
    // The floor: the same rows and columns read straight from the base
    // tables in one grouped SELECT, no work table between.
    const QString floorRead = expand(QStringLiteral(
        "SELECT d.no_rekening, d.no_alternatif, d.nasabah_id, d.kode_group1, d.kode_group2, d.kode_group3, d.kode_integrasi, "
        "CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', IFNULL(kd.deskripsi_kode_dati, '')) AS alamat, "
        "CONCAT(IFNULL(ns.nama_nasabah, ''), IF(d.type_join IS NULL, '', CONCAT(' JOIN ', d.type_join, ' ', IFNULL(ns2.nama_nasabah, '')))) "
        "AS nama_nasabah, ns.jenis_kelamin, IF(d.tabung_or_titipan IN (2, 3), DATE '2024-06-15', DATE '2024-06-17') AS tgl_bayar, "
        "d.tgl_registrasi, d.tgl_mulai, d.jkw, d.tgl_jt, d.suku_bunga, d.jml_deposito, d.saldo_akhir_bunga AS bunga, "
        "d.saldo_akhir_pajak AS pajak, d.saldo_akhir_bunga - d.saldo_akhir_pajak AS saldo_bunga, s.saldo AS saldo_akhir, "
        "g1.deskripsi_group1, g2.deskripsi_group2, g3.deskripsi_group3, IF(d.tabung_or_titipan = 3, 'ARO', d.keterangan1) AS keterangan, "
        "d.kode_kantor, kk.nama_kantor FROM {s}.deposito d "
        "JOIN (SELECT t.no_rekening, SUM(IF(t.my_kode_trans = 100, t.pokok_trans, -t.pokok_trans)) AS saldo FROM {s}.deptrans t "
        "WHERE t.tgl_trans <= '2024-06-30' GROUP BY t.no_rekening) s ON s.no_rekening = d.no_rekening "
        "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = d.nasabah_id LEFT JOIN {s}.nasabah ns2 ON ns2.nasabah_id = d.nasabah_id_join "
        "LEFT JOIN {s}.css_kode_dati kd ON kd.kode_dati = ns.kota_kab "
        "LEFT JOIN {s}.dep_kode_group1 g1 ON g1.kode_group1 = d.kode_group1 LEFT JOIN {s}.dep_kode_group2 g2 ON g2.kode_group2 = d.kode_group2 "
        "LEFT JOIN {s}.dep_kode_group3 g3 ON g3.kode_group3 = d.kode_group3 LEFT JOIN {s}.app_kode_kantor kk ON kk.kode_kantor = d.kode_kantor "
        "WHERE d.verifikasi = '1' AND d.tgl_registrasi <= '2024-06-30' AND d.tgl_jt >= '2024-06-01' "
        "AND IF(LAST_DAY(d.tgl_registrasi) = d.tgl_registrasi AND d.tgl_jt > '2024-06-01', DAY(d.tgl_registrasi), DAY(d.tgl_jt)) "
        "BETWEEN 1 AND 31 AND s.saldo > 0 ORDER BY d.no_rekening"));
    Pair p{"maturing deposits, interest listing", {}, {}, {}, {}};
    for (auto _ : state)
        measure(
            p,
            [&] {
                // Emptied inside the timed part since every pass builds the table anew; rows left
                // from the pass before would collide on the primary key.
                run(QStringLiteral("TRUNCATE TABLE {s}.bench_maturity"));
                RunBenchSql(build);
                return fetch(read);
            },
            [&] { return fetch(floorRead); },
            {QStringLiteral("no_rekening"), QStringLiteral("saldo_akhir"), QStringLiteral("bunga"), QStringLiteral("tgl_bayar"),
             QStringLiteral("nama_nasabah"), QStringLiteral("keterangan")});
}
BENCHMARK(BM_MaturityListing)->Unit(benchmark::kSecond)->Iterations(1);

void BM_BrokenDeposits(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    QString ours;
    for (const ReportStep& s : Tfr_LapBreakDeposito::Declaration().steps)
        if (s.name == u"main")
            ours = bound(s.sql);
    // Broken means that the principal is back to zero by the end of June and the last withdrawal
    // lies in June, before maturity. Deposit 7 gives up 2,000,000 on 10 June and 3,000,000 on 26
    // June, so it is listed with 26 June, interest 1,000 + 1,500 = 2,500 and tax 200 + 300 = 500.
    // The interest postings carry no principal and leave the balance alone. Of 100,000 deposits
    // 22,077 qualify.
    const QString floor = expand(QStringLiteral(
        "SELECT d.no_rekening, s.tgl_trans, s.bunga_break, s.pajak_break FROM {s}.deposito d "
        "JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = 100, pokok_trans, -pokok_trans)) AS saldo, "
        "MAX(IF(my_kode_trans = 200 AND pokok_trans > 0, tgl_trans, NULL)) AS tgl_trans, "
        "SUM(IF(my_kode_trans = 200 AND pokok_trans > 0, bunga_break, 0)) AS bunga_break, "
        "SUM(IF(my_kode_trans = 200 AND pokok_trans > 0, pajak_break, 0)) AS pajak_break "
        "FROM {s}.deptrans WHERE tgl_trans <= '2024-06-30' GROUP BY no_rekening) s ON s.no_rekening = d.no_rekening "
        "WHERE d.verifikasi = '1' AND d.tgl_registrasi <= '2024-06-30' AND s.saldo = 0 AND s.tgl_trans BETWEEN '2024-06-01' "
        "AND '2024-06-30' AND s.tgl_trans < d.tgl_jt ORDER BY d.no_rekening"));
    Pair p{"broken deposits", {}, {}, {}, {}};
    for (auto _ : state)
        measure(p, [&] { return fetch(ours); }, [&] { return fetch(floor); },
                {QStringLiteral("no_rekening"), QStringLiteral("tgl_trans"), QStringLiteral("bunga_break"),
                 QStringLiteral("pajak_break")});
}
BENCHMARK(BM_BrokenDeposits)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    // At least one pass, since the rows to compare are taken in the first; 0 or text that is not a
    // number, which Qt reads as 0, gives 1.
    if (!qEnvironmentVariableIsEmpty("ZENTARA_BENCH_PASSES"))
        g_passes = std::max(1, qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES"));
    // Passes on the program name alone, so the benchmark library does not see the number of
    // accounts as an argument of its own. Flags of the library on the command line are held back
    // by the same count.
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
