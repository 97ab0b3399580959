/*
 * Shows a rendered report in a window where the user can page, zoom, print, save as PDF, export
 * rows to a workbook or send it by mail. A caller gets a window from Obtain or uses
 * ShowReportModally, hands over any rows of its own, then sets the pages through RunReport or
 * SetReport and shows the window. SetReport is the point every new set of pages passes: it settles
 * which rows and titles the exports will use and refreshes the page controls. Paging goes through
 * showPageAt, and the keys reach it by the same handlers as the buttons. Actions that open a
 * dialog run under a StayOnTopPause.
 */
#include "core/FormPreview.h"

#include "core/DataModule.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/SettingEmail.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/net/SmtpMail.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QDir>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// previewKey reads this step back from the scroll bars, so a change here also changes PgUp and
// PgDn, which move three steps (60 pixels).
constexpr int kScrollStep = 20;  // pixels per arrow-key step of the page area
// Counts up and is not lowered when a window closes, so the object names Obtain builds from it
// stay unique while the program runs: fr_FormPreview_1, then fr_FormPreview_2.
int multiWindowCount = 0;

// SP_CustomBase stands for "no icon": such a button shows its text. With a real icon the text is
// still set but not displayed, as the style is switched to icon only.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        QStyle::StandardPixmap icon = QStyle::SP_CustomBase)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    if (icon != QStyle::SP_CustomBase) {
        b->setIcon(parent->style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    b->setAutoRaise(true);
    return b;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& text, const QString& hint = QString())
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    // A push button in a dialog is auto-default unless told otherwise, and Enter in one of the
    // line edits would then press it.
    b->setAutoDefault(false);
    return b;
}

// A width of 0 or less leaves the size to the layout. The digits pattern also accepts an empty
// field, so readers of such a field get 0 from toInt and have to deal with it, as bt_printClick
// does for the copies. The validator checks what is typed, not what setText puts in.
QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text, int width, bool digitsOnly)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    if (width > 0) e->setFixedWidth(width);
    if (digitsOnly)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Shell "open" of a finished file (the PDF or the export), as a user expects.
void OpenDocument(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Shared by updatePageControls and the zoom signal, so the zoom field reads the same whichever of
// them wrote it last. The value is already a percentage and is not multiplied here.
QString zoomText(double zoom)
{
    return zrep::formatNumber(Amount::fromDouble(zoom, RoundMode::HalfUp), QStringLiteral("#,##0.0"));
}

}  // namespace

// Every action that opens a dialog or a file drops "Always On Top" while it
// runs, so that the dialog is not hidden behind the preview, and puts it back
// afterwards, early exits included.
class StayOnTopPause {
public:
    // The state of the check box is read once, on entry. When it is not ticked, neither
    // constructor nor destructor touches the window.
    explicit StayOnTopPause(Tfr_FormPreview& f) : f_(f), was_(f.chk_always_on_top->isChecked())
    {
        if (was_) f_.setStayOnTop(false);
    }
    // The hint and the tick both go back to the state found on entry, even if the box was changed
    // while the dialog was open. The signals of the box are blocked, so that ticking it here
    // reaches no handler. The form has to outlive this object, which keeps a plain reference to
    // it.
    ~StayOnTopPause()
    {
        if (!was_) return;
        f_.setStayOnTop(true);
        QSignalBlocker block(f_.chk_always_on_top);
        f_.chk_always_on_top->setChecked(true);
    }
private:
    Tfr_FormPreview& f_;
    bool was_;
};

// The object name is what Obtain looks for when it reuses a window, so it has to stay
// "fr_FormPreview" unless Obtain changes too. buildControls comes before FormCreate, which fills
// and connects the controls it made.
Tfr_FormPreview::Tfr_FormPreview(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_FormPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setSizeGripEnabled(true);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    buildControls();
    FormCreate();
}

Tfr_FormPreview::~Tfr_FormPreview() = default;

