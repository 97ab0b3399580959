/*
 * Builds a report screen from a configuration and carries a print from the user's choices to the
 * preview. FormCreate fills the controls the constructor built and creates the work tables, and
 * FormClose drops them. Both prints, and the designer when it gathers, pass through checkedRun,
 * which refuses, asks or returns a ReportRun; showRun then renders its templates and prepares the
 * exports. Rows are read on a worker connection while running_ blocks a second print and the
 * closing of the window. cancel_, hold_ and workerSession_ carry a stop request from the window to
 * that worker.
 */
#include "reportframe/ReportFrame.h"
#include "reportframe/ReadSource.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/NumberedPreview.h"
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/ReprintAuthorisation.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateCari.h"
#include "core/pickers/TemplateMasterData3.h"
#include "core/pickers/TemplateMasterData4.h"
#include "platform/sheet/SheetExport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>

#include <utility>

namespace {

// Raised by each createWorkTables call and passed to workTableName, so two screens that one user
// opens on the same connection at the same moment still differ in one input of the name.
int windowSerial = 0;

// The key that stands for every office or every area. It is the code of the first row in the
// office lists and is compared exactly, so a key has to be a bare "*" to count.
const QString kAll = QStringLiteral("*");

// Read-only keeps typing out while the code can still set the text, so the codes shown come from a
// picker or from the login. A width of 0 leaves the size to the layout.
QLineEdit* readOnlyEdit(QWidget* parent, const char* name, int width = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    if (width > 0) e->setFixedWidth(width);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int width = 0)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so without this Enter in a date or combo field
    // could press one of them and start a print.
    b->setAutoDefault(false);
    if (width > 0) b->setFixedWidth(width);
    return b;
}

QComboBox* combo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumWidth(260);
    return c;
}

QDateEdit* dateField(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The caption after its first "- " (the whole caption without one): the
// sheet title of an export. A dash inside a word ("APU-PPT") splits nothing.
QString captionPart(const QString& caption)
{
    // "Laporan - Kas" has its dash at 8 and keeps the text from 10 on, "Kas". Only the first dash
    // splits, so "A - B - C" gives "B - C".
    const qsizetype dash = caption.indexOf(QStringLiteral("- "));
    return dash < 0 ? caption : caption.mid(dash + 2).trimmed();
}

// The wait cursor and the pressed button, restored however a print ends.
class PrintGuard {
public:
    explicit PrintGuard(QPushButton* pressed) : pressed_(pressed)
    {
        // Qt stacks override cursors, so this one has to be matched by exactly one restore.
        // showRun lifts the cursor for a modal preview and sets it again afterwards to keep that
        // count even.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (pressed_) pressed_->setEnabled(false);
    }
    ~PrintGuard()
    {
        QApplication::restoreOverrideCursor();
        if (pressed_) pressed_->setEnabled(true);
    }
    PrintGuard(const PrintGuard&) = delete;
    PrintGuard& operator=(const PrintGuard&) = delete;
private:
    // A QPointer turns null when the button is destroyed, so the destructor does not touch a
    // deleted button if the screen goes away while the guard is alive.
    QPointer<QPushButton> pressed_;
};

// The code-table picker over the offices, choosing only ("Data Master "
// and what it lists; the name column shown beside the code).
std::unique_ptr<Tfr_TemplateMasterData3> officeTablePicker(QWidget* owner, const QString& what, const QString& nameField)
{
    auto picker = std::make_unique<Tfr_TemplateMasterData3>(owner);
    picker->setWindowTitle(QStringLiteral("Data Master ") + what);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->chk_filter_aktif->setChecked(false);
    // These settings live outside the picker object, so they describe whichever picker was
    // prepared last. They have to be set before the picker is run, and a caller may still replace
    // one in between, as pickConsolidationOffice does with PickCaption.
    PickCaption = QStringLiteral("Keterangan");
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = nameField;
    return picker;
}

}  // namespace

