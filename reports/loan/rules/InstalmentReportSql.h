#pragma once
// "Laporan Angsuran Kredit": its statement as text, without a widget or a
// connection.
//
// The instalment report's statement has three macros the print fills:
// &WHERE (the joins, the period, the 3xx payments and the filters), &HAVING
// (a payment with principal, interest or penalty) and &ORDER (the layout's
// order). A bank may keep its own copy of the statement in the program
// folder under kInstalmentSiteCopy; it must keep the three macros and
// make the tables available as `kredit`, `nasabah` and `kretrans`.

#include <QString>

#include <optional>

namespace zreport::loan {

inline constexpr const char* kInstalmentSiteCopy = "LapAngsuranKredit.sql";

// The program's own statement, with the three macros.
QString InstalmentStatement();

// The &WHERE text: the joins, the period (:tgl1, :tgl2), the 3xx payments,
// the office scope on the loan ({office:kredit.kode_kantor}), the code
// ranges ({ranges:kredit.}), the booking office (:cb_kantor_user, "*" for
// all) and the receipt (:no_bukti, blank for all); values bound, never
// written in.
QString InstalmentWhere();
inline constexpr const char* kInstalmentHaving = "HAVING angsuran_pokok<>0 or angsuran_bunga<>0 or angsuran_denda<>0";
// The order of the layout chosen: 0 by date and account, 1 by officer,
// 2 by collector (an unknown choice orders as 0).
QString InstalmentOrder(int layout);

// A statement with its macros filled (the text's trailing blanks and
// semicolons dropped, so that it can stand inside another statement).
// nullopt when the text lacks one of the three macros: a copy without
// &WHERE would print beyond the office the user chose.
std::optional<QString> FillInstalmentMacros(QString text, const QString& where, const QString& having, const QString& order);

// The site copy in `programDir`: nullopt when there is none (the
// program's own statement is used), else its text, or an error in `error`
// (unreadable, or writable by every user of the machine, whose statement
// would run under the bank's reporting account).
std::optional<QString> ReadInstalmentSiteCopy(const QString& programDir, QString* error);

}  // namespace zreport::loan
