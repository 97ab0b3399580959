// The provision nominative run ("Laporan Nominatif PPAPWD Kredit") over
// 100,000 generated loans: the program's run as the report starts it (the
// loans selected, computed and written a key range at a time into two
// session TEMPORARY tables on the reading connection), beside the same run
// into two plain tables as the window's work tables on the main server
// were, against a floor: one statement over the base tables that gives every
// selected loan's row with the figures the provision needs (its customer,
// the transaction sums at both dates, and the bills the payments leave
// unpaid at both dates, by which the classes go), written as the run writes
// its rows: into a pair of tables of the report's two shapes, one row a loan
// in each, every column filled. The same statement read into the client and
// written nowhere (the floor first measured) is printed beside it: the run
// must write both tables, so that one is no floor for it. The floor of the
// sums alone (one GROUP BY) is printed beside it: it leaves
// out the bills' running sums every class needs, so it is no floor for the
// report. Min and median of three passes each, the binary log each writes,
// the process's peak memory, and whether the run's figures are the floor's.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans,
// ZENTARA_BENCH_PASSES the passes, ZENTARA_BENCH_TEMPORARY_ONLY leaves out
// the run into plain tables, ZENTARA_BENCH_BATCH sets the loans of a key
// range (the report's own choice by the book unless set).
#include "bench/BenchDb.h"
#include "bench/LoanBookFixture.h"
#include "core/WorkerRun.h"
#include "platform/db/SqlQuery.h"
#include "platform/sheet/DataTable.h"
#include "reports/loan/ProvisionReportRules.h"
#include "reports/loan/ProvisionStaging.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_provision");
const QDate kReportDate(2024, 6, 30);
int g_loans = 100'000;

bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_loans));
    return RunBenchSql(s);
}

QString quote(const QString& v) { return dm_qln1->MyCon2.quote(v); }

// The first column of a statement's first row on the run's connection.
QString value(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, sql);
    if (!q.open() || q.rowCount() == 0)
        throw zdb::DbError(q.errorText());
    return q.value(0, 0).toString();
}

