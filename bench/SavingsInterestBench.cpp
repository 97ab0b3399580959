// The savings month-end of one branch with 10k and 100k generated accounts
// (every interest method, accounts opened in the month, blocked and
// unverified ones, a third of the customers with an account in another
// branch, a fifth with a deposit): the program's "Hitung Bunga" and "Over
// Booking" (savings/InterestRun: the accounts in batches read by account
// number, the figures in memory, written through one UPDATE … JOIN; the
// postings of each batch in one round trip) against the floor: the same
// figures by set-based statements alone (the period's running balances by
// window functions, each customer's total by a GROUP BY, the figures by
// INSERT … SELECT and written by UPDATE … JOIN), and the same rows,
// journals and balances by INSERT … SELECT. Per size a line per step of min
// and median of three rounds, the two taking turns, the program's round
// trips, and whether every figure, row, journal and balance of both runs is
// equal. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh
// start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "savings/InterestRun.h"
#include "savings/rules/InterestRules.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

// Every statement built here reaches this schema through the {s} placeholder, so the name stands
// in one place. main opens it before the first size and drops it after the last, and with it the
// ref_ and hasil_ tables the runs create on the way.
const QString kSchema = QStringLiteral("zbench_savinterest");
// The last day of the period. The program's side derives its month from this date, while the
// floor's SQL takes the literals that expand() puts in for {start} and {end}. The two must name
// the same month: moving this date alone would make the runs compute different periods and every
// comparison fail.
const QDate kBusinessDate(2024, 4, 30);
// Set by measureSize before it generates anything, since expand() reads it at each call.
int kAccounts = 100'000;

