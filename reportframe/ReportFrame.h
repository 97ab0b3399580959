#pragma once
// The report frame: every report screen is this one screen, configured.
//
// The frame builds the filter panel from a row of configuration (the office
// filter in one of its four shapes, the code-range filters, the dates and
// their companions), keeps each window's own filter state (what the window
// shows is what it applies), names and drops the window's work tables,
// reads the report's rows on the report replica when it can (on a worker
// thread, with the gauge, Esc to cancel, and the main server offered when
// the replica is down or behind), applies the print-count limit and the
// cash-close lock, and shows the rows through the report layer in the two
// output styles: the shared print preview ("Cetak", bt_cetak) and the
// layout print with its spreadsheet export ("Cetak2", bt_cetak2), beside the
// layout designer for entitled users and the simple export.
//
// Adding a report is a short configuration:
//   1. its rows: a query, or a view in db/routines/reports.sql that reads
//      the report date from @pv_per_tgl (see view_report_kre_nominatif);
//   2. its template in Report/<name>.zrpt (platform/report/ReportTemplate.h);
//   3. a row of configuration and a small class that turns the filters into
//      the statement:
//
//   const ReportConfig kLapContoh = [] {
//       ReportConfig c;
//       c.formName = "fr_LapContoh";  c.caption = "Laporan Contoh";
//       c.office = zreport::OfficeShape::D;
//       c.ranges = {{zreport::RangeKind::Produk}, {zreport::RangeKind::Marketing}};
//       c.dates = DateMode::Period;  c.tgl1Companion = true;
//       c.outputs = Output::SharedPreview | Output::SheetExport;
//       return c;
//   }();
//
//   class Tfr_LapContoh : public Tfr_ReportFrame {
//   public:
//       explicit Tfr_LapContoh(QWidget* parent = nullptr) : Tfr_ReportFrame(kLapContoh, parent) { FormCreate(); }
//   protected:
//       std::optional<ReportRun> gatherRun(Output) override {
//           const zreport::Fragment office = officeFragment(QStringLiteral("k.kode_kantor"));
//           const zreport::Fragment ranges = rangeFragments(QStringLiteral("k."));
//           auto rows = fetchRows(QStringLiteral("SELECT ... FROM %1.kredit k WHERE ... %2 %3")
//                                     .arg(DbName, office.condition, ranges.condition));
//           if (!rows) return std::nullopt;                    // cancelled or failed: said so
//           ReportRun run;
//           run.templateFile = QStringLiteral("LapContoh.zrpt");
//           run.rows = *rows;
//           run.description = office.description + ranges.description;
//           run.parameters.insert(QStringLiteral("cJudul"), run.description);
//           return run;
//       }
//   };
//
//   and its menu command: RegisterMenuCommand(ScreenMenuCommand<Tfr_LapContoh>("Mfr_LapContoh")).
//
// The frame gives a screen: officeFragment(), rangeFragments(), userScope(),
// fetchRows() (report replica, worker, gauge, cancel), runLong() (a long run
// on the main server), workTable(), and the controls by their given names.

#include "core/FormTemplate.h"
#include "core/FormPreview.h"
#include "core/WorkerRun.h"
#include "platform/db/SqlQuery.h"
#include "platform/report/ReportEngine.h"
#include "platform/sheet/DataTable.h"
#include "reportframe/ReportRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>


enum class DateMode { None, Single, Period };

// The outputs of a screen (a set of flags).
enum class Output : unsigned {
    None = 0,
    SharedPreview = 1,  // "Cetak": the shared print preview, export of the rows from it
    LayoutPrint = 2,    // "Cetak2": the layout print, with the export button on its preview
    Designer = 4,       // "Design": the layout designer for entitled users
    SheetExport = 8,    // the export button on the layout print's preview
    SimpleExport = 16,  // "Export": the rows straight into a spreadsheet
};
constexpr Output operator|(Output a, Output b) { return Output(unsigned(a) | unsigned(b)); }
constexpr bool has(Output set, Output one) { return (unsigned(set) & unsigned(one)) != 0; }

