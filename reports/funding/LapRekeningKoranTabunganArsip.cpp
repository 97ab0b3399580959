#include "reports/funding/LapRekeningKoranTabunganArsip.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlText.h"
#include "reports/accounting/rules/ArchiveRules.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <mutex>

namespace {

// One statement's rows as built: archive rows up to the archive end, live
// rows after it.
struct HeldStatement {
    QVector<QVector<QVariant>> rows;
};

std::mutex heldMutex;
std::map<QString, std::shared_ptr<const HeldStatement>> held;

const QString kWork = QStringLiteral("{DbTemp}.tmp_arsip_tabtrans");
const QString kOpening = QStringLiteral("{DbTemp}.tmp_arsip_saldo_awal");
constexpr int kColumns = 18;
constexpr int kBatchRows = 500;

// The work table as the statement's rows fill it; the key keeps a row that
// both parts would give once. The schema's own collation, so that its rows
// and the placeholder line of the live tables print as one list.
const QString kWorkColumns = QStringLiteral(
    "tabtrans_id int(11) DEFAULT 0, nama_nasabah char(100) NOT NULL, no_rekening char(25) NOT NULL, deskripsi_trans char(50) NULL, "
    "tgl_trans date default NULL, kode_trans char(30) NULL, kuitansi char(30) NULL, keterangan varchar(250) NULL, "
    "userid int(11) DEFAULT 0, nama_user char(100) NULL, otorisasi char(30) NULL, nama_otorisasi char(100) NULL, "
    "setoran decimal(20,2) DEFAULT 0.00, penarikan decimal(20,2) DEFAULT 0.00, saldo decimal(20,2) DEFAULT 0.00, "
    "my_group char(10) DEFAULT NULL, alamat varchar(250) DEFAULT NULL, tgl_register date default NULL, PRIMARY KEY (tabtrans_id)");

QString bound(const ReportBinder& bind, const QString& text)
{
    const std::optional<QString> sql = bind(text);
    if (!sql)
        throw zdb::DbError(QStringLiteral("statement of the archived statement could not be bound"));
    return *sql;
}

void readRows(zdb::SqlConnection& c, const QString& sql, QVector<QVector<QVariant>>& into)
{
    const bool ok = c.run(sql, [&into](QSqlQuery& q) {
        while (q.next()) {
            QVector<QVariant> row(kColumns);
            for (int i = 0; i < kColumns; ++i)
                row[i] = q.value(i);
            into.push_back(row);
        }
        return true;
    });
    if (!ok)
        throw zdb::DbError(c.lastError().text());
}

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

// The rows into the work table, a few hundred per statement.
void insertRows(zdb::SqlConnection& c, const QString& table, const QVector<QVector<QVariant>>& rows)
{
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    for (int from = 0; from < rows.size(); from += kBatchRows) {
        QStringList values;
        for (int r = from; r < std::min<int>(rows.size(), from + kBatchRows); ++r) {
            QStringList cells;
            for (const QVariant& v : rows[r])
                cells << (v.isNull() ? QStringLiteral("NULL") : zdb::sqlLiteral(v, quote));
            values << u'(' + cells.join(u',') + u')';
        }
        if (!c.run(QStringLiteral("INSERT IGNORE INTO %1 VALUES %2").arg(table, values.join(u','))))
            throw zdb::DbError(c.lastError().text());
    }
}

// The archive build: runs first among the statement's steps, on the report
// session that the later steps read.
ReportStepWork archiveBuild()
{
    return [](const ReportRequest& r, const ReportBinder& bind) -> Tfr_ReportFrame::StepWork {
        const QDate archiveEnd = QDate::fromString(r.given.value(QStringLiteral("arsip_end")), Qt::ISODate);
        const QString schema = zdb::sqltext::quoteIdentifier(r.given.value(QStringLiteral("arsip_schema")));
        const zarchive::PeriodSplit split = zarchive::SplitAtArchiveEnd(r.tgl2, archiveEnd);
        const QString key = zarchive::ArchiveWorkTableName(QStringLiteral("MYTArsipTabtrans_1_"), r.given.value(QStringLiteral("arsip_code")),
                                                           LoginUser, r.inputs.value(QStringLiteral("no_rekening")), r.tgl2);
        const QString rows = SavingsStatementRowsSql();
        const QString archiveRows = bound(bind, QStringLiteral("SELECT * FROM (%1) s WHERE s.tgl_trans <= '%2'")
                                                   .arg(QString(rows).replace(QStringLiteral("{DbName}"), schema),
                                                        split.archiveTo.toString(Qt::ISODate)));
        const QString liveRows = split.liveTo.isValid()
            ? bound(bind, QStringLiteral("SELECT * FROM (%1) s WHERE s.tgl_trans > '%2'").arg(rows, split.archiveTo.toString(Qt::ISODate)))
            : QString();
        // The balance brought forward: every movement before the start, the
        // transfer codes included, from the live books when the period runs
        // past the archive, else from the archive.
        const QString opening = QStringLiteral(
            "SELECT IFNULL((SELECT SUM(IF(FLOOR(my_kode_trans / 100) = 1, pokok, 0)) - SUM(IF(FLOOR(my_kode_trans / 100) = 2, pokok, 0)) "
            "FROM {DbName}.tabtrans WHERE no_rekening = :no_rekening AND tgl_trans < :tgl1), '0.00')");
        const QString openingSql =
            bound(bind, split.openingFromLive ? opening : QString(opening).replace(QStringLiteral("{DbName}"), schema));
        const QString work = bound(bind, kWork);
        const QString openingTable = bound(bind, kOpening);
        const zdb::ConnectionSettings archive = dm_qln1->MyConArsip.settings();
        const bool openingFromLive = split.openingFromLive;
        return [=](zdb::SqlConnection& c, WorkProgress& progress, const std::function<bool()>&) {
            progress.step(QStringLiteral("Arsip"));
            if (!c.run(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4; "
                                      "CREATE OR REPLACE TEMPORARY TABLE %3 (cSaldoAwal VARCHAR(40))")
                           .arg(work, kWorkColumns, openingTable)))
                throw zdb::DbError(QStringLiteral("Pembuatan table temp gagal ! ") + c.lastError().text());
            std::shared_ptr<const HeldStatement> statement;
            {
                std::lock_guard lock(heldMutex);
                if (auto it = held.find(key); it != held.end())
                    statement = it->second;
            }
            zdb::SqlConnection arsip(QStringLiteral("arsip_worker"));
            arsip.settings() = archive;
            auto connected = [&arsip]() -> zdb::SqlConnection& {
                if (!arsip.isConnected() && !arsip.connect())
                    throw zdb::DbError(QStringLiteral("Exception raised with message") + arsip.lastError().text());
                return arsip;
            };
            if (!statement) {
                auto built = std::make_shared<HeldStatement>();
                readRows(connected(), archiveRows, built->rows);
                if (!liveRows.isEmpty())
                    readRows(c, liveRows, built->rows);
                statement = built;
                std::lock_guard lock(heldMutex);
                held[key] = statement;
            }
            insertRows(c, work, statement->rows);
            const QString saldo = firstValue(openingFromLive ? c : connected(), openingSql);
            if (!c.run(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(openingTable, c.quote(saldo.isEmpty() ? QStringLiteral("0.00") : saldo))))
                throw zdb::DbError(c.lastError().text());
        };
    };
}

}  // namespace

