// The instalment auto-debit of a day over 10k loans: the "ADB" jobs that
// "Transaksi Auto Debet Angsuran Kredit" queues, each run as the server's
// job runner runs it (its text, a call of sp_autodebet_rekening, one round
// trip per job) and as the runner books them now (a batch of 1,000 jobs at
// a time, one call), against the set-based floor: what is due and what the
// savings can give read for all loans in one statement, then the payment
// rows (310 from savings), the savings debits, both balances, the journals
// with the accounts' totals and the tab_auto_debet rows written by INSERT
// ... SELECT / UPDATE ... JOIN in one transaction. Min and median of three
// rounds, the two taking turns, the round trips of each, and whether both
// leave the same rows.
//
// Data: loans of 3,000,000 over three months disbursed a month before the
// business date, the first instalment (1,000,000 and 30,000 interest) due
// on it, each with its own savings account of 2,000,000; every tenth
// savings holds only 500,000 (nothing is taken: "Saldo tabungan tidak
// cukup") and every fiftieth loan is on the non-auto-debit list. The
// settings are the defaults (no accrued-interest share per loan).
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. The command line's numbers are the sizes (10000
// without any); BENCH_ROUNDS sets the rounds.
#include "bench/BenchDb.h"
#include "core/JobCalls.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/StoreSql.h"
#include "platform/db/SqlQuery.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

// Not const, because main appends BENCH_SCHEMA_SUFFIX to it. That has to happen before the first
// statement, since expand reads the name afresh each time and the schema is opened and dropped
// under it.
QString kSchema = QStringLiteral("zbench_autodebet");
const QDate kBusinessDate(2024, 3, 15);
// The same day as kBusinessDate, as an SQL literal with its quotes. The job texts are built from
// the QDate while reset, floor and keep use this one, so the two must change together; otherwise
// reset would leave the procedure's rows in place and keep would not see them.
const QString kDate = QStringLiteral("'2024-03-15'");
// Set by main for each size before generate. It is the {n} of the statements and also sizes the
// block of ids that floor reserves.
int g_loans = 10'000;
int g_rounds = 3;
// Round trips of the last pass of each side.
qint64 g_trips = 0;

// Fills {s} schema, {n} loans, {d} business date and {u} user. {d} and {u} bring their own quotes,
// so a statement must not put quotes around them. The LIKE '3%' patterns survive an earlier arg()
// because a percent sign followed by a quote is no place marker.
QString expand(const QString& sql)
{
    QString s = sql;
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{n}"), QString::number(g_loans))
        .replace(QStringLiteral("{d}"), kDate)
        .replace(QStringLiteral("{u}"), QuotedStr(LoginUserId));
}

void mustRun(const QString& sql)
{
    // A failed statement becomes an exception, so no pass goes on over half-written rows. main
    // catches it, prints it and still drops the schema.
    if (!RunBenchSql(expand(sql)))
        throw zdb::DbError(QStringLiteral("statement failed"));
}

