/*
 * Reads the figures of the month-end accrual and amortisation of borrowings and builds the SQL
 * that books or cancels them. The readers run their queries at once on the main connection; the
 * script builders return lists of statements for the caller to run as one transaction. For the
 * accrual, ComputeAccrual feeds AccrualComputationScript, which fills a work table, and
 * AccrualPostingScript later turns that table into movements. The amortisation has no work table:
 * its rows go from ReadAmortisation or AmortisationRows straight into AmortisationRunScript.
 * Statement order inside a script matters, since later statements read what earlier ones wrote.
 */
#include "interbank/BorrowingMonthEndStore.h"

#include "core/BatchPaging.h"
#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace interbank {

using namespace rules;

namespace {

QString q(const QString& v) { return QuotedStr(v); }
// An invalid date becomes the bare word NULL, so callers must not put quotes around the result.
QString d(const QDate& v) { return v.isValid() ? SqlDate(v) : QStringLiteral("NULL"); }
// The brackets are part of the text, so it can stand directly after IN.
QString branchOffices(const QString& cabang)
{
    return QStringLiteral("(SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)").arg(DbName, q(cabang));
}
QDate monthStart(const QDate& v) { return QDate(v.year(), v.month(), 1); }
// daysInMonth follows leap years: 10 February 2024 gives 29 February 2024.
QDate monthEnd(const QDate& v) { return QDate(v.year(), v.month(), v.daysInMonth()); }

// The grid's OB and reversals of the business month, recomputed from the
// rows after a posting or a cancellation: each grid row's borrowing read by
// its account (the assignments run left to right). A read of the month's
// rows by date would lock every branch's rows of the month until the save
// commits.
QString refreshWorkTable(const QString& workTable, const QDate& businessDate)
{
    // The first arg call fills %1 to %3 and leaves %4 open, so the same text serves twice below,
    // with code 400 for accruals and 500 for reversals. The explicit COLLATE settles the
    // comparison when the work table's collation differs from that of abptrans.
    const QString sum = QStringLiteral("(SELECT COALESCE(SUM(t.kre_bunga), 0) FROM %1.abptrans t FORCE INDEX (ix_rek_tgl) "
                                       "WHERE t.no_rekening = w.no_rekening COLLATE utf8mb4_general_ci AND t.tgl_trans BETWEEN %2 AND %3 "
                                       "AND t.my_kode_trans = '%4')")
                            .arg(DbName, d(monthStart(businessDate)), d(monthEnd(businessDate)));
    // Reversals are added, not subtracted: accruals of 1,000 and reversals stored as -200 give a
    // saldo_bunga_bmhd of 800.
    return QStringLiteral("UPDATE %1 w SET w.ob_bmhd = %2, w.pengembalian_bmhd = %3, w.saldo_bunga_bmhd = w.ob_bmhd + w.pengembalian_bmhd;")
        .arg(workTable, sum.arg(QStringLiteral("400")), sum.arg(QStringLiteral("500")));
}

}  // namespace

QString AccrualWorkTableColumns()
{
    // Column definitions only, without a CREATE TABLE around them. The insert in
    // AccrualComputationScript, the posting and refreshWorkTable use these names, so a rename has
    // to reach them too. No key is declared, so the table itself would not stop an account from
    // being entered twice.
    return QStringLiteral("kode_integrasi char(3) DEFAULT NULL, no_rekening char(25) NOT NULL DEFAULT '', nama_bank char(150) DEFAULT NULL, "
                          "tgl_mulai date DEFAULT NULL, jkw int(4) DEFAULT NULL, tgl_jt date DEFAULT NULL, kode_kantor char(4) DEFAULT NULL, "
                          "bunga_byad_saldo decimal(18,2) DEFAULT '0.00', bunga_byad_anggaran decimal(18,2) DEFAULT '0.00', "
                          "saldo_bunga_bmhd decimal(18,2) NOT NULL DEFAULT '0.00', kolektibilitas char(1) DEFAULT NULL, "
                          "sandi_jenis char(2) DEFAULT NULL, tot_anggaran_bmhd decimal(19,2) DEFAULT NULL, "
                          "pokok_saldo_akhir decimal(41,2) DEFAULT NULL, ob_bmhd decimal(40,2) DEFAULT NULL, "
                          "pengembalian_bmhd decimal(18,2) DEFAULT NULL, bunga_bulan_ini decimal(18,2) DEFAULT NULL");
}