// Creates the controls, lays them out and connects them; it reads no settings. What depends on the
// installation, the user or the workstation is applied afterwards by FormCreate.
void Tfr_FormPreview::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    sPanel1 = new QWidget(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    auto* bar = new QHBoxLayout(sPanel1);
    bar->setContentsMargins(4, 2, 4, 2);
    sb_save = toolButton(sPanel1, "sb_save", QStringLiteral("PDF"), QStringLiteral("Save Report to PDF"),
                         QStyle::SP_DialogSaveButton);
    bt_export_xls = pushButton(sPanel1, "bt_export_xls", QStringLiteral("XLS"), QStringLiteral("Export Data ke File Excel"));
    bt_export_xlsx = pushButton(sPanel1, "bt_export_xlsx", QStringLiteral("XLSX"),
                                QStringLiteral("Export Data ke File Excel Format xlsx"));
    bt_export_xls2 = pushButton(sPanel1, "bt_export_xls2", QStringLiteral("XLS"), QStringLiteral("Export Data ke File Excel"));
    bt_export_xls2->hide();
    sb_print = toolButton(sPanel1, "sb_print", QStringLiteral("Print"), QStringLiteral("Print Report"));
    sb_first = toolButton(sPanel1, "sb_first", QStringLiteral("|<"), QStringLiteral("First Page"), QStyle::SP_MediaSkipBackward);
    sb_prev = toolButton(sPanel1, "sb_prev", QStringLiteral("<"), QStringLiteral("Prev Page"), QStyle::SP_MediaSeekBackward);
    sb_next = toolButton(sPanel1, "sb_next", QStringLiteral(">"), QStringLiteral("Next Page"), QStyle::SP_MediaSeekForward);
    sb_last = toolButton(sPanel1, "sb_last", QStringLiteral(">|"), QStringLiteral("Last Page"), QStyle::SP_MediaSkipForward);
    halaman = lineEdit(sPanel1, "halaman", QStringLiteral("1"), 40, true);
    // The page field is written by updatePageControls and read back by the paging handlers as the
    // current page, so the user must not be able to type into it.
    halaman->setReadOnly(true);
    jml_halaman = label(sPanel1, QString(), "jml_halaman");
    sb_zoom_in = toolButton(sPanel1, "sb_zoom_in", QStringLiteral("+"), QStringLiteral("Zoom In"));
    sb_zoom_out = toolButton(sPanel1, "sb_zoom_out", QStringLiteral("-"), QStringLiteral("Zoom Out"));
    sb_pw = toolButton(sPanel1, "sb_pw", QStringLiteral("W"), QStringLiteral("Zoom to Fit Width"));
    sb_fp = toolButton(sPanel1, "sb_fp", QStringLiteral("P"), QStringLiteral("Zoom to Fit Page"));
    jml_zoom = lineEdit(sPanel1, "jml_zoom", QStringLiteral("100.0"), 56, false);
    jml_zoom->setReadOnly(true);
    bt_close = pushButton(sPanel1, "bt_close", QStringLiteral("Close"));
    chk_always_on_top = new QCheckBox(QStringLiteral("Always On Top"), sPanel1);
    chk_always_on_top->setObjectName(QStringLiteral("chk_always_on_top"));
    sLabel7 = label(sPanel1, QStringLiteral("Send To Email"), "sLabel7");
    email_to = lineEdit(sPanel1, "email_to", QString(), 220, false);
    email_to->setToolTip(QStringLiteral("Alamat email tujuan; beberapa alamat dipisahkan dengan koma"));
    bt_email_now = pushButton(sPanel1, "bt_email_now", QStringLiteral("Send"));
    bt_setting_email = pushButton(sPanel1, "bt_setting_email", QStringLiteral("Setting"));

    for (QWidget* w : std::initializer_list<QWidget*>{sb_save, bt_export_xls, bt_export_xlsx, bt_export_xls2, sb_print,
                                                      sb_first, sb_prev, sb_next, sb_last})
        bar->addWidget(w);
    bar->addWidget(label(sPanel1, QStringLiteral("Page")));
    bar->addWidget(halaman);
    bar->addWidget(jml_halaman);
    for (QWidget* w : std::initializer_list<QWidget*>{sb_zoom_in, sb_zoom_out, sb_pw, sb_fp})
        bar->addWidget(w);
    bar->addWidget(label(sPanel1, QStringLiteral("Zoom")));
    bar->addWidget(jml_zoom);
    bar->addWidget(label(sPanel1, QStringLiteral("%")));
    bar->addWidget(bt_close);
    bar->addWidget(chk_always_on_top);
    bar->addStretch(1);
    // The mail controls start hidden; FormCreate shows them when the installation has mailing of
    // reports switched on.
    for (QWidget* w : std::initializer_list<QWidget*>{sLabel7, email_to, bt_email_now, bt_setting_email}) {
        bar->addWidget(w);
        w->hide();
    }
    root->addWidget(sPanel1);

    panel_print = new QWidget(this);
    panel_print->setObjectName(QStringLiteral("panel_print"));
    auto* pp = new QHBoxLayout(panel_print);
    pp->setContentsMargins(4, 2, 4, 2);
    cb_printer = new QComboBox(panel_print);
    cb_printer->setObjectName(QStringLiteral("cb_printer"));
    cb_printer->setMinimumWidth(220);
    page_from = lineEdit(panel_print, "page_from", QStringLiteral("1"), 48, true);
    page_to = lineEdit(panel_print, "page_to", QStringLiteral("1"), 48, true);
    page_selection = lineEdit(panel_print, "page_selection", QString(), 120, false);
    page_selection->setToolTip(QStringLiteral("Diisi jika ingin mencetak halaman tertentu\n"
                                              "Contoh : 1,3,5 atau 1-3\n"
                                              "Harap dikosongkan jika tidak digunakan"));
    page_copies = lineEdit(panel_print, "page_copies", QStringLiteral("1"), 40, true);
    bt_print = pushButton(panel_print, "bt_print", QStringLiteral("Print"));
    bt_setup_printer = pushButton(panel_print, "bt_setup_printer", QStringLiteral("Setup"));
    bt_cancel = pushButton(panel_print, "bt_cancel", QStringLiteral("Cancel"));
    pp->addWidget(label(panel_print, QStringLiteral("Printer")));
    pp->addWidget(cb_printer);
    pp->addWidget(label(panel_print, QStringLiteral(" Page From")));
    pp->addWidget(page_from);
    pp->addWidget(label(panel_print, QStringLiteral(" to")));
    pp->addWidget(page_to);
    pp->addWidget(label(panel_print, QStringLiteral(" Page Selection")));
    pp->addWidget(page_selection);
    pp->addWidget(label(panel_print, QStringLiteral(" Copies")));
    pp->addWidget(page_copies);
    pp->addWidget(bt_print);
    pp->addWidget(bt_setup_printer);
    pp->addWidget(bt_cancel);
    pp->addStretch(1);
    panel_print->hide();
    root->addWidget(panel_print);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The page view keeps its own size, which follows the zoom. If the scroll area resized it to
    // the window there would be nothing to scroll.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    // Created without a parent because setWidget hands it to the scroll area, which then owns and
    // deletes it.
    RvRenderPreview1 = new zrep::PageView;
    RvRenderPreview1->setObjectName(QStringLiteral("RvRenderPreview1"));
    ScrollBox1->setWidget(RvRenderPreview1);
    ScrollBox1->verticalScrollBar()->setSingleStep(kScrollStep);
    ScrollBox1->horizontalScrollBar()->setSingleStep(kScrollStep);
    root->addWidget(ScrollBox1, 1);

    connect(sb_first, &QToolButton::clicked, this, &Tfr_FormPreview::sb_firstClick);
    connect(sb_prev, &QToolButton::clicked, this, &Tfr_FormPreview::sb_prevClick);
    connect(sb_next, &QToolButton::clicked, this, &Tfr_FormPreview::sb_nextClick);
    connect(sb_last, &QToolButton::clicked, this, &Tfr_FormPreview::sb_lastClick);
    connect(sb_zoom_in, &QToolButton::clicked, this, &Tfr_FormPreview::sb_zoom_inClick);
    connect(sb_zoom_out, &QToolButton::clicked, this, &Tfr_FormPreview::sb_zoom_outClick);
    connect(sb_fp, &QToolButton::clicked, this, &Tfr_FormPreview::sb_fpClick);
    connect(sb_pw, &QToolButton::clicked, this, &Tfr_FormPreview::sb_pwClick);
    connect(RvRenderPreview1, &zrep::PageView::zoomChanged, this, &Tfr_FormPreview::RvRenderPreview1ZoomChange);
    connect(sb_print, &QToolButton::clicked, this, &Tfr_FormPreview::sb_printClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_FormPreview::bt_printClick);
    connect(bt_setup_printer, &QPushButton::clicked, this, &Tfr_FormPreview::bt_setup_printerClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_FormPreview::bt_cancelClick);
    connect(sb_save, &QToolButton::clicked, this, &Tfr_FormPreview::sb_saveClick);
    // Both XLS buttons lead to the same handler; bt_export_xls2 is hidden when it is built.
    connect(bt_export_xls, &QPushButton::clicked, this, &Tfr_FormPreview::bt_export_xls2Click);
    connect(bt_export_xls2, &QPushButton::clicked, this, &Tfr_FormPreview::bt_export_xls2Click);
    connect(bt_export_xlsx, &QPushButton::clicked, this, &Tfr_FormPreview::bt_export_xlsxClick);
    connect(bt_email_now, &QPushButton::clicked, this, &Tfr_FormPreview::bt_email_nowClick);
    connect(bt_setting_email, &QPushButton::clicked, this, &Tfr_FormPreview::bt_setting_emailClick);
    connect(chk_always_on_top, &QCheckBox::clicked, this, &Tfr_FormPreview::chk_always_on_topClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_FormPreview::bt_closeClick);
    // The recipient field takes lower case only, as typed.
    connect(email_to, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text == text.toLower()) return;
        // setText moves the caret to the end, so its place is kept and restored; otherwise typing
        // a capital in the middle of an address would throw the caret to the end. setText does not
        // emit textEdited, so this handler does not call itself.
        const int cursor = email_to->cursorPosition();
        email_to->setText(text.toLower());
        email_to->setCursorPosition(cursor);
    });
}

