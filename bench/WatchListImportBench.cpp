// The DTTOT import of N individuals with two aliases each and their
// addresses (the spreadsheet read, every row checked, the kind replaced in
// one transaction in multi-row statements) against its set-based floor: the
// same rows loaded by INSERT ... SELECT from staging tables already on the
// server. Then the watch-list print of that list (its declaration's
// statement, aliases gathered per owner) against one plain SELECT of the
// same rows. Times (min and median of BENCH_ROUNDS rounds, default 3), the
// client's peak memory growth, and whether the rows agree are printed.
// Sizes from the command line (default 50000 500000). Needs
// ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without.
#include "bench/BenchDb.h"
#include "platform/sheet/SheetExport.h"
#include "regulatory/WatchListImport.h"
#include "regulatory/WatchListPrint.h"
#include "regulatory/WatchLists.h"
#include "regulatory/rules/WatchListImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Each size goes through the same path: prepare builds the workbook and the staging tables, then
// every round runs importFile and importFloor in turn on the same two tables. Both loads replace
// the same kind, so storedRows has to read one result back before the other load starts. The print
// is timed last, over a fresh import. All of it works in the one schema named here, which
// OpenBenchSchema must have opened first.
const QString kSchema = QStringLiteral("zbench_dttot");
namespace rules = regulatory::rules;

