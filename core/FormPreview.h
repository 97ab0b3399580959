#pragma once
// The print preview: the one window in which every report and printed
// document is shown before it goes to paper. It pages and zooms, prints on a
// chosen printer (range, page selection, copies), saves the pages as PDF,
// exports the report's data rows to a spreadsheet (XLSX or XML, up to three
// sheets) and mails the PDF when the setting MAIL_REPORT is "YA".
//
// A report screen uses it like this:
//
//   zrep::ReportEngine engine = PrepareReport("LapContoh.zrpt");   // core/ReportParams.h
//   engine.setParameter("cJudul", ...);
//   engine.addDataset("main", MyQLaporan);
//   auto* fr = Tfr_FormPreview::Obtain(chk_multi_window->isChecked());
//   fr->setWindowTitle("Print Preview - " + windowTitle());
//   fr->MyQTempExport2 = &MyQLaporan;          // what the export buttons write
//   PreviewExportTitle = periodText;            // third header line of the export
//   fr->bt_export_xls->hide(); fr->bt_export_xls2->show();   // where the screen says so
//   if (fr->RunReport(engine)) fr->ShowNonModal();           // or: ShowModalPreview() == 2 when printed
//
// For a second and third export sheet: point MyQTempExport2a / 2b at the
// queries, mark them with Tfr_template::setTag(query, 1) and set
// PreviewExportTitle2 / 3. The titles are taken when the report is handed
// over (RunReport / SetReport), so an older preview window keeps its own.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/report/PageView.h"
#include "platform/report/ReportEngine.h"
#include "platform/sheet/SheetExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

class Tfr_FormPreview : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_FormPreview(QWidget* parent = nullptr);
    ~Tfr_FormPreview() override;

    // The preview a report screen shows its report in: the open window named
    // "fr_FormPreview" unless `multiWindow`, else a new one (a Multi Window
    // preview bears another name and is never reused). fr_FormPreview is
    // the one created last.
    static Tfr_FormPreview* Obtain(bool multiWindow = false);

    // Hands over the pages (the first one is shown) and takes the export
    // titles from PreviewExportTitle, 2 and 3.
    void SetReport(zrep::ReportPages pages);
    // Renders the engine's report into the preview; a template or data fault
    // is shown as a warning and gives false.
    bool RunReport(const zrep::ReportEngine& engine);
    const zrep::ReportPages* Report() const;

    // Shows the preview maximised without waiting; it frees itself when closed.
    void ShowNonModal();
    // Shows it modally and gives its Tag (2 when the user printed); the
    // caller frees the form.
    int ShowModalPreview();

    // Takes a document screen's own print choices into the print panel:
    // the printer (when the list has it) and the copies; `openPanel` (the
    // screen's "Cetak Ke" is "Printer") opens the panel, ready to print;
    // otherwise the panel is shut.
    // Called after the report is in the preview.
    void PresetPrint(const QString& printerName, int copies, bool openPanel);

    // The report title: the caption after its first "-" and a blank (the
    // calling screen's caption), or the whole caption when it has no "-".
    QString ReportTitle() const;
    int PageCount() const;

    // Tool bar.
    QWidget* sPanel1 = nullptr;
    QToolButton* sb_save = nullptr;
    QPushButton* bt_export_xls = nullptr;
    QPushButton* bt_export_xlsx = nullptr;
    QPushButton* bt_export_xls2 = nullptr;
    QToolButton* sb_print = nullptr;
    QToolButton* sb_first = nullptr;
    QToolButton* sb_prev = nullptr;
    QToolButton* sb_next = nullptr;
    QToolButton* sb_last = nullptr;
    QLineEdit* halaman = nullptr;
    QLabel* jml_halaman = nullptr;
    QToolButton* sb_zoom_in = nullptr;
    QToolButton* sb_zoom_out = nullptr;
    QToolButton* sb_pw = nullptr;
    QToolButton* sb_fp = nullptr;
    QLineEdit* jml_zoom = nullptr;
    QPushButton* bt_close = nullptr;
    QCheckBox* chk_always_on_top = nullptr;
    QLabel* sLabel7 = nullptr;
    QLineEdit* email_to = nullptr;
    QPushButton* bt_email_now = nullptr;
    QPushButton* bt_setting_email = nullptr;

    // Print panel.
    QWidget* panel_print = nullptr;
    QComboBox* cb_printer = nullptr;
    QLineEdit* page_from = nullptr;
    QLineEdit* page_to = nullptr;
    QLineEdit* page_selection = nullptr;
    QLineEdit* page_copies = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_setup_printer = nullptr;
    QPushButton* bt_cancel = nullptr;

    // Page area.
    QScrollArea* ScrollBox1 = nullptr;
    zrep::PageView* RvRenderPreview1 = nullptr;

    // Export data sets: the preview's own queries on the main connection
    // until the caller points them at its own. A query that has gone (its
    // screen was closed) counts as an empty one.
    QPointer<zdb::SqlQuery> MyQTempExport2;
    QPointer<zdb::SqlQuery> MyQTempExport2a;
    QPointer<zdb::SqlQuery> MyQTempExport2b;

    // Close the preview after the first print (document screens).
    bool PreviewCloseAfterPrint = false;
    // A document whose number is used up only when it goes to paper (a
    // numbered letter): called before the pages are printed, it hands back
    // the pages to print instead (rendered with the number it took), or
    // nothing, which stops the print.
    std::function<std::optional<zrep::ReportPages>()> BeforePrint;

    // The rows the export buttons write for sheet 0, 1 or 2, held by the
    // preview itself: its export still works when the report screen that
    // filled it has closed (and its queries and work tables are gone). Set,
    // they take the place of MyQTempExport2, 2a and 2b; `title` is the
    // sheet's header line. Given before the report (SetReport), they belong
    // to it; a later report without rows of its own clears them.
    void SetExportRows(int sheet, zsheet::DataTable rows, const QString& title);
    void ClearExportRows();

    // The spreadsheet export of a layout print: a button on the tool bar
    // (hint "Export Data ke File Excel") that asks, proposes `fileName` in
    // the save dialog and writes the rows under the three header lines. The
    // preview keeps the job, so it works after the screen has closed.
    struct SheetExportJob {
        zsheet::DataTable rows;
        QString sheetTitle;
        QStringList headerLines;
        QString fileName;
        QString question = QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?");
        // Sheets written after the first (a second data set of the report).
        QVector<zsheet::SheetExport> moreSheets;
    };
    QToolButton* AddSheetExportButton(SheetExportJob job);
    QToolButton* btnExportExcel = nullptr;

