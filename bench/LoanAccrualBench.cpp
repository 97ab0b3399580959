// The month-end accrued interest (PYAD) of one branch with 100k loans: the
// program's run (loan/AccrualRun: last month's reversal from one set-based
// statement, the month's accrual read in batches of loans whose figures the
// per-loan rule computes, the 400/500 rows and the group journals written
// set-based behind the branch lock) against the same rows and journal lines
// written by set-based statements alone (INSERT ... SELECT over grouped
// joins) into reference tables, which run first, on the month as
// generated. The output gives both times, the program's round trips and
// whether every row and line is equal. Needs ZENTARA_TEST_HOST/
// PORT/USER/PASSWORD (scripts/lib.sh start_db gives them); skipped without.
// ZENTARA_BENCH_LOANS makes the branch smaller for a quick look.
#include "bench/BenchDb.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "loan/AccrualRun.h"
#include "platform/db/SqlQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_loanaccrual");
// The April run: C and the posting date are the month's last day.
const QDate kBusinessDate(2024, 4, 30);
int g_loans = 100'000;

bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_loans));
    return RunBenchSql(s);
}

QString single(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema);
    zdb::SqlQuery q(&dm_qln1->MyCon2, s);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// Loans of two offices of branch 001 and two product groups, disbursed in
// January (every 20th in April) for 12 months, billed monthly from February
// on the billing day (1 to 31, 0 for every 13th: the disbursement's day) at
// 1 % of the principal plus odd rupiahs; February's and March's bills paid,
// April's paid except by every 9th loan and by those billed on the 30th or
// later (billed on C itself: unpaid yet current); every third loan has last
// month's accrual to reverse.
bool prepare()
{
    if (const int n = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS"); n > 0)
        g_loans = n;
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kBusinessDate;
    LoginUserId = QStringLiteral("1");
    QElapsedTimer t;
    t.start();
    const QString account = QStringLiteral("CONCAT('001.', LPAD(seq, 7, '0'))");
    const QStringList sql = {
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS')"),
        QStringLiteral("INSERT IGNORE INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                       "('1030102', 'BUNGA YANG AKAN DITERIMA', '103', 2, 'D', 'D'), ('4020101', 'PENDAPATAN BUNGA', '402', 2, 'D', 'K'), "
                       "('1030112', 'BUNGA YAD KONSUMTIF', '103', 2, 'D', 'D'), ('4020111', 'PENDAPATAN BUNGA KONSUMTIF', '402', 2, 'D', 'K')"),
        QStringLiteral("REPLACE INTO {s}.kre_integrasi (kode_integrasi, deskripsi_integrasi, flg_aktif, kode_perk_bunga_yad, "
                       "kode_perk_bunga) VALUES ('01', 'KREDIT UMUM', 1, '1030102', '4020101'), ('02', 'KREDIT KONSUMTIF', 1, '1030112', "
                       "'4020111')"),
        QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.gen (seq INT PRIMARY KEY, realisasi DATE, tagihan INT, pokok DECIMAL(20,2), "
                       "bunga DECIMAL(20,2)) SELECT seq, IF(MOD(seq, 20) = 0, DATE '2024-04-01', DATE '2024-01-01') + INTERVAL "
                       "MOD(seq * 7, 28) DAY AS realisasi, IF(MOD(seq, 13) = 0, 0, MOD(seq, 31) + 1) AS tagihan, 1200000 * (1 + MOD(seq, 10)) "
                       "AS pokok, 12000 * (1 + MOD(seq, 10)) + MOD(seq * 37, 1000) AS bunga FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, tgl_realisasi, "
                       "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, status, verifikasi, tgl_tagihan) SELECT ")
            + account
            + QStringLiteral(", LPAD(seq, 7, '0'), IF(MOD(seq, 4) = 0, '002', '001'), '01', IF(MOD(seq, 2) = 0, '01', '02'), realisasi, "
                             "realisasi + INTERVAL 12 MONTH, pokok, 12, 1, 1, tagihan FROM {s}.gen"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah) SELECT LPAD(seq, 7, '0'), CONCAT('NASABAH ', seq) FROM {s}.gen"),
        // The disbursement, the bills of February to April and their payments.
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kode_kantor) "
                       "SELECT 100000000 + seq, ")
            + account + QStringLiteral(", '100', '100', realisasi, pokok, '001' FROM {s}.gen"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                       "bunga, kode_kantor) SELECT 200000000 + m.seq * 10000000 + g.seq, CONCAT('001.', LPAD(g.seq, 7, '0')), '200', "
                       "'201', MAKEDATE(2024, 1) + INTERVAL m.seq MONTH + INTERVAL (LEAST(IF(g.tagihan = 0, DAY(g.realisasi), "
                       "g.tagihan), IF(m.seq = 1, 29, 30)) - 1) DAY, m.seq, g.pokok / 12, g.bunga, '001' FROM {s}.gen g JOIN "
                       "seq_1_to_3 m WHERE g.realisasi < '2024-02-01' OR m.seq = 3"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                       "bunga, kode_kantor) SELECT b.kretrans_id + 100000000, b.no_rekening, '300', '300', b.tgl_trans, b.angsuran_ke, "
                       "b.pokok, b.bunga, '001' FROM {s}.kretrans b JOIN {s}.gen g ON g.seq = MOD(b.kretrans_id, 10000000) WHERE "
                       "b.my_kode_trans = '200' AND (b.angsuran_ke < 3 OR (MOD(g.seq, 9) <> 0 AND DAY(b.tgl_trans) < 30))"),
        // Last month's accrual of every third loan.
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, bunga, keterangan, kode_kantor) "
                       "SELECT 600000000 + seq, ")
            + account
            + QStringLiteral(", '400', '2024-03-31', 1000 + MOD(seq, 500), 'Anggaran Accrual', IF(MOD(seq, 4) = 0, '002', '001') "
                             "FROM {s}.gen WHERE MOD(seq, 3) = 0"),
        QStringLiteral("UPDATE {s}.kredit k JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', pokok, -pokok)) AS s FROM "
                       "{s}.kretrans WHERE my_kode_trans IN ('100', '300') GROUP BY no_rekening) t ON t.no_rekening = k.no_rekening "
                       "SET k.saldo_akhir = t.s"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.nasabah"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d loans in %.1f s\n", g_loans, double(t.elapsed()) / 1000.0);
    return true;
}

