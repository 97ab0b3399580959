// The month-end interest of one branch with 10k, 100k and 300k time
// deposits (two per customer, each customer with a savings account for the
// tax threshold, some deposits rolled over in the business month): the
// program's run (deposit/MonthEndRun: effective balances in one statement,
// then the deposits in batches read by account number, each batch's rows,
// balances and accrual journals in one round trip, one transaction) against
// the floor: the same interest, tax, accrual and payment date computed by
// set-based statements alone (UPDATE ... JOIN, INSERT ... SELECT), which
// then write the same rows, balances and accrual journals. Per size a line
// of min and median of three rounds, the two taking turns, with the time
// per deposit so that growth shows, and whether the rows, balances and
// journals of both runs are equal. Needs ZENTARA_TEST_HOST/PORT/USER/
// PASSWORD (scripts/lib.sh start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "deposit/MonthEndRun.h"
#include "platform/db/SqlQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString kSchema = QStringLiteral("zbench_depmonthend");
const QDate kBusinessDate(2024, 4, 30);
int kDeposits = 100'000;

bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(kDeposits));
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

// Deposits registered over 2023 (every day of the month, the 29th to 31st
// included), value dates over the business month, principal 1 to 20
// million, rates 5 % to 5.75 %; customers of two deposits each with savings
// from 0 to 9 million; every 50th deposit rolled over in April at 4 %.
bool generate()
{
    QElapsedTimer t;
    t.start();
    const QStringList sql = {
        QStringLiteral("TRUNCATE {s}.deposito"), QStringLiteral("TRUNCATE {s}.deptrans"), QStringLiteral("TRUNCATE {s}.tabung"),
        QStringLiteral("TRUNCATE {s}.dep_history_perpanjangan"), QStringLiteral("DELETE FROM {s}.transaksi_detail"),
        QStringLiteral("DELETE FROM {s}.transaksi_master"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS')"),
        QStringLiteral("REPLACE INTO {s}.dep_produk (kode_produk, deskripsi_produk, min_kena_pajak) VALUES ('D12', 'DEPOSITO', 7500000)"),
        QStringLiteral("REPLACE INTO {s}.dep_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_hutang_bunga, kode_perk_biaya_bunga) "
                       "VALUES ('D12', 'DEPOSITO', '2030101', '5010101')"),
        QStringLiteral("REPLACE INTO {s}.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k, type_perk) VALUES "
                       "('2030101', 'BUNGA YMH DIBAYAR', 'D', 'K', 'KEWAJIBAN'), ('5010101', 'BIAYA BUNGA DEPOSITO', 'D', 'D', 'BIAYA')"),
        QStringLiteral("INSERT INTO {s}.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, tgl_registrasi, "
                       "tgl_mulai, jkw, tgl_jt, suku_bunga, persen_pph, verifikasi, status_aktif) SELECT LPAD(seq, 8, '0'), "
                       "LPAD((seq + 1) DIV 2, 7, '0'), IF(MOD(seq, 3) = 0, '002', '001'), 'D12', 'D12', "
                       "DATE '2023-01-01' + INTERVAL MOD(seq * 7, 365) DAY, DATE '2024-04-01' + INTERVAL MOD(seq, 30) DAY, 12, "
                       "DATE '2025-04-01', 5 + MOD(seq, 4) * 0.25, 20, '1', 1 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) "
                       "SELECT 900000000 + seq, DATE '2024-01-02', LPAD(seq, 8, '0'), '100', 100, 1000000 * (1 + MOD(seq, 20)) FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, saldo_efektif_bln_ini, verifikasi) "
                       "SELECT CONCAT('T', LPAD(seq, 7, '0')), LPAD(seq, 7, '0'), '001', 1000000 * MOD(seq, 10), 1 "
                       "FROM seq_1_to_{n} WHERE seq <= {n} DIV 2"),
        QStringLiteral("INSERT INTO {s}.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, tgl_jt_lama, suku_bunga_lama, "
                       "suku_bunga_baru) SELECT LPAD(seq, 8, '0'), DATE '2024-04-10', DATE '2024-04-10', 6, 4 FROM seq_1_to_{n} "
                       "WHERE MOD(seq, 50) = 0"),
        QStringLiteral("ANALYZE TABLE {s}.deposito, {s}.deptrans, {s}.tabung, {s}.dep_history_perpanjangan"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d deposits in %.1f s\n", kDeposits, double(t.elapsed()) / 1000.0);
    return true;
}

// Empties the period again, so that each pass starts from an open month.
// The journals are the runs' alone: emptied without their delete triggers
// (a recycle-bin row and a totals move per line took minutes at 100k),
// the accounts' totals reset below.
bool resetRun()
{
    return run(QStringLiteral("TRUNCATE {s}.transaksi_detail")) && run(QStringLiteral("TRUNCATE {s}.transaksi_master"))
        && run(QStringLiteral("DELETE FROM {s}.deptrans WHERE kode_trans='500'"))
        && run(QStringLiteral("UPDATE {s}.deposito SET saldo_akhir_bunga=0, saldo_akhir_pajak=0, saldo_akhir_bunga_bmhd=0, "
                              "saldo_efektif_bln_ini=0"))
        && run(QStringLiteral("UPDATE {s}.perkiraan SET saldo_debet = 0, saldo_kredit = 0, saldo_akhir = saldo_awal"));
}

// The same figures by statements alone, into ref_bunga: I and A rounded
// half to even, K with the fraction dropped, P on R's day (R in the
// registration's year) clamped to the payment month.
void setBasedFigures()
{
    const QString halfEven = QStringLiteral(
        "(FLOOR((%1) / 36500) + CASE SIGN(2 * ((%1) - FLOOR((%1) / 36500) * 36500) - 36500) WHEN 1 THEN 1 WHEN -1 THEN 0 "
        "ELSE MOD(FLOOR((%1) / 36500), 2) END)");
    const QStringList sql = {
        QStringLiteral("UPDATE {s}.deposito d LEFT JOIN (SELECT no_rekening, SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN pokok_trans "
                       "WHEN 2 THEN -pokok_trans ELSE 0 END) AS b FROM {s}.deptrans WHERE tgl_trans < '2024-05-01' GROUP BY no_rekening) "
                       "t ON t.no_rekening = d.no_rekening SET d.saldo_efektif_bln_ini = COALESCE(t.b, 0) WHERE d.verifikasi = '1' "
                       "AND d.tgl_registrasi < '2024-05-01'"),
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_bunga (no_rekening VARCHAR(30) PRIMARY KEY, i DECIMAL(20,2), k DECIMAL(20,2), "
                       "a DECIMAL(20,2), p DATE)"),
        QStringLiteral("INSERT INTO {s}.ref_bunga SELECT x.no_rekening, x.i, IF(x.c >= x.t, FLOOR(x.pph * x.i / 100), 0), x.a, "
                       "DATE '2024-05-01' + INTERVAL (LEAST(x.rday, 31) - 1) DAY FROM (SELECT d.no_rekening, d.persen_pph AS pph, "
                       "IFNULL(p.min_kena_pajak, 0) AS t, c.total AS c, ")
            + halfEven.arg(QStringLiteral("d.suku_bunga * d.saldo_efektif_bln_ini * 30")) + QStringLiteral(" AS i, ")
            + halfEven.arg(QStringLiteral("d.saldo_efektif_bln_ini * COALESCE(h.suku_bunga_baru, d.suku_bunga) * GREATEST(0, 31 - "
                                          "DAY(d.tgl_mulai))"))
            + QStringLiteral(" AS a, IF(d.tgl_registrasi >= '2024-04-01', DAY(d.tgl_registrasi), LEAST(DAY(d.tgl_registrasi), "
                             "DAY(LAST_DAY(MAKEDATE(YEAR(d.tgl_registrasi), 1) + INTERVAL 3 MONTH)))) AS rday "
                             "FROM {s}.deposito d LEFT JOIN {s}.dep_produk p ON p.kode_produk = d.kode_produk "
                             "LEFT JOIN {s}.dep_history_perpanjangan h ON h.no_rekening = d.no_rekening AND h.tgl_jt_lama BETWEEN "
                             "'2024-04-01' AND '2024-04-30' "
                             "JOIN (SELECT n.nasabah_id, SUM(n.s) AS total FROM (SELECT nasabah_id, saldo_efektif_bln_ini AS s FROM "
                             "{s}.deposito UNION ALL SELECT nasabah_id, saldo_efektif_bln_ini FROM {s}.tabung) n GROUP BY n.nasabah_id) "
                             "c ON c.nasabah_id = d.nasabah_id WHERE d.verifikasi = '1' AND d.tgl_registrasi < '2024-05-01') x "
                             "WHERE x.i > 0"),
    };
    for (const QString& s : sql)
        if (!run(s))
            throw zdb::DbError(QStringLiteral("set-based figures failed"));
}

// The floor's writes of those figures: the rows, the deposits' balances and
// an accrual journal of two lines where the accrual is above zero, as the
// program writes them: the lines' triggers stand aside, and the two
// accounts' totals move once by the sums of the lines.
void setBasedWrites()
{
    const QStringList sql = {
        QStringLiteral("INSERT INTO {s}.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, bunga_trans, "
                       "pajak_trans, bunga_trans_bmhd, keterangan, userid, kode_kantor) SELECT 700000000 + ROW_NUMBER() OVER "
                       "(ORDER BY r.no_rekening), r.p, r.no_rekening, '500', '100', r.i, r.k, r.i - r.a, 'Bunga', '1', d.kode_kantor "
                       "FROM {s}.ref_bunga r JOIN {s}.deposito d ON d.no_rekening = r.no_rekening"),
        QStringLiteral("UPDATE {s}.deposito d JOIN {s}.ref_bunga r ON r.no_rekening = d.no_rekening SET d.saldo_akhir_bunga = r.i, "
                       "d.saldo_akhir_pajak = r.k, d.saldo_akhir_bunga_bmhd = r.i - r.a"),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                       "trans_id_source, userid, kode_kantor, waktu) SELECT t.deptrans_id + 50000000, 'DEP', 'BENCH', '2024-04-30', "
                       "CONCAT('Anggaran Accrual Deposito No Rek : ', t.no_rekening, ' a.n:'), 'DEP', CAST(t.deptrans_id AS CHAR), "
                       "'1', t.kode_kantor, NOW() FROM {s}.deptrans t JOIN {s}.ref_bunga r ON r.no_rekening = t.no_rekening "
                       "WHERE t.kode_trans = '500' AND r.a > 0"),
        QStringLiteral("SET @zentara_saldo_per_set = 1"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) "
                       "SELECT 2 * (t.deptrans_id + 50000000), t.deptrans_id + 50000000, '5010101', r.a, 0 FROM {s}.deptrans t "
                       "JOIN {s}.ref_bunga r ON r.no_rekening = t.no_rekening WHERE t.kode_trans = '500' AND r.a > 0 UNION ALL "
                       "SELECT 2 * (t.deptrans_id + 50000000) + 1, t.deptrans_id + 50000000, '2030101', 0, r.a FROM {s}.deptrans t "
                       "JOIN {s}.ref_bunga r ON r.no_rekening = t.no_rekening WHERE t.kode_trans = '500' AND r.a > 0"),
        QStringLiteral("SET @zentara_saldo_per_set = NULL"),
        // A single-table UPDATE assigns left to right: saldo_akhir sees the
        // new totals.
        QStringLiteral("UPDATE {s}.perkiraan SET saldo_debet = saldo_debet + IF(kode_perk = '5010101', "
                       "(SELECT COALESCE(SUM(a), 0) FROM {s}.ref_bunga WHERE a > 0), 0), "
                       "saldo_kredit = saldo_kredit + IF(kode_perk = '2030101', (SELECT COALESCE(SUM(a), 0) FROM {s}.ref_bunga "
                       "WHERE a > 0), 0), saldo_akhir = saldo_awal + IF(d_or_k = 'D', saldo_debet - saldo_kredit, "
                       "saldo_kredit - saldo_debet) WHERE kode_perk IN ('2030101', '5010101')"),
    };
    for (const QString& s : sql)
        if (!run(s)) {
            run(QStringLiteral("SET @zentara_saldo_per_set = NULL"));
            throw zdb::DbError(QStringLiteral("set-based writes failed"));
        }
}

// What a run left, per deposit with a month-end row: the row, the
// deposit's balances and its journal's lines, into `table`.
void keepOutcome(const QString& table)
{
    if (!run(QStringLiteral("CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(30) PRIMARY KEY) "
                            "SELECT t.no_rekening, t.tgl_trans AS tgl, t.bunga_trans AS i, t.pajak_trans AS k, "
                            "t.bunga_trans_bmhd AS b, d.saldo_akhir_bunga AS sb, d.saldo_akhir_pajak AS sk, "
                            "d.saldo_akhir_bunga_bmhd AS sm, j.debet, j.kredit, j.perk FROM {s}.deptrans t "
                            "JOIN {s}.deposito d ON d.no_rekening = t.no_rekening LEFT JOIN (SELECT m.trans_id_source, "
                            "SUM(l.debet) AS debet, SUM(l.kredit) AS kredit, GROUP_CONCAT(l.kode_perk ORDER BY l.kode_perk) AS perk "
                            "FROM {s}.transaksi_master m JOIN {s}.transaksi_detail l ON l.master_id = m.trans_id "
                            "WHERE m.modul_id_source = 'DEP' GROUP BY m.trans_id_source) j "
                            "ON j.trans_id_source = CAST(t.deptrans_id AS CHAR) WHERE t.kode_trans = '500'")
                 .arg(table)))
        throw zdb::DbError(QStringLiteral("keeping the outcome failed"));
}

// Deposits whose outcome differs between the two tables (or is in one only).
QString differing(const QString& a, const QString& b)
{
    const QString same = QStringLiteral("x.tgl <=> y.tgl AND x.i <=> y.i AND x.k <=> y.k AND x.b <=> y.b AND x.sb <=> y.sb AND "
                                        "x.sk <=> y.sk AND x.sm <=> y.sm AND x.debet <=> y.debet AND x.kredit <=> y.kredit AND "
                                        "x.perk <=> y.perk");
    return single(DifferingAccountsSql(a, b, same));
}

// The accrual accounts' totals as a run left them.
QString accountTotals()
{
    return single(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(saldo_debet, '/', saldo_kredit, '/', saldo_akhir) ORDER BY kode_perk) "
                                 "FROM {s}.perkiraan WHERE kode_perk IN ('2030101', '5010101')"));
}

