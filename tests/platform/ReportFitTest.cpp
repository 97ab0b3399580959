// Goal: a printed value is never cut. A text wider than its box is drawn
// smaller until it fits; one that cannot fit even then stops the report and
// names the field, instead of losing its leading digits at the box's edge
// (a right-aligned 98,765,432,101.55 used to print as "5,432,101.55"). The
// faces the templates name are drawn with the faces the program installs.
// Method: small inline templates for the rule, then every template of the
// program rendered with 15-digit amounts in every number column; each drawn
// text is measured on its own with the font it is drawn in and compared with
// the value it stands for.
#include "platform/report/ReportEngine.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

// Readable failure messages.
#include "tests/support/Printers.h"

using namespace zrep;

namespace reportfittest {

QString templateDir() { return QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report"); }

// 13 digits before the point and 2 after.
const QString kBigAmount = QStringLiteral("9876543210123.45");
const QString kBigAmountPrinted = QStringLiteral("9,876,543,210,123.45");

// Measured here, apart from the engine: the text's advance in the font it is
// drawn with against the box less its padding.
bool drawnWhole(const PageItem& item)
{
    const QFontMetricsF fm(reportFont(item.fontFamily, item.fontSize, item.bold, item.italic, item.underline));
    const double inner = (item.rect.width() - 2 * kTextPaddingMm) * kUnitsPerMm;
    const QStringList pieces = item.wrap ? item.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                                         : item.text.split(u'\n');
    for (const QString& piece : pieces)
        if (fm.horizontalAdvance(piece) > inner + 1.0) return false;
    return true;
}

ReportPages renderOne(const QByteArray& xml, const QString& value)
{
    zsheet::DataTable t;
    t.addColumn(QStringLiteral("saldo"), zsheet::ColumnKind::Decimal);
    t.addRow({value});
    ReportEngine engine(ReportTemplate::parse(xml, QStringLiteral("uji.zrpt")));
    engine.addDataset(QStringLiteral("d"), t);
    return engine.render();
}

QByteArray amountTemplate(double widthMm, const QString& font = QStringLiteral("Arial"))
{
    return QStringLiteral(R"X(<report name="fit" dataset="d" font="%2" size="8">
  <detail height="5">
    <field x="0" y="0" w="%1" h="5" expr="saldo" format="#,##0.00" align="right"/>
  </detail>
</report>)X")
        .arg(widthMm)
        .arg(font)
        .toUtf8();
}

}  // namespace reportfittest

using namespace reportfittest;

TEST(ReportFit, AWideValueShrinksToFitAndIsNeverCut)
{
    struct Case {
        const char* why;
        double widthMm;
        QString value;
        QString printed;
        bool smaller;  // drawn below the template's 8 pt
    };
    const Case cases[] = {
        {"fits as designed", 30, QStringLiteral("1234567.50"), QStringLiteral("1,234,567.50"), false},
        {"too wide at 8 pt: smaller, all digits", 19, QStringLiteral("98765432101.55"), QStringLiteral("98,765,432,101.55"), true},
        {"15 digits in a 25 mm column", 25, kBigAmount, kBigAmountPrinted, true},
        {"negative amount keeps its sign", 22, QStringLiteral("-98765432101.55"), QStringLiteral("-98,765,432,101.55"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ReportPages pages = renderOne(amountTemplate(c.widthMm), c.value);
        ASSERT_EQ(pages.pageCount(), 1);
        ASSERT_EQ(pages.pages[0].items.size(), 1);
        const PageItem& item = pages.pages[0].items[0];
        EXPECT_EQ(item.text, c.printed);
        EXPECT_TRUE(drawnWhole(item)) << item.fontSize;
        if (c.smaller) {
            EXPECT_LT(item.fontSize, 8.0);
            EXPECT_GE(item.fontSize, 8.0 * kSmallestShrink);
        } else {
            EXPECT_DOUBLE_EQ(item.fontSize, 8.0);
        }
    }
}

TEST(ReportFit, AValueThatCannotFitStopsThePrintNamingTheField)
{
    try {
        renderOne(amountTemplate(12), QStringLiteral("98765432101.55"));
        ADD_FAILURE() << "a cut amount printed";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("line 3"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("field \"saldo\""))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("98,765,432,101.55"))) << e.message().toStdString();
    }
    // The PDF is not written either, and says why.
    ReportEngine engine(ReportTemplate::parse(amountTemplate(12)));
    zsheet::DataTable t;
    t.addColumn(QStringLiteral("saldo"), zsheet::ColumnKind::Decimal);
    t.addRow({QStringLiteral("98765432101.55")});
    engine.addDataset(QStringLiteral("d"), t);
    QString error;
    EXPECT_FALSE(engine.exportPdf(QDir::temp().filePath(QStringLiteral("cut-amount.pdf")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("saldo"))) << error.toStdString();
}

// A name or a description too long for its box is not cut nor does it stop
// the print: it continues on the lines below and the row grows with it.
TEST(ReportFit, ALongTextContinuesOnTheLinesBelow)
{
    const QByteArray xml = QByteArray(R"X(<report name="fit" dataset="d" font="Arial" size="8">
  <detail height="4.5">
    <field x="0" y="0" w="38" h="4.5" expr="ket" border="all"/>
    <field x="38" y="0" w="20" h="4.5" expr="saldo" format="#,##0.00" align="right" border="all"/>
  </detail>
</report>)X");
    const QString longText = QStringLiteral("SHM NO. 10.27.01.1001.00456 A/N : AGUS SETIAWAN ALAMAT : JL. MELONG ASIH NO. 17");
    zsheet::DataTable t;
    t.addColumn(QStringLiteral("ket"), zsheet::ColumnKind::Text);
    t.addColumn(QStringLiteral("saldo"), zsheet::ColumnKind::Decimal);
    t.addRow({longText, QStringLiteral("1500000")});
    t.addRow({QStringLiteral("BPKB"), QStringLiteral("2500000")});
    ReportEngine engine(ReportTemplate::parse(xml, QStringLiteral("uji.zrpt")));
    engine.addDataset(QStringLiteral("d"), t);
    const ReportPages pages = engine.render();
    ASSERT_EQ(pages.pageCount(), 1);
    const QVector<PageItem>& items = pages.pages[0].items;
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].text, longText);
    EXPECT_TRUE(items[0].wrap);
    EXPECT_TRUE(drawnWhole(items[0]));
    EXPECT_GT(items[0].rect.height(), 4.5);
    // The row's other cell grows with it and the next row starts below.
    EXPECT_DOUBLE_EQ(items[1].rect.height(), items[0].rect.height());
    EXPECT_GE(items[2].rect.top(), items[0].rect.bottom() - 0.01);
    EXPECT_EQ(items[2].text, QStringLiteral("BPKB"));
    EXPECT_FALSE(items[2].wrap);
}