// Loans of one office disbursed in the first half of 2024 over 12 months,
// billed three times and paid twice (every seventh once: a month behind),
// bound under "H" at 80 % of an appraisal of the loan amount; one in a
// thousand of type 300.
bool prepare()
{
    g_loans = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS") > 0 ? qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS")
                                                                       : g_loans;
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kReportDate;
    QElapsedTimer t;
    t.start();
    QStringList sql = {
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, nama_area_kerja) "
                       "VALUES ('001', '001', 'KANTOR PUSAT', '001', 'PUSAT KOTA')"),
        QStringLiteral("REPLACE INTO {s}.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default) "
                       "VALUES ('H', 'HAK TANGGUNGAN', 80)"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan) SELECT LPAD(seq, 8, '0'), "
                       "CONCAT('NASABAH ', seq), CONCAT('JL. MELATI NO. ', MOD(seq, 300)), 'CIMAHI SELATAN' FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                       "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, jenis_agunan, ikatan_agunan, "
                       "nilai_taksasi_agunan) "
                       "SELECT CONCAT('K', LPAD(seq, 8, '0')), LPAD(seq, 8, '0'), '001', '01', IF(MOD(seq, 1000) = 0, 300, 100), "
                       "DATE '2024-01-01' + INTERVAL MOD(seq, 28) DAY, DATE '2025-01-01' + INTERVAL MOD(seq, 28) DAY, "
                       "1200000 * (1 + MOD(seq, 10)), 12, 18, 1, '3', 'H', 600000 * (1 + MOD(seq, 10)) FROM seq_1_to_{n}"),
    };
    sql += LoanBookTransactionsSql();
    sql += QStringList{
        QStringLiteral("CREATE TABLE {s}.provisi_a (%1) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
            .arg(zreport::provision::provisionTableColumns()),
        QStringLiteral("CREATE TABLE {s}.provisi_b (%1) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
            .arg(zreport::provision::comparisonTableColumns()),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.nasabah"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d loans in %.1f s\n", g_loans, double(t.elapsed()) / 1000.0);
    return true;
}

zreport::provision::ProvisionFilter filter()
{
    zreport::provision::ProvisionFilter f;
    f.reportDate = kReportDate;
    f.reportKind = 2;  // monthly: both dates' figures
    return f;
}

// The floor: the selected loans with their customer, transaction sums at
// both dates and unpaid bills at both dates (running sums of the bills
// against the payments), in one statement over the base tables read by the
// covering indexes, read into the client; `figures` gets the sum over the
// loans of the outstandings and arrears frequencies, to compare with the run.
QString floorSql(const QString& selected)
{
    return QStringLiteral(
                "WITH f AS (SELECT kt.no_rekening, "
                "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
                "SUM(IF(kt.my_kode_trans='100' AND kt.tgl_trans <= '2024-05-31', kt.pokok, 0)) "
                "- SUM(IF(kt.my_kode_trans='300' AND kt.tgl_trans <= '2024-05-31', kt.pokok, 0)) AS baki_debet2, "
                "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
                "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga, "
                "SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)) AS dp, SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, 0)) AS db, "
                "SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans <= '2024-05-31', kt.pokok, 0)) AS dp2, "
                "SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans <= '2024-05-31', kt.bunga, 0)) AS db2 "
                "FROM %1.kretrans kt FORCE INDEX (ix_rek_eod) WHERE kt.tgl_trans <= '2024-06-30' GROUP BY kt.no_rekening), "
                "b AS (SELECT x.no_rekening, "
                "SUM(x.tgl_trans <= '2024-06-30' AND x.pokok > 0 AND x.kp > x.dp) AS ft_pokok, "
                "SUM(x.tgl_trans <= '2024-06-30' AND x.bunga > 0 AND x.kb > x.db) AS ft_bunga, "
                "SUM(x.tgl_trans <= '2024-05-31' AND x.pokok > 0 AND x.kp > x.dp2) AS ft_pokok2, "
                "SUM(x.tgl_trans <= '2024-05-31' AND x.bunga > 0 AND x.kb > x.db2) AS ft_bunga2, "
                "MIN(IF(x.tgl_trans <= '2024-06-30' AND x.kp + x.kb > x.dp + x.db, x.tgl_trans, NULL)) AS tgl_tunggakan, "
                "MIN(IF(x.tgl_trans <= '2024-05-31' AND x.kp + x.kb > x.dp2 + x.db2, x.tgl_trans, NULL)) AS tgl_tunggakan2 "
                "FROM (SELECT k.no_rekening, k.tgl_trans, k.pokok, k.bunga, f.dp, f.db, f.dp2, f.db2, "
                "SUM(k.pokok) OVER w AS kp, SUM(k.bunga) OVER w AS kb "
                "FROM f JOIN %1.kretrans k FORCE INDEX (ix_rek_angsuran) ON k.no_rekening = f.no_rekening "
                "WHERE k.my_kode_trans LIKE '2%' AND k.angsuran_ke > 0 "
                "WINDOW w AS (PARTITION BY k.no_rekening ORDER BY k.angsuran_ke)) x GROUP BY x.no_rekening) "
                "SELECT %2 "
                "FROM %1.kredit kr JOIN f ON f.no_rekening = kr.no_rekening LEFT JOIN b ON b.no_rekening = kr.no_rekening "
                "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
                "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= '2024-06-30' "
                "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > '2024-06-30')").arg(kSchema, selected);
}

// The floor as it was first measured: its rows read into the client and
// written nowhere.
double floorPass(int& rows, QString& figures)
{
    return SecondsOf([&] {
        const zsheet::DataTable table = zsheet::DataTable::fetch(
            dm_qln1->MyCon2,
            floorSql(QStringLiteral(
                "kr.kode_kantor, kr.no_rekening, ns.nama_nasabah, ns.alamat, kr.tgl_realisasi, kr.tgl_jatuh_tempo, "
                "kr.jml_pinjaman, kr.jenis_agunan, kr.ikatan_agunan, kr.nilai_taksasi_agunan, f.baki_debet, f.baki_debet2, "
                "f.jumlah_pokok, f.jumlah_bunga, IFNULL(b.ft_pokok, 0) AS ft_pokok, IFNULL(b.ft_bunga, 0) AS ft_bunga, "
                "IFNULL(b.ft_pokok2, 0) AS ft_pokok2, IFNULL(b.ft_bunga2, 0) AS ft_bunga2, b.tgl_tunggakan, b.tgl_tunggakan2")));
        rows = table.rowCount();
        Amount sum;
        for (const char* column : {"baki_debet", "baki_debet2", "ft_pokok", "ft_bunga", "ft_pokok2", "ft_bunga2"}) {
            const int c = table.columnIndex(QString::fromLatin1(column));
            for (int r = 0; r < rows; ++r)
                sum += Amount::fromText(table.text(r, c));
        }
        figures = sum.toSql(2);
    });
}

// The report's two tables as the screen makes them: session TEMPORARY
// tables of its shapes.
void createReportTables(const QString& provision, const QString& comparison)
{
    for (const auto& [table, columns] : {std::pair{provision, zreport::provision::provisionTableColumns()},
                                         std::pair{comparison, zreport::provision::comparisonTableColumns()}})
        if (!RunBenchSql(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 "
                                        "COLLATE=utf8mb4_unicode_ci").arg(table, columns)))
            throw zdb::DbError(QStringLiteral("the report's tables"));
}

