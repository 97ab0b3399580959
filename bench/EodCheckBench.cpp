// The end-of-day check of one branch whose products hold 100k accounts
// each (savings, deposits, deposits of other banks, loans, placements,
// fixed assets; with two to three transactions per account) and whose
// journal carries the matching ledger lines: every figure of the check in
// full mode and in quick mode, against the floor of the same sums as
// single GROUP BY queries; beside them the figures read one statement a
// figure (each product's server function, each ledger list's balance
// function), as the check read them while a pass cost twice its floor.
// First a table of min and median of three rounds, the paths taking turns,
// then the benchmarks one by one. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD
// (scripts/lib.sh start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/DateUtils.h"
#include "core/LedgerBalances.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "ledger/EodFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <vector>

using ledger::EodFigureSource;
using ledger::EodMode;
using ledger::rules::AllEodRows;

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_eod");
const QDate kDate(2024, 12, 31);
constexpr int kAccounts = 100'000;

// Accounts alternate between the branch's two offices; dates spread over
// the year. Each product's journal is one line per office and month, so the
// ledger agrees with the listing.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kDate;
    QElapsedTimer t;
    t.start();
    const QString n = QString::number(kAccounts);
    const QString office = QStringLiteral("IF(MOD(seq, 2) = 0, '001', '002')");
    const QString day = QStringLiteral("DATE '2024-01-01' + INTERVAL MOD(seq, 360) DAY");
    // {s} the schema, {o} an account's office, {n} the number of accounts,
    // {d} an account's date.
    const QStringList sql = {
        QStringLiteral("INSERT IGNORE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                       "('001', '001', 'PUSAT'), ('002', '001', 'KAS')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, d_or_k, type_perk) VALUES "
                       "('1', 'AKTIVA', '', 'G', 'D', 'HARTA'), ('101', 'KAS', '1', 'D', 'D', 'HARTA'), "
                       "('104', 'KREDIT', '1', 'D', 'D', 'HARTA'), ('105', 'ABA', '1', 'D', 'D', 'HARTA'), "
                       "('110', 'ATI', '1', 'D', 'D', 'HARTA'), ('2', 'PASIVA', '', 'G', 'K', 'KEWAJIBAN'), "
                       "('202', 'TABUNGAN', '2', 'D', 'K', 'KEWAJIBAN'), ('203', 'DEPOSITO', '2', 'D', 'K', 'KEWAJIBAN'), "
                       "('205', 'ABP', '2', 'D', 'K', 'KEWAJIBAN'), ('3', 'EKUITAS', '', 'G', 'K', 'MODAL'), "
                       "('3101', 'MODAL', '3', 'D', 'K', 'MODAL')"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, kode_kantor, verifikasi) SELECT seq, {o}, 1 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, pokok) "
                       "SELECT seq, {d}, seq, '100', 1000000 FROM seq_1_to_{n} UNION ALL "
                       "SELECT {n} + seq, {d}, seq, '200', 250000 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.deposito (no_rekening, kode_kantor, verifikasi, abp, tgl_registrasi) "
                       "SELECT seq, {o}, 1, IF(seq > {n} DIV 2, 1, 0), {d} FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, my_kode_trans, pokok_trans) "
                       "SELECT seq, {d}, seq, '100', 5000000 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, kode_kantor, verifikasi, tgl_realisasi, jml_pinjaman) "
                       "SELECT seq, {o}, 1, {d}, 3000000 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) "
                       "SELECT seq, seq, '100', {d}, 3000000 FROM seq_1_to_{n} UNION ALL "
                       "SELECT {n} + seq, seq, '300', {d}, 500000 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.aba (no_rekening, kode_kantor, tgl_mulai, verifikasi) SELECT seq, {o}, {d}, 1 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, giro_pokok, dep_pokok) "
                       "SELECT seq, {d}, seq, '100', 100000, 200000 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.inventaris (inventaris_id, kode_kantor, tanggal_perolehan, verifikasi) "
                       "SELECT seq, {o}, {d}, 1 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.invtrans (invtrans_id, tgl_trans, inventaris_id, my_kode_trans, pokok) "
                       "SELECT seq, {d}, seq, '100', 1200000 FROM seq_1_to_{n} UNION ALL "
                       "SELECT {n} + seq, {d}, seq, '200', 100000 FROM seq_1_to_{n}"),
    };
    for (QString s : sql) {
        s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{o}"), office);
        s.replace(QStringLiteral("{n}"), n).replace(QStringLiteral("{d}"), day);
        if (!RunBenchSql(s))
            return false;
    }
    // The ledger: per product the listing's total in one journal per office.
    struct Booking {
        const char* debit;
        const char* credit;
        const char* amountPerAccount;
    };
    const Booking bookings[] = {{"101", "202", "750000"},  {"101", "203", "5000000"}, {"104", "101", "2500000"},
                                {"105", "101", "300000"},  {"110", "101", "1100000"}};
    int id = 1;
    for (const Booking& b : bookings) {
        for (const char* o : {"001", "002"}) {
            const QString amount = QStringLiteral("%1 * %2").arg(QString::fromLatin1(b.amountPerAccount)).arg(kAccounts / 2);
            if (!RunBenchSql(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor) "
                                    "VALUES (%2, 'JU', '2024-06-30', '%3');"
                                    "INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                                    "(%4, %2, '%5', %7, 0), (%6, %2, '%8', 0, %7)")
                         .arg(kSchema)
                         .arg(id)
                         .arg(QString::fromLatin1(o))
                         .arg(1000 + 2 * id)
                         .arg(QString::fromLatin1(b.debit))
                         .arg(1001 + 2 * id)
                         .arg(amount, QString::fromLatin1(b.credit))))
                return false;
            ++id;
        }
    }
    if (!RunBenchSql(QStringLiteral("ANALYZE TABLE %1.tabtrans, %1.tabung, %1.deptrans, %1.deposito, %1.kretrans, %1.kredit, "
                            "%1.abatrans, %1.aba, %1.invtrans, %1.inventaris, %1.transaksi_detail, %1.transaksi_master")
                 .arg(kSchema)))
        return false;
    for (const auto& [key, value] : {std::pair{"KODE_PERK_TAB", "202"}, std::pair{"KODE_PERK_DEP", "203"},
                                     std::pair{"KODE_PERK_KRE", "104"}, std::pair{"KODE_PERK_ABA", "105"},
                                     std::pair{"KODE_PERK_ABP", "205"}, std::pair{"KODE_PERK_ATI", "110"}})
        SetParam(QString::fromLatin1(key), QString::fromLatin1(value));
    std::fprintf(stderr, "generated %d accounts per product in %.1f s\n", kAccounts, double(t.elapsed()) / 1000.0);
    return true;
}

