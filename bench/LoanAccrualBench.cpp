// The month-end accrued interest (PYAD) of one branch at 10k and 100k loans
// (or the sizes on the command line): the program's run (loan/AccrualRun:
// last month's reversal from one set-based statement, the month's accrual
// read in batches of loans whose figures the per-loan rule computes, the
// 400/500 rows, the group journals and the loans' balances written
// set-based behind the branch lock) against a floor of plain statements
// that writes the same rows (the loans' accrual columns, the 400/500 rows,
// the group journals, the balances recomputed) with the figures reckoned
// in SQL alone. Three rounds each, min and median, the round trips of the
// program, and whether the rows, journal lines and loan columns of the two
// are equal. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh
// start_db gives them); skipped without. BENCH_ROUNDS sets the rounds.
#include "bench/BenchDb.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "loan/AccrualRun.h"
#include "platform/db/SqlQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

const QString kSchema = QStringLiteral("zbench_loanaccrual");
// The April run: C and the posting date are the month's last day.
const QDate kBusinessDate(2024, 4, 30);
int g_loans = 100'000;
int g_rounds = 3;
qint64 g_trips = 0;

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
bool generate()
{
    QElapsedTimer t;
    t.start();
    const QString account = QStringLiteral("CONCAT('001.', LPAD(seq, 7, '0'))");
    const QStringList sql = {
        // A size starts from empty tables: no trigger runs on a TRUNCATE.
        QStringLiteral("TRUNCATE TABLE {s}.kretrans"),
        QStringLiteral("TRUNCATE TABLE {s}.kredit"),
        QStringLiteral("TRUNCATE TABLE {s}.nasabah"),
        QStringLiteral("TRUNCATE TABLE {s}.transaksi_detail"),
        QStringLiteral("TRUNCATE TABLE {s}.transaksi_master"),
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

// Removes the run's rows and journals and marks the loans' accrual columns,
// so that each pass starts from the same month and a column a pass leaves
// unwritten shows as a difference.
void resetRun()
{
    const QStringList sql = {
        QStringLiteral("DELETE m FROM {s}.transaksi_master m WHERE m.tgl_trans = '2024-04-30' AND m.kode_jurnal = 'KRE'"),
        QStringLiteral("DELETE FROM {s}.kretrans WHERE tgl_trans = '2024-04-30' AND my_kode_trans IN ('400', '500')"),
        QStringLiteral("UPDATE {s}.kredit SET accru_yad_temp = -1, anggaran_pyad = -1, kolektibilitas_temp = 'X', saldo_akhir_ayda_bunga = -1"),
    };
    for (const QString& s : sql)
        if (!run(s))
            throw zdb::DbError(QStringLiteral("reset failed"));
}

// a / b (both whole, not negative) to the whole number, halves to even.
QString halfEven(const QString& a, const QString& b)
{
    return QStringLiteral("(FLOOR((%1) / (%2)) + CASE SIGN(2 * ((%1) - FLOOR((%1) / (%2)) * (%2)) - (%2)) WHEN 1 THEN 1 WHEN -1 THEN 0 "
                          "ELSE MOD(FLOOR((%1) / (%2)), 2) END)")
        .arg(a, b);
}

// The group journals of the day's own rows of `code` (400 or 500): one
// header per product group and office, its two lines by the sign of the sum.
QStringList groupJournals(const QString& code)
{
    const QString text = code == u"400" ? QStringLiteral("Anggaran PYAD ") : QStringLiteral("Pengembalian Anggaran PYAD ");
    const QString debitYad = code == u"400" ? QStringLiteral("g.s > 0") : QStringLiteral("g.s < 0");
    return {
        QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_grup AS SELECT CAST(0 AS SIGNED) AS master_id, k.kode_integrasi, "
                       "k.kode_kantor, SUM(t.bunga) AS s FROM {s}.kretrans t JOIN {s}.kredit k ON k.no_rekening = t.no_rekening WHERE "
                       "t.tgl_trans = '2024-04-30' AND t.my_kode_trans = '%1' AND t.modul_id_source IS NULL AND k.kode_kantor IN "
                       "('001', '002') GROUP BY k.kode_integrasi, k.kode_kantor")
            .arg(code),
        QStringLiteral("UPDATE {s}.floor_grup SET master_id = {s}.get_next_id() WHERE s <> 0"),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, userid, kode_kantor, waktu) "
                       "SELECT g.master_id, 'KRE', 'PYAD-BENCH', '2024-04-30', CONCAT('%1', i.deskripsi_integrasi), '1', g.kode_kantor, "
                       "NOW() FROM {s}.floor_grup g JOIN {s}.kre_integrasi i ON i.kode_integrasi = g.kode_integrasi WHERE g.s <> 0")
            .arg(text),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, kode_kantor_detail) "
                       "SELECT {s}.get_next_id(), g.master_id, IF(%1, i.kode_perk_bunga_yad, i.kode_perk_bunga), ABS(g.s), 0, "
                       "g.kode_kantor FROM {s}.floor_grup g JOIN {s}.kre_integrasi i ON i.kode_integrasi = g.kode_integrasi "
                       "WHERE g.s <> 0 UNION ALL SELECT {s}.get_next_id(), g.master_id, IF(%1, i.kode_perk_bunga, "
                       "i.kode_perk_bunga_yad), 0, ABS(g.s), g.kode_kantor FROM {s}.floor_grup g JOIN {s}.kre_integrasi i ON "
                       "i.kode_integrasi = g.kode_integrasi WHERE g.s <> 0")
            .arg(debitYad),
    };
}

