// "Laporan Pencairan, Tagihan dan Pembayaran" (the six monthly buckets of
// disbursements, bills and payments with their ratios, per office, officer
// and product) for 30 June 2024 over a generated loan book, every office
// and no range, through its declared steps read back on the bench session,
// against a set-based floor of its own on the base tables (kredit,
// kretrans): the transactions summed once per loan, code and bucket, then
// pivoted per loan and summed per office, officer and product. A checksum
// of every figure of both is compared; three runs each, min and median,
// and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
// ZENTARA_BENCH_LOANS sets the number of loans (100,000 unless set);
// ZENTARA_BENCH_KEEP keeps the schema; ZENTARA_BENCH_PASSES the passes.
#include "bench/DeclaredSteps.h"
#include "bench/LoanBookFixture.h"
#include "reports/loan/LapPencairanSummaries.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_ptp");
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    return GenerateLoanBook(kSchema, g_loans);
}

const char* const kSuffixes[] = {"_awal", "1", "2", "3", "4", "5", "_akhir"};

// The floor: each loan's transactions summed once per code and bucket (0:
// before the five months that precede June, 1 to 5 those months, 6 June),
// pivoted per loan, then summed per office, officer and product with the
// report's counts and ratios.
QString floorSql()
{
    const QString monthStart = QStringLiteral("DATE '2024-06-01'");
    QStringList pivot, outer;
    const QPair<const char*, const char*> codes[] = {{"100", "map"}, {"200", "maptagih"}, {"300", "mapbayar"}};
    const char* const sums[] = {"pencairan", "tagihan", "pembayaran"};
    for (int k = 0; k < 7; ++k) {
        const QString s = QLatin1String(kSuffixes[k]);
        for (int i = 0; i < 3; ++i) {
            pivot << QStringLiteral("SUM(IF(b.kode = '%1' AND b.k = %2, b.n, 0)) AS %3%4")
                         .arg(QLatin1String(codes[i].first))
                         .arg(k)
                         .arg(QLatin1String(codes[i].second), s)
                  << QStringLiteral("SUM(IF(b.kode = '%1' AND b.k = %2, b.s, 0)) AS %3%4")
                         .arg(QLatin1String(codes[i].first))
                         .arg(k)
                         .arg(QLatin1String(sums[i]), s);
        }
        outer << QStringLiteral("SUM(yy.map%1 > 0) AS tot_map%1, SUM(yy.pencairan%1) AS tot_pencairan%1, "
                                "SUM(yy.maptagih%1 > 0) AS tot_maptagih%1, SUM(yy.tagihan%1) AS tot_tagihan%1, "
                                "SUM(yy.mapbayar%1 > 0) AS tot_mapbayar%1, SUM(yy.pembayaran%1) AS tot_pembayaran%1, "
                                "IF(SUM(yy.tagihan%1) > 0, ROUND(SUM(yy.pembayaran%1) / SUM(yy.tagihan%1) * 100, 2), 0.00) "
                                "AS ratiotagihan%1, "
                                "IF(SUM(yy.pembayaran%1) > 0, ROUND(SUM(yy.pencairan%1) / SUM(yy.pembayaran%1) * 100, 2), 0.00) "
                                "AS ratiopencairan%1")
                     .arg(s);
    }
    const QString bucket = QStringLiteral(
        "CASE WHEN kt.tgl_trans < %1 - INTERVAL 5 MONTH THEN 0 WHEN kt.tgl_trans < %1 - INTERVAL 4 MONTH THEN 1 "
        "WHEN kt.tgl_trans < %1 - INTERVAL 3 MONTH THEN 2 WHEN kt.tgl_trans < %1 - INTERVAL 2 MONTH THEN 3 "
        "WHEN kt.tgl_trans < %1 - INTERVAL 1 MONTH THEN 4 WHEN kt.tgl_trans < %1 THEN 5 ELSE 6 END")
                               .arg(monthStart);
    return QStringLiteral(
               "SELECT kr.kode_kantor, IFNULL(ak.nama_kantor, '') AS nama_kantor, kr.kode_group2, "
               "IFNULL(g2.deskripsi_group2, '') AS deskripsi_group2, kr.kode_produk, IFNULL(kp.deskripsi_produk, '') AS deskripsi_produk, "
               "%1 FROM (SELECT b.no_rekening, %2 FROM (SELECT kt.no_rekening, kt.my_kode_trans AS kode, %3 AS k, COUNT(*) AS n, "
               "SUM(kt.pokok) AS s FROM {s}.kretrans kt WHERE kt.pokok > 0 AND kt.my_kode_trans IN ('100', '200', '300') "
               "AND kt.tgl_trans < %4 + INTERVAL 1 MONTH GROUP BY kt.no_rekening, kt.my_kode_trans, k) b GROUP BY b.no_rekening) yy "
               "JOIN {s}.kredit kr ON kr.no_rekening = yy.no_rekening AND kr.verifikasi = 1 "
               "LEFT JOIN {s}.app_kode_kantor ak ON ak.kode_kantor = kr.kode_kantor "
               "LEFT JOIN {s}.kre_kode_group2 g2 ON g2.kode_group2 = kr.kode_group2 "
               "LEFT JOIN {s}.kre_produk kp ON kp.kode_produk = kr.kode_produk "
               "GROUP BY kr.kode_kantor, kr.kode_group2, kr.kode_produk ORDER BY kr.kode_kantor, kr.kode_group2, kr.kode_produk")
        .arg(outer.join(QStringLiteral(", ")), pivot.join(QStringLiteral(", ")), bucket, monthStart);
}

