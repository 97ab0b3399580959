// An instalment payment from "Simpan" to its posted journal, as the
// instalment screen books it once its checks and the authorisation have
// passed: the identifiers and the server time in one round trip, then one
// save script that locks the loan and re-reads its bills, writes the
// payment row, recomputes the balance and posts the journal in one
// transaction. Reports its latency on the local server, the round trips
// the client sends, the statements the server runs and the statements of
// the script.
//
// Then a batch of 10,000 payments on 10,000 loans through the same path,
// against the set-based floor: the same payment rows, balances and journal
// lines written by a few INSERT ... SELECT and UPDATE ... JOIN statements.
// Three rounds of both, side by side (min and median), and whether both
// left the same rows in every round (identifiers and clock times aside).
// Beside them, what the same number of saves costs when each writes only
// its token: the part of the save path that comes with one transaction per
// payment, which the floor's single transaction does not pay.
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without.
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/InstalmentStore.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlScript.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include "bench/BenchDb.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <QFile>
#include <unistd.h>

namespace {

bool g_ready = false;

// The server's CPU time per payment before the journal writer and the loan
// posting routines worked per set (quiet machine, this path): the figure
// the current one is held against.
constexpr double kServerMsBefore = 2.5;
const QString kSchema = QStringLiteral("zbench_loanpay");
const QDate kDate(2024, 3, 15);
constexpr int kBatchLoans = 10000;
constexpr int kSingleLoans = 2000;

// A loan of 3,000,000 disbursed a month before the business date with
// three bills of 1,000,000 principal and 30,000 interest, the first one due
// on the business date: `count` loans numbered prefix + 8 digits.
bool insertLoans(const QString& prefix, int count)
{
    const QString rek = QStringLiteral("CONCAT('%1', LPAD(l.seq, 8, '0'))").arg(prefix);
    return RunBenchSql(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, "
                                      "type_kredit, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, "
                                      "verifikasi, kode_group3, satuan_waktu_angsuran) SELECT %2, 'N1', '001', '01', '01', 100, "
                                      "'2024-02-15', '2024-05-15', 3000000, 3, 12, 1, 1, '15', 'B' FROM seq_1_to_%3 l")
                           .arg(kSchema, rek)
                           .arg(count))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, "
                                      "pokok, verifikasi) SELECT %1.get_next_id(), %2, '100', '110', '2024-02-15', 3000000, 1 "
                                      "FROM seq_1_to_%3 l")
                           .arg(kSchema, rek)
                           .arg(count))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, "
                                      "angsuran_ke, pokok, bunga, verifikasi) SELECT %1.get_next_id(), %2, '200', '201', "
                                      "DATE_ADD('2024-02-15', INTERVAL n.seq MONTH), n.seq, 1000000, 30000, 1 "
                                      "FROM seq_1_to_%3 l JOIN seq_1_to_3 n")
                           .arg(kSchema, rek)
                           .arg(count))
        && RunBenchSql(QStringLiteral("UPDATE %1.kredit SET saldo_akhir = 3000000 WHERE no_rekening LIKE '%2%'").arg(kSchema, prefix));
}

// A branch with a teller who keeps the cash account, the chart's accounts
// of a cash payment and integration code "01"; the loans of the single
// payment ("S") and of the batch ("B").
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    SystemDate = kDate;
    // A failed save prints its reason here instead of asking.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    return RunBenchSql(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k) VALUES "
                                      "('1010101', 'KAS TELLER', 'D', 'D'), ('1030101', 'KREDIT', 'D', 'D'), "
                                      "('4020101', 'PENDAPATAN BUNGA KREDIT', 'D', 'K')")
                           .arg(kSchema))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.`user` (`user`, user_id, nama, password, kode_perk_kas) VALUES "
                                      "('bench', '701', 'TELLER', '!', '1010101')")
                           .arg(kSchema))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit, "
                                      "kode_perk_bunga) VALUES ('01', 'KREDIT UMUM', '1030101', '4020101')")
                           .arg(kSchema))
        && insertLoans(QStringLiteral("S"), kSingleLoans) && insertLoans(QStringLiteral("B"), kBatchLoans);
}

QString loanNumber(const char* prefix, int i)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
}

