// The break-request run over 50k deposits maturing in the period (two per
// customer, half the customers with savings, every 40th deposit withdrawn,
// every 7th with the month's interest accrued, roll-over, transfer and cash
// instructions mixed): the program's run (deposit/BreakRequestRun: one
// read of the source rows with the holdings, the figures in C++, rows in
// batches) against the floor: one INSERT ... SELECT that computes the same
// dates, interest and tax in SQL, the holdings by a GROUP BY, into a work
// table of the same layout. Min and median of three rounds each, and
// whether the rows of both tables are equal. Needs ZENTARA_TEST_HOST/PORT/
// USER/PASSWORD (scripts/lib.sh start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/WuxosoftVAR.h"
#include "deposit/BreakRequestRun.h"
#include "deposit/rules/BreakRequestRules.h"
#include "platform/db/SqlQuery.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

// The run and query helpers put this name in place of {s}, so the statements below carry no schema
// name of their own. main opens the schema before the first statement and drops it at the end.
const QString kSchema = QStringLiteral("zbench_depbreak");
// These dates also stand as literals in the floor's SQL: 2024-06-10 for the break, 2024-06-08 for
// the roll-over payment date and 2024-05-01 for the month before the business date. A change here
// needs the same change there, or the two tables stop matching.
const QDate kBusinessDate(2024, 6, 5);
const QDate kRequested(2024, 6, 8);  // a Saturday: cash is paid on Monday the 10th
// Not const because measure sets it for each size. The run helper reads it at call time to fill
// {n}, so it has to be set before generate.
int kDeposits = 50'000;

// Fills {s} and {n} in a copy of the statement and reports failure by its return value. Callers
// that must not go on after a failure have to check it.
bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(kDeposits));
    return RunBenchSql(s);
}

// Returns the first column of the first row as text, or a null string when there are no rows. It
// fills only {s}, so a statement passed here can't use {n}.
QString single(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema);
    zdb::SqlQuery q(&dm_qln1->MyCon2, s);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// Deposits registered over December 2023 for six months (maturing over
// June), principal 1 to 20 million, rates 5 % to 5.75 %.
bool generate()
{
    QElapsedTimer t;
    t.start();
    // The order matters: the transactions are selected from the deposits just inserted, and
    // ANALYZE comes last so that the optimiser has statistics for the full tables. Deposits 1 and
    // 2 go to customer 1, as (seq + 1) DIV 2 gives 1 for both. Registration falls on 1 to 31
    // December, and six months later is 1 to 30 June, the 31st being clipped to the 30th, so every
    // deposit matures inside the period. A withdrawn deposit gets a 200 transaction equal to its
    // 100, which brings its balance to zero.
    const QStringList sql = {
        QStringLiteral("TRUNCATE {s}.deposito"), QStringLiteral("TRUNCATE {s}.deptrans"), QStringLiteral("TRUNCATE {s}.tabung"),
        QStringLiteral("DELETE FROM {s}.nasabah"), QStringLiteral("DELETE FROM {s}.hari_libur"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT')"),
        QStringLiteral("REPLACE INTO {s}.dep_produk (kode_produk, deskripsi_produk, min_kena_pajak) VALUES ('D06', 'DEPOSITO', 7500000)"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan, jenis_kelamin, kode_kantor) SELECT "
                       "LPAD(seq, 7, '0'), CONCAT('NASABAH ', seq), CONCAT('JL. ', seq), 'SOREANG', IF(MOD(seq, 2) = 0, 'P', 'L'), '001' "
                       "FROM seq_1_to_{n} WHERE seq <= ({n} + 1) DIV 2"),
        QStringLiteral("INSERT INTO {s}.deposito (no_rekening, no_alternatif, nasabah_id, kode_kantor, kode_produk, kode_integrasi, "
                       "tgl_registrasi, tgl_mulai, jkw, tgl_jt, jml_deposito, suku_bunga, persen_pph, verifikasi, status_aktif, aro, "
                       "saldo_akhir_bunga, saldo_akhir_pokok) SELECT LPAD(seq, 8, '0'), CONCAT('B', seq), LPAD((seq + 1) DIV 2, 7, '0'), "
                       "'001', 'D06', 'D06', DATE '2023-12-01' + INTERVAL MOD(seq, 31) DAY, DATE '2023-12-01' + INTERVAL MOD(seq, 31) "
                       "DAY, 6, DATE '2023-12-01' + INTERVAL MOD(seq, 31) DAY + INTERVAL 6 MONTH, 1000000 * (1 + MOD(seq, 20)), "
                       "5 + MOD(seq, 4) * 0.25, 20, '1', 1, MOD(seq, 3), IF(MOD(seq, 7) = 0, 1000, 0), "
                       "IF(MOD(seq, 40) = 0, 0, 1000000 * (1 + MOD(seq, 20))) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) "
                       "SELECT 900000000 + seq, tgl_registrasi, no_rekening, '100', 100, jml_deposito FROM {s}.deposito "
                       "JOIN seq_1_to_{n} ON seq = CAST(no_rekening AS UNSIGNED)"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) "
                       "SELECT 800000000 + CAST(no_rekening AS UNSIGNED), '2024-02-01', no_rekening, '200', 200, jml_deposito "
                       "FROM {s}.deposito WHERE MOD(CAST(no_rekening AS UNSIGNED), 40) = 0"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, saldo_akhir, verifikasi) "
                       "SELECT CONCAT('T', LPAD(seq, 7, '0')), LPAD(seq, 7, '0'), '001', 1000000 * MOD(seq, 10), 1 "
                       "FROM seq_1_to_{n} WHERE seq <= {n} DIV 4"),
        QStringLiteral("ANALYZE TABLE {s}.deposito, {s}.deptrans, {s}.tabung, {s}.nasabah"),
    };
    // Stops at the first failing statement, since the later ones build on the rows of the earlier
    // ones.
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d deposits in %.1f s\n", kDeposits, double(t.elapsed()) / 1000.0);
    return true;
}

