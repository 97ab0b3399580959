#include "platform/report/ReportEngine.h"

#include "platform/db/SqlQuery.h"

#include <QFontMetricsF>

#include <utility>

namespace zrep {

namespace {

struct DatasetRef {
    QString name;
    const zsheet::DataTable* table = nullptr;
};

// Reads for one band placement.
class BandScope : public Scope {
public:
    const ReportTemplate* tmpl = nullptr;
    const QHash<QString, QVariant>* params = nullptr;
    DatasetRef detail;
    const QVector<QPair<QString, zsheet::DataTable>>* datasets = nullptr;
    int row = -1;
    std::pair<int, int> range{0, 0};
    int pageNumber = 0;
    int pageCount = 0;
    int rowInGroup = 0;

    Value parameter(const QString& name) const override
    {
        auto it = params->constFind(name);
        if (it == params->constEnd()) {
            for (auto i = params->constBegin(); i != params->constEnd(); ++i)
                if (i.key().compare(name, Qt::CaseInsensitive) == 0) { it = i; break; }
        }
        if (it != params->constEnd())
            return Value::fromVariant(*it);
        if (const ParameterDef* def = tmpl->parameter(name))
            return Value::ofText(def->defaultValue);
        return {};
    }

    Value column(const QString& dataset, const QString& name, int r) const override
    {
        const bool isDetail = dataset.isEmpty() || dataset.compare(detail.name, Qt::CaseInsensitive) == 0;
        const zsheet::DataTable* table = isDetail ? detail.table : nullptr;
        if (!isDetail) {
            for (const auto& [n, t] : *datasets)
                if (n.compare(dataset, Qt::CaseInsensitive) == 0) table = &t;
            if (!table)
                throw ReportError(QStringLiteral("no data set named %1").arg(dataset));
        }
        if (!table)
            throw ReportError(QStringLiteral("column %1: the report has no data set").arg(name));
        const int c = table->columnIndex(name);
        if (c < 0)
            throw ReportError(QStringLiteral("data set %1 has no column %2")
                                  .arg(isDetail ? detail.name : dataset, name));
        return Value::fromVariant(table->value(isDetail ? r : 0, c));
    }

    Value variable(const QString& name) const override
    {
        if (name.compare(QStringLiteral("PageNumber"), Qt::CaseInsensitive) == 0)
            return Value::ofNumber(Amount::fromInt(pageNumber));
        if (name.compare(QStringLiteral("PageCount"), Qt::CaseInsensitive) == 0)
            return Value::ofNumber(Amount::fromInt(pageCount));
        if (name.compare(QStringLiteral("RowNumber"), Qt::CaseInsensitive) == 0)
            return Value::ofNumber(Amount::fromInt(rowInGroup));
        return Value::ofNumber(Amount::fromInt(row + 1));  // RecordNumber
    }

    int currentRow() const override { return row; }
    std::pair<int, int> totalRange() const override { return range; }
};

bool sameKey(const Value& a, const Value& b)
{
    if (a.kind != b.kind) {
        // A DECIMAL key reads as text; the same value as a number is the same key.
        const auto x = a.asNumber();
        const auto y = b.asNumber();
        return x && y && *x == *y;
    }
    return a.toText() == b.toText();
}

class Layout {
public:
    Layout(const ReportTemplate& t, BandScope base, int pageCount, const QVector<std::pair<int, int>>& knownPageRows,
           int firstPage = 1)
        : t_(t), base_(std::move(base)), pageCount_(pageCount), knownPageRows_(knownPageRows), firstPage_(firstPage)
    {
        body_ = t.page.body();
        const Band* footer = t.band(BandType::PageFooter);
        limit_ = body_.bottom() - (footer ? footer->height : 0);
    }