// Applies the settings to the controls, chooses the printer and creates the export queries. It
// runs once per window: a window that Obtain reuses keeps what was set here, apart from what
// Obtain and SetReport reset.
void Tfr_FormPreview::FormCreate()
{
    Tfr_template::FormCreate();
    if (!sPanel1)
        return;  // the base constructor's call, before the controls exist

    // Reset for each new window, so a caller that wants the window to close after printing sets it
    // after the window has been created.
    PreviewCloseAfterPrint = false;
    // The mail controls appear for the exact value YA; a missing parameter reads as TIDAK and
    // leaves them hidden.
    const bool mail = GetParam(QStringLiteral("MAIL_REPORT"), QStringLiteral("TIDAK")) == u"YA";
    for (QWidget* w : std::initializer_list<QWidget*>{sLabel7, email_to, bt_email_now, bt_setting_email})
        w->setVisible(mail);
    bt_setting_email->setEnabled(IsAdminUser(LoginUser));
    setWindowState(Qt::WindowMaximized);

    // The workstation's printer: Configuration / PrinterDefault is an index
    // into the printer list; the first printer when it is below 1 or past the end.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    cb_printer->clear();
    cb_printer->addItems(QPrinterInfo::availablePrinterNames());
    // With three printers in the list, 2 selects the third, while 3 and above, 0, and text that is
    // not a number (toInt gives 0) select the first.
    const int index = ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("PrinterDefault"),
                                    QStringLiteral("0")).toInt();
    if (cb_printer->count() > 0) {
        cb_printer->setCurrentIndex(index >= 1 && index < cb_printer->count() ? index : 0);
        // Set directly because the combo's signal is connected further down; the selection made
        // just above does not reach printer_ by itself. With no printer in the list, printer_
        // keeps what QPrinter chose.
        printer_->setPrinterName(cb_printer->currentText());
    }
    // The printer chosen here holds for this window only.
    connect(cb_printer, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (!name.isEmpty()) printer_->setPrinterName(name);
    });

    // Starting state while there are no pages; updatePageControls sets all four from the page
    // count as soon as a report is set or the form is activated.
    sb_first->setEnabled(false);
    sb_prev->setEnabled(false);
    sb_next->setEnabled(true);
    sb_last->setEnabled(true);

    // Without the data module the queries are created with no connection, and exportRows refuses a
    // query that has none instead of running it.
    zdb::SqlConnection* main = dm_qln1 ? &dm_qln1->MyCon2 : nullptr;
    for (auto*& q : ownExport_)
        q = new zdb::SqlQuery(main, this);
    ownExport_[0]->setObjectName(QStringLiteral("MyQTempExport2"));
    ownExport_[1]->setObjectName(QStringLiteral("MyQTempExport2a"));
    ownExport_[2]->setObjectName(QStringLiteral("MyQTempExport2b"));
    // The three export pointers start out at the form's own queries, which are children of the
    // form and go with it. SetExportRows takes precedence over them, sheet by sheet.
    MyQTempExport2 = ownExport_[0];
    MyQTempExport2a = ownExport_[1];
    MyQTempExport2b = ownExport_[2];
    // Tag 1 switches an extra sheet on for the XLS export and any other value leaves it out, so a
    // new window exports the first sheet alone until a caller sets the tag.
    setTag(MyQTempExport2a, 0);
    setTag(MyQTempExport2b, 0);

    // The form looks at the page keys first, wherever the focus is.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Returns a window that is not yet shown by this call; the caller sets the report and shows it.
