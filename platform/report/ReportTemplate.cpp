/*
 * Turns report template XML into a ReportTemplate, the description of page, parameters, groups,
 * bands and sub-lists that a report is laid out from. ReportTemplate::load() reads a file and
 * hands its bytes to parse(), which runs a one-use Reader over them; the Reader walks the document
 * once, top to bottom, descending from report to band to item and copying inherited defaults on
 * the way. Because of that single pass, page setup and group declarations have to be known before
 * the bands that depend on them, while parameter references are checked only after everything is
 * read. A broken rule throws ReportError with the source name and a line, so callers get either a
 * complete template or none. The remaining methods look up or alter parts of a finished template.
 */
#include "platform/report/ReportTemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

namespace zrep {

namespace {

// A named paper size in millimetres, held upright (width before height); landscape is recorded
// separately in the page setup.
struct Paper {
    const char* name;
    double width;
    double height;
};
// Names are matched without regard to case, and the spelling here is what ends up in the template.
// The error text for an unknown paper lists these names by hand, so a new entry has to be added
// there as well.
const Paper kPapers[] = {{"A4", 210, 297}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6}, {"F4", 215, 330}};

// Maps the elements allowed directly under the root to band types. The parts of a sub-list are
// left out on purpose of this lookup: readSubList() has its own table, so a <row> directly under
// <report> is an unknown element.
const QHash<QString, BandType>& bandElements()
{
    static const QHash<QString, BandType> map = {
        {QStringLiteral("title"), BandType::Title},
        {QStringLiteral("page-header"), BandType::PageHeader},
        {QStringLiteral("group-header"), BandType::GroupHeader},
        {QStringLiteral("detail"), BandType::Detail},
        {QStringLiteral("group-footer"), BandType::GroupFooter},
        {QStringLiteral("summary"), BandType::Summary},
        {QStringLiteral("page-footer"), BandType::PageFooter},
    };
    return map;
}

// Recursive descent over a QXmlStreamReader. Each read method is entered with the reader on its
// element's start tag and has to leave it on the matching end tag, because the caller's
// readNextStartElement() loop continues from there; stopping short would make children look like
// siblings.
class Reader {
public:
    Reader(const QByteArray& xml, const QString& source) : r_(xml), source_(source) {}

    ReportTemplate read()
    {
        ReportTemplate t;
        // Skips the XML declaration, comments and white space before the root. atEnd() also turns
        // true on a parse error, so the loop ends on malformed input too.
        while (!r_.atEnd() && !r_.isStartElement())
            r_.readNext();
        if (r_.hasError() || !r_.isStartElement())
            fail(r_.hasError() ? r_.errorString() : QStringLiteral("empty template"));
        if (r_.name() != u"report")
            fail(QStringLiteral("the root element must be <report>, not <%1>").arg(r_.name()));
        readReport(t);
        // Reads on to the end of the document so that anything wrong after the closing root tag is
        // noticed.
        while (!r_.atEnd()) {
            r_.readNext();
            if (r_.isStartElement())
                fail(QStringLiteral("element <%1> after </report>").arg(r_.name()));
        }
        // Malformed XML does not throw by itself: it only makes the readNextStartElement() loops
        // end early. Without this test, a truncated file could come back as a shorter but
        // seemingly valid template.
        if (r_.hasError())
            fail(r_.errorString());
        checkParameters(t);
        return t;
    }

private:
    // Throws, never returns, which is why callers such as flag() and expression() have no return
    // after it. Without `line` the reader's current position is reported; pass a saved line once
    // the reader has moved past the element at fault.
    [[noreturn]] void fail(const QString& why, qint64 line = -1) const
    {
        const qint64 at = line >= 0 ? line : r_.lineNumber();
        throw ReportError(QStringLiteral("%1 line %2: %3")
                              .arg(source_.isEmpty() ? QStringLiteral("template") : source_, QString::number(at), why));
    }

    // Attributes of the current element; every one must be known.
    QHash<QString, QString> attributes(const QStringList& allowed)
    {
        // Values are copied into strings, so the result stays usable after the reader moves on.
        // The call itself must come while the reader is still on the start tag.
        QHash<QString, QString> out;
        for (const QXmlStreamAttribute& a : r_.attributes()) {
            const QString n = a.name().toString();
            if (!allowed.contains(n))
                fail(QStringLiteral("<%1> has no attribute \"%2\"").arg(r_.name(), n));
            out.insert(n, a.value().toString());
        }
        return out;
    }

