// The month-end runs of 10k borrowings received of one branch (two offices,
// drawdowns over January, twelve monthly bills each with interest and cost
// portions, deferred costs to amortise; every 10th of a quality other than
// "L", every 25th matured in the run's month, every 40th repaid, every 7th
// with less administration cost left than its portion): the program's
// path as the two screens save it (interbank/BorrowingMonthEndStore: the
// accrual computation read and its script, the accrual posting script, the
// amortisation read and its script, each run by a SaveAction) against the
// floor: the same figures computed by set-based statements alone, then the
// same rows, balances and journals written by INSERT ... SELECT and
// UPDATE ... JOIN (the journal lines' triggers run for both). Per run a
// line of min and median of three rounds, the two taking turns from an
// open month, and whether the rows, balances, journals and account totals
// of both are equal. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD
// (scripts/lib.sh start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/WuxosoftVAR.h"
#include "interbank/BorrowingMonthEndStore.h"
#include "platform/db/SqlQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

// Created and dropped by this program, and truncated at the start of each size. It must not be the
// name of a schema whose rows are to be kept.
const QString kSchema = QStringLiteral("zbench_abpmonthend");
const QString kBranch = QStringLiteral("001");
// The floor's statements carry these dates as literals ('2024-03-31', '2024-04-01', '2024-04-30',
// and 31 as the number of days), and generate places the maturities and repayments in March.
// Moving one of the constants means changing those texts as well, or the two outcomes will differ.
const QDate kBusinessDate(2024, 3, 31);  // also the accrual date, the posting date and the amortisation date
const QDate kNextStart(2024, 4, 1);
const QDate kNextEnd(2024, 4, 30);
// Not a constant: measureSize sets it for each size, and expand reads it at the moment a statement
// is run. Account numbers pad the sequence to six digits, and LPAD cuts longer numbers, so a size
// must stay at or below 999,999 for the numbers to be unique.
int kBorrowings = 10'000;

QString expand(const QString& sql)
{
    // replace() changes the string in place, so the work is done on a copy. {s} and {n} are used
    // beside Qt's %1 so that arg() can fill its own places first and leave these for here.
    QString s = sql;
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(kBorrowings));
}

// Reports failure by its result, which generate uses to give up quietly on one size. mustRun below
// throws instead, for steps inside a measurement.
bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

// A failed statement in a measured step must not pass as a short time. The exception leaves
// measure and is caught in main, which ends the remaining sizes as well.
void mustRun(const QString& sql)
{
    if (!run(sql))
        throw zdb::DbError(QStringLiteral("statement failed"));
}

// Gives the first column of the first row as text, or an empty string when the query has no row. A
// query that cannot be opened throws.
QString single(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, expand(sql));
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// The name is already complete, with no {s} left in it, because it also goes into the program's
// scripts, which do not pass through expand.
QString workTable() { return kSchema + QStringLiteral(".w_accrual"); }

