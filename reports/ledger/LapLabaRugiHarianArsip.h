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