// The first bill paid in cash, as the screen fills the row.
loan::rules::PaymentRow payment(const QString& account)
{
    loan::rules::PaymentRow p;
    p.tgl_trans = kDate;
    p.no_rekening = account;
    p.kode_trans = loan::rules::KodeTunai;
    p.kuitansi = QStringLiteral("K") + account;
    p.angsuran_ke = 1;
    p.parts.pokok = Amount::fromInt(1000000);
    p.parts.bunga = Amount::fromInt(30000);
    p.keterangan = QStringLiteral("Angsuran Kredit an: ") + account;
    p.verified = true;
    p.userid = LoginUserId;
    p.tob = QStringLiteral("T");
    p.kolek = 1;
    p.kode_kantor = LoginKodeKantor;
    p.kode_kolektor = QStringLiteral("15");
    p.tgl_transfer = kDate;
    p.ip_add = QStringLiteral("127.0.0.1");
    return p;
}

// The save path of one payment; the number of statements of its script.
bool payThroughSavePath(const QString& account, qsizetype* scriptStatements = nullptr)
{
    const loan::rules::PaymentRow row = payment(account);
    loan::rules::SavingsLegFacts legs;
    legs.nama_nasabah = QStringLiteral("NASABAH");
    const loan::PaymentStart start = loan::TakePaymentStart();
    loan::PaymentExtras x;
    x.loanOffice = QStringLiteral("001");  // the office of every loan above
    const QStringList script = loan::PaymentSaveScript(row, legs, start, x);
    if (scriptStatements)
        *scriptStatements = zdb::splitStatements(script.join(QStringLiteral("\r\n"))).size();
    SaveAction action(QStringLiteral("bench"));
    return loan::RunPaymentScript(action, script) == SaveOutcome::Saved;
}

