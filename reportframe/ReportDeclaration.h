#pragma once
// A report as data. Everything one report screen differs in is written down
// once, in a declaration, and the one screen Tfr_DeclaredReport reads it:
//
//   const ReportDeclaration& LapContoh()
//   {
//       static const ReportDeclaration d = [] {
//           ReportDeclaration d;
//           d.config.formName = QStringLiteral("fr_LapContoh");         // the frame's controls,
//           d.config.caption = QStringLiteral("Laporan Contoh");        // outputs, print limit,
//           d.config.office = zreport::OfficeShape::C;                  // cash-close lock ...
//           d.config.star = zreport::StarMeans::WholeBank;             // (ReportFrame.h)
//           d.config.dates = DateMode::Period;
//           d.title = QStringLiteral("Kode Kantor : {office}");
//           d.period = QStringLiteral("Per : {tgl2}");
//           d.officeColumn = QStringLiteral("a.kode_kantor");
//           d.steps = {{QStringLiteral("main"),
//                       QStringLiteral("SELECT a.no_nota, a.jml_nominal FROM {DbName}.catrans a "
//                                      "WHERE a.tgl_trans <= :tgl2 {office} ORDER BY a.no_nota")}};
//           d.templateFile = QStringLiteral("RptLapContoh.zrpt");
//           d.columns = {{QStringLiteral("no_nota"), QStringLiteral("No Nota")},
//                        {QStringLiteral("jml_nominal"), QStringLiteral("Nominal"), true}};
//           return d;
//       }();
//       return d;
//   }
//
// Statements: the steps run in order on one connection (the report replica
// when it is up and current, else the main server as the user agrees), so
// a step may fill a session TEMPORARY table that the next one reads. A step
// named "main" gives the printed rows; another name gives a data set the
// template reads as name.column; a step without a name runs for its effect.
// In a step's text (see zreport::bindStatement):
//   :tgl1 :tgl2          the dates, :kode_kantor the office chosen ("*": all),
//   :user                the login user, :today the business date,
//   :<input>             an extra input's value (ReportInput::name),
//   :<setting>           a setting's value (ReportSetting::name);
//   {DbName} {DbReport} {DbTemp} {DbApolo}   the session's schemas;
//   {office}             the office scope's condition on officeColumn (" AND ...");
//   {branchOffices}      the offices of the chosen office's branch on officeColumn
//                        (shapes A and B where the work area only names itself);
//   {ranges}             the code ranges' conditions on rangeAlias;
//   {office:<column>}    the office scope's condition on another column (a
//                        statement whose tables are aliased otherwise),
//   {ranges:<alias>}     the code ranges' conditions on another alias;
//   {<fragment>}         a text the declaration's C++ writes (`fragments`).
// Values go in through the connection-safe quoting; conditions only from
// the frame's own fragments. A report never reads an office widget.
//
// Title and period wording ({office}, {area}, {officeScope}, {officeWords},
// {ranges}, {tgl1}, {tgl2}, {tgl1Short}, {tgl2Short}, {today}, {user}, {company},
// {city}, {officeCode}, {officeName} (the office field's name, shape C), {consolidatedWords}, {starArea},
// {userUpper}, {bankNow} (the bank's day written out and its time, one
// reading), {userOfficeName} (the login office's name), {headOfficeName}
// (the name of the office APP_KODE_KANTOR names), {companyAddress} (the
// bank's street, city, telephone and fax), {userId}, {userFullNameUpper}
// (the login user's full name in capitals), {machineTime} (the
// workstation's time of day), {param:<key>} (a value of the parameter
// table), {input:<name>}, {words:<name>}, {shown:<name>}, {shownUpper:<name>},
// {given:<name>}, {setting:<section>:<key>}) become cJudul / MemoCJudul and
// cPeriode / MemoCPeriode; the frame sets the other standard parameters and
// memos, and a declaration's further parameters are worded the same way.
//
// A figure no SQL can give (a roll-up of the chart with its eliminations,
// say) is the declaration's `compute`: C++ that fills the window's work
// tables ({workTable}, {workTable2} ...) on a worker before the statements
// run, and hands the statements further bound values and schema names.
// Figures written loan by loan into session TEMPORARY tables are a step's
// `work` instead: C++ run in the step's place on the statements' own
// connection (the report replica's), so the steps after it read its rows.

#include "reportframe/ReportFrame.h"

#include <QSpinBox>
#include <QStringList>
#include <QVector>

#include <any>
#include <functional>
#include <memory>

struct ReportRequest;
class Tfr_DeclaredReport;

