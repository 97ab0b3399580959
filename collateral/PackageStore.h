#pragma once
// The save of a document package from the custody register's working
// tables: the registration of a new package and the correction of a stored
// one, each one script in one transaction. The numbers a save needs (the
// package number, one collateral id per new document) are drawn just
// before it runs.

#include "collateral/rules/PackageRules.h"
#include "core/SaveScript.h"

namespace collateral {

// The register's working tables of one user.
struct WorkingTables {
    QString documents;
    QString slik;
    QString apolo;
};

// Creates the user's three working tables (documents shaped like
// jaminan_dokument, SLIK, APOLO) under fresh names; a failure is shown and
// the tables not made are left unnamed (false).
bool CreateWorkingTables(WorkingTables& w);
// Copies into the (emptied) working tables the package's documents (of
// `kinds` only, when given) and the SLIK and APOLO rows of collateral
// `agunanId` under `account`; false when a copy failed (logged).
bool FillWorkingTables(const WorkingTables& w, const QString& noReff, const QString& agunanId, const QString& account,
                       const QStringList& kinds = {});
// Drops the named ones and clears their names.
void DropWorkingTables(WorkingTables& w);

// The document rows of the working table, in row order. Raises
// zdb::DbError.
std::vector<rules::WorkingDocument> ReadWorkingDocuments(const WorkingTables& w);
// The first SLIK and APOLO working rows (empty when there is none).
// Raises zdb::DbError.
QVariantMap FirstSlikRow(const WorkingTables& w);
QVariantMap FirstApoloRow(const WorkingTables& w);

// The package number and the collateral ids of a registration, drawn
// before the save; kept with the save's action while its outcome is open.
struct DrawnNumbers {
    QString nomor;
    QStringList agunanIds;
};
// Raises zdb::DbError.
DrawnNumbers DrawRegistrationNumbers(const QString& office, const std::vector<rules::WorkingDocument>& rows);
// The collateral ids of the documents a correction adds. Raises
// zdb::DbError.
QStringList DrawCorrectionIds(const QString& packageNoReff, const std::vector<rules::WorkingDocument>& rows);

// The verification flag a new package and its documents start with.
QString NewPackageVerification();

// Registers `h` (its nomor and no_reff set to the drawn number) with the
// working rows. Raises zdb::DbError while reading the working tables.
SaveOutcome RegisterPackage(SaveAction& action, rules::PackageHeader& h, const WorkingTables& w, const DrawnNumbers& drawn);
// Saves the correction of the package opened as `opened`. Raises
// zdb::DbError while reading the working tables.
SaveOutcome CorrectPackage(SaveAction& action, const rules::OpenedPackage& opened, const rules::PackageHeader& h,
                           const WorkingTables& w, const QStringList& newIds, bool reprintApproved);

}  // namespace collateral
