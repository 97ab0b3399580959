// Goal: exports keep what a spreadsheet user needs: up to three sheets with
// valid names, the header lines, bold captions, amounts as numbers, dates as
// dates, codes with their leading zeros; the reader gets the same values
// back (and refuses a damaged zip); column kinds and widths come from the
// server's metadata. Method: files written and read back, the zip reader fed
// hand-made archives, a table created on the test server for the metadata.
#include "platform/sheet/DataTable.h"
#include "platform/sheet/SheetExport.h"
#include "platform/sheet/XlsxReader.h"
#include "platform/sheet/ZipReader.h"

#include "platform/money/Amount.h"
#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/StoredZip.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// Readable failure messages.
#include "tests/support/Printers.h"

using namespace zsheet;

namespace {

// The two rows hand the writers the same columns in different value forms: native dates against
// date text, decimal text against an Amount, an int against a qlonglong, and nulls. The XLSX and
// XML tests share this table and expect its values at fixed cells, so a new column, row or order
// changes both.
DataTable sampleTable()
{
    DataTable t;
    // The fourth argument is the caption. This column shows "Kode" in the caption line, while the
    // columns without one show their own name, such as "nama".
    t.addColumn(QStringLiteral("kode"), ColumnKind::Text, 12, QStringLiteral("Kode"));
    t.addColumn(QStringLiteral("nama"), ColumnKind::Text, 40);
    t.addColumn(QStringLiteral("saldo"), ColumnKind::Decimal);
    t.addColumn(QStringLiteral("jumlah"), ColumnKind::Integer);
    t.addColumn(QStringLiteral("tgl"), ColumnKind::Date);
    t.addColumn(QStringLiteral("waktu"), ColumnKind::DateTime);
    t.addRow({QStringLiteral("0010"), QString::fromUtf8("Kas – Rupiah ü"), QStringLiteral("1234567.89"), 3,
              QDate(2024, 2, 29), QDateTime(QDate(2024, 3, 1), QTime(13, 45, 30))});
    t.addRow({QStringLiteral("0020"), QVariant(), QVariant::fromValue(*Amount::parse(u"-250.5")), qlonglong(7),
              QStringLiteral("2023-12-31"), QVariant()});
    return t;
}

}  // namespace