// A text bound as a step's statement is ({office:kr.kode_kantor}, :tgl2 ...);
// nullopt names nothing the frame knows.
using ReportBinder = std::function<std::optional<QString>(const QString& text)>;
// A step of C++: called on the UI thread when the print's statements are
// bound (it may read the settings there); the work it returns runs in the
// step's place on the statements' connection. No work: nothing to run.
using ReportStepWork = std::function<Tfr_ReportFrame::StepWork(const ReportRequest&, const ReportBinder&)>;

struct ReportStep {
    QString name;  // "main", a data set name, or empty (run for its effect)
    QString sql;
    // The output this step belongs to (Output::None: every output), so
    // that two outputs may read their rows each by its own rule.
    Output output = Output::None;
    // The step's first row gives report parameters, one per column (the
    // column's name is the parameter's); its rows are no data set.
    bool parameters = false;
    // A check before the rows: when the step gives no row or a first value
    // of 0, the print stops with this warning (and prints nothing). Its rows
    // are not a data set of the template. "{<column>}" in it is that column
    // of the step's first row (the account that stopped a build, say).
    QString refusal = {};
    // The layout print's named labels: the step's first row gives one memo
    // per column (the column's name is the memo's); its rows are no data set.
    bool memos = false;
    // A check that names what failed: a first row stops the print with its
    // first column as the warning, no row lets it go on. Its rows are no
    // data set.
    bool failure = false;
    // Set: the step is this C++ (`sql` unused).
    ReportStepWork work = {};
};

// A check before a print of a code the screen's own field holds: a blank
// field passes; else the statement (bound as a step, the field's text as
// :<field>, on the main server) must give a first value other than 0, or
// the print stops with the warning ("{caption}": the field's tool tip) and
// the field takes the focus.
struct ReportCheck {
    QString field;  // the QLineEdit's object name
    QString sql;
    QString warning;
};

// An input of the filter panel besides the frame's own.
struct ReportInput {
    enum class Kind { Text, Check, Choice, Number, Date };
    Kind kind = Kind::Text;
    QString name;      // the control's object name and the statement's :name
    QString caption;
    // Choice: the texts shown; the value is the same-index entry of `values`
    // (the shown text when `values` is empty). Check: "1" or "0".
    QStringList choices;
    QStringList values;
    // Choice: a list kept in the database, read on the main server when the
    // screen opens and put after `choices`: each row's first column the
    // value, its second the text shown ({DbName} the main schema).
    QString choicesSql;
    QString defaultValue;
    // The words a non-blank value (a ticked box) adds where the title or
    // period says {words:<name>}; "{value}" in them is the value, "{shown}"
    // the text shown (", No Bukti : {value}").
    QString words = {};
    // A value that stands for every row ("*"): like a blank one it adds no
    // words.
    QString allValue = {};
    // Date: the check input (its name) that switches the date on; while it
    // is unticked the date is disabled and its value is empty. The value is
    // yyyy-MM-dd, the text shown the long date; the box opens on the
    // business date.
    QString enabledBy = {};
    // Number: the whole numbers the box takes.
    int minimum = 0;
    int maximum = 99;
    // Choice: the words each item adds where the title says
    // {words:<name>} (same index as `choices`; an empty entry adds none),
    // in place of `words`.
    QStringList choiceWords = {};
};

// A choice whose values are the items' positions ("0", "1", ...), opening
// on the first item; `words` as ReportInput::choiceWords.
ReportInput ChoiceInput(const char* name, const char* caption, const QStringList& choices, const QStringList& words = {});

// A setting of the parameter table (or of the workstation's settings file)
// a statement reads as :name, bound as a
// value like an input (an amount setting as a number, blank or unreadable
// text as 0).
struct ReportSetting {
    QString name;
    QString key;
    QString defaultValue;
    bool amount = false;
    // A group of the workstation's settings file instead of the parameter
    // table ("APP").
    QString fileGroup = {};
};

// What a print asks of a declaration's own C++: the filters as the print
// took them when it started.
struct ReportRequest {
    QString office;  // the office chosen ("*": all offices)
    QDate tgl1, tgl2;
    QHash<QString, QString> inputs;  // the extra inputs' values
    QStringList workTables;          // the window's work tables, schema-qualified
    QString dbName;
    QHash<QString, QString> given;   // the screen's own values (Tfr_DeclaredReport::setGivenValue)
};

// What the C++ hands back for the statements and the template.
struct ReportFigures {
    QHash<QString, QString> values;       // further :name values (bound as the others)
    QHash<QString, QString> identifiers;  // further {name} schema names, quoted by the C++
    QHash<QString, QVariant> parameters;  // further template parameters
    std::any detail;                      // what the screen may read (figuresComputed)
};

