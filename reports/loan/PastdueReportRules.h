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

// The check that stops a print at the first type 300 loan of `ptabTable`
// (keyed no_rekening) whose PTAB record cannot be read, naming the loan:
// the record `current` (a column, NULL when the loan has none: it then keeps
// its own columns) with its dates (items 2 and 4) and the figures `items`,
// and the record `earlier` (a column, empty for none) with the figures 7 to
// 10, when it is there. One row with the message, none when all are read.
QString unreadablePtabSql(const QString& ptabTable, const QString& dbName, const QString& current, const QList<int>& items,
                          const QString& earlier = QString());

// The export rows copied from the result rows in their order, the class as
// the print shows it, its number (four letters cannot name the bank's five
// classes: "KL" stood for class 2, special mention, and "M" for both 4 and
// 5), and empty term dates as 1899-12-30. A loan never paid has no last
// payment: its date stays empty, so that the spreadsheet shows a blank cell
// and not the zero date.
QString exportInsertSql(const QString& exportTable, const QString& resultTable, const QString& condition,
                        const QString& order);

}  // namespace zreport::pastdue
