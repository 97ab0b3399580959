#pragma once
// The past-due loans report ("Laporan Pastdue Kredit") without widgets: its
// result table and export table, the loan selection, and the export's class
// letters.

#include <QString>

namespace zreport::pastdue {

QString resultTableColumns();
QString exportTableColumns();

// The loans running at the end date `endDay` (an SQL date expression) with
// `where2` (alias kr.), one row each, with the address the customer's
// legal-address choice names.
QString selectionSql(const QString& dbName, const QString& endDay, const QString& where2);

// The export rows copied from the result rows in their order, the class as
// its letter ("L", "KL", "D", "M") and empty dates as 1899-12-30.
QString exportInsertSql(const QString& exportTable, const QString& resultTable, const QString& condition,
                        const QString& order);

}  // namespace zreport::pastdue
