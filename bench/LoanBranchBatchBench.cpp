// The branch batches of the loan month end over 10k loans, each path as the
// program runs it against its floor: the same inputs read in one query,
// the same engine (loan/rules) in memory, the rows written by INSERT ...
// SELECT / UPDATE ... JOIN. Min and median of three rounds, the two taking
// turns, and whether both leave the same rows.
//   "Proses All EIR" (the EIR list's batch, driven on its screen): a
//   master_eir row and its kre_jadwal_eir table per loan of the snapshot.
//   "Bunga ke Pokok" (the overdraft capitalisation, one transaction per
//   bill as the screen saves it): the 130/330 rows, the journal lines, the
//   fee's deferral row and the loan's balance per bill.
//   "Proses All Amortisasi" (the assessment list's batch, driven on its
//   screen): the bills' effective-interest columns, a batch assessment and
//   its schedule per loan of the snapshot.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. The command line's numbers are the sizes
// (10000 without any); BENCH_ROUNDS sets the rounds, BENCH_TRACE prints
// every statement of the main connection with the time since the one
// before.
#include "bench/BenchDb.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "loan/BungaPRK.h"
#include "loan/CKPNIndividual.h"
#include "loan/MasterDataEIR.h"
#include "loan/StoreSql.h"
#include "loan/rules/CkpnSchedule.h"
#include "loan/rules/EirAmortisation.h"
#include "loan/rules/OverdraftCapitalisation.h"
#include "platform/db/SqlQuery.h"

#include <QApplication>

#include <cstdio>
#include <vector>

namespace {

// BENCH_SCHEMA_SUFFIX lets two runs share a server.
QString kSchema = QStringLiteral("zbench_loanbatch");
// The business date and the EIR period: mid-March, last snapshot February.
const QDate kBusinessDate(2024, 3, 15);
// Takes the place of {n} in the generated SQL and labels the printed line. main sets it anew for
// each size before it calls generate().
int g_loans = 10'000;
int g_rounds = 3;

// Fills in the schema and the loan count just before a statement runs, so constants such as
// kSnapshotCandidate can hold {s} although main appends the suffix to kSchema only later. A
// fragment put in by .arg() has to be in place before this call, or its own {s} stays unresolved.
// Expanding a finished statement a second time changes nothing, as no placeholder is left in it.
QString expand(const QString& sql)
{
    QString s = sql;
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_loans));
}

// Reports a failed statement by its result, which lets generate() stop quietly; the resets, floors
// and keep functions go through mustRun() instead.
bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

// Turns a failed statement into a DbError. Nothing between here and main catches it, so one
// failure ends the whole run, the remaining paths and sizes included.
void mustRun(const QString& sql)
{
    if (!run(sql))
        throw zdb::DbError(QStringLiteral("statement failed"));
}

// Reads the first column of the first row as text, an empty string when there is no row.
// floorCapitalisation() also calls it for a statement's effect alone, where SETVAL answers with a
// row that nobody needs.
QString single(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, expand(sql));
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// Running loans of branch 001 (offices 001 and 002) disbursed from March
// 2023 to January 2024 for 24 to 48 months at 12 to 21 % a year (every
// third an annuity),
// billed monthly from the month after, with provision, administration fee
// and (every other) transaction cost deferred at disbursement; February's
// snapshot lists them all.
bool generate()
{
    // The account number as an SQL expression over seq: 12 becomes '001.0000012'. The bills
    // further down spell the same expression with g.seq, as two seq columns are in play there. The
    // overdraft loans put a P after the dot, which is how later statements tell the two groups
    // apart.
    const QString account = QStringLiteral("CONCAT('001.', LPAD(seq, 7, '0'))");
    // Loan 1 as an example: disbursed 2023-03-08, 36 months, 2,400,000 at 13 %. Bills 1 to 35
    // carry 66,667 of principal and the last one 66,655, so they add up to the loan; the first
    // bill's interest is 2,400,000 * 13 / 1200 = 26,000. Eleven bills fall before March and are
    // paid, which leaves a balance of 1,666,663. Its deferrals are 24,000 of provision and 51,000
    // of administration fee, with no transaction cost because 1 is odd.
    const QStringList sql = {
        QStringLiteral("DELETE FROM {s}.nasabah"), QStringLiteral("DELETE FROM {s}.kredit"), QStringLiteral("DELETE FROM {s}.kretrans"),
        QStringLiteral("DELETE FROM {s}.kre_accru_kyd"), QStringLiteral("DELETE FROM {s}.kre_nominatif"),
        QStringLiteral("DELETE FROM {s}.master_eir"), QStringLiteral("DELETE FROM {s}.kre_jadwal_eir"),
        QStringLiteral("DELETE FROM {s}.ckpn_individual_batch"), QStringLiteral("DELETE FROM {s}.kre_jadwal_ckpn_individual_batch"),
        QStringLiteral("DELETE FROM {s}.transaksi_detail"), QStringLiteral("DELETE FROM {s}.transaksi_master"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS')"),
        QStringLiteral("CREATE OR REPLACE TABLE {s}.gen (seq INT PRIMARY KEY, realisasi DATE, term INT, pokok DECIMAL(20,2), "
                       "rate DECIMAL(10,4)) SELECT seq, DATE '2023-03-01' + INTERVAL MOD(seq * 7, 330) DAY AS realisasi, "
                       "12 * (2 + MOD(seq, 3)) AS term, 1200000 * (1 + MOD(seq, 10)) AS pokok, 12 + MOD(seq, 10) AS rate "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah) SELECT LPAD(seq, 7, '0'), CONCAT('NASABAH ', seq) "
                       "FROM {s}.gen"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                       "tgl_jatuh_tempo, jml_pinjaman, saldo_akhir, jml_angsuran, suku_bunga, flg_annuitas, satuan_waktu_angsuran, "
                       "status, verifikasi, tgl_tagihan) SELECT ")
            + account
            + QStringLiteral(", LPAD(seq, 7, '0'), IF(MOD(seq, 4) = 0, '002', '001'), '01', '100', realisasi, realisasi + INTERVAL "
                             "term MONTH, pokok, pokok, term, rate, IF(MOD(seq, 3) = 0, 1, 0), 'B', 1, 1, DAY(realisasi) FROM {s}.gen"),
        QStringLiteral("INSERT INTO {s}.kre_accru_kyd (no_rekening, tgl_trans, my_kode_trans, provisi, adm_lainnya, biaya) SELECT ")
            + account
            + QStringLiteral(", realisasi, '100', pokok / 100, 50000 + MOD(seq, 7) * 1000, IF(MOD(seq, 2) = 0, 25000, 0) FROM {s}.gen"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kode_kantor) "
                       "SELECT 100000000 + seq, ")
            + account + QStringLiteral(", '100', '100', realisasi, pokok, '001' FROM {s}.gen"),
        // Bills: the principal in equal parts (the last takes the
        // remainder), the interest a month of the yearly rate on what is
        // still owed.
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                       "bunga, kode_kantor) SELECT 200000000 + g.seq * 100 + m.seq, CONCAT('001.', LPAD(g.seq, 7, '0')), '200', '201', "
                       "g.realisasi + INTERVAL m.seq MONTH, m.seq, IF(m.seq = g.term, g.pokok - ROUND(g.pokok / g.term, 0) * (g.term - 1), "
                       "ROUND(g.pokok / g.term, 0)), ROUND((g.pokok - ROUND(g.pokok / g.term, 0) * (m.seq - 1)) * g.rate / 1200, 0), "
                       "'001' FROM {s}.gen g JOIN seq_1_to_48 m ON "
                       "m.seq <= g.term"),
        // Every bill due before March paid on its day (every seventh loan
        // a month behind).
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                       "bunga, kode_kantor) SELECT b.kretrans_id + 300000000, b.no_rekening, '300', '300', b.tgl_trans, b.angsuran_ke, "
                       "b.pokok, b.bunga, '001' FROM {s}.kretrans b JOIN {s}.gen g ON g.seq = FLOOR((b.kretrans_id - 200000000) / 100) "
                       "WHERE b.my_kode_trans = '200' AND b.tgl_trans < IF(MOD(g.seq, 7) = 0, '2024-02-01', '2024-03-01')"),
        QStringLiteral("UPDATE {s}.kredit k JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', pokok, -pokok)) AS s FROM "
                       "{s}.kretrans WHERE my_kode_trans IN ('100', '300') GROUP BY no_rekening) t ON t.no_rekening = k.no_rekening "
                       "SET k.saldo_akhir = t.s"),
        QStringLiteral("INSERT INTO {s}.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, baki_debet) SELECT '2024-02-29', "
                       "no_rekening, kode_kantor, saldo_akhir FROM {s}.kredit"),
        // Overdraft loans (type 500) of the same offices, each with March's
        // bill: interest, every other a fee, every third a penalty.
        QStringLiteral("REPLACE INTO {s}.kre_integrasi (kode_integrasi, deskripsi_integrasi, flg_aktif, kode_perk_kredit, "
                       "kode_perk_bunga, kode_perk_adm_lainnya, kode_perk_denda) VALUES ('05', 'REKENING KORAN', 1, '1030105', "
                       "'4020105', '2030105', '4020106')"),
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, type_kredit, "
                       "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, verifikasi) SELECT "
                       "CONCAT('001.P', LPAD(seq, 7, '0')), LPAD(seq, 7, '0'), IF(MOD(seq, 4) = 0, '002', '001'), '05', '05', '500', "
                       "DATE '2023-06-01' + INTERVAL MOD(seq, 28) DAY, DATE '2024-12-31', 10000000 + MOD(seq, 10) * 1000000, 12, "
                       "14, 1, 1 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kode_kantor) "
                       "SELECT 700000000 + seq, no_rekening, '100', '100', tgl_realisasi, jml_pinjaman, '001' FROM {s}.kredit k "
                       "JOIN seq_1_to_{n} ON k.no_rekening = CONCAT('001.P', LPAD(seq, 7, '0'))"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, bunga, "
                       "adm_lainnya, denda, kode_kantor) SELECT 800000000 + seq, no_rekening, '200', '201', DATE '2024-03-01' + "
                       "INTERVAL MOD(seq, 10) DAY, 9, ROUND(jml_pinjaman * 14 / 1200, 0) + MOD(seq, 7), IF(MOD(seq, 2) = 0, 5000, 0), "
                       "IF(MOD(seq, 3) = 0, 2000 + MOD(seq, 500), 0), '001' FROM {s}.kredit k JOIN seq_1_to_{n} ON "
                       "k.no_rekening = CONCAT('001.P', LPAD(seq, 7, '0'))"),
        QStringLiteral("UPDATE {s}.kredit SET saldo_akhir = jml_pinjaman WHERE type_kredit = '500'"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.kre_accru_kyd, {s}.kre_nominatif"),
    };
    // The statements build on each other, so their order counts. The balances need the payments,
    // and the snapshot copies the balances. The overdraft loans come after the snapshot, which
    // keeps them out of the EIR and assessment batches. The kretrans identifiers are kept apart by
    // their base: bill 3 of loan 12 is 200001203 and its payment 500001203. Dropping the base and
    // dividing by 100 gives the loan back, as no loan has more than 48 bills. The first failure
    // stops the list.
    for (const QString& s : sql)
        if (!run(s))
            return false;
    return true;
}

