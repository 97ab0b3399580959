#include "platform/sheet/SheetExport.h"

#include "platform/money/Amount.h"

#include <algorithm>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <memory>
#include <optional>

namespace zsheet {

namespace {

constexpr int kMaxSheetName = 31;
// Excel's limits: a longer text is cut, more rows cannot be written.
constexpr int kMaxCellText = 32767;
constexpr int kMaxRows = 1048576;

const char* kIntegerFormat = "#,###,###,###,##0";
const char* kDecimalFormat = "#,###,###,###,##0.00";
const char* kDateFormat = "dd/mm/yyyy";
const char* kDateTimeFormat = "dd/mm/yyyy h:mm:ss AM/PM";
const char* kTimeFormat = "h:mm:ss AM/PM";

std::optional<double> numberOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Amount>())
        return v.value<Amount>().toDouble();  // the spreadsheet holds doubles: the edge of our money
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Short: case QMetaType::UShort:
        return v.toDouble();
    default: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    }
}

std::optional<QDateTime> dateTimeOf(const QVariant& v, ColumnKind kind)
{
    if (v.isNull())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().isValid() ? std::optional(v.toDate().startOfDay()) : std::nullopt;
    case QMetaType::QDateTime: return v.toDateTime().isValid() ? std::optional(v.toDateTime()) : std::nullopt;
    case QMetaType::QTime:
        return v.toTime().isValid() ? std::optional(QDateTime(QDate(1899, 12, 31), v.toTime())) : std::nullopt;
    default: break;
    }
    const QString s = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid() && kind != ColumnKind::Time)
        dt = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")).startOfDay();
    return dt.isValid() ? std::optional(dt) : std::nullopt;
}

// A number as XML text: the exact decimal text where there is one (DECIMAL
// values and Amounts), else the shortest text of the double.
QString numberText(const QVariant& v, double d)
{
    if (v.metaType() == QMetaType::fromType<Amount>())
        return v.value<Amount>().toSql();
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (Amount::parse(t) && !t.contains(u','))
            return t;
    }
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

QString cellText(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Amount>())
        return v.value<Amount>().toSql();
    if (v.metaType().id() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

QStringList sheetNames(const QVector<SheetExport>& sheets)
{
    QStringList names;
    for (int i = 0; i < sheets.size(); ++i)
        names << validSheetName(sheets[i].name, names, i + 1);
    return names;
}

bool checkSheets(const QVector<SheetExport>& sheets, QString* error)
{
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
        if (s.headerLines.size() + 1 + s.table.rowCount() > kMaxRows)
            return fail(QStringLiteral("sheet \"%1\" has more rows than a spreadsheet holds (%2)")
                            .arg(s.name, QString::number(kMaxRows)));
        if (s.table.columnCount() > 16384)
            return fail(QStringLiteral("sheet \"%1\" has more columns than a spreadsheet holds").arg(s.name));
    }
    return true;
}

struct WorkbookCloser {
    void operator()(lxw_workbook* wb) const { workbook_close(wb); }
};

}  // namespace

double exportColumnWidth(const Column& column)
{
    if (column.kind == ColumnKind::Memo)
        return 30;
    if (column.size <= 0)
        return 15;
    return column.size > 30 ? 30 : column.size;
}

