// The check that the books agree on a bank of 100k savings accounts, 50k
// time deposits and 50k loans with a year of rows each (1.2M savings rows,
// 600k deposit rows, 600k loan rows), three offices in two branches, the
// stored balances equal to their rows and the ledger agreeing with every
// sub-ledger: the whole check against the end-of-day check's own figures
// in full mode for every office, the one pass a bank already runs over the
// same tables. Min and median of three rounds, the two taking turns; the
// target is 1.5 times. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD
// (scripts/lib.sh start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "ledger/BooksAgree.h"
#include "ledger/EodFigures.h"

#include <benchmark/benchmark.h>
#include <cstdio>

using ledger::EodFigureSource;
using ledger::EodMode;
using ledger::rules::AllEodRows;

namespace {

// Both benchmarks test this flag and skip while it is false. It is handed to RunDbBenchmarks in
// main together with the set-up lambda.
bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_books");
// The last day of the generated year. The journals are dated at each month's end and the account
// rows early or mid-month, so on a date inside a month the sub-ledgers would hold rows the ledger
// does not have yet.
const QDate kDate(2024, 12, 31);
constexpr int kSavings = 100'000;
constexpr int kDeposits = 50'000;
constexpr int kLoans = 50'000;

// Fills the schema and sets the parameters both passes read. False means the schema did not open
// or a statement failed, and later statements are then not run.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kDate;
    QElapsedTimer t;
    t.start();
    // {s} the schema, {o} an account's office, {m} a row's month (1..12).
    const QString office = QStringLiteral("ELT(1 + MOD(a.seq, 3), '001', '002', '010')");
    const QStringList sql = {
        QStringLiteral("INSERT IGNORE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                       "('001', '001', 'PUSAT'), ('002', '001', 'KAS'), ('010', '010', 'CABANG')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, d_or_k, type_perk) VALUES "
                       "('101', 'KAS', '', 'D', 'D', 'HARTA'), ('104', 'KREDIT', '', 'D', 'D', 'HARTA'), "
                       "('202', 'TABUNGAN', '', 'D', 'K', 'KEWAJIBAN'), ('203', 'DEPOSITO', '', 'D', 'K', 'KEWAJIBAN')"),
        QStringLiteral("REPLACE INTO {s}.tab_integrasi (kode_integrasi, kode_perk_hutang_pokok) VALUES ('01', '202')"),
        QStringLiteral("REPLACE INTO {s}.dep_integrasi (kode_integrasi, kode_perk_hutang_pokok) VALUES ('01', '203')"),
        QStringLiteral("REPLACE INTO {s}.kre_integrasi (kode_integrasi, kode_perk_kredit) VALUES ('01', '104')"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, kode_kantor, kode_integrasi, verifikasi, status) "
                       "SELECT a.seq, {o}, '01', 1, 1 FROM seq_1_to_%1 a").arg(kSavings),
        // A deposit in January, then a withdrawal every month.
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok) "
                       "SELECT (a.seq - 1) * 12 + m.seq, DATE '2024-01-15' + INTERVAL (m.seq - 1) MONTH, a.seq, "
                       "IF(m.seq = 1, '100', '200'), IF(m.seq = 1, '100', '200'), IF(m.seq = 1, 1000000, 10000) "
                       "FROM seq_1_to_%1 a JOIN seq_1_to_12 m").arg(kSavings),
        QStringLiteral("INSERT INTO {s}.deposito (no_rekening, kode_kantor, kode_integrasi, verifikasi, abp, tgl_registrasi) "
                       "SELECT a.seq, {o}, '01', 1, 0, '2024-01-02' FROM seq_1_to_%1 a").arg(kDeposits),
        // The placement, then the month's interest added to the principal.
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok_trans) "
                       "SELECT (a.seq - 1) * 12 + m.seq, DATE '2024-01-02' + INTERVAL (m.seq - 1) MONTH, a.seq, '100', "
                       "IF(m.seq = 1, '100', '110'), IF(m.seq = 1, 5000000, 20000) FROM seq_1_to_%1 a JOIN seq_1_to_12 m").arg(kDeposits),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, kode_kantor, kode_integrasi, verifikasi, tgl_realisasi, jml_pinjaman) "
                       "SELECT a.seq, {o}, '01', 1, '2024-01-05', 3000000 FROM seq_1_to_%1 a").arg(kLoans),
        // The disbursement, then eleven instalments.
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) "
                       "SELECT (a.seq - 1) * 12 + m.seq, a.seq, IF(m.seq = 1, '100', '300'), IF(m.seq = 1, '100', '300'), "
                       "DATE '2024-01-05' + INTERVAL (m.seq - 1) MONTH, IF(m.seq = 1, 3000000, 200000) "
                       "FROM seq_1_to_%1 a JOIN seq_1_to_12 m").arg(kLoans),
        QStringLiteral("UPDATE {s}.tabung a JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', pokok, -pokok)) s "
                       "FROM {s}.tabtrans GROUP BY no_rekening) t ON t.no_rekening = a.no_rekening SET a.saldo_akhir = t.s"),
        QStringLiteral("UPDATE {s}.deposito d JOIN (SELECT no_rekening, SUM(pokok_trans) s FROM {s}.deptrans GROUP BY no_rekening) t "
                       "ON t.no_rekening = d.no_rekening SET d.saldo_akhir_pokok = t.s"),
        QStringLiteral("UPDATE {s}.kredit k JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', pokok, -pokok)) s "
                       "FROM {s}.kretrans GROUP BY no_rekening) t ON t.no_rekening = k.no_rekening SET k.saldo_akhir = t.s"),
        // The ledger: each product's month in one journal per office, cash
        // on the other side.
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor) "
                       "SELECT p.seq * 1000 + m.seq * 10 + o.seq, 'JU', LAST_DAY(DATE '2024-01-01' + INTERVAL (m.seq - 1) MONTH), "
                       "ELT(o.seq, '001', '002', '010') FROM seq_1_to_3 p JOIN seq_1_to_12 m JOIN seq_1_to_3 o"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) "
                       "SELECT x.master * 2 + s.seq, x.master, IF(s.seq = 1, x.perk, '101'), IF((s.seq = 1) = (x.dk > 0), ABS(x.dk), 0), "
                       "IF((s.seq = 1) = (x.dk > 0), 0, ABS(x.dk)) FROM (SELECT 1000 + MONTH(t.tgl_trans) * 10 + FIELD(a.kode_kantor, "
                       "'001', '002', '010') AS master, '202' AS perk, -SUM(IF(t.my_kode_trans = '100', t.pokok, -t.pokok)) AS dk "
                       "FROM {s}.tabung a JOIN {s}.tabtrans t ON t.no_rekening = a.no_rekening GROUP BY 1 "
                       "UNION ALL SELECT 2000 + MONTH(t.tgl_trans) * 10 + FIELD(d.kode_kantor, '001', '002', '010'), '203', "
                       "-SUM(t.pokok_trans) FROM {s}.deposito d JOIN {s}.deptrans t ON t.no_rekening = d.no_rekening GROUP BY 1 "
                       "UNION ALL SELECT 3000 + MONTH(t.tgl_trans) * 10 + FIELD(k.kode_kantor, '001', '002', '010'), '104', "
                       "SUM(IF(t.my_kode_trans = '100', t.pokok, -t.pokok)) FROM {s}.kredit k JOIN {s}.kretrans t "
                       "ON t.no_rekening = k.no_rekening GROUP BY 1) x JOIN seq_1_to_2 s"),
        QStringLiteral("DELETE m FROM {s}.transaksi_master m LEFT JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id "
                       "WHERE d.master_id IS NULL"),
        QStringLiteral("ANALYZE TABLE {s}.tabtrans, {s}.tabung, {s}.deptrans, {s}.deposito, {s}.kretrans, {s}.kredit, "
                       "{s}.transaksi_detail, {s}.transaksi_master"),
    };
    // Taken by value because replace() changes the string in place and the list is const.
    for (QString s : sql) {
        // The office expression names a.seq, so a statement that uses {o} has to give its sequence
        // table the alias a. Account 1 falls in office 002, account 2 in 010 and account 3 in 001.
        s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{o}"), office);
        if (!RunBenchSql(s))
            return false;
    }
    // These are the same three accounts as in the integration rows and the product side of the
    // journals above. A code changed here has to change there too, or ledger and sub-ledger are no
    // longer compared on the same account.
    for (const auto& [key, value] : {std::pair{"KODE_PERK_TAB", "202"}, std::pair{"KODE_PERK_DEP", "203"},
                                     std::pair{"KODE_PERK_KRE", "104"}})
        SetParam(QString::fromLatin1(key), QString::fromLatin1(value));
    // elapsed() gives milliseconds, hence the division. The line goes to stderr and so stays out
    // of the results on stdout.
    std::fprintf(stderr, "generated %d savings, %d deposits, %d loans in %.1f s\n", kSavings, kDeposits, kLoans,
                 double(t.elapsed()) / 1000.0);
    return true;
}