QVector<AccrualRow> ComputeAccrual(const QString& cabang, const QDate& s, const QDate& tgl1, const QDate& tgl2, const QDate& businessDate)
{
    // One statement for the branch: principal at the business month's end
    // (tgl1 - 1), the next month's first instalment interest, and the
    // month's accruals and reversals of each borrowing.
    const QDate eom = tgl1.addDays(-1);
    // The hundreds digit of my_kode_trans sorts the movements: 1xx adds principal, 3xx takes it
    // off, 4xx is an accrual, 5xx a reversal. With 1,000 under 100 and 300 under 300, pokok is
    // 700; a 200 row leaves it alone. The next interest is a subselect because the join already
    // yields one row per movement. Borrowings without movements stay in with zeros, and one
    // falling due on `s` itself is left out.
    zdb::SqlQuery r(MainConnection(), StatementPrefix()
                                          + QStringLiteral(
                                                "SELECT a.kode_integrasi, a.no_rekening, a.nama_bank, a.tgl_mulai, a.jkw, a.tgl_jt, a.kode_kantor, a.kualitas, "
                                                "COALESCE(SUM(CASE WHEN t.tgl_trans <= %3 AND FLOOR(t.my_kode_trans/100) = 1 THEN t.kre_pokok "
                                                "WHEN t.tgl_trans <= %3 AND FLOOR(t.my_kode_trans/100) = 3 THEN -t.kre_pokok ELSE 0 END), 0) AS pokok, "
                                                "COALESCE(SUM(IF(FLOOR(t.my_kode_trans/100) = 4 AND t.tgl_trans BETWEEN %4 AND %5, t.kre_bunga, 0)), 0) AS ob, "
                                                "COALESCE(SUM(IF(FLOOR(t.my_kode_trans/100) = 5 AND t.tgl_trans BETWEEN %4 AND %5, t.kre_bunga, 0)), 0) AS r, "
                                                "COALESCE((SELECT b.kre_bunga FROM %1.abptrans b WHERE b.no_rekening = a.no_rekening AND b.my_kode_trans = '200' "
                                                "AND b.tgl_trans BETWEEN %6 AND %7 ORDER BY b.tgl_trans, b.abptrans_id LIMIT 1), 0) AS bunga "
                                                "FROM %1.abp a LEFT JOIN %1.abptrans t ON t.no_rekening = a.no_rekening "
                                                "WHERE a.verifikasi = 1 AND a.kode_integrasi IN ('50','55','59') AND a.tgl_jt > %8 "
                                                "AND a.kode_kantor IN %2 GROUP BY a.no_rekening ORDER BY a.no_rekening")
                                                .arg(DbName, branchOffices(cabang), d(eom), d(monthStart(businessDate)), d(monthEnd(businessDate)),
                                                     d(tgl1), d(tgl2), d(s)));
    r.openOrThrow();
    QVector<AccrualRow> out;
    for (r.first(); !r.eof(); r.next()) {
        AccrualInput in;
        in.balance = r.amount(QStringLiteral("pokok"));
        in.kualitas = r.text(QStringLiteral("kualitas"));
        in.tgl_mulai = r.date(QStringLiteral("tgl_mulai"));
        in.s = s;
        in.nextInterest = r.amount(QStringLiteral("bunga"));
        // Without a result the borrowing gets no row. AccrualComputationScript zeroes the branch's
        // accrual fields before it writes the new ones, so a skipped borrowing does not keep last
        // month's amount.
        const auto a = AccrualFor(in);
        if (!a)
            continue;
        AccrualRow row;
        row.kode_integrasi = r.text(QStringLiteral("kode_integrasi")).trimmed();
        row.no_rekening = r.text(QStringLiteral("no_rekening")).trimmed();
        row.nama_bank = r.text(QStringLiteral("nama_bank"));
        row.kode_kantor = r.text(QStringLiteral("kode_kantor")).trimmed();
        row.kolektibilitas = r.text(QStringLiteral("kualitas")).trimmed();
        row.tgl_mulai = in.tgl_mulai;
        row.tgl_jt = r.date(QStringLiteral("tgl_jt"));
        row.jkw = r.integer(QStringLiteral("jkw"));
        row.anggaran = *a;
        // Kept from the same input the accrual was worked out from, so the grid shows the
        // principal that was really used.
        row.pokok_saldo_akhir = in.balance;
        row.ob_bmhd = r.amount(QStringLiteral("ob"));
        row.pengembalian_bmhd = r.amount(QStringLiteral("r"));
        row.bunga_bulan_ini = in.nextInterest;
        out << row;
    }
    return out;
}

