// The deposit-insurance report's counting over generated accounts (100,000
// savings accounts by default, three movements each in the first half of
// 2024, and a fifth as many deposits with two): the declared steps as the
// screen runs them for every office (balances at the six month-ends in one
// pass into a session table, then the bands) and read back, against the
// floor: one statement over the base tables that gives the same band rows
// (each month-end's balances grouped apart, joined to the bands). Min and
// median of three passes each, the process's peak memory, the band rows and
// whether the two agree row for row. Needs ZENTARA_TEST_HOST/PORT/USER/
// PASSWORD (scripts/lib.sh start_db gives them); skipped without. Argument:
// the number of savings accounts.
#include "bench/DeclaredSteps.h"
#include "core/DateUtils.h"
#include "reports/funding/LapNominatifSimpananLPS.h"
#include "reports/funding/rules/LpsRules.h"

#include "platform/sheet/DataTable.h"

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_lps");
int g_accounts = 100'000;
std::vector<double> g_declared, g_floor;
QStringList g_declaredRows, g_floorRows;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{n}"), QString::number(g_accounts))
        .replace(QStringLiteral("{d}"), QString::number(g_accounts / 5));
}

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    const QStringList sql = {
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, abp, "
                       "kode_keterkaitan) SELECT CONCAT('T', LPAD(seq, 7, '0')), CONCAT('N', seq), IF(MOD(seq, 3) = 0, '002', '001'), "
                       "'01', IF(MOD(seq, 50) = 7, 0, 1), DATE '2023-06-01' + INTERVAL MOD(seq, 300) DAY, IF(MOD(seq, 40) = 1, 1, 0), "
                       "IF(MOD(seq, 25) = 2, '1', '2') FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                       "SELECT seq, DATE '2024-01-01' + INTERVAL MOD(seq * 7, 181) DAY, CONCAT('T', LPAD(1 + MOD(seq - 1, {n}), 7, '0')), "
                       "IF(seq > 2 * {n}, '02', '01'), IF(seq > 2 * {n}, '200', '100'), "
                       "IF(seq > 2 * {n}, 50000, 100000 * (1 + MOD(seq, 3000))) FROM seq_1_to_{n3}"),
        QStringLiteral("INSERT INTO {s}.deposito (no_rekening, nasabah_id, kode_kantor, verifikasi, tgl_registrasi, abp, kode_keterkaitan) "
                       "SELECT CONCAT('D', LPAD(seq, 7, '0')), CONCAT('N', seq), '001', '1', DATE '2023-12-01' + INTERVAL MOD(seq, 150) DAY, "
                       "IF(MOD(seq, 30) = 1, 1, 0), '2' FROM seq_1_to_{d}"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) "
                       "SELECT seq, DATE '2024-01-01' + INTERVAL MOD(seq * 11, 181) DAY, CONCAT('D', LPAD(1 + MOD(seq - 1, {d}), 7, '0')), "
                       "IF(seq > {d}, '200', '100'), IF(seq > {d}, '200', '100'), IF(seq > {d}, 1000000, 250000000) FROM seq_1_to_{d2}"),
        QStringLiteral("ANALYZE TABLE {s}.tabung, {s}.tabtrans, {s}.deposito, {s}.deptrans"),
    };
    for (QString s : sql) {
        s.replace(QStringLiteral("{n3}"), QString::number(3 * g_accounts)).replace(QStringLiteral("{d2}"), QString::number(2 * g_accounts / 5));
        if (!RunBenchSql(expand(s)))
            return false;
    }
    return true;
}

QVector<QDate> monthEnds() { return zreport::funding::LpsMonthEnds(0, 2024); }

// The screen's steps bound as it binds them: every office, all kinds.
BoundSteps declaredSteps()
{
    const QVector<QDate> ends = monthEnds();
    auto value = [&ends](const QString& name) -> std::optional<QString> {
        if (name.size() == 2 && (name[0] == u'd' || name[0] == u'p')) {
            const QDate d = ends.value(name.mid(1).toInt() - 1);
            return u'\'' + (name[0] == u'd' ? d.toString(Qt::ISODate) : LongDateId(d)) + u'\'';
        }
        return QStringLiteral("'0'");
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token.startsWith(QStringLiteral("office"))) return QString();
        return std::nullopt;
    };
    return BindDeclaredSteps(Tfr_LapNominatifSimpananLPS::Declaration().steps, value, fragment);
}

