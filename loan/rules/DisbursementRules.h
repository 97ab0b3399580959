#pragma once
// The disbursement of a loan in memory: its eighteen deductions and the
// transaction cost with the GL account each takes, the net amount the
// customer receives, the deferral of the fees above the thresholds, the
// savings rows that move the money into and out of the customer's savings,
// the request text of its approvals, and its journal: the main voucher,
// the notary-income voucher and, for savings kept at another branch, the
// head-office and savings-branch vouchers, each balanced on its own.

#include "ledger/rules/JournalRules.h"
#include "platform/money/Amount.h"
#include "savings/rules/TellerRules.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <vector>

namespace loan::rules {

// ---- Deductions

// The eighteen deductions in the order every list, row family and journal
// walks them: provision, stamp duty, premium, notary, administration,
// compulsory savings, then the numbered deductions 1 to 12.
constexpr int DeductionCount = 18;
enum DeductionSlot {
    SlotProvisi = 0,
    SlotMaterai = 1,
    SlotPremi = 2,
    SlotNotaris = 3,
    SlotAdm = 4,
    SlotTabWajib = 5,
    SlotPotongan1 = 6,   // "Ass Motor": the notary row
    SlotPotongan3 = 8,   // "Fiducia": held in savings when its group says so
};
// The deduction's number as the tables count it (1 .. 18).
inline int DeductionNumber(int slot) { return slot + 1; }

struct Deduction {
    QString label;    // the caption of its label
    Amount amount;
    QString account;  // its GL account
    // A deduction applies when it has an account and an amount above 0.
    bool applies() const;
};
using Deductions = std::array<Deduction, DeductionCount>;

// The sum of the eighteen amounts (the transaction cost is not one of them).
Amount DeductionTotal(const Deductions& d);
// What the customer receives: the amount drawn less the deductions, for
// every loan type.
Amount NetReceived(Amount jml_pencairan, const Deductions& d);
// False when an amount above 0 has no account (the transaction cost and its
// payable account included).
bool AccountsComplete(const Deductions& d, Amount biaya, const QString& biayaAccount, const QString& titipanAccount);

// A fee above its threshold is deferred (its deferred account), one at or
// below it goes straight to income (its income account). A threshold that
// is no number counts as 0.
bool AboveThreshold(Amount jml_pinjaman, const QString& threshold);
QString FeeAccount(Amount jml_pinjaman, const QString& threshold, const QString& incomeAccount,
                   const QString& deferredAccount);

// The deduction groups are in force while SETTING_NDK_AKTIF is "YA" and
// their start date (TGL_NDK) is not after the loan's disbursement date.
bool DeductionGroupsInForce(const QString& settingNdkAktif, const QDate& tglNdk, const QDate& tglRealisasi);
// The group code of numbered deduction i (1 .. 12): the integration code
// and i as two digits.
QString DeductionGroupCode(const QString& kode_integrasi, int i);

// ---- The deferral of fees (kre_accru_kyd)

struct FeeDeferral {
    Amount provisi;
    Amount adm_lainnya;
    Amount biaya;
};
struct FeeThresholds {
    QString provisi;  // KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI
    QString adm;      // KRE_BATAS_ADM_MASUK_PENDAPATAN_BI
    QString biaya;    // KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI
};
// Each fee of a loan above its threshold, else 0.
FeeDeferral DeferredFees(Amount jml_pinjaman, const FeeThresholds& t, Amount provisi, Amount adm, Amount biaya);

// ---- The disbursement

struct Disbursement {
    QString nasabah_id;
    QString nm_nasabah;
    QString no_rekening;
    Amount jml_pinjaman;
    QDate tgl_pk;
    QDate tgl_realisasi;
    QString kd_transaksi;   // "110" to savings, "120" through a GL account
    QString nm_transaksi;
    Amount jml_pencairan;
    QString no_rek_coa_d;   // loan principal
    QString no_rek_coa_k;   // the savings product's liability (110)
    QString no_rek_tab;     // the customer's savings account (110)
    QString no_rek_coa;     // the GL account of 120
    Deductions deductions;
    QString biayaLabel;
    Amount jml_biaya_transaksi;
    QString no_rek_biaya_transaksi;
    QString no_rek_titipan_biaya_transaksi;
    QString keterangan;
    QString no_kuitansi;
    QString tob;            // RealisasiTob
    QString blokirGroup3;   // RealisasiBlokirGroup3
    QString norek_tawab;    // the loan's compulsory-savings account
    bool verified = false;  // KRE_VERIFIKASI_TRANSAKSI_REALISASI "OTOMATIS"
    QString userid;
    QString kode_kantor;    // the user's office
    QDate tgl_trans;        // the business date
    QTime jam;
    QString ip_add;
    Amount total() const { return DeductionTotal(deductions); }
    Amount net() const { return NetReceived(jml_pencairan, deductions); }
};

// The savings rows of a disbursement, in the order of the script.
struct DisbursementSavingsRow {
    savings::rules::TabtransRow row;
    bool hold = false;  // the hold credit of deduction 9 (a block row goes with it)
};
// With a savings account, an amount drawn and a transfer code ("O"): the
// gross amount credited (100 / the disbursement code), each applying
// deduction debited (200 / "210") and, after the debit of deduction 9 while
// its group holds it ("Y"), the same amount credited back and held (100 /
// "111"); whatever the code, the compulsory savings credited to the loan's
// compulsory-savings account (100 / "111"). `nextId` gives each row its
// identifier; report codes come from `sandiOf` (kode_trans -> code).
std::vector<DisbursementSavingsRow> DisbursementSavingsRows(const Disbursement& d, const std::function<qint64()>& nextId,
                                                            const std::function<QString(const QString&)>& sandiOf);

// The request text of both approvals: name=value lines, each ended by CR
// LF but the last.
struct DisbursementRequestFacts {
    QString alamat;
    QString jangkaWaktu;     // "12 BULAN"
    QDate tgl_jatuh_tempo;
    QString teller;
};
QString DisbursementRequestText(const Disbursement& d, const DisbursementRequestFacts& f);

// ---- The journal

// The settings and facts the vouchers read besides the disbursement.
struct DisbursementJournalFacts {
    QString kodeKantorKredit;      // RealisasiKodeKantor (the cost centre)
    QString kodeCabangKredit;      // RealisasiKodeCabang
    QString kodeCabangPusat;       // RealisasiKodeCabangPusat
    QString kodeCabangTabungan;    // RealisasiKodeCabangTabungan
    // "KODE_PERK_AKA_" + branch -> account, with the defaults of the roles
    // already applied by the caller.
    std::function<QString(const QString& branch, const QString& defaultAccount)> interOffice;
    QString hutangNotaris;         // KODE_PERK_HUTANG_NOTARIS
    QString pendapatanNotaris;     // KODE_PERK_PENDAPATAN_NOTARIS
    bool notaryByGroups = false;   // TGL_NDK on or before tgl_pk and SETTING_NDK_AKTIF "YA"
    Amount fee;                    // kredit.jml_pendapatan_notaris
};

enum class VoucherKind { Main, NotaryIncome, HeadOffice, SavingsBranch };
struct Voucher {
    VoucherKind kind = VoucherKind::Main;
    QString kode_kantor;
    QString uraian;
    std::vector<ledger::rules::JournalLine> legs;
};

// An insurance row (asstrans) of deductions 2, 3 and 4, and the notary row
// (notaris_trans) of deduction 7.
struct InsuranceRow {
    int slot = 0;
    Amount pokok;
    QString jenis;         // "JAMINAN" (2, 3) or "JIWA" (4)
    QString kode_perk_ass;
};
struct NotaryRow {
    Amount pokok;  // the deduction less the bank's fee
    Amount fee;
    QString kode_perk;
};

struct DisbursementJournal {
    std::vector<Voucher> vouchers;
    std::vector<InsuranceRow> insurance;
    std::optional<NotaryRow> notary;
};

// True for a transfer to a savings account of another branch.
bool InterBranch(const Disbursement& d, const DisbursementJournalFacts& f);
// The account credited with the net amount on the main voucher: the
// savings liability, or across branches the inter-office account toward
// the head office (toward the savings branch when the loan is kept at the
// head office).
QString NetCreditAccount(const Disbursement& d, const DisbursementJournalFacts& f);

// The vouchers: the main voucher (principal out, the net to the customer's
// side, each deduction and the transaction cost), the notary-income voucher
// when the notary deduction and the bank's fee are above 0, and across
// branches the head-office voucher (when the loan is not kept there) and
// the savings-branch voucher. The deductions travel back across the offices
// on the inter-office accounts of the same vouchers that carry the gross
// amount, so that every voucher balances on its own.
DisbursementJournal BuildDisbursementJournal(const Disbursement& d, const DisbursementJournalFacts& f);

// A further movement of the borrower's savings after the disbursement (a
// deduction withdrawn from it, or paid back into it), `debet` or `kredit`
// on the savings liability account `hutang`. The liability is kept by the
// savings account's branch: across branches journal 1 books the amount on
// its inter-office account and the head-office and savings-branch vouchers
// of `vouchers` (built by BuildDisbursementJournal) carry it there, so
// that every voucher still balances on its own.
void AddSavingsLeg(std::vector<Voucher>& vouchers, const Disbursement& d, const DisbursementJournalFacts& f, const QString& hutang,
                   Amount debet, Amount kredit);

// The refusal of the first voucher that does not balance.
std::optional<QString> CheckVouchers(const std::vector<Voucher>& vouchers);

}  // namespace loan::rules
