// The batch closing of 20,000 small idle savings accounts as the closing
// screen runs it (chunks of 1,000 accounts, each locked and re-read under
// its lock, the fee rows, balances, status, journals and user-log lines in
// one transaction per chunk) against its floor: one INSERT ... SELECT of
// the 208 rows, two of the journals and one UPDATE ... JOIN of balances and
// status, with nothing re-read. Then a collective file of 10,000 deposits
// booked as the collective screen books it (one transaction per row, the
// collective journal routine after the last row) against a set-based
// booking of the same rows with the same journals written set-based; the
// file's journals (the routine against the floor's journal statements) are
// also compared on their own. Each path's
// outcome is kept and compared with its floor's: the rows booked, the
// balances and status, and the journal lines per account.
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. Arguments: the number of candidates and of
// collective rows ("20000 10000").
#include "bench/BenchDb.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/WuxosoftVAR.h"
#include "savings/ClosingStore.h"
#include "savings/CollectiveStore.h"

#include <cstdio>
#include <vector>

namespace {

// The schema that expand() puts in place of {s}. restore() deletes from and truncates its tables
// before each pass, so it must name a schema whose contents may be lost.
const QString kSchema = QStringLiteral("zbench_savclosing");
// The booking day of both benchmarks. The SQL of keepOutcome() and of both floors spells it out as
// '2024-03-15', so the two must change together. The generated deposits lean on it too: 1 October
// 2023 lies more than three months before it, 1 March 2024 only two weeks.
const QDate kDate(2024, 3, 15);
// Both sizes are set by main() before any SQL is expanded. Account numbers pad the running number
// to six digits and the generated transaction ids of the three groups start 1,000,000 apart, so a
// size must stay below 1,000,000 or numbers would repeat.
int kCandidates = 20'000;
// Must not exceed kCandidates, because the collective file pays into accounts 001.000001 onwards
// and generate() creates only kCandidates of those.
int kCollective = 10'000;
// Rounds of the collective benchmark; the batch closing counts its own three.
constexpr int g_rounds = 3;
// While this is false, both benchmarks skip themselves before they touch the database.
bool g_ready = false;

// Fills in the schema and the two sizes. With 20,000 candidates, seq_1_to_{n} becomes
// seq_1_to_20000, a table of MariaDB's sequence engine that yields the numbers 1 to 20,000, which
// is how one INSERT ... SELECT makes a whole book.
QString expand(const QString& sql)
{
    // QString::replace changes the string in place, so the const argument is copied first.
    QString s = sql;
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{n}"), QString::number(kCandidates))
        .replace(QStringLiteral("{m}"), QString::number(kCollective));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

// Runs the statements in order and stops at the first one that fails, since later ones build on
// the tables and rows of earlier ones. It opens no transaction of its own: a caller that needs one
// puts START TRANSACTION and COMMIT in the list.
bool runAll(const QStringList& sql)
{
    for (const QString& s : sql)
        if (!run(s))
            return false;
    return true;
}

// First column of the first row as text, or a null string when the query finds no row.
QString single(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, expand(sql));
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// The branch "001": the candidates (balance 1 to 2,000, last deposit in
// October), as many accounts above the limit and as many moved in March,
// so that the list has to pass over two of every three accounts.
bool generate()
{
    // The order matters: balances are summed from the deposits, and the keep_ copies are taken
    // last so that they hold those balances. Candidate 1 gets 1 + MOD(1, 2000) = 2, candidate 1999
    // gets 2000 and candidate 2000 gets 1, so the highest balance equals the limit in the closing
    // rule. The 001.5 accounts hold 5000, above that limit; the 001.7 accounts hold 1000 but moved
    // on 1 March. The id sequence restarts at 10,000,000, above the generated ids, so new rows
    // cannot collide with them.
    return runAll({
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                       "('1010101', 'KAS', '', 1, 'D', 'D'), ('2010101', 'TABUNGAN', '', 1, 'D', 'K'), "
                       "('4010101', 'PENDAPATAN ADM', '', 1, 'D', 'K')"),
        QStringLiteral("INSERT INTO {s}.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_hutang_pokok, "
                       "kode_perk_pend_adm) VALUES ('01', 'UMUM', '1010101', '2010101', '4010101')"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat) SELECT CONCAT('N', seq), CONCAT('NASABAH ', seq), "
                       "'JL. MELATI' FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi, "
                       "tgl_register) SELECT CONCAT('001.', LPAD(seq, 6, '0')), CONCAT('N', 1 + MOD(seq, {n})), '001', '01', '01', 1, 1, "
                       "'2023-01-02' FROM seq_1_to_{n} UNION ALL SELECT CONCAT('001.5', LPAD(seq, 6, '0')), CONCAT('N', seq), '001', "
                       "'01', '01', 1, 1, '2023-01-02' FROM seq_1_to_{n} UNION ALL SELECT CONCAT('001.7', LPAD(seq, 6, '0')), "
                       "CONCAT('N', seq), '001', '01', '01', 1, 1, '2023-01-02' FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi, "
                       "keterangan, userid, kode_kantor) SELECT seq, '2023-10-01', CONCAT('001.', LPAD(seq, 6, '0')), '100', '100', "
                       "1 + MOD(seq, 2000), 'T', 'AWAL', 'awal', '701', '001' FROM seq_1_to_{n} UNION ALL SELECT 1000000 + seq, "
                       "'2023-10-01', CONCAT('001.5', LPAD(seq, 6, '0')), '100', '100', 5000, 'T', 'AWAL', 'awal', '701', '001' "
                       "FROM seq_1_to_{n} UNION ALL SELECT 2000000 + seq, '2024-03-01', CONCAT('001.7', LPAD(seq, 6, '0')), '100', "
                       "'100', 1000, 'T', 'AWAL', 'awal', '701', '001' FROM seq_1_to_{n}"),
        QStringLiteral("UPDATE {s}.tabung b JOIN (SELECT no_rekening, SUM(pokok) s FROM {s}.tabtrans GROUP BY no_rekening) x ON "
                       "x.no_rekening = b.no_rekening SET b.saldo_akhir = x.s"),
        QStringLiteral("ALTER SEQUENCE {s}.seq_next_id RESTART WITH 10000000"),
        // The book as generated, restored before every pass.
        QStringLiteral("CREATE TABLE {s}.keep_tabung AS SELECT * FROM {s}.tabung"),
        QStringLiteral("CREATE TABLE {s}.keep_tabtrans AS SELECT * FROM {s}.tabtrans"),
    });
}

