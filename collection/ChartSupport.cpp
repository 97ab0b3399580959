#include "collection/ChartSupport.h"

#include "core/Messages.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QChartView>
#include <QPainter>
#include <QPrinterInfo>
#include <QValueAxis>

namespace collection {

namespace {
// Width in scene units at which a printed chart is laid out.
constexpr double kPrintWidth = 1400;
}  // namespace

QChartView* MakeChartView(QWidget* parent)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QStringLiteral("DBChart1"));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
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
    const QSizeF printed(kPrintWidth, kPrintWidth * page.height() / page.width());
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
