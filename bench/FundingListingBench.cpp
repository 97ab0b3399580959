// The savings nominative listing over generated accounts (100,000 by
// default, three movements each), its three ways to the same rows: rebuilt
// from live accounts as the screen's declared steps run it (a session
// TEMPORARY table filled by one INSERT ... SELECT from view_tab_nominatif,
// the rows read back in the listing's order), the day's snapshot copied by
// the same steps (after the closing wrote it, timed apart), and the floor:
// one INSERT ... SELECT over the base tables (not the view), read back in
// the same order. Min and median of three passes of the live route
// and the floor, the process's peak memory, and how many accounts differ
// between the tables (0 expected). Needs
// ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives them);
// skipped without. Argument: the number of accounts.
#include "bench/BenchDb.h"
#include "reportframe/ReportRules.h"
#include "reports/funding/FundingListingRules.h"

#include "platform/sheet/DataTable.h"

#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace zreport::funding;

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_funding");
const QDate kReportDate(2024, 6, 30);
int g_accounts = 100'000;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_accounts));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    const QStringList sql = {
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, desa, kecamatan, kodepos) "
                       "SELECT CONCAT('N', seq), CONCAT('NASABAH ', seq), CONCAT('JL. ', MOD(seq, 997)), 'DESA', 'KEC', '40000' "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                       "('001', '001', 'PUSAT'), ('002', '001', 'KAS')"),
        QStringLiteral("REPLACE INTO {s}.tab_produk (kode_produk, deskripsi_produk) VALUES ('01', 'TABUNGAN')"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, "
                       "saldo_akhir) SELECT CONCAT('T', LPAD(seq, 7, '0')), CONCAT('N', seq), IF(MOD(seq, 3) = 0, '002', '001'), "
                       "'01', IF(MOD(seq, 50) = 7, 0, 1), DATE '2020-01-01' + INTERVAL MOD(seq, 1500) DAY, 0 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                       "SELECT seq, DATE '2020-01-01' + INTERVAL (MOD(seq, 1500) + FLOOR((seq - 1) / {n}) * 40) DAY, "
                       "CONCAT('T', LPAD(1 + MOD(seq - 1, {n}), 7, '0')), IF(seq > 2 * {n}, '02', '01'), "
                       "IF(seq > 2 * {n}, '200', '100'), 100000 + MOD(seq, 1000) FROM seq_1_to_{n3}"),
        QStringLiteral("ANALYZE TABLE {s}.tabung, {s}.tabtrans, {s}.nasabah"),
    };
    for (QString s : sql) {
        s.replace(QStringLiteral("{n3}"), QString::number(3 * g_accounts));
        if (!run(s))
            return false;
    }
    for (const char* t : {"bench_live", "bench_snapshot", "bench_grouped"})
        // Keyed by account too: the tables are compared account by account.
        if (!run(QStringLiteral("CREATE TABLE {s}.%1 LIKE {s}.tab_nominatif").arg(QString::fromLatin1(t)))
            || !run(QStringLiteral("ALTER TABLE {s}.%1 ADD KEY ix_rekening (no_rekening)").arg(QString::fromLatin1(t))))
            return false;
    return true;
}

// The listing's steps bound as the screen binds them for every office and
// no filter, the balance from 1; `archive`: the snapshot switch.
Steps boundSteps(bool archive)
{
    auto value = [archive](const QString& name) -> std::optional<QString> {
        if (name == u"tgl2") return QStringLiteral("'2024-06-30'");
        if (name == u"saldo1") return QStringLiteral("1.00");
        if (name == u"saldo2") return QStringLiteral("9999999999999.00");
        if (name == u"archive") return archive ? QStringLiteral("'1'") : QStringLiteral("'0'");
        return QStringLiteral("'0'");  // the choices: all, the first order, boxes unticked
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"office" || token == u"ranges") return QString();
        return std::nullopt;
    };
    Steps out;
    for (const auto& [name, sql] : savingsSteps())
        out.push_back({name, zreport::bindStatement(sql, value, fragment).value_or(QString())});
    return out;
}

double g_closing = 0, g_copy = 0;
std::vector<double> g_live, g_floor;

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The steps on one session, the rows of "main" read whole.
int runSteps(const Steps& steps)
{
    int rows = 0;
    for (const auto& [name, sql] : steps) {
        if (name.isEmpty()) {
            if (!RunBenchSql(sql))
                return -1;
        } else if (name == u"main") {
            rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql).rowCount();
        }
    }
    return rows;
}

// The session's work table copied into `keep` (untimed), for the comparison.
void keepWorkTable(const QString& keep)
{
    run(QStringLiteral("TRUNCATE TABLE {s}.%1").arg(keep));
    run(QStringLiteral("INSERT INTO {s}.%1 SELECT * FROM %2.tmp_nominatif_tabungan").arg(keep, DbTemp));
}

// The floor's read, in the listing's order.
int readBack(const QString& table)
{
    return zsheet::DataTable::fetch(dm_qln1->MyCon2,
                                    expand(QStringLiteral("SELECT * FROM {s}.%1 ORDER BY kode_kantor, no_rekening").arg(table)))
        .rowCount();
}

