#pragma once
// General-ledger balances and month movements of an account or a list of
// accounts, for an office or the whole bank, from the journal
// (transaksi_master / transaksi_detail) and the stored trial balance
// (neraca_saldo).
//
// Sign rule: a movement is debit minus credit for an account whose d_or_k is
// "D", credit minus debit for any other; journal lines of an account that is
// not in the chart count 0.
//
// Nothing here depends on an earlier call: whether a balance starts from the
// stored trial balance is a parameter of every call (callers pass the
// login's SaldoAwalNeraca and LastNeracaDate). Each routine is one
// set-based statement however many accounts the list expands to. Database
// errors are raised (zdb::DbError).

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// The date stored balances are treated as absent on.
QDate NoBalanceReportDate();

// The latest tgl_laporan before `date` among the offices of the branch ("*":
// every row); NoBalanceReportDate() when there is none. Callers that want the
// latest snapshot on or before a date pass the next day.
QDate LastBalanceReportDate(const QString& branch, const QDate& date);

enum class GLBalanceMode {
    // Every journal line up to the date.
    Journal,
    // The stored balance at the end of the previous month plus the journal
    // lines after it, when the office's branch has that snapshot; otherwise
    // as Journal. (SaldoAwalNeraca on.)
    MonthStartSnapshot,
    // The stored balance of the date itself and nothing else; 0 when none.
    SnapshotAtDate,
};

// Balance of one account at an office (empty: every office) on a date.
Amount GLBalance(const QString& account, const QString& office, const QDate& date, GLBalanceMode mode);

// The month value of one account: starting from the snapshot at
// `lastSnapshotDate` when `startFromSnapshot`, plus the movement of the
// date's whole month unless the date is a month end; without the start, the
// movement of the date's month alone.
Amount GLMonthMutation(const QString& account, const QString& office, const QDate& date, bool startFromSnapshot,
                       const QDate& lastSnapshotDate);

// The account's lines in the year-end closing journals (kode_jurnal "CLS")
// of the date: the debit sum for an income ("PENDAPATAN") account, the credit
// sum for any other. With an office, journals whose office code is contained
// in the office text.
Amount ClosingJournalAmount(const QString& account, const QString& office, const QDate& date);

// Summed balance of a list of accounts ("101;20102;..."): an account with
// sub-accounts stands for all detail accounts whose code starts with it; each
// item counts with its closing-journal amount of the date. Office "*" or
// empty: every office. With `startFromSnapshot` and a snapshot of the
// office's branch on or before the date, the balances are that snapshot's;
// otherwise the journal up to the date.
Amount GLBalanceOfList(const QString& accounts, const QString& office, const QDate& date, bool startFromSnapshot);

// The balances of several lists at once, each as GLBalanceOfList gives it
// (0 for a blank list), in one statement: one pass over the journal for all
// of them.
QVector<Amount> GLBalancesOfLists(const QStringList& lists, const QString& office, const QDate& date, bool startFromSnapshot);

// The closing-journal part of GLBalancesOfLists alone: each list's
// ClosingJournalAmount summed over the accounts it stands for, in one
// statement.
QVector<Amount> ClosingJournalAmountsOfLists(const QStringList& lists, const QString& office, const QDate& date);

// Summed month value (GLMonthMutation, always starting from the snapshot at
// `lastSnapshotDate`) plus closing-journal amounts of a list of accounts.
Amount GLMutationOfList(const QString& accounts, const QString& office, const QDate& date, const QDate& lastSnapshotDate);

// The list routines summed over the offices of a branch ("*": every office);
// a branch without offices is taken as an office code. 0 for a blank list.
Amount GLBalanceByBranch(const QString& branch, const QString& accounts, const QDate& date, bool startFromSnapshot);
Amount GLMutationByBranch(const QString& branch, const QString& accounts, const QDate& date,
                          const QDate& lastSnapshotDate);
