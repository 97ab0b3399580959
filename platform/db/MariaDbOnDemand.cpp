// The MariaDB client library is opened with the first connection (Qt's
// driver plugin brings it in then), not when the program starts: the login
// form shows before any server is reached. These are the client functions
// the database layer calls on the driver's handle, each forwarding to that
// library; without a handle there is no call, so the fallbacks only keep a
// missing library from ending the program.

#include "platform/OnDemandLibrary.h"

#include <mysql.h>

#define MARIADB_REAL(name) ZPLAT_ON_DEMAND(zplat::kMariaDbLibrary, name)

// The program's own: never exported, see platform/OnDemandLibrary.h.
#pragma GCC visibility push(hidden)
extern "C" {

int STDCALL mysql_options(MYSQL* mysql, enum mysql_option option, const void* arg)
{
    MARIADB_REAL(mysql_options);
    return real ? real(mysql, option, arg) : 1;
}

unsigned int STDCALL mysql_errno(MYSQL* mysql)
{
    MARIADB_REAL(mysql_errno);
    return real ? real(mysql) : 2000;  // CR_UNKNOWN_ERROR
}

const char* STDCALL mysql_error(MYSQL* mysql)
{
    MARIADB_REAL(mysql_error);
    return real ? real(mysql) : "MariaDB client library could not be loaded";
}

int STDCALL mysql_real_query(MYSQL* mysql, const char* q, unsigned long length)
{
    MARIADB_REAL(mysql_real_query);
    return real ? real(mysql, q, length) : 1;
}

MYSQL_RES* STDCALL mysql_use_result(MYSQL* mysql)
{
    MARIADB_REAL(mysql_use_result);
    return real ? real(mysql) : nullptr;
}

void STDCALL mysql_free_result(MYSQL_RES* result)
{
    MARIADB_REAL(mysql_free_result);
    if (real)
        real(result);
}

my_bool STDCALL mysql_more_results(MYSQL* mysql)
{
    MARIADB_REAL(mysql_more_results);
    return real ? real(mysql) : 0;
}

int STDCALL mysql_next_result(MYSQL* mysql)
{
    MARIADB_REAL(mysql_next_result);
    return real ? real(mysql) : -1;
}

unsigned int STDCALL mysql_num_fields(MYSQL_RES* res)
{
    MARIADB_REAL(mysql_num_fields);
    return real ? real(res) : 0;
}

unsigned int STDCALL mysql_field_count(MYSQL* mysql)
{
    MARIADB_REAL(mysql_field_count);
    return real ? real(mysql) : 0;
}

MYSQL_FIELD* STDCALL mysql_fetch_fields(MYSQL_RES* res)
{
    MARIADB_REAL(mysql_fetch_fields);
    return real ? real(res) : nullptr;
}

MYSQL_ROW STDCALL mysql_fetch_row(MYSQL_RES* result)
{
    MARIADB_REAL(mysql_fetch_row);
    return real ? real(result) : nullptr;
}

unsigned long* STDCALL mysql_fetch_lengths(MYSQL_RES* result)
{
    MARIADB_REAL(mysql_fetch_lengths);
    return real ? real(result) : nullptr;
}

int STDCALL mysql_set_server_option(MYSQL* mysql, enum enum_mysql_set_option option)
{
    MARIADB_REAL(mysql_set_server_option);
    return real ? real(mysql, option) : 1;
}

// Statements prepared on the server (db/PreparedStatement.cpp).
MYSQL_STMT* STDCALL mysql_stmt_init(MYSQL* mysql)
{
    MARIADB_REAL(mysql_stmt_init);
    return real ? real(mysql) : nullptr;
}

int STDCALL mysql_stmt_prepare(MYSQL_STMT* stmt, const char* query, unsigned long length)
{
    MARIADB_REAL(mysql_stmt_prepare);
    return real ? real(stmt, query, length) : 1;
}

int STDCALL mysql_stmt_execute(MYSQL_STMT* stmt)
{
    MARIADB_REAL(mysql_stmt_execute);
    return real ? real(stmt) : 1;
}

unsigned long STDCALL mysql_stmt_param_count(MYSQL_STMT* stmt)
{
    MARIADB_REAL(mysql_stmt_param_count);
    return real ? real(stmt) : 0;
}

my_bool STDCALL mysql_stmt_bind_param(MYSQL_STMT* stmt, MYSQL_BIND* bnd)
{
    MARIADB_REAL(mysql_stmt_bind_param);
    return real ? real(stmt, bnd) : 1;
}

my_bool STDCALL mysql_stmt_close(MYSQL_STMT* stmt)
{
    MARIADB_REAL(mysql_stmt_close);
    return real ? real(stmt) : 1;
}

const char* STDCALL mysql_stmt_error(MYSQL_STMT* stmt)
{
    MARIADB_REAL(mysql_stmt_error);
    return real ? real(stmt) : "MariaDB client library could not be loaded";
}

unsigned int STDCALL mysql_stmt_errno(MYSQL_STMT* stmt)
{
    MARIADB_REAL(mysql_stmt_errno);
    return real ? real(stmt) : 2000;  // CR_UNKNOWN_ERROR
}

unsigned long long STDCALL mysql_stmt_affected_rows(MYSQL_STMT* stmt)
{
    MARIADB_REAL(mysql_stmt_affected_rows);
    return real ? real(stmt) : 0;
}

unsigned long long STDCALL mysql_stmt_insert_id(MYSQL_STMT* stmt)
{
    MARIADB_REAL(mysql_stmt_insert_id);
    return real ? real(stmt) : 0;
}

}  // extern "C"
#pragma GCC visibility pop

#undef MARIADB_REAL
