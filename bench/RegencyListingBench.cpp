// The savings listing by regency over generated accounts (100,000 by
// default, three movements each): the declared steps as the screen runs
// them for every office and the default balance range (one grouped pass
// into a session table, the listing and its recap read back), against the
// floor: one statement over the base tables giving the same listing rows.
// Min and median of three passes each, the process's peak memory, the rows
// and whether the two agree row for row. Needs ZENTARA_TEST_HOST/PORT/USER/
// PASSWORD (scripts/lib.sh start_db gives them); skipped without. Argument:
// the number of accounts.
#include "bench/DeclaredSteps.h"
#include "reports/funding/LapNominatifKodya.h"

#include "platform/sheet/DataTable.h"

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_kodya");
int g_accounts = 100'000;
std::vector<double> g_declared, g_floor;
QStringList g_declaredRows, g_floorRows;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_accounts));
}

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    const QStringList sql = {
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, desa, kecamatan, kodepos, kota_kab) "
                       "SELECT CONCAT('N', seq), CONCAT('NASABAH ', seq), CONCAT('JL. ', MOD(seq, 997)), 'DESA', 'KEC', '40000', "
                       "CONCAT('32', LPAD(MOD(seq, 27), 2, '0')) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, "
                       "kode_keterkaitan) SELECT CONCAT('T', LPAD(seq, 7, '0')), CONCAT('N', seq), IF(MOD(seq, 3) = 0, '002', '001'), "
                       "'01', IF(MOD(seq, 50) = 7, 0, 1), DATE '2020-01-01' + INTERVAL MOD(seq, 1500) DAY, IF(MOD(seq, 25) = 2, '1', '2') "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                       "SELECT seq, DATE '2020-01-01' + INTERVAL (MOD(seq, 1500) + FLOOR((seq - 1) / {n}) * 40) DAY, "
                       "CONCAT('T', LPAD(1 + MOD(seq - 1, {n}), 7, '0')), IF(seq > 2 * {n}, '02', '01'), "
                       "IF(seq > 2 * {n}, '200', '100'), 1000 * MOD(seq * 7919, 3000000) FROM seq_1_to_{n3}"),
        QStringLiteral("ANALYZE TABLE {s}.tabung, {s}.tabtrans, {s}.nasabah"),
    };
    for (QString s : sql) {
        s.replace(QStringLiteral("{n3}"), QString::number(3 * g_accounts));
        if (!RunBenchSql(expand(s)))
            return false;
    }
    return true;
}

// The screen's steps bound as it binds them: every office, all kinds, the
// first order, the balance range from 1.
BoundSteps declaredSteps()
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl2") return QStringLiteral("'2024-06-30'");
        if (name == u"saldo1") return QStringLiteral("1.00");
        if (name == u"saldo2") return QStringLiteral("9999999999999.00");
        return QStringLiteral("'0'");
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName" || token == u"DbApolo") return kSchema;
        if (token == u"office" || token == u"ranges") return QString();
        if (token == u"order") return QStringLiteral("no_rekening");
        return std::nullopt;
    };
    return BindDeclaredSteps(Tfr_LapNominatifTabunganKodya::Declaration().steps, value, fragment);
}

QStringList rowsOf(const zsheet::DataTable& t, const QStringList& columns)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (const QString& c : columns)
            cells << t.text(r, t.columnIndex(c));
        out << cells.join(u'|');
    }
    return out;
}

const QStringList kCompared{QStringLiteral("no_rekening"), QStringLiteral("nama_nasabah"), QStringLiteral("alamat"),
                            QStringLiteral("saldo_akhir"), QStringLiteral("kode_saldo"), QStringLiteral("kota_kab"),
                            QStringLiteral("kode_keterkaitan")};

void BM_Declared(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const auto steps = declaredSteps();
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_declared.push_back(SecondsOf([&] { g_declaredRows = rowsOf(RunDeclaredSteps(steps), kCompared); }));
    std::printf("peak memory of the process after the declared steps %ld KB\n", PeakMemoryKb());
}
BENCHMARK(BM_Declared)->Unit(benchmark::kSecond)->Iterations(1);

// The floor: the accounts with their balance grouped once, the holder and
// address joined, banded and ordered in one statement.
void BM_Floor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString floorSql = expand(QStringLiteral(
        "SELECT tb.no_rekening, IFNULL(ns.nama_nasabah, '') AS nama_nasabah, CONCAT_WS(' ', ns.alamat, ns.desa, ns.kecamatan, ns.kodepos) "
        "AS alamat, s.saldo AS saldo_akhir, CASE WHEN s.saldo BETWEEN 1 AND 7500000 THEN 10 WHEN s.saldo BETWEEN 7500001 AND 100000000 "
        "THEN 20 WHEN s.saldo BETWEEN 100000001 AND 500000000 THEN 30 WHEN s.saldo BETWEEN 500000001 AND 1000000000 THEN 40 "
        "WHEN s.saldo BETWEEN 1000000001 AND 2000000000 THEN 50 ELSE 60 END AS kode_saldo, ns.kota_kab, tb.kode_keterkaitan "
        "FROM {s}.tabung tb JOIN (SELECT no_rekening, SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END) "
        "AS saldo FROM {s}.tabtrans WHERE tgl_trans <= '2024-06-30' GROUP BY no_rekening) s ON s.no_rekening = tb.no_rekening "
        "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
        "WHERE tb.verifikasi = 1 AND tb.tgl_register <= '2024-06-30' AND s.saldo >= 1 AND s.saldo <= 9999999999999 "
        "ORDER BY tb.kode_keterkaitan, ns.kota_kab, kode_saldo, tb.no_rekening"));
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_floor.push_back(SecondsOf([&] { g_floorRows = rowsOf(zsheet::DataTable::fetch(dm_qln1->MyCon2, floorSql), kCompared); }));
    std::printf("\n%d accounts; peak memory of the process %ld KB\n", g_accounts, PeakMemoryKb());
    PrintAgainstFloor("declared steps (listing, recap) and read", "s", g_declared, g_floor);
    std::printf("rows: declared %lld, floor %lld, equal row for row: %s\n", static_cast<long long>(g_declaredRows.size()),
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
