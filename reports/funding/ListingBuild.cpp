#include "reports/funding/ListingBuild.h"

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/frame/ReportFrame.h"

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
    for (int i = 0; i < accounts.rowCount(); ++i) {
        if (Tfr_ReportFrame::stopAtRow(hold, cancel))
            return;
        values.insert(QStringLiteral("rek"), accounts.value(i, 0));
        runBound(c, b.insertSql, values);
        p.advance(i + 1);
    }
}
