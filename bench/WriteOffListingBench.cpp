// The nominative list of written-off loans ("Laporan Nominatif Write Off")
// over 100,000 generated written-off loans, as the screen runs it: its one
// statement (figures, collateral texts, addresses, names) read into the
// report's rows, rendered to a PDF page by page with the layout, and the
// rows exported to an XLSX; against the plain GROUP BY of the same figures
// over the loans' rows. Prints the times, rows per second, and whether the
// listing's figures equal the plain GROUP BY's, account by account.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_KEEP keeps the generated schema.
#include "bench/BenchDb.h"
#include "bench/LoanBookFixture.h"
#include "core/DateUtils.h"
#include "core/ReportParams.h"
#include "core/WuxosoftVAR.h"
#include "platform/report/ReportEngine.h"
#include "platform/sheet/DataTable.h"
#include "platform/sheet/SheetExport.h"
#include "reports/loan/LapNominatifWO.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_writeoff");
const QDate kFrom(2024, 6, 1);
const QDate kDate(2024, 6, 30);
int g_loans = 100'000;

bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_loans));
    return RunBenchSql(s);
}

QString reportDir() { return QStringLiteral(ZENTARA_BENCH_DB_DIR "/../Report/"); }

// 100,000 loans of two offices written off in the first half of 2024, each
// with a collateral record; two collections on every second loan (one in
// June), a claim cancellation on every tenth, and a collection after the
// date on every seventh.
bool prepare()
{
    g_loans = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS") > 0 ? qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS") : g_loans;
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kDate;
    QElapsedTimer t;
    t.start();
    const QStringList sql = LoanBookReferenceSql() + QStringList{
        QStringLiteral("INSERT INTO {s}.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) SELECT CONCAT('AG', seq), "
                       "CONCAT('BPKB HONDA D ', seq, ' AB'), CONCAT('K', LPAD(seq, 8, '0')) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, "
                       "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, debius, agunan_id1) "
                       "SELECT CONCAT('K', LPAD(seq, 8, '0')), LPAD(seq, 8, '0'), IF(MOD(seq, 2) = 0, '002', '001'), "
                       "LPAD(1 + MOD(seq, 5), 2, '0'), CONCAT('M', LPAD(1 + MOD(seq, 20), 2, '0')), 100, '2022-01-10', '2023-01-10', "
                       "1200000 * (1 + MOD(seq, 10)), 12, 18, 1, 1, CONCAT('AG', seq) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kuitansi) "
                       "SELECT seq * 10, CONCAT('K', LPAD(seq, 8, '0')), '800', '800', DATE '2024-01-02' + INTERVAL MOD(seq, 150) DAY, "
                       "1000000 * (1 + MOD(seq, 10)), CONCAT('WO-', seq) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kuitansi) "
                       "SELECT s.seq * 10 + m.seq, CONCAT('K', LPAD(s.seq, 8, '0')), '900', '900', "
                       "DATE '2024-05-20' + INTERVAL (m.seq * 15) DAY, 50000 * m.seq, CONCAT('BYR-', s.seq, '-', m.seq) "
                       "FROM seq_1_to_{n} s JOIN seq_1_to_2 m WHERE MOD(s.seq, 2) = 0"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kuitansi) "
                       "SELECT seq * 10 + 5, CONCAT('K', LPAD(seq, 8, '0')), '900', '930', '2024-06-25', 100000, CONCAT('HT-', seq) "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 10) = 0"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kuitansi) "
                       "SELECT seq * 10 + 7, CONCAT('K', LPAD(seq, 8, '0')), '900', '910', '2024-07-03', 25000, CONCAT('LATE-', seq) "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 7) = 0"),
        // The collateral addresses come from a routine of the loan view's
        // work; where this build has none yet, a stand-in that names none.
        QStringLiteral("CREATE FUNCTION IF NOT EXISTS {s}.get_jaminan_rekening_alamat(p_rek VARCHAR(25)) RETURNS VARCHAR(1000) "
                       "NOT DETERMINISTIC READS SQL DATA RETURN ''"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.nasabah, {s}.kre_agunan"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d written-off loans in %.1f s\n", g_loans, double(t.elapsed()) / 1000.0);
    return true;
}

