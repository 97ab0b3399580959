#pragma once
// Data exports of report rows: XLSX (written as it goes, ZipWriter), Excel
// 2003 XML spreadsheets (QXmlStreamWriter) and CSV.
//
// Every sheet has the same layout: the header lines (bank name, report
// title, selection text) one per row, then a bold row of column captions,
// then one row per data row. Integers and decimals are written as numbers,
// each as its exact decimal text (an amount's cents survive whatever its
// digits; a spreadsheet program may show no more than the 15 significant
// digits it holds), dates and date-times as dates (as text before 1900, the
// first year a spreadsheet's calendar has), everything else as text, so
// that a spreadsheet can add up the amounts. There is no writer of the old binary
// XLS format: callers asked for XLS get XLSX.

#include "platform/sheet/DataTable.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace zsheet {

struct SheetExport {
    QString name;             // sheet name; made valid for Excel by the writers
    QStringList headerLines;  // lines above the captions; empty lines are kept
    DataTable table;
    bool borders = false;     // hairline borders around the data cells
};

struct ExportStyle {
    QString dataFont = QStringLiteral("Arial Narrow");
    double dataFontSize = 8;
    QString pageFooter = QStringLiteral("Page &P of &N");  // XLSX only; Excel's header codes
};

// Most sheets one export writes (the preview offers up to three datasets).
constexpr int kMaxExportSheets = 3;

// Column width in characters: 24 for decimals and date-times and 21 for
// whole numbers (an amount of 15 whole digits with its separators, cents and
// sign shows whole), 15 for dates and times, the declared size for a text
// column of 1 to 30 characters (15 when unknown), 30 for longer text and for
// memo columns.
double exportColumnWidth(const Column& column);

// A sheet name Excel accepts: the characters []:*?/\ replaced by "_", no
// leading or trailing apostrophe, at most 31 characters, "Sheet" + n when
// nothing is left, and different (without regard to case) from `taken`;
// a clash gets "_2", "_3", ... kept within the 31 characters.
QString validSheetName(const QString& wanted, const QStringList& taken, int position);

// Writes the sheets (one to five: the preview's datasets, or a workbook a
// screen writes itself) as an .xlsx workbook. False with a reason in `error`
// (the file may then be missing or incomplete).
bool writeXlsx(const QString& path, const QVector<SheetExport>& sheets, const ExportStyle& style,
               QString* error = nullptr);

// Writes the sheets as an Excel 2003 XML spreadsheet (one Worksheet each).
bool writeSpreadsheetXml(const QString& path, const QVector<SheetExport>& sheets, QString* error = nullptr);

// Writes the table as CSV (RFC 4180: fields with separator, quote or line
// break quoted, quotes doubled, CRLF line ends), UTF-8, the column captions
// first when `withHeading`. Dates as yyyy-MM-dd, decimals with ".".
bool writeCsv(const QString& path, const DataTable& table, QChar separator = u',', bool withHeading = true,
              QString* error = nullptr);

}  // namespace zsheet
