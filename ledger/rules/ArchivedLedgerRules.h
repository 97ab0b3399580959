#pragma once
// Values the archived subsidiary ledger decides once per print: where each
// account's opening balance comes from, and which accounts cover a whole
// branch whatever the consolidation box says.

#include <QDate>
#include <QString>
#include <QStringList>

namespace ledger::rules {

// The three ways an account's opening is made.
enum class LedgerOpeningKind {
    AllOffices,      // office "*": the journal lines of every office before the period
    StoredSnapshot,  // the stored balance of the branch on `snapshotDate` plus the lines after it
    JournalOnly,     // the office's journal lines before the period
};

struct LedgerOpening {
    LedgerOpeningKind kind = LedgerOpeningKind::JournalOnly;
    QDate snapshotDate;  // StoredSnapshot only
    QDate linesFrom;     // null: from the first line
    QDate linesTo;       // the day before the period
    // The lines come from the live books when the period runs past the
    // archive end, else from the archive.
    bool fromLive = false;
};

// `office` the office chosen ("*" all), `storedBalances` the setting
// SALDO_AWAL_NERACA, `lastStored` the last stored balance date before tgl1
// (01/01/1950 when there is none), `archiveEnd` the archive's end date.
LedgerOpening ChooseLedgerOpening(const QString& office, bool storedBalances, const QDate& lastStored, const QDate& tgl1,
                                  const QDate& tgl2, const QDate& archiveEnd);

// A cash account (code beginning "101") is ledgered over every office of
// the chosen office's branch.
bool IsCashAccount(const QString& kodePerk);

// The header codes an all-accounts ledger ("*") leaves out: the
// off-balance heads and their first sub-heads.
const QStringList& LedgerAllAccountsLeftOut();

}  // namespace ledger::rules