// The chart, the integration code, the offices and the borrowings with
// their drawdown, bills, repayments and deferred costs.
bool generate()
{
    QElapsedTimer t;
    t.start();
    // Borrowing 4 starts on 5 January 2024 with 1,200,000 x 5 = 6,000,000 and a monthly interest
    // of 12,345.67 + 997 x 4 = 16,333.67. Its row ids are 100 x 4 for the drawdown and 401 to 412
    // for the bills; a repayment would take + 50. The number is read back from position 8 of
    // no_rekening, just after '001.59.', so a change to that prefix's length breaks the ids and
    // the every-7th and every-40th rules. Tables are emptied first because each size generates
    // into the same schema.
    const QStringList sql = {
        QStringLiteral("TRUNCATE {s}.abp"), QStringLiteral("TRUNCATE {s}.abptrans"), QStringLiteral("TRUNCATE {s}.abp_amortisasi"),
        QStringLiteral("DELETE FROM {s}.abp_integrasi"), QStringLiteral("DELETE FROM {s}.abp_proses_kunci"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS'), ('010', '010', 'CABANG')"),
        QStringLiteral("DELETE FROM {s}.perkiraan WHERE kode_perk IN ('2100101', '2200101', '1700101', '1700102', '1700103', "
                       "'5020101', '5030101', '5030102', '5030103')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                       "('2100101', 'PINJAMAN BANK LAIN', '210', 2, 'D', 'K'), ('2200101', 'BUNGA MASIH HARUS DIBAYAR ABP', '2', 2, 'D', 'K'), "
                       "('1700101', 'PROVISI DITANGGUHKAN', '1', 2, 'D', 'D'), ('1700102', 'ADM DITANGGUHKAN', '1', 2, 'D', 'D'), "
                       "('1700103', 'BIAYA TRANSAKSI DITANGGUHKAN', '1', 2, 'D', 'D'), ('5020101', 'BIAYA BUNGA ABP', '501', 2, 'D', 'D'), "
                       "('5030101', 'BIAYA PROVISI', '501', 2, 'D', 'D'), ('5030102', 'BIAYA ADM', '501', 2, 'D', 'D'), "
                       "('5030103', 'BIAYA TRANSAKSI', '501', 2, 'D', 'D')"),
        QStringLiteral("INSERT INTO {s}.abp_integrasi (kode_integrasi, deskripsi_integrasi, perk_pokok, perk_provisi, perk_administrasi, "
                       "perk_biaya_trans, perk_biaya_bunga, perk_bunga_yad, perk_provisi_biaya, perk_adm_biaya, perk_biaya_trans_biaya) "
                       "VALUES ('59', 'PINJAMAN BANK LAIN', '2100101', '1700101', '1700102', '1700103', '5020101', '2200101', '5030101', "
                       "'5030102', '5030103')"),
        QStringLiteral("INSERT INTO {s}.abp (no_rekening, no_rekening_bank, nama_bank, kode_kantor, kode_integrasi, kode_perk, tgl_mulai, "
                       "jkw, tgl_jt, kualitas, suku_bunga, jml_pinjaman, verifikasi, status, sandi_bank) SELECT "
                       "CONCAT('001.59.', LPAD(seq, 6, '0')), CONCAT('77', seq), CONCAT('BANK ', seq), IF(MOD(seq, 3) = 0, '002', '001'), "
                       "'59', '2100101', x.mulai, 12, x.mulai + INTERVAL 12 MONTH, IF(MOD(seq, 10) = 7, '2', '1'), 12, "
                       "1200000 * (1 + MOD(seq, 20)), 1, 1, '0123' FROM (SELECT seq, IF(MOD(seq, 25) = 0, DATE '2023-03-01' + "
                       "INTERVAL MOD(seq, 20) DAY, DATE '2024-01-01' + INTERVAL MOD(seq, 31) DAY) AS mulai FROM seq_1_to_{n}) x"),
        QStringLiteral("INSERT INTO {s}.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, batch_id, kre_pokok, "
                       "verifikasi, kode_kantor) SELECT 100 * CAST(SUBSTRING(no_rekening, 8) AS UNSIGNED), tgl_mulai, no_rekening, '100', "
                       "'101', 1, jml_pinjaman, '1', kode_kantor FROM {s}.abp"),
        QStringLiteral("INSERT INTO {s}.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, batch_id, angsuran_ke, "
                       "kre_pokok, kre_bunga, kre_provisi, kre_adm, kre_biaya_trans, verifikasi, kode_kantor) SELECT "
                       "100 * CAST(SUBSTRING(a.no_rekening, 8) AS UNSIGNED) + k.seq, a.tgl_mulai + INTERVAL k.seq MONTH, a.no_rekening, "
                       "'200', '200', 1, k.seq, a.jml_pinjaman / 12, 12345.67 + 997 * MOD(CAST(SUBSTRING(a.no_rekening, 8) AS UNSIGNED), 1013), "
                       "1000, 500, 250, '1', a.kode_kantor FROM {s}.abp a JOIN seq_1_to_12 k"),
        QStringLiteral("INSERT INTO {s}.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, batch_id, kre_pokok, "
                       "verifikasi, kode_kantor) SELECT 100 * CAST(SUBSTRING(no_rekening, 8) AS UNSIGNED) + 50, '2024-03-05', no_rekening, "
                       "'300', '300', 1, jml_pinjaman, '0', kode_kantor FROM {s}.abp WHERE MOD(CAST(SUBSTRING(no_rekening, 8) AS UNSIGNED), 40) = 0"),
        QStringLiteral("INSERT INTO {s}.abp_amortisasi (tgl_trans, my_kode_trans, modul_id_source, no_rekening, batch_id, provisi, "
                       "administrasi, biaya_trans, kode_kantor) SELECT tgl_mulai, '100', 'ABP', no_rekening, 1, 12000, "
                       "IF(MOD(CAST(SUBSTRING(no_rekening, 8) AS UNSIGNED), 7) = 0, 300, 6000), 3000, kode_kantor FROM {s}.abp "
                       "ORDER BY no_rekening"),
        // The program draws its ids from the sequence: past the rows above.
        QStringLiteral("SELECT SETVAL({s}.seq_next_id, 2000000000)"),
        QStringLiteral("ANALYZE TABLE {s}.abp, {s}.abptrans, {s}.abp_amortisasi"),
        QStringLiteral("CREATE OR REPLACE TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
            .arg(workTable(), interbank::AccrualWorkTableColumns()),
    };
    // Stops at the first statement that fails, since the later ones build on the rows of the
    // earlier ones.
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d borrowings in %.1f s\n", kBorrowings, double(t.elapsed()) / 1000.0);
    return true;
}

// An open month again: no accrual or amortisation rows, no journals, the
// accrual fields and the account totals back to zero.
void resetRun()
{
    // TRUNCATE fires no delete triggers, so emptying the journals leaves the account totals as
    // they were and the UPDATE of perkiraan has to set them back. Code '200' means different rows
    // in the two tables: in abp_amortisasi it is a month's amortisation and is deleted, in
    // abptrans it is a bill and must stay. The '100' rows, drawdowns and deferred costs, stay in
    // both.
    const QStringList sql = {
        QStringLiteral("TRUNCATE {s}.transaksi_detail"), QStringLiteral("TRUNCATE {s}.transaksi_master"),
        QStringLiteral("DELETE FROM {s}.abptrans WHERE my_kode_trans = '400'"),
        QStringLiteral("DELETE FROM {s}.abp_amortisasi WHERE my_kode_trans = '200'"),
        QStringLiteral("DELETE FROM {s}.abp_proses_kunci"),
        QStringLiteral("UPDATE {s}.abp SET bunga_byad_saldo = 0, bunga_byad_anggaran = 0"),
        QStringLiteral("UPDATE {s}.perkiraan SET saldo_debet = 0, saldo_kredit = 0, saldo_akhir = saldo_awal"),
        QStringLiteral("DELETE FROM %1").arg(workTable()),
    };
    // Throws on failure: a round started from a half-cleared month would compare leftovers of the
    // round before.
    for (const QString& s : sql)
        mustRun(s);
}

// ---- the program's path ----

SaveOptions benchOptions()
{
    SaveOptions o;
    o.errorFirst = true;
    return o;
}

// Any outcome but Saved ends the run. Otherwise a save that was refused or broken off would be
// timed as if it had done its work.
void saveOrThrow(const QStringList& script)
{
    SaveAction save(QStringLiteral("bench"));
    if (save.run(script, benchOptions()) != SaveOutcome::Saved)
        throw zdb::DbError(QStringLiteral("the program's save failed"));
}

// The measured functions take and return nothing, so that measure can call either side through the
// same pointer type. The row counts therefore reach measureSize through these two, which hold the
// values of the last round.
int g_accrualRows = 0, g_amortisationRows = 0;

// Works in three steps: the rows are read and computed, saved to the work table by the first
// script, then posted by the second. The posting is given only the table's name and not the rows,
// so the computation has to be saved before it.
void programAccrual()
{
    QElapsedTimer t;
    t.start();
    const QVector<interbank::AccrualRow> rows = interbank::ComputeAccrual(kBranch, kBusinessDate, kNextStart, kNextEnd, kBusinessDate);
    g_accrualRows = int(rows.size());
    // Both marks count from the same start, so the time of a step is the difference between two of
    // them: computed - read for the first script, the final elapsed time minus computed for the
    // posting.
    const qint64 read = t.elapsed();
    saveOrThrow(interbank::AccrualComputationScript(kBranch, kBusinessDate, workTable(), rows));
    const qint64 computed = t.elapsed();
    // These values end up in rows that are compared with the floor's, so the floor writes the same
    // ones: receipt 'BENCH', verification '1', the same user and the same date.
    interbank::AccrualPosting p;
    p.cabang = kBranch;
    p.workTable = workTable();
    p.kuitansi = QStringLiteral("BENCH");
    p.verifikasi = QStringLiteral("1");
    p.userid = LoginUserId;
    // The floor numbers its rows by no_rekening DESC too, so both sides write their journals in
    // the same order.
    p.order = QStringLiteral("no_rekening DESC");
    p.tgl = kBusinessDate;
    p.businessDate = kBusinessDate;
    // Every generated borrowing has code 59. The floor also admits 50 and 55, which makes no
    // difference as long as generate creates no such rows.
    p.integrationCodes = {QStringLiteral("59")};
    saveOrThrow(interbank::AccrualPostingScript(p));
    std::fprintf(stderr, "  accrual: read %lld ms, computation %lld ms, posting %lld ms\n", read, computed - read, t.elapsed() - computed);
}

// One read and one script: the rows are passed straight to the script, with no work table between
// them as in the accrual.
void programAmortisation()
{
    QElapsedTimer t;
    t.start();
    // Taken from the state resetRun leaves, where no amortisation has been written yet, so the
    // full deferred costs still remain.
    const QVector<interbank::AmortisationRow> rows = interbank::ReadAmortisation(kBranch, kBusinessDate);
    g_amortisationRows = int(rows.size());
    const qint64 read = t.elapsed();
    saveOrThrow(interbank::AmortisationRunScript(kBranch, kBusinessDate, rows, LoginUserId));
    std::fprintf(stderr, "  amortisation: read %lld ms, run %lld ms\n", read, t.elapsed() - read);
}

// ---- the floor ----

const QString kOffices = QStringLiteral("(SELECT kode_kantor FROM {s}.app_kode_kantor WHERE kode_cabang = '001')");

// Accrual: principal at the month end, the next month's first bill's
// interest, A spread over the days from the instalment day (four places,
// then two, half up); rows only for quality "L", principal left and A > 0.
void floorAccrual()
{
    const QStringList sql = {
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_accrual (no_rekening VARCHAR(25) PRIMARY KEY, a DECIMAL(20,2)) "
                       "SELECT x.no_rekening, ROUND(ROUND(x.bunga * (31 - LEAST(DAY(x.tgl_mulai), 31) + 1) / 31, 4), 2) AS a FROM "
                       "(SELECT a.no_rekening, a.tgl_mulai, a.kualitas, (SELECT b.kre_bunga FROM {s}.abptrans b WHERE b.no_rekening = "
                       "a.no_rekening AND b.my_kode_trans = '200' AND b.tgl_trans BETWEEN '2024-04-01' AND '2024-04-30' ORDER BY "
                       "b.tgl_trans, b.abptrans_id LIMIT 1) AS bunga, p.pokok FROM {s}.abp a JOIN (SELECT no_rekening, SUM(CASE "
                       "FLOOR(my_kode_trans / 100) WHEN 1 THEN kre_pokok WHEN 3 THEN -kre_pokok ELSE 0 END) AS pokok FROM {s}.abptrans "
                       "WHERE tgl_trans <= '2024-03-31' GROUP BY no_rekening) p ON p.no_rekening = a.no_rekening WHERE a.verifikasi = 1 "
                       "AND a.kode_integrasi IN ('50','55','59') AND a.tgl_jt > '2024-03-31' AND a.kode_kantor IN ")
            + kOffices
            + QStringLiteral(") x WHERE x.pokok > 0 AND COALESCE(NULLIF(TRIM(x.kualitas), ''), '1') = '1' "
                             "HAVING a > 0"),
        QStringLiteral("UPDATE {s}.abp a LEFT JOIN {s}.ref_accrual r ON r.no_rekening = a.no_rekening SET a.bunga_byad_saldo = "
                       "COALESCE(r.a, 0), a.bunga_byad_anggaran = 0 WHERE a.verifikasi = 1 AND a.kode_integrasi IN ('50','55','59') "
                       "AND a.kode_kantor IN ")
            + kOffices,
        QStringLiteral("INSERT INTO {s}.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, kre_bunga, keterangan, "
                       "verifikasi, userid, kode_trans, tob, bunga_bmhd, kode_kantor) SELECT 700000000 + ROW_NUMBER() OVER (ORDER BY "
                       "r.no_rekening DESC), '2024-03-31', r.no_rekening, '400', 'BENCH', r.a, CONCAT('Anggaran Accrual ABP Pinjaman No "
                       "Rek : ', r.no_rekening, ' a.n:', a.nama_bank), '1', '%1', '', 'O', 0, a.kode_kantor FROM {s}.ref_accrual r "
                       "JOIN {s}.abp a ON a.no_rekening = r.no_rekening")
            .arg(LoginUserId),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                       "trans_id_source, userid, kode_kantor, waktu) SELECT t.abptrans_id + 50000000, 'AAC', '', t.tgl_trans, "
                       "t.keterangan, 'ABP', CAST(t.abptrans_id AS CHAR), t.userid, t.kode_kantor, NOW() FROM {s}.abptrans t "
                       "WHERE t.abptrans_id > 700000000 AND t.my_kode_trans = '400'"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail) "
                       "SELECT 2 * (t.abptrans_id + 50000000) + x.urut, t.abptrans_id + 50000000, IF(x.urut = 0, i.perk_biaya_bunga, "
                       "i.perk_bunga_yad), IF(x.urut = 0, t.kre_bunga, 0), IF(x.urut = 0, 0, t.kre_bunga), t.keterangan, t.kode_kantor "
                       "FROM {s}.abptrans t JOIN {s}.abp a ON a.no_rekening = t.no_rekening JOIN {s}.abp_integrasi i ON "
                       "i.kode_integrasi = a.kode_integrasi JOIN (SELECT 0 AS urut UNION ALL SELECT 1) x "
                       "WHERE t.abptrans_id > 700000000 AND t.my_kode_trans = '400' ORDER BY t.abptrans_id, x.urut"),
    };
    // Run strictly in list order: journals are read from the accrual rows just inserted, and their
    // lines use the same id + 50000000 as the headers.
    for (const QString& s : sql)
        mustRun(s);
}

