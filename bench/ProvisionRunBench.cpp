// The provision nominative run ("Laporan Nominatif PPAPWD Kredit") over
// 100,000 generated loans: the program's run as the report starts it (the
// loans selected, read, computed and written a thousand at a time into two
// session TEMPORARY tables on the reading connection), beside the same run
// into two plain tables as the window's work tables on the main server
// were, against a floor that fetches the same loans' transaction figures in
// one GROUP BY over the base tables; min and median of three passes each,
// the binary log each writes, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans,
// ZENTARA_BENCH_PASSES the passes.
#include "bench/BenchDb.h"
#include "bench/LoanBookFixture.h"
#include "core/WorkerRun.h"
#include "platform/db/SqlQuery.h"
#include "platform/sheet/DataTable.h"
#include "reports/loan/ProvisionReportRules.h"
#include "reports/loan/ProvisionStaging.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_provision");
const QDate kReportDate(2024, 6, 30);
int g_loans = 100'000;

bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_loans));
    return RunBenchSql(s);
}

QString quote(const QString& v) { return dm_qln1->MyCon2.quote(v); }

// Loans of one office disbursed in the first half of 2024 over 12 months,
// billed three times and paid twice (every seventh once: a month behind),
// bound under "H" at 80 % of an appraisal of the loan amount; one in a
// thousand of type 300.
bool prepare()
{
    g_loans = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS") > 0 ? qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS")
                                                                       : g_loans;
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kReportDate;
    QElapsedTimer t;
    t.start();
    QStringList sql = {
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, nama_area_kerja) "
                       "VALUES ('001', '001', 'KANTOR PUSAT', '001', 'PUSAT KOTA')"),
        QStringLiteral("REPLACE INTO {s}.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default) "
                       "VALUES ('H', 'HAK TANGGUNGAN', 80)"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan) SELECT LPAD(seq, 8, '0'), "
                       "CONCAT('NASABAH ', seq), CONCAT('JL. MELATI NO. ', MOD(seq, 300)), 'CIMAHI SELATAN' FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                       "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, jenis_agunan, ikatan_agunan, "
                       "nilai_taksasi_agunan) "
                       "SELECT CONCAT('K', LPAD(seq, 8, '0')), LPAD(seq, 8, '0'), '001', '01', IF(MOD(seq, 1000) = 0, 300, 100), "
                       "DATE '2024-01-01' + INTERVAL MOD(seq, 28) DAY, DATE '2025-01-01' + INTERVAL MOD(seq, 28) DAY, "
                       "1200000 * (1 + MOD(seq, 10)), 12, 18, 1, '3', 'H', 600000 * (1 + MOD(seq, 10)) FROM seq_1_to_{n}"),
    };
    sql += LoanBookTransactionsSql();
    sql += QStringList{
        QStringLiteral("CREATE TABLE {s}.provisi_a (%1) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
            .arg(zreport::provision::provisionTableColumns()),
        QStringLiteral("CREATE TABLE {s}.provisi_b (%1) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
            .arg(zreport::provision::comparisonTableColumns()),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.nasabah"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d loans in %.1f s\n", g_loans, double(t.elapsed()) / 1000.0);
    return true;
}

zreport::provision::ProvisionFilter filter()
{
    zreport::provision::ProvisionFilter f;
    f.reportDate = kReportDate;
    f.reportKind = 2;  // monthly: both dates' figures
    return f;
}

// The floor: the loans' transaction figures at both dates in one GROUP BY
// over the base tables, read into the client.
double floorPass(int& rows)
{
    return SecondsOf([&] {
        const zsheet::DataTable table = zsheet::DataTable::fetch(
            dm_qln1->MyCon2,
            QStringLiteral("SELECT kr.no_rekening, "
                           "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
                           "SUM(IF(kt.my_kode_trans='100' AND kt.tgl_trans <= '2024-05-31', kt.pokok, 0)) "
                           "- SUM(IF(kt.my_kode_trans='300' AND kt.tgl_trans <= '2024-05-31', kt.pokok, 0)) AS baki_debet2, "
                           "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
                           "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga "
                           "FROM %1.kredit kr JOIN %1.kretrans kt ON kt.no_rekening = kr.no_rekening "
                           "WHERE kt.tgl_trans <= '2024-06-30' GROUP BY kr.no_rekening").arg(kSchema));
        rows = table.rowCount();
    });
}

// The bytes of binary log the server has written so far (-1 when the
// account may not ask).
qint64 binlogBytes()
{
    zdb::SqlQuery logs(&dm_qln1->MyCon2, QStringLiteral("SHOW BINARY LOGS"));
    if (!logs.open())
        return -1;
    qint64 n = 0;
    for (int r = 0; r < logs.rowCount(); ++r)
        n += logs.value(r, 1).toLongLong();
    return n;
}

// The program's run: the loans selected, read, computed and written a batch
// at a time into two session TEMPORARY tables (`temporary`, as the report
// builds them now) or into two plain tables (as the window's work tables
// were).
double runPass(int& rows, int batch, bool temporary, qint64& binlog)
{
    zreport::provision::StagingRun r;
    const QString suffix = temporary ? QStringLiteral("_tmp") : QString();
    if (temporary) {
        for (const auto& [table, columns] : {std::pair{QStringLiteral("provisi_a_tmp"), zreport::provision::provisionTableColumns()},
                                             std::pair{QStringLiteral("provisi_b_tmp"), zreport::provision::comparisonTableColumns()}})
            if (!RunBenchSql(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1.%2 (%3) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 "
                                            "COLLATE=utf8mb4_unicode_ci").arg(kSchema, table, columns)))
                throw zdb::DbError(QStringLiteral("temporary tables"));
    }
    r.provisionTable = kSchema + QStringLiteral(".provisi_a") + suffix;
    r.comparisonTable = kSchema + QStringLiteral(".provisi_b") + suffix;
    r.dbName = kSchema;
    r.dbApolo = kSchema;
    r.filter = filter();
    r.where2 = zreport::provision::selectionFilters(r.filter, quote);
    r.context.reportDate = kReportDate;
    r.context.reportKind = r.filter.reportKind;
    r.batchLoans = batch;
    WorkProgress progress([](const WorkStep&) {});
    const qint64 before = binlogBytes();
    const double seconds =
        SecondsOf([&] { rows = zreport::provision::StageProvision(dm_qln1->MyCon2, r, progress, [] { return false; }); });
    binlog = before < 0 ? -1 : binlogBytes() - before;
    return seconds;
}

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_ProvisionAgainstFloor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        std::vector<double> ours, plain, floor;
        int rows = 0, plainRows = 0, floorRows = 0;
        qint64 binlog = 0, plainBinlog = 0;
        try {
            // ZENTARA_BENCH_PASSES sets the passes of each (three unless set).
            const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0
                ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
            for (int i = 0; i < passes; ++i) {
                floor.push_back(floorPass(floorRows));
                ours.push_back(runPass(rows, 1000, true, binlog));
                plain.push_back(runPass(plainRows, 1000, false, plainBinlog));
            }
        } catch (const zdb::DbError& e) {
            state.SkipWithError(qPrintable(e.message()));
            return;
        }
        std::printf("\n%d loans: %d rows staged (%d into plain tables), %d rows in the floor; binary log written: "
                    "%lld bytes into temporary tables, %lld bytes into plain tables; peak memory of the process %ld KB\n",
                    g_loans, rows, plainRows, floorRows, static_cast<long long>(binlog), static_cast<long long>(plainBinlog),
                    peakKb());
        PrintAgainstFloor("provision run, temporary tables (now)", "s", ours, floor);
        PrintAgainstFloor("provision run, plain work tables (before)", "s", plain, floor);
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_ProvisionAgainstFloor)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
