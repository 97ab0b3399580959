#pragma once
// What every screen that enters a customer or opens an account for one asks
// of the customer data: is the person on a watch list, is a telephone
// number well formed and not another customer's, are the identity-card and
// signature scans on file; and the copies of a customer's children, heirs
// and officers between the customer tables and an editing screen's scratch
// table. Each check shows its own warning and answers with a boolean; the
// reads raise zdb::DbError. Values reach SQL bound; the watch lists are
// searched for the typed name as written, never as a pattern of its own.

#include "core/CustomerScreening.h"

#include <QDate>
#include <QString>
#include <QStringList>


// True when the number is refused (after a warning): while CEK_NASABAH_TELP
// is "YA", a number not in the local mobile form, or one that another
// customer already holds in his customer row or any address block (a
// stored "62..." counts in its local "08..." form). False for a blank
// customer id or number.
bool IsPhoneRejected(const QString& customerId, const QString& number);

// True when the customer needs no scans (not an individual) or has both;
// otherwise warns for each missing scan.
bool CheckCustomerScans(const QString& customerId);

// The detail tables a customer screen edits in a scratch table of the same
// columns (the screen's own, named schema.table).
enum class CustomerDetail { Children, Heirs, Owners };

// The statements that replace the customer's rows of the detail table by
// the scratch table's rows of `scratchCustomerId` (stored under
// `customerId`): a delete, then inserts of at most five rows each. For a
// caller's own save script. Raises zdb::DbError when the scratch table
// cannot be read or its name is not a plain schema.table.
QStringList CustomerDetailStatements(CustomerDetail detail, const QString& customerId, const QString& scratchTable,
                                     const QString& scratchCustomerId);

// The same for a change request's children, heirs or officers and owners:
// the request's rows replaced, each stamped with the business date
// and the maker.
QStringList StagedDetailStatements(CustomerDetail detail, qint64 updateId, const QString& customerId,
                                   const QString& scratchTable, const QDate& businessDate, const QString& userId);

// The replacements on their own, in one transaction: true when committed;
// false (the customer's rows as they were, the failure logged) otherwise.
bool SaveCustomerChildren(const QString& customerId, const QString& scratchTable);
bool SaveCustomerHeirs(const QString& customerId, const QString& scratchTable);
bool SaveCustomerOwners(const QString& customerId, const QString& scratchTable);
// Copies the customer's officers and owners into the scratch table; the
// result of the statement.
bool LoadCustomerOwners(const QString& customerId, const QString& scratchTable);
// The officers and owners of change request `updateId` into the scratch table.
bool LoadRequestOwners(qint64 updateId, const QString& customerId, const QString& scratchTable);

// A scratch-table name that may be pasted as an identifier: "schema.table"
// of letters, digits and "_" only; backquoted. Empty when it is anything else.
QString ScratchTableIdentifier(const QString& name);
// A new scratch table's name in the temporary schema: "MyT" + the login
// name (letters, digits and "_" only) + the workstation's time stamp
// ddMMyyHHmmss + `suffix`.
QString NewScratchTableName(const QString& suffix);