// The CPU time the local server has used so far, in milliseconds, read
// from /proc by the process id in its pid file; -1 when the server is not
// on this machine or does not say.
double ServerCpuMs(zdb::SqlConnection& c)
{
    zdb::SqlQuery q(&c, QStringLiteral("SELECT @@pid_file"));
    if (!q.open() || q.rowCount() == 0)
        return -1;
    QFile pidFile(q.value(0, 0).toString());
    if (!pidFile.open(QIODevice::ReadOnly))
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pidFile.readAll()).trimmed()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the command's closing parenthesis: state is field 3, utime 14
    // and stime 15.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 13)
        return -1;
    return (f[11].toDouble() + f[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The statements the server has run for this session so far, those of
// routines and triggers included.
qint64 ServerRunCount(zdb::SqlConnection& c)
{
    zdb::SqlQuery q(&c, QStringLiteral("SHOW SESSION STATUS LIKE 'Queries'"));
    q.open();
    return q.value(0, 1).toLongLong();
}

void BM_InstalmentSaveToJournal(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    const qint64 before = ServerStatementCount(c);
    qint64 roundTrips = 0;
    qsizetype scriptStatements = 0;
    int next = 1;
    const double cpuBefore = ServerCpuMs(c);
    const qint64 runBefore = ServerRunCount(c);
    c.monitor = [&](const QString&) { ++roundTrips; };
    for (auto _ : state) {
        if (!payThroughSavePath(loanNumber("S", next++), &scriptStatements)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    c.monitor = nullptr;
    const double cpuAfter = ServerCpuMs(c);
    // Less the two reads of the count itself.
    const double runPerPayment = double(ServerRunCount(c) - runBefore - 2) / double(state.iterations());
    const double saves = double(state.iterations());
    // The look-up of Questions itself is one statement.
    state.counters["round_trips_per_payment"] = double(roundTrips) / saves;
    state.counters["server_statements_per_payment"] = double(ServerStatementCount(c) - before - 1) / saves;
    state.counters["script_statements"] = double(scriptStatements);
    state.counters["statements_run_on_server_per_payment"] = runPerPayment;
    std::printf("instalment payment: %.2f round trips from save to journal, %lld statements in its script, %.1f run on the "
                "server (routines and triggers included)\n",
                double(roundTrips) / saves, static_cast<long long>(scriptStatements), runPerPayment);
    if (cpuBefore >= 0 && cpuAfter >= 0) {
        const double perPayment = (cpuAfter - cpuBefore) / saves;
        state.counters["server_cpu_ms_per_payment"] = perPayment;
        std::printf("server CPU per payment: %.3f ms (before the per-set posting: %.2f ms, ratio %.2f)\n", perPayment,
                    kServerMsBefore, perPayment / kServerMsBefore);
    } else {
        std::printf("server CPU per payment: not measurable (the server is not on this machine)\n");
    }
}
BENCHMARK(BM_InstalmentSaveToJournal)->Unit(benchmark::kMicrosecond)->Iterations(kSingleLoans);

// ---- The batch and its floor

// What a run left on the batch's loans: the payment rows, the balances and
// the journal lines, identifiers and clock times aside, as a count and a
// checksum of each; the save tokens; and the ledger totals (debit, credit,
// closing) of every account the batch's journal lines touch, which the save
// path writes in its posting and the floor through the lines' trigger.
QString fingerprint()
{
    zdb::SqlQuery q(&dm_qln1->MyCon2,
                    QStringLiteral(
                        "SELECT (SELECT CONCAT(COUNT(*), ':', SUM(CRC32(CONCAT_WS('|', no_rekening, tgl_trans, my_kode_trans, "
                        "kode_trans, kuitansi, pelunasan, angsuran_ke, pokok, bunga, bunga_yad, denda, disc_denda, keterangan, "
                        "verifikasi, userid, tob, accrual, kolek, kode_kantor, posted_to_gl, kode_kolektor, ip_add)))) "
                        "FROM %1.kretrans WHERE my_kode_trans = '300' AND no_rekening LIKE 'B%') AS payments, "
                        "(SELECT CONCAT(COUNT(*), ':', SUM(CRC32(CONCAT_WS('|', no_rekening, saldo_akhir)))) FROM %1.kredit "
                        "WHERE no_rekening LIKE 'B%') AS balances, "
                        "(SELECT CONCAT(COUNT(*), ':', SUM(CRC32(CONCAT_WS('|', t.no_rekening, m.kode_jurnal, m.no_bukti, "
                        "m.tgl_trans, m.uraian, m.userid, m.kode_kantor, d.kode_perk, d.debet, d.kredit, d.keterangan, "
                        "d.kode_kantor_detail)))) FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                        "JOIN %1.kretrans t ON t.kretrans_id = m.trans_id_source WHERE m.modul_id_source = 'KRE' "
                        "AND t.no_rekening LIKE 'B%') AS journal, "
                        "(SELECT COUNT(*) FROM %1.sys_save_token) AS tokens, "
                        "(SELECT GROUP_CONCAT(CONCAT_WS(' ', p.kode_perk, p.saldo_debet, p.saldo_kredit, p.saldo_akhir) "
                        "ORDER BY p.kode_perk SEPARATOR '; ') FROM %1.perkiraan p WHERE p.kode_perk IN (SELECT d.kode_perk "
                        "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                        "JOIN %1.kretrans t ON t.kretrans_id = m.trans_id_source WHERE m.modul_id_source = 'KRE' "
                        "AND t.no_rekening LIKE 'B%')) AS ledger")
                        .arg(kSchema));
    q.openOrThrow();
    return QStringLiteral("payments %1, balances %2, journal lines %3, save tokens %4, ledger totals %5")
        .arg(q.value(0, 0).toString(), q.value(0, 1).toString(), q.value(0, 2).toString(), q.value(0, 3).toString(),
             q.value(0, 4).toString());
}

// The batch's loans as before their payments.
bool undoBatch()
{
    return RunBenchSql(QStringLiteral("DELETE d FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                                      "JOIN %1.kretrans t ON t.kretrans_id = m.trans_id_source WHERE m.modul_id_source = 'KRE' "
                                      "AND t.no_rekening LIKE 'B%'")
                           .arg(kSchema))
        && RunBenchSql(QStringLiteral("DELETE m FROM %1.transaksi_master m JOIN %1.kretrans t ON t.kretrans_id = m.trans_id_source "
                                      "WHERE m.modul_id_source = 'KRE' AND t.no_rekening LIKE 'B%'")
                           .arg(kSchema))
        && RunBenchSql(QStringLiteral("DELETE FROM %1.kretrans WHERE my_kode_trans = '300' AND no_rekening LIKE 'B%'").arg(kSchema))
        && RunBenchSql(QStringLiteral("UPDATE %1.kredit SET saldo_akhir = 3000000 WHERE no_rekening LIKE 'B%'").arg(kSchema))
        && RunBenchSql(QStringLiteral("DELETE FROM %1.sys_save_token").arg(kSchema));
}

// The same rows as the save path writes them, loan by loan; one
// transaction for the whole batch.
QStringList floorStatements()
{
    const loan::rules::PaymentRow sample = payment(QStringLiteral("x"));
    return {
        // Each payment's save token: the save path writes one in every
        // payment's transaction, so that a lost reply never books it twice.
        QStringLiteral("INSERT INTO %1.sys_save_token (token) SELECT REPLACE(UUID(), '-', '') FROM %1.kredit "
                       "WHERE no_rekening LIKE 'B%'")
            .arg(kSchema),
        // The payment rows: each loan's first bill, paid in cash.
        QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, no_bss, pelunasan, "
                       "angsuran_ke, pokok, disc_pokok, bunga, disc_bunga, bunga_yad, denda, disc_denda, adm_lainnya, adm_lainnya1, "
                       "tabungan, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob, accrual, kolek, discount, "
                       "flag, kode_kantor, posted_to_gl, kode_perk_ob, kode_kolektor, provisi_amor, bunga_yad_kl, disc_pdpt, "
                       "potongan2, jam, ip_add) "
                       "SELECT %1.get_next_id(), %2, k.no_rekening, '300', CONCAT('K', k.no_rekening), '', "
                       "IF(k.saldo_akhir - b.pokok = 0, 'Y', 'T'), b.angsuran_ke, b.pokok, 0, b.bunga, 0, 0, 0, 0, 0, 0, 0, "
                       "CONCAT('Angsuran Kredit an: ', k.no_rekening), 1, %3, '300', '', 'T', 'T', '1', 0, 0, %4, 1, '', '15', "
                       "0, 0, 0, 0, CURTIME(), %5 "
                       "FROM %1.kredit k JOIN %1.kretrans b ON b.no_rekening = k.no_rekening AND b.my_kode_trans = '200' "
                       "AND b.angsuran_ke = 1 WHERE k.no_rekening LIKE 'B%'")
            .arg(kSchema, SqlDate(kDate), QuotedStr(sample.userid), QuotedStr(sample.kode_kantor), QuotedStr(sample.ip_add)),
        // The balances.
        QStringLiteral("UPDATE %1.kredit k JOIN (SELECT no_rekening, SUM(CASE WHEN my_kode_trans LIKE '1%' THEN pokok "
                       "WHEN my_kode_trans LIKE '3%' THEN -pokok ELSE 0 END) AS saldo FROM %1.kretrans "
                       "WHERE no_rekening LIKE 'B%' GROUP BY no_rekening) s ON s.no_rekening = k.no_rekening "
                       "SET k.saldo_akhir = s.saldo")
            .arg(kSchema),
        // One voucher per payment, then its three lines.
        QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                       "trans_id_source, userid, kode_kantor, waktu) SELECT %1.get_next_id(), 'KRE', t.kuitansi, t.tgl_trans, "
                       "t.keterangan, 'KRE', t.kretrans_id, t.userid, t.kode_kantor, NOW() FROM %1.kretrans t "
                       "WHERE t.my_kode_trans = '300' AND t.no_rekening LIKE 'B%'")
            .arg(kSchema),
        QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, "
                       "kode_kantor_detail) SELECT %1.get_next_id(), m.trans_id, CASE l.urut WHEN 1 THEN u.kode_perk_kas "
                       "WHEN 6 THEN i.kode_perk_kredit ELSE i.kode_perk_bunga END, IF(l.urut = 1, t.pokok + t.bunga, 0), "
                       "CASE l.urut WHEN 1 THEN 0 WHEN 6 THEN t.pokok ELSE t.bunga END, m.uraian, "
                       "t.kode_kantor FROM %1.transaksi_master m JOIN %1.kretrans t ON t.kretrans_id = m.trans_id_source "
                       "JOIN %1.`user` u ON u.user_id = t.userid JOIN %1.kredit k ON k.no_rekening = t.no_rekening "
                       "JOIN %1.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi "
                       "JOIN (SELECT 1 AS urut UNION ALL SELECT 6 UNION ALL SELECT 7) l "
"WHERE m.modul_id_source = 'KRE' AND t.my_kode_trans = '300' AND t.no_rekening LIKE 'B%' "
                       "ORDER BY m.trans_id, l.urut")
            .arg(kSchema),
    };
}

// Three rounds of the batch, each the save path then the floor on the same
// loans as before their payments; both times of every round are kept.
struct BatchRounds {
    std::vector<double> path;
    std::vector<double> floor;
    std::vector<double> tokensOnly;
    QString pathResult;
    QString floorResult;
    bool sameRows = true;
    bool ok = false;
};

bool payBatchThroughSavePath(double& seconds)
{
    if (!undoBatch())
        return false;
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= kBatchLoans; ++i)
        if (!payThroughSavePath(loanNumber("B", i)))
            return false;
    seconds = t.nsecsElapsed() / 1e9;
    return true;
}