namespace {

// The rows of an export as a printed field reads them: its own columns only.
class ExportRowScope : public zrep::Scope {
public:
    // The scope keeps a reference to the table, so the table must outlive it. printedCell creates
    // one scope per cell and drops it as soon as the expression is evaluated.
    ExportRowScope(const zsheet::DataTable& rows, int row) : rows_(rows), row_(row) {}
    zrep::Value parameter(const QString&) const override { return {}; }
    zrep::Value column(const QString& dataset, const QString& name, int row) const override
    {
        // A column read from a named dataset counts as unknown even when the rows have a column of
        // that name, because an export row knows nothing of other datasets. The error ends up in
        // printedCell, which leaves the cell empty.
        const int i = dataset.isEmpty() ? rows_.columnIndex(name) : -1;
        if (i < 0)
            throw zrep::ReportError(QStringLiteral("unknown column ") + name);
        return zrep::Value::fromVariant(rows_.value(row, i));
    }
    zrep::Value variable(const QString&) const override { return {}; }
    int currentRow() const override { return row_; }
    std::pair<int, int> totalRange() const override { return {row_, row_ + 1}; }

private:
    const zsheet::DataTable& rows_;
    int row_;
};

// A heading's parameters as the print reads them: the run's value, else the
// template's default; a heading reads no row.
class HeadingScope : public zrep::Scope {
public:
    HeadingScope(const zrep::ReportTemplate& layout, const QHash<QString, QVariant>& parameters)
        : layout_(layout), parameters_(parameters) {}
    zrep::Value parameter(const QString& name) const override
    {
        // QHash looks keys up with exact case, while parameter names have to match in any case
        // here, hence the walk over the entries. A value the run sets wins even when it is empty;
        // the template's default serves only when the run has no such parameter.
        for (auto it = parameters_.constBegin(); it != parameters_.constEnd(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return zrep::Value::fromVariant(it.value());
        if (const zrep::ParameterDef* def = layout_.parameter(name))
            return zrep::Value::ofText(def->defaultValue);
        return {};
    }
    zrep::Value column(const QString&, const QString& name, int) const override
    {
        // A heading stands above the rows and has none to read from. printedExportColumns drops a
        // heading whose expression raises this error.
        throw zrep::ReportError(QStringLiteral("unknown column ") + name);
    }
    zrep::Value variable(const QString&) const override { return {}; }
    int currentRow() const override { return 0; }
    std::pair<int, int> totalRange() const override { return {0, 0}; }

private:
    const zrep::ReportTemplate& layout_;
    const QHash<QString, QVariant>& parameters_;
};

// Declared ahead because rowsHeadedAsPrinted calls it, while its definition stands further down.
// The unnamed namespaces of one source file are the same namespace, so both declarations mean one
// function.
QVector<ExportColumn> printedExportColumns(const zrep::ReportTemplate& layout, const zsheet::DataTable& rows,
                                           const QHash<QString, QVariant>& parameters);

// Fills in captions that are still empty and leaves the others alone. The template's headings come
// first and the captions map serves what is left, so an entry of the map does not replace a
// printed heading. The rows are taken by value, so the caller's table keeps its own captions.
zsheet::DataTable rowsHeadedAsPrinted(const zrep::ReportTemplate& layout, zsheet::DataTable rows,
                                      const QHash<QString, QString>& captions, const QHash<QString, QVariant>& parameters)
{
    for (const ExportColumn& c : printedExportColumns(layout, rows, parameters)) {
        const int i = rows.columnIndex(c.column);
        // A column with a printed expression is passed over: its heading names the joined text on
        // the page, such as a code with its name, and would mislabel the bare column of these
        // rows.
        if (i >= 0 && c.printed.isEmpty() && rows.columns[i].caption.isEmpty())
            rows.columns[i].caption = c.caption;
    }
    for (zsheet::Column& c : rows.columns)
        if (c.caption.isEmpty())
            for (auto it = captions.constBegin(); it != captions.constEnd(); ++it)
                if (it.key().compare(c.name, Qt::CaseInsensitive) == 0)
                    c.caption = it.value();
    return rows;
}

// Gives the text the page would show for this row. An expression that cannot be evaluated yields
// an empty cell, so one bad field does not stop the whole export.
QVariant printedCell(const zrep::Expression& expr, const zsheet::DataTable& rows, int row)
{
    try {
        return expr.evaluate(ExportRowScope(rows, row)).toText();
    } catch (const zrep::ReportError&) {
        return {};
    }
}

}  // namespace

namespace zreport {

// Builds a new table in the order of the given columns instead of changing the source. A plain
// column copies its values, a column with a printed expression gets the evaluated text, and a
// column the rows do not have stays in place with empty cells.
zsheet::DataTable captionedExportRows(const zsheet::DataTable& rows, const QVector<ExportColumn>& columns)
{
    zsheet::DataTable out;
    QVector<int> from;
    bool anyTotal = false;
    for (const ExportColumn& c : columns) {
        const int i = rows.columnIndex(c.column);
        from << i;
        // The source column lends its kind and size only when its raw values are copied. A printed
        // expression gives text, so that column becomes Text even if the field it starts from is a
        // number.
        const zsheet::Column* source = i >= 0 && c.printed.isEmpty() ? &rows.columns[i] : nullptr;
        out.addColumn(c.column, source ? source->kind : zsheet::ColumnKind::Text, source ? source->size : 0, c.caption);
        anyTotal = anyTotal || c.total;
    }
    QVector<Amount> totals(columns.size());
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVector<QVariant> line;
        for (int k = 0; k < from.size(); ++k) {
            if (!columns[k].printed.isEmpty()) {
                line << printedCell(columns[k].printed, rows, r);
                continue;
            }
            line << (from[k] >= 0 ? rows.value(r, from[k]) : QVariant());
            // The sum is built from the same rows that are written out, so the total line agrees
            // with the lines above it. A missing column is not added, and a column with a printed
            // expression has already left the loop above.
            if (columns[k].total && from[k] >= 0)
                totals[k] += Amount::fromText(rows.text(r, from[k]));
        }
        out.addRow(line);
    }
    if (anyTotal) {
        // The summary line as the print has it: the sums, and "Jumlah" in the
        // text column just before the first of them.
        int labelAt = -1;
        // Stops at the first total and remembers the last text column before it. With code, name
        // and balance, where balance is totalled, labelAt goes 0, then 1, and the loop ends at 2,
        // so "Jumlah" stands under the name. If the first column is itself a total, labelAt stays
        // -1 and no label is written.
        for (int k = 0; k < from.size() && !columns[k].total; ++k)
            if (out.columns[k].kind == zsheet::ColumnKind::Text || out.columns[k].kind == zsheet::ColumnKind::Memo)
                labelAt = k;
        QVector<QVariant> line;
        for (int k = 0; k < from.size(); ++k)
            line << (columns[k].total ? QVariant(totals[k].toSql(2)) : k == labelAt ? QVariant(QStringLiteral("Jumlah")) : QVariant());
        out.addRow(line);
    }
    return out;
}

zsheet::DataTable headedAsPrinted(const zrep::ReportTemplate& layout, zsheet::DataTable rows, const QHash<QString, QString>& captions)
{
    // No run is at hand here, so a heading that prints a parameter takes the template's default
    // text from HeadingScope. templateExportColumns passes an empty set for the same effect.
    return rowsHeadedAsPrinted(layout, std::move(rows), captions, {});
}

QVector<ExportColumn> templateExportColumns(const zrep::ReportTemplate& layout, const zsheet::DataTable& rows)
{
    return printedExportColumns(layout, rows, {});
}

}  // namespace zreport

namespace {

// The columns a template prints, their headings read as the page prints
// them: a heading that prints a parameter shows that parameter's text.
QVector<ExportColumn> printedExportColumns(const zrep::ReportTemplate& layout, const zsheet::DataTable& rows,
                                           const QHash<QString, QVariant>& parameters)
{
    // Matches the fields of the detail band with the headings above them by their position on the
    // page. An empty result means that the template gives no usable columns; exportAsPrinted then
    // keeps the rows' own columns instead.
    const zrep::Band* detail = layout.band(zrep::BandType::Detail);
    if (!detail)
        return {};
    // Matches a field that is nothing but a column name: " saldo " gives "saldo", while "kode +
    // nama" does not match and is examined through its column reads below. Both patterns are
    // static, so they are built once.
    static const QRegularExpression plainColumn(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*$"));
    // Only a sum over one bare column marks a total: "Sum( saldo )" gives "saldo", while a sum
    // over a calculation is not matched and its columns go without a total.
    static const QRegularExpression columnSum(QStringLiteral("^\\s*sum\\(\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\)\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    // The headings: the labels of the bands printed above the rows, and the
    // column headings of the page header that print a parameter (worded by
    // the screen, such as the month over a principal column) with the text
    // the page shows.
    struct Heading {
        QRectF rect;
        QString text;
    };
    QVector<Heading> headings;
    for (const zrep::Band& b : layout.bands) {
        if (b.type != zrep::BandType::PageHeader && b.type != zrep::BandType::Title)
            continue;
        for (const zrep::ReportItem& item : b.items) {
            // Labels count as headings in both the title and the page header, but a field counts
            // in the page header only. The field must read a parameter and neither a column nor a
            // total, since HeadingScope has no rows to answer with.
            if (item.kind == zrep::ReportItem::Kind::Label && !item.text.trimmed().isEmpty()) {
                headings.push_back({item.rect, item.text});
            } else if (b.type == zrep::BandType::PageHeader && item.kind == zrep::ReportItem::Kind::Field &&
                       !item.expr.parameterNames().isEmpty() && item.expr.columnReads().isEmpty() &&
                       !item.expr.usesTotals()) {
                QString text;
                // A heading that fails to evaluate leaves the text empty and is skipped just
                // below. The field beneath it can still find another heading.
                try {
                    text = item.expr.evaluate(HeadingScope(layout, parameters)).toText();
                } catch (const zrep::ReportError&) {
                }
                if (!text.trimmed().isEmpty())
                    headings.push_back({item.rect, text});
            }
        }
    }
    // Collected in lower case, and looked up in lower case further down, so a summary that writes
    // a column name in another case than the detail band still marks it as a total.
    QSet<QString> summed;
    if (const zrep::Band* summary = layout.band(zrep::BandType::Summary))
        for (const zrep::ReportItem& item : summary->items)
            if (item.kind == zrep::ReportItem::Kind::Field)
                if (const auto m = columnSum.match(item.expr.text()); m.hasMatch())
                    summed << m.captured(1).toLower();
    QVector<std::pair<double, ExportColumn>> found;
    bool anyHeading = false;
    // Walks the printed fields and settles three things for each: the column it stands for,
    // whether its raw value or its printed text is exported, and the heading above it. Labels and
    // other items of the band are passed over.
    for (const zrep::ReportItem& item : detail->items) {
        if (item.kind != zrep::ReportItem::Kind::Field)
            continue;
        QString name;
        zrep::Expression printed;
        if (const auto m = plainColumn.match(item.expr.text()); m.hasMatch()) {
            name = m.captured(1);
        } else {
            // A field that joins or words columns (an account number with its
            // alternative number, an office's code and name) still carries
            // the row's key: its printed text, or the one number it formats.
            const QVector<zrep::Expression::ColumnRead> reads = item.expr.columnReads();
            // ExportRowScope can answer the columns of its own row and nothing else. A field that
            // reads a parameter, a total, another dataset or a column the rows lack is therefore
            // left out of the export, as is one that reads no column.
            bool own = !reads.isEmpty() && item.expr.parameterNames().isEmpty() && !item.expr.usesTotals();
            for (const auto& read : reads)
                own = own && read.dataset.isEmpty() && rows.columnIndex(read.name) >= 0;
            if (!own)
                continue;
            // A field over several columns is filed under the first one it reads and keeps its
            // expression, so the export shows the joined text. One that reads a single column as a
            // number keeps no expression: the raw number is exported, retains its kind and can be
            // totalled.
            name = reads.first().name;
            if (reads.size() != 1 || !reads.first().asNumber)
                printed = item.expr;
        }
        if (rows.columnIndex(name) < 0)
            continue;
        // The heading that starts where the field starts, else the one
        // whose width covers the field's start.
        const Heading* heading = nullptr;
        // Left edges less than 0.5 apart count as aligned. This loop does not stop at a match, so
        // the last aligned heading wins, whereas the loop after it takes the first one that covers
        // the field. For a field starting at 100, a heading at 100.3 beats one that runs from 80
        // to 160.
        for (const Heading& h : headings)
            if (qAbs(h.rect.left() - item.rect.left()) < 0.5)
                heading = &h;
        for (const Heading& h : headings)
            if (!heading && h.rect.left() <= item.rect.left() && h.rect.right() > item.rect.left() + 0.5)
                heading = &h;
        // The name is taken from the table, so the export carries the rows' spelling and not the
        // template's. It also becomes the caption of a field for which no heading was found.
        const QString column = rows.columns[rows.columnIndex(name)].name;
        anyHeading = anyHeading || heading;
        found.push_back({item.rect.left(),
                         {column, heading ? heading->text.simplified() : column,
                          printed.isEmpty() && summed.contains(column.toLower()), printed}});
    }
    // When not one field has a heading above it, the captions would be nothing but field names.
    // Returning nothing lets the caller fall back to the rows with their full set of columns.
    if (!anyHeading)
        return {};
    // Items stand in the template in any order, so they are sorted by left edge to follow the page
    // from left to right. The stable sort keeps the template's order for fields that start at the
    // same place.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<ExportColumn> out;
    for (const auto& f : found)
        out << f.second;
    return out;
}

}  // namespace

QString ReportQuote(const QString& value) { return QuotedStr(value); }

// Three ways lead to the designer: a group setting of "*" admits everybody, an administrator
// passes where the configuration allows it, and otherwise the user must belong to the named
// groups. bt_designClick asks again, so hiding the button is not the only bar.
bool DesignerEntitled(const ReportConfig& config)
{
    return config.designerGroups == u"*" || (config.designerForAdmins && IsAdminUser(LoginUser))
           || IsUserInGroup(LoginUser, config.designerGroups);
}

Tfr_ReportFrame::Tfr_ReportFrame(const ReportConfig& config, QWidget* parent)
    : Tfr_template(parent), MyQKodeCabang(MainConnection()), MyQKodeAreaKerja(MainConnection()),
      MyQLapKodeKantor(MainConnection()), config_(config)
{
    setObjectName(config_.formName);
    setWindowTitle(config_.caption);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    MyQKodeCabang.setObjectName(QStringLiteral("MyQKodeCabang"));
    MyQKodeAreaKerja.setObjectName(QStringLiteral("MyQKodeAreaKerja"));
    MyQLapKodeKantor.setObjectName(QStringLiteral("MyQLapKodeKantor"));
    // The control pointers are null until this call, and FormCreate reads many of them, so
    // FormCreate has to run after it to fill lists and dates.
    buildControls();
}

// Covers a screen that is destroyed without being closed first. closed_ makes the call do nothing
// when closeEvent or done has already cleaned up.
Tfr_ReportFrame::~Tfr_ReportFrame() { FormClose(); }

void Tfr_ReportFrame::buildControls()
{
    grid_ = new QGridLayout;
    grid_->setColumnStretch(1, 1);
    int row = 0;
    // The row counter is passed by reference and moved on by the builders, so the order of these
    // calls is the order of the controls on the screen.
    buildOfficeControls(row);
    // Without dates both fields stay null, with a single date only tgl2 does. Code that reads them
    // tests for this; printKey, for one, falls back on SystemDate and then uses the start as the
    // end.
    if (config_.dates != DateMode::None) {
        tgl1 = dateField(this, "tgl1");
        auto* dates = new QHBoxLayout;
        dates->addWidget(tgl1);
        if (config_.dates == DateMode::Period) {
            tgl2 = dateField(this, "tgl2");
            // The start date is still created and given a value when only the end is shown, so
            // tgl1 can be read the same way in both cases.
            if (config_.endDateOnly)
                tgl1->hide();
            else
                dates->addWidget(new QLabel(QStringLiteral("s/d"), this));
            dates->addWidget(tgl2);
        }
        dates->addStretch(1);
        grid_->addWidget(new QLabel(config_.dateCaption.isEmpty() ? QStringLiteral("Tanggal") : config_.dateCaption, this), row, 0);
        grid_->addLayout(dates, row++, 1);
        tgl1->setEnabled(config_.tgl1Enabled);
        // The companions follow the user's changes only: dates set by the
        // program are set with the signals blocked.
        if (config_.tgl1Companion)
            connect(tgl1, &QDateEdit::dateChanged, this, &Tfr_ReportFrame::tgl1Change);
        if (tgl2 && config_.tgl2Companion)
            connect(tgl2, &QDateEdit::dateChanged, this, &Tfr_ReportFrame::tgl2Change);
    }
    buildRangeControls(row);

    chk_multi_window = new QCheckBox(QStringLiteral("Multi Window"), this);
    chk_multi_window->setObjectName(QStringLiteral("chk_multi_window"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%p%"));
    sGauge1->hide();
    lbl_sumber_data = new QLabel(this);
    lbl_sumber_data->setObjectName(QStringLiteral("lbl_sumber_data"));
    if (!config_.snapshotSetting.isEmpty()) {
        flg_test = new QCheckBox(QStringLiteral("Gunakan Data Arsip"), this);
        flg_test->setObjectName(QStringLiteral("flg_test"));
        flg_test->setToolTip(QStringLiteral("Gunakan Data Arsip Akhir Bulan agar proses lebih cepat"));
        flg_test->setChecked(config_.snapshotTicked);
        grid_->addWidget(flg_test, row++, 1);
    }
    // The duration label and its timer are made together or not at all. runOnWorker relies on
    // that: it tests Timer1 alone before it writes to lb_durasi.
    if (config_.longBuild) {
        lb_durasi = new QLabel(this);
        lb_durasi->setObjectName(QStringLiteral("lb_durasi"));
        Timer1 = new QTimer(this);
        Timer1->setObjectName(QStringLiteral("Timer1"));
        Timer1->setInterval(1000);
        connect(Timer1, &QTimer::timeout, this, &Tfr_ReportFrame::Timer1Timer);
    }

    bt_cetak = button(this, config_.printName, QStringLiteral("Cetak"));
    bt_cetak2 = button(this, config_.layoutPrintName, config_.layoutPrintCaption);
    bt_design = button(this, config_.designerName, config_.designerCaption);
    bt_export = button(this, "bt_export", QStringLiteral("Export"));
    bt_keluar = button(this, config_.exitName, config_.exitCaption);
    // Every button is created and those for outputs the report lacks are only hidden, so the rest
    // of the class can use them without testing for null.
    bt_cetak->setVisible(has(config_.outputs, Output::SharedPreview));
    bt_cetak2->setVisible(has(config_.outputs, Output::LayoutPrint));
    bt_design->setVisible(has(config_.outputs, Output::Designer));
    bt_export->setVisible(has(config_.outputs, Output::SimpleExport));

    buttons_ = new QHBoxLayout;
    buttons_->addWidget(chk_multi_window);
    buttons_->addStretch(1);
    for (QPushButton* b : {bt_cetak, bt_cetak2, bt_design, bt_export, bt_keluar})
        buttons_->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid_);
    layout->addStretch(1);
    layout->addWidget(lbl_sumber_data);
    if (lb_durasi)
        layout->addWidget(lb_durasi);
    layout->addWidget(sGauge1);
    layout->addLayout(buttons_);

    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_ReportFrame::bt_cetakClick);
    connect(bt_cetak2, &QPushButton::clicked, this, &Tfr_ReportFrame::bt_cetak2Click);
    connect(bt_design, &QPushButton::clicked, this, &Tfr_ReportFrame::bt_designClick);
    connect(bt_export, &QPushButton::clicked, this, &Tfr_ReportFrame::bt_exportClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_ReportFrame::bt_keluarClick);
}

// Builds the controls for one way of choosing an office: two combos, two coded fields with
// pickers, one coded field with a picker, or one combo. The pointers of the other ways stay null,
// and later methods use that to tell which one is in place.
void Tfr_ReportFrame::buildOfficeControls(int& row)
{
    using zreport::OfficeShape;
    switch (config_.office) {
    case OfficeShape::A:
        cb_cabang = combo(this, "cb_cabang");
        cb_area_kerja = combo(this, "cb_area_kerja");
        grid_->addWidget(new QLabel(QStringLiteral("Kode Cabang"), this), row, 0);
        grid_->addWidget(cb_cabang, row++, 1, Qt::AlignLeft);
        if (config_.branchOnly) {
            // The branch alone: the work area stays on "*" (the whole
            // branch), out of sight.
            cb_area_kerja->hide();
        } else {
            grid_->addWidget(new QLabel(QStringLiteral("Kode Area Kerja"), this), row, 0);
            grid_->addWidget(cb_area_kerja, row++, 1, Qt::AlignLeft);
        }
        // The activated signal comes from a choice by the user, not from setCurrentIndex. That is
        // why openOfficeLists calls the handler itself after it has selected the opening entry.
        connect(cb_cabang, qOverload<int>(&QComboBox::activated), this, &Tfr_ReportFrame::cb_cabangClick);
        break;
    case OfficeShape::B: {
        kodecabang = readOnlyEdit(this, "kodecabang", 60);
        DeskripsiCabang = readOnlyEdit(this, "DeskripsiCabang");
        bt_SearchCabang = button(this, "bt_SearchCabang", QStringLiteral("..."), 32);
        kodearea = readOnlyEdit(this, "kodearea", 60);
        DeskripsiArea = readOnlyEdit(this, "DeskripsiArea");
        bt_SearchKodeArea = button(this, "bt_SearchKodeArea", QStringLiteral("..."), 32);
        auto* b = new QHBoxLayout;
        b->addWidget(kodecabang);
        b->addWidget(DeskripsiCabang, 1);
        b->addWidget(bt_SearchCabang);
        auto* a = new QHBoxLayout;
        a->addWidget(kodearea);
        a->addWidget(DeskripsiArea, 1);
        a->addWidget(bt_SearchKodeArea);
        grid_->addWidget(new QLabel(QStringLiteral("Kode Cabang"), this), row, 0);
        grid_->addLayout(b, row++, 1);
        if (config_.branchOnly) {
            // The area widgets stay (empty of meaning) for the code that
            // reads them, out of sight.
            for (QWidget* w : std::initializer_list<QWidget*>{kodearea, DeskripsiArea, bt_SearchKodeArea})
                w->hide();
            // The row is not advanced: the widgets are hidden, so the line takes no space and the
            // next control can use the same grid row.
            grid_->addLayout(a, row, 1);
        } else {
            grid_->addWidget(new QLabel(QStringLiteral("Area Kerja"), this), row, 0);
            grid_->addLayout(a, row++, 1);
        }
        connect(bt_SearchCabang, &QPushButton::clicked, this, &Tfr_ReportFrame::bt_SearchCabangClick);
        connect(bt_SearchKodeArea, &QPushButton::clicked, this, &Tfr_ReportFrame::bt_SearchKodeAreaClick);
        break;
    }
    case OfficeShape::C: {
        kodekantor = readOnlyEdit(this, "kodekantor", 60);
        Deskripsi = readOnlyEdit(this, config_.officeNameName);
        bt_SearchTransaksi = button(this, config_.officeButtonName, QStringLiteral("..."), 32);
        auto* o = new QHBoxLayout;
        o->addWidget(kodekantor);
        o->addWidget(Deskripsi, 1);
        o->addWidget(bt_SearchTransaksi);
        grid_->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this), row, 0);
        grid_->addLayout(o, row++, 1);
        connect(bt_SearchTransaksi, &QPushButton::clicked, this, &Tfr_ReportFrame::bt_SearchTransaksiClick);
        break;
    }
    case OfficeShape::D:
        cb_kantor = combo(this, "cb_kantor");
        grid_->addWidget(new QLabel(config_.branchOnly ? QStringLiteral("Kode Cabang") : QStringLiteral("Kode Kantor"), this), row, 0);
        grid_->addWidget(cb_kantor, row++, 1, Qt::AlignLeft);
        connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_ReportFrame::cb_kantorClick);
        break;
    case OfficeShape::None:
        break;
    }
    // The box exists only where a single office is chosen and may be widened to its branch. A
    // screen that lists branches alone needs none, since officeChoice treats a branch as
    // consolidated there. It starts disabled until an office that may consolidate is selected.
    if ((config_.office == OfficeShape::C || config_.office == OfficeShape::D) && config_.consolidationBox && !config_.branchOnly) {
        flg_konsolidasi = new QCheckBox(QStringLiteral("Konsolidasi Cabang/Kas"), this);
        flg_konsolidasi->setObjectName(QStringLiteral("flg_konsolidasi"));
        flg_konsolidasi->setToolTip(
            QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
        flg_konsolidasi->setEnabled(false);
        grid_->addWidget(flg_konsolidasi, row++, 1);
    }
}

void Tfr_ReportFrame::buildRangeControls(int& row)
{
    ranges_.reserve(config_.ranges.size());
    for (const RangeSpec& spec : config_.ranges) {
        const zreport::RangeDef& def = zreport::rangeDef(spec.kind);
        const QString word = QString::fromLatin1(def.word);
        RangeControls r;
        r.spec = spec;
        r.check = new QCheckBox(QString::fromLatin1(def.checkCaption), this);
        // The object names are put together from the word of the range: a word "xyz" gives
        // flg_filter_xyz, nm_xyz1, nm_xyz2, bt_search_xyz1 and bt_search_xyz2. Changing a word
        // therefore renames five controls.
        r.check->setObjectName(QStringLiteral("flg_filter_") + word);
        r.edit1 = readOnlyEdit(this, "");
        r.edit1->setObjectName(QStringLiteral("nm_") + word + u'1');
        r.edit2 = readOnlyEdit(this, "");
        r.edit2->setObjectName(QStringLiteral("nm_") + word + u'2');
        r.button1 = button(this, "", QStringLiteral("..."), 32);
        r.button1->setObjectName(QStringLiteral("bt_search_") + word + u'1');
        r.button2 = button(this, "", QStringLiteral("..."), 32);
        r.button2->setObjectName(QStringLiteral("bt_search_") + word + u'2');
        r.button1->setEnabled(false);
        r.button2->setEnabled(false);
        // A range of several codes keeps its whole list in the first field. The second field is
        // disabled here and rangeCheckClick never enables its button.
        r.edit2->setEnabled(!spec.multi);
        auto* line = new QHBoxLayout;
        line->addWidget(r.edit1, 1);
        line->addWidget(r.button1);
        line->addWidget(new QLabel(QStringLiteral("s/d"), this));
        line->addWidget(r.edit2, 1);
        line->addWidget(r.button2);
        grid_->addWidget(r.check, row, 0);
        grid_->addLayout(line, row++, 1);
        ranges_.push_back(r);
    }
    // Connected once the vector holds them: the handlers find their range by index.
    for (int i = 0; i < ranges_.size(); ++i) {
        connect(ranges_[i].check, &QCheckBox::clicked, this, [this, i] { rangeCheckClick(ranges_[i]); });
        connect(ranges_[i].button1, &QPushButton::clicked, this, [this, i] { rangePick(ranges_[i], true); });
        connect(ranges_[i].button2, &QPushButton::clicked, this, [this, i] { rangePick(ranges_[i], false); });
    }
}

// Returns the first range of that kind, or null when the screen has none, so the caller has to
// test the result. The pointer leads into ranges_ and holds only while that vector is not resized.
Tfr_ReportFrame::RangeControls* Tfr_ReportFrame::range(zreport::RangeKind kind)
{
    for (RangeControls& r : ranges_)
        if (r.spec.kind == kind)
            return &r;
    return nullptr;
}

void Tfr_ReportFrame::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_keluar)
        return;  // the base constructor's call, before the controls exist