TEST(ReportFit, TheTemplatesFacesAreTheInstalledOnes)
{
    for (const QString& given : {QStringLiteral("Arial"), QStringLiteral("Arial Narrow"), QStringLiteral("Courier New"), QString()}) {
        SCOPED_TRACE(given.toStdString());
        const QString installed = installedFontFamily(given);
        EXPECT_NE(installed, given);
        // The face is really there: the font matcher does not stand in another.
        // (the matcher names the foundry after the family: "Nimbus Sans [urw]")
        for (bool bold : {false, true}) {
            const QString drawn = QFontInfo(reportFont(given, 8, bold, false, false)).family();
            EXPECT_TRUE(drawn == installed || drawn.startsWith(installed + QStringLiteral(" ["))) << drawn.toStdString();
        }
    }
}

namespace reportfittest {

// Number columns that are not amounts (rates, shares such as PD and LGD, counts of instalments
// and days, terms, extensions, classes, codes): a two-digit value, not fifteen digits.
const QRegularExpression kNotAmount(
    QStringLiteral("^(d_or_k|ang_ke|jml_angsuran|jml_ft|perpanjangan|tenor|jkw|bucket|jangka_waktu|pph|pd|lgd|kolek.*)$|^ft_|suku_bunga|persen|rasio|hari|sisa_bulan"));

// What a template reads, and of what kind, worked out from its expressions:
// a column it computes with or prints with a number format gets a 15-digit
// amount, one printed with a date format a date, any other the text "1"
// (which also reads as a number where a condition compares it with one).
struct DataPlan {
    enum class Kind { Text, Number, Date };
    QMap<QString, QMap<QString, Kind>> columns;  // data set (lower case) -> column -> kind
    QMap<QString, QString> datasetNames;         // lower case -> as written

