#pragma once
// What the collection charts share: the chart view, its percentage bars
// over named categories, and the print: after "Cetak grafik ke printer ?"
// the chart's picture, landscape and filling the page, on the screen's
// printer (the workstation's default printer, taken at the first print).

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>

class QAbstractBarSeries;
class QChart;
class QChartView;
class QComboBox;
class QDialog;
class QWidget;

namespace collection {

// The chart filling a screen, drawn without animation.
QChartView* MakeChartView(QWidget* parent);
// The chart screen's layout: the chart above, below it a bar with the
// choices on the left and the buttons on the right.
void ArrangeChartScreen(QDialog* screen, QChartView* chart, const QList<QWidget*>& choices, const QList<QWidget*>& buttons);
// The years of `table` up to `upTo`, or that year alone when it has none;
// the last one chosen. A database error is shown.
void FillChartYears(QComboBox* years, const QString& table, int upTo);
// Chooses `office` in the office list; one the list does not offer stays
// the chart's office all the same, with an empty text.
void ChooseOffice(QComboBox* offices, const QString& office);
// Empties the chart (series and axes) under its new title.
void ClearChart(QChart* chart, const QString& title);
// Adds `series` with its categories along the bottom and 0 to 100 % up the
// side.
void AddPercentBars(QChart* chart, QAbstractBarSeries* series, const QStringList& categories);

// Prints `chart` on `printer`, which it sets to the default printer when
// empty. Nothing is printed on No, or without a printer (then it says so).
void PrintChart(QChartView* chart, std::unique_ptr<QPrinter>& printer);

}  // namespace collection