QStringList AccrualComputationScript(const QString& cabang, const QDate& s, const QString& workTable, const QVector<AccrualRow>& rows)
{
    QStringList script = NewScript();
    // The update changes nothing, but InnoDB still locks the existing row until the transaction
    // ends. Two computations that meet on the same row therefore run one after the other, and the
    // check called next is made with the row held.
    script << QStringLiteral("INSERT INTO %1.abp_proses_kunci (jenis, kode_cabang, bulan) VALUES ('AAC', %2, %3) "
                             "ON DUPLICATE KEY UPDATE bulan = bulan;")
                  .arg(DbName, q(cabang), d(monthStart(s)));
    script << QStringLiteral("CALL %1.sp_abp_cek_accrual_terbuka(%2, %3);").arg(DbName, q(cabang), d(s));
    // The branch's borrowings by the office key (the offices written out),
    // then each by its key: a write that scanned for them would lock every
    // branch's borrowings until the save commits.
    script << QStringLiteral("UPDATE %1.abp a FORCE INDEX (ix_kantor) SET a.bunga_byad_saldo = 0, a.bunga_byad_anggaran = 0 "
                             "WHERE a.verifikasi = 1 AND a.kode_integrasi IN ('50','55','59') AND %2;")
                  .arg(DbName, NamedBranchOffices(*MainConnection(), QStringLiteral("a"), cabang));
    // DELETE stays inside the transaction, so a failure further on brings the old rows back;
    // TRUNCATE would commit implicitly in MySQL.
    script << QStringLiteral("DELETE FROM %1;").arg(workTable);
    // Rows in batches: one statement each, all in this transaction.
    for (int i = 0; i < rows.size(); i += 500) {
        QStringList values;
        // With 1,200 rows the batches hold 500, 500 and 200. Without rows the outer loop does not
        // run, so no INSERT with an empty VALUES list is made and the work table stays empty.
        for (int j = i; j < std::min<int>(rows.size(), i + 500); ++j) {
            const AccrualRow& r = rows[j];
            // The same sum as in refreshWorkTable; the two must stay alike or the column would
            // change its meaning after a posting.
            const Amount saldo = r.ob_bmhd + r.pengembalian_bmhd;
            // %8 is used twice, for bunga_byad_anggaran and tot_anggaran_bmhd; the fixed 0 is
            // bunga_byad_saldo and NULL is sandi_jenis. All values go in through one arg call, so
            // a bank name containing "%5" is not taken for a marker.
            values << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, 0, %8, %9, %10, NULL, %8, %11, %12, %13, %14)")
                          .arg(q(r.kode_integrasi), q(r.no_rekening), q(r.nama_bank), d(r.tgl_mulai), QString::number(r.jkw), d(r.tgl_jt),
                               q(r.kode_kantor), r.anggaran.toSql(2), saldo.toSql(2), q(r.kolektibilitas.left(1)),
                               r.pokok_saldo_akhir.toSql(2), r.ob_bmhd.toSql(2), r.pengembalian_bmhd.toSql(2), r.bunga_bulan_ini.toSql(2));
        }
        // The rows are joined on after arg has run, which keeps percent signs in their data from
        // being replaced.
        script << QStringLiteral("INSERT INTO %1 (kode_integrasi, no_rekening, nama_bank, tgl_mulai, jkw, tgl_jt, kode_kantor, "
                                 "bunga_byad_saldo, bunga_byad_anggaran, saldo_bunga_bmhd, kolektibilitas, sandi_jenis, tot_anggaran_bmhd, "
                                 "pokok_saldo_akhir, ob_bmhd, pengembalian_bmhd, bunga_bulan_ini) VALUES ")
                          .arg(workTable)
                + values.join(QStringLiteral(", ")) + u';';
    }
    // The accrual changes columns on its way: 250 in the work table's bunga_byad_anggaran becomes
    // bunga_byad_saldo 250 and bunga_byad_anggaran 0 in abp. STRAIGHT_JOIN reads the work table
    // first, so abp is reached by primary key for just the accounts listed there.
    script << QStringLiteral("UPDATE %2 w STRAIGHT_JOIN %1.abp a FORCE INDEX (PRIMARY) ON a.no_rekening = w.no_rekening COLLATE utf8mb4_general_ci "
                             "SET a.bunga_byad_saldo = w.bunga_byad_anggaran, a.bunga_byad_anggaran = 0;")
                  .arg(DbName, workTable);
    return script;
}

