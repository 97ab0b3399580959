#pragma once
// The statements of the three fee ledgers (notary, insurance, handling
// cost): the loan a screen loads, the money held and the cost owed, the GL
// accounts of a row's journal, and the save script. The script is one
// transaction: the guard that locks the loan and reads the money held again
// (sp_KreKunciTitipan), the ledger row, the notary deductions it settles,
// and the row's journal through the ledger's posting procedure; a journal
// that cannot be posted takes the row with it.

#include "loan/rules/FeeLedgerRules.h"

#include <QDate>
#include <QStringList>

namespace loan {

struct FeeLoan {
    bool found = false;
    QString no_rekening;
    QString kode_kantor;
    QString kode_integrasi;
    QString nasabah_id;
    QString nama_nasabah;
    QString alamat;
    Amount jml_pinjaman;
    int jml_angsuran = 0;
    QDate tgl_realisasi;
    QDate tgl_jatuh_tempo;
    Amount jml_pendapatan_notaris;
    QString kode_asuransi;       // the collateral insurer
    QString kode_asuransi_jiwa;  // the life insurer
    QString norek_tabungan;      // the loan's savings account
    QDate tgl_lunas;             // paid off on (invalid: running)
};
// Raises zdb::DbError.
FeeLoan ReadFeeLoan(const QString& no_rekening);

// "Sisa Titipan" of the notary ledger and of one insurance kind, and the
// handling cost still owed ("Saldo").
Amount NotaryFundsHeld(const QString& no_rekening);
Amount InsuranceFundsHeld(const QString& no_rekening, const QString& jenis);
Amount HandlingCostOwed(const QString& no_rekening);
// The loan has a disbursement row.
bool LoanDisbursed(const QString& no_rekening);
// Whether a fee screen may book on the GL account: a detail account, or
// while LIMIT_KODE_PERK_TRANS is "YA" one of the accounts listed for the
// loan module ("KRE") in app_kode_perk_limit. Raises zdb::DbError.

// The accounts of a row's journal: the notary payable, the loan's premium
// account of the kind, the insurance settings, the handling-cost
// receivable.
rules::FeeLedgerAccounts ReadFeeLedgerAccounts(rules::FeeLedger ledger, const QString& kode_integrasi, const QString& jenis);

// A notary deduction of the loan that the payment settles.
struct NotaryDeduction {
    QString ndk_id;
    QString kode_group_ndk;
    Amount jumlah;
};

struct FeeLedgerSave {
    rules::FeeLedger ledger = rules::FeeLedger::Notary;
    qint64 id = 0;
    QDate tgl_trans;
    QString no_rekening;
    QString kode_trans;
    QString kuitansi;
    Amount pokok;        // the total the row books
    Amount komisi;       // insurance 301
    Amount fee_polis;    // insurance 301
    QString keterangan;
    QString userid;
    QString kode_kantor;
    QString jenis;       // insurance kind, or the kind of handling
    QString kode_perk;
    std::vector<NotaryDeduction> deductions;
};
QStringList FeeLedgerScript(const FeeLedgerSave& s);

}  // namespace loan
