/*
 * Builds the SQL texts that compute the report's lines; nothing is run here. The work happens in
 * temporary tables, which belong to one connection, so the statements must run on the same
 * connection and in list order. The loan pass gives each loan its balance and classes, the
 * allowance pass builds on that balance, and the code lines then sum both over the matching loans.
 * The totals read the loans table once it is filled.
 */
#include "reports/accounting/rules/AtmrSql.h"

namespace accounting::atmr {

namespace {

// copyLinesSql() uses this one text for both the INSERT and the SELECT, so the two column orders
// cannot drift apart. A column added here must also exist in createLinesSql() and in acc_camel.
const char* const kLineColumns = "id, no_id, jenis, deskripsi, bobot_resiko, kode_perk, gol_debitur, gol_penjamin, jenis_agunan, "
                                 "jenis_penggunaan, saldo_nominatif, saldo_ppapwd, saldo_nominal, saldo_atmr";

struct Source {
    const char* list;        // the line's list column
    const char* code;        // the loan's code column
    bool allowance;          // the line takes the loans' allowance too
    const char* lineFilter;  // which lines the source fills
    const char* loanFilter;  // further condition on the loans
};

// Debtor groups count only non-performing loans; guarantor groups fill only
// "ATMR" lines; use and collateral lines carry no allowance.
const Source kSources[] = {
    {"gol_debitur", "bi_gol_debitur", true, "", " AND k.kolektibilitas <> '1'"},
    {"gol_penjamin", "bi_gol_penjamin", true, " AND l.jenis = 'ATMR'", ""},
    {"jenis_penggunaan", "bi_jenis_penggunaan", false, "", ""},
    {"jenis_agunan", "jenis_agunan", false, "", ""},
};

// A text's leading "yyyy-MM-dd" as a date, NULL when it holds none (a
// function's blank answer).
QString dateOf(const QString& text)
{
    // The pattern is tested before the CAST, so "2023-05-31 00:00:00" gives 2023-05-31 while a
    // blank or other text gives NULL, which the callers catch with IFNULL.
    return QStringLiteral("IF(LEFT(TRIM(%1), 10) REGEXP '^[0-9]{4}-[0-9]{2}-[0-9]{2}$', CAST(LEFT(TRIM(%1), 10) AS DATE), NULL)")
        .arg(text);
}

}  // namespace

// The key on id is what codeLineSql() joins its sums on, and it makes the copy fail if two lines
// share an id. OR REPLACE clears a table left on the connection by an earlier run.
QString createLinesSql(const QString& table)
{
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (id INT(11) UNSIGNED NOT NULL, no_id CHAR(5), jenis CHAR(15), "
               "deskripsi CHAR(225) NOT NULL, bobot_resiko DECIMAL(6,2) NOT NULL DEFAULT '0.00', kode_perk CHAR(225), "
               "gol_debitur CHAR(225), gol_penjamin CHAR(225), jenis_agunan CHAR(20), jenis_penggunaan CHAR(2), "
               "saldo_nominatif DECIMAL(18,0), saldo_ppapwd DECIMAL(18,0), saldo_nominal DECIMAL(18,0), "
               "saldo_atmr DECIMAL(18,0), PRIMARY KEY (id)) ENGINE=InnoDB")
        .arg(table);
}

// The account numbers must be in this table before loanPassSql() runs, since that pass only
// updates rows. The classes are text, hence the comparisons with '1' in quotes. Amounts keep two
// decimals, whatever finer rounding a statement uses.
QString createLoansSql(const QString& table)
{
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (no_rekening CHAR(25), saldo_nominatif DECIMAL(18,2) DEFAULT '0.00', "
               "kolektibilitas CHAR(3), kolektibilitas_qln CHAR(3), saldo_ppapwd DECIMAL(18,2) DEFAULT '0.00', "
               "bi_gol_debitur CHAR(3), bi_gol_penjamin CHAR(3), bi_jenis_penggunaan CHAR(3), jenis_agunan CHAR(3)) "
               "ENGINE=InnoDB")
        .arg(table);
}

QString copyLinesSql(const QString& table, const QString& dbName)
{
    return QStringLiteral("INSERT INTO %1 (%3) SELECT %3 FROM %2.acc_camel ORDER BY id")
        .arg(table, dbName, QString::fromLatin1(kLineColumns));
}

// The copied lines bring along the amounts stored in acc_camel. The code passes write only lines
// with a filled code list, so without this reset an "ATMR" line with no list would keep its old
// amounts. Lines of other kinds keep what was copied.
QString zeroAtmrLinesSql(const QString& table)
{
    return QStringLiteral("UPDATE %1 SET saldo_nominatif = 0, saldo_ppapwd = 0, saldo_nominal = 0, saldo_atmr = 0 "
                          "WHERE jenis = 'ATMR'")
        .arg(table);
}

// Fills balance and both classes for loans with a balance above 0 at `date`. Loans that are paid
// off or have no transactions by then are not touched and keep a balance of 0 and a NULL class.
// The % in LIKE '3%' stands before a quote, not a digit, so arg() does not take it for a place
// marker.
QStringList loanPassSql(const QString& loans, const QString& work, const QString& db, const QString& date)
{
    // The helper names are derived from `work`, so they must not collide with another table on the
    // connection.
    const QString sums = work + QStringLiteral("_f"), bills = work + QStringLiteral("_b");
    QStringList out;
    // The sums from the account's index by date, which holds every column
    // they need.
    out << QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS "
               "SELECT l.no_rekening, SUM(IF(t.my_kode_trans = '100', t.pokok, 0)) - SUM(IF(t.my_kode_trans = '300', t.pokok, 0)) AS baki, "
               "SUM(IF(t.my_kode_trans LIKE '3%', t.pokok, 0)) + SUM(IF(t.my_kode_trans LIKE '3%', t.bunga, 0)) AS dibayar "
               "FROM %2 l JOIN %3.kretrans_berlaku t ON t.no_rekening = l.no_rekening "
               "WHERE t.tgl_trans <= %4 GROUP BY l.no_rekening")
               .arg(sums, loans, db, date);
    // Both classes from one reading of the bills: how many due bills are
    // behind, and the oldest (least instalment number, then earliest date,
    // kept as one integer).
    out << QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS "
               "SELECT x.no_rekening, SUM(x.tgl_trans <= %4 AND x.pokok + x.bunga > 0 AND x.kp + x.kb > x.dibayar) AS ft, "
               "FROM_DAYS(MOD(MIN(IF(x.tgl_trans <= %4 AND x.kp + x.kb > x.dibayar, "
               "x.angsuran_ke * 10000000 + TO_DAYS(x.tgl_trans), NULL)), 10000000)) AS tgl_tunggakan "
               "FROM (SELECT k.no_rekening, k.angsuran_ke, k.tgl_trans, k.pokok, k.bunga, f.dibayar, "
               "SUM(k.pokok) OVER w AS kp, SUM(k.bunga) OVER w AS kb "
               "FROM %2 f JOIN %3.kretrans k FORCE INDEX (ix_rek_angsuran) ON k.no_rekening = f.no_rekening "
               "WHERE f.baki > 0 AND k.my_kode_trans LIKE '2%' AND k.angsuran_ke > 0 "
               "WINDOW w AS (PARTITION BY k.no_rekening ORDER BY k.angsuran_ke)) x GROUP BY x.no_rekening")
               .arg(bills, sums, db, date);
    // A bill is behind when the running total of bills up to it exceeds what was paid: with three
    // bills of 110 and 250 paid, the totals 110, 220 and 330 leave only the third behind. The date
    // is recovered by MOD: instalment 3 on 2007-10-07 is stored as 30733321, and 733321 is that
    // day's number. A loan with nothing behind has NULL here, which COALESCE turns into 0 days and
    // 0 bills.
    out << QStringLiteral(
               "UPDATE %1 l JOIN %2 f ON f.no_rekening = l.no_rekening LEFT JOIN %3 b ON b.no_rekening = l.no_rekening "
               "SET l.saldo_nominatif = f.baki, "
               "l.kolektibilitas = %4.kolek_dari_hari(COALESCE(DATEDIFF(%5, b.tgl_tunggakan), 0)), "
               "l.kolektibilitas_qln = %4.kolek_dari_frekuensi(COALESCE(b.ft, 0)) WHERE f.baki > 0")
               .arg(loans, sums, bills, db, date);
    // The bills table was built from the sums and the update reads both, so they can go only now.
    out << QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %2").arg(sums, bills);
    return out;
}

