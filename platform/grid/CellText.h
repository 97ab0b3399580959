#pragma once
// Cell mode: a cell's text goes into the field of the screen's edit dialog
// in place of the user's typing, and the dialog's save does the rest. The
// field keeps its own limit: a text longer than it takes is refused with a
// message naming the column, rather than cut short unseen as a line edit
// cuts what is put into it.

#include <QLineEdit>
#include <QString>
#include <optional>

namespace zgrid {

class QueryModel;

// Title of a field's grid column; the field itself when it is not shown.
QString CellTitle(const QueryModel& model, const QString& field);
// The refusal of a text longer than `maxLength` characters (0: no limit).
std::optional<QString> CellTextTooLong(const QString& title, const QString& text, int maxLength);
// Puts `text` into the dialog's line edit when it fits; the refusal else.
std::optional<QString> PutCellText(QLineEdit* edit, const QString& title, const QString& text);

}  // namespace zgrid