    void note(const QString& dataset, const QString& column, Kind kind)
    {
        const QString key = dataset.toLower();
        if (!datasetNames.contains(key)) datasetNames.insert(key, dataset);
        Kind& k = columns[key][column.toLower()];
        if (kind == Kind::Number || (kind == Kind::Date && k == Kind::Text)) k = kind;
    }

    void read(const Expression& e, const QString& ownDataset, const QString& format = QString())
    {
        const bool numberFormat = format.contains(u'0') || format.contains(u'#');
        const bool dateFormat = !numberFormat && (format.contains(QStringLiteral("yy")) || format.contains(QStringLiteral("dd")));
        for (const Expression::ColumnRead& c : e.columnReads()) {
            const Kind kind = (c.asNumber || numberFormat) ? Kind::Number : dateFormat ? Kind::Date : Kind::Text;
            note(c.dataset.isEmpty() ? ownDataset : c.dataset, c.name, kind);
        }
    }

    void readBand(const Band& band, const QString& ownDataset)
    {
        read(band.printIf, ownDataset);
        for (const ReportItem& item : band.items)
            if (item.kind == ReportItem::Kind::Field || item.kind == ReportItem::Kind::Image)
                read(item.expr, ownDataset, item.format);
    }
};

// One row per data set of the plan: 15-digit amounts (two digits where the
// number is no amount), a date, and the text `text` gives for a column.
void addPlanRows(ReportEngine& engine, const DataPlan& plan, const std::function<QString(const QString&)>& text)
{
    for (auto ds = plan.datasetNames.constBegin(); ds != plan.datasetNames.constEnd(); ++ds) {
        zsheet::DataTable rows;
        QVector<QVariant> row;
        const auto cols = plan.columns.value(ds.key());
        for (auto c = cols.constBegin(); c != cols.constEnd(); ++c) {
            switch (c.value()) {
            case DataPlan::Kind::Number:
                rows.addColumn(c.key(), zsheet::ColumnKind::Decimal);
                row << (kNotAmount.match(c.key()).hasMatch() ? QStringLiteral("12.50") : kBigAmount);
                break;
            case DataPlan::Kind::Date:
                rows.addColumn(c.key(), zsheet::ColumnKind::Date);
                row << QDate(2026, 12, 31);
                break;
            case DataPlan::Kind::Text:
                rows.addColumn(c.key());
                row << text(c.key());
                break;
            }
        }
        if (!cols.isEmpty()) rows.addRow(row);
        engine.addDataset(ds.value(), rows);
    }
}

}  // namespace reportfittest