// The floor: the same rows by plain statements. The reversal is the
// accruals less the reversals before May of each loan whose two together
// are above 0; the accrual is, for the candidates of class 1 with
// principal, the unpaid billed interest (none for a loan disbursed in
// April) and the pro-rata part of the latest bill to four decimals, each
// to whole rupiah, halves to even; the loans' columns, the group journals
// and the balances follow as the Part has them.
void floorRun()
{
    const QString unpaid = QStringLiteral("IF(f.cur > 0 AND f.realisasi < '2024-04-01' AND f.unpaid > 0, f.unpaid, 0)");
    const QString days = QStringLiteral("(30 - LEAST(30, IF(f.tagihan > 0, f.tagihan, DAY(f.realisasi))) + 1)");
    const QString proRata4 = halfEven(QStringLiteral("f.cur * 10000 * ") + days, QStringLiteral("30"));
    const QString rowColumns = QStringLiteral("kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, bunga, adm_lainnya, "
                                              "keterangan, verifikasi, userid, kode_trans, tob, accrual, kolek, kode_kantor, posted_to_gl");
    QStringList sql = {
        // Each loan's class at the month's end (get_kolek_bi) as a set: the
        // payments up to the date against the running sums of the bills by
        // instalment number; the oldest bill they leave unpaid (by number,
        // then date) gives the days behind.
        QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_kolek (PRIMARY KEY (no_rekening)) AS SELECT k.no_rekening, "
                       "CASE WHEN a.tgl IS NULL OR DATEDIFF('2024-04-30', a.tgl) <= 0 THEN 1 WHEN DATEDIFF('2024-04-30', a.tgl) <= 90 "
                       "THEN 2 WHEN DATEDIFF('2024-04-30', a.tgl) <= 180 THEN 3 WHEN DATEDIFF('2024-04-30', a.tgl) <= 360 THEN 4 ELSE 5 "
                       "END AS kolek FROM {s}.kredit k LEFT JOIN (SELECT b.no_rekening, CAST(SUBSTRING(MIN(IF(b.tgl_trans <= "
                       "'2024-04-30' AND b.kumulatif > IFNULL(p.dibayar, 0), CONCAT(LPAD(b.angsuran_ke, 10, '0'), b.tgl_trans), NULL)), "
                       "11) AS DATE) AS tgl FROM (SELECT j.no_rekening, j.angsuran_ke, j.tgl_trans, SUM(j.pokok + j.bunga) OVER "
                       "(PARTITION BY j.no_rekening ORDER BY j.angsuran_ke) AS kumulatif FROM {s}.kretrans j WHERE j.my_kode_trans "
                       "LIKE '2%' AND j.angsuran_ke > 0) b LEFT JOIN (SELECT no_rekening, SUM(pokok + bunga) AS dibayar FROM "
                       "{s}.kretrans WHERE my_kode_trans LIKE '3%' AND tgl_trans <= '2024-04-30' GROUP BY no_rekening) p ON "
                       "p.no_rekening = b.no_rekening GROUP BY b.no_rekening) a ON a.no_rekening = k.no_rekening WHERE k.kode_kantor "
                       "IN ('001', '002')"),
        QStringLiteral("INSERT INTO {s}.kretrans (%1) SELECT {s}.get_next_id(), '2024-04-30', k.no_rekening, '500', 'PYAD-BENCH', f.s, 0, "
                       "CONCAT('Pengembalian Anggaran Accrual No Rek : ', k.no_rekening, ' a.n:', LEFT(IFNULL(n.nama_nasabah, ''), 100)), "
                       "1, '1', '', 'O', 'Y', fk.kolek, k.kode_kantor, 1 FROM (SELECT t.no_rekening, "
                       "SUM(IF(t.my_kode_trans = '400', t.bunga, 0)) - SUM(IF(t.my_kode_trans = '500', t.bunga, 0)) AS s, SUM(t.bunga) "
                       "AS a FROM {s}.kretrans t WHERE t.my_kode_trans IN ('400', '500') AND t.tgl_trans < '2024-05-01' GROUP BY "
                       "t.no_rekening) f JOIN {s}.kredit k ON k.no_rekening = f.no_rekening LEFT JOIN {s}.nasabah n ON n.nasabah_id = "
                       "k.nasabah_id JOIN {s}.floor_kolek fk ON fk.no_rekening = k.no_rekening WHERE k.kode_kantor IN ('001', '002') "
                       "AND f.a > 0 AND f.s <> 0 ORDER BY k.no_rekening")
            .arg(rowColumns),
    };
    sql << groupJournals(QStringLiteral("500"));
    sql << QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_fig AS SELECT k.no_rekening, k.kode_kantor, k.kode_integrasi, "
                          "LEFT(IFNULL(n.nama_nasabah, ''), 100) AS nama, k.tgl_realisasi AS realisasi, k.tgl_tagihan AS tagihan, "
                          "k.tgl_lunas AS lunas, SUM(t.tgl_trans <= '2024-05-31') AS baris, SUM(IF(t.my_kode_trans = '100' AND "
                          "t.tgl_trans < '2024-05-01', t.pokok, 0)) - SUM(IF(t.my_kode_trans = '300' AND t.tgl_trans < '2024-05-01', "
                          "t.pokok, 0)) AS pokok, SUM(IF(t.my_kode_trans = '200' AND t.tgl_trans <= '2024-04-30', t.bunga, 0)) - "
                          "SUM(IF(t.my_kode_trans = '300' AND t.tgl_trans <= '2024-04-30', t.bunga, 0)) AS unpaid, IFNULL((SELECT x.bunga "
                          "FROM {s}.kretrans x WHERE x.no_rekening = k.no_rekening AND x.my_kode_trans = '200' AND x.tgl_trans <= "
                          "'2024-05-31' ORDER BY x.tgl_trans DESC LIMIT 1), 0) AS cur, fk.kolek FROM {s}.kredit k JOIN {s}.floor_kolek fk ON "
                          "fk.no_rekening = k.no_rekening LEFT JOIN {s}.nasabah n ON n.nasabah_id = k.nasabah_id LEFT JOIN "
                          "{s}.kretrans t ON t.no_rekening = k.no_rekening AND t.my_kode_trans IN ('100', '200', '300', '400', '500') AND "
                          "t.tgl_trans <= '2024-05-31' WHERE k.debius <> 1 AND k.verifikasi = 1 AND (k.saldo_akhir > 0 OR k.tgl_lunas > "
                          "'2024-04-30') AND k.tgl_jatuh_tempo > '2024-04-30' AND k.kode_kantor IN ('001', '002') GROUP BY k.no_rekening")
        << QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_pyad (PRIMARY KEY (no_rekening)) AS SELECT f.no_rekening, f.kode_kantor, f.nama, f.kolek, "
                          "f.baris > 0 AS ada, f.baris > 0 AND f.pokok >= 0 AND NOT (f.pokok = 0 AND (f.lunas IS NULL OR f.lunas <= "
                          "'2024-04-30')) AND f.kolek = '1' AS accrues, ")
               + halfEven(unpaid + QStringLiteral(" * 100"), QStringLiteral("100")) + QStringLiteral(" AS r, IF(f.cur > 0, ")
               + halfEven(proRata4, QStringLiteral("10000")) + QStringLiteral(", 0) AS b FROM {s}.floor_fig f")
        << QStringLiteral("UPDATE {s}.kredit k LEFT JOIN {s}.floor_pyad f ON f.no_rekening = k.no_rekening SET k.accru_yad_temp = "
                          "IF(f.accrues, f.r, 0), k.anggaran_pyad = IF(f.accrues, f.b, 0), k.kolektibilitas_temp = IF(f.ada, "
                          "LEFT(f.kolek, 2), '') WHERE k.verifikasi = 1 AND k.kode_kantor IN ('001', '002')")
        << QStringLiteral("INSERT INTO {s}.kretrans (%1, bunga_yad) SELECT {s}.get_next_id(), '2024-04-30', f.no_rekening, '400', "
                          "'PYAD-BENCH', f.r + f.b, f.r, CONCAT('Anggaran Accrual No Rek : ', f.no_rekening, ' a.n:', f.nama), 1, '1', "
                          "'', 'O', 'Y', f.kolek, f.kode_kantor, 1, f.r FROM {s}.floor_pyad f WHERE f.accrues AND f.r + f.b > 0 "
                          "ORDER BY f.no_rekening")
               .arg(rowColumns);
    sql << groupJournals(QStringLiteral("400"));
    // The balances of the loans posted, as sp_KreSetSaldoAkhir sums them.
    sql << QStringLiteral(
        "UPDATE {s}.kredit k JOIN (SELECT b.no_rekening, COALESCE(SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok WHEN "
        "t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END), 0) AS pokok, COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 8 "
        "THEN t.pokok WHEN 9 THEN -t.pokok ELSE 0 END), 0) AS debius, COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 7, t.pokok * "
        "CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)), 0) AS ayda_pokok, "
        "COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 7, t.bunga * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN "
        "('700', '710', '711') THEN -1 ELSE 0 END, 0)), 0) AS ayda_bunga FROM (SELECT DISTINCT no_rekening FROM {s}.kretrans WHERE "
        "tgl_trans = '2024-04-30' AND my_kode_trans IN ('400', '500')) b STRAIGHT_JOIN {s}.kretrans t FORCE INDEX (ix_rekening_tgl) "
        "ON t.no_rekening = b.no_rekening AND t.tgl_trans <= '9999-12-31' GROUP BY b.no_rekening) s ON s.no_rekening = k.no_rekening "
        "SET k.saldo_akhir = s.pokok, k.saldo_akhir_debius = s.debius, k.saldo_akhir_ayda_pokok = s.ayda_pokok, "
        "k.saldo_akhir_ayda_bunga = s.ayda_bunga");
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    if (!c.startTransaction())
        throw zdb::DbError(QStringLiteral("no transaction"));
    for (const QString& s : sql)
        if (!run(s))
            throw zdb::DbError(QStringLiteral("floor statements failed"));
    if (!c.commit())
        throw zdb::DbError(QStringLiteral("floor commit failed"));
}

