#pragma once
// The books-agree check in the tests: after every test of a program that
// moves money (the programs that link tests/support/books), and wherever a
// test asks for it (the day at the bank after each step).

#include "ledger/BooksAgree.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ztest {

// The check on the test's schemas as they stand (every row, whatever its
// date), through a connection of its own; the faults as texts.
QStringList booksFaults();
// Fails the test with the faults, `where` naming the step.
void expectBooksAgree(const QString& where = QString());

// A fixture's opening day: the sub-ledger rows it planted straight into the
// tables get their ledger figure, as a migrated bank's opening balances do
// (one opening-balance journal "SA" per branch and account, dated before
// any business date, for the difference). Call it at the end of a
// fixture's set-up, never after a posting under test: it makes the branch
// ledgers agree with whatever the sub-ledgers say. Stored balance columns
// and blocks are the fixture's own to plant consistently.
void openBooks();

// A disagreement the design makes, declared by a test for the rest of the
// test (its end-of-test check included): faults whose text contains every
// one of `parts` are not reported. `why` says which rule of the bank makes
// it.
void expectBooksFault(const QStringList& parts, const QString& why);

// Makes the program check the books after every test (the money programs'
// registration, tests/support/books/CheckBooksAfterEachTest.cpp).
void checkBooksAfterEachTest();
// Installs the listener (the test main), and closes the check's connection
// before the program's schemas go.
void installBooksListener();
void closeBooksConnection();

}  // namespace ztest
