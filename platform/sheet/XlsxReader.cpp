/*
 * Builds a Workbook from the XML members of an .xlsx zip. readXlsx loads the relationships, shared
 * strings and date styles first, because readSheet needs the last two to turn a cell's raw text
 * into a value. It then follows the sheet elements of workbook.xml in order and parses the member
 * each one points to. A sheet that cannot be read gives up the whole workbook. The helpers keep no
 * state between calls.
 */
#include "platform/sheet/XlsxReader.h"

#include "platform/sheet/ZipReader.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>

namespace zsheet {

namespace {

bool fail(QString* error, const QString& why)
{
    // The constant false lets a caller set the reason and leave in one statement.
    if (error) *error = why;
    return false;
}

// Excel's built-in number formats that show a date or a time.
bool isBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

// A custom format shows a date when, outside quoted text, escapes and
// colour or condition brackets, it uses day, month, year, hour or second codes.
bool isDateFormatCode(const QString& code)
{
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') { quoted = !quoted; continue; }
        if (quoted) continue;
        // Each of these marks governs the character after it, which is skipped too: the d in 0\d
        // is plain text, no day code.
        if (c == u'\\' || c == u'_' || c == u'*') { ++i; continue; }
        if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i);
            const QString inner = code.mid(i + 1, close - i - 1).toLower();
            // [h]:mm is a time and returns here, while [Red] matches none of these and is passed
            // over whole, so its d does not count as a day.
            if (inner == u"h" || inner == u"hh" || inner == u"m" || inner == u"mm" || inner == u"s" || inner == u"ss")
                return true;  // elapsed time
            // An unclosed bracket must end the scan: i = close would set i back to -1 and start
            // the loop over without end.
            if (close < 0) break;
            i = close;
            continue;
        }
        const QChar l = c.toLower();
        // yyyy-mm-dd returns at its first y; General and 0.00 hold none of the five letters and
        // end as no date.
        if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u's')
            return true;
    }
    return false;
}

QVariant dateOfSerial(double serial)
{
    // Serial 1 is 1900-01-01 counted with Excel's phantom 1900-02-29, so
    // from March 1900 on day 0 is 1899-12-30, before it 1899-12-31.
    const double whole = std::floor(serial);
    // The fraction of the day in milliseconds: 45000.5 gives 0.5 * 86400000 = 43200000, which is
    // noon. Rounding takes up the binary error of fractions such as 1/3, which becomes exactly
    // 08:00.
    const qint64 ms = qint64(std::llround((serial - whole) * 86400000.0));
    // Serial 59 gives 1899-12-31 plus 59 days, 1900-02-28; serial 61 gives 1899-12-30 plus 61
    // days, 1900-03-01. The phantom day 60 lands on 1900-03-01 too.
    const QDate d = QDate(1899, 12, whole < 61 ? 31 : 30).addDays(qint64(whole));
    // A fraction under half a millisecond counts as no time, so the cell comes back as a plain
    // QDate.
    if (ms == 0)
        return d;
    return QDateTime(d, QTime(0, 0)).addMSecs(ms);
}