// Without multiWindow the existing window of the standard name is reused and a new one is made if
// there is none. Windows made with multiWindow carry a numbered name, so a later call does not
// find them here.
Tfr_FormPreview* Tfr_FormPreview::Obtain(bool multiWindow)
{
    if (!multiWindow) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<Tfr_FormPreview*>(w);
            if (f && f->objectName().compare(QStringLiteral("fr_FormPreview"), Qt::CaseInsensitive) == 0) {
                // A report that was only to be read turned these off: the next
                // report in the window is printed, saved, exported and mailed
                // as any. Until its pages are here the window still shows the
                // read-only one: a render that fails turns them off again.
                f->heldBack_.clear();
                // The buttons found disabled are enabled at once and remembered in heldBack_.
                // SetReport forgets the list when new pages arrive, and RunReport uses it to
                // disable the same buttons again when the render fails. btnExportExcel may not
                // exist, hence the null test.
                for (QWidget* b : std::initializer_list<QWidget*>{f->sb_save, f->bt_export_xls, f->bt_export_xlsx,
                                                                  f->bt_export_xls2, f->sb_print, f->bt_print,
                                                                  f->btnExportExcel, f->bt_email_now})
                    if (b && !b->isEnabled()) {
                        b->setEnabled(true);
                        f->heldBack_.push_back(b);
                    }
                return f;
            }
        }
    }
    auto* f = new Tfr_FormPreview;
    if (multiWindow)
        f->setObjectName(QStringLiteral("fr_FormPreview_%1").arg(++multiWindowCount));
    // Updated when a window is created, not when one is reused, so it points to the window created
    // last by this function.
    fr_FormPreview = f;
    return f;
}

// Replaces the pages together with everything that belongs to them. Rows from SetExportRows have
// to be handed over before this call: it keeps them once and lowers the flag, so the next
// SetReport without new rows drops them and the exports go back to the queries.
void Tfr_FormPreview::SetReport(zrep::ReportPages pages)
{
    // The page view is given the same shared pages, so the form and the view hold one copy and
    // either may let go of it first.
    report_ = std::make_shared<zrep::ReportPages>(std::move(pages));
    heldBack_.clear();  // the pages they were held back for are gone
    // Rows handed over for an earlier report of a reused window are not this one's.
    if (!ownRowsForNextReport_)
        ClearExportRows();
    ownRowsForNextReport_ = false;
    // Sheets with rows of their own keep the title given with them; the others take the preview
    // titles as they stand at this moment. A title changed afterwards has no effect until the next
    // report.
    const QString* titles[3] = {&PreviewExportTitle, &PreviewExportTitle2, &PreviewExportTitle3};
    for (int i = 0; i < 3; ++i)
        if (!ownRows_[i])
            exportTitle_[i] = *titles[i];
    RvRenderPreview1->setPages(report_);
    ScrollBox1->verticalScrollBar()->setValue(0);
    updatePageControls();
}

// Rendering finishes before SetReport is entered, so a ReportError leaves the old pages, rows and
// titles as they were. The user has been told by the time this returns false; a caller need not
// report it again.
bool Tfr_FormPreview::RunReport(const zrep::ReportEngine& engine)
{
    try {
        SetReport(engine.render());
        return true;
    } catch (const zrep::ReportError& e) {
        // The window keeps the pages it showed, with what they allowed.
        for (const QPointer<QWidget>& b : std::as_const(heldBack_))
            if (b)
                b->setEnabled(false);
        heldBack_.clear();
        ShowMsg(2, QStringLiteral("Report tidak dapat ditampilkan : ") + e.message());
        return false;
    }
}

const zrep::ReportPages* Tfr_FormPreview::Report() const { return report_.get(); }

// 0 until the first report is set, which the page controls and the print range rely on.
int Tfr_FormPreview::PageCount() const { return report_ ? report_->pageCount() : 0; }

// Returns at once. The window deletes itself on closing, so it must have been created with new,
// and a caller must not use its pointer after that.
void Tfr_FormPreview::ShowNonModal()
{
    setAttribute(Qt::WA_DeleteOnClose, true);
    // A report screen shown modally blocks every other window, this one too
    // when it is not modal itself: its pages could be seen but not paged,
    // printed or closed. Over a modal screen it is modal in turn, so it is
    // the window the user works in until he closes it.
    QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
        if (isVisible())
            hide();  // modality takes effect when the window is shown
        setWindowModality(wanted);
    }
    fillScreen();
    showMaximized();
    raise();
    activateWindow();
}

// Returns when the user closes the preview. The result is the form's tag, which bt_printClick sets
// to 2 after a successful print, so the caller can tell that the report was printed. No deletion
// on close is requested here, which lets ShowReportModally keep its window on the stack.
int Tfr_FormPreview::ShowModalPreview()
{
    fillScreen();
    setWindowState(Qt::WindowMaximized);
    ExecModal(*this);
    return Tag();
}

// A window manager may decline to maximise the preview (it is a dialog of
// the screen that printed), which left it at its designed size with the
// page cut off: it is given the whole screen's work area first.
void Tfr_FormPreview::fillScreen()
{
    if (const QScreen* s = screen())
        setGeometry(s->availableGeometry());
}

// Takes the part of the caption after the first hyphen and the space behind it: "Print Preview -
// Kas" has the hyphen at 14, so the title starts at 16 and is "Kas". Later hyphens stay in the
// title. A caption without a hyphen is returned whole. File names, sheet names and the mail
// subject are built from this.
QString Tfr_FormPreview::ReportTitle() const
{
    const QString caption = windowTitle();
    const qsizetype dash = caption.indexOf(u'-');
    return dash < 0 ? caption : caption.mid(dash + 2);
}

void Tfr_FormPreview::FormActivate()
{
    Tfr_template::FormActivate();
    if (!sPanel1)
        return;
    updatePageControls();
}

// Has to run after each change of page or report, since the paging handlers take the current page
// from the field written here. On page 3 of 3 the first two buttons are on and the last two off;
// with one page or none all four are off.
void Tfr_FormPreview::updatePageControls()
{
    const int count = PageCount();
    const int page = RvRenderPreview1->currentPage();
    jml_halaman->setText(QStringLiteral("  of %1  ").arg(count));
    // Before any page is shown the field reads 1, not 0.
    halaman->setText(QString::number(std::max(page, 1)));
    jml_zoom->setText(zoomText(RvRenderPreview1->zoom()));
    sb_first->setEnabled(count > 1 && page > 1);
    sb_prev->setEnabled(count > 1 && page > 1);
    sb_next->setEnabled(count > 1 && page < count);
    sb_last->setEnabled(count > 1 && page < count);
}

