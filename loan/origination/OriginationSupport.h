#pragma once
// What the origination set-up screens share: a write of several statements
// that stands or falls as one, the "code - name" lists of code tables, and
// the code picker beside an entry field.

#include <QString>
#include <QStringList>
#include <QVariantMap>

class QComboBox;
class QLineEdit;
class QWidget;

// Runs the statements in one transaction on the main connection; a failure
// rolls them all back, is logged like any refused statement, and leaves the
// server's reason in `error`.
bool WriteTogether(const QStringList& statements, QString& error);

// Fills `box` with "kode - nama" of the rows of `sql` (columns kode and
// nama, values bound), the code as each entry's data. Raises zdb::DbError.
void FillCodeList(QComboBox* box, const QString& sql, const QVariantMap& values = {});

// The text before " - " of a picked "code - description" field.
QString PickedCode(const QLineEdit* field);

// The code-table picker for an entry field ("code - description"): pick
// mode, its search preset with the field's code; a pick writes "code -
// description" into the field. True when a code was picked.
bool PickCodeInto(QWidget* owner, QLineEdit* field, const QString& caption, const QString& noun, const QString& table,
                  const QString& key, const QString& name);
