#pragma once
// A stored customer shown in its entry dialog, the individual or the
// corporate one, for a correction, a verification or a view: every input
// filled from the customer's rows (its row, addresses, due diligence,
// related party, children and heirs or officers and owners, financial
// statement, pictures), each code followed by its check so that its
// description shows. The load writes nothing but the dialog's own work
// tables. The pictures come straight from their columns.

#include "platform/db/SqlQuery.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <initializer_list>
#include <utility>

class Tfr_EntryMasterDataNasabahIndividu;
class Tfr_EntryMasterDataNasabahBadanUsaha;

// Fills `dialog` (a just created individual or corporate entry dialog, not
// shown yet) with customer `nasabahId`. The data module's customer query
// must be open on the customer, as `cdd` (its nasabah_cdd_edd row) and
// `relatedParty` (its apolo_f0005_nasabah row). Raises zdb::DbError when a
// read fails.
void LoadCustomerIntoDialog(QDialog& dialog, const QString& nasabahId, const zdb::SqlQuery& cdd,
                            const zdb::SqlQuery& relatedParty);

// Fills the individual dialog with change request `updateId` of customer
// `nasabahId` (its staged row, address row and pictures); its children and
// heirs come from the customer himself when `familyFromCustomer` (a request
// just created), else from the request. Raises zdb::DbError when a read
// fails.
void LoadChangeRequestIntoDialog(Tfr_EntryMasterDataNasabahIndividu& dialog, qint64 updateId, const QString& nasabahId,
                                 bool familyFromCustomer);

// Fills the individual dialog with customer `nasabahId` as stored and the
// pictures of photo request `updateId` (a photo request carries nothing
// else). Raises zdb::DbError when a read fails.
void LoadPhotoRequestIntoDialog(Tfr_EntryMasterDataNasabahIndividu& dialog, qint64 updateId, const QString& nasabahId);

// Fills the corporate dialog with change request `updateId` of customer
// `nasabahId`: its staged row, address, officers and owners (into the
// dialog's work table) and financial statement. Raises zdb::DbError when a
// read fails.
void LoadCorporateRequestIntoDialog(Tfr_EntryMasterDataNasabahBadanUsaha& dialog, qint64 updateId, const QString& nasabahId);

// Each text input limited to the width of the column it is stored in, as
// the server declares it (also for a new customer).
void ApplyEntryFieldWidths(Tfr_EntryMasterDataNasabahIndividu& dialog);
void ApplyEntryFieldWidths(Tfr_EntryMasterDataNasabahBadanUsaha& dialog);

// Each input limited to the width of its column ("table.column").
void LimitToColumns(std::initializer_list<std::pair<QLineEdit*, const char*>> fields);

// The description of an occupation group (the due-diligence business field
// of a customer without a stored profile).
QString OccupationDescription(const QString& kodeGroup1);