qint64 g_roundTrips = 0;
deposit::MonthEndResult g_result;

void programRun()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    deposit::MonthEndRequest r;
    r.branch = QStringLiteral("001");
    r.period = deposit::rules::MonthEndPeriodOf(kBusinessDate);
    r.postingDate = kBusinessDate;
    r.no_bukti = QStringLiteral("BENCH");
    r.userid = LoginUserId;
    qint64 trips = 0;
    // ZENTARA_BENCH_STEPS: each round trip's time (until the next one is
    // sent) and its first words, to see which statements the run spends on.
    const bool steps = qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS");
    QElapsedTimer st;
    QString last;
    auto printStep = [&] {
        if (steps && !last.isEmpty())
            std::printf("  step %7.1f ms  %s\n", double(st.nsecsElapsed()) / 1e6, qPrintable(last.simplified().left(110)));
    };
    c.monitor = [&](const QString& sql) {
        ++trips;
        printStep();
        last = sql;
        st.start();
    };
    WorkProgress progress(nullptr);
    g_result = deposit::RunMonthEnd(c, r, progress);
    printStep();
    c.monitor = nullptr;
    g_roundTrips = trips;
}

void floorRun()
{
    setBasedFigures();
    setBasedWrites();
}

// One size: three rounds of the program's run and the floor, each from an
// open month; the outcome of both compared after every round.
void measureSize(int deposits)
{
    kDeposits = deposits;
    if (!generate())
        return;
    std::vector<double> ours, floor, oursPer, floorPer;
    QString differences, floorTotals;
    bool totalsEqual = true;
    for (int round = 0; round < 3; ++round) {
        resetRun();
        ours.push_back(SecondsOf(programRun));
        keepOutcome(QStringLiteral("hasil_program"));
        const QString programTotals = accountTotals();
        resetRun();
        floor.push_back(SecondsOf(floorRun));
        keepOutcome(QStringLiteral("hasil_floor"));
        floorTotals = accountTotals();
        totalsEqual = totalsEqual && programTotals == floorTotals;
        differences = differing(QStringLiteral("hasil_program"), QStringLiteral("hasil_floor"));
        if (differences != u"0")
            break;
    }
    for (double s : ours)
        oursPer.push_back(s * 1e6 / deposits);
    for (double s : floor)
        floorPer.push_back(s * 1e6 / deposits);
    const QString label = QStringLiteral("deposit month-end, %1 deposits").arg(deposits);
    PrintAgainstFloor(qPrintable(label), "s", ours, floor);
    PrintAgainstFloor(qPrintable(label + QStringLiteral(", per deposit")), "us", oursPer, floorPer);
    const QString totals = single(QStringLiteral("SELECT CONCAT(COUNT(*), ' rows, interest ', SUM(i), ', tax ', SUM(k), "
                                                 "', journals ', COUNT(debet)) FROM {s}.hasil_floor"));
    std::printf("  program: %d deposits, %d rows, %d journals, %lld round trips; floor: %s; deposits differing: %s (%s)\n",
                g_result.deposits, g_result.rows, g_result.journals, static_cast<long long>(g_roundTrips), qPrintable(totals),
                qPrintable(differences), differences == u"0" ? "equal" : "NOT EQUAL");
    std::printf("  GL totals (debit/credit of 2030101, 5010101) %s: %s\n", qPrintable(floorTotals),
                totalsEqual ? "equal" : "NOT EQUAL");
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
    const std::vector<int> sizes = BenchSizes(argc, argv, {10'000, 100'000, 300'000});
    try {
        for (int n : sizes)
            measureSize(n);
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    DropBenchSchema(kSchema);
    return 0;
}
