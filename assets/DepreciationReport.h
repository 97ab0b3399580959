#pragma once
// The per-asset depreciation of a period: one row per asset with its cost
// (acquisition rows), the depreciation booked in the period, the
// accumulated depreciation and the book value, for the print of the
// monthly run and for "Laporan Amortisasi Inventaris".

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

class QWidget;
struct ReportDeclaration;

namespace assets {

// The print's choices: the assets of `branch`'s offices (with "HO" for the
// head-office branch) with depreciation dated from `from` to `to`, their
// rows counted up to `to`; of one integration definition when `definition`
// is not empty; costing more than `minimumCost`.
struct DepreciationPrintRequest {
    QDate from, to;
    QString branch;
    QString definition;
    Amount minimumCost;
    QString periode;  // cPeriode
    QString judul;    // cJudul
};

// The print's declaration: its rows, template and modal preview.
const ReportDeclaration& DepreciationPrint();

// Shows the report in the preview, modally (its rows stay readable there as
// MyQTempExport2); "Maaf, Tidak ada data !" when it has no row.
void PrintDepreciationReport(QWidget* owner, const DepreciationPrintRequest& request);

}  // namespace assets