struct RangeSpec {
    zreport::RangeKind kind = zreport::RangeKind::Produk;
    bool multi = false;          // the multi-select product picker
    bool prefill = true;         // the picker's search box shows the current code
    bool describeCodes = true;   // the title names the codes (else only the word)
    // A ticked range without a code filters on the empty code (the loans
    // without one) instead of being refused; not for the product list.
    bool emptyCodes = false;
    // The screen's own picker instead of the search picker over the code
    // table: the code chosen and its name, nullopt when nothing was taken.
    std::optional<std::pair<QString, QString>> (*picker)(QWidget* owner) = nullptr;
    // The words before the codes in the title when the report words them
    // otherwise than the range's own (", Wilayah : " for ", Wilayah ").
    const char* descriptionLabel = nullptr;
};

struct WorkTableSpec {
    QString prefix;   // "MyT", "MyT2"
    // The column list of CREATE TABLE, between the parentheses; or "LIKE "
    // and a table of the main schema whose structure the work table copies.
    QString columns;
};

// One row of configuration: what differs between report screens.
struct ReportConfig {
    QString formName;  // component name, menu key and print-log key ("fr_LapNominatifKredit")
    QString caption;   // window title ("Laporan Nominatif Kredit")

    zreport::OfficeShape office = zreport::OfficeShape::None;
    // What "*" prints for a user outside entitledGroups.
    zreport::StarMeans star = zreport::StarMeans::WholeBank;
    // What the work area "*" of shapes A and B stands for.
    zreport::AreaStarMeans areaStar = zreport::AreaStarMeans::Branch;
    // Users who may choose beyond their own branch (with administrators).
    QString entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
    // False: the office lists show every office to every user.
    bool narrowOffices = true;
    zreport::BranchListRule branchList = zreport::BranchListRule::BranchRow;
    bool areaRule = false;             // a user with an area sees only his area's offices
    bool areaRuleForEntitled = true;   // ... also when he is entitled
    bool areaRuleStarOnly = false;     // ... only where he chooses "*" (UserScope::areaOnStarOnly)
    bool consolidationBox = true;      // shapes C and D
    // Shapes C and D: the box is shown disabled and unticked whatever the
    // office, and has no effect (an office then stands for itself alone).
    bool consolidationBoxInert = false;
    // Shape D: the box offered and ticked for every office but "*" (a cash
    // office's ticked box takes in its branch), not only for a branch's own
    // office.
    bool consolidateEveryOffice = false;
    // The all-offices row's name in the office lists ("Konsolidasi" or "Semua").
    QString allName = QStringLiteral("Konsolidasi");
    // Shape B without its work-area row: the report chooses a branch only
    // and opens on the user's branch (shape A the same without its
    // work-area combo). Shape D: cb_kantor lists "*" and the
    // branches, opens on the user's branch, changes only for an entitled
    // user, and a branch stands for its offices (no consolidation box).
    bool branchOnly = false;
    // Shape C as some screens have it: the names of the office's name edit
    // and of its picker button; the picker of the fixed "*" Konsolidasi row
    // (fr_TemplateMasterData3); opened by entitled users only (the others
    // keep their own office); listing the branches only, for every user.
    const char* officeNameName = "Deskripsi";
    const char* officeButtonName = "bt_SearchTransaksi";
    bool officeConsolidationPicker = false;
    // That picker's caption after "Data Master " and its name column's
    // title, where a screen words them otherwise ("Kode Kantor", "Nama Kantor").
    QString officePickerWhat = QStringLiteral("Kantor");
    QString officePickerNameTitle = QStringLiteral("Keterangan");
    bool officePickerEntitledOnly = false;
    bool officeBranchesOnly = false;
    // Shape C: the consolidation box follows the user's own office (offered
    // and ticked for it), and while ticked the office stands for every
    // office of its branch, a cash office's branch office included.
    bool consolidateOwnOffice = false;

    QVector<RangeSpec> ranges;

    DateMode dates = DateMode::None;
    bool tgl1Companion = false;  // tgl1Change: tgl2 follows to the end of tgl1's month
    // False: tgl1Change only moves the period limit; the end date the user
    // set stays where it is.
    bool tgl1MovesTgl2 = true;
    bool tgl2Companion = false;  // tgl2Change: tgl2 moves to the end of its month
    bool tgl1Enabled = true;
    // The period with its start hidden: the report takes one date, tgl2.
    bool endDateOnly = false;
    // The date row's caption ("Tanggal" when empty).
    QString dateCaption;
    // tgl2 opens on the last day of the month before the business date.
    bool previousMonthEnd = false;
    // LIMIT_PERIODE_LAPORAN ("YA" unless set): tgl2 runs at most one month
    // past tgl1 (applied by the tgl1 companion).
    bool periodLimit = false;

