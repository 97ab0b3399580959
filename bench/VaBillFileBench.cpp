// The virtual-account bill file over generated new accounts (100,000 by
// default: half loans disbursed on the day, half savings accounts
// registered on it, beside as many accounts of other days): the rows as the
// screen's declared steps read them (the view of disbursed loans reading the
// day from the session's variables, the numbers and periods in the SQL) and
// written to the workbook, against the floor: one SELECT of the same columns
// over the base tables (kredit, tabung, nasabah) with the day as a literal,
// written the same way. Min and median of three passes of each, the
// process's peak memory, and whether the two reads are equal cell for cell.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. Argument: the number of new accounts.
#include "bench/BenchDb.h"
#include "channels/BuatRekeningMVA.h"
#include "platform/sheet/DataTable.h"
#include "platform/sheet/SheetExport.h"
#include "reportframe/ReportRules.h"

#include <QCryptographicHash>
#include <QDir>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_vabill");
int g_accounts = 100'000;
std::vector<double> g_ours, g_floor;
QByteArray g_oursDigest, g_floorDigest;
int g_oursRows = 0, g_floorRows = 0;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_accounts));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    // 2n customers; n loans and n savings accounts, every other one new on
    // 29 February 2024, the others spread over earlier days.
    const QStringList sql = {
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat) SELECT CONCAT('N', seq), CONCAT('NASABAH ', seq), "
                       "'JL. RAYA' FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, tgl_jatuh_tempo) "
                       "SELECT CONCAT('001.2', LPAD(seq, 6, '0')), CONCAT('N', seq), '001', "
                       "IF(MOD(seq, 2) = 0, DATE '2024-02-29', DATE '2024-02-29' - INTERVAL (1 + MOD(seq, 900)) DAY), "
                       "DATE '2026-02-28' FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi, "
                       "tgl_register) SELECT CONCAT(IF(MOD(seq, 7) = 0, '01X.', '001.'), LPAD(seq, 6, '0')), CONCAT('N', seq), '001', "
                       "'01', '01', 1, 1, IF(MOD(seq, 2) = 1, DATE '2024-02-29', DATE '2024-02-29' - INTERVAL (1 + MOD(seq, 900)) DAY) "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("REPLACE INTO {s}.parameter (id, `value`) VALUES ('MVA_KODE_PERUSAHAAN', '88300')"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.tabung, {s}.nasabah"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    return true;
}

// The declaration's steps bound as the screen binds them for the day, both
// boxes ticked.
QVector<QPair<QString, QString>> boundSteps()
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return QStringLiteral("'2024-02-29'");
        if (name == u"chk_kre" || name == u"chk_tab") return QStringLiteral("'1'");
        if (name == u"prefix") return QStringLiteral("'88300'");
        return std::nullopt;
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        return std::nullopt;
    };
    QVector<QPair<QString, QString>> out;
    for (const ReportStep& s : Tfr_BuatRekeningMVA::Declaration().steps)
        out.append({s.name, zreport::bindStatement(s.sql, value, fragment).value_or(QString())});
    return out;
}