// Fills in the placeholders of a statement: {s} the schema, {n} the number of accounts, {start}
// and {end} the period. The dates go in as whole DATE literals, so the SQL writes them without
// quotes. {n} also ends a table name: with 10000 accounts seq_1_to_{n} becomes seq_1_to_10000, a
// table of MariaDB's sequence engine that yields the numbers 1 to 10000.
QString expand(const QString& sql)
{
    // The replacements change the string in place, so they work on a copy of the caller's text.
    QString s = sql;
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{n}"), QString::number(kAccounts))
        .replace(QStringLiteral("{start}"), QStringLiteral("DATE '2024-04-01'"))
        .replace(QStringLiteral("{end}"), QStringLiteral("DATE '2024-04-30'"));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

// Runs the statements in order and stops at the first that fails. Each floor step builds on the
// tables of the one before, so going on would time and compare half a result. The exception ends
// the measuring in main, with no further size tried.
void runOrThrow(const QStringList& sql)
{
    for (const QString& s : sql)
        if (!run(s))
            throw zdb::DbError(QStringLiteral("a floor statement failed"));
}

// The first column of the first row as text, or a null string when the query gives no row.
// measureSize compares that text with "0", so an empty result counts as a difference and not as
// equality.
QString single(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, expand(sql));
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// x (a double) to a whole number, an exact half to the even neighbour, as
// the rules round it.
QString rhe(const QString& x)
{
    // The sign tells which side of the half the fraction lies on: 2.7 gives 1 and goes up to 3,
    // 2.3 gives -1 and stays at 2. An exact half gives 0 and falls to ELSE, where the parity of
    // the floor decides: 2.5 stays at 2, 3.5 goes up to 4. The expression is pasted in four times,
    // hence the brackets around it where something is subtracted. The e0 literals keep the
    // arithmetic in doubles.
    return QStringLiteral("(FLOOR(%1) + CASE SIGN((%1) - FLOOR(%1) - 0.5e0) WHEN 1 THEN 1 WHEN -1 THEN 0 ELSE "
                          "IF(MOD(FLOOR(%1), 2) = 0, 0, 1) END)")
        .arg(x);
}

// The tiered annual rate of a balance.
QString tierRate(const QString& b)
{
    // One rate applies to the whole balance, unlike the slices of tierAmount. The first branch
    // that matches wins: 9999 earns nothing, 10000 already 5%, and each upper limit still belongs
    // to its own tier, so 2500000 earns 5% and anything above it 5.5%. A negative balance falls
    // into the first branch and gets 0.
    return QStringLiteral("(CASE WHEN (%1) < 10000 THEN 0e0 WHEN (%1) <= 2500000 THEN 0.05e0 WHEN (%1) <= 5000000 THEN "
                          "0.055e0 WHEN (%1) <= 7500000 THEN 0.06e0 ELSE 0.065e0 END)")
        .arg(b);
}

// A month's interest on the four tiers, unrounded.
QString tierAmount(const QString& x)
{
    // Each slice of the balance earns its own monthly rate, and the slices are added up. For
    // 6000000: the first 1000000 gives 4166.67, the next 4000000 at 0.005 give 20000, the last
    // 1000000 gives 5833.33, together 30000. The LEAST calls cap a slice at its upper limit and
    // the IFs keep a slice not reached from going negative. Callers round the sum, not the slices.
    return QStringLiteral("(CASE WHEN (%1) <= 0 THEN 0e0 ELSE LEAST(%1, 1000000e0) * 0.004166666666666667e0 + "
                          "IF((%1) > 1000000, (LEAST(%1, 5000000e0) - 1000000) * 0.005e0, 0e0) + "
                          "IF((%1) > 5000000, (LEAST(%1, 10000000e0) - 5000000) * 0.005833333333333334e0, 0e0) + "
                          "IF((%1) > 10000000, ((%1) - 10000000) * 0.006666666666666667e0, 0e0) END)")
        .arg(x);
}

// The branch "001" (offices 001 and 002) with eight products, one per
// method (one code in lower case, one empty: the fallback), of varying
// minimum balance, fee and tax threshold. Accounts: three per customer in
// the branch, every eleventh opened in April, every 23rd all blocked,
// every 97th unverified; an opening credit, an April credit and debit (the
// debit may overdraw, both may fall on one day) and a May credit. Every
// fourth customer has an account in branch 900, every fifth a deposit.
bool generate()
{
    QElapsedTimer t;
    t.start();
    // The registration date of account seq, as SQL text, used for the account and again for its
    // movements so that the two agree. Account 22 is a multiple of 11 and opens on 2024-04-01 plus
    // 22 days, the 23rd; account 1 opens on 2023-01-08. The offset is at most 28 days in April, so
    // no account opens after the period's end. The April movements take the later of this date and
    // their own, so none comes before the opening.
    const QString reg = QStringLiteral("IF(MOD(seq, 11) = 0, DATE '2024-04-01' + INTERVAL MOD(seq, 29) DAY, DATE '2023-01-01' + "
                                       "INTERVAL MOD(seq * 7, 365) DAY)");
    // Everything derives from seq, so a size gives the same data each time. The order matters:
    // movements of the "X" accounts are read off tabung, balances are summed once all movements
    // are in, and saldo_awal copies them last. Each "S" account owns four movement ids, 3000000000
    // + seq * 4 plus 0 to 3, and the other groups start higher, so ids never collide at the sizes
    // used. The May credits count in saldo_akhir but lie outside the period, so the balance at
    // month's end and the stored balance differ for every tenth account.
    const QStringList sql = {
        QStringLiteral("TRUNCATE {s}.tabung"), QStringLiteral("TRUNCATE {s}.tabtrans"), QStringLiteral("TRUNCATE {s}.deposito"),
        QStringLiteral("TRUNCATE {s}.deptrans"), QStringLiteral("TRUNCATE {s}.transaksi_detail"),
        QStringLiteral("TRUNCATE {s}.transaksi_master"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS'), ('900', '900', 'LAIN')"),
        QStringLiteral("DELETE FROM {s}.tab_sandi_trans WHERE sandi_id IN ('Bunga', 'Pajak', 'Biaya Administrasi') OR sandi_kode "
                       "IN ('B1', 'P1', 'A1')"),
        QStringLiteral("INSERT INTO {s}.tab_sandi_trans (sandi_kode, sandi_id) VALUES ('B1', 'Bunga'), ('P1', 'Pajak'), "
                       "('A1', 'Biaya Administrasi')"),
        QStringLiteral("DELETE FROM {s}.tab_produk"), QStringLiteral("DELETE FROM {s}.tab_integrasi"),
        QStringLiteral("INSERT INTO {s}.tab_produk (kode_produk, methode_hitung_bunga, saldo_min_bunga, adm_per_bulan, "
                       "min_kena_pajak) VALUES ('T0', 'HBB', 0, 2000, 7500000), ('T1', 'STK', 50000, 2500, 7500000), "
                       "('T2', 'srr', 100000, 0, 0), ('T3', 'SSBTK', 0, 3000, 50000000), ('T4', 'SSBHR', 0, 2000, 7500000), "
                       "('T5', 'SBBTK', 20000, 50000, 7500000), ('T6', 'SBBHR', 0, 2000, 20000000), ('T7', '', 10000, 1500, 0)"),
        QStringLiteral("INSERT INTO {s}.tab_integrasi (kode_integrasi, kode_perk_hutang_pokok, kode_perk_biaya_bunga, "
                       "kode_perk_pajak_bunga, kode_perk_pend_adm) SELECT kode_produk, CONCAT('2010', RIGHT(kode_produk, 1)), "
                       "'5020101', '2040101', '4030101' FROM {s}.tab_produk"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, verifikasi, "
                       "tgl_register, suku_bunga, persen_pph) SELECT CONCAT('S', LPAD(seq, 8, '0')), LPAD((seq + 2) DIV 3, 7, '0'), "
                       "IF(MOD(seq, 3) = 0, '002', '001'), CONCAT('T', MOD(seq, 8)), CONCAT('T', MOD(seq, 8)), "
                       "IF(MOD(seq, 97) = 0, 0, 1), ")
            + reg
            + QStringLiteral(", 1 + MOD(seq, 5) * 0.5, IF(MOD(seq, 7) = 0, 10, 20) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, verifikasi, "
                       "tgl_register, suku_bunga, persen_pph) SELECT CONCAT('X', LPAD(seq, 8, '0')), LPAD(seq, 7, '0'), '900', "
                       "'T1', 'T1', 1, DATE '2023-06-01', 2, 20 FROM seq_1_to_{n} WHERE seq <= ({n} + 2) DIV 3 AND MOD(seq, 4) = 0"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                       "SELECT 3000000000 + seq * 4, ")
            + reg
            + QStringLiteral(", CONCAT('S', LPAD(seq, 8, '0')), '100', '100', 1000 * MOD(seq * 37, 12001), "
                             "IF(MOD(seq, 3) = 0, '002', '001') FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                       "SELECT 3000000000 + seq * 4 + 1, GREATEST(")
            + reg
            + QStringLiteral(", DATE '2024-04-01' + INTERVAL MOD(seq * 3, 30) DAY), CONCAT('S', LPAD(seq, 8, '0')), '100', '100', "
                             "500 * MOD(seq * 13, 4001), IF(MOD(seq, 3) = 0, '002', '001') FROM seq_1_to_{n} WHERE MOD(seq, 4) <> 0"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                       "SELECT 3000000000 + seq * 4 + 2, GREATEST(")
            + reg
            + QStringLiteral(", DATE '2024-04-01' + INTERVAL MOD(seq * 7, 30) DAY), CONCAT('S', LPAD(seq, 8, '0')), '200', '200', "
                             "1000 * MOD(seq * 11, 3001), IF(MOD(seq, 3) = 0, '002', '001') FROM seq_1_to_{n} WHERE MOD(seq, 3) <> 0"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                       "SELECT 3000000000 + seq * 4 + 3, DATE '2024-05-03', CONCAT('S', LPAD(seq, 8, '0')), '100', '100', 250000, "
                       "IF(MOD(seq, 3) = 0, '002', '001') FROM seq_1_to_{n} WHERE MOD(seq, 10) = 0"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                       "SELECT 3500000000 + seq * 2 + k.k, IF(k.k = 0, DATE '2023-06-01', DATE '2024-04-01' + INTERVAL MOD(seq, 30) "
                       "DAY), t.no_rekening, '100', '100', IF(k.k = 0, 1000 * MOD(seq * 53, 20011), 300000), '900' FROM {s}.tabung t "
                       "JOIN seq_1_to_{n} ON t.no_rekening = CONCAT('X', LPAD(seq, 8, '0')) JOIN (SELECT 0 AS k UNION ALL SELECT 1) k"),
        QStringLiteral("INSERT INTO {s}.deposito (no_rekening, nasabah_id, kode_kantor) SELECT CONCAT('D', LPAD(seq, 8, '0')), "
                       "LPAD(seq, 7, '0'), '001' FROM seq_1_to_{n} WHERE seq <= ({n} + 2) DIV 3 AND MOD(seq, 5) = 0"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) "
                       "SELECT 3700000000 + seq * 2 + k.k, IF(k.k = 0, DATE '2024-01-02', DATE '2024-05-05'), d.no_rekening, '100', "
                       "'100', 1000000 * (1 + MOD(seq, 60)) FROM {s}.deposito d JOIN seq_1_to_{n} ON d.no_rekening = "
                       "CONCAT('D', LPAD(seq, 8, '0')) JOIN (SELECT 0 AS k UNION ALL SELECT 1) k WHERE k.k = 0 OR MOD(seq, 10) = 0"),
        QStringLiteral("UPDATE {s}.tabung t JOIN (SELECT no_rekening, SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN pokok "
                       "WHEN 2 THEN -pokok ELSE 0 END) AS b FROM {s}.tabtrans GROUP BY no_rekening) x ON x.no_rekening = "
                       "t.no_rekening SET t.saldo_akhir = x.b, t.saldo_blokir = IF(MOD(CAST(SUBSTR(t.no_rekening, 2) AS UNSIGNED), "
                       "23) = 0, GREATEST(x.b, 0), 0)"),
        QStringLiteral("CREATE OR REPLACE TABLE {s}.saldo_awal (no_rekening VARCHAR(30) PRIMARY KEY) SELECT no_rekening, "
                       "saldo_akhir FROM {s}.tabung"),
        QStringLiteral("ANALYZE TABLE {s}.tabung, {s}.tabtrans, {s}.deposito, {s}.deptrans"),
    };
    // The first failure ends the generation, and measureSize then leaves this size out without
    // printing a result.
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d accounts in %.1f s\n", kAccounts, double(t.elapsed()) / 1000.0);
    return true;
}

// Back to before the month-end: no overbooking, its journals and the
// figures gone, the balances as generated. The overbookings' are the only
// journals of the schema: emptied rather than deleted row by row, which
// would copy each into the recycle bin and take longer than the runs.
bool resetRun()
{
    // Relies on saldo_awal, which generate() fills last. The tag 1301 is what tells the
    // overbooking rows from generated movements, so whatever posts them has to set it. Balances
    // are restored from the copy and not summed again, and the five figures go back to 0, so both
    // contenders start from the same state.
    return run(QStringLiteral("TRUNCATE {s}.transaksi_detail")) && run(QStringLiteral("TRUNCATE {s}.transaksi_master"))
        && run(QStringLiteral("DELETE FROM {s}.tabtrans WHERE tabtrans_tag = 1301"))
        && run(QStringLiteral("UPDATE {s}.tabung t JOIN {s}.saldo_awal a ON a.no_rekening = t.no_rekening SET "
                              "t.saldo_akhir = a.saldo_akhir, t.saldo_efektif_bln_ini = 0, t.suku_bunga_efektif_bln_ini = 0, "
                              "t.bunga_bln_ini = 0, t.pajak_bln_ini = 0, t.adm_bln_ini = 0"));
}

// The accounts that get figures: an office of the branch, opened by the period's end, with
// something left after the blocked amount. A fully blocked account has 0 left and drops out. The
// test uses the stored balance, later movements included, not the balance at month's end. The text
// names the table as t, so it fits only queries that use that alias for tabung, and its
// placeholders are filled in when the statement runs.
const QString kScope = QStringLiteral(
    "t.kode_kantor IN (SELECT kode_kantor FROM {s}.app_kode_kantor WHERE kode_cabang = '001') AND t.tgl_register <= {end} "
    "AND t.saldo_akhir - IFNULL(t.saldo_blokir, 0) > 0");

// "Hitung Bunga" by statements: the accounts of the scope's customers with
// their opening balance, the period's movements with their running balance
// (window functions), each account's measures in one GROUP BY, each
// customer's total in another, the figures per method, one UPDATE … JOIN.
void floorInterest()
{
    // Each balance (m.run - m.s, what stood before a movement) is weighted by the days it stood,
    // and the stretch after the last movement is added outside. With 3000000 from before April and
    // a credit of 600000 on the 11th, av is 10 * 3000000 / 30 + 20 * 3600000 / 30 = 3400000; ac
    // does the same over 365 days, times 12. hb rounds the interest of each stretch and counts
    // from h0, the day before the period: 11 days give 4973, 19 give 10307, together 15280. low
    // starts after the movements up to r0, so an account opened in April does not start from 0.
    const QString measures = QStringLiteral(
        "INSERT INTO {s}.ref_bal SELECT g.no_rekening, g.nasabah_id, g.scoped, g.b, g.sa + (DATEDIFF({end}, g.lt) + 1) * g.b / 30e0, "
        "(g.sr + (DATEDIFF({end}, g.lt) + 1) * g.b / 365e0) * 12, g.hb + %1, g.low FROM (SELECT a.no_rekening, a.nasabah_id, "
        "a.scoped, a.opening + COALESCE(SUM(m.s), 0) AS b, COALESCE(SUM(DATEDIFF(m.t, COALESCE(m.prev_t, a.d0)) * (m.run - m.s) / "
        "30e0), 0) AS sa, COALESCE(SUM(DATEDIFF(m.t, COALESCE(m.prev_t, a.d0)) * (m.run - m.s) / 365e0), 0) AS sr, "
        "COALESCE(SUM(%2), 0) AS hb, COALESCE(MAX(m.t), a.d0) AS lt, COALESCE(MAX(m.t), a.h0) AS lh, "
        "LEAST(a.opening + COALESCE(SUM(IF(m.t <= a.r0, m.s, 0)), 0), COALESCE(MIN(IF(m.t > a.r0, m.run, NULL)), a.opening + "
        "COALESCE(SUM(IF(m.t <= a.r0, m.s, 0)), 0))) AS low FROM {s}.ref_acc a LEFT JOIN {s}.ref_mv m ON m.no_rekening = "
        "a.no_rekening GROUP BY a.no_rekening) g")
        .arg(rhe(tierRate(QStringLiteral("g.b")) + QStringLiteral(" * DATEDIFF({end}, g.lh) * g.b / 365e0")),
             rhe(tierRate(QStringLiteral("(m.run - m.s)"))
                 + QStringLiteral(" * DATEDIFF(m.t, COALESCE(m.prev_t, a.h0)) * (m.run - m.s) / 365e0")));
    // h, l and m before the minimum-balance check, per method.
    const QString x = QStringLiteral(
        "SELECT t.no_rekening, b.b, b.hb, c.total, t.persen_pph + 0e0 AS pph, IFNULL(p.min_kena_pajak, 0) + 0e0 AS mkp, "
        "IFNULL(p.adm_per_bulan, 0) + 0e0 AS adm, IFNULL(p.saldo_min_bunga, 0) + 0e0 AS smb, "
        "UPPER(TRIM(IFNULL(p.methode_hitung_bunga, ''))) AS meth, "
        "CASE UPPER(TRIM(IFNULL(p.methode_hitung_bunga, ''))) WHEN 'HBB' THEN 0e0 WHEN 'STK' THEN b.low WHEN 'SRR' THEN b.av "
        "WHEN 'SSBTK' THEN b.low WHEN 'SSBHR' THEN b.ac WHEN 'SBBTK' THEN b.low ELSE b.ac END AS h, "
        "CASE UPPER(TRIM(IFNULL(p.methode_hitung_bunga, ''))) WHEN 'HBB' THEN 0e0 WHEN 'SSBTK' THEN 0e0 WHEN 'SSBHR' THEN 0e0 "
        "WHEN 'SBBTK' THEN %1 WHEN 'SBBHR' THEN %2 ELSE t.suku_bunga + 0e0 END AS l, "
        "CASE UPPER(TRIM(IFNULL(p.methode_hitung_bunga, ''))) WHEN 'HBB' THEN IF(b.b <= 0, 0e0, b.hb) "
        "WHEN 'STK' THEN %3 WHEN 'SRR' THEN %4 WHEN 'SSBTK' THEN %5 WHEN 'SSBHR' THEN %6 WHEN 'SBBTK' THEN %7 "
        "WHEN 'SBBHR' THEN %8 ELSE b.ac * (t.suku_bunga + 0e0) / 100e0 / 12e0 END AS m0 "
        "FROM {s}.tabung t JOIN {s}.ref_bal b ON b.no_rekening = t.no_rekening JOIN {s}.ref_cust c ON c.nasabah_id = "
        "t.nasabah_id LEFT JOIN {s}.tab_produk p ON p.kode_produk = t.kode_produk WHERE b.scoped = 1")
        .arg(tierRate(QStringLiteral("b.low")), tierRate(QStringLiteral("b.ac")),
             rhe(QStringLiteral("b.low * (t.suku_bunga + 0e0) / 100e0 / 12e0")),
             rhe(QStringLiteral("b.ac * (t.suku_bunga + 0e0) / 100e0 / 12e0")), rhe(tierAmount(QStringLiteral("b.low"))),
             rhe(tierAmount(QStringLiteral("b.ac"))), rhe(QStringLiteral("b.low * ") + tierRate(QStringLiteral("b.low")) +
                                                          QStringLiteral(" / 12e0")),
             rhe(QStringLiteral("b.ac * ") + tierRate(QStringLiteral("b.ac")) + QStringLiteral(" / 12e0")));
    // Three nested levels, because a column cannot be used beside its own definition: m needs the
    // minimum balance, the tax o needs m, the fee needs both. HBB taxes by the account's own
    // balance above 7500000, the other methods by the customer's total over all branches and
    // deposits. The fee takes at most what is left: with a balance of 20000, interest 83, no tax
    // and a fee of 50000, it becomes 20083. On an overdrawn balance it can come out negative, and
    // floorOverbooking posts only figures above 0.
    const QString figures = QStringLiteral(
        "INSERT INTO {s}.ref_hasil SELECT z.no_rekening, z.h, z.l, z.m, z.o, IF(z.b + z.m - z.o >= z.adm, z.adm, "
        "z.b + z.m - z.o) FROM (SELECT y.*, IF(y.meth = 'HBB', IF(y.b > 0 AND y.b > 7500000, %1, 0e0), "
        "IF(y.total >= y.mkp, %2, 0e0)) AS o FROM (SELECT x.*, IF(x.meth NOT IN ('HBB', 'SSBTK', 'SSBHR') AND x.h < x.smb, 0e0, "
        "x.m0) AS m FROM (%3) x) y) z")
        .arg(rhe(QStringLiteral("y.pph / 100e0 * y.hb")), rhe(QStringLiteral("y.pph / 100e0 * y.m")), x);
    // Each table feeds the next, so the order is fixed. The branch's figures are zeroed first,
    // since the final UPDATE reaches only accounts in scope. ref_acc holds all accounts of the
    // customers concerned, those of other branches too, because the tax threshold looks at the
    // customer's total; its scoped flag later picks the ones that get figures. Movements of one
    // day are put in order by their id, which makes the running balance definite. CREATE OR
    // REPLACE lets every round start from empty tables.
    runOrThrow({
        QStringLiteral("UPDATE {s}.tabung t SET t.saldo_efektif_bln_ini = 0, t.suku_bunga_efektif_bln_ini = 0, t.bunga_bln_ini = 0, "
                       "t.pajak_bln_ini = 0, t.adm_bln_ini = 0 WHERE t.kode_kantor IN (SELECT kode_kantor FROM "
                       "{s}.app_kode_kantor WHERE kode_cabang = '001')"),
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_acc (no_rekening VARCHAR(30) PRIMARY KEY, nasabah_id VARCHAR(30), "
                       "scoped TINYINT, d0 DATE, h0 DATE, r0 DATE, opening DOUBLE)"),
        QStringLiteral("INSERT INTO {s}.ref_acc SELECT t.no_rekening, t.nasabah_id, (") + kScope + QStringLiteral("), GREATEST({start}, t.tgl_register), "
                       "IF({start} >= t.tgl_register, {start} - INTERVAL 1 DAY, t.tgl_register), IF(t.tgl_register >= {start}, "
                       "t.tgl_register, {start} - INTERVAL 1 DAY), COALESCE(o.b, 0) FROM {s}.tabung t JOIN (SELECT DISTINCT "
                       "t.nasabah_id FROM {s}.tabung t WHERE ") + kScope + QStringLiteral(") c ON c.nasabah_id = t.nasabah_id "
                       "LEFT JOIN (SELECT no_rekening, SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN pokok WHEN 2 THEN -pokok "
                       "ELSE 0 END) AS b FROM {s}.tabtrans WHERE tgl_trans < {start} GROUP BY no_rekening) o ON o.no_rekening = "
                       "t.no_rekening"),
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_mv (no_rekening VARCHAR(30), t DATE, id BIGINT, s DOUBLE, run DOUBLE, "
                       "prev_t DATE, KEY (no_rekening))"),
        QStringLiteral("INSERT INTO {s}.ref_mv SELECT x.no_rekening, x.tgl_trans, x.tabtrans_id, x.s, a.opening + SUM(x.s) OVER "
                       "(PARTITION BY x.no_rekening ORDER BY x.tgl_trans, x.tabtrans_id ROWS UNBOUNDED PRECEDING), "
                       "LAG(x.tgl_trans) OVER (PARTITION BY x.no_rekening ORDER BY x.tgl_trans, x.tabtrans_id) FROM (SELECT "
                       "no_rekening, tgl_trans, tabtrans_id, IF(FLOOR(my_kode_trans / 100) = 1, pokok + 0e0, -pokok - 0e0) AS s "
                       "FROM {s}.tabtrans WHERE tgl_trans BETWEEN {start} AND {end}) x JOIN {s}.ref_acc a ON a.no_rekening = "
                       "x.no_rekening"),
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_bal (no_rekening VARCHAR(30) PRIMARY KEY, nasabah_id VARCHAR(30), "
                       "scoped TINYINT, b DOUBLE, av DOUBLE, ac DOUBLE, hb DOUBLE, low DOUBLE)"),
        measures,
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_cust (nasabah_id VARCHAR(30) PRIMARY KEY, total DOUBLE)"),
        QStringLiteral("INSERT INTO {s}.ref_cust SELECT c.nasabah_id, c.s + COALESCE(d.b, 0e0) FROM (SELECT nasabah_id, SUM(av) "
                       "AS s FROM {s}.ref_bal GROUP BY nasabah_id) c LEFT JOIN (SELECT d.nasabah_id, SUM(CASE FLOOR(x.my_kode_trans "
                       "/ 100) WHEN 1 THEN x.pokok_trans WHEN 2 THEN -x.pokok_trans ELSE 0 END) + 0e0 AS b FROM {s}.deposito d "
                       "JOIN {s}.deptrans x ON x.no_rekening = d.no_rekening AND x.tgl_trans <= {end} WHERE d.nasabah_id IN "
                       "(SELECT nasabah_id FROM {s}.ref_acc) GROUP BY d.nasabah_id) d ON d.nasabah_id = c.nasabah_id"),
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_hasil (no_rekening VARCHAR(30) PRIMARY KEY, h DOUBLE, l DOUBLE, m DOUBLE, "
                       "o DOUBLE, t DOUBLE)"),
        figures,
        QStringLiteral("UPDATE {s}.tabung t JOIN {s}.ref_hasil h ON h.no_rekening = t.no_rekening SET t.saldo_efektif_bln_ini = h.h, "
                       "t.suku_bunga_efektif_bln_ini = h.l, t.bunga_bln_ini = h.m, t.pajak_bln_ini = h.o, t.adm_bln_ini = h.t"),
    });
}

// "Over Booking" by statements: a row per figure above 0, its journal of
// two lines, the balances of the accounts posted.
void floorOverbooking()
{
    // Ids go up in steps of four: row 1 takes 4000000004 for the movement, then 05 for its journal
    // and 06 and 07 for the two lines. keluar marks money leaving the account: tax and fee debit
    // the savings liability (liab), interest credits it and debits the expense. Unverified
    // accounts have figures but get no row. ref_ob fixes the selection before any balance changes,
    // and the final UPDATE sums all movements of the posted accounts, so it must come after the
    // insert.
    runOrThrow({
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_ob (id BIGINT PRIMARY KEY, no_rekening VARCHAR(30), kode_kantor VARCHAR(10), "
                       "kode_trans VARCHAR(3), my_kode_trans VARCHAR(3), pokok DECIMAL(20,2), keterangan VARCHAR(255), "
                       "uraian VARCHAR(255), sandi VARCHAR(3), liab VARCHAR(20), other VARCHAR(20), keluar TINYINT)"),
        QStringLiteral("INSERT INTO {s}.ref_ob SELECT 4000000000 + 4 * ROW_NUMBER() OVER (ORDER BY t.no_rekening, k.n), "
                       "t.no_rekening, t.kode_kantor, k.kode, k.my, CASE k.n WHEN 1 THEN t.bunga_bln_ini WHEN 2 THEN "
                       "t.pajak_bln_ini ELSE t.adm_bln_ini END, CONCAT(k.ket, t.no_rekening), CONCAT(k.ur, t.no_rekening), "
                       "IFNULL(s.sandi_kode, ''), i.kode_perk_hutang_pokok, CASE k.n WHEN 1 THEN i.kode_perk_biaya_bunga WHEN 2 "
                       "THEN i.kode_perk_pajak_bunga ELSE i.kode_perk_pend_adm END, k.n > 1 FROM {s}.tabung t JOIN "
                       "{s}.tab_integrasi i ON i.kode_integrasi = t.kode_integrasi JOIN (SELECT 1 AS n, '101' AS kode, '100' AS my, "
                       "'Overbooking Bunga Rek: ' AS ket, 'OB Bunga Rek: ' AS ur, 'Bunga' AS sid UNION ALL SELECT 2, '201', '200', "
                       "'Overbooking Pajak Bunga Rek: ', 'OB Pajak Bunga Rek: ', 'Pajak' UNION ALL SELECT 3, '205', '200', "
                       "'Overbooking Adm. Rek: ', 'OB Adm. Bulanan Rek: ', 'Biaya Administrasi') k LEFT JOIN {s}.tab_sandi_trans s "
                       "ON s.sandi_id = k.sid WHERE t.kode_kantor IN (SELECT kode_kantor FROM {s}.app_kode_kantor WHERE "
                       "kode_cabang = '001') AND t.verifikasi = 1 AND t.saldo_akhir - IFNULL(t.saldo_blokir, 0) > 0 AND "
                       "CASE k.n WHEN 1 THEN t.bunga_bln_ini WHEN 2 THEN t.pajak_bln_ini ELSE t.adm_bln_ini END > 0"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, userid, "
                       "keterangan, verifikasi, kode_kantor, sandi_trans, tabtrans_tag) SELECT id, {end}, no_rekening, kode_trans, "
                       "my_kode_trans, pokok, '1', keterangan, 1, kode_kantor, sandi, 1301 FROM {s}.ref_ob"),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                       "trans_id_source, userid, kode_kantor, waktu) SELECT id + 1, 'TAB', 'SYS', {end}, uraian, 'TAB', "
                       "CAST(id AS CHAR), '1', kode_kantor, NOW() FROM {s}.ref_ob"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT id + 2, id + 1, "
                       "liab, IF(keluar, pokok, 0), IF(keluar, 0, pokok) FROM {s}.ref_ob UNION ALL SELECT id + 3, id + 1, other, "
                       "IF(keluar, 0, pokok), IF(keluar, pokok, 0) FROM {s}.ref_ob"),
        QStringLiteral("UPDATE {s}.tabung t JOIN (SELECT x.no_rekening, SUM(CASE FLOOR(x.my_kode_trans / 100) WHEN 1 THEN x.pokok "
                       "WHEN 2 THEN -x.pokok ELSE 0 END) AS b FROM {s}.tabtrans x JOIN (SELECT DISTINCT no_rekening FROM "
                       "{s}.ref_ob) r ON r.no_rekening = x.no_rekening GROUP BY x.no_rekening) x ON x.no_rekening = "
                       "t.no_rekening SET t.saldo_akhir = x.b"),
    });
}

// What a run left per account: its figures, balance, overbooking rows and
// their journals, into `table`.
void keepOutcome(const QString& table)
{
    // Ids and the journal's time are left out of the text, as they may differ between runs that
    // post the same thing. The id serves only to join a movement to its journal. Movements are put
    // in order by kode_trans, journal lines by trans_id, so the order in which movements were
    // posted does not matter but the order of a journal's lines does. An account without an
    // overbooking keeps its row, with r NULL.
    if (!run(QStringLiteral("CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(30) PRIMARY KEY) SELECT t.no_rekening, "
                            "t.saldo_efektif_bln_ini AS h, t.suku_bunga_efektif_bln_ini AS l, t.bunga_bln_ini AS m, "
                            "t.pajak_bln_ini AS o, t.adm_bln_ini AS t, t.saldo_akhir AS sa, ob.r FROM {s}.tabung t LEFT JOIN "
                            "(SELECT x.no_rekening, GROUP_CONCAT(CONCAT_WS('|', x.kode_trans, x.my_kode_trans, x.pokok, x.tgl_trans, "
                            "x.keterangan, x.sandi_trans, x.kode_kantor, x.userid, x.verifikasi, j.u, j.k, j.l) ORDER BY x.kode_trans "
                            "SEPARATOR ';') AS r FROM {s}.tabtrans x LEFT JOIN (SELECT m.trans_id_source, MAX(CONCAT_WS('|', "
                            "m.kode_jurnal, m.no_bukti, m.tgl_trans, m.uraian, m.userid)) AS u, MAX(m.kode_kantor) AS k, "
                            "GROUP_CONCAT(CONCAT_WS(':', l.kode_perk, l.debet, l.kredit) ORDER BY l.trans_id) AS l FROM "
                            "{s}.transaksi_master m JOIN {s}.transaksi_detail l ON l.master_id = m.trans_id WHERE "
                            "m.modul_id_source = 'TAB' GROUP BY m.trans_id) j ON j.trans_id_source = CAST(x.tabtrans_id AS CHAR) "
                            "WHERE x.tabtrans_tag = 1301 GROUP BY x.no_rekening) ob ON ob.no_rekening = t.no_rekening")
                 .arg(table)))
        throw zdb::DbError(QStringLiteral("keeping the outcome failed"));
}

// Accounts whose outcome differs between the two tables.
QString differing(const QString& a, const QString& b)
{
    // The null-safe <=> is needed because r is NULL for an account with nothing posted; with a
    // plain = two such accounts would compare as NULL and not as equal. There is no tolerance, so
    // a difference in the last stored digit is enough to count the account.
    const QString same = QStringLiteral("x.h <=> y.h AND x.l <=> y.l AND x.m <=> y.m AND x.o <=> y.o AND x.t <=> y.t AND "
                                        "x.sa <=> y.sa AND x.r <=> y.r");
    return single(DifferingAccountsSql(a, b, same));
}

// programInterest and programOverbooking go to SecondsOf as bare functions without arguments, so
// they hand their counts back through these four variables. Each round overwrites them, and the
// printed line shows the last round's.
qint64 g_interestTrips = 0;
qint64 g_overbookingTrips = 0;
int g_interestAccounts = 0;
savings::OverbookingResult g_overbooking;

// Shared by both steps, so that the postings cover the accounts just computed. The floor names the
// same branch in its SQL as kode_cabang = '001'; the two change together.
savings::InterestScope branchScope()
{
    savings::InterestScope s;
    s.branch = QStringLiteral("001");
    return s;
}

void programInterest()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    savings::InterestRunRequest r;
    r.scope = branchScope();
    r.period = savings::rules::MonthPeriodOf(kBusinessDate);
    r.businessDate = kBusinessDate;
    qint64 trips = 0;
    // The count covers the run alone: the monitor is set just before it and cleared right after,
    // so that what single() later asks on the same connection is not counted.
    c.monitor = [&trips](const QString&) { ++trips; };
    WorkProgress progress(nullptr);
    g_interestAccounts = savings::RunInterest(c, r, progress);
    c.monitor = nullptr;
    g_interestTrips = trips;
}

void programOverbooking()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    savings::OverbookingRequest r;
    r.scope = branchScope();
    // The date and the user must be those the floor writes, {end} and '1', because keepOutcome
    // puts both into the text that is compared.
    r.tgl_trans = kBusinessDate;
    r.userid = QStringLiteral("1");
    qint64 trips = 0;
    c.monitor = [&trips](const QString&) { ++trips; };
    WorkProgress progress(nullptr);
    g_overbooking = savings::RunOverbooking(c, r, progress);
    c.monitor = nullptr;
    g_overbookingTrips = trips;
}