    Output outputs = Output::SharedPreview;
    // Button names and captions as the screen has them.
    const char* printName = "bt_cetak";
    const char* layoutPrintName = "bt_cetak2";
    QString layoutPrintCaption = QStringLiteral("Cetak2");
    const char* designerName = "bt_design";
    const char* exitName = "bt_keluar";
    QString exitCaption = QStringLiteral("Keluar");
    QString designerCaption = QStringLiteral("Design");
    // Who sees the designer (and the layout print when layoutPrintEntitledOnly);
    // "*": every user.
    QString designerGroups = QStringLiteral("IT");
    // Administrators see the designer whatever their group, unless the
    // screen keeps it to its groups alone.
    bool designerForAdmins = true;
    bool layoutPrintEntitledOnly = false;
    // The designer first gathers the rows as the layout print does (after
    // the same filters and dialogs), for a layout that needs its data to
    // be drawn; otherwise it shows the last print's rows, if any.
    bool designerGathers = false;
    // The layout print's export file name: prefix + stamp (ddMMyyyyhhmmss) + "." + exportExtension.
    QString exportPrefix;
    bool exportStampNow = false;  // the current date and time; else the business date
    QString exportExtension = QStringLiteral("xls");
    // The shared preview gets the layout print's "Export Data ke File Excel"
    // button too (under the name above).
    bool previewSheetExport = false;
    QString simpleExportTitle;    // the simple export's title line
    // The layout print's export writes what its template prints, as the
    // shared preview's does (else every field under its name).
    bool layoutExportAsPrinted = false;

    bool printLimit = false;      // MAX_LIMIT_LAPORAN prints per form, key, office, user and period
    bool cashCloseLock = false;   // LOCK_LAP_PASTDUE, TGL_TUTUP_KAS, JAM_TUTUP_KAS
    bool previewModal = false;    // the shared preview waits until it is closed
    // The shared preview's MyQTempExport2 holds the printed rows as read
    // (shownRows()), for a caller that reads them back from the preview;
    // the preview's export still writes them as printed.
    bool previewRowsQuery = false;
    // The layout print's preview too (a list opened modally, whose
    // windows beside it would take no input until it is closed).
    bool layoutPreviewModal = false;

    QVector<WorkTableSpec> workTables;
    // The report rows are read on the report replica (MyConReport) when one
    // is configured and up to date; the main server otherwise.
    bool readOnReplica = true;
    // The nominative listings' snapshot switch "Gunakan Data Arsip"
    // (flg_test) and the setting that decides with it; none when empty.
    QString snapshotSetting;
    bool snapshotTicked = false;
    // A long build: the duration label lb_durasi, and Esc while it runs
    // asks "Batalkan Proses ?" (the run waits at its next row for the answer).
    bool longBuild = false;
    // Esc while a print runs asks "Batalkan Proses ?" as on a long build,
    // without the duration label.
    bool escAsks = false;
    // A print without rows still shows its (empty) preview, as a list
    // printed as it stands does.
    bool printEmpty = false;
    // "Maaf, Tidak ada data !" unless a screen says otherwise.
    QString noDataText = QStringLiteral("Maaf, Tidak ada data !");
    int noDataKind = 2;
};

// A column of a spreadsheet export as the report prints it.
struct ExportColumn {
    QString column;
    QString caption;     // the heading the export shows
    bool total = false;  // summed on the export's last row, as the print's summary sums it
    // Not empty: the cell is this expression's text on the row (a printed
    // field that joins or words columns, such as an account number with its
    // alternative number); `column` then names no column of the rows.
    zrep::Expression printed = {};
};

namespace zreport {
// The rows as the export shows them: the given columns in their order under
// their captions, and, when any is totalled, a last line with the sums and
// "Jumlah" in the text column before the first of them.
zsheet::DataTable captionedExportRows(const zsheet::DataTable& rows, const QVector<ExportColumn>& columns);
// The rows, every column kept in its order, each column the template prints
// under the heading printed above it (where no caption is given yet), the
// others under `captions` by column name where given.
zsheet::DataTable headedAsPrinted(const zrep::ReportTemplate& layout, zsheet::DataTable rows,
                                  const QHash<QString, QString>& captions = {});
// The columns a template prints of `rows`: each detail field that shows a
// column as it stands, left to right, under the heading printed above it,
// totalled where the summary sums it; a field that joins or words columns
// is the text it prints (one number shown formatted is that number). Empty
// when no field has a heading.
QVector<ExportColumn> templateExportColumns(const zrep::ReportTemplate& layout, const zsheet::DataTable& rows);
}  // namespace zreport