QString single(const QString& sql)
{
    // Gives the first column of the first row as text, or an empty string without a row. Callers
    // compare it as text, so a count of no differences is "0", not an empty result.
    zdb::SqlQuery q(&dm_qln1->MyCon2, expand(sql));
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// The chart, the integration codes, and the loans with their savings, their
// bills and their queued jobs.
void generate()
{
    // The rows below carry fixed keys counted from 1, so a second size on the command line has to
    // start from empty tables. The chart, office and integration rows stay and are written again
    // by REPLACE.
    for (const char* table : {"nasabah", "kredit", "kretrans", "tabung", "tabtrans", "tab_non_auto_debet", "tab_auto_debet",
                              "sys_jobtodo", "transaksi_detail", "transaksi_master"})
        mustRun(QStringLiteral("DELETE FROM {s}.%1").arg(QString::fromLatin1(table)));
    // SQL expressions over seq, so the statement that uses them must select from a seq_1_to_{n}
    // table. Loan 7 is 001.K0000007 and its savings account, by the same number, 001.T0000007.
    // LPAD cuts longer numbers to seven digits, so the accounts stay distinct up to 9,999,999
    // loans.
    const QString loan = QStringLiteral("CONCAT('001.K', LPAD(seq, 7, '0'))");
    const QString savings = QStringLiteral("CONCAT('001.T', LPAD(seq, 7, '0'))");
    // Fixed ids keep the rows apart: disbursements are 200000000 + seq, bills 300000000 + 10 *
    // loan + instalment, so loan 7's second bill is 300000072. Only the first bill, 2024-02-15
    // plus one month, falls on the business date; those of April and May are not yet due. Every
    // fiftieth loan is also a tenth one, so it is both on the list and short of savings. Of 10,000
    // loans 9,000 can pay, 800 are only short and 200 are listed. ANALYZE comes last so that the
    // optimizer's statistics describe the loaded rows.
    const QStringList sql = {
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT')"),
        QStringLiteral("REPLACE INTO {s}.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k) VALUES ('2010101', 'TABUNGAN', 'D', 'K'), "
                       "('1030101', 'KREDIT', 'D', 'D'), ('4020101', 'PENDAPATAN BUNGA KREDIT', 'D', 'K')"),
        QStringLiteral("REPLACE INTO {s}.kre_integrasi (kode_integrasi, deskripsi_integrasi, flg_aktif, kode_perk_kredit, "
                       "kode_perk_bunga) VALUES ('01', 'KREDIT UMUM', 1, '1030101', '4020101')"),
        QStringLiteral("REPLACE INTO {s}.tab_integrasi (kode_integrasi, kode_perk_hutang_pokok) VALUES ('01', '2010101')"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah) SELECT LPAD(seq, 7, '0'), CONCAT('NASABAH ', seq) "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_integrasi, status, minimum, saldo_blokir, "
                       "saldo_jam_kredit, saldo_akhir) SELECT ")
            + savings + QStringLiteral(", LPAD(seq, 7, '0'), '001', '01', 1, 0, 0, 0, IF(MOD(seq, 10) = 0, 500000, 2000000) FROM "
                                       "seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, kode_kantor) "
                       "SELECT 100000000 + seq, '2024-03-01', ")
            + savings + QStringLiteral(", '100', '100', IF(MOD(seq, 10) = 0, 500000, 2000000), '001' FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, type_kredit, "
                       "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, saldo_akhir, jml_angsuran, suku_bunga, status, verifikasi, "
                       "norek_tabungan, satuan_waktu_angsuran) SELECT ")
            + loan + QStringLiteral(", LPAD(seq, 7, '0'), '001', '01', '01', '100', '2024-02-15', '2024-05-15', 3000000, 3000000, 3, "
                                    "12, 1, 1, ")
            + savings + QStringLiteral(", 'B' FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, verifikasi, "
                       "kode_kantor) SELECT 200000000 + seq, ")
            + loan + QStringLiteral(", '100', '110', '2024-02-15', 3000000, 1, '001' FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                       "bunga, verifikasi, kode_kantor) SELECT 300000000 + l.seq * 10 + m.seq, CONCAT('001.K', LPAD(l.seq, 7, '0')), "
                       "'200', '201', DATE '2024-02-15' + INTERVAL m.seq MONTH, m.seq, 1000000, 30000, 1, '001' FROM seq_1_to_{n} l "
                       "JOIN seq_1_to_3 m"),
        QStringLiteral("INSERT INTO {s}.tab_non_auto_debet (no_rekening_kredit, nasabah_id, tgl_add) SELECT ")
            + loan + QStringLiteral(", LPAD(seq, 7, '0'), '2024-03-01' FROM seq_1_to_{n} WHERE MOD(seq, 50) = 0"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.tabung, {s}.tabtrans"),
    };
    for (const QString& s : sql)
        mustRun(s);
    // The jobs as the screen queues them: their text by the screen's own
    // builder.
    QStringList jobs;
    for (int i = 1; i <= g_loans; ++i) {
        // Must give the same text as the SQL expression for the loan above: number 7 padded to
        // seven digits is 001.K0000007. The floor joins the job to its loan by this account.
        const QString account = QStringLiteral("001.K%1").arg(i, 7, 10, QLatin1Char('0'));
        // The floor takes the payment's reference out of this text, as what stands between its
        // fifth and sixth single quote. If the builder's quoted arguments change their order or
        // number, the SUBSTRING_INDEX in floor has to follow, or the references of the passes
        // differ.
        const auto call = AutoDebitJobCall(DbName, account, kBusinessDate, QStringLiteral("001"), kBusinessDate, LoginUserId);
        // A loan without a job text stops the run; leaving it out would make the passes work on
        // fewer loans than the size printed.
        if (!call)
            throw zdb::DbError(QStringLiteral("no job text for ") + account);
        // The finished call is quoted once more as a whole, so its own quotes are stored as part
        // of the text and jobs() can run the column as it stands.
        jobs << QStringLiteral("(%1, 'ADB', %2, '2024-03-15 08:00:00')").arg(QuotedStr(account), QuotedStr(*call));
    }
    for (const QString& s : loan::store::MultiRowInsert(expand(QStringLiteral("INSERT INTO {s}.sys_jobtodo (no_rekening, modul, "
                                                                              "job_todo, created) VALUES\n")),
                                                        jobs))
        mustRun(s);
}