    // Lays the report out, handing every finished page to `sink` (none: the
    // pages are only counted). Returns the number of pages.
    int run(PageSink* sink)
    {
        sink_ = sink;
        const zsheet::DataTable* table = base_.detail.table;
        const int rows = table ? table->rowCount() : 0;
        const int groups = int(t_.groups.size());

        // For each row the outermost group whose key changed there (groups
        // for "none"), found by comparing each row's keys with the previous
        // row's, so that only one row's keys are held at a time.
        QVector<qint8> changed(rows, qint8(groups));
        {
            QVector<Value> previous(groups), current(groups);
            for (int r = 0; r < rows; ++r) {
                for (int g = 0; g < groups; ++g)
                    current[g] = evaluate(t_.groups[g].key, r, {r, r + 1}, 0);
                if (r == 0) {
                    changed[r] = 0;
                } else {
                    for (int g = 0; g < groups; ++g)
                        if (!sameKey(current[g], previous[g])) { changed[r] = qint8(g); break; }
                }
                std::swap(previous, current);
            }
        }
        // End (exclusive) of the group of level g that starts at row r.
        auto groupEnd = [&](int g, int r) {
            int e = r + 1;
            while (e < rows && changed[e] > g) ++e;
            return e;
        };

        startPage(true);
        placeIf(t_.band(BandType::Title), rows ? 0 : -1, {0, rows});
        placePageHeader();

        QVector<int> groupStart(groups, 0);
        for (int r = 0; r < rows; ++r) {
            const int level = changed[r];
            if (r > 0)
                for (int g = groups - 1; g >= level; --g)
                    placeIf(t_.band(BandType::GroupFooter, t_.groups[g].name), r - 1, {groupStart[g], r});
            for (int g = level; g < groups; ++g) {
                groupStart[g] = r;
                if (t_.groups[g].newPage && r > 0 && contentOnPage_)
                    breakPage();
                placeIf(t_.band(BandType::GroupHeader, t_.groups[g].name), r, {r, groupEnd(g, r)});
            }
            const int from = groups ? groupStart[groups - 1] : 0;
            if (const Band* detail = t_.band(BandType::Detail)) {
                place(*detail, r, {from, r + 1}, r - from + 1);
                notePageRow(r);
            }
        }
        if (rows > 0)
            for (int g = groups - 1; g >= 0; --g)
                placeIf(t_.band(BandType::GroupFooter, t_.groups[g].name), rows - 1, {groupStart[g], rows});
        for (const SubList& list : t_.subLists)
            placeList(list);
        placeIf(t_.band(BandType::Summary), rows - 1, {0, rows});
        finishPage();
        flushPage();
        return pageNumber_;
    }

    const QVector<std::pair<int, int>>& pageRows() const { return pageRows_; }

private:
    // The rows of a further data set: while they are laid out, its table
    // stands in for the detail data in every expression of the list's bands.
    void placeList(const SubList& list)
    {
        const zsheet::DataTable* table = nullptr;
        QString name;
        for (const auto& [n, t] : *base_.datasets)
            if (n.compare(list.dataset, Qt::CaseInsensitive) == 0) { table = &t; name = n; }
        if (!table)
            throw ReportError(QStringLiteral("report %1: data set %2 of a sub-list was not given").arg(t_.name, list.dataset));
        const int rows = table->rowCount();
        if (rows == 0)
            return;
        list_ = {name, table};
        if (list.printIf.isEmpty() || evaluate(list.printIf, 0, {0, rows}, 0).truthy()) {
            placeIf(list.band(BandType::ListHeader), 0, {0, rows});
            const Band* row = list.band(BandType::ListRow);
            for (int r = 0; r < rows; ++r)
                place(*row, r, {0, r + 1}, r + 1);
            placeIf(list.band(BandType::ListFooter), rows - 1, {0, rows});
        }
        list_ = {};
    }

    Value evaluate(const Expression& e, int row, std::pair<int, int> range, int rowInGroup) const
    {
        BandScope s = base_;
        if (list_.table) s.detail = list_;
        s.row = row;
        s.range = range;
        s.pageNumber = pageNumber_ + firstPage_ - 1;
        s.pageCount = pageCount_;
        s.rowInGroup = rowInGroup;
        return e.evaluate(s);
    }

    std::pair<int, int> currentPageRows() const
    {
        const int i = pageNumber_ - 1;
        if (i < pageRows_.size() && pageRows_[i].first >= 0) return pageRows_[i];
        if (i < knownPageRows_.size()) return knownPageRows_[i];
        return {0, 0};
    }

    void notePageRow(int r)
    {
        auto& pr = pageRows_[pageNumber_ - 1];
        if (pr.first < 0) pr = {r, r + 1};
        else pr.second = r + 1;
    }

    void startPage(bool first)
    {
        flushPage();
        page_ = Page();
        ++pageNumber_;
        pageRows_.push_back({-1, -1});
        y_ = body_.top();
        contentOnPage_ = false;
        if (!first)
            placePageHeader();
    }