    const bool admin = IsAdminUser(LoginUser);
    // A screen that does not narrow its offices treats everyone as entitled. Otherwise
    // administrators and members of the configured groups are. The office lists, the area rule and
    // the office picker all build on this answer, so it is settled before they are opened.
    user_.entitled = admin || !config_.narrowOffices || IsUserInGroup(LoginUser, config_.entitledGroups);
    user_.branch = LoginKodeCabang;
    user_.office = LoginKodeKantor;
    // An entitled user is held to his area only if the configuration says that the rule reaches
    // entitled users too. When the rule does not apply, the area is left empty and is not looked
    // up.
    user_.areaRule = config_.areaRule && (!user_.entitled || config_.areaRuleForEntitled);
    user_.area = user_.areaRule ? GetUserArea(LoginUser) : QString();
    user_.areaOnStarOnly = config_.areaRuleStarOnly;

    const bool designer = DesignerEntitled(config_);
    bt_design->setVisible(has(config_.outputs, Output::Designer) && designer);
    if (config_.layoutPrintEntitledOnly)
        bt_cetak2->setVisible(has(config_.outputs, Output::LayoutPrint) && designer);

    if (lb_durasi)
        lb_durasi->clear();
    if (bt_SearchTransaksi && config_.officePickerEntitledOnly)
        bt_SearchTransaksi->setEnabled(MainConnectionUp() && user_.entitled);
    if (!MainConnectionUp())
        return;  // no lists, no dates, no work tables: the screen shows what it can
    if (!config_.snapshotSetting.isEmpty())
        snapshotChoice_ = GetParam(config_.snapshotSetting, QStringLiteral("YA"));
    openOfficeLists();
    if (tgl1) {
        const QSignalBlocker b1(tgl1);
        tgl1->setDate(SystemDate);
    }
    if (tgl2) {
        const QSignalBlocker b2(tgl2);
        // For 31/03/2024 one month back is 29/02/2024, because addMonths shortens the day to fit.
        // Rebuilding the date with the last day of that month gives 29/02/2024 from any day in
        // March.
        const QDate previous = SystemDate.addMonths(-1);
        tgl2->setDate(config_.previousMonthEnd ? QDate(previous.year(), previous.month(), previous.daysInMonth()) : SystemDate);
    }
    createWorkTables();
}