// Everything a run writes taken back: no payment, debit, journal or result.
void reset()
{
    // The journal lines go before their headers, because the date that selects them stands on the
    // header.
    mustRun(QStringLiteral("DELETE d FROM {s}.transaksi_detail d JOIN {s}.transaksi_master m ON m.trans_id = d.master_id "
                           "WHERE m.tgl_trans = {d}"));
    mustRun(QStringLiteral("DELETE FROM {s}.transaksi_master WHERE tgl_trans = {d}"));
    // Only the payments (3xx) go. The first instalment's bill is dated the same day with code 200
    // and must stay, or the next pass would find nothing due.
    mustRun(QStringLiteral("DELETE FROM {s}.kretrans WHERE tgl_trans = {d} AND my_kode_trans LIKE '3%'"));
    // The date alone is enough here: the opening deposits are dated 2024-03-01, so the day's rows
    // are the debits of a pass.
    mustRun(QStringLiteral("DELETE FROM {s}.tabtrans WHERE tgl_trans = {d}"));
    mustRun(QStringLiteral("DELETE FROM {s}.tab_auto_debet"));
    // Opens the whole queue again. Both jobs() and floor() pick their loans by is_done = 0, so a
    // job left done would drop out of the next pass.
    mustRun(QStringLiteral("UPDATE {s}.sys_jobtodo SET is_done = 0, attempts = 0, last_error = NULL, last_execute = NULL"));
    // Each loan was generated with its balance equal to its principal, 3,000,000, and no payoff
    // date, so this restores it without a stored copy.
    mustRun(QStringLiteral("UPDATE {s}.kredit SET saldo_akhir = jml_pinjaman, tgl_lunas = NULL"));
    // The opening deposit is the one row with code 100 of each account, so its amount, 500,000 or
    // 2,000,000, is the balance to return to.
    mustRun(QStringLiteral("UPDATE {s}.tabung t JOIN {s}.tabtrans r ON r.no_rekening = t.no_rekening AND r.my_kode_trans = '100' "
                           "SET t.saldo_akhir = r.pokok"));
    // Done after the journals are deleted, so that whatever the deletion did to the totals, each
    // pass adds its own to zero. keep compares these totals too.
    mustRun(QStringLiteral("UPDATE {s}.perkiraan SET saldo_debet = 0, saldo_kredit = 0, saldo_akhir = 0"));
}

// Counts the round trips of `pass` on the main connection.
void counted(void (*pass)())
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    qint64 trips = 0;
    c.monitor = [&trips](const QString&) { ++trips; };
    pass();
    c.monitor = nullptr;
    // Handed over once the pass has returned; measure must copy it before the next pass overwrites
    // it. The statements of reset and keep are not in it, as they run outside this function.
    g_trips = trips;
}

// The runner's part: every queued job's text run as it stands, each a
// transaction of its own.
void jobs()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // Taken in queue order, the order in which floor numbers its rows as well.
    zdb::SqlQuery q(&c, expand(QStringLiteral("SELECT job_todo FROM {s}.sys_jobtodo WHERE modul = 'ADB' AND is_done = 0 ORDER BY id")));
    q.openOrThrow();
    // The first job that fails ends the pass with the server's message, since a missing payment
    // would make the comparison meaningless.
    for (q.first(); !q.eof(); q.next())
        if (!c.run(q.text(QStringLiteral("job_todo"))))
            throw zdb::DbError(zdb::errorMessage(c.lastError()));
}

// The runner's pass over the queue: the jobs a batch at a time.
void runner()
{
    // The client sends this one statement and fetches no job text; the splitting into batches
    // happens in the server.
    mustRun(QStringLiteral("CALL {s}.sp_jobtodo_jalankan(0)"));
}