void Tfr_FormPreview::showPageAt(int page, bool scrollToBottom)
{
    RvRenderPreview1->showPage(page);
    updatePageControls();
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    // Set after the page has changed, because the maximum of the scroll bar belongs to the page
    // shown at that moment.
    v->setValue(scrollToBottom ? v->maximum() : 0);
}

void Tfr_FormPreview::sb_firstClick() { showPageAt(1, false); }

void Tfr_FormPreview::sb_prevClick()
{
    // The limit is tested here as well as by the enabled state of the button, so a call at page 1
    // does nothing.
    if (halaman->text().toInt() > 1)
        showPageAt(halaman->text().toInt() - 1, false);
}

void Tfr_FormPreview::sb_nextClick()
{
    if (halaman->text().toInt() < PageCount())
        showPageAt(halaman->text().toInt() + 1, false);
}

void Tfr_FormPreview::sb_lastClick() { showPageAt(PageCount(), false); }

// The zoom field is not written here or in the other zoom handlers: the view announces the change
// by zoomChanged, and RvRenderPreview1ZoomChange updates it.
void Tfr_FormPreview::sb_zoom_inClick() { RvRenderPreview1->zoomIn(); }

void Tfr_FormPreview::sb_zoom_outClick() { RvRenderPreview1->zoomOut(); }

// The renderer's fit factors less a few tenths, so that no scroll bar appears
// for a page that just fits.
void Tfr_FormPreview::sb_fpClick()
{
    RvRenderPreview1->setZoom(RvRenderPreview1->fitPageZoom(ScrollBox1->viewport()->size()) - 0.5);
}

void Tfr_FormPreview::sb_pwClick()
{
    QSize viewport = ScrollBox1->viewport()->size();
    // A page fitted to the width is usually taller than the window: leave
    // room for the vertical scroll bar that will then appear.
    const double zoom = RvRenderPreview1->fitWidthZoom(viewport);
    // The height of the page as it would be at the fitted zoom, worked out from its present
    // height: 1000 pixels at 100 become 1500 at 150.
    const double height = RvRenderPreview1->height() * zoom / RvRenderPreview1->zoom();
    // A bar that is already visible has been left out of the viewport's size, so its width is
    // taken off only when it is still to appear. The fit is then computed a second time for the
    // narrower width.
    if (height > viewport.height() && !ScrollBox1->verticalScrollBar()->isVisible())
        viewport.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox1);
    RvRenderPreview1->setZoom(RvRenderPreview1->fitWidthZoom(viewport) - 0.3);
}

void Tfr_FormPreview::RvRenderPreview1ZoomChange() { jml_zoom->setText(zoomText(RvRenderPreview1->zoom())); }

// Handles the scrolling and paging keys and returns true for them even when nothing moved, as at
// the end of the report; other keys return false and go their usual way. eventFilter and
// keyPressEvent both come here, so the keys act alike wherever the focus is.
bool Tfr_FormPreview::previewKey(QKeyEvent* e)
{
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    QScrollBar* h = ScrollBox1->horizontalScrollBar();
    const int step = v->singleStep();
    switch (e->key()) {
    case Qt::Key_PageDown: {
        // With a maximum of 100, a press at 60 goes to 100 and stays on the page; the next press
        // changes nothing and turns it. On a page that fits the window the first press turns it.
        const int before = v->value();
        v->setValue(before + 3 * step);
        // The page turns on the key press after the bottom was reached.
        if (v->value() == before && sb_next->isEnabled()) {
            sb_nextClick();
        }
        return true;
    }
    case Qt::Key_PageUp:
        // Unlike PgDn, the page turns on the same press that reaches the top: from 40 the value is
        // cut to 0 and the previous page appears at its bottom, so that reading backwards
        // continues from there.
        v->setValue(v->value() - 3 * step);
        if (v->value() == 0 && sb_prev->isEnabled()) {
            sb_prevClick();
            v->setValue(v->maximum());
        }
        return true;
    case Qt::Key_Right: h->setValue(h->value() + h->singleStep()); return true;
    case Qt::Key_Left: h->setValue(h->value() - h->singleStep()); return true;
    case Qt::Key_Down: {
        const int before = v->value();
        v->setValue(before + step);
        // At the bottom: the page did not scroll, the step was cut short, or
        // (a bottom that is a whole number of steps) nothing moved.
        const bool atBottom = v->value() == 0 || v->value() % step != 0 || v->value() == before;
        if (atBottom && sb_next->isEnabled())
            sb_nextClick();
        return true;
    }
    case Qt::Key_Up:
        v->setValue(v->value() - step);
        // Reaching the top turns back at once, to the bottom of the previous page. On page 1 the
        // view just stays at the top.
        if (v->value() == 0 && halaman->text().toInt() > 1 && sb_prev->isEnabled()) {
            sb_prevClick();
            v->setValue(v->maximum());
        }
        return true;
    default: return false;
    }
}

void Tfr_FormPreview::keyPressEvent(QKeyEvent* e)
{
    if (previewKey(e))
        return;
    Tfr_template::keyPressEvent(e);
}

// Sees a key before the focused control does; returning true keeps it from that control, so a
// button or combo box does not react to it as well.
bool Tfr_FormPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up
                        || key->key() == Qt::Key_Down;
        // Arrows still move the caret of a field being typed in and choose a printer.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // A read-only field such as the page number does not count as typing: the arrows scroll
        // the report there. In the recipient field Left moves the caret, while PgUp and PgDn still
        // scroll the page.
        const bool typing = (edit && !edit->isReadOnly()) || qobject_cast<QComboBox*>(watched);
        if (!(arrow && typing) && previewKey(key))
            return true;
    }
    return Tfr_template::eventFilter(watched, event);
}

// Works as a switch: a second click closes the panel. Opening it resets the range to the whole
// report, while copies, page selection and printer keep their last values.
void Tfr_FormPreview::sb_printClick()
{
    if (panel_print->isVisible()) {
        panel_print->hide();
        return;
    }
    page_from->setText(QStringLiteral("1"));
    page_to->setText(QString::number(PageCount()));
    panel_print->show();
}

