#pragma once
// Do the books agree? One bank-wide answer for a database, read straight
// from its tables over a connection (no widget, no session value):
//
//   1. every journal balances in each branch its lines belong to
//      (memorandum lines on off-balance accounts stand alone, opening
//      balances "SA" are the chart's own);
//   2. every sub-ledger equals its ledger accounts in each branch, each
//      sub-ledger account read through the integration definition its
//      postings use: savings, time deposits (principal, accrued interest),
//      loans (principal, accrued interest, deferred fees and costs, the
//      written-off balance on its memorandum account, foreclosed assets),
//      the loan fee ledgers (notary, insurance, handling cost), placements
//      with other banks and borrowings (principal, accruals), fixed assets
//      (cost, accumulated depreciation);
//   3. every account's stored balance columns equal the sums of its rows,
//      account by account (savings, blocked amounts, deposits, loans with
//      their written-off and foreclosed columns, placements, borrowings,
//      assets' book values): balances moved between two accounts of one
//      product are named although the product's total agrees;
//   4. the inter-office accounts net to zero over the bank;
//   5. no savings balance below its blocked amount (plus its minimum once
//      money left it), no loan, written-off or foreclosed balance below zero.
//
// The sub-ledgers and the inter-office accounts can also be compared at
// business dates (rows and journal lines up to each date): a row dated one
// day whose journal is dated another is named at the dates in between,
// although the books agree once both stand.
//
// A branch keeps one set of books for its offices: the journal writer books
// a cash office's lines in its branch's journals, so sub-ledgers and ledger
// are compared per branch (reported under the branch's code) while journals
// are balanced per branch of their lines.
//
// Each kind is one grouped statement per sub-ledger or table, never a read
// per account; the dates are columns of the same statements. Funds held for customers are kept outside the ledger until
// they are withdrawn and have no ledger figure to agree with; teller cash
// has no sub-ledger of its own (the tellers' cash accounts are the
// position, which the end of day requires to be zero).

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace zdb { class SqlConnection; }

namespace ledger {

enum class BooksFaultKind { UnbalancedJournal, SubLedger, StoredBalance, InterOffice, BelowFloor };

struct BooksFault {
    BooksFaultKind kind = BooksFaultKind::SubLedger;
    QString office;   // the branch (its office code), or the bank ("*")
    QString account;  // the GL account, or the sub-ledger account's number
    QString what;     // the sub-ledger, the stored column, the journal
    Amount ledger;    // the ledger's figure (a stored column's value)
    Amount other;     // the sub-ledger's figure (the rows' sum, the floor)
    QDate date;       // the business date the figures stand at; invalid: every row
    // "sub-ledger 010 1030101 loan principal: ledger 3,000,000.00 sub-ledger 0.00",
    // followed by " at 2024-03-31" for a dated figure
    QString text() const;
};

// What one loan holds in the books of its branch, per GL account and
// sub-ledger ("loan principal", "written-off loans", ...), as the check
// reads it from the loan's rows: debit less credit. A loan moved to another
// branch takes these figures with it. Raises zdb::DbError.
struct LoanBookFigure {
    QString account;
    QString what;
    Amount amount;
};
QVector<LoanBookFigure> LoanBookFigures(zdb::SqlConnection& c, const QString& schema, const QString& account);

// The disagreements of the books in `schema` as the journals and rows stand
// up to `date` (an invalid date: every row, whatever its date); stored
// columns and floors are read as they stand. Empty when the books agree.
// Raises zdb::DbError.
QVector<BooksFault> CheckBooksAgree(zdb::SqlConnection& c, const QString& schema, const QDate& date = QDate());

// The check as every row stands, and besides it the sub-ledgers and the
// inter-office accounts at each of `dates` (a row and its journal on
// different days). A dated fault is listed only where its difference is
// another than as every row stands and at the date before, so that a fault
// that stands on is named once; with BooksDates::Every at every date it is
// off (what a fixture's opening balances must make good, date by date).
// Raises zdb::DbError.
enum class BooksDates { WhereTheyChange, Every };
QVector<BooksFault> CheckBooksAgreeAt(zdb::SqlConnection& c, const QString& schema, const QVector<QDate>& dates,
                                      BooksDates listing = BooksDates::WhereTheyChange);

}  // namespace ledger
