#pragma once
// The statements of the asset-buying screens. Every move of a loan's
// programme state is one transaction whose first statement locks the loan
// and re-reads its state (sp_KreKunciABSS), so that of two users moving one
// loan the second finds it moved and changes nothing.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace partner {

// AWALAN_REFNO_BSS, default "50606".
QString AbssPrefix();

// A new selection run's abss_master row; its id. Raises zdb::DbError: a run
// whose row could not be written selects nothing.
qint64 InsertAbssSelectionRun(const QDate& businessDate);
// "Batch" + the next batch number. Raises zdb::DbError.
QString NextAbssBatchName();

// One loan into the run `id_abss` (0 -> 3).
QStringList AbssSelectionScript(const QString& no_rekening, qint64 id_abss);
// The loans a selection puts in with one statement and one transaction.
inline constexpr int kAbssSelectionBatch = 1000;
// A batch of at most kAbssSelectionBatch loans, in the user's order, into
// the run `id_abss`: each gets what AbssSelectionScript gives it; a loan
// that is not there or no longer in state 0 is left out and the rest go in.
QStringList AbssSelectionBatchScript(const QStringList& accounts, qint64 id_abss);

// A loan that a selection left out, with the guard's reason.
struct AbssRefusal {
    QString no_rekening;
    QString reason;
};
// Selects `accounts` (in the user's order) into the run `id_abss` a batch at
// a time on the main connection, without a question. The loans of a batch
// that failed whole and did not go in are handed to `oneByOne` (the screen's
// own save of one loan, with its question), one at a time. Returns the
// loans that the batches left out. Raises zdb::DbError when the loans of a
// failed batch cannot be read back.
QList<AbssRefusal> SelectAbssLoans(const QStringList& accounts, qint64 id_abss,
                                   const std::function<void(const QString& account)>& oneByOne);

// One loan out of the programme (3 or 2 -> 0), by its buyer reference.
QStringList AbssReturnScript(const QString& refno);
// Every loan in state 3 to state 2, with the buyer schedules of `scheduled`
// (the loans disbursed after TANGGAL_UAT_BSS) rebuilt in the same
// transaction: a failing schedule stops the sending and names the loan.
QStringList AbssSendingScript(const QStringList& scheduled);
// The sending batch name on every selection run that has none yet.
QStringList AbssStampScript(const QString& batchName);
// The buyer's rejects: out of the programme, state 4, whatever the state.
QStringList AbssRejectScript(const QStringList& accounts);

struct AbssSale {
    qint64 kretrans_id = 0;
    QDate tgl_trans;
    QString no_rekening;
    QString nama_nasabah;
    Amount pokok;             // the outstanding principal the user was shown
    QString kuitansi;
    QString keterangan;
    QString batch;
    QString userid;
};
// The sale of one sent loan (2 -> 1): the guard (state 2 and the principal
// unchanged), the sale row copied from the loan's latest disbursement, its
// journal, the receipt and buyer batch on its selection runs, and the
// states, in one transaction.
QStringList AbssTransferScript(const AbssSale& sale, const QString& prefix);

// The loans in state 3 with their disbursement dates (account from the
// reference less the prefix). Raises zdb::DbError.
struct AbssSentLoan {
    QString no_rekening;
    QString refno;
    QDate disbursedate;
};
QList<AbssSentLoan> AbssLoansInState(int state);

// Writes the four loan-sale files of the loans in `state` into `folder`
// (created when missing). False with the reason.
bool WriteAbssSaleFiles(const QString& folder, const QString& batchName, int state, QString* error);
// "ABSS" + date beside the program, or under the user's home when the
// program's folder cannot be written.
QString AbssSaleFolder(const QDate& businessDate);

}  // namespace partner