void Tfr_ReportFrame::fillCombo(QComboBox* c, zdb::SqlQuery& list, const QString& keyField, const QString& textField)
{
    // The chosen key is remembered before the list is emptied, so refilling a combo keeps the
    // user's choice where it still exists. If the key has gone from the list, the first entry is
    // taken, which is the "*" row in the lists set up here. A query that fails leaves the combo
    // empty after its message.
    const QString keep = c->currentData().toString();
    const QSignalBlocker block(c);
    c->clear();
    if (!list.open()) {
        ShowMsg(2, list.errorText());
        return;
    }
    for (int r = 0; r < list.rowCount(); ++r)
        c->addItem(list.value(r, list.fieldIndex(textField)).toString(), list.value(r, list.fieldIndex(keyField)));
    const int i = c->findData(keep);
    c->setCurrentIndex(i >= 0 ? i : 0);
}

void Tfr_ReportFrame::openOfficeLists()
{
    using zreport::OfficeShape;
    const QString all = QStringLiteral("* - ") + config_.allName;
    const auto q = [](const QString& v) { return QuotedStr(v); };
    switch (config_.office) {
    case OfficeShape::A:
    case OfficeShape::B:
        // The "*" row heads the list whatever the filter holds.
        MyQKodeCabang.setSql(QStringLiteral(
            "SELECT * FROM (SELECT '*' AS kode_cabang, '*' AS kode_kantor, %2 AS nama_kantor UNION ALL "
            "SELECT kode_cabang, kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) FROM %1.app_kode_kantor &WHERE) k "
            "ORDER BY k.kode_kantor <> '*', k.kode_kantor").arg(DbName, q(all)));
        MyQKodeCabang.setMacro(QStringLiteral("WHERE"), zreport::branchListWhere(config_.branchList, user_, DbName, q));
        // The comparison with '*' in ORDER BY gives 0 for the "*" row and 1 for the others, so
        // that row comes first and the offices follow by code. The filter sits inside the second
        // half of the UNION and cannot remove it.
        MyQKodeAreaKerja.setSql(QStringLiteral(
            "SELECT * FROM (SELECT '*' AS kode_cabang, '*' AS kode_area_kerja, '* - Konsolidasi' AS nama_area_kerja "
            "UNION ALL SELECT kode_cabang, kode_kantor, CONCAT(kode_kantor, ' - ', nama_area_kerja) "
            "FROM %1.app_kode_kantor &WHERE) a ORDER BY a.kode_area_kerja <> '*', a.kode_area_kerja").arg(DbName));
        MyQKodeAreaKerja.setMacro(QStringLiteral("WHERE"), zreport::areaListWhere(kAll, q));
        if (cb_cabang) {
            // The list is keyed by branch: a cash office's user opens on his
            // branch's entry and, in the area list, on his own office.
            fillCombo(cb_cabang, MyQKodeCabang, QStringLiteral("kode_cabang"), QStringLiteral("nama_kantor"));
            int own = cb_cabang->findData(config_.branchOnly ? LoginKodeCabang : LoginKodeKantor);
            if (own < 0)
                own = cb_cabang->findData(LoginKodeCabang);
            cb_cabang->setCurrentIndex(own >= 0 ? own : 0);
            // Called by hand because setCurrentIndex sends no activated signal. It narrows the
            // area list to the branch, and only after that can the user's own office be looked up
            // in it.
            cb_cabangClick();
            if (!config_.branchOnly && cb_cabang->currentData().toString() != kAll) {
                const int office = cb_area_kerja->findData(LoginKodeKantor);
                if (office >= 0)
                    cb_area_kerja->setCurrentIndex(office);
            }
        } else {
            kodecabang->setText(LoginKodeCabang);
            RefreshKodeCabang();
            // The code is set before its Refresh method runs, since that method reads the field to
            // find the description. The area opens on the user's own office within the branch set
            // above.
            kodearea->setText(LoginKodeKantor);
            RefreshKodeArea();
            bt_SearchKodeArea->setEnabled(true);
        }
        break;
    case OfficeShape::C:
    case OfficeShape::D:
        // The order of the columns matters: cb_kantorClick reads column 0 as the office and column
        // 1 as its branch by position.
        MyQLapKodeKantor.setSql(QStringLiteral(
            "SELECT * FROM (SELECT '*' AS kode_kantor, '*' AS kode_cabang, %2 AS nama_kantor UNION ALL "
            "SELECT kode_kantor, kode_cabang, CONCAT(kode_kantor, ' - ', nama_kantor) FROM %1.app_kode_kantor &WHERE) k "
            "ORDER BY k.kode_kantor <> '*', k.kode_kantor").arg(DbName, q(all)));
        MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), zreport::officeListWhere(user_, DbName, q));
        if (cb_kantor && config_.branchOnly) {
            // The branches (the offices that head one), opening on the
            // user's; only an entitled user may change it.
            MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_kantor = kode_cabang"));
            fillCombo(cb_kantor, MyQLapKodeKantor, QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"));
            const int own = cb_kantor->findData(LoginKodeCabang.trimmed());
            cb_kantor->setCurrentIndex(own >= 0 ? own : 0);
            cb_kantor->setEnabled(user_.entitled);
        } else if (cb_kantor) {
            fillCombo(cb_kantor, MyQLapKodeKantor, QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"));
            const int own = cb_kantor->findData(LoginKodeKantor);
            cb_kantor->setCurrentIndex(own >= 0 ? own : 0);
            cb_kantorClick();
        } else {
            kodekantor->setText(LoginKodeKantor);
            RefreshKodeKantor();
        }
        break;
    case OfficeShape::None:
        break;
    }
}

void Tfr_ReportFrame::cb_cabangClick()
{
    if (!cb_cabang)
        return;
    const QString key = cb_cabang->currentData().toString();
    // "*" already covers every office, so no area can be chosen beneath it. The filter is left as
    // it was in that case; the list is only refilled and set to "*".
    cb_area_kerja->setEnabled(key != kAll);
    if (key != kAll) {
        QString where = zreport::areaListWhere(key, [](const QString& v) { return QuotedStr(v); });
        // A user held to his area chooses among his area's offices only.
        if (user_.areaNarrowsBranch())
            where += QStringLiteral(" AND kode_area=") + QuotedStr(user_.area.trimmed());
        MyQKodeAreaKerja.setMacro(QStringLiteral("WHERE"), where);
    }
    fillCombo(cb_area_kerja, MyQKodeAreaKerja, QStringLiteral("kode_area_kerja"), QStringLiteral("nama_area_kerja"));
    // Picking branch "001" puts the area on "001" as well, the office that heads the branch. If
    // that office is not in the list, the first entry, "*", is taken.
    const int i = cb_area_kerja->findData(key == kAll ? kAll : key);
    cb_area_kerja->setCurrentIndex(i >= 0 ? i : 0);
}

void Tfr_ReportFrame::cb_kantorClick()
{
    if (!cb_kantor || !flg_konsolidasi || config_.consolidationBoxInert)
        return;
    const QString key = cb_kantor->currentData().toString();
    bool branch = false;
    if (key != kAll) {
        // An office may consolidate when its branch code equals its own: "010" under branch "010"
        // ticks and enables the box, "011" under "010" clears and disables it. With
        // consolidateEveryOffice any office but "*" qualifies and the loop is skipped.
        branch = config_.consolidateEveryOffice;
        for (int r = 0; r < MyQLapKodeKantor.rowCount() && !branch; ++r)
            if (MyQLapKodeKantor.value(r, 0).toString() == key)
                branch = MyQLapKodeKantor.value(r, 1).toString() == key;
    }
    flg_konsolidasi->setChecked(branch);
    flg_konsolidasi->setEnabled(branch);
}

// Shows the office picker and writes the chosen code and name into the two fields. If the user
// leaves without choosing, both fields keep their text and the result is false.
bool Tfr_ReportFrame::pickOffice(const QString& keyField, const QString& where, QLineEdit* name, QLineEdit* code)
{
    auto picker = std::make_unique<Tfr_TemplateMasterData4>(this);
    picker->setWindowTitle(QStringLiteral("Data Master ") + QStringLiteral("Nama Kantor "));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->chk_filter_aktif->setChecked(false);
    Pick4Caption = QStringLiteral("Keterangan");
    Pick4Table = DbName + QStringLiteral(".app_kode_kantor");
    Pick4KeyField = keyField;
    Pick4NameField = QStringLiteral("nama_kantor");
    Pick4AllKey = QStringLiteral(" \"*\" ");
    Pick4AllName = QStringLiteral(" \"") + config_.allName + QStringLiteral("\" ");
    picker->MyQMasterData.setMacro(QStringLiteral("WHERE"), where);
    // The tag is the picker's answer. It is cleared before the modal run, and a value of 2
    // afterwards is what counts as a chosen row.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return false;
    name->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    code->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    return true;
}

void Tfr_ReportFrame::bt_SearchCabangClick()
{
    pickOffice(QStringLiteral("kode_cabang"),
               zreport::branchListWhere(config_.branchList, user_, DbName, [](const QString& v) { return QuotedStr(v); }),
               DeskripsiCabang, kodecabang);
    // Whether or not a row was taken, the area follows the office.
    const bool all = kodecabang->text() == kAll;
    bt_SearchKodeArea->setEnabled(!all);
    kodearea->setText(all ? kAll : kodecabang->text());
    RefreshKodeArea();
    if (all)
        DeskripsiArea->setText(QStringLiteral("Konsolidasi"));
}