// Puts accounts and transactions back to the kept copies and clears journals, ledger totals, log,
// collective rows and job list. Both paths change the same accounts, so each needs this first, and
// an outcome must be kept before the next call wipes it. The id sequence is not set back, so ids
// differ between passes; outcomes are therefore compared by account and never by id.
bool restore()
{
    return runAll({QStringLiteral("DELETE FROM {s}.transaksi_detail"), QStringLiteral("DELETE FROM {s}.transaksi_master"),
                   QStringLiteral("UPDATE {s}.perkiraan SET saldo_debet = 0, saldo_kredit = 0, saldo_akhir = saldo_awal"),
                   QStringLiteral("TRUNCATE {s}.tabung"), QStringLiteral("INSERT INTO {s}.tabung SELECT * FROM {s}.keep_tabung"),
                   QStringLiteral("TRUNCATE {s}.tabtrans"), QStringLiteral("INSERT INTO {s}.tabtrans SELECT * FROM {s}.keep_tabtrans"),
                   QStringLiteral("DELETE FROM {s}.user_log"), QStringLiteral("DELETE FROM {s}.setoran_tab_kolektif"),
                   QStringLiteral("DELETE FROM {s}.sys_jobtodo")});
}

// A path's outcome per account: the rows booked on the day, the balance and
// status, and the account's journal lines on the day.
bool keepOutcome(const QString& table)
{
    // The booked amounts and the journal lines are summed in separate subqueries, because joining
    // them directly would count an amount once for each of its journal lines. IFNULL turns
    // "nothing booked" into 0, as a NULL would never compare equal in differing(). Candidate 1,
    // closed by the floor with a balance of 2, gives pokok 2, saldo 0, status 3, debet 2 and
    // kredit 2; an untouched 001.5 account gives 0, 5000, 1, 0 and 0.
    return runAll({QStringLiteral("DROP TABLE IF EXISTS {s}.%1").arg(table),
                   QStringLiteral("CREATE TABLE {s}.%1 (no_rekening VARCHAR(30) PRIMARY KEY, pokok DECIMAL(20,2), saldo DECIMAL(20,2), "
                                  "status INT, debet DECIMAL(20,2), kredit DECIMAL(20,2))")
                       .arg(table),
                   QStringLiteral("INSERT INTO {s}.%1 SELECT b.no_rekening, IFNULL(t.p, 0), b.saldo_akhir, b.status, IFNULL(j.d, 0), "
                                  "IFNULL(j.k, 0) FROM {s}.tabung b LEFT JOIN (SELECT no_rekening, SUM(pokok) p FROM {s}.tabtrans WHERE "
                                  "tgl_trans = '2024-03-15' GROUP BY no_rekening) t ON t.no_rekening = b.no_rekening LEFT JOIN "
                                  "(SELECT x.no_rekening, SUM(d.debet) d, SUM(d.kredit) k FROM {s}.tabtrans x JOIN {s}.transaksi_master "
                                  "m ON m.modul_id_source = 'TAB' AND m.trans_id_source = CAST(x.tabtrans_id AS CHAR) JOIN "
                                  "{s}.transaksi_detail d ON d.master_id = m.trans_id WHERE x.tgl_trans = '2024-03-15' GROUP BY "
                                  "x.no_rekening) j ON j.no_rekening = b.no_rekening")
                       .arg(table)});
}