// Sets each loan's allowance from its balance, class and collateral; it needs the balances of
// loanPassSql(). With classAtDate the balance and class of that pass are used; otherwise both are
// worked out again as of monthEnd, and a loan with no 100 or 300 transaction by then gets no facts
// row and an allowance of 0.
QStringList allowanceSql(const QString& loans, const QString& work, const QString& db, const QString& date,
                         const QString& monthEnd, bool classAtDate)
{
    // The two arg() calls below depend on their order: the first fills places 1 to 6, the second
    // the remaining 7 to 10. The old class replaces the current one only for a rescheduled loan
    // with an old account, a start date from 2015-03-31 on and a next instalment of at most 3. The
    // loss date is looked up only when either class is above 3, and falls back to `date`. A loan
    // whose binding kind is not found has a collateral of 0.
    QStringList out;
    // The facts of each loan; the server's functions only where a rule needs
    // them (an old account, an interest-only loan, a loss class).
    out << QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS "
               "SELECT f.no_rekening, f.baki, f.kolek, f.kolek_lama, f.collateral, "
               "IF(TRIM(f.no_rekening_old) <> '' AND f.status_kredit = 'RESCHEDULE' AND IFNULL(IF(f.type_kredit = '300', "
               "%5, f.tgl_realisasi) >= '2015-03-31', 0) AND %3.get_next_angsuran(f.no_rekening, %4) <= 3, "
               "f.kolek_lama, f.kolek) AS kelas, "
               "IF(f.kolek > 3 OR f.kolek_lama > 3, IFNULL(%6, %4), NULL) AS tgl_macet "
               "FROM (SELECT k.no_rekening, k.no_rekening_old, TRIM(k.status_kredit) AS status_kredit, TRIM(k.type_kredit) AS type_kredit, "
               "k.tgl_realisasi, %7 AS baki, %8 AS kolek, "
               "IF(TRIM(IFNULL(k.no_rekening_old_kolek, '')) REGEXP '^[+-]?[0-9]+$', CAST(TRIM(k.no_rekening_old_kolek) AS SIGNED), 0) "
               "AS kolek_lama, ROUND(CASE LOWER(TRIM(IFNULL(ih.nilai_acuan, ''))) WHEN 'harga_pasar' THEN k.harga_pasar "
               "WHEN 'nilai_njop_agunan' THEN k.nilai_njop_agunan WHEN 'nilai_apht_agunan' THEN k.nilai_apht_agunan "
               "ELSE k.nilai_taksasi_agunan END * IFNULL(ih.persen_default, 0) / 100, 4) AS collateral "
               "FROM %2 l JOIN %3.kredit k ON k.no_rekening = l.no_rekening %9"
               "LEFT JOIN %3.kre_kode_ikatan_hukum_agunan ih ON ih.kode_ikatan_hukum = k.ikatan_agunan "
               "WHERE l.saldo_nominatif > 0%10) f")
               .arg(work, loans, db, date,
                    dateOf(QStringLiteral("SUBSTRING_INDEX(SUBSTRING_INDEX(%1.get_ptab(f.no_rekening, %2), ';', 2), ';', -1)").arg(db, date)),
                    dateOf(QStringLiteral("%1.get_tgl_macet(f.no_rekening, %2)").arg(db, date)))
               // At its month's end the loan pass's balance and class are the
               // month-end's: the transactions are not read again.
               .arg(classAtDate ? QStringLiteral("l.saldo_nominatif") : QStringLiteral("SUM(IF(t.my_kode_trans = 100, t.pokok, -t.pokok))"),
                    classAtDate ? QStringLiteral("CAST(l.kolektibilitas AS SIGNED)")
                                : QStringLiteral("%1.get_kolek_bi(k.no_rekening, %2)").arg(db, monthEnd),
                    classAtDate ? QString()
                                : QStringLiteral("JOIN %1.kretrans_berlaku t ON t.no_rekening = k.no_rekening AND t.my_kode_trans IN (100, 300) "
                                                 "AND t.tgl_trans <= %2 ").arg(db, monthEnd),
                    classAtDate ? QString() : QStringLiteral(" GROUP BY k.no_rekening"));
    // The collateral counts whole up to two years after the loss, half up to
    // three, nothing after.
    const QString collateral = QStringLiteral(
        "IF(w.kolek <= 3 AND w.kolek_lama <= 3, w.collateral, IF(%1 > DATE_ADD(w.tgl_macet, INTERVAL 3 YEAR), 0, "
        "IF(%1 > DATE_ADD(w.tgl_macet, INTERVAL 2 YEAR), ROUND(w.collateral / 2, 4), w.collateral)))")
                                   .arg(date);
    // With a balance of 10,000,000 and collateral of 4,000,000, class 1 gives 50,000 (0.5% of the
    // balance, collateral ignored), class 2 gives 600,000, class 3 gives 3,000,000 and higher
    // classes 6,000,000. Collateral above the balance gives 0, never a negative amount. For a loss
    // on 2020-01-10 the collateral counts whole through 2022-01-10 and half through 2023-01-10;
    // the three-year test stands first because such a date also passes the two-year one.
    out << QStringLiteral("UPDATE %1 l LEFT JOIN %2 w ON w.no_rekening = l.no_rekening SET l.saldo_ppapwd = IF(w.no_rekening IS NULL, 0, "
                          "CASE WHEN w.kelas <= 1 THEN ROUND(w.baki * 5 / 1000, 4) "
                          "WHEN w.kelas <= 3 THEN IF(w.baki - %3 <= 0, 0, ROUND((w.baki - %3) * IF(w.kelas = 2, 10, 50) / 100, 4)) "
                          "ELSE GREATEST(w.baki - %3, 0) END) WHERE l.saldo_nominatif > 0")
               .arg(loans, work, collateral);
    out << QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1").arg(work);
    return out;
}