// Gives the number of faults found, which is 0 for books that agree. Returning it also gives the
// callers a value to hand to DoNotOptimize.
int checkPass()
{
    return int(ledger::CheckBooksAgree(dm_qln1->MyCon2, kSchema, kDate).size());
}

// The end-of-day check's figures of the whole bank: every pair of the
// panel, the positions that must be zero and the balance sheet.
void eodPass()
{
    // Built anew in each pass, so no state of this object carries over from one timed pass to the
    // next.
    const EodFigureSource src(QStringLiteral("*"), kDate, EodMode::Full);
    // The sum mixes unlike figures and has no meaning as an amount. It only gathers every figure
    // so that each one has to be fetched.
    Amount sum = src.kasKecil() + src.kasTeller() + src.rab();
    for (auto row : AllEodRows)
        sum += src.nominatif(row) + src.neraca(row);
    sum += src.aktiva() + src.pasiva().pasiva;
    // Makes the sum count as used, so the compiler cannot drop the work that leads to it.
    benchmark::DoNotOptimize(sum);
}

// Runs once, before the registered benchmarks, and prints its own comparison. Faults are listed
// but do not stop the timing, so a "NO" here means the times below it were taken on books that
// disagree.
void printAgainstEod()
{
    // This check is outside the clock. It keeps the fault list itself, where checkPass gives only
    // the count, so that each fault can be printed.
    const auto faults = ledger::CheckBooksAgree(dm_qln1->MyCon2, kSchema, kDate);
    std::printf("the generated bank's books agree: %s (%d faults)\n", faults.isEmpty() ? "yes" : "NO", int(faults.size()));
    for (const auto& f : faults)
        std::printf("  %s\n", qPrintable(f.text()));
    std::vector<double> check, eod;
    for (int round = 0; round < 3; ++round) {
        // One pass of each per round, so a slow spell of the server tends to fall on both sides
        // and not on one alone.
        eod.push_back(SecondsOf(eodPass));
        check.push_back(SecondsOf([] { benchmark::DoNotOptimize(checkPass()); }));
    }
    std::printf("books-agree check, %d savings, %d deposits, %d loans, a year of rows:\n", kSavings, kDeposits, kLoans);
    PrintAgainstFloor("books-agree check against the end-of-day figures", "s", check, eod);
    // Pushes the buffered lines out before the benchmarks print their own table.
    std::fflush(stdout);
}

void BM_BooksAgree(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    // Adds up over all iterations, so it is not the fault count of one check. It serves only to
    // keep the results in use.
    int faults = 0;
    for (auto _ : state)
        faults += checkPass();
    benchmark::DoNotOptimize(faults);
}
// MinTime lets the library choose the number of iterations so that the measuring lasts about three
// seconds or more, whatever a single check takes.
BENCHMARK(BM_BooksAgree)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_EndOfDayFigures(benchmark::State& state)
{
    // Without the generated tables the pass would have nothing to read, so the benchmark is
    // reported as skipped with this text.
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        eodPass();
}
BENCHMARK(BM_EndOfDayFigures)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    // The comparison needs the generated rows, so it runs only after prepare has succeeded. A
    // false result from the lambda tells the runner that the set-up failed.
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, [] {
        if (!prepare())
            return false;
        printAgainstEod();
        return true;
    });
}
