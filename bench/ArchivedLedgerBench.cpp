// "Laporan Buku Besar Harian Pembantu Arsip" of an account prefix over a
// year, half of it read from an archive schema, run through its
// declaration (the build step's C++ on the bench session, then "main"),
// beside a set-based floor on the base journal tables: one windowed query
// over the same lines (the archive's up to its end, the live ones after
// it) with the openings grouped from the live lines before the period.
//
// The book: a bank of N accounts (100,000 by default) with 10 journal
// lines per account over 2023-12-01 .. 2024-12-31 (two lines a journal,
// four offices in turn, 100 GL accounts under five heads). The live books
// hold every journal; the archive (its own schema, ending 2024-06-30) a
// copy of those up to its end. The ledger: office 001, accounts under "2",
// 2024-01-01 .. 2024-12-31 (the December lines are the openings).
//
// Min and median of ZENTARA_BENCH_PASSES passes (3) of each, the process's
// peak memory after the floor's first pass and after the report's, and
// whether the rows agree (account, line, date, amounts, opening, running
// balance, texts and user names). Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD;
// skipped without. Argument: the number of accounts.
#include "bench/DeclaredSteps.h"
#include "core/WuxosoftVAR.h"
#include "reports/accounting/LapBukuBesarPembantuArsip.h"

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_archived_ledger");
const QString kArchive = QStringLiteral("zbench_archived_ledger_arsip");
const QDate kArchiveEnd(2024, 6, 30);
const QDate kFrom(2024, 1, 1);
const QDate kTo(2024, 12, 31);
const QString kPrefix = QStringLiteral("2");
const QString kOffice = QStringLiteral("001");
int g_accounts = 100'000;
int g_passes = 0;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{a}"), kArchive)
        .replace(QStringLiteral("{lines}"), QString::number(qint64(g_accounts) * 10))
        .replace(QStringLiteral("{journals}"), QString::number(qint64(g_accounts) * 5));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kTo;
    LoginKodeKantor = kOffice;
    SaldoAwalNeraca = false;
    // The archive connection as opening the archive points it: the main
    // session's settings on the archive's schema.
    zdb::ConnectionSettings a = dm_qln1->MyCon2.settings();
    a.database = kArchive;
    dm_qln1->MyConArsip.disconnect();
    dm_qln1->MyConArsip.settings() = a;
    QElapsedTimer t;
    t.start();
    const QStringList sql = {
        QStringLiteral("INSERT IGNORE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang) VALUES ('001','001'), ('002','001'), "
                       "('003','001'), ('004','004')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) "
                       "SELECT h.seq, 'INDUK', '', 'G', ELT(h.seq, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA'), "
                       "IF(h.seq IN (1, 5), 'D', 'K') FROM seq_1_to_5 h"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) "
                       "SELECT CONCAT(h.seq, LPAD(n.seq, 3, '0')), CONCAT('DETAIL ', h.seq, n.seq), h.seq, 'D', "
                       "ELT(h.seq, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA'), IF(h.seq IN (1, 5), 'D', 'K') "
                       "FROM seq_1_to_5 h JOIN seq_1_to_20 n"),
        QStringLiteral("INSERT INTO {s}.`user` (`user`, user_id, nama) SELECT CONCAT('bench', seq), CONCAT('b', seq), "
                       "CONCAT('PETUGAS ', seq) FROM seq_1_to_5"),
        // The lines' triggers would move the GL totals row by row: the
        // ledger reads the lines only.
        QStringLiteral("SET @zentara_saldo_per_set = 1"),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, userid, kode_kantor, waktu) "
                       "SELECT seq, 'UMUM', CONCAT('BK', seq), DATE '2023-12-01' + INTERVAL MOD(seq, 397) DAY, CONCAT('jurnal ', seq), "
                       "CONCAT('b', 1 + MOD(seq, 5)), LPAD(1 + MOD(seq, 4), 3, '0'), "
                       "TIMESTAMP '2023-12-01 08:00:00' + INTERVAL MOD(seq, 397) DAY FROM seq_1_to_{journals}"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) "
                       "SELECT seq, (seq + 1) DIV 2, CONCAT(1 + MOD(CRC32(seq), 5), LPAD(1 + MOD(CRC32(seq) DIV 5, 20), 3, '0')), "
                       "IF(MOD(seq, 2) = 1, MOD(seq * 37, 100000) * 100 + 0.50, 0), "
                       "IF(MOD(seq, 2) = 0, MOD(seq * 37, 100000) * 100 + 0.50, 0) FROM seq_1_to_{lines}"),
        QStringLiteral("SET @zentara_saldo_per_set = NULL"),
        // The archive: a bank schema of its own holding the journals up to
        // its end.
        QStringLiteral("DROP DATABASE IF EXISTS {a}"),
        QStringLiteral("CREATE DATABASE {a}"),
        QStringLiteral("CREATE TABLE {a}.transaksi_master LIKE {s}.transaksi_master"),
        QStringLiteral("CREATE TABLE {a}.transaksi_detail LIKE {s}.transaksi_detail"),
        QStringLiteral("CREATE TABLE {a}.perkiraan LIKE {s}.perkiraan"),
        QStringLiteral("CREATE TABLE {a}.`user` LIKE {s}.`user`"),
        QStringLiteral("INSERT INTO {a}.perkiraan SELECT * FROM {s}.perkiraan"),
        QStringLiteral("INSERT INTO {a}.`user` SELECT * FROM {s}.`user`"),
        QStringLiteral("INSERT INTO {a}.transaksi_master SELECT * FROM {s}.transaksi_master WHERE tgl_trans <= '2024-06-30'"),
        // The archive's journals drive the copy of their lines (a million
        // accounts' book is too big to scan the lines once per journal).
        QStringLiteral("INSERT INTO {a}.transaksi_detail SELECT STRAIGHT_JOIN td.* FROM {a}.transaksi_master tm "
                       "JOIN {s}.transaksi_detail td ON td.master_id = tm.trans_id"),
        QStringLiteral("ANALYZE TABLE {s}.transaksi_master, {s}.transaksi_detail, {s}.perkiraan, {a}.transaksi_master, "
                       "{a}.transaksi_detail, {a}.perkiraan"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %s journal lines in %.1f s\n", qPrintable(expand(QStringLiteral("{lines}"))),
                 double(t.elapsed()) / 1000.0);
    return true;
}

