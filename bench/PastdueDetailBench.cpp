// "Laporan Pastdue Kredit (Detail Pokok dan Bunga)" for March 2024 over a
// generated loan book (the NPL and past-due benchmarks' book), every office
// and no range, both result filters off (every running loan listed),
// through its declared steps read back on the bench session as the frame
// runs them, against a set-based floor of its own on the base tables
// (kredit, kretrans, kre_agunan, janji_bayar): one pass over the
// transactions for the sums to the end date and over the period, the bills
// behind by a running sum, the collateral texts and the latest promise,
// then one SELECT. A checksum of every figure of both is compared; three
// runs each, min and median, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
// ZENTARA_BENCH_LOANS sets the number of loans (100,000 unless set);
// ZENTARA_BENCH_KEEP keeps the schema; ZENTARA_BENCH_PASSES the passes;
// ZENTARA_BENCH_STEPS prints the time of each step of the first pass.
#include "bench/DeclaredAgainstFloor.h"
#include "reports/loan/LapPastdueKreditDetailAlamat.h"

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_pdd");
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    return GenerateLoanBook(kSchema, g_loans);
}

// The floor's statements: the loan book's floor tables at the end date,
// with its sums table taken in the same one pass over the transactions
// that stand (as the book's own) together with the period's split (in
// arrears at the start, billed and paid within).
QStringList floorSteps()
{
    QStringList steps = LoanBookFloorSteps();
    steps[1] = QStringLiteral(
        "CREATE TEMPORARY TABLE {s}.floor_f (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kt.no_rekening, "
        "SUM(IF(kt.my_kode_trans = '100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS baki_debet, "
        "SUM(IF(kt.my_kode_trans = '200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS jumlah_pokok, "
        "SUM(IF(kt.my_kode_trans = '200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.bunga, 0)) AS jumlah_bunga, "
        "SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)) AS dp, SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, 0)) AS db, "
        "MAX(IF(kt.my_kode_trans = '300', kt.tgl_trans, NULL)) AS last_payment, "
        "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans < '{a}', kt.pokok, 0)) "
        "- SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans < '{a}', kt.pokok, 0)) AS tunggakan_pokok, "
        "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans < '{a}', kt.bunga, 0)) "
        "- SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans < '{a}', kt.bunga, 0)) AS tunggakan_bunga, "
        "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= '{a}', kt.pokok, 0)) AS tagihan_pokok, "
        "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= '{a}', kt.bunga, 0)) AS tagihan_bunga, "
        "SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans >= '{a}', kt.pokok, 0)) AS pembayaran_pokok, "
        "SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans >= '{a}', kt.bunga, 0)) AS pembayaran_bunga "
        "FROM ") + LoanBookFloorTransactions() + QStringLiteral(" WHERE kt.tgl_trans <= '{d}' GROUP BY kt.no_rekening "
        "HAVING baki_debet > 0");
    return steps;
}

// The floor's SELECT: every running loan not repossessed with its outstanding
// above 0, the figures the report's rows print (a type 300 loan without an
// extension record keeps its own columns, as every loan of this book).
QString floorSelect()
{
    const QString ft = QStringLiteral("IFNULL(b.ft, 0)");
    return QStringLiteral(
               "SELECT kr.no_rekening, kr.tgl_realisasi, kr.jml_angsuran, kr.tgl_jatuh_tempo, IFNULL(kr.jml_pinjaman, 0) AS jml_pinjaman, "
               "f.baki_debet, f.tunggakan_pokok, f.tunggakan_bunga, f.tagihan_pokok, f.tagihan_bunga, f.pembayaran_pokok, "
               "f.pembayaran_bunga, f.jumlah_pokok, f.jumlah_bunga, GREATEST(f.jumlah_pokok + f.jumlah_bunga, 0) AS jumlah_tunggakan, "
               "f.last_payment, IFNULL(cj.deskripsi, '') AS jaminan, LEFT(IFNULL(jb.keterangan, ''), 200) AS janji_bayar, "
               "%1 AS jml_ft, IF(b.tgl_tunggakan IS NULL, 0, DATEDIFF('{d}', b.tgl_tunggakan)) AS jml_ft_hari, "
               "%3 AS kolek_bi, "
               "IFNULL(LEFT(g2.deskripsi_group2, 100), '') AS nm_group2 "
               "FROM {s}.kredit kr %2LEFT JOIN {s}.kre_kode_group2 g2 ON g2.kode_group2 = kr.kode_group2 "
               "WHERE kr.no_rekening NOT IN (SELECT no_kontrak FROM {s}.tarikan) AND ")
               .arg(ft, LoanBookFloorJoins(), LoanBookClassByBills(ft))
        + LoanBookRunningWhere();
}

const QStringList kFigures = {
    QStringLiteral("no_rekening"), QStringLiteral("tgl_realisasi"), QStringLiteral("jml_angsuran"), QStringLiteral("tgl_jatuh_tempo"),
    QStringLiteral("jml_pinjaman"), QStringLiteral("baki_debet"), QStringLiteral("tunggakan_pokok"), QStringLiteral("tunggakan_bunga"),
    QStringLiteral("tagihan_pokok"), QStringLiteral("tagihan_bunga"), QStringLiteral("pembayaran_pokok"),
    QStringLiteral("pembayaran_bunga"), QStringLiteral("jumlah_pokok"), QStringLiteral("jumlah_bunga"),
    QStringLiteral("jumlah_tunggakan"), QStringLiteral("last_payment"), QStringLiteral("jaminan"), QStringLiteral("janji_bayar"),
    QStringLiteral("jml_ft"), QStringLiteral("jml_ft_hari"), QStringLiteral("kolek_bi"), QStringLiteral("nm_group2"),
};

void BM_PastdueDetail(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QHash<QString, QString> inputs{
        {QStringLiteral("tgl1"), kLoanBookMonthStart}, {QStringLiteral("tgl2"), kLoanBookMonthEnd},
        {QStringLiteral("flg_tunggakan"), QStringLiteral("0")},
        {QStringLiteral("flg_non_lancar"), QStringLiteral("0")}, {QStringLiteral("cb_fid"), QStringLiteral("0")},
        {QStringLiteral("flg_accounting"), QStringLiteral("0")}, {QStringLiteral("cb_kolektibilitas"), QStringLiteral("0")},
        {QStringLiteral("flg_filter_tarikan"), QStringLiteral("0")}, {QStringLiteral("cb_rekap"), QStringLiteral("0")},
        {QStringLiteral("cb_report"), QStringLiteral("0")},
    };
    BenchFloor floor;
    for (const QString& s : floorSteps())
        floor.steps << LoanBookMonthText(s, kSchema);
    floor.select = LoanBookMonthText(floorSelect(), kSchema);
    RunDeclaredAgainstFloor(state, "Past-due detail build and read", g_loans,
                            BindForLoanBook(Tfr_LapPastdueKreditDetail::Declaration().steps, inputs, kSchema), floor, kFigures);
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1.tmp_pastdue_detail").arg(kSchema));
}
BENCHMARK(BM_PastdueDetail)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
