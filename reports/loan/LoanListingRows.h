#pragma once
// The loan listing's rows as both paths hand them to the outputs: the 141
// fields in the order of the export with their kinds, sizes and headings,
// whatever the path read; and the recap computed from those rows.

#include "platform/money/Amount.h"
#include "platform/sheet/DataTable.h"

#include <QString>

namespace zreport::loan {

// The listing's fields of `read` (the view's row or the staging table's),
// in the export's order; nullopt-like empty table and `missing` naming the
// field the rows lack.
zsheet::DataTable listingRows(const zsheet::DataTable& read, QString* missing = nullptr);

// One row per office, marketing officer and quality class (without the
// office with `noGrouping`) of the rows whose outstanding lies in the range:
// the number of loans, the collateral value and the outstanding, ordered by
// the same keys. The office name is the office's work-area name.
zsheet::DataTable listingRecap(const zsheet::DataTable& listing, Amount outstandingFrom, Amount outstandingTo,
                               bool noGrouping);

}  // namespace zreport::loan