// Amortisation: per batch what remains of each cost, the month's portions
// of its bills, all that remains when matured or repaid; rows where any
// amount is above zero.
void floorAmortisation()
{
    // Builds the SQL for one cost. Nothing is taken when nothing remains; when x.habis is true all
    // that remains is taken; otherwise the month's portion, but no more than remains. With a
    // portion of 500, a remainder of 6,000 gives 500, a remainder of 300 gives 300, and a matured
    // borrowing with 6,000 left gives 6,000. GREATEST keeps a negative portion from giving a
    // negative amount.
    const auto one = [](const char* rem, const char* portion) {
        return QStringLiteral("IF(%1 <= 0, 0, GREATEST(IF(x.habis, %1, LEAST(%2, %1)), 0))")
            .arg(QString::fromLatin1(rem), QString::fromLatin1(portion));
    };
    // Borrowing 4 gives 1,000, 500 and 250. Borrowing 25 matured on 6 March and borrowing 40 was
    // repaid on 5 March, so both give up their whole remainder, 12,000, 6,000 and 3,000. A
    // maturity on 31 March itself does not count as matured here, while the accrual already leaves
    // such a borrowing out. Deferred costs are summed with '100' rows as plus and the others as
    // minus, so ref_amor has to be built before the month's own '200' rows are inserted.
    const QStringList sql = {
        QStringLiteral("CREATE OR REPLACE TABLE {s}.ref_amor (no_rekening VARCHAR(25), batch_id INT, kode_kantor VARCHAR(10), "
                       "provisi DECIMAL(20,2), administrasi DECIMAL(20,2), biaya_trans DECIMAL(20,2), PRIMARY KEY (no_rekening, batch_id)) "
                       "SELECT * FROM (SELECT x.no_rekening, x.batch_id, x.kode_kantor, ")
            + one("x.rp", "x.pp") + QStringLiteral(" AS provisi, ") + one("x.ra", "x.pa") + QStringLiteral(" AS administrasi, ")
            + one("x.rb", "x.pb")
            + QStringLiteral(" AS biaya_trans FROM (SELECT m.no_rekening, m.batch_id, a.kode_kantor, "
                             "(a.tgl_jt IS NULL OR a.tgl_jt < '2024-03-31' OR COALESCE(b.pokok, 0) <= 0) AS habis, m.rp, m.ra, m.rb, "
                             "COALESCE(p.pp, 0) AS pp, COALESCE(p.pa, 0) AS pa, COALESCE(p.pb, 0) AS pb FROM (SELECT no_rekening, batch_id, "
                             "SUM(IF(my_kode_trans = '100', 1, -1) * provisi) AS rp, SUM(IF(my_kode_trans = '100', 1, -1) * administrasi) "
                             "AS ra, SUM(IF(my_kode_trans = '100', 1, -1) * biaya_trans) AS rb FROM {s}.abp_amortisasi WHERE tgl_trans <= "
                             "'2024-03-31' GROUP BY no_rekening, batch_id) m JOIN {s}.abp a ON a.no_rekening = m.no_rekening "
                             "LEFT JOIN (SELECT no_rekening, batch_id, SUM(kre_provisi) AS pp, SUM(kre_adm) AS pa, SUM(kre_biaya_trans) AS pb "
                             "FROM {s}.abptrans WHERE my_kode_trans = '200' AND tgl_trans BETWEEN '2024-03-01' AND '2024-03-31' "
                             "GROUP BY no_rekening, batch_id) p ON p.no_rekening = m.no_rekening AND p.batch_id = m.batch_id "
                             "LEFT JOIN (SELECT no_rekening, SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN kre_pokok WHEN 3 THEN "
                             "-kre_pokok ELSE 0 END) AS pokok FROM {s}.abptrans WHERE tgl_trans <= '2024-03-31' GROUP BY no_rekening) b "
                             "ON b.no_rekening = m.no_rekening WHERE a.kode_kantor IN ")
            + kOffices + QStringLiteral(") x) y WHERE y.provisi > 0 OR y.administrasi > 0 OR y.biaya_trans > 0"),
        QStringLiteral("INSERT INTO {s}.abp_amortisasi (tgl_trans, no_bukti, my_kode_trans, modul_id_source, trans_id_source, "
                       "no_rekening, batch_id, angsuran_ke, provisi, administrasi, biaya_trans, kode_kantor, create_date, create_by) "
                       "SELECT '2024-03-31', '', '200', '', NULL, no_rekening, batch_id, 0, provisi, administrasi, biaya_trans, "
                       "kode_kantor, NOW(), '%1' FROM {s}.ref_amor ORDER BY no_rekening, batch_id")
            .arg(LoginUserId),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                       "trans_id_source, userid, kode_kantor, waktu) SELECT 800000000 + m.id, 'AMR', '', m.tgl_trans, "
                       "CONCAT('Amortisasi Provisi, Adm dan Biaya ABP Pinjaman No Rek : ', m.no_rekening, ' Batch ', m.batch_id), "
                       "'ABP', CAST(m.id AS CHAR), m.create_by, m.kode_kantor, NOW() FROM {s}.abp_amortisasi m "
                       "WHERE m.my_kode_trans = '200' AND m.tgl_trans = '2024-03-31'"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, kode_kantor_detail) "
                       "SELECT 10 * (800000000 + m.id) + x.urut, 800000000 + m.id, ELT(x.urut, i.perk_provisi_biaya, i.perk_adm_biaya, "
                       "i.perk_biaya_trans_biaya, i.perk_provisi, i.perk_administrasi, i.perk_biaya_trans), "
                       "IF(x.urut <= 3, ELT(x.urut, m.provisi, m.administrasi, m.biaya_trans), 0), "
                       "IF(x.urut > 3, ELT(x.urut - 3, m.provisi, m.administrasi, m.biaya_trans), 0), "
                       "CONCAT('Amortisasi Provisi, Adm dan Biaya ABP Pinjaman No Rek : ', m.no_rekening, ' Batch ', m.batch_id), "
                       "m.kode_kantor FROM {s}.abp_amortisasi m JOIN {s}.abp a ON a.no_rekening = m.no_rekening "
                       "JOIN {s}.abp_integrasi i ON i.kode_integrasi = a.kode_integrasi JOIN (SELECT seq AS urut FROM seq_1_to_6) x "
                       "WHERE m.my_kode_trans = '200' AND m.tgl_trans = '2024-03-31' "
                       "AND ELT(IF(x.urut > 3, x.urut - 3, x.urut), m.provisi, m.administrasi, m.biaya_trans) <> 0 "
                       "ORDER BY m.id, x.urut"),
    };
    // The order carries data here too: the journals are built from the inserted rows' own ids.
    // Each journal has ten line ids to itself, 1 to 3 for the debits to expense and 4 to 6 for the
    // credits to the deferred accounts, and a zero amount gets no line.
    for (const QString& s : sql)
        mustRun(s);
}

