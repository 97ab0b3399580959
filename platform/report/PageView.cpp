/*
 * Shows one report page as a sheet with a margin around it, scaled by a zoom percentage. The
 * setters store the new page or zoom, refresh the widget and emit a signal; paintEvent() draws
 * from that stored state.
 */
#include "platform/report/PageView.h"

#include <QPaintEvent>
#include <QPainter>

#include <stdexcept>

namespace zrep {

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    // paintEvent() fills the background itself.
    setAutoFillBackground(false);
    updateSize();
}

void PageView::setPages(std::shared_ptr<const ReportPages> pages)
{
    pages_ = std::move(pages);
    // Pages count from 1, and 0 means there is nothing to show. The signal below goes out even if
    // the number stays 1, because the pages are new.
    page_ = pageCount() > 0 ? 1 : 0;
    updateSize();
    update();
    emit pageChanged(page_);
}

void PageView::showPage(int n)
{
    if (pageCount() == 0)
        return;
    const int clamped = std::clamp(n, 1, pageCount());
    if (clamped == page_)
        return;
    page_ = clamped;
    update();
    emit pageChanged(page_);
}

void PageView::setZoom(double percent)
{
    const double z = std::clamp(percent, kMinZoom, kMaxZoom);
    if (qFuzzyCompare(z, zoom_))
        return;
    zoom_ = z;
    updateSize();
    update();
    emit zoomChanged(zoom_);
}

QSizeF PageView::paperPixelsAt100() const
{
    // Assumes A4 until pages are set. At 96 dpi, 210 mm is 210 / 25.4 * 96, about 794 pixels.
    const QSizeF mm = pages_ ? pages_->pageSize() : QSizeF(210, 297);
    return QSizeF(mm.width() / 25.4 * logicalDpiX(), mm.height() / 25.4 * logicalDpiY());
}

double PageView::fitPageZoom(const QSize& viewport) const
{
    const QSizeF paper = paperPixelsAt100();
    const double w = (viewport.width() - 2 * kPaperMargin) / paper.width();
    const double h = (viewport.height() - 2 * kPaperMargin) / paper.height();
    // The tighter side decides: room for half the width and the full height gives 50 before the
    // clamp.
    return std::clamp(std::min(w, h) * 100, kMinZoom, kMaxZoom);
}

double PageView::fitWidthZoom(const QSize& viewport) const
{
    const QSizeF paper = paperPixelsAt100();
    return std::clamp((viewport.width() - 2 * kPaperMargin) / paper.width() * 100, kMinZoom, kMaxZoom);
}

void PageView::updateSize()
{
    // The same size as in paintEvent(); change both together, or the sheet no longer fits the
    // widget.
    const QSizeF paper = paperPixelsAt100() * (zoom_ / 100);
    setFixedSize(int(paper.width()) + 2 * kPaperMargin, int(paper.height()) + 2 * kPaperMargin);
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), palette().color(QPalette::Dark));
    if (!pages_ || page_ < 1)
        return;
    const QSizeF paper = paperPixelsAt100() * (zoom_ / 100);
    const QRectF sheet(kPaperMargin, kPaperMargin, paper.width(), paper.height());
    try {
        // paintPage() takes an index from 0.
        pages_->paintPage(p, page_ - 1, sheet);
    } catch (const std::runtime_error& e) {
        // A page on disk that cannot be read back: its reason where the page
        // would be, not an error out of the paint that ends the program.
        p.fillRect(sheet, Qt::white);
        p.setPen(Qt::black);
        p.drawText(sheet, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(e.what()));
    }
}

}  // namespace zrep