// Every figure of a pass: the positions that must be zero, the seventeen
// pairs and the balance sheet.
void checkPass(EodMode mode)
{
    const EodFigureSource src(QStringLiteral("001"), kDate, mode);
    Amount sum = src.kasKecil() + src.kasTeller() + src.rab();
    for (auto row : AllEodRows)
        sum += src.nominatif(row) + src.neraca(row);
    sum += src.aktiva() + src.pasiva().pasiva;
    benchmark::DoNotOptimize(sum);
}

void BM_FullModeCheck(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        checkPass(EodMode::Full);
    state.counters["accounts_per_product"] = kAccounts;
}
BENCHMARK(BM_FullModeCheck)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_QuickModeCheck(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        checkPass(EodMode::Quick);
    state.counters["accounts_per_product"] = kAccounts;
}
BENCHMARK(BM_QuickModeCheck)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The floor: each product's listing total per office, and the ledger's
// balance per account, each as one GROUP BY read to the client.
int floorPass()
{
    const QString branch = QStringLiteral("kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang='001')")
                               .arg(kSchema);
    static const QStringList queries = {
        QStringLiteral("SELECT a.kode_kantor, SUM(IF(t.my_kode_trans='100', t.pokok, -t.pokok)) FROM %1.tabung a "
                       "JOIN %1.tabtrans t ON t.no_rekening=a.no_rekening WHERE t.tgl_trans<='2024-12-31' AND a.%2 "
                       "GROUP BY a.kode_kantor"),
        QStringLiteral("SELECT d.abp, SUM(IF(t.my_kode_trans='100', t.pokok_trans, -t.pokok_trans)) FROM %1.deposito d "
                       "JOIN %1.deptrans t ON t.no_rekening=d.no_rekening WHERE t.tgl_trans<='2024-12-31' AND d.%2 "
                       "GROUP BY d.abp"),
        QStringLiteral("SELECT LEFT(t.my_kode_trans, 1), SUM(t.pokok), SUM(t.bunga) FROM %1.kredit k "
                       "JOIN %1.kretrans t ON t.no_rekening=k.no_rekening WHERE t.tgl_trans<='2024-12-31' AND k.%2 "
                       "GROUP BY LEFT(t.my_kode_trans, 1)"),
        QStringLiteral("SELECT a.no_rekening, SUM(t.giro_pokok + t.tab_pokok + t.dep_pokok) FROM %1.aba a "
                       "JOIN %1.abatrans t ON t.no_rekening=a.no_rekening WHERE t.tgl_trans<='2024-12-31' AND a.%2 "
                       "GROUP BY a.no_rekening"),
        QStringLiteral("SELECT i.inventaris_id, SUM(IF(t.my_kode_trans='100', t.pokok, -t.pokok)) FROM %1.inventaris i "
                       "JOIN %1.invtrans t ON t.inventaris_id=i.inventaris_id WHERE t.tgl_trans<='2024-12-31' AND i.%2 "
                       "GROUP BY i.inventaris_id"),
        QStringLiteral("SELECT d.kode_perk, SUM(d.debet), SUM(d.kredit) FROM %1.transaksi_master m "
                       "JOIN %1.transaksi_detail d ON d.master_id=m.trans_id WHERE m.tgl_trans<='2024-12-31' AND m.%2 "
                       "GROUP BY d.kode_perk"),
    };
    int rows = 0;
    for (const QString& sql : queries) {
        zdb::SqlQuery q(&dm_qln1->MyCon2, sql.arg(kSchema, branch));
        q.openOrThrow();
        rows += q.rowCount();
    }
    return rows;
}