TEST(SheetExport, XlsxWithThreeSheetsReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ekspor.xlsx"));
    // Longer than the 31 characters a sheet name may have. Alone it is cut to "Daftar Perkiraan
    // Per Kantor Cab"; with a suffix the base is cut to 29 characters, so that "_2" or "_3" still
    // fits.
    const QString longTitle = QStringLiteral("Daftar Perkiraan Per Kantor Cabang Utama: Januari");
    QVector<SheetExport> sheets;
    sheets.push_back({longTitle, {QStringLiteral("BPR Contoh"), longTitle, QStringLiteral("Per 29 Pebruari 2024")},
                      sampleTable(), true});
    DataTable second;
    second.addColumn(QStringLiteral("no"), ColumnKind::Integer);
    second.addRow({1});
    // The third header line is an empty text and still takes a row, which is why this sheet's
    // caption is expected in row 3 and its value in row 4.
    sheets.push_back({longTitle + QStringLiteral("_2"), {QStringLiteral("BPR Contoh"), longTitle, QString()}, second, false});
    sheets.push_back({longTitle + QStringLiteral("_3"), {}, DataTable(), false});
    QString error;
    ASSERT_TRUE(writeXlsx(path, sheets, ExportStyle(), &error)) << error.toStdString();

    const auto book = readXlsx(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    // An assertion rather than an expectation, because the lines below index the sheets directly.
    ASSERT_EQ(book->sheets.size(), 3);
    // Excel's 31 characters, ":" replaced; the suffixes survive the cut.
    EXPECT_EQ(book->sheets[0].name, QStringLiteral("Daftar Perkiraan Per Kantor Cab"));
    EXPECT_EQ(book->sheets[1].name, QStringLiteral("Daftar Perkiraan Per Kantor C_2"));
    EXPECT_EQ(book->sheets[2].name, QStringLiteral("Daftar Perkiraan Per Kantor C_3"));

    // Cells are addressed by zero-based row and column. Three header lines fill rows 0 to 2, the
    // captions row 3, and the two data rows are 4 and 5.
    const SheetCells& s = book->sheets[0];
    EXPECT_EQ(s.cell(0, 0), QVariant(QStringLiteral("BPR Contoh")));
    EXPECT_EQ(s.cell(1, 0), QVariant(longTitle));
    EXPECT_EQ(s.cell(2, 0), QVariant(QStringLiteral("Per 29 Pebruari 2024")));
    const QStringList captions = {"Kode", "nama", "saldo", "jumlah", "tgl", "waktu"};
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_EQ(s.cell(3, c).toString(), captions[c]);
    EXPECT_EQ(s.cell(4, 0), QVariant(QStringLiteral("0010")));          // a code stays text
    EXPECT_EQ(s.cell(4, 1), QVariant(QString::fromUtf8("Kas – Rupiah ü")));
    EXPECT_EQ(s.cell(4, 2).metaType().id(), QMetaType::Double);         // an amount is a number
    EXPECT_DOUBLE_EQ(s.cell(4, 2).toDouble(), 1234567.89);
    EXPECT_DOUBLE_EQ(s.cell(4, 3).toDouble(), 3);
    EXPECT_EQ(s.cell(4, 4), QVariant(QDate(2024, 2, 29)));              // a date is a date
    EXPECT_EQ(s.cell(4, 5), QVariant(QDateTime(QDate(2024, 3, 1), QTime(13, 45, 30))));
    EXPECT_FALSE(s.cell(5, 1).isValid());                               // null: empty cell
    EXPECT_DOUBLE_EQ(s.cell(5, 2).toDouble(), -250.5);
    EXPECT_DOUBLE_EQ(s.cell(5, 3).toDouble(), 7);
    EXPECT_EQ(s.cell(5, 4), QVariant(QDate(2023, 12, 31)));             // date text of the server
    EXPECT_EQ(book->sheets[1].cell(3, 0), QVariant(QStringLiteral("no")));
    EXPECT_DOUBLE_EQ(book->sheets[1].cell(4, 0).toDouble(), 1);
    EXPECT_EQ(book->sheets[2].cell(0, 0), QVariant());                  // no header, no columns

    // A screen's own workbook may hold up to five sheets, never six.
    while (sheets.size() < 5)
        sheets.push_back(sheets[2]);
    // The added sheets are copies of the third and ask for the same name, so this also shows that
    // repeated names don't make the writer refuse.
    EXPECT_TRUE(writeXlsx(dir.filePath(QStringLiteral("lima.xlsx")), sheets, ExportStyle(), &error)) << error.toStdString();
    sheets.push_back(sheets[2]);
    EXPECT_FALSE(writeXlsx(dir.filePath(QStringLiteral("enam.xlsx")), sheets, ExportStyle(), &error));
    // An empty list of sheets is refused as well: a workbook needs at least one.
    EXPECT_FALSE(writeXlsx(dir.filePath(QStringLiteral("none.xlsx")), {}, ExportStyle(), &error));
}

// What a bank's export holds comes back as written: amounts of 15 whole
// digits with their cents (past the 15 digits a double carries), whole
// numbers past 2^53, dates Excel's calendar does not have as the print
// writes them, and texts with characters XML cannot carry or that read like
// Excel's own escape of them. The file is a workbook whatever its size.
TEST(SheetExport, XlsxKeepsEveryDigitAndEveryCharacter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("angka.xlsx"));
    DataTable t;
    t.addColumn(QStringLiteral("saldo"), ColumnKind::Decimal);
    t.addColumn(QStringLiteral("jumlah"), ColumnKind::Integer);
    t.addColumn(QStringLiteral("tgl"), ColumnKind::Date);
    t.addColumn(QStringLiteral("nama"), ColumnKind::Text, 30);
    // Each value is one that a shortcut would change. 9007199254740993 is 2^53 + 1, which a double
    // rounds to ...992, and the amount has 17 significant digits. "_x0041_" is literal text here,
    // but unescaped without care it would come back as "A". The leading spaces must survive too.
    t.addRow({QStringLiteral("123456789012345.67"), qlonglong(9007199254740993LL), QDate(1899, 12, 30),
              QStringLiteral("  KAS\x01 _x0041_ <&>")});
    t.addRow({QVariant::fromValue(*Amount::parse(u"-922337203685477.58")), qlonglong(-5), QDate(1900, 1, 1),
              QString(QChar(0x01)) + QStringLiteral("x")});
    // Excel counts a 29 February 1900 that never existed, so 1 January 1900 is day 1 but 1 March
    // is day 61, not 60. The two dates lie on either side of that gap and test both day offsets.
    t.addRow({QStringLiteral("0.01"), 0, QDate(1900, 3, 1), QStringLiteral("")});
    QString error;
    ASSERT_TRUE(writeXlsx(path, {{QStringLiteral("Angka"), {QStringLiteral("BPR Contoh")}, t, true}}, ExportStyle(), &error))
        << error.toStdString();

    // AsWritten hands numbers over as their text, so no double comes between the file and the
    // comparison. One header line and the captions take rows 0 and 1; data starts in row 2.
    const auto exact = readXlsx(path, &error, NumberCells::AsWritten);
    ASSERT_TRUE(exact) << error.toStdString();
    const SheetCells& s = exact->sheets[0];
    EXPECT_EQ(s.cell(2, 0), QVariant(QStringLiteral("123456789012345.67")));
    EXPECT_EQ(s.cell(2, 1), QVariant(QStringLiteral("9007199254740993")));
    EXPECT_EQ(s.cell(2, 2), QVariant(QStringLiteral("30/12/1899")));  // before Excel's first day: as printed
    EXPECT_EQ(s.cell(2, 3), QVariant(QStringLiteral("  KAS\x01 _x0041_ <&>")));
    // Compared through Amount, not through a double, so that the cents of a 15-digit amount count
    // in the result.
    EXPECT_EQ(Amount::fromText(s.cell(3, 0).toString()).toDisplay(2), QStringLiteral("-922,337,203,685,477.58"));
    EXPECT_EQ(s.cell(3, 3), QVariant(QString(QChar(0x01)) + QStringLiteral("x")));
    EXPECT_EQ(s.cell(4, 0), QVariant(QStringLiteral("0.01")));
    // As a spreadsheet program takes them: numbers and Excel's dates.
    const auto book = readXlsx(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_EQ(book->sheets[0].cell(3, 2), QVariant(QDate(1900, 1, 1)));
    EXPECT_EQ(book->sheets[0].cell(4, 2), QVariant(QDate(1900, 3, 1)));
    EXPECT_DOUBLE_EQ(book->sheets[0].cell(3, 1).toDouble(), -5);

    // A sheet of many rows streams into a workbook that reads back whole.
    DataTable many;
    many.addColumn(QStringLiteral("no"), ColumnKind::Integer);
    many.addColumn(QStringLiteral("teks"), ColumnKind::Text, 20);
    // With no header lines the captions are row 0 and the value r stands in row r + 1. The last
    // one, 19999, is therefore in row 20000, and the sheet has 20001 rows.
    for (int r = 0; r < 20000; ++r)
        many.addRow({r, QStringLiteral("baris %1").arg(r)});
    const QString big = dir.filePath(QStringLiteral("banyak.xlsx"));
    ASSERT_TRUE(writeXlsx(big, {{QStringLiteral("Banyak"), {}, many, false}}, ExportStyle(), &error)) << error.toStdString();
    const auto back = readXlsx(big, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->sheets[0].rowCount(), 20001);
    EXPECT_EQ(back->sheets[0].cell(20000, 1), QVariant(QStringLiteral("baris 19999")));
    // A file that cannot be written leaves nothing and says why.
    EXPECT_FALSE(writeXlsx(dir.filePath(QStringLiteral("tidak/ada/banyak.xlsx")), {{QStringLiteral("Banyak"), {}, many, false}},
                           ExportStyle(), &error));
    EXPECT_FALSE(error.isEmpty());
}

// For text the width is the declared size, capped at 30: 12 stays 12 and 40 becomes 30. The other
// kinds have a fixed width; a memo gets 30 whether its size is 0 or 65535.
TEST(SheetExport, ColumnWidths)
{
    struct Case { ColumnKind kind; int size; double width; };
    const Case cases[] = {
        {ColumnKind::Text, 12, 12}, {ColumnKind::Text, 40, 30}, {ColumnKind::Text, 30, 30}, {ColumnKind::Text, 1, 1},
        // An amount of 15 whole digits with separators, cents and sign.
        {ColumnKind::Decimal, 0, 24}, {ColumnKind::Date, 0, 15}, {ColumnKind::Integer, 0, 21}, {ColumnKind::DateTime, 0, 24},
        {ColumnKind::Memo, 0, 30}, {ColumnKind::Memo, 65535, 30},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(exportColumnWidth(Column{QStringLiteral("x"), {}, c.kind, c.size}), c.width) << c.size;
}

TEST(SheetExport, SheetNames)
{
    // `taken` holds the names already used in the workbook. `position` is the sheet's one-based
    // place; it gives the fallback name for an empty wish, and in the clashes below it equals the
    // suffix.
    struct Case { const char* wanted; QStringList taken; int position; const char* expected; };
    // Forbidden characters become one underscore each, while outer apostrophes are dropped. Names
    // clash regardless of case, as "Neraca" does with "NERACA". In the last row the 34 characters
    // cut to 31 are already taken, so the base shrinks to 29 to make room for "_2".
    const Case cases[] = {
        {"Neraca", {}, 1, "Neraca"},
        {"Laba/Rugi [2024]: *?", {}, 1, "Laba_Rugi _2024__ __"},
        {"'Kutip'", {}, 1, "Kutip"},
        {"", {}, 2, "Sheet2"},
        {"Neraca", {"NERACA"}, 2, "Neraca_2"},
        {"Neraca", {"neraca", "Neraca_2"}, 3, "Neraca_3"},
        {"1234567890123456789012345678901234", {"1234567890123456789012345678901"}, 2, "12345678901234567890123456789_2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(validSheetName(QString::fromUtf8(c.wanted), c.taken, c.position), QString::fromUtf8(c.expected))
            << c.wanted;
}

TEST(SheetExport, SpreadsheetXmlAndCsv)
{
    QTemporaryDir dir;
    const QString xmlPath = dir.filePath(QStringLiteral("ekspor.xml"));
    QString error;
    // Both sheets ask for the name "Neraca", so the second must come out with a suffix.
    ASSERT_TRUE(writeSpreadsheetXml(xmlPath,
                                    {{QStringLiteral("Neraca"), {QStringLiteral("BPR Contoh")}, sampleTable(), true},
                                     {QStringLiteral("Neraca"), {}, sampleTable(), false}},
                                    &error))
        << error.toStdString();
    QFile f(xmlPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&f);
    QStringList sheets;
    QStringList firstRowData;  // of the first data row of the first sheet
    QStringList firstRowTypes;
    int rowInSheet = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        // name() is the local name without its prefix, whereas the attributes below are looked up
        // by their full namespace, so the test doesn't depend on the prefix the writer picks.
        if (r.name() == u"Worksheet") {
            sheets << r.attributes().value(QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"),
                                           QStringLiteral("Name")).toString();
            rowInSheet = 0;
        } else if (r.name() == u"Row") {
            // Counted from one within each sheet. In the first sheet row 1 is the header line, row
            // 2 the captions and row 3 the first data row, hence the 3 below.
            ++rowInSheet;
        } else if (r.name() == u"Data" && sheets.size() == 1 && rowInSheet == 3) {
            // The type has to be read before the text: readElementText() moves the reader on to
            // the end tag, where the attributes are gone.
            firstRowTypes << r.attributes().value(QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"),
                                                  QStringLiteral("Type")).toString();
            firstRowData << r.readElementText();
        }
    }
    // The loop also ends at a parse error, so without this check a broken document would look like
    // a short one.
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(sheets, (QStringList{"Neraca", "Neraca_2"}));
    EXPECT_EQ(firstRowTypes, (QStringList{"String", "String", "Number", "Number", "DateTime", "DateTime"}));
    EXPECT_EQ(firstRowData[0], QStringLiteral("0010"));
    EXPECT_EQ(firstRowData[2], QStringLiteral("1234567.89"));
    // A plain date is written with a time of midnight.
    EXPECT_EQ(firstRowData[4], QStringLiteral("2024-02-29T00:00:00.000"));

    DataTable t;
    t.addColumn(QStringLiteral("kode"));
    t.addColumn(QStringLiteral("nama"));
    t.addColumn(QStringLiteral("tgl"), ColumnKind::Date);
    // The comma, the quotes and the line break each force the field into quotes, and the inner
    // quotes are doubled.
    t.addRow({QStringLiteral("001"), QStringLiteral("Kas, \"Utama\"\nlantai 2"), QDate(2024, 1, 5)});
    t.addRow({QStringLiteral("002"), QVariant(), QVariant()});
    const QString csvPath = dir.filePath(QStringLiteral("ekspor.csv"));
    ASSERT_TRUE(writeCsv(csvPath, t, u',', true, &error)) << error.toStdString();
    QFile csv(csvPath);
    // Opened without text mode, so line ends reach the comparison untouched. Records end in CR LF,
    // the break inside the quoted field stays a lone LF, and nulls leave nothing between the
    // commas.
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), QByteArray("kode,nama,tgl\r\n001,\"Kas, \"\"Utama\"\"\nlantai 2\",2024-01-05\r\n002,,\r\n"));
}

TEST(ZipReader, StoredMembersAndDamage)
{
    const QByteArray a = "<a>satu</a>";
    ZipReader zip;
    QString error;
    ASSERT_TRUE(zip.openData(ztest::storedZip({{"a.xml", a}, {"dir/b.txt", "dua"}}), &error)) << error.toStdString();
    EXPECT_EQ(zip.names(), (QStringList{"a.xml", "dir/b.txt"}));
    // value_or turns a missing member into an ordinary mismatch; dereferencing an empty optional
    // would be undefined.
    EXPECT_EQ(zip.read(QStringLiteral("a.xml")).value_or(QByteArray()), a);
    EXPECT_EQ(zip.read(QStringLiteral("dir/b.txt")).value_or(QByteArray()), QByteArray("dua"));
    EXPECT_FALSE(zip.read(QStringLiteral("c.txt"), &error));

    // The flag makes an archive whose directory is intact but whose member fails its checksum.
    // Opening therefore succeeds, and the damage shows only when the member is read.
    ASSERT_TRUE(zip.openData(ztest::storedZip({{"a.xml", a}}, true), &error));
    EXPECT_FALSE(zip.read(QStringLiteral("a.xml"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("CRC"))) << error.toStdString();

    QByteArray cut = ztest::storedZip({{"a.xml", a}});
    // The end record of a zip without a comment takes 22 bytes, so cutting 30 removes all of it
    // and the reader can't find the directory.
    EXPECT_FALSE(zip.openData(cut.left(cut.size() - 30), &error));      // end record gone
    EXPECT_FALSE(zip.openData(QByteArray("PK not really a zip"), &error));

    QTemporaryDir dir;
    const QString notBook = dir.filePath(QStringLiteral("bukan.xlsx"));
    QFile f(notBook);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ztest::storedZip({{"a.xml", a}}));
    // Closing flushes QFile's buffer; the reader opens the same path on its own and might
    // otherwise find it incomplete.
    f.close();
    // A sound zip that isn't a workbook: the error has to name the part that is absent.
    EXPECT_FALSE(readXlsx(notBook, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("workbook.xml"))) << error.toStdString();
}

// Letters count in base 26 with A as 1, less one for a zero-based column. AA is 1*26 + 1 - 1 = 26,
// and XFD is 24*676 + 6*26 + 4 - 1 = 16383. A reference without letters gives -1.
TEST(XlsxReader, ColumnLetters)
{
    EXPECT_EQ(columnOfReference(QStringLiteral("A1")), 0);
    EXPECT_EQ(columnOfReference(QStringLiteral("Z9")), 25);
    EXPECT_EQ(columnOfReference(QStringLiteral("AA10")), 26);
    EXPECT_EQ(columnOfReference(QStringLiteral("XFD1048576")), 16383);
    EXPECT_EQ(columnOfReference(QStringLiteral("12")), -1);
}

// The server's metadata gives kinds and sizes: the export widths of text
// columns follow their declared length, numbers and dates are numbers and dates.
TEST(DataTable, FetchReadsColumnKindsAndSizes)
{
    auto& db = ztest::testDb();
    // The table stays on the server between runs. After a change to these columns an existing
    // table keeps its old ones until it is dropped, and the DELETE below keeps the row count at
    // one.
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.uji_ekspor (kode VARCHAR(12), nama VARCHAR(40), "
                           "saldo DECIMAL(20,2), jumlah INT, tgl DATE, waktu DATETIME, catatan TEXT)")
                .arg(DbName));
    db.exec(QStringLiteral("DELETE FROM %1.uji_ekspor").arg(DbName));
    db.exec(QStringLiteral("INSERT INTO %1.uji_ekspor VALUES ('0010', 'Kas', 1234.50, 3, '2024-02-29', "
                           "'2024-03-01 13:45:30', 'panjang')").arg(DbName));
    const DataTable t = DataTable::fetch(dm_qln1->MyCon2, QStringLiteral("SELECT * FROM %1.uji_ekspor").arg(DbName));
    ASSERT_EQ(t.columnCount(), 7);
    const ColumnKind kinds[] = {ColumnKind::Text, ColumnKind::Text, ColumnKind::Decimal, ColumnKind::Integer,
                                ColumnKind::Date, ColumnKind::DateTime, ColumnKind::Memo};
    // `nama` is declared with 40 characters but capped at 30; `kode` keeps its 12.
    const double widths[] = {12, 30, 24, 21, 15, 24, 30};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(t.columns[c].kind, kinds[c]) << c;
        EXPECT_DOUBLE_EQ(exportColumnWidth(t.columns[c]), widths[c]) << c;
    }
    // The declared length, not that of the stored value "0010", which is 4.
    EXPECT_EQ(t.columns[0].size, 12);
    ASSERT_EQ(t.rowCount(), 1);
    // The trailing zero shows that the value never passed through a double.
    EXPECT_EQ(t.value(0, 2).toString(), QStringLiteral("1234.50"));  // DECIMAL as exact text
    // Column names are found regardless of case.
    EXPECT_EQ(t.columnIndex(QStringLiteral("SALDO")), 2);
    // A failing query must throw; an empty table would look like a query without rows.
    EXPECT_THROW(DataTable::fetch(dm_qln1->MyCon2, QStringLiteral("SELECT nope FROM %1.uji_ekspor").arg(DbName)),
                 zdb::DbError);
}
