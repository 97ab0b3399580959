// A large branch's listing printed whole: the rows read from the report
// connection (ZENTARA_BENCH_ROWS loans, 100,000 unless set, of ten offices
// and five classes, sorted by them), laid out into the preview's pages, the
// PDF and the XLSX export, with group headers and footers, page sums and
// "Halaman n dari m". The program as it runs (rows and pages beyond their
// memory budgets on disk) beside its floor, the same print held whole in
// memory (nothing written to disk or read back: the print as it was before
// its rows and pages could go to disk). Three rounds each
// (ZENTARA_BENCH_PASSES), min and median; the process's peak memory before
// the prints, after the program's and after the print in memory (in that
// order: the peak only grows), and the pages' texts, the PDF and the
// sheet of both prints compared.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_KEEP keeps the generated schema.
#include "bench/BenchDb.h"
#include "bench/LoanBookFixture.h"
#include "platform/report/ReportEngine.h"
#include "platform/sheet/DataTable.h"
#include "platform/sheet/SheetExport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_stream");
int g_rows = 100'000;

zdb::SqlConnection& connection() { return dm_qln1->MyCon2; }

bool prepare()
{
    if (qEnvironmentVariableIsEmpty("ZENTARA_TEST_PORT"))
        return false;
    if (qEnvironmentVariableIntValue("ZENTARA_BENCH_ROWS") > 0)
        g_rows = qEnvironmentVariableIntValue("ZENTARA_BENCH_ROWS");
    CreateDataModule();
    zdb::SqlConnection& c = connection();
    c.beforeConnect = nullptr;
    auto& s = c.settings();
    s.host = qEnvironmentVariable("ZENTARA_TEST_HOST", QStringLiteral("127.0.0.1"));
    s.port = qEnvironmentVariableIntValue("ZENTARA_TEST_PORT");
    s.user = qEnvironmentVariable("ZENTARA_TEST_USER");
    s.password = qEnvironmentVariable("ZENTARA_TEST_PASSWORD");
    s.database.clear();
    if (!c.connect())
        return false;
    // The loans as a listing reads them: office, class, account, the
    // customer's name and address, dates and amounts (some of 15 digits).
    const QStringList steps = {
        QStringLiteral("CREATE DATABASE IF NOT EXISTS %1").arg(kSchema),
        QStringLiteral("DROP TABLE IF EXISTS %1.listing").arg(kSchema),
        QStringLiteral("CREATE TABLE %1.listing (no_rekening VARCHAR(15) PRIMARY KEY, kode_kantor VARCHAR(3), kolek INT, "
                       "nama_nasabah VARCHAR(40), alamat VARCHAR(60), tgl_realisasi DATE, tgl_jatuh_tempo DATE, "
                       "jml_pinjaman DECIMAL(20,2), baki_debet DECIMAL(20,2), tunggakan DECIMAL(20,2), hari INT, "
                       "KEY (kode_kantor, kolek, no_rekening))")
            .arg(kSchema),
        QStringLiteral("INSERT INTO %1.listing SELECT CONCAT('K', LPAD(seq, 9, '0')), LPAD(1 + seq % 10, 3, '0'), "
                       "1 + (seq DIV 10) % 5, CONCAT('NASABAH NOMOR ', seq), CONCAT('JL. MERDEKA NO. ', seq % 500, ' RT.', "
                       "seq % 20, ' RW.', seq % 9, ' DESA SUKAMAJU'), '2024-01-01' + INTERVAL seq % 700 DAY, "
                       "'2026-01-01' + INTERVAL seq % 900 DAY, IF(seq % 1000 = 7, 123456789012.34, 1000000 + seq * 37.5), "
                       "IF(seq % 1000 = 7, 98765432101.23, 500000 + seq * 11.25), IF(seq % 3 = 0, 0, seq % 100000 + 0.5), "
                       "seq % 400 FROM %1.seq_1_to_%2")
            .arg(kSchema)
            .arg(g_rows),
    };
    for (const QString& sql : steps)
        if (!RunBenchSql(sql)) return false;
    return true;
}

QString listingSql()
{
    return QStringLiteral("SELECT * FROM %1.listing ORDER BY kode_kantor, kolek, no_rekening").arg(kSchema);
}