// Each row's server function, in the order of EodRow.
const char* const kServerFunctions[] = {
    "TabGetSaldoNominatif", "DepGetSaldoNominatif", "KreGetSaldoNominatif", "BMHDGetSaldoNominatif",
    "ProvisiGetSaldoNominatif", "AdmGetSaldoNominatif", "BiayaGetSaldoNominatif", "PYADGetSaldoNominatif",
    "DebiusGetSaldoNominatif", "AydaGetSaldoNominatif", "ABAGetSaldoNominatif", "ABPGetSaldoNominatif",
    "BMHDABPGetSaldoNominatif", "ATIGetSaldoNominatif", "HAKGetSaldoNominatif", "PPAPDBGetSaldoNominatif",
    "KreGetSaldoNominatifPBYD"};

// The figures one statement each: every product's server function, every
// ledger list's balance function, the positions by GLBalanceByBranch.
void statementPerFigurePass()
{
    const QString branch = QStringLiteral("001");
    const QString date = SqlDate(kDate);
    auto value = [](const QString& sql) { return Amount::fromText(GetSQLValue(sql)); };
    auto ledger = [&](const QString& accounts) {
        return value(QStringLiteral("SELECT %1.AccGetSaldoAkhirKantorByTanggal(%2, %3, '001')").arg(DbName, QuotedStr(accounts), date));
    };
    Amount sum = GLBalanceByBranch(branch, GetParam(QStringLiteral("KODE_PERK_KAS_KECIL"), QStringLiteral("10106")), kDate, false)
        + GLBalanceByBranch(branch, GetParam(QStringLiteral("KODE_PERK_KAS_TELLER001"), QStringLiteral("10102")), kDate, false)
        + GLBalanceByBranch(branch, GetParam(QStringLiteral("KODE_PERK_RAB"), QStringLiteral("21305")), kDate, false);
    for (auto row : AllEodRows) {
        sum += value(QStringLiteral("SELECT %1.%2('001', %3, 1)").arg(DbName, QString::fromLatin1(kServerFunctions[size_t(row)]), date));
        if (row == ledger::rules::EodRow::Hak)
            sum += value(QStringLiteral("SELECT %1.HAKGetSaldoNeraca('001', %2, 1)").arg(DbName, date));
        else
            sum += ledger(EodFigureSource::LedgerAccounts(row));
    }
    for (const char* list : {"1", "4", "5", "6", "2", "3101;3102;3103;31041;31042"})
        sum += ledger(QString::fromLatin1(list));
    benchmark::DoNotOptimize(sum);
}

