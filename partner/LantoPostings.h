#pragma once
// The postings of one shop-owner programme (LANTO) loan at disbursement,
// in memory: the loan is paid into the borrower's own savings account,
// every deduction is withdrawn from it again with its journal line, the two
// insurance premiums get their insurance rows, and the debt settlement and
// the transfer to the borrower are either paid at once out of the bank's
// placement account (transfer date = disbursement date) or staged in the
// partner schema for the partner to pay on the transfer date.
//
// A staged amount is not withdrawn and not credited to the transit
// account: it stays in the borrower's savings until the partner pays it,
// so the deduction debited in the disbursement journal covers only what is
// withdrawn now, and the journal balances either way.

#include "loan/rules/DisbursementRules.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace partner {

// What a run fixes for all its loans.
struct LantoRun {
    bool verified = false;      // KRE_VERIFIKASI_TRANSAKSI_REALISASI "OTOMATIS"
    QDate tgl_realisasi;
    QDate tgl_transfer;
    QDate businessDate;
    QString kode_trans;         // "110"
    QString deskripsi_trans;
    QString tob;
    QString no_kuitansi;
    QString kode_kantor;        // the run's office F
    QString kode_cabang;        // its branch L
    QString kode_cabang_pusat;  // the head office's branch H
    QString userOffice;         // LoginKodeKantor
    QString userid;
    QString ip_add;
    QString no_rek_coa_d;       // the loans' principal account
    QString aba_rekening;       // LANTO_REKENING_ABA
    QString aba_kode_perk;      // the placement's GL account
    QString transit;            // KODE_PERK_RAB_TABUNGAN
    QString otorisasi;          // the approver; empty without an approval
    Amount jml_pencairan;       // the run's total
    std::function<QString(const QString& branch, const QString& defaultAccount)> interOffice;
};

// A ticked loan with what is looked up for it.
struct LantoLoan {
    QString no_rekening;
    QString nama_nasabah;
    QString norek_tabungan;
    QString kode_integrasi;        // the list row's: its fee accounts
    QString kode_cabang_tabungan;  // S
    QString hutang;                // the savings product's liability account
    Amount jml_pinjaman;
    Amount provisi, materai, premi, notariel, adm_lainnya, tabungan, potongan1, biaya_transaksi;
    Amount pelunasan;              // the debt settlement (pelunasan_lanto)
    Amount transfer;               // the transfer to the borrower (transfer_debitur)
    QString no_perjanjian;
    qint64 prospek_id = 0;
    // The kre_integrasi accounts of the loan's own integration code.
    QHash<QString, QString> accounts;
    int jml_angsuran = 0;
    QDate tgl_jatuh_tempo;
    loan::rules::FeeDeferral deferred;  // the loan master's fees
};

struct LantoSavingsRow {
    int row = 0;  // 1 .. 10
    QString my_kode_trans;
    QString kode_trans;
    QDate tgl_trans;
    Amount pokok;
    QString keterangan;
};
struct LantoInsuranceRow {
    Amount pokok;
    QString jenis;  // "JIWA" or "JAMINAN"
    QString kode_perk_ass;
    QString keterangan;
};
struct LantoTransferRow {
    Amount amount;
    QString keterangan;
};

struct LantoPosting {
    // Journal 1 first, then the inter-office journals of a savings account
    // of another branch; each settlement journal after them.
    std::vector<loan::rules::Voucher> vouchers;
    std::vector<LantoSavingsRow> savings;
    std::vector<LantoInsuranceRow> insurance;
    std::vector<LantoTransferRow> placements;  // paid now, each with its settlement journal
    std::vector<LantoTransferRow> staged;      // for the partner to pay on the transfer date
    Amount T;                                   // withdrawn from the savings after the credit
    bool feeDeferral = false;
    // What the savings account gains: jml_pinjaman + tabungan - T.
    Amount savingsGain() const;
};

// The text of the loan and the deduction text with its prefix.
QString LantoLoanText(const LantoRun& run, const LantoLoan& loan);
QString LantoDeductionText(const char* prefix, const LantoLoan& loan);

// The postings of one loan (nothing but the loan transaction when the run
// is not verified: `vouchers` and the rest stay empty).
LantoPosting BuildLantoPosting(const LantoRun& run, const LantoLoan& loan);

// The GL accounts the loan's postings need, by role: the loan, the savings
// liability, each fee account with an amount, the transit and placement
// accounts for amounts paid now, the transaction-cost pair when either is
// set. A
// loan is refused before its script when one is empty or not a detail
// account.
QHash<QString, QString> LantoAccountsNeeded(const LantoRun& run, const LantoLoan& loan);

}  // namespace partner
