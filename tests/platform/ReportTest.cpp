// Goal: report templates are read strictly (a fault names its line), values
// are written with their formats to the cent, and the engine lays bands out
// into the pages a reader expects: group headers and footers with exact
// totals, running totals, page breaks where a band no longer fits, groups on
// a new page, growing bands, page numbers "of N", and the same pages in a PDF
// and on a printer. Method: small inline templates over hand-made rows whose
// pages and totals were worked out by hand; PDFs read back with poppler.
#include "platform/report/ReportEngine.h"

#include "tests/platform/PdfText.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failure messages.
#include "tests/support/Printers.h"

using namespace zrep;

namespace {

QString sourceDir() { return QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")); }

// A template with every band. A4 portrait, margins 10: the body runs from
// 10 to 287 mm; the page footer takes the last 10, so bands end by 277.
QByteArray groupedTemplate(bool newPageGroups)
{
    return QStringLiteral(R"X(<report name="Uji" description="Uji kelompok" dataset="data" paper="A4"
        margin-left="10" margin-top="10" margin-right="10" margin-bottom="10">
  <parameter name="cJudul" default="Judul Bawaan"/>
  <group name="kel" key="kelompok" new-page="%1"/>
  <title height="20"><field x="0" y="0" w="190" h="10" expr="'Judul: ' &amp; $cJudul"/></title>
  <page-header height="10"><label x="0" y="0" w="190" h="10" text="Kepala Halaman"/></page-header>
  <group-header group="kel" height="10">
    <field x="0" y="0" w="190" h="10" expr="'Kelompok ' &amp; kelompok &amp; ' isi ' &amp; count()"/>
  </group-header>
  <detail height="10">
    <field x="0" y="0" w="190" h="10"
           expr="'Baris ' &amp; RecordNumber &amp; ' no ' &amp; RowNumber &amp; ' berjalan ' &amp; format(sum(nilai), '#,##0.00')"/>
  </detail>
  <group-footer group="kel" height="10">
    <field x="0" y="0" w="190" h="10"
           expr="'Jumlah ' &amp; kelompok &amp; ': ' &amp; count() &amp; ' / ' &amp; format(sum(nilai), '#,##0.00')"/>
  </group-footer>
  <summary height="10">
    <field x="0" y="0" w="190" h="10" expr="'Total: ' &amp; count() &amp; ' / ' &amp; format(sum(nilai), '#,##0.00')"/>
  </summary>
  <page-footer height="10">
    <field x="0" y="0" w="190" h="10" expr="'Hal ' &amp; PageNumber &amp; '/' &amp; PageCount &amp; ' isi ' &amp; count()"/>
  </page-footer>
</report>)X")
        .arg(newPageGroups ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

// Rows 1..30 in group A and 31..35 in group B; nilai of row i is i * 100 + 0.10,
// as DECIMAL text, the way the server sends it.
zsheet::DataTable groupedRows()
{
    zsheet::DataTable t;
    t.addColumn(QStringLiteral("kelompok"));
    t.addColumn(QStringLiteral("nilai"), zsheet::ColumnKind::Decimal);
    for (int i = 1; i <= 35; ++i)
        t.addRow({i <= 30 ? QStringLiteral("A") : QStringLiteral("B"), QStringLiteral("%1.10").arg(i * 100)});
    return t;
}

ReportPages renderGrouped(bool newPageGroups)
{
    ReportEngine engine(ReportTemplate::parse(groupedTemplate(newPageGroups), QStringLiteral("uji.zrpt")));
    engine.addDataset(QStringLiteral("data"), groupedRows());
    return engine.render();
}

QStringList rowsOn(const ReportPages& pages, int index)
{
    QStringList rows;
    for (const QString& t : pages.pageTexts(index))
        if (t.startsWith(QStringLiteral("Baris "))) rows << t.section(u' ', 1, 1);
    return rows;
}

}  // namespace

TEST(ReportTemplate, WorkedExampleLoads)
{
    const ReportTemplate t = ReportTemplate::load(sourceDir() + QStringLiteral("/Report/ContohDaftarPerkiraan.zrpt"));
    EXPECT_EQ(t.name, QStringLiteral("ContohDaftarPerkiraan"));
    EXPECT_EQ(t.dataset, QStringLiteral("perkiraan"));
    EXPECT_EQ(t.page.paper, QStringLiteral("A4"));
    EXPECT_DOUBLE_EQ(t.page.body().width(), 185.0);
    ASSERT_EQ(t.groups.size(), 1);
    EXPECT_EQ(t.groups[0].name, QStringLiteral("jenis"));
    for (BandType b : {BandType::Title, BandType::PageHeader, BandType::Detail, BandType::Summary, BandType::PageFooter})
        EXPECT_NE(t.band(b), nullptr);
    EXPECT_NE(t.band(BandType::GroupFooter, QStringLiteral("jenis")), nullptr);
    ASSERT_NE(t.parameter(QStringLiteral("cJudul")), nullptr);
    EXPECT_EQ(t.parameter(QStringLiteral("cJudul"))->defaultValue, QStringLiteral("DAFTAR PERKIRAAN"));
}

// Each fault is refused with the line it is on, so a template author finds it.
TEST(ReportTemplate, FaultsAreRefusedWithTheirLine)
{
    struct Case {
        const char* name;
        const char* body;     // inside <report name="x">, starting on line 2
        const char* message;  // part of the error
        int line;
    };
    const Case cases[] = {
        {"unknownElement", "<chart/>", "unknown element <chart>", 2},
        {"unknownAttribute", "<detail height=\"5\" colour=\"red\"/>", "no attribute \"colour\"", 2},
        {"undeclaredParameter", "<detail height=\"5\">\n<field x=\"0\" y=\"0\" w=\"10\" h=\"5\" expr=\"$cJudl\"/></detail>",
         "parameter $cJudl is not declared", 3},
        {"badExpression", "<detail height=\"5\">\n<field x=\"0\" y=\"0\" w=\"10\" h=\"5\" expr=\"sum(a\"/></detail>",
         "\")\" expected", 3},
        {"unknownFunction", "<detail height=\"5\"><field x=\"0\" y=\"0\" w=\"10\" h=\"5\" expr=\"avg(a)\"/></detail>",
         "unknown function avg()", 2},
        {"totalInTotal", "<detail height=\"5\"><field x=\"0\" y=\"0\" w=\"10\" h=\"5\" expr=\"sum(count())\"/></detail>",
         "a total inside a total", 2},
        {"undeclaredGroup", "<group-footer group=\"kel\" height=\"5\"/>", "group \"kel\" is not declared", 2},
        {"beyondWidth", "<detail height=\"5\">\n\n<label x=\"150\" y=\"0\" w=\"50\" h=\"5\" text=\"x\"/></detail>",
         "beyond the printable width of 190 mm", 4},
        {"bandTwice", "<detail height=\"5\"/>\n<detail height=\"5\"/>", "<detail> appears twice", 3},
        {"noHeight", "<summary/>", "needs \"height\"", 2},
        {"badBorder", "<detail height=\"5\"><label x=\"0\" y=\"0\" w=\"5\" h=\"5\" border=\"X\"/></detail>", "border is", 2},
        {"subListWithoutDataset", "<sub-list><row height=\"5\"/></sub-list>", "<sub-list> needs a dataset", 2},
        {"subListWithoutRow", "<sub-list dataset=\"j\">\n<header height=\"5\"/>\n</sub-list>", "needs a <row>", 2},
        {"subListUnknownPart", "<sub-list dataset=\"j\">\n<detail height=\"5\"/></sub-list>",
         "unknown element <detail> in a sub-list", 3},
        {"subListRowTwice", "<sub-list dataset=\"j\">\n<row height=\"5\"/>\n<row height=\"5\"/></sub-list>",
         "<row> appears twice", 4},
        {"subListUndeclaredParameter",
         "<sub-list dataset=\"j\">\n<row height=\"5\"><field x=\"0\" y=\"0\" w=\"10\" h=\"5\" expr=\"$x\"/></row></sub-list>",
         "parameter $x is not declared", 3},
    };
    for (const Case& c : cases) {
        const QByteArray xml = QByteArray("<report name=\"x\">\n") + c.body + "\n</report>";
        try {
            ReportTemplate::parse(xml, QStringLiteral("x.zrpt"));
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.name << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("x.zrpt line %1:").arg(c.line)))
                << c.name << ": " << e.message().toStdString();
        }
    }
    EXPECT_THROW(ReportTemplate::parse("<report name=\"x\" paper=\"A3\"/>"), ReportError);
    EXPECT_THROW(ReportTemplate::parse("<laporan/>"), ReportError);
    EXPECT_THROW(ReportTemplate::load(QStringLiteral("/nonexistent/x.zrpt")), ReportError);
}

TEST(ReportValue, NumberFormats)
{
    struct Case { const char* value; const char* format; const char* expected; };
    const Case cases[] = {
        {"1234567.891", "#,##0.00", "1,234,567.89"},
        {"1234567.895", "#,##0.00", "1,234,567.90"},  // half-up at the cent
        {"-1234.5", "#,##0.00", "-1,234.50"},
        {"-1234.5", "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {"1234.5", "#,##0.00;(#,##0.00)", "1,234.50"},
        {"-0.004", "#,##0.00", "0.00"},                // no "-0.00"
        {"2.25", "0.0", "2.3"},
        {"1500000", "Rp #,##0", "Rp 1,500,000"},
        {"12.3456", "#,##0.0000", "12.3456"},
        {"7", "0", "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(*Amount::parse(QString::fromLatin1(c.value)), QString::fromLatin1(c.format)),
                  QString::fromLatin1(c.expected))
            << c.value << " " << c.format;
    // Text from a DECIMAL column is a number for a number format; other text stays.
    EXPECT_EQ(formatValue(Value::ofText(QStringLiteral("1500.5")), QStringLiteral("#,##0.00")), QStringLiteral("1,500.50"));
    EXPECT_EQ(formatValue(Value::ofText(QStringLiteral("0101")), QString()), QStringLiteral("0101"));
    EXPECT_EQ(formatValue(Value::ofDate(QDate(2024, 2, 5)), QStringLiteral("dd-MM-yyyy")), QStringLiteral("05-02-2024"));
    EXPECT_EQ(Value::ofDate(QDate(2024, 2, 5)).toText(), QStringLiteral("05/02/2024"));
    EXPECT_EQ(Value::ofNumber(*Amount::parse(u"1234.5000")).toText(), QStringLiteral("1234.5"));
}

namespace {
// One row of values and a parameter, for expressions on their own.
struct RowScope : Scope {
    QHash<QString, Value> columns;
    Value parameter(const QString& name) const override
    {
        return name == u"cJudul" ? Value::ofText(QStringLiteral("Neraca")) : Value();
    }
    Value column(const QString&, const QString& name, int) const override
    {
        if (!columns.contains(name)) throw ReportError(QStringLiteral("no column ") + name);
        return columns.value(name);
    }
    Value variable(const QString&) const override { return Value::ofNumber(Amount::fromInt(3)); }
    int currentRow() const override { return 0; }
    std::pair<int, int> totalRange() const override { return {0, 1}; }
};
}  // namespace

TEST(ReportExpression, Evaluates)
{
    RowScope s;
    s.columns.insert(QStringLiteral("debet"), Value::ofText(QStringLiteral("100.50")));   // DECIMAL as text
    s.columns.insert(QStringLiteral("kredit"), Value::ofText(QStringLiteral("20.25")));
    s.columns.insert(QStringLiteral("dk"), Value::ofText(QStringLiteral("K")));
    s.columns.insert(QStringLiteral("kosong"), Value());
    s.columns.insert(QStringLiteral("nama"), Value::ofText(QStringLiteral("Kas")));
    struct Case { const char* expr; const char* expected; };
    const Case cases[] = {
        {"debet - kredit", "80.25"},
        {"debet + kredit * 2", "141"},
        {"if(dk = 'K', kredit - debet, debet - kredit)", "-80.25"},
        {"debet + kosong", "100.5"},                   // null counts 0
        {"debet / 0", ""},                              // no ratio of nothing
        {"debet / 3", "33.5"},
        {"'Rp ' & format(debet, '#,##0.00')", "Rp 100.50"},
        {"upper(nama) & '-' & lower('AB') & trim('  x ')", "KAS-abx"},
        {"$cJudul & ' hal ' & PageNumber", "Neraca hal 3"},
        {"debet > 100 and not (dk = 'D')", "1"},
        {"'010' = '10'", "0"},                          // two texts compare as texts
        {"debet = 100.5", "1"},                         // a number on one side compares numbers
        {"-(debet)", "-100.5"},
        {"'it''s'", "it's"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expression::parse(QString::fromLatin1(c.expr)).evaluate(s).toText(), QString::fromLatin1(c.expected))
            << c.expr;
    // Text where a number is needed, and a missing column, are faults of the report.
    EXPECT_THROW(Expression::parse(QStringLiteral("nama + 1")).evaluate(s), ReportError);
    EXPECT_THROW(Expression::parse(QStringLiteral("saldo")).evaluate(s), ReportError);
    EXPECT_THROW(Expression::parse(QStringLiteral("'open")), ReportError);
    EXPECT_THROW(Expression::parse(QStringLiteral("1 +")), ReportError);
    EXPECT_EQ(Expression::parse(QStringLiteral("$a & $b & $a")).parameterNames(), (QStringList{"a", "b"}));
}

// 35 rows: group A rows 1..30, group B rows 31..35. Page 1: title 10..30,
// page header 30..40, header A 40..50, rows at 50..260 (22 rows; row 23 would
// end at 280 > 277). Page 2: page header 10..20, rows 23..30 up to 100,
// footer A, header B, rows 31..35, footer B, summary: 190, on the page.
TEST(ReportEngine, GroupsTotalsAndPageBreaks)
{
    const ReportPages pages = renderGrouped(false);
    ASSERT_EQ(pages.pageCount(), 2);
    const QStringList p1 = pages.pageTexts(0);
    const QStringList p2 = pages.pageTexts(1);

    EXPECT_EQ(p1.first(), QStringLiteral("Judul: Judul Bawaan"));  // the parameter's default
    EXPECT_EQ(p1[1], QStringLiteral("Kepala Halaman"));
    EXPECT_EQ(p1[2], QStringLiteral("Kelompok A isi 30"));          // header totals cover the whole group
    EXPECT_EQ(rowsOn(pages, 0).size(), 22);
    EXPECT_EQ(rowsOn(pages, 0).last(), QStringLiteral("22"));
    EXPECT_FALSE(p2.join(u'|').contains(QStringLiteral("Judul:")));  // the title only once
    EXPECT_EQ(p2.first(), QStringLiteral("Kepala Halaman"));
    EXPECT_EQ(rowsOn(pages, 1).first(), QStringLiteral("23"));
    EXPECT_EQ(rowsOn(pages, 1).size(), 13);

    // 100 * (1 + ... + 30) + 30 * 0.10 = 46,503.00; 100 * (31 + ... + 35) + 0.50 = 16,500.50.
    EXPECT_TRUE(p2.contains(QStringLiteral("Jumlah A: 30 / 46,503.00")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Jumlah B: 5 / 16,500.50")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Total: 35 / 63,003.50")));
    // The running total restarts in each group: row 33 is the third of B.
    EXPECT_TRUE(p2.contains(QStringLiteral("Baris 33 no 3 berjalan 9,600.30")));
    // Page footers: the page count and the rows printed on each page.
    EXPECT_EQ(p1.last(), QStringLiteral("Hal 1/2 isi 22"));
    EXPECT_EQ(p2.last(), QStringLiteral("Hal 2/2 isi 13"));

    // The footer sits at the bottom of the body, whatever is above it.
    const PageItem& footer = pages.pages[1].items.last();
    EXPECT_DOUBLE_EQ(footer.rect.top(), 277.0);
    EXPECT_DOUBLE_EQ(footer.rect.left(), 10.0);
}

// Two reports printed as one document (a listing of two pages and a recap
// page behind it): the recap's page is the third of three, the listing's
// pages say so too, and the rows' own footers keep their counts.
TEST(ReportEngine, ReportsOfOneDocumentNumberTheirPagesTogether)
{
    ReportEngine listing(ReportTemplate::parse(groupedTemplate(false), QStringLiteral("uji.zrpt")));
    listing.addDataset(QStringLiteral("data"), groupedRows());
    ReportEngine recap = listing;
    zsheet::DataTable few;
    few.addColumn(QStringLiteral("kelompok"));
    few.addColumn(QStringLiteral("nilai"), zsheet::ColumnKind::Decimal);
    few.addRow({QStringLiteral("A"), QStringLiteral("1.00")});
    recap.addDataset(QStringLiteral("data"), few);
    ASSERT_EQ(listing.countPages(), 2);
    ASSERT_EQ(recap.countPages(), 1);
    listing.setPageNumbering(1, 3);
    recap.setPageNumbering(3, 3);
    ReportPages pages = listing.render();
    pages.append(recap.render());
    ASSERT_EQ(pages.pageCount(), 3);
    EXPECT_EQ(pages.pageTexts(0).last(), QStringLiteral("Hal 1/3 isi 22"));
    EXPECT_EQ(pages.pageTexts(1).last(), QStringLiteral("Hal 2/3 isi 13"));
    EXPECT_EQ(pages.pageTexts(2).last(), QStringLiteral("Hal 3/3 isi 1"));
}

TEST(ReportEngine, GroupOnNewPage)
{
    const ReportPages pages = renderGrouped(true);
    ASSERT_EQ(pages.pageCount(), 3);
    const QStringList p3 = pages.pageTexts(2);
    EXPECT_EQ(p3[0], QStringLiteral("Kepala Halaman"));
    EXPECT_EQ(p3[1], QStringLiteral("Kelompok B isi 5"));
    EXPECT_TRUE(pages.pageTexts(1).contains(QStringLiteral("Jumlah A: 30 / 46,503.00")));
    EXPECT_EQ(pages.pageTexts(0).last(), QStringLiteral("Hal 1/3 isi 22"));
}

TEST(ReportEngine, WrappedTextGrowsItsBand)
{
    const QByteArray xml = R"X(<report name="w" dataset="d">
  <detail height="5">
    <field x="0" y="0" w="30" h="5" expr="nama" wrap="true" border="all"/>
    <field x="30" y="0" w="20" h="5" expr="kode" border="all"/>
  </detail>
</report>)X";
    zsheet::DataTable t;
    t.addColumn(QStringLiteral("nama"));
    t.addColumn(QStringLiteral("kode"));
    t.addRow({QStringLiteral("Pendapatan bunga kredit modal kerja usaha mikro kecil dan menengah"), QStringLiteral("401")});
    t.addRow({QStringLiteral("Kas"), QStringLiteral("101")});
    ReportEngine engine(ReportTemplate::parse(xml));
    engine.addDataset(QStringLiteral("d"), t);
    const ReportPages pages = engine.render();
    ASSERT_EQ(pages.pageCount(), 1);
    const auto& items = pages.pages[0].items;
    ASSERT_EQ(items.size(), 4);
    const double grown = items[0].rect.height();
    EXPECT_GT(grown, 5.0);                                     // more than one line
    EXPECT_DOUBLE_EQ(items[1].rect.height(), grown);           // the neighbour cell keeps the row closed
    EXPECT_DOUBLE_EQ(items[2].rect.top(), items[0].rect.top() + grown);  // the next row starts below
    EXPECT_DOUBLE_EQ(items[2].rect.height(), 5.0);
}

TEST(ReportEngine, DataFaultsAreReported)
{
    const QByteArray xml = R"X(<report name="f" dataset="d">
  <detail height="5"><field x="0" y="0" w="30" h="5" expr="saldo"/></detail>
</report>)X";
    zsheet::DataTable t;
    t.addColumn(QStringLiteral("nama"));
    t.addRow({QStringLiteral("Kas")});
    ReportEngine engine(ReportTemplate::parse(xml));
    EXPECT_THROW(engine.render(), ReportError);  // data set "d" not given
    engine.addDataset(QStringLiteral("d"), t);
    try {
        engine.render();
        ADD_FAILURE() << "a missing column rendered";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("line 2"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("no column saldo"))) << e.message().toStdString();
    }
    QString error;
    EXPECT_FALSE(engine.exportPdf(QDir::temp().filePath(QStringLiteral("never.pdf")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("saldo")));
}

// Goal: a report that meets a stored figure it cannot add says so, naming
// the column, the figure and the limit, not "line 63: expression
// "sum(debet)": sum needs a number"; nor does it print a total past the
// limit. The figure itself still prints in its row. Method: a journal
// listing's template over rows as the server sends DECIMAL(20,2) text, one
// beyond the money type (a DECIMAL(20,2) holds three more digits), then two
// each within it whose total is not.
TEST(ReportEngine, AStoredFigureItCannotAddIsNamedWithTheLimit)
{
    const QByteArray xml = R"X(<report name="j" dataset="d">
  <detail height="5"><field x="0" y="0" w="60" h="5" expr="debet" format="#,##0.00"/></detail>
  <summary height="5"><field x="0" y="0" w="60" h="5" expr="sum(debet)" format="#,##0.00"/></summary>
</report>)X";
    struct Case {
        const char* name;
        QStringList debet;
        const char* error;
    };
    const Case cases[] = {
        {"beyondTheMoneyType",
         {QStringLiteral("1.00"), QStringLiteral("987654321098765.43")},
         "Laporan tidak dapat menjumlahkan debet: jumlah tersimpan 987,654,321,098,765.43 melebihi jumlah terbesar yang dapat "
         "dihitung program (922,337,203,685,477.58)...!"},
        {"totalBeyondIt",
         {QStringLiteral("900000000000000.00"), QStringLiteral("900000000000000.00")},
         "Laporan tidak dapat menjumlahkan debet: jumlahnya melebihi jumlah terbesar yang dapat dihitung program "
         "(922,337,203,685,477.58)...!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zsheet::DataTable t;
        t.addColumn(QStringLiteral("debet"), zsheet::ColumnKind::Decimal);
        for (const QString& d : c.debet)
            t.addRow({d});
        ReportEngine engine(ReportTemplate::parse(xml));
        engine.addDataset(QStringLiteral("d"), t);
        try {
            engine.render();
            ADD_FAILURE() << "a total past the money type printed";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.error));
        }
        QString error;
        EXPECT_FALSE(engine.exportPdf(QDir::temp().filePath(QStringLiteral("never.pdf")), &error));
        EXPECT_EQ(error, QString::fromUtf8(c.error));
    }
}

