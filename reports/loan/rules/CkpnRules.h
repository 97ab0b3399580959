#pragma once
// What the collective impairment (CKPN) workbook works out once per export,
// without a widget or a connection: the title under the sheets' headings
// and the file name the save dialog proposes.

#include <QDate>
#include <QString>
#include <QStringList>

namespace zreport::loan {

// The use code that stands for the consolidated rows, and its description.
inline const QString kCkpnAllCodes = QStringLiteral("*");
inline const QString kCkpnAllCodesName = QStringLiteral("Konsolidasi");

// The two title lines of every sheet: the use code with its description,
// then the process date written out (`longDate`).
QStringList CkpnWorkbookTitle(const QString& code, const QString& description, const QString& longDate);

// "Laporan CKPN Kolektif" stamped with the business date (ddMMyyyyhhmmss:
// a date without time reads 000000) and ".xls".
QString CkpnWorkbookFileName(const QDate& businessDate);

}  // namespace zreport::loan
