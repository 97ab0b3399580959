#pragma once
// A report template: the page, the parameters, the groups and the bands of
// one report, read from an XML file in the program's Report folder
// (extension .zrpt). Lengths are millimetres, font sizes points.
//
//   <report name="LapContoh" description="Contoh" dataset="main"
//           paper="A4" orientation="portrait" margin-left="15" font="Arial" size="8">
//     <parameter name="cJudul" default=""/>
//     <group name="jenis" key="type_perk" new-page="false"/>
//     <title height="20">        once, at the top of the first page
//     <page-header height="8">   top of every page (after the title on page 1)
//     <group-header group="jenis" height="6">
//     <detail height="5">        once per data row
//     <group-footer group="jenis" height="6">
//     <summary height="8">       once, after the last row
//     <page-footer height="8">   bottom of every page
//   </report>
// Any band may carry print-if="expression": the band is left out (takes no
// room) where the expression is false, null, zero or empty, say a block that
// a parameter switches on (print-if="$flg_potongan = 'Y'").
//
// A document that prints the rows of further data sets besides its own (an
// agreement with its instalment schedule and its collateral) lists each in a
// sub-list, printed after the detail rows and before the summary, in the
// order they are written:
//     <sub-list dataset="jadwal" print-if="...">
//       <header height="6">      once, before the first row
//       <row height="5">         once per row of the data set
//       <footer height="6">      once, after the last row
//     </sub-list>
// Inside a sub-list, column names (bare or with the data set's name) read its
// own rows (the header its first, the footer its last), totals run over its
// rows and RowNumber counts them. A data set without rows prints nothing of
// its list, header and footer included.
//
// Band contents:
//   <label x y w h text="..." name="..."/>        fixed text; a named one a screen may set
//   <field x y w h expr="..." format="#,##0.00"/> an expression (see Expression.h)
//   <line x1 y1 x2 y2 width="0.2"/>               a line
//   <rect x y w h width="0.2"/>                   a frame
//   <image x y w h expr="$logo"/>                 an image parameter or column, scaled to fit
// Text attributes of labels and fields: font, size, bold, italic, underline,
// align (left|center|right), valign (top|middle|bottom), border (any of
// "LTRB", or "all"), wrap (lines break at the width and the band grows).
// Paper: A4, Letter, Legal, F4, or width/height; orientation portrait or
// landscape; margins margin-left/-top/-right/-bottom (default 10).
//
// Every expression is checked when the template is read; a parameter an
// expression uses must be declared with <parameter>. Inside an XML attribute
// the join operator & is written &amp; (and < as &lt;).

#include "platform/report/Expression.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

namespace zrep {

enum class BandType { Title, PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter, ListHeader, ListRow, ListFooter };

struct ReportItem {
    enum class Kind { Label, Field, Line, Rect, Image };
    Kind kind = Kind::Label;
    QRectF rect;          // mm, relative to the band; a line runs from topLeft to bottomRight
    QString text;         // label
    QString name;         // label: the name by which a screen sets its text (SetReportMemo)
    Expression expr;      // field, image
    QString format;
    QString fontFamily;
    double fontSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QString borders;      // subset of "LTRB"
    double lineWidth = 0.2;
    bool wrap = false;
    int line = 0;         // in the template file, for messages
};

struct Band {
    BandType type = BandType::Detail;
    QString group;        // group headers and footers
    double height = 0;    // mm; a band with wrapping fields may grow
    Expression printIf;   // empty: always printed
    QVector<ReportItem> items;
    int line = 0;
};

struct GroupDef {
    QString name;
    Expression key;
    bool newPage = false;  // each group after the first starts a new page
    int line = 0;
};

// The rows of a named data set printed inside the layout (see above).
struct SubList {
    QString dataset;
    Expression printIf;   // empty: always printed
    QVector<Band> bands;  // header, row and footer, each optional
    int line = 0;

    const Band* band(BandType type) const
    {
        for (const Band& b : bands)
            if (b.type == type) return &b;
        return nullptr;
    }
};

struct ParameterDef {
    QString name;
    QString defaultValue;
};

struct PageSetup {
    QString paper = QStringLiteral("A4");
    QSizeF portraitSize{210, 297};  // mm
    bool landscape = false;
    QMarginsF margins{10, 10, 10, 10};

    QSizeF size() const { return landscape ? portraitSize.transposed() : portraitSize; }
    QRectF body() const { return QRectF(QPointF(0, 0), size()).marginsRemoved(margins); }
};

class ReportTemplate {
public:
    // Reads and checks a template file; raises ReportError naming the file
    // and line of the first fault.
    static ReportTemplate load(const QString& path);
    static ReportTemplate parse(const QByteArray& xml, const QString& source = QString());

    QString name;
    QString description;
    QString dataset;      // the data set whose rows the detail band prints; empty: the first one added
    PageSetup page;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 8;
    QVector<ParameterDef> parameters;
    QVector<GroupDef> groups;  // outermost first
    QVector<Band> bands;
    QVector<SubList> subLists;  // in the order they print

    const Band* band(BandType type, const QString& group = QString()) const;
    // Sets the text of every label of that name (compared without regard to
    // case); false when the template has no such label.
    bool setLabelText(const QString& labelName, const QString& text);
    const ParameterDef* parameter(const QString& name) const;
};

}  // namespace zrep