    // Falls back only when the attribute is absent; one that is present but blank is an error.
    // Surrounding spaces are ignored and the decimal sign is a point whatever the locale. Zero
    // passes, so callers that need a positive value test for it themselves.
    double number(const QHash<QString, QString>& a, const QString& key, double fallback, bool required = false)
    {
        if (!a.contains(key)) {
            if (required) fail(QStringLiteral("<%1> needs \"%2\"").arg(r_.name(), key));
            return fallback;
        }
        bool ok = false;
        const double v = a.value(key).trimmed().toDouble(&ok);
        if (!ok || v < 0)
            fail(QStringLiteral("\"%1\" must be a number of 0 or more, not \"%2\"").arg(key, a.value(key)));
        return v;
    }

    // Takes true/1/yes and false/0/no in either case. An attribute that is present but empty is
    // refused and does not count as the fallback.
    bool flag(const QHash<QString, QString>& a, const QString& key, bool fallback)
    {
        if (!a.contains(key)) return fallback;
        const QString v = a.value(key).trimmed().toLower();
        if (v == u"true" || v == u"1" || v == u"yes") return true;
        if (v == u"false" || v == u"0" || v == u"no") return false;
        fail(QStringLiteral("\"%1\" must be true or false, not \"%2\"").arg(key, a.value(key)));
    }

    // Expression::parse() knows nothing of the file, so its error is thrown again through fail(),
    // which adds the source name and line.
    Expression expression(const QString& text)
    {
        try {
            return Expression::parse(text);
        } catch (const ReportError& e) {
            fail(e.message());
        }
    }