TEST(ReportEngine, OtherDatasetsAndEmptyData)
{
    const QByteArray xml = R"X(<report name="o" dataset="baris">
  <title height="10"><field x="0" y="0" w="100" h="10" expr="'Kantor ' &amp; kantor.nama_kantor"/></title>
  <detail height="5"><field x="0" y="0" w="30" h="5" expr="nama"/></detail>
  <summary height="5"><field x="0" y="0" w="100" h="5" expr="'Total ' &amp; count() &amp; ' ' &amp; sum(nilai)"/></summary>
</report>)X";
    zsheet::DataTable office;
    office.addColumn(QStringLiteral("nama_kantor"));
    office.addRow({QStringLiteral("Pusat")});
    zsheet::DataTable rows;
    rows.addColumn(QStringLiteral("nama"));
    rows.addColumn(QStringLiteral("nilai"));
    ReportEngine engine(ReportTemplate::parse(xml));
    engine.addDataset(QStringLiteral("Kantor"), office);  // names match without regard to case
    engine.addDataset(QStringLiteral("baris"), rows);
    const ReportPages pages = engine.render();
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(pages.pageTexts(0), (QStringList{"Kantor Pusat", "Total 0 0"}));
}

TEST(ReportEngine, BandsLeftOutByTheirConditionTakeNoRoom)
{
    const QByteArray xml = R"X(<report name="p" dataset="d">
  <parameter name="flg"/>
  <title height="10" print-if="$flg = 'Y'"><label x="0" y="0" w="50" h="10" text="Rincian"/></title>
  <detail height="5" print-if="nilai &lt;&gt; 0"><field x="0" y="0" w="30" h="5" expr="nama"/></detail>
  <summary height="5"><field x="0" y="0" w="100" h="5" expr="'Total ' &amp; count()"/></summary>
</report>)X";
    zsheet::DataTable t;
    t.addColumn(QStringLiteral("nama"));
    t.addColumn(QStringLiteral("nilai"));
    t.addRow({QStringLiteral("Kas"), QStringLiteral("10.00")});
    t.addRow({QStringLiteral("Bank"), QStringLiteral("0.00")});
    t.addRow({QStringLiteral("Giro"), QStringLiteral("5")});
    ReportEngine engine(ReportTemplate::parse(xml));
    engine.addDataset(QStringLiteral("d"), t);
    for (const char* flg : {"Y", "N"}) {
        engine.setParameter(QStringLiteral("flg"), QString::fromLatin1(flg));
        const ReportPages pages = engine.render();
        ASSERT_EQ(pages.pageCount(), 1);
        const bool shown = QByteArray(flg) == "Y";
        const QStringList expected = shown ? QStringList{"Rincian", "Kas", "Giro", "Total 3"}
                                           : QStringList{"Kas", "Giro", "Total 3"};
        EXPECT_EQ(pages.pageTexts(0), expected) << flg;
        // The rows move up by the title's height when it is left out, and
        // the row left out leaves no gap.
        const auto& items = pages.pages[0].items;
        const double top = items[shown ? 1 : 0].rect.top();
        EXPECT_DOUBLE_EQ(top, shown ? 20.0 : 10.0) << flg;
        EXPECT_DOUBLE_EQ(items[shown ? 2 : 1].rect.top(), top + 5.0) << flg;
    }
    // The condition's parameters are checked like any other.
    EXPECT_THROW(ReportTemplate::parse(R"X(<report name="q"><title height="5" print-if="$nope = 1"/></report>)X"),
                 ReportError);
}

