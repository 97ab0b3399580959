/*
 * Prints the savings statement from an archive schema, continued with live rows. beforePrint()
 * demands an account and an archive code and asks for access; the declaration is the live one with
 * a build step in front and two steps redirected. The build step creates two temporary tables,
 * fills one with the movements and the other with the opening balance, and the later steps read
 * them on the same session. Movements already read are kept in a process-wide map under a mutex,
 * so a repeated print can skip that reading.
 */
#include "reports/funding/LapRekeningKoranTabunganArsip.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlText.h"
#include "reports/accounting/ArchiveWork.h"
#include "reports/accounting/rules/ArchiveRules.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <mutex>

namespace {

// One statement's rows as built: archive rows up to the archive end, live
// rows after it.
struct HeldStatement {
    ArchiveRows rows;
};

// Guards held below; take it for each access to the map, but not while a query runs.
std::mutex heldMutex;
std::map<QString, std::shared_ptr<const HeldStatement>> held;

const QString kWork = QStringLiteral("{DbTemp}.tmp_arsip_tabtrans");
const QString kOpening = QStringLiteral("{DbTemp}.tmp_arsip_saldo_awal");
// Must equal the number of columns in SavingsStatementRowsSql() and in kWorkColumns.
constexpr int kColumns = 18;

// The work table as the statement's rows fill it; the key keeps a row that
// both parts would give once. The schema's own collation, so that its rows
// and the placeholder line of the live tables print as one list.
const QString kWorkColumns = QStringLiteral(
    "tabtrans_id int(11) DEFAULT 0, nama_nasabah char(100) NOT NULL, no_rekening char(25) NOT NULL, deskripsi_trans char(50) NULL, "
    "tgl_trans date default NULL, kode_trans char(30) NULL, kuitansi char(30) NULL, keterangan varchar(250) NULL, "
    "userid int(11) DEFAULT 0, nama_user char(100) NULL, otorisasi char(30) NULL, nama_otorisasi char(100) NULL, "
    "setoran decimal(20,2) DEFAULT 0.00, penarikan decimal(20,2) DEFAULT 0.00, saldo decimal(20,2) DEFAULT 0.00, "
    "my_group char(10) DEFAULT NULL, alamat varchar(250) DEFAULT NULL, tgl_register date default NULL, PRIMARY KEY (tabtrans_id)");

// Gives the first column of the first row as text, or an empty string when there is no row or the
// value is NULL. A failed query throws instead, so the two cases stay apart.
QString firstValue(zdb::SqlConnection& c, const QString& sql)
{
    QString value;
    const bool ok = c.run(sql, [&value](QSqlQuery& q) {
        if (q.next())
            value = q.value(0).toString();
        return true;
    });
    if (!ok)
        throw zdb::DbError(c.lastError().text());
    return value;
}

// The archive build: runs first among the statement's steps, on the report
// session that the later steps read.
ReportStepWork archiveBuild()
{
    // Works in two stages. The outer function turns the request into finished SQL and plain
    // values; the inner one runs after it has returned, so it captures copies and touches neither
    // the request nor the binder.
    return [](const ReportRequest& r, const ReportBinder& bind) -> Tfr_ReportFrame::StepWork {
        const QDate archiveEnd = QDate::fromString(r.given.value(QStringLiteral("arsip_end")), Qt::ISODate);
        const QString schema = zdb::sqltext::quoteIdentifier(r.given.value(QStringLiteral("arsip_schema")));
        const zarchive::PeriodSplit split = zarchive::SplitAtArchiveEnd(r.tgl2, archiveEnd);
        // The start date is not part of the key. Rows held from one print also serve a later
        // start, because the main step filters by date again.
        const QString key = zarchive::ArchiveWorkTableName(QStringLiteral("MYTArsipTabtrans_1_"), r.given.value(QStringLiteral("arsip_code")),
                                                           LoginUser, r.inputs.value(QStringLiteral("no_rekening")), r.tgl2);
        const QString rows = SavingsStatementRowsSql();
        // The schema has to be put in before binding, since binding fills a remaining {DbName}
        // with the live schema. The replacement works on a copy because rows is needed again for
        // the live part. The two parts meet without overlap: if archiveTo is the 31st, a movement
        // of the 31st comes from the archive and one of the 1st from the live books.
        const QString archiveRows = ArchiveBound(bind, QStringLiteral("SELECT * FROM (%1) s WHERE s.tgl_trans <= '%2'")
                                                   .arg(QString(rows).replace(QStringLiteral("{DbName}"), schema),
                                                        split.archiveTo.toString(Qt::ISODate)));
        const QString liveRows = split.liveTo.isValid()
            ? ArchiveBound(bind, QStringLiteral("SELECT * FROM (%1) s WHERE s.tgl_trans > '%2'").arg(rows, split.archiveTo.toString(Qt::ISODate)))
            : QString();
        // The balance brought forward: every movement before the start, the
        // transfer codes included, from the live books when the period runs
        // past the archive, else from the archive.
        const QString opening = QStringLiteral(
            "SELECT IFNULL((SELECT SUM(IF(FLOOR(my_kode_trans / 100) = 1, pokok, 0)) - SUM(IF(FLOOR(my_kode_trans / 100) = 2, pokok, 0)) "
            "FROM {DbName}.tabtrans WHERE no_rekening = :no_rekening AND tgl_trans < :tgl1), '0.00')");
        const QString openingSql =
            ArchiveBound(bind, split.openingFromLive ? opening : QString(opening).replace(QStringLiteral("{DbName}"), schema));
        const QString work = ArchiveBound(bind, kWork);
        const QString openingTable = ArchiveBound(bind, kOpening);
        // Only the settings are copied, so the work opens a connection of its own instead of using
        // the data module's.
        const zdb::ConnectionSettings archive = dm_qln1->MyConArsip.settings();
        const bool openingFromLive = split.openingFromLive;
        return [=](zdb::SqlConnection& c, WorkProgress& progress, const std::function<bool()>&) {
            progress.step(QStringLiteral("Arsip"));
            // Temporary tables belong to the session that creates them, so the later steps must
            // run on this same connection. OR REPLACE lets a second print on that session begin
            // with empty tables.
            if (!c.run(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4; "
                                      "CREATE OR REPLACE TEMPORARY TABLE %3 (cSaldoAwal VARCHAR(40))")
                           .arg(work, kWorkColumns, openingTable)))
                throw zdb::DbError(QStringLiteral("Pembuatan table temp gagal ! ") + c.lastError().text());
            std::shared_ptr<const HeldStatement> statement;
            {
                // The lock covers only the lookup. The shared pointer keeps the rows alive even if
                // the map is cleared meanwhile. Two prints that both miss the key each build their
                // rows, and the later one stays in the map.
                std::lock_guard lock(heldMutex);
                if (auto it = held.find(key); it != held.end())
                    statement = it->second;
            }
            zdb::SqlConnection arsip(QStringLiteral("arsip_worker"));
            // Connects on first use: when the rows are held and the opening balance comes from the
            // live books, no archive session is opened.
            auto connected = [&arsip, &archive]() -> zdb::SqlConnection& {
                if (!arsip.isConnected())
                    ConnectArchiveSession(arsip, archive);
                return arsip;
            };
            if (!statement) {
                auto built = std::make_shared<HeldStatement>();
                ReadArchiveRows(connected(), archiveRows, kColumns, built->rows);
                if (!liveRows.isEmpty())
                    ReadArchiveRows(c, liveRows, kColumns, built->rows);
                statement = built;
                // Stored only after both reads have returned, so a read that throws leaves no
                // half-filled statement behind.
                std::lock_guard lock(heldMutex);
                held[key] = statement;
            }
            InsertArchiveRows(c, work, QString(), statement->rows);
            // Queried on each print, held rows or not, because it depends on the start date, which
            // the key leaves out.
            const QString saldo = firstValue(openingFromLive ? c : connected(), openingSql);
            if (!c.run(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(openingTable, c.quote(saldo.isEmpty() ? QStringLiteral("0.00") : saldo))))
                throw zdb::DbError(c.lastError().text());
        };
    };
}

}  // namespace

