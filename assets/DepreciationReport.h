#pragma once
// The per-asset depreciation of a period: one row per asset with its cost
// (acquisition rows), the depreciation booked in the period, the
// accumulated depreciation and the book value, for the print of the
// monthly run and for "Laporan Amortisasi Inventaris".

#include <QDate>
#include <QString>

class QWidget;
namespace zdb { class SqlQuery; }

namespace assets {

// Sets `q` (MyQLapAmortisasi) to the assets with depreciation dated from
// `from` to `to`, their rows counted up to `to`; `where` holds further
// conditions on inv (the register), each starting with " AND ".
void SetDepreciationReportQuery(zdb::SqlQuery& q, const QDate& from, const QDate& to, const QString& where);

// Opens `q` and shows the report in the preview (modal with `modal`);
// "Maaf, Tidak ada data !" when it has no row. False when nothing shown.
bool PrintDepreciationReport(QWidget* owner, zdb::SqlQuery& q, const QString& periode, const QString& judul, bool modal);

}  // namespace assets