// Goal: a document lists the rows of further data sets inside its layout
// (an agreement's instalment schedule and collateral after its own values):
// each sub-list prints its header, every row and its footer in the order the
// template writes them, between the detail rows and the summary; its columns,
// totals and row numbers are its own rows', other data sets still read their
// first row; a list runs onto the next page with the page bands intact; an
// empty data set prints nothing of its list, and one not given is a fault.
// Method: an inline template over hand-made rows; texts and tops compared.
TEST(ReportEngine, SubListsPrintTheRowsOfFurtherDatasets)
{
    const QByteArray xml = R"X(<report name="s" dataset="nilai" margin-top="10" margin-bottom="10">
  <parameter name="cJudul"/>
  <title height="10"><field x="0" y="0" w="100" h="10" expr="$cJudul &amp; ' ' &amp; pinjaman.no_rekening"/></title>
  <page-header height="5"><field x="0" y="0" w="100" h="5" expr="'Kepala ' &amp; nama"/></page-header>
  <detail height="5"><field x="0" y="0" w="100" h="5" expr="nama &amp; ': ' &amp; isi"/></detail>
  <sub-list dataset="jadwal">
    <header height="5"><field x="0" y="0" w="100" h="5" expr="'Jadwal ' &amp; count() &amp; ' angsuran'"/></header>
    <row height="5">
      <field x="0" y="0" w="150" h="5"
             expr="RowNumber &amp; '. ' &amp; jadwal.tgl &amp; ' ' &amp; format(pokok, '#,##0.00') &amp; ' / ' &amp; format(sum(pokok), '#,##0.00') &amp; ' ' &amp; pinjaman.no_rekening"/>
    </row>
    <footer height="5"><field x="0" y="0" w="100" h="5" expr="'Jumlah ' &amp; format(sum(pokok), '#,##0.00') &amp; ' s/d ' &amp; tgl"/></footer>
  </sub-list>
  <sub-list dataset="kosong">
    <header height="5"><label x="0" y="0" w="100" h="5" text="Tidak tercetak"/></header>
    <row height="5"><field x="0" y="0" w="100" h="5" expr="uraian"/></row>
  </sub-list>
  <sub-list dataset="Agunan" print-if="$cJudul &lt;&gt; 'TANPA AGUNAN'">
    <row height="5"><field x="0" y="0" w="100" h="5" expr="'Agunan ' &amp; RowNumber &amp; ': ' &amp; uraian"/></row>
  </sub-list>
  <summary height="5"><field x="0" y="0" w="100" h="5" expr="'Akhir ' &amp; count()"/></summary>
  <page-footer height="5"><field x="0" y="0" w="100" h="5" expr="'Hal ' &amp; PageNumber &amp; '/' &amp; PageCount"/></page-footer>
</report>)X";

    auto table = [](const QStringList& columns, const QVector<QStringList>& rows) {
        zsheet::DataTable t;
        for (const QString& c : columns) t.addColumn(c);
        for (const QStringList& r : rows) t.addRow(QVector<QVariant>(r.cbegin(), r.cend()));
        return t;
    };
    // Schedule of n instalments, principal i * 1,000,000.50 each.
    auto schedule = [&](int n) {
        QVector<QStringList> rows;
        for (int i = 1; i <= n; ++i)
            rows << QStringList{QStringLiteral("%1-01-2027").arg(i, 2, 10, QLatin1Char('0')), QString::number(i) + QStringLiteral("000000.50")};
        return table({QStringLiteral("tgl"), QStringLiteral("pokok")}, rows);
    };
    auto render = [&](int instalments, const QString& title) {
        ReportEngine engine(ReportTemplate::parse(xml));
        engine.setParameter(QStringLiteral("cJudul"), title);
        engine.addDataset(QStringLiteral("nilai"), table({QStringLiteral("nama"), QStringLiteral("isi")},
                                                         {{QStringLiteral("plafon"), QStringLiteral("3,000,001.50")},
                                                          {QStringLiteral("tenor"), QStringLiteral("3")}}));
        engine.addDataset(QStringLiteral("pinjaman"), table({QStringLiteral("no_rekening")}, {{QStringLiteral("01.30.000123")}}));
        engine.addDataset(QStringLiteral("jadwal"), schedule(instalments));
        engine.addDataset(QStringLiteral("kosong"), table({QStringLiteral("uraian")}, {}));
        engine.addDataset(QStringLiteral("agunan"), table({QStringLiteral("uraian")}, {{QStringLiteral("BPKB B 1234 XY")},
                                                                                        {QStringLiteral("SHM No. 77")}}));
        return engine.render();
    };

    const ReportPages pages = render(3, QStringLiteral("SPK"));
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(pages.pageTexts(0),
              (QStringList{"SPK 01.30.000123", "Kepala plafon", "plafon: 3,000,001.50", "tenor: 3", "Jadwal 3 angsuran",
                           "1. 01-01-2027 1,000,000.50 / 1,000,000.50 01.30.000123",
                           "2. 02-01-2027 2,000,000.50 / 3,000,001.00 01.30.000123",
                           "3. 03-01-2027 3,000,000.50 / 6,000,001.50 01.30.000123",
                           "Jumlah 6,000,001.50 s/d 03-01-2027", "Agunan 1: BPKB B 1234 XY", "Agunan 2: SHM No. 77",
                           "Akhir 2", "Hal 1/1"}));
    // The lists stack under the detail rows with no gap: title 10, header 5, two rows.
    const auto& items = pages.pages[0].items;
    EXPECT_DOUBLE_EQ(items[4].rect.top(), 10.0 + 10 + 5 + 2 * 5);
    EXPECT_DOUBLE_EQ(items[5].rect.top(), items[4].rect.top() + 5);

    // The schedule runs onto further pages: each page keeps its header and
    // footer, which read the report's own rows (none on a page of the list
    // alone), never the list's, and the list goes on numbering.
    // A4 body 277 mm less the footer's 5: page 1 holds 10 + 5 + 10 + 5 = 30 mm
    // of heading, detail and list header, then 48 rows of 5 mm; page 2 holds
    // the page header and 53 rows.
    const ReportPages longer = render(120, QStringLiteral("TANPA AGUNAN"));
    ASSERT_EQ(longer.pageCount(), 3);
    const QStringList p2 = longer.pageTexts(1);
    EXPECT_EQ(p2.first().trimmed(), QStringLiteral("Kepala"));
    EXPECT_TRUE(p2[1].startsWith(QStringLiteral("49. 49-01-2027 49,000,000.50 / "))) << p2[1].toStdString();
    EXPECT_EQ(p2.last(), QStringLiteral("Hal 2/3"));
    const QStringList p3 = longer.pageTexts(2);
    // 1 + ... + 120 = 7,260 millions and 120 halves.
    EXPECT_TRUE(p3.contains(QStringLiteral("Jumlah 7,260,000,060.00 s/d 120-01-2027"))) << p3.join(u'|').toStdString();
    EXPECT_FALSE(p3.join(u'|').contains(QStringLiteral("Agunan")));  // its print-if does not hold
    EXPECT_EQ(p3.mid(p3.size() - 2), (QStringList{"Akhir 2", "Hal 3/3"}));

    // A sub-list whose data set the screen did not give names it.
    ReportEngine missing(ReportTemplate::parse(xml));
    missing.addDataset(QStringLiteral("nilai"), table({QStringLiteral("nama"), QStringLiteral("isi")}, {}));
    missing.addDataset(QStringLiteral("pinjaman"), table({QStringLiteral("no_rekening")}, {{QStringLiteral("1")}}));
    try {
        missing.render();
        ADD_FAILURE() << "a sub-list without its data set rendered";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("data set jadwal of a sub-list was not given"))) << e.message().toStdString();
    }
}