// ---- outcomes ----

const QString kJournals = QStringLiteral(
    "SELECT m.trans_id_source, m.kode_jurnal, m.no_bukti, m.tgl_trans, m.uraian, m.userid, m.kode_kantor, SUM(l.debet) AS debet, "
    "SUM(l.kredit) AS kredit, GROUP_CONCAT(CONCAT(l.kode_perk, ' ', l.debet, ' ', l.kredit, ' ', l.kode_kantor_detail, ' ', "
    "l.keterangan) ORDER BY l.trans_id SEPARATOR '|') AS baris FROM {s}.transaksi_master m JOIN {s}.transaksi_detail l "
    "ON l.master_id = m.trans_id WHERE m.modul_id_source = 'ABP' AND m.kode_jurnal = '%1' GROUP BY m.trans_id");

// Per borrowing of the branch: its accrual fields, its accrual row and the
// row's journal.
void keepAccrual(const QString& table)
{
    // The LEFT JOINs keep borrowings without an accrual row, with NULLs, so a row written by only
    // one side shows up as a difference. The ids are left out of the table because the two sides
    // number their rows differently; they serve only to join a row to its journal. arg() with two
    // texts fills both places in one pass, and the {s} inside the journal query is expanded later
    // by mustRun.
    mustRun(QStringLiteral("CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(25) PRIMARY KEY) SELECT a.no_rekening, "
                           "a.bunga_byad_saldo AS bs, a.bunga_byad_anggaran AS ba, t.tgl_trans AS tgl, t.kre_bunga, t.bunga_bmhd, "
                           "t.keterangan, t.kuitansi, t.verifikasi, t.userid, t.tob, t.kode_kantor, j.kode_jurnal, j.no_bukti, "
                           "j.tgl_trans AS jtgl, j.uraian, j.userid AS juser, j.kode_kantor AS jkantor, j.debet, j.kredit, j.baris "
                           "FROM {s}.abp a LEFT JOIN {s}.abptrans t ON t.no_rekening = a.no_rekening AND t.my_kode_trans = '400' "
                           "LEFT JOIN (%2) j ON j.trans_id_source = CAST(t.abptrans_id AS CHAR)")
                .arg(table, kJournals.arg(QStringLiteral("AAC"))));
}

