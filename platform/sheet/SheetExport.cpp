/*
 * Turns DataTables into spreadsheet and text files: a zipped Office Open XML workbook, a single
 * SpreadsheetML document, or CSV. Both workbook writers first pass checkSheets(), take their tab
 * names from sheetNames(), and then let the column's kind choose the sort of cell. numberOf() and
 * dateTimeOf() decide whether a value really fits that kind, and one that does not is written as
 * text through cellText(). CSV goes by the type of each value instead and ignores the column's
 * kind. The public writers run their *Of function inside refusingUnreadableRows(), and failures
 * come back as false, with the reason in *error when the caller passed one.
 */
#include "platform/sheet/SheetExport.h"

#include "platform/money/Amount.h"

#include <algorithm>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include "platform/sheet/ZipWriter.h"

#include <cmath>
#include <stdexcept>
#include <optional>

namespace zsheet {

namespace {

// Excel's limit on the length of a sheet name; validSheetName() also fits its numbering suffix
// within it.
constexpr int kMaxSheetName = 31;
// Excel's limits: a longer text is cut, more rows cannot be written.
constexpr int kMaxCellText = 32767;
constexpr int kMaxRows = 1048576;

// Both workbook formats use these number formats. styles() splices them into its XML without
// escaping, so a format holding a quote, an ampersand or a less-than sign would have to be escaped
// there first.
const char* kIntegerFormat = "#,###,###,###,##0";
const char* kDecimalFormat = "#,###,###,###,##0.00";
const char* kDateFormat = "dd/mm/yyyy";
const char* kDateTimeFormat = "dd/mm/yyyy h:mm:ss AM/PM";
const char* kTimeFormat = "h:mm:ss AM/PM";

std::optional<double> numberOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    // Amount is not one of Qt's built-in types, so it has no constant id for a case label and is
    // compared by its meta type ahead of the switch.
    if (v.metaType() == QMetaType::fromType<Amount>())
        return v.value<Amount>().toDouble();  // the spreadsheet holds doubles: the edge of our money
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Short: case QMetaType::UShort:
        return v.toDouble();
    // DECIMAL values arrive as text and are parsed here. " 12.50 " gives 12.5, while "12,50" or
    // "n/a" gives nothing, and the cell is then written as text.
    default: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    }
}

// The value as a date-time, or nothing when it is null, invalid or in a form not known here. A
// date alone becomes the start of its day. The kind matters only for values that have to be read
// from their text.
std::optional<QDateTime> dateTimeOf(const QVariant& v, ColumnKind kind)
{
    if (v.isNull())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().isValid() ? std::optional(v.toDate().startOfDay()) : std::nullopt;
    case QMetaType::QDateTime: return v.toDateTime().isValid() ? std::optional(v.toDateTime()) : std::nullopt;
    // A time alone needs some day to make a QDateTime. serialOf() ignores that day for Time
    // columns, but the SpreadsheetML writer puts it in the file in front of the time.
    case QMetaType::QTime:
        return v.toTime().isValid() ? std::optional(QDateTime(QDate(1899, 12, 31), v.toTime())) : std::nullopt;
    default: break;
    }
    const QString s = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // When the full form does not match, the first ten characters may still be a date:
    // "2026-12-31" gives the start of that day. Time columns are left out, as a date there would
    // turn into a midnight nobody stored. If this parse fails as well, startOfDay() of the invalid
    // date is invalid too and the function returns nothing.
    if (!dt.isValid() && kind != ColumnKind::Time)
        dt = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")).startOfDay();
    return dt.isValid() ? std::optional(dt) : std::nullopt;
}

