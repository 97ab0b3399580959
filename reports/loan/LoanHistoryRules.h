#pragma once
// "Laporan Riwayat Kredit": what the loan history computes without a widget
// or a connection. The statements of its three data sets (the history, the
// overdraft history and the schedule), their filters, and the choices its
// print makes from the loan's figures.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace zreport::loan {

// The loan's history, one row per transaction with its family's columns and
// the running arrears and outstanding principal; macros &WHERE and &ORDER.
// The arrears of a row are what the account's bills (2xx) dated up to the
// row's date exceed its payments (3xx) by, each never below 0; the
// outstanding principal the disbursements (1xx) less the payments' principal.
QString HistorySql(const QString& schema);
// The overdraft history (loan types "300" and "500"): an opening row, then
// the disbursements and payments with the running outstanding; macros
// &WHERE, &WHERE2, &HAVING and &ORDER.
QString OverdraftHistorySql(const QString& schema);
// The schedule with what has been paid of it, from the session's work table
// that get_total_denda fills (called before it on the same connection).
// `account` and `tgl2` are SQL expressions (bound values).
QString ScheduleSql(const QString& schema, const QString& account, const QString& tgl2);

// The insured history's schedule, one row per bill of the account, in a
// session work table `table` (InsuredScheduleTableSql; no key on the
// instalment number, so that a bill whose number repeats is listed too).
// The statements run in order on one connection: InsuredLoanFiguresSql
// sets @zr_penerus (the successor: the lowest account whose
// no_rekening_old is the account; NULL when none), @zr_pinjaman (the loan
// amount cut to whole rupiah) and @zr_angsuran_akhir (LastPaid: the highest
// instalment number of the account's payments, 0 when none); get_total_denda
// of the account and of the successor fills the session's `test` rows; then
// InsuredScheduleFillSql writes the rows in one statement.
// Payments are the rows 300 not marked pelunasan 'Y' and not cancelled.
// Instalment K up to LastPaid takes the account's payments of K, a later K
// the successor's of K - LastPaid; of those, the earliest day's (payments
// of one day summed) are the instalment's payment, and a bill's penalty is
// that of its own `test` row when something was paid of it. A repeated
// instalment number lists each bill with its own penalty; the instalment's
// payment and (instalment 1) the loan amount go on the first of them only
// (counted once). `account` and `tgl2` are SQL expressions (bound values).
QString InsuredScheduleTableSql(const QString& table);
QString InsuredLoanFiguresSql(const QString& schema, const QString& account);
QString InsuredScheduleFillSql(const QString& schema, const QString& table, const QString& account);
// The schedule as the insured layouts read it (the work table's rows by
// due date): days late as LateDaysSql gives them and the outstanding
// principal at the instalment's due date (today for one without a payment
// date but with paid principal).
QString InsuredScheduleSql(const QString& schema, const QString& table, const QString& account, const QString& tgl2);
// Days from the due date to the payment date; for an unpaid instalment the
// days overdue at `tgl2`, 0 when it is not due yet (a decimal with 2
// places, as the layouts print it).
QString LateDaysSql(const QString& tgl2);
// The schedule pages' closing figures, one row: cBakiDebetJadwal (the loan
// amount less the principal paid), the arrears of the instalments due by
// `tgl2` (cTunggakanPokokJadwal: their principal for the overdrafts, the
// principal arrears of the history otherwise; cTunggakanBungaJadwal and
// cTunggakanDendaJadwal: billed less paid), cPotonganDenda, cSaldoDenda
// (penalty arrears less discounts) and cTotalTagihan.
QString InsuredScheduleFiguresSql(const QString& schema, const QString& table, const QString& account, const QString& tgl2);

// The history's filter: the account's rows of the period in the families
// the report lists, penalty rows 600 too where `showDenda` (an SQL
// expression) is 'YA'. Values are SQL expressions.
QString HistoryWhere(const QString& account, const QString& tgl1, const QString& tgl2, const QString& showDenda);
QString OverdraftWhere(const QString& account, const QString& tgl1, const QString& tgl2);
inline const char* kHistoryOrder = "ORDER BY tgl_trans,my_kode_trans";
inline const char* kOverdraftOrder = "ORDER BY tgl_trans,my_kode_trans,kretrans_id";

// Types "300" and "500" are the overdrafts: their own layouts and history.
bool IsOverdraftType(const QString& type_kredit);

// The interest arrears at `tgl2` of the loan `k` (alias of kredit): above
// 30,000,000 of jml_pinjaman from get_tunggakan_bunga_value; up to it from
// the bills less the payments, the write-offs and the restructurings up to
// the report's end date. `account` and `tgl2` are SQL expressions.
QString InterestArrearsSql(const QString& schema, const QString& account, const QString& tgl2);

// "Perpanjangan Ke : n, Tgl : <from> s/d <to>" (dates in words by
// `longDate`); empty for extension number 0.
QString ExtensionText(int number, const QDate& from, const QDate& to, const std::function<QString(const QDate&)>& longDate);
// The current extension of a type "300" loan from get_ptab's ";"-separated
// answer: items 2 and 4 (its dates) and 13 (its number), counted from 1.
struct PtabExtension {
    int number = 0;
    QDate from;
    QDate to;
};
PtabExtension PtabExtensionOf(const QString& ptab);

}  // namespace zreport::loan