QStringList rowsOf(const zsheet::DataTable& t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < t.columnCount(); ++c)
            cells << t.text(r, c);
        out << cells.join(u'|');
    }
    return out;
}

void BM_Declared(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const auto steps = declaredSteps();
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_declared.push_back(SecondsOf([&] { g_declaredRows = rowsOf(RunDeclaredSteps(steps)); }));
    std::printf("peak memory of the process after the declared steps %ld KB\n", PeakMemoryKb());
}
BENCHMARK(BM_Declared)->Unit(benchmark::kSecond)->Iterations(1);

// The floor: per month-end, the balances of the base tables grouped apart
// and counted into the bands, in one statement.
void BM_Floor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QVector<QDate> ends = monthEnds();
    QStringList balances, months;
    for (int k = 0; k < 6; ++k) {
        const QString d = ends[k].toString(Qt::ISODate);
        balances << QStringLiteral(
                        "SELECT %1 AS k, IF(tb.abp = 1, 'lain', 'tab') AS jenis, SUM(CASE tt.my_kode_trans WHEN '100' THEN tt.pokok "
                        "WHEN '200' THEN -tt.pokok ELSE 0 END) AS saldo FROM {s}.tabung tb JOIN {s}.tabtrans tt ON tt.no_rekening = tb.no_rekening "
                        "WHERE tb.verifikasi = 1 AND tt.tgl_trans <= '%2' AND tb.tgl_register <= '%2' GROUP BY tb.no_rekening "
                        "UNION ALL SELECT %1, IF(dp.abp = 1, 'lain', 'dep'), SUM(CASE dt.my_kode_trans WHEN '100' THEN dt.pokok_trans "
                        "WHEN '200' THEN -dt.pokok_trans ELSE 0 END) FROM {s}.deposito dp JOIN {s}.deptrans dt ON dt.no_rekening = dp.no_rekening "
                        "WHERE dp.verifikasi = '1' AND dt.tgl_trans <= '%2' AND dp.tgl_registrasi <= '%2' GROUP BY dp.no_rekening")
                        .arg(k + 1)
                        .arg(d);
        months << QStringLiteral("SELECT %1 AS k, '%2' AS p").arg(k + 1).arg(LongDateId(ends[k]));
    }
    const QString floorSql = expand(QStringLiteral(
        "SELECT m.p AS periode, b.keterangan, b.min_value, b.max_value, "
        "b.tab_jml_rekening + COUNT(IF(s.jenis = 'tab', 1, NULL)), b.tab_value + IFNULL(SUM(IF(s.jenis = 'tab', s.saldo, 0)), 0), "
        "b.dep_jml_rekening + COUNT(IF(s.jenis = 'dep', 1, NULL)), b.dep_value + IFNULL(SUM(IF(s.jenis = 'dep', s.saldo, 0)), 0), "
        "b.lain_jml_rekening + COUNT(IF(s.jenis = 'lain', 1, NULL)), b.lain_value + IFNULL(SUM(IF(s.jenis = 'lain', s.saldo, 0)), 0), "
        "b.jumlah_rekening + COUNT(s.saldo), b.jumlah_value + IFNULL(SUM(s.saldo), 0) "
        "FROM (%1) m CROSS JOIN {s}.lps_kategori b LEFT JOIN (%2) s ON s.k = m.k AND s.saldo > 0 "
        "AND s.saldo BETWEEN b.min_value AND b.max_value GROUP BY m.k, b.id ORDER BY m.k, b.id")
                                         .arg(months.join(QStringLiteral(" UNION ALL ")), balances.join(QStringLiteral(" UNION ALL "))));
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_floor.push_back(SecondsOf([&] {
                zsheet::DataTable t = zsheet::DataTable::fetch(dm_qln1->MyCon2, floorSql);
                // Numbered as the declared rows are (their first column, the
                // row id, is left out of both).
                g_floorRows.clear();
                for (int r = 0; r < t.rowCount(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < t.columnCount(); ++c)
                        cells << t.text(r, c);
                    g_floorRows << cells.join(u'|');
                }
            }));
    std::printf("\n%d savings accounts, %d deposits; peak memory of the process %ld KB\n", g_accounts, g_accounts / 5, PeakMemoryKb());
    PrintAgainstFloor("declared steps (balances, bands) and read", "s", g_declared, g_floor);
    std::printf("band rows: declared %lld, floor %lld, equal row for row: %s\n", static_cast<long long>(g_declaredRows.size()),
                static_cast<long long>(g_floorRows.size()), g_declaredRows == g_floorRows ? "yes" : "NO");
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