// The batches' loans: those of branch 001 in the last snapshot on or
// before the business date (n: kre_nominatif, k: kredit) still owing and
// running, as the screens list them.
const QString kSnapshotCandidate = QStringLiteral(
    "n.tgl_laporan = (SELECT MAX(x.tgl_laporan) FROM {s}.kre_nominatif x WHERE x.tgl_laporan <= '2024-03-15') AND n.baki_debet > 0 "
    "AND k.tgl_realisasi <= '2024-03-15' AND (k.tgl_lunas IS NULL OR k.tgl_lunas = '1899-12-30' OR k.tgl_lunas > '2024-03-15') AND "
    "k.ayda = 0 AND k.debius = 0 AND n.kode_kantor IN (SELECT kode_kantor FROM {s}.app_kode_kantor WHERE kode_cabang = '001')");

// The bills of `account` from the rows of a floor's query (ordered by loan
// and instalment, one row without a bill for a loan without any), the query
// left on the next loan.
std::vector<loan::rules::BilledInstalment> billedOf(zdb::SqlQuery& q, const QString& account)
{
    // The query has to stand on the account's first row. Afterwards it stands on the next loan or
    // at the end, so the caller reads all loan columns before this call and needs no next() of its
    // own.
    std::vector<loan::rules::BilledInstalment> billed;
    // Rows are taken as long as the account stays the same, which is why the floors sort by loan
    // first: an account split over two places would be treated as two loans. An empty angsuran_ke
    // is the row the LEFT JOIN gives a loan without bills. It is stepped over but yields no
    // instalment.
    for (; !q.eof() && q.text(QStringLiteral("no_rekening")) == account; q.next())
        if (!q.text(QStringLiteral("angsuran_ke")).isEmpty())
            billed.push_back({q.integer(QStringLiteral("angsuran_ke")), q.date(QStringLiteral("tgl_trans")),
                              q.amount(QStringLiteral("pokok")), q.amount(QStringLiteral("bunga"))});
    return billed;
}

// ---- "Proses All EIR" ----

void resetEir()
{
    // Both sides skip or must not meet loans that already have a master row: the floor's query
    // leaves such loans out, so rows left from the turn before would give it nothing to compute.
    mustRun(QStringLiteral("DELETE FROM {s}.kre_jadwal_eir"));
    mustRun(QStringLiteral("DELETE FROM {s}.master_eir"));
}

// The list's batch for branch 001 at the business date, every question
// answered Yes.
void programEir()
{
    // The screen is created inside the timed call, so its construction and destruction count
    // towards the program's time in each round.
    Tfr_MasterDataEIR f;
    f.kode_kantor->setText(QStringLiteral("001"));
    f.PeriodeTgl->setDate(kBusinessDate);
    // The click handler is called directly, without an event from a button. The office and the
    // period have to be in their fields by then.
    f.bt_proses_allClick();
}

// One list serves three statements: the staging table, the insert into it and the copy into
// kre_jadwal_eir. Its order has to match the values that floorEir() joins into each tuple, and the
// names must stay separated by a comma and one blank, because the table prefix is put in by
// replacing exactly that.
const QString kEirColumns = QStringLiteral(
    "no_rekening, my_kode_trans, tgl_trans, angke, rest_angke, hari_bunga, pokok, bunga, ospokok, margin_arus_kas, eyr, "
    "margin_eyr, amor_total, unamor_total, carry_amount, amor_cost, unamor_cost, amor_fee, unamor_fee");