// What a payment's save costs whatever it writes: the start's round trip
// (the time and the identifiers) and a save of its token alone, one
// transaction each, as many as the batch has payments. The floor writes
// the batch in one transaction and does not have this cost.
bool saveTokensOnly(double& seconds)
{
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= kBatchLoans; ++i) {
        loan::TakePaymentStart();
        QStringList script = NewScript();
        script << QStringLiteral("DO 0;");
        SaveAction action(QStringLiteral("bench"));
        if (loan::RunPaymentScript(action, script) != SaveOutcome::Saved)
            return false;
    }
    seconds = t.nsecsElapsed() / 1e9;
    return true;
}

bool payBatchByFloor(double& seconds)
{
    if (!undoBatch())
        return false;
    const QStringList statements = floorStatements();
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    QElapsedTimer t;
    t.start();
    c.startTransaction();
    for (const QString& sql : statements)
        if (!RunBenchSql(sql)) {
            c.rollback();
            return false;
        }
    c.commit();
    seconds = t.nsecsElapsed() / 1e9;
    return true;
}

BatchRounds runBatchRounds(int rounds)
{
    BatchRounds r;
    for (int i = 0; i < rounds; ++i) {
        double path = 0, floor = 0;
        if (!payBatchThroughSavePath(path)) {
            std::fprintf(stderr, "round %d: a save of the batch failed\n", i + 1);
            return r;
        }
        const QString pathResult = fingerprint();
        if (!payBatchByFloor(floor)) {
            std::fprintf(stderr, "round %d: a floor statement failed\n", i + 1);
            return r;
        }
        const QString floorResult = fingerprint();
        double tokensOnly = 0;
        if (!saveTokensOnly(tokensOnly)) {
            std::fprintf(stderr, "round %d: a save of a token alone failed\n", i + 1);
            return r;
        }
        r.path.push_back(path);
        r.floor.push_back(floor);
        r.tokensOnly.push_back(tokensOnly);
        r.sameRows = r.sameRows && pathResult == floorResult;
        r.pathResult = pathResult;
        r.floorResult = floorResult;
        std::printf("round %d: save path %.2f s, floor %.2f s, ratio %.2f, same rows: %s; saves of the token alone %.2f s\n",
                    i + 1, path, floor, path / floor, pathResult == floorResult ? "yes" : "NO", tokensOnly);
    }
    r.ok = true;
    return r;
}

