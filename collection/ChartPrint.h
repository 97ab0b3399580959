#pragma once
// The collection charts' print: after "Cetak grafik ke printer ?" the
// chart's picture, landscape and filling the page, on the screen's printer
// (the workstation's default printer, taken at the first print).

#include <QPrinter>
#include <memory>

class QChartView;

namespace collection {

// Prints `chart` on `printer`, which it sets to the default printer when
// empty. Nothing is printed on No, or without a printer (then it says so).
void PrintChart(QChartView* chart, std::unique_ptr<QPrinter>& printer);

}  // namespace collection