// The same rows: the loans of the snapshot without a row, their figures,
// deferrals and bills in one query, the engine per loan, the rows through
// two staging tables into master_eir and kre_jadwal_eir.
void floorEir()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // The deferrals are summed per loan before they are joined; joined raw, they would be counted
    // once per bill. The bill's code stands in the ON clause and not in WHERE, so a loan without
    // bills still yields a row. The sorting is what billedOf() relies on to cut the result into
    // loans.
    zdb::SqlQuery q(&c, expand(QStringLiteral(
                            "SELECT k.no_rekening, k.jml_pinjaman, k.jml_angsuran, k.tgl_realisasi, k.type_kredit, k.suku_bunga, "
                            "k.suku_bunga_vs, k.flg_annuitas, IFNULL(a.provisi, 0) AS provisi, IFNULL(a.adm, 0) AS adm, "
                            "IFNULL(a.biaya, 0) AS biaya, t.angsuran_ke, t.tgl_trans, t.pokok, t.bunga "
                            "FROM {s}.kre_nominatif n JOIN {s}.kredit k ON k.no_rekening = n.no_rekening "
                            "LEFT JOIN (SELECT no_rekening, SUM(provisi) AS provisi, SUM(adm_lainnya + adm_lainnya1) AS adm, "
                            "SUM(biaya) AS biaya FROM {s}.kre_accru_kyd WHERE my_kode_trans = '100' GROUP BY no_rekening) a "
                            "ON a.no_rekening = k.no_rekening "
                            "LEFT JOIN {s}.kretrans t ON t.no_rekening = k.no_rekening AND t.my_kode_trans = '200' "
                            "WHERE %1 AND NOT EXISTS (SELECT 1 FROM {s}.master_eir m WHERE m.no_rekening = k.no_rekening) "
                            "ORDER BY k.no_rekening, t.angsuran_ke")
                                   .arg(kSnapshotCandidate)));
    q.openOrThrow();
    // The tuples are collected as SQL text for all loans before the first write, so a loan the
    // engine turns down stops the run with the target tables untouched.
    QStringList masters, rows;
    // Seven decimals, the scale of the rate columns in floor_eir_master, so the server has nothing
    // left to round.
    auto rate = [](double v) { return QString::number(v, 'f', 7); };
    q.first();
    // There is no next() in this loop: billedOf() consumes at least the current row of the loan
    // and thereby moves the loop on.
    while (!q.eof()) {
        const QString account = q.text(QStringLiteral("no_rekening"));
        loan::rules::EirInput in;
        const double contract = q.number(QStringLiteral("suku_bunga"));
        const double vs = q.number(QStringLiteral("suku_bunga_vs"));
        // An annuity loan, or one without a second rate, is computed at its contract rate; other
        // loans use suku_bunga_vs. With 12 and 24 on the loan, the flag gives 12 when set and 24
        // when not. Both rates are stored, the contract rate as suku_bunga and the chosen one as
        // eic.
        const double eic = q.integer(QStringLiteral("flg_annuitas")) != 0 || vs == 0 ? contract : vs;
        const Amount provisi = q.amount(QStringLiteral("provisi")), adm = q.amount(QStringLiteral("adm")),
                     biaya = q.amount(QStringLiteral("biaya"));
        in.principal = q.amount(QStringLiteral("jml_pinjaman"));
        in.transactionCost = biaya;
        // Provision and administration fee enter the engine as one sum, while the master row keeps
        // them in separate columns. The transaction cost stays apart in both.
        in.fees = provisi + adm;
        // The rate is read as a double and converted to an Amount here, ties going to the even
        // digit. The master row's eic is written from the double itself.
        in.contractRate = Amount::fromDouble(eic, RoundMode::HalfEven);
        in.term = int(q.number(QStringLiteral("jml_angsuran")));
        in.asOfDate = kBusinessDate;
        in.disbursementDate = q.date(QStringLiteral("tgl_realisasi"));
        in.loanTypeCode = q.text(QStringLiteral("type_kredit")).trimmed();
        // From here on the query belongs to the next loan, so q must not be read for this one any
        // more.
        const std::vector<loan::rules::BilledInstalment> billed = billedOf(q, account);
        const loan::rules::EirSchedule s = loan::rules::BuildEirSchedule(in, billed);
        if (!s.ok())
            throw zdb::DbError(account + QStringLiteral(": ") + s.error);
        const QString a = c.quote(account);
        // The insert into floor_eir_master names no columns, so these values have to follow the
        // order of its declaration below.
        masters << u'(' + QStringList{a, provisi.toSql(2), adm.toSql(2), biaya.toSql(2), rate(contract), rate(eic), rate(s.yieldRate),
                                      s.unamortisedCost.toSql(2), s.unamortisedFee.toSql(2)}
                              .join(u',')
                       + u')';
        // Rows with a code other than 200 are left out, so the stored table holds billed
        // instalments only. That also keeps the loan and instalment number unique, which keepEir()
        // uses as its key.
        for (const auto& r : s.rows) {
            if (r.my_kode_trans != 200)
                continue;
            rows << u'(' + QStringList{a, QString::number(r.my_kode_trans), u'\'' + r.tgl_trans.toString(Qt::ISODate) + u'\'',
                                       QString::number(r.angke), QString::number(r.rest_angke), QString::number(r.hari_bunga),
                                       loan::store::Num(r.pokok), loan::store::Num(r.bunga), loan::store::Num(r.ospokok),
                                       loan::store::Num(r.margin_arus_kas), loan::store::Num(r.eyr), loan::store::Num(r.margin_eyr),
                                       loan::store::Num(r.amor_total), loan::store::Num(r.unamor_total),
                                       loan::store::Num(r.carry_amount), loan::store::Num(r.amor_cost),
                                       loan::store::Num(r.unamor_cost), loan::store::Num(r.amor_fee), loan::store::Num(r.unamor_fee)}
                                .join(u',')
                        + u')';
        }
    }
    // The primary key lets one tuple per loan through. That matters later, when the schedule rows
    // find their master by account number alone.
    mustRun(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_eir_master (no_rekening VARCHAR(25) PRIMARY KEY, "
                           "provisi DECIMAL(20,2), adm DECIMAL(20,2), biaya DECIMAL(20,2), suku_bunga DECIMAL(14,7), eic DECIMAL(14,7), "
                           "epr DECIMAL(14,7), unamort_cost DECIMAL(20,2), unamort_fee DECIMAL(20,2))"));
    // Selecting no rows from the target gives the staging table the target's own column types. A
    // value is therefore rounded on its way in just as it would be in kre_jadwal_eir.
    mustRun(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_eir_rows SELECT %1 FROM {s}.kre_jadwal_eir LIMIT 0")
                .arg(kEirColumns));
    // Staging and target rows are written in one transaction, so the floor pays for a single
    // commit however many loans there are.
    mustRun(QStringLiteral("START TRANSACTION"));
    // The rows are packed into multi-row statements, which may be several. The head is expanded
    // before the rows are appended; mustRun() then finds no placeholder to replace.
    for (const QString& sql : loan::store::MultiRowInsert(expand(QStringLiteral("INSERT INTO {s}.floor_eir_master VALUES\n")), masters))
        mustRun(sql);
    for (const QString& sql :
         loan::store::MultiRowInsert(expand(QStringLiteral("INSERT INTO {s}.floor_eir_rows (%1) VALUES\n").arg(kEirColumns)), rows))
        mustRun(sql);
    // The identifiers of the new rows are not known on this side, so the masters have to be in
    // place before the schedule is copied. Both date columns get the business date.
    mustRun(QStringLiteral("INSERT INTO {s}.master_eir (tgl, tgl_perhitungan, no_rekening, provisi, adm, biaya, suku_bunga, eic, epr, "
                           "unamort_cost, unamort_fee, create_by) SELECT '%1', '%1', no_rekening, provisi, adm, biaya, suku_bunga, eic, "
                           "epr, unamort_cost, unamort_fee, '%2' FROM {s}.floor_eir_master ORDER BY no_rekening")
                .arg(kBusinessDate.toString(Qt::ISODate), LoginUserId));
    // The master's identifier is looked up through the account number. The prefix is added by
    // text: "no_rekening, my_kode_trans" turns into "no_rekening, r.my_kode_trans", and the r. in
    // front of %2 covers the first name.
    mustRun(QStringLiteral("INSERT INTO {s}.kre_jadwal_eir (master_id_eir, %1) SELECT m.id, r.%2 FROM {s}.floor_eir_rows r JOIN "
                           "{s}.master_eir m ON m.no_rekening = r.no_rekening ORDER BY m.id, r.angke")
                .arg(kEirColumns, QString(kEirColumns).replace(QStringLiteral(", "), QStringLiteral(", r."))));
    mustRun(QStringLiteral("COMMIT"));
}

// What a run left, keyed per loan and per loan and instalment.
void keepEir(const QString& table)
{
    // A master row is keyed by its account, a schedule row as 001.0000001/5. Generated identifiers
    // can differ between two runs and are not compared; the last value is 1 when the row hangs on
    // a master of its own loan. Without such a master the comparison is NULL, CONCAT_WS drops it
    // and the text comes out different. The primary key makes a run that stored a row twice fail
    // here.
    mustRun(QStringLiteral("CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(60) PRIMARY KEY, v TEXT) "
                           "SELECT no_rekening, CONCAT_WS('|', tgl, tgl_perhitungan, provisi, adm, biaya, suku_bunga, eic, epr, "
                           "unamort_cost, unamort_fee, create_by) AS v FROM {s}.master_eir UNION ALL "
                           "SELECT CONCAT(j.no_rekening, '/', j.angke), CONCAT_WS('|', j.my_kode_trans, j.tgl_trans, j.rest_angke, "
                           "j.hari_bunga, j.pokok, j.bunga, j.ospokok, j.margin_arus_kas, j.eyr, j.margin_eyr, j.amor_total, "
                           "j.unamor_total, j.carry_amount, j.amor_cost, j.unamor_cost, j.amor_fee, j.unamor_fee, "
                           "j.master_id_eir = m.id) FROM {s}.kre_jadwal_eir j LEFT JOIN {s}.master_eir m ON m.id = j.master_id_eir "
                           "AND m.no_rekening = j.no_rekening")
                .arg(table));
}

