/*
 * Writes the SQL text for loan histories, overdraft histories and instalment schedules, and a few
 * small texts and tests around them; it runs none of it. Accounts, dates and table names go in as
 * ready SQL expressions, so the caller does the quoting. The insured schedule is a sequence on one
 * connection: create the temporary table, set the @zr_ variables, fill the table, then read its
 * rows or its figures. The history statements leave markers such as &WHERE and &ORDER, and
 * HistoryWhere and OverdraftWhere supply conditions that use the same aliases.
 */
#include "reports/loan/LoanHistoryRules.h"

#include "loan/rules/TransactionGuards.h"

#include <QStringList>

namespace zreport::loan {

namespace {

// The transaction family of kretrans (alias `t`): 1 disbursement, 2 bill,
// 3 payment, 6 penalty, 7 write-off, 9 restructuring.
QString family(const char* alias) { return QStringLiteral("FLOOR(%1.my_kode_trans/100)").arg(QString::fromLatin1(alias)); }

// The sum of `expr` over the account's rows (alias x) dated up to the
// current row's date.
QString runningSum(const QString& schema, const QString& expr)
{
    // The subquery refers to the outer row as kretrans, so it works just in statements that use
    // that alias. It compares dates, not row ids: two rows of one day both show the total at the
    // end of that day. COALESCE gives 0 when no row matches.
    return QStringLiteral("(SELECT COALESCE(SUM(%2), 0) FROM %1.kretrans_berlaku x WHERE x.no_rekening = kretrans.no_rekening "
                          "AND x.tgl_trans <= kretrans.tgl_trans)")
        .arg(schema, expr);
}

// Both halves of the overdraft union and the history use this one list, which keeps their columns
// alike.
QString loanFields()
{
    return QStringLiteral("nasabah.nama_nasabah, kredit.suku_bunga AS suku_bunga_per_tahun, kredit.tgl_realisasi, "
                          "kredit.tgl_jatuh_tempo, kredit.jml_pinjaman, kredit.jml_angsuran, kredit.agunan_id1, kredit.agunan_id2, "
                          "kredit.agunan_id3, kredit.agunan_id4, kredit.agunan_id5");
}

}  // namespace

// One line per ledger row, with the amounts spread over columns by family. A row fills the columns
// of its own family and shows 0.00 in the others, so columns can be added up without counting an
// amount twice.
QString HistorySql(const QString& schema)
{
    const QString f = family("kretrans");
    const QString fx = family("x");
    // The chained calls fill %1, %2 and %3 one after another, which works because the family
    // expression contains no percent sign.
    auto when = [&f](int fam, const char* column) {
        return QStringLiteral("IF(%1 = %2, kretrans.%3, 0.00)").arg(f).arg(fam).arg(QString::fromLatin1(column));
    };
    // Billed less paid up to the row's date, never below 0: with 300 billed and 350 paid, the
    // overpayment of 50 shows as 0.00, not as -50.
    auto arrears = [&](const char* column) {
        return QStringLiteral("GREATEST(%1, 0.00)")
            .arg(runningSum(schema, QStringLiteral("IF(%1 = 2, x.%2, 0) - IF(%1 = 3, x.%2, 0)").arg(fx, QString::fromLatin1(column))));
    };
    // A discount is booked on the payment row, so it lowers the billed column there: a bill of 100
    // and a payment with a discount of 10 give 100 and -10 on two rows, together 90.
    QStringList columns{
        QStringLiteral("kretrans.kretrans_id"), QStringLiteral("kretrans.no_rekening"), QStringLiteral("kretrans.tgl_trans"),
        QStringLiteral("kretrans.my_kode_trans"), QStringLiteral("kretrans.keterangan"), QStringLiteral("kredit.suku_bunga"),
        when(1, "pokok") + QStringLiteral(" AS droping_pokok"), when(1, "bunga") + QStringLiteral(" AS droping_bunga"),
        when(2, "pokok") + QStringLiteral(" - ") + when(3, "disc_pokok") + QStringLiteral(" AS tagihan_pokok"),
        when(2, "bunga") + QStringLiteral(" - ") + when(3, "disc_bunga") + QStringLiteral(" AS tagihan_bunga"),
        when(2, "denda") + QStringLiteral(" AS tagihan_denda")};
    for (const auto& [column, name] : {std::pair{"pokok", "angsuran_pokok"}, std::pair{"bunga", "angsuran_bunga"},
                                       std::pair{"denda", "angsuran_denda"}, std::pair{"disc_denda", "disc_denda"},
                                       std::pair{"disc_pokok", "disc_pokok"}, std::pair{"disc_bunga", "disc_bunga"},
                                       std::pair{"adm_lainnya", "adm_lainnya"}})
        columns << when(3, column) + QStringLiteral(" AS ") + QString::fromLatin1(name);
    // baki_debet is disbursed less repaid principal and, unlike the arrears, is not cut off at 0.
    // angsuran_perbulan takes the bill of instalment 1 as the monthly amount, the smallest if
    // there are several, and 0.00 if there is none.
    columns << arrears("pokok") + QStringLiteral(" AS tunggakan_pokok") << arrears("bunga") + QStringLiteral(" AS tunggakan_bunga")
            << arrears("denda") + QStringLiteral(" AS tunggakan_denda")
            << runningSum(schema, QStringLiteral("IF(%1 = 1, x.pokok, 0) - IF(%1 = 3, x.pokok, 0)").arg(fx)) + QStringLiteral(" AS baki_debet")
            << QStringLiteral("(SELECT COALESCE(MIN(b.pokok + b.bunga), 0.00) FROM %1.kretrans b WHERE b.no_rekening = kretrans.no_rekening "
                              "AND FLOOR(b.my_kode_trans/100) = 2 AND b.angsuran_ke = 1) AS angsuran_perbulan")
                   .arg(schema)
            << loanFields();
    // kretrans_berlaku is given the alias kretrans because the running sums and HistoryWhere use
    // that name. The arg call with several strings replaces in one pass, so the inserted column
    // list is not searched for markers again.
    return QStringLiteral("SELECT %2 FROM %1.kretrans_berlaku kretrans JOIN %1.kredit kredit ON kredit.no_rekening = kretrans.no_rekening "
                          "LEFT JOIN %1.nasabah nasabah ON nasabah.nasabah_id = kredit.nasabah_id &WHERE &ORDER")
        .arg(schema, columns.join(QStringLiteral(", ")));
}

// Shows an overdraft as a limit that is drawn and repaid: an opening row with the full limit, then
// the movements, each with the amount still available.
QString OverdraftHistorySql(const QString& schema)
{
    const QString f = family("kretrans");
    // With a limit of 50 million, a drawing of 20 million leaves 30 million and a repayment of 5
    // million brings it back to 35 million. Rows of the same day are taken in id order, so each
    // one has its own balance, unlike the sums by date in HistorySql.
    const QString outstanding =
        QStringLiteral("kredit.jml_pinjaman - (SELECT COALESCE(SUM(IF(%2 = 1, x.pokok, 0) - IF(%2 = 3, x.pokok, 0)), 0) FROM %1.kretrans_berlaku x "
                       "WHERE x.no_rekening = kretrans.no_rekening AND (x.tgl_trans < kretrans.tgl_trans OR (x.tgl_trans = "
                       "kretrans.tgl_trans AND x.kretrans_id <= kretrans.kretrans_id)))")
            .arg(schema, family("x"));
    // UNION ALL matches columns by position, so both halves must keep the same columns in the same
    // order. The opening row has id 0, and a caller that orders by date and id gets it first. Rows
    // of kode_trans 330 are shown as code 100 with their adm_lainnya amount on the debit side. The
    // opening row has its own filter marker, &WHERE2, since there is no kretrans to test there.
    return QStringLiteral(
               "SELECT * FROM (SELECT 0 AS kretrans_id, kredit.no_rekening, kredit.tgl_realisasi AS tgl_trans, '100' AS my_kode_trans, "
               "'Setor Pemindahan' AS keterangan, kredit.suku_bunga, 0.00 AS kredit, 0.00 AS debet, kredit.jml_pinjaman AS baki_debet, %3 "
               "FROM %1.kredit kredit LEFT JOIN %1.nasabah nasabah ON nasabah.nasabah_id = kredit.nasabah_id &WHERE2 "
               "UNION ALL SELECT kretrans.kretrans_id, kretrans.no_rekening, kretrans.tgl_trans, IF(kretrans.kode_trans = '330', '100', "
               "kretrans.my_kode_trans), IF(kretrans.kode_trans = '330', 'Adm. Lainnya', kretrans.keterangan), kredit.suku_bunga, "
               "IF(%2 = 3, kretrans.pokok, 0.00) AS kredit, IF(%2 = 1, kretrans.pokok, 0.00) + IF(kretrans.kode_trans = '330', "
               "kretrans.adm_lainnya, 0.00) AS debet, %4 AS baki_debet, %3 FROM %1.kretrans_berlaku kretrans JOIN %1.kredit kredit ON "
               "kredit.no_rekening = kretrans.no_rekening LEFT JOIN %1.nasabah nasabah ON nasabah.nasabah_id = kredit.nasabah_id "
               "&WHERE &HAVING) h &ORDER")
        .arg(schema, f, loanFields(), outstanding);
}

QString ScheduleSql(const QString& schema, const QString& account, const QString& tgl2)
{
    // An instalment not paid in full is late from its due date to the
    // report's end date.
    auto lateDays = [&tgl2](const char* billed, const char* paid) {
        // Due on 10 March and not fully paid, with an end date of 25 March, gives 15 days. Paid in
        // full, or due on the end date itself, gives 0.
        return QStringLiteral("IF(%2 < %1 AND tgl_jt_tempo < %3, DATEDIFF(%3, tgl_jt_tempo), 0)")
            .arg(QString::fromLatin1(billed), QString::fromLatin1(paid), tgl2);
    };
    // The columns have the same names and order as in InsuredScheduleSql, with tgl_bayar and
    // realisasi as fixed fillers, so one layout can read either result. The rows come from the
    // test table, which must already hold this account. baki_debet is the balance at the end date
    // and therefore the same on all rows.
    return QStringLiteral("SELECT no_rekening, tgl_jt_tempo, CAST(NULL AS DATE) AS tgl_bayar, angke, 0.00 AS realisasi, pokok, bunga, "
                          "denda, byr_pokok, byr_bunga, byr_denda, %4 AS hari_denda, %5 AS hari_denda_pokok, denda_pokok, "
                          "disc_denda, (SELECT COALESCE(SUM(IF(FLOOR(x.my_kode_trans/100) = 1, x.pokok, 0) - "
                          "IF(FLOOR(x.my_kode_trans/100) = 3, x.pokok, 0)), 0) FROM %1.kretrans_berlaku x WHERE x.no_rekening = %2 AND "
                          "x.tgl_trans <= %3) AS baki_debet, IFNULL(no_bukti, '') AS no_bukti, IFNULL(tob, '') AS tob FROM %1.test WHERE no_rekening = %2 "
                          "ORDER BY tgl_jt_tempo")
        .arg(schema, account, tgl2, lateDays("pokok + bunga", "byr_pokok + byr_bunga"), lateDays("pokok", "byr_pokok"));
}

namespace {

// A payment that counts (alias p): an instalment payment, not a payoff's,
// standing.
QString standingPayment(const QString& schema, const char* alias)
{
    const QString a = QString::fromLatin1(alias);
    // IFNULL is needed because a comparison with NULL is not true: without it a payment whose
    // pelunasan was never filled in would be dropped.
    return QStringLiteral("%1.my_kode_trans = '300' AND IFNULL(%1.pelunasan, '') <> 'Y' AND %2")
        .arg(a, ::loan::rules::NotCancelledSql(schema, a));
}

}  // namespace

// A temporary table exists for one connection, so creating, filling and reading have to share it.
// zr_urut numbers the rows as they are inserted, and InsuredScheduleSql uses it to settle the
// order of equal due dates.
QString InsuredScheduleTableSql(const QString& table)
{
    // These columns are NOT NULL with a default of 0.00, so the sums over them need no test for
    // empty values.
    QStringList amounts;
    for (const char* c : {"realisasi", "pokok", "bunga", "denda", "byr_pokok", "byr_bunga", "byr_denda", "hari_denda",
                          "hari_denda_pokok", "denda_pokok", "disc_denda", "baki_debet"})
        amounts << QStringLiteral("%1 DECIMAL(20,2) NOT NULL DEFAULT 0.00").arg(QString::fromLatin1(c));
    return QStringLiteral("CREATE TEMPORARY TABLE %1 (zr_urut INT NOT NULL AUTO_INCREMENT PRIMARY KEY, no_rekening VARCHAR(25) NOT NULL, "
                          "tgl_jt_tempo DATE NOT NULL, tgl_bayar DATE NULL DEFAULT NULL, angke INT(5) NOT NULL DEFAULT 1, %2, "
                          "disc_pokok DECIMAL(20,2) NULL DEFAULT 0.00, disc_bunga DECIMAL(20,2) NULL DEFAULT 0.00, "
                          "no_bukti VARCHAR(200) NULL DEFAULT NULL, tob CHAR(1) NULL DEFAULT NULL, KEY ix_angke (no_rekening, angke)) "
                          "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
        .arg(table, amounts.join(QStringLiteral(", ")));
}

// Sets three session variables that InsuredScheduleFillSql reads, so it has to run before it on
// the same connection. They are the loan that names this one as its old account, the principal cut
// to whole units, and the highest instalment number paid.
QString InsuredLoanFiguresSql(const QString& schema, const QString& account)
{
    // Each value is an aggregate, so one row comes back even for an unknown account, and the
    // variables are overwritten rather than left from an earlier loan. With no following loan
    // @zr_penerus is NULL; comparing with NULL matches nothing, so the parts for that loan then
    // add no rows.
    return QStringLiteral("SELECT (SELECT MIN(s.no_rekening) FROM %1.kredit s WHERE s.no_rekening_old = %2 AND %2 <> '' "
                          "AND s.no_rekening <> %2), (SELECT IFNULL(MAX(TRUNCATE(k.jml_pinjaman, 0)), 0) FROM %1.kredit k WHERE "
                          "k.no_rekening = %2), (SELECT IFNULL(MAX(p.angsuran_ke), 0) FROM %1.kretrans p WHERE p.no_rekening = %2 AND %3) "
                          "INTO @zr_penerus, @zr_pinjaman, @zr_angsuran_akhir")
        .arg(schema, account, standingPayment(schema, "p"));
}

// Fills the table with one row per bill of the account. Payments and penalties of the following
// loan are numbered on from this one: if instalment 12 was the last paid here, its instalment 1
// counts as 13.
QString InsuredScheduleFillSql(const QString& schema, const QString& table, const QString& account)
{
    // The payments of each instalment by day, the earliest day first.
    const QString payments = QStringLiteral(
        "SELECT angke, tgl_trans AS tgl_bayar, byr_pokok, byr_bunga, byr_denda FROM (SELECT angke, tgl_trans, SUM(pokok) AS byr_pokok, "
        "SUM(bunga) AS byr_bunga, SUM(denda) AS byr_denda, ROW_NUMBER() OVER (PARTITION BY angke ORDER BY tgl_trans) AS urut FROM "
        "(SELECT p.angsuran_ke AS angke, p.tgl_trans, p.pokok, p.bunga, p.denda FROM %1.kretrans p WHERE p.no_rekening = %2 AND %3 "
        "UNION ALL SELECT p.angsuran_ke + @zr_angsuran_akhir, p.tgl_trans, p.pokok, p.bunga, p.denda FROM %1.kretrans p "
        "WHERE p.no_rekening = @zr_penerus AND p.angsuran_ke > 0 AND %3) x GROUP BY angke, tgl_trans) y WHERE urut = 1")
        .arg(schema, account, standingPayment(schema, "p"));
    // The penalty rows get_total_denda left, one per bill (the bills of one
    // instalment number in due-date order, each with its own), of the bills
    // paid in part or whole: their days late, the principal's share of the
    // penalty, the waivers, receipts and cash-or-transfer flag.
    const QString penalties = QStringLiteral(
        "SELECT angke, %3, urut FROM (SELECT angke, %3, byr_pokok, byr_bunga, ROW_NUMBER() OVER "
        "(PARTITION BY angke ORDER BY tgl_jt_tempo) AS urut FROM (SELECT angke, %3, byr_pokok, byr_bunga, "
        "tgl_jt_tempo FROM %1.test WHERE no_rekening = %2 AND angke <= @zr_angsuran_akhir UNION ALL SELECT angke + "
        "@zr_angsuran_akhir, %3, byr_pokok, byr_bunga, tgl_jt_tempo FROM %1.test WHERE no_rekening = @zr_penerus) x) y "
        "WHERE byr_pokok > 0 OR byr_bunga > 0")
        .arg(schema, account, QStringLiteral("denda, hari_denda, hari_denda_pokok, denda_pokok, disc_denda, disc_pokok, disc_bunga, "
                                             "no_bukti, tob"));
    // Payments are joined by instalment number, so an instalment with two bills meets its payment
    // twice. Only the first bill takes the amount: a payment of 500 gives 500 and 0, not 500
    // twice. An unpaid instalment gives 0.
    auto first = [](const char* value) {
        return QStringLiteral("IF(g.urut = 1, IFNULL(%1, 0), 0)").arg(QString::fromLatin1(value));
    };
    // The loan amount is put on the first bill of instalment 1 alone, so the column adds up to it
    // once. The balance falls row by row: 1200 with 100 of principal paid on each of two bills
    // gives 1100 and 1000. Its window has the same order as the insert, with kretrans_id settling
    // equal dates. Penalties are joined by instalment number and position within it, so a second
    // bill gets its own.
    return QStringLiteral(
               "INSERT INTO %3 (no_rekening, tgl_jt_tempo, tgl_bayar, angke, realisasi, pokok, bunga, denda, byr_pokok, byr_bunga, "
               "byr_denda, hari_denda, hari_denda_pokok, denda_pokok, disc_denda, baki_debet, disc_pokok, disc_bunga, no_bukti, tob) "
               "SELECT g.no_rekening, g.tgl_trans, b.tgl_bayar, g.angsuran_ke, IF(g.angsuran_ke = 1 AND g.urut = 1, @zr_pinjaman, 0), "
               "g.pokok, g.bunga, IFNULL(d.denda, 0), %6, %7, %8, IFNULL(d.hari_denda, 0), IFNULL(d.hari_denda_pokok, 0), IFNULL(d.denda_pokok, 0), "
               "IFNULL(d.disc_denda, 0), @zr_pinjaman - SUM(%6) OVER (ORDER BY g.tgl_trans, g.kretrans_id), IFNULL(d.disc_pokok, 0), "
               "IFNULL(d.disc_bunga, 0), IFNULL(d.no_bukti, ''), IFNULL(d.tob, '') "
               "FROM (SELECT t.kretrans_id, t.no_rekening, t.tgl_trans, t.angsuran_ke, t.pokok, t.bunga, ROW_NUMBER() OVER "
               "(PARTITION BY t.angsuran_ke ORDER BY t.tgl_trans, t.kretrans_id) AS urut FROM %1.kretrans t WHERE t.no_rekening = %2 "
               "AND t.my_kode_trans = '200') g LEFT JOIN (%4) b ON b.angke = g.angsuran_ke LEFT JOIN (%5) d ON d.angke = g.angsuran_ke "
               "AND d.urut = g.urut ORDER BY g.tgl_trans, g.kretrans_id")
        .arg(schema, account, table, payments, penalties, first("b.byr_pokok"), first("b.byr_bunga"), first("b.byr_denda"));
}

// Due on 10 March: paid on the 15th gives 5, paid on the 8th gives -2. Without a payment date the
// days run to tgl2, so the 25th gives 15 and any date up to the due date gives 0.
QString LateDaysSql(const QString& tgl2)
{
    return QStringLiteral("IFNULL(DATEDIFF(tgl_bayar,tgl_jt_tempo),IF(DATEDIFF(%1,tgl_jt_tempo) > 0,DATEDIFF(%1,tgl_jt_tempo),0.00))")
        .arg(tgl2);
}

// Reads the filled table, but works out two columns afresh: the late days from LateDaysSql and the
// balance from the ledger, in place of the values stored by the fill. The balance is that of the
// due date, or of today when principal was paid but no payment date is known. The column names in
// LateDaysSql have no alias, so the outer query must not gain a second table with the same names.
QString InsuredScheduleSql(const QString& schema, const QString& table, const QString& account, const QString& tgl2)
{
    return QStringLiteral(
               "SELECT j.no_rekening, j.tgl_jt_tempo, j.tgl_bayar, j.angke, j.realisasi, j.pokok, j.bunga, j.denda, j.byr_pokok, "
               "j.byr_bunga, j.byr_denda, %4 AS hari_denda, j.hari_denda_pokok, j.denda_pokok, j.disc_denda, (SELECT "
               "COALESCE(SUM(IF(FLOOR(x.my_kode_trans/100) = 1, x.pokok, 0) - IF(FLOOR(x.my_kode_trans/100) = 3, x.pokok, 0)), 0) FROM "
               "%1.kretrans x WHERE x.no_rekening = %3 AND x.tgl_trans <= IF(j.tgl_bayar IS NULL AND j.byr_pokok > 0, "
               "CURDATE(), IFNULL(j.tgl_jt_tempo, CURDATE())) AND %5) AS baki_debet, j.no_bukti, j.tob FROM %2 j WHERE "
               "j.no_rekening = %3 ORDER BY j.tgl_jt_tempo, j.zr_urut")
        .arg(schema, table, account, LateDaysSql(tgl2), ::loan::rules::NotCancelledSql(schema, QStringLiteral("x")));
}

// Gives the totals under the schedule in one row. Both inner queries are aggregates without
// grouping, so each yields exactly one row and they can be joined without a condition, even for an
// account with no schedule.
QString InsuredScheduleFiguresSql(const QString& schema, const QString& table, const QString& account, const QString& tgl2)
{
    // With pokok 100, bunga 20, denda 50 and potongan 10, cSaldoDenda is 40 and cTotalTagihan 160.
    // For types 300 and 500 the principal comes from the schedule, for the others from
    // get_tunggakan_pokok_value.
    return QStringLiteral(
               "SELECT z.pinjaman - z.dibayar AS cBakiDebetJadwal, z.pokok AS cTunggakanPokokJadwal, z.bunga AS cTunggakanBungaJadwal, "
               "z.denda AS cTunggakanDendaJadwal, z.potongan AS cPotonganDenda, z.denda - z.potongan AS cSaldoDenda, z.pokok + z.bunga "
               "+ z.denda - z.potongan AS cTotalTagihan FROM (SELECT l.pinjaman, a.dibayar, IF(l.type_kredit IN ('300', '500'), a.pokok, "
               "%1.get_tunggakan_pokok_value(%3, %4)) AS pokok, a.bunga, a.denda, a.potongan FROM (SELECT IFNULL(SUM(j.byr_pokok), 0) "
               "AS dibayar, IFNULL(SUM(IF(j.tgl_jt_tempo <= %4, j.pokok, 0)), 0) AS pokok, IFNULL(SUM(IF(j.tgl_jt_tempo <= %4, j.bunga "
               "- j.byr_bunga, 0)), 0) AS bunga, IFNULL(SUM(IF(j.tgl_jt_tempo <= %4, j.denda - j.byr_denda, 0)), 0) AS denda, "
               "IFNULL(SUM(j.disc_denda), 0) AS potongan FROM %2 j WHERE j.no_rekening = %3) a JOIN (SELECT "
               "IFNULL(MAX(k.jml_pinjaman), 0) AS pinjaman, IFNULL(MAX(TRIM(k.type_kredit)), '') AS type_kredit FROM %1.kredit k "
               "WHERE k.no_rekening = %3) l) z")
        .arg(schema, table, account, tgl2);
}

// Fits the aliases of HistorySql. Both end dates are included, and penalty rows of code 600 are
// listed just when showDenda evaluates to 'YA'.
QString HistoryWhere(const QString& account, const QString& tgl1, const QString& tgl2, const QString& showDenda)
{
    return QStringLiteral("WHERE kredit.no_rekening = %1 and kretrans.tgl_trans between %2 and %3 and "
                          "(kretrans.my_kode_trans in (100,200,300,60) or (%4 = 'YA' and kretrans.my_kode_trans = 600)) ")
        .arg(account, tgl1, tgl2, showDenda);
}

// Keeps families 1 and 3, the two that move the balance in OverdraftHistorySql.
QString OverdraftWhere(const QString& account, const QString& tgl1, const QString& tgl2)
{
    return QStringLiteral("WHERE kredit.no_rekening = %1 and kretrans.tgl_trans between %2 and %3 and "
                          "(floor(my_kode_trans/100)=1 or floor(my_kode_trans/100)=3)")
        .arg(account, tgl1, tgl2);
}

// InsuredScheduleFiguresSql tests the same two codes in its SQL text, so a new overdraft type has
// to be added in both places.
bool IsOverdraftType(const QString& type_kredit)
{
    return type_kredit.trimmed() == u"300" || type_kredit.trimmed() == u"500";
}

// An expression, not a statement: the surrounding query must have the loan under alias k. A
// principal of exactly 30000000 still takes the sum over the ledger; the stored function starts
// above it. In that sum families 3, 7 and 9 all reduce what was billed, so 600000 billed and
// 450000 paid leaves 150000.
QString InterestArrearsSql(const QString& schema, const QString& account, const QString& tgl2)
{
    // Bills and payments after the report's end date are not arrears on it.
    return QStringLiteral("IF(k.jml_pinjaman > 30000000, %1.get_tunggakan_bunga_value(%2, %3), "
                          "(SELECT IFNULL(SUM(IF(FLOOR(my_kode_trans/100)=2, IFNULL(bunga,0),0)) - SUM(IF(FLOOR(my_kode_trans/100)=3 or "
                          "FLOOR(my_kode_trans/100)=7 or FLOOR(my_kode_trans/100)=9,IFNULL(bunga,0),0)), 0) FROM %1.kretrans_berlaku WHERE "
                          "no_rekening=%2 AND tgl_trans <= %3))")
        .arg(schema, account, tgl2);
}

QString ExtensionText(int number, const QDate& from, const QDate& to, const std::function<QString(const QDate&)>& longDate)
{
    // Number 0 stands for no extension and gives an empty text; the dates are then not looked at.
    if (number <= 0)
        return {};
    return QStringLiteral("Perpanjangan Ke : %1, Tgl : ").arg(number) + longDate(from) + QStringLiteral(" s/d ") + longDate(to);
}

// Reads the extension out of a list separated by semicolons: item 13 is the number, items 2 and 4
// the dates, counted from 1.
PtabExtension PtabExtensionOf(const QString& ptab)
{
    const QStringList items = ptab.split(u';');
    // An item beyond the end of a short list reads as empty instead of failing. With four items
    // the dates can still be read, while item 13 is empty and the number becomes 0, for which
    // ExtensionText returns nothing.
    auto item = [&items](int n) { return n <= items.size() ? items[n - 1].trimmed() : QString(); };
    PtabExtension e;
    e.number = item(13).toInt();
    // A text not in the form yyyy-MM-dd gives an invalid QDate, not an error.
    e.from = QDate::fromString(item(2), QStringLiteral("yyyy-MM-dd"));
    e.to = QDate::fromString(item(4), QStringLiteral("yyyy-MM-dd"));
    return e;
}

}  // namespace zreport::loan
