#pragma once
// The print of the watch lists ("RptLapDTTOT"): one kind alone, the
// gambling list, or the four terror-suspect and proliferation lists
// together, each row with its aliases (and an organisation's addresses)
// gathered in one set-based statement on the report connection.

#include "reportframe/ReportDeclaration.h"

#include <QString>

namespace regulatory {

// The list a print of the master screen's kind gives: the kind itself for
// the four party lists and the gambling list, "" for every other kind (the
// four party lists together).
QString PrintedKind(const QString& jenis);
// The statement of the printed rows ({DbName} the main schema), columns id,
// referensi, nama, tempat_lahir, tanggal_lahir, keterangan, jenis,
// nama_alias, alamat. `jenis` as PrintedKind gives it.
QString WatchListPrintSql(const QString& printedKind);
// The declaration; the kind comes in as the given value "jenis".
const ReportDeclaration& WatchListPrint();
// Prints the list of the master screen's kind `jenis` for `owner`.
void PrintWatchList(QWidget* owner, const QString& jenis);

}  // namespace regulatory
