#pragma once
// The statements of a loan disbursement: what the screen reads of the loan,
// its integration code, its deduction groups and its savings accounts, and
// the save script. The script is one transaction: the guard that locks the
// loan and refuses a second disbursement (or a draw beyond a credit line's
// plafond), the loan transaction row, the queued job, the application id,
// the fee deferral, the journal vouchers with their insurance and notary
// rows (when the disbursement is verified on entry), the savings rows with
// the hold of a held deduction, the notice, and the balances recomputed.

#include "loan/rules/DisbursementRules.h"

#include <QElapsedTimer>
#include <functional>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <QVector>

namespace loan {

// The loan as the disbursement reads it besides the picker's row.
struct DisbursementLoan {
    bool found = false;
    QString no_rekening;
    QString kode_kantor;
    QString kode_produk;
    QString kode_integrasi;
    QString nasabah_id;
    QString alamat;
    QString type_kredit;
    QString verifikasi;
    Amount jml_pinjaman;
    int jml_angsuran = 0;
    QString satuanWaktu;   // the description of its term unit
    QDate tgl_realisasi;
    QDate tgl_jatuh_tempo;
    Amount pokok_saldo_akhir;
    QString norek_tabungan;
    QString norek_tawab;
    QString application_id;
    QString jenis_agunan;
    Amount jml_pendapatan_notaris;
};
// Raises zdb::DbError.
DisbursementLoan ReadDisbursementLoan(const QString& no_rekening);

// The GL roles of an integration code (kre_integrasi), by column name.
QHash<QString, QString> ReadLoanIntegration(const QString& kode_integrasi);
// The savings liability account of a savings account's product, and the
// name of its holder.
QString SavingsLiabilityOf(const QString& savingsAccount);
QString SavingsHolderName(const QString& savingsAccount);

// A deduction group of the loan (kre_ndk_trans by group code).
struct DeductionGroup {
    bool found = false;
    QString caption;
    Amount total;
    QString account;
    QString is_blokir;
};
// The date the deduction groups start from (TGL_NDK in sistem); invalid
// when it is not set.
QDate DeductionGroupsStart();
// The twelve groups of the loan under its integration code, in order.
std::array<DeductionGroup, 12> ReadDeductionGroups(const QString& no_rekening, const QString& kode_integrasi);

// The accounts among `accounts` that are not detail accounts of the chart.
QStringList AccountsNotDetail(const QStringList& accounts);

// The same check for a batch of loans: the accounts of all their journals
// asked about in one statement (known()), then each loan's answered from
// what came back. An account not asked about is asked on its own.
class DetailAccounts {
public:
    // Raises zdb::DbError.
    void learn(const QStringList& accounts);
    QStringList notDetail(const QStringList& accounts);

private:
    QSet<QString> detail_, asked_;
};

// What the posting adds to the disbursement for its script.
struct DisbursementPost {
    rules::Disbursement d;
    rules::DisbursementJournal journal;   // written only when d.verified
    QString cost_center;                  // RealisasiKodeKantor
    QString loanOffice;                   // RealisasiKodeKantor (insurance and notary rows)
    rules::FeeDeferral deferred;
    int jml_angsuran = 0;
    QDate tgl_jatuh_tempo;
    QString otorisasi;                    // the approver; empty without an approval
    bool applicationIdEnabled = false;
    QString application_id;
    bool lockLive = true;                 // LOCK_KREDIT_LIVE "Y"
    bool creditLine = false;              // type_kredit "500"
    // The savings credit waits for the verification (the collective run):
    // an unverified row has no journal, so its money must not be spendable.
    bool savingsOnlyVerified = false;
    Amount jml_pinjaman;
    // A run over a list read earlier: the loan must still be as listed
    // (this plafond, verified, not closed) when it is locked, or it is
    // refused rather than booked with the figures of the list.
    bool asListed = false;
    // Savings rows of the caller's own (a programme's withdrawals and
    // transfers), written after the disbursement's savings rows and in the
    // same statement where their columns allow; their accounts' balances
    // are the caller's to recompute.
    std::vector<savings::rules::TabtransRow> moreSavingsRows;
    // Placements (aba) the caller's rows move, locked with the accounts.
    QStringList placements;
    // The placements and ledger accounts, which every loan of a programme's
    // run shares, locked at the end instead (SharedLocksLast, appended by
    // the caller after its own statements): loans saved side by side then
    // wait for each other only over their last statements. The lock order
    // holds: each loan's own rows first, the shared ones after.
    bool sharedLocksLast = false;
    QString blockUser;                    // LoginUser, for the hold row
    QString noticeRecipients;             // empty: no notice
    QString noticeSubject;
    QString noticeBody;
};

// The identifiers and the time the save takes in one round trip: one for
// the loan row and as many as its other rows need.
struct DisbursementIds {
    QTime jam;
    qint64 kretrans_id = 0;
    QList<qint64> rest;
};
DisbursementIds TakeDisbursementIds(int count);

// A look-up of a branch's inter-office account that asks `read` once per
// branch and default, for a batch of loans.
using InterOfficeAccount = std::function<QString(const QString& branch, const QString& defaultAccount)>;
InterOfficeAccount RememberedInterOffice(InterOfficeAccount read);

// The identifiers of a batch of disbursements drawn in one round trip with
// the server's time; each loan then takes its own share, its time the
// server's at that moment (the time read with the draw, moved on by the
// time passed since). Raises zdb::DbError.
class DisbursementIdPool {
public:
    void draw(int count);
    // `count` identifiers besides the loan row's; drawn on their own when
    // the pool has too few.
    DisbursementIds take(int count);

private:
    QVector<qint64> ids_;
    int used_ = 0;
    QTime jam_;
    QElapsedTimer since_;
};
// How many identifiers besides the loan row's the script needs.
int IdentifiersNeeded(const DisbursementPost& post, const std::function<QString(const QString&)>& sandiOf);

// The pieces of the script that the reposting of a disbursement writes
// again: the fee deferral row, the vouchers with their lines (identifiers
// from `nextId`), and the savings rows with the hold of a held deduction
// (their accounts added to `accounts`).
QString FeeDeferralInsert(const QDate& tgl_trans, int jml_angsuran, const QDate& tgl_jatuh_tempo, const QString& no_rekening,
                          const rules::FeeDeferral& f, qint64 kretrans_id, const QString& userid, const QString& keterangan,
                          const QString& kode_kantor);
// `totalsMoved`: the caller has moved the accounts' totals by these lines
// already (JournalTotalsUpdate); otherwise they move once per journal.
QStringList VoucherInserts(const std::vector<rules::Voucher>& vouchers, qint64 kretrans_id, const QString& no_bukti,
                           const QDate& tgl_trans, const QString& userid, const QString& cost_center,
                           const std::function<qint64()>& nextId, bool totalsMoved = false);
// The statement that moves the totals of the vouchers' accounts by all
// their lines and, doing so, locks those accounts' rows in key order (a
// posting's ledger locks); empty without lines.
QString JournalTotalsUpdate(const std::vector<rules::Voucher>& vouchers);
QStringList SavingsRowInserts(const std::vector<rules::DisbursementSavingsRow>& rows, qint64 kretrans_id, const QDate& tgl_trans,
                              const QString& blockUser, QStringList& accounts,
                              const std::vector<savings::rules::TabtransRow>& more = {});

QStringList DisbursementScript(const DisbursementPost& post, const DisbursementIds& ids,
                               const std::function<QString(const QString&)>& sandiOf);
// With sharedLocksLast: the placements' locks and the journals' totals,
// the script's last statements.
QStringList SharedLocksLast(const DisbursementPost& post);
// The report code a savings code takes (tab_kode_trans.sandi_trans_default),
// read once for a run.
using SandiOf = std::function<QString(const QString&)>;
SandiOf SavingsReportCodes();

// A loan's script as one compound statement (its comment lines before it):
// the same statements in the same transaction, but one statement and one
// reply for the server and the client instead of one per row kind, which
// is most of a batch run's time per loan. A block inside it loses its own
// NOT ATOMIC (only the outermost block carries it).
QStringList AsOneStatement(const QStringList& script);

}  // namespace loan