void Tfr_LapRekeningKoranTabunganArsip::ForgetHeldStatements()
{
    std::lock_guard lock(heldMutex);
    held.clear();
}

const ReportDeclaration& Tfr_LapRekeningKoranTabunganArsip::Declaration()
{
    static const ReportDeclaration d = [] {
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
                s.sql = QStringLiteral("SET @arsip_rows := (SELECT COUNT(*) FROM %1 WHERE tgl_trans >= :tgl1 AND tgl_trans <= :tgl2); "
                                       "SELECT * FROM (SELECT * FROM %1 WHERE tgl_trans >= :tgl1 AND tgl_trans <= :tgl2) s "
                                       "UNION ALL SELECT * FROM (%2) p WHERE @arsip_rows = 0 {order}")
                            .arg(kWork, SavingsStatementPlaceholderSql());
            } else if (s.name == u"saldo_awal") {
                s.sql = QStringLiteral("SELECT cSaldoAwal FROM %1").arg(kOpening);
            }
            steps.push_back(s);
        }
        d.steps = steps;
        return d;
    }();
    return d;
}

Tfr_LapRekeningKoranTabunganArsip::Tfr_LapRekeningKoranTabunganArsip(QWidget* parent)
    : Tfr_LapRekeningKoranTabungan(Declaration(), QStringLiteral("Rekening Koran Tabungan Arsip Periode "), parent)
{
    QGridLayout* grid = filterGrid();
    const int row = nextFilterRow();
    grid->addWidget(new QLabel(QStringLiteral("Arsip"), this), row, 0);
    auto* line = new QHBoxLayout;
    kode_arsip = new QLineEdit(this);
    kode_arsip->setObjectName(QStringLiteral("kode_arsip"));
    kode_arsip->setReadOnly(true);
    kode_arsip->setMaximumWidth(60);
    bt_arsip = new QPushButton(QStringLiteral("..."), this);
    bt_arsip->setObjectName(QStringLiteral("bt_arsip"));
    nm_arsip = new QLineEdit(this);
    nm_arsip->setObjectName(QStringLiteral("nm_arsip"));
    nm_arsip->setReadOnly(true);
    line->addWidget(kode_arsip);
    line->addWidget(bt_arsip);
    line->addWidget(nm_arsip);
    grid->addLayout(line, row, 1, 1, -1);
    bt_lihat_request = new QPushButton(QStringLiteral("Lihat Request"), this);
    bt_lihat_request->setObjectName(QStringLiteral("bt_lihat_request"));
    buttonRow()->insertWidget(0, bt_lihat_request);
    connect(bt_arsip, &QPushButton::clicked, this, &Tfr_LapRekeningKoranTabunganArsip::bt_arsipClick);
    connect(bt_lihat_request, &QPushButton::clicked, this, &Tfr_LapRekeningKoranTabunganArsip::bt_lihat_requestClick);
}

void Tfr_LapRekeningKoranTabunganArsip::bt_arsipClick() { PickArchive(this, kode_arsip, nm_arsip); }

void Tfr_LapRekeningKoranTabunganArsip::bt_lihat_requestClick() { ShowArchiveRequests(this); }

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
    if (!CheckArchiveAccess(this, spec))
        return false;
    // Without its archive the statement cannot be read: the print stops
    // (OpenArchive has said why).
    const std::optional<OpenedArchive> opened = OpenArchive(spec.archiveCode);
    if (!opened)
        return false;
    setGivenValue(QStringLiteral("arsip_code"), opened->code);
    setGivenValue(QStringLiteral("arsip_schema"), opened->schema);
    setGivenValue(QStringLiteral("arsip_end"), opened->endDate.toString(Qt::ISODate));
    return true;
}