// Reverses last month's accrual and forms April's, as the screen's four
// steps do, with one journal per product group and office.
void programRun()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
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

// Seconds of one pass, its round trips counted.
double timed(void (*pass)())
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    g_trips = 0;
    c.monitor = [](const QString&) { ++g_trips; };
    const double s = SecondsOf(pass);
    c.monitor = nullptr;
    return s;
}

// What a pass leaves, keyed by account (row, journal line, loan) and
// without identifiers or clock times.
void keep(const QString& table)
{
    if (!run(QStringLiteral(
            "CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(200) PRIMARY KEY, v TEXT) "
            "SELECT CONCAT(no_rekening, '/', my_kode_trans) AS no_rekening, CONCAT_WS('|', kuitansi, bunga, adm_lainnya, keterangan, "
            "verifikasi, userid, kode_trans, tob, accrual, bunga_yad, kolek, kode_kantor, posted_to_gl) AS v FROM {s}.kretrans WHERE "
            "tgl_trans = '2024-04-30' AND my_kode_trans IN ('400', '500') "
            "UNION ALL SELECT CONCAT('J/', m.uraian, '/', m.kode_kantor, '/', d.kode_perk), CONCAT_WS('|', m.kode_jurnal, m.no_bukti, "
            "m.userid, m.modul_id_source, SUM(d.debet), SUM(d.kredit), COUNT(*), GROUP_CONCAT(DISTINCT d.kode_kantor_detail)) FROM "
            "{s}.transaksi_master m JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id WHERE m.tgl_trans = '2024-04-30' GROUP BY "
            "m.uraian, m.kode_kantor, d.kode_perk "
            "UNION ALL SELECT no_rekening, CONCAT_WS('|', accru_yad_temp, anggaran_pyad, kolektibilitas_temp, saldo_akhir, "
            "saldo_akhir_debius, saldo_akhir_ayda_pokok, saldo_akhir_ayda_bunga) FROM {s}.kredit")
                 .arg(table)))
        throw zdb::DbError(QStringLiteral("keep failed"));
}

