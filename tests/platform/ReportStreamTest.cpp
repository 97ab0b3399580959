// Goal: a report's rows and pages kept on disk beyond their memory budget
// give the very pages, PDF and spreadsheet cells the same report gives held
// whole in memory: every band, total, group break and "page n of m" where
// it was, whatever the report's shape (groups and totals over page breaks,
// a group on a new page, sub-lists, an empty report, 15-digit amounts), and
// rows read from the report connection come back cell for cell. Method:
// each shape rendered and exported twice, once with the default budgets (a
// small report stays in memory) and once with no budget and blocks of a few
// rows, so that every block and every page but the first goes through the
// temporary files; the pages compared item by item, the PDFs' texts and the
// workbooks' cells read back and compared.
#include "platform/report/PageView.h"
#include "platform/report/ReportEngine.h"
#include "platform/sheet/DataTable.h"
#include "platform/sheet/SpillFile.h"
#include "platform/sheet/SheetExport.h"
#include "platform/sheet/XlsxReader.h"

#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"
#include "tests/platform/PdfText.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Readable failure messages.
#include "tests/support/Printers.h"

using namespace zrep;
using zsheet::ColumnKind;
using zsheet::DataTable;

namespace {

// Every row block and every page after the first goes to disk while the
// guard lives.
struct EverythingOnDisk {
    qint64 rows = zsheet::setRowMemoryBudget(0);
    int block = zsheet::setRowBlockSize(7);
    qint64 pages = setPageMemoryBudget(0);
    ~EverythingOnDisk()
    {
        zsheet::setRowMemoryBudget(rows);
        zsheet::setRowBlockSize(block);
        setPageMemoryBudget(pages);
    }
};

// Offices and kinds as groups, an amount column with 15-digit figures (their
// sums within what the money type holds), page sums in the page footer and
// "Hal n dari m", group counts in the header (totals read ahead of the
// rows), running totals in the detail.
QByteArray groupedTemplate(bool officeOnNewPage)
{
    return QStringLiteral(R"X(<report name="UjiAlir" description="Uji alir" dataset="data" paper="A4"
        margin-left="10" margin-top="10" margin-right="10" margin-bottom="10">
  <group name="kantor" key="kode_kantor" new-page="%1"/>
  <group name="jenis" key="jenis"/>
  <title height="12"><field x="0" y="0" w="190" h="6" expr="'Daftar ' &amp; count() &amp; ' rekening, jumlah ' &amp; format(sum(saldo), '#,##0.00')"/></title>
  <page-header height="8">
    <field x="0" y="0" w="120" h="4" expr="'Dari ' &amp; no_rekening"/>
    <field x="120" y="0" w="70" h="4" expr="'Halaman ' &amp; PageNumber &amp; ' dari ' &amp; PageCount"/>
  </page-header>
  <group-header group="kantor" height="6">
    <field x="0" y="0" w="190" h="6" expr="'Kantor ' &amp; kode_kantor &amp; ' (' &amp; count() &amp; ' rekening)'"/>
  </group-header>
  <group-header group="jenis" height="5">
    <field x="5" y="0" w="185" h="5" expr="'Jenis ' &amp; jenis &amp; ' ' &amp; format(sum(saldo), '#,##0.00')"/>
  </group-header>
  <detail height="5">
    <field x="0" y="0" w="12" h="5" expr="RowNumber"/>
    <field x="12" y="0" w="28" h="5" expr="no_rekening" border="LTRB"/>
    <field x="40" y="0" w="50" h="5" expr="nama" wrap="true"/>
    <field x="90" y="0" w="20" h="5" expr="tgl" format="dd/MM/yyyy"/>
    <field x="110" y="0" w="40" h="5" expr="saldo" format="#,##0.00;(#,##0.00)" align="right"/>
    <field x="150" y="0" w="40" h="5" expr="format(sum(saldo), '#,##0.00')" align="right"/>
  </detail>
  <group-footer group="jenis" height="5">
    <field x="5" y="0" w="185" h="5" expr="'Jumlah jenis ' &amp; jenis &amp; ': ' &amp; count() &amp; ' / ' &amp; format(sum(saldo), '#,##0.00')"/>
  </group-footer>
  <group-footer group="kantor" height="6">
    <field x="0" y="0" w="190" h="6" expr="'Jumlah kantor ' &amp; kode_kantor &amp; ': ' &amp; format(sum(saldo), '#,##0.00')" bold="true"/>
  </group-footer>
  <summary height="10">
    <field x="0" y="0" w="190" h="5" expr="'Total ' &amp; count() &amp; ' / ' &amp; format(sum(saldo), '#,##0.00') &amp; ' s.d. ' &amp; no_rekening"/>
  </summary>
  <page-footer height="8">
    <field x="0" y="0" w="190" h="4" expr="'Hal ' &amp; PageNumber &amp; '/' &amp; PageCount &amp; ' isi ' &amp; count() &amp; ' ' &amp; format(sum(saldo), '#,##0.00')"/>
  </page-footer>
</report>)X")
        .arg(officeOnNewPage ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

// A listing without groups whose further data set prints as a sub-list
// after the rows, and a recap's figures read as recap.column.
QByteArray subListTemplate()
{
    return QByteArrayLiteral(R"X(<report name="UjiDaftar" dataset="data" paper="A4" orientation="landscape"
        margin-left="10" margin-top="10" margin-right="10" margin-bottom="10">
  <title height="8"><field x="0" y="0" w="270" h="8" expr="'Rekap ' &amp; recap.judul"/></title>
  <detail height="6">
    <field x="0" y="0" w="40" h="6" expr="no_rekening"/>
    <field x="40" y="0" w="120" h="6" expr="nama"/>
    <field x="160" y="0" w="60" h="6" expr="saldo" format="#,##0.00;(#,##0.00)" align="right"/>
  </detail>
  <sub-list dataset="recap">
    <header height="6"><label x="0" y="0" w="100" h="6" text="Rekap per kantor"/></header>
    <row height="6">
      <field x="0" y="0" w="100" h="6" expr="judul"/>
      <field x="100" y="0" w="60" h="6" expr="format(sum(nilai), '#,##0.00')" align="right"/>
    </row>
    <footer height="6"><field x="0" y="0" w="160" h="6" expr="'Jumlah rekap ' &amp; format(sum(nilai), '#,##0.00')"/></footer>
  </sub-list>
  <summary height="6"><field x="0" y="0" w="270" h="6" expr="'Total ' &amp; format(sum(saldo), '#,##0.00')"/></summary>
  <page-footer height="6"><field x="0" y="0" w="270" h="6" expr="'Hal ' &amp; PageNumber &amp; ' dari ' &amp; PageCount"/></page-footer>
</report>)X");
}

// `count` loans of three offices and two kinds, sorted as the groups need;
// every 97th row holds a 15-digit amount, some names run over two lines,
// some cells are null.
DataTable loanRows(int count)
{
    DataTable t;
    t.addColumn(QStringLiteral("kode_kantor"), ColumnKind::Text, 3);
    t.addColumn(QStringLiteral("jenis"), ColumnKind::Text, 2);
    t.addColumn(QStringLiteral("no_rekening"), ColumnKind::Text, 15);
    t.addColumn(QStringLiteral("nama"), ColumnKind::Text, 60);
    t.addColumn(QStringLiteral("tgl"), ColumnKind::Date);
    t.addColumn(QStringLiteral("saldo"), ColumnKind::Decimal);
    t.addColumn(QStringLiteral("ke"), ColumnKind::Integer);
    for (int i = 0; i < count; ++i) {
        const int office = i * 3 / std::max(count, 1);
        const int kind = (i * 6 / std::max(count, 1)) % 2;
        const QString amount = i % 97 == 5 ? QStringLiteral("123456789012345.67")
                                           : QStringLiteral("%1%2.%3").arg(i % 11 == 3 ? "-" : "").arg(i * 1000 + 7).arg(i % 100, 2, 10, QChar(u'0'));
        t.addRow({QStringLiteral("%1").arg(office + 1, 3, 10, QChar(u'0')), QStringLiteral("%1").arg(kind + 1, 2, 10, QChar(u'0')),
                  QStringLiteral("001.%1").arg(i + 1, 6, 10, QChar(u'0')),
                  i % 13 == 0 ? QStringLiteral("Nasabah Dengan Nama Yang Cukup Panjang Untuk Dua Baris %1").arg(i)
                              : QString::fromUtf8("Nasabah ü %1").arg(i),
                  i % 17 == 4 ? QVariant() : QVariant(QDate(2024, 1, 1).addDays(i % 400)), amount,
                  i % 19 == 2 ? QVariant() : QVariant(qlonglong(i) * 1'000'000'007)});
    }
    return t;
}

DataTable recapRows()
{
    DataTable t;
    t.addColumn(QStringLiteral("judul"));
    t.addColumn(QStringLiteral("nilai"), ColumnKind::Decimal);
    for (int i = 0; i < 40; ++i)
        t.addRow({QStringLiteral("Kantor %1").arg(i), QStringLiteral("%1.50").arg(i * 12345)});
    return t;
}

struct Shape {
    const char* name;
    std::function<QByteArray()> layout;
    int rows;
    bool recap = false;
};

const Shape kShapes[] = {
    {"groups and totals over page breaks", [] { return groupedTemplate(false); }, 420},
    {"each office on a new page", [] { return groupedTemplate(true); }, 300},
    {"an empty report", [] { return groupedTemplate(false); }, 0},
    {"a single row", [] { return groupedTemplate(true); }, 1},
    {"a listing and a sub-list", subListTemplate, 250, true},
};

ReportEngine engineFor(const Shape& s, const DataTable& rows)
{
    ReportEngine engine(ReportTemplate::parse(s.layout(), QStringLiteral("uji.zrpt")));
    engine.addDataset(QStringLiteral("data"), rows);
    if (s.recap) engine.addDataset(QStringLiteral("recap"), recapRows());
    return engine;
}

void expectSamePages(const ReportPages& expected, const ReportPages& actual, const char* shape)
{
    ASSERT_EQ(actual.pageCount(), expected.pageCount()) << shape;
    // Out of order as a preview pages back and forth, further than the
    // pages read back are kept.
    QVector<int> order;
    for (int i = expected.pageCount() - 1; i >= 0; i -= 2) order << i;
    for (int i = 0; i < expected.pageCount(); i += 2) order << i;
    for (int p : order) {
        const QVector<PageItem> want = expected.pages[p].items;
        const QVector<PageItem> got = actual.pages[p].items;
        ASSERT_EQ(got.size(), want.size()) << shape << " page " << p + 1;
        for (int i = 0; i < want.size(); ++i) {
            const PageItem& w = want[i];
            const PageItem& g = got[i];
            const auto where = [&] { return std::string(shape) + " page " + std::to_string(p + 1) + " item " + std::to_string(i); };
            EXPECT_EQ(g.kind, w.kind) << where();
            EXPECT_EQ(g.rect, w.rect) << where();
            EXPECT_EQ(g.text, w.text) << where();
            EXPECT_EQ(g.fontFamily, w.fontFamily) << where();
            EXPECT_EQ(g.fontSize, w.fontSize) << where();
            EXPECT_EQ(std::tuple(g.bold, g.italic, g.underline, g.wrap), std::tuple(w.bold, w.italic, w.underline, w.wrap)) << where();
            EXPECT_EQ(g.align, w.align) << where();
            EXPECT_EQ(g.borders, w.borders) << where();
            EXPECT_EQ(g.lineWidth, w.lineWidth) << where();
        }
    }
}

// What a workbook's first sheet holds, row by row, numbers as written.
QVector<QStringList> sheetCells(const QString& path)
{
    QString error;
    const auto book = zsheet::readXlsx(path, &error, zsheet::NumberCells::AsWritten);
    EXPECT_TRUE(book) << error.toStdString();
    QVector<QStringList> out;
    if (!book || book->sheets.isEmpty()) return out;
    const auto& sheet = book->sheets.front();
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QStringList row;
        for (const QVariant& v : sheet.rows[r]) row << v.toString();
        out << row;
    }
    return out;
}

struct Outputs {
    ReportPages pages;
    QString pdfText;
    int pdfPages = 0;
    QVector<QStringList> cells;
};

Outputs outputsOf(const Shape& s, const QTemporaryDir& dir, const QString& tag)
{
    Outputs o;
    const DataTable rows = loanRows(s.rows);
    const ReportEngine engine = engineFor(s, rows);
    o.pages = engine.render();
    const QString pdf = dir.filePath(tag + QStringLiteral(".pdf"));
    QString error;
    EXPECT_TRUE(engine.exportPdf(pdf, &error)) << error.toStdString();
    o.pdfText = ztest::pdfText(pdf);
    o.pdfPages = ztest::pdfPages(pdf);
    const QString xlsx = dir.filePath(tag + QStringLiteral(".xlsx"));
    EXPECT_TRUE(zsheet::writeXlsx(xlsx, {{QStringLiteral("Daftar"), {QStringLiteral("BPR Uji"), QString::fromLatin1(s.name)}, rows, true}},
                                  zsheet::ExportStyle(), &error))
        << error.toStdString();
    o.cells = sheetCells(xlsx);
    return o;
}

}  // namespace

TEST(ReportStream, PagesPdfAndCellsAreTheSameFromDisk)
{
    QTemporaryDir dir;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const Outputs inMemory = outputsOf(s, dir, QStringLiteral("mem"));
        Outputs fromDisk;
        {
            EverythingOnDisk onDisk;
            fromDisk = outputsOf(s, dir, QStringLiteral("disk"));
        }
        expectSamePages(inMemory.pages, fromDisk.pages, s.name);
        EXPECT_EQ(fromDisk.pdfPages, inMemory.pages.pageCount());
        EXPECT_EQ(fromDisk.pdfText, inMemory.pdfText);
        EXPECT_EQ(fromDisk.cells, inMemory.cells);
        // The sheet holds the two header lines, the captions and every row.
        EXPECT_EQ(fromDisk.cells.size(), s.rows + 3);
    }
}

TEST(ReportStream, TheWorkedShapeHoldsItsTotalsAndPageCount)
{
    // The figures the comparison above stands on, checked once by hand on the
    // grouped shape read from disk: 420 rows, 5 of them 15-digit amounts.
    EverythingOnDisk onDisk;
    const DataTable rows = loanRows(420);
    Amount total;
    for (int r = 0; r < rows.rowCount(); ++r) total += *Amount::parse(rows.text(r, 5));
    const ReportPages pages = engineFor(kShapes[0], rows).render();
    ASSERT_GT(pages.pageCount(), 5);
    const QString n = QString::number(pages.pageCount());
    EXPECT_TRUE(pages.pageTexts(0).contains(QStringLiteral("Daftar 420 rekening, jumlah %1").arg(formatNumber(total, QStringLiteral("#,##0.00")))));
    const QStringList last = pages.pageTexts(pages.pageCount() - 1);
    EXPECT_TRUE(last.contains(QStringLiteral("Total 420 / %1 s.d. 001.000420").arg(formatNumber(total, QStringLiteral("#,##0.00")))))
        << last.join(u'|').toStdString();
    EXPECT_TRUE(last.join(u'|').contains(QStringLiteral("Halaman %1 dari %1").arg(n))) << last.join(u'|').toStdString();
    EXPECT_TRUE(pages.pageTexts(1).join(u'|').contains(QStringLiteral("Hal 2/%1 isi ").arg(n)));
    EXPECT_TRUE(pages.pageTexts(0).contains(QStringLiteral("123,456,789,012,345.67")));
}

TEST(ReportStream, RowsOnDiskReadLikeRowsInMemory)
{
    EverythingOnDisk onDisk;
    DataTable t = loanRows(50);
    // A copy shares the rows written so far; rows added to either side stay
    // on that side.
    DataTable copy = t;
    copy.addRow({QStringLiteral("009"), QStringLiteral("01"), QStringLiteral("copy")});
    t.addRow({QStringLiteral("008"), QStringLiteral("02"), QStringLiteral("original")});
    ASSERT_EQ(t.rowCount(), 51);
    ASSERT_EQ(copy.rowCount(), 51);
    EXPECT_EQ(t.text(50, 2), QStringLiteral("original"));
    EXPECT_EQ(copy.text(50, 2), QStringLiteral("copy"));
    // A column added after rows were written: null on the rows before.
    const int note = t.addColumn(QStringLiteral("catatan"));
    t.addRow({QStringLiteral("008"), QStringLiteral("02"), QStringLiteral("x"), QVariant(), QVariant(), QVariant(), QVariant(),
              QStringLiteral("catatan baru")});
    EXPECT_TRUE(t.value(3, note).isNull());
    EXPECT_TRUE(t.value(50, note).isNull());
    EXPECT_EQ(t.value(51, note).toString(), QStringLiteral("catatan baru"));
    // Every cell of every kind, read backwards across the blocks.
    const DataTable inMemory = [] {
        zsheet::setRowMemoryBudget(qint64(1) << 30);
        const DataTable m = loanRows(50);
        zsheet::setRowMemoryBudget(0);
        return m;
    }();
    for (int r = 49; r >= 0; --r)
        for (int c = 0; c < inMemory.columnCount(); ++c) {
            EXPECT_EQ(t.value(r, c), inMemory.value(r, c)) << r << "," << c;
            EXPECT_EQ(copy.text(r, c), inMemory.text(r, c)) << r << "," << c;
        }
    // Projections (an export's columns) of rows on disk.
    const DataTable projected = t.project({QStringLiteral("saldo"), QStringLiteral("no_rekening")});
    ASSERT_EQ(projected.rowCount(), 52);
    EXPECT_EQ(projected.text(5, 0), QStringLiteral("123456789012345.67"));
    EXPECT_EQ(projected.text(49, 1), QStringLiteral("001.000050"));
}

TEST(ReportStream, RowsReadFromTheReportConnectionComeBackWhole)
{
    auto& db = ztest::testDb();
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.uji_alir (no_rekening VARCHAR(15), nama VARCHAR(60), tgl DATE, "
                           "waktu DATETIME, saldo DECIMAL(20,2), ke BIGINT, catatan TEXT)")
                .arg(DbName));
    db.exec(QStringLiteral("DELETE FROM %1.uji_alir").arg(DbName));
    db.exec(QStringLiteral("INSERT INTO %1.uji_alir WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                           "SELECT CONCAT('001.', LPAD(i, 6, '0')), IF(i % 7 = 0, NULL, CONCAT('Nasabah ', i)), "
                           "'2024-02-29' + INTERVAL i DAY, '2024-03-01 13:45:30' + INTERVAL i MINUTE, "
                           "IF(i % 50 = 1, 999999999999999.99, i * 1000.25 - 50000), i * 1000000007, REPEAT('x', i % 40) FROM n")
                .arg(DbName));
    const QString sql = QStringLiteral("SELECT * FROM %1.uji_alir ORDER BY no_rekening").arg(DbName);
    const DataTable inMemory = DataTable::fetch(dm_qln1->MyCon2, sql);
    EverythingOnDisk onDisk;
    int seen = 0;
    const DataTable fromDisk = DataTable::fetch(dm_qln1->MyCon2, sql, [&](int rows) { seen = rows; return true; }, 100);
    EXPECT_EQ(seen, 300);
    ASSERT_EQ(fromDisk.rowCount(), 300);
    ASSERT_EQ(fromDisk.columnCount(), inMemory.columnCount());
    for (int c = 0; c < inMemory.columnCount(); ++c) EXPECT_EQ(fromDisk.columns[c].kind, inMemory.columns[c].kind) << c;
    for (int r = 0; r < 300; ++r)
        for (int c = 0; c < inMemory.columnCount(); ++c)
            ASSERT_EQ(fromDisk.value(r, c), inMemory.value(r, c)) << r << "," << c;
    EXPECT_EQ(fromDisk.text(0, 4), QStringLiteral("999999999999999.99"));
    // A read the user stops ends with the cancel, the rows on disk dropped.
    EXPECT_THROW(DataTable::fetch(dm_qln1->MyCon2, sql, [](int) { return false; }, 10), zdb::DbError);
    db.exec(QStringLiteral("DROP TABLE %1.uji_alir").arg(DbName));
}

TEST(ReportStream, PagesOnDiskAreSharedByCopiesAndJoinedReports)
{
    EverythingOnDisk onDisk;
    ReportPages listing = engineFor(kShapes[0], loanRows(200)).render();
    const ReportPages recap = engineFor(kShapes[4], loanRows(30)).render();
    ASSERT_GT(listing.pageCount(), 3);
    const ReportPages alone = listing;  // a copy made before the recap joins
    listing.append(recap);
    ASSERT_EQ(listing.pageCount(), alone.pageCount() + recap.pageCount());
    EXPECT_EQ(listing.pageTexts(alone.pageCount()), recap.pageTexts(0));
    EXPECT_EQ(listing.pageTexts(1), alone.pageTexts(1));
    // The copy lives on after the list it was made from.
    const ReportPages kept = [&] { ReportPages c = listing; return c; }();
    listing = ReportPages();
    EXPECT_EQ(kept.pageTexts(kept.pageCount() - 1), recap.pageTexts(recap.pageCount() - 1));
    EXPECT_EQ(alone.pageCount(), kept.pageCount() - recap.pageCount());
}

namespace {

// The process may write no file beyond `bytes` while the guard lives, as a
// disk that has filled: writes past it are refused (EFBIG, not a signal).
struct DiskFullFrom {
    rlimit before{};
    void (*handler)(int) = nullptr;
    explicit DiskFullFrom(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~DiskFullFrom()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
};

// A table of `n` account numbers, and a listing of them, one a line.
DataTable accountRows(int n)
{
    DataTable rows;
    rows.addColumn(QStringLiteral("no_rekening"));
    for (int i = 0; i < n; ++i)
        rows.addRow({QStringLiteral("001.%1").arg(i, 6, 10, QChar(u'0'))});
    return rows;
}

ReportTemplate accountListing()
{
    return ReportTemplate::parse(R"X(<report name="P" dataset="data" paper="A4" margin-left="10" margin-top="10" margin-right="10" margin-bottom="10">
  <detail height="5"><field x="0" y="0" w="40" h="5" expr="no_rekening"/></detail>
</report>)X", QStringLiteral("p.zrpt"));
}

// The accounts of accountRows, each with a balance (i.25).
DataTable balanceRows(int n)
{
    DataTable rows;
    rows.addColumn(QStringLiteral("no_rekening"));
    rows.addColumn(QStringLiteral("saldo"), ColumnKind::Decimal);
    for (int i = 0; i < n; ++i)
        rows.addRow({QStringLiteral("001.%1").arg(i, 6, 10, QChar(u'0')), QStringLiteral("%1.25").arg(i)});
    return rows;
}

// The descriptors of this process open on a file in the temporary folder
// (as /proc/self/fd/N). The files may be unnamed, so they are told by
// their folder alone.
QStringList openTemporaryFiles()
{
    QStringList out;
    const QString temp = QDir::tempPath() + u'/';
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = ::readlink(fd.absoluteFilePath().toLocal8Bit().constData(), target, sizeof target - 1);
        struct stat st{};
        if (n > 0 && QString::fromLocal8Bit(target, int(n)).startsWith(temp) && ::stat(fd.absoluteFilePath().toLocal8Bit().constData(), &st) == 0 &&
            S_ISREG(st.st_mode))
            out << fd.absoluteFilePath();
    }
    return out;
}

}  // namespace

// A disk that refuses a write (full, or over a size limit) midway: every
// block handed an offset reads back as itself, while the disk is still
// full and after it has room again; the refused one and all after it are
// kept by their callers (-1), and none is written over another. Blocks
// smaller than the file's write buffer are the case that hid the refusal
// until the next block; a refused block left in that buffer made every
// read fail for as long as the disk stayed full.
TEST(ReportStream, ABlockTheDiskRefusesIsNeverReadBackAsAnother)
{
    for (const int size : {3000, 40000}) {
        SCOPED_TRACE(size);
        zsheet::SpillFile file(QStringLiteral("test"));
        std::vector<std::pair<qint64, QByteArray>> kept;
        int refused = 0;
        const auto readBack = [&](const char* when) {
            for (const auto& [at, block] : kept) {
                QByteArray back;
                EXPECT_NO_THROW(back = file.read(at, block.size())) << "the block at " << at << " " << when;
                EXPECT_EQ(back, block) << "the block at " << at << " " << when;
            }
        };
        {
            DiskFullFrom full(rlim_t(size) * 20 + rlim_t(size) / 2);
            for (int i = 0; i < 40; ++i) {
                const QByteArray block = QByteArray::number(i).repeated(size / QByteArray::number(i).size() + 1).left(size);
                const qint64 at = file.append(block);
                if (at < 0)
                    ++refused;
                else {
                    EXPECT_EQ(refused, 0) << "a block was written after one was refused";
                    kept.emplace_back(at, block);
                }
            }
            EXPECT_EQ(refused, 20);
            EXPECT_EQ(kept.size(), 20u);
            readBack("while the disk is full");
        }
        readBack("once the disk has room");
    }
}

// The same at the report's level: the disk fills a third of the way
// through a spilled report and stays full while the preview pages through
// it; then a page file that can no longer be read (cut short under the
// program) is a refusal of the print and of the PDF, with the reason, not
// an error escaping the print dialog.
TEST(ReportStream, PagesWrittenBeforeTheDiskFilledShowAndAnUnreadablePageRefusesThePrint)
{
    const DataTable rows = balanceRows(3000);
    const QByteArray layout = R"X(<report name="P" dataset="data" paper="A4" margin-left="10" margin-top="10" margin-right="10" margin-bottom="10">
  <detail height="5"><field x="0" y="0" w="40" h="5" expr="no_rekening"/><field x="40" y="0" w="40" h="5" expr="saldo"/></detail>
  <page-footer height="5"><field x="0" y="0" w="100" h="5" expr="'Hal ' &amp; PageNumber &amp; ' dari ' &amp; PageCount"/></page-footer>
</report>)X";
    ReportEngine engine(ReportTemplate::parse(layout, QStringLiteral("p.zrpt")));
    engine.addDataset(QStringLiteral("data"), rows);
    const ReportPages inMemory = engine.render();
    ASSERT_GT(inMemory.pageCount(), 50);
    const qint64 pagesBudget = setPageMemoryBudget(0);
    const auto restore = qScopeGuard([&] { setPageMemoryBudget(pagesBudget); });
    struct Sink : PageSink {
        ReportPages out;
        std::optional<DiskFullFrom> full;
        void addPage(const PageSetup& s, Page p) override
        {
            if (out.pageCount() == 20 && !full) full.emplace(30 * 1024);
            out.addPage(s, std::move(p));
        }
    } sink;
    engine.renderTo(sink);
    ASSERT_EQ(sink.out.pageCount(), inMemory.pageCount());
    ASSERT_TRUE(sink.full);
    for (int p = 0; p < inMemory.pageCount(); ++p) {
        QStringList got;
        EXPECT_NO_THROW(got = sink.out.pageTexts(p)) << "page " << p + 1 << " while the disk is full";
        EXPECT_EQ(got, inMemory.pageTexts(p)) << "page " << p + 1;
    }
    sink.full.reset();

    // The pages' file, the one temporary file open (the rows are in memory).
    const QStringList files = openTemporaryFiles();
    ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();
    ASSERT_EQ(::truncate(files.front().toLocal8Bit().constData(), 0), 0);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
    // Pages read long ago, no longer among the few kept at hand, so that the
    // print reads them from the file.
    QString error;
    bool printed = true;
    EXPECT_NO_THROW(printed = sink.out.print(printer, {1, 2, 3, 4}, 1, &error));
    EXPECT_FALSE(printed);
    EXPECT_EQ(error, QStringLiteral("a report's rows or pages could not be read back from their temporary file"));
    // The job is aborted: the page painted before the unreadable ones
    // reaches no paper (the teller would print the report again).
    const QString job = dir.filePath(QStringLiteral("print.pdf"));
    EXPECT_FALSE(QFileInfo::exists(job) && ztest::pdfPages(job) > 0) << ztest::pdfPages(job) << " pages went to the printer";
    // Nor is a PDF left, under a new name or over the file the user chose.
    const QString fresh = dir.filePath(QStringLiteral("p.pdf"));
    const QString kept = dir.filePath(QStringLiteral("kept.pdf"));
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the report saved yesterday");
    }
    for (const QString& path : {fresh, kept}) {
        error.clear();
        bool exported = true;
        EXPECT_NO_THROW(exported = sink.out.exportPdf(path, &error));
        EXPECT_FALSE(exported);
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(fresh));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the report saved yesterday"));
}