// Called on the UI thread when a print starts (it may read the settings
// there); the work it returns runs on a worker connection to the main
// server, where the window's work tables are, with the gauge and Esc, and
// fills the figures.
using ReportCompute = std::function<WorkFunction(const ReportRequest&, std::shared_ptr<ReportFigures>)>;

// A text of the declaration that follows the filters, read when a print
// starts.
using ReportChoice = std::function<QString(const ReportRequest&)>;

// The template of a print: by the filters it was read with, the parameters
// its steps gave (a loan's type read with its rows) and whether it is the
// layout print (also what the designer opens). Empty: the declared one.
using TemplateChoice =
    std::function<QString(const ReportRequest&, const QHash<QString, QVariant>& parameters, bool layout)>;

// A numbered document: its number is drawn when the paper print happens,
// never on the preview or the export, so a preview closed unprinted uses no
// number and two prints never share one.
struct ReportNumber {
    QString parameter;  // the template parameter the number goes into ("cNomor")
    // The number the preview shows: read, not used.
    std::function<QString(const ReportRequest&)> proposed;
    // The number for paper, taken (and registered where the document keeps
    // them) as the first print from the preview goes to paper; nothing
    // after telling the user why, which stops that print.
    std::function<std::optional<QString>(const ReportRequest&)> take;
};