    void readReport(ReportTemplate& t)
    {
        const auto a = attributes({QStringLiteral("name"), QStringLiteral("description"), QStringLiteral("dataset"),
                                   QStringLiteral("paper"), QStringLiteral("width"), QStringLiteral("height"),
                                   QStringLiteral("orientation"), QStringLiteral("margin-left"),
                                   QStringLiteral("margin-top"), QStringLiteral("margin-right"),
                                   QStringLiteral("margin-bottom"), QStringLiteral("font"), QStringLiteral("size")});
        t.name = a.value(QStringLiteral("name")).trimmed();
        if (t.name.isEmpty())
            fail(QStringLiteral("<report> needs a name"));
        t.description = a.value(QStringLiteral("description"));
        t.dataset = a.value(QStringLiteral("dataset")).trimmed();
        // Either of width and height switches to a custom size; then both are required and `paper`
        // is not looked at, not even for a wrong name.
        if (a.contains(QStringLiteral("width")) || a.contains(QStringLiteral("height"))) {
            t.page.paper = QStringLiteral("Custom");
            t.page.portraitSize = QSizeF(number(a, QStringLiteral("width"), 0, true),
                                         number(a, QStringLiteral("height"), 0, true));
            if (t.page.portraitSize.width() < 20 || t.page.portraitSize.height() < 20)
                fail(QStringLiteral("a page is at least 20 x 20 mm"));
        } else {
            const QString paper = a.value(QStringLiteral("paper"), QStringLiteral("A4"));
            bool found = false;
            for (const Paper& p : kPapers) {
                if (paper.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
                    t.page.paper = QLatin1String(p.name);
                    t.page.portraitSize = QSizeF(p.width, p.height);
                    found = true;
                }
            }
            if (!found)
                fail(QStringLiteral("unknown paper \"%1\" (A4, Letter, Legal, F4, or width and height)").arg(paper));
        }
        const QString orientation = a.value(QStringLiteral("orientation"), QStringLiteral("portrait")).toLower();
        if (orientation != u"portrait" && orientation != u"landscape")
            fail(QStringLiteral("orientation is portrait or landscape, not \"%1\"").arg(orientation));
        // Size, orientation and margins must all be in t.page before body() is asked below.
        // readBand() measures heights and widths against the same body(), so the page has to be
        // complete before the first child element is read.
        t.page.landscape = orientation == u"landscape";
        t.page.margins = QMarginsF(number(a, QStringLiteral("margin-left"), 10), number(a, QStringLiteral("margin-top"), 10),
                                   number(a, QStringLiteral("margin-right"), 10),
                                   number(a, QStringLiteral("margin-bottom"), 10));
        if (t.page.body().width() <= 0 || t.page.body().height() <= 0)
            fail(QStringLiteral("the margins leave no room on the page"));
        // When absent, the template's initial font and size stay. readItem() copies both into each
        // item, so they have to be settled before any band is read.
        t.fontFamily = a.value(QStringLiteral("font"), t.fontFamily);
        t.fontSize = number(a, QStringLiteral("size"), t.fontSize);
        if (t.fontSize <= 0)
            fail(QStringLiteral("font size must be above 0"));

        // Holds element name plus group, such as "group-header/Region" or, for a band without a
        // group, "title/". A header and a footer of one group can therefore coexist, as can
        // headers of different groups, but the same pair cannot occur twice.
        QSet<QString> seenBands;
        while (r_.readNextStartElement()) {
            const QString el = r_.name().toString();
            if (el == u"parameter") {
                const auto p = attributes({QStringLiteral("name"), QStringLiteral("default")});
                const QString name = p.value(QStringLiteral("name")).trimmed();
                if (name.isEmpty()) fail(QStringLiteral("<parameter> needs a name"));
                // parameter() falls back to a match without regard to case, so "Year" and "year"
                // count as the same declaration.
                if (t.parameter(name)) fail(QStringLiteral("parameter %1 declared twice").arg(name));
                t.parameters.push_back({name, p.value(QStringLiteral("default"))});
                r_.skipCurrentElement();
            } else if (el == u"group") {
                const auto g = attributes({QStringLiteral("name"), QStringLiteral("key"), QStringLiteral("new-page")});
                GroupDef def;
                // Kept for checkParameters(), which runs when the reader is already at the end of
                // the document.
                def.line = int(r_.lineNumber());
                def.name = g.value(QStringLiteral("name")).trimmed();
                if (def.name.isEmpty()) fail(QStringLiteral("<group> needs a name"));
                // Group names are compared exactly, unlike parameter names: "Region" and "region"
                // are two groups.
                for (const GroupDef& other : t.groups)
                    if (other.name == def.name) fail(QStringLiteral("group %1 declared twice").arg(def.name));
                if (g.value(QStringLiteral("key")).trimmed().isEmpty())
                    fail(QStringLiteral("group %1 needs a key").arg(def.name));
                def.key = expression(g.value(QStringLiteral("key")));
                if (def.key.usesTotals()) fail(QStringLiteral("a group key cannot be a total"));
                def.newPage = flag(g, QStringLiteral("new-page"), false);
                t.groups.push_back(def);
                // Moves to the end tag, which the surrounding loop relies on; anything nested
                // inside the element is passed over without a message.
                r_.skipCurrentElement();
            } else if (el == u"sub-list") {
                // Sub-lists may repeat, even over the same dataset, and keep their document order.
                t.subLists.push_back(readSubList(t));
            } else if (bandElements().contains(el)) {
                Band band = readBand(t, bandElements().value(el));
                // readBand() has by now consumed the whole band, so the duplicate is reported at
                // the saved band.line, not at the reader's position.
                const QString key = el + u'/' + band.group;
                if (seenBands.contains(key))
                    fail(QStringLiteral("<%1%2> appears twice").arg(el, band.group.isEmpty() ? QString() : QStringLiteral(" group=\"%1\"").arg(band.group)), band.line);
                seenBands.insert(key);
                t.bands.push_back(std::move(band));
            } else {
                fail(QStringLiteral("unknown element <%1>").arg(el));
            }
        }
    }

