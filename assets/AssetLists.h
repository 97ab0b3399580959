#pragma once
// The office lists of the register screens and who sees all offices in
// them. Statements are built from program text and session values quoted on
// the main connection.

#include <QString>

// An administrator, or a member of one of `groups` (";"-separated), sees
// every office; anyone else the offices of his branch.
bool SeesAllOffices(const QString& groups);

// Cost centres: "HO" (Kantor Pusat) first, then the offices by code, each
// as its code and " - " and its name (office "00" under the name of the
// setting INV_NAMA_KANTOR_00); without `allOffices` only the offices of the
// user's branch follow "HO". Columns kode_kantor and deskripsi.
QString CostCentreListSql(bool allOffices);

// Offices: "*" (Konsolidasi, from the head office's own row) first, then
// the offices by code; without `allOffices` only the user's branch. Columns
// kode_kantor and deskripsi.
QString OfficeListSql(bool allOffices);