// The process's peak resident size so far, in MiB.
double peakMiB()
{
    // VmHWM is a high-water mark in kB that never falls while the process runs, so the difference
    // of two readings shows just what went above every earlier peak. Where the file can't be
    // opened the result is 0, and a growth worked out from it is 0 too.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Columns A to G are the seven that prepare writes, on the sheet name it gives the workbook.
// Column G is mapped as jenis although its cells hold texts such as "ALIAS 1"; the comparison with
// the floor expects them back as nama_alias.
QString aliasMap()
{
    return QStringLiteral("id=[sheet1]A2-COLFINISH;\nreferensi=B2-COLFINISH;\nnama=C2-COLFINISH;\ntempat_lahir=D2-COLFINISH;\n"
                          "tanggal_lahir=E2-COLFINISH;\nketerangan=F2-COLFINISH;\njenis=G2-COLFINISH;");
}

// The authorities' file: N rows from row 4, and the same rows in staging
// tables for the floor.
bool prepare(int n, const QString& path)
{
    zsheet::DataTable t;
    for (int c = 0; c < 7; ++c)
        t.addColumn(QStringLiteral("K%1").arg(c + 1));
    t.reserveRows(n);
    // Each value here has a twin in the staging SQL below, and a change to one side alone makes
    // the rows differ. The date is text with the month first: i = 30 gives 07/03/1980, and the SQL
    // goes from 1 January 1980 by 6 months and 2 days to 3 July 1980. The day stays within 1 to
    // 28, so it exists in every month.
    for (int i = 1; i <= n; ++i)
        t.addRow({QString::number(i), QStringLiteral("IDD-%1").arg(i), QStringLiteral("NAMA TERDUGA NOMOR %1").arg(i),
                  QStringLiteral("KOTA %1").arg(i % 97), QStringLiteral("%1/%2/19%3").arg(1 + i % 12, 2, 10, QChar(u'0')).arg(1 + i % 28, 2, 10, QChar(u'0')).arg(50 + i % 40),
                  QStringLiteral("KETERANGAN TENTANG TERDUGA %1, ALAMAT JL. NOMOR %2").arg(i).arg(i % 500), QStringLiteral("ALIAS %1").arg(i)});
    QString error;
    // The two title lines and the column names fill rows 1 to 3, which puts the first individual
    // on row 4, where importFile starts reading.
    if (!zsheet::writeXlsx(path, {{QStringLiteral("sheet1"), {QStringLiteral("DAFTAR"), QString()}, t, false}}, zsheet::ExportStyle(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    // The tables are dropped first because a later size builds them again in the same schema. The
    // text is cut at every semicolon below, so no literal in it may contain one.
    QString sql = QStringLiteral(
        "DROP TABLE IF EXISTS {s}.stg_individu; DROP TABLE IF EXISTS {s}.stg_alias;"
        "CREATE TABLE {s}.stg_individu (seq INT PRIMARY KEY, referensi VARCHAR(20), nama VARCHAR(250), tempat_lahir VARCHAR(50), "
        "tanggal_lahir DATE, informasi_lain TEXT);"
        "INSERT INTO {s}.stg_individu SELECT seq, CONCAT('IDD-', seq), CONCAT('NAMA TERDUGA NOMOR ', seq), CONCAT('KOTA ', MOD(seq, 97)), "
        "MAKEDATE(1950 + MOD(seq, 40), 1) + INTERVAL MOD(seq, 12) MONTH + INTERVAL MOD(seq, 28) DAY, "
        "CONCAT('KETERANGAN TENTANG TERDUGA ', seq, ', ALAMAT JL. NOMOR ', MOD(seq, 500)) FROM seq_1_to_{n};"
        "CREATE TABLE {s}.stg_alias (seq INT, nama_alias VARCHAR(250));"
        "INSERT INTO {s}.stg_alias SELECT seq, CONCAT('ALIAS ', seq) FROM seq_1_to_{n};");
    sql.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(n));
    for (const QString& s : sql.split(u';', Qt::SkipEmptyParts))
        if (!RunBenchSql(s))
            return false;
    return true;
}

// Ours: the file read, checked and the kind replaced.
bool importFile(const QString& path, int n)
{
    QString error;
    const auto map = rules::ParseImportMap(aliasMap(), &error);
    // The reader gets the address of this row number, and the check then takes it from here, so
    // both count from the same place in the sheet.
    int first = 4;
    const auto rows = regulatory::ReadMappedFile(path, *map, 4, &first, &error);
    // A short read counts as a failure, so the time of a partial import is never set against the
    // full floor. The message shows -1 rows when nothing was read at all.
    if (!rows || rows->size() != n) {
        std::fprintf(stderr, "read: %s (%lld rows)\n", qPrintable(error), rows ? (long long)rows->size() : -1LL);
        return false;
    }
    const rules::PartyImport parties = rules::PartiesFromRows(*rows, first, rules::ListTable::Individu, false);
    if (parties.refusal) {
        std::fprintf(stderr, "check: %s\n", qPrintable(*parties.refusal));
        return false;
    }
    const regulatory::ImportOutcome out = regulatory::ReplaceKind(rules::KindDttotIndividu, parties.parties);
    if (!out.saved)
        std::fprintf(stderr, "save: %s\n", qPrintable(out.failure.value_or(out.refusal.value_or(QString()))));
    return out.saved;
}

// The floor: the same rows from the staging tables, in one transaction.
bool importFloor()
{
    // The base @b is taken after the deletes, so it is the highest id left by other kinds, or 0
    // when there are none. With @b = 200, seq 1 becomes id 201, and its alias gets master_id 201
    // by the same sum, with no need to look up new ids. @b belongs to the session, so all the
    // statements must run on one connection.
    QString sql = QStringLiteral(
        "START TRANSACTION;"
        "DELETE FROM {s}.dttot_alias WHERE jenis = 'DTTOT INDIVIDU';"
        "DELETE FROM {s}.dttot_individu WHERE jenis = 'DTTOT INDIVIDU';"
        "SET @b = (SELECT IFNULL(MAX(id), 0) FROM {s}.dttot_individu);"
        "INSERT INTO {s}.dttot_individu (id, referensi, nama, tempat_lahir, tanggal_lahir, informasi_lain, jenis) "
        "SELECT @b + seq, referensi, nama, tempat_lahir, tanggal_lahir, informasi_lain, 'DTTOT INDIVIDU' FROM {s}.stg_individu;"
        "INSERT INTO {s}.dttot_alias (master_id, jenis, nama_alias, user_id, create_date) "
        "SELECT @b + seq, 'DTTOT INDIVIDU', nama_alias, 1, NOW() FROM {s}.stg_alias;"
        "COMMIT");
    sql.replace(QStringLiteral("{s}"), kSchema);
    return dm_qln1->MyCon2.run(sql);
}

// Copies the whole result into a table, column names first, so that BenchPrintedLines can pick
// columns by name. A statement that fails is reported on stderr and gives nullopt, which differs
// from an empty table.
std::optional<zsheet::DataTable> fetch(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, sql);
    if (!q.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(q.errorText()));
        return std::nullopt;
    }
    zsheet::DataTable t;
    for (int c = 0; c < q.fieldCount(); ++c)
        t.addColumn(q.fieldName(c));
    t.reserveRows(q.rowCount());
    for (int r = 0; r < q.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < q.fieldCount(); ++c)
            row << q.value(r, c);
        t.addRow(row);
    }
    return t;
}