// ---- "Bunga ke Pokok" ----

// The rows a capitalisation writes, of kretrans `t`.
const QString kCapitalised = QStringLiteral("t.tgl_trans = '2024-03-15' AND t.kode_trans IN ('130', '330')");

void resetCapitalisation()
{
    // The lines are found through their journal header, so they have to go before the headers do.
    // Once the headers are deleted, the join would match nothing and the lines would stay.
    mustRun(QStringLiteral("DELETE d FROM {s}.transaksi_detail d JOIN {s}.transaksi_master m ON m.trans_id = d.master_id WHERE "
                           "m.kode_jurnal = 'KRE' AND m.tgl_trans = '2024-03-15'"));
    mustRun(QStringLiteral("DELETE FROM {s}.transaksi_master WHERE kode_jurnal = 'KRE' AND tgl_trans = '2024-03-15'"));
    // The date alone is enough of a filter: the generated disbursements end in January 2024, so
    // none of their deferral rows lies on the business date.
    mustRun(QStringLiteral("DELETE FROM {s}.kre_accru_kyd WHERE tgl_trans = '2024-03-15'"));
    // The condition names the alias t, which is why the DELETE is written with one. The generated
    // rows carry the codes 100, 201 and 300 and are not touched.
    mustRun(QStringLiteral("DELETE t FROM {s}.kretrans t WHERE ") + kCapitalised);
    // Puts the balances back to what generate() gave them, so each turn starts from the same debt.
    mustRun(QStringLiteral("UPDATE {s}.kredit SET saldo_akhir = jml_pinjaman WHERE type_kredit = '500'"));
}

// Every bill of the month listed, all selected, "Generate Transaksi".
void programCapitalisation()
{
    Tfr_BungaPRK f;
    // The search is pressed only if the new screen has not filled its list already; otherwise the
    // query would run twice within the measured time.
    if (f.MyQBungaPRK.rowCount() == 0)
        f.bt_searchClick();
    // The receipt number is part of what keepCapitalisation() compares, as kuitansi and as
    // no_bukti. The floor writes the same 'BP-03' as a literal, so the two have to be changed
    // together.
    f.no_kuitansi->setText(QStringLiteral("BP-03"));
    // The selection has to exist before the button's handler runs, and it can only cover rows that
    // are already listed.
    f.DBGrid1->selectAll();
    f.bt_generateClick();
}

// The same rows: the bills with their loans and accounts in one query, the
// refusal and the journal of each by the rule, the rows written from two
// staging tables with identifiers from one reserved block.
void floorCapitalisation()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // The account settings are joined with LEFT JOIN and empty strings in place of NULL, so a bill
    // whose loan has no such row still reaches the refusal check and does not silently drop out.
    // The loan type keeps out the instalment loans, whose March bills lie in the same range. The
    // order decides which identifiers a bill gets.
    zdb::SqlQuery q(&c, expand(QStringLiteral(
                            "SELECT t.no_rekening, t.bunga, t.adm_lainnya, t.denda, k.suku_bunga, k.jml_angsuran, k.tgl_jatuh_tempo, "
                            "IFNULL(i.kode_perk_kredit, '') AS kode_perk_kredit, IFNULL(i.kode_perk_bunga, '') AS kode_perk_bunga, "
                            "IFNULL(i.kode_perk_adm_lainnya, '') AS kode_perk_adm_lainnya, IFNULL(i.kode_perk_denda, '') AS "
                            "kode_perk_denda FROM {s}.kretrans t JOIN {s}.kredit k ON k.no_rekening = t.no_rekening LEFT JOIN "
                            "{s}.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi WHERE t.my_kode_trans IN ('200', '201') AND "
                            "k.type_kredit IN ('500', '510') AND t.tgl_trans BETWEEN '2024-03-01' AND '2024-03-31' "
                            "ORDER BY t.tgl_trans, t.kretrans_id")));
    q.openOrThrow();
    // NEXTVAL supplies the start of the block and SETVAL moves the sequence past its end. With
    // 10,000 bills and a base of 1,000 the last identifier available to a bill is 80,999 and the
    // sequence is set to 81,008. This needs no other session to draw from the sequence between the
    // two statements.
    const qint64 base = single(QStringLiteral("SELECT NEXTVAL({s}.seq_next_id)")).toLongLong();
    single(QStringLiteral("SELECT SETVAL({s}.seq_next_id, %1)").arg(base + 8 * (q.rowCount() + 1)));
    QStringList bills, lines;
    qint64 id = base;
    // Each bill owns eight identifiers: id for the 130 row, id + 1 for the 330 row, id + 2 for the
    // journal header and id + 3 to id + 7 for its lines. A journal of more than five lines would
    // run into the next bill's numbers, so the step has to grow with it, here and in the SETVAL
    // above.
    for (q.first(); !q.eof(); q.next(), id += 8) {
        const QString account = q.text(QStringLiteral("no_rekening")).trimmed();
        loan::rules::CapitalisedBill bill{q.amount(QStringLiteral("bunga")), q.amount(QStringLiteral("adm_lainnya")),
                                          q.amount(QStringLiteral("denda"))};
        const loan::rules::CapitalisationAccounts a{q.text(QStringLiteral("kode_perk_kredit")), q.text(QStringLiteral("kode_perk_bunga")),
                                                    q.text(QStringLiteral("kode_perk_adm_lainnya")),
                                                    q.text(QStringLiteral("kode_perk_denda"))};
        // The rule gives either nothing or the text of its refusal. A refused bill stops the floor
        // before anything is written for the others.
        if (const auto refusal = loan::rules::CapitalisationRefusal(account, bill, a))
            throw zdb::DbError(*refusal);
        // The rate goes into the tuple without quotes, so an empty text would leave a gap between
        // two commas and break the statement.
        const QString rate = q.text(QStringLiteral("suku_bunga")).isEmpty() ? QStringLiteral("0") : q.text(QStringLiteral("suku_bunga"));
        const QDate due = q.date(QStringLiteral("tgl_jatuh_tempo"));
        // The order is that of the columns of floor_cap. The interest account lands in
        // kode_perk_ob, and a loan without a valid due date gets an unquoted NULL.
        bills << u'(' + QStringList{QString::number(id), c.quote(account), bill.total().toSql(2), bill.bunga.toSql(2),
                                    bill.adm.toSql(2), bill.denda.toSql(2), rate, c.quote(a.bunga.trimmed()),
                                    QString::number(q.integer(QStringLiteral("jml_angsuran"))),
                                    due.isValid() ? u'\'' + due.toString(Qt::ISODate) + u'\'' : QStringLiteral("NULL")}
                                .join(u',')
                     + u')';
        // The links are settled here without asking the server. For a bill with id 5008 the header
        // is 5010, its lines are numbered from 5011, and each line names 5010 as its master.
        qint64 line = id + 3;
        for (const auto& l : loan::rules::CapitalisationJournal(bill, a))
            lines << QStringLiteral("(%1, %2, %3, %4, %5)")
                         .arg(QString::number(line++), QString::number(id + 2), c.quote(l.kode_perk), l.debet.toSql(), l.kredit.toSql());
    }
    // This is an SQL expression and not a finished text: it is inserted without quotes and
    // evaluated per bill, so each statement that uses it needs floor_cap under the alias b.
    const QString ket = QStringLiteral("CONCAT('Realisasi Kredit OB Bunga Ke Pokok (Rek. Koran), No Rek ', b.no_rekening)");
    // Both are complete SQL literals with their quotes, so the statements below must not add
    // quotes around their placeholders.
    const QString user = c.quote(LoginUserId), office = c.quote(LoginKodeKantor);
    // The rate is kept as text, so that no scale declared here is imposed on it before it reaches
    // kretrans.
    mustRun(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_cap (id BIGINT PRIMARY KEY, no_rekening VARCHAR(25), "
                           "total DECIMAL(20,2), bunga DECIMAL(20,2), adm DECIMAL(20,2), denda DECIMAL(20,2), suku_bunga VARCHAR(20), "
                           "kode_perk_ob VARCHAR(20), jkw INT, tgl_jt DATE)"));
    mustRun(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_cap_lines (trans_id BIGINT PRIMARY KEY, master_id BIGINT, "
                           "kode_perk VARCHAR(20), debet DECIMAL(20,2), kredit DECIMAL(20,2))"));
    // All bills share one transaction here, which is the main difference in cost from a commit per
    // bill.
    mustRun(QStringLiteral("START TRANSACTION"));
    for (const QString& sql : loan::store::MultiRowInsert(expand(QStringLiteral("INSERT INTO {s}.floor_cap VALUES\n")), bills))
        mustRun(sql);
    for (const QString& sql : loan::store::MultiRowInsert(expand(QStringLiteral("INSERT INTO {s}.floor_cap_lines VALUES\n")), lines))
        mustRun(sql);
    // One template for both rows of a bill. The placeholders are, in order, the identifier,
    // my_kode_trans, principal, interest, note, user, kode_trans, office and source row. Penalty
    // and fee are fixed in the template, so both rows carry them. All nine go in by a single arg()
    // call, which does not scan the inserted text again.
    const QString row = QStringLiteral(
        "INSERT INTO {s}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, angsuran_ke, pokok, bunga, denda, "
        "adm_lainnya, tabungan, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob, accrual, kolek, flag, "
        "kode_kantor, posted_to_gl, kode_perk_ob, modul_id_source, trans_id_source, suku_bunga) SELECT %1, '2024-03-15', "
        "b.no_rekening, %2, 'BP-03', 0, %3, %4, b.denda, b.adm, 0, %5, 1, %6, %7, '', 'O', 'Y', '', 0, %8, 1, b.kode_perk_ob, "
        "'KRE', %9, b.suku_bunga FROM {s}.floor_cap b");
    // The debt side: the bill's total becomes new principal, the interest column is zero and there
    // is no source row.
    mustRun(row.arg(QStringLiteral("b.id"), QStringLiteral("'100'"), QStringLiteral("b.total"), QStringLiteral("0"), ket, user,
                    QStringLiteral("'130'"), office, QStringLiteral("NULL")));
    // The payment side: no principal, the bill's interest, and a link back to the 130 row. For
    // overdraft loan 6 that is 186,673 of interest, together with the fee of 5,000 and the penalty
    // of 2,006 from the template.
    mustRun(row.arg(QStringLiteral("b.id + 1"), QStringLiteral("'300'"), QStringLiteral("0"), QStringLiteral("b.bunga"), ket, user,
                    QStringLiteral("'330'"), office, QStringLiteral("b.id")));
    // The header refers to the 130 row as its source. Its waktu comes from the server's clock, so
    // it differs from run to run and is left out of the comparison.
    mustRun(QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                           "trans_id_source, userid, kode_kantor, cost_center, waktu) SELECT b.id + 2, 'KRE', 'BP-03', '2024-03-15', %1, "
                           "'KRE', b.id, %2, %3, '', NOW() FROM {s}.floor_cap b")
                .arg(ket, user, office));
    // The lines already carry their own and their header's identifier, so they are copied without
    // a join.
    mustRun(QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT trans_id, master_id, "
                           "kode_perk, debet, kredit FROM {s}.floor_cap_lines"));
    // Only a bill with a fee gets a deferral row, which in the generated data is every other one.
    // The fee is entered both as the amount and as the open balance, with nothing amortised yet.
    mustRun(QStringLiteral("INSERT INTO {s}.kre_accru_kyd (tgl_trans, jkw, tgl_jt, no_rekening, my_kode_trans, provisi, provisi_saldo, "
                           "adm_lainnya, adm_saldo, adm_lainnya1, adm1_saldo, biaya, biaya_saldo, provisi_amr, adm_amr, adm1_amr, "
                           "biaya_amr, trans_id_source, trans_id_hapus, userid, keterangan, TRANSFER, kode_kantor) SELECT '2024-03-15', "
                           "b.jkw, b.tgl_jt, b.no_rekening, '100', 0, 0, b.adm, b.adm, 0, 0, 0, 0, 0, 0, 0, 0, b.id, b.id, %2, %1, 0, %3 "
                           "FROM {s}.floor_cap b WHERE b.adm > 0")
                .arg(ket, user, office));
    // The balance is rebuilt from all of the loan's rows and not raised by the new total: codes
    // starting with 1 add their principal, those starting with 3 take it off, bills count as zero.
    // It therefore has to follow the two inserts above. For overdraft loan 6 it gives the original
    // 16,000,000 plus the capitalised total.
    mustRun(QStringLiteral("UPDATE {s}.kredit k JOIN (SELECT t.no_rekening, SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok WHEN "
                           "t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END) AS pokok FROM {s}.floor_cap b JOIN {s}.kretrans t ON "
                           "t.no_rekening = b.no_rekening GROUP BY t.no_rekening) s ON s.no_rekening = k.no_rekening SET k.saldo_akhir = "
                           "s.pokok"));
    mustRun(QStringLiteral("COMMIT"));
}