public slots:
    void sb_firstClick();
    void sb_prevClick();
    void sb_nextClick();
    void sb_lastClick();
    void sb_zoom_inClick();
    void sb_zoom_outClick();
    void sb_fpClick();
    void sb_pwClick();
    void RvRenderPreview1ZoomChange();
    void sb_printClick();
    void bt_printClick();
    void bt_setup_printerClick();
    void bt_cancelClick();
    void sb_saveClick();
    void bt_export_xls2Click();
    void bt_export_xlsxClick();
    void bt_email_nowClick();
    void bt_setting_emailClick();
    void chk_always_on_topClick();
    void bt_closeClick();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;

private:
    friend class StayOnTopPause;
    void buildControls();
    void updatePageControls();
    void showPageAt(int page, bool scrollToBottom);
    bool previewKey(QKeyEvent* e);
    void setStayOnTop(bool on);
    void clearExtraExports();
    // The rows of an export query, fetched afresh; nullopt after a message.
    std::optional<zsheet::DataTable> exportRows(zdb::SqlQuery* query, bool required);
    QString standardSaveName(const QString& fileName, const QString& suffix) const;
    void fillScreen();
    // Writes the sheets as XLSX (or Excel XML), says so and opens the file.

    void runSheetExport(const SheetExportJob& job);

    std::shared_ptr<zrep::ReportPages> report_;
    std::optional<zsheet::DataTable> ownRows_[3];
    bool ownRowsForNextReport_ = false;
    // Buttons a read-only report had turned off, turned on again when another
    // report took the window (Obtain); off again if that report fails to render.
    QVector<QPointer<QWidget>> heldBack_;
    SheetExportJob sheetJob_;
    std::unique_ptr<QPrinter> printer_;
    zdb::SqlQuery* ownExport_[3] = {nullptr, nullptr, nullptr};
    QString exportTitle_[3];
};

// The preview created last.
inline QPointer<Tfr_FormPreview> fr_FormPreview;

// Header lines of the export sheets (period, office or other selection text),
// set by the report screen before it hands the report over.
inline QString PreviewExportTitle;
inline QString PreviewExportTitle2;
inline QString PreviewExportTitle3;

// The user-log key of a printed report.
inline const QString ReportPrintLogKey = QStringLiteral("Cetak Report ");

// The engine's report in a new preview captioned "Print Preview - " and the
// owner's caption, shown modally; the wait cursor the caller set, if any,
// is lifted while the preview shows.
void ShowReportModally(QWidget* owner, const zrep::ReportEngine& engine);
// The file an export is written to, asked with the given filter: an ".xls"
// name becomes ".xlsx" (there is no writer of the old binary format), a name
// without a known ending gets ".xlsx"; *xml tells whether the user chose an
// Excel XML spreadsheet. Empty when the user cancelled.
QString AskSheetFileName(QWidget* parent, const QString& name, const QString& filter, bool* xml);
// The name a save dialog proposes for a report's file: the report's title
// (without the characters a file name cannot hold) in the user's documents.
QString ProposedReportFileName(const QString& title, const QString& suffix);
// The sheets written to the file (XLSX, or Excel XML when xml), the outcome
// told to the user and the finished file opened.
void WriteSheetExport(const QString& file, const QVector<zsheet::SheetExport>& sheets, bool xml);
// A teller's validation line (the text of the validation report) shown so.
// Raises zrep::ReportError when the template cannot be read.
void PreviewValidation(QWidget* owner, const QString& text);
