/*
 * Holds the laid-out pages of a report and draws them with one painting routine for preview, PDF
 * and printer. Layout measures texts with the same fonts that painting uses, so what fits there
 * also fits here. Pages arrive through addPage and go either into a page list, which moves pages
 * beyond a memory budget to a temporary file and reads them back on access, or straight into a PDF
 * stream. A page that cannot be read back raises a runtime_error, which export and print turn into
 * a refusal with a reason. A PDF stream is opened, given its pages, then finished or abandoned,
 * and only finishing puts the file in place.
 */
#include "platform/report/ReportPages.h"

#include "platform/sheet/SpillFile.h"

#include <QDataStream>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace zrep {

namespace {

QRectF units(const QRectF& mm)
{
    return QRectF(mm.x() * kUnitsPerMm, mm.y() * kUnitsPerMm, mm.width() * kUnitsPerMm, mm.height() * kUnitsPerMm);
}

QPen pen(double widthMm)
{
    QPen p(Qt::black);
    p.setWidthF(widthMm * kUnitsPerMm);
    p.setCapStyle(Qt::SquareCap);
    return p;
}

// Lines, rectangles and images return from the switch; only a text goes on to the code below it.
// So borders belong to text items alone, and a text item with an empty text still draws its frame.
void paintItem(QPainter& p, const PageItem& item)
{
    const QRectF r = units(item.rect);
    switch (item.kind) {
    case PageItem::Kind::Line:
        p.setPen(pen(item.lineWidth));
        p.drawLine(r.topLeft(), r.bottomRight());
        return;
    case PageItem::Kind::Rect:
        p.setPen(pen(item.lineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        return;
    case PageItem::Kind::Image: {
        if (item.image.isNull()) return;
        // The image keeps its proportions and is centred: a 200 x 100 picture in a 50 x 50 box is
        // drawn 50 x 25, starting 12.5 below the box's top.
        QSizeF s = item.image.size();
        s.scale(r.size(), Qt::KeepAspectRatio);
        const QRectF box(r.x() + (r.width() - s.width()) / 2, r.y() + (r.height() - s.height()) / 2, s.width(), s.height());
        p.drawImage(box, item.image);
        return;
    }
    case PageItem::Kind::Text: break;
    }
    if (!item.text.isEmpty()) {
        p.setPen(Qt::black);
        p.setFont(reportFont(item.fontFamily, item.fontSize, item.bold, item.italic, item.underline));
        // The padding must stay the same as the one textFits() subtracts, or a text measured as
        // fitting would be cut here.
        const double pad = kTextPaddingMm * kUnitsPerMm;
        const QRectF inner = r.adjusted(pad, 0, -pad, 0);
        int flags = int(item.align);
        if (item.wrap) flags |= Qt::TextWordWrap;
        // The clip holds for the text only. It is undone before the borders, whose pen is centred
        // on the box's edge and would otherwise lose its outer half.
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.drawText(inner, flags, item.text);
        p.restore();
    }
    if (!item.borders.isEmpty()) {
        p.setPen(pen(item.lineWidth));
        if (item.borders.contains(u'L')) p.drawLine(r.topLeft(), r.bottomLeft());
        if (item.borders.contains(u'T')) p.drawLine(r.topLeft(), r.topRight());
        if (item.borders.contains(u'R')) p.drawLine(r.topRight(), r.bottomRight());
        if (item.borders.contains(u'B')) p.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

// Takes the size in portrait form and leaves the turning to the orientation. Margins are zero
// because positions on a page count from the paper's corner.
QPageLayout pageLayout(const PageSetup& page)
{
    return QPageLayout(QPageSize(page.portraitSize, QPageSize::Millimeter),
                       page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// The result is false in every case, so a caller can store the reason and return in one statement;
// a null error drops the reason.
bool setError(QString* error, const QString& why)
{
    if (error) *error = why;
    return false;
}

}  // namespace

QString installedFontFamily(const QString& family)
{
    // The templates name the office fonts they were drawn with; the program
    // installs URW's metric-compatible faces (fonts-urw-base35) and draws
    // with those by name, so a report lays out the same on every machine
    // instead of on whatever the font matcher picks there.
    static const QList<QPair<QString, QString>> kInstalled = {
        {QStringLiteral("Arial"), QStringLiteral("Nimbus Sans")},
        {QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans")},
        {QStringLiteral("Arial Narrow"), QStringLiteral("Nimbus Sans Narrow")},
        {QStringLiteral("Courier New"), QStringLiteral("Nimbus Mono PS")},
        {QStringLiteral("Courier"), QStringLiteral("Nimbus Mono PS")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Nimbus Roman")},
    };
    // A blank family gets the table's first entry, so that entry is also the default font and its
    // place matters.
    if (family.trimmed().isEmpty())
        return kInstalled.front().second;
    for (const auto& [given, installed] : kInstalled)
        if (given.compare(family.trimmed(), Qt::CaseInsensitive) == 0) return installed;
    // A family outside the table goes to the font matcher under its own name.
    return family;
}

// Used both to measure and to paint; a change here moves line breaks and shrinking as well as the
// look. The size is rounded to whole layout units and kept at 1 or more, since Qt refuses a pixel
// size of zero. 10 points are 10 * 25.4 / 72 = 3.53 mm before the conversion to units.
QFont reportFont(const QString& family, double points, bool bold, bool italic, bool underline)
{
    QFont f(installedFontFamily(family));
    // Pixel sizes in layout units: a point is 25.4 / 72 mm. A pixel size does
    // not depend on the device's resolution, so preview, printer and PDF agree.
    f.setPixelSize(std::max(1, int(std::lround(points * 25.4 / 72.0 * kUnitsPerMm))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Hinting would fit glyph widths to one device's pixel grid, and the widths measured at layout
    // would no longer hold once the page is scaled.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Tells whether the text fits its box at this font size, without changing the item. For a wrapping
// item only the width counts, which a single word wider than the box can exceed; the extra height
// is left to the band layout, which grows the box.
bool textFits(const PageItem& item, double points)
{
    const QFontMetricsF fm(reportFont(item.fontFamily, points, item.bold, item.italic, item.underline));
    const double inner = std::max(0.0, item.rect.width() - 2 * kTextPaddingMm) * kUnitsPerMm;
    int flags = int(item.align);
    if (item.wrap) flags |= Qt::TextWordWrap;
    // The height of 1e9 stands for no limit, so the result shows the full height the text asks
    // for.
    const QRectF needed = fm.boundingRect(QRectF(0, 0, inner, 1e9), flags, item.text);
    // A hundredth of a millimetre of slack for the metrics' rounding.
    if (needed.width() > inner + 1.0)
        return false;
    // A box that does not wrap shows one line, or as many as its height
    // holds: a value written on more lines than that would lose the rest.
    if (!item.wrap) {
        // A box lower than one line still counts as one line high. With a box 1.5 lines high, a
        // one-line value passes and a two-line value does not.
        const double room = std::max(item.rect.height() * kUnitsPerMm, fm.height());
        if (needed.height() > room + 1.0)
            return false;
    }
    return true;
}

namespace {

// Maps layout units onto the target, with the page's top-left at the target's. A 210 mm wide page
// on a target 2100 pixels wide gets 10 pixels for each millimetre. The painter's own state is
// restored at the end, so the caller can go on drawing in its coordinates.
void paintOnePage(QPainter& painter, const Page& page, const QSizeF& size, const QRectF& target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(target, Qt::white);
    painter.translate(target.topLeft());
    painter.scale(target.width() / (size.width() * kUnitsPerMm), target.height() / (size.height() * kUnitsPerMm));
    for (const PageItem& item : page.items)
        paintItem(painter, item);
    painter.restore();
}

}  // namespace

// The index is 0-based, and one outside the report paints nothing. A page kept on disk is read
// here, so this can raise a runtime_error.
void ReportPages::paintPage(QPainter& painter, int index, const QRectF& target) const
{
    if (index < 0 || index >= pages.size())
        return;
    paintOnePage(painter, pages[index], pageSize(), target);
}

QStringList ReportPages::pageTexts(int index) const
{
    QStringList out;
    if (index < 0 || index >= pages.size())
        return out;
    for (const PageItem& item : pages[index].items)
        if (item.kind == PageItem::Kind::Text && !item.text.isEmpty())
            out << item.text;
    return out;
}

namespace {

// Counted in page items, not bytes, and compared with each list's own total, so two lists may each
// hold this many.
std::atomic<qint64> g_pageBudget{100'000};
// Also sets how long a reference from PageList::operator[] to a page on disk lasts: reading an
// eighth other page from disk drops it.
constexpr int kCachedPages = 8;

// The order and the types of the fields must match deserializePage() exactly, as the stream
// carries no names. Both sides fix the same stream version for the same reason.
QByteArray serializePage(const Page& page)
{
    QByteArray raw;
    {
        QDataStream out(&raw, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << qint32(page.items.size());
        for (const PageItem& i : page.items) {
            // The switches share one byte: a bold, wrapping text without an image gives 1 + 8 = 9.
            // Bit 16 tells the reader whether an image follows the fixed fields.
            const quint8 flags = quint8((i.bold ? 1 : 0) | (i.italic ? 2 : 0) | (i.underline ? 4 : 0) | (i.wrap ? 8 : 0)
                                        | (i.image.isNull() ? 0 : 16));
            out << quint8(i.kind) << i.rect << i.text << i.fontFamily << i.fontSize << flags << qint32(int(i.align))
                << i.borders << i.lineWidth;
            if (!i.image.isNull())
                out << i.image;
        }
    }
    // Level 1 favours speed over size.
    return qCompress(raw, 1);
}

Page deserializePage(const QByteArray& bytes)
{
    const QByteArray raw = qUncompress(bytes);
    QDataStream in(raw);
    in.setVersion(QDataStream::Qt_6_0);
    Page page;
    qint32 n = 0;
    in >> n;
    page.items.reserve(n);
    for (qint32 k = 0; k < n; ++k) {
        PageItem i;
        quint8 kind = 0, flags = 0;
        qint32 align = 0;
        in >> kind >> i.rect >> i.text >> i.fontFamily >> i.fontSize >> flags >> align >> i.borders >> i.lineWidth;
        i.kind = PageItem::Kind(kind);
        i.align = Qt::Alignment(align);
        i.bold = flags & 1;
        i.italic = flags & 2;
        i.underline = flags & 4;
        i.wrap = flags & 8;
        if (flags & 16)
            in >> i.image;
        page.items.push_back(std::move(i));
    }
    // One check after the loop is enough, because QDataStream keeps its first error. Bytes that do
    // not uncompress give an empty array: the count reads as 0, the loop is skipped and the error
    // shows here.
    if (in.status() != QDataStream::Ok)
        throw std::runtime_error("a page of a report could not be read back from its temporary file");
    return page;
}

}  // namespace

// Returns the budget that was set before, so a caller can put it back. A negative value counts as
// 0, which sends each page with items to disk. Pages already stored stay where they are.
qint64 setPageMemoryBudget(qint64 items) { return g_pageBudget.exchange(std::max<qint64>(items, 0)); }

// Pages read back from disk, keyed by their index in the list. The lock is needed because the
// const operator[] changes this cache. A mutex cannot be copied or moved, so the lists hold the
// cache by pointer and a copied list starts with an empty one.
struct PageList::Cache {
    std::mutex lock;
    std::vector<std::pair<int, std::shared_ptr<const Page>>> pages;  // the last read first
};

PageList::PageList() : cache_(std::make_unique<Cache>()) {}
PageList::PageList(const PageList& o)
    : entries_(o.entries_), residentItems_(o.residentItems_), spill_(o.spill_), cache_(std::make_unique<Cache>())
{
}
PageList& PageList::operator=(const PageList& o)
{
    if (this != &o) {
        entries_ = o.entries_;
        residentItems_ = o.residentItems_;
        spill_ = o.spill_;
        cache_ = std::make_unique<Cache>();
    }
    return *this;
}
// The source is left as a usable empty list. It needs a new cache because operator[] uses the
// pointer without a check, and its item count must return to 0 along with its entries.
PageList::PageList(PageList&& o) noexcept
    : entries_(std::move(o.entries_)), residentItems_(o.residentItems_), spill_(std::move(o.spill_)),
      cache_(std::move(o.cache_))
{
    o.entries_.clear();
    o.residentItems_ = 0;
    o.cache_ = std::make_unique<Cache>();
}
PageList& PageList::operator=(PageList&& o) noexcept
{
    if (this != &o) {
        entries_ = std::move(o.entries_);
        residentItems_ = o.residentItems_;
        spill_ = std::move(o.spill_);
        cache_ = std::move(o.cache_);
        o.entries_.clear();
        o.residentItems_ = 0;
        o.cache_ = std::make_unique<Cache>();
    }
    return *this;
}
PageList::~PageList() = default;

// With a budget of 100,000 and 99,990 items held, a page of 20 items goes to disk, while a page of
// 10 after it still stays in memory. Pages in memory and on disk can therefore alternate within
// one list.
void PageList::push_back(Page page)
{
    Entry e;
    const qint64 items = page.items.size();
    if (residentItems_ + items > g_pageBudget.load()) {
        if (!spill_) spill_ = std::make_shared<zsheet::SpillFile>(QStringLiteral("pages"));
        const QByteArray bytes = serializePage(page);
        // Each entry names its own file, since operator+= can bring in entries that lie in another
        // list's file.
        e.file = spill_;
        e.offset = spill_->append(bytes);
        e.length = bytes.size();
    }
    if (e.offset < 0 || !e.length) {
        // In memory: within the budget, or the disk refused it.
        e = Entry();
        // The page is moved from only here; until this point it must stay whole, because a failed
        // write to disk falls back to it. Its items count even when they exceed the budget.
        e.resident = std::make_shared<const Page>(std::move(page));
        residentItems_ += items;
    }
    entries_.push_back(std::move(e));
}

// Works on a copy of the entries, so a list can be appended to itself. Added pages held in memory
// stay there even beyond the budget, but they count, so later pages go to disk sooner.
PageList& PageList::operator+=(const PageList& more)
{
    // The pages written to disk stay in the other list's file.
    const std::vector<Entry> added = more.entries_;
    for (const Entry& e : added) {
        entries_.push_back(e);
        if (e.resident) residentItems_ += e.resident->items.size();
    }
    return *this;
}

// An index outside the list raises std::out_of_range, which is not a runtime_error, so callers
// check the range first. The lock is held during the disk read as well.
const Page& PageList::operator[](int index) const
{
    const Entry& e = entries_.at(size_t(index));
    if (e.resident)
        return *e.resident;
    std::lock_guard<std::mutex> g(cache_->lock);
    auto& cached = cache_->pages;
    for (size_t k = 0; k < cached.size(); ++k) {
        if (cached[k].first == index) {
            // Moves the page found to the front and keeps the order of the others: reading 7 in 5,
            // 3, 7 gives 7, 5, 3.
            std::rotate(cached.begin(), cached.begin() + qsizetype(k), cached.begin() + qsizetype(k) + 1);
            return *cached.front().second;
        }
    }
    // The page is read before the insertion, so a failed read leaves the cache as it was.
    cached.insert(cached.begin(), {index, std::make_shared<const Page>(deserializePage(e.file->read(e.offset, e.length)))});
    if (cached.size() > size_t(kCachedPages)) cached.pop_back();
    return *cached.front().second;
}

// The first page's setup becomes that of the whole report; the setups handed over with later pages
// are not kept.
void ReportPages::addPage(const PageSetup& setup, Page p)
{
    if (pages.isEmpty())
        page = setup;
    pages.push_back(std::move(p));
}

void ReportPages::append(const ReportPages& more)
{
    if (pages.isEmpty())
        page = more.page;
    pages += more.pages;
}

// The order of the members matters: they are destroyed from the last to the first, so the painter
// goes before the writer it draws on, and the writer before its file.
struct PdfStream::State {
    QString path;
    QString title;
    // The PDF goes to a file beside the one named and takes its name only
    // once whole: QPdfWriter says nothing of the writes the disk refuses,
    // the file does, and a file the disk could not hold never replaces
    // the one that was there.
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    QString error;
    // Once set, addPage() ignores further pages and finish() refuses the file, with the first
    // reason kept in error.
    bool failed = false;
};

PdfStream::PdfStream(const QString& path, const QString& title) : state_(std::make_unique<State>())
{
    state_->path = path;
    state_->title = title;
    state_->file = std::make_unique<QSaveFile>(path);
    // A file that may be written in a folder where no new one may be made
    // is written in place, as it was before.
    state_->file->setDirectWriteFallback(true);
    if (!state_->file->open(QIODevice::WriteOnly)) {
        // A file that cannot be opened raises nothing here; the reason waits for finish().
        state_->failed = true;
        state_->error = QStringLiteral("%1: %2").arg(path, state_->file->errorString());
    }
}

PdfStream::~PdfStream()
{
    if (state_->painter.isActive())
        state_->painter.end();
}

// Unlike a ReportPages, each page may have its own setup here.
void PdfStream::addPage(const PageSetup& setup, Page p)
{
    State& s = *state_;
    if (s.failed)
        return;
    if (!s.writer) {
        s.writer = std::make_unique<QPdfWriter>(s.file.get());
        // The layout must be set before the painter begins, because that opens the first page; for
        // later pages it must likewise come before newPage().
        s.writer->setPageLayout(pageLayout(setup));
        s.writer->setTitle(s.title);
        s.writer->setCreator(QStringLiteral("Zentara Online"));
        if (!s.painter.begin(s.writer.get())) {
            s.failed = true;
            s.error = QStringLiteral("%1 cannot be written").arg(s.path);
            return;
        }
    } else {
        s.writer->setPageLayout(pageLayout(setup));
        s.writer->newPage();
    }
    ++pages_;
    paintOnePage(s.painter, p, setup.size(), QRectF(0, 0, s.writer->width(), s.writer->height()));
}

// Each step runs only if none failed before it. The painter ends first because that writes the end
// of the PDF, and only then can the file be committed.
bool PdfStream::finish(QString* error)
{
    State& s = *state_;
    // Must come before painter.end(): without a page the painter never began, and end() would fail
    // with a less fitting reason.
    if (!s.failed && pages_ == 0) {
        s.failed = true;
        s.error = QStringLiteral("the report has no pages");
    }
    if (!s.failed && !s.painter.end()) {
        s.failed = true;
        s.error = QStringLiteral("%1 could not be finished").arg(s.path);
    }
    if (!s.failed && !s.file->commit()) {
        s.failed = true;
        s.error = QStringLiteral("%1: %2").arg(s.path, s.file->errorString());
    }
    if (s.failed) {
        if (s.painter.isActive())
            s.painter.end();
        s.file->cancelWriting();
        return setError(error, s.error);
    }
    return true;
}

// Records no reason of its own; the caller that gives up the file reports why.
void PdfStream::abandon()
{
    if (state_->painter.isActive())
        state_->painter.end();
    state_->file->cancelWriting();
    state_->failed = true;
}

bool ReportPages::exportPdf(const QString& path, QString* error) const
{
    if (pages.isEmpty())
        return setError(error, QStringLiteral("the report has no pages"));
    PdfStream pdf(path, description.isEmpty() ? name : description);
    try {
        for (const Page& p : pages)
            pdf.addPage(page, p);
    } catch (const std::runtime_error& e) {
        // A page on disk that cannot be read back: the file is refused,
        // not left half written.
        pdf.abandon();
        return setError(error, QString::fromUtf8(e.what()));
    }
    return pdf.finish(error);
}

// Page numbers are 1-based and print in the order given, repeats included. Each copy runs through
// the whole list: pages 1 and 2 in two copies come out as 1, 2, 1, 2.
bool ReportPages::print(QPrinter& printer, const QVector<int>& pageNumbers, int copies, QString* error) const
{
    if (pageNumbers.isEmpty() || copies < 1)
        return setError(error, QStringLiteral("no page to print"));
    for (int n : pageNumbers)
        if (n < 1 || n > pages.size())
            return setError(error, QStringLiteral("page %1 is not in the report").arg(n));
    // Every page to print is read back once before the job starts: a page
    // on disk that cannot be read refuses the print before anything reaches
    // the printer (a job cut short still prints the pages painted before,
    // and the teller prints the report again).
    try {
        for (int n : pageNumbers)
            (void)pages[n - 1];
    } catch (const std::runtime_error& e) {
        return setError(error, QString::fromUtf8(e.what()));
    }
    // Puts the origin at the paper's corner instead of the printable area's, to match the target
    // rectangle below.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(page));
    printer.setCopyCount(1);  // copies are made here, so every driver gives the same result
    printer.setDocName(description.isEmpty() ? name : description);
    QPainter painter;
    if (!painter.begin(&printer))
        return setError(error, QStringLiteral("the printer \"%1\" cannot be used").arg(printer.printerName()));
    const QRectF target(0, 0, printer.width(), printer.height());
    bool first = true;
    try {
        for (int c = 0; c < copies; ++c) {
            for (int n : pageNumbers) {
                // Beginning the painter already opened the first page, so three copies of two
                // pages need five new pages, not six.
                if (!first && !printer.newPage()) {
                    painter.end();
                    return setError(error, QStringLiteral("the printer refused a new page"));
                }
                first = false;
                paintPage(painter, n - 1, target);
            }
        }
    } catch (const std::runtime_error& e) {
        // Read once already: the job ends as a refusal the print dialog
        // shows, aborted where the printer's driver can.
        printer.abort();
        painter.end();
        return setError(error, QString::fromUtf8(e.what()));
    }
    if (!painter.end())
        return setError(error, QStringLiteral("the print job could not be finished"));
    return true;
}

// A selection that is not blank replaces from and to. "1-3, 7" in a report of 5 pages gives 1, 2,
// 3, the missing page being left out silently. No value means the text is malformed, such as "3-1"
// or "2,,4"; an empty list means that it is well formed but picks no page, which print() refuses.
std::optional<QVector<int>> pagesToPrint(int from, int to, const QString& selection, int pageCount)
{
    QVector<int> out;
    if (selection.trimmed().isEmpty()) {
        const int first = std::max(from, 1);
        const int last = std::min(to, pageCount);
        for (int n = first; n <= last; ++n) out << n;
        return out;
    }
    static const QRegularExpression item(QStringLiteral("^\\s*(\\d+)\\s*(?:-\\s*(\\d+)\\s*)?$"));
    for (const QString& part : selection.split(u',')) {
        const QRegularExpressionMatch m = item.match(part);
        if (!m.hasMatch())
            return std::nullopt;
        const int a = m.captured(1).toInt();
        const int b = m.captured(2).isEmpty() ? a : m.captured(2).toInt();
        if (b < a)
            return std::nullopt;
        // Stopping at pageCount also keeps a huge range short: "1-2000000000" in a report of 5
        // pages takes five rounds.
        for (int n = a; n <= b && n <= pageCount; ++n)
            if (n >= 1) out << n;
    }
    return out;
}

}  // namespace zrep