// Compares two tables made by keepOutcome(), with x and y standing for the two sides. A column
// added to the outcome counts only once it is named in this condition as well.
int differing(const QString& a, const QString& b)
{
    return single(DifferingAccountsSql(a, b, QStringLiteral("y.pokok = x.pokok AND y.saldo = x.saldo AND y.status = x.status AND "
                                                            "y.debet = x.debet AND y.kredit = x.kredit")))
        .toInt();
}

// Reads the closing list into memory, as input for CloseSavingsAccounts. The rule here repeats the
// one in batch(), which the floor uses for its own list; if they differed, the two paths would
// close different accounts.
std::vector<savings::ClosingAccount> candidates()
{
    savings::rules::ClosingRule rule;
    rule.saldoMax = Amount::fromInt(2000);
    rule.months = 3;
    zdb::SqlQuery q(&dm_qln1->MyCon2, savings::ClosingCandidateSql(QStringLiteral("001"), kDate, rule));
    q.openOrThrow();
    std::vector<savings::ClosingAccount> out;
    out.reserve(std::size_t(q.rowCount()));
    // Columns are taken by position, so their order in ClosingCandidateSql has to match the
    // members of ClosingAccount. The balance goes from text to Amount without passing through a
    // double.
    for (int r = 0; r < q.rowCount(); ++r)
        out.push_back({q.value(r, 0).toString(), q.value(r, 1).toString(), q.value(r, 2).toString(),
                       Amount::fromText(q.value(r, 3).toString())});
    return out;
}

// The settings of the closing run. The floor writes the same values as literals ('TUTUP', '701',
// '001', 10:00:00), so a change here belongs in closingFloor() too.
savings::ClosingBatch batch()
{
    savings::ClosingBatch b;
    b.tgl_trans = kDate;
    b.screenDate = kDate;
    b.rule.saldoMax = Amount::fromInt(2000);
    b.rule.months = 3;
    b.kuitansi = QStringLiteral("TUTUP");
    b.verified = true;
    b.userid = QStringLiteral("701");
    b.kode_kantor = QStringLiteral("001");
    b.jam = QTime(10, 0);
    b.ip_add = QStringLiteral("127.0.0.1");
    b.menuKey = QStringLiteral("fr_ProsesTutupRekeningTabungan");
    b.loginUser = QStringLiteral("bench");
    b.appVersion = QStringLiteral("bench");
    return b;
}