void Tfr_ReportFrame::bt_SearchKodeAreaClick()
{
    auto picker = officeTablePicker(this, QStringLiteral("Area"), QStringLiteral("nama_area_kerja"));
    // With a branch chosen, the picker lists that branch's offices, and for a user held to his
    // area only those in it. These are the same limits that cb_cabangClick puts on the combo, so
    // both kinds of screen should be changed together.
    if (kodecabang->text() != kAll) {
        QString where = QStringLiteral("WHERE kode_cabang=") + QuotedStr(kodecabang->text());
        if (user_.areaNarrowsBranch())
            where += QStringLiteral(" AND kode_area=") + QuotedStr(user_.area.trimmed());
        picker->MyQMasterData.setMacro(QStringLiteral("WHERE"), where);
    }
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() == 2) {
        DeskripsiArea->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
        kodearea->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    }
    // "*" stays "*": the whole branch, as "Konsolidasi" reads.
    if (kodearea->text() == kAll)
        DeskripsiArea->setText(QStringLiteral("Konsolidasi"));
}

void Tfr_ReportFrame::bt_SearchTransaksiClick()
{
    // While a print runs its office stays as the print took it.
    if (running_ || (config_.officePickerEntitledOnly && !user_.entitled))
        return;
    // A screen for branches only lists the offices that are their own branch, the same for every
    // user. Otherwise the list depends on what the user may see.
    const QString where = config_.officeBranchesOnly
        ? QStringLiteral("WHERE kode_kantor=kode_cabang")
        : zreport::officeListWhere(user_, DbName, [](const QString& v) { return QuotedStr(v); });
    const bool chosen = config_.officeConsolidationPicker
        ? pickConsolidationOffice(where)
        : pickOffice(QStringLiteral("kode_kantor"), where, Deskripsi, kodekantor);
    // pickConsolidationOffice sets the code alone, so the refresh supplies the name, and for
    // either picker it settles whether the office may consolidate. The hook after it is told of a
    // cancelled picker too, through its flag.
    if (chosen)
        RefreshKodeKantor();
    officePicked(chosen);
}

bool Tfr_ReportFrame::pickConsolidationOffice(const QString& where)
{
    auto picker = officeTablePicker(this, config_.officePickerWhat, QStringLiteral("nama_kantor"));
    // Replaces the caption that officeTablePicker has just set. It must stay between that call and
    // the modal run, or the standard heading would be shown.
    PickCaption = config_.officePickerNameTitle;
    if (!where.isEmpty())
        picker->MyQMasterData.setMacro(QStringLiteral("WHERE"), where);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return false;
    kodekantor->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    return true;
}

void Tfr_ReportFrame::RefreshKodeCabang()
{
    if (!kodecabang) return;
    // "*" is not an office, so it has no name to look up and takes the configured one.
    // RefreshKodeArea does the same with a fixed word.
    DeskripsiCabang->setText(kodecabang->text() == kAll ? config_.allName : GetOfficeName(kodecabang->text()));
}

void Tfr_ReportFrame::RefreshKodeArea()
{
    if (!kodearea) return;
    DeskripsiArea->setText(kodearea->text() == kAll
                               ? QStringLiteral("Konsolidasi")
                               : LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"),
                                            kodearea->text(), QStringLiteral("nama_area_kerja")));
}

void Tfr_ReportFrame::RefreshKodeKantor()
{
    if (!kodekantor) return;
    const QString office = kodekantor->text();
    const bool all = office == kAll;
    Deskripsi->setText(all ? config_.allName : GetOfficeName(office));
    if (flg_konsolidasi && !config_.consolidationBoxInert) {
        // With consolidateOwnOffice the box opens for the user's own office, whether or not it
        // heads a branch. Otherwise the office must be its own branch: "010" passes if its branch
        // is "010", "011" under "010" does not. "*" never qualifies.
        const bool branch = !all && (config_.consolidateOwnOffice ? office == LoginKodeKantor : GetBranchOfOffice(office) == office);
        flg_konsolidasi->setChecked(branch);
        flg_konsolidasi->setEnabled(branch);
    }
}

// Reads the office controls into one value, so the SQL conditions and the print key work from the
// same choice whatever widgets the screen uses. The coded fields join code and name to the "code -
// name" form that the combos already show.
zreport::OfficeChoice Tfr_ReportFrame::officeChoice() const
{
    zreport::OfficeChoice c;
    c.shape = config_.office;
    switch (config_.office) {
    case zreport::OfficeShape::A:
        c.office = cb_cabang->currentData().toString();
        c.area = cb_area_kerja->currentData().toString();
        c.officeText = cb_cabang->currentText();
        c.areaText = cb_area_kerja->currentText();
        break;
    case zreport::OfficeShape::B:
        c.office = kodecabang->text();
        c.area = kodearea->text();
        c.officeText = kodecabang->text() + QStringLiteral(" - ") + DeskripsiCabang->text();
        c.areaText = kodearea->text() + QStringLiteral(" - ") + DeskripsiArea->text();
        break;
    case zreport::OfficeShape::C:
        c.office = kodekantor->text();
        c.officeText = kodekantor->text() + QStringLiteral(" - ") + Deskripsi->text();
        c.consolidated = flg_konsolidasi && !config_.consolidationBoxInert && flg_konsolidasi->isChecked();
        // Under consolidateOwnOffice the ticked office may sit below a branch, so the branch is
        // looked up: office "011" of branch "010" gives "010". Without that setting the box can be
        // ticked only for an office that is its own branch, and the code serves as it is.
        c.branchOfOffice = c.consolidated && config_.consolidateOwnOffice ? GetBranchOfOffice(c.office).trimmed() : c.office;
        break;
    case zreport::OfficeShape::D:
        c.office = cb_kantor->currentData().toString();
        c.officeText = cb_kantor->currentText();
        if (config_.branchOnly) {
            // A branch stands for all its offices.
            c.consolidated = true;
            c.branchOfOffice = c.office;
            break;
        }
        c.consolidated = flg_konsolidasi && !config_.consolidationBoxInert && flg_konsolidasi->isChecked();
        if (c.consolidated)
            c.branchOfOffice = GetBranchOfOffice(c.office);
        break;
    case zreport::OfficeShape::None:
        break;
    }
    return c;
}

// Reads the widgets at the moment of the call, and Qt widgets belong to the window's thread. The
// condition therefore has to be built before the work is handed to a worker, not inside it.
zreport::Fragment Tfr_ReportFrame::officeFragment(const QString& column, const QDate& officesOpenedBy) const
{
    zreport::OfficeOptions o;
    o.column = column;
    o.dbName = DbName;
    o.officesOpenedBy = officesOpenedBy;
    o.star = config_.star;
    o.areaStar = config_.areaStar;
    return zreport::officeFragment(officeChoice(), user_, o, [](const QString& v) { return QuotedStr(v); });
}

// Joins the conditions and descriptions of the ranges in the order in which they stand on the
// screen. Nothing is put between them, so each piece has to bring its own connecting words.
zreport::Fragment Tfr_ReportFrame::rangeFragments(const QString& alias) const
{
    zreport::Fragment all;
    for (const RangeControls& r : ranges_) {
        // A copy, because a screen may put its own label in place of the standard one. Changing
        // the shared definition would alter that label for other screens as well.
        zreport::RangeDef def = zreport::rangeDef(r.spec.kind);
        if (r.spec.descriptionLabel)
            def.descriptionLabel = r.spec.descriptionLabel;
        const zreport::Fragment f = zreport::rangeFragment(def, r.state, r.spec.multi, alias,
                                                           [](const QString& v) { return QuotedStr(v); },
                                                           r.spec.describeCodes, r.spec.emptyCodes && !r.spec.multi);
        all.condition += f.condition;
        all.description += f.description;
    }
    return all;
}

void Tfr_ReportFrame::rangeCheckClick(RangeControls& r)
{
    // Unticking only switches the range off. The chosen codes stay in the state and in the fields,
    // so ticking the box again brings the earlier range back.
    r.state.on = r.check->isChecked();
    r.button1->setEnabled(r.state.on);
    r.button2->setEnabled(r.state.on && !r.spec.multi);
}

// Asks for one end of a range, or for a list of codes where the range allows several. It uses the
// screen's own picker if one is given and the general search window otherwise. Leaving either
// without a choice changes nothing.
void Tfr_ReportFrame::rangePick(RangeControls& r, bool first)
{
    const zreport::RangeDef& def = zreport::rangeDef(r.spec.kind);
    if (r.spec.picker) {
        const auto chosen = r.spec.picker(this);
        if (!chosen)
            return;
        const QString text = chosen->first + QStringLiteral(" - ") + chosen->second;
        // As the search picker: the first end sets both, the second widens.
        if (first) {
            r.state.from = chosen->first;
            r.state.fromText = text;
            r.edit1->setText(text);
        }
        r.state.to = chosen->first;
        r.state.toText = text;
        r.edit2->setText(text);
        return;
    }
    auto picker = std::make_unique<Tfr_TempCari>(this);
    picker->setWindowTitle(QString::fromLatin1(def.pickerCaption));
    // The table's own code and name columns are wrapped in an inner select under the names id and
    // nama. The search, sort and limit macros outside it can then use the same names for every
    // kind of range.
    picker->MyQReff.setSql(QStringLiteral("select * from (select %1 as id, %2 as nama, curdate() as tgl_buat, "
                                          "curdate() as tgl_use, \"System\" as user from %3.%4) xxx &WHERE &ORDER &LIMIT")
                               .arg(QString::fromLatin1(def.codeColumn), QString::fromLatin1(def.nameColumn),
                                    def.regulatorTable ? DbApolo : DbName,
                                    QString::fromLatin1(def.table)));
    picker->DBGrid1->setTitle(1, QString::fromLatin1(def.nameTitle));
    picker->FormCreate();
    picker->setTag(1);
    if (r.spec.prefill && !r.spec.multi)
        picker->Edit1->setText(first ? r.state.from : r.state.to);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    zdb::SqlQuery& q = picker->MyQReff;
    if (r.spec.multi) {
        // The marked rows count, and if none is marked the row under the cursor does. With no row
        // at all currentRow is -1, which the loop skips, so codes stays empty and the earlier
        // choice is kept.
        QList<int> rows = picker->SelectedRows();
        if (rows.isEmpty())
            rows << picker->DBGrid1->currentRow();
        QStringList codes;
        for (int row : rows) {
            if (row < 0) continue;
            // The text is read from the query's current record, so the query has to be moved to
            // each marked row before its code is taken.
            q.setRecNo(row);
            codes << q.text(QStringLiteral("id"));
        }
        if (codes.isEmpty())
            return;
        r.state.codes = codes;
        r.state.codesText = codes.join(u',');
        r.edit1->setText(r.state.codesText);
        return;
    }
    const QString code = q.text(QStringLiteral("id"));
    const QString text = code + QStringLiteral(" - ") + q.text(QStringLiteral("nama"));
    if (first) {
        // One pick makes a range of one code; the upper end may be widened after.
        r.state.from = r.state.to = code;
        r.state.fromText = r.state.toText = text;
        r.edit1->setText(text);
        r.edit2->setText(text);
    } else {
        r.state.to = code;
        r.state.toText = text;
        r.edit2->setText(text);
    }
}

