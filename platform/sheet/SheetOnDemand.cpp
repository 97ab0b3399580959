// libxlsxwriter and FreeXL are opened the first time a spreadsheet is
// written or an .xls file read, not when the program starts: the login
// form shows without them. These are the functions platform/sheet calls,
// each forwarding to its library; a workstation without one gets a failed
// export or import instead of a program that does not start.

#include "platform/OnDemandLibrary.h"

#include <freexl.h>
#include <xlsxwriter.h>

#define XLSX_REAL(name) ZPLAT_ON_DEMAND(zplat::kXlsxWriterLibrary, name)
#define FREEXL_REAL(name) ZPLAT_ON_DEMAND(zplat::kFreeXlLibrary, name)

// The program's own: never exported, see platform/OnDemandLibrary.h.
#pragma GCC visibility push(hidden)
extern "C" {

lxw_workbook* workbook_new_opt(const char* filename, lxw_workbook_options* options)
{
    XLSX_REAL(workbook_new_opt);
    return real ? real(filename, options) : nullptr;
}

lxw_error workbook_close(lxw_workbook* workbook)
{
    XLSX_REAL(workbook_close);
    return real ? real(workbook) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_format* workbook_add_format(lxw_workbook* workbook)
{
    XLSX_REAL(workbook_add_format);
    return real ? real(workbook) : nullptr;
}

lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname)
{
    XLSX_REAL(workbook_add_worksheet);
    return real ? real(workbook, sheetname) : nullptr;
}

char* lxw_strerror(lxw_error error_num)
{
    XLSX_REAL(lxw_strerror);
    static char missing[] = "libxlsxwriter could not be loaded";
    return real ? real(error_num) : missing;
}

void format_set_bold(lxw_format* format)
{
    XLSX_REAL(format_set_bold);
    if (real)
        real(format);
}

void format_set_border(lxw_format* format, uint8_t style)
{
    XLSX_REAL(format_set_border);
    if (real)
        real(format, style);
}

void format_set_font_name(lxw_format* format, const char* font_name)
{
    XLSX_REAL(format_set_font_name);
    if (real)
        real(format, font_name);
}

void format_set_font_size(lxw_format* format, double size)
{
    XLSX_REAL(format_set_font_size);
    if (real)
        real(format, size);
}

void format_set_num_format(lxw_format* format, const char* num_format)
{
    XLSX_REAL(format_set_num_format);
    if (real)
        real(format, num_format);
}

lxw_error worksheet_set_column(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col, double width,
                               lxw_format* format)
{
    XLSX_REAL(worksheet_set_column);
    return real ? real(worksheet, first_col, last_col, width, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_set_footer(lxw_worksheet* worksheet, const char* string)
{
    XLSX_REAL(worksheet_set_footer);
    return real ? real(worksheet, string) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_write_blank(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, lxw_format* format)
{
    XLSX_REAL(worksheet_write_blank);
    return real ? real(worksheet, row, col, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_write_datetime(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, lxw_datetime* datetime,
                                   lxw_format* format)
{
    XLSX_REAL(worksheet_write_datetime);
    return real ? real(worksheet, row, col, datetime, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, double number,
                                 lxw_format* format)
{
    XLSX_REAL(worksheet_write_number);
    return real ? real(worksheet, row, col, number, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string,
                                 lxw_format* format)
{
    XLSX_REAL(worksheet_write_string);
    return real ? real(worksheet, row, col, string, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

int freexl_open(const char* path, const void** xls_handle)
{
    FREEXL_REAL(freexl_open);
    if (xls_handle)
        *xls_handle = nullptr;
    return real ? real(path, xls_handle) : FREEXL_FILE_NOT_FOUND;
}

int freexl_close(const void* xls_handle)
{
    FREEXL_REAL(freexl_close);
    return real ? real(xls_handle) : FREEXL_INVALID_HANDLE;
}

int freexl_get_info(const void* xls_handle, unsigned short what, unsigned int* info)
{
    FREEXL_REAL(freexl_get_info);
    return real ? real(xls_handle, what, info) : FREEXL_INVALID_HANDLE;
}

int freexl_get_worksheet_name(const void* xls_handle, unsigned short sheet_index, const char** string)
{
    FREEXL_REAL(freexl_get_worksheet_name);
    return real ? real(xls_handle, sheet_index, string) : FREEXL_INVALID_HANDLE;
}

int freexl_select_active_worksheet(const void* xls_handle, unsigned short sheet_index)
{
    FREEXL_REAL(freexl_select_active_worksheet);
    return real ? real(xls_handle, sheet_index) : FREEXL_INVALID_HANDLE;
}

int freexl_worksheet_dimensions(const void* xls_handle, unsigned int* rows, unsigned short* columns)
{
    FREEXL_REAL(freexl_worksheet_dimensions);
    return real ? real(xls_handle, rows, columns) : FREEXL_INVALID_HANDLE;
}

int freexl_get_cell_value(const void* xls_handle, unsigned int row, unsigned short column, FreeXL_CellValue* value)
{
    FREEXL_REAL(freexl_get_cell_value);
    return real ? real(xls_handle, row, column, value) : FREEXL_INVALID_HANDLE;
}

}  // extern "C"
#pragma GCC visibility pop

#undef XLSX_REAL
#undef FREEXL_REAL
