#pragma once
// Reading a mapped spreadsheet for the watch-list and PEP imports: the
// platform's reader (.xls and .xlsx) and a column map (rules/WatchListImport.h).

#include "regulatory/rules/WatchListImport.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace regulatory {

// The values of every data row of `path`, by map position: from
// `firstDataRow` (1-based; a map's start row further down is honoured) to
// the last filled row of the longest mapped column. nullopt with the reason
// (no workbook, a sheet or a column the file lacks) in `error`.
std::optional<QVector<QStringList>> ReadMappedFile(const QString& path, const QVector<rules::MapLine>& map, int firstDataRow, int* firstRow,
                                                   QString* error);

// The map dialog "Mapping Field" on `map`: true (map replaced) when the user
// confirmed a text that reads as a map; false, map unchanged, otherwise.
bool EditImportMap(QWidget* owner, QString& map);

}  // namespace regulatory