// The floor's columns over the base tables: the same file, the day a literal.
QString floorSql()
{
    QStringList c{QStringLiteral("CONCAT('88300', IF(a.urut = 1, a.digits, LPAD(a.digits, 11, '0'))) AS `NO  VIRTUAL`"),
                  QStringLiteral("'' AS `Key2`"), QStringLiteral("'' AS `Key3`"), QStringLiteral("'IDR' AS `CURRENCY`"),
                  QStringLiteral("IFNULL(a.nama_nasabah, '') AS `NAMA`"), QStringLiteral("'' AS `KETERANGAN`"),
                  QStringLiteral("'' AS `bill info 3`"), QStringLiteral("'' AS `bill info 4`")};
    for (int i = 5; i <= 25; ++i)
        c << QStringLiteral("'' AS `Bill Info %1`").arg(i, 2, 10, QLatin1Char('0'));
    c << QStringLiteral("CAST(DATE_FORMAT(a.tgl, '%Y%m%d') AS UNSIGNED) AS `Periode Open`")
      << QStringLiteral("CAST(DATE_FORMAT(a.tgl + INTERVAL 10 YEAR, '%Y%m%d') AS UNSIGNED) AS `Periode Close`")
      << QStringLiteral("'01\\\\TOTAL\\\\TOTAL\\\\1' AS `SubBill 01`");
    for (int i = 2; i <= 25; ++i)
        c << QStringLiteral("'\\\\\\\\\\\\' AS `SubBill %1`").arg(i, 2, 10, QLatin1Char('0'));
    c << QStringLiteral("'~' AS `end record`");
    const QString digits = QStringLiteral(
        "REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(x.no_rekening, ' ', ''), '.', ''), "
        "',', ''), '-', ''), '/', ''), CHAR(13), ''), CHAR(10), ''), 'A', '1'), 'B', '2'), 'P', '3'), 'X', '99')");
    return expand(QStringLiteral("SELECT %1 FROM (SELECT x.*, %2 AS digits FROM ("
                                 "SELECT 1 AS urut, k.no_rekening, k.tgl_realisasi AS tgl, n.nama_nasabah FROM {s}.kredit k "
                                 "LEFT JOIN {s}.nasabah n ON n.nasabah_id = k.nasabah_id WHERE k.tgl_realisasi = '2024-02-29' "
                                 "UNION ALL SELECT 2, t.no_rekening, t.tgl_register, n.nama_nasabah FROM {s}.tabung t "
                                 "LEFT JOIN {s}.nasabah n ON n.nasabah_id = t.nasabah_id WHERE t.tgl_register = '2024-02-29') x) a "
                                 "WHERE a.urut = 1 OR CHAR_LENGTH(a.digits) BETWEEN 9 AND 11 ORDER BY a.urut, a.no_rekening")
                      .arg(c.join(QStringLiteral(", ")), digits));
}

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

QByteArray digestOf(const zsheet::DataTable& t)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (int c = 0; c < t.columnCount(); ++c)
        h.addData(t.columns[c].name.toUtf8() + '\t');
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c)
            h.addData(t.text(r, c).toUtf8() + (c + 1 == t.columnCount() ? '\n' : '\t'));
    return h.result().toHex();
}

void writeFile(const zsheet::DataTable& rows, const char* name)
{
    QString error;
    const QString path = QDir::temp().filePath(QString::fromLatin1(name));
    if (!zsheet::writeXlsx(path, {zsheet::SheetExport{QStringLiteral("Sheet 1"), {}, rows, false}}, zsheet::ExportStyle(), &error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    QFile::remove(path);
}

void BM_Declared(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_ours.push_back(SecondsOf([] {
                zsheet::DataTable rows;
                for (const auto& [name, sql] : boundSteps()) {
                    if (name.isEmpty())
                        RunBenchSql(sql);
                    else if (name == u"main")
                        rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                }
                writeFile(rows, "vabill_ours.xlsx");
                g_oursRows = rows.rowCount();
                g_oursDigest = digestOf(rows);
            }));
    std::printf("peak memory of the process after the declared route %ld KB\n", peakKb());
}
BENCHMARK(BM_Declared)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Floor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString sql = floorSql();
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_floor.push_back(SecondsOf([&] {
                const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                writeFile(rows, "vabill_floor.xlsx");
                g_floorRows = rows.rowCount();
                g_floorDigest = digestOf(rows);
            }));
    std::printf("\n%d new accounts, %d rows ours, %d rows floor; peak memory of the process %ld KB\n", g_accounts, g_oursRows,
                g_floorRows, peakKb());
    PrintAgainstFloor("bill file (read and written)", "s", g_ours, g_floor);
    std::printf("rows equal cell for cell: %s\n", g_oursDigest == g_floorDigest ? "yes" : "NO");
    std::fflush(stdout);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
