#pragma once
// The past-due loans report ("Laporan Pastdue Kredit") without widgets: its
// result table and export table, the loan selection, and the export's class
// letters.

#include <QString>

namespace zreport::pastdue {

QString resultTableColumns();
QString exportTableColumns();

// The loans running at the end date `endDay` (an SQL date expression) with
// `where2` (alias kr.), one row each, with the address `address` (an
// expression over ns, na and the regency tables dt, d1, d2, d3 of the
// customer's, identity-card, mailing and work regencies); by default the one
// the customer's legal-address choice names.
QString selectionSql(const QString& dbName, const QString& endDay, const QString& where2,
                     const QString& address = QString());

// The address the collection lists print, upper-cased: the identity-card
// ("LEGAL"), mailing ("SURAT") or work ("KERJA") address that `choice` (an
// SQL text expression) names, with its neighbourhood, district, village,
// postal code, regency and telephone numbers; the customer's own address
// when the customer has no such address.
QString chosenAddressSql(const QString& choice);

// The export rows copied from the result rows in their order, the class as
// its letter ("L", "KL", "D", "M") and empty dates as 1899-12-30.
QString exportInsertSql(const QString& exportTable, const QString& resultTable, const QString& condition,
                        const QString& order);

}  // namespace zreport::pastdue