// Call it after the report is set, because opening the panel fills the last page from PageCount. A
// printer name that is not in the list leaves the present choice alone; a found one reaches
// printer_ through the combo's signal. Copies below 1 become 1. The panel is tested with isHidden,
// since isVisible is also false for an open panel in a window not yet shown.
void Tfr_FormPreview::PresetPrint(const QString& printerName, int copies, bool openPanel)
{
    const int i = cb_printer->findText(printerName);
    if (i >= 0)
        cb_printer->setCurrentIndex(i);
    page_copies->setText(QString::number(std::max(1, copies)));
    if (!openPanel)
        panel_print->hide();  // a reused preview may still have it open
    else if (panel_print->isHidden())
        sb_printClick();
}

// Prints in a fixed order: read the pages, let BeforePrint supply the final report, print, then
// mark and log it. An early return on the way leaves the panel open for another try, and the tag
// and the log unchanged.
void Tfr_FormPreview::bt_printClick()
{
    if (!report_) return;
    // No value means the selection text could not be read; an empty list means it was read but
    // names no page of this report. The two get different messages.
    const auto pages = zrep::pagesToPrint(page_from->text().toInt(), page_to->text().toInt(), page_selection->text(),
                                          PageCount());
    if (!pages) {
        ShowMsg(2, QStringLiteral("Page Selection tidak dapat dibaca (contoh : 1,3,5 atau 1-3)...!"));
        return;
    }
    if (pages->isEmpty()) {
        ShowMsg(2, QStringLiteral("Tidak ada halaman yang dapat dicetak...!"));
        return;
    }
    // The hook may replace the report just before printing, for instance by one that carries a
    // number, or return nothing to stop without a message from here. The page list was made from
    // the old report, so the new one has to keep the same page numbering.
    if (BeforePrint) {
        std::optional<zrep::ReportPages> numbered = BeforePrint();
        if (!numbered)
            return;
        SetReport(std::move(*numbered));
    }
    // An empty copies field reads 0 and prints one copy.
    const int copies = std::max(1, page_copies->text().toInt());
    QString error;
    if (!report_->print(*printer_, *pages, copies, &error)) {
        ShowMsg(2, QStringLiteral("Report gagal dicetak : ") + error);
        return;
    }
    panel_print->hide();
    // ShowModalPreview returns this value to its caller, so it is set after the print has
    // succeeded and before the window may close.
    setTag(2);
    WriteUserLog(ReportPrintLogKey, true, report_->name + u',' + report_->description);
    if (PreviewCloseAfterPrint)
        close();
}

// The dialog works on printer_ itself, so an accepted choice is already in effect; what follows
// makes the combo box show it. The combo's signal is blocked, because its handler would set the
// printer name again on the printer just set up.
void Tfr_FormPreview::bt_setup_printerClick()
{
    StayOnTopPause pause(*this);
    QPrintDialog dialog(printer_.get(), this);
    if (ExecModal(dialog) != QDialog::Accepted)
        return;
    const int i = cb_printer->findText(printer_->printerName());
    if (i >= 0) {
        QSignalBlocker block(cb_printer);
        cb_printer->setCurrentIndex(i);
    }
}

void Tfr_FormPreview::bt_cancelClick() { panel_print->hide(); }

// Adds the suffix to a name that has none: "kas" becomes "kas.pdf". A name that already has a
// suffix is returned unchanged.
QString Tfr_FormPreview::standardSaveName(const QString& fileName, const QString& suffix) const
{
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + u'.' + suffix : fileName;
}

// Asks first, then for the name; an empty name means the user cancelled. The file is opened for
// the user after it was written successfully.
void Tfr_FormPreview::sb_saveClick()
{
    StayOnTopPause pause(*this);
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file pdf ?")))
        return;
    if (!report_) return;
    QString file = AskSaveFileName(this, QStringLiteral("Simpan File"), ProposedReportFileName(ReportTitle(), QStringLiteral("pdf")),
                                   QStringLiteral("PDF Files (*.pdf)"));
    if (file.isEmpty())
        return;
    file = standardSaveName(file, QStringLiteral("pdf"));
    QString error;
    if (!report_->exportPdf(file, &error)) {
        ShowMsg(2, QStringLiteral("File pdf gagal dibuat : ") + error);
        return;
    }
    OpenDocument(file);
}

// Gives a sheet (0 to 2) rows that the exports use instead of running its query; another number is
// ignored. Call it before SetReport or RunReport: the flag raised here is what makes the next
// report keep the rows.
void Tfr_FormPreview::SetExportRows(int sheet, zsheet::DataTable rows, const QString& title)
{
    if (sheet < 0 || sheet > 2)
        return;
    ownRows_[sheet] = std::move(rows);
    exportTitle_[sheet] = title;
    ownRowsForNextReport_ = true;
}

// Leaves the titles; SetReport fills them again for each sheet without rows of its own.
void Tfr_FormPreview::ClearExportRows()
{
    for (auto& r : ownRows_)
        r.reset();
}

// May be called again for a reused window: the job is replaced and the button stays the same one.
// The click handler reads sheetJob_ when it runs, so it exports the job handed over last. The
// button is returned so that the caller can adjust it.
QToolButton* Tfr_FormPreview::AddSheetExportButton(SheetExportJob job)
{
    sheetJob_ = std::move(job);
    if (!btnExportExcel) {
        btnExportExcel = toolButton(sPanel1, "btnExportExcel", QStringLiteral("Excel"),
                                    QStringLiteral("Export Data ke File Excel"), QStyle::SP_FileDialogDetailedView);
        btnExportExcel->setFixedWidth(25);
        // Position 0 puts it to the left of the other buttons. The cast relies on buildControls
        // giving sPanel1 a QHBoxLayout.
        static_cast<QHBoxLayout*>(sPanel1->layout())->insertWidget(0, btnExportExcel);
        connect(btnExportExcel, &QToolButton::clicked, this, [this] { runSheetExport(sheetJob_); });
    }
    return btnExportExcel;
}