// A table definition's columns as (name, type), as the report's tables list
// them (columns separated by ", ", a type's own comma without a blank).
QList<std::pair<QString, QString>> columnsOf(const QString& definition)
{
    QList<std::pair<QString, QString>> out;
    for (const QString& column : definition.split(QStringLiteral(", ")))
        out << std::pair{column.trimmed().section(u' ', 0, 0), column.trimmed().section(u' ', 1)};
    return out;
}

// The columns a table of the bench schema has.
QStringList tableColumns(const QString& table)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT column_name FROM information_schema.columns "
                                                     "WHERE table_schema = %1 AND table_name = %2")
                                          .arg(quote(kSchema), quote(table)));
    if (!q.open())
        throw zdb::DbError(q.errorText());
    QStringList out;
    for (int r = 0; r < q.rowCount(); ++r)
        out << q.value(r, 0).toString().toLower();
    return out;
}

// The floor that writes what the run writes: the same statement's rows, one
// a loan, into a pair of tables of the report's two shapes (every column
// filled: the loan's and customer's own columns, the floor's figures, and ''
// or 0 for what it does not reckon), the comparison table from the statement
// and the provision table copied from it, as the run fills them. The run
// must write both tables, so a floor that writes none is no floor for it.
struct WritingFloor {
    QString comparison = kSchema + QStringLiteral(".provisi_b_floor");
    QString provision = kSchema + QStringLiteral(".provisi_a_floor");
    QString fill, copy;

    WritingFloor()
    {
        createReportTables(provision, comparison);
        const QStringList loan = tableColumns(QStringLiteral("kredit")), customer = tableColumns(QStringLiteral("nasabah"));
        const QHash<QString, QString> figures = {
            {QStringLiteral("baki_debet1"), QStringLiteral("f.baki_debet")},
            {QStringLiteral("baki_debet2"), QStringLiteral("f.baki_debet2")},
            {QStringLiteral("jumlah_pokok"), QStringLiteral("GREATEST(f.jumlah_pokok, 0)")},
            {QStringLiteral("jumlah_bunga"), QStringLiteral("GREATEST(f.jumlah_bunga, 0)")},
            {QStringLiteral("jumlah_tunggakan"), QStringLiteral("GREATEST(f.jumlah_pokok + f.jumlah_bunga, 0)")},
            {QStringLiteral("ft_pokok1"), QStringLiteral("IFNULL(b.ft_pokok, 0)")},
            {QStringLiteral("ft_bunga1"), QStringLiteral("IFNULL(b.ft_bunga, 0)")},
            {QStringLiteral("ft_pokok2"), QStringLiteral("IFNULL(b.ft_pokok2, 0)")},
            {QStringLiteral("ft_bunga2"), QStringLiteral("IFNULL(b.ft_bunga2, 0)")},
        };
        QStringList names, values;
        for (const auto& [name, type] : columnsOf(zreport::provision::comparisonTableColumns())) {
            const bool text = type.startsWith(QLatin1String("char")) || type.startsWith(QLatin1String("varchar"));
            const QString width = type.section(u'(', 1).section(u')', 0, 0);
            QString source = figures.value(name);
            if (source.isEmpty() && loan.contains(name))
                source = QStringLiteral("kr.") + name;
            else if (source.isEmpty() && customer.contains(name))
                source = QStringLiteral("ns.") + name;
            if (text)
                source = source.isEmpty() ? QStringLiteral("''") : QStringLiteral("LEFT(IFNULL(%1, ''), %2)").arg(source, width);
            else if (source.isEmpty())
                source = type.startsWith(QLatin1String("date")) ? QStringLiteral("NULL") : QStringLiteral("0");
            names << name;
            values << source + QStringLiteral(" AS ") + name;
        }
        fill = QStringLiteral("INSERT INTO %1 (%2) %3").arg(comparison, names.join(QStringLiteral(", ")),
                                                              floorSql(values.join(QStringLiteral(", "))));
        QStringList provisionNames, copied;
        for (const auto& [name, type] : columnsOf(zreport::provision::provisionTableColumns())) {
            provisionNames << name;
            copied << (names.contains(name) ? name : names.contains(name + u'1') ? name + u'1' : QStringLiteral("''"));
        }
        copy = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                   .arg(provision, provisionNames.join(QStringLiteral(", ")), copied.join(QStringLiteral(", ")), comparison);
    }