// The floor: the same rows, journals, balances and status set-based, with
// the candidates read by the same list.
bool closingFloor()
{
    // The accounts go into a work table first, and all four ids of each are drawn there before
    // anything is booked. That lets the later inserts tie transaction, journal header and both
    // journal lines together without reading back generated keys. The amounts also come from this
    // table, so setting the balances to 0 at the end cannot affect them.
    return runAll({
        QStringLiteral("DROP TABLE IF EXISTS {s}.floor_tutup"),
        QStringLiteral("CREATE TABLE {s}.floor_tutup (no_rekening VARCHAR(30) PRIMARY KEY, saldo DECIMAL(20,2), tabtrans_id BIGINT, "
                       "master_id BIGINT, debet_id BIGINT, kredit_id BIGINT)"),
        QStringLiteral("INSERT INTO {s}.floor_tutup (no_rekening, saldo) SELECT c.no_rekening, c.saldo_akhir FROM (") +
            savings::ClosingCandidateSql(QStringLiteral("001"), kDate, batch().rule) + QStringLiteral(") c"),
        QStringLiteral("UPDATE {s}.floor_tutup SET tabtrans_id = NEXTVAL({s}.seq_next_id), master_id = NEXTVAL({s}.seq_next_id), "
                       "debet_id = NEXTVAL({s}.seq_next_id), kredit_id = NEXTVAL({s}.seq_next_id)"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, pokok, adm, keterangan, "
                       "verifikasi, userid, kode_trans, sandi_trans, kode_perk_ob, kode_kantor, adm_penutupan, jam) SELECT tabtrans_id, "
                       "'2024-03-15', no_rekening, '200', 'TUTUP', 'O', saldo, 0, CONCAT('Adm Penutupan Tabungan no rek: ', no_rekening), "
                       "1, '701', '208', '09', '4010101', '001', saldo, '10:00:00' FROM {s}.floor_tutup"),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                       "trans_id_source, userid, kode_kantor, waktu) SELECT master_id, 'TAB', 'TUTUP', '2024-03-15', "
                       "CONCAT('Adm Penutupan Tabungan no rek: ', no_rekening), 'TAB', CAST(tabtrans_id AS CHAR), '701', '001', NOW() "
                       "FROM {s}.floor_tutup"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT debet_id, master_id, "
                       "'2010101', saldo, 0 FROM {s}.floor_tutup"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT kredit_id, master_id, "
                       "'4010101', 0, saldo FROM {s}.floor_tutup"),
        QStringLiteral("UPDATE {s}.tabung b JOIN {s}.floor_tutup f ON f.no_rekening = b.no_rekening SET b.saldo_akhir = 0, b.status = 3"),
    });
}

// Each round restores the book, times the closing, keeps its outcome, then does the same for the
// floor. Restoring and keeping stay outside the timed parts.
void BM_BatchClosing(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    std::vector<double> ours, floor;
    int closed = 0;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            if (!restore()) {
                state.SkipWithError("restore failed");
                return;
            }
            ours.push_back(SecondsOf([&] {
                // The list is read inside the timed part because the floor reads it within its own
                // time as well.
                const savings::ClosingTally t = savings::CloseSavingsAccounts(batch(), candidates(), QStringLiteral("bench"), [](int) {});
                closed = t.closed;
            }));
            // Has to come before the next restore(), which deletes the journals and the day's
            // transactions it reads.
            keepOutcome(QStringLiteral("ours_tutup"));
            restore();
            floor.push_back(SecondsOf([&] { closingFloor(); }));
            // Stored under another name than floor_tutup, which is the floor's work table.
            keepOutcome(QStringLiteral("floor_tutup_hasil"));
        }
    }
    PrintAgainstFloor("batch closing", "s", ours, floor);
    // keepOutcome() replaces its table in every round, so this compares the outcomes of the last
    // round only; the count in closed is the last round's too.
    const int diff = differing(QStringLiteral("ours_tutup"), QStringLiteral("floor_tutup_hasil"));
    std::printf("batch closing: %d of %d candidates closed; accounts whose outcome differs from the floor's: %d\n", closed, kCandidates,
                diff);
    std::fflush(stdout);
    // The benchmark is marked as failed when fewer accounts were closed than generated or an
    // outcome differs, since times of unequal work cannot be compared.
    if (closed != kCandidates || diff != 0)
        state.SkipWithError("the closing's outcome differs");
}
// One iteration, because the function already loops over its rounds and collects its own times;
// further iterations would repeat all of them.
BENCHMARK(BM_BatchClosing)->Unit(benchmark::kSecond)->Iterations(1);

// The collective file: every candidate account of the book gets a deposit.
std::vector<savings::CollectiveBooking> collectiveRows()
{
    // Must produce the same rows as kFloorRows does in SQL. Row 7 is account 001.000007 with
    // 10007, and row 100 gets 10000 because 100 % 100 is 0, just as LPAD(seq, 6, '0') and 10000 +
    // MOD(seq, 100) give there.
    std::vector<savings::CollectiveBooking> rows;
    for (int i = 1; i <= kCollective; ++i) {
        savings::CollectiveBooking b;
        b.row.no_rekening_tab = QStringLiteral("001.%1").arg(i, 6, 10, QLatin1Char('0'));
        b.row.nama = QStringLiteral("NASABAH %1").arg(i);
        b.row.jumlah = Amount::fromInt(10000 + i % 100);
        b.row.keterangan = QStringLiteral("setoran kolektif");
        rows.push_back(b);
    }
    return rows;
}