    // Reads a <sub-list>, whose header, row and footer are ordinary bands held in the list itself
    // and not in the template's bands. The template is passed along for the page size and default
    // font that readBand() and readItem() need.
    SubList readSubList(const ReportTemplate& t)
    {
        SubList list;
        list.line = int(r_.lineNumber());
        const auto a = attributes({QStringLiteral("dataset"), QStringLiteral("print-if")});
        list.dataset = a.value(QStringLiteral("dataset")).trimmed();
        if (list.dataset.isEmpty())
            fail(QStringLiteral("<sub-list> needs a dataset"));
        if (a.contains(QStringLiteral("print-if")))
            list.printIf = expression(a.value(QStringLiteral("print-if")));
        static const QHash<QString, BandType> parts = {{QStringLiteral("header"), BandType::ListHeader},
                                                       {QStringLiteral("row"), BandType::ListRow},
                                                       {QStringLiteral("footer"), BandType::ListFooter}};
        while (r_.readNextStartElement()) {
            const QString el = r_.name().toString();
            if (!parts.contains(el))
                fail(QStringLiteral("unknown element <%1> in a sub-list (header, row, footer)").arg(el));
            // Checked before the part is read, so the reader's own position is the right line for
            // the message.
            if (list.band(parts.value(el)))
                fail(QStringLiteral("<%1> appears twice in a sub-list").arg(el));
            list.bands.push_back(readBand(t, parts.value(el)));
        }
        // Header and footer are optional, the row is not. The reader is at the closing tag here,
        // hence the saved line.
        if (!list.band(BandType::ListRow))
            fail(QStringLiteral("the sub-list of %1 needs a <row>").arg(list.dataset), list.line);
        return list;
    }

    // Shared by top-level bands and the parts of a sub-list; the caller has already mapped the
    // element name to `type`. The result is returned unattached, and refusing duplicates is left
    // to the caller.
    Band readBand(const ReportTemplate& t, BandType type)
    {
        Band band;
        band.type = type;
        band.line = int(r_.lineNumber());
        // Only group headers and footers accept a `group` attribute; on another band it is
        // reported as unknown.
        const bool grouped = type == BandType::GroupHeader || type == BandType::GroupFooter;
        const auto a = grouped ? attributes({QStringLiteral("height"), QStringLiteral("group"), QStringLiteral("print-if")})
                               : attributes({QStringLiteral("height"), QStringLiteral("print-if")});
        band.height = number(a, QStringLiteral("height"), 0, true);
        if (a.contains(QStringLiteral("print-if")))
            band.printIf = expression(a.value(QStringLiteral("print-if")));
        // number() lets 0 through, so it is refused here. The upper limit is the height between
        // the margins, not that of the paper.
        if (band.height <= 0 || band.height > t.page.body().height())
            fail(QStringLiteral("band height must be above 0 and fit the page"));
        if (grouped) {
            band.group = a.value(QStringLiteral("group")).trimmed();
            // A missing `group` gives an empty name, which matches nothing because groups must
            // have a name, so this one test covers both a missing and an undeclared group.
            bool known = false;
            for (const GroupDef& g : t.groups) known = known || g.name == band.group;
            if (!known)
                fail(QStringLiteral("group \"%1\" is not declared (declare <group> before its bands)").arg(band.group));
        }
        const double bodyWidth = t.page.body().width();
        while (r_.readNextStartElement()) {
            ReportItem item = readItem(t);
            // A line may be drawn right to left: from x1=50 to x2=10 its rect has width -40 and
            // right() is 10. Normalized, right() is 50, the edge that matters. number() refuses
            // negative coordinates, so the left side needs no test.
            const QRectF box = item.rect.normalized();
            // The 0.01 mm allows for rounding in sums of decimal fractions: with a printable width
            // of 190, an item ending at 190.005 passes and one ending at 190.02 fails.
            if (box.right() > bodyWidth + 0.01)
                fail(QStringLiteral("<%1> reaches %2 mm, beyond the printable width of %3 mm")
                         .arg(r_.name(), QString::number(box.right()), QString::number(bodyWidth)), item.line);
            // Items keep their order in the template.
            band.items.push_back(std::move(item));
        }
        return band;
    }

