// The WUG partner's day of instalments: 10,000 staging payments (1,000
// borrowers, ten payments each) booked through the path the collective
// screen takes, a chunk of 1,000 payments at a time (the check and the
// save of each chunk in one transaction), against the set-based floor (one
// transaction: the deposits, the jobs, the marks and the balances each one
// statement over the whole day), and against the former path, payment by
// payment (the id and time read, then one transaction: the savings account
// locked, the staging row marked, the deposit, the two jobs, the balance
// recomputed); ZENTARA_BENCH_NO_PER_ROW=1 leaves the former path out. All start from
// the same staging rows; the deposits, jobs, marks and balances they leave
// are compared, and the times and the comparison printed.
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. Another count of payments: bench_WugInstalment N.
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "partner/WugInstalmentStore.h"
#include "platform/db/SqlQuery.h"

#include "bench/BenchDb.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// BM_WugDay skips while this is false, so a run without a test server ends without touching any
// table.
bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_wug");
const QDate kDate(2024, 3, 15);
const QString kReceipt = QStringLiteral("KW-WUG");
constexpr int kPaymentsPerBorrower = 10;
// Replaced in main before prepare() runs, because the generated rows and the final check both take
// the count from here.
int g_payments = 10000;

// The text is taken by value, so the caller's string is left as it was. Callers fill in their
// arg() values first, which means that a {s} or {g} inside such a value would be replaced too.
QString s(QString sql) { return sql.replace(QStringLiteral("{s}"), DbName).replace(QStringLiteral("{g}"), DbStaging); }

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    SystemDate = kDate;
    // Messages go to stderr, so a refused save leaves its reason on the console of a run that has
    // no screen.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    // At least one borrower, because the staging rows use this count as a divisor: 5 payments
    // would give 5 / 10 = 0. With 10,000 payments there are 1,000 borrowers, and payment 1001
    // falls to borrower MOD(1000, 1000) + 1 = 1 as instalment 1000 DIV 1000 + 1 = 2, with interest
    // 30000 + MOD(1001, 7) = 30000 and a total of 280000.
    const int borrowers = std::max(1, g_payments / kPaymentsPerBorrower);
    // Borrowers, their loans and savings accounts, and the day's payments
    // from a sequence table of the server.
    return RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.seq (n INT PRIMARY KEY)")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.seq (n) SELECT seq FROM seq_1_to_%1").arg(g_payments)))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) "
                                        "SELECT CONCAT('001.N', LPAD(n, 6, '0')), CONCAT('PEMINJAM ', n), 'JL. MELATI', '1', '001' "
                                        "FROM {s}.seq WHERE n <= %1")
                             .arg(borrowers)))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, jml_pinjaman, saldo_akhir, "
                                        "verifikasi, no_alternatif) SELECT CONCAT('001.K', LPAD(n, 6, '0')), CONCAT('001.N', "
                                        "LPAD(n, 6, '0')), '001', 3000000, 3000000, 1, CONCAT('WUG-', n) FROM {s}.seq WHERE n <= %1")
                             .arg(borrowers)))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, "
                                        "status, verifikasi, tgl_register) SELECT CONCAT('001.T', LPAD(n, 6, '0')), CONCAT('001.N', "
                                        "LPAD(n, 6, '0')), '001', '01', '01', 1, 1, '2024-01-02' FROM {s}.seq WHERE n <= %1")
                             .arg(borrowers)))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {g}.kretrans (KRETRANS_ID, NO_REKENING, NOREK_TABUNGAN, TGL_JT_TEMPO, TGL_BAYAR, "
                                        "ANGSURAN_KE, POKOK, BUNGA, TOTAL_PEMBAYARAN) SELECT n, CONCAT('001.K', LPAD(MOD(n - 1, %1) + 1, "
                                        "6, '0')), CONCAT('001.T', LPAD(MOD(n - 1, %1) + 1, 6, '0')), '2024-03-15', '2024-03-15', "
                                        "(n - 1) DIV %1 + 1, 250000, 30000 + MOD(n, 7), 280000 + MOD(n, 7) FROM {s}.seq")
                             .arg(borrowers)));
}