// Books what the work table holds at that moment, so AccrualComputationScript must have filled it
// before. The amounts are not worked out again here.
QStringList AccrualPostingScript(const AccrualPosting& p)
{
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_abp_proses_mulai('AAC', %2, %3, 0);").arg(DbName, q(p.cabang), d(p.tgl));
    // The integration codes are checked before a movement is inserted, and only when journals are
    // wanted.
    if (p.journals)
        for (const QString& code : p.integrationCodes)
            script << QStringLiteral("CALL %1.sp_abp_cek_integrasi_accrual(%2);").arg(DbName, q(code));
    // Each row with a non-zero sum becomes one 400 movement: 250 and 0 post 250, with 0 in
    // bunga_bmhd. Negative sums are posted as well. workTable and order enter as plain SQL, unlike
    // the quoted values, so they must be a table name and a sort expression.
    script << QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, kre_bunga, keterangan, "
                             "verifikasi, userid, kode_trans, tob, bunga_bmhd, kode_kantor) "
                             "SELECT %1.get_next_id(), %2, w.no_rekening, '400', %3, w.bunga_byad_anggaran + w.bunga_byad_saldo, "
                             "CONCAT('Anggaran Accrual ABP Pinjaman No Rek : ', w.no_rekening, ' a.n:', COALESCE(w.nama_bank, '')), %4, %5, '', "
                             "'O', w.bunga_byad_saldo, w.kode_kantor FROM %6 w WHERE w.bunga_byad_anggaran + w.bunga_byad_saldo <> 0 "
                             "ORDER BY %7;")
                  .arg(DbName, d(p.tgl), q(p.kuitansi), q(p.verifikasi), q(p.userid), p.workTable, p.order);
    // Runs after the insert, so the new movements are already there when the journals are made.
    if (p.journals)
        script << QStringLiteral("CALL %1.sp_abp_proses_jurnal('AAC', %2, %3);").arg(DbName, q(p.cabang), d(p.tgl));
    // Must follow the insert to count the new 400 rows, and it does so only if p.tgl lies in the
    // month of businessDate.
    script << refreshWorkTable(p.workTable, p.businessDate);
    return script;
}

QStringList AccrualCancelScript(const QString& cabang, const QDate& c, const QString& workTable, const QDate& businessDate)
{
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_abp_proses_mulai('AAC', %2, %3, 1);").arg(DbName, q(cabang), d(c));
    script << QStringLiteral("CALL %1.sp_abp_proses_batal('AAC', %2, %3);").arg(DbName, q(cabang), d(c));
    // An empty name means there is no work table to bring up to date. Otherwise the sums are taken
    // after sp_abp_proses_batal, from the movements it leaves behind.
    if (!workTable.isEmpty())
        script << refreshWorkTable(workTable, businessDate);
    script << QStringLiteral("CALL %1.sp_batal_per_kunci_jurnal();").arg(DbName);
    return script;
}