TEST(ReportFit, EveryTemplatePrintsFifteenDigitAmountsWhole)
{
    const QDir dir(templateDir());
    const QStringList files = dir.entryList({QStringLiteral("*.zrpt")}, QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), 100);
    QStringList faults;
    int amountsChecked = 0;
    for (const QString& file : files) {
        ReportTemplate t;
        try {
            t = ReportTemplate::load(dir.filePath(file));
        } catch (const ReportError& e) {
            faults << e.message();
            continue;
        }
        const QString own = t.dataset.isEmpty() ? QStringLiteral("main") : t.dataset;
        DataPlan plan;
        plan.datasetNames.insert(own.toLower(), own);
        QSet<QString> expected;  // amounts printed from a bare column
        for (const GroupDef& g : t.groups) plan.read(g.key, own);
        for (const Band& b : t.bands) {
            plan.readBand(b, own);
            for (const ReportItem& item : b.items)
                if (item.kind == ReportItem::Kind::Field && b.type == BandType::Detail && b.printIf.isEmpty()
                    && item.expr.columnReads().size() == 1 && item.expr.text().trimmed() == item.expr.columnReads()[0].name
                    && (item.format.contains(u'0') || item.format.contains(u'#'))
                    && !kNotAmount.match(item.expr.columnReads()[0].name.toLower()).hasMatch())
                    expected.insert(formatNumber(*Value::ofText(kBigAmount).asNumber(), item.format));
        }
        for (const SubList& list : t.subLists) {
            plan.datasetNames.insert(list.dataset.toLower(), list.dataset);
            plan.read(list.printIf, list.dataset);
            for (const Band& b : list.bands) plan.readBand(b, list.dataset);
        }

        ReportEngine engine(t);
        addPlanRows(engine, plan, [](const QString&) { return QStringLiteral("1"); });

        ReportPages pages;
        try {
            pages = engine.render();
        } catch (const ReportError& e) {
            faults << QStringLiteral("%1: %2").arg(file, e.message());
            continue;
        }
        QSet<QString> drawn;
        for (const Page& page : pages.pages) {
            for (const PageItem& item : page.items) {
                if (item.kind != PageItem::Kind::Text || item.text.isEmpty()) continue;
                drawn.insert(item.text);
                if (!drawnWhole(item))
                    faults << QStringLiteral("%1: \"%2\" is cut in a %3 mm box at %4 pt")
                                  .arg(file, item.text)
                                  .arg(item.rect.width())
                                  .arg(item.fontSize);
            }
        }
        for (const QString& text : expected) {
            ++amountsChecked;
            if (!drawn.contains(text)) faults << QStringLiteral("%1: the amount %2 is not drawn whole").arg(file, text);
        }
    }
    EXPECT_GT(amountsChecked, 50);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

namespace reportfittest {

// The pages of a one-field template over one text "ket"; nullopt when the
// print stopped, which is sound only when it names the field.
std::optional<ReportPages> renderText(const QByteArray& xml, const QString& value)
{
    zsheet::DataTable t;
    t.addColumn(QStringLiteral("ket"), zsheet::ColumnKind::Memo);
    t.addRow({value});
    ReportEngine engine(ReportTemplate::parse(xml, QStringLiteral("uji.zrpt")));
    engine.addDataset(QStringLiteral("d"), t);
    try {
        return engine.render();
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("field \"ket\""))) << e.message().toStdString();
        return std::nullopt;
    }
}

}  // namespace reportfittest