// Removes the run's rows and journals, so that each pass starts from the
// same month.
bool resetRun()
{
    return run(QStringLiteral("DELETE m FROM {s}.transaksi_master m WHERE m.tgl_trans = '2024-04-30' AND m.kode_jurnal = 'KRE'"))
        && run(QStringLiteral("DELETE FROM {s}.kretrans WHERE tgl_trans = '2024-04-30' AND my_kode_trans IN ('400', '500')"));
}

double g_programMs = 0;
double g_setMs = 0;
qint64 g_roundTrips = 0;

// a / b (both whole, not negative) to the whole number, halves to even.
QString halfEven(const QString& a, const QString& b)
{
    return QStringLiteral("(FLOOR((%1) / (%2)) + CASE SIGN(2 * ((%1) - FLOOR((%1) / (%2)) * (%2)) - (%2)) WHEN 1 THEN 1 WHEN -1 THEN 0 "
                          "ELSE MOD(FLOOR((%1) / (%2)), 2) END)")
        .arg(a, b);
}

// The same rows and journal lines by statements alone: the reversal is the
// accruals less the reversals before May of each loan whose two together
// are above 0; the accrual is, for the candidates of class 1 with
// principal, the unpaid billed interest (none for a loan disbursed in
// April) and the pro-rata part of the latest bill to four decimals, each
// to whole rupiah, halves to even.
void setBasedRun()
{
    const QString unpaid = QStringLiteral("IF(f.cur > 0 AND f.realisasi < '2024-04-01' AND f.unpaid > 0, f.unpaid, 0)");
    const QString days = QStringLiteral("(30 - LEAST(30, IF(f.tagihan > 0, f.tagihan, DAY(f.realisasi))) + 1)");
    const QString proRata4 = halfEven(QStringLiteral("f.cur * 10000 * ") + days, QStringLiteral("30"));
    const QStringList sql = {
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_pyad (no_rekening VARCHAR(25), kode CHAR(3), bunga DECIMAL(20,2), "
                       "kode_kantor VARCHAR(10), kode_integrasi VARCHAR(10), PRIMARY KEY (no_rekening, kode))"),
        QStringLiteral("INSERT INTO {s}.ref_pyad SELECT k.no_rekening, '500', f.s, k.kode_kantor, k.kode_integrasi FROM (SELECT "
                       "t.no_rekening, SUM(IF(t.my_kode_trans = '400', t.bunga, 0)) - SUM(IF(t.my_kode_trans = '500', t.bunga, 0)) AS s, "
                       "SUM(t.bunga) AS a FROM {s}.kretrans t WHERE t.my_kode_trans IN ('400', '500') AND t.tgl_trans < '2024-05-01' AND "
                       "t.kode_kantor IN ('001', '002') GROUP BY t.no_rekening) f JOIN {s}.kredit k ON k.no_rekening = f.no_rekening "
                       "WHERE f.a > 0 AND f.s <> 0"),
        QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.ref_fig AS SELECT k.no_rekening, k.kode_kantor, k.kode_integrasi, "
                       "k.tgl_realisasi AS realisasi, k.tgl_tagihan AS tagihan, k.tgl_lunas AS lunas, "
                       "SUM(t.my_kode_trans IN ('100', '200', '300', '400', '500') AND t.tgl_trans <= '2024-05-31') AS baris, "
                       "SUM(IF(t.my_kode_trans = '100' AND t.tgl_trans < '2024-05-01', t.pokok, 0)) - SUM(IF(t.my_kode_trans = '300' "
                       "AND t.tgl_trans < '2024-05-01', t.pokok, 0)) AS pokok, SUM(IF(t.my_kode_trans = '200' AND t.tgl_trans <= "
                       "'2024-04-30', t.bunga, 0)) - SUM(IF(t.my_kode_trans = '300' AND t.tgl_trans <= '2024-04-30', t.bunga, 0)) AS unpaid, "
                       "IFNULL((SELECT x.bunga FROM {s}.kretrans x WHERE x.no_rekening = k.no_rekening AND x.my_kode_trans = '200' AND "
                       "x.tgl_trans <= '2024-05-31' ORDER BY x.tgl_trans DESC LIMIT 1), 0) AS cur, "
                       "TRIM({s}.get_kolek_bi(k.no_rekening, '2024-04-30')) AS kolek FROM {s}.kredit k LEFT JOIN {s}.kretrans t ON "
                       "t.no_rekening = k.no_rekening AND t.my_kode_trans IN ('100', '200', '300', '400', '500') AND t.tgl_trans <= "
                       "'2024-05-31' WHERE k.debius <> 1 AND k.verifikasi = 1 AND (k.saldo_akhir > 0 OR k.tgl_lunas > '2024-04-30') AND "
                       "k.tgl_jatuh_tempo > '2024-04-30' AND k.kode_kantor IN ('001', '002') GROUP BY k.no_rekening"),
        QStringLiteral("INSERT INTO {s}.ref_pyad SELECT f.no_rekening, '400', ")
            + halfEven(unpaid + QStringLiteral(" * 100"), QStringLiteral("100")) + QStringLiteral(" + IF(f.cur > 0, ")
            + halfEven(proRata4, QStringLiteral("10000"))
            + QStringLiteral(", 0) AS bunga, f.kode_kantor, f.kode_integrasi FROM {s}.ref_fig f WHERE f.baris > 0 AND f.pokok >= 0 AND "
                             "NOT (f.pokok = 0 AND (f.lunas IS NULL OR f.lunas <= '2024-04-30')) AND f.kolek = '1' HAVING bunga > 0"),
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_pyad_lines (kode CHAR(3), kode_kantor VARCHAR(10), kode_perk VARCHAR(20), "
                       "debet DECIMAL(20,2), kredit DECIMAL(20,2))"),
        QStringLiteral("INSERT INTO {s}.ref_pyad_lines SELECT g.kode, g.kode_kantor, IF((g.kode = '400') = (g.s > 0), "
                       "i.kode_perk_bunga_yad, i.kode_perk_bunga), ABS(g.s), 0 FROM (SELECT kode, kode_kantor, kode_integrasi, SUM(bunga) "
                       "AS s FROM {s}.ref_pyad GROUP BY kode, kode_kantor, kode_integrasi) g JOIN {s}.kre_integrasi i ON "
                       "i.kode_integrasi = g.kode_integrasi WHERE g.s <> 0 UNION ALL SELECT g.kode, g.kode_kantor, "
                       "IF((g.kode = '400') = (g.s > 0), i.kode_perk_bunga, i.kode_perk_bunga_yad), 0, ABS(g.s) FROM (SELECT kode, "
                       "kode_kantor, kode_integrasi, SUM(bunga) AS s FROM {s}.ref_pyad GROUP BY kode, kode_kantor, kode_integrasi) g "
                       "JOIN {s}.kre_integrasi i ON i.kode_integrasi = g.kode_integrasi WHERE g.s <> 0"),
    };
    for (const QString& s : sql)
        if (!run(s))
            throw zdb::DbError(QStringLiteral("set-based statements failed"));
}