void Tfr_ReportFrame::tgl1Change()
{
    if (!tgl2) return;
    // 01/01 allows an end up to 01/02 and 31/01/2023 up to 28/02/2023. The limit always falls in
    // the following month, so the month end that may be set below still fits under it. Without the
    // limit the maximum is cleared, in case an earlier change had set one.
    if (config_.periodLimit) {
        if (MainConnectionUp() && GetParam(QStringLiteral("LIMIT_PERIODE_LAPORAN"), QStringLiteral("YA")) == u"YA")
            tgl2->setMaximumDate(tgl1->date().addMonths(1));
        else
            tgl2->clearMaximumDate();
    }
    if (!config_.tgl1MovesTgl2)
        return;
    // Setting the end date would otherwise send dateChanged and run tgl2Change for a date that is
    // already the end of its month.
    const QSignalBlocker block(tgl2);
    tgl2->setDate(zreport::lastDayOfMonth(tgl1->date()));
}

void Tfr_ReportFrame::tgl2Change()
{
    // Without the blocker the corrected date would send the signal again and call this same
    // handler from within itself. 10/02/2024 becomes 29/02/2024.
    const QSignalBlocker block(tgl2);
    tgl2->setDate(zreport::lastDayOfMonth(tgl2->date()));
}

// The tables are ordinary ones and not TEMPORARY: a worker uses a connection of its own, and a
// temporary table can be seen only by the connection that made it. That is also why they have to
// be dropped by name in FormClose.
void Tfr_ReportFrame::createWorkTables()
{
    const qint64 session = MainConnection()->connectionId();
    const int serial = ++windowSerial;
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < config_.workTables.size(); ++i) {
        const WorkTableSpec& w = config_.workTables[i];
        const QString name = zreport::workTableName(DbTemp, w.prefix, LoginUser, now, session, serial);
        // Noted before the table is created, so FormClose tries to drop it even if the creation
        // reported an error. DROP TABLE IF EXISTS makes that harmless for a table that was never
        // made.
        workTables_ << name;
        // "LIKE " takes five characters, so "LIKE abc" copies the structure of abc from the main
        // database. Any other text is used as the column list of a new table.
        const QString create = w.columns.startsWith(QStringLiteral("LIKE "))
            ? QStringLiteral("CREATE TABLE %1 LIKE %2.`%3`").arg(name, DbName, w.columns.mid(5))
            : QStringLiteral("CREATE TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                  .arg(name, w.columns);
        if (!RunSQL(create)) {
            QApplication::restoreOverrideCursor();
            bt_cetak->setEnabled(true);
            ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
        }
    }
}

void Tfr_ReportFrame::FormClose()
{
    // closeEvent, done and the destructor all come here, and one window may pass through more than
    // one of them. The flag lets the first call do the work and the later ones return.
    if (closed_)
        return;
    closed_ = true;
    MyQKodeCabang.close();
    MyQKodeAreaKerja.close();
    MyQLapKodeKantor.close();
    if (!MainConnectionUp())
        return;
    for (const QString& t : workTables_)
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + t);
}

void Tfr_ReportFrame::keyPressEvent(QKeyEvent* e)
{
    // In a QDialog Esc closes the window, so during a run the key is taken here and stops the run
    // instead. A long build asks first, and a short read is cancelled at once.
    if (running_ && e->key() == Qt::Key_Escape) {
        if (config_.longBuild || config_.escAsks)
            askCancel();
        else
            requestCancel();
        return;
    }
    Tfr_template::keyPressEvent(e);
}

void Tfr_ReportFrame::closeEvent(QCloseEvent* e)
{
    if (running_) {
        // The run stops first; the window can then be closed.
        requestCancel();
        e->ignore();
        return;
    }
    FormClose();
    Tfr_template::closeEvent(e);
}

void Tfr_ReportFrame::done(int result)
{
    // reject ends in done, so this covers Esc and the exit button, which do not pass through
    // closeEvent. During a run the first attempt only asks the worker to stop, and the window
    // stays open until it has.
    if (running_) {
        requestCancel();
        return;
    }
    FormClose();
    Tfr_template::done(result);
    // A screen shown beside the menu goes when it is closed by Esc or "Keluar" too.
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

void Tfr_ReportFrame::bt_keluarClick() { reject(); }

void Tfr_ReportFrame::bt_cetakClick() { print(Output::SharedPreview, bt_cetak); }

void Tfr_ReportFrame::bt_cetak2Click() { print(Output::LayoutPrint, bt_cetak2); }

void Tfr_ReportFrame::print(Output output, QPushButton* pressed)
{
    if (running_)
        return;
    // Stands after the running_ test, so a refused second click leaves the cursor and the button
    // of the first run alone. From here on every way out restores both.
    PrintGuard guard(pressed);
    noRows_ = false;
    if (std::optional<ReportRun> run = checkedRun(output))
        showRun(output, *run);
}

// Runs the checks from plain refusals to the one that may need an approver, so nobody is asked to
// authorise a print that a missing range or the cash lock would stop. An empty result means that
// the user has been told or has turned back, and the caller just ends.
std::optional<ReportRun> Tfr_ReportFrame::checkedRun(Output output)
{
    for (const RangeControls& r : ranges_) {
        // A single range marked emptyCodes is allowed to be empty, and rangeFragments passes the
        // same mark on when it builds the condition. Refusing it here would contradict that.
        if (r.spec.emptyCodes && !r.spec.multi)
            continue;
        if (const auto refusal = zreport::rangeRefusal(zreport::rangeDef(r.spec.kind), r.state, r.spec.multi)) {
            ShowMsg(2, *refusal);
            return std::nullopt;
        }
    }
    if (config_.cashCloseLock && !checkCashCloseLock())
        return std::nullopt;
    if (!beforePrint(output))
        return std::nullopt;
    // An entry left over from an earlier attempt must not be logged for this one. It is also
    // dropped below when gathering stops before any rows were read.
    pendingPrintLog_.reset();
    // Opening the designer is not a print: it is neither limited nor counted.
    if (config_.printLimit && output != Output::Designer && !checkPrintLimit())
        return std::nullopt;
    std::optional<ReportRun> run = gatherRun(output);
    if (!run) {
        pendingPrintLog_.reset();
        return std::nullopt;
    }
    writePendingPrintLog();  // a run gathered without reading rows here
    if (run->rows.rowCount() == 0 && !config_.printEmpty) {
        // Kept apart from the other refusals, which also return nothing, so the screen can tell a
        // run without data from one that was stopped. print clears it before each run.
        noRows_ = true;
        ShowMsg(config_.noDataKind, config_.noDataText);
        return std::nullopt;
    }
    return run;
}

PrintKey Tfr_ReportFrame::printKey() const
{
    PrintKey k;
    const zreport::OfficeChoice c = officeChoice();
    // The narrower choice identifies the print: branch "001" with area "012" gives "012", while an
    // area that is empty or "*" gives "001". The other ways of choosing have no area and use the
    // office itself.
    k.office = c.shape == zreport::OfficeShape::A || c.shape == zreport::OfficeShape::B
        ? (c.area.isEmpty() || c.area == kAll ? c.office : c.area) : c.office;
    k.start = tgl1 ? tgl1->date() : SystemDate;
    k.end = tgl2 ? tgl2->date() : k.start;
    k.filterLines << QStringLiteral("Kantor=") + c.officeText;
    return k;
}

QDate Tfr_ReportFrame::cashCloseEndDate() const { return tgl2 ? tgl2->date() : tgl1 ? tgl1->date() : SystemDate; }

bool Tfr_ReportFrame::checkCashCloseLock()
{
    // While the lock setting is on, the report's end date is tested against the cash closing date
    // and time. An end date taken from elsewhere can be supplied through cashCloseEndDate.
    zreport::CashCloseLock lock;
    lock.on = GetParam(QStringLiteral("LOCK_LAP_PASTDUE"), QStringLiteral("Y")) == u"Y";
    if (!lock.on)
        return true;
    // Read as values, with or without leading zeros: a closing time kept
    // as "9:00:00" is nine o'clock (as text it would sort after "16:00:00"),
    // not a setting that cannot be read.
    lock.closingDate = QDate::fromString(GetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2010-01-01")).trimmed(),
                                         QStringLiteral("yyyy-M-d"));
    lock.closingTime = QTime::fromString(GetParam(QStringLiteral("JAM_TUTUP_KAS"), QStringLiteral("16:00:00")).trimmed(),
                                         QStringLiteral("H:m:s"));
    // The time comes from the database, so the clock of the user's own machine does not decide
    // whether the lock applies.
    const QTime now = QTime::fromString(GetSQLValue(QStringLiteral("select %1.get_jam() as hasil").arg(DbName)).trimmed(),
                                        QStringLiteral("H:m:s"));
    if (const auto refusal = zreport::cashCloseRefusal(lock, cashCloseEndDate(), SystemDate, now)) {
        ShowMsg(2, *refusal);
        return false;
    }
    return true;
}

// Finds which number this print would have for its office and dates, and asks for another person's
// approval when the limit calls for it. It only prepares the log entry; the row is written when
// reading starts.
bool Tfr_ReportFrame::checkPrintLimit()
{
    const PrintKey key = printKey();
    const int number = NextPrintNumber(config_.formName, key.keyNo, LoginUserId, key.office, key.start, key.end);
    const int max = GetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("2")).trimmed().toInt();
    // Both globals hold eight bits, so the values are capped first: a 300th print is kept as 255
    // instead of wrapping round to 44. The test for approval below uses the full number.
    PrintSeqNo = uint8_t(std::min(number, 255));
    PrintMaxCount = uint8_t(std::clamp(max, 0, 255));
    // These globals outlive the print. Clearing them keeps the approver of an earlier print from
    // being written to the log of this one, which may need no approval.
    ReprintAuthorised = false;
    ReprintApproverId = QStringLiteral("0");
    ReprintApproverName.clear();
    if (zreport::printNeedsAuthorisation(number, max)) {
        if (!ShowMsg(3, zreport::printLimitQuestion(max)))
            return false;
        QStringList lines{QStringLiteral("Transaksi=Cetak Dokumen ") + windowTitle(),
                          QStringLiteral("Tanggal=") + LongDateId(SystemDate)};
        lines += key.filterLines;
        lines << QStringLiteral("Nama Pengguna=") + LoginUser.toUpper();
        const ReprintRequest request{QStringLiteral("VALIDASI"), QStringLiteral("O"),
                                     QStringLiteral("Otorisasi Cetak Dokumen ") + windowTitle(),
                                     lines.join(QStringLiteral("\r\n"))};
        // Security, linked into every program, installs the asker.
        const ReprintAuthoriser& ask = reprintAuthoriser();
        // If no asker is installed there is no approval, and the print is refused in the same way
        // as when the approver declines.
        const std::optional<ReprintApproval> approval = ask ? ask(this, request) : std::nullopt;
        if (!approval)
            return false;
        ReprintAuthorised = true;
        ReprintApproverId = approval->userId;
        ReprintApproverName = approval->userName;
    }
    // Logged once the rows start to be read (writePendingPrintLog): an
    // attempt that finds nothing counts, one the user stops at the
    // screen's own questions before that does not.
    pendingPrintLog_ = key;
    return true;
}

