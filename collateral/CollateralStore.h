#pragma once
// The statements of the collateral record and of the custody numbers: the
// next collateral id, a stored record read back, the save and the delete of
// a record, the widths of its columns, the loans that name it, and the next
// package number of an office. Values reach SQL through the main
// connection's quoting; identifiers come from program code.

#include "collateral/rules/CollateralRules.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace collateral {

// The next collateral id of the template APP_TEMPLATE_AGUNAN_ID (blank:
// "###.[999999]"): "###" the office, "XXX" the collateral kind, the date
// tokens of `date`; the running number one above the highest whole digit
// run stored in kre_agunan.agunan_id at that place, of any office. Two
// workstations asking at once get two ids. Raises zdb::DbError.
QString NextAgunanId(const QString& office, const QString& kind, const QDate& date);

// A stored record by its id (and its office, when given). The description
// name is the customer of the loan the record is bound to. Raises
// zdb::DbError.
std::optional<rules::CollateralRecord> ReadRecord(const QString& office, const QString& id);
// Whether any office holds a record of that id. Raises zdb::DbError.
bool IdTaken(const QString& id);
// The customer's name of a loan ("" when the loan does not exist), and
// whether the loan exists. Raises zdb::DbError.
std::optional<QString> LoanCustomerName(const QString& no_rekening);

// The insert of a new record; the update of a stored one addressed by its
// id: neither its id nor its verification flag changes with a correction
// (only the verification of its documents verifies a record).
QString InsertStatement(const rules::CollateralRecord& r, rules::RecordKind kind);
QString UpdateStatement(const rules::CollateralRecord& r, rules::RecordKind kind);
// The delete of the master, checked again on the server.
QString DeleteStatement(const QString& id, bool otomatis);

// The widths of kre_agunan's text columns, by column name. Raises
// zdb::DbError.
QHash<QString, int> ColumnWidths();

// The first of the loan slots agunan_id1 .. agunan_id5 that some loan fills
// with the id (1..5), or 0. Raises zdb::DbError.
int SlotNamingRecord(const QString& id);

// The next package number of an office for a counter prefix ("ASSET_IN",
// "ASSET_TEMP_OUT", "ASSET_OUT"): the office's counter taken and advanced
// until the number is no package's current or entry number. Raises
// zdb::DbError.
QString NextCustodyNumber(const QString& prefix, const QString& office);

}  // namespace collateral