// The live route as the screen runs it: the work table filled from the
// view, the rows read back.
void BM_LiveRebuild(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_live.push_back(SecondsOf([] { runSteps(boundSteps(false)); }));
    keepWorkTable(QStringLiteral("bench_live"));
    std::printf("peak memory of the process after the live route %ld KB\n", peakKb());
}
BENCHMARK(BM_LiveRebuild)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Snapshot(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        g_closing = SecondsOf([] { run(QStringLiteral("CALL {s}.sp_nominatif_isi('2024-06-30', '*')")); });
        g_copy = SecondsOf([] { runSteps(boundSteps(true)); });
        keepWorkTable(QStringLiteral("bench_snapshot"));
    }
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kSecond)->Iterations(1);

// The floor: one INSERT ... SELECT over the base tables (the accounts, their
// transactions grouped once, the customer, address and names joined), not
// the listing's view, then the same read back.
void BM_OneGroupBy(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString columns = savingsColumns().join(QStringLiteral(", "));
    const QString floorSql = QStringLiteral(
        "INSERT INTO {s}.bench_grouped (%1) "
        "SELECT DATE '2024-06-30', tb.no_rekening, tb.no_alternatif, tb.nasabah_id, tb.type_join, tb.nasabah_id_join, "
        "IFNULL(ns.nama_nasabah, ''), IFNULL(ns2.nama_nasabah, ''), "
        "IFNULL(IF(na.nasabah_id IS NULL, CONCAT(ns.alamat, ' ', ns.desa, ' ', ns.kecamatan, ' ', ns.kodepos), "
        "CASE ns.alamat_legal WHEN 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw, ' ', na.ktp_desa, ' ', "
        "na.ktp_kecamatan) WHEN 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw, ' ', na.surat_desa, "
        "' ', na.surat_kecamatan) WHEN 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw, ' ', "
        "na.kerja_desa, ' ', na.kerja_kecamatan) ELSE CONCAT(na.lain_alamat, ' ', na.lain_desa, ' ', na.lain_kecamatan, ' ', "
        "na.lain_kode_pos) END), ''), IFNULL(ns.jenis_kelamin, ''), tb.kode_integrasi, tb.kode_produk, "
        "IFNULL(tp.deskripsi_produk, ''), tb.kode_group1, tb.kode_group2, tb.kode_group3, '', '', '', tb.kode_kantor, "
        "IFNULL(kk.nama_kantor, ''), tb.tgl_register, tb.abp, tb.suku_bunga, tb.persen_pph, IFNULL(tb.saldo_blokir, 0), s.saldo, "
        "tb.no_rek_jam_kredit, tb.saldo_jam_kredit, tb.kode_jenis, tb.kode_keterkaitan, IFNULL(tb.kode_bi_pemilik, '') "
        "FROM {s}.tabung tb JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', pokok, 0)) - "
        "SUM(IF(my_kode_trans = '200', pokok, 0)) AS saldo FROM {s}.tabtrans WHERE tgl_trans <= '2024-06-30' "
        "GROUP BY no_rekening) s ON s.no_rekening = tb.no_rekening "
        "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = tb.nasabah_id LEFT JOIN {s}.nasabah ns2 ON ns2.nasabah_id = tb.nasabah_id_join "
        "LEFT JOIN {s}.nasabah_alamat na ON na.nasabah_id = tb.nasabah_id "
        "LEFT JOIN {s}.tab_produk tp ON tp.kode_produk = tb.kode_produk LEFT JOIN {s}.app_kode_kantor kk ON kk.kode_kantor = tb.kode_kantor "
        "WHERE tb.verifikasi = 1 AND tb.tgl_register <= '2024-06-30' AND s.saldo >= 1").arg(columns);
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_floor.push_back(SecondsOf([&] {
                run(QStringLiteral("TRUNCATE TABLE {s}.bench_grouped"));
                run(floorSql);
                readBack(QStringLiteral("bench_grouped"));
            }));
    const QString same = QStringLiteral("y.saldo_akhir = x.saldo_akhir AND y.nama_nasabah = x.nama_nasabah "
                                        "AND y.alamat = x.alamat AND y.kode_kantor = x.kode_kantor");
    auto differing = [&](const char* a, const char* b) {
        zdb::SqlQuery q(&dm_qln1->MyCon2, expand(DifferingAccountsSql(QString::fromLatin1(a), QString::fromLatin1(b), same)));
        q.open();
        return q.value(0, 0).toLongLong();
    };
    zdb::SqlQuery count(&dm_qln1->MyCon2, expand(QStringLiteral("SELECT COUNT(*) FROM {s}.bench_live")));
    count.open();
    std::printf("\n%d accounts, %lld listed; peak memory of the process %ld KB\n", g_accounts, count.value(0, 0).toLongLong(),
                peakKb());
    PrintAgainstFloor("live route (one INSERT ... SELECT) and read", "s", g_live, g_floor);
    std::printf("snapshot route and read %9.3f s  (the closing's write of the snapshot %.3f s)\n", g_copy, g_closing);
    std::printf("accounts differing: live/snapshot %lld, live/floor %lld\n", differing("bench_live", "bench_snapshot"),
                differing("bench_live", "bench_grouped"));
    std::fflush(stdout);
}
BENCHMARK(BM_OneGroupBy)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