// What a print hands to the output: the rows, the template and its texts.
struct ReportRun {
    QString templateFile;                   // in Report/
    QString dataset = QStringLiteral("main");  // the detail band's data set
    zsheet::DataTable rows;                 // also the export's first sheet
    // The export's first sheet when it is not the printed rows (an export
    // table written apart, with its own codes).
    std::optional<zsheet::DataTable> exportRows;
    // Further data sets (read as name.column), and reports appended after
    // the first one (a recap page): template file and its data set.
    QVector<QPair<QString, zsheet::DataTable>> moreDatasets;
    QVector<QPair<QString, QString>> appended;  // template file, data set name
    QHash<QString, QVariant> parameters;    // cJudul, cPeriode, ...
    QHash<QString, QString> memos;          // named labels: MemoCPeriode, ...
    QString description;                    // the filter description (export header)
    // Second and third export sheets: rows and header line.
    QVector<QPair<zsheet::DataTable, QString>> moreSheets;
    // The layout print's export's sheets after the first: rows and header
    // line; each named after the first sheet with "_2", "_3" ... behind.
    QVector<QPair<zsheet::DataTable, QString>> layoutSheets;
    // The layout preview's export question when a report words it its own way.
    QString sheetExportQuestion;
    // Headings of the export's columns that the template does not print.
    QHash<QString, QString> exportCaptions;
    // A numbered document (a certificate): shown in the shared preview with
    // the proposed number in `numberParameter` (read, not used), it takes
    // its number with `takeNumber` only as it goes to paper, once per
    // preview; the export and the preview take none. Empty: no number.
    QString numberParameter;
    std::function<std::optional<QString>()> takeNumber;
};

// The key of the print-count limit.
struct PrintKey {
    QString keyNo;
    QString office;
    QDate start, end;
    QStringList filterLines;  // "Name=Value" lines of the authorisation request
};

class Tfr_ReportFrame : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_ReportFrame(const ReportConfig& config, QWidget* parent = nullptr);
    ~Tfr_ReportFrame() override;

    const ReportConfig& config() const { return config_; }

    // A step of C++ among a print's statements (figures no SQL gives,
    // written into the session TEMPORARY tables the later statements read),
    // run on their connection; it checks `cancelled` at its batch boundaries.
    using StepWork = std::function<void(zdb::SqlConnection&, WorkProgress&, const std::function<bool()>& cancelled)>;

    // Office filter, shape A.
    QComboBox* cb_cabang = nullptr;
    QComboBox* cb_area_kerja = nullptr;
    // Shape B.
    QLineEdit* kodecabang = nullptr;
    QLineEdit* DeskripsiCabang = nullptr;
    QPushButton* bt_SearchCabang = nullptr;
    QLineEdit* kodearea = nullptr;
    QLineEdit* DeskripsiArea = nullptr;
    QPushButton* bt_SearchKodeArea = nullptr;
    // Shape C.
    QLineEdit* kodekantor = nullptr;
    QLineEdit* Deskripsi = nullptr;
    QPushButton* bt_SearchTransaksi = nullptr;
    // Shape D.
    QComboBox* cb_kantor = nullptr;
    // Shapes C and D.
    QCheckBox* flg_konsolidasi = nullptr;
    // The office lists of this window.
    zdb::SqlQuery MyQKodeCabang;
    zdb::SqlQuery MyQKodeAreaKerja;
    zdb::SqlQuery MyQLapKodeKantor;

    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;

    // One per configured range; found by kind.
    struct RangeControls {
        RangeSpec spec;
        QCheckBox* check = nullptr;
        QLineEdit* edit1 = nullptr;
        QLineEdit* edit2 = nullptr;
        QPushButton* button1 = nullptr;
        QPushButton* button2 = nullptr;
        zreport::RangeState state;
    };
    RangeControls* range(zreport::RangeKind kind);

    QCheckBox* chk_multi_window = nullptr;
    QCheckBox* flg_test = nullptr;      // the snapshot switch (snapshotSetting)
    QLabel* lb_durasi = nullptr;        // longBuild screens
    QTimer* Timer1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QLabel* lbl_sumber_data = nullptr;  // where the last rows were read
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_cetak2 = nullptr;
    QPushButton* bt_design = nullptr;
    QPushButton* bt_export = nullptr;
    QPushButton* bt_keluar = nullptr;

    // The window's work tables (schema-qualified), in the order configured.
    QString workTable(int i = 0) const { return workTables_.value(i); }

    // The filters as this window shows them.
    zreport::OfficeChoice officeChoice() const;
    zreport::UserScope userScope() const { return user_; }
    zreport::Fragment officeFragment(const QString& column, const QDate& officesOpenedBy = {}) const;
    zreport::Fragment rangeFragments(const QString& alias) const;

    // The preview the last print of this window showed (null once closed).
    Tfr_FormPreview* lastPreview() const { return lastPreview_; }
    // True while a print is running.
    bool running() const { return running_; }
    // True when the last print stopped at "no rows" (its message shown).
    bool lastPrintFoundNoRows() const { return noRows_; }
    // Asks a running print to stop (what Esc does).
    void requestCancel();
    // A long build's row boundary: waits while the cancel question is open;
    // true when the build is to stop.
    static bool stopAtRow(const std::atomic<bool>& hold, const std::atomic<bool>& cancel);

    // The rows of the last print (the designer shows them).
    const std::optional<ReportRun>& lastRun() const { return lastRun_; }
    // The export's first sheet of a print as its template prints it: the
    // export rows (or the printed rows) under the template's headings; for
    // the shared preview's rows without export rows, the columns the
    // template prints, as it prints them.
    enum class ExportOf { SharedPreview, LayoutPrint, SimpleExport };
    zsheet::DataTable exportAsPrinted(const ReportRun& run, ExportOf of) const;
    // The rows the last shared preview showed, as read (previewRowsQuery
    // screens; closed otherwise): what that preview's MyQTempExport2 reads.
    const zdb::SqlQuery& shownRows() const { return shownRows_; }
    // The report of the last print's first template (for a PDF of it).
    const std::optional<zrep::ReportEngine>& lastReport() const { return lastReport_; }