void Tfr_FormPreview::runSheetExport(const SheetExportJob& job)
{
    StayOnTopPause pause(*this);
    if (!ShowMsg(3, job.question))
        return;
    // The test is on columns, not rows: a result without rows but with its columns is still
    // written.
    if (job.rows.columnCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Script Query masih kosong !, Export tidak dapat diproses...!"));
        return;
    }
    bool xml = false;
    const QString file = AskSheetFileName(this, job.fileName,
                                          QStringLiteral("Excel Files (*.xls);;Microsoft Excel Workbook (*.xlsx);;XML Files (*.xml)"), &xml);
    if (file.isEmpty())
        return;
    // The job's own rows form the first sheet and moreSheets follow in their order. The job is
    // copied into the list, so it can be exported again.
    QVector<zsheet::SheetExport> sheets{{job.sheetTitle, job.headerLines, job.rows, true}};
    sheets += job.moreSheets;
    WriteSheetExport(file, sheets, xml);
}

// Runs the query anew and returns its rows, or nothing when it cannot be run. With required set,
// an absent or empty query is reported to the user; without it that case is silent. A database
// error is reported in both cases, so callers just return on an empty result.
std::optional<zsheet::DataTable> Tfr_FormPreview::exportRows(zdb::SqlQuery* query, bool required)
{
    if (!query || query->sql().trimmed().isEmpty() || !query->connection()) {
        if (required)
            ShowMsg(2, QStringLiteral("Maaf, Script Query masih kosong !, Export tidak dapat diproses...!"));
        return std::nullopt;
    }
    try {
        // The rows as they are now, with the server's column kinds and sizes.
        return zsheet::DataTable::fetch(*query->connection(), query->finalSql());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, QStringLiteral("Export tidak dapat diproses : ") + e.message());
        return std::nullopt;
    }
}

// The XLS button: there is no writer of the old binary XLS format, so the
// workbook is written as XLSX (an ".xls" name becomes ".xlsx"); a name
// ending in ".xml" gets an Excel XML spreadsheet.
void Tfr_FormPreview::bt_export_xls2Click()
{
    StayOnTopPause pause(*this);
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    // A copy of the handed-over rows, so moving it into the sheet below leaves ownRows_ filled for
    // another export. The rows are fetched before the file name is asked for: if that fails, the
    // user is not asked for a name in vain.
    auto first = ownRows_[0] ? ownRows_[0] : exportRows(MyQTempExport2, true);
    if (!first)
        return;
    bool xml = false;
    const QString file = AskSheetFileName(this, ProposedReportFileName(ReportTitle(), QStringLiteral("xlsx")),
                                          QStringLiteral("Microsoft Excel Workbook (*.xlsx);;XML Files (*.xml)"), &xml);
    if (file.isEmpty())
        return;

    const QString title = ReportTitle();
    QVector<zsheet::SheetExport> sheets;
    // The header lines above the rows are company, report title and export title.
    sheets.push_back({title, {CompanyName, title, exportTitle_[0]}, std::move(*first), true});
    // Guarded pointers: a query that has been destroyed reads as null and its sheet is skipped.
    const QPointer<zdb::SqlQuery> more[2] = {MyQTempExport2a, MyQTempExport2b};
    for (int i = 0; i < 2; ++i) {
        // Handed-over rows need no tag; a query counts when its tag is 1. The extra sheets are
        // numbered from 2, so index 0 gives "Kas_2" and index 1 "Kas_3" for a report titled Kas,
        // even when the first of them is left out.
        if (ownRows_[i + 1]) {
            sheets.push_back({title + QStringLiteral("_%1").arg(i + 2), {CompanyName, title, exportTitle_[i + 1]},
                              *ownRows_[i + 1], false});
            continue;
        }
        if (!more[i] || tagOf(more[i]) != 1)
            continue;
        if (more[i]->sql().trimmed().isEmpty())
            continue;  // nothing to open: no sheet
        auto rows = exportRows(more[i], false);
        // A failed extra sheet ends the whole export before anything is written, so no workbook
        // appears with a sheet missing.
        if (!rows)
            return;
        sheets.push_back({title + QStringLiteral("_%1").arg(i + 2), {CompanyName, title, exportTitle_[i + 1]},
                          std::move(*rows), false});
    }
    WriteSheetExport(file, sheets, xml);
}

// Writes the first sheet alone; the extra sheets belong to the XLS button. As there, the rows are
// a copy and are fetched before the name is asked for.
void Tfr_FormPreview::bt_export_xlsxClick()
{
    StayOnTopPause pause(*this);
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    auto rows = ownRows_[0] ? ownRows_[0] : exportRows(MyQTempExport2, true);
    if (!rows)
        return;
    QString file = AskSaveFileName(this, QStringLiteral("Save Export Files"),
                                   ProposedReportFileName(ReportTitle(), QStringLiteral("xlsx")),
                                   QStringLiteral("Microsoft Excel Workbook (*.xlsx)"));
    if (file.isEmpty())
        return;
    file = standardSaveName(file, QStringLiteral("xlsx"));
    const QString title = ReportTitle();
    WriteSheetExport(file, {{title, {CompanyName, title, exportTitle_[0]}, std::move(*rows), false}}, false);
}

// Turns a report title into a path in the user's documents folder. Runs of characters that do not
// fit a file name, a slash or colon among them, become a space and repeated spaces are joined:
// "Kas 01/02: Pusat" gives "Kas 01 02 Pusat". A title with nothing left becomes "Laporan".
QString ProposedReportFileName(const QString& title, const QString& suffix)
{
    QString name = title;
    static const QRegularExpression unfit(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f]+)"));
    name.replace(unfit, QStringLiteral(" "));
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Laporan");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name + u'.' + suffix);
}