void Tfr_ReportFrame::writePendingPrintLog()
{
    if (!pendingPrintLog_)
        return;
    // The entry is taken out as it is read, so a run that fetches several times writes one log
    // row. Without a pending entry, as for the designer, the method does nothing.
    const PrintKey key = *std::exchange(pendingPrintLog_, std::nullopt);
    WritePrintLog(config_.formName, windowTitle(), key.keyNo, LoginUserId, ReprintApproverId, key.office, key.start,
                  key.end);
}

void Tfr_ReportFrame::showRun(Output output, const ReportRun& run)
{
    // Kept as the sample that the designer shows when it does not gather rows of its own.
    lastRun_ = run;
    const bool layout = output == Output::LayoutPrint;
    zrep::ReportPages pages;
    // Makes a fresh engine for one template with the run's parameters, memos and datasets. A
    // dataset name given here replaces the template's own, which lets an appended report print
    // another of the run's row sets.
    auto build = [&](const QString& file, const QString& dataset) {
        zrep::ReportEngine engine = PrepareReport(file);
        for (auto it = run.parameters.constBegin(); it != run.parameters.constEnd(); ++it)
            engine.setParameter(it.key(), it.value());
        for (auto it = run.memos.constBegin(); it != run.memos.constEnd(); ++it)
            SetReportMemo(engine, it.key(), it.value());
        engine.addDataset(run.dataset, run.rows);
        for (const auto& [name, rows] : run.moreDatasets)
            engine.addDataset(name, rows);
        if (!dataset.isEmpty())
            engine.reportTemplate().dataset = dataset;
        return engine;
    };
    try {
        // A layout missing from Report gives an empty preview, as the layout
        // print always did; the shared preview says what is missing.
        if (!layout || QFileInfo::exists(ReportFile(run.templateFile))) {
            QVector<zrep::ReportEngine> parts{build(run.templateFile, QString())};
            for (const auto& [file, dataset] : run.appended)
                if (!layout || QFileInfo::exists(ReportFile(file)))
                    parts << build(file, dataset);
            // One document: the pages of the reports after the first count
            // on from it, and every page names the document's last.
            if (parts.size() > 1) {
                QVector<int> counts;
                int total = 0;
                for (const zrep::ReportEngine& part : parts)
                    total += counts.emplace_back(part.countPages());
                // Parts of 3 and 2 pages give a total of 5: the first starts at page 1 and the
                // second at page 4. The step adds the count of the part just handled before i
                // moves on. The pages have to be counted before rendering, since every page shows
                // the total.
                for (int i = 0, first = 1; i < parts.size(); first += counts[i++])
                    parts[i].setPageNumbering(first, total);
            }
            // Copied after the page numbers are set, and kept because printing on paper may have
            // to render the document again with its number filled in.
            lastReport_ = parts.front();
            pages = parts.front().render();
            for (int i = 1; i < parts.size(); ++i)
                pages.append(parts[i].render());
        }
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, QStringLiteral("Report tidak dapat ditampilkan : ") + e.message());
        return;
    }

    const zsheet::DataTable exported = exportAsPrinted(run, layout ? ExportOf::LayoutPrint : ExportOf::SharedPreview);
    PreviewExportTitle = run.description;
    Tfr_FormPreview* preview = Tfr_FormPreview::Obtain(layout || chk_multi_window->isChecked());
    // The preview outlives this screen but must answer while the main menu
    // (this screen's owner) waits modally: it becomes a window of the owner.
    if (QWidget* owner = parentWidget(); owner && preview->parentWidget() != owner)
        preview->setParent(owner, preview->windowFlags() | Qt::Window);
    preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
    // The toolbar's "Export Data ke File Excel": every field of the rows,
    // under the name prefix + stamp.
    const auto addSheetExport = [&] {
        Tfr_FormPreview::SheetExportJob job;
        job.rows = exported;
        job.sheetTitle = captionPart(windowTitle());
        job.headerLines = {CompanyName, job.sheetTitle, run.description};
        if (!run.sheetExportQuestion.isEmpty())
            job.question = run.sheetExportQuestion;
        // Midnight of the system date gives 05032024000000 for 5 March 2024, so exports of one day
        // propose the same name. With exportStampNow the current time is used and the names
        // differ.
        const QDateTime stamp = config_.exportStampNow ? QDateTime::currentDateTime() : SystemDate.startOfDay();
        job.fileName = ProposedReportFileName((config_.exportPrefix.isEmpty() ? windowTitle() : config_.exportPrefix)
                                                  + stamp.toString(QStringLiteral("ddMMyyyyhhmmss")),
                                              config_.exportExtension);
        // A name cut to Excel's length that meets the first sheet's is made
        // unique by the writer.
        for (int i = 0; layout && i < run.layoutSheets.size(); ++i)
            job.moreSheets.push_back({job.sheetTitle + QStringLiteral("_%1").arg(i + 2),
                                      {CompanyName, job.sheetTitle, run.layoutSheets[i].second}, run.layoutSheets[i].first, false});
        preview->AddSheetExportButton(job);
    };
    if (layout) {
        for (QWidget* b : {static_cast<QWidget*>(preview->bt_export_xls), static_cast<QWidget*>(preview->bt_export_xlsx),
                           static_cast<QWidget*>(preview->bt_export_xls2)})
            b->hide();
        addSheetExport();
    } else {
        preview->bt_export_xls->hide();
        preview->bt_export_xls2->show();
        preview->SetExportRows(0, exported, run.description);
        // Hands over the rows under their field names and in full, apart from the captioned and
        // perhaps narrower table given to the export above. The holder is a member because the
        // preview is given its address.
        if (config_.previewRowsQuery) {
            QStringList fields;
            for (const zsheet::Column& c : run.rows.columns)
                fields << c.name;
            QVector<QVector<QVariant>> rows(run.rows.rowCount());
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < fields.size(); ++c)
                    rows[r] << run.rows.value(r, c);
            shownRows_.holdRows(fields, std::move(rows));
            preview->MyQTempExport2 = &shownRows_;
        }
        // Place 0 holds the main rows, so the first two extra sheets go to places 1 and 2.
        for (int i = 0; i < run.moreSheets.size() && i < 2; ++i)
            preview->SetExportRows(i + 1, run.moreSheets[i].first, run.moreSheets[i].second);
        if (config_.previewSheetExport)
            addSheetExport();
    }
    preview->SetReport(std::move(pages));
    // Only the paper print of a numbered document takes its number.
    preview->BeforePrint = nullptr;
    // The number's parameter name is captured by value: run belongs to the caller, and the preview
    // may print on paper after this method has returned.
    if (!layout && run.takeNumber && lastReport_)
        TakeNumberOnPaper(*preview, *lastReport_, run.takeNumber,
                          [name = run.numberParameter](zrep::ReportEngine& e, const QString& number) { e.setParameter(name, number); });
    lastPreview_ = preview;
    previewShown(output, *preview);
    if (layout ? config_.layoutPreviewModal : config_.previewModal) {
        // The user reads the preview under the normal cursor. It is set again afterwards because
        // the PrintGuard in print restores one override cursor when it ends.
        QApplication::restoreOverrideCursor();
        preview->ShowModalPreview();
        preview->BeforePrint = nullptr;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        delete preview;
        return;
    }
    // A preview that is not modal stays open after this method returns, so unlike the modal one it
    // is not deleted here.
    preview->ShowNonModal();
}

zsheet::DataTable Tfr_ReportFrame::exportAsPrinted(const ReportRun& run, ExportOf of) const
{
    // The export reads like the print: a report that does not name its
    // export's columns exports those its template prints in the shared
    // preview, as it prints them and with the summary's totals; export rows
    // written apart, and the simple export, keep their columns under the
    // template's headings. (The layout print's export button writes every
    // field of the report's rows under its name, unless the screen has it
    // export as printed.)
    if (of == ExportOf::LayoutPrint && config_.layoutExportAsPrinted)
        of = ExportOf::SharedPreview;
    zsheet::DataTable rows = run.exportRows ? *run.exportRows : run.rows;
    if (of == ExportOf::LayoutPrint)
        return rows;
    const QString file = ReportFile(run.templateFile);
    // Without the template there are no headings to read, so the export still goes out with the
    // columns as they are.
    if (!QFileInfo::exists(file))
        return rows;
    try {
        const zrep::ReportTemplate printed = zrep::ReportTemplate::load(file);
        // Falls through when the export rows were written apart, when this is the simple export,
        // or when no printed field had a heading. The rows then keep all their columns and only
        // empty captions are filled in.
        if (!run.exportRows && of == ExportOf::SharedPreview) {
            const QVector<ExportColumn> columns = printedExportColumns(printed, run.rows, run.parameters);
            if (!columns.isEmpty())
                return zreport::captionedExportRows(run.rows, columns);
        }
        return rowsHeadedAsPrinted(printed, std::move(rows), run.exportCaptions, run.parameters);
    } catch (const zrep::ReportError&) {
        // A template that does not load is refused where it prints.
        return rows;
    }
}

void Tfr_ReportFrame::bt_designClick()
{
    // Only for the users the button is shown to, however the click came.
    if (!has(config_.outputs, Output::Designer) || !DesignerEntitled(config_))
        return;
    const QString file = designerTemplate();
    if (file.isEmpty() || running_)
        return;
    std::optional<ReportRun> gathered;
    // The guard lives only inside this block, so the wait cursor is gone before the designer
    // opens. The same checks as for a print apply, apart from the print limit.
    if (config_.designerGathers) {
        // The layout print's button is greyed while its rows are gathered.
        PrintGuard guard(bt_cetak2 ? bt_cetak2 : bt_design);
        gathered = checkedRun(Output::Designer);
        if (!gathered)
            return;
    }
    // Without gathering of its own the designer shows the rows of the last print made on this
    // screen. If there was none, it gets empty sample data.
    const std::optional<ReportRun>& sample = config_.designerGathers ? gathered : lastRun_;
    Tfr_ReportDesigner designer(file, this);
    if (sample) {
        QVector<QPair<QString, zsheet::DataTable>> sets{{sample->dataset, sample->rows}};
        sets += sample->moreDatasets;
        designer.setSample(sets, sample->parameters, sample->memos);
    } else {
        designer.setSample({}, {}, {});
    }
    ExecModal(designer);
}