    void placePageHeader()
    {
        // Page bands read the report's own rows, also on a page a sub-list broke.
        const DatasetRef list = std::exchange(list_, {});
        if (const Band* h = t_.band(BandType::PageHeader)) {
            const auto rows = currentPageRows();
            placeAt(*h, rows.first < rows.second ? rows.first : -1, rows, 0, y_);
            y_ += measuredHeight_;
        }
        list_ = list;
    }

    void finishPage()
    {
        const DatasetRef list = std::exchange(list_, {});
        if (const Band* f = t_.band(BandType::PageFooter)) {
            const auto rows = currentPageRows();
            placeAt(*f, rows.first < rows.second ? rows.second - 1 : -1, rows, 0, limit_);
        }
        list_ = list;
    }

    void breakPage()
    {
        finishPage();
        startPage(false);
    }

    void placeIf(const Band* band, int row, std::pair<int, int> range)
    {
        if (band) place(*band, row, range, 0);
    }

    // A band with a print-if condition that does not hold takes no room.
    bool printed(const Band& band, int row, std::pair<int, int> range, int rowInGroup)
    {
        if (band.printIf.isEmpty() || evaluate(band.printIf, row, range, rowInGroup).truthy())
            return true;
        measuredHeight_ = 0;
        return false;
    }

    void place(const Band& band, int row, std::pair<int, int> range, int rowInGroup)
    {
        if (!printed(band, row, range, rowInGroup))
            return;
        QVector<PageItem> items = buildItems(band, row, range, rowInGroup);
        // A band that does not fit goes to the next page, unless the page
        // holds nothing yet (it would not fit on any page; it is cut instead).
        if (y_ + measuredHeight_ > limit_ + 1e-6 && contentOnPage_) {
            breakPage();
            items = buildItems(band, row, range, rowInGroup);  // PageNumber changed
        }
        // A row its texts made taller than a page would lose its lower lines
        // at the paper's edge: the print stops naming the text. A row that
        // only runs into the bottom margin (or over the page footer) is still
        // on the paper whole and prints, as a long name on a one-page
        // receipt does.
        if (y_ + measuredHeight_ > t_.page.size().height() + 1e-6 && tallest_)
            throw ReportError(QStringLiteral("line %1: field \"%2\" is too long for one page (%3 mm high, %4 mm free); "
                                             "widen it in the template")
                                  .arg(QString::number(tallest_->line), tallest_->expr.text(),
                                       QString::number(measuredHeight_, 'f', 1), QString::number(limit_ - y_, 'f', 1)));
        emitItems(items, y_);
        y_ += measuredHeight_;
        contentOnPage_ = true;
    }

    void placeAt(const Band& band, int row, std::pair<int, int> range, int rowInGroup, double y)
    {
        if (!printed(band, row, range, rowInGroup))
            return;
        emitItems(buildItems(band, row, range, rowInGroup), y);
    }

    void emitItems(const QVector<PageItem>& items, double y)
    {
        if (!sink_)
            return;  // counting: only where the bands fall matters
        for (PageItem item : items) {
            item.rect.translate(body_.left(), y);
            page_.items.push_back(std::move(item));
        }
    }

    // The page laid out so far goes to the sink.
    void flushPage()
    {
        if (sink_ && pageNumber_ > flushed_) {
            sink_->addPage(t_.page, std::move(page_));
            flushed_ = pageNumber_;
        }
        page_ = Page();
    }