// Per loan: its two rows, its journal's lines (by account), its deferral
// row and its balance.
void keepCapitalisation(const QString& table)
{
    // Four kinds of rows share one table, told apart by their key: /130 and /330, /J/ with an
    // account, /A, and the bare loan for its balance. Links are compared by the code of the row
    // they point to and not by its number, which depends on the run. Journal lines are summed per
    // account, so their order does not matter while their count does. The keys hold because each
    // overdraft loan has one bill in the month.
    mustRun(QStringLiteral(
                "CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(60) PRIMARY KEY, v TEXT) "
                "SELECT CONCAT(t.no_rekening, '/', t.kode_trans) AS no_rekening, CONCAT_WS('|', t.tgl_trans, t.my_kode_trans, t.kuitansi, "
                "t.angsuran_ke, t.pokok, t.bunga, t.denda, t.adm_lainnya, t.keterangan, t.userid, t.tob, t.accrual, t.kode_kantor, "
                "t.posted_to_gl, t.kode_perk_ob, t.modul_id_source, t.suku_bunga, s.kode_trans, s.no_rekening) AS v FROM {s}.kretrans t "
                "LEFT JOIN {s}.kretrans s ON s.kretrans_id = t.trans_id_source WHERE %2 "
                "UNION ALL SELECT CONCAT(s.no_rekening, '/J/', d.kode_perk), CONCAT_WS('|', m.no_bukti, m.tgl_trans, m.uraian, "
                "m.userid, m.kode_kantor, s.kode_trans, SUM(d.debet), SUM(d.kredit), COUNT(*)) FROM {s}.transaksi_master m JOIN "
                "{s}.transaksi_detail d ON d.master_id = m.trans_id LEFT JOIN {s}.kretrans s ON s.kretrans_id = m.trans_id_source "
                "WHERE m.kode_jurnal = 'KRE' AND m.tgl_trans = '2024-03-15' GROUP BY m.trans_id, d.kode_perk "
                "UNION ALL SELECT CONCAT(a.no_rekening, '/A'), CONCAT_WS('|', a.jkw, a.tgl_jt, a.adm_lainnya, a.adm_saldo, "
                "a.keterangan, a.kode_kantor, s.kode_trans) FROM {s}.kre_accru_kyd a LEFT JOIN {s}.kretrans s ON "
                "s.kretrans_id = a.trans_id_source WHERE a.tgl_trans = '2024-03-15' "
                "UNION ALL SELECT no_rekening, saldo_akhir FROM {s}.kredit WHERE type_kredit = '500'")
                .arg(table, kCapitalised));
}

// ---- "Proses All Amortisasi" ----

const QString kWriteBackColumns = QStringLiteral(
    "bunga_efektif, amortisasi_eir, komposisi_provisi, komposisi_adm, komposisi_biaya, eir_provisi, eir_adm, eir_biaya");