// The print's filters as the screen takes them: office 001 alone, the
// prefix, the year, no filter; the archive as opening it hands it on.
ReportRequest request()
{
    ReportRequest r;
    r.office = kOffice;
    r.tgl1 = kFrom;
    r.tgl2 = kTo;
    r.dbName = kSchema;
    r.inputs = {{QStringLiteral("flg_cost_center"), QStringLiteral("0")}, {QStringLiteral("kd_perk"), kPrefix},
                {QStringLiteral("nm_perk"), QStringLiteral("KEWAJIBAN")}, {QStringLiteral("kode_jurnal"), QString()},
                {QStringLiteral("filter_uraian"), QString()}, {QStringLiteral("filter_jumlah"), QString()},
                {QStringLiteral("cb_user_id"), QString()}};
    r.given = {{QStringLiteral("arsip_code"), QStringLiteral("1")}, {QStringLiteral("arsip_schema"), kArchive},
               {QStringLiteral("arsip_end"), kArchiveEnd.toString(Qt::ISODate)}};
    return r;
}

// A statement bound as the screen binds it for that request (one office,
// not consolidated: its own column equal to the office).
std::optional<QString> bound(const ReportRequest& r, const QString& text)
{
    auto value = [&r](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return QuotedStr(r.tgl1.toString(Qt::ISODate));
        if (name == u"tgl2") return QuotedStr(r.tgl2.toString(Qt::ISODate));
        if (name == u"kode_kantor") return QuotedStr(r.office);
        if (r.inputs.contains(name)) return QuotedStr(r.inputs.value(name));
        if (r.given.contains(name)) return QuotedStr(r.given.value(name));
        return std::nullopt;
    };
    auto fragment = [&r](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"DbTemp") return DbTemp;
        if (token.startsWith(QStringLiteral("office:")))
            return QStringLiteral(" AND %1=%2").arg(token.mid(7), QuotedStr(r.office));
        return std::nullopt;
    };
    return zreport::bindStatement(text, value, fragment);
}

// The declaration's steps in the frame's order on the bench session: the
// build step's work, then "main" read whole.
zsheet::DataTable ours()
{
    const ReportRequest r = request();
    const ReportBinder bind = [&r](const QString& text) { return bound(r, text); };
    zsheet::DataTable main;
    WorkProgress progress(nullptr);
    try {
        for (const ReportStep& s : Tfr_LapBukuBesarPembantuArsip::Declaration().steps) {
            if (s.work) {
                if (const Tfr_ReportFrame::StepWork work = s.work(r, bind))
                    work(dm_qln1->MyCon2, progress, [] { return false; });
            } else if (s.name == u"main") {
                main = zsheet::DataTable::fetch(dm_qln1->MyCon2, bound(r, s.sql).value_or(QString()));
            } else if (!RunBenchSql(bound(r, s.sql).value_or(QString()))) {
                return {};
            }
        }
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    }
    return main;
}

