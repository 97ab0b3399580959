#pragma once
// The full payoff of a loan in memory: the codes of the loan's state and
// their payment source, the quotation's nine components with their approved
// waivers, the checks of the amounts, the payoff row as it is written, the
// handling-cost rows, the savings debit, the request text and the journal,
// one voucher per office, each balanced on its own (the server's posting
// procedure sp_posting_jurnal_aka_kre_pelunasan writes the same lines).

#include "ledger/rules/JournalRules.h"
#include "loan/rules/DisbursementRules.h"
#include "platform/money/Amount.h"
#include "savings/rules/TellerRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>
#include <vector>

namespace loan::rules {

// ---- Codes

// The loan states of the quotation's status_kredit; any other value keeps
// every payoff code on offer.
enum class PayoffState { Live, WrittenOff, Foreclosed, Other };
PayoffState PayoffStateOf(const QString& status_kredit);
// The codes a state offers: "300", "310", "320" (LIVE); "900", "910", "920"
// (WO); "700", "710" (AYDA); all eight for another state.
QStringList PayoffCodes(PayoffState state);

// Cash (300, 700, 900), the customer's savings (310, 910) or a GL account
// (320, 710, 920).
enum class PayoffSource { Cash, Savings, Gl };
PayoffSource PayoffSourceOf(const QString& kode_trans);
// The first digit of the code: '3', '7' or '9'.
QChar PayoffFamily(const QString& kode_trans);
// "Pelunasan Kredit", "Pelunasan WO" or "Penjualan AYDA", then " a.n " name
// " No.rek " account.
QString PayoffRemark(const QString& kode_trans, const QString& nama, const QString& no_rekening);

// ---- The quotation

// The nine components in the order of every list, check and journal.
enum PayoffPart {
    PartPokok,
    PartBunga,            // interest arrears
    PartBungaBerjalan,    // running interest
    PartPinalti,          // early-payoff penalty (adm_lainnya)
    PartDenda,            // late charges
    PartTunggakanFas,     // arrears of the previous facility
    PartBiayaPenanganan,  // handling cost
    PartBiayaPenyimpanan, // storage cost
    PartBiayaTagih,       // collection cost (adm_lainnya1)
    PayoffPartCount
};
using PayoffAmounts = std::array<Amount, PayoffPartCount>;
Amount SumOf(const PayoffAmounts& a);

struct PayoffQuote {
    PayoffAmounts amount{};
    PayoffAmounts waive{};
    Amount totalEt;       // "Total ET": the payoff before waivers
    Amount totalWaive;    // "Total Approval Waive"
    QString status_kredit;
    QDate tgl_jt_tempo;
    bool fromWaiver = false;
};
// A quotation of the payoff view carries no waiver: its total is the sum of
// the components.
PayoffQuote QuoteFromView(const PayoffAmounts& amount, const QString& status_kredit, const QDate& tgl_jt_tempo);
// "Saldo Setelah Transaksi".
Amount BalanceAfter(Amount totalEt, Amount totalWaive, Amount paid);

// ---- Checks

inline const QString StatusLive = QStringLiteral("LIVE");

struct PayoffEntry {
    QString status_kredit;
    Amount pokok_saldo_akhir;   // the loan's remaining principal as loaded
    PayoffAmounts amount{};
    Amount totalEt;
    Amount totalWaive;
    Amount paid;
    QString kode_trans;         // empty: no code chosen
    bool zeroAllowed = false;   // AKTIF_TRANSAKSI_PELUNASAN_NOL "YA"
};
// The amount the limit and the authorisation look at: the amount paid, or
// the payoff before waivers when a fully waived payoff is allowed.
Amount PayoffBasis(const PayoffEntry& e);
// The checks of the amounts in their order: a performing loan's principal
// must be its remaining principal; nothing paid is refused unless a fully
// waived payoff is allowed, and then a payoff of nothing at all is refused
// too (it would write nothing and report success); the balance after must
// be 0; a code must be chosen.
std::optional<QString> CheckPayoffAmounts(const PayoffEntry& e);

// ---- The rows

struct PayoffRow {
    qint64 kretrans_id = 0;
    QDate tgl_trans;
    QString no_rekening;
    QString kode_trans;
    QString kuitansi;
    QString no_bss;
    bool pelunasan = false;       // the balance after the payoff is 0
    int angsuran_ke = 0;
    PayoffAmounts amount{};
    PayoffAmounts waive{};
    Amount bunga_yad;             // the accrued interest it settles (the save takes it again on the server)
    QString keterangan;
    bool verified = false;        // KRE_VERIFIKASI_TRANSAKSI_ANGSURAN "OTOMATIS"
    QString userid;
    QString no_rekening_tabungan; // the savings codes only
    QString tob;
    bool accrual = false;         // KRE_TRANSAKSI_ACCRUAL "YA"
    int kolek = 1;
    Amount discount;              // the approved waiver written on the row
    QString otorisasi;            // the approver; empty without an approval
    QString kode_kantor;
    QString kode_perk_ob;         // the GL codes only
    QString kode_kolektor;
    QDate tgl_transfer;           // 310 and 320 only
    QTime jam;
    QString ip_add;
    // What the customer pays: every component less its waiver.
    Amount received() const;
};

// The row of a quotation as it is written: a written-off loan's principal
// is taken net of its waiver, which then counts neither as a principal
// waiver nor in the discount.
void ApplyPayoffWaivers(PayoffRow& row, const PayoffAmounts& amount, const PayoffAmounts& waive, Amount totalWaive);

// The office of the row: the user's when the loan belongs to another
// branch, else the loan's.
QString PayoffOffice(const QString& loanOffice, const QString& loanBranch, const QString& userOffice, const QString& userBranch);

// The handling cost settles in the handling-cost ledger: what is paid
// ("301", the cost less its waiver) and what is waived ("302"), each only
// when above 0.
struct HandlingCostEntry {
    QString kode_trans;
    Amount pokok;
};
std::vector<HandlingCostEntry> PayoffHandlingCost(Amount cost, Amount waiver);
inline const QString HandlingCostKind = QStringLiteral("Biaya Penanganan Lainnya");

// The savings debit of a payoff from savings: 200 / "211" of the amount
// paid, a row of the payoff ("KRE").
savings::rules::TabtransRow PayoffSavingsDebit(const PayoffRow& row, Amount paid, const QString& savingsOffice, qint64 id);

// ---- The journal

struct PayoffAccounts {
    QString source;        // the money received: teller's cash, savings liability or the row's GL account
    QString kredit;        // kre_integrasi roles of the loan's integration code
    QString bunga;
    QString bunga_yad;
    QString denda;
    QString adm_lainnya1;
    QString disc_denda;
    QString diskon;
    QString pinalty;       // KRE_KODE_PERK_PINALTY + kode_integrasi
    QString penanganan;    // KODE_PERK_BIAYA_PENANGANAN
    QString penyimpanan;   // KODE_PERK_BIAYA_PENYIMPANAN
    QString interOffice;   // KODE_PERK_AKA_ + the loan's branch, for a loan of another branch
};
// The GL account each component needs, in component order.
std::array<QString, PayoffPartCount> ComponentAccounts(const PayoffAccounts& a);
// The refusal of the first component with an amount and no account ("Kode
// perkiraan pokok belum didefinisikan !" ...).
std::optional<QString> MissingComponentAccount(const PayoffAmounts& amount, const PayoffAccounts& a);

// The payoff's vouchers: the loan's office credits each component to its
// role and debits the waivers and the money received; when the row's office
// is of another branch, the loan's office takes the money on the
// inter-office account and the row's office gets a second voucher that
// debits the money received against it. `paid` is what the teller typed:
// a row whose components do not add up to it does not balance.
std::vector<Voucher> PayoffJournal(const PayoffRow& row, Amount paid, const PayoffAccounts& a, const QString& loanOffice,
                                   bool otherBranch);

// ---- Texts

struct PayoffRequestFacts {
    QString codeText;
    QString kode_trans;
    QDate tgl_transaksi;
    QDate tgl_transfer;
    QString no_rekening;
    QString nama;
    QString alamat;
    PayoffAmounts amount{};
    Amount paid;
    QString keterangan;
    QString teller;
};
// The request text of "TRANSAKSI_KRE", lines joined by CR LF.
QString PayoffRequestText(const PayoffRequestFacts& f);

}  // namespace loan::rules
