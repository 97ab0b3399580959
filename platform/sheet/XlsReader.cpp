/*
 * Turns a binary .xls workbook into the Workbook grid through a FreeXL handle, and picks the
 * reader for a path by its extension. readXls selects each sheet as the active one before asking
 * for its size and cells, since FreeXL's cell calls act on the active sheet. The flag ok ends the
 * sheet and row loops at a failed call, so that the handle is closed in one place before a result
 * is returned.
 */
#include "platform/sheet/XlsReader.h"

#include <QFile>
#include <freexl.h>

namespace zsheet {

std::optional<Workbook> readXls(const QString& path, QString* error)
{
    auto fail = [error](const QString& why) -> std::optional<Workbook> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        // A failed open can still leave a handle behind, which has to be closed as well.
        if (handle)
            freexl_close(handle);
        return fail(QStringLiteral("%1 bukan file Excel (.xls) yang dapat dibaca").arg(path));
    }
    Workbook book;
    unsigned int sheets = 0;
    bool ok = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) == FREEXL_OK;
    for (unsigned int s = 0; ok && s < sheets; ++s) {
        SheetCells sheet;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(s), &name) == FREEXL_OK && name)
            sheet.name = QString::fromUtf8(name);
        unsigned int rows = 0;
        unsigned short columns = 0;
        ok = freexl_select_active_worksheet(handle, static_cast<unsigned short>(s)) == FREEXL_OK
            && freexl_worksheet_dimensions(handle, &rows, &columns) == FREEXL_OK;
        for (unsigned int r = 0; ok && r < rows; ++r) {
            QVector<QVariant> row(columns);
            int last = -1;
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                    continue;
                switch (cell.type) {
                case FREEXL_CELL_INT: row[c] = double(cell.value.int_value); break;
                case FREEXL_CELL_DOUBLE: row[c] = cell.value.double_value; break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: row[c] = QString::fromUtf8(cell.value.text_value); break;
                // This continues the column loop, so an empty cell leaves last as it was.
                default: continue;
                }
                last = c;
            }
            // With values in columns 0 and 2 of five, last is 2 and the row is cut to 3. A row
            // without values becomes empty but is still appended, which keeps later row indexes
            // right.
            row.resize(last + 1);
            sheet.rows.append(row);
        }
        book.sheets.append(sheet);
    }
    freexl_close(handle);
    if (!ok)
        return fail(QStringLiteral("%1 tidak dapat dibaca").arg(path));
    return book;
}

std::optional<Workbook> readWorkbook(const QString& path, QString* error)
{
    if (path.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        return readXls(path, error);
    return readXlsx(path, error);
}

}  // namespace zsheet
