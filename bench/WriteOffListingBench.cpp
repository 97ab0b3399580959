// The nominative list of written-off loans ("Laporan Nominatif Write Off")
// over 100,000 generated written-off loans, as the screen runs it: its one
// statement (figures, collateral texts, addresses, names) read into the
// report's rows, rendered to a PDF page by page with the layout, and the
// rows exported to an XLSX; against its floor: one statement on the base
// tables that gives the same printed rows (figures, customer, addresses,
// names, collateral texts). Prints the times, rows per second, and whether
// every printed value equals the floor's, account by account.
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
    if (!qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE"))
        return true;
    QElapsedTimer t;
    t.start();
    const QStringList sql = LoanBookReferenceSql() + QStringList{
        QStringLiteral("INSERT INTO {s}.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan, alamat_agunan) "
                       "SELECT CONCAT('AG', seq), CONCAT('BPKB HONDA D ', seq, ' AB'), CONCAT('K', LPAD(seq, 8, '0')), "
                       "IF(MOD(seq, 4) = 0, CONCAT(' DESA SUKAMAJU ', MOD(seq, 50)), NULL) FROM seq_1_to_{n}"),
        // A second record naming every sixth loan; the customers' mailing
        // addresses of every second one.
        QStringLiteral("INSERT INTO {s}.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan, alamat_agunan) "
                       "SELECT CONCAT('AX', seq), CONCAT('SHM NO. ', seq), CONCAT('K', LPAD(seq, 8, '0')), 'KAV. 7' "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 6) = 0"),
        QStringLiteral("INSERT INTO {s}.nasabah_alamat (nasabah_id, surat_alamat, surat_desa, surat_kecamatan) "
                       "SELECT LPAD(seq, 8, '0'), CONCAT('JL. MAWAR ', seq), 'CIBEUREUM', 'CIMAHI' FROM seq_1_to_{n} "
                       "WHERE MOD(seq, 2) = 0"),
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

// The floor: one statement on the base tables that gives every listed
// loan's printed row -- the figures by a GROUP BY over its write-off and
// collection rows, its customer, mailing address, district, names of its
// product, officer and office, and its collateral texts (each record of
// the loan once, at the first place that names it: slots 1 to 5, then the
// records naming the loan; of every written-off loan, as each grouping
// read once is cheaper than one narrowed by the listed loans) -- in the
// listing's order.
QString floorSql()
{
    return QStringLiteral(
               "WITH w AS (SELECT t.no_rekening, MAX(IF(t.my_kode_trans = '800', t.tgl_trans, NULL)) AS tgl_trans, "
               "SUM(IF(t.my_kode_trans = '800', t.pokok, 0)) AS jml_debius, "
               "SUM(IF(t.my_kode_trans = '900' AND t.kode_trans <> '930', t.pokok, 0)) AS jml_ditagih, "
               "SUM(IF(t.my_kode_trans = '800', t.pokok, -t.pokok)) AS saldo_wo, "
               "SUM(IF(t.my_kode_trans = '900' AND t.kode_trans <> '930' AND t.tgl_trans >= '%2', t.pokok, 0)) AS tertagih_bln_ini "
               "FROM %1.kredit k JOIN %1.kretrans t ON t.no_rekening = k.no_rekening "
               "WHERE k.debius = 1 AND t.my_kode_trans IN ('800', '900') AND t.tgl_trans <= '%3' GROUP BY t.no_rekening "
               "HAVING saldo_wo >= 0 AND saldo_wo <= 9999999999999), "
               "c AS (SELECT x.no_rekening, "
               "LEFT(GROUP_CONCAT(IF(x.deskripsi <> '', x.deskripsi, NULL) ORDER BY x.urut, x.agunan_id SEPARATOR '; '), 1000) "
               "AS deskripsi, LEFT(GROUP_CONCAT(IF(x.agunan_id <> '' AND TRIM(IFNULL(x.alamat, '')) <> '', TRIM(x.alamat), NULL) "
               "ORDER BY x.urut, x.agunan_id SEPARATOR '; '), 1000) AS alamat "
               "FROM (SELECT k.no_rekening, ka.agunan_id, n.seq AS urut, ka.deskripsi_ringkas AS deskripsi, ka.alamat_agunan AS alamat "
               "FROM %1.kredit k JOIN seq_1_to_5 n JOIN %1.kre_agunan ka "
               "ON ka.agunan_id = ELT(n.seq, k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5) "
               "WHERE k.debius = 1 AND FIELD(ka.agunan_id, k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5) = n.seq "
               "UNION ALL SELECT k.no_rekening, ka.agunan_id, 6, ka.deskripsi_ringkas, ka.alamat_agunan "
               "FROM %1.kredit k JOIN %1.kre_agunan ka ON ka.no_rekening_agunan = k.no_rekening WHERE k.debius = 1 "
               "AND FIELD(ka.agunan_id, k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5) = 0) x "
               "GROUP BY x.no_rekening) "
               "SELECT w.tgl_trans, k.kode_produk, w.no_rekening, n.nasabah_id, n.nama_nasabah, n.alamat, n.kecamatan, "
               "IFNULL(dd.deskripsi_kode_dati, '') AS kota, n.kota_kab, k.kode_group2, w.jml_debius, w.jml_ditagih, w.saldo_wo, "
               "w.tertagih_bln_ini, g2.deskripsi_group2, pr.deskripsi_produk, LEFT(IFNULL(c.deskripsi, ''), 250) AS jaminan, "
               "LEFT(IFNULL(c.alamat, ''), 250) AS alamat_jaminan, "
               "IFNULL(TRIM(CONCAT(na.surat_alamat, ' ', na.surat_desa, ' ', na.surat_kecamatan)), '') AS alamat_surat, "
               "ak.nama_area_kerja "
               "FROM w JOIN %1.kredit k ON k.no_rekening = w.no_rekening JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
               "LEFT JOIN %1.kre_produk pr ON pr.kode_produk = k.kode_produk "
               "LEFT JOIN %1.kre_kode_group2 g2 ON g2.kode_group2 = k.kode_group2 "
               "LEFT JOIN %1.app_kode_kantor ak ON ak.kode_kantor = k.kode_kantor "
               "LEFT JOIN %1.css_kode_dati dd ON dd.kode_dati = n.kota_kab "
               "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = n.nasabah_id "
               "LEFT JOIN c ON c.no_rekening = w.no_rekening ORDER BY w.no_rekening")
        .arg(kSchema, kFrom.toString(Qt::ISODate), kDate.toString(Qt::ISODate));
}

// Every printed column, one line a loan in the read's order
// (BenchPrintedLines).
QStringList figuresOf(const zsheet::DataTable& t)
{
    static const char* const kColumns[] = {
        "tgl_trans", "kode_produk", "no_rekening", "nasabah_id", "nama_nasabah", "alamat", "kecamatan", "kota", "kota_kab",
        "kode_group2", "jml_debius", "jml_ditagih", "saldo_wo", "tertagih_bln_ini", "deskripsi_group2", "deskripsi_produk",
        "jaminan", "alamat_jaminan", "alamat_surat", "nama_area_kerja"};
    QStringList columns;
    for (const char* c : kColumns)
        columns << QString::fromLatin1(c);
    return BenchPrintedLines(t, columns);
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
        const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, floorSql());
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
        g.same = figuresOf(listing) == figuresOf(zsheet::DataTable::fetch(dm_qln1->MyCon2, floorSql()));
    }
    state.counters["rows"] = g.rows;
    state.counters["pages"] = g.pages;
    const auto rate = [](double ms) { return ms > 0 ? g.rows / (ms / 1000.0) : 0.0; };
    std::printf("\nnominative list of %d written-off loans, %d rows listed:\n"
                "  the floor (every printed value)            %9.0f ms  %9.0f rows/s\n"
                "  the listing's statement (with collateral)  %9.0f ms  %9.0f rows/s  (%.1fx the floor)\n"
                "  rendered to PDF (%d pages, %lld MB)        %9.0f ms  %9.0f rows/s\n"
                "  exported to XLSX (%lld MB)                 %9.0f ms  %9.0f rows/s\n"
                "  printed rows equal to the floor's: %s (%d and %d rows)\n",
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
    bool same = true;
    for (auto _ : state) {
        const int runs = qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 3;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            const zsheet::DataTable rows = fetchListing();
            listing.push_back(double(t.elapsed()));
            t.restart();
            const zsheet::DataTable floorRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, floorSql());
            plain.push_back(double(t.elapsed()));
            const QStringList ours = figuresOf(rows), floor = figuresOf(floorRows);
            for (int r = 0; r < std::min(ours.size(), floor.size()) && same; ++r)
                if (ours[r] != floor[r])
                    std::printf("first difference, row %d:\n  %s\n  %s\n", r, qPrintable(ours[r]), qPrintable(floor[r]));
            same = same && ours == floor;
            state.counters["rows"] = rows.rowCount();
            state.counters["floor_rows"] = floorRows.rowCount();
        }
    }
    std::sort(listing.begin(), listing.end());
    std::sort(plain.begin(), plain.end());
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("\nthe listing's statement (%d loans): min %.0f ms, median %.0f ms; floor: min %.0f ms, median %.0f ms; "
                "%.2fx the floor (min), %.2fx (medians); printed rows equal to the floor's in every run: %s; peak memory %ld MB\n",
                g_loans, listing.front(), listing[listing.size() / 2], plain.front(), plain[plain.size() / 2],
                listing.front() / plain.front(), listing[listing.size() / 2] / plain[plain.size() / 2], same ? "yes" : "NO",
                u.ru_maxrss / 1024);
    std::fflush(stdout);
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
