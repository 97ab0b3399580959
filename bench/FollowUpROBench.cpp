// "Laporan Nasabah Kredit FollowUp RO" over a generated loan book (the NPL
// and past-due benchmarks' book) at 30 June 2024, every office and no
// range, "Max. Sisa Tenor" 12 so that every running loan is in the work set,
// through its declared steps read back on the bench session as the frame
// runs them, against a set-based floor of its own on the base tables
// (kredit, kretrans, nasabah; the book's floor for the sums, the bills
// behind and the collateral texts): each loan's bills not yet billed, its
// next instalment, its penalty days from its bills and payments, then one
// SELECT. A checksum of the figures of both is compared; three runs each,
// min and median, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
// ZENTARA_BENCH_LOANS sets the number of loans (100,000 unless set);
// ZENTARA_BENCH_KEEP keeps the schema, ZENTARA_BENCH_REUSE takes it as it
// stands; ZENTARA_BENCH_PASSES the passes; ZENTARA_BENCH_STEPS prints the
// time of each step of the first pass.
#include "bench/DeclaredAgainstFloor.h"
#include "reports/loan/LapKreditFollowUpRO.h"

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_fuo");
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    return GenerateLoanBook(kSchema, g_loans);
}

BenchFloor floor()
{
    const QStringList book = LoanBookFloorSteps();
    const QString table = QStringLiteral("CREATE TEMPORARY TABLE {s}.%1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS ");
    const QStringList steps = {
        QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.floor_f, {s}.floor_b, {s}.floor_cj, {s}.floor_jb, {s}.floor_n, {s}.floor_bl, "
                       "{s}.floor_pd, {s}.floor_sh, {s}.floor_d"),
        book[1],  // floor_f: the sums up to the date
        book[2],  // floor_b: the bills behind
        book[3],  // floor_cj: the collateral texts
        // The bills billed by the date and the next instalment: the first
        // whose running sum (every bill, whatever its date) the payments
        // do not reach.
        table.arg(QStringLiteral("floor_n")) + QStringLiteral(
            "SELECT x.no_rekening, SUM(x.tgl_trans <= '{d}') AS tagihan, "
            "COALESCE(MIN(IF(x.kum > f.dp + f.db, x.angsuran_ke, NULL)), MAX(x.angsuran_ke) + 1) AS angs_ke "
            "FROM (SELECT k.no_rekening, k.angsuran_ke, k.tgl_trans, "
            "SUM(k.pokok + k.bunga) OVER (PARTITION BY k.no_rekening ORDER BY k.angsuran_ke) AS kum "
            "FROM {s}.kretrans k WHERE k.my_kode_trans LIKE '2%' AND k.angsuran_ke > 0) x "
            "STRAIGHT_JOIN {s}.floor_f f ON f.no_rekening = x.no_rekening GROUP BY x.no_rekening"),
        // Each bill's days late: to the first payment day after the last
        // one whose running payments fall short of its running principal
        // or interest.
        QStringLiteral("CREATE TEMPORARY TABLE {s}.floor_bl (KEY (no_rekening)) ENGINE=InnoDB AS "
                       "SELECT k.no_rekening, k.kretrans_id, k.tgl_trans, SUM(k.pokok) OVER v AS kp, SUM(k.bunga) OVER v AS kb "
                       "FROM {s}.kretrans k WHERE k.my_kode_trans LIKE '2%' AND k.angsuran_ke > 0 "
                       "WINDOW v AS (PARTITION BY k.no_rekening ORDER BY k.angsuran_ke, k.tgl_trans, k.kretrans_id)"),
        // The running payments by day, over the payments that stand (the
        // report's), against which each bill's days late are counted.
        QStringLiteral("CREATE TEMPORARY TABLE {s}.floor_pd (KEY (no_rekening, tgl_trans)) ENGINE=InnoDB AS "
                       "SELECT x.no_rekening, x.tgl_trans, SUM(x.pokok) OVER w AS cp, SUM(x.bunga) OVER w AS cb "
                       "FROM (SELECT kt.no_rekening, kt.tgl_trans, SUM(kt.pokok) AS pokok, SUM(kt.bunga) AS bunga FROM %1 "
                       "WHERE kt.my_kode_trans LIKE '3%' AND kt.tgl_trans <= '{d}' GROUP BY kt.no_rekening, kt.tgl_trans) x "
                       "WINDOW w AS (PARTITION BY x.no_rekening ORDER BY x.tgl_trans)")
            .arg(LoanBookFloorTransactions(QStringLiteral("{s}.kretrans kt"))),
        QStringLiteral("CREATE TEMPORARY TABLE {s}.floor_sh (KEY (no_rekening)) ENGINE=InnoDB AS "
                       "SELECT b.no_rekening, b.kretrans_id, b.tgl_trans, MAX(IF(c.cp < b.kp OR c.cb < b.kb, c.tgl_trans, NULL)) AS kurang "
                       "FROM {s}.floor_bl b LEFT JOIN {s}.floor_pd c ON c.no_rekening = b.no_rekening "
                       "GROUP BY b.no_rekening, b.kretrans_id, b.tgl_trans"),
        table.arg(QStringLiteral("floor_d")) + QStringLiteral(
            "SELECT h.no_rekening, SUM(h.hari) AS hari_denda, MAX(h.hari) AS max_hari_denda FROM (SELECT s.no_rekening, "
            "GREATEST(DATEDIFF(COALESCE(MIN(c.tgl_trans), '{d}'), s.tgl_trans), 0) AS hari "
            "FROM {s}.floor_sh s LEFT JOIN {s}.floor_pd c ON c.no_rekening = s.no_rekening AND (s.kurang IS NULL OR c.tgl_trans > s.kurang) "
            "GROUP BY s.no_rekening, s.kretrans_id, s.tgl_trans) h GROUP BY h.no_rekening"),
    };
    const QString select = QStringLiteral(
        "SELECT * FROM (SELECT kr.no_rekening, LEFT(IFNULL(ns.nama_nasabah, ''), 100) AS nama_nasabah, f.baki_debet, "
        "GREATEST(f.jumlah_pokok, 0) AS jumlah_pokok, GREATEST(f.jumlah_bunga, 0) AS jumlah_bunga, "
        "GREATEST(f.jumlah_pokok + f.jumlah_bunga, 0) AS jumlah_tunggakan, "
        "GREATEST(kr.jml_angsuran - IFNULL(n.tagihan, 0), 0) AS sisa_bulan_angsuran, IFNULL(n.angs_ke, 1) AS ang_ke, "
        "IFNULL(d.hari_denda, 0) AS denda_hari, IFNULL(d.max_hari_denda, 0) AS max_denda_hari, %1 AS kolek_bi, "
        "f.last_payment, IFNULL(cj.deskripsi, '') AS jaminan "
        "FROM {s}.kredit kr JOIN {s}.floor_f f ON f.no_rekening = kr.no_rekening "
        "LEFT JOIN {s}.floor_b b ON b.no_rekening = kr.no_rekening LEFT JOIN {s}.floor_n n ON n.no_rekening = kr.no_rekening "
        "LEFT JOIN {s}.floor_d d ON d.no_rekening = kr.no_rekening LEFT JOIN {s}.floor_cj cj ON cj.no_rekening = kr.no_rekening "
        "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id WHERE %2) x "
        "WHERE x.sisa_bulan_angsuran BETWEEN 1 AND 12 ORDER BY x.kolek_bi, x.no_rekening")
                               .arg(LoanBookClassByBills(QStringLiteral("IFNULL(b.ft, 0)")), LoanBookRunningWhere());
    BenchFloor out;
    for (const QString& s : steps)
        out.steps << LoanBookFloorText(s, kSchema);
    out.select = LoanBookFloorText(select, kSchema);
    return out;
}

