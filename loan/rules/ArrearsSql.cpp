#include "loan/rules/ArrearsSql.h"

namespace loan::rules {

namespace {

// What the payments (3xx) up to the date add up to, over the loan's rows `kt`.
QString paidColumns()
{
    return QStringLiteral("COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok + kt.bunga, NULL)), 0) AS dibayar, "
                          "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, NULL)), 0) AS dibayar_pokok, "
                          "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, NULL)), 0) AS dibayar_bunga");
}

// The highest instalment billed up to the date.
QString lastBillColumn()
{
    return QStringLiteral("MAX(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, kt.angsuran_ke, NULL)) AS ke_akhir");
}

}  // namespace

QString arrearsFiguresSql(const QString& figures, const QString& loans, const QString& db, const QString& day)
{
    return QStringLiteral(
               "CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
               "SUM(IF(kt.my_kode_trans = '100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS baki_debet, "
               "SUM(IF(kt.my_kode_trans = '200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS jumlah_pokok, "
               "SUM(IF(kt.my_kode_trans = '200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.bunga, 0)) AS jumlah_bunga, "
               "SUM(IF(kt.my_kode_trans = '200', kt.pokok + kt.bunga, 0)) "
               "- SUM(IF(kt.my_kode_trans = '300', kt.pokok + kt.bunga, 0)) AS jumlah_tunggakan, "
               "COUNT(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, 1, NULL)) AS tagihan, "
               "%5, MAX(IF(kt.my_kode_trans = 300, kt.tgl_trans, NULL)) AS last_payment, %6 "
               "FROM %2 s JOIN %3.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening WHERE kt.tgl_trans <= %4 "
               "GROUP BY s.no_rekening HAVING baki_debet > 0")
        .arg(figures, loans, db, day, paidColumns(), lastBillColumn());
}

namespace {

// The bills behind of billsBehindSql; `carried` (", g.hari AS hari") brings
// a column of `figures` along for `day` to name ("b.hari").
QString billsBehind(const QString& behind, const QString& figures, const QString& db, const QString& day,
                    const QString& carried)
{
    // A bill's running sum counts every bill numbered up to it, whatever its
    // date (bills of one number count together); a bill dated by the date
    // is numbered at most ke_akhir, so the bills numbered beyond it (the
    // schedule ahead) are never read. The bills come from the covering key
    // in key order; on a big book the cost is the running sums' sort and
    // work table, so they are kept small: two running sums (the whole is
    // principal plus interest, exactly, as the payments are), each named
    // once, and the oldest bill behind found as the smallest of one BIGINT
    // (its number, then its day) instead of a text.
    return QStringLiteral(
               "CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT b.no_rekening, "
               "FROM_DAYS(MIN(IF(b.kp + b.kb > b.dp + b.db, b.angsuran_ke * 10000000 + TO_DAYS(b.tgl_trans), NULL)) MOD 10000000) "
               "AS tgl_tunggakan, "
               "SUM(b.pokok + b.bunga > 0 AND b.kp + b.kb > b.dp + b.db) AS ft, "
               "SUM(b.pokok > 0 AND b.kp > b.dp) AS ft_pokok, "
               "SUM(b.bunga > 0 AND b.kb > b.db) AS ft_bunga "
               "FROM (SELECT j.no_rekening, j.angsuran_ke, j.tgl_trans, j.pokok, j.bunga, g.dibayar_pokok AS dp, "
               "g.dibayar_bunga AS db, SUM(j.pokok) OVER w AS kp, SUM(j.bunga) OVER w AS kb%5 "
               "FROM %2 g STRAIGHT_JOIN %3.kretrans j FORCE INDEX (ix_rek_angsuran) ON j.no_rekening = g.no_rekening "
               "WHERE g.ke_akhir IS NOT NULL AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0 AND j.angsuran_ke <= g.ke_akhir "
               "WINDOW w AS (PARTITION BY j.no_rekening ORDER BY j.angsuran_ke)) b "
               "WHERE b.tgl_trans <= %4 GROUP BY b.no_rekening")
        .arg(behind, figures, db, day, carried);
}

}  // namespace

QString billsBehindSql(const QString& behind, const QString& figures, const QString& db, const QString& day)
{
    return billsBehind(behind, figures, db, day, QString());
}

QString billsBehindOnOwnDaySql(const QString& behind, const QString& figures, const QString& db)
{
    return billsBehind(behind, figures, db, QStringLiteral("b.hari"), QStringLiteral(", g.hari AS hari"));
}

QString paymentsAndLastBillSql(const QString& figures, const QString& loans, const QString& db, const QString& day, Rows rows)
{
    // Only the bills and payments count. As booked, every column read is in
    // the covering key ix_rek_angsuran: no transaction's whole row is
    // fetched, and the statement goes from the loans to their rows by that
    // key, whatever the tables' sizes: a month-end run builds it inside its
    // transaction, where every row read stays locked until it commits, and
    // a scan would lock the transactions of every branch's loans. The rows
    // that stand are read through their view (which looks each row's
    // cancellation up), from the loans to their rows by the account.
    const QString source = rows == Rows::AsBooked
                               ? QStringLiteral("%1.kretrans kt FORCE INDEX (ix_rek_angsuran)").arg(db)
                               : QStringLiteral("%1.kretrans_berlaku kt").arg(db);
    return QStringLiteral(
               "CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, %5, %6 "
               "FROM %2 s STRAIGHT_JOIN %3 ON kt.no_rekening = s.no_rekening "
               "WHERE kt.tgl_trans <= %4 AND ((kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0) OR kt.my_kode_trans LIKE '3%') "
               "GROUP BY s.no_rekening")
        .arg(figures, loans, source, day, paidColumns(), lastBillColumn());
}

namespace {

// A class from 1 to 5 by the four upper bounds of classes 1 to 4.
QString classBy(const QString& figure, int b1, int b2, int b3, int b4)
{
    return QStringLiteral("CASE WHEN (%1) <= %2 THEN 1 WHEN (%1) <= %3 THEN 2 WHEN (%1) <= %4 THEN 3 WHEN (%1) <= %5 THEN 4 "
                          "ELSE 5 END")
        .arg(figure).arg(b1).arg(b2).arg(b3).arg(b4);
}

}  // namespace

QString qualityByDaysSql(const QString& days) { return classBy(days, 0, 90, 180, 360); }

QString qualityByInstalmentsSql(const QString& bills) { return classBy(bills, 0, 3, 6, 12); }

QString qualityClassSql(const QString& oldest, const QString& day)
{
    return qualityByDaysSql(QStringLiteral("IFNULL(DATEDIFF(%2, %1), 0)").arg(oldest, day));
}

}  // namespace loan::rules