// The suffix of the chosen name decides the format, not the filter picked in the dialog: "kas.xml"
// stays and sets xml, "kas.xls" becomes "kas.xlsx", and "kas" or "kas.v1" gets ".xlsx" added. On
// cancel the result is empty and xml is not written, so callers set it beforehand.
QString AskSheetFileName(QWidget* parent, const QString& name, const QString& filter, bool* xml)
{
    QString file = AskSaveFileName(parent, QStringLiteral("Save Export Files"), name, filter);
    if (file.isEmpty())
        return file;
    const QString suffix = QFileInfo(file).suffix().toLower();
    *xml = suffix == u"xml";
    if (suffix == u"xls")
        file += u'x';
    else if (!*xml && suffix != u"xlsx")
        file += QStringLiteral(".xlsx");
    return file;
}

// Common end of the sheet exports: it reports failure or success itself and opens the file after a
// success, so the callers have nothing left to do.
void WriteSheetExport(const QString& file, const QVector<zsheet::SheetExport>& sheets, bool xml)
{
    QString error;
    const bool ok = xml ? zsheet::writeSpreadsheetXml(file, sheets, &error)
                        : zsheet::writeXlsx(file, sheets, zsheet::ExportStyle(), &error);
    if (!ok) {
        ShowMsg(2, QStringLiteral("Export tidak dapat diproses : ") + error);
        return;
    }
    ShowMsg(1, QStringLiteral("Data telah berhasil di export ke file ") + file);
    OpenDocument(file);
}

// Sends the report as a PDF attachment. The steps that can fail come in order, each with its own
// message: recipients, the old file, the new PDF, then the sending. The subject is asked for once
// the PDF exists.
void Tfr_FormPreview::bt_email_nowClick()
{
    StayOnTopPause pause(*this);
    const QString recipients = email_to->text().trimmed();
    if (recipients.isEmpty()) {
        ShowMsg(2, QStringLiteral("alamat email tujuan masih kosong...!"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengirim data melalui email dalam bentuk file pdf ?")))
        return;
    if (!report_) return;

    QString from;
    const znet::SmtpSettings smtp = InstallationMailServer(&from);

    // The PDF has one fixed name, the program's own with ".pdf", so each mail uses the same file
    // again. The previous one is removed first; if that fails, as when another program holds it
    // open, the mail is stopped so that an old report is not sent in place of this one.
    const QString attachment = AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                             + QStringLiteral(".pdf");
    if (QFile::exists(attachment) && !QFile::remove(attachment)) {
        ShowMsg(2, QStringLiteral("Error file temporary sedang diakses...!"));
        return;
    }
    QString error;
    if (!report_->exportPdf(attachment, &error)) {
        ShowMsg(2, QStringLiteral("File pdf gagal dibuat : ") + error);
        return;
    }
    const QString appTitle = ApplicationTitle;
    // The proposed subject is also the first line of the body, which keeps it even when the user
    // types another subject.
    const QString preset = ReportTitle() + u' ' + exportTitle_[0];
    // Like an input box, Cancel keeps the proposed subject.
    const QString subject = AskText(QStringLiteral("Email Subject :"), QStringLiteral("Subject"), preset).value_or(preset);

    znet::MailMessage message;
    message.from = from;
    message.to = znet::splitAddresses(recipients);
    message.subject = subject;
    message.body = QStringList{preset, QString(), QStringLiteral("User : ") + LoginUser,
                               QStringLiteral("Email ini dikirim menggunakan ") + appTitle}
                       .join(QStringLiteral("\r\n"));
    message.mailer = appTitle;
    if (QFile::exists(attachment))
        message.attachments.push_back({attachment, QFileInfo(attachment).fileName(), QStringLiteral("application/pdf")});

    const znet::SendResult sent = znet::sendMail(smtp, message);
    if (!sent.ok) {
        ShowMsg(2, QStringLiteral("Email gagal dikirim : ") + sent.error);
        return;
    }
    ShowMsg(1, QStringLiteral("Email telah berhasil dikirim ke ") + recipients);
}

void Tfr_FormPreview::bt_setting_emailClick()
{
    StayOnTopPause pause(*this);
    EditEmailSettings(this);
}

void Tfr_FormPreview::setStayOnTop(bool on)
{
    // Read before the flag changes, since afterwards the window is already hidden. A window that
    // was not visible is not brought up by this.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        show();  // changing the flags hides the window
}

void Tfr_FormPreview::chk_always_on_topClick() { setStayOnTop(chk_always_on_top->isChecked()); }

void Tfr_FormPreview::bt_closeClick() { close(); }

// Closing: the extra export sheets are switched off again for the next
// report. The printer chosen here was this window's own; nothing else needs
// restoring.
void Tfr_FormPreview::clearExtraExports()
{
    if (MyQTempExport2a) setTag(MyQTempExport2a, 0);
    if (MyQTempExport2b) setTag(MyQTempExport2b, 0);
}

// Closing may also lead into done, so the tags can be cleared twice; setting 0 again changes
// nothing.
void Tfr_FormPreview::closeEvent(QCloseEvent* e)
{
    clearExtraExports();
    Tfr_template::closeEvent(e);
}

void Tfr_FormPreview::done(int result)
{
    clearExtraExports();  // Esc and the modal end do not pass closeEvent
    Tfr_template::done(result);
}

// Renders first and shows the window only if that worked; on failure RunReport has already told
// the user. The owner must not be null: its caption is read here and becomes the report title that
// ReportTitle takes for file names.
void ShowReportModally(QWidget* owner, const zrep::ReportEngine& engine)
{
    Tfr_FormPreview preview(owner);
    preview.setWindowTitle(QStringLiteral("Print Preview - ") + owner->windowTitle());
    if (preview.RunReport(engine)) {
        // Only a wait cursor the caller holds is lifted and put back: one
        // set here for a caller without any would stay on after the preview.
        const bool busy = QApplication::overrideCursor() != nullptr;
        if (busy)
            QApplication::restoreOverrideCursor();
        preview.ShowModalPreview();
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

// The text goes into the report as a parameter, which has to be set before ShowReportModally,
// because the rendering happens there.
void PreviewValidation(QWidget* owner, const QString& text)
{
    zrep::ReportEngine engine = PrepareReport(QStringLiteral("RvValidasiDeposito.zrpt"));
    engine.setParameter(QStringLiteral("cKetValidasi"), text);
    ShowReportModally(owner, engine);
}
