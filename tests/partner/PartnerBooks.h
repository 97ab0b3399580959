#pragma once
// The books after the programme loans' postings: where a programme's own
// rules leave the ledger off a sub-ledger, a test names the disagreement
// with its amount, checks that it is exactly that, and declares it for the
// rest of the test.

#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"
#include "ledger/BooksAgree.h"
#include "tests/support/BooksAgree.h"

#include <gtest/gtest.h>

namespace partnertest {

// The branch `office`'s ledger of `account` stands `ledgerLessSubLedger`
// (debit less credit) off its sub-ledger, by the rule `why`: checked
// against the books as they stand and declared. Called after the test's
// last posting.
inline void expectLedgerOff(const char* office, const char* account, const Amount& ledgerLessSubLedger, const QString& why)
{
    const QVector<ledger::BooksFault> faults = ledger::CheckBooksAgree(dm_qln1->MyCon2, DbName);
    for (const ledger::BooksFault& f : faults)
        if (f.kind == ledger::BooksFaultKind::SubLedger && f.office == QLatin1String(office) && f.account == QLatin1String(account)) {
            EXPECT_EQ((f.ledger - f.other).toDisplay().toStdString(), ledgerLessSubLedger.toDisplay().toStdString()) << f.text().toStdString();
            ztest::expectBooksFault({f.text()}, why);
            return;
        }
    ADD_FAILURE() << "the ledger of " << office << " " << account << " agrees with its sub-ledger; expected it off by "
                  << ledgerLessSubLedger.toDisplay().toStdString() << " (" << why.toStdString() << ")";
}

}  // namespace partnertest
