#pragma once
// The reposting of a loan transaction's postings from the browser, and the
// repair of a payment's accrued-interest share. A payment's journal is
// rebuilt by its own posting routine on the server; a disbursement's
// journal, savings legs and fee deferral are rebuilt from its loan row by
// the same builders the disbursement itself posts with, so a reposted
// disbursement carries what the disbursement would have written. Rows of
// the accrual, foreclosure and write-off families are refused: their
// postings come from their own modules and cannot be rebuilt here.

#include "loan/rules/DisbursementRules.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <optional>

namespace loan::rules {

// What the reposting knows of one listed loan transaction.
struct KreRepostFacts {
    QString modul_id_source;   // trimmed, upper case
    int my_kode_trans = 0;
    QString kode_trans;        // trimmed
    QDate tgl_trans;
    bool cancelled = false;    // an audit_trans row "KRE" of its id
    bool negativeAmount = false;  // pokok, bunga, denda, adm_lainnya, tabungan, adm_lainnya1 or DISC_DENDA below 0
};

// The refusal of the first rule the row breaks: a row of an earlier month
// than the business date's, a cancelled row, a disbursement carrying a
// negative amount (a correction), an accrual or its reversal, a write-off
// payment, and any family but disbursements and payments.
std::optional<QString> RepostRefusal(const KreRepostFacts& f, const QDate& businessDate);

enum class RepostKind {
    Disbursement,  // rebuilt by the client
    Payment,       // rebuilt by its posting routine
    Skip,          // written by another module: left alone
};
RepostKind RepostKindOf(const KreRepostFacts& f);

// The posting routine of a payment: the group-lending product's
// (KRE_KODE_PRODUK_TOLU), else the payoff's for a payoff, else the
// instalment's.
QString PaymentPostingRoutine(const QString& kode_produk, const QString& produkTolu, const QString& keterangan);

// What the reposting reads of a disbursement row, its loan and the
// accounts and settings its postings take.
struct RepostDisbursementFacts {
    QDate tgl_trans;
    QString no_rekening;
    QString kode_trans;
    QString deskripsi_trans;       // kre_kode_trans of kode_trans
    QString kuitansi;
    QString keterangan;
    QString userid;
    QString kode_kantor;
    QString tob;
    QString no_rekening_tabungan;
    QString kode_perk_ob;
    QString verifikasi;
    int angsuran_ke = 0;
    Amount pokok;
    std::array<Amount, DeductionCount> amounts;  // provisi .. tabungan, potongan1 .. potongan12
    Amount biaya_transaksi;
    QTime jam;
    QString ip_add;
    QString nama_nasabah;
    QString nasabah_id;
    // The loan.
    Amount jml_pinjaman;
    QString norek_tawab;
    // Accounts.
    QHash<QString, QString> roles;  // kre_integrasi by column
    QString kode_perk_kas;          // the teller's cash account (user.kode_perk_kas of userid)
    QString savingsLiability;       // of no_rekening_tabungan's product
    QString tawabLiability;         // of norek_tawab's product
    bool groupsInForce = false;
    std::array<QString, 12> groupAccounts;
    std::array<QString, 12> groupLabels;
    QString blokirGroup3;           // is_blokir of the third group
    std::array<QString, DeductionCount> labels;  // NAMA_KRE_POT_* (the numbered ones when the groups are not in force)
    FeeThresholds thresholds;
};

// A fee-only row: no principal, the first instalment.
bool FeeOnly(const RepostDisbursementFacts& r);

// The disbursement as it was posted: every fee account by the thresholds on
// the loan's amount (as the disbursement chose them), the compulsory
// savings to its own account's liability, the money out through the savings
// account (a transfer with a savings account, and a fee-only row with one
// whatever its code), the row's GL account (another transfer) or the
// teller's cash.
Disbursement RepostedDisbursement(const RepostDisbursementFacts& r);

// Its savings legs: those the disbursement writes, or for a fee-only row
// with a savings account the withdrawals of its commission and
// administration fee.
std::vector<DisbursementSavingsRow> RepostedSavingsRows(const RepostDisbursementFacts& r, const Disbursement& d,
                                                        const std::function<qint64()>& nextId,
                                                        const std::function<QString(const QString&)>& sandiOf);

// Vouchers without their lines of 0 (a fee-only row moves no principal).
std::vector<Voucher> WithoutZeroLegs(std::vector<Voucher> vouchers);

// ---- The repair of a payment's accrued share

struct KreRepairFacts {
    int my_kode_trans = 0;
    bool cancelled = false;
};
// A cancelled row, and any row but a payment, are refused.
std::optional<QString> RepairRefusal(const KreRepairFacts& f);

}  // namespace loan::rules
