#pragma once
// What the archive reports share in their build step and on their screens:
// binding a statement of the step, reading an archive session's rows,
// writing rows into a work table of the report session a few hundred at a
// time, and the archive row of the filter panel with "Lihat Request".

#include "reports/accounting/ArchiveAccess.h"
#include "reportframe/ReportDeclaration.h"

#include <QVariant>
#include <QVector>

using ArchiveRows = QVector<QVector<QVariant>>;

// `text` bound as a step's statement; a name the frame does not know is a
// fault of the report, raised as zdb::DbError.
QString ArchiveBound(const ReportBinder& bind, const QString& text);

// Connects `session` (a worker's own) with the settings the archive
// connection was pointed at; a refusal is raised as zdb::DbError.
void ConnectArchiveSession(zdb::SqlConnection& session, const zdb::ConnectionSettings& settings);

// The first `columns` values of every row of `sql`, appended to `into`.
void ReadArchiveRows(zdb::SqlConnection& c, const QString& sql, int columns, ArchiveRows& into);

// The rows into `table` (its `columns` list, or all its columns when
// empty), a few hundred per statement; a row whose key is already there is
// left out.
void InsertArchiveRows(zdb::SqlConnection& c, const QString& table, const QString& columns, const ArchiveRows& rows);

// The archive row of an archive report's filter panel (code, picker button,
// name) and its "Lihat Request" button, wired to the picker and the list.
struct ArchiveControls {
    QLineEdit* kode_arsip = nullptr;
    QLineEdit* nm_arsip = nullptr;
    QPushButton* bt_arsip = nullptr;
    QPushButton* bt_lihat_request = nullptr;
};
ArchiveControls AddArchiveControls(QWidget* owner, QGridLayout* grid, int row, QHBoxLayout* buttons);

// The print's gate and its archive: the access check of `spec` (filed
// from `owner`), then the archive opened and handed to the build step as
// the screen's values arsip_code, arsip_schema and arsip_end. False stops
// the print (the reason was shown).
bool OpenArchiveForPrint(Tfr_DeclaredReport& owner, const ArchiveRequestSpec& spec);
