#pragma once
// The statements of an instalment payment: what the screen reads of a loan
// (its row, its bills and payments, its open schedule, its accruals, the GL
// accounts of its journal), the identifiers and server time the save takes
// in one round trip, and the save script. The script is one transaction:
// the guard that locks the loan and re-reads its bills (sp_KreKunciAngsuran),
// the balance guard of a paying savings account, the payment row with its
// accrued-interest share and the reversal of that share, the receipt card,
// the payoff marks, the savings legs and the notice; then the balances
// recomputed and the journal posted. A booked payment always has its
// balances and its journal; a failing journal takes the payment with it.

#include "core/NumberTemplates.h"
#include "core/SaveScript.h"
#include "loan/rules/PaymentPosting.h"

#include <QStringList>

namespace loan {

// The loan as the payment screen loads it.
struct PaymentLoan {
    bool found = false;
    QString no_rekening;
    QString verifikasi;
    QString debius;
    QString ayda;
    QString hapus_tagih;
    QString kode_kantor;
    QString kode_produk;
    QString deskripsi_produk;
    QString nasabah_id;
    QString nama_nasabah;
    QString alamat;
    Amount jml_pinjaman;
    double jml_angsuran = 0;
    QString type_kredit;
    QString deskripsi_type_kredit;
    QDate tgl_realisasi;
    QDate tgl_jatuh_tempo;
    Amount pokok_saldo_akhir;
    QString kode_group3;
    QString deskripsi_group3;
    QString norek_tabungan;
    QString norek_tawab;
    QString kode_integrasi;
    QString jenis_agunan;
};
// Raises zdb::DbError.
PaymentLoan ReadPaymentLoan(const QString& no_rekening);

// The loan's bills and payments (families 2 and 3), for the arrears.
std::vector<rules::KreMovement> ReadBillsAndPayments(const QString& no_rekening);
// The accruals (4xx) and their reversals (5xx) dated from `from` to `to`.
std::vector<rules::KreMovement> ReadAccrualRows(const QString& no_rekening, const QDate& from, const QDate& to);
// The loan's schedule refreshed on the server (get_total_denda of the date,
// whose answer, the penalty due, is returned), then its open lines from
// the session's work table, in due-date order.
Amount RefreshSchedule(const QString& no_rekening, const QDate& date);
std::vector<rules::ScheduleLine> ReadOpenScheduleLines(const QString& no_rekening);

// The GL accounts of the loan's integration code (and of the paying savings
// account), the teller's cash account and the settings' accounts.
rules::PaymentAccounts ReadPaymentAccounts(const QString& kode_integrasi, const QString& payingAccount,
                                           const QString& kodePerkKas);

// What the save takes from the server in one round trip before it builds
// its script: the time, the payment's identifier, the identifier of its
// accrual reversal and one for each savings leg it may write.
struct PaymentStart {
    QTime jam;
    qint64 kretrans_id = 0;
    qint64 reversal_id = 0;
    rules::SavingsLegIds legs;
};
PaymentStart TakePaymentStart();

// The next receipt number of the loan's template APP_TEMPLATE_NO_KUITANSI_KREDIT
// (blank: "###.[999999]") among the kretrans rows written by an operator
// (not derived from another module's row) that also meet `condition`
// (" AND ..." or empty). Raises zdb::DbError.
QString ProposedLoanReceipt(const QString& condition);

// The receipts the instalment and payoff screens show and draw only when
// they save (core/NumberTemplates ProposedNumber), among the same kretrans
// rows: for cash, "11", the server's date and NPKT with a running number
// (every receipt of a day its own); otherwise the loan template, among the
// rows that also meet `condition`. Raise zdb::DbError.
QString ProposeCashReceipt(ProposedNumber& receipt);
QString ProposeTemplateReceipt(ProposedNumber& receipt, const QString& condition);

// The parts of the script beside the rows.
struct PaymentExtras {
    bool accrualShare = false;   // KRE_TRANSAKSI_ACCRUAL and KRE_ACCRUAL_PER_REKENING "YA"
    QString cardNumber;          // the accepted BSS card (300 and 320 with MODUL_BSS "YA")
    QString tellerName;
    bool payoff = false;         // kredit.tgl_lunas set
    bool programmePayoff = false;  // the programme's application paid off
    bool programmeJournal = false; // sp_posting_jurnal_aka_kre2
    QString noticeRecipients;    // empty: no notice
    QString noticeSubject;
    QString noticeBody;
    // A back-dated instalment: the day it is booked on (the card's value
    // date and the date of its history row), and the calls queued for the
    // server's runner in place of the journal posted here (its journal and
    // the month-end figures of its month). Invalid and empty otherwise.
    QDate bookedOn;
    QStringList queuedCalls;
    // Checks run under the loan's lock before the row is written, and
    // statements that follow the row (a due-date move's schedule rewrite).
    QStringList guards;
    QStringList afterRow;
    // The loan's office as the screen loaded it: a cash payment of a loan
    // of the row's office may go as the one call below.
    QString loanOffice;
};
// The reversal (500, a row of the payment "KRE") of the accrued interest a
// payment settles: the amount is the session's @kre_bunga_yad, which the
// save reads under its lock; no row when it is 0.
struct AccrualReversal {
    qint64 id = 0;
    QDate tgl_trans;
    QString no_rekening;
    QString kuitansi;
    int angsuran_ke = 0;
    QString nama_nasabah;
    bool verified = false;
    QString userid;
    int kolek = 1;
    QString kode_kantor;
    qint64 source = 0;   // the payment's kretrans_id
    QTime jam;
    QString ip_add;
};
QString AccrualReversalInsert(const AccrualReversal& r);

// The kretrans insert of the payment row; pelunasan is taken from the
// guard's session variable, bunga_yad from the share's (0 without an
// accrued share).
QString PaymentRowInsert(const rules::PaymentRow& p, bool accrualShare);
QStringList PaymentScript(const rules::PaymentRow& p, const rules::SavingsLegFacts& legs, const PaymentStart& start,
                          const PaymentExtras& x);
// Whether the payment is the usual cash instalment that goes as one call
// of sp_KreAngsuranTunai: cash of a loan of the row's office, with no
// savings leg, card, payoff, programme journal, accrued share, approval,
// notice, back-dating, running interest or extra guard.
bool IsUsualCashPayment(const rules::PaymentRow& p, const rules::SavingsLegFacts& legs, const PaymentStart& start,
                        const PaymentExtras& x);
// That call, with the row's values (the leading comment in front).
QStringList UsualCashPaymentScript(const rules::PaymentRow& p, const PaymentStart& start);
// What the save sends: the one call for the usual cash instalment, the
// statements of PaymentScript for every other payment.
QStringList PaymentSaveScript(const rules::PaymentRow& p, const rules::SavingsLegFacts& legs, const PaymentStart& start,
                              const PaymentExtras& x);
// The script's statements as one compound statement (its leading comment
// in front): what RunPaymentScript sends.
QStringList PaymentAsOneStatement(const QStringList& script);
// Runs it as `action`'s save, the server's reason before the question;
// `onFailure` is the screen's part of a failed attempt.
SaveOutcome RunPaymentScript(SaveAction& action, const QStringList& script,
                             const std::function<void(const QString&)>& onFailure = {});

}  // namespace loan