    // The band's items with their values, relative to the band's top-left;
    // sets measuredHeight_ to the band's height after wrapped texts grew it.
    QVector<PageItem> buildItems(const Band& band, int row, std::pair<int, int> range, int rowInGroup)
    {
        QVector<PageItem> out;
        double height = band.height;
        tallest_ = nullptr;
        for (const ReportItem& src : band.items) {
            PageItem item;
            bool textValue = false;
            item.rect = src.rect;
            item.fontFamily = src.fontFamily;
            item.fontSize = src.fontSize;
            item.bold = src.bold;
            item.italic = src.italic;
            item.underline = src.underline;
            item.align = src.align;
            item.wrap = src.wrap;
            item.borders = src.borders;
            item.lineWidth = src.lineWidth;
            switch (src.kind) {
            case ReportItem::Kind::Line: item.kind = PageItem::Kind::Line; break;
            case ReportItem::Kind::Rect: item.kind = PageItem::Kind::Rect; break;
            case ReportItem::Kind::Image: {
                item.kind = PageItem::Kind::Image;
                const Value v = evaluate(src.expr, row, range, rowInGroup);
                if (v.kind == Value::Kind::Image) item.image = v.image;
                break;
            }
            case ReportItem::Kind::Label:
                item.text = src.text;
                break;
            case ReportItem::Kind::Field:
                try {
                    const Value v = evaluate(src.expr, row, range, rowInGroup);
                    // A text that reads as a number is a figure all the same.
                    textValue = v.kind == Value::Kind::Text && src.format.isEmpty()
                        && !Amount::parse(v.text.trimmed()).has_value();
                    item.text = formatValue(v, src.format);
                } catch (const ReportError& e) {
                    if (e.inTheData())
                        throw;
                    throw ReportError(QStringLiteral("line %1: %2").arg(src.line).arg(e.message()));
                }
                break;
            }
            if (item.kind == PageItem::Kind::Text && !item.text.isEmpty() && !fitText(item, src)) {
                // A name or a description longer than its box (or written on
                // several lines) continues on the lines below, the band
                // growing with it; a figure, a date or a fixed label that
                // does not fit stops the print.
                if (!textValue || item.wrap)
                    throw narrowField(item, src);
                item.fontSize = src.fontSize;
                item.wrap = true;
                // The wrap breaks at blanks only: a word wider than the box
                // (a code or a reference written without blanks) must shrink
                // into it, or the print stops.
                if (!fitText(item, src))
                    throw narrowField(item, src);
            }
            if (item.wrap && !item.text.isEmpty()) {
                const QFontMetricsF fm(reportFont(item.fontFamily, item.fontSize, item.bold, item.italic, item.underline));
                const double innerWidth = std::max(0.0, item.rect.width() - 2 * kTextPaddingMm) * kUnitsPerMm;
                const double needed =
                    fm.boundingRect(QRectF(0, 0, innerWidth, 1e9), int(item.align | Qt::TextWordWrap), item.text).height()
                    / kUnitsPerMm;
                if (needed > item.rect.height()) {
                    item.rect.setHeight(needed);
                    if (item.rect.bottom() > height && src.kind == ReportItem::Kind::Field)
                        tallest_ = &src;
                    height = std::max(height, item.rect.bottom());
                }
            }
            out.push_back(std::move(item));
        }
        if (height > band.height) {
            // Items that reach the band's bottom (cell frames, column rules)
            // grow with it so that a table stays closed.
            for (int i = 0; i < out.size(); ++i) {
                const ReportItem& src = band.items[i];
                if (src.kind != ReportItem::Kind::Line && src.rect.bottom() >= band.height - 0.01)
                    out[i].rect.setBottom(height);
                else if (src.kind == ReportItem::Kind::Line && src.rect.top() < 0.01 && src.rect.bottom() >= band.height - 0.01)
                    out[i].rect.setBottom(height);
            }
        }
        measuredHeight_ = height;
        return out;
    }

    // A text wider than its box would be cut at the box's edge, and a
    // right-aligned amount would lose its leading digits without a sign of
    // it. The font shrinks until the text fits; false when it does not fit
    // even at the smallest size.
    bool fitText(PageItem& item, const ReportItem& src) const
    {
        const double designSize = item.fontSize;
        const double smallest = std::max(kSmallestFontPoints, designSize * kSmallestShrink);
        for (double size = designSize; size >= smallest - 1e-9; size -= 0.25) {
            if (textFits(item, size)) {
                item.fontSize = size;
                return true;
            }
        }
        return false;
    }

    // The report's stop for a value that cannot be shown whole, naming the
    // field.
    static ReportError narrowField(const PageItem& item, const ReportItem& src)
    {
        const QString what = src.kind == ReportItem::Kind::Field
            ? QStringLiteral("field \"%1\"").arg(src.expr.text())
            : QStringLiteral("label %1").arg(src.name.isEmpty() ? QStringLiteral("\"%1\"").arg(src.text) : src.name);
        return ReportError(QStringLiteral("line %1: %2 is too narrow for \"%3\" (%4 mm wide); widen it in the template")
                               .arg(QString::number(src.line), what, item.text, QString::number(src.rect.width(), 'f', 1)));
    }