// The day's staging rows unbooked and the booking undone.
bool reset()
{
    // Deposits are picked out by the receipt that batch() hands to the paths, while the job table
    // is emptied whole. Balances go back to zero so that a path which left one uncomputed would
    // differ from the others. Call this after snapshot(), since it wipes what snapshot() reads.
    return RunBenchSql(s(QStringLiteral("DELETE FROM {s}.tabtrans WHERE kuitansi = %1").arg(QuotedStr(kReceipt))))
        && RunBenchSql(s(QStringLiteral("DELETE FROM {s}.sys_jobtodo")))
        && RunBenchSql(s(QStringLiteral("UPDATE {g}.kretrans SET VERIFIKASI = '0'")))
        && RunBenchSql(s(QStringLiteral("UPDATE {s}.tabung SET saldo_akhir = 0")));
}

// One header shared by the three paths, so that a difference in the result comes from the way of
// booking and not from the input. It reads the login globals at the call, so prepare() has to have
// set them.
partner::WugBatch batch()
{
    partner::WugBatch b;
    b.tgl_trans = kDate;
    b.kind = QStringLiteral("102 - Setoran Tabungan OB dari COA");
    b.instalmentAccount = QStringLiteral("001.T000000");
    b.kode_perk_ob = QStringLiteral("2030105");
    b.kuitansi = kReceipt;
    b.verified = true;
    b.userid = LoginUserId;
    b.kode_kantor = LoginKodeKantor;
    return b;
}

// The day's payments as the screen lists them: the date in the session,
// then the view.
zdb::SqlQuery& dayQuery()
{
    // Built at the first call and reused afterwards, so the connection must exist by then. Callers
    // share this one object: a second call replaces the statement of the first, and two passes
    // cannot read the day side by side.
    static zdb::SqlQuery q(&dm_qln1->MyCon2);
    // A user variable lives in one connection, so the date must be set on the connection that then
    // reads the view.
    RunBenchSql(QStringLiteral("SELECT '2024-03-15' INTO @pv_tgl"));
    q.setSql(s(QStringLiteral("SELECT * FROM {s}.view_payment_cms_vxr")));
    return q;
}

// The path of the screen: a chunk at a time.
int chunked()
{
    zdb::SqlQuery& day = dayQuery();
    // -1 can never equal the number of payments, so a day that cannot be read fails the check at
    // the end of BM_WugDay.
    if (!day.open())
        return -1;
    const partner::WugBatch b = batch();
    int saved = 0;
    QVector<partner::WugPayment> chunk;
    for (int r = 0; r < day.rowCount(); ++r) {
        chunk << partner::WugPaymentAt(day, r);
        // Go on collecting until the chunk is full, except at the last row, which books whatever
        // is left. With chunks of 1,000, a day of 2,500 rows is booked as 1,000, 1,000 and 500; a
        // day without rows books nothing.
        if (chunk.size() < partner::kWugChunkSize && r + 1 < day.rowCount())
            continue;
        saved += partner::BookWugChunk(dm_qln1->MyCon2, QStringLiteral("bench"), b, chunk).saved;
        // Without this the next call would be given the payments already booked once more.
        chunk.clear();
    }
    return saved;
}

// The former path: payment by payment.
int perRow()
{
    zdb::SqlQuery& day = dayQuery();
    if (!day.open())
        return -1;
    const partner::WugBatch b = batch();
    int saved = 0;
    // An outcome other than Saved does not stop the loop; it leaves the count short, and BM_WugDay
    // then reports that the paths differ.
    for (int r = 0; r < day.rowCount(); ++r)
        if (partner::SaveWugPayment(dm_qln1->MyCon2, QStringLiteral("bench"), b, partner::WugPaymentAt(day, r)) == SaveOutcome::Saved)
            ++saved;
    return saved;
}