    double pass(int& rows)
    {
        return SecondsOf([&] {
            for (const QString& sql : {QStringLiteral("TRUNCATE TABLE ") + comparison, QStringLiteral("TRUNCATE TABLE ") + provision,
                                       fill, copy})
                if (!RunBenchSql(sql))
                    throw zdb::DbError(QStringLiteral("floor: ") + sql.left(80));
            rows = value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(provision)).toInt();
        });
    }

    // The run's rows that carry the floor's figures, loan for loan, in both
    // tables: the rows alike in those columns, counted by grouping both
    // tables' rows together (the tables have no key to join by).
    int sameRows(const QString& runComparison, const QString& runProvision)
    {
        auto alike = [](const QString& columns, const QString& ours, const QString& floor) {
            return value(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM (SELECT %1 FROM %2 UNION ALL SELECT %1 FROM %3) u "
                                        "GROUP BY %1 HAVING COUNT(*) = 2) g").arg(columns, ours, floor))
                .toInt();
        };
        return std::min(alike(QStringLiteral("no_rekening, kode_kantor, nama_nasabah, baki_debet1, baki_debet2, ft_pokok1, "
                                             "ft_bunga1, ft_pokok2, ft_bunga2"),
                              runComparison, comparison),
                        alike(QStringLiteral("no_rekening, baki_debet, ft_pokok, ft_bunga"), runProvision, provision));
    }
};

// The sums alone: the loans' transaction figures at both dates in one
// GROUP BY over the base tables, read into the client.
double sumsFloorPass(int& rows)
{
    return SecondsOf([&] {
        const zsheet::DataTable table = zsheet::DataTable::fetch(
            dm_qln1->MyCon2,
            QStringLiteral("SELECT kr.no_rekening, "
                           "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
                           "SUM(IF(kt.my_kode_trans='100' AND kt.tgl_trans <= '2024-05-31', kt.pokok, 0)) "
                           "- SUM(IF(kt.my_kode_trans='300' AND kt.tgl_trans <= '2024-05-31', kt.pokok, 0)) AS baki_debet2, "
                           "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
                           "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga "
                           "FROM %1.kredit kr JOIN %1.kretrans kt ON kt.no_rekening = kr.no_rekening "
                           "WHERE kt.tgl_trans <= '2024-06-30' GROUP BY kr.no_rekening").arg(kSchema));
        rows = table.rowCount();
    });
}

// The bytes of binary log the server has written so far (-1 when the
// account may not ask).
qint64 binlogBytes()
{
    zdb::SqlQuery logs(&dm_qln1->MyCon2, QStringLiteral("SHOW BINARY LOGS"));
    if (!logs.open())
        return -1;
    qint64 n = 0;
    for (int r = 0; r < logs.rowCount(); ++r)
        n += logs.value(r, 1).toLongLong();
    return n;
}