// Used for the staging table, its insert, the copy and the comparison. The order has to match the
// tuples in floorAmortisation(), and the comma and blank between the names are what the prefixing
// replaces.
const QString kCkpnColumns = QStringLiteral(
    "no_trans, no_rekening, my_kode_trans, tgl_trans, angke, estimasi_arus_kas, nilai_kini_arus_kas, saldo_awal_arus_kas, "
    "bunga_efektif, pokok, bunga, amortisasi_eir, saldo_akhir_arus_kas, baki_debet_seharusnya, provisi, saldo_provisi, adm, "
    "saldo_adm, biaya, saldo_biaya, komposisi_provisi, komposisi_adm, komposisi_biaya, eir_provisi, saldo_eir_provisi, eir_adm, "
    "saldo_eir_adm, eir_biaya, saldo_eir_biaya, selisih_provisi, selisih_adm, selisih_biaya");

void resetAmortisation()
{
    // The floor leaves out loans that have an assessment for the business date, so both tables
    // have to be empty before its turn.
    mustRun(QStringLiteral("DELETE FROM {s}.kre_jadwal_ckpn_individual_batch"));
    mustRun(QStringLiteral("DELETE FROM {s}.ckpn_individual_batch"));
    // The bills themselves stay and only their computed columns go back to zero. The list becomes
    // assignments by text: each comma turns into " = 0," and the last name gets its " = 0" at the
    // end. The overdraft bills are left alone, as they are outside this batch and outside the
    // comparison.
    mustRun(QStringLiteral("UPDATE {s}.kretrans SET %1 WHERE my_kode_trans = '200' AND no_rekening NOT LIKE '001.P%'")
                .arg(QString(kWriteBackColumns).replace(QStringLiteral(","), QStringLiteral(" = 0,")) + QStringLiteral(" = 0")));
}

// The assessment list's batch for branch 001 at the business date.
void programAmortisation()
{
    Tfr_CKPNIndividual f;
    f.kode_kantor->setText(QStringLiteral("001"));
    f.periodeTgl->setDate(kBusinessDate);
    f.bt_proses_allClick();
}

