#pragma once
// The arrears figures of many loans at once, as the loan reports that list
// loans in arrears (NPL, past-due) and the month-end accrual run compute
// them into session TEMPORARY tables: one pass over the loans' transactions
// up to the date for the sums (what vzent_kredit_rekening gives one loan at
// a time), and one over their bills for how many the payments leave unpaid
// and since when (get_tunggakan, get_ft_tunggakan, get_tunggakan_hari,
// kre_tgl_tunggakan), so that no statement calls a function per loan.
// Declared text: `day` is an SQL date expression (":tgl2"), `db` the schema
// token ("{DbName}").

#include <QString>

namespace loan::rules {

// Which loan transactions a statement reads: the rows that stand (the view
// kretrans_berlaku: no cancelled row, no row a cancellation wrote), as every
// report reads them, or every row as booked, as a run at the business date
// may (on and after a cancellation's day a row and its mirror add up to
// nothing).
enum class Rows { Standing, AsBooked };

// CREATE TEMPORARY TABLE `figures` (keyed by no_rekening) from the loans of
// `loans` (a table with no_rekening) that have an outstanding at `day`, over
// their transactions that stand:
//   baki_debet        disbursed (100) less paid (300) principal
//   jumlah_pokok      billed (200) less paid (300) principal; may be < 0
//   jumlah_bunga      the same for interest
//   jumlah_tunggakan  jumlah_pokok + jumlah_bunga
//   tagihan           the bills (2xx, instalment > 0) billed by the date
//   dibayar, dibayar_pokok, dibayar_bunga   paid (3xx) by the date
//   last_payment      the latest payment (300) by the date, NULL without
//   ke_akhir          the highest instalment billed by the date (NULL
//                     without a bill)
QString arrearsFiguresSql(const QString& figures, const QString& loans, const QString& db, const QString& day);

// CREATE TEMPORARY TABLE `behind` (keyed by no_rekening) from the loans of
// `figures` that have a bill by the date: the bills the payments up to the
// date leave unpaid (payments cover the bills in instalment order, a bill
// dated later but numbered lower counting before it, as the functions
// count them):
//   tgl_tunggakan  the date of the oldest (by instalment)
//   ft             how many, in whole (principal and interest)
//   ft_pokok       how many of principal
//   ft_bunga       how many of interest
// A loan without a bill by the date has no row.
QString billsBehindSql(const QString& behind, const QString& figures, const QString& db, const QString& day);
// The same with each loan at a day of its own (the day before its payoff,
// say): `figures` carries that day in a column `hari`, and its dibayar_pokok,
// dibayar_bunga and ke_akhir are counted up to it.
QString billsBehindOnOwnDaySql(const QString& behind, const QString& figures, const QString& db);

// CREATE TEMPORARY TABLE `figures` (keyed by no_rekening) with only what
// billsBehindSql reads (dibayar, dibayar_pokok, dibayar_bunga, ke_akhir, as
// arrearsFiguresSql has them), for every loan of `loans` with a bill or a
// payment by the date, whatever its outstanding principal: a loan whose
// principal is paid and whose interest is not is still behind.
QString paymentsAndLastBillSql(const QString& figures, const QString& loans, const QString& db, const QString& day,
                               Rows rows = Rows::Standing);

// The regulator's quality class (get_kolek_bi) as an SQL expression from
// `oldest`, the date of the oldest bill left unpaid at `day` (NULL: none):
// kolek_dari_hari of the days since, current 1, up to 90 days 2, up to 180
// 3, up to 360 4, beyond 5.
QString qualityClassSql(const QString& oldest, const QString& day);

// The quality classes as expressions over a figure of the same row, for a
// statement that would otherwise call the server's function once per row:
// by days past due (kolek_dari_hari: current 1, up to 90 days 2, up to 180
// 3, up to 360 4, beyond 5) and by instalments behind (kolek_dari_frekuensi:
// none 1, up to 3 2, up to 6 3, up to 12 4, beyond 5). `days` and `bills`
// are SQL expressions of whole numbers (repeated in the expression: keep
// them cheap).
QString qualityByDaysSql(const QString& days);
QString qualityByInstalmentsSql(const QString& bills);

}  // namespace loan::rules