// The same outcome set-based: each loan's figures in one statement (what
// the procedure reads under its locks), then the rows of all loans.
void floor()
{
    // One row per open job with its amounts and, in alasan, why nothing is taken; NULL there means
    // the loan pays. Loan 1: 1,000,000 principal and 30,000 interest due, 2,000,000 available, so
    // it pays. Loan 10 has 500,000 against 1,030,000 and gets the savings reason. The order of the
    // CASE counts, as the first match stands: loan 50 is listed and short, and gets the list's
    // reason. Principal is capped at what was disbursed less what was paid, and neither amount
    // falls below 0.
    mustRun(QStringLiteral(
        "CREATE OR REPLACE TEMPORARY TABLE {s}.floor_ad SELECT ROW_NUMBER() OVER (ORDER BY j.id) AS rn, k.no_rekening, "
        "k.norek_tabungan, k.kode_kantor, k.nasabah_id, t.kode_kantor AS kantor_tab, s.cair, s.bayar_pokok, "
        "LEAST(GREATEST(s.tagih_pokok - s.bayar_pokok, 0), GREATEST(s.cair - s.bayar_pokok, 0)) AS pokok, "
        "GREATEST(s.tagih_bunga - s.bayar_bunga, 0) AS bunga, "
        "IFNULL(b.saldo, 0) - (IFNULL(t.saldo_blokir, 0) + t.minimum + t.saldo_jam_kredit) AS bisa, "
        "IFNULL((SELECT MIN(a.angsuran_ke) FROM (SELECT x.no_rekening, x.angsuran_ke, SUM(x.pokok + x.bunga) OVER (PARTITION BY "
        "x.no_rekening ORDER BY x.angsuran_ke) AS kum FROM {s}.kretrans x WHERE x.my_kode_trans LIKE '2%' AND x.angsuran_ke > 0) a "
        "WHERE a.no_rekening = k.no_rekening AND a.kum > s.bayar_pokok + s.bayar_bunga), 1) AS angsuran_ke, "
        "{s}.kolek_dari_hari(IFNULL(DATEDIFF({d}, (SELECT MIN(a.tgl_trans) FROM (SELECT x.no_rekening, x.tgl_trans, SUM(x.pokok + "
        "x.bunga) OVER (PARTITION BY x.no_rekening ORDER BY x.angsuran_ke) AS kum FROM {s}.kretrans x WHERE x.my_kode_trans LIKE "
        "'2%' AND x.angsuran_ke > 0) a WHERE a.no_rekening = k.no_rekening AND a.tgl_trans <= {d} AND a.kum > s.dibayar)), 0)) "
        "AS kolek, "
        "CASE WHEN n.no_rekening_kredit IS NOT NULL THEN 'Terdaftar di Non AutoDebet' "
        "WHEN k.verifikasi <> 1 OR k.tgl_lunas IS NOT NULL OR k.debius <> 0 OR k.ayda <> 0 OR k.hapus_tagih <> 0 "
        "THEN 'Rekening kredit tidak aktif' WHEN t.no_rekening IS NULL OR t.status <> 1 THEN 'Rekening tabungan tidak aktif' "
        "WHEN LEAST(GREATEST(s.tagih_pokok - s.bayar_pokok, 0), GREATEST(s.cair - s.bayar_pokok, 0)) + GREATEST(s.tagih_bunga - "
        "s.bayar_bunga, 0) <= 0 THEN 'Tidak ada tagihan' WHEN IFNULL(b.saldo, 0) - (IFNULL(t.saldo_blokir, 0) + t.minimum + "
        "t.saldo_jam_kredit) < LEAST(GREATEST(s.tagih_pokok - s.bayar_pokok, 0), GREATEST(s.cair - s.bayar_pokok, 0)) + "
        "GREATEST(s.tagih_bunga - s.bayar_bunga, 0) THEN 'Saldo tabungan tidak cukup' END AS alasan, "
        "SUBSTRING_INDEX(SUBSTRING_INDEX(j.job_todo, '''', 6), '''', -1) AS referensi "
        "FROM {s}.sys_jobtodo j JOIN {s}.kredit k ON k.no_rekening = j.no_rekening "
        "LEFT JOIN {s}.tabung t ON t.no_rekening = k.norek_tabungan "
        "JOIN (SELECT no_rekening, COALESCE(SUM(IF(my_kode_trans LIKE '1%', pokok, 0)), 0) AS cair, "
        "COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= {d}, pokok, 0)), 0) AS tagih_pokok, "
        "COALESCE(SUM(IF(my_kode_trans LIKE '2%' AND angsuran_ke > 0 AND tgl_trans <= {d}, bunga, 0)), 0) AS tagih_bunga, "
        "COALESCE(SUM(IF(my_kode_trans LIKE '3%', pokok, 0)), 0) AS bayar_pokok, "
        "COALESCE(SUM(IF(my_kode_trans LIKE '3%', bunga, 0)), 0) AS bayar_bunga, "
        "COALESCE(SUM(IF(my_kode_trans LIKE '3%' AND tgl_trans <= {d}, pokok + bunga, 0)), 0) AS dibayar "
        "FROM {s}.kretrans GROUP BY no_rekening) s ON s.no_rekening = k.no_rekening "
        "LEFT JOIN (SELECT no_rekening, SUM(CASE my_kode_trans WHEN '100' THEN pokok WHEN '200' THEN -pokok ELSE 0 END) AS saldo "
        "FROM {s}.tabtrans WHERE tgl_trans <= {d} GROUP BY no_rekening) b ON b.no_rekening = k.norek_tabungan "
        "LEFT JOIN (SELECT DISTINCT no_rekening_kredit FROM {s}.tab_non_auto_debet) n ON n.no_rekening_kredit = k.no_rekening "
        "WHERE j.modul = 'ADB' AND j.is_done = 0"));
    // One number drawn from the sequence is the base of all ids of the pass, so no row has to draw
    // its own and every statement can work out the payment's id without looking it up.
    const qint64 base = single(QStringLiteral("SELECT NEXTVAL({s}.seq_next_id)")).toLongLong();
    // Eight ids per loan, counted from its row number: +0 the payment, +1 the savings debit, +2
    // the journal header, +3 to +5 its lines. +6 and +7 stay free. A further row per loan must fit
    // into these eight, or it meets the next loan's ids.
    const QString id = QStringLiteral("(%1 + 8 * f.rn)").arg(base);
    // Moves the sequence past the block, so that later ids do not fall into it. For 10,000 loans
    // the highest id used is base + 80,005 and the sequence is set to base + 80,016. This relies
    // on one job per loan, which keeps rn within g_loans.
    single(QStringLiteral("SELECT SETVAL({s}.seq_next_id, %1)").arg(base + 8 * (qint64(g_loans) + 2)));
    // The condition shared by the statements that write money. It names the alias f, so each of
    // them must call floor_ad by it.
    const QString paid = QStringLiteral("f.alasan IS NULL");
    // Everything from the payments to the result rows is committed together; the figures in
    // floor_ad were read before.
    mustRun(QStringLiteral("START TRANSACTION"));
    // pelunasan is 'Y' when this payment brings the principal left to 0. Here 3,000,000 - 0 -
    // 1,000,000 leaves 2,000,000, so the rows get 'T'.
    mustRun(QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pelunasan, "
                           "angsuran_ke, pokok, bunga, bunga_yad, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, "
                           "tob, accrual, kolek, flag, kode_kantor, posted_to_gl, tgl_transfer, jam) SELECT %1, {d}, f.no_rekening, "
                           "'300', f.referensi, IF(f.cair - f.bayar_pokok - f.pokok = 0, 'Y', 'T'), f.angsuran_ke, f.pokok, f.bunga, "
                           "0, CONCAT('Auto Debet Angsuran Kredit No Rek: ', f.no_rekening), 1, {u}, '310', f.norek_tabungan, 'O', "
                           "'T', f.kolek, 0, f.kode_kantor, 1, {d}, CURRENT_TIME() FROM {s}.floor_ad f WHERE %2")
                .arg(id, paid));
    // Takes principal and interest in one debit, 1,030,000, at the savings account's own office.
    // trans_id_source holds the payment's id, by which keep finds the loan a debit belongs to.
    mustRun(QStringLiteral("INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, kuitansi, "
                           "tob, verifikasi, userid, keterangan, kode_kantor, jam, modul_id_source, trans_id_source) SELECT %1 + 1, "
                           "{d}, f.norek_tabungan, '200', '211', f.pokok + f.bunga, f.referensi, 'O', 1, {u}, CONCAT('Angsuran Kredit "
                           "No Rek: ', f.no_rekening), f.kantor_tab, CURRENT_TIME(), 'KRE', %1 FROM {s}.floor_ad f WHERE %2")
                .arg(id, paid));
    // The same test as for pelunasan in the payment row, and the two must stay alike. With the
    // generated loans it matches none, as 2,000,000 remains.
    mustRun(QStringLiteral("UPDATE {s}.kredit k JOIN {s}.floor_ad f ON f.no_rekening = k.no_rekening SET k.tgl_lunas = {d} "
                           "WHERE %1 AND f.cair - f.bayar_pokok - f.pokok = 0")
                .arg(paid));
    // Summed from the rows rather than reduced by the payment, so it has to follow the insert of
    // the payments: 3,000,000 - 1,000,000 = 2,000,000. Bills (2xx) count as 0. It needs one
    // floor_ad row per loan, since a second one would count the loan's rows twice.
    mustRun(QStringLiteral("UPDATE {s}.kredit k JOIN (SELECT t.no_rekening, SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok "
                           "WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END) AS pokok FROM {s}.floor_ad f JOIN {s}.kretrans t "
                           "ON t.no_rekening = f.no_rekening WHERE %1 GROUP BY t.no_rekening) s ON s.no_rekening = k.no_rekening "
                           "SET k.saldo_akhir = s.pokok")
                .arg(paid));
    // The same for the savings, after their debits are in: 2,000,000 - 1,030,000 = 970,000. It
    // holds because each savings account serves one loan; two paying loans on one account would
    // double its sum.
    mustRun(QStringLiteral("UPDATE {s}.tabung b JOIN (SELECT t.no_rekening, SUM(CASE t.my_kode_trans WHEN '100' THEN t.pokok WHEN "
                           "'200' THEN -t.pokok ELSE 0 END) AS saldo FROM {s}.floor_ad f JOIN {s}.tabtrans t ON t.no_rekening = "
                           "f.norek_tabungan WHERE %1 GROUP BY t.no_rekening) s ON s.no_rekening = b.no_rekening "
                           "SET b.saldo_akhir = s.saldo")
                .arg(paid));
    // The journals: money in from the savings, principal and interest out;
    // the accounts' totals once for all lines.
    mustRun(QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                           "trans_id_source, userid, kode_kantor, waktu) SELECT %1 + 2, 'KRE', f.referensi, {d}, CONCAT('Auto Debet "
                           "Angsuran Kredit No Rek: ', f.no_rekening), 'KRE', %1, {u}, f.kode_kantor, NOW() FROM {s}.floor_ad f "
                           "WHERE %2")
                .arg(id, paid));
    // A session variable, so it holds on this connection until it is set back to NULL. It spans
    // just the insert of the lines, whose totals the UPDATE of perkiraan adds afterwards.
    mustRun(QStringLiteral("SET @zentara_saldo_per_set = 1"));
    // Three candidate lines per loan by l.seq: savings debited 1,030,000, loan credited 1,000,000,
    // interest credited 30,000, so debit equals credit. The last condition leaves out a line of
    // amount 0, such as the interest line of a loan that owes principal only. The savings line
    // carries the savings' office, the other two the loan's.
    mustRun(QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, "
                           "kode_kantor_detail) SELECT %1 + 2 + l.seq, %1 + 2, CASE l.seq WHEN 1 THEN ti.kode_perk_hutang_pokok "
                           "WHEN 2 THEN i.kode_perk_kredit ELSE i.kode_perk_bunga END, IF(l.seq = 1, f.pokok + f.bunga, 0), "
                           "CASE l.seq WHEN 1 THEN 0 WHEN 2 THEN f.pokok ELSE f.bunga END, CONCAT('Auto Debet Angsuran Kredit No "
                           "Rek: ', f.no_rekening), IF(l.seq = 1, f.kantor_tab, f.kode_kantor) FROM {s}.floor_ad f JOIN {s}.kredit k "
                           "ON k.no_rekening = f.no_rekening JOIN {s}.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi "
                           "JOIN {s}.tabung b ON b.no_rekening = f.norek_tabungan JOIN {s}.tab_integrasi ti ON ti.kode_integrasi = "
                           "b.kode_integrasi JOIN seq_1_to_3 l WHERE %2 AND CASE l.seq WHEN 1 THEN f.pokok + f.bunga WHEN 2 THEN "
                           "f.pokok ELSE f.bunga END <> 0")
                .arg(id, paid));
    mustRun(QStringLiteral("SET @zentara_saldo_per_set = NULL"));
    // saldo_akhir is set before the two totals because it adds the day's sums to their old values
    // itself. For 10,000 loans the savings account, a credit account, gets 9,000 * 1,030,000 =
    // 9,270,000,000 in debit and its balance falls by that; the interest account rises by
    // 270,000,000. All journals of the date are summed, which is right only because reset has
    // removed those of the pass before.
    mustRun(QStringLiteral("UPDATE {s}.perkiraan p JOIN (SELECT d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit FROM "
                           "{s}.transaksi_detail d JOIN {s}.transaksi_master m ON m.trans_id = d.master_id WHERE m.tgl_trans = {d} "
                           "GROUP BY d.kode_perk) s ON s.kode_perk = p.kode_perk SET p.saldo_akhir = p.saldo_awal + IF(p.d_or_k = "
                           "'D', p.saldo_debet + s.debet - p.saldo_kredit - s.kredit, p.saldo_kredit + s.kredit - p.saldo_debet - "
                           "s.debet), p.saldo_debet = p.saldo_debet + s.debet, p.saldo_kredit = p.saldo_kredit + s.kredit"));
    // Written for every job, paid or not, in queue order. An unpaid loan keeps the amounts that
    // were due, with jml_debet 0, no payment id and its reason as the text.
    mustRun(QStringLiteral("INSERT INTO {s}.tab_auto_debet (tgl_trans, no_rekening, nasabah_id, norek_tabungan, kode_kantor, "
                           "tagihan_pokok, tagihan_bunga, jml_debet, total_yang_bisa_ditarik, kretrans_id, referensi, userid, "
                           "keterangan, created) SELECT {d}, f.no_rekening, f.nasabah_id, f.norek_tabungan, f.kode_kantor, f.pokok, "
                           "f.bunga, IF(%2, f.pokok + f.bunga, 0), f.bisa, IF(%2, %1, NULL), f.referensi, {u}, IFNULL(f.alasan, "
                           "'Auto Debet'), NOW() FROM {s}.floor_ad f ORDER BY f.rn")
                .arg(id, paid));
    mustRun(QStringLiteral("COMMIT"));
}

