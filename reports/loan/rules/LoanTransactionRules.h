#pragma once
// What the loan transactions report works out once per print, without a
// widget or a connection: its statement (the program's own, or the site's
// copy with its macros filled), its order and the transaction-office words.

#include <QString>

#include <optional>

namespace zreport::loan {

// The file a site may put beside the program to replace the statement.
inline constexpr const char* kLoanTransactionsStatementFile = "LapTransaksiKredit2.sql";

// The disbursements (code 100) and payments (code 300) of the loans,
// one row per transaction, with the columns the layout and the export
// read; `&WHERE` and `&ORDER` stand for the whole WHERE and ORDER BY.
QString loanTransactionsStatement();

// The WHERE clause of a print: the period, the two codes compared exactly,
// and the frame's office scope and ranges ({office}, {ranges}) and the
// transaction office (:kodekantoruser, "*" for every office) to be bound.
QString loanTransactionsWhere();

// The ORDER BY of "Rekap berdasarkan": 0 account number, 1 customer name
// (within them by date, so that a print is the same each time).
QString loanTransactionsOrder(int rekap);

// A statement text with its two macros given; nullopt (with the macro that
// is missing in `fault`) when the text lacks one: a copy that cannot be
// narrowed to the period and offices is never run.
std::optional<QString> fillLoanTransactionsMacros(const QString& text, const QString& where, const QString& order,
                                                  QString* fault = nullptr);

// The title words of the transaction office: none for "*", else
// ", Kode Kantor User <code> _ <name>".
QString transactionOfficeWords(const QString& code, const QString& name);

}  // namespace zreport::loan