void keepAmortisation(const QString& table)
{
    // The key joins account and batch ('001.59.000004/1'), because costs are kept per batch, while
    // the column keeps the name no_rekening that the accrual's table uses. Only written
    // amortisation rows are kept here, so a batch with nothing to amortise has no row at all.
    mustRun(QStringLiteral("CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(40) PRIMARY KEY) SELECT CONCAT(m.no_rekening, '/', "
                           "m.batch_id) AS no_rekening, m.tgl_trans AS tgl, m.no_bukti AS bukti, m.modul_id_source AS modul, "
                           "m.trans_id_source AS src, m.angsuran_ke, m.provisi, m.administrasi, m.biaya_trans, m.kode_kantor, "
                           "m.create_by, j.kode_jurnal, j.no_bukti, j.tgl_trans AS jtgl, j.uraian, j.userid AS juser, "
                           "j.kode_kantor AS jkantor, j.debet, j.kredit, j.baris FROM {s}.abp_amortisasi m LEFT JOIN (%2) j "
                           "ON j.trans_id_source = CAST(m.id AS CHAR) WHERE m.my_kode_trans = '200'")
                .arg(table, kJournals.arg(QStringLiteral("AMR"))));
}

QString accountTotals()
{
    // One text for all accounts that moved, ordered by code so that two texts can be compared
    // directly. It catches what the journals alone would not show: totals that the triggers or the
    // program left different. It is empty when no account has moved.
    return single(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(kode_perk, ' ', saldo_debet, ' ', saldo_kredit, ' ', saldo_akhir) "
                                 "ORDER BY kode_perk SEPARATOR ', ') FROM {s}.perkiraan WHERE saldo_debet <> 0 OR saldo_kredit <> 0"));
}