    // Each kind first names the attributes it allows, then label, field, rect and image share the
    // code below. An attribute that a kind does not allow cannot be in `a`, so the shared code
    // simply yields the default for it.
    ReportItem readItem(const ReportTemplate& t)
    {
        ReportItem item;
        item.line = int(r_.lineNumber());
        // Start from the template's font; the item's own `font` and `size` replace it further
        // down.
        item.fontFamily = t.fontFamily;
        item.fontSize = t.fontSize;
        const QString el = r_.name().toString();
        const QStringList textAttributes = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("w"),
                                            QStringLiteral("h"), QStringLiteral("font"), QStringLiteral("size"),
                                            QStringLiteral("bold"), QStringLiteral("italic"),
                                            QStringLiteral("underline"), QStringLiteral("align"),
                                            QStringLiteral("valign"), QStringLiteral("border"),
                                            QStringLiteral("wrap"), QStringLiteral("width")};
        QHash<QString, QString> a;
        if (el == u"label") {
            item.kind = ReportItem::Kind::Label;
            a = attributes(textAttributes + QStringList{QStringLiteral("text"), QStringLiteral("name")});
            item.text = a.value(QStringLiteral("text"));
            item.name = a.value(QStringLiteral("name")).trimmed();
        } else if (el == u"field") {
            item.kind = ReportItem::Kind::Field;
            a = attributes(textAttributes + QStringList{QStringLiteral("expr"), QStringLiteral("format")});
            if (a.value(QStringLiteral("expr")).trimmed().isEmpty()) fail(QStringLiteral("<field> needs an expr"));
            item.expr = expression(a.value(QStringLiteral("expr")));
            item.format = a.value(QStringLiteral("format"));
        } else if (el == u"line") {
            item.kind = ReportItem::Kind::Line;
            a = attributes({QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"), QStringLiteral("y2"),
                            QStringLiteral("width")});
            const QPointF p1(number(a, QStringLiteral("x1"), 0, true), number(a, QStringLiteral("y1"), 0, true));
            const QPointF p2(number(a, QStringLiteral("x2"), 0, true), number(a, QStringLiteral("y2"), 0, true));
            // The rect runs from the first point to the second, so its width or height may be zero
            // or negative. Do not normalize it here: that would turn a rising line into a falling
            // one.
            item.rect = QRectF(p1, p2);
            item.lineWidth = number(a, QStringLiteral("width"), item.lineWidth);
            // A line has neither box nor text attributes and returns early, because the shared
            // code below requires x, y, w and h. It still has to skip to its end tag first.
            r_.skipCurrentElement();
            return item;
        } else if (el == u"rect") {
            item.kind = ReportItem::Kind::Rect;
            a = attributes({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("w"), QStringLiteral("h"),
                            QStringLiteral("width")});
        } else if (el == u"image") {
            item.kind = ReportItem::Kind::Image;
            a = attributes({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("w"), QStringLiteral("h"),
                            QStringLiteral("expr")});
            if (a.value(QStringLiteral("expr")).trimmed().isEmpty()) fail(QStringLiteral("<image> needs an expr"));
            item.expr = expression(a.value(QStringLiteral("expr")));
        } else {
            fail(QStringLiteral("unknown element <%1> in a band").arg(el));
        }
        // The position counts from the left edge of the printable area, which is why readBand()
        // compares the right edge with the body width and not with the paper.
        item.rect = QRectF(number(a, QStringLiteral("x"), 0, true), number(a, QStringLiteral("y"), 0, true),
                           number(a, QStringLiteral("w"), 0, true), number(a, QStringLiteral("h"), 0, true));
        item.lineWidth = number(a, QStringLiteral("width"), item.lineWidth);
        item.fontFamily = a.value(QStringLiteral("font"), item.fontFamily);
        item.fontSize = number(a, QStringLiteral("size"), item.fontSize);
        if (item.fontSize <= 0) fail(QStringLiteral("font size must be above 0"));
        item.bold = flag(a, QStringLiteral("bold"), false);
        item.italic = flag(a, QStringLiteral("italic"), false);
        item.underline = flag(a, QStringLiteral("underline"), false);
        item.wrap = flag(a, QStringLiteral("wrap"), false);
        Qt::Alignment h = Qt::AlignLeft;
        const QString align = a.value(QStringLiteral("align"), QStringLiteral("left")).toLower();
        if (align == u"center") h = Qt::AlignHCenter;
        else if (align == u"right") h = Qt::AlignRight;
        else if (align != u"left") fail(QStringLiteral("align is left, center or right, not \"%1\"").arg(align));
        // A missing and an empty `valign` both mean middle, whereas `align` must be one of its
        // three words whenever it is given.
        Qt::Alignment v = Qt::AlignVCenter;
        const QString valign = a.value(QStringLiteral("valign")).toLower();
        if (valign == u"top") v = Qt::AlignTop;
        else if (valign == u"middle") v = Qt::AlignVCenter;
        else if (valign == u"bottom") v = Qt::AlignBottom;
        else if (!valign.isEmpty()) fail(QStringLiteral("valign is top, middle or bottom, not \"%1\"").arg(valign));
        item.align = h | v;
        // "all" becomes "LTRB"; otherwise the letters are kept in upper case as written, so "tb"
        // gives "TB" and no attribute gives no border. One foreign character refuses the whole
        // value.
        const QString border = a.value(QStringLiteral("border")).toUpper();
        if (border == u"ALL") {
            item.borders = QStringLiteral("LTRB");
        } else {
            for (QChar c : border)
                if (!QStringLiteral("LTRB").contains(c))
                    fail(QStringLiteral("border is \"all\" or letters of LTRB, not \"%1\"").arg(border));
            item.borders = border;
        }
        r_.skipCurrentElement();
        return item;
    }