// A cell text as Excel reads it: "_xHHHH_" is the character of that code
// (how a text holds what XML cannot), "_x005F_" the underscore of a text
// that itself reads like the escape.
QString unescaped(const QString& text)
{
    if (!text.contains(QStringLiteral("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The escape is seven characters long; i + 6 < size makes sure its closing underscore is
        // inside the text before it is looked at.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                // Together with the loop's ++i this steps over the whole escape, so the character
                // it gave is not scanned again: _x005F_x000D_ becomes the text _x000D_, not a
                // carriage return.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Target of a relationship, as a path inside the zip.
QString memberPath(const QString& target)
{
    // A leading slash means a path from the root of the zip; other targets are relative to the
    // folder of workbook.xml, so worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml.
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

std::optional<QVector<QString>> readSharedStrings(const QByteArray& xml, QString* error)
{
    // One entry for each si element, empty ones included, because cells refer to the strings by
    // their position.
    QVector<QString> strings;
    QXmlStreamReader r(xml);
    QString current;
    bool inItem = false;
    int phoneticDepth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // Formatted text is split into runs with a t each, which are joined into one string. A
            // t inside rPh is a reading aid for the text and must stay out of it.
            if (r.name() == u"si") { inItem = true; current.clear(); }
            else if (r.name() == u"rPh") ++phoneticDepth;
            else if (r.name() == u"t" && inItem && phoneticDepth == 0) current += unescaped(r.readElementText());
        } else if (r.isEndElement()) {
            if (r.name() == u"si") { strings.push_back(current); inItem = false; }
            else if (r.name() == u"rPh") --phoneticDepth;
        }
    }
    if (r.hasError()) {
        fail(error, QStringLiteral("sharedStrings.xml: %1").arg(r.errorString()));
        return std::nullopt;
    }
    return strings;
}

// For each cell style index, whether it shows a date.
QVector<bool> readDateStyles(const QByteArray& xml)
{
    QSet<int> customDates;
    QVector<bool> styles;
    QXmlStreamReader r(xml);
    // Styles have xf elements in other lists as well; counting those would shift the indexes that
    // cells use.
    bool inCellXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"numFmt") {
                if (isDateFormatCode(r.attributes().value(QStringLiteral("formatCode")).toString()))
                    customDates.insert(r.attributes().value(QStringLiteral("numFmtId")).toInt());
            } else if (r.name() == u"cellXfs") {
                inCellXfs = true;
            } else if (r.name() == u"xf" && inCellXfs) {
                const int id = r.attributes().value(QStringLiteral("numFmtId")).toInt();
                // The styles format puts the numFmt elements before cellXfs, so customDates is
                // filled by now and one pass is enough.
                styles.push_back(isBuiltInDateFormat(id) || customDates.contains(id));
            }
        } else if (r.isEndElement() && r.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    return styles;
}

bool readSheet(const QByteArray& xml, const QVector<QString>& strings, const QVector<bool>& dateStyles,
               NumberCells numbers, SheetCells& sheet, QString* error)
{
    // One forward pass: row elements set rowIndex, and each c element is read through to its end
    // before the next. On failure the sheet keeps the cells read so far, and readXlsx discards it.
    QXmlStreamReader r(xml);
    int rowIndex = -1;
    int nextColumn = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == u"row") {
            const int declared = r.attributes().value(QStringLiteral("r")).toInt();
            // toInt gives 0 for a missing attribute, and rows count from 1, so 0 means the row
            // simply follows the one before. A declared 5 becomes index 4.
            rowIndex = declared > 0 ? declared - 1 : rowIndex + 1;
            nextColumn = 0;
            continue;
        }
        if (r.name() != u"c" || rowIndex < 0)
            continue;
        const QXmlStreamAttributes a = r.attributes();
        const QString ref = a.value(QStringLiteral("r")).toString();
        // A cell without a reference stands right of the one before it: after C1, nextColumn is 3,
        // which is column D.
        int column = ref.isEmpty() ? nextColumn : columnOfReference(ref);
        if (column < 0)
            return fail(error, QStringLiteral("bad cell reference %1").arg(ref));
        nextColumn = column + 1;
        const QString type = a.value(QStringLiteral("t")).toString();
        const int style = a.value(QStringLiteral("s")).toInt();
        QString raw;
        bool hasValue = false;
        // Read the cell's children: <v>, <is><t>, <f>.
        while (!(r.isEndElement() && r.name() == u"c") && !r.atEnd()) {
            // This moves the same reader as the outer loop and stops on the cell's end element, so
            // the outer loop goes on with the next cell. Text of a formula is passed over, as only
            // v and t are collected.
            r.readNext();
            if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t")) {
                raw += r.readElementText();
                hasValue = true;
            }
        }
        // A cell with a style but no value does not lengthen its row, though nextColumn has
        // already moved past it.
        if (!hasValue)
            continue;
        QVariant value;
        if (type == u"s") {
            const int i = raw.toInt();
            if (i < 0 || i >= strings.size())
                return fail(error, QStringLiteral("cell %1: shared string %2 missing").arg(ref, raw));
            value = strings[i];
        } else if (type == u"inlineStr" || type == u"str") {
            // Shared strings were unescaped when their table was read; these texts come straight
            // from the cell.
            value = unescaped(raw);
        } else if (type == u"e") {
            value = raw;
        } else if (type == u"b") {
            value = raw.trimmed() == u"1";
        } else {
            bool ok = false;
            // The text is tested as a number even for AsWritten, which then keeps the text itself
            // and all its digits.
            const double d = raw.toDouble(&ok);
            if (!ok)
                return fail(error, QStringLiteral("cell %1: %2 is no number").arg(ref, raw));
            // A missing style attribute reads as 0, the first style. An index outside the table,
            // or a workbook without styles, makes the cell a plain number.
            if (style >= 0 && style < dateStyles.size() && dateStyles[style])
                value = dateOfSerial(d);
            else
                value = numbers == NumberCells::AsWritten ? QVariant(raw.trimmed()) : QVariant(d);
        }
        // The grid grows on demand: C5 as the first cell makes five rows, four of them empty and
        // the fifth three columns long. The reference to the row is taken after this resize, which
        // may move the rows in memory.
        if (sheet.rows.size() <= rowIndex)
            sheet.rows.resize(rowIndex + 1);
        QVector<QVariant>& row = sheet.rows[rowIndex];
        if (row.size() <= column)
            row.resize(column + 1);
        row[column] = value;
    }
    if (r.hasError())
        return fail(error, QStringLiteral("%1: %2").arg(sheet.name, r.errorString()));
    return true;
}

}  // namespace

