/*
 * Builds the chart area of a collection screen, fills its year and office lists, draws percentage
 * bars and prints the picture. The functions keep no state of their own: the widgets and the
 * printer come from the caller and carry everything between calls. For a new picture ClearChart
 * goes before AddPercentBars, which adds a fresh pair of axes on every call and removes nothing.
 */
#include "collection/ChartSupport.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QChartView>
#include <QPainter>
#include <QPrinterInfo>
#include <QValueAxis>
#include <QVBoxLayout>

namespace collection {

namespace {
// Width in scene units at which a printed chart is laid out.
constexpr double kPrintWidth = 1400;
}  // namespace

QChartView* MakeChartView(QWidget* parent)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    // The view takes ownership of the chart, so the chart lives as long as the view.
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QStringLiteral("DBChart1"));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

void ArrangeChartScreen(QDialog* screen, QChartView* chart, const QList<QWidget*>& choices, const QList<QWidget*>& buttons)
{
    auto* bar = new QHBoxLayout;
    for (QWidget* w : choices)
        bar->addWidget(w);
    bar->addStretch(1);
    for (QWidget* w : buttons)
        bar->addWidget(w);
    auto* layout = new QVBoxLayout(screen);
    layout->addWidget(chart, 1);
    layout->addLayout(bar);
    screen->resize(1000, 620);
}

void FillChartYears(QComboBox* years, const QString& table, int upTo)
{
    years->clear();
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT DISTINCT tahun FROM %1 WHERE tahun is not null and tahun <= %2 ORDER BY tahun")
                                                    .arg(table)
                                                    .arg(upTo));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            years->addItem(q.text(QStringLiteral("tahun")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after a database error as well as after an empty result, so the list always ends
    // with a year in it. With 2022 and 2023 in the table and `upTo` 2024, the choice falls on
    // 2023.
    if (years->count() == 0)
        years->addItem(QString::number(upTo));
    years->setCurrentIndex(years->count() - 1);
}

void ChooseOffice(QComboBox* offices, const QString& office)
{
    const int at = offices->findData(office);
    if (at >= 0) {
        offices->setCurrentIndex(at);
        return;
    }
    // The code is kept as the item's data, so currentData() still gives the office. A second call
    // with the same code finds this blank item and adds no other.
    offices->addItem(QString(), office);
    offices->setCurrentIndex(offices->count() - 1);
}

void ClearChart(QChart* chart, const QString& title)
{
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    chart->setTitle(title);
}

void AddPercentBars(QChart* chart, QAbstractBarSeries* series, const QStringList& categories)
{
    // A series can only be attached to an axis when both are already in the chart, hence add first
    // and attach after.
    chart->addSeries(series);
    auto* names = new QBarCategoryAxis;
    names->append(categories);
    chart->addAxis(names, Qt::AlignBottom);
    series->attachAxis(names);
    auto* values = new QValueAxis;
    values->setRange(0, 100);
    values->setLabelFormat(QStringLiteral("%d %%"));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
}

void PrintChart(QChartView* chart, std::unique_ptr<QPrinter>& printer)
{
    if (!ShowMsg(3, QStringLiteral("Cetak grafik ke printer ?")))
        return;
    if (!printer) {
        const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
        if (printerInfo.isNull()) {
            ShowMsg(2, QStringLiteral("Printer default tidak ditemukan, grafik tidak dapat dicetak !"));
            return;
        }
        printer = std::make_unique<QPrinter>(printerInfo, QPrinter::HighResolution);
    }
    // Set before the page is measured and the painter begins: landscape swaps the page's width and
    // height.
    printer->setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(printer.get())) {
        ShowMsg(2, QStringLiteral("Printer tidak dapat dibuka, grafik tidak dapat dicetak !"));
        return;
    }
    // The chart is laid out afresh at a print size with the page's
    // proportions (not the window's, where long captions are cut short),
    // drawn over the page and given back its size on the screen.
    QChart* picture = chart->chart();
    const QRectF page(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    const QSizeF shown = picture->size();
    // A printable area of 4000 x 2800 pixels gives a layout of 1400 x 980 units, the same
    // proportions, so the picture fills the page undistorted.
    const QSizeF printed(kPrintWidth, kPrintWidth * page.height() / page.width());
    // A resize alone leaves the new geometry pending. Activating the layout and delivering the
    // posted events applies it at once, before the chart is rendered.
    const auto layOut = [picture](const QSizeF& size) {
        picture->resize(size);
        if (picture->layout())
            picture->layout()->activate();
        QCoreApplication::sendPostedEvents();
    };
    layOut(printed);
    chart->scene()->render(&painter, page, QRectF(picture->pos(), printed));
    layOut(shown);
    painter.end();
}

}  // namespace collection