void measure()
{
    std::vector<double> ours, floors;
    qint64 ourTrips = 0;
    QString differences;
    for (int round = 0; round < g_rounds; ++round) {
        resetRun();
        ours.push_back(timed(programRun));
        ourTrips = g_trips;
        keep(QStringLiteral("hasil_program"));
        resetRun();
        floors.push_back(timed(floorRun));
        keep(QStringLiteral("hasil_floor"));
        differences = single(DifferingAccountsSql(QStringLiteral("hasil_program"), QStringLiteral("hasil_floor"),
                                                  QStringLiteral("x.v <=> y.v")));
        if (differences != u"0")
            break;
    }
    PrintAgainstFloor(qPrintable(QStringLiteral("Accrual PYAD, %1 loans").arg(g_loans)), "s", ours, floors);
    std::printf("  program round trips %lld; %s; rows, journal lines and loans differing: %s (%s)\n",
                static_cast<long long>(ourTrips),
                qPrintable(single(QStringLiteral("SELECT CONCAT(SUM(my_kode_trans = '500'), ' reversals, ', SUM(my_kode_trans = '400'), "
                                                 "' accruals, ', (SELECT COUNT(*) FROM {s}.transaksi_detail d JOIN {s}.transaksi_master m "
                                                 "ON m.trans_id = d.master_id WHERE m.tgl_trans = '2024-04-30'), ' journal lines') "
                                                 "FROM {s}.kretrans WHERE tgl_trans = '2024-04-30'"))),
                qPrintable(differences), differences == u"0" ? "equal" : "NOT EQUAL");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server\n");
        return 0;
    }
    SystemDate = kBusinessDate;
    LoginUserId = QStringLiteral("1");
    if (const int r = qEnvironmentVariableIntValue("BENCH_ROUNDS"); r > 0)
        g_rounds = r;
    try {
        for (int n : BenchSizes(argc, argv, {10'000, 100'000})) {
            g_loans = n;
            if (!generate())
                break;
            measure();
        }
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    }
    DropBenchSchema(kSchema);
    return 0;
}
