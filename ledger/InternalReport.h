#pragma once
// The internal statements' figures and report query, apart from any screen
// (so that the statements can move onto a shared report frame): the lines
// of a statement kind, each detail line valued at every month end from
// January to the month of the chosen date, every line shown with its own
// value and its detail lines' values, in a work table that the report
// query reads in thousands.

#include "ledger/rules/InternalReportRules.h"

#include <QDate>
#include <QString>
#include <functional>

namespace ledger {

struct InternalReportRequest {
    QString jenis_form;   // "RN", "RLR", "ALR"
    QString branch;       // "*" or a branch code
    QDate upTo;
    bool fromArchive = true;  // the stored balance snapshots where the branch has them
    QString workTable;        // DbTemp + ".MyT" + user + stamp
};

// The value of a detail line's accounts at a month end for the branch (all
// offices for "*"): from the latest stored snapshot on or before the date
// when asked and there is one (never for "*"), else from the journal; with
// the closing journal of that date added back. Raises zdb::DbError.
Amount InternalLineValue(const QString& accounts, const QString& branch, const QDate& monthEnd, bool fromArchive);

// Builds and fills the work table; `progress` is told each detail line
// done. False when the statement has no lines. Raises zdb::DbError: a value
// that cannot be read stops the print.
bool BuildInternalReport(const InternalReportRequest& r, const std::function<void(int done, int total)>& progress);

// The report query over the work table (the values in thousands, to two
// decimals).
QString InternalReportSql(const QString& workTable);

}  // namespace ledger
