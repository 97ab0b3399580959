// "Laporan Collection Ratio" (detail per collector) for March 2024 over a
// generated loan book (the NPL and past-due benchmarks' book), every office
// and no range, only the loans billed by the end date (its default),
// through its declared steps read back on the bench session as the frame
// runs them, against a set-based floor of its own on the base tables
// (kredit, kretrans, nasabah): one pass over the transactions for each
// loan's arrears brought forward (A), the period's bills (B), what the
// period collected (R) and the payments, the bills behind by a running sum,
// then one SELECT. A checksum of every figure of both is compared; three
// runs each, min and median, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
// ZENTARA_BENCH_LOANS sets the number of loans (100,000 unless set);
// ZENTARA_BENCH_KEEP keeps the schema; ZENTARA_BENCH_PASSES the passes;
// ZENTARA_BENCH_STEPS prints the time of each step of the first pass.
#include "bench/DeclaredAgainstFloor.h"
#include "reports/loan/LapCollectionRatio.h"

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_lcr");
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    return GenerateLoanBook(kSchema, g_loans);
}

// The floor's statements: each loan's sums up to the end date in one pass
// over the whole rows that stand, as the report reads them (the charges of
// the payments are in no covering key: read in key order they are fetched
// row by row), with the payments that cover the bills in dp and db, and the
// loan book's bills behind over them.
BenchFloor floor()
{
    const QStringList book = LoanBookFloorSteps();
    const QStringList steps = {
        QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.floor_f, {s}.floor_b"),
        QStringLiteral(
            "CREATE TEMPORARY TABLE {s}.floor_f (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kt.no_rekening, "
            "SUM(IF(kt.my_kode_trans LIKE '1%', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)) AS baki_debet, "
            "SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.tgl_trans < '{a}', kt.pokok + kt.bunga, 0)) "
            "- SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans < '{a}', kt.pokok + kt.bunga, 0)) AS a, "
            "SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.tgl_trans >= '{a}', kt.pokok + kt.bunga, 0)) AS b, "
            "SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans >= '{a}', kt.pokok + kt.bunga + kt.denda - kt.disc_denda "
            "+ kt.adm_lainnya + kt.adm_lainnya1, 0)) AS r, "
            "SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)) AS dp, SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, 0)) AS db, "
            "MAX(IF(kt.my_kode_trans LIKE '3%', kt.tgl_trans, NULL)) AS last_payment, "
            "MIN(IF(kt.my_kode_trans LIKE '2%', kt.tgl_trans, NULL)) AS tgl_ang1 "
            "FROM ") + LoanBookFloorTransactions(QStringLiteral("{s}.kretrans kt")) + QStringLiteral(
            " WHERE kt.tgl_trans <= '{d}' GROUP BY kt.no_rekening"),
        book[2],  // floor_b: the bills behind
    };
    const QString ft = QStringLiteral("IFNULL(b.ft, 0)");
    // A loan paid off early in the month: what it paid beyond A + B.
    const QString payoff =
        QStringLiteral("IF(kr.tgl_lunas BETWEEN '{a}' AND '{d}' AND kr.tgl_jatuh_tempo > kr.tgl_lunas, f.r - f.a - f.b, 0)");
    const QString select = QStringLiteral(
        "SELECT kr.no_rekening, kr.kode_kantor, LEFT(IFNULL(ns.alamat, ''), 100) AS alamat, "
        "LEFT(IFNULL(ns.nama_nasabah, ''), 100) AS nama_nasabah, f.baki_debet, GREATEST(f.a, 0) AS tunggakan_pokok, "
        "f.b AS angsuran_pokok, f.a + f.b AS jumlah_tagihan, f.r AS realisasi_pokok, %2 AS pelunasan_bulan_ini_pokok, "
        "%2 AS total_pelunasan, f.last_payment, %1 AS ang_ke, "
        "%3 AS kolek_bi, "
        "IFNULL(LEFT(g2.deskripsi_group2, 100), '') AS nm_group2 "
        "FROM {s}.kredit kr JOIN {s}.floor_f f ON f.no_rekening = kr.no_rekening "
        "LEFT JOIN {s}.floor_b b ON b.no_rekening = kr.no_rekening LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
        "LEFT JOIN {s}.kre_kode_group2 g2 ON g2.kode_group2 = kr.kode_group2 "
        "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= '{d}' AND f.tgl_ang1 <= '{d}' "
        "AND kr.no_rekening NOT IN (SELECT no_kontrak FROM {s}.tarikan) "
        "AND ((f.baki_debet > 0 AND (kr.tgl_lunas >= '{a}' OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas IS NULL)) "
        "OR (f.baki_debet = 0 AND kr.tgl_lunas >= '{a}'))")
                               .arg(ft, payoff, LoanBookClassByBills(ft));
    BenchFloor out;
    for (const QString& s : steps)
        out.steps << LoanBookMonthText(s, kSchema);
    out.select = LoanBookMonthText(select, kSchema);
    return out;
}

const QStringList kFigures = {
    QStringLiteral("no_rekening"), QStringLiteral("kode_kantor"), QStringLiteral("alamat"), QStringLiteral("nama_nasabah"),
    QStringLiteral("baki_debet"), QStringLiteral("tunggakan_pokok"), QStringLiteral("angsuran_pokok"),
    QStringLiteral("jumlah_tagihan"), QStringLiteral("realisasi_pokok"), QStringLiteral("pelunasan_bulan_ini_pokok"),
    QStringLiteral("total_pelunasan"), QStringLiteral("last_payment"), QStringLiteral("ang_ke"), QStringLiteral("kolek_bi"),
    QStringLiteral("nm_group2"),
};

void BM_LapCollectionRatio(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QHash<QString, QString> inputs{
        {QStringLiteral("tgl1"), kLoanBookMonthStart}, {QStringLiteral("tgl2"), kLoanBookMonthEnd},
        {QStringLiteral("cb_report"), QStringLiteral("1")},
        {QStringLiteral("cb_kolektibilitas"), QStringLiteral("0")}, {QStringLiteral("cb_rekap"), QStringLiteral("0")},
        {QStringLiteral("flg_tagihan"), QStringLiteral("1")},
    };
    RunDeclaredAgainstFloor(state, "Collection ratio build and read", g_loans,
                            BindForLoanBook(Tfr_LapCollectionRatio::Declaration().steps, inputs, kSchema), floor(), kFigures);
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1.tmp_collection_ratio").arg(kSchema));
}
BENCHMARK(BM_LapCollectionRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