QStringList figures()
{
    QStringList out = {QStringLiteral("kode_kantor"), QStringLiteral("kode_group2"), QStringLiteral("kode_produk")};
    for (const char* s : kSuffixes)
        for (const char* f : {"tot_map", "tot_pencairan", "tot_maptagih", "tot_tagihan", "tot_mapbayar", "tot_pembayaran",
                              "ratiotagihan", "ratiopencairan"})
            out << QLatin1String(f) + QLatin1String(s);
    return out;
}

void BM_SixMonthSummary(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl2") return QStringLiteral("'2024-06-30'");
        if (name == u"tgl1") return QStringLiteral("'2024-04-01'");
        return std::nullopt;
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName" || token == u"DbReport") return kSchema;
        if (token == u"office" || token == u"ranges") return QString();  // every office, no range
        return std::nullopt;
    };
    const BoundSteps steps = BindDeclaredSteps(Tfr_LapPencairanTagihanPembayaran::Declaration().steps, value, fragment);
    for (const auto& [name, sql] : steps)
        if (sql.isEmpty()) { state.SkipWithError(qPrintable(QStringLiteral("step ") + name + QStringLiteral(" not bound"))); return; }
    const QStringList columns = figures();
    std::vector<double> reportMs, floorMs;
    int rows = 0, floorRows = 0;
    QString ours, theirs;
    long ownPeakMb = 0;
    for (auto _ : state) {
        const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0
            ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
        for (int i = 0; i < passes; ++i) {
            QElapsedTimer t;
            t.start();
            zsheet::DataTable printed = RunDeclaredSteps(steps);
            reportMs.push_back(double(t.elapsed()));
            rows = printed.rowCount();
            ours = FiguresChecksum(printed, columns);
            if (i == 0)
                ownPeakMb = PeakMemoryMb();
            printed = zsheet::DataTable();
            t.restart();
            const zsheet::DataTable floor = zsheet::DataTable::fetch(dm_qln1->MyCon2, LoanBookFloorText(floorSql(), kSchema));
            floorMs.push_back(double(t.elapsed()));
            floorRows = floor.rowCount();
            theirs = FiguresChecksum(floor, columns);
        }
    }
    state.counters["rows"] = rows;
    std::printf("\nSix-month summary over %d loans: %d rows; floor %d rows; figures of the report %s, of the floor %s: %s; "
                "peak memory %ld MB (%ld MB after the report's first read)\n",
                g_loans, rows, floorRows, qPrintable(ours), qPrintable(theirs), ours == theirs ? "the same" : "DIFFERENT",
                PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor("Six-month summary read (ms)", "ms", reportMs, floorMs);
}
BENCHMARK(BM_SixMonthSummary)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