QVariant SheetCells::cell(int row, int column) const
{
    // Rows differ in length, so the column is checked against its own row, and only after the row
    // index has passed.
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return {};
    return rows[row][column];
}

const SheetCells* Workbook::sheet(const QString& name) const
{
    // The first match wins. The pointer leads into sheets and holds only as long as that vector is
    // left unchanged.
    for (const SheetCells& s : sheets)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

int columnOfReference(const QString& cellReference)
{
    int column = 0;
    int letters = 0;
    for (QChar c : cellReference) {
        const QChar u = c.toUpper();
        if (u >= u'A' && u <= u'Z') {
            // The limit of three letters also bounds how wide a reference can make a row: ZZZ is
            // index 18277.
            if (++letters > 3) return -1;
            // Letters are digits from 1 to 26, not from 0, so AA is 1 * 26 + 1 = 27 and the final
            // minus one gives 26. The row number ends the loop, so AA10 gives 26 as well.
            column = column * 26 + (u.unicode() - u'A' + 1);
        } else {
            break;
        }
    }
    return letters ? column - 1 : -1;
}

std::optional<Workbook> readXlsx(const QString& path, QString* error, NumberCells numbers)
{
    ZipReader zip;
    if (!zip.open(path, error))
        return std::nullopt;
    const auto workbookXml = zip.read(QStringLiteral("xl/workbook.xml"), error);
    const auto relsXml = zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"), error);
    if (!workbookXml || !relsXml)
        return std::nullopt;

    QHash<QString, QString> targets;  // relationship id -> member
    {
        QXmlStreamReader r(*relsXml);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == u"Relationship")
                targets.insert(r.attributes().value(QStringLiteral("Id")).toString(),
                               memberPath(r.attributes().value(QStringLiteral("Target")).toString()));
        }
        if (r.hasError()) {
            fail(error, QStringLiteral("workbook.xml.rels: %1").arg(r.errorString()));
            return std::nullopt;
        }
    }
    QVector<QString> strings;
    // Asked first because read() reports an absent member as an error, while a workbook without
    // shared strings is valid.
    if (zip.contains(QStringLiteral("xl/sharedStrings.xml"))) {
        const auto xml = zip.read(QStringLiteral("xl/sharedStrings.xml"), error);
        if (!xml)
            return std::nullopt;
        auto s = readSharedStrings(*xml, error);
        if (!s)
            return std::nullopt;
        strings = std::move(*s);
    }
    QVector<bool> dateStyles;
    if (zip.contains(QStringLiteral("xl/styles.xml"))) {
        const auto xml = zip.read(QStringLiteral("xl/styles.xml"), error);
        if (!xml)
            return std::nullopt;
        dateStyles = readDateStyles(*xml);
    }

    Workbook book;
    QXmlStreamReader r(*workbookXml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != u"sheet")
            continue;
        SheetCells sheet;
        sheet.name = r.attributes().value(QStringLiteral("name")).toString();
        QString relId;
        // The relationship id carries a namespace prefix; comparing the local name finds it under
        // any prefix and does not match sheetId.
        for (const QXmlStreamAttribute& a : r.attributes())
            if (a.name() == u"id")
                relId = a.value().toString();
        const QString member = targets.value(relId);
        const auto xml = zip.read(member, error);
        if (!xml || !readSheet(*xml, strings, dateStyles, numbers, sheet, error))
            return std::nullopt;
        book.sheets.push_back(std::move(sheet));
    }
    // The loop also ends on broken XML; without this check a cut-off workbook.xml would pass for
    // one with fewer sheets.
    if (r.hasError()) {
        fail(error, QStringLiteral("workbook.xml: %1").arg(r.errorString()));
        return std::nullopt;
    }
    return book;
}

}  // namespace zsheet
