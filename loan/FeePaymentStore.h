#pragma once
// The statements of the fee payments after disbursement (provision,
// administration and transaction cost; incentive): the accounts of the
// loan's fee roles, the savings account a payment draws on, the
// disbursement it belongs to, and the save script. The script is one
// transaction: the rows it moves locked first (the loan; the savings account
// with its balance read again under the lock), the history row (its key
// drawn in the save), the deferral row found by that key, the savings debit
// and its balance, the journal through the ledger's writer (which refuses it
// unbalanced or on a general account, and takes the whole save with it),
// and for an incentive the cost spread over the schedule.

#include "loan/rules/FeePayment.h"

#include <QDate>
#include <QStringList>
#include <QTime>

namespace loan {

// The fee roles of a loan's integration row (kre_integrasi).
struct FeeRoleAccounts {
    QString kode_perk_provisi, kode_perk_pend_provisi;
    QString kode_perk_adm_lainnya, kode_perk_pend_adm_lainnya;
    QString kode_perk_biaya_trans_accru, kode_perk_biaya_trans;
    QString kode_perk_titipan_biaya_trans;
};
// Raises zdb::DbError.
FeeRoleAccounts ReadFeeRoleAccounts(const QString& kode_integrasi);

// A savings account a payment draws on.
struct FeeSavings {
    bool found = false;
    QString nasabah_id;
    QString nama_nasabah;
    QString kode_kantor;
    QString kode_perk_hutang_pokok;  // its liability account (tab_integrasi)
    Amount saldo_akhir, saldo_blokir, minimum, saldo_jam_kredit;
};
// Raises zdb::DbError.
FeeSavings ReadFeeSavings(const QString& no_rekening);

// Whether `kretrans_id` is a disbursement row (100) of the loan. Raises
// zdb::DbError.
bool IsDisbursementOf(qint64 kretrans_id, const QString& no_rekening);

struct FeePaymentSave {
    bool incentive = false;
    rules::FeeSource source = rules::FeeSource::Cash;
    QString no_rekening;
    qint64 disbursement = 0;      // the disbursement row's kretrans_id
    QDate tgl_trans;
    QString kuitansi;
    QString keterangan;
    Amount provisi, adm, biaya;   // as paid
    rules::FeeDeferral deferred;  // what the deferral row carries
    QString userid;
    QString kode_kantor;          // the journal's office
    QTime jam;
    QString ip_add;
    // A savings payment.
    QString no_rekening_tabungan;
    Amount total;
    qint64 tabtrans_id = 0;
    bool savingsVerified = true;  // TAB_VERIFIKASI_TRANSAKSI "OTOMATIS"
    QString kode_perk_ob;         // the provision account the savings row names
    QString kode_kantor_tabungan; // the teller's office on the savings row
    // The journal; empty: none (a savings payment still to verify). The
    // source line is booked in `sourceOffice`'s books (the savings
    // account's office; empty: the journal's own).
    QString sourceOffice;
    std::vector<ledger::rules::JournalLine> journal;
    // The incentive's cost spread (statements ended by ";").
    QString feeSpread;
};
// The whole script, first line "#" + login user.
QStringList FeePaymentScript(const FeePaymentSave& s);

}  // namespace loan
