#pragma once
// The office field of the teller screens that book for an office ("Kode
// Kantor" with its name box and "..." picker): the office picker in pick
// mode and the name shown on leaving the field. Users who are neither
// administrators nor in one of the groups "IT;ACCOUNTING;PUSAT;AOM" are
// offered only the offices of their own branch.

#include <QString>

class QLineEdit;
class QWidget;

// "Data Master Kode Kantor" over app_kode_kantor, ordered by code
// descending with the consolidation and head-office rows at the top; the
// chosen office's code and name go into the two fields. A database failure
// is shown as a warning. `everyOfficeGroups` names the groups that see
// every office (administrators always do).
void PickTransactionOffice(QWidget* parent, QLineEdit* code, QLineEdit* name,
                           const QString& everyOfficeGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;AOM"));

// Leaving the office field: blank does nothing; "*" shows "Konsolidasi"; an
// office of app_kode_kantor shows its name; any other code warns with the
// field's hint followed by " tersebut tidak ada" and, while the screen is
// showing, puts the focus back. False after the warning, and after a
// database failure, which is shown as a warning too.
bool ShowOfficeName(QLineEdit* code, QLineEdit* name);

// Whether the code names an office of app_kode_kantor (not "*"). Raises
// zdb::DbError.
bool OfficeExists(const QString& code);
