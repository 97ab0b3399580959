#pragma once
// The books-agree check in the tests: after every test of a program that
// moves money (the programs that link tests/support/books), and wherever a
// test asks for it (the day at the bank after each step).

#include "ledger/BooksAgree.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <QStringList>
#include <vector>

namespace ztest {

// The check on the test's schemas as they stand (every row, whatever its
// date), and at each of `dates` (the sub-ledgers and inter-office accounts
// up to it), through a connection of its own; the faults as texts.
QStringList booksFaults(const QVector<QDate>& dates = {});
// Fails the test with the faults, `where` naming the step.
void expectBooksAgree(const QString& where = QString());
void expectBooksAgreeAt(const QVector<QDate>& dates, const QString& where = QString());
// The dates the end-of-test check reads besides every row: each date the
// test wrote a row or a journal line on (counted from the test's start, or
// from the fixture's openBooks()), with its business date and each month
// end in between. Empty when it wrote nothing.
QVector<QDate> booksDatesOfThisTest();

// A fixture's opening day: the sub-ledger rows it planted straight into the
// tables get their ledger figure, as a migrated bank's opening balances do
// (opening-balance journals "SA" per branch and account, each dated on the
// date its difference arises, so that the books agree at every date of
// the fixture). Call it at the end of a fixture's set-up, never after a
// posting under test: it makes the branch ledgers agree with whatever the
// sub-ledgers say, and the dates the test writes on are counted from it.
// Stored balance columns and blocks are the fixture's own to plant
// consistently.
void openBooks();

// A disagreement the design makes, declared by a test for the rest of the
// test (its end-of-test check included): faults whose text contains every
// one of `parts` are not reported. `why` says which rule of the bank makes
// it. The parts name the fault's office, account and amounts (a dated
// fault ends " at yyyy-MM-dd"), so that a second fault of the same kind is
// still reported. A declared fault that no check of the test names fails
// the test: once it is mended the declaration comes off.
void expectBooksFault(const QStringList& parts, const QString& why);
// The same for one account whose ledger stands off its sub-ledger (or whose
// stored balance stands off its rows) by `off` ("-300,000.00": the ledger's
// figure less the other), in the branch `office`, whatever else the test
// books on the account afterwards and at whatever date: a second fault on
// it changes the amount and is reported.
void expectBooksFaultOff(const QString& office, const QString& account, const QString& off, const QString& why);

// Makes the program check the books after every test (the money programs'
// registration, tests/support/books/CheckBooksAfterEachTest.cpp).
void checkBooksAfterEachTest();
// Installs the listener (the test main), and closes the check's connection
// before the program's schemas go.
void installBooksListener();
void closeBooksConnection();

}  // namespace ztest
