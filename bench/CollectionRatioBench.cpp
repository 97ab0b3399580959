// The collection-ratio print of the collector KPI screen ("Cetak CR",
// detail) for March 2024 over a generated loan book: every loan selected,
// office "*", through the print's declared statement read back on the same
// connection, against a set-based floor of its own on the base tables
// (kpi_kode_group3, kredit, kretrans; the snapshot's instalment counts):
// two statements and a SELECT. A checksum of the figures of both is
// compared; three runs each, min and median, and the process's peak memory.
// The month's snapshot and KPI rows are produced first by the server's
// month producers. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped
// without. ZENTARA_BENCH_LOANS sets the number of loans (100,000 unless
// set); ZENTARA_BENCH_KEEP keeps the schema; ZENTARA_BENCH_PASSES the passes.
#include "bench/LoanBookFixture.h"
#include "collection/CollectionRatioPrint.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/DataTable.h"
#include "reportframe/ReportRules.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Written once by main after the book and the month's rows are produced. The benchmark is
// registered before main runs, so it tests this flag itself and skips when it is still false.
bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_cr");
int g_loans = 100'000;
// Both sides take the period from this pair. The month is also written out as 3 and 2024 in
// bound(), floorSelect() and the two CALLs in main, so another month means changing all of them
// together.
const QString kStart = QStringLiteral("2024-03-01");
const QString kEnd = QStringLiteral("2024-03-31");

// Fills the placeholders of the print's statement. The values come back already quoted as SQL
// literals, and the result is an empty string when bindStatement gives nothing.
QString bound(const QString& sql)
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"bulan") return QStringLiteral("'3'");
        if (name == u"tahun") return QStringLiteral("'2024'");
        if (name == u"awal") return QStringLiteral("'%1'").arg(kStart);
        if (name == u"akhir") return QStringLiteral("'%1'").arg(kEnd);
        if (name == u"kantor") return QStringLiteral("'*'");
        if (name == u"kategori") return QStringLiteral("'0'");
        return QStringLiteral("''");  // kolektor
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        // Both schema tokens lead to the bench schema, so the print works on the same generated
        // book as the floor.
        if (token == u"DbName" || token == u"DbReport") return kSchema;
        return std::nullopt;
    };
    return zreport::bindStatement(sql, value, fragment).value_or(QString());
}

// The floor: each loan's sums to the month's end and its instalments not
// covered, then the month's KPI rows joined to them.
QStringList floorSteps()
{
    // The DROP comes first because temporary tables outlive a pass on the same connection and the
    // next CREATE would fail. cr_sum must precede cr_ang, which reads dibayar from it. The running
    // sum covers the bills in instalment order, and a bill counts when the sum up to it exceeds
    // what was paid: with four bills of 100 due by the month's end and 250 paid, the sums 300 and
    // 400 exceed 250, so ang_ke is 2 and the partly paid third bill counts.
    return {
        QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.cr_sum, {s}.cr_ang"),
        QStringLiteral("CREATE TEMPORARY TABLE {s}.cr_sum (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT t.no_rekening, "
                       "MIN(IF(t.my_kode_trans LIKE '2%', t.tgl_trans, NULL)) AS tgl_ang1, "
                       "SUM(IF(t.my_kode_trans LIKE '1%', t.pokok, 0)) - SUM(IF(t.my_kode_trans LIKE '3%', t.pokok, 0)) AS baki_debet, "
                       "SUM(IF(t.my_kode_trans LIKE '3%', t.pokok + t.bunga, 0)) AS dibayar, "
                       "SUM(IF(t.my_kode_trans LIKE '3%' AND t.tgl_trans >= '%1', t.pokok + t.bunga + t.denda - t.disc_denda "
                       "+ t.adm_lainnya + t.adm_lainnya1, 0)) AS bulan_ini "
                       "FROM {s}.kretrans t WHERE t.tgl_trans <= '%2' GROUP BY t.no_rekening")
            .arg(kStart, kEnd),
        QStringLiteral("CREATE TEMPORARY TABLE {s}.cr_ang (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT b.no_rekening, "
                       "COUNT(*) AS ang_ke FROM (SELECT j.no_rekening, j.tgl_trans, j.pokok + j.bunga AS angsuran, "
                       "SUM(j.pokok + j.bunga) OVER (PARTITION BY j.no_rekening ORDER BY j.angsuran_ke) AS kumulatif "
                       "FROM {s}.kretrans j WHERE j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) b "
                       "LEFT JOIN {s}.cr_sum s ON s.no_rekening = b.no_rekening "
                       "WHERE b.tgl_trans <= '%1' AND b.angsuran > 0 AND b.kumulatif > IFNULL(s.dibayar, 0) GROUP BY b.no_rekening")
            .arg(kEnd),
    };
}

