#pragma once
// The break-request run: the verified deposits a filter selects, each with
// the break figures of deposit/rules/BreakRequestRules, written into a
// break-request work table. The report screen runs it on its own work
// table; the benchmark times it.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <functional>

namespace deposit {

// The CREATE TABLE of a break-request work table (the due list's layout).
QString BreakRequestTableDdl(const QString& table);

struct BreakRequestRun {
    QString table;       // the work table, emptied first
    QDate periodEnd;     // principal counted from the rows booked up to it
    // Conditions on deposito dp after the fixed ones (" and ..."): fixed
    // text and quoted values only.
    QString conditions;
    QDate businessDate;
    QDate requested;     // the break date as entered
    QDate effective;     // moved off a Saturday
    Amount breakRatePercent;
};

// Empties the table and writes one row per selected deposit; `progress`
// gets (rows done, rows in all) after each row. False with the server's
// reason in `error` when the source rows cannot be read; a row the server
// refuses is logged and the run goes on.
bool FillBreakRequests(const BreakRequestRun& run, const std::function<void(int done, int total)>& progress, QString& error);

}  // namespace deposit
