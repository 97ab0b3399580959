#pragma once
// What an instalment payment writes, built in memory: the kretrans payment
// row, the savings legs (the compulsory savings credited, the paying
// account debited, an instalment discount credited), the accrual reversal
// of the interest that settles accrued interest, and the journal lines the
// server's posting procedure (sp_posting_jurnal_aka_kre) writes for it, so
// that an unbalanced journal or a missing GL account is refused before
// anything is sent.

#include "ledger/rules/JournalRules.h"
#include "loan/rules/InstalmentRules.h"
#include "savings/rules/TellerRules.h"

#include <QTime>

namespace loan::rules {

// Codes of the payment: "300" cash, "310" from savings, "320" through a GL
// account.
inline const QString KodeTunai = QStringLiteral("300");
inline const QString KodeTabungan = QStringLiteral("310");
inline const QString KodeCoa = QStringLiteral("320");
// my_kode_trans of a code: its first character followed by "00".
QString MyKodeTrans(const QString& kode_trans);

// The payment row, one field per column it fills.
struct PaymentRow {
    qint64 kretrans_id = 0;
    QDate tgl_trans;
    QString no_rekening;
    QString kode_trans;
    QString kuitansi;
    QString no_bss;
    int angsuran_ke = 0;
    PaymentParts parts;   // disc_denda as capped by the total
    Amount bunga_yad;     // the accrual share (the save takes it again on the server)
    Amount bunga_berjalan;  // running interest of a payment that moves the due dates
    QString keterangan;
    bool verified = false;         // KRE_VERIFIKASI_TRANSAKSI_ANGSURAN "OTOMATIS"
    QString userid;
    QString no_rekening_tabungan;  // the paying savings account of "310"
    QString tob;
    bool accrual = false;          // KRE_TRANSAKSI_ACCRUAL "YA"
    int kolek = 1;
    QString otorisasi;             // the approver; empty without an approval
    QString kode_kantor;
    QString kode_perk_ob;          // "320" only
    QString kode_kolektor;
    QDate tgl_transfer;            // "310" and "320" only
    QTime jam;
    QString ip_add;
    Amount total() const { return PaymentTotal(parts) + bunga_berjalan; }
};

// "Y" when the payment leaves no principal outstanding.
QString PelunasanFlag(Amount outstandingBefore, Amount pokok);

// The facts of the savings legs besides the row.
struct SavingsLegFacts {
    QString norek_tawab;          // kredit.norek_tawab
    QString kode_kantor_tawab;    // its office
    bool tawabDefined = false;    // kre_integrasi.kode_perk_tawab is not empty
    QString paying_account;       // no_rek_sumber_tujuan
    QString kode_kantor_paying;   // its office
    QString nama_nasabah;
};
struct SavingsLegIds {
    qint64 tawab = 0;     // compulsory savings
    qint64 debit = 0;     // the paying account's debit
    qint64 discount = 0;  // the discount credited back
};
// Which legs a payment writes.
bool NeedsTawabLeg(const PaymentRow& p, const SavingsLegFacts& f);
bool NeedsDebitLeg(const PaymentRow& p, const SavingsLegFacts& f);
bool NeedsDiscountLeg(const PaymentRow& p, const SavingsLegFacts& f);
// The legs in the order the script writes them: the compulsory savings
// credited to the loan's compulsory-savings account (100 / "111"); the
// total debited from the paying account (200 / "211"); after it, for a
// cash payment, the instalment discount credited back to that account (100
// / "102", report code "05"). Each is a row of the loan payment ("KRE").
std::vector<savings::rules::TabtransRow> PaymentSavingsRows(const PaymentRow& p, const SavingsLegFacts& f,
                                                            const SavingsLegIds& ids);

// The GL accounts of a payment's journal.
struct PaymentAccounts {
    QString kas;            // the teller's cash account (300)
    QString tabungan;       // the paying savings account's liability (310, and the discount credit)
    QString kredit;         // kre_integrasi roles of the loan's integration code
    QString bunga;
    QString bunga_yad;
    QString denda;
    QString pinalty;        // KRE_KODE_PERK_PINALTY + kode_integrasi
    QString tawab;
    QString adm_lainnya1;
    QString disc_denda;
    QString disc_angsuran;  // KODE_PERK_BIAYA_POTONGAN_ANGSURAN
    QString diskon;         // principal and interest discounts
};
// The journal lines as the posting procedure writes them: the money
// received debited to the cash, savings or GL account, each discount
// debited to its expense account, and the principal, interest (the
// accrued share on the accrued-interest account), penalty, early-payoff
// penalty, compulsory savings and collection fee credited to their roles;
// a discount credited to savings moves from the discount account to the
// savings liability. Amounts of 0 give no line.
std::vector<ledger::rules::JournalLine> PaymentJournal(const PaymentRow& p, const PaymentAccounts& a, bool discountLeg);

// The warning of the first line that has an amount and no account: "Kode
// perkiraan <role> belum didefinisikan !"; nullopt when every line has one.
std::optional<QString> MissingJournalAccount(const std::vector<ledger::rules::JournalLine>& lines);

// The keterangan of the accrual reversal a payment writes when part of its
// interest settles accrued interest.
QString AccrualReversalText(const QString& no_rekening, const QString& nama);

}  // namespace loan::rules
