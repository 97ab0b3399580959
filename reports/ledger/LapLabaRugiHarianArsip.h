#pragma once
// "Laporan Laba Rugi Harian Arsip": the profit and loss of a period for one
// office or for all offices ("*"), from each office's archive schema (named
// by kode_kantor.initial): the daily statements' screen shape, its figures
// from one grouped read of every archive's journal, rolled up the first
// office's chart, the inter-office income and expense removed under "*"
// when they are equal. An archive that is not there, or a read or write
// that fails, stops the print with its reason: nothing is printed from
// part of the figures.

#include "reports/ledger/DailyStatement.h"

#include "ledger/rules/ArchiveStatementRules.h"

// What the archives of the chosen office (every office for "*") hold for a
// print: their schemas (quoted), the first one's chart, each one's sums of
// the journal and the number of closing journals dated in the period. A
// missing archive raises zdb::DbError with its reason.
struct ArchiveRead {
    QStringList schemas;
    QVector<ledger::statement::ChartAccount> chart;
    QVector<ledger::statement::OfficeSums> sums;
    int closingJournals = 0;
};
ArchiveRead ReadArchives(zdb::SqlConnection& connection, const StatementRequest& request, WorkProgress& progress,
                         bool closingAsMovement);

// The computation on a connection (raises zdb::DbError).
StatementOutcome RunArchiveProfitLoss(zdb::SqlConnection& connection, const StatementRequest& request,
                                      WorkProgress& progress);

class Tfr_LapLabaRugiHarianArsip : public Tfr_DailyStatement {
    Q_OBJECT
public:
    explicit Tfr_LapLabaRugiHarianArsip(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};

void RegisterArchiveStatementCommands();