void Tfr_LapRekeningKoranTabunganArsip::ForgetHeldStatements()
{
    // A build in progress is not disturbed, as it holds its own pointer to the rows.
    std::lock_guard lock(heldMutex);
    held.clear();
}

const ReportDeclaration& Tfr_LapRekeningKoranTabunganArsip::Declaration()
{
    static const ReportDeclaration d = [] {
        // Starts from a copy, so inputs, sort orders, parameters and template follow the live
        // statement unless changed below.
        ReportDeclaration d = Tfr_LapRekeningKoranTabungan::Declaration();
        d.config.formName = QStringLiteral("fr_LapRekeningKoranTabunganArsip");
        d.config.caption = QStringLiteral("Laporan Rekening Koran Tabungan Arsip");
        // The live part and the work table on the report session.
        d.config.readOnReplica = true;
        QVector<ReportStep> steps;
        ReportStep build;
        build.work = archiveBuild();
        steps.push_back(build);
        // The rows held between the dates; a period without them prints the
        // placeholder line (the count first: a temporary table is read once
        // per statement).
        for (ReportStep s : SavingsStatementSteps()) {
            if (s.name == u"main") {
                // With 3 rows in the period the variable is 3 and the placeholder's WHERE fails;
                // with 0 rows only the placeholder line is left. The variable lives in the
                // session, so both statements must run on one connection, in this order.
                s.sql = QStringLiteral("SET @arsip_rows := (SELECT COUNT(*) FROM %1 WHERE tgl_trans >= :tgl1 AND tgl_trans <= :tgl2); "
                                       "SELECT * FROM (SELECT * FROM %1 WHERE tgl_trans >= :tgl1 AND tgl_trans <= :tgl2) s "
                                       "UNION ALL SELECT * FROM (%2) p WHERE @arsip_rows = 0 {order}")
                            .arg(kWork, SavingsStatementPlaceholderSql());
            } else if (s.name == u"saldo_awal") {
                // The column name stays cSaldoAwal, as in the live step that this one replaces.
                s.sql = QStringLiteral("SELECT cSaldoAwal FROM %1").arg(kOpening);
            }
            steps.push_back(s);
        }
        d.steps = steps;
        return d;
    }();
    return d;
}

