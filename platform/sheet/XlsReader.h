#pragma once
// A reader of the old binary Excel workbooks (.xls, BIFF) through FreeXL:
// the same sheets and cells as the .xlsx reader gives (strings as QString,
// numbers as double; dates as the text FreeXL gives them).

#include "platform/sheet/XlsxReader.h"

namespace zsheet {

// nullopt with a reason when the file is no readable .xls workbook.
std::optional<Workbook> readXls(const QString& path, QString* error = nullptr);

// The workbook of a file by its extension: ".xls" through readXls, anything
// else through readXlsx.
std::optional<Workbook> readWorkbook(const QString& path, QString* error = nullptr);

}  // namespace zsheet