QString differing(const QString& a, const QString& b, const QStringList& columns)
{
    // <=> counts two NULLs as equal and a NULL against a value as different. With a plain = a
    // borrowing without an accrual row on either side would never compare as equal.
    QStringList same;
    for (const QString& c : columns)
        same << QStringLiteral("x.%1 <=> y.%1").arg(c);
    // The conditions name the two tables x and y, so they depend on DifferingAccountsSql using
    // those aliases.
    return single(DifferingAccountsSql(a, b, same.join(QStringLiteral(" AND "))));
}

struct Measured {
    std::vector<double> ours, floor;
    QString differences, totalsOurs, totalsFloor;
    // differences is the count as text, so an empty answer is not taken for equality. The account
    // totals are tested apart from it, since equal rows do not prove that the accounts were
    // updated alike.
    bool equal() const { return differences == u"0" && totalsOurs == totalsFloor; }
};

// Three rounds of one run: the program's path, then the floor, each from
// an open month; both outcomes kept and compared after every round.
Measured measure(void (*program)(), void (*floor)(), void (*keep)(const QString&), const QStringList& columns)
{
    // Only the two SecondsOf calls are timed. The resets, the copies of the outcome and the
    // comparison lie outside the clock.
    Measured m;
    for (int round = 0; round < 3; ++round) {
        resetRun();
        m.ours.push_back(SecondsOf(program));
        // The outcome has to be copied now, because the resetRun before the floor deletes the rows
        // and journals it is read from. The same holds for the account totals on the next line.
        keep(QStringLiteral("hasil_program"));
        m.totalsOurs = accountTotals();
        resetRun();
        m.floor.push_back(SecondsOf(floor));
        keep(QStringLiteral("hasil_floor"));
        m.totalsFloor = accountTotals();
        // Overwritten in each round. Since the loop ends at the first unequal round, the last
        // value kept is the one that failed, or 0 after three good rounds.
        m.differences = differing(QStringLiteral("hasil_program"), QStringLiteral("hasil_floor"), columns);
        // Timings of two sides that do different work say nothing, so the loop stops here and the
        // report then rests on fewer than three rounds.
        if (!m.equal())
            break;
    }
    return m;
}

