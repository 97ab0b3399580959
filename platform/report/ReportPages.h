#pragma once
// The rendered pages of a report: what the preview shows, the printer prints
// and the PDF holds, drawn by one routine so the three are the same pages.
//
// Each page is a list of drawn items in millimetres from the page's top-left
// corner. paintPage() scales them into any rectangle of any device: the
// preview widget at its zoom, a QPrinter, a QPdfWriter.

#include "platform/report/ReportTemplate.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace zsheet { class SpillFile; }

namespace zrep {

struct PageItem {
    enum class Kind { Text, Line, Rect, Image };
    Kind kind = Kind::Text;
    QRectF rect;          // mm on the page; a line runs from topLeft to bottomRight
    QString text;
    QString fontFamily;
    double fontSize = 8;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
    QString borders;      // subset of "LTRB"
    double lineWidth = 0.2;
    QImage image;
};

struct Page {
    QVector<PageItem> items;
};

// The pages of a report in order. The first pages are kept in memory, up
// to the page memory budget (setPageMemoryBudget); the pages after that are
// written, compressed, to a temporary file as they are added and read back
// when asked for, a few kept at a time, so that the preview of a listing of
// a million rows needs the memory of one of a hundred thousand. Copies share
// the pages (they never change once added). A page given by operator[]
// stays valid while it is among the last few read.
class PageList {
public:
    PageList();
    PageList(const PageList& other);
    PageList& operator=(const PageList& other);
    PageList(PageList&&) noexcept;
    PageList& operator=(PageList&&) noexcept;
    ~PageList();

    int size() const { return int(entries_.size()); }
    int count() const { return size(); }
    bool isEmpty() const { return entries_.empty(); }
    void push_back(Page page);
    PageList& operator+=(const PageList& more);
    const Page& operator[](int index) const;
    const Page& at(int index) const { return (*this)[index]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Page;
        using difference_type = std::ptrdiff_t;
        using pointer = const Page*;
        using reference = const Page&;
        const_iterator(const PageList* list, int index) : list_(list), index_(index) {}
        const Page& operator*() const { return (*list_)[index_]; }
        const Page* operator->() const { return &(*list_)[index_]; }
        const_iterator& operator++() { ++index_; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++index_; return was; }
        bool operator==(const const_iterator& o) const { return list_ == o.list_ && index_ == o.index_; }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }
    private:
        const PageList* list_;
        int index_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Cache;
    struct Entry {
        std::shared_ptr<const Page> resident;  // null: in `file`
        std::shared_ptr<zsheet::SpillFile> file;
        qint64 offset = 0;
        qint64 length = 0;
    };
    std::vector<Entry> entries_;
    qint64 residentItems_ = 0;
    std::shared_ptr<zsheet::SpillFile> spill_;
    std::unique_ptr<Cache> cache_;
};

// The items of pages each report's pages keep in memory before they write
// the further pages to disk (100,000 unless set: some 20 MB); returns the
// budget before.
qint64 setPageMemoryBudget(qint64 items);

// Where a report's pages go as they are laid out, one at a time: kept
// (ReportPages) or written straight to a file (PdfStream).
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void addPage(const PageSetup& setup, Page page) = 0;
};

class ReportPages : public PageSink {
public:
    // Keeps the page; the report's page setup is that of its first page.
    void addPage(const PageSetup& setup, Page page) override;
    // The pages of another report after these (a listing and its recap in
    // one document); they are shown and printed in this report's page setup.
    void append(const ReportPages& more);

    QString name;          // the template's name
    QString description;   // the template's description
    PageSetup page;
    PageList pages;

    int pageCount() const { return int(pages.size()); }
    QSizeF pageSize() const { return page.size(); }  // mm, as the page lies

    // Draws page `index` (0-based) scaled into `target` (device coordinates
    // of the painter), white paper included.
    void paintPage(QPainter& painter, int index, const QRectF& target) const;
    // The texts of a page in the order they were laid out.
    QStringList pageTexts(int index) const;

    // Writes every page to a PDF file. False with a reason.
    bool exportPdf(const QString& path, QString* error = nullptr) const;
    // Prints the given pages (1-based, in that order) `copies` times, each
    // copy complete before the next (collated), on the printer as set up;
    // page size and orientation come from the report. False with a reason.
    bool print(QPrinter& printer, const QVector<int>& pageNumbers, int copies, QString* error = nullptr) const;
};

// Writes pages to a PDF file as they are laid out, so that a report of any
// length needs the memory of one page. Each page keeps its own size and
// orientation.
class PdfStream : public PageSink {
public:
    PdfStream(const QString& path, const QString& title);
    ~PdfStream() override;
    void addPage(const PageSetup& setup, Page page) override;
    int pageCount() const { return pages_; }
    // Ends the file; false with a reason (the file cannot be written, no page).
    bool finish(QString* error = nullptr);
    // Ends without a usable file (the report failed half way).
    void abandon();

private:
    struct State;
    std::unique_ptr<State> state_;
    int pages_ = 0;
};

// Layout units: paintPage() draws in hundredths of a millimetre so that fonts
// can be given as whole pixel sizes without visible rounding.
constexpr double kUnitsPerMm = 100.0;
// The installed face a template's font name is drawn with ("Arial": Nimbus
// Sans, "Arial Narrow": Nimbus Sans Narrow, "Courier New": Nimbus Mono PS;
// no name: Nimbus Sans); other names as given.
QString installedFontFamily(const QString& family);
// A font of `points` size in layout units, in the installed face.
QFont reportFont(const QString& family, double points, bool bold, bool italic, bool underline);
// Horizontal room between a text and the edges of its box, mm.
constexpr double kTextPaddingMm = 0.5;
// A text too wide for its box is drawn smaller, down to this share of its
// size and never below kSmallestFontPoints; beyond that it does not print.
constexpr double kSmallestShrink = 0.6;
constexpr double kSmallestFontPoints = 4.0;
// Whether the item's text, drawn at `points`, stays inside its box across
// (a wrapped text: its longest word) and, unwrapped, its lines within the
// lines the box holds: nothing is cut at the edges.
bool textFits(const PageItem& item, double points);

// The pages to print from the print panel: the page selection when it is not
// blank ("1,3,5", "1-3", "1-3,7"; pages beyond the report are left out),
// else `from` to `to` (limited to the report). nullopt when the selection
// cannot be read.
std::optional<QVector<int>> pagesToPrint(int from, int to, const QString& selection, int pageCount);

}  // namespace zrep