    const ReportTemplate& t_;
    BandScope base_;
    DatasetRef list_;  // the sub-list being laid out, if any
    int pageCount_;
    const QVector<std::pair<int, int>>& knownPageRows_;
    int firstPage_ = 1;  // the document's number of this report's first page
    QRectF body_;
    double limit_ = 0;
    double y_ = 0;
    double measuredHeight_ = 0;
    // The field whose wrapped text made the band measured last grow the most.
    const ReportItem* tallest_ = nullptr;
    bool contentOnPage_ = false;
    PageSink* sink_ = nullptr;
    Page page_;
    int pageNumber_ = 0;
    int flushed_ = 0;
    QVector<std::pair<int, int>> pageRows_;
};

}  // namespace

ReportEngine::ReportEngine(ReportTemplate reportTemplate) : template_(std::move(reportTemplate)) {}

ReportEngine ReportEngine::fromFile(const QString& path) { return ReportEngine(ReportTemplate::load(path)); }

void ReportEngine::setParameter(const QString& name, const QVariant& value) { parameters_.insert(name, value); }

void ReportEngine::setPageNumbering(int first, int total)
{
    firstPage_ = std::max(first, 1);
    totalPages_ = std::max(total, 0);
}

void ReportEngine::addDataset(const QString& name, zsheet::DataTable rows)
{
    for (auto& [n, t] : datasets_) {
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            t = std::move(rows);
            return;
        }
    }
    datasets_.push_back({name, std::move(rows)});
}

void ReportEngine::addDataset(const QString& name, const zdb::SqlQuery& query)
{
    addDataset(name, zsheet::DataTable::fromQuery(query));
}

namespace {

// The detail data set of a template among the given ones.
BandScope scopeOf(const ReportTemplate& tmpl, const QHash<QString, QVariant>& parameters,
                  const QVector<QPair<QString, zsheet::DataTable>>& datasets)
{
    BandScope base;
    base.tmpl = &tmpl;
    base.params = &parameters;
    base.datasets = &datasets;
    if (!tmpl.dataset.isEmpty()) {
        for (const auto& [n, t] : datasets)
            if (n.compare(tmpl.dataset, Qt::CaseInsensitive) == 0) base.detail = {n, &t};
        if (!base.detail.table)
            throw ReportError(QStringLiteral("report %1: data set %2 was not given").arg(tmpl.name, tmpl.dataset));
    } else if (!datasets.isEmpty()) {
        base.detail = {datasets.front().first, &datasets.front().second};
    } else if (tmpl.band(BandType::Detail) || !tmpl.groups.isEmpty()) {
        throw ReportError(QStringLiteral("report %1 has a detail band but no data set was given").arg(tmpl.name));
    }
    return base;
}

}  // namespace

int ReportEngine::countPages() const
{
    const QVector<std::pair<int, int>> none;
    Layout counting(template_, scopeOf(template_, parameters_, datasets_), 0, none, firstPage_);
    return counting.run(nullptr);
}

void ReportEngine::renderTo(PageSink& sink) const
{
    const BandScope base = scopeOf(template_, parameters_, datasets_);
    // PageCount is only known once the pages are laid out: lay out once to
    // count them and find each page's rows, then again with the numbers,
    // handing each page over as it is finished.
    const QVector<std::pair<int, int>> none;
    Layout first(template_, base, 0, none, firstPage_);
    const int pageCount = first.run(nullptr);
    const QVector<std::pair<int, int>> pageRows = first.pageRows();
    Layout second(template_, base, totalPages_ > 0 ? totalPages_ : pageCount, pageRows, firstPage_);
    second.run(&sink);
}

ReportPages ReportEngine::render() const
{
    ReportPages out;
    out.name = template_.name;
    out.description = template_.description;
    out.page = template_.page;
    renderTo(out);
    return out;
}

bool ReportEngine::exportPdf(const QString& path, QString* error) const
{
    // Page by page into the file: a long report is never held whole.
    PdfStream pdf(path, template_.description.isEmpty() ? template_.name : template_.description);
    try {
        renderTo(pdf);
    } catch (const ReportError& e) {
        pdf.abandon();
        if (error) *error = e.message();
        return false;
    }
    return pdf.finish(error);
}

bool ReportEngine::print(QPrinter& printer, const QVector<int>& pageNumbers, int copies, QString* error) const
{
    try {
        return render().print(printer, pageNumbers, copies, error);
    } catch (const ReportError& e) {
        if (error) *error = e.message();
        return false;
    }
}

}  // namespace zrep