// The settings shared by all rows of the file. The receipt number KOL-1 and the date are also how
// the journal call and the floor's statements find the file's rows again, so they must agree in
// all of these places.
savings::CollectiveRun collectiveRun()
{
    savings::CollectiveRun r;
    r.kode_trans = QStringLiteral("102");
    r.codeText = QStringLiteral("102 - Setoran Tabungan OB dari COA");
    r.tgl_trans = kDate;
    r.kuitansi = QStringLiteral("KOL-1");
    r.kode_perk_ob = QStringLiteral("1010101");
    r.verified = true;
    r.userid = QStringLiteral("701");
    r.userName = QStringLiteral("bench");
    r.tellerName = QStringLiteral("BENCH");
    r.kode_kantor = QStringLiteral("001");
    r.ip_add = QStringLiteral("127.0.0.1");
    return r;
}

// The floor of the collective file: the same rows, log lines and balances,
// and the same journals (a header and its two lines a row, the accounts'
// totals moved once), each kind of row written by one statement over the
// whole file. The balances are those of the file's own accounts.
const QStringList kFloorRows = {
    QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, adm, kuitansi, tob, "
                   "verifikasi, userid, keterangan, sandi_trans, kode_perk_ob, kode_kantor, modul_id_source, trans_id_source, jam) "
                   "SELECT NEXTVAL({s}.seq_next_id), '2024-03-15', CONCAT('001.', LPAD(seq, 6, '0')), '100', '102', 10000 + MOD(seq, 100), "
                   "0, 'KOL-1', 'O', 1, '701', 'setoran kolektif', '', '1010101', '001', 'TKL', 0, '10:00:00' FROM seq_1_to_{m}"),
    QStringLiteral("INSERT INTO {s}.setoran_tab_kolektif (tgl_trans, no_rekening_tab, no_rekening_kre, nama, jumlah, no_bss, no_bukti, "
                   "keterangan) SELECT '2024-03-15', CONCAT('001.', LPAD(seq, 6, '0')), '', CONCAT('NASABAH ', seq), "
                   "10000 + MOD(seq, 100), '', 'KOL-1', 'setoran kolektif' FROM seq_1_to_{m}"),
    QStringLiteral("UPDATE {s}.tabung b JOIN (SELECT t.no_rekening, SUM(CASE t.my_kode_trans WHEN '100' THEN t.pokok ELSE -t.pokok END) s "
                   "FROM (SELECT DISTINCT no_rekening FROM {s}.tabtrans WHERE tgl_trans = '2024-03-15' AND kuitansi = 'KOL-1') f "
                   "JOIN {s}.tabtrans t ON t.no_rekening = f.no_rekening GROUP BY t.no_rekening) x ON x.no_rekening = b.no_rekening "
                   "SET b.saldo_akhir = x.s, b.status = 1"),
};
// The headers must exist before the lines, which join to them through the transaction id held as
// text. Each transaction yields two lines: leg 1 debits 1010101 and leg 2 credits 2010101. The
// UPDATE then adds the sums per ledger account: 10,000 rows come to 100,495,000, which raises the
// debit-type 1010101 by its debits and the credit-type 2010101 by its credits. The session
// variable is set before the lines are inserted and cleared after the totals, so all of these
// statements need the same connection.
const QStringList kFloorJournals = {
    QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, "
                   "userid, kode_kantor, waktu) SELECT NEXTVAL({s}.seq_next_id), 'TAB', kuitansi, tgl_trans, keterangan, 'TAB', "
                   "CAST(tabtrans_id AS CHAR), userid, kode_kantor, NOW() FROM {s}.tabtrans WHERE tgl_trans = '2024-03-15' AND "
                   "kuitansi = 'KOL-1' AND modul_id_source = 'TKL' ORDER BY tabtrans_id"),
    QStringLiteral("SET @zentara_saldo_per_set = 1"),
    QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail) "
                   "SELECT NEXTVAL({s}.seq_next_id), m.trans_id, x.kode_perk, IF(x.leg = 1, t.pokok, 0), IF(x.leg = 2, t.pokok, 0), "
                   "t.keterangan, '001' FROM {s}.tabtrans t JOIN {s}.transaksi_master m ON m.modul_id_source = 'TAB' AND "
                   "m.trans_id_source = CAST(t.tabtrans_id AS CHAR) JOIN (SELECT 1 leg, '1010101' kode_perk UNION ALL SELECT 2, '2010101') x "
                   "WHERE t.tgl_trans = '2024-03-15' AND t.kuitansi = 'KOL-1' AND t.modul_id_source = 'TKL' ORDER BY t.tabtrans_id, x.leg"),
    QStringLiteral("UPDATE {s}.perkiraan p JOIN (SELECT d.kode_perk, SUM(d.debet) debet, SUM(d.kredit) kredit FROM {s}.transaksi_master m "
                   "JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'TAB' AND m.tgl_trans = '2024-03-15' "
                   "AND m.no_bukti = 'KOL-1' GROUP BY d.kode_perk) s ON s.kode_perk = p.kode_perk SET p.saldo_akhir = p.saldo_awal + "
                   "IF(p.d_or_k = 'D', p.saldo_debet + s.debet - p.saldo_kredit - s.kredit, p.saldo_kredit + s.kredit - p.saldo_debet - "
                   "s.debet), p.saldo_debet = p.saldo_debet + s.debet, p.saldo_kredit = p.saldo_kredit + s.kredit"),
    QStringLiteral("SET @zentara_saldo_per_set = NULL"),
};

