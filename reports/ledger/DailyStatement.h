#pragma once
// The daily balance sheet and the daily profit and loss on the report
// frame: one screen shape for both (office of a branch with its cash offices
// or "*" for the whole bank, a period, the account levels, "Cetak Saldo Nol"
// and "Gunakan Data Arsip"), computed by the statement engine of
// ledger/rules into the window's work table on a worker connection, then
// listed through the report statement compiled into the program.
//
// A print takes its office, dates, levels and boxes once, when it starts;
// the office picker, the boxes and the exit wait until it ends. A work-table
// write that fails stops the print with the server's reason: nothing is
// printed from part of the figures.

#include "ledger/rules/StatementRules.h"
#include "reports/frame/ReportFrame.h"

#include <QCheckBox>
#include <QSpinBox>

#include <optional>

class WorkProgress;
namespace zdb { class SqlConnection; }

// What one print computes, taken from the screen when the print starts.
struct StatementRequest {
    ledger::statement::Kind kind = ledger::statement::Kind::BalanceSheet;
    QString dbName;
    QString table;         // the window's work table
    QString code;          // branch code, "*" for the whole bank
    QDate tgl1, tgl2;
    bool snapshotsAllowed = false;  // SaldoAwalNeraca or "Gunakan Data Arsip"
    ledger::statement::Settings settings;
};

// What a run found besides its rows.
struct StatementOutcome {
    ledger::statement::Result result;
    ledger::statement::PathChoice path;
    bool closingJournalsAreMovements = false;
    // The schema whose chart the listing joins (empty: the main schema), and
    // the summary the result parameters come from when the run took it
    // itself (before the inter-office elimination).
    QString chartSchema;
    std::optional<ledger::statement::Summary> summary;
};

// Reads the journal and the stored trial balance, computes and writes the
// work table (emptied first) on `connection`. Raises zdb::DbError.
StatementOutcome RunStatement(zdb::SqlConnection& connection, const StatementRequest& request, WorkProgress& progress);

class Tfr_DailyStatement : public Tfr_ReportFrame {
    Q_OBJECT
public:
    QLineEdit* kodekantor = nullptr;
    QLineEdit* Deskripsikantor = nullptr;
    QPushButton* bt_Searchkantor = nullptr;
    QCheckBox* flg_cetak_saldo_nol = nullptr;
    QCheckBox* flg_test = nullptr;
    QSpinBox* level1 = nullptr;
    QSpinBox* level2 = nullptr;

    // The office and end date of the last print that showed rows (empty
    // before the first).
    QString printedCode() const { return printedCode_; }
    QDate printedDate() const { return printedDate_; }
    const std::optional<StatementOutcome>& lastOutcome() const { return lastOutcome_; }

public slots:
    void bt_SearchkantorClick();
    void tgl1Change();

protected:
    Tfr_DailyStatement(const ReportConfig& config, ledger::statement::Kind kind, QWidget* parent);
    // Creation: the user's office, the month of the business date, the
    // picker's right. Screens call it last in their constructor.
    void FormCreate() override;

    std::optional<ReportRun> gatherRun(Output output) override;
    void previewShown(Output output, Tfr_FormPreview& preview) override;

    // A step of the screen's own after the picker closed (`chosen`: an
    // office was taken).
    virtual void officeChanged(bool /*chosen*/) {}
    // The picker's list for a user who may not choose every office.
    virtual bool pickerLimitedForEveryone() const { return false; }
    // True while the screen's own long step runs (pickers and prints wait).
    virtual bool busy() const { return running(); }
    // Said after the figures were computed, before they are listed.
    virtual void afterCompute(const StatementOutcome&) {}

    virtual QString officeTitle(const QString& code, const QString& name) const;
    // The computation of a print on the worker's connection (RunStatement).
    virtual StatementOutcome computeStatement(zdb::SqlConnection& connection, const StatementRequest& request,
                                              WorkProgress& progress) const;
    void setControlsEnabled(bool on);
    // A long step on the frame's worker; a close asked for meanwhile is
    // carried out when it has ended.
    bool runWork(const WorkFunction& work);
    // A close while a step runs waits for it (Esc still stops a print).
    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;

    ledger::statement::Kind kind_;

private:
    QString reportText(bool archive) const;

    bool closeAfterRun_ = false;
    QString printedCode_;
    QDate printedDate_;
    std::optional<StatementOutcome> lastOutcome_;
    zsheet::DataTable exportRows_;
    QString exportTitle_;
};

// The configuration of a daily statement's screen: a period, the shared
// preview, the statement's work table, read on the main server.
ReportConfig DailyStatementConfig(const QString& formName, const QString& caption, ledger::statement::Kind kind);

// The menu commands of the two statements.
void RegisterDailyStatementCommands();
