#pragma once
// The build of a funding listing's work table on the worker's connection:
// the table emptied, then either the day's snapshot copied with one
// statement, or the listing rebuilt from live accounts, one insert per
// account at the report date, with the gauge counting the accounts and the
// cancel question answered at an account's boundary. A statement the server
// refuses stops the build with its reason (zdb::DbError): a listing that
// misses accounts is never printed as complete.

#include "core/WorkerRun.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <atomic>

namespace zdb { class SqlConnection; }

struct ListingBuild {
    QString table;        // the window's work table
    QDate date;           // the report date (@pv_per_tgl of the live route)
    bool snapshot = false;
    QString snapshotSql;  // the snapshot route's one statement
    QString listSql;      // the live route's accounts (first column)
    QString insertSql;    // the live route's insert of one account (:rek)
    QHash<QString, QVariant> values;  // the statements' parameters
};

void BuildListing(zdb::SqlConnection& c, const ListingBuild& b, WorkProgress& p, const std::atomic<bool>& hold,
                  const std::atomic<bool>& cancel);