double minOf(std::vector<double> v)
{
    return *std::min_element(v.begin(), v.end());
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The batch: ZENTARA_BENCH_PASSES rounds (three unless told), 0 to
    // leave it out.
    const int rounds = qEnvironmentVariableIsSet("ZENTARA_BENCH_PASSES")
                           ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES")
                           : 3;
    if (g_ready && rounds > 0) {
        const BatchRounds r = runBatchRounds(rounds);
        if (r.ok) {
            std::printf("%d payments, %d rounds:      min       median\n", kBatchLoans, rounds);
            std::printf("  through the save path  %8.2f s %8.2f s\n", minOf(r.path), medianOf(r.path));
            std::printf("  by the set-based floor %8.2f s %8.2f s\n", minOf(r.floor), medianOf(r.floor));
            std::printf("  program / floor        %8.2f   %8.2f\n", minOf(r.path) / minOf(r.floor),
                        medianOf(r.path) / medianOf(r.floor));
            std::printf("  saves of the token alone %6.2f s %8.2f s (%.2f / %.2f of the floor)\n", minOf(r.tokensOnly),
                        medianOf(r.tokensOnly), minOf(r.tokensOnly) / minOf(r.floor),
                        medianOf(r.tokensOnly) / medianOf(r.floor));
            std::printf("save path: %s\nfloor:     %s\n", qPrintable(r.pathResult), qPrintable(r.floorResult));
            std::printf("same rows, balances and journal lines in every round: %s\n", r.sameRows ? "yes" : "NO");
        }
    }
    if (g_ready && qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
