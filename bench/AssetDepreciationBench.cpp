// The monthly depreciation of one branch with 20k fixed assets (two
// offices, two integration definitions, value dates over the month, some
// past their end of life, some partly sold, land among them): the
// program's path (assets/DepreciationRun: the computation and the posting,
// each one transaction, the assets in batches read by id, their charges
// decided by assets/rules/DepreciationRules) against the floor: the same
// charges by one UPDATE ... JOIN, the code-200 rows by INSERT ... SELECT,
// the balances by one UPDATE ... JOIN and the journal lines grouped per
// office and definition by INSERT ... SELECT. Min and median of three
// rounds, the two taking turns, and whether the charges, rows, balances and
// journal lines of both runs are equal. Needs ZENTARA_TEST_HOST/PORT/USER/
// PASSWORD (scripts/lib.sh start_db gives them); skipped without.
#include "assets/DepreciationRun.h"
#include "bench/BenchDb.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

// For each size, the code fills a schema of its own with assets, then times the program's
// depreciation run and a pass of plain SQL statements over the same data. measureSize drives this:
// it generates once, resets before each timed pass, and copies what the pass left into a table of
// its own, since the next reset wipes it. The two tables are then compared by one query. Schema
// name, asset count and the last program result are shared through file-level variables, and every
// statement goes over the data module's main connection.
const QString kSchema = QStringLiteral("zbench_assetdep");
// The posting and its code-200 rows carry this date, while the charge is computed as of kRunDate.
// floorRun spells both dates out as literals in its SQL, so a change here must be made there too.
const QDate kBusinessDate(2024, 3, 15);
const QDate kRunDate(2024, 3, 31);
// Fills {n} in the statements. measureSize sets it before generating, so this starting value is
// replaced before any statement uses it.
int kAssets = 20'000;

// Fills the schema and the asset count into a statement and runs it. On failure RunBenchSql has
// already printed the server's message and the statement, so callers only need to stop. Any %1
// must be filled by the caller beforehand.
bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(kAssets));
    return RunBenchSql(s);
}

// First column of the first row as text, or a null string when the query returns no row. Only {s}
// is filled here, not {n}.
QString single(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema);
    zdb::SqlQuery q(&dm_qln1->MyCon2, s);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// Assets bought over 2022 and 2023 (life 12 to 96 months, so some are past