// The same lines straight from the base tables: the archive's from the
// period's start to its end, the live ones after it, the openings grouped
// from the live lines before the period, the running balance one windowed
// sum.
zsheet::DataTable floorRows()
{
    const QString lineColumns = QStringLiteral(
        "SELECT tm.trans_id, tm.kode_jurnal, tm.no_bukti, tm.tgl_trans, IFNULL(NULLIF(tm.uraian, ''), td.keterangan) AS uraian, "
        "tm.modul_id_source, tm.trans_id_source, tm.userid, tm.is_bank, tm.kode_kantor, tm.transfer, td.trans_id AS trans_id_detail, "
        "td.master_id, td.kode_perk AS kode_perk_detail, td.debet, td.kredit, IFNULL(NULLIF(td.keterangan, ''), tm.uraian) AS keterangan, "
        "pk.kode_perk, pk.nama_perk, pk.d_or_k, IF(pk.d_or_k = 'D', td.debet - td.kredit, td.kredit - td.debet) AS saldo, tm.waktu, "
        "u1.nama AS nama_user, tm.otorisasi, u2.nama AS nama_otorisasi "
        "FROM %1.transaksi_master tm JOIN %1.transaksi_detail td ON td.master_id = tm.trans_id "
        "JOIN %1.perkiraan pk ON pk.kode_perk = td.kode_perk "
        "LEFT JOIN %1.`user` u1 ON u1.user_id = tm.userid LEFT JOIN %1.`user` u2 ON u2.user_id = tm.otorisasi "
        "WHERE td.kode_perk LIKE '2%' AND tm.kode_kantor = '001' ");
    const QString sql = QStringLiteral(
                            "WITH l AS (%1 AND tm.tgl_trans BETWEEN '2024-01-01' AND '2024-06-30' UNION ALL "
                            "%2 AND tm.tgl_trans > '2024-06-30' AND tm.tgl_trans <= '2024-12-31'), "
                            "o AS (SELECT td.kode_perk, SUM(IF(pk.d_or_k = 'D', td.debet - td.kredit, td.kredit - td.debet)) AS saldo_awal "
                            "FROM {s}.transaksi_master tm JOIN {s}.transaksi_detail td ON td.master_id = tm.trans_id "
                            "JOIN {s}.perkiraan pk ON pk.kode_perk = td.kode_perk WHERE td.kode_perk LIKE '2%' "
                            "AND tm.kode_kantor = '001' AND tm.tgl_trans < '2024-01-01' GROUP BY td.kode_perk) "
                            "SELECT l.*, IFNULL(o.saldo_awal, 0) AS saldo_awal, IFNULL(o.saldo_awal, 0) + SUM(l.saldo) OVER "
                            "(PARTITION BY l.kode_perk ORDER BY l.tgl_trans, l.trans_id, l.trans_id_detail) AS saldo_berjalan "
                            "FROM l LEFT JOIN o ON o.kode_perk = l.kode_perk "
                            "ORDER BY l.kode_perk, l.tgl_trans, l.trans_id, l.trans_id_detail")
                            .arg(lineColumns.arg(QStringLiteral("{a}")), lineColumns.arg(QStringLiteral("{s}")));
    return zsheet::DataTable::fetch(dm_qln1->MyCon2, expand(sql));
}

void BM_ArchivedLedger(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QStringList columns = {QStringLiteral("kode_perk"), QStringLiteral("trans_id_detail"), QStringLiteral("tgl_trans"),
                                 QStringLiteral("debet"), QStringLiteral("kredit"), QStringLiteral("saldo_awal"),
                                 QStringLiteral("saldo_berjalan"), QStringLiteral("kode_kantor"), QStringLiteral("no_bukti"),
                                 QStringLiteral("uraian"), QStringLiteral("nama_user"), QStringLiteral("nama_perk"),
                                 QStringLiteral("waktu")};
    for (auto _ : state) {
        std::vector<double> oursTimes, floorTimes;
        QStringList oursLines, floorLines;
        long floorPeak = 0, oursPeak = 0;
        bool same = true;
        for (int i = 0; i < g_passes; ++i) {
            zsheet::DataTable a, b;
            floorTimes.push_back(SecondsOf([&] { b = floorRows(); }));
            if (i == 0)
                floorPeak = PeakMemoryKb();
            oursTimes.push_back(SecondsOf([&] { a = ours(); }));
            if (i == 0)
                oursPeak = PeakMemoryKb();
            const QStringList x = BenchPrintedLines(a, columns), y = BenchPrintedLines(b, columns);
            same = same && x == y && !x.isEmpty();
            if (i == 0) {
                oursLines = x;
                floorLines = y;
            }
        }
        PrintAgainstFloor("archived subsidiary ledger, prefix 2, 001", "s", oursTimes, floorTimes);
        std::printf("  rows ours %lld, floor %lld, equal in every pass: %s; peak memory after the floor %ld KB, after the "
                    "report %ld KB\n",
                    qlonglong(oursLines.size()), qlonglong(floorLines.size()), same ? "yes" : "NO", floorPeak, oursPeak);
        if (!same)
            for (int r = 0; r < std::min(oursLines.size(), floorLines.size()); ++r)
                if (oursLines[r] != floorLines[r]) {
                    std::printf("  first difference, row %d:\n    ours  %s\n    floor %s\n", r, qPrintable(oursLines[r]),
                                qPrintable(floorLines[r]));
                    break;
                }
        std::fflush(stdout);
    }
}
BENCHMARK(BM_ArchivedLedger)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    g_passes = BenchPasses(3);
    // The sizes are this benchmark's own arguments, not the library's.
    int benchArgc = 1;
    const int rc = RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
    // The archive is a schema of its own beside the bench schema.
    if (dm_qln1)
        dm_qln1->MyCon2.run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kArchive));
    return rc;
}
