#pragma once
// The daily balance sheet and the daily profit and loss as declared
// reports: one office edit with its picker (a branch with its cash offices,
// or "*" for the whole bank, for entitled users), a period, the account
// levels, "Cetak Saldo Nol" and "Gunakan Data Arsip". The figures are a
// roll-up of the chart with its inter-office eliminations that no SQL
// gives: the declaration's compute (the statement engine of ledger/rules)
// writes them into the window's work table on a worker connection, and the
// declared statements list them and their export rows.
//
// A work-table write that fails stops the print with the server's reason:
// nothing is printed from part of the figures.

#include "ledger/rules/StatementRules.h"
#include "reportframe/ReportDeclaration.h"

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
    // "Konsolidasi Cabang/Kas" ticked, on the screens that show it (the
    // screen's given value "konsolidasi"): the office stands for its branch.
    bool consolidated = false;
    QHash<QString, QString> inputs;  // the screen's extra inputs by name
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
    // The comparative profit and loss: a closing journal in the previous
    // period (the closing then holds the current movement alone).
    bool closingFlag = false;
};

// The chart of `schema` (quoted when it is an archive's) in kode_perk order.
// Raises zdb::DbError.
QVector<ledger::statement::ChartAccount> ReadChart(zdb::SqlConnection& connection, const QString& schema);
// Empties the work table and writes the rows (`previousPeriod`: see
// ledger::statement::workTableInserts); a failure raises zdb::DbError with
// "Pengisian table temp gagal !" and the server's reason.
void WriteWorkRows(zdb::SqlConnection& connection, const QString& table, ledger::statement::Kind kind,
                   const QVector<ledger::statement::WorkRow>& rows, bool previousPeriod = false);

// Reads the journal and the stored trial balance, computes and writes the
// work table (emptied first) on `connection`. Raises zdb::DbError.
StatementOutcome RunStatement(zdb::SqlConnection& connection, const StatementRequest& request, WorkProgress& progress);

// A daily statement's screen: the declared report, its controls by their
// given names, and the outcome of its last compute.
class Tfr_DailyStatement : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    QLineEdit* Deskripsikantor = nullptr;
    QPushButton* bt_Searchkantor = nullptr;
    QCheckBox* flg_cetak_saldo_nol = nullptr;
    QSpinBox* level1 = nullptr;
    QSpinBox* level2 = nullptr;

    const std::optional<StatementOutcome>& lastOutcome() const { return lastOutcome_; }

protected:
    Tfr_DailyStatement(const ReportDeclaration& declaration, QWidget* parent);
    void figuresComputed(const ReportRequest& request, const ReportFigures& figures) override;
    // Hands "Konsolidasi Cabang/Kas" (where the screen shows it) to the
    // compute as the given value "konsolidasi".
    bool beforePrint(Output output) override;

private:
    std::optional<StatementOutcome> lastOutcome_;
};

// The computation of one print on the worker's connection.
using StatementRunner = StatementOutcome (*)(zdb::SqlConnection&, const StatementRequest&, WorkProgress&);

// The declaration of a daily statement's screen: its office, period,
// levels and boxes (the archive switch unless `archiveSwitch` is false), the
// compute by `runner`, the listing and export of the statement's accounts
// (the profit and loss's export with its three summary rows), and the
// template's parameters. `officeWords` follow a single office in the title.
// A line is listed, unless "Cetak Saldo Nol" is ticked, when one of
// `nonZeroColumns` of the work table is not 0 (by default the opening and
// the closing).
ReportDeclaration DailyStatementDeclaration(const QString& formName, const QString& caption, ledger::statement::Kind kind,
                                           StatementRunner runner, const QString& officeWords, bool archiveSwitch = true,
                                           const QStringList& nonZeroColumns = {QStringLiteral("saldo_akhir1"),
                                                                                QStringLiteral("saldo_akhir4")});

// The menu commands of the two statements.
void RegisterDailyStatementCommands();