void BM_SetBasedRun(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        setBasedRun();
        g_setMs = double(t.elapsed());
    }
}
BENCHMARK(BM_SetBasedRun)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reverses last month's accrual and forms April's, as the screen's four
// steps do, with one journal per product group and office.
void programRun(zdb::SqlConnection& c)
{
    const QString work = *loan::AccrualWorkTable(QStringLiteral("bench"), QDateTime(QDate(2024, 4, 30), QTime(23, 0)));
    loan::DropAccrualWorkTable(c, work);
    loan::CreateAccrualWorkTable(c, work);
    WorkProgress progress(nullptr);
    const loan::AccrualCompute compute{work, QStringLiteral("001"), kBusinessDate, kBusinessDate, QString()};
    loan::AccrualPost post;
    post.workTable = work;
    post.branch = QStringLiteral("001");
    post.D = kBusinessDate;
    post.no_bukti = QStringLiteral("PYAD-BENCH");
    post.userid = LoginUserId;
    post.mode = loan::rules::AccrualJournalMode::PerGroup;
    loan::ComputeAccrualBalances(c, compute, progress);
    post.formation = false;
    loan::PostAccruals(c, post, progress);
    loan::ComputeAccrualBudget(c, compute, progress);
    post.formation = true;
    loan::PostAccruals(c, post, progress);
    loan::DropAccrualWorkTable(c, work);
}