QString floorSelect()
{
    // total_pelunasan is filled only for a loan closed within the month and before its due date:
    // closed on 2024-03-20, due in December, with 5,000,000 received in March and a pembayaran of
    // 400,000, it gives 4,600,000. Loans closed before the month drop out, while NULL and
    // 1899-12-30 count as not closed. The bucket_nol month is tested in the join, not in WHERE, so
    // a loan without a snapshot row stays with ft_pokok 0.
    return QStringLiteral(
               "SELECT k3.no_rekening, k3.kode_group3, IFNULL(s.baki_debet, 0) AS baki_debet, k3.tunggakan AS tunggakan_pokok, "
               "k3.tagihan AS angsuran_pokok, k3.tunggakan + k3.tagihan AS jumlah_tagihan, k3.pembayaran AS realisasi_pokok, "
               "IF(kr.tgl_lunas BETWEEN '%1' AND '%2' AND kr.tgl_jatuh_tempo > kr.tgl_lunas, IFNULL(s.bulan_ini, 0) - k3.pembayaran, 0) "
               "AS total_pelunasan, IFNULL(a.ang_ke, 0) AS ang_ke, k3.tunggakan_hari AS due_days, k3.kolek_bi, s.tgl_ang1, "
               "IFNULL(bn.ft_pokok, 0) AS ft_pokok, ns.nama_nasabah "
               "FROM {s}.kpi_kode_group3 k3 JOIN {s}.kredit kr ON kr.no_rekening = k3.no_rekening "
               "LEFT JOIN {s}.cr_sum s ON s.no_rekening = k3.no_rekening LEFT JOIN {s}.cr_ang a ON a.no_rekening = k3.no_rekening "
               "LEFT JOIN {s}.bucket_nol bn ON bn.no_rekening = k3.no_rekening AND bn.bulan = 3 AND bn.tahun = 2024 "
               "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
               "WHERE k3.bulan = 3 AND k3.tahun = 2024 AND kr.verifikasi = 1 AND kr.tgl_realisasi <= '%2' "
               "AND (kr.tgl_lunas >= '%1' OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas IS NULL) "
               "ORDER BY k3.kode_group3, k3.kolek_bi, ang_ke, k3.no_rekening")
        .arg(kStart, kEnd);
}

// One list reads both results, so the aliases in floorSelect() have to match the print's column
// names. A column left out here is not compared.
const QStringList kFigures = {
    QStringLiteral("no_rekening"), QStringLiteral("kode_group3"), QStringLiteral("baki_debet"), QStringLiteral("tunggakan_pokok"),
    QStringLiteral("angsuran_pokok"), QStringLiteral("jumlah_tagihan"), QStringLiteral("realisasi_pokok"),
    QStringLiteral("total_pelunasan"), QStringLiteral("ang_ke"), QStringLiteral("due_days"), QStringLiteral("kolek_bi"),
    QStringLiteral("tgl_ang1"), QStringLiteral("ft_pokok"), QStringLiteral("nama_nasabah"),
};

void BM_CollectionRatio(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    std::vector<double> reportMs, floorMs;
    int rows = 0, floorRows = 0;
    QString ours, theirs;
    long ownPeakMb = 0;
    // Bound once before the loop, which keeps the binding out of the measured times.
    const QString sql = bound(CollectionRatioPrint(2).steps.front().sql);
    for (auto _ : state) {
        const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0
            ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
        // The benchmark is registered with one iteration, so the samples for min and median come
        // from these passes. The time the library reports for itself spans all of them, checksums
        // included.
        for (int i = 0; i < passes; ++i) {
            QElapsedTimer t;
            t.start();
            zsheet::DataTable printed = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
            // Taken before the checksum, so only running the statement and reading its rows is
            // measured.
            reportMs.push_back(double(t.elapsed()));
            rows = printed.rowCount();
            ours = FiguresChecksum(printed, kFigures);
            // Read before the floor has run for the first time: a process's peak never goes down,
            // so any later reading would include the floor's rows as well.
            if (i == 0)
                ownPeakMb = PeakMemoryMb();
            // Lets go of the print's rows before the floor is timed, so that the two results are
            // not held in memory together.
            printed = zsheet::DataTable();
            t.restart();
            for (const QString& step : floorSteps())
                if (!RunBenchSql(LoanBookFloorText(step, kSchema))) {
                    state.SkipWithError("a floor step failed");
                    return;
                }
            const zsheet::DataTable floor = zsheet::DataTable::fetch(dm_qln1->MyCon2, LoanBookFloorText(floorSelect(), kSchema));
            // The floor's time covers its DROP, both CREATEs and the final SELECT.
            floorMs.push_back(double(t.elapsed()));
            floorRows = floor.rowCount();
            theirs = FiguresChecksum(floor, kFigures);
        }
    }
    state.counters["rows"] = rows;
    // The checksums compared here are those of the last pass, since each pass overwrites the ones
    // before.
    std::printf("\nCollection ratio over %d loans: %d rows; floor %d rows; figures of the print %s, of the floor %s: %s; "
                "peak memory %ld MB (%ld MB after the print's first read)\n",
                g_loans, rows, floorRows, qPrintable(ours), qPrintable(theirs), ours == theirs ? "the same" : "DIFFERENT",
                PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor("Collection ratio read (ms)", "ms", reportMs, floorMs);
}
BENCHMARK(BM_CollectionRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_loans = LoanBookSize(g_loans);
    g_ready = GenerateLoanBook(kSchema, g_loans);
    // With ZENTARA_BENCH_REUSE set nothing is produced here, and the month's rows must already be
    // in the schema, which an earlier run leaves behind only with ZENTARA_BENCH_KEEP.
    if (g_ready && qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE")) {
        // A hundred collectors; the month's snapshot and KPI rows as the
        // month-end job produces them.
        QElapsedTimer t;
        t.start();
        // The last two characters of the loan number choose the collector, so a number ending in
        // 23 goes to C23. The statements run in this order, and after a failure the remaining ones
        // are not run.
        for (const QString& s : {QStringLiteral("UPDATE {s}.kredit SET kode_group3 = CONCAT('C', RIGHT(no_rekening, 2))"),
                                 QStringLiteral("CALL {s}.sp_bucket_nol_bulan(2024, 3)"),
                                 QStringLiteral("CALL {s}.sp_kpi_kolektor_bulan(2024, 3)")})
            g_ready = g_ready && RunBenchSql(LoanBookFloorText(s, kSchema));
        std::fprintf(stderr, "produced the month in %.1f s\n", double(t.elapsed()) / 1000.0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    // The exit code is 0 also when the benchmark was skipped or the figures differ; the outcome is
    // in the printed text.
    return 0;
}
