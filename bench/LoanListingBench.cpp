// The loan listing over a million generated loans, the view path as the
// screen runs it: the listing's statement on view_report_kre_nominatif
// (one round trip, the report date in @pv_per_tgl) read into the report's
// rows, the 141 fields and the recap worked out, the listing's first
// layout and its recap page written to a PDF page by page, and the 141
// columns exported to an XLSX; each against the plain SELECT of the same
// rows, with rows per second and the process's peak memory. Beside it the
// staging path (set-based per-loan tables, read in one SELECT) over the
// 10,000 loans of one cash office and over the whole bank, against its
// floor and the view path.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_KEEP keeps the generated schema for a look afterwards.
#include "bench/BenchDb.h"
#include "bench/LoanBookFixture.h"
#include "core/DateUtils.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "platform/report/ReportEngine.h"
#include "platform/sheet/DataTable.h"
#include "platform/sheet/SheetExport.h"
#include "reports/loan/LoanListingRows.h"
#include "reports/loan/LoanListingRules.h"
#include "reports/loan/LoanListingStaging.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zreport::loan;

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_listing");
const QDate kReportDate(2024, 6, 30);
constexpr int kStagedLoans = 10'000;  // the loans of cash office 002
int g_loans = 1'000'000;

bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_loans));
    return RunBenchSql(s);
}

QString reportDir() { return QStringLiteral(ZENTARA_BENCH_DB_DIR "/../Report/"); }

long peakMemoryMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}

// A million loans over one branch and its cash office (the last 10,000),
// twenty marketing officers, five products; each disbursed in the first
// half of 2024 over 12 months, billed three times and paid twice (every
// seventh loan paid once: a month behind); one loan in a thousand of type
// 300 (extended once).
bool prepare()
{
    g_loans = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS") > 0 ? qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS")
                                                                       : g_loans;
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kReportDate;
    QElapsedTimer t;
    t.start();
    const QString cash = QString::number(g_loans - kStagedLoans);
    QStringList sql = LoanBookReferenceSql() + QStringList{
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, "
                       "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) "
                       "SELECT CONCAT('K', LPAD(seq, 8, '0')), LPAD(seq, 8, '0'), IF(seq > %1, '002', '001'), "
                       "LPAD(1 + MOD(seq, 5), 2, '0'), CONCAT('M', LPAD(1 + MOD(seq, 20), 2, '0')), "
                       "IF(MOD(seq, 1000) = 0, 300, 100), DATE '2024-01-01' + INTERVAL MOD(seq, 28) DAY, "
                       "DATE '2025-01-01' + INTERVAL MOD(seq, 28) DAY, 1200000 * (1 + MOD(seq, 10)), 12, 18, 1 "
                       "FROM seq_1_to_{n}").arg(cash),
    };
    sql += LoanBookTransactionsSql();
    sql += QStringList{
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                       "SELECT seq * 10 + 9, CONCAT('K', LPAD(seq, 8, '0')), '101', DATE '2024-04-01', 0, 0, 0 "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 1000) = 0"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.nasabah"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d loans in %.1f s\n", g_loans, double(t.elapsed()) / 1000.0);
    return true;
}

QString quote(const QString& v) { return dm_qln1->MyCon2.quote(v); }

ListingFilter filter()
{
    ListingFilter f;
    f.reportDate = kReportDate;
    return f;
}

QString viewSql(const QString& office)
{
    const ListingFilter f = filter();
    zreport::Fragment o;
    if (!office.isEmpty())
        o.condition = QStringLiteral(" AND kode_kantor=") + quote(office);
    const zreport::Fragment w = listingFragments(f, o, {}, QString(), quote);
    return viewListingSql(kSchema, f, w.condition, quote);
}

struct Figures {
    int rows = 0;
    double selectMs = 0, listingMs = 0, pdfMs = 0, xlsxMs = 0;
    int pages = 0;
    qint64 pdfBytes = 0, xlsxBytes = 0;
};
Figures g;