void BM_ProgramRun(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    for (auto _ : state) {
        state.PauseTiming();
        resetRun();
        state.ResumeTiming();
        qint64 trips = 0;
        c.monitor = [&trips](const QString&) { ++trips; };
        QElapsedTimer t;
        t.start();
        try {
            programRun(c);
        } catch (const zdb::DbError& e) {
            c.monitor = nullptr;
            state.SkipWithError(qPrintable(e.message()));
            return;
        }
        g_programMs = double(t.elapsed());
        c.monitor = nullptr;
        g_roundTrips = trips;
    }
    state.counters["loans"] = g_loans;
    state.counters["round_trips"] = double(g_roundTrips);
    // The program's rows and group journal lines against the reference.
    const QString rowsDiffer = single(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT r.no_rekening FROM {s}.ref_pyad r LEFT JOIN {s}.kretrans t ON t.no_rekening = r.no_rekening AND "
        "t.my_kode_trans = r.kode AND t.tgl_trans = '2024-04-30' WHERE t.kretrans_id IS NULL OR t.bunga <> r.bunga UNION ALL "
        "SELECT t.no_rekening FROM {s}.kretrans t LEFT JOIN {s}.ref_pyad r ON r.no_rekening = t.no_rekening AND r.kode = "
        "t.my_kode_trans WHERE t.tgl_trans = '2024-04-30' AND t.my_kode_trans IN ('400', '500') AND r.no_rekening IS NULL) x"));
    const QString programLines = QStringLiteral(
        "SELECT IF(m.uraian LIKE 'Pengembalian%', '500', '400') AS kode, m.kode_kantor, d.kode_perk, d.debet, d.kredit FROM "
        "{s}.transaksi_master m JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id WHERE m.tgl_trans = '2024-04-30' AND "
        "m.kode_jurnal = 'KRE' AND m.modul_id_source = ''");
    const QString linesDiffer = single(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM {s}.ref_pyad_lines) + (SELECT COUNT(*) FROM (%1) p) - 2 * (SELECT COUNT(*) FROM "
                       "(%1) p JOIN {s}.ref_pyad_lines r USING (kode, kode_kantor, kode_perk, debet, kredit))")
            .arg(programLines));
    const QString totals = single(QStringLiteral(
        "SELECT CONCAT(SUM(kode = '500'), ' reversals of ', IFNULL(SUM(IF(kode = '500', bunga, 0)), 0), ', ', SUM(kode = '400'), "
        "' accruals of ', IFNULL(SUM(IF(kode = '400', bunga, 0)), 0), ', ', (SELECT COUNT(*) FROM {s}.ref_pyad_lines), "
        "' journal lines') FROM {s}.ref_pyad"));
    const bool equal = rowsDiffer == u"0" && linesDiffer == u"0";
    state.counters["mismatches"] = rowsDiffer.toDouble() + linesDiffer.toDouble();
    std::printf("\nmonth-end accrual of %d loans: program run %.0f ms in %lld round trips; set-based statements %.0f ms\n"
                "set-based: %s\nrows and journal lines equal: %s (%s rows, %s lines differing)\n",
                g_loans, g_programMs, static_cast<long long>(g_roundTrips), g_setMs, qPrintable(totals), equal ? "yes" : "NO",
                qPrintable(rowsDiffer), qPrintable(linesDiffer));
    if (!equal)
        state.SkipWithError("rows or journal lines differ");
}
BENCHMARK(BM_ProgramRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
