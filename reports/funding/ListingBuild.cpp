/*
 * Fills a work table by one of two routes. After the table is emptied, the snapshot route runs its
 * one statement and returns, while the live route reads the account keys and then inserts them
 * range by range. Both write through runBound, whose exception ends the build at the first refused
 * statement.
 */
#include "reports/funding/ListingBuild.h"

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/frame/ReportFrame.h"

#include <algorithm>

namespace {

void runBound(zdb::SqlConnection& c, const QString& sql, const QHash<QString, QVariant>& values)
{
    zdb::SqlQuery q(&c, sql);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec())
        throw zdb::DbError(q.errorText(), 0, q.finalSql());
}

}  // namespace

void BuildListing(zdb::SqlConnection& c, const ListingBuild& b, WorkProgress& p, const std::atomic<bool>& hold,
                  const std::atomic<bool>& cancel)
{
    p.step(QStringLiteral("Menyiapkan data"));
    runBound(c, QStringLiteral("TRUNCATE TABLE ") + b.table, {});
    if (b.snapshot) {
        p.step(QStringLiteral("Menyalin data arsip"));
        runBound(c, b.snapshotSql, b.values);
        return;
    }
    runBound(c, QStringLiteral("SET @pv_per_tgl = :tgl"), {{QStringLiteral("tgl"), b.date}});
    zdb::SqlQuery accounts(&c, b.listSql);
    for (auto it = b.values.constBegin(); it != b.values.constEnd(); ++it)
        accounts.bindValue(it.key(), it.value());
    accounts.openOrThrow();
    p.step(QStringLiteral("Rekening"), accounts.rowCount());
    QHash<QString, QVariant> values = b.values;
    const int n = accounts.rowCount();
    // A batch size of zero or less would keep the loop from advancing, so it is raised to 1.
    const int size = std::max(1, b.batchSize);
    for (int first = 0; first < n; first += size) {
        // A stop returns normally and leaves the table partly filled; the caller must look at the
        // cancel flag itself.
        if (Tfr_ReportFrame::stopAtRow(hold, cancel))
            return;
        // With 2,500 accounts and batches of 1,000, the last pass covers rows 2000 to 2499.
        const int last = std::min(n, first + size) - 1;
        values.insert(QStringLiteral("rek1"), accounts.value(first, 0));
        values.insert(QStringLiteral("rek2"), accounts.value(last, 0));
        runBound(c, b.batchSql, values);
        p.advance(last + 1);
    }
}