public slots:
    void bt_cetakClick();
    void bt_cetak2Click();
    void bt_designClick();
    void bt_exportClick();
    void bt_keluarClick();
    void cb_cabangClick();
    void cb_kantorClick();
    void bt_SearchCabangClick();
    void bt_SearchKodeAreaClick();
    void bt_SearchTransaksiClick();
    void tgl1Change();
    void tgl2Change();
    void RefreshKodeCabang();
    void RefreshKodeArea();
    void RefreshKodeKantor();
    void Timer1Timer();

protected:
    // Creation: formats, office lists set to the user's office, dates to the
    // business date, work tables. Screens call it last in their constructor.
    void FormCreate() override;
    // The close step: work tables dropped, lists closed; runs once, however
    // the window closes.
    void FormClose();

    // The screen's own part of a print: read its choices, ask its dialogs,
    // read its rows. nullopt stops the print (a message, if any, was shown).
    virtual std::optional<ReportRun> gatherRun(Output output) = 0;
    // A screen's own checks before the print-count limit (false stops the
    // print; it showed its message), and its last word on the preview a
    // print showed.
    virtual bool beforePrint(Output) { return true; }
    virtual void previewShown(Output, Tfr_FormPreview&) {}
    // After the office picker of shape C closed (`chosen`: a row was taken).
    virtual void officePicked(bool /*chosen*/) {}
public:
    // The template the designer opens (the one the print would use).
    virtual QString designerTemplate() const { return QString(); }