// The same rows: the loans of the snapshot without a batch row, with their
// deferral figures, class and next instalment (the server's functions) and
// their bills in one query; the engine per loan; the assessments, their
// schedules and the bills' columns from staging tables.
void floorAmortisation()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    const QString d = kBusinessDate.toString(Qt::ISODate);
    QStringList deferrals;
    // Three sums for each of the three deferrals: d_ is what was booked under code 100, whatever
    // its date; a_ is what code 200 took off up to the business date; s_ is the balance on that
    // date, codes 1xx less codes 2xx. A booking of 24,000 and a later 2,000 under code 200 give
    // 24,000, 2,000 and 22,000.
    for (const auto& [name, expr] : {std::pair{"provisi", "provisi"}, std::pair{"adm", "adm_lainnya + adm_lainnya1"},
                                     std::pair{"biaya", "biaya"}})
        deferrals << QStringLiteral("SUM(IF(my_kode_trans = '100', %1, 0)) AS d_%2, SUM(IF(my_kode_trans = '200' AND tgl_trans <= "
                                    "'%3', %1, 0)) AS a_%2, SUM(IF(tgl_trans <= '%3' AND FLOOR(my_kode_trans / 100) = 1, %1, 0)) - "
                                    "SUM(IF(tgl_trans <= '%3' AND FLOOR(my_kode_trans / 100) = 2, %1, 0)) AS s_%2")
                         .arg(QString::fromLatin1(expr), QString::fromLatin1(name), d);
    // The two server functions sit in a subquery grouped by loan, so they are evaluated per loan;
    // in the outer select they would be called again for each bill. The deferrals are summed in a
    // subquery as well, so the bills cannot multiply them.
    zdb::SqlQuery q(&c, expand(QStringLiteral(
                            "SELECT k.no_rekening, k.type_kredit, k.jml_pinjaman, k.tgl_tagihan, k.jml_angsuran, k.flg_annuitas, "
                            "k.tgl_realisasi, k.tgl_jatuh_tempo, f.kolek, f.next, IFNULL(a.d_provisi, 0) AS d_provisi, "
                            "IFNULL(a.a_provisi, 0) AS a_provisi, IFNULL(a.s_provisi, 0) AS s_provisi, IFNULL(a.d_adm, 0) AS d_adm, "
                            "IFNULL(a.a_adm, 0) AS a_adm, IFNULL(a.s_adm, 0) AS s_adm, IFNULL(a.d_biaya, 0) AS d_biaya, "
                            "IFNULL(a.a_biaya, 0) AS a_biaya, IFNULL(a.s_biaya, 0) AS s_biaya, t.angsuran_ke, t.tgl_trans, t.pokok, "
                            "t.bunga FROM {s}.kre_nominatif n JOIN {s}.kredit k ON k.no_rekening = n.no_rekening "
                            "JOIN (SELECT no_rekening, {s}.get_kolek_bi(no_rekening, '%1') AS kolek, {s}.get_next_angsuran(no_rekening, "
                            "'%1') AS next FROM {s}.kre_nominatif WHERE tgl_laporan = (SELECT MAX(x.tgl_laporan) FROM "
                            "{s}.kre_nominatif x WHERE x.tgl_laporan <= '%1') AND baki_debet > 0 GROUP BY no_rekening) f ON "
                            "f.no_rekening = k.no_rekening "
                            "LEFT JOIN (SELECT no_rekening, %2 FROM {s}.kre_accru_kyd GROUP BY no_rekening) a ON a.no_rekening = "
                            "k.no_rekening LEFT JOIN {s}.kretrans t ON t.no_rekening = k.no_rekening AND t.my_kode_trans = '200' "
                            "WHERE %3 AND NOT EXISTS (SELECT 1 FROM {s}.ckpn_individual_batch b WHERE b.no_rekening = k.no_rekening "
                            "AND b.tgl = '%1') ORDER BY k.no_rekening, t.angsuran_ke")
                                   .arg(d, deferrals.join(QStringLiteral(", ")), kSnapshotCandidate)));
    q.openOrThrow();
    using loan::store::Num;
    // The three lists feed three targets: the assessment, its schedule and the columns written
    // back to the bills.
    QStringList assessments, rows, back;
    q.first();
    while (!q.eof()) {
        const QString account = q.text(QStringLiteral("no_rekening"));
        const QString a = c.quote(account);
        const Amount dp = q.amount(QStringLiteral("d_provisi")), da = q.amount(QStringLiteral("d_adm")),
                     db = q.amount(QStringLiteral("d_biaya"));
        const Amount ap = q.amount(QStringLiteral("a_provisi")), aa = q.amount(QStringLiteral("a_adm")),
                     ab = q.amount(QStringLiteral("a_biaya"));
        // The next instalment is stored as the one before it, the last one paid: if the function
        // answers 12, ang_terakhir_dibayar becomes 11.
        const int kolek = q.integer(QStringLiteral("kolek")), next = q.integer(QStringLiteral("next"));
        loan::rules::CkpnInput in;
        in.loanTypeCode = q.text(QStringLiteral("type_kredit")).trimmed();
        in.principal = q.amount(QStringLiteral("jml_pinjaman"));
        // Provision and fee reduce what the borrower received in net terms, the transaction cost
        // adds to it. Generated loan 2 has 3,600,000 - 36,000 - 52,000 + 25,000 = 3,537,000.
        in.netDisbursed = in.principal - dp - da + db;
        in.provision = dp;
        in.adminFee = da;
        in.transactionCost = db;
        in.billingDay = q.integer(QStringLiteral("tgl_tagihan"));
        in.term = int(q.number(QStringLiteral("jml_angsuran")));
        in.rateType = q.integer(QStringLiteral("flg_annuitas"));
        in.disbursementDate = q.date(QStringLiteral("tgl_realisasi"));
        // These are nine consecutive columns of floor_amr: the deferrals, their amortised part,
        // then their balances. They are taken before the bills are read, because the query no
        // longer stands on this loan afterwards.
        const QStringList figures{dp.toSql(2), da.toSql(2), db.toSql(2), ap.toSql(2), aa.toSql(2), ab.toSql(2),
                                  q.amount(QStringLiteral("s_provisi")).toSql(2), q.amount(QStringLiteral("s_adm")).toSql(2),
                                  q.amount(QStringLiteral("s_biaya")).toSql(2)};
        const std::vector<loan::rules::BilledInstalment> billed = billedOf(q, account);
        // The engine returns the schedule rows, the values for the bills and the sums from the
        // same pass, so the three lists below cannot disagree about a loan.
        const loan::rules::CkpnSchedule s = loan::rules::BuildCkpnSchedule(in, billed, kBusinessDate, std::nullopt);
        if (!s.ok())
            throw zdb::DbError(account + QStringLiteral(": ") + s.error);
        // Follows the column order of floor_amr. The last three amounts before the rate are the
        // booked amortisation less the effective one, so a negative figure means less was booked
        // than the effective method asks for. The rate per period is stored as a percentage:
        // 0.0125 becomes 1.2500000.
        assessments << u'(' + QStringList{a, QString::number(kolek), QString::number(next - 1)}.join(u',') + u',' + figures.join(u',')
                           + u',' + QStringList{s.sumEirProvisi.toSql(2), s.sumEirAdm.toSql(2), s.sumEirBiaya.toSql(2),
                                                 (ap - s.sumEirProvisi).toSql(2), (aa - s.sumEirAdm).toSql(2),
                                                 (ab - s.sumEirBiaya).toSql(2), QString::number(s.periodicRate * 100.0, 'f', 7)}
                                         .join(u',')
                           + u')';
        // Unlike in floorEir(), rows of every code are kept, so the code has to be part of the key
        // when the results are compared.
        for (const auto& r : s.rows)
            rows << u'(' + QStringList{QString::number(r.no_trans), a, QString::number(r.my_kode_trans),
                                       u'\'' + r.tgl_trans.toString(Qt::ISODate) + u'\'', QString::number(r.angke),
                                       Num(r.estimasi_arus_kas), Num(r.nilai_kini_arus_kas), Num(r.saldo_awal_arus_kas),
                                       Num(r.bunga_efektif), Num(r.pokok), Num(r.bunga), Num(r.amortisasi_eir),
                                       Num(r.saldo_akhir_arus_kas), Num(r.baki_debet_seharusnya), Num(r.provisi),
                                       Num(r.saldo_provisi), Num(r.adm), Num(r.saldo_adm), Num(r.biaya), Num(r.saldo_biaya),
                                       Num(r.komposisi_provisi), Num(r.komposisi_adm), Num(r.komposisi_biaya), Num(r.eir_provisi),
                                       Num(r.saldo_eir_provisi), Num(r.eir_adm), Num(r.saldo_eir_adm), Num(r.eir_biaya),
                                       Num(r.saldo_eir_biaya), Num(r.selisih_provisi), Num(r.selisih_adm), Num(r.selisih_biaya)}
                                .join(u',')
                        + u')';
        // These go back to existing bills, which are found by loan and instalment number, so no
        // identifier is carried along.
        for (const auto& w : s.writeBack)
            back << u'(' + QStringList{a, QString::number(w.angsuran_ke), Num(w.bunga_efektif), Num(w.amortisasi_eir),
                                       Num(w.komposisi_provisi), Num(w.komposisi_adm), Num(w.komposisi_biaya), Num(w.eir_provisi),
                                       Num(w.eir_adm), Num(w.eir_biaya)}
                                .join(u',')
                        + u')';
    }
    // Declared by hand because its columns are a selection under shorter names; the insert into
    // ckpn_individual_batch below spreads them out again.
    mustRun(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_amr (no_rekening VARCHAR(25) PRIMARY KEY, kolek INT, "
                           "ang_terakhir INT, provisi DECIMAL(20,2), adm DECIMAL(20,2), biaya DECIMAL(20,2), amor_provisi DECIMAL(20,2), "
                           "amor_adm DECIMAL(20,2), amor_biaya DECIMAL(20,2), saldo_provisi DECIMAL(20,2), saldo_adm DECIMAL(20,2), "
                           "saldo_biaya DECIMAL(20,2), eir_provisi DECIMAL(20,2), eir_adm DECIMAL(20,2), eir_biaya DECIMAL(20,2), "
                           "selisih_provisi DECIMAL(20,2), selisih_adm DECIMAL(20,2), selisih_biaya DECIMAL(20,2), jml_eir DECIMAL(20,7))"));
    mustRun(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_amr_rows SELECT %1 FROM {s}.kre_jadwal_ckpn_individual_batch "
                           "LIMIT 0")
                .arg(kCkpnColumns));
    // The key on loan and instalment serves the join with the bills and refuses a second set of
    // values for the same bill.
    mustRun(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {s}.floor_amr_back (no_rekening VARCHAR(25), angsuran_ke INT, "
                           "bunga_efektif DECIMAL(20,2), amortisasi_eir DECIMAL(20,2), komposisi_provisi DECIMAL(20,2), "
                           "komposisi_adm DECIMAL(20,2), komposisi_biaya DECIMAL(20,2), eir_provisi DECIMAL(20,2), eir_adm DECIMAL(20,2), "
                           "eir_biaya DECIMAL(20,2), PRIMARY KEY (no_rekening, angsuran_ke))"));
    mustRun(QStringLiteral("START TRANSACTION"));
    for (const QString& sql : loan::store::MultiRowInsert(expand(QStringLiteral("INSERT INTO {s}.floor_amr VALUES\n")), assessments))
        mustRun(sql);
    for (const QString& sql :
         loan::store::MultiRowInsert(expand(QStringLiteral("INSERT INTO {s}.floor_amr_rows (%1) VALUES\n").arg(kCkpnColumns)), rows))
        mustRun(sql);
    for (const QString& sql : loan::store::MultiRowInsert(expand(QStringLiteral("INSERT INTO {s}.floor_amr_back VALUES\n")), back))
        mustRun(sql);
    // The code in the join matters: a payment has the same loan and instalment number as its bill
    // and would be overwritten too. A bill the engine gave no values for keeps the zeros from the
    // reset.
    mustRun(QStringLiteral("UPDATE {s}.kretrans t JOIN {s}.floor_amr_back b ON b.no_rekening = t.no_rekening AND b.angsuran_ke = "
                           "t.angsuran_ke AND t.my_kode_trans = '200' SET t.bunga_efektif = b.bunga_efektif, t.amortisasi_eir = "
                           "b.amortisasi_eir, t.komposisi_provisi = b.komposisi_provisi, t.komposisi_adm = b.komposisi_adm, "
                           "t.komposisi_biaya = b.komposisi_biaya, t.eir_provisi = b.eir_provisi, t.eir_adm = b.eir_adm, "
                           "t.eir_biaya = b.eir_biaya"));
    // The amortised amounts fill two groups of columns, amor_ and jml_amor_. The estimate, the
    // figures before impairment and for future cash flows, and the impairment itself are written
    // as zero.
    mustRun(QStringLiteral("INSERT INTO {s}.ckpn_individual_batch (tgl, bulan, tahun, no_rekening, kolektibilitas, ang_terakhir_dibayar, "
                           "estimasi_ang, provisi, adm, biaya, amor_provisi, amor_adm, amor_biaya, saldo_provisi, saldo_adm, saldo_biaya, "
                           "jml_amor_provisi, jml_amor_adm, jml_amor_biaya, jml_amor_eir_provisi, jml_amor_eir_adm, jml_amor_eir_biaya, "
                           "jml_selisih_provisi, jml_selisih_adm, jml_selisih_biaya, jml_eir, jml_sblm_penurunan_nilai, "
                           "jml_arus_kas_masa_datang, create_by, jml_ckpn) SELECT '%1', %2, %3, no_rekening, kolek, ang_terakhir, 0, "
                           "provisi, adm, biaya, amor_provisi, amor_adm, amor_biaya, saldo_provisi, saldo_adm, saldo_biaya, amor_provisi, "
                           "amor_adm, amor_biaya, eir_provisi, eir_adm, eir_biaya, selisih_provisi, selisih_adm, selisih_biaya, jml_eir, "
                           "0, 0, %4, 0 FROM {s}.floor_amr ORDER BY no_rekening")
                .arg(d)
                .arg(kBusinessDate.month())
                .arg(kBusinessDate.year())
                .arg(c.quote(LoginUserId)));
    // The join asks for the date as well as the loan, since the table is keyed by assessment date
    // and a loan may have one for each date. The assessments have to be inserted before this, as
    // their identifiers come from there.
    mustRun(QStringLiteral("INSERT INTO {s}.kre_jadwal_ckpn_individual_batch (master_id_ckpn, %1) SELECT b.id, r.%2 FROM "
                           "{s}.floor_amr_rows r JOIN {s}.ckpn_individual_batch b ON b.no_rekening = r.no_rekening AND b.tgl = '%3' "
                           "ORDER BY b.id, r.my_kode_trans, r.no_trans")
                .arg(kCkpnColumns, QString(kCkpnColumns).replace(QStringLiteral(", "), QStringLiteral(", r.")), d));
    mustRun(QStringLiteral("COMMIT"));
}

