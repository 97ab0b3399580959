/*
 * Carries rows from an archive session into a report's work table and prepares the screen and
 * connection for it. OpenArchiveForPrint is the gate before a print and leaves the archive's code,
 * schema and end date as values on the report. A build step can then connect its own session,
 * collect rows in memory with ReadArchiveRows and store them with InsertArchiveRows. These build
 * helpers raise zdb::DbError on failure, while the gate answers false.
 */
#include "reports/accounting/ArchiveWork.h"

#include "platform/db/SqlQuery.h"
#include "reports/accounting/ArchiveAccess.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSqlQuery>

namespace {
constexpr int kBatchRows = 500;
}

QString ArchiveBound(const ReportBinder& bind, const QString& text)
{
    const std::optional<QString> sql = bind(text);
    if (!sql)
        throw zdb::DbError(QStringLiteral("archive statement could not be bound"));
    return *sql;
}

void ConnectArchiveSession(zdb::SqlConnection& session, const zdb::ConnectionSettings& settings)
{
    session.settings() = settings;
    // The refusal is masked here too, because its text leaves this function inside the exception.
    if (!session.connect())
        throw zdb::DbError(QStringLiteral("Exception raised with message") + ArchiveConnectError(session, settings));
}

void ReadArchiveRows(zdb::SqlConnection& c, const QString& sql, int columns, ArchiveRows& into)
{
    const bool ok = c.run(sql, [&into, columns](QSqlQuery& q) {
        while (q.next()) {
            // Values are taken by position, so the statement must select its columns in the order
            // in which the rows will later be inserted.
            QVector<QVariant> row(columns);
            for (int i = 0; i < columns; ++i)
                row[i] = q.value(i);
            into.push_back(row);
        }
        return true;
    });
    if (!ok)
        throw zdb::DbError(c.lastError().text());
}

void InsertArchiveRows(zdb::SqlConnection& c, const QString& table, const QString& columns, const ArchiveRows& rows)
{
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    const QString into = columns.isEmpty() ? table : table + QStringLiteral(" (") + columns + u')';
    // 1200 rows go out as statements of 500, 500 and 200, and an empty list sends none. No
    // transaction is opened here, so batches before a failed one are not taken back by this
    // function.
    for (int from = 0; from < rows.size(); from += kBatchRows) {
        QStringList values;
        for (int r = from; r < std::min<int>(rows.size(), from + kBatchRows); ++r) {
            QStringList cells;
            // A null is written as the keyword, so it stays null in the work table and does not
            // turn into an empty text or a zero.
            for (const QVariant& v : rows[r])
                cells << (v.isNull() ? QStringLiteral("NULL") : zdb::sqlLiteral(v, quote));
            values << u'(' + cells.join(u',') + u')';
        }
        if (!c.run(QStringLiteral("INSERT IGNORE INTO %1 VALUES %2").arg(into, values.join(u','))))
            throw zdb::DbError(c.lastError().text());
    }
}

ArchiveControls AddArchiveControls(QWidget* owner, QGridLayout* grid, int row, QHBoxLayout* buttons)
{
    ArchiveControls a;
    grid->addWidget(new QLabel(QStringLiteral("Arsip"), owner), row, 0);
    auto* line = new QHBoxLayout;
    a.kode_arsip = new QLineEdit(owner);
    a.kode_arsip->setObjectName(QStringLiteral("kode_arsip"));
    a.kode_arsip->setReadOnly(true);
    a.kode_arsip->setMaximumWidth(60);
    a.bt_arsip = new QPushButton(QStringLiteral("..."), owner);
    a.bt_arsip->setObjectName(QStringLiteral("bt_arsip"));
    a.nm_arsip = new QLineEdit(owner);
    a.nm_arsip->setObjectName(QStringLiteral("nm_arsip"));
    a.nm_arsip->setReadOnly(true);
    line->addWidget(a.kode_arsip);
    line->addWidget(a.bt_arsip);
    line->addWidget(a.nm_arsip);
    // The column span of -1 stretches the line to the grid's right edge, however many columns the
    // panel has.
    grid->addLayout(line, row, 1, 1, -1);
    a.bt_lihat_request = new QPushButton(QStringLiteral("Lihat Request"), owner);
    a.bt_lihat_request->setObjectName(QStringLiteral("bt_lihat_request"));
    buttons->insertWidget(0, a.bt_lihat_request);
    // The struct is captured by value because the local one is gone by the first click; the copied
    // pointers still lead to the widgets, which owner keeps.
    QObject::connect(a.bt_arsip, &QPushButton::clicked, owner, [owner, a] { PickArchive(owner, a.kode_arsip, a.nm_arsip); });
    QObject::connect(a.bt_lihat_request, &QPushButton::clicked, owner, [owner] { ShowArchiveRequests(owner); });
    return a;
}

bool OpenArchiveForPrint(Tfr_DeclaredReport& owner, const ArchiveRequestSpec& spec)
{
    // Access is settled before the archive connection is touched, so a refused print leaves it on
    // its former archive.
    if (!CheckArchiveAccess(&owner, spec))
        return false;
    // Without its archive the report cannot be read: the print stops
    // (OpenArchive has said why).
    const std::optional<OpenedArchive> opened = OpenArchive(spec.archiveCode);
    if (!opened)
        return false;
    owner.setGivenValue(QStringLiteral("arsip_code"), opened->code);
    owner.setGivenValue(QStringLiteral("arsip_schema"), opened->schema);
    // Passed as ISO text such as 2023-12-31, which does not depend on the workstation's date
    // format.
    owner.setGivenValue(QStringLiteral("arsip_end"), opened->endDate.toString(Qt::ISODate));
    return true;
}