// Fills the lines that list codes, one source at a time, from loans that already have their class
// and allowance.
QStringList codeLineSql(const QString& lines, const QString& loans, const QString& sums)
{
    QStringList out;
    // The order of the sources matters: a line with more than one list filled is overwritten by
    // each later source, so it ends with the sums of the last one.
    for (const Source& s : kSources) {
        // Blank loan codes are excluded in the join because LOCATE finds an empty text in any
        // list. The loan filter belongs in the ON clause too: in the WHERE it would drop lines
        // without a matching loan, which would then keep their old amounts instead of getting 0.
        const QString list = QString::fromLatin1(s.list), code = QString::fromLatin1(s.code);
        // Every line of the source, with the sums of its matching loans
        // (none: 0).
        out << QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (id)) ENGINE=InnoDB AS "
                              "SELECT l.id, IFNULL(SUM(k.saldo_nominatif), 0) AS nominatif, IFNULL(SUM(k.saldo_ppapwd), 0) AS ppapwd "
                              "FROM %2 l LEFT JOIN %3 k ON IFNULL(k.%5, '') <> '' AND LOCATE(k.%5, l.%4) > 0%7 "
                              "WHERE IFNULL(l.%4, '') <> ''%6 GROUP BY l.id")
                   .arg(sums, lines, loans, list, code, QString::fromLatin1(s.lineFilter), QString::fromLatin1(s.loanFilter));
        // Rounding happens once, on the finished sum, as the line columns hold whole numbers. A
        // source without allowance writes 0 over anything an earlier source left.
        out << QStringLiteral("UPDATE %1 l JOIN %2 s ON s.id = l.id SET l.saldo_nominatif = ROUND(s.nominatif), "
                              "l.saldo_ppapwd = %3")
                   .arg(lines, sums, s.allowance ? QStringLiteral("ROUND(s.ppapwd)") : QStringLiteral("0"));
    }
    out << QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1").arg(sums);
    return out;
}

// A class without loans gives no row, so a reader must not expect all classes.
QString balanceByClassSql(const QString& loans)
{
    return QStringLiteral("SELECT kolektibilitas, SUM(saldo_nominatif) AS saldo FROM %1 WHERE saldo_nominatif > 0 "
                          "GROUP BY kolektibilitas")
        .arg(loans);
}

// This gives one row even for an empty table, where SUM is NULL and IFNULL makes it 0. A loan with
// a NULL class counts in neither npl sum, since NULL <> '1' is not true.
QString loanTotalsSql(const QString& loans)
{
    return QStringLiteral("SELECT IFNULL(SUM(saldo_ppapwd), 0) AS ppapwd, "
                          "IFNULL(SUM(IF(kolektibilitas_qln <> '1', saldo_nominatif, 0)), 0) AS npl_qln, "
                          "IFNULL(SUM(IF(kolektibilitas <> '1', saldo_nominatif, 0)), 0) AS npl_bi FROM %1")
        .arg(loans);
}

}  // namespace accounting::atmr