// A number as XML text: the exact decimal text where there is one (DECIMAL
// values and Amounts), else the shortest text of the double.
QString numberText(const QVariant& v, double d)
{
    // Amounts skip the double altogether, so their cents are written as held and not as the
    // nearest binary fraction.
    if (v.metaType() == QMetaType::fromType<Amount>())
        return v.value<Amount>().toSql();
    switch (v.metaType().id()) {
    // An integer such as 9007199254740993 has no exact double and would come out one off if it
    // were written from d. Signed and unsigned types are read separately, so that the upper half
    // of the unsigned 64-bit range does not turn negative.
    case QMetaType::Int: case QMetaType::Long: case QMetaType::LongLong: case QMetaType::Short:
        return QString::number(v.toLongLong());  // every digit, past a double's 15
    case QMetaType::UInt: case QMetaType::ULong: case QMetaType::ULongLong: case QMetaType::UShort:
        return QString::number(v.toULongLong());
    default: break;
    }
    // A DECIMAL text that parses as an Amount is kept digit for digit, so "1234.50" keeps its last
    // zero. A comma has no place in an XML number, hence the extra test. Other texts, such as
    // those with an exponent, may go on to the double below.
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (Amount::parse(t) && !t.contains(u','))
            return t;
    }
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// The plain text of a value for cells that are not written as numbers or dates. Byte arrays are
// read as UTF-8. A date in a Text column goes through QVariant's conversion and comes out in ISO
// form, as 2026-12-31.
QString cellText(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Amount>())
        return v.value<Amount>().toSql();
    if (v.metaType().id() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

// Names are made one after another, each checked against those already given, so the first sheet
// of a name keeps it: two sheets called "Loans" become "Loans" and "Loans_2". The position passed
// on counts from 1 and serves sheets whose name comes out empty.
QStringList sheetNames(const QVector<SheetExport>& sheets)
{
    QStringList names;
    for (int i = 0; i < sheets.size(); ++i)
        names << validSheetName(sheets[i].name, names, i + 1);
    return names;
}

// Refuses what a workbook cannot hold. Both workbook writers call it before they open their file,
// so a refused export leaves the target path untouched.
bool checkSheets(const QVector<SheetExport>& sheets, QString* error)
{
    // Always returns false, so that a check can set the message and leave in one statement. A null
    // error pointer simply drops the message.
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // The preview exports up to kMaxExportSheets datasets; a workbook a
    // screen writes itself may hold more (the asset-buying workbook has five).
    constexpr int kMaxWorkbookSheets = 5;
    if (sheets.isEmpty() || sheets.size() > std::max(kMaxExportSheets, kMaxWorkbookSheets))
        return fail(QStringLiteral("an export has 1 to %1 sheets, not %2").arg(kMaxWorkbookSheets).arg(sheets.size()));
    for (const SheetExport& s : sheets) {
        // The 1 is the caption row. With two header lines a sheet can take 1,048,573 data rows, as
        // 2 + 1 + 1,048,573 is exactly the limit.
        if (s.headerLines.size() + 1 + s.table.rowCount() > kMaxRows)
            return fail(QStringLiteral("sheet \"%1\" has more rows than a spreadsheet holds (%2)")
                            .arg(s.name, QString::number(kMaxRows)));
        // 16384 is Excel's last column, XFD.
        if (s.table.columnCount() > 16384)
            return fail(QStringLiteral("sheet \"%1\" has more columns than a spreadsheet holds").arg(s.name));
    }
    return true;
}

// The workbook's parts as spreadsheet programs read them: the package's
// content types and relations, the workbook with its sheets, one style
// sheet, and each sheet's cells written as they come (inline texts, numbers
// as their exact decimal text, dates as Excel's serial days).
namespace xlsx {

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Cell styles of styles.xml: 0 the default, 1 the header lines, then for
// cells without and with borders: text, integer, decimal, date, date-time,
// time, caption.
enum Style { kText, kInteger, kDecimal, kDate, kDateTime, kTime, kCaption, kStylesPerBorder };
// The position of a style in the cellXfs list that styles() writes. The two fixed styles come
// first, then seven without borders (2 to 8), then seven with them (9 to 15): a bordered date is 2
// + 7 + 3 = 12.
int styleIndex(bool border, Style s) { return 2 + (border ? kStylesPerBorder : 0) + s; }
constexpr int kHeaderStyle = 1;

// Escapes text for XML content, or for an attribute in double quotes when attribute is true; only
// there do double quotes need replacing.
QString escaped(QStringView text, bool attribute)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); continue;
        case u'<': out += QStringLiteral("&lt;"); continue;
        case u'>': out += QStringLiteral("&gt;"); continue;
        case u'"':
            out += attribute ? QStringLiteral("&quot;") : QStringLiteral("\"");
            continue;
        default: break;
        }
        // Characters XML cannot hold go in Excel's own escape, and a text
        // that reads like that escape keeps its underscore.
        const bool control = c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        // A character 0x01 becomes _x0001_. Written raw, it would make the part ill-formed XML,
        // and the workbook would not open.
        if (control || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            out += QStringLiteral("_x") + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper() + u'_';
            continue;
        }
        // Looks for the seven characters of an escape: an underscore, an x, four hex digits and an
        // underscore. The literal text "_x0041_" is written as "_x005F_x0041_"; otherwise Excel
        // would show it as "A". Only the first underscore is replaced, and the loop then goes on
        // with the x.
        if (c == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool hex = true;
            for (int k = 2; k < 6; ++k)
                hex = hex && QStringLiteral("0123456789abcdefABCDEF").contains(text[i + k]);
            if (hex) {
                out += QStringLiteral("_x005F_");
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The column's letters from its zero-based index. This is base 26 without a zero digit, hence the
// 1 taken off in each step: 0 gives A, 25 gives Z, and 26 starts as 27, gives A, goes on with 1
// and gives A again, so AA.
QByteArray columnLetters(int column)
{
    QByteArray letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(char('A' + (c - 1) % 26));
    return letters;
}

// A width in characters of the default font as the file holds it: Excel
// counts 7 pixels a digit and 5 of padding.
double fileWidth(double characters)
{
    if (characters <= 0)
        return 0;
    // 15 characters make 15 * 7 + 5 = 110 pixels. Divided by 7 and cut to whole 256ths, that is
    // 4022 / 256 = 15.7109375. Widths below one character count 12 pixels each, so that the
    // padding grows with them.
    const double pixels = characters < 1 ? characters * 12 : characters * 7 + 5;
    return std::floor(pixels / 7 * 256) / 256;
}

// Excel's serial day of a date (its 1900 calendar counts a 29 February
// 1900 that never was); none before 1900.
std::optional<double> serialOf(const QDateTime& dt, ColumnKind kind)
{
    const QTime t = dt.time();
    // The time as a part of the day: 18:00 is 0.75.
    const double fraction = (t.msecsSinceStartOfDay()) / 86400000.0;
    // Time columns return before the year test, so they always get a serial, whatever day the
    // date-time carries.
    if (kind == ColumnKind::Time)
        return fraction;
    const QDate d = dt.date();
    if (d.year() < 1900)
        return std::nullopt;
    // Counting from 30 December 1899 gives the right serial from 1 March 1900 on, which is day 61.
    // Earlier days would be one too high, as the invented 29 February takes number 60: 28 February
    // 1900 is 60 days away and is brought down to 59, and 1 January 1900 becomes 1.
    qint64 days = QDate(1899, 12, 30).daysTo(d);
    if (d < QDate(1900, 3, 1))
        --days;
    // Date columns drop the time of day, so the cell holds a whole day and compares equal to the
    // same date typed in by hand.
    return double(days) + (kind == ColumnKind::Date ? 0.0 : fraction);
}

QString serialText(double serial) { return QString::number(serial, 'g', QLocale::FloatingPointShortest); }

// Names the type of each part in the package. The part names have to match those that
// writeXlsxOf() begins in the zip; a sheet left out here would count as plain XML through the
// Default entry.
QByteArray contentTypes(int sheets)
{
    QByteArray x = kHeader;
    x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    for (int s = 1; s <= sheets; ++s)
        x += "<Override PartName=\"/xl/worksheets/sheet" + QByteArray::number(s)
             + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    x += "</Types>";
    return x;
}

QByteArray packageRelations()
{
    return QByteArray(kHeader) + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                 "<Relationship Id=\"rId1\" Type=\"" + kRelations + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                                 "</Relationships>";
}

QByteArray workbook(const QStringList& names)
{
    QByteArray x = kHeader;
    x += QByteArray("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" + kRelations
         + "\"><bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>";
    // The rId of each sheet is looked up in the relations that workbookRelations() writes, so both
    // functions must number the sheets alike, from 1.
    for (int s = 0; s < names.size(); ++s)
        x += "<sheet name=\"" + escaped(names[s], true).toUtf8() + "\" sheetId=\"" + QByteArray::number(s + 1) + "\" r:id=\"rId"
             + QByteArray::number(s + 1) + "\"/>";
    x += "</sheets></workbook>";
    return x;
}

QByteArray workbookRelations(int sheets)
{
    QByteArray x = kHeader;
    x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int s = 1; s <= sheets; ++s)
        x += "<Relationship Id=\"rId" + QByteArray::number(s) + "\" Type=\"" + kRelations + "/worksheet\" Target=\"worksheets/sheet"
             + QByteArray::number(s) + ".xml\"/>";
    // The style sheet takes the first id after the sheets: with three sheets they hold rId1 to
    // rId3 and the styles rId4.
    x += "<Relationship Id=\"rId" + QByteArray::number(sheets + 1) + "\" Type=\"" + kRelations
         + "/styles\" Target=\"styles.xml\"/></Relationships>";
    return x;
}

// Builds the one style sheet that all sheets share. Cells refer to its entries by position, so the
// order of fonts, borders and cellXfs is part of the contract. Number format ids start at 164, as
// the lower ones belong to the built-in formats. Font 0 is the workbook's default, 1 the data font
// and 2 the data font in bold. The first two fills are the pair that Excel expects in every style
// sheet.
QByteArray styles(const ExportStyle& style)
{
    const QByteArray font = escaped(style.dataFont, true).toUtf8();
    const QByteArray size = QByteArray::number(style.dataFontSize);
    QByteArray x = kHeader;
    x += QByteArray("<styleSheet xmlns=\"") + kMain + "\"><numFmts count=\"5\">"
         "<numFmt numFmtId=\"164\" formatCode=\"" + kIntegerFormat + "\"/>"
         "<numFmt numFmtId=\"165\" formatCode=\"" + kDecimalFormat + "\"/>"
         "<numFmt numFmtId=\"166\" formatCode=\"" + kDateFormat + "\"/>"
         "<numFmt numFmtId=\"167\" formatCode=\"" + kDateTimeFormat + "\"/>"
         "<numFmt numFmtId=\"168\" formatCode=\"" + kTimeFormat + "\"/></numFmts>"
         "<fonts count=\"3\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
         "<font><sz val=\"" + size + "\"/><name val=\"" + font + "\"/><family val=\"2\"/></font>"
         "<font><b/><sz val=\"" + size + "\"/><name val=\"" + font + "\"/><family val=\"2\"/></font></fonts>"
         "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
         "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border><border>"
         "<left style=\"hair\"><color auto=\"1\"/></left><right style=\"hair\"><color auto=\"1\"/></right>"
         "<top style=\"hair\"><color auto=\"1\"/></top><bottom style=\"hair\"><color auto=\"1\"/></bottom><diagonal/></border></borders>"
         "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
         "<cellXfs count=\"" + QByteArray::number(2 + 2 * kStylesPerBorder) + "\">"
         "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
         "<xf numFmtId=\"0\" fontId=\"2\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>";
    // Writes the entries that styleIndex() counts on: without borders first, then with them, and
    // inside each round in the order of enum Style, from text to caption. A new style needs its
    // place in both lists, and the cellXfs count then follows from kStylesPerBorder.
    for (int border = 0; border < 2; ++border) {
        const QByteArray b = QByteArray::number(border);
        for (const auto& [format, fontId] : {std::pair{0, 1}, {164, 1}, {165, 1}, {166, 1}, {167, 1}, {168, 1}, {0, 2}})
            x += "<xf numFmtId=\"" + QByteArray::number(format) + "\" fontId=\"" + QByteArray::number(fontId)
                 + "\" fillId=\"0\" borderId=\"" + b + "\" xfId=\"0\" applyFont=\"1\" applyBorder=\"1\""
                 + (format ? QByteArray(" applyNumberFormat=\"1\"") : QByteArray()) + "/>";
    }
    x += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";
    return x;
}

// One sheet's XML, written into the zip a few hundred kilobytes at a time.
class SheetStream {
public:
    // Keeps only a reference, so the zip must outlive the stream, and the sheet's part must
    // already have been begun in it. The calls go in file order: start() once, then beginRow(),
    // the cells from left to right and endRow() for each row, and end() last.
    explicit SheetStream(ZipWriter& zip) : zip_(zip) {}

    void start(bool selected, const QVector<double>& widths)
    {
        out_ = kHeader;
        out_ += QByteArray("<worksheet xmlns=\"") + kMain + "\" xmlns:r=\"" + kRelations + "\"><sheetViews><sheetView"
                + (selected ? " tabSelected=\"1\"" : "") + " workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
        // The format does not allow an empty cols element, so a table without columns writes none.
        if (!widths.isEmpty()) {
            out_ += "<cols>";
            for (int c = 0; c < widths.size(); ++c)
                out_ += "<col min=\"" + QByteArray::number(c + 1) + "\" max=\"" + QByteArray::number(c + 1) + "\" width=\""
                        + QByteArray::number(fileWidth(widths[c]), 'g', 17) + "\" customWidth=\"1\"/>";
            out_ += "</cols>";
        }
        out_ += "<sheetData>";
    }
    // Only notes the row. Its element is opened by the first cell, so a row without cells writes
    // nothing, yet later rows keep their place because each row and cell carries its own number.
    void beginRow(int row)
    {
        row_ = row;
        rowOpen_ = false;
    }
    void text(int column, const QString& value, int style)
    {
        if (value.isEmpty()) {
            blank(column, style);  // no text: an empty cell, as spreadsheet programs write it
            return;
        }
        open();
        out_ += "<c r=\"" + reference(column) + "\" s=\"" + QByteArray::number(style) + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                + escaped(value, false).toUtf8() + "</t></is></c>";
    }
    // The value goes in without escaping. Callers pass texts made by numberText() or serialText(),
    // which hold digits, signs, a point or an exponent.
    void number(int column, const QString& value, int style)
    {
        open();
        out_ += "<c r=\"" + reference(column) + "\" s=\"" + QByteArray::number(style) + "\"><v>" + value.toLatin1() + "</v></c>";
    }
    // An empty cell that still carries a style, which is how borders are drawn around cells
    // without a value.
    void blank(int column, int style)
    {
        open();
        out_ += "<c r=\"" + reference(column) + "\" s=\"" + QByteArray::number(style) + "\"/>";
    }
    bool endRow()
    {
        if (rowOpen_)
            out_ += "</row>";
        // Below 256 KB the text stays in memory and the row counts as written. From there on it
        // goes to the zip, and the result is that of the write, so a full disk shows up at the row
        // that fills the buffer.
        return out_.size() < (256 << 10) || flush();
    }
    // Closes the sheet and writes what is left in the buffer. The schema fixes the order of
    // sheetData, pageMargins and headerFooter. "&C" is the footer code for the centre section, and
    // its ampersand is escaped together with the text.
    bool end(const QString& footer)
    {
        out_ += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>";
        if (!footer.isEmpty())
            out_ += "<headerFooter><oddFooter>" + escaped(QStringLiteral("&C") + footer, false).toUtf8() + "</oddFooter></headerFooter>";
        out_ += "</worksheet>";
        return flush();
    }

private:
    QByteArray reference(int column) const { return columnLetters(column) + QByteArray::number(row_ + 1); }
    void open()
    {
        if (!rowOpen_) {
            out_ += "<row r=\"" + QByteArray::number(row_ + 1) + "\">";
            rowOpen_ = true;
        }
    }
    bool flush()
    {
        // The buffer is emptied whether or not the write worked, so after a failure the caller
        // must stop and give up the file.
        const bool ok = zip_.write(out_);
        out_.clear();
        return ok;
    }

    ZipWriter& zip_;
    QByteArray out_;
    int row_ = 0;
    bool rowOpen_ = false;
};

}  // namespace xlsx

}  // namespace