// their end at the run), a few valued in the run month on either side of
// the 15th, every 7th partly sold, every 50th land; their acquisition rows,
// sales rows and balances.
bool generate()
{
    // The order matters: the acquisition rows join the assets just inserted, and the book value is
    // computed last, once purchases and sales are in. Asset 14, for example, costs 15,000,000, has
    // a life of 84 months from 2022-07-02, belongs to office 001 and definition 04, and has a sale
    // of 900,000 because 14 is a multiple of 7. Row ids start at 1 for purchases and above
    // 5,000,000 for sales; floorRun numbers its rows above 8,000,000, so the ranges stay apart
    // only while the asset count is below about three million.
    const QStringList sql = {
        QStringLiteral("DELETE FROM {s}.inventaris"), QStringLiteral("DELETE FROM {s}.invtrans"),
        QStringLiteral("DELETE FROM {s}.transaksi_detail"), QStringLiteral("DELETE FROM {s}.transaksi_master"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                       "('001', '001', 'PUSAT', '002'), ('002', '001', 'KAS', '003')"),
        QStringLiteral("REPLACE INTO {s}.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k) VALUES ('5040101', 'BIAYA', 'D', 'D'), "
                       "('1110104', 'AKUM', 'D', 'K'), ('5040102', 'BIAYA2', 'D', 'D'), ('1110105', 'AKUM2', 'D', 'K')"),
        QStringLiteral("REPLACE INTO {s}.inv_kode_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_akum_penyusutan, "
                       "kode_perk_biaya_penyusutan) VALUES ('04', 'INVENTARIS', '1110104', '5040101'), ('05', 'KENDARAAN', '1110105', "
                       "'5040102')"),
        QStringLiteral("INSERT INTO {s}.inventaris (inventaris_id, kode_inventaris, jenis_id, kode_integrasi, deskripsi_ringkas, "
                       "tanggal_perolehan, tanggal_valuta, nilai_perolehan, usia_pemakaian, tanggal_habis_buku, penyusutan_per_bulan, "
                       "nilai_buku, verifikasi, `status`, kode_kantor, cost_center) SELECT LPAD(seq, 9, '0'), LPAD(seq, 9, '0'), "
                       "IF(MOD(seq, 50) = 0, '01', '04'), IF(MOD(seq, 2) = 0, '04', '05'), CONCAT('ASET ', seq), v.d, v.d, "
                       "1000000 * (1 + MOD(seq, 30)) + MOD(seq, 7) * 0.5, 12 * (1 + MOD(seq, 8)), v.d + INTERVAL 12 * (1 + MOD(seq, 8)) MONTH, "
                       "0, 0, '1', '1', IF(MOD(seq, 3) = 0, '002', '001'), '001' FROM (SELECT seq, IF(MOD(seq, 97) = 0, "
                       "DATE '2024-03-01' + INTERVAL MOD(seq, 31) DAY, DATE '2022-01-01' + INTERVAL MOD(seq * 13, 730) DAY) AS d "
                       "FROM seq_1_to_{n}) v"),
        QStringLiteral("INSERT INTO {s}.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor) "
                       "SELECT seq, i.tanggal_valuta, i.inventaris_id, '103', 100, i.nilai_perolehan, i.kode_kantor FROM seq_1_to_{n} s "
                       "JOIN {s}.inventaris i ON i.inventaris_id = LPAD(s.seq, 9, '0')"),
        QStringLiteral("INSERT INTO {s}.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor) "
                       "SELECT 5000000 + seq, DATE '2024-02-01', LPAD(seq, 9, '0'), '303', 300, 900000, '001' FROM seq_1_to_{n} "
                       "WHERE MOD(seq, 7) = 0"),
        QStringLiteral("UPDATE {s}.inventaris i SET i.penyusutan_per_bulan = {s}.INVBagiGenap(i.nilai_perolehan, i.usia_pemakaian), "
                       "i.nilai_buku = {s}.INVGetSaldoAkhir(i.inventaris_id, '9999-12-31')"),
        QStringLiteral("ANALYZE TABLE {s}.inventaris, {s}.invtrans"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    return true;
}

// Back to the month before any run: no charge, no code-200 row, no journal,
// the balances of the other rows.
bool resetRun()
{
    // The code-200 rows go before the book value is recomputed, so that it no longer reflects a
    // charge. Both the starting balance and the choice of assets that get a row depend on this, so
    // a pass without a reset would start from the previous pass's result.
    return run(QStringLiteral("DELETE FROM {s}.transaksi_master WHERE kode_jurnal = 'AMR'"))
        && run(QStringLiteral("DELETE FROM {s}.invtrans WHERE kode_trans = '200'"))
        && run(QStringLiteral("UPDATE {s}.inventaris i SET i.penyusutan_bulan_ini = 0, i.akumulasi_penyusutan = 0, "
                              "i.nilai_buku = {s}.INVGetSaldoAkhir(i.inventaris_id, '9999-12-31')"));
}

// Result of the latest program pass, kept here because SecondsOf takes a function that returns
// nothing. Each round overwrites it.
assets::DepreciationResult g_result;

void programRun()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    assets::DepreciationRequest r;
    r.branch = QStringLiteral("001");
    r.date = kRunDate;
    // First day of the month being run; the floor uses the same day to leave out assets whose life
    // ended earlier.
    r.listStart = QDate(2024, 3, 1);
    r.no_kuitansi = QStringLiteral("BENCH");
    r.userid = QStringLiteral("1");
    // Without BENCH_BATCH the request keeps its own default batch size.
    if (qEnvironmentVariableIsSet("BENCH_BATCH"))
        r.batchSize = qEnvironmentVariableIntValue("BENCH_BATCH");
    QElapsedTimer t;
    t.start();
    // With BENCH_STEPS set, prints the seconds since the start whenever a step reports nothing
    // done yet, which shows where the time goes. The printing falls inside the timed pass.
    WorkProgress progress([&t](const WorkStep& s) {
        if (qEnvironmentVariableIsSet("BENCH_STEPS") && s.done == 0)
            std::fprintf(stderr, "%7.3f %s\n", double(t.nsecsElapsed()) / 1e9, qPrintable(s.step));
    });
    assets::ComputeDepreciation(c, r, progress);
    // The same request serves both halves: the charges are computed as of the month's end, then
    // posted under the business date. The computation has to come first, as it decides the charges
    // to post.
    r.date = kBusinessDate;
    g_result = assets::PostDepreciation(c, r, progress);
}

// The same by statements alone: the charges (the run's caps in order), the
// rows, the balances and one journal per office and definition.
void floorRun()
{
    // The two offices generate() sets up under branch 001, the branch programRun asks for. Both
    // passes must cover the same assets for the comparison to mean anything.
    const QString office = QStringLiteral("i.kode_kantor IN ('001', '002')");
    const QStringList sql = {
        QStringLiteral("UPDATE {s}.inventaris i SET i.penyusutan_bulan_ini = 0 WHERE ") + office,
        QStringLiteral("UPDATE {s}.inventaris i JOIN (SELECT t.inventaris_id, SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok "
                       "ELSE -t.pokok END) AS b FROM {s}.invtrans t WHERE t.tgl_trans <= '2024-03-31' AND t.kode_trans NOT IN ('105', '305') "
                       "GROUP BY t.inventaris_id) t ON t.inventaris_id = i.inventaris_id "
                       "SET i.penyusutan_bulan_ini = GREATEST(0, IF('2024-03-31' > i.tanggal_habis_buku, t.b, "
                       "LEAST(t.b, IF(i.tanggal_valuta > '2024-03-01' AND DAY(i.tanggal_valuta) > 15, 0, i.penyusutan_per_bulan)))) "
                       "WHERE i.verifikasi = '1' AND i.tanggal_habis_buku >= '2024-03-01' AND i.jenis_id <> '01' AND ")
            + office,
        QStringLiteral("INSERT INTO {s}.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, kuitansi, userid, "
                       "verifikasi, pokok, keterangan, modul_id_source, trans_id_source, kode_kantor) SELECT 8000000 + ROW_NUMBER() "
                       "OVER (ORDER BY i.inventaris_id), '2024-03-15', i.inventaris_id, '200', 200, 'BENCH', 1, '1', "
                       "IF(i.penyusutan_bulan_ini - FLOOR(i.penyusutan_bulan_ini) = 0.5 AND MOD(FLOOR(i.penyusutan_bulan_ini), 2) = 0, "
                       "FLOOR(i.penyusutan_bulan_ini), ROUND(i.penyusutan_bulan_ini, 0)), 'Amortisasi Inventaris', 'INV', 0, '001' FROM {s}.inventaris i "
                       "WHERE i.verifikasi = '1' AND i.tanggal_habis_buku >= '2024-03-01' AND (i.nilai_buku > 0 OR "
                       "(i.tanggal_valuta >= '2024-03-01' AND i.nilai_buku <= 0)) AND ")
            + office,
        QStringLiteral("UPDATE {s}.inventaris i JOIN (SELECT t.inventaris_id, SUM(IF(FLOOR(t.my_kode_trans / 100) = 2, t.pokok, 0)) AS a, "
                       "SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok ELSE -t.pokok END) AS b FROM {s}.invtrans t "
                       "GROUP BY t.inventaris_id) t ON t.inventaris_id = i.inventaris_id SET i.akumulasi_penyusutan = t.a, "
                       "i.nilai_buku = t.b WHERE ")
            + office,
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                       "trans_id_source, userid, kode_kantor, waktu) SELECT 90000000 + ROW_NUMBER() OVER (ORDER BY i.kode_kantor, "
                       "i.kode_integrasi), 'AMR', i.kode_integrasi, '2024-03-15', 'Transaksi Amortisasi', 'INV', 0, '1', i.kode_kantor, "
                       "NOW() FROM {s}.invtrans t JOIN {s}.inventaris i ON i.inventaris_id = t.inventaris_id WHERE t.kode_trans = '200' "
                       "GROUP BY i.kode_kantor, i.kode_integrasi HAVING SUM(t.pokok) > 0"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 2 * m.trans_id, "
                       "m.trans_id, k.kode_perk_biaya_penyusutan, g.s, 0 FROM {s}.transaksi_master m JOIN (SELECT i.kode_kantor, "
                       "i.kode_integrasi, SUM(t.pokok) AS s FROM {s}.invtrans t JOIN {s}.inventaris i ON i.inventaris_id = t.inventaris_id "
                       "WHERE t.kode_trans = '200' GROUP BY i.kode_kantor, i.kode_integrasi) g ON g.kode_kantor = m.kode_kantor AND "
                       "g.kode_integrasi = m.no_bukti JOIN {s}.inv_kode_integrasi k ON k.kode_integrasi = m.no_bukti "
                       "WHERE m.kode_jurnal = 'AMR' UNION ALL SELECT 2 * m.trans_id + 1, m.trans_id, k.kode_perk_akum_penyusutan, 0, g.s "
                       "FROM {s}.transaksi_master m JOIN (SELECT i.kode_kantor, i.kode_integrasi, SUM(t.pokok) AS s FROM {s}.invtrans t "
                       "JOIN {s}.inventaris i ON i.inventaris_id = t.inventaris_id WHERE t.kode_trans = '200' GROUP BY i.kode_kantor, "
                       "i.kode_integrasi) g ON g.kode_kantor = m.kode_kantor AND g.kode_integrasi = m.no_bukti "
                       "JOIN {s}.inv_kode_integrasi k ON k.kode_integrasi = m.no_bukti WHERE m.kode_jurnal = 'AMR'"),
    };
    if (!run(QStringLiteral("START TRANSACTION")))
        throw zdb::DbError(QStringLiteral("floor failed"));
    // Each statement builds on those before it: charges are zeroed because the next one skips some
    // assets, rows take their amount from the charges, balances sum the rows including the new
    // ones, and journal lines need their masters. The first failure throws, which leaves the loop
    // before the commit.
    for (const QString& s : sql)
        if (!run(s))
            throw zdb::DbError(QStringLiteral("floor failed"));
    run(QStringLiteral("COMMIT"));
}