// One size: three rounds, the program's two steps and then the floor's,
// each from before the month-end; the outcomes compared after each round.
void measureSize(int accounts)
{
    // Has to come before generate(), whose statements take the number of accounts from here.
    kAccounts = accounts;
    if (!generate())
        return;
    std::vector<double> oursI, oursO, floorI, floorO;
    QString differences;
    for (int round = 0; round < 3; ++round) {
        // Over Booking posts the figures that Hitung Bunga has just written, so the two steps run
        // in this order on one reset. The outcome is kept before the next reset, which wipes the
        // figures and the postings.
        resetRun();
        oursI.push_back(SecondsOf(programInterest));
        oursO.push_back(SecondsOf(programOverbooking));
        keepOutcome(QStringLiteral("hasil_program"));
        resetRun();
        floorI.push_back(SecondsOf(floorInterest));
        floorO.push_back(SecondsOf(floorOverbooking));
        keepOutcome(QStringLiteral("hasil_floor"));
        differences = differing(QStringLiteral("hasil_program"), QStringLiteral("hasil_floor"));
        // A difference ends the rounds early, as timings of unequal work say nothing. The lines
        // below then rest on the rounds done so far, at least one.
        if (differences != u"0")
            break;
    }
    PrintAgainstFloor(qPrintable(QStringLiteral("Hitung Bunga, %1 accounts").arg(accounts)), "s", oursI, floorI);
    PrintAgainstFloor(qPrintable(QStringLiteral("Over Booking, %1 accounts").arg(accounts)), "s", oursO, floorO);
    // Taken from the floor's outcome, "S" accounts only, which leaves out the "X" accounts of
    // branch 900. COUNT(r) skips NULL and so counts accounts with a posting, while the sums also
    // take in the figures of unverified accounts that were never posted.
    const QString totals = single(QStringLiteral("SELECT CONCAT(COUNT(h), ' figures, interest ', SUM(m), ', tax ', SUM(o), "
                                                 "', fee ', SUM(t), ', accounts posted ', COUNT(r)) FROM {s}.hasil_floor "
                                                 "WHERE LEFT(no_rekening, 1) = 'S'"));
    std::printf("  program: %d accounts computed (%lld round trips), %d accounts posted in %d rows (%lld round trips); "
                "floor: %s; accounts differing: %s (%s)\n",
                g_interestAccounts, static_cast<long long>(g_interestTrips), g_overbooking.accounts, g_overbooking.rows,
                static_cast<long long>(g_overbookingTrips), qPrintable(totals), qPrintable(differences),
                differences == u"0" ? "equal" : "NOT EQUAL");
    // A larger size can take long to generate, so the finished lines are pushed out first, even
    // into a pipe.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server\n");
        // Without a server the benchmark counts as skipped, not failed, hence the exit code 0.
        return 0;
    }
    SystemDate = kBusinessDate;
    LoginUserId = QStringLiteral("1");
    const std::vector<int> sizes = BenchSizes(argc, argv, {10'000, 100'000});
    // A database error ends the remaining sizes but not the program, so the schema is still
    // dropped below.
    try {
        for (int n : sizes)
            measureSize(n);
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    DropBenchSchema(kSchema);
    return 0;
}