// The listing's statement as the screen builds it: all offices, no range,
// every balance.
QString listingSql()
{
    return Tfr_LapNominatifWO::RowsSql(kFrom, kDate, QString(), Amount(), Amount::fromText(QStringLiteral("9999999999999")));
}

// The listing as the screen reads it: the collateral texts grouped into
// their session temporary table, then the statement, on one connection.
zsheet::DataTable fetchListing()
{
    if (!dm_qln1->MyCon2.run(Tfr_LapNominatifWO::CollateralSql()))
        std::fprintf(stderr, "%s\n", qPrintable(dm_qln1->MyCon2.lastError().text()));
    return zsheet::DataTable::fetch(dm_qln1->MyCon2, listingSql());
}

// The floor: the same figures by a plain GROUP BY over the loans' rows.
QString plainSql()
{
    return QStringLiteral(
               "SELECT t.no_rekening, SUM(IF(t.my_kode_trans = '800', t.pokok, 0)) AS jml_debius, "
               "SUM(IF(t.my_kode_trans = '900' AND t.kode_trans <> '930', t.pokok, 0)) AS jml_ditagih, "
               "SUM(IF(t.my_kode_trans = '800', t.pokok, -t.pokok)) AS saldo_wo, "
               "SUM(IF(t.my_kode_trans = '900' AND t.kode_trans <> '930' AND t.tgl_trans >= '%2', t.pokok, 0)) AS tertagih_bln_ini "
               "FROM %1.kretrans t JOIN %1.kredit k ON k.no_rekening = t.no_rekening AND k.debius = 1 "
               "WHERE t.my_kode_trans IN ('800', '900') AND t.tgl_trans <= '%3' GROUP BY t.no_rekening ORDER BY t.no_rekening")
        .arg(kSchema, kFrom.toString(Qt::ISODate), kDate.toString(Qt::ISODate));
}

// "account|figures" per row, for the equality of the two reads.
QStringList figuresOf(const zsheet::DataTable& t)
{
    QStringList out;
    const int a = t.columnIndex(QStringLiteral("no_rekening"));
    QList<int> cols;
    for (const char* c : {"jml_debius", "jml_ditagih", "saldo_wo", "tertagih_bln_ini"})
        cols << t.columnIndex(QString::fromLatin1(c));
    out.reserve(t.rowCount());
    for (int r = 0; r < t.rowCount(); ++r) {
        QString line = t.value(r, a).toString();
        for (int c : cols)
            line += u'|' + Amount::fromText(t.value(r, c).toString()).toSql(2);
        out << line;
    }
    return out;
}

struct Figures {
    int rows = 0, plainRows = 0, pages = 0;
    double plainMs = 0, selectMs = 0, pdfMs = 0, xlsxMs = 0;
    qint64 pdfBytes = 0, xlsxBytes = 0;
    bool same = false;
};
Figures g;