// Per loan its payment row, its savings debit, its result row and both
// balances; per loan and account its journal lines; per account its
// totals.
void keep(const QString& table)
{
    // The suffixes keep one loan's rows apart under the primary key: /B payment, /T savings debit,
    // /R result, /J/ and the account for journal lines. A loan paid twice would repeat a key and
    // fail the statement instead of passing unnoticed. Ids and clock times differ from pass to
    // pass, so they are left out and a link to a payment is shown as the loan's number.
    mustRun(QStringLiteral(
                "CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(60) PRIMARY KEY, v TEXT) "
                "SELECT CONCAT(t.no_rekening, '/B') AS no_rekening, CONCAT_WS('|', t.tgl_trans, t.my_kode_trans, t.kuitansi, t.pelunasan, "
                "t.angsuran_ke, t.pokok, t.bunga, t.bunga_yad, t.keterangan, t.verifikasi, t.userid, t.kode_trans, "
                "t.no_rekening_tabungan, t.tob, t.accrual, t.kolek, t.flag, t.kode_kantor, t.posted_to_gl, t.tgl_transfer) AS v "
                "FROM {s}.kretrans t WHERE t.tgl_trans = {d} AND t.my_kode_trans LIKE '3%' "
                "UNION ALL SELECT CONCAT(s.no_rekening, '/T'), CONCAT_WS('|', r.tgl_trans, r.no_rekening, r.my_kode_trans, r.kode_trans, "
                "r.pokok, r.kuitansi, r.tob, r.verifikasi, r.userid, r.keterangan, r.kode_kantor, r.modul_id_source) FROM {s}.tabtrans r "
                "LEFT JOIN {s}.kretrans s ON s.kretrans_id = r.trans_id_source WHERE r.tgl_trans = {d} "
                "UNION ALL SELECT CONCAT(a.no_rekening, '/R'), CONCAT_WS('|', a.tgl_trans, a.nasabah_id, a.norek_tabungan, a.kode_kantor, "
                "a.tagihan_pokok, a.tagihan_bunga, a.jml_debet, a.total_yang_bisa_ditarik, s.no_rekening, a.referensi, a.userid, "
                "a.keterangan) FROM {s}.tab_auto_debet a LEFT JOIN {s}.kretrans s ON s.kretrans_id = a.kretrans_id "
                "UNION ALL SELECT CONCAT(s.no_rekening, '/J/', d.kode_perk), CONCAT_WS('|', m.kode_jurnal, m.no_bukti, m.tgl_trans, "
                "m.uraian, m.userid, m.kode_kantor, SUM(d.debet), SUM(d.kredit), COUNT(*), GROUP_CONCAT(DISTINCT d.keterangan), "
                "GROUP_CONCAT(DISTINCT d.kode_kantor_detail)) FROM {s}.transaksi_master m JOIN {s}.transaksi_detail d ON d.master_id = "
                "m.trans_id LEFT JOIN {s}.kretrans s ON s.kretrans_id = m.trans_id_source WHERE m.tgl_trans = {d} GROUP BY m.trans_id, "
                "d.kode_perk "
                "UNION ALL SELECT no_rekening, CONCAT_WS('|', saldo_akhir, saldo_akhir_debius, tgl_lunas) FROM {s}.kredit "
                "UNION ALL SELECT no_rekening, saldo_akhir FROM {s}.tabung "
                "UNION ALL SELECT CONCAT('GL/', kode_perk), CONCAT_WS('|', saldo_debet, saldo_kredit, saldo_akhir) FROM {s}.perkiraan "
                "WHERE kode_perk IN ('2010101', '1030101', '4020101')")
                .arg(table));
}

