#pragma once
// A small reader of .xlsx workbooks: sheet names, and each sheet's cell
// values as a grid. Strings (shared and inline) come back as QString,
// numbers as double, booleans as bool, and numbers in a cell formatted as a
// date as QDate (QDateTime when the number has a time part). Formulas give
// their cached value. Enough to read back an export and to import a simple
// list; charts, merged cells and the like are ignored.

#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace zsheet {

struct SheetCells {
    QString name;
    // rows[r][c], zero-based like Excel's A1 = (0, 0); rows are as long as
    // their last written cell, missing cells are invalid QVariants.
    QVector<QVector<QVariant>> rows;

    QVariant cell(int row, int column) const;
    int rowCount() const { return int(rows.size()); }
};

struct Workbook {
    QVector<SheetCells> sheets;
    // The sheet of that name (without regard to case); nullptr when absent.
    const SheetCells* sheet(const QString& name) const;
};

// What a number cell that is not a date comes back as: a double (what a
// spreadsheet program holds), or the text the file writes (every digit of
// an amount, as an export wrote it).
enum class NumberCells { AsDouble, AsWritten };

// nullopt with a reason when the file is no readable workbook.
std::optional<Workbook> readXlsx(const QString& path, QString* error = nullptr, NumberCells numbers = NumberCells::AsDouble);

// "B" -> 1, "AA" -> 26: column letters of a cell reference to an index; -1
// for anything else.
int columnOfReference(const QString& cellReference);

}  // namespace zsheet