// Rows or pages on disk that can no longer be read back (their file cut
// short under the program): the workbook, XML workbook and CSV file of the
// rows are refused with the reason and leave no file, and the preview shows the reason where the
// page would be instead of raising out of its paint.
TEST(ReportStream, RowsOrAPageThatCannotBeReadBackAreARefusalNotARaise)
{
    QTemporaryDir dir;
    {
        EverythingOnDisk onDisk;
        const DataTable rows = accountRows(500);
        const QStringList files = openTemporaryFiles();
        ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();
        ASSERT_EQ(::truncate(files.front().toLocal8Bit().constData(), 0), 0);
        // The workbook, the XML workbook and the CSV file alike.
        const QVector<zsheet::SheetExport> sheet{{QStringLiteral("R"), {}, rows, true}};
        const std::vector<std::pair<QString, std::function<bool(const QString&, QString*)>>> exports{
            {QStringLiteral("rows.xlsx"), [&](const QString& path, QString* e) { return zsheet::writeXlsx(path, sheet, zsheet::ExportStyle(), e); }},
            {QStringLiteral("rows.xml"), [&](const QString& path, QString* e) { return zsheet::writeSpreadsheetXml(path, sheet, e); }},
            {QStringLiteral("rows.csv"), [&](const QString& path, QString* e) { return zsheet::writeCsv(path, rows, u',', true, e); }}};
        for (const auto& [name, write] : exports) {
            SCOPED_TRACE(name.toStdString());
            const QString path = dir.filePath(name);
            QString error;
            bool written = true;
            EXPECT_NO_THROW(written = write(path, &error));
            EXPECT_FALSE(written);
            EXPECT_EQ(error, QStringLiteral("a report's rows or pages could not be read back from their temporary file"));
            EXPECT_FALSE(QFileInfo::exists(path));
        }
    }
    const qint64 pagesBudget = setPageMemoryBudget(0);
    const auto restore = qScopeGuard([&] { setPageMemoryBudget(pagesBudget); });
    ReportEngine engine(accountListing());
    engine.addDataset(QStringLiteral("data"), accountRows(600));
    auto pages = std::make_shared<const ReportPages>(engine.render());
    ASSERT_GT(pages->pageCount(), 5);
    const QStringList files = openTemporaryFiles();
    ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();
    ASSERT_EQ(::truncate(files.front().toLocal8Bit().constData(), 0), 0);
    PageView view;
    view.setPages(pages);
    view.showPage(pages->pageCount());
    QPixmap shown;
    EXPECT_NO_THROW(shown = view.grab());
    EXPECT_FALSE(shown.isNull());
}