void BM_PlainGroupBy(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, plainSql());
        g.plainMs = double(t.elapsed());
        g.plainRows = rows.rowCount();
    }
    state.counters["rows"] = g.plainRows;
}
BENCHMARK(BM_PlainGroupBy)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NominativeListPdfAndXlsx(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    QTemporaryDir dir;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const zsheet::DataTable listing = fetchListing();
        g.selectMs = double(t.elapsed());
        g.rows = listing.rowCount();

        t.restart();
        const QString pdf = dir.filePath(QStringLiteral("wo.pdf"));
        zrep::PdfStream out(pdf, QStringLiteral("Laporan Nominatif Write Off"));
        zrep::ReportEngine engine = zrep::ReportEngine::fromFile(reportDir() + QStringLiteral("LapNominatifWO.zrpt"));
        SetStandardReportParameters(engine);
        SetReportMemo(engine, QStringLiteral("MemoCPeriode"), QStringLiteral("Periode ") + LongDateId(kFrom) + QStringLiteral(" s/d ")
                                                                  + LongDateId(kDate));
        SetReportMemo(engine, QStringLiteral("MemoCJudul"), QStringLiteral("Cabang : * - Semua, Area Kerja : * - Konsolidasi"));
        engine.addDataset(QStringLiteral("LapNominatifWO"), listing);
        engine.renderTo(out);
        g.pages = out.pageCount();
        QString error;
        if (!out.finish(&error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        g.pdfMs = double(t.elapsed());
        g.pdfBytes = QFile(pdf).size();

        t.restart();
        const QString xlsx = dir.filePath(QStringLiteral("wo.xlsx"));
        if (!zsheet::writeXlsx(xlsx, {{QStringLiteral("Laporan Nominatif Write Off"),
                                       {QStringLiteral("PT BPR ZENTARA"), QStringLiteral("Laporan Nominatif Write Off"),
                                        QStringLiteral("Cabang : * - Semua")},
                                       listing, true}},
                               zsheet::ExportStyle(), &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        g.xlsxMs = double(t.elapsed());
        g.xlsxBytes = QFile(xlsx).size();
        g.same = figuresOf(listing) == figuresOf(zsheet::DataTable::fetch(dm_qln1->MyCon2, plainSql()));
    }
    state.counters["rows"] = g.rows;
    state.counters["pages"] = g.pages;
    const auto rate = [](double ms) { return ms > 0 ? g.rows / (ms / 1000.0) : 0.0; };
    std::printf("\nnominative list of %d written-off loans, %d rows listed:\n"
                "  plain GROUP BY of the figures (floor)      %9.0f ms  %9.0f rows/s\n"
                "  the listing's statement (with collateral)  %9.0f ms  %9.0f rows/s  (%.1fx the floor)\n"
                "  rendered to PDF (%d pages, %lld MB)        %9.0f ms  %9.0f rows/s\n"
                "  exported to XLSX (%lld MB)                 %9.0f ms  %9.0f rows/s\n"
                "  figures equal to the plain GROUP BY's: %s (%d and %d rows)\n",
                g_loans, g.rows, g.plainMs, rate(g.plainMs), g.selectMs, rate(g.selectMs),
                g.plainMs > 0 ? g.selectMs / g.plainMs : 0.0, g.pages, static_cast<long long>(g.pdfBytes >> 20), g.pdfMs,
                rate(g.pdfMs), static_cast<long long>(g.xlsxBytes >> 20), g.xlsxMs, rate(g.xlsxMs), g.same ? "yes" : "NO", g.rows,
                g.plainRows);
}
BENCHMARK(BM_NominativeListPdfAndXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

// The listing's statement against its floor three times each, alternating:
// min and median of each, and the process's peak memory.
void BM_StatementAgainstFloorThreeTimes(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    std::vector<double> listing, plain;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            const int rows = fetchListing().rowCount();
            listing.push_back(double(t.elapsed()));
            t.restart();
            const int floorRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, plainSql()).rowCount();
            plain.push_back(double(t.elapsed()));
            state.counters["rows"] = rows;
            state.counters["floor_rows"] = floorRows;
        }
    }
    std::sort(listing.begin(), listing.end());
    std::sort(plain.begin(), plain.end());
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("\nthe listing's statement: min %.0f ms, median %.0f ms; floor: min %.0f ms, median %.0f ms; "
                "%.1fx the floor (medians); peak memory %ld MB\n",
                listing.front(), listing[1], plain.front(), plain[1], listing[1] / plain[1], u.ru_maxrss / 1024);
}
BENCHMARK(BM_StatementAgainstFloorThreeTimes)->Unit(benchmark::kMillisecond)->Iterations(1);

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