struct ReportDeclaration {
    ReportConfig config;
    QString title;   // cJudul
    QString period;  // cPeriode
    QString layoutPeriod;  // the layout print's, when it words the period otherwise
    QString officeColumn;  // "{office}" limits this column
    QString rangeAlias;    // "{ranges}" applies to this alias ("k.")
    // The date pickers when the screen opens: tgl1 on the first of the
    // business date's month (else the business date); tgl2 the business date.
    bool tgl1MonthStart = false;
    // tgl2 opens on the last day of tgl1's month.
    bool tgl2MonthEnd = false;
    // "Multi Window" ticked when the screen opens (each print its own preview).
    bool multiWindowTicked = false;
    // "*" in {office} and {branchOffices} lists only the offices opened by
    // tgl2 (for a user whom the area rule does not hold).
    bool starOfficesOpenedByTgl2 = false;
    // Where the wording says {officeWords}: these words after a single
    // office, nothing after "*" (", Konsolidasi").
    QString officeWords;
    // Where the wording says {consolidatedWords}: these words while the
    // consolidation box is ticked (", Konsolidasi").
    QString consolidatedWords;
    // ({starArea} is ", Area : <area>" while the office is "*" and the
    // area rule holds the user to his area's offices; nothing otherwise.)
    // The whole bank (the office chosen "*") worded otherwise: its title
    // (cJudul, MemoCJudul, and the export's title where none is declared),
    // worded as the title; empty: the declared title. A title that names
    // only the filters, say, for a list of every branch.
    QString starTitle;
    // Parameters worded otherwise for the whole bank, by name, in place of
    // the declared ones (an office name the layout leaves blank).
    QVector<QPair<QString, QString>> starParameters;
    // Further names of every memo: each memo is set again under its name
    // and each suffix (a recap page that reads MemoCJudul as MemoCJudul2).
    QStringList memoSuffixes;
    // Every memo is a template parameter too, under each of its names
    // (layouts that read the texts either way).
    bool memosAsParameters = false;
    // The standard parameters of the user, the bank and the footer
    // (cNamaUser, NamaPT, AlamatPT1, cKota, cTglIndo, cFooter) are the
    // print's own parameters too, from the same reading as its memos.
    bool standardParameters = false;
    // Texts the declaration's C++ reads as a print starts (captions the
    // settings keep), by name: each is a parameter under its name and a
    // memo under "Memo" + its name, set after every other.
    std::function<QHash<QString, QString>(const ReportRequest&)> captions;
    // Text fields of the screen's own (object names) whose text, trimmed, a
    // print binds as :name and words as {given:name}, read as it starts.
    QStringList givenTexts;
    QVector<ReportInput> inputs;
    QVector<ReportSetting> settings;
    // Checked in order before the print-count limit and the print's
    // dialogs; the first that fails speaks.
    QVector<ReportCheck> checks;
    // The screen's own check, after those, where looking the code up does
    // more than count rows (the code's name filled in for the workbook's
    // title, a server fault said, the focus left where it is); also run by
    // the screen's own buttons that gather a print (through beforePrint).
    // False stops the print; the check said why.
    std::function<bool(Tfr_DeclaredReport&)> screenCheck;
    // The balance range asked at each print before the rows are read (the
    // amount range dialog, under this window title); its bounds bind as
    // :saldo1 and :saldo2. A cancelled dialog prints nothing and says
    // nothing. Empty: not asked.
    QString balanceRangeTitle;
    // The first bound the dialog opens on (empty: the dialog's own); when
    // set, balanceRangeStartFor gives it by the filters instead.
    QString balanceRangeStart;
    ReportChoice balanceRangeStartFor;
    QVector<ReportStep> steps;
    QString templateFile;
    // Templates printed after the first, each with the data set (a step's
    // name) it reads: a schedule's pages after a history's, a recap page.
    QVector<QPair<QString, QString>> appended;
    // The layout print's reports after the first, in place of those.
    QVector<QPair<QString, QString>> layoutAppended;
    // A report after the first prints only when its data set has rows (no
    // certificate page without a certificate).
    bool appendedOnlyWithRows = false;
    // Steps whose rows are the shared preview export's further sheets, each
    // under the export title (they stay data sets of the template).
    QStringList sheetSteps;
    // Their title line, worded as the title (empty: the export's title).
    QString sheetTitle;
    // Steps whose rows are the layout print's export's further sheets (after
    // the printed rows), each under the export title; they stay data sets
    // of the template.
    QStringList layoutSheetSteps;
    QString dataset = QStringLiteral("main");  // the detail band's data set name in the template
    // The template chosen at each print, in place of templateFile (and of
    // layoutTemplateFile for the layout print); the designer asks it with
    // the window's filters and the parameters of the last print.
    TemplateChoice templateFor;
    // The layout print's own template and data set (also the designer's),
    // when it is not the one above.
    QString layoutTemplateFile;
    QString layoutDataset;
    // The print-count key (printLimit screens): the key is the shown text of
    // this input, the authorisation request's lines are worded like the
    // title ({officeCode} the office chosen, {shown:<name>} an input's
    // shown text). Empty: the frame's key.
    QString printKeyInput;
    QStringList printKeyLines;
    // The print-count key by the screen's own values (a list that counts
    // every print of an office whatever the day), in place of the above.
    std::function<PrintKey(const ReportRequest&)> printKeyFor;
    // tgl2 may not pass the business date.
    bool endByBusinessDate = false;
    // Layout memos the layout print sets otherwise than the standard ones
    // (worded like the title; {company} is the bank's name).
    QHash<QString, QString> layoutMemos;
    // Memos every print sets besides the standard ones (worded like the
    // title), before the layout print's and the steps' own.
    QHash<QString, QString> memos;
    QVector<ExportColumn> columns;  // empty: the rows as read
    // The shared preview export's question by the template printed, where
    // a layout asks otherwise than the frame (empty: the frame's).
    QHash<QString, QString> exportQuestions;
    // The step whose rows are the export's first sheet instead of the
    // printed ones (its own columns, rows the print leaves out).
    QString exportStep;
    // The export's header line (the title when empty).
    QString exportTitle;
    // The export has no header line at all.
    bool exportUntitled = false;
    // The headings of export columns the template does not print (the
    // printed ones take the headings printed above them), by column name.
    QHash<QString, QString> exportCaptions;
    // Parameters besides cJudul and cPeriode, or in place of the standard
    // ones: name and wording ({city} and {today} are the bank's city and the
    // business date written out).
    QVector<QPair<QString, QString>> parameters;
    ReportCompute compute;
    // Texts of SQL the declaration's C++ writes from the filters as the
    // print took them (an ORDER BY of a fixed list, a condition of a choice,
    // a statement of one of two paths), by name: {name} in a step. Values in
    // them are quoted by the C++ (ReportQuote); their own {…} and :names are
    // bound as a step's (an office condition is {office:<column>}, never
    // written by the C++).
    std::function<QHash<QString, QString>(const ReportRequest&)> fragments;
    // Set (`take`): the document is numbered as ReportNumber says.
    ReportNumber number;
};

// The print of a screen that is not a report (a list whose print is one
// button): the declaration's print path (rows, template, preview and its
// messages) run for `owner`, with the values the screen gives as :name and
// {given:name}. Output::Designer opens the layout designer on the template
// the layout print uses, as a report's "Design" does (with the rows the
// print would read when the declaration's designerGathers is set), for the
// users DesignerEntitled lets in. False when the print found no rows (its
// message shown), so that a screen can keep what the user typed.
bool PrintDeclared(QWidget* owner, const ReportDeclaration& declaration, const QHash<QString, QString>& given,
                   Output output = Output::SharedPreview);