// The floor: the day in one transaction, a statement per kind of row.
bool setBased()
{
    const partner::WugBatch b = batch();
    QStringList script = NewScript();
    script << s(QStringLiteral("SELECT '2024-03-15' INTO @pv_tgl;"));
    // The id of each deposit is drawn once and kept here, because the deposit and the job that
    // posts it must carry the same tabtrans_id. The later statements read this copy and not the
    // view, so marking the staging rows cannot change the set they work on.
    script << s(QStringLiteral("CREATE TEMPORARY TABLE {s}.wug_day AS SELECT v.*, {s}.get_next_id() AS tabtrans_id FROM "
                               "{s}.view_payment_cms_vxr v;"));
    // The description is built from the fixed part and the name, as in "102 - Setoran Tabungan OB
    // dari COA No Rek:001.T000000 an.:PEMINJAM 1". The values go into one arg() call, which
    // replaces the markers in a single pass, so a percent sign inside a value is not taken for a
    // marker.
    script << s(QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, "
                               "kuitansi, tob, verifikasi, userid, keterangan, kode_perk_ob, kode_kantor, jam) SELECT tabtrans_id, "
                               "'2024-03-15', norek_tabungan, '100', '102', total_pembayaran, %1, 'T', 1, %2, CONCAT(%3, nama_nasabah), "
                               "%4, %5, {s}.get_jam() FROM {s}.wug_day;")
                    .arg(QuotedStr(kReceipt), QuotedStr(b.userid),
                         QuotedStr(b.kind + QStringLiteral(" No Rek:") + b.instalmentAccount + QStringLiteral(" an.:")),
                         QuotedStr(b.kode_perk_ob), QuotedStr(b.kode_kantor)));
    // The doubled quotes stand for single ones in the stored text: for id 123 the job ends in
    // sp_posting_jurnal_tab('TAB', 123).
    script << s(QStringLiteral("INSERT INTO {s}.sys_jobtodo (no_rekening, modul, job_todo, created) SELECT norek_tabungan, 'TKL', "
                               "CONCAT('CALL {s}.sp_posting_jurnal_tab(''TAB'', ', tabtrans_id, ')'), NOW() FROM {s}.wug_day;"));
    // Receipt and user are quoted twice: the inner quotes stay in the stored call, the outer ones
    // make that text a literal for CONCAT. The stored call thus ends in ,'KW-WUG','701'). The
    // account and date come from the row, so the server quotes them with QUOTE.
    script << s(QStringLiteral("INSERT INTO {s}.sys_jobtodo (no_rekening, modul, job_todo, created) SELECT no_rekening, 'ADB', "
                               "CONCAT('CALL {s}.sp_autodebet_rekening(', QUOTE(no_rekening), ',', QUOTE(tgl_bayar), ',', %1, ',', %2, ')'), "
                               "NOW() FROM {s}.wug_day;")
                    .arg(QuotedStr(QuotedStr(kReceipt)), QuotedStr(QuotedStr(b.userid))));
    script << s(QStringLiteral("UPDATE {g}.kretrans k JOIN {s}.wug_day d ON d.kretrans_id = k.KRETRANS_ID SET k.VERIFIKASI = '1';"));
    // Comes after the deposits, which the new balance has to include. DISTINCT leaves one row per
    // savings account, so ten payments to an account do not ask for ten computations of its
    // balance.
    script << s(QStringLiteral("UPDATE {s}.tabung t JOIN (SELECT DISTINCT norek_tabungan FROM {s}.wug_day) d ON d.norek_tabungan = "
                               "t.no_rekening SET t.saldo_akhir = {s}.TabGetSaldoAkhir(t.no_rekening, '9999-12-31');"));
    // A temporary table lasts as long as its connection, and a second pass would fail to create it
    // again. The word TEMPORARY also matters for the transaction: a plain DROP TABLE would commit
    // it implicitly.
    script << s(QStringLiteral("DROP TEMPORARY TABLE {s}.wug_day;"));
    SaveAction save(QStringLiteral("bench"));
    return save.run(script) == SaveOutcome::Saved;
}

// What a booking leaves, per savings account, into table `name`.
bool snapshot(const QString& name)
{
    // The left joins keep accounts without deposits or jobs, with a count of 0, so a missing
    // booking shows as a difference. Journal jobs are only counted, because their text holds a
    // newly drawn id that differs from path to path. Auto-debit jobs hold no such id, so the
    // second table groups them by their full text, under the column name no_rekening that the
    // first table also has.
    return RunBenchSql(s(QStringLiteral("DROP TABLE IF EXISTS {s}.%1").arg(name)))
        // Grouped, not a count per account: linear in the day.
        && RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.%1 AS SELECT t.no_rekening, t.saldo_akhir, IFNULL(x.n, 0) AS deposits, "
                                        "IFNULL(j.n, 0) AS journals FROM {s}.tabung t LEFT JOIN (SELECT no_rekening, COUNT(*) AS n FROM "
                                        "{s}.tabtrans WHERE kuitansi = %2 GROUP BY no_rekening) x ON x.no_rekening = t.no_rekening "
                                        "LEFT JOIN (SELECT no_rekening, COUNT(*) AS n FROM {s}.sys_jobtodo WHERE modul = 'TKL' GROUP BY "
                                        "no_rekening) j ON j.no_rekening = t.no_rekening")
                             .arg(name, QuotedStr(kReceipt))))
        && RunBenchSql(s(QStringLiteral("DROP TABLE IF EXISTS {s}.%1_adb").arg(name)))
        && RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.%1_adb AS SELECT job_todo AS no_rekening, COUNT(*) AS n FROM {s}.sys_jobtodo "
                                        "WHERE modul = 'ADB' GROUP BY job_todo")
                             .arg(name)));
}