// Whether the check's figures in quick mode are those of the server's
// functions, figure by figure (the rows that the bench fills and the
// empty ones alike), and full mode's listing figures the same.
void printFiguresAgree()
{
    const EodFigureSource quick(QStringLiteral("001"), kDate, EodMode::Quick);
    const EodFigureSource full(QStringLiteral("001"), kDate, EodMode::Full);
    int differing = 0;
    for (auto row : AllEodRows) {
        const Amount server = Amount::fromText(GetSQLValue(
            QStringLiteral("SELECT %1.%2('001', %3, 1)").arg(DbName, QString::fromLatin1(kServerFunctions[size_t(row)]), SqlDate(kDate))));
        if (quick.nominatif(row) != server) {
            ++differing;
            std::printf("  %s: check %s, server %s\n", kServerFunctions[size_t(row)], qPrintable(quick.nominatif(row).toSql(2)),
                        qPrintable(server.toSql(2)));
        }
        const bool perAccount = row == ledger::rules::EodRow::Aba || row == ledger::rules::EodRow::Ati
            || row == ledger::rules::EodRow::Hak;
        if (!perAccount && full.nominatif(row) != server)
            ++differing;
    }
    std::printf("figures of the check equal to the server's functions: %s (%d differing)\n", differing == 0 ? "yes" : "NO",
                differing);
    std::fflush(stdout);
}

// Each path beside the floor: three rounds, the paths taking turns so that
// the machine's load falls on all of them.
void printAgainstFloor()
{
    std::vector<double> full, quick, perFigure, floor;
    for (int round = 0; round < 3; ++round) {
        floor.push_back(SecondsOf([] { benchmark::DoNotOptimize(floorPass()); }));
        full.push_back(SecondsOf([] { checkPass(EodMode::Full); }));
        quick.push_back(SecondsOf([] { checkPass(EodMode::Quick); }));
        perFigure.push_back(SecondsOf(statementPerFigurePass));
    }
    std::printf("end-of-day check, %d accounts a product:\n", kAccounts);
    PrintAgainstFloor("end-of-day check, full mode", "s", full, floor);
    PrintAgainstFloor("end-of-day check, quick mode", "s", quick, floor);
    PrintAgainstFloor("one statement per figure (the earlier path)", "s", perFigure, floor);
}

void BM_SameSumsAsSingleGroupBys(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    int rows = 0;
    for (auto _ : state)
        rows += floorPass();
    benchmark::DoNotOptimize(rows);
}
BENCHMARK(BM_SameSumsAsSingleGroupBys)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, [] {
        if (!prepare())
            return false;
        printFiguresAgree();
        printAgainstFloor();
        return true;
    });
}
