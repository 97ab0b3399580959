#pragma once
// The preview's page renderer: draws one page of a report at a zoom factor,
// to be placed in a QScrollArea. 100 % is the page's real size on the screen.

#include "platform/report/ReportPages.h"

#include <QWidget>
#include <memory>

namespace zrep {

class PageView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMinZoom = 10;
    static constexpr double kMaxZoom = 800;
    static constexpr double kZoomStep = 10;
    static constexpr int kPaperMargin = 8;  // grey border around the paper, pixels

    explicit PageView(QWidget* parent = nullptr);

    // Shows the pages from the first one.
    void setPages(std::shared_ptr<const ReportPages> pages);
    std::shared_ptr<const ReportPages> pages() const { return pages_; }
    int pageCount() const { return pages_ ? pages_->pageCount() : 0; }
    int currentPage() const { return page_; }  // 1-based; 0 without pages
    // Shows page n (limited to the report's pages).
    void showPage(int n);

    double zoom() const { return zoom_; }      // percent
    void setZoom(double percent);              // limited to kMinZoom .. kMaxZoom
    void zoomIn() { setZoom(zoom_ + kZoomStep); }
    void zoomOut() { setZoom(zoom_ - kZoomStep); }
    // The zoom at which the whole page / the page's width fits a viewport.
    double fitPageZoom(const QSize& viewport) const;
    double fitWidthZoom(const QSize& viewport) const;

signals:
    void zoomChanged(double percent);
    void pageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF paperPixelsAt100() const;
    void updateSize();

    std::shared_ptr<const ReportPages> pages_;
    int page_ = 0;
    double zoom_ = 100;
};

}  // namespace zrep
