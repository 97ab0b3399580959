// The attendance report's two lists over generated employees (5,000 by
// default; 50,000 as the second size), 31 days each: the day listing and
// the month matrix as the screen's declaration binds them for every office
// and employee (the view's scans, lateness, hours, overtime and category;
// the matrix one GROUP BY through the view), against the floor on the base
// table: one plain SELECT of yux_report_periode in the same order and one
// GROUP BY of its scan columns. Min and median of three passes of each,
// the process's peak memory, and whether the rows agree (count and a
// checksum of the keys and scan texts). Needs
// ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives them);
// skipped without. Argument: the number of employees.
#include "bench/BenchDb.h"
#include "channels/LapAbsensiKaryawan.h"
#include "reportframe/ReportRules.h"

#include <QCryptographicHash>

#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_attendance");
int g_employees = 5'000;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_employees));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

// Each employee works the 31 days of March: scans around 08:00 and 17:00,
// a late day, an empty or missing scan now and then, some overtime.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    return run(QStringLiteral(
               "INSERT INTO {s}.yux_report_periode (nik, nama, divisi_id, kd_cabang, tgl, jam_in, jam_out, jam_in_scan, "
               "jam_out_scan, label_tipe_pengajuan, label_status_pengajuan, created_at) "
               "SELECT CONCAT('K', LPAD(e.seq, 6, '0')), CONCAT('KARYAWAN ', e.seq), 'OPS', LPAD(MOD(e.seq, 20) + 1, 3, '0'), "
               "DATE '2024-03-01' + INTERVAL (d.seq - 1) DAY, '08:00:00', '17:00:00', "
               "CASE MOD(e.seq + d.seq, 17) WHEN 0 THEN NULL WHEN 1 THEN '' ELSE SEC_TO_TIME(27900 + MOD(e.seq * 7 + d.seq * 13, 1800)) END, "
               "CASE MOD(e.seq + d.seq, 19) WHEN 0 THEN NULL ELSE SEC_TO_TIME(60300 + MOD(e.seq * 11 + d.seq * 5, 9000)) END, "
               "IF(MOD(e.seq + d.seq, 23) = 0, 'LEMBUR', NULL), IF(MOD(e.seq + d.seq, 23) = 0, 'APPROVED', NULL), NOW() "
               "FROM seq_1_to_{n} e JOIN seq_1_to_31 d")) &&
           run(QStringLiteral("ANALYZE TABLE {s}.yux_report_periode"));
}

// A step of the declaration bound as the screen binds it for "*", every
// employee, March 2024.
QString bound(const QString& step)
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return QStringLiteral("'2024-03-01'");
        if (name == u"tgl2") return QStringLiteral("'2024-03-31'");
        if (name == u"nik_all") return QStringLiteral("'1'");
        if (name == u"nik_list") return QStringLiteral("'[]'");
        if (name == u"cb_order") return QStringLiteral("'cabang'");
        return std::nullopt;
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"office") return QString();
        return std::nullopt;
    };
    for (const ReportStep& s : Tfr_LapAbsensiKaryawan::Declaration().steps)
        if (s.name == step)
            return zreport::bindStatement(s.sql, value, fragment).value_or(QString());
    return QString();
}

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Rows and a checksum of the named columns' texts, in row order.
struct Read {
    int rows = 0;
    QByteArray sum;
};
Read fetch(const QString& sql, const QStringList& columns)
{
    const zsheet::DataTable t = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
    QCryptographicHash h(QCryptographicHash::Md5);
    std::vector<int> at;
    for (const QString& c : columns)
        at.push_back(t.columnIndex(c));
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c : at) {
            const QVariant v = t.value(r, c);
            h.addData((v.isNull() ? QStringLiteral("~") : v.toString()).toUtf8());
            h.addData("|");
        }
    return {t.rowCount(), h.result().toHex()};
}

const QString kFloorList = QStringLiteral(
    "SELECT * FROM {s}.yux_report_periode WHERE tgl >= '2024-03-01' AND tgl <= '2024-03-31' ORDER BY kd_cabang, nik, tgl");

QString floorMatrix()
{
    QString days;
    for (int d = 1; d <= 31; ++d)
        days += QStringLiteral(", MAX(IF(DAYOFMONTH(tgl) = %1, CONCAT_WS(' - ', NULLIF(jam_in_scan, ''), NULLIF(jam_out_scan, '')), NULL)) AS tgl_%1").arg(d);
    return QStringLiteral("SELECT nama") + days +
           QStringLiteral(" FROM {s}.yux_report_periode WHERE tgl >= '2024-03-01' AND tgl <= '2024-03-31' GROUP BY nama");
}

std::vector<double> g_list, g_listFloor, g_matrix, g_matrixFloor;
Read g_listRead, g_listFloorRead, g_matrixRead, g_matrixFloorRead;

QStringList matrixColumns()
{
    QStringList c{QStringLiteral("nama")};
    for (int d = 1; d <= 31; ++d)
        c << QStringLiteral("tgl_%1").arg(d);
    return c;
}

void BM_Listing(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString ours = bound(QStringLiteral("main")), floor = expand(kFloorList);
    const QStringList keys = {QStringLiteral("nik"), QStringLiteral("tgl")};
    for (auto _ : state)
        for (int i = 0; i < 3; ++i) {
            g_list.push_back(SecondsOf([&] { g_listRead = fetch(ours, keys); }));
            g_listFloor.push_back(SecondsOf([&] { g_listFloorRead = fetch(floor, keys); }));
        }
    std::printf("peak memory of the process after the listing %ld KB\n", peakKb());
}
BENCHMARK(BM_Listing)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Matrix(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString ours = bound(QStringLiteral("matriks")), floor = expand(floorMatrix());
    for (auto _ : state)
        for (int i = 0; i < 3; ++i) {
            g_matrix.push_back(SecondsOf([&] { g_matrixRead = fetch(ours, matrixColumns()); }));
            g_matrixFloor.push_back(SecondsOf([&] { g_matrixFloorRead = fetch(floor, matrixColumns()); }));
        }
    std::printf("\n%d employees x 31 days; peak memory of the process %ld KB\n", g_employees, peakKb());
    PrintAgainstFloor("listing (view, computed columns) and read", "s", g_list, g_listFloor);
    PrintAgainstFloor("month matrix (one GROUP BY through the view) and read", "s", g_matrix, g_matrixFloor);
    std::printf("listing rows %d, floor %d, same keys in order: %s\n", g_listRead.rows, g_listFloorRead.rows,
                g_listRead.sum == g_listFloorRead.sum ? "yes" : "NO");
    std::printf("matrix rows %d, floor %d, same cells: %s\n", g_matrixRead.rows, g_matrixFloorRead.rows,
                g_matrixRead.sum == g_matrixFloorRead.sum ? "yes" : "NO");
    std::fflush(stdout);
}
BENCHMARK(BM_Matrix)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_employees = BenchSizes(argc, argv, {5'000}).at(0);
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