const QDate kPeriodFrom(2024, 6, 1);
const QDate kPeriodTo(2024, 6, 30);

// Builds the same request for each round, differing only in the target table. Its figures have to
// agree with the literals in floorRun.
deposit::BreakRequestRun request(const QString& table)
{
    deposit::BreakRequestRun r;
    r.table = kSchema + u'.' + table;
    r.periodEnd = kPeriodTo;
    // The condition names the period and office as SQL text, and the floor's WHERE repeats both.
    // Moving the period means changing this text, the period end and the floor together.
    r.conditions = QStringLiteral(" and (dp.tgl_jt between '2024-06-01' and '2024-06-30') and dp.kode_kantor='001'");
    r.businessDate = kBusinessDate;
    r.requested = kRequested;
    // The lambda declares no day a holiday, in line with the emptied hari_libur table, so only the
    // weekend moves the date: Saturday the 8th becomes Monday the 10th, the date the floor has
    // fixed.
    r.effective = deposit::rules::EffectiveBreakDate(kRequested, [](const QDate&) { return false; });
    // The floor has this rate as the factor 5 in its interest product, divided by 36500, which is
    // 365 days times 100 for the percentage.
    r.breakRatePercent = Amount::fromInt(5);
    return r;
}

// A failed fill becomes an exception, so a broken round is never reported as a time; main catches
// it.
void programRun()
{
    QString error;
    if (!deposit::FillBreakRequests(request(QStringLiteral("hasil_program")), {}, error))
        throw zdb::DbError(error);
}