// A text value is never cut either: one that cannot shrink into its box is
// drawn whole on several lines, or the print stops naming the field. Two
// texts the wrap at blanks does not help: a word wider than the box (a code
// or a reference written without blanks) and a value that holds a line
// break (an address typed on two lines) in a one-line box; the first word
// can be broken at its dots and slashes, the code below nowhere.
TEST(ReportFit, ATextWithoutBlanksOrOnTwoLinesIsNotCut)
{
    const QByteArray xml = QByteArray(R"X(<report name="fit" dataset="d" font="Arial" size="8">
  <detail height="4.5">
    <field x="0" y="0" w="20" h="4.5" expr="ket" border="all"/>
  </detail>
</report>)X");
    struct Case {
        const char* why;
        QString value;
    };
    const Case cases[] = {
        {"one word far wider than the box", QStringLiteral("SHM.NO.10.27.01.1001.00456/AN.AGUSSETIAWAN/JL.MELONGASIH.NO.17")},
        {"a code with no place to break it", QStringLiteral("BPKBL0012345678901234567890ABCDEFGHJKLMNPQRSTUVWXYZ")},
        {"two lines in a one-line box", QStringLiteral("JL. MELATI 1\nRT 01 RW 02")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<ReportPages> pages = renderText(xml, c.value);
        if (!pages)
            continue;
        ASSERT_EQ(pages->pageCount(), 1);
        ASSERT_EQ(pages->pages[0].items.size(), 1);
        const PageItem& item = pages->pages[0].items[0];
        EXPECT_EQ(item.text, c.value);
        // Every line as the painter breaks it fits the box's width, and all
        // the lines fit its height.
        const QFontMetricsF fm(reportFont(item.fontFamily, item.fontSize, item.bold, item.italic, item.underline));
        const double inner = (item.rect.width() - 2 * kTextPaddingMm) * kUnitsPerMm;
        const QRectF needed = fm.boundingRect(QRectF(0, 0, inner, 1e9),
                                              int(item.align | (item.wrap ? Qt::TextWordWrap : 0)), item.text);
        EXPECT_LE(needed.width(), inner + 1.0) << "drawn " << needed.width() / kUnitsPerMm << " mm wide in a "
                                               << item.rect.width() << " mm box at " << item.fontSize << " pt";
        EXPECT_LE(needed.height(), item.rect.height() * kUnitsPerMm + 1.0)
            << "drawn " << needed.height() / kUnitsPerMm << " mm high in a " << item.rect.height() << " mm box";
    }
}

// A text so long that its row, wrapped, is taller than a page is not cut at
// the page's edge either: it goes on, or the print stops naming the field.
TEST(ReportFit, ARowTallerThanAPageIsNotCutAtThePageEdge)
{
    const QByteArray xml = QByteArray(R"X(<report name="fit" dataset="d" font="Arial" size="8" paper="A4"
        margin-left="5" margin-top="5" margin-right="5" margin-bottom="5">
  <detail height="4.5">
    <field x="0" y="0" w="20" h="4.5" expr="ket" border="all"/>
  </detail>
</report>)X");
    QStringList words;
    for (int i = 1; i <= 400; ++i)
        words << QStringLiteral("BPKB-%1").arg(i, 4, 10, QChar(u'0'));
    const std::optional<ReportPages> pages = renderText(xml, words.join(u' '));
    if (!pages)
        return;
    const double pageHeight = pages->pageSize().height();
    for (const Page& page : pages->pages)
        for (const PageItem& item : page.items)
            if (item.kind == PageItem::Kind::Text)
                EXPECT_LE(item.rect.bottom(), pageHeight) << "a " << item.rect.height() << " mm row on a " << pageHeight
                                                          << " mm page";
}

// Review probe: every template with long texts in its name, address and
// description columns (a company's name of short words) and 15-digit amounts:
// no print stops, and no text is cut. A long value wraps; nothing in it
// is wider than a box.
const QRegularExpression kLongTextColumn(QStringLiteral("^(nama|alamat|keterangan|jaminan|deskripsi|uraian)"));

TEST(ReportFit, EveryTemplatePrintsLongTextsWhole)
{
    // 98 characters (names are VARCHAR(150)).
    const QString longText = QStringLiteral("PT. KOPERASI SIMPAN PINJAM SEJAHTERA BERSAMA MANDIRI SENTOSA INDONESIA "
                                            "CABANG KABUPATEN SLEMAN DIY");
    const QDir dir(templateDir());
    const QStringList files = dir.entryList({QStringLiteral("*.zrpt")}, QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), 100);
    QStringList faults;
    for (const QString& file : files) {
        ReportTemplate t = ReportTemplate::load(dir.filePath(file));
        const QString own = t.dataset.isEmpty() ? QStringLiteral("main") : t.dataset;
        DataPlan plan;
        plan.datasetNames.insert(own.toLower(), own);
        for (const GroupDef& g : t.groups) plan.read(g.key, own);
        for (const Band& b : t.bands) plan.readBand(b, own);
        for (const SubList& list : t.subLists) {
            plan.datasetNames.insert(list.dataset.toLower(), list.dataset);
            plan.read(list.printIf, list.dataset);
            for (const Band& b : list.bands) plan.readBand(b, list.dataset);
        }
        ReportEngine engine(t);
        // A title of many filters, as the screens build it.
        engine.setParameter(QStringLiteral("cJudul"), QStringLiteral("001 - KANTOR PUSAT OPERASIONAL, Konsolidasi Area Kerja, "
                                                                     "Kode Produk 01,02,03,04, Wilayah 01 - KOTA s/d 09 - KABUPATEN"));
        // Names, addresses and descriptions long; codes short.
        addPlanRows(engine, plan, [&longText](const QString& column) {
            return kLongTextColumn.match(column).hasMatch() ? longText : QStringLiteral("1");
        });
        try {
            const ReportPages pages = engine.render();
            for (const Page& page : pages.pages)
                for (const PageItem& item : page.items)
                    if (item.kind == PageItem::Kind::Text && !item.text.isEmpty() && !drawnWhole(item))
                        faults << QStringLiteral("%1: \"%2\" cut").arg(file, item.text.left(40));
        } catch (const ReportError& e) {
            faults << QStringLiteral("%1: %2").arg(file, e.message().left(200));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}