// Gives one row per account and batch, without the statement prefix, which ReadAmortisation puts
// in front. Entries up to the end of the month of `day` count, even those dated after `day`; only
// the principal is taken at `day` itself.
QString AmortisationSql(const QString& cabang, const QDate& day)
{
    const QDate som = monthStart(day);
    const QDate eom = monthEnd(day);
    // Code 100 adds to the cost and other codes reduce it: 1,200 under 100 and two 200 entries of
    // 100 leave a saldo of 1,000, and if one of them is in this month, amor is 100. The porsi sums
    // are subselects because joining abptrans would multiply the schedule rows. The date test on m
    // in WHERE also drops borrowings that have no schedule entry.
    return QStringLiteral(
                              "SELECT a.no_rekening, m.batch_id, a.no_rekening_bank, a.nama_bank, a.tgl_mulai, a.jkw, a.tgl_jt, a.kode_kantor, "
                              "a.jml_pinjaman, CONCAT(a.sandi_bank, a.sandi_qln) AS sandi_bank, "
                              "SUM(IF(m.my_kode_trans = '100', COALESCE(m.provisi, 0), 0)) AS total_provisi, "
                              "SUM(IF(m.my_kode_trans = '100', COALESCE(m.administrasi, 0), 0)) AS total_adm, "
                              "SUM(IF(m.my_kode_trans = '100', COALESCE(m.biaya_trans, 0), 0)) AS total_biaya, "
                              "SUM(IF(m.my_kode_trans = '200' AND m.tgl_trans BETWEEN %3 AND %4, COALESCE(m.provisi, 0), 0)) AS amor_provisi, "
                              "SUM(IF(m.my_kode_trans = '200' AND m.tgl_trans BETWEEN %3 AND %4, COALESCE(m.administrasi, 0), 0)) AS amor_adm, "
                              "SUM(IF(m.my_kode_trans = '200' AND m.tgl_trans BETWEEN %3 AND %4, COALESCE(m.biaya_trans, 0), 0)) AS amor_biaya, "
                              "SUM(IF(m.my_kode_trans = '100', 1, -1) * COALESCE(m.provisi, 0)) AS saldo_provisi, "
                              "SUM(IF(m.my_kode_trans = '100', 1, -1) * COALESCE(m.administrasi, 0)) AS saldo_adm, "
                              "SUM(IF(m.my_kode_trans = '100', 1, -1) * COALESCE(m.biaya_trans, 0)) AS saldo_biaya, "
                              "(SELECT COALESCE(SUM(kre_provisi), 0) FROM %1.abptrans j WHERE j.no_rekening = a.no_rekening AND j.batch_id = m.batch_id "
                              "AND j.my_kode_trans = '200' AND j.tgl_trans BETWEEN %3 AND %4) AS porsi_provisi, "
                              "(SELECT COALESCE(SUM(kre_adm), 0) FROM %1.abptrans j WHERE j.no_rekening = a.no_rekening AND j.batch_id = m.batch_id "
                              "AND j.my_kode_trans = '200' AND j.tgl_trans BETWEEN %3 AND %4) AS porsi_adm, "
                              "(SELECT COALESCE(SUM(kre_biaya_trans), 0) FROM %1.abptrans j WHERE j.no_rekening = a.no_rekening "
                              "AND j.batch_id = m.batch_id AND j.my_kode_trans = '200' AND j.tgl_trans BETWEEN %3 AND %4) AS porsi_biaya, "
                              "%1.ABPGetSaldoAkhir(a.no_rekening, %5) AS pokok "
                              "FROM %1.abp a LEFT JOIN %1.abp_amortisasi m ON m.no_rekening = a.no_rekening "
                              "WHERE a.no_rekening IS NOT NULL AND a.kode_kantor IN %2 AND m.tgl_trans <= %4 "
                              "GROUP BY a.no_rekening, m.batch_id ORDER BY a.no_rekening, m.batch_id")
                              .arg(DbName, branchOffices(cabang), d(som), d(eom), d(day));
}

QVector<AmortisationRow> ReadAmortisation(const QString& cabang, const QDate& day)
{
    // This local q hides the quoting helper of the same name inside the function.
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + AmortisationSql(cabang, day));
    q.openOrThrow();
    return AmortisationRows(q);
}

