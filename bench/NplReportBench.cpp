// The NPL report's gathering from the loans' own rows (the "Dev" box
// unticked) over 100,000 generated loans: the screen's declared steps (its
// set statements into session temporary tables, the copy from the view
// finding nothing to do) and the lines and summary read back on the same
// connection, as the screen runs them, against a set-based floor on the
// base tables (the same loans with their customers and the sums of their
// transactions up to the date, one GROUP BY, read whole); three runs each,
// min and median, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_KEEP keeps the generated schema for a look afterwards;
// ZENTARA_BENCH_STEPS prints the time of each statement of the first run.
#include "bench/BenchDb.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/DataTable.h"
#include "reports/frame/ReportRules.h"
#include "reports/loan/NplStaging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zreport::npl;

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_npl");
const QDate kEndDate(2024, 6, 30);
int g_loans = 100'000;

bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_loans));
    return RunBenchSql(s);
}

// The loans of one branch and its cash office, twenty marketing officers,
// five products; each disbursed in the first half of 2024 over 12 months,
// billed three times and paid twice (every seventh loan paid once: a month
// behind); one loan in a thousand of type 300; every third loan with a
// collateral record, every ninth with two.
bool prepare()
{
    g_loans = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS") > 0 ? qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS")
                                                                       : g_loans;
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kEndDate;
    QElapsedTimer t;
    t.start();
    const QStringList sql = {
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, nama_area_kerja) "
                       "VALUES ('001', '001', 'KANTOR PUSAT', '001', 'PUSAT KOTA'), ('002', '001', 'KAS PASAR', '002', 'PASAR')"),
        QStringLiteral("INSERT INTO {s}.kre_kode_group2 (kode_group2, deskripsi_group2) SELECT CONCAT('M', LPAD(seq, 2, '0')), "
                       "CONCAT('MARKETING ', seq) FROM seq_1_to_20"),
        QStringLiteral("INSERT INTO {s}.kre_produk (kode_produk, deskripsi_produk) SELECT LPAD(seq, 2, '0'), CONCAT('PRODUK ', seq) "
                       "FROM seq_1_to_5"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan, tgllahir) SELECT LPAD(seq, 8, '0'), "
                       "CONCAT('NASABAH ', seq), CONCAT('JL. MELATI NO. ', MOD(seq, 300)), 'CIMAHI SELATAN', "
                       "DATE '1960-01-01' + INTERVAL MOD(seq, 12000) DAY FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, "
                       "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, agunan_id1) "
                       "SELECT CONCAT('K', LPAD(seq, 8, '0')), LPAD(seq, 8, '0'), IF(MOD(seq, 10) = 0, '002', '001'), "
                       "LPAD(1 + MOD(seq, 5), 2, '0'), CONCAT('M', LPAD(1 + MOD(seq, 20), 2, '0')), "
                       "IF(MOD(seq, 1000) = 0, 300, 100), DATE '2024-01-01' + INTERVAL MOD(seq, 28) DAY, "
                       "DATE '2025-01-01' + INTERVAL MOD(seq, 28) DAY, 1200000 * (1 + MOD(seq, 10)), 12, 18, 1, "
                       "IF(MOD(seq, 3) = 0, CONCAT('A', LPAD(seq, 8, '0')), '') FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) "
                       "SELECT CONCAT('A', LPAD(seq, 8, '0')), CONCAT('BPKB HONDA D ', seq), CONCAT('K', LPAD(seq, 8, '0')) "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 3) = 0"),
        QStringLiteral("INSERT INTO {s}.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) "
                       "SELECT CONCAT('B', LPAD(seq, 8, '0')), CONCAT('SHM NO. ', seq), CONCAT('K', LPAD(seq, 8, '0')) "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 9) = 0"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                       "SELECT seq * 10, CONCAT('K', LPAD(seq, 8, '0')), '100', DATE '2024-01-01' + INTERVAL MOD(seq, 28) DAY, 0, "
                       "1200000 * (1 + MOD(seq, 10)), 0 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                       "SELECT s.seq * 10 + m.seq, CONCAT('K', LPAD(s.seq, 8, '0')), '200', "
                       "DATE '2024-01-01' + INTERVAL MOD(s.seq, 28) DAY + INTERVAL m.seq MONTH, m.seq, "
                       "100000 * (1 + MOD(s.seq, 10)), 18000 * (1 + MOD(s.seq, 10)) FROM seq_1_to_{n} s JOIN seq_1_to_3 m"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                       "SELECT s.seq * 10 + 3 + m.seq, CONCAT('K', LPAD(s.seq, 8, '0')), '300', "
                       "DATE '2024-01-01' + INTERVAL MOD(s.seq, 28) DAY + INTERVAL m.seq MONTH, m.seq, "
                       "100000 * (1 + MOD(s.seq, 10)), 18000 * (1 + MOD(s.seq, 10)) FROM seq_1_to_{n} s JOIN seq_1_to_2 m "
                       "WHERE m.seq = 1 OR MOD(s.seq, 7) <> 0"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.nasabah, {s}.kre_agunan"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d loans in %.1f s\n", g_loans, double(t.elapsed()) / 1000.0);
    return true;
}

long maxRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// The floor: the same loans (verified, disbursed and running at the date)
// with their customers and the sums of their transactions up to the date.
QString floorSql()
{
    return QStringLiteral(
               "SELECT kr.no_rekening, kr.kode_kantor, ns.nama_nasabah, "
               "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
               "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
               "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga, "
               "MAX(IF(kt.my_kode_trans='300', kt.tgl_trans, NULL)) AS last_payment "
               "FROM %1.kredit kr JOIN %1.kretrans kt ON kt.no_rekening = kr.no_rekening AND kt.tgl_trans <= '%2' "
               "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
               "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= '%2' "
               "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > '%2') GROUP BY kr.no_rekening "
               "HAVING baki_debet > 0")
        .arg(kSchema, kEndDate.toString(Qt::ISODate));
}

// A declared statement bound as the screen binds it for every office, the
// BI class, every FID group and recommendation, the general layout and
// "Dev" unticked.
QString bound(const QString& sql)
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl2") return QStringLiteral("'%1'").arg(kEndDate.toString(Qt::ISODate));
        if (name == u"cb_kolektibilitas") return QStringLiteral("'1'");
        return QStringLiteral("'0'");  // flg_dev, cb_fid, cb_rekomendasi_ca, cb_report
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"office" || token == u"ranges") return QString();
        return std::nullopt;
    };
    return zreport::bindStatement(sql, value, fragment).value_or(QString());
}

void BM_NplFromLoanRows(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString table = bound(workTable());
    std::vector<double> buildMs, reportMs, floorMs;
    int lines = 0, summaryRows = 0, floorRows = 0;
    QString stopped;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            Steps steps = createSteps() + setBasedSteps() + loanRowSteps() + dropHelperSteps();
            for (auto [name, sql] : steps) {
                sql = bound(sql);
                QElapsedTimer st;
                st.start();
                const auto stepTime = qScopeGuard([&] {
                    if (i == 0 && qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS"))
                        std::printf("  step %5lld ms  %s\n", st.elapsed(), qPrintable(sql.left(90)));
                });
                if (name.isEmpty()) {
                    if (!dm_qln1->MyCon2.run(sql)) {
                        state.SkipWithError(qPrintable(zdb::errorMessage(dm_qln1->MyCon2.lastError())));
                        return;
                    }
                } else if (zsheet::DataTable::fetch(dm_qln1->MyCon2, sql).text(0, 0).trimmed() != u"1") {
                    stopped = name;  // the check names a loan
                }
            }
            buildMs.push_back(double(t.elapsed()));
            lines = zsheet::DataTable::fetch(dm_qln1->MyCon2, bound(detailSql(workTable()))).rowCount();
            summaryRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, bound(summarySql(workTable()))).rowCount();
            reportMs.push_back(double(t.elapsed()));
            t.restart();
            floorRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, floorSql()).rowCount();
            floorMs.push_back(double(t.elapsed()));
        }
    }
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + table);
    std::sort(buildMs.begin(), buildMs.end());
    std::sort(reportMs.begin(), reportMs.end());
    std::sort(floorMs.begin(), floorMs.end());
    state.counters["lines"] = lines;
    std::printf("\nNPL from the loans' rows over %d loans: %d lines, %d summary rows%s; min %.0f ms, median %.0f ms "
                "(the build alone: min %.0f ms, median %.0f ms; the rest reads the lines and the summary back); "
                "floor (one GROUP BY on the base tables, %d rows): min %.0f ms, median %.0f ms; %.1fx the floor (medians); "
                "same loans as the floor: %s; peak memory %ld MB\n",
                g_loans, lines, summaryRows, stopped.isEmpty() ? "" : " (STOPPED by its check)", reportMs.front(), reportMs[1],
                buildMs.front(), buildMs[1], floorRows, floorMs.front(), floorMs[1], reportMs[1] / floorMs[1],
                lines == floorRows ? "yes" : "NO", maxRssMb());
}
BENCHMARK(BM_NplFromLoanRows)->Unit(benchmark::kMillisecond)->Iterations(1);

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