// Column width in characters, for both workbook formats. Dates, times and texts without a declared
// size get 15. Declared sizes are used up to 30, so a text of 8 gets 8 and one of 200 gets 30.
double exportColumnWidth(const Column& column)
{
    switch (column.kind) {
    case ColumnKind::Memo: return 30;
    // "-999,999,999,999,999.99" and "-999,999,999,999,999" whole, with room
    // for a wider font than the sheet's; "31/12/2026 11:59:59 PM".
    case ColumnKind::Decimal: return 24;
    case ColumnKind::Integer: return 21;
    case ColumnKind::DateTime: return 24;
    default: break;
    }
    if (column.size <= 0)
        return 15;
    return column.size > 30 ? 30 : column.size;
}

// Makes a name that Excel accepts and that is not in taken: "A/B" becomes "A_B", and a name with
// nothing left becomes "Sheet" with its position. The result has at most 31 characters.
QString validSheetName(const QString& wanted, const QStringList& taken, int position)
{
    QString name = wanted;
    for (QChar& c : name)
        if (QStringLiteral("[]:*?/\\").contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    name = name.trimmed();
    // Excel allows no apostrophe at either end of a name. Leading ones go before the cut to 31, so
    // they use up none of it; trailing ones go after it, because the cut itself can leave one at
    // the end.
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    name = name.left(kMaxSheetName);
    while (name.endsWith(u'\''))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Sheet%1").arg(position);
    // Without regard to case, since Excel takes "Loans" and "LOANS" for the same sheet.
    auto isTaken = [&taken](const QString& n) {
        for (const QString& t : taken)
            if (t.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString candidate = name;
    // The base is shortened to make room for the suffix: a name of 31 characters keeps 29 before
    // "_2" and 28 before "_10". Each try starts again from name, so suffixes do not pile up.
    for (int n = 2; isTaken(candidate); ++n) {
        const QString suffix = QStringLiteral("_%1").arg(n);
        candidate = name.left(kMaxSheetName - suffix.size()) + suffix;
    }
    return candidate;
}

namespace {

// Runs an export; rows on disk that cannot be read back make it a refusal
// with the reason (the file, never committed, is not left behind) instead
// of an error raised out of the screen's button.
template <typename Write>
bool refusingUnreadableRows(QString* error, Write write)
{
    // Only std::runtime_error and what derives from it becomes a refusal; other exceptions, such
    // as std::bad_alloc, still reach the caller.
    try {
        return write();
    } catch (const std::runtime_error& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

// Writes the package's fixed parts first and then one part for each sheet. ok carries the first
// failure along: the chain and the loops stop there, and the end of the function gives up the
// file.
bool writeXlsxOf(const QString& path, const QVector<SheetExport>& sheets, const ExportStyle& style, QString* error)
{
    if (!checkSheets(sheets, error))
        return false;
    ZipWriter zip;
    const QStringList names = sheetNames(sheets);
    bool ok = zip.open(path) && zip.begin(QStringLiteral("[Content_Types].xml")) && zip.write(xlsx::contentTypes(int(sheets.size())))
              && zip.begin(QStringLiteral("_rels/.rels")) && zip.write(xlsx::packageRelations())
              && zip.begin(QStringLiteral("xl/workbook.xml")) && zip.write(xlsx::workbook(names))
              && zip.begin(QStringLiteral("xl/_rels/workbook.xml.rels")) && zip.write(xlsx::workbookRelations(int(sheets.size())))
              && zip.begin(QStringLiteral("xl/styles.xml")) && zip.write(xlsx::styles(style));
    for (int s = 0; ok && s < sheets.size(); ++s) {
        const SheetExport& sheet = sheets[s];
        const DataTable& t = sheet.table;
        ok = zip.begin(QStringLiteral("xl/worksheets/sheet%1.xml").arg(s + 1));
        if (!ok)
            break;
        // Rows go to the file as they are written: an export of a million
        // rows needs no more memory than one of ten.
        xlsx::SheetStream out(zip);
        QVector<double> widths;
        for (const Column& c : t.columns)
            widths << exportColumnWidth(c);
        out.start(s == 0, widths);
        const bool b = sheet.borders;
        // One counter runs through the header lines, the caption row and the data, so each part
        // goes on where the one before it ended.
        int row = 0;
        for (const QString& line : sheet.headerLines) {
            out.beginRow(row++);
            // An empty header line writes no cell but has already taken its row number, so it
            // shows as a blank row.
            if (!line.isEmpty())
                out.text(0, line.left(kMaxCellText), xlsx::kHeaderStyle);
            ok = ok && out.endRow();
        }
        if (t.columnCount() > 0) {
            out.beginRow(row++);
            for (int c = 0; c < t.columnCount(); ++c)
                out.text(c, t.columns[c].heading().left(kMaxCellText), xlsx::styleIndex(b, xlsx::kCaption));
            ok = ok && out.endRow();
        }
        for (int r = 0; ok && r < t.rowCount(); ++r) {
            out.beginRow(row++);
            for (int c = 0; c < t.columnCount(); ++c) {
                const QVariant v = t.value(r, c);
                const ColumnKind kind = t.columns[c].kind;
                // Cells carry their own reference, so a null one can be left out without moving
                // its neighbours. With borders it is written all the same, or the grid would have
                // a hole.
                if (v.isNull()) {
                    if (b)
                        out.blank(c, xlsx::styleIndex(b, xlsx::kText));
                    continue;
                }
                // The texts "inf" and "nan" parse as doubles, but a number cell cannot hold them.
                // The isfinite test sends them on to the text cell at the end of the loop.
                if (kind == ColumnKind::Integer || kind == ColumnKind::Decimal) {
                    // The exact decimal text of the amount: its cents come
                    // back whole, however many digits it has.
                    if (const auto d = numberOf(v); d && std::isfinite(*d)) {
                        out.number(c, numberText(v, *d), xlsx::styleIndex(b, kind == ColumnKind::Integer ? xlsx::kInteger : xlsx::kDecimal));
                        continue;
                    }
                } else if (kind == ColumnKind::Date || kind == ColumnKind::DateTime || kind == ColumnKind::Time) {
                    if (const auto dt = dateTimeOf(v, kind)) {
                        const xlsx::Style s = kind == ColumnKind::Date ? xlsx::kDate : kind == ColumnKind::DateTime ? xlsx::kDateTime : xlsx::kTime;
                        if (const auto serial = xlsx::serialOf(*dt, kind)) {
                            out.number(c, xlsx::serialText(*serial), xlsx::styleIndex(b, s));
                            continue;
                        }
                        // Before Excel's calendar begins: the date as the
                        // print shows it.
                        out.text(c, dt->toString(kind == ColumnKind::Date ? QStringLiteral("dd/MM/yyyy")
                                                                          : QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                                 xlsx::styleIndex(b, xlsx::kText));
                        continue;
                    }
                }
                // Text, and any value that is not what its column promised.
                out.text(c, cellText(v).left(kMaxCellText), xlsx::styleIndex(b, xlsx::kText));
            }
            ok = out.endRow();
        }
        ok = ok && out.end(style.pageFooter);
    }
    // finish() runs only when all parts were written, and its own failure is handled like that of
    // any part: report the reason, then abandon the file.
    if (!ok || !zip.finish()) {
        if (error)
            *error = zip.errorString();
        zip.abandon();
        return false;
    }
    return true;
}

}  // namespace

bool writeXlsx(const QString& path, const QVector<SheetExport>& sheets, const ExportStyle& style, QString* error)
{
    // The same error pointer goes to both layers, so the caller reads the reason in one place,
    // whether the checks, the zip or the reading of rows refused.
    return refusingUnreadableRows(error, [&] { return writeXlsxOf(path, sheets, style, error); });
}

namespace {

bool writeSpreadsheetXmlOf(const QString& path, const QVector<SheetExport>& sheets, QString* error)
{
    if (!checkSheets(sheets, error))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only in commit(). On a return
    // or an exception before that, an earlier file at the path stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    const QString ns = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    // The one namespace is declared twice because a default namespace does not cover attributes:
    // elements go without a prefix, while attributes such as ss:ID need one.
    w.writeNamespace(ns, QStringLiteral("ss"));
    w.writeDefaultNamespace(ns);
    w.writeStartElement(ns, QStringLiteral("Workbook"));
    w.writeStartElement(ns, QStringLiteral("Styles"));
    // Writes one named style. Cells refer to it by its id, and an empty numberFormat leaves the
    // element out.
    auto style = [&](const QString& id, bool bold, const QString& numberFormat, bool border) {
        w.writeStartElement(ns, QStringLiteral("Style"));
        w.writeAttribute(ns, QStringLiteral("ID"), id);
        if (bold) {
            w.writeEmptyElement(ns, QStringLiteral("Font"));
            w.writeAttribute(ns, QStringLiteral("Bold"), QStringLiteral("1"));
        }
        if (border) {
            w.writeStartElement(ns, QStringLiteral("Borders"));
            for (const char* side : {"Left", "Top", "Right", "Bottom"}) {
                w.writeEmptyElement(ns, QStringLiteral("Border"));
                w.writeAttribute(ns, QStringLiteral("Position"), QString::fromLatin1(side));
                w.writeAttribute(ns, QStringLiteral("LineStyle"), QStringLiteral("Continuous"));
                w.writeAttribute(ns, QStringLiteral("Weight"), QStringLiteral("0"));
            }
            w.writeEndElement();
        }
        if (!numberFormat.isEmpty()) {
            w.writeEmptyElement(ns, QStringLiteral("NumberFormat"));
            w.writeAttribute(ns, QStringLiteral("Format"), numberFormat);
        }
        w.writeEndElement();
    };
    style(QStringLiteral("hd"), true, {}, false);
    // Makes each style twice, plain and with a "b" in front for bordered sheets: "dec" and "bdec".
    // The cells below build their ids from the same prefix, so a new style belongs inside this
    // loop.
    for (int b = 0; b < 2; ++b) {
        const QString p = b ? QStringLiteral("b") : QString();
        style(p + QStringLiteral("cap"), true, {}, b);
        style(p + QStringLiteral("txt"), false, {}, b);
        style(p + QStringLiteral("int"), false, QString::fromLatin1(kIntegerFormat), b);
        style(p + QStringLiteral("dec"), false, QString::fromLatin1(kDecimalFormat), b);
        style(p + QStringLiteral("dat"), false, QString::fromLatin1(kDateFormat), b);
        style(p + QStringLiteral("dtm"), false, QString::fromLatin1(kDateTimeFormat), b);
        style(p + QStringLiteral("tim"), false, QString::fromLatin1(kTimeFormat), b);
    }
    w.writeEndElement();  // Styles

    // Writes one cell; an empty type leaves out the Data element and gives an empty cell that has
    // only its style.
    auto cell = [&](const QString& styleId, const QString& type, const QString& data) {
        w.writeStartElement(ns, QStringLiteral("Cell"));
        w.writeAttribute(ns, QStringLiteral("StyleID"), styleId);
        if (!type.isEmpty()) {
            w.writeStartElement(ns, QStringLiteral("Data"));
            w.writeAttribute(ns, QStringLiteral("Type"), type);
            w.writeCharacters(data);
            w.writeEndElement();
        }
        w.writeEndElement();
    };
    const QStringList names = sheetNames(sheets);
    for (int s = 0; s < sheets.size(); ++s) {
        const SheetExport& sheet = sheets[s];
        const DataTable& t = sheet.table;
        const QString p = sheet.borders ? QStringLiteral("b") : QString();
        w.writeStartElement(ns, QStringLiteral("Worksheet"));
        w.writeAttribute(ns, QStringLiteral("Name"), names[s]);
        w.writeStartElement(ns, QStringLiteral("Table"));
        for (const Column& c : t.columns) {
            w.writeEmptyElement(ns, QStringLiteral("Column"));
            // Points: about 5.25 per character of the default font.
            w.writeAttribute(ns, QStringLiteral("Width"), QString::number(exportColumnWidth(c) * 5.25, 'f', 2));
        }
        for (const QString& line : sheet.headerLines) {
            w.writeStartElement(ns, QStringLiteral("Row"));
            // The Row element is written even for an empty line, as rows here carry no number and
            // take their place from their order.
            if (!line.isEmpty())
                cell(QStringLiteral("hd"), QStringLiteral("String"), line);
            w.writeEndElement();
        }
        w.writeStartElement(ns, QStringLiteral("Row"));
        for (const Column& c : t.columns)
            cell(p + QStringLiteral("cap"), QStringLiteral("String"), c.heading());
        w.writeEndElement();
        for (int r = 0; r < t.rowCount(); ++r) {
            w.writeStartElement(ns, QStringLiteral("Row"));
            for (int c = 0; c < t.columnCount(); ++c) {
                const QVariant v = t.value(r, c);
                const ColumnKind kind = t.columns[c].kind;
                // Unlike in the .xlsx file, a null cell has to be written with or without borders:
                // cells carry no index here, and leaving one out would move the rest of the row to
                // the left.
                if (v.isNull()) {
                    cell(p + QStringLiteral("txt"), {}, {});
                    continue;
                }
                if (kind == ColumnKind::Integer || kind == ColumnKind::Decimal) {
                    if (const auto d = numberOf(v)) {
                        cell(p + (kind == ColumnKind::Integer ? QStringLiteral("int") : QStringLiteral("dec")),
                             QStringLiteral("Number"), numberText(v, *d));
                        continue;
                    }
                } else if (kind == ColumnKind::Date || kind == ColumnKind::DateTime || kind == ColumnKind::Time) {
                    if (const auto dt = dateTimeOf(v, kind)) {
                        const QString id = kind == ColumnKind::Date ? QStringLiteral("dat")
                                         : kind == ColumnKind::DateTime ? QStringLiteral("dtm") : QStringLiteral("tim");
                        // Dates go in as ISO text and not as serial days; the style's number
                        // format decides how they are shown.
                        cell(p + id, QStringLiteral("DateTime"), dt->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
                        continue;
                    }
                }
                cell(p + QStringLiteral("txt"), QStringLiteral("String"), cellText(v));
            }
            w.writeEndElement();
        }
        w.writeEndElement();  // Table
        w.writeEndElement();  // Worksheet
    }
    w.writeEndElement();  // Workbook
    w.writeEndDocument();
    // commit() is not tried once the XML writer has met an error, so a half-written document never
    // replaces the target.
    if (w.hasError() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool writeCsvOf(const QString& path, const DataTable& table, QChar separator, bool withHeading, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    // Puts quotes around a field only when it holds the separator, a quote or a line break, and
    // doubles the quotes inside: 5" pipe becomes "5"" pipe". With a semicolon as separator, 1,5
    // stays bare.
    auto field = [separator](const QString& text) {
        if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
            return text;
        QString q = text;
        q.replace(u'"', QStringLiteral("\"\""));
        return u'"' + q + u'"';
    };
    // Dates and times get fixed forms that do not depend on the locale. Doubles are written with
    // 17 digits, enough to read back the same double, so 0.1 appears as 0.10000000000000001. Null
    // gives an empty field, just as an empty text does.
    auto text = [](const QVariant& v) {
        if (v.isNull())
            return QString();
        switch (v.metaType().id()) {
        case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
        case QMetaType::Double: return QString::number(v.toDouble(), 'g', 17);
        default: return cellText(v);
        }
    };
    // The whole file is gathered here and written in one go, so unlike the workbook writers this
    // one needs memory for all of its text.
    QByteArray out;
    auto line = [&](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << field(f);
        out += quoted.join(separator).toUtf8() + "\r\n";
    };
    if (withHeading) {
        QStringList h;
        for (const Column& c : table.columns)
            h << c.heading();
        line(h);
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < table.columnCount(); ++c)
            fields << text(table.value(r, c));
        line(fields);
    }
    // A short write counts as a failure too: write() must report the full length before commit()
    // may replace the target.
    if (file.write(out) != out.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool writeSpreadsheetXml(const QString& path, const QVector<SheetExport>& sheets, QString* error)
{
    return refusingUnreadableRows(error, [&] { return writeSpreadsheetXmlOf(path, sheets, error); });
}

bool writeCsv(const QString& path, const DataTable& table, QChar separator, bool withHeading, QString* error)
{
    return refusingUnreadableRows(error, [&] { return writeCsvOf(path, table, separator, withHeading, error); });
}

}  // namespace zsheet