void Tfr_ReportFrame::bt_exportClick()
{
    if (running_)
        return;
    std::optional<ReportRun> run;
    {
        // The guard ends with the block, so the message and the file dialog that follow appear
        // under the normal cursor and with the button enabled again.
        PrintGuard guard(bt_export);
        run = gatherRun(Output::SimpleExport);
    }
    if (!run)
        return;
    if (run->rows.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Tidak terdapat data !"));
        return;
    }
    bool xml = false;
    const QString file = AskSheetFileName(this, ProposedReportFileName(captionPart(windowTitle()), QStringLiteral("xls")),
                                          QStringLiteral("Excel Files (*.xls);;Microsoft Excel Workbook (*.xlsx);;XML Files (*.xml)"), &xml);
    if (file.isEmpty())
        return;
    const QString title = config_.simpleExportTitle.isEmpty() ? windowTitle() : config_.simpleExportTitle;
    // The columns as the report captions them, with its totals, where it declares them.
    const QVector<zsheet::SheetExport> sheets{{captionPart(windowTitle()), {title, run->description}, exportAsPrinted(*run, ExportOf::SimpleExport), false}};
    WriteSheetExport(file, sheets, xml);
}

// Chooses the server that rows are read from. The main one is used when the caller insists on it,
// when the report is not meant for the replica or when no replica module exists. Otherwise the
// sources are tried, and an empty result means that none was found or the user gave up.
std::optional<zdb::ConnectionSettings> Tfr_ReportFrame::readConnection(bool onMain)
{
    zdb::SqlConnection& main = *MainConnection();
    lbl_sumber_data->setText(config_.readOnReplica ? MainServerSourceCaption() : MainServerOnlySourceCaption());
    if (onMain || !config_.readOnReplica || !dm_qln1)
        return main.settings();
    const zdb::ConnectionSettings settings = ReplicaProfile(dm_qln1->MyConReport);
    // Trying a server can take a while, so this counts as a run: Esc reaches requestCancel and the
    // window cannot be closed. It is reset before returning, and runOnWorker sets it again for the
    // reading itself.
    running_ = true;
    cancel_->store(false);
    workerSession_->store(0);
    workerSettings_ = settings;
    sGauge1->setRange(0, 0);
    sGauge1->setFormat(QStringLiteral("Menghubungi server laporan"));
    sGauge1->show();
    bool cancelled = false;
    const auto source = ChooseReadSource(
        settings, [this](const WorkStep& s) { setGauge(s, false); }, cancel_, workerSession_, &cancelled);
    sGauge1->hide();
    running_ = false;
    if (cancelled) {
        // A probe given up may still note its session: the next run's Esc
        // must not reach it, so the runs after this one note theirs apart.
        workerSession_ = std::make_shared<std::atomic<qint64>>(0);
    }
    if (!source)
        return std::nullopt;
    lbl_sumber_data->setText(source->caption);
    return source->settings;
}

// Reads one statement on a worker and returns its rows, or nothing after a cancel or an error,
// which have been reported by then. The caller therefore ends quietly on an empty result.
std::optional<zsheet::DataTable> Tfr_ReportFrame::fetch(const QString& sql, bool onMain)
{
    const auto settings = readConnection(onMain);
    if (!settings)
        return std::nullopt;
    writePendingPrintLog();
    // The rows and the two flags are held by shared pointers that the worker copies, so they live
    // as long as the worker uses them and it needs no pointer to the window.
    auto rows = std::make_shared<zsheet::DataTable>();
    auto cancel = cancel_;
    auto session = workerSession_;
    const QString text = StatementPrefix() + sql;
    const bool ok = runOnWorker(*settings, [rows, text, cancel, session](zdb::SqlConnection& c, WorkProgress& p) {
        // Stored before the statement starts, because requestCancel needs the session number to
        // stop a statement that is still running on the server.
        session->store(c.connectionId());
        p.step(QStringLiteral("Membaca data"), 0);
        *rows = zsheet::DataTable::fetch(
            c, text,
            [&p, cancel](int n) {
                // Called as rows arrive. Returning false ends the reading, which stops a long
                // result even when its statement has already finished on the server.
                p.advance(n);
                return !cancel->load();
            },
            500);
    }, true);
    if (!ok)
        return std::nullopt;
    return *rows;
}

std::optional<Tfr_ReportFrame::NamedRows> Tfr_ReportFrame::fetchSteps(const QVector<QPair<QString, QString>>& steps)
{
    QVector<FetchStep> plain;
    // An empty work function marks the step as plain SQL, so both overloads share one loop.
    for (const auto& [name, sql] : steps)
        plain.push_back({name, sql, {}});
    return fetchSteps(plain);
}

std::optional<Tfr_ReportFrame::NamedRows> Tfr_ReportFrame::fetchSteps(const QVector<FetchStep>& steps)
{
    const auto settings = readConnection(false);
    if (!settings)
        return std::nullopt;
    writePendingPrintLog();
    auto sets = std::make_shared<NamedRows>();
    auto cancel = cancel_;
    auto session = workerSession_;
    const QString prefix = StatementPrefix();
    const bool ok = runOnWorker(*settings, [sets, steps, prefix, cancel, session](zdb::SqlConnection& c, WorkProgress& p) {
        session->store(c.connectionId());
        // The steps run in order on one connection, so a later step sees what an earlier one left
        // in the session, such as a temporary table. A step with a work function runs that, an
        // unnamed step only executes its statement, and a named one stores its rows under that
        // name.
        for (const FetchStep& step : steps) {
            if (cancel->load())
                return;
            if (step.work) {
                step.work(c, p, [cancel] { return cancel->load(); });
                continue;
            }
            if (step.name.isEmpty()) {
                p.step(QStringLiteral("Menyiapkan data"), 0);
                // The later steps build on what this statement prepares, so its failure ends the
                // run by an exception instead of letting them read incomplete data.
                if (!c.run(prefix + step.sql))
                    throw zdb::DbError(zdb::errorMessage(c.lastError()));
                continue;
            }
            p.step(QStringLiteral("Membaca data"), 0);
            sets->push_back({step.name, zsheet::DataTable::fetch(
                                            c, prefix + step.sql,
                                            [&p, cancel](int n) {
                                                p.advance(n);
                                                return !cancel->load();
                                            },
                                            500)});
        }
    }, true);
    if (!ok)
        return std::nullopt;
    return *sets;
}

// Runs a build on a second connection to the main server, never on the replica. The gauge shows
// the step's name instead of a row count, and the work itself has to look at the cancel and hold
// flags, for which stopAtRow exists.
bool Tfr_ReportFrame::runLong(const WorkFunction& work)
{
    writePendingPrintLog();
    auto session = workerSession_;
    return runOnWorker(MainConnection()->settings(), [work, session](zdb::SqlConnection& c, WorkProgress& p) {
        session->store(c.connectionId());
        work(c, p);
    }, false);
}

bool Tfr_ReportFrame::runOnWorker(const zdb::ConnectionSettings& settings, const WorkFunction& work, bool countRows)
{
    // The flags are reset before the worker starts: a cancel left from the last run would stop
    // this one at once, and an old session number could make Esc hit the wrong statement. A
    // session of 0 means that none is known yet.
    running_ = true;
    cancel_->store(false);
    hold_->store(false);
    workerSession_->store(0);
    if (Timer1) {
        durationSeconds_ = 0;
        lb_durasi->setText(QStringLiteral("Durasi : ") + SecondsToHMS(0));
        Timer1->start();
    }
    workerSettings_ = settings;
    sGauge1->setValue(0);
    sGauge1->show();
    const WorkOutcome outcome = RunOnWorkerWith(settings, work, [this, countRows](const WorkStep& s) {
        setGauge(s, countRows);
    });
    sGauge1->hide();
    if (Timer1)
        Timer1->stop();
    running_ = false;
    // Tested before the outcome, because a statement stopped on the server comes back as an error.
    // The user should read that the run was cancelled, not that it failed.
    if (cancel_->load()) {
        ShowMsg(1, QStringLiteral("Proses dibatalkan...!"));
        return false;
    }
    if (!outcome.ok) {
        ShowMsg(2, QStringLiteral("Proses gagal") + (outcome.where.isEmpty() ? QString() : QStringLiteral(" (") + outcome.where + u')')
                       + QStringLiteral(" : ") + outcome.error);
        return false;
    }
    return true;
}

void Tfr_ReportFrame::setGauge(const WorkStep& s, bool countRows)
{
    // With a known total the bar shows a percentage, and done is capped so that 120 of 100 still
    // reads as full. Without one the range 0 to 0 gives Qt's busy bar, and the text carries the
    // progress.
    if (s.total > 0) {
        sGauge1->setFormat(QStringLiteral("%p%"));
        sGauge1->setRange(0, s.total);
        sGauge1->setValue(std::min(s.done, s.total));
    } else {
        // Rows as they arrive: the count, the end not known beforehand.
        sGauge1->setRange(0, 0);
        sGauge1->setFormat(countRows ? QStringLiteral("%1 baris").arg(s.done) : s.step);
    }
}

void Tfr_ReportFrame::requestCancel()
{
    // exchange returns the earlier value, so only the first request of a run goes further. A
    // second Esc does not open another connection to the server.
    if (!running_ || cancel_->exchange(true))
        return;
    // A statement still running on the server is stopped there: the worker
    // then sees its statement interrupted and ends.
    const qint64 session = workerSession_->load();
    // No session has been noted yet, so there is no statement to stop. The flag is already set,
    // and the worker finds it at its next check.
    if (session <= 0)
        return;
    // A connection of its own, because the worker's is busy with the statement to be stopped. It
    // must go to the same server, since session numbers are valid only there. KILL QUERY ends the
    // statement and leaves the worker's connection open.
    zdb::SqlConnection killer(QStringLiteral("report_cancel"));
    killer.settings() = workerSettings_;
    if (killer.connect())
        killer.run(QStringLiteral("KILL QUERY %1").arg(session));
}

void Tfr_ReportFrame::Timer1Timer()
{
    ++durationSeconds_;
    lb_durasi->setText(QStringLiteral("Durasi : ") + SecondsToHMS(durationSeconds_));
}

void Tfr_ReportFrame::askCancel()
{
    // The build waits at its next row while the question is open, so that
    // "No" lets it go on where it was and "Yes" stops it there.
    if (!running_ || hold_->exchange(true))
        return;
    // The worker goes on running in its own thread while this question is open, and it waits only
    // where it calls stopAtRow. A second Esc during the question finds hold_ set and returns.
    const bool stop = ShowMsg(3, QStringLiteral("Batalkan Proses ?"));
    if (stop)
        requestCancel();
    // Released after the cancel is set. The other way round, the worker could leave its wait, see
    // no cancel and carry on with further rows.
    hold_->store(false);
}

// Meant to be called by the worker between rows, and it uses only the two flags it is given.
// Without a hold it returns at once; with one it looks again every 10 ms. A cancel ends the wait
// even while the hold is still set, and true tells the caller to stop.
bool Tfr_ReportFrame::stopAtRow(const std::atomic<bool>& hold, const std::atomic<bool>& cancel)
{
    while (hold.load() && !cancel.load())
        QThread::msleep(10);
    return cancel.load();
}