void measure()
{
    std::vector<double> ours, former, floors;
    qint64 oursTrips = 0, formerTrips = 0, floorTrips = 0;
    QString differences, formerDifferences;
    // On unless BENCH_FORMER is exactly "0". Running job by job costs a round trip per loan, so
    // large sizes can do without it.
    const bool withFormer = qEnvironmentVariable("BENCH_FORMER", QStringLiteral("1")) != u"0";
    for (int round = 0; round < g_rounds; ++round) {
        if (withFormer) {
            // Each pass is preceded by reset and followed by keep, both outside the time taken.
            // keep has to come before the next reset, which deletes what it records.
            reset();
            former.push_back(SecondsOf([] { counted(jobs); }));
            formerTrips = g_trips;
            keep(QStringLiteral("hasil_former"));
        }
        reset();
        ours.push_back(SecondsOf([] { counted(runner); }));
        oursTrips = g_trips;
        keep(QStringLiteral("hasil_program"));
        reset();
        floors.push_back(SecondsOf([] { counted(floor); }));
        floorTrips = g_trips;
        keep(QStringLiteral("hasil_floor"));
        // The null-safe comparison treats two NULL values as equal. The floor's rows are the
        // yardstick for both other passes, so equal results here and below mean all three agree.
        differences = single(DifferingAccountsSql(QStringLiteral("hasil_program"), QStringLiteral("hasil_floor"),
                                                  QStringLiteral("x.v <=> y.v")));
        if (withFormer)
            formerDifferences = single(DifferingAccountsSql(QStringLiteral("hasil_former"), QStringLiteral("hasil_floor"),
                                                            QStringLiteral("x.v <=> y.v")));
        // Times of passes with different results are not worth repeating, so the first difference
        // ends the rounds. The figures printed are then those of the rounds run so far.
        if (differences != u"0" || (withFormer && formerDifferences != u"0"))
            break;
    }
    PrintAgainstFloor(qPrintable(QStringLiteral("Auto debet angsuran (ADB) batches, %1 loans").arg(g_loans)), "s", ours, floors);
    if (withFormer) {
        PrintAgainstFloor(qPrintable(QStringLiteral("Auto debet angsuran (ADB) job by job, %1 loans").arg(g_loans)), "s", former,
                          floors);
        std::printf("  job by job against the floor: differing %s (%s)\n", qPrintable(formerDifferences),
                    formerDifferences == u"0" ? "equal" : "NOT EQUAL");
    }
    std::printf("  round trips: runner %lld, job by job %lld, floor %lld\n", static_cast<long long>(oursTrips),
                static_cast<long long>(formerTrips), static_cast<long long>(floorTrips));
    // Reads the result table as the last pass, the floor, left it. With 10,000 loans that is 9000
    // debited and 1000 not, followed by the two reasons; GROUP_CONCAT skips the NULL that IF gives
    // for the paid ones.
    std::printf("  %s; differing: %s (%s)\n",
                qPrintable(single(QStringLiteral("SELECT CONCAT(SUM(jml_debet > 0), ' debited, ', SUM(jml_debet = 0), ' not ("
                                                 "', GROUP_CONCAT(DISTINCT IF(jml_debet = 0, keterangan, NULL) SEPARATOR ', '), ')') "
                                                 "FROM {s}.tab_auto_debet"))),
                qPrintable(differences), differences == u"0" ? "equal" : "NOT EQUAL");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Messages go to stderr, as there is no window to show them in, and whoever raised one gets
    // false as the answer.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    // Lets two runs share one server, each in its own schema. Unset, it adds nothing.
    kSchema += qEnvironmentVariable("BENCH_SCHEMA_SUFFIX");
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server\n");
        // Without a server the benchmark counts as skipped, so it ends with 0 rather than an
        // error.
        return 0;
    }
    SystemDate = kBusinessDate;
    // Has to be set before generate: it goes into the job texts and, as {u}, into the floor's
    // rows, and keep compares the user of both.
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    // Unset, zero or not a number gives 0 here, and the three rounds stay.
    if (const int r = qEnvironmentVariableIntValue("BENCH_ROUNDS"); r > 0)
        g_rounds = r;
    try {
        for (int n : BenchSizes(argc, argv, {10'000})) {
            // First in the loop, since generate, floor and the printed titles all take the size
            // from it.
            g_loans = n;
            generate();
            measure();
        }
    } catch (const zdb::DbError& e) {
        // An error ends the remaining sizes as well, but control still reaches the drop of the
        // schema below.
        std::fprintf(stderr, "%s\n", e.what());
    }
    DropBenchSchema(kSchema);
    return 0;
}