// The disk fills during a workbook export of rows on disk: refused, with a
// reason the teller can act on, nothing left beside the file, a file that
// was there unchanged; with room again the same rows export whole.
TEST(ReportStream, AWorkbookTheDiskCannotHoldIsRefusedAndLeavesNothing)
{
    EverythingOnDisk onDisk;
    const DataTable rows = balanceRows(20000);
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("new.xlsx"));
    const QString kept = dir.filePath(QStringLiteral("kept.xlsx"));
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("yesterday's export");
    }
    const QVector<zsheet::SheetExport> sheet{{QStringLiteral("D"), {QStringLiteral("BPR")}, rows, true}};
    QString errorFresh, errorKept;
    bool okFresh = true, okKept = true;
    {
        DiskFullFrom full(64 * 1024);
        okFresh = zsheet::writeXlsx(fresh, sheet, zsheet::ExportStyle(), &errorFresh);
        okKept = zsheet::writeXlsx(kept, sheet, zsheet::ExportStyle(), &errorKept);
    }
    EXPECT_FALSE(okFresh);
    EXPECT_FALSE(okKept);
    EXPECT_EQ(errorFresh, QStringLiteral("%1 could not be written whole (no room left on its disk)").arg(fresh));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("yesterday's export"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.xlsx")});
    QString error;
    ASSERT_TRUE(zsheet::writeXlsx(fresh, sheet, zsheet::ExportStyle(), &error)) << error.toStdString();
}

