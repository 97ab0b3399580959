#pragma once
// The rows of a business customer's managers and owners
// (nasabah_pengurus_pemilik) as the screens that list them keep them in a
// per-user work table: its columns, its definition, and the manager entry
// dialog filled from a row and read back into one.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class Tfr_EntryDataPengurusBadanUsaha;

namespace officers {

// The columns, in the order of the stored table.
const QStringList& Columns();
// The work table's definition: "CREATE TABLE <table> (...)".
QString CreateTable(const QString& table);
// The entry dialog's fields limited to the columns' widths.
void LimitDialog(Tfr_EntryDataPengurusBadanUsaha& d);
// The entry dialog filled from a listed row (`text` of a column).
void FillDialog(Tfr_EntryDataPengurusBadanUsaha& d, const std::function<QString(const char*)>& text);
// The row the dialog holds, by column, for bound statements; `kodeKantor`
// is the office the list belongs to.
QHash<QString, QVariant> ValuesOf(const Tfr_EntryDataPengurusBadanUsaha& d, const QString& nasabahId, const QString& kodeKantor);

}  // namespace officers