void report(const char* what, const Measured& m, const QString& counts)
{
    // Kept in a variable so that the text qPrintable points to is built once under a name and
    // outlives the call below.
    const QString label = QStringLiteral("%1, %2 borrowings").arg(QString::fromLatin1(what)).arg(kBorrowings);
    PrintAgainstFloor(qPrintable(label), "s", m.ours, m.floor);
    std::printf("  %s; rows differing: %s, account totals %s (%s)\n", qPrintable(counts), qPrintable(m.differences),
                m.totalsOurs == m.totalsFloor ? "equal" : "differ", m.equal() ? "equal" : "NOT EQUAL");
    // The full texts are long, so they are printed only when they differ, one below the other to
    // be compared by eye.
    if (m.totalsOurs != m.totalsFloor)
        std::printf("    program: %s\n    floor:   %s\n", qPrintable(m.totalsOurs), qPrintable(m.totalsFloor));
    std::fflush(stdout);
}

void measureSize(int borrowings)
{
    // Has to come before generate, whose {n} and work depend on it.
    kBorrowings = borrowings;
    // A size that could not be generated is skipped without a report, and the next size is still
    // tried.
    if (!generate())
        return;
    // These names must match the column aliases in keepAccrual; a column left out here is kept but
    // not compared. no_rekening is missing on purpose, as it is the key the two tables are matched
    // on.
    const Measured accrual = measure(programAccrual, floorAccrual, keepAccrual,
                                     {QStringLiteral("bs"), QStringLiteral("ba"), QStringLiteral("tgl"), QStringLiteral("kre_bunga"),
                                      QStringLiteral("bunga_bmhd"), QStringLiteral("keterangan"), QStringLiteral("kuitansi"),
                                      QStringLiteral("verifikasi"), QStringLiteral("userid"), QStringLiteral("tob"),
                                      QStringLiteral("kode_kantor"), QStringLiteral("kode_jurnal"), QStringLiteral("no_bukti"),
                                      QStringLiteral("jtgl"), QStringLiteral("uraian"), QStringLiteral("juser"), QStringLiteral("jkantor"),
                                      QStringLiteral("debet"), QStringLiteral("kredit"), QStringLiteral("baris")});
    // The counts are read from hasil_floor, which the amortisation below replaces, so this report
    // has to come before it. COUNT(t.tgl) skips NULLs and so counts only borrowings that have an
    // accrual row, not all that were kept.
    report("accrual computation and posting", accrual,
           QStringLiteral("program: %1 work rows; floor: %2").arg(g_accrualRows)
               .arg(single(QStringLiteral("SELECT CONCAT(COUNT(t.tgl), ' rows, interest ', COALESCE(SUM(t.kre_bunga), 0), ', journals ', "
                                          "COUNT(t.baris)) FROM (SELECT tgl, kre_bunga, baris FROM {s}.hasil_floor) t"))));
    // Starts with resetRun like every round, so no accrual rows or journals of the run above are
    // left to weigh on it.
    const Measured amortisation = measure(programAmortisation, floorAmortisation, keepAmortisation,
                                          {QStringLiteral("tgl"), QStringLiteral("bukti"), QStringLiteral("modul"), QStringLiteral("src"),
                                           QStringLiteral("angsuran_ke"), QStringLiteral("provisi"), QStringLiteral("administrasi"),
                                           QStringLiteral("biaya_trans"), QStringLiteral("kode_kantor"), QStringLiteral("create_by"),
                                           QStringLiteral("kode_jurnal"), QStringLiteral("no_bukti"), QStringLiteral("jtgl"),
                                           QStringLiteral("uraian"), QStringLiteral("juser"), QStringLiteral("jkantor"),
                                           QStringLiteral("debet"), QStringLiteral("kredit"), QStringLiteral("baris")});
    // COUNT(*) is enough here, because the table holds only rows that were written, while
    // COUNT(baris) counts those that have a journal.
    report("amortisation", amortisation,
           QStringLiteral("program: %1 batches read; floor: %2").arg(g_amortisationRows)
               .arg(single(QStringLiteral("SELECT CONCAT(COUNT(*), ' rows, costs ', SUM(provisi + administrasi + biaya_trans), "
                                          "', journals ', COUNT(baris)) FROM {s}.hasil_floor"))));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Ends with 0, so a machine without a test server counts as a skip and not as a failure.
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server\n");
        return 0;
    }
    // Set before the first size because both sides write LoginUserId into their rows, and a value
    // changed between them would show up as a difference.
    SystemDate = kBusinessDate;
    LoginUserId = QStringLiteral("1");
    LoginKodeKantor = QStringLiteral("001");
    // This program has only a QCoreApplication and so cannot show a dialog. Messages raised during
    // a save go to stderr instead, where the reason for a failed save can be read.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    const std::vector<int> sizes = BenchSizes(argc, argv, {10'000});
    // Catches the failures of mustRun, single and saveOrThrow at any depth, so that the schema is
    // still dropped below.
    try {
        for (int n : sizes)
            measureSize(n);
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    DropBenchSchema(kSchema);
    // The exit code is 0 after unequal outcomes and after a caught error too. Whether the two
    // sides agreed has to be read from the printed lines.
    return 0;
}