const QStringList kFigures = {
    QStringLiteral("no_rekening"), QStringLiteral("nama_nasabah"), QStringLiteral("baki_debet"), QStringLiteral("jumlah_pokok"),
    QStringLiteral("jumlah_bunga"), QStringLiteral("jumlah_tunggakan"), QStringLiteral("sisa_bulan_angsuran"), QStringLiteral("ang_ke"),
    QStringLiteral("denda_hari"), QStringLiteral("max_denda_hari"), QStringLiteral("kolek_bi"), QStringLiteral("last_payment"),
    QStringLiteral("jaminan"),
};

void BM_FollowUpRO(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const ReportDeclaration& d = Tfr_LapKreditFollowUpRO::Declaration();
    // The declaration's own texts of a print without filters, put in the
    // steps' place before they are bound.
    ReportRequest request;
    request.tgl2 = kLoanBookDate;
    request.inputs = {{QStringLiteral("cb_filter_kolektibilitas"), QStringLiteral("*")}};
    const QHash<QString, QString> fragments = d.fragments(request);
    QVector<ReportStep> steps = d.steps;
    for (ReportStep& s : steps)
        for (auto it = fragments.constBegin(); it != fragments.constEnd(); ++it)
            s.sql.replace(u'{' + it.key() + u'}', it.value());
    const QHash<QString, QString> inputs{
        {QStringLiteral("tgl2"), kLoanBookDate.toString(Qt::ISODate)}, {QStringLiteral("cb_kolektibilitas"), QStringLiteral("0")},
        {QStringLiteral("jml_angsuran_ke"), QStringLiteral("0")}, {QStringLiteral("jml_sisa_tenor"), QStringLiteral("12")},
    };
    RunDeclaredAgainstFloor(state, "Follow-up RO build and read", g_loans, BindForLoanBook(steps, inputs, kSchema), floor(),
                            kFigures);
}
BENCHMARK(BM_FollowUpRO)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