void BM_PlainSelect(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, viewSql(QString()));
        g.selectMs = double(t.elapsed());
        g.rows = rows.rowCount();
    }
    state.counters["rows"] = g.rows;
    state.counters["rows_per_s"] = g.rows / (g.selectMs / 1000.0);
}
BENCHMARK(BM_PlainSelect)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ListingPdfAndXlsx(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    QTemporaryDir dir;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const zsheet::DataTable read = zsheet::DataTable::fetch(dm_qln1->MyCon2, viewSql(QString()));
        const double fetched = double(t.elapsed());
        const zsheet::DataTable listing = listingRows(read);
        const ListingFilter f = filter();
        const zsheet::DataTable recap = listingRecap(listing, f.outstandingFrom, f.outstandingTo, false);
        g.listingMs = double(t.elapsed()) - fetched;

        // The first layout and the recap page, as the shared preview gets
        // them, straight into a PDF.
        t.restart();
        const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
        zrep::PdfStream out(pdf, QStringLiteral("Nominatif Kredit"));
        for (const QString& file : {layoutFor(0, 0).file, recapTemplate()}) {
            zrep::ReportEngine engine = zrep::ReportEngine::fromFile(reportDir() + file);
            SetStandardReportParameters(engine);
            engine.setParameter(QStringLiteral("MemoCPeriode"), QStringLiteral("Per ") + LongDateId(kReportDate));
            engine.setParameter(QStringLiteral("MemoCJudul"), QStringLiteral("* - Konsolidasi"));
            engine.addDataset(QStringLiteral("frxDLapNominatifKredit"), listing);
            engine.addDataset(QStringLiteral("frxDSumNominatif"), recap);
            engine.renderTo(out);
        }
        g.pages = out.pageCount();
        QString error;
        if (!out.finish(&error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        g.pdfMs = double(t.elapsed());
        g.pdfBytes = QFile(pdf).size();

        t.restart();
        const QString xlsx = dir.filePath(QStringLiteral("listing.xlsx"));
        if (!zsheet::writeXlsx(xlsx, {{QStringLiteral("Laporan Nominatif Kredit"),
                                       {QStringLiteral("PT BPR ZENTARA"), QStringLiteral("Laporan Nominatif Kredit"),
                                        QStringLiteral("* - Konsolidasi")},
                                       listing, true}},
                               zsheet::ExportStyle(), &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        g.xlsxMs = double(t.elapsed());
        g.xlsxBytes = QFile(xlsx).size();
    }
    state.counters["pages"] = g.pages;
    const auto rate = [](double ms) { return ms > 0 ? g.rows / (ms / 1000.0) : 0.0; };
    std::printf("\nloan listing of %d loans, view path, %d rows listed:\n"
                "  plain SELECT of the rows from the view  %9.0f ms  %9.0f rows/s\n"
                "  141 fields and recap from the rows      %9.0f ms\n"
                "  rendered to PDF (%d pages, %lld MB)     %9.0f ms  %9.0f rows/s\n"
                "  exported to XLSX (141 columns, %lld MB) %9.0f ms  %9.0f rows/s\n"
                "  peak memory of the process              %9ld MB\n",
                g_loans, g.rows, g.selectMs, rate(g.selectMs), g.listingMs, g.pages,
                static_cast<long long>(g.pdfBytes >> 20), g.pdfMs, rate(g.pdfMs),
                static_cast<long long>(g.xlsxBytes >> 20), g.xlsxMs, rate(g.xlsxMs), peakMemoryMb());
}
BENCHMARK(BM_ListingPdfAndXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

// The set-based floor of the staging path on the base tables: the same
// loans (verified, disbursed and running at the date, in `office` or all)
// with their customers and the sums of their transactions up to the date,
// one GROUP BY, read whole.
QString stagingFloorSql(const QString& office)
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
               "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > '%2') %3 GROUP BY kr.no_rekening")
        .arg(kSchema, kReportDate.toString(Qt::ISODate),
             office.isEmpty() ? QString() : QStringLiteral(" AND kr.kode_kantor = '%1'").arg(office));
}

long maxRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// The staging path (set-based into session temporary tables, read back) over
// one cash office's loans and over the whole bank, each against its floor
// (three runs: min and median) and against the view path.
void stagingRun(benchmark::State& state, const QString& office)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString table = DbTemp + QStringLiteral(".tmp_bench_listing");
    int staged = 0, viewRows = 0, stagedRows = 0, floorRows = 0;
    std::vector<double> stagingMs, floorMs, buildMs;
    double viewMs = 0;
    for (auto _ : state) {
        StagingRun r;
        r.table = table;
        r.dbName = kSchema;
        r.filter = filter();
        r.where2 = listingFragments(r.filter,
                                    {office.isEmpty() ? QString() : QStringLiteral(" AND kr.kode_kantor=") + quote(office), QString()},
                                    {}, QStringLiteral("kr."), quote).condition;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            WorkProgress progress(nullptr);
            staged = StageLoans(dm_qln1->MyCon2, r, progress);
            buildMs.push_back(double(t.elapsed()));
            stagedRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, stagingReadSql(r, quote)).rowCount();
            stagingMs.push_back(double(t.elapsed()));
            t.restart();
            floorRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, stagingFloorSql(office)).rowCount();
            floorMs.push_back(double(t.elapsed()));
        }
        QElapsedTimer t;
        t.start();
        viewRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, viewSql(office)).rowCount();
        viewMs = double(t.elapsed());
    }
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1_src, %1_fig, %1_tg, %1_ptab, %1_cj").arg(table));
    std::sort(stagingMs.begin(), stagingMs.end());
    std::sort(floorMs.begin(), floorMs.end());
    std::sort(buildMs.begin(), buildMs.end());
    state.counters["staged"] = staged;
    std::printf("\nstaging path over %s (%d loans generated): %d staged, %d listed; min %.0f ms, median %.0f ms "
                "(the build alone: min %.0f ms, median %.0f ms; the rest reads the rows back); "
                "floor (one GROUP BY on the base tables, %d rows): min %.0f ms, median %.0f ms; %.1fx the floor (medians); "
                "view path: %d listed in %.0f ms; same rows as the view: %s; peak memory %ld MB\n",
                office.isEmpty() ? "the whole bank" : qPrintable(QStringLiteral("office ") + office), g_loans, staged, stagedRows,
                stagingMs.front(), stagingMs[1], buildMs.front(), buildMs[1], floorRows, floorMs.front(), floorMs[1], stagingMs[1] / floorMs[1], viewRows, viewMs,
                stagedRows == viewRows ? "yes" : "NO", maxRssMb());
}
void BM_StagingPathOneOffice(benchmark::State& state) { stagingRun(state, QStringLiteral("002")); }
BENCHMARK(BM_StagingPathOneOffice)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_StagingPathWholeBank(benchmark::State& state) { stagingRun(state, QString()); }
BENCHMARK(BM_StagingPathWholeBank)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Pages are laid out with fonts: a GUI application, without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