// What a run left: per asset its charge, code-200 row and balances (keyed
// no_rekening for the comparison), and the journal lines per office,
// definition and account.
void keepOutcome(const QString& table)
{
    // Assets and journal lines share one table so that one query compares both. Journal keys such
    // as 001/04/5040101 contain slashes and asset ids do not, so they cannot collide. For a
    // journal line c is the debit, p the credit and b the number of lines. An asset without a
    // code-200 row keeps p as NULL; a second code-200 row for an asset would break the primary key
    // and make this throw.
    if (!run(QStringLiteral("CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(40) PRIMARY KEY) "
                            "SELECT i.inventaris_id AS no_rekening, i.penyusutan_bulan_ini AS c, t.pokok AS p, i.nilai_buku AS b, "
                            "i.akumulasi_penyusutan AS a FROM {s}.inventaris i LEFT JOIN {s}.invtrans t ON t.inventaris_id = i.inventaris_id "
                            "AND t.kode_trans = '200' UNION ALL SELECT CONCAT(m.kode_kantor, '/', m.no_bukti, '/', d.kode_perk), "
                            "SUM(d.debet), SUM(d.kredit), COUNT(*), 0 FROM {s}.transaksi_master m JOIN {s}.transaksi_detail d "
                            "ON d.master_id = m.trans_id WHERE m.kode_jurnal = 'AMR' GROUP BY m.kode_kantor, m.no_bukti, d.kode_perk")
                 .arg(table)))
        throw zdb::DbError(QStringLiteral("keeping the outcome failed"));
}