// The stored individuals with their aliases, to compare two loads.
QStringList storedRows()
{
    const QStringList columns{QStringLiteral("referensi"),     QStringLiteral("nama"),          QStringLiteral("tempat_lahir"),
                              QStringLiteral("tanggal_lahir"), QStringLiteral("informasi_lain"), QStringLiteral("nama_alias")};
    // Rows are ordered by referensi and the ids are left out, as the two loads may number the same
    // person differently. The inner join drops an individual whose alias is missing or points to
    // the wrong id, so such a mistake shows up in the row count.
    return BenchPrintedLines(*fetch(QStringLiteral("SELECT i.referensi, i.nama, i.tempat_lahir, i.tanggal_lahir, i.informasi_lain, a.nama_alias "
                                                   "FROM %1.dttot_individu i JOIN %1.dttot_alias a ON a.master_id = i.id AND a.jenis = i.jenis "
                                                   "ORDER BY i.referensi")
                                        .arg(kSchema)),
                             columns);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Without a server the program ends with status 0, so a skipped run doesn't count as a
    // failure.
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server: skipped\n");
        return 0;
    }
    // The floor writes user_id 1 as a literal; this sets the logged-in user to the same number.
    LoginUserId = QStringLiteral("1");
    // An unset, non-numeric, zero or negative BENCH_ROUNDS falls back to 3.
    const int rounds = std::max(1, qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 3);
    QTemporaryDir dir;
    for (int n : BenchSizes(argc, argv, {50000, 500000})) {
        const QString path = dir.filePath(QStringLiteral("dttot%1.xlsx").arg(n));
        // Read before the workbook is generated, because generating it can raise the peak as well.
        const double genStart = peakMiB();
        if (!prepare(n, path))
            return 1;
        std::printf("-- %d individuals, one alias each (file %.1f MiB, peak before %.0f MiB)\n", n, QFile(path).size() / 1048576.0, genStart);
        std::vector<double> ours, floor;
        double peakGrowth = 0;
        for (int r = 0; r < rounds; ++r) {
            const double before = peakMiB();
            ours.push_back(SecondsOf([&] {
                if (!importFile(path, n))
                    std::exit(1);
            }));
            // The peak never falls, so a later round may show no growth even if it needs as much
            // memory as the first. The largest growth of all rounds is kept for that reason.
            peakGrowth = std::max(peakGrowth, peakMiB() - before);
            // Must be read before the floor runs, since the floor deletes these rows. The reading
            // stays outside both timings.
            const QStringList oursRows = storedRows();
            floor.push_back(SecondsOf([&] {
                if (!importFloor())
                    std::exit(1);
            }));
            const QStringList floorRows = storedRows();
            std::printf("round %d: rows ours %lld floor %lld %s\n", r + 1, (long long)oursRows.size(), (long long)floorRows.size(),
                        oursRows == floorRows ? "equal" : "DIFFERENT");
        }
        PrintAgainstFloor("DTTOT import (read+check+replace), s", "s", ours, floor);
        std::printf("client peak memory growth of the import: %.0f MiB\n", peakGrowth);

        // The print of the list: its declaration's statement against one
        // plain SELECT of the same rows.
        importFile(path, n);
        QString declared = regulatory::WatchListPrintSql(rules::KindDttotIndividu);
        declared.replace(QStringLiteral("{DbName}"), kSchema);
        // The plain join gives one row per alias, which equals one row per individual because the
        // generated list has a single alias each. The line break added to the alias is there to
        // match the declaration's text, and the comparison covers nama_alias.
        const QString plain = QStringLiteral("SELECT i.id, i.referensi, i.nama, i.tempat_lahir, i.tanggal_lahir, LEFT(i.informasi_lain, 250) AS keterangan, "
                                             "i.jenis, CONCAT(a.nama_alias, '\\n') AS nama_alias, i.alamat FROM %1.dttot_individu i "
                                             "LEFT JOIN %1.dttot_alias a ON a.master_id = i.id AND a.jenis = i.jenis "
                                             "WHERE i.jenis = 'DTTOT INDIVIDU' ORDER BY i.id")
                                  .arg(kSchema);
        const QStringList columns{QStringLiteral("id"), QStringLiteral("referensi"), QStringLiteral("nama"), QStringLiteral("nama_alias")};
        std::vector<double> print, printFloor;
        QStringList a, b;
        for (int r = 0; r < rounds; ++r) {
            // Turning the rows into lines is inside the timing on both sides, unlike in the import
            // rounds. The lists are overwritten each round, so the comparison below judges the
            // last one.
            print.push_back(SecondsOf([&] { a = BenchPrintedLines(*fetch(declared), columns); }));
            printFloor.push_back(SecondsOf([&] { b = BenchPrintedLines(*fetch(plain), columns); }));
        }
        std::printf("print rows ours %lld floor %lld %s\n", (long long)a.size(), (long long)b.size(), a == b ? "equal" : "DIFFERENT");
        PrintAgainstFloor("watch-list print (declaration vs SELECT), s", "s", print, printFloor);
    }
    // Any non-empty value of the variable keeps the schema, with the staging tables and the rows
    // of the last size.
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