const QByteArray kTemplate = R"X(<report name="DaftarPinjaman" description="Daftar pinjaman" dataset="main" paper="A4"
    orientation="landscape" margin-left="8" margin-top="8" margin-right="8" margin-bottom="8">
  <title height="10"><field x="0" y="0" w="281" h="8" expr="'DAFTAR PINJAMAN ' &amp; count() &amp; ' REKENING'" bold="true"/></title>
  <group name="kantor" key="kode_kantor" new-page="true"/>
  <group name="kolek" key="kolek"/>
  <page-header height="6">
    <field x="0" y="0" w="180" h="5" expr="'Kantor ' &amp; kode_kantor"/>
    <field x="180" y="0" w="101" h="5" expr="'Halaman ' &amp; PageNumber &amp; ' dari ' &amp; PageCount" align="right"/>
  </page-header>
  <group-header group="kolek" height="5">
    <field x="0" y="0" w="281" h="5" expr="'Kolektibilitas ' &amp; kolek &amp; ' (' &amp; count() &amp; ' rekening)'" bold="true"/>
  </group-header>
  <detail height="4">
    <field x="0" y="0" w="22" h="4" expr="no_rekening" size="7"/>
    <field x="22" y="0" w="45" h="4" expr="nama_nasabah" size="7"/>
    <field x="67" y="0" w="70" h="4" expr="alamat" size="7"/>
    <field x="137" y="0" w="18" h="4" expr="tgl_realisasi" format="dd/MM/yyyy" size="7"/>
    <field x="155" y="0" w="30" h="4" expr="jml_pinjaman" format="#,##0.00" align="right" size="7"/>
    <field x="185" y="0" w="30" h="4" expr="baki_debet" format="#,##0.00" align="right" size="7"/>
    <field x="215" y="0" w="28" h="4" expr="tunggakan" format="#,##0.00" align="right" size="7"/>
    <field x="243" y="0" w="12" h="4" expr="hari" align="right" size="7"/>
  </detail>
  <group-footer group="kolek" height="5">
    <field x="0" y="0" w="185" h="5" expr="'Jumlah kolektibilitas ' &amp; kolek"/>
    <field x="185" y="0" w="30" h="5" expr="format(sum(baki_debet), '#,##0.00')" align="right" size="7"/>
  </group-footer>
  <group-footer group="kantor" height="6">
    <field x="0" y="0" w="185" h="5" expr="'Jumlah kantor ' &amp; kode_kantor" bold="true"/>
    <field x="185" y="0" w="30" h="5" expr="format(sum(baki_debet), '#,##0.00')" align="right" size="7"/>
  </group-footer>
  <summary height="6">
    <field x="0" y="0" w="185" h="5" expr="'Jumlah seluruhnya'" bold="true"/>
    <field x="185" y="0" w="30" h="5" expr="format(sum(baki_debet), '#,##0.00')" align="right" size="7"/>
  </summary>
  <page-footer height="5">
    <field x="0" y="0" w="185" h="4" expr="'Jumlah halaman ini'" size="7"/>
    <field x="185" y="0" w="30" h="4" expr="format(sum(baki_debet), '#,##0.00')" align="right" size="7"/>
  </page-footer>
</report>)X";

struct Print {
    double readMs = 0, previewMs = 0, pdfMs = 0, xlsxMs = 0, totalMs = 0;
    int rows = 0, pages = 0;
    qint64 pdfBytes = 0, xlsxBytes = 0;
    QByteArray pagesDigest;  // of every page's texts, in order
};

qint64 fileSize(const QString& path) { return QFile(path).size(); }

// The print as the report frame runs it: the rows read into a table, the
// preview's pages, the PDF page by page, the export from the same rows.
Print printOnce(const QTemporaryDir& dir)
{
    Print p;
    QElapsedTimer t;
    t.start();
    const zsheet::DataTable rows = zsheet::DataTable::fetch(connection(), listingSql());
    p.rows = rows.rowCount();
    p.readMs = double(t.nsecsElapsed()) / 1e6;
    zrep::ReportEngine engine(zrep::ReportTemplate::parse(kTemplate, QStringLiteral("DaftarPinjaman.zrpt")));
    engine.addDataset(QStringLiteral("main"), rows);
    QElapsedTimer step;
    step.start();
    {
        const zrep::ReportPages pages = engine.render();
        p.pages = pages.pageCount();
        QCryptographicHash digest(QCryptographicHash::Sha1);
        for (int i = 0; i < pages.pageCount(); ++i)
            digest.addData(pages.pageTexts(i).join(u'\x1f').toUtf8());
        p.pagesDigest = digest.result().toHex().left(12);
    }
    p.previewMs = double(step.nsecsElapsed()) / 1e6;
    step.restart();
    const QString pdf = dir.filePath(QStringLiteral("daftar.pdf"));
    QString error;
    if (!engine.exportPdf(pdf, &error))
        std::fprintf(stderr, "PDF: %s\n", qPrintable(error));
    p.pdfBytes = fileSize(pdf);
    p.pdfMs = double(step.nsecsElapsed()) / 1e6;
    step.restart();
    const QString xlsx = dir.filePath(QStringLiteral("daftar.xlsx"));
    if (!zsheet::writeXlsx(xlsx, {{QStringLiteral("Daftar"), {QStringLiteral("BPR"), QStringLiteral("Daftar pinjaman")}, rows, false}},
                           zsheet::ExportStyle(), &error))
        std::fprintf(stderr, "XLSX: %s\n", qPrintable(error));
    p.xlsxBytes = fileSize(xlsx);
    p.xlsxMs = double(step.nsecsElapsed()) / 1e6;
    p.totalMs = double(t.nsecsElapsed()) / 1e6;
    return p;
}