QString validSheetName(const QString& wanted, const QStringList& taken, int position)
{
    QString name = wanted;
    for (QChar& c : name)
        if (QStringLiteral("[]:*?/\\").contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    name = name.trimmed();
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    name = name.left(kMaxSheetName);
    while (name.endsWith(u'\''))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Sheet%1").arg(position);
    auto isTaken = [&taken](const QString& n) {
        for (const QString& t : taken)
            if (t.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString candidate = name;
    for (int n = 2; isTaken(candidate); ++n) {
        const QString suffix = QStringLiteral("_%1").arg(n);
        candidate = name.left(kMaxSheetName - suffix.size()) + suffix;
    }
    return candidate;
}

bool writeXlsx(const QString& path, const QVector<SheetExport>& sheets, const ExportStyle& style, QString* error)
{
    if (!checkSheets(sheets, error))
        return false;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook_options options{};
    // Rows go to the file as they are written (inline strings, one row in
    // memory at a time): an export of a million rows needs no more memory
    // than one of ten.
    options.constant_memory = LXW_TRUE;
    std::unique_ptr<lxw_workbook, WorkbookCloser> guard(workbook_new_opt(file.constData(), &options));
    if (!guard) {
        if (error) *error = QStringLiteral("cannot create %1").arg(path);
        return false;
    }
    lxw_workbook* wb = guard.get();
    const QByteArray fontName = style.dataFont.toUtf8();
    auto newFormat = [&](const char* numFormat, bool bold, bool border) {
        lxw_format* f = workbook_add_format(wb);
        format_set_font_name(f, fontName.constData());
        format_set_font_size(f, style.dataFontSize);
        if (numFormat) format_set_num_format(f, numFormat);
        if (bold) format_set_bold(f);
        if (border) format_set_border(f, LXW_BORDER_HAIR);
        return f;
    };
    lxw_format* headerFormat = newFormat(nullptr, true, false);
    // Per border flag: text, integer, decimal, date, date-time, time, caption.
    lxw_format* formats[2][7];
    for (int b = 0; b < 2; ++b) {
        formats[b][0] = newFormat(nullptr, false, b);
        formats[b][1] = newFormat(kIntegerFormat, false, b);
        formats[b][2] = newFormat(kDecimalFormat, false, b);
        formats[b][3] = newFormat(kDateFormat, false, b);
        formats[b][4] = newFormat(kDateTimeFormat, false, b);
        formats[b][5] = newFormat(kTimeFormat, false, b);
        formats[b][6] = newFormat(nullptr, true, b);
    }
    const QByteArray footer = style.pageFooter.isEmpty() ? QByteArray() : ("&C" + style.pageFooter.toUtf8());

    lxw_error err = LXW_NO_ERROR;
    auto keep = [&err](lxw_error e) {
        // Writing a blank cell without format reports "ignored"; that is no failure.
        if (e != LXW_NO_ERROR && e != LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED && err == LXW_NO_ERROR)
            err = e;
    };
    const QStringList names = sheetNames(sheets);
    for (int s = 0; s < sheets.size(); ++s) {
        const SheetExport& sheet = sheets[s];
        const QByteArray name = names[s].toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
        if (!ws) {
            if (error) *error = QStringLiteral("sheet name \"%1\" refused").arg(names[s]);
            return false;
        }
        if (!footer.isEmpty())
            keep(worksheet_set_footer(ws, footer.constData()));
        lxw_format** f = formats[sheet.borders ? 1 : 0];
        lxw_row_t row = 0;
        for (const QString& line : sheet.headerLines) {
            if (!line.isEmpty())
                keep(worksheet_write_string(ws, row, 0, line.left(kMaxCellText).toUtf8().constData(), headerFormat));
            ++row;
        }
        const DataTable& t = sheet.table;
        for (int c = 0; c < t.columnCount(); ++c) {
            keep(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), exportColumnWidth(t.columns[c]), nullptr));
            keep(worksheet_write_string(ws, row, lxw_col_t(c), t.columns[c].heading().toUtf8().constData(), f[6]));
        }
        ++row;
        for (int r = 0; r < t.rowCount(); ++r, ++row) {
            for (int c = 0; c < t.columnCount(); ++c) {
                const QVariant v = t.value(r, c);
                const ColumnKind kind = t.columns[c].kind;
                const lxw_col_t col = lxw_col_t(c);
                if (v.isNull()) {
                    if (sheet.borders)
                        keep(worksheet_write_blank(ws, row, col, f[0]));
                    continue;
                }
                if (kind == ColumnKind::Integer || kind == ColumnKind::Decimal) {
                    if (const auto d = numberOf(v)) {
                        keep(worksheet_write_number(ws, row, col, *d, f[kind == ColumnKind::Integer ? 1 : 2]));
                        continue;
                    }
                } else if (kind == ColumnKind::Date || kind == ColumnKind::DateTime || kind == ColumnKind::Time) {
                    if (const auto dt = dateTimeOf(v, kind)) {
                        const QDate d = dt->date();
                        const QTime tm = dt->time();
                        lxw_datetime x{};
                        if (kind != ColumnKind::Time) {
                            x.year = d.year();
                            x.month = d.month();
                            x.day = d.day();
                        }
                        x.hour = tm.hour();
                        x.min = tm.minute();
                        x.sec = tm.second() + tm.msec() / 1000.0;
                        const int fi = kind == ColumnKind::Date ? 3 : kind == ColumnKind::DateTime ? 4 : 5;
                        keep(worksheet_write_datetime(ws, row, col, &x, f[fi]));
                        continue;
                    }
                }
                // Text, and any value that is not what its column promised.
                keep(worksheet_write_string(ws, row, col, cellText(v).left(kMaxCellText).toUtf8().constData(), f[0]));
            }
        }
    }
    const lxw_error closed = workbook_close(guard.release());
    if (err == LXW_NO_ERROR)
        err = closed;
    if (err != LXW_NO_ERROR) {
        if (error) *error = QString::fromUtf8(lxw_strerror(err));
        return false;
    }
    return true;
}

bool writeSpreadsheetXml(const QString& path, const QVector<SheetExport>& sheets, QString* error)
{
    if (!checkSheets(sheets, error))
        return false;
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
    w.writeNamespace(ns, QStringLiteral("ss"));
    w.writeDefaultNamespace(ns);
    w.writeStartElement(ns, QStringLiteral("Workbook"));
    w.writeStartElement(ns, QStringLiteral("Styles"));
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
    if (w.hasError() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool writeCsv(const QString& path, const DataTable& table, QChar separator, bool withHeading, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    auto field = [separator](const QString& text) {
        if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
            return text;
        QString q = text;
        q.replace(u'"', QStringLiteral("\"\""));
        return u'"' + q + u'"';
    };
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
    if (file.write(out) != out.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace zsheet