// The program's run: the loans selected, read, computed and written a batch
// at a time into two session TEMPORARY tables (`temporary`, as the report
// builds them now) or into two plain tables (as the window's work tables
// were).
double runPass(int& rows, int batch, bool temporary, qint64& binlog)
{
    zreport::provision::StagingRun r;
    const QString suffix = temporary ? QStringLiteral("_tmp") : QString();
    if (temporary)
        createReportTables(kSchema + QStringLiteral(".provisi_a_tmp"), kSchema + QStringLiteral(".provisi_b_tmp"));
    r.provisionTable = kSchema + QStringLiteral(".provisi_a") + suffix;
    r.comparisonTable = kSchema + QStringLiteral(".provisi_b") + suffix;
    r.dbName = kSchema;
    r.dbApolo = kSchema;
    r.filter = filter();
    r.where2 = zreport::provision::selectionFilters(r.filter, quote);
    r.context.reportDate = kReportDate;
    r.context.reportKind = r.filter.reportKind;
    r.batchLoans = batch;
    WorkProgress progress([](const WorkStep&) {});
    const qint64 before = binlogBytes();
    const double seconds =
        SecondsOf([&] { rows = zreport::provision::StageProvision(dm_qln1->MyCon2, r, progress, [] { return false; }); });
    binlog = before < 0 ? -1 : binlogBytes() - before;
    return seconds;
}

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_ProvisionAgainstFloor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        std::vector<double> ours, plain, floor, sumsFloor, writingFloor;
        int rows = 0, plainRows = 0, floorRows = 0, sumsRows = 0, writtenRows = 0, sameRows = 0;
        QString floorFigures, ourFigures;
        bool sameInEveryPass = true;
        qint64 binlog = 0, plainBinlog = 0;
        try {
            // ZENTARA_BENCH_PASSES sets the passes of each (three unless set).
            const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0
                ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
            // ZENTARA_BENCH_TEMPORARY_ONLY leaves out the run into plain
            // tables (at a million loans it doubles the time).
            const bool withPlain = qEnvironmentVariableIsEmpty("ZENTARA_BENCH_TEMPORARY_ONLY");
            // ZENTARA_BENCH_BATCH: the loans of one key range (the report's
            // own choice by the book unless set).
            const int batch = qEnvironmentVariableIntValue("ZENTARA_BENCH_BATCH") > 0
                ? qEnvironmentVariableIntValue("ZENTARA_BENCH_BATCH") : zreport::provision::StagingRun().batchLoans;
            WritingFloor writing;
            // The run first in each pass: at a million loans the floor is the
            // slower of the two, and the run's figure is the one wanted.
            for (int i = 0; i < passes; ++i) {
                ours.push_back(runPass(rows, batch, true, binlog));
                ourFigures = value(QStringLiteral("SELECT SUM(baki_debet1 + baki_debet2 + ft_pokok1 + ft_bunga1 + ft_pokok2 "
                                                  "+ ft_bunga2) FROM %1.provisi_b_tmp").arg(kSchema));
                std::fprintf(stderr, "pass %d: the run %.3f s, %d rows, peak memory %ld KB\n", i + 1, ours.back(), rows, peakKb());
                floor.push_back(floorPass(floorRows, floorFigures));
                sumsFloor.push_back(sumsFloorPass(sumsRows));
                writingFloor.push_back(writing.pass(writtenRows));
                sameRows = writing.sameRows(kSchema + QStringLiteral(".provisi_b_tmp"), kSchema + QStringLiteral(".provisi_a_tmp"));
                sameInEveryPass = sameInEveryPass && ourFigures == floorFigures && rows == floorRows && rows == writtenRows
                    && sameRows == rows;
                if (withPlain)
                    plain.push_back(runPass(plainRows, batch, false, plainBinlog));
            }
        } catch (const zdb::DbError& e) {
            state.SkipWithError(qPrintable(e.message()));
            return;
        }
        std::printf("\n%d loans: %d rows staged (%d into plain tables), %d rows in the floor; binary log written: "
                    "%lld bytes into temporary tables, %lld bytes into plain tables; peak memory of the process %ld KB\n",
                    g_loans, rows, plainRows, floorRows, static_cast<long long>(binlog), static_cast<long long>(plainBinlog),
                    peakKb());
        std::printf("figures of the run %s, of the floor %s: %s; rows and figures the same in every pass: %s\n",
                    qPrintable(ourFigures), qPrintable(floorFigures), ourFigures == floorFigures ? "the same" : "DIFFERENT",
                    sameInEveryPass ? "yes" : "NO");
        std::printf("the floor that writes both tables: %d rows in each, %d of the run's rows carry its figures in both\n",
                    writtenRows, sameRows);
        PrintAgainstFloor("provision run against the floor writing both", "s", ours, writingFloor);
        PrintAgainstFloor("provision run, temporary tables (now)", "s", ours, floor);
        if (!plain.empty())
            PrintAgainstFloor("provision run, plain work tables (before)", "s", plain, floor);
        PrintAgainstFloor("provision run against the sums alone", "s", ours, sumsFloor);
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_ProvisionAgainstFloor)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
