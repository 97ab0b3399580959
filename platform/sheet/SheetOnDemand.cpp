// FreeXL is opened the first time an .xls file is read, not when the
// program starts: the login form shows without it. These are the functions
// platform/sheet calls, each forwarding to the library; a workstation
// without it gets a failed import instead of a program that does not start.

#include "platform/OnDemandLibrary.h"

#include <freexl.h>

#define FREEXL_REAL(name) ZPLAT_ON_DEMAND(zplat::kFreeXlLibrary, name)

// The program's own: never exported, see platform/OnDemandLibrary.h.
#pragma GCC visibility push(hidden)
extern "C" {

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

#undef FREEXL_REAL