// The "Design" button of a screen that prints through PrintDeclared, as a
// report has it: the name and caption of the declaration's designerName and
// designerCaption, shown only when the declaration has the designer and the
// login user is entitled to it. The screen connects its click to
// PrintDeclared(..., Output::Designer) with its print's values.
QPushButton* DeclaredDesignerButton(QWidget* owner, const ReportDeclaration& declaration);

// The footer of the accounting statements, worded as the title: the
// bank's city (APP_KOTA_LEMBAGA), day and time, the user's office and name.
inline QString StatementFooterWording()
{
    return QStringLiteral("{param:APP_KOTA_LEMBAGA}, {bankNow}, {userOfficeName}, {userUpper}");
}

// The requesting-user choice of the request reports ("cb_user_id"): "*"
// for every user, then each user of the user table as "NAME - id".
ReportInput RequestingUserInput();

// The office that booked a transaction ("cb_kantor_user", "Kode Kantor
// User"): "*" for every office, then each office as its code, " - " and
// its name.
ReportInput BookingOfficeInput();

class Tfr_DeclaredReport : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_DeclaredReport(const ReportDeclaration& declaration, QWidget* parent = nullptr);

    const ReportDeclaration& declaration() const { return declaration_; }
    QString designerTemplate() const override;
    // The value of an extra input as the statements get it.
    QString inputValue(const QString& name) const;
    // An extra input's control (its object name).
    QWidget* input(const QString& name) const { return inputs_.value(name); }
    // A value the screen's opener hands it (a partner kind, an account):
    // bound as :name, worded as {given:name}.
    void setGivenValue(const QString& name, const QString& value) { given_.insert(name, value); }

    // The statements of the current filters, bound; nullopt with the
    // unknown name (a fault of the declaration) in `fault`.
    std::optional<QVector<ReportStep>> boundSteps(QString* fault = nullptr, Output output = Output::SharedPreview) const;
    // A statement of the screen's own (an extra button's) bound as the
    // steps are: the same values, office scope and ranges.
    std::optional<QString> boundStatement(const QString& sql, QString* fault = nullptr) const;
    // A pattern worded as the title is.
    QString wording(const QString& pattern) const;

    // The account-number input `name` as the one-account reports have it:
    // at most 25 characters, typed in upper case, with a picker button of
    // that object name ("...") beside it, which is returned.
    QPushButton* accountWithPicker(const QString& name, const char* pickerName);

    // The figures of the last print's compute (null before one, or after
    // one that failed).
    const ReportFigures* lastFigures() const { return figures_.get(); }

protected:
    // The partner bank's bulk-transfer sheet ("Template MCM") of the
    // screen's selection: the lines are columns A to AR of `detailView`
    // under `where` (bound as a step), read with their amount column
    // `amount` in one read; the header row of `headerView` comes first,
    // reading the period's end, the number of lines and their total (each
    // line rounded half up to `lineDecimals` when `roundEachLine`, as the
    // detail view writes it, so that the total is the sum of the lines as
    // written; else the total rounded once to whole rupiah) from the
    // session's variables set in the same round trip. Asked first, written where the user chooses under the bank's
    // name, the screen's title and `title`; nothing when no line is chosen.
    struct BulkTransferSheet {
        QString detailView;
        QString headerView;
        QString amount;
        QString where;
        bool roundEachLine = false;
        QString filePrefix;  // the proposed file name before its stamp
        QString sheetName;
        QString title;
        int lineDecimals = 0;  // 0 to 2, with roundEachLine
    };
    void writeBulkTransferSheet(const BulkTransferSheet& sheet);

    std::optional<ReportRun> gatherRun(Output output) override;
    // The declared checks; a screen with checks of its own calls this first.
    bool beforePrint(Output output) override;
    PrintKey printKey() const override;
    // After the compute of a print, before its statements run.
    virtual void figuresComputed(const ReportRequest&, const ReportFigures&) {}
    ReportRequest request() const;

private:
    std::optional<QString> bindText(const QString& text, QString* fault, bool withFragments) const;
    // An input's text as the user sees it (a choice's shown item).
    QString shownText(const QString& name) const;
    bool runCompute();
    zsheet::DataTable exportRows(const zsheet::DataTable& rows) const;

    void readChoices();

    const ReportDeclaration& declaration_;
    QHash<QString, QWidget*> inputs_;
    // The bounds the balance range dialog gave for the print under way.
    Amount saldo1_, saldo2_;
    std::shared_ptr<ReportFigures> figures_;
    QHash<QString, QString> given_;
    // The template parameters of the last print (the designer's choice).
    QHash<QString, QVariant> printedParameters_;
    // The declaration's fragments of the print under way.
    QHash<QString, QString> fragments_;
};