// The rows booked the screen's way, then the file's journals: both timed,
// the journals also on their own.
void BM_CollectiveFile(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    std::vector<double> ours, floor, oursJournals, floorJournals;
    // Holds the last round's count, whereas diff adds up the differences of all rounds.
    int booked = 0;
    int diff = 0;
    for (auto _ : state) {
        for (int round = 0; round < g_rounds; ++round) {
            if (!restore()) {
                state.SkipWithError("restore failed");
                return;
            }
            // Filled in from inside the outer timing, so the time of the journals is part of the
            // total in ours and is also reported on its own.
            double journals = 0;
            ours.push_back(SecondsOf([&] {
                std::vector<savings::CollectiveBooking> rows = collectiveRows();
                // The rows must be booked before the journal call below, which is given only the
                // date and receipt number and no rows.
                const savings::CollectiveTally t = savings::BookCollectiveRows(collectiveRun(), rows, QStringLiteral("bench"), [](int) {});
                booked = t.booked;
                journals = SecondsOf([&] {
                    SaveScriptWithRetry(NewScript() << savings::CollectiveJournalCall(kDate, QStringLiteral("KOL-1")), QStringLiteral("bench"));
                });
            }));
            oursJournals.push_back(journals);
            keepOutcome(QStringLiteral("ours_kolektif"));
            restore();
            double floorJournal = 0;
            floor.push_back(SecondsOf([&] {
                runAll(kFloorRows);
                // One transaction around headers, lines and totals, so that they are committed
                // together; the rows themselves were written before it.
                floorJournal = SecondsOf([&] { runAll(QStringList{QStringLiteral("START TRANSACTION")} + kFloorJournals
                                                      + QStringList{QStringLiteral("COMMIT")}); });
            }));
            floorJournals.push_back(floorJournal);
            keepOutcome(QStringLiteral("floor_kolektif"));
            // Compared inside the loop, because the next round overwrites both outcome tables.
            diff += differing(QStringLiteral("ours_kolektif"), QStringLiteral("floor_kolektif"));
        }
    }
    PrintAgainstFloor("collective file, rows and journals", "s", ours, floor);
    PrintAgainstFloor("collective file, its journals", "s", oursJournals, floorJournals);
    std::printf("collective file: %d of %d rows booked; accounts whose outcome differs from the floor's (all rounds): %d\n", booked,
                kCollective, diff);
    std::fflush(stdout);
    // diff covers all rounds, so a single differing account in any of them fails the benchmark.
    if (booked != kCollective || diff != 0)
        state.SkipWithError("the collective file's outcome differs");
}
BENCHMARK(BM_CollectiveFile)->Unit(benchmark::kSecond)->Iterations(1);

// Opens the schema, sets the login globals and the system date to the values used in batch() and
// collectiveRun(), and then generates the book. If either database step fails it returns false.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    LoginUser = QStringLiteral("bench");
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    SystemDate = kDate;
    // Messages go to stderr, so a run without a screen does not lose their text.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    return generate();
}

}  // namespace

int main(int argc, char** argv)
{
    // The sizes have to be in place before RunDbBenchmarks, which is handed prepare(): generate()
    // expands them into its SQL.
    const std::vector<int> sizes = BenchSizes(argc, argv, {20'000, 10'000});
    kCandidates = sizes.at(0);
    // With only one size given, the collective file is capped at the number of candidates: a size
    // of 5,000 gives 5,000 rows and 50,000 gives 10,000.
    kCollective = sizes.size() > 1 ? sizes[1] : std::min(kCandidates, 10'000);
    // A count of 1 passes on the program name alone, so the sizes are not taken for benchmark
    // options.
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
