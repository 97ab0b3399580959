#pragma once
// The statements of the batch closing of small idle savings accounts: the
// candidate list, the list of the accounts closed on a date, and the
// closing itself. Accounts are closed in chunks, one transaction each: the
// chunk's accounts are locked and their balance and last movement re-read
// under the lock, so an account that left the rule since the list was
// loaded (a deposit came in, a teller closed it) is skipped and listed; for
// the others the fee is the balance then, and the fee row, the status, the
// balance, the journal and the user-log line commit together.

#include "platform/money/Amount.h"
#include "savings/rules/ClosingRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <vector>

namespace savings {

// The candidates of the offices of `branch` on `screenDate`.
QString ClosingCandidateSql(const QString& branch, const QDate& screenDate, const rules::ClosingRule& rule);
// The accounts of the offices of `branch` with a closing fee row dated
// `date`; `saldo` is the balance less the blocked amount, `pokok` the fee.
QString ClosingProcessedSql(const QString& branch, const QDate& date);

// What every closing of a batch shares.
struct ClosingBatch {
    QDate tgl_trans;   // the date the rows are booked on
    QDate screenDate;  // the date the rule is judged on
    rules::ClosingRule rule;
    QString kuitansi;
    bool verified = false;  // TAB_VERIFIKASI_TRANSAKSI "OTOMATIS": rows verified, journals written
    QString userid;
    QString kode_kantor;
    QTime jam;
    QString ip_add;
    QString menuKey;   // the user-log key
    QString loginUser;
    QString appVersion;
};

// One listed account, as the list showed it.
struct ClosingAccount {
    QString no_rekening;
    QString nama;
    QString alamat;
    Amount saldo;
};

// One chunk's script (accounts sorted by number, so locks are taken in
// key order).
QStringList ClosingChunkScript(const ClosingBatch& batch, const std::vector<ClosingAccount>& chunk);

struct ClosingTally {
    int closed = 0;
    QStringList skipped;  // "account : reason"
    QStringList givenUp;  // the user gave up retrying
    QStringList unknown;  // the outcome could not be known
    int failed() const { return int(skipped.size() + givenUp.size() + unknown.size()); }
};

inline constexpr int kClosingChunk = 1000;

// Closes the accounts chunk by chunk as `formName`'s saves; `progress` gets
// the number of accounts done after each chunk.
ClosingTally CloseSavingsAccounts(const ClosingBatch& batch, std::vector<ClosingAccount> accounts, const QString& formName,
                                  const std::function<void(int)>& progress, int chunkSize = kClosingChunk);

}  // namespace savings