// Expects a query already opened with the columns of AmortisationSql. It moves that query's cursor
// and leaves it on the last row, which matters if the caller goes on using it.
QVector<AmortisationRow> AmortisationRows(zdb::SqlQuery& r)
{
    QVector<AmortisationRow> out;
    for (int i = 0; i < r.rowCount(); ++i) {
        r.setRecNo(i);
        AmortisationRow row;
        row.no_rekening = r.text(QStringLiteral("no_rekening")).trimmed();
        row.batch_id = r.integer(QStringLiteral("batch_id"));
        row.no_rekening_bank = r.text(QStringLiteral("no_rekening_bank"));
        row.nama_bank = r.text(QStringLiteral("nama_bank"));
        row.tgl_mulai = r.date(QStringLiteral("tgl_mulai"));
        row.jkw = r.integer(QStringLiteral("jkw"));
        // A NULL due date becomes an invalid QDate, which AmortisationAmounts treats as matured.
        row.tgl_jt = r.isNull(QStringLiteral("tgl_jt")) ? QDate() : r.date(QStringLiteral("tgl_jt"));
        row.kode_kantor = r.text(QStringLiteral("kode_kantor")).trimmed();
        row.jml_pinjaman = r.amount(QStringLiteral("jml_pinjaman"));
        row.sandi_bank = r.text(QStringLiteral("sandi_bank"));
        // The parts are set by position, here and in the three lines below: provisi, administrasi,
        // then transaction cost. Swapping two would compile and book them under the wrong cost.
        row.total = {r.amount(QStringLiteral("total_provisi")), r.amount(QStringLiteral("total_adm")), r.amount(QStringLiteral("total_biaya"))};
        row.amortised = {r.amount(QStringLiteral("amor_provisi")), r.amount(QStringLiteral("amor_adm")), r.amount(QStringLiteral("amor_biaya"))};
        row.remaining = {r.amount(QStringLiteral("saldo_provisi")), r.amount(QStringLiteral("saldo_adm")), r.amount(QStringLiteral("saldo_biaya"))};
        row.portions = {r.amount(QStringLiteral("porsi_provisi")), r.amount(QStringLiteral("porsi_adm")), r.amount(QStringLiteral("porsi_biaya"))};
        row.balance = r.amount(QStringLiteral("pokok"));
        out << row;
    }
    return out;
}

CostParts AmortisationAmounts(const AmortisationRow& r, const QDate& day)
{
    AmortisationInput in;
    in.remaining = r.remaining;
    in.portions = r.portions;
    // The due date itself is not yet matured: due 31 March, a run on 31 March gives false and one
    // on 1 April true.
    in.matured = !r.tgl_jt.isValid() || day > r.tgl_jt;
    // A balance below zero counts as repaid, just like zero.
    in.repaid = r.balance <= Amount();
    return AmortisationFor(in);
}

// The amounts are worked out again from `rows`, so these must have been read for the same `cabang`
// and `day`; older rows would carry portions and balances of another moment.
QStringList AmortisationRunScript(const QString& cabang, const QDate& day, const QVector<AmortisationRow>& rows, const QString& userid)
{
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_abp_proses_mulai('AMR', %2, %3, 0);").arg(DbName, q(cabang), d(day));
    QStringList values;
    for (const AmortisationRow& r : rows) {
        const CostParts a = AmortisationAmounts(r, day);
        if (!a.any())
            continue;
        // The entry is written as code 200 with positive amounts, which AmortisationSql subtracts:
        // with 1,000 remaining and 100 written, the next read gives 900.
        values << QStringLiteral("(%1, '', '200', '', NULL, %2, %3, 0, %4, %5, %6, %7, NOW(), %8)")
                      .arg(d(day), q(r.no_rekening), QString::number(r.batch_id), a.provisi.toSql(2), a.administrasi.toSql(2),
                           a.biaya_trans.toSql(2), q(r.kode_kantor), q(userid));
    }
    // mid cuts the last batch short by itself, so 501 entries make inserts of 500 and 1. Without
    // entries no insert is made, but the journal call below still is.
    for (int i = 0; i < values.size(); i += 500)
        script << QStringLiteral("INSERT INTO %1.abp_amortisasi (tgl_trans, no_bukti, my_kode_trans, modul_id_source, trans_id_source, "
                                 "no_rekening, batch_id, angsuran_ke, provisi, administrasi, biaya_trans, kode_kantor, create_date, create_by) VALUES ")
                          .arg(DbName)
                + values.mid(i, 500).join(QStringLiteral(", ")) + u';';
    script << QStringLiteral("CALL %1.sp_abp_proses_jurnal('AMR', %2, %3);").arg(DbName, q(cabang), d(day));
    return script;
}

// Follows the order of AccrualCancelScript with the AMR key. There is no work table to refresh, so
// a screen showing these figures has to read them again.
QStringList AmortisationCancelScript(const QString& cabang, const QDate& c)
{
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_abp_proses_mulai('AMR', %2, %3, 1);").arg(DbName, q(cabang), d(c));
    script << QStringLiteral("CALL %1.sp_abp_proses_batal('AMR', %2, %3);").arg(DbName, q(cabang), d(c));
    script << QStringLiteral("CALL %1.sp_batal_per_kunci_jurnal();").arg(DbName);
    return script;
}

}  // namespace interbank