void printLine(const char* what, const std::vector<Print>& runs)
{
    std::vector<double> total, read, preview, pdf, xlsx;
    for (const Print& p : runs) {
        total.push_back(p.totalMs);
        read.push_back(p.readMs);
        preview.push_back(p.previewMs);
        pdf.push_back(p.pdfMs);
        xlsx.push_back(p.xlsxMs);
    }
    const auto m = [](const std::vector<double>& v) { return minMedianOf(v); };
    std::printf("%s: %d rows, %d pages (texts %s), PDF %lld KB, XLSX %lld KB; ms min/median: read %.0f/%.0f, preview %.0f/%.0f, "
                "PDF %.0f/%.0f, XLSX %.0f/%.0f, whole %.0f/%.0f\n",
                what, runs.front().rows, runs.front().pages, runs.front().pagesDigest.constData(),
                static_cast<long long>(runs.front().pdfBytes >> 10), static_cast<long long>(runs.front().xlsxBytes >> 10),
                m(read).min, m(read).median, m(preview).min, m(preview).median, m(pdf).min, m(pdf).median, m(xlsx).min,
                m(xlsx).median, m(total).min, m(total).median);
}

void BM_ListingPrint(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0 ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
    QTemporaryDir dir;
    std::vector<Print> ours, held;
    long startPeak = 0, oursPeak = 0, heldPeak = 0;
    for (auto _ : state) {
        startPeak = PeakMemoryMb();
        for (int i = 0; i < passes; ++i) ours.push_back(printOnce(dir));
        oursPeak = PeakMemoryMb();
        // The same print with no budget: every row and page in memory, as
        // the print was before its rows and pages went to disk.
        const qint64 rowBudget = zsheet::setRowMemoryBudget(qint64(1) << 60);
        const qint64 pageBudget = zrep::setPageMemoryBudget(qint64(1) << 60);
        for (int i = 0; i < passes; ++i) held.push_back(printOnce(dir));
        zsheet::setRowMemoryBudget(rowBudget);
        zrep::setPageMemoryBudget(pageBudget);
        heldPeak = PeakMemoryMb();
    }
    std::vector<double> oursTotal, heldTotal, oursRead, heldRead, oursLayout, heldLayout;
    for (const Print& p : ours) {
        oursTotal.push_back(p.totalMs);
        oursRead.push_back(p.readMs);
        oursLayout.push_back(p.previewMs + p.pdfMs);
    }
    for (const Print& p : held) {
        heldTotal.push_back(p.totalMs);
        heldRead.push_back(p.readMs);
        heldLayout.push_back(p.previewMs + p.pdfMs);
    }
    const bool same = ours.front().pages == held.front().pages && ours.front().pagesDigest == held.front().pagesDigest
        && ours.front().rows == held.front().rows && ours.front().xlsxBytes == held.front().xlsxBytes;
    std::printf("\nListing print of %d loans: pages, texts and sheets of both prints %s; peak memory before the prints %ld MB, "
                "after the program's %ld MB, after the print held in memory %ld MB\n",
                g_rows, same ? "the same" : "DIFFERENT", startPeak, oursPeak, heldPeak);
    printLine("program (rows and pages on disk beyond the budget)", ours);
    printLine("held in memory", held);
    PrintAgainstFloor("the read into the report's table", "ms", oursRead, heldRead);
    PrintAgainstFloor("the preview's pages and the PDF", "ms", oursLayout, heldLayout);
    PrintAgainstFloor("the whole print", "ms", oursTotal, heldTotal);
    state.counters["pages"] = ours.front().pages;
}
BENCHMARK(BM_ListingPrint)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Layout measures texts with the installed fonts: a GUI application,
    // offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_ready && qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        RunBenchSql(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kSchema));
    return 0;
}