// Per loan its assessment, per loan and row its schedule row, per bill the
// columns written back.
void keepAmortisation(const QString& table)
{
    // The prefix reaches every name but the first, which gets its own in the statement, as "j.%2"
    // and "t.%3".
    QString bill = kWriteBackColumns;
    bill.replace(QStringLiteral(", "), QStringLiteral(", t."));
    QString schedule = kCkpnColumns;
    schedule.replace(QStringLiteral(", "), QStringLiteral(", j."));
    // Schedule rows are keyed like 001.0000001/200/3 and bills like 001.0000001/B/3, so the two
    // cannot clash. A schedule row ends with the loan of the assessment it hangs on, which
    // CONCAT_WS drops when there is none. The floor does not write flg_data, so on its side the
    // column's default is compared.
    mustRun(QStringLiteral("CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(60) PRIMARY KEY, v TEXT) "
                           "SELECT no_rekening, CONCAT_WS('|', tgl, bulan, tahun, kolektibilitas, ang_terakhir_dibayar, estimasi_ang, "
                           "provisi, adm, biaya, amor_provisi, amor_adm, amor_biaya, saldo_provisi, saldo_adm, saldo_biaya, "
                           "jml_amor_provisi, jml_amor_adm, jml_amor_biaya, jml_amor_eir_provisi, jml_amor_eir_adm, jml_amor_eir_biaya, "
                           "jml_selisih_provisi, jml_selisih_adm, jml_selisih_biaya, jml_eir, jml_sblm_penurunan_nilai, "
                           "jml_arus_kas_masa_datang, create_by, jml_ckpn, flg_data) AS v FROM {s}.ckpn_individual_batch UNION ALL "
                           "SELECT CONCAT(j.no_rekening, '/', j.my_kode_trans, '/', j.no_trans), CONCAT_WS('|', j.%2, "
                           "b.no_rekening) FROM {s}.kre_jadwal_ckpn_individual_batch j LEFT JOIN {s}.ckpn_individual_batch b ON "
                           "b.id = j.master_id_ckpn UNION ALL SELECT CONCAT(t.no_rekening, '/B/', t.angsuran_ke), CONCAT_WS('|', t.%3) "
                           "FROM {s}.kretrans t WHERE t.my_kode_trans = '200' AND t.no_rekening NOT LIKE '001.P%'")
                .arg(table, schedule, bill));
}

// ---- the rounds ----

struct Path {
    const char* name;
    // Brings the tables back to the state that both sides start from. It runs before each of the
    // two and outside the measured time.
    void (*reset)();
    void (*ours)();
    void (*floor)();
    // Copies the outcome into the named table in a comparable form, before the next reset deletes
    // the originals.
    void (*keep)(const QString& table);
    const char* counted;  // what the line counts, by a query over the floor's outcome
};

void measure(const Path& p)
{
    std::vector<double> ours, floor;
    QString differences;
    for (int round = 0; round < g_rounds; ++round) {
        // Only the two calls inside SecondsOf() are timed; resets and copies are not. The program
        // goes first in each round, and the second reset keeps the floor from finding its work
        // already done.
        p.reset();
        ours.push_back(SecondsOf(p.ours));
        p.keep(QStringLiteral("hasil_program"));
        p.reset();
        floor.push_back(SecondsOf(p.floor));
        p.keep(QStringLiteral("hasil_floor"));
        // The comparison is null-safe: two NULLs count as equal and a NULL against a value as
        // different, where a plain = would answer NULL in both cases.
        differences = single(DifferingAccountsSql(QStringLiteral("hasil_program"), QStringLiteral("hasil_floor"),
                                                  QStringLiteral("x.v <=> y.v")));
        // A difference ends the rounds at once, so that the two result tables still hold the pair
        // that differs; the times printed then come from fewer rounds. An empty answer is not "0"
        // and counts as a difference too.
        if (differences != u"0")
            break;
    }
    PrintAgainstFloor(qPrintable(QStringLiteral("%1, %2 loans").arg(QString::fromLatin1(p.name)).arg(g_loans)), "s", ours, floor);
    // The counts show how much work the rows stand for, and reveal an "equal" that comes from two
    // empty results. They describe the last round's floor.
    std::printf("  %s; differing: %s (%s)\n", qPrintable(single(QString::fromLatin1(p.counted))), qPrintable(differences),
                differences == u"0" ? "equal" : "NOT EQUAL");
    // Into a pipe or a file the output is buffered by blocks; flushing shows each path's figures
    // while the next one is still running.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    // The batches run on their screens: widgets, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Has to come before the first screen opens, because the offscreen display has nobody to
    // answer a question.
    AnswerScreenMessages();
    // The suffix is added before the schema is opened; from then on the statements and the final
    // drop all use the same name.
    kSchema += qEnvironmentVariable("BENCH_SCHEMA_SUFFIX");
    // Without a server the program ends with 0, so a run that is skipped does not count as failed.
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server\n");
        return 0;
    }
    TraceBenchStatementsWhenAsked();
    // These globals stand in for a login. The floors write the same user and office into their
    // rows and the copies compare them, so both sides have to see the same values.
    SystemDate = kBusinessDate;
    LoginUserId = QStringLiteral("1");
    LoginKodeKantor = QStringLiteral("001");
    // An unset or unreadable variable yields 0 here, as would an explicit 0, and the default
    // number of rounds remains.
    if (const int r = qEnvironmentVariableIntValue("BENCH_ROUNDS"); r > 0)
        g_rounds = r;
    const std::vector<int> sizes = BenchSizes(argc, argv, {10'000});
    try {
        // Each size starts from newly generated tables, since the paths leave the rows of their
        // last turn behind.
        for (int n : sizes) {
            g_loans = n;
            // Leaves the loop and not the function, so that the schema is still dropped below.
            if (!generate())
                break;
            // A key without a slash is a master row, one with a slash a line of its table.
            measure({"Proses All EIR", resetEir, programEir, floorEir, keepEir,
                     "SELECT CONCAT(SUM(no_rekening NOT LIKE '%/%'), ' master rows, ', SUM(no_rekening LIKE '%/%'), "
                     "' table rows') FROM {s}.hasil_floor"});
            // Bills are counted by their 130 row alone, as the 330 row belongs to the same bill.
            // The journal figure counts accounts per bill, not single lines.
            measure({"Bunga ke Pokok", resetCapitalisation, programCapitalisation, floorCapitalisation, keepCapitalisation,
                     "SELECT CONCAT(SUM(no_rekening LIKE '%/130'), ' bills, ', SUM(no_rekening LIKE '%/J/%'), ' journal accounts, ', "
                     "SUM(no_rekening LIKE '%/A'), ' deferrals') FROM {s}.hasil_floor"});
            // The two underscores stand for exactly one character each, so the schedule count
            // covers the three-digit codes beginning with 2 and leaves out the rows of other
            // codes. The bills have a B in that place.
            measure({"Proses All Amortisasi", resetAmortisation, programAmortisation, floorAmortisation, keepAmortisation,
                     "SELECT CONCAT(SUM(no_rekening NOT LIKE '%/%'), ' assessments, ', SUM(no_rekening LIKE '%/2__/%'), "
                     "' schedule rows, ', SUM(no_rekening LIKE '%/B/%'), ' bills') FROM {s}.hasil_floor"});
        }
    } catch (const zdb::DbError& e) {
        // Errors from every path end up here, and the schema is dropped afterwards just as after a
        // full run.
        std::fprintf(stderr, "%s\n", e.what());
    }
    DropBenchSchema(kSchema);
    return 0;
}