void measureSize(int assetsCount)
{
    kAssets = assetsCount;
    // A failed set-up drops this size only; the caller goes on with the next.
    if (!generate())
        return;
    std::vector<double> ours, floor;
    QString differences;
    for (int round = 0; round < 3; ++round) {
        resetRun();
        // Only the pass itself is timed; resetting and keeping the outcome stay outside the
        // measured function.
        ours.push_back(SecondsOf(programRun));
        keepOutcome(QStringLiteral("hasil_program"));
        resetRun();
        floor.push_back(SecondsOf(floorRun));
        keepOutcome(QStringLiteral("hasil_floor"));
        // The comparison uses <=> because p is NULL for assets without a row, and a plain = would
        // report two NULLs as a difference. The count runs in both directions, so an asset present
        // in both tables with unequal figures adds 2, and one missing from either side adds 1.
        differences = single(DifferingAccountsSql(QStringLiteral("hasil_program"), QStringLiteral("hasil_floor"),
                                                  QStringLiteral("x.c <=> y.c AND x.p <=> y.p AND x.b <=> y.b AND x.a <=> y.a")));
        // A difference ends the rounds early, so the printed times may then come from fewer than
        // three passes.
        if (differences != u"0")
            break;
    }
    const QString label = QStringLiteral("asset depreciation, %1 assets").arg(assetsCount);
    PrintAgainstFloor(qPrintable(label), "s", ours, floor);
    // Rows and total charge of the floor's last pass, to set beside the counts in g_result. The
    // slash filter leaves out the journal lines, whose p is a credit total.
    const QString totals = single(QStringLiteral("SELECT CONCAT(SUM(p IS NOT NULL), ' rows, charges ', SUM(IFNULL(p, 0))) FROM "
                                                 "{s}.hasil_floor WHERE no_rekening NOT LIKE '%/%'"));
    std::printf("  program: %d assets, %d rows, %d journals, %s; floor: %s; differing: %s (%s)\n", g_result.assets, g_result.rows,
                g_result.journals, qPrintable(g_result.total.toSql(2)), qPrintable(totals), qPrintable(differences),
                differences == u"0" ? "equal" : "NOT EQUAL");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A run without a schema ends with exit code 0, so a missing server counts as skipped and not
    // as failed.
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server\n");
        return 0;
    }
    // Kept equal to the date and user that programRun puts in its posting request.
    SystemDate = kBusinessDate;
    LoginUserId = QStringLiteral("1");
    // Numbers on the command line replace the default: "10000 100000" measures those two sizes in
    // turn, each with freshly generated tables in the same schema.
    const std::vector<int> sizes = BenchSizes(argc, argv, {20'000});
    // A database error ends the remaining sizes too, but control still reaches the drop below, so
    // the schema does not outlive the run.
    try {
        for (int n : sizes)
            measureSize(n);
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    DropBenchSchema(kSchema);
    return 0;
}