// The same rows by one statement: the start date (the registration's day
// in the month before the business date, not before the registration,
// stepped by whole months up to the last before the break), the days (none
// near maturity without accrued interest), the interest rounded half to
// even, the tax floored where the holdings reach the threshold.
void floorRun()
{
    const QString e = QStringLiteral("DATE '2024-06-10'");
    // Rounds a product divided by 36500 half to even. Twice the remainder is compared with 36500:
    // above rounds up, below rounds down, and a tie adds one only to an odd quotient. For
    // 15,000,000 * 5 * 26 the quotient is 53424 and the remainder 24000; 48000 exceeds 36500, so
    // the interest is 53425.
    const QString halfEven = QStringLiteral(
        "(FLOOR((%1) / 36500) + CASE SIGN(2 * ((%1) - FLOOR((%1) / 36500) * 36500) - 36500) WHEN 1 THEN 1 WHEN -1 THEN 0 "
        "ELSE MOD(FLOOR((%1) / 36500), 2) END)");
    // Picks the last monthly step strictly before the break, where k is the number of whole months
    // from s1 to the break. When s1 plus k months lands on the break date itself, it falls back
    // one month. From 10 May to 10 June k is 1, so the start stays at 10 May.
    const QString stepped = QStringLiteral(
        "IF(%1 < z.tgl_jt, IF(z.s1 + INTERVAL (z.k + 1) MONTH < %1, z.s1 + INTERVAL (z.k + 1) MONTH, "
        "IF(z.k > 0 AND z.s1 + INTERVAL z.k MONTH < %1, z.s1 + INTERVAL z.k MONTH, IF(z.k > 1, z.s1 + INTERVAL (z.k - 1) MONTH, "
        "z.s1))), z.s1)")
                                .arg(e);
    // Deposit 14, registered 15 December and maturing 15 June, has accrued interest, so its days
    // run from 15 May to 10 June: 26, for interest of 53425. Its customer's holdings of 36 million
    // pass the 7.5 million threshold, so tax is 20 percent, 10685. The holdings use MAX because
    // the join repeats the total on each transaction row, and UNION ALL because equal balances
    // must all count. The INSERT has no column list, so the select order must follow the table's
    // layout.
    QString sql =
        QStringLiteral("INSERT INTO {s}.hasil_floor SELECT y.no_rekening, y.no_alternatif, y.nasabah_id, "
                       "y.kode_group1, y.kode_group2, y.kode_group3, y.kode_integrasi, y.alamat, y.nama_nasabah, y.jenis_kelamin, "
                       "IF(y.aro IN (1, 2), DATE '2024-06-08', %1), y.tgl_registrasi, y.tgl_mulai, y.jkw, y.tgl_jt, y.suku_bunga, "
                       "y.jml_deposito, y.bunga, y.pajak, y.bunga - y.pajak, y.saldo_akhir, y.deskripsi_group1, y.deskripsi_group2, "
                       "y.deskripsi_group3, IF(y.aro = 2 AND TRIM(y.keterangan1) = '', 'OB ke Tabungan', y.keterangan1), "
                       "LEFT(y.tabung_or_titipan, 1), y.kode_kantor, y.nama_kantor FROM (SELECT x.*, IF(x.bunga > 0 AND x.holdings >= "
                       "x.min_kena_pajak, FLOOR(x.persen_pph * x.bunga / 100), 0) AS pajak FROM (SELECT w.*, IF(%1 < w.tgl_jt, ")
            + halfEven.arg(QStringLiteral("w.saldo_akhir * 5 * w.days"))
            + QStringLiteral(", 0) AS bunga FROM (SELECT z.*, IF(DAY(%1) <= DAY(z.tgl_jt) AND DATEDIFF(z.tgl_jt, %1) <= 30 AND "
                             "z.saldo_akhir_bunga <= 0, 0, GREATEST(0, DATEDIFF(%1, ")
                  .arg(e)
            + stepped
            + QStringLiteral("))) AS days FROM (SELECT b.*, TIMESTAMPDIFF(MONTH, b.s1, %1) AS k FROM (SELECT a.*, "
                             "GREATEST(DATE '2024-05-01' + INTERVAL (LEAST(DAY(a.tgl_registrasi), 31) - 1) DAY, a.tgl_registrasi) AS s1 "
                             "FROM (SELECT dp.no_rekening, dp.no_alternatif, dp.nasabah_id, dp.kode_group1, dp.kode_group2, "
                             "dp.kode_group3, dp.kode_integrasi, LEFT(CONCAT(IFNULL(ns.alamat,''), ' KEC.', IFNULL(ns.kecamatan,''), ' ', "
                             "IFNULL(dt.deskripsi_kode_dati,'')), 186) AS alamat, LEFT(CONCAT(IFNULL(ns.nama_nasabah,''), "
                             "IF(dp.type_join IS NULL, '', CONCAT(' JOIN ', dp.type_join, ' ', IFNULL(ns2.nama_nasabah,'')))), 100) "
                             "AS nama_nasabah, ns.jenis_kelamin, dp.tgl_registrasi, dp.tgl_mulai, dp.jkw, dp.tgl_jt, dp.suku_bunga, "
                             "dp.saldo_akhir_bunga, dp.jml_deposito, dp.keterangan1, dp.kode_kantor, dp.persen_pph, dp.aro, "
                             "dp.tabung_or_titipan, SUM(IF(dt2.my_kode_trans=100, dt2.pokok_trans, 0)) - "
                             "SUM(IF(dt2.my_kode_trans=200, dt2.pokok_trans, 0)) AS saldo_akhir, IFNULL(pr.min_kena_pajak, 0) AS "
                             "min_kena_pajak, IFNULL(MAX(c.total), 0) AS holdings, g1.deskripsi_group1, g2.deskripsi_group2, "
                             "g3.deskripsi_group3, k.nama_kantor FROM {s}.deposito dp LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = "
                             "dp.nasabah_id LEFT JOIN {s}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join LEFT JOIN {s}.css_kode_dati dt "
                             "ON dt.kode_dati = ns.kota_kab LEFT JOIN {s}.deptrans dt2 ON dt2.no_rekening = dp.no_rekening "
                             "LEFT JOIN {s}.dep_produk pr ON pr.kode_produk = dp.kode_produk LEFT JOIN {s}.dep_kode_group1 g1 ON "
                             "g1.kode_group1 = dp.kode_group1 LEFT JOIN {s}.dep_kode_group2 g2 ON g2.kode_group2 = dp.kode_group2 "
                             "LEFT JOIN {s}.dep_kode_group3 g3 ON g3.kode_group3 = dp.kode_group3 LEFT JOIN {s}.app_kode_kantor k ON "
                             "k.kode_kantor = dp.kode_kantor LEFT JOIN (SELECT n.nasabah_id, SUM(n.s) AS total FROM (SELECT nasabah_id, "
                             "saldo_akhir_pokok AS s FROM {s}.deposito UNION ALL SELECT nasabah_id, saldo_akhir FROM {s}.tabung) n "
                             "GROUP BY n.nasabah_id) c ON c.nasabah_id = dp.nasabah_id WHERE dp.verifikasi=1 AND dt2.tgl_trans <= "
                             "'2024-06-30' AND dp.tgl_registrasi <= '2024-06-30' AND (dp.tgl_jt BETWEEN '2024-06-01' AND '2024-06-30') "
                             "AND dp.kode_kantor='001' GROUP BY dp.no_rekening) a) b) z) w) x) y")
                  .arg(e);
    // The arg calls above reach only the fragments they are attached to; the opening literal still
    // holds its markers. Without this step they would go to the server as text.
    sql.replace(QStringLiteral("%1"), e);  // the break date of the fragments not yet given it
    // Emptying the table is part of the timed work and lets each round start from no rows.
    if (!run(QStringLiteral("TRUNCATE {s}.hasil_floor")) || !run(sql))
        throw zdb::DbError(QStringLiteral("the floor's statement failed"));
}

