#pragma once
// The balance sheet and the profit and loss in the regulator's line layout
// ("Laporan Neraca BI", "Laporan Laba Rugi Pendukung BI"), for one office
// or the whole bank ("*") at one date. The lines of the form come from
// acc_laporanbi_2010 and their figures from the ledger's balances on the
// main server (one grouped read per statement), computed in memory
// (ledger/rules/RegulatorLines): nothing is written to the bank's schema,
// and the stored layout's saldo_satuan and saldo_ribuan are left as they
// are. A read that fails stops the print with its message.

#include "ledger/rules/RegulatorLines.h"
#include "reportframe/ReportDeclaration.h"

enum class RegulatorForm { BalanceSheet, ProfitLoss };

// The form's lines with their amounts at the date: "*" every office, else
// the office alone. Raises zdb::DbError.
QVector<ledger::regulator::Line> ComputeRegulatorLines(RegulatorForm form, const QString& office, const QDate& date);

// The computed amounts as the statements read them ("id=saldo_satuan=
// saldo_ribuan" joined by ";"), and back as a derived table of numbers.
QString RegulatorFiguresText(const QVector<ledger::regulator::Line>& lines);
QString RegulatorFiguresSql(const QString& text);

class Tfr_RegulatorStatement : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    // The lines of the last print (empty before one).
    const QVector<ledger::regulator::Line>& lastLines() const { return lines_; }

protected:
    Tfr_RegulatorStatement(const ReportDeclaration& declaration, RegulatorForm form, QWidget* parent);
    static ReportDeclaration StatementDeclaration(RegulatorForm form);
    std::optional<ReportRun> gatherRun(Output output) override;

private:
    RegulatorForm form_;
    QVector<ledger::regulator::Line> lines_;
};