    // A parameter an expression reads must be declared: a misspelt name
    // would otherwise print blank without anyone noticing.
    void checkParameters(const ReportTemplate& t)
    {
        // Lookup goes through parameter(), so an expression may write a declared name in different
        // case. Items without an expression, and bands without print-if, are passed in too:
        // parameterNames() has to cope with a default-constructed Expression.
        auto check = [&](const Expression& e, int line) {
            for (const QString& p : e.parameterNames())
                if (!t.parameter(p))
                    fail(QStringLiteral("parameter $%1 is not declared").arg(p), line);
        };
        for (const GroupDef& g : t.groups) check(g.key, g.line);
        // Shared by top-level bands and those inside sub-lists, which are stored apart and need
        // their own loop. New expression members on a band, item or list have to be added here to
        // be covered.
        auto checkBand = [&](const Band& b) {
            check(b.printIf, b.line);
            for (const ReportItem& i : b.items) check(i.expr, i.line);
        };
        for (const Band& b : t.bands) checkBand(b);
        for (const SubList& l : t.subLists) {
            check(l.printIf, l.line);
            for (const Band& b : l.bands) checkBand(b);
        }
    }

    // The single cursor shared by the read methods; its position is both the parse state and the
    // default line for errors.
    QXmlStreamReader r_;
    // Used in messages only; when empty, "template" stands in for it.
    QString source_;
};

}  // namespace

// A file that cannot be opened throws ReportError with the full path and the system's reason.
// Errors found later, in the content, carry only the file name and a line.
ReportTemplate ReportTemplate::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("%1: %2").arg(path, f.errorString()));
    return parse(f.readAll(), QFileInfo(path).fileName());
}

// For XML that is already in memory; `source` merely labels error messages.
ReportTemplate ReportTemplate::parse(const QByteArray& xml, const QString& source)
{
    return Reader(xml, source).read();
}

// Matches the group name exactly and does not look into sub-lists. A parsed template has at most
// one match, since readReport() refuses duplicates. The pointer refers into `bands`, so it must
// not be kept across changes to that list; null means there is no such band.
const Band* ReportTemplate::band(BandType type, const QString& group) const
{
    for (const Band& b : bands)
        if (b.type == type && b.group == group)
            return &b;
    return nullptr;
}

// Changes every label of that name, in bands and sub-lists alike, and returns whether there was
// one. Names are compared without regard to case, so one call can reach several labels.
bool ReportTemplate::setLabelText(const QString& labelName, const QString& text)
{
    bool found = false;
    // Pointers to both sets of bands are gathered first so that one loop serves them; they stay
    // valid because no band is added or removed meanwhile.
    QVector<Band*> all;
    for (Band& b : bands) all << &b;
    for (SubList& l : subLists)
        for (Band& b : l.bands) all << &b;
    for (Band* b : all)
        for (ReportItem& item : b->items)
            if (item.kind == ReportItem::Kind::Label && !item.name.isEmpty()
                && item.name.compare(labelName, Qt::CaseInsensitive) == 0) {
                item.text = text;
                found = true;
            }
    return found;
}

// An exact match wins over one that differs in case, which is why the list is searched twice.
// Within a parsed template the two cannot compete, as readReport() uses this same lookup to refuse
// such pairs; the order matters for a list filled in another way. The pointer refers into
// `parameters`, and null means undeclared.
const ParameterDef* ReportTemplate::parameter(const QString& name) const
{
    for (const ParameterDef& p : parameters)
        if (p.name == name)
            return &p;
    for (const ParameterDef& p : parameters)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

}  // namespace zrep