// Compares with the null-safe operator, so two NULLs count as equal, where a plain = would yield
// NULL. Only the columns named here decide equality; a new computed column has to be added to be
// checked.
QString differing()
{
    const QString same = QStringLiteral("x.tgl_bayar <=> y.tgl_bayar AND x.bunga <=> y.bunga AND x.pajak <=> y.pajak AND "
                                        "x.saldo_bunga <=> y.saldo_bunga AND x.saldo_akhir <=> y.saldo_akhir AND "
                                        "x.keterangan <=> y.keterangan AND x.kode_cair <=> y.kode_cair AND "
                                        "x.nama_nasabah <=> y.nama_nasabah AND x.alamat <=> y.alamat AND x.tgl_jt <=> y.tgl_jt");
    return single(DifferingAccountsSql(QStringLiteral("hasil_program"), QStringLiteral("hasil_floor"), same));
}

void measure(int deposits)
{
    // Must come before generate, whose statements take their row count from it.
    kDeposits = deposits;
    if (!generate())
        return;
    // Both tables are dropped and created from one DDL function, so their layouts are the same and
    // nothing remains from an earlier size. The {s} in the name is filled by the run helper.
    for (const char* table : {"hasil_program", "hasil_floor"}) {
        run(QStringLiteral("DROP TABLE IF EXISTS {s}.%1").arg(QString::fromLatin1(table)));
        run(deposit::BreakRequestTableDdl(QStringLiteral("{s}.") + QString::fromLatin1(table)));
    }
    std::vector<double> ours, floor;
    QString differences;
    // Both runs must finish before the comparison, which reads the two tables they have just
    // filled. Anything but a count of "0" ends the rounds early, as times for unequal results
    // can't be compared; the count is still printed below.
    for (int round = 0; round < 3; ++round) {
        ours.push_back(SecondsOf(programRun));
        floor.push_back(SecondsOf(floorRun));
        differences = differing();
        if (differences != u"0")
            break;
    }
    const QString label = QStringLiteral("break-request run, %1 deposits").arg(deposits);
    PrintAgainstFloor(qPrintable(label), "s", ours, floor);
    // The comparison saldo_akhir > 0 is 1 or 0, so its sum counts the deposits that still have a
    // balance. With 50,000 deposits, 1,250 are withdrawn and 48,750 are shown.
    const QString totals = single(QStringLiteral("SELECT CONCAT(COUNT(*), ' rows, interest ', SUM(bunga), ', tax ', SUM(pajak), "
                                                 "', shown ', SUM(saldo_akhir > 0)) FROM {s}.hasil_floor"));
    std::printf("  floor: %s; rows differing: %s (%s)\n", qPrintable(totals), qPrintable(differences),
                differences == u"0" ? "equal" : "NOT EQUAL");
    // Stdout may be buffered when redirected; flushing puts each size's result out before the next
    // size starts generating.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // No server counts as a skip, so the exit code is 0 and nothing needs dropping.
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server\n");
        return 0;
    }
    // Global state set once before any measuring; the date is the same one the request carries.
    SystemDate = kBusinessDate;
    LoginUserId = QStringLiteral("1");
    const std::vector<int> sizes = BenchSizes(argc, argv, {50'000});
    // An exception from any size skips the remaining sizes, but control still reaches the schema's
    // removal below.
    try {
        for (int n : sizes)
            measure(n);
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    DropBenchSchema(kSchema);
    return 0;
}