// The disk fills while a PDF is written (from pages held in memory, and by
// the engine as it lays the pages out): a refusal with its reason, not
// "saved" with a cut file that the preview would then open or mail.
TEST(ReportStream, APdfTheDiskCannotHoldIsRefused)
{
    const DataTable rows = balanceRows(3000);
    ReportEngine engine(ReportTemplate::parse(R"X(<report name="P" dataset="data" paper="A4" margin-left="10" margin-top="10" margin-right="10" margin-bottom="10">
  <detail height="5"><field x="0" y="0" w="40" h="5" expr="no_rekening"/><field x="40" y="0" w="40" h="5" expr="saldo"/></detail>
</report>)X", QStringLiteral("p.zrpt")));
    engine.addDataset(QStringLiteral("data"), rows);
    const ReportPages pages = engine.render();
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.pdf"));
    const QString b = dir.filePath(QStringLiteral("b.pdf"));
    QString errorPages, errorEngine;
    bool fromPages = true, fromEngine = true;
    {
        DiskFullFrom full(16 * 1024);
        fromPages = pages.exportPdf(a, &errorPages);
        fromEngine = engine.exportPdf(b, &errorEngine);
    }
    EXPECT_FALSE(fromPages) << QFileInfo(a).size() << " bytes";
    EXPECT_FALSE(errorPages.isEmpty());
    EXPECT_FALSE(fromEngine) << QFileInfo(b).size() << " bytes";
    EXPECT_FALSE(errorEngine.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(b));
    // With room again the same PDFs are written whole.
    EXPECT_TRUE(pages.exportPdf(a, &errorPages)) << errorPages.toStdString();
    EXPECT_EQ(ztest::pdfPages(a), pages.pageCount());
}

// Rows spilled to disk that can no longer be read back when the engine lays
// the report out straight into a PDF or onto a printer (no pages rendered
// before): a refusal with its reason, not an error raised out of the
// export, and the file the user had chosen stays as it was.
TEST(ReportStream, RowsThatCannotBeReadBackRefuseTheEnginesPdfAndPrint)
{
    EverythingOnDisk onDisk;
    ReportEngine engine(accountListing());
    engine.addDataset(QStringLiteral("data"), accountRows(600));
    const QStringList files = openTemporaryFiles();
    ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();
    ASSERT_EQ(::truncate(files.front().toLocal8Bit().constData(), 0), 0);
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.pdf"));
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the report saved yesterday");
    }
    QString error;
    bool written = true;
    EXPECT_NO_THROW(written = engine.exportPdf(kept, &error));
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the report saved yesterday"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.pdf")});

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
    QString printError;
    bool printed = true;
    EXPECT_NO_THROW(printed = engine.print(printer, {1, 2}, 1, &printError));
    EXPECT_FALSE(printed);
    EXPECT_FALSE(printError.isEmpty());
}

// A long PDF written through the file beside the one named: every page is
// there, the file takes its name whole, and no file is left beside it.
TEST(ReportStream, APdfOfManyPagesIsWrittenWhole)
{
    ReportEngine engine(accountListing());
    engine.addDataset(QStringLiteral("data"), accountRows(30000));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    QString error;
    ASSERT_TRUE(engine.exportPdf(path, &error)) << error.toStdString();
    const int expected = engine.render().pageCount();
    EXPECT_GT(expected, 400);
    EXPECT_EQ(ztest::pdfPages(path), expected);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("long.pdf")});
    // A folder that cannot be written (a file stands where it would be).
    QString refused;
    EXPECT_FALSE(engine.exportPdf(dir.filePath(QStringLiteral("long.pdf/inner.pdf")), &refused));
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_EQ(ztest::pdfPages(path), expected);
}
