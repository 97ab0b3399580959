#pragma once
// The build of a funding listing's work table on the worker's connection:
// the table emptied, then either the day's snapshot copied with one
// statement, or the listing rebuilt from live accounts at the report date,
// one INSERT ... SELECT per key-range batch of about a thousand accounts
// (never one insert per account: the tellers' server writes a few statements
// to its binary log, not one per account), with the gauge counting the
// accounts and the cancel question answered at a batch's boundary. A statement the server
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
    QString listSql;      // the live route's accounts (first column), in key order
    QString batchSql;     // the live route's insert of the accounts from :rek1 to :rek2
    int batchSize = 1000;
    QHash<QString, QVariant> values;  // the statements' parameters
};

void BuildListing(zdb::SqlConnection& c, const ListingBuild& b, WorkProgress& p, const std::atomic<bool>& hold,
                  const std::atomic<bool>& cancel);