protected:
    // The print-count key (printLimit screens).
    virtual PrintKey printKey() const;
    // The end date the cash-close lock checks (tgl2 by default).
    virtual QDate cashCloseEndDate() const;

    // Reads the rows of `sql` (one round trip: it may set variables first) on
    // the report replica, or on the main server when the screen reads there,
    // no replica is configured, or the user took the main server after the
    // replica was found down or behind. Runs on a worker thread while the
    // gauge counts rows; Esc cancels. nullopt after a cancel, a refusal or an
    // error, each said to the user.
    std::optional<zsheet::DataTable> fetchRows(const QString& sql) { return fetch(sql, false); }
    // The same on the main server (rows of the window's own work tables).
    std::optional<zsheet::DataTable> fetchRowsOnMain(const QString& sql) { return fetch(sql, true); }
    // Statements run in order on one connection chosen as for fetchRows
    // (so a session TEMPORARY table one fills, the next reads), on a worker
    // with the gauge and Esc: a statement with a name gives a data set of
    // that name, one without runs for its effect. nullopt after a cancel,
    // a refusal or an error, each said to the user.
    using NamedRows = QVector<QPair<QString, zsheet::DataTable>>;
    std::optional<NamedRows> fetchSteps(const QVector<QPair<QString, QString>>& steps);
    struct FetchStep {
        QString name;
        QString sql;
        StepWork work;  // run in place of `sql` when set
    };
    std::optional<NamedRows> fetchSteps(const QVector<FetchStep>& steps);
    // A long run on the main server (a work table filled row by row) on a
    // worker thread with the gauge; `work` checks cancelled() at its steps.
    // False after a cancel or an error (said to the user).
    bool runLong(const WorkFunction& work);
    bool cancelled() const { return cancel_->load(); }
    std::shared_ptr<std::atomic<bool>> cancelFlag() const { return cancel_; }
    // Set while the cancel question of a long build waits for its answer.
    std::shared_ptr<std::atomic<bool>> holdFlag() const { return hold_; }
    // The snapshot choice read when the screen opened (snapshotSetting).
    const QString& snapshotChoice() const { return snapshotChoice_; }

    // Where the filter panel's own rows end: screens add their controls here.
    QGridLayout* filterGrid() const { return grid_; }
    int nextFilterRow() const { return grid_->rowCount(); }
    QHBoxLayout* buttonRow() const { return buttons_; }

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;

private:
    void buildControls();
    void buildOfficeControls(int& row);
    void buildRangeControls(int& row);
    void openOfficeLists();
    void fillCombo(QComboBox* combo, zdb::SqlQuery& list, const QString& keyField, const QString& textField);
    void rangeCheckClick(RangeControls& r);
    // The office picker over app_kode_kantor keyed by keyField (with "*" for
    // all); a taken row fills name and code. False when nothing was taken.
    bool pickOffice(const QString& keyField, const QString& where, QLineEdit* name, QLineEdit* code);
    // The picker of the fixed "*" Konsolidasi row over app_kode_kantor; a
    // taken row's code goes into kodekantor.
    bool pickConsolidationOffice(const QString& where);
    void rangePick(RangeControls& r, bool first);
    void createWorkTables();
    void print(Output output, QPushButton* pressed);
    // The checks, dialogs and gathering of a print, without showing it;
    // nothing when refused or cancelled (said to the user).
    std::optional<ReportRun> checkedRun(Output output);
    bool checkPrintLimit();
    // The print-count row of the print under way, once its rows are read.
    void writePendingPrintLog();
    bool checkCashCloseLock();
    void showRun(Output output, const ReportRun& run);
    // The connection the rows are read on (nullopt: the user stopped).
    std::optional<zdb::ConnectionSettings> readConnection(bool onMain);
    std::optional<zsheet::DataTable> fetch(const QString& sql, bool onMain);
    bool runOnWorker(const zdb::ConnectionSettings& settings, const WorkFunction& work, bool countRows);
    void setGauge(const WorkStep& s, bool countRows);
    void askCancel();

    ReportConfig config_;
    zreport::UserScope user_;
    QGridLayout* grid_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QVector<RangeControls> ranges_;
    QStringList workTables_;
    bool closed_ = false;
    bool running_ = false;
    bool noRows_ = false;
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> hold_ = std::make_shared<std::atomic<bool>>(false);
    QString snapshotChoice_;
    qint64 durationSeconds_ = 0;
    std::shared_ptr<std::atomic<qint64>> workerSession_ = std::make_shared<std::atomic<qint64>>(0);
    zdb::ConnectionSettings workerSettings_;
    QPointer<Tfr_FormPreview> lastPreview_;
    std::optional<ReportRun> lastRun_;
    std::optional<zrep::ReportEngine> lastReport_;
    zdb::SqlQuery shownRows_;
    std::optional<PrintKey> pendingPrintLog_;
};

// The quoting of values in a report statement (the main connection's).
QString ReportQuote(const QString& value);

// Whether the login user is one the designer of a screen so configured is
// for (and its layout print, when layoutPrintEntitledOnly): an
// administrator or a user of its designer groups.
bool DesignerEntitled(const ReportConfig& config);