TEST(ReportPages, PageSelection)
{
    struct Case { int from; int to; const char* selection; int pageCount; std::optional<QVector<int>> expected; };
    const Case cases[] = {
        {1, 3, "", 5, QVector<int>{1, 2, 3}},
        {2, 9, "", 4, QVector<int>{2, 3, 4}},
        {0, 2, " ", 4, QVector<int>{1, 2}},
        {1, 5, "1,3,5", 5, QVector<int>{1, 3, 5}},
        {1, 5, "1-3", 5, QVector<int>{1, 2, 3}},
        {1, 5, "4-9, 2", 5, QVector<int>{4, 5, 2}},
        {1, 5, "7", 5, QVector<int>{}},
        {1, 5, "3-1", 5, std::nullopt},
        {1, 5, "a,b", 5, std::nullopt},
        {1, 5, "1,,2", 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pagesToPrint(c.from, c.to, QString::fromLatin1(c.selection), c.pageCount), c.expected)
            << c.selection << " " << c.from << "-" << c.to;
}

// The PDF and the printer get the pages the preview shows: the same texts on
// the same pages, only the chosen pages, each copy complete in turn.
TEST(ReportPages, PdfAndPrinterCarryThePages)
{
    const ReportPages pages = renderGrouped(true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("uji.pdf"));
    QString error;
    ASSERT_TRUE(pages.exportPdf(pdf, &error)) << error.toStdString();
    EXPECT_EQ(ztest::pdfPages(pdf), 3);
    const QStringList pdfPagesText = ztest::pdfText(pdf).split(u'\f');
    ASSERT_GE(pdfPagesText.size(), 3);
    EXPECT_TRUE(pdfPagesText[0].contains(QStringLiteral("Judul: Judul Bawaan")));
    EXPECT_TRUE(pdfPagesText[0].contains(QStringLiteral("Hal 1/3")));
    EXPECT_TRUE(pdfPagesText[1].contains(QStringLiteral("Jumlah A: 30 / 46,503.00")));
    EXPECT_TRUE(pdfPagesText[2].contains(QStringLiteral("Total: 35 / 63,003.50")));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    ASSERT_TRUE(pages.print(printer, {3, 1}, 2, &error)) << error.toStdString();
    EXPECT_EQ(ztest::pdfPages(printed), 4);
    const QStringList printedText = ztest::pdfText(printed).split(u'\f');
    ASSERT_GE(printedText.size(), 4);
    EXPECT_TRUE(printedText[0].contains(QStringLiteral("Hal 3/3")));
    EXPECT_TRUE(printedText[1].contains(QStringLiteral("Hal 1/3")));
    EXPECT_TRUE(printedText[2].contains(QStringLiteral("Hal 3/3")));
    EXPECT_TRUE(printedText[3].contains(QStringLiteral("Hal 1/3")));

    EXPECT_FALSE(pages.print(printer, {4}, 1, &error));  // no such page
    EXPECT_FALSE(pages.exportPdf(dir.filePath(QStringLiteral("missing/uji.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReportPages, LandscapeSizeAndPaint)
{
    const ReportTemplate t = ReportTemplate::parse(R"X(<report name="l" paper="Letter" orientation="landscape">
  <title height="10"><label x="0" y="0" w="100" h="10" text="Lebar"/></title></report>)X");
    EXPECT_DOUBLE_EQ(t.page.size().width(), 279.4);
    EXPECT_DOUBLE_EQ(t.page.body().width(), 259.4);
    const ReportPages pages = ReportEngine(t).render();
    ASSERT_EQ(pages.pageCount(), 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
    ASSERT_TRUE(pages.exportPdf(pdf));
    // 279.4 x 215.9 mm is 792 x 612 points.
    EXPECT_TRUE(ztest::pdfInfo(pdf).contains(QStringLiteral("792 x 612 pts")));
}