// Passes its own Declaration(), which hides the base class's. The archive controls come afterwards
// because they are added to the grid and button row that the base constructor has set up.
Tfr_LapRekeningKoranTabunganArsip::Tfr_LapRekeningKoranTabunganArsip(QWidget* parent)
    : Tfr_LapRekeningKoranTabungan(Declaration(), QStringLiteral("Rekening Koran Tabungan Arsip Periode "), parent)
{
    const ArchiveControls archive = AddArchiveControls(this, filterGrid(), nextFilterRow(), buttonRow());
    kode_arsip = archive.kode_arsip;
    nm_arsip = archive.nm_arsip;
    bt_arsip = archive.bt_arsip;
    bt_lihat_request = archive.bt_lihat_request;
}

// Returning false stops the print. Unlike the live statement, a blank account is refused here.
bool Tfr_LapRekeningKoranTabunganArsip::beforePrint(Output)
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty()) {
        ShowMsg(2, QStringLiteral("No Rekening Tidak Boleh Kosong....!!!"));
        return false;
    }
    if (kode_arsip->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Arsip Tidak Boleh Kosong....!!!"));
        return false;
    }
    ArchiveRequestSpec spec;
    spec.caption = windowTitle();
    spec.key = account;
    spec.tgl1 = tgl1->date();
    spec.tgl2 = tgl2->date();
    spec.archiveCode = kode_arsip->text().trimmed();
    spec.form = 1;
    spec.keyLine = QStringLiteral("No.Rekening=") + account;
    spec.nameLine = QStringLiteral("Nama Nasabah=") + nm_nasabah->text();
    return OpenArchiveForPrint(*this, spec);
}
