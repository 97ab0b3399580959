#pragma once
// The partner's applicant file: one applicant per row of sheet "Lembar1",
// row 1 the column titles, columns A to BW in the order of the work table.
//
// The file comes from outside the bank, so every cell is read into the
// type of its column before anything is written: a cell that does not read
// as its column's type (an amount with letters, a date that is no date, a
// text longer than its column) refuses the whole row with its sheet row
// number, and nothing of that row reaches the work table.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace partner::rules {

enum class CellKind { Text, Integer, Decimal, Date };

struct ApplicantColumn {
    const char* name;
    CellKind kind;
    int size;  // characters of a text column; 0 otherwise
    bool zeroWhenEmpty = false;  // an empty integer cell reads as 0
};

// The 75 data columns of the work table and of data_yib, in sheet order
// (column A first); the work table's own key datayibid is not among them.
const QVector<ApplicantColumn>& ApplicantColumns();
// Their names, comma-separated, in that order.
QString ApplicantColumnList();
int ApplicantColumnIndex(const QString& name);  // -1 when absent

// The work table's CREATE TABLE, for a table name the program built.
QString ApplicantWorkTableSql(const QString& table);

// "A" for 0, "AA" for 26: the sheet column of a column index.
QString SheetColumnName(int column);

// One sheet row read into the columns' types: text as QString (null when
// the cell is empty or "Null"), integers as qlonglong, amounts as their
// decimal text with two decimals, dates as QDate (null when empty). An
// empty amount or instalment count is 0, as the work table's defaults are.
struct ApplicantRow {
    int sheetRow = 0;  // 1-based, as the spreadsheet shows it
    QVector<QVariant> values;
    QString refusal;   // empty when the row reads
    bool ok() const { return refusal.isEmpty(); }
};

// True when the row has no cell with anything in it (trailing rows).
bool IsBlankSheetRow(const QVector<QVariant>& cells);
ApplicantRow ReadApplicantRow(const QVector<QVariant>& cells, int sheetRow);
// The same for a sheet of other columns (the partner's payment file).
ApplicantRow ReadSheetRow(const QVector<ApplicantColumn>& columns, const QVector<QVariant>& cells, int sheetRow);

// The refusal of a row as the operator is shown it.
QString RefusalLine(const ApplicantRow& row);

}  // namespace partner::rules