QString scalar(const QString& sql)
{
    // A failed query or an empty result gives "?", which is not "0", so a comparison that could
    // not be made counts as a difference.
    zdb::SqlQuery q(&dm_qln1->MyCon2, s(sql));
    return q.open() && q.rowCount() > 0 ? q.value(0, 0).toString() : QStringLiteral("?");
}

bool g_perRow = true;

void BM_WugDay(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    for (auto _ : state) {
        int saved = 0;
        const double ours = SecondsOf([&] { saved = chunked(); });
        // Read before reset() sets the marks back to '0'.
        const QString marked = scalar(QStringLiteral("SELECT COUNT(*) FROM {g}.kretrans WHERE VERIFIKASI = '1'"));
        if (!snapshot(QStringLiteral("chunked")) || !reset())
            return state.SkipWithError("snapshot failed");
        // Starts at the full count so that the final check also holds when the former path is left
        // out.
        int savedPerRow = g_payments;
        double former = 0;
        if (g_perRow) {
            former = SecondsOf([&] { savedPerRow = perRow(); });
            if (!snapshot(QStringLiteral("per_row")) || !reset())
                return state.SkipWithError("snapshot failed");
        }
        bool floorOk = false;
        // The time takes in building the script as well as running it, just as the other two
        // timings include reading the day.
        const double floor = SecondsOf([&] { floorOk = setBased(); });
        if (!floorOk || !snapshot(QStringLiteral("set_based")) || !reset())
            return state.SkipWithError("set-based pass failed");
        const QString same = QStringLiteral("y.saldo_akhir = x.saldo_akhir AND y.deposits = x.deposits AND y.journals = x.journals");
        const QString differing = scalar(DifferingAccountsSql(QStringLiteral("chunked"), QStringLiteral("set_based"), same));
        const QString differingJobs =
            scalar(DifferingAccountsSql(QStringLiteral("chunked_adb"), QStringLiteral("set_based_adb"), QStringLiteral("y.n = x.n")));
        const QString differingFormer =
            g_perRow ? scalar(DifferingAccountsSql(QStringLiteral("chunked"), QStringLiteral("per_row"), same)) : QStringLiteral("0");
        std::printf("WUG day of %d payments: chunked %.2f s (%.3f ms per payment, %d booked, %s marked) | set-based floor %.2f s | "
                    "ratio %.2fx | former per row %.2f s (%.1fx) | accounts differing from the floor (balance, deposits, journal "
                    "jobs): %s, auto-debit jobs: %s; from the former path: %s\n",
                    g_payments, ours, ours * 1000 / g_payments, saved, qPrintable(marked), floor, floor > 0 ? ours / floor : 0.0,
                    former, floor > 0 ? former / floor : 0.0, qPrintable(differing), qPrintable(differingJobs),
                    qPrintable(differingFormer));
        // Pushes the line out before the library prints its own table, also when stdout is a
        // buffered file.
        std::fflush(stdout);
        state.counters["chunked_s"] = ours;
        state.counters["per_row_s"] = former;
        state.counters["set_based_s"] = floor;
        if (saved != g_payments || savedPerRow != g_payments || differing != u"0" || differingJobs != u"0" || differingFormer != u"0")
            state.SkipWithError("the paths differ");
    }
}
// One iteration already runs the paths over the whole day. The library's own time also covers the
// snapshots and resets, so the figures to read are the counters.
BENCHMARK(BM_WugDay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // True when the variable is unset or empty, so a value of 0 also leaves the former path out.
    g_perRow = qEnvironmentVariableIsEmpty("ZENTARA_BENCH_NO_PER_ROW");
    // Must come before RunDbBenchmarks, which is handed prepare() and so generates the data from
    // this count. The first size given is the one used.
    g_payments = BenchSizes(argc, argv, {10000}).front();
    return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare);
}
