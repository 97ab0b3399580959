#pragma once
// The monthly release of a loan's deferred provision, administration fee
// and transaction cost (kre_accru_kyd) in memory: the amounts one deferral
// releases at a posting date, and the lines of the "AMR" journals of a
// product group and office (the month's release and the correction
// posting).

#include "ledger/rules/JournalRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace loan::rules {

// Provision, administration fee and transaction cost, in that order.
struct FeeKinds {
    Amount provisi;
    Amount adm;
    Amount biaya;
    bool operator==(const FeeKinds&) const = default;
};

// What the computation reads of one deferral row (family 1).
struct DeferralFigures {
    FeeKinds deferred;         // provisi, adm_lainnya, biaya of the row
    int jkw = 0;               // the term in months
    QDate tgl_jt;              // the loan's maturity
    FeeKinds balance;          // sP, sA, sC as at the posting date
    Amount jml_pinjaman;       // the loan amount
    QString type_kredit;
    Amount baki_debet;         // principal disbursed less paid up to the posting date
};
struct DeferralThresholds {
    Amount provisi;   // KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI
    Amount adm;       // KRE_BATAS_ADM_MASUK_PENDAPATAN_BI
    Amount biaya;     // KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI
};
// A threshold setting that is no number counts as 0.
Amount ThresholdOf(const QString& setting);

// The month's release of one deferral at posting date t: each kind's
// amount over the term, whole rupiah with halves to even, only when the
// loan amount is strictly above its threshold; a balance below its monthly
// amount and above 0 releases the balance; a PTAB or overdraft loan (types
// "300" and "500") whose deferred balances reach its principal, a loan past
// maturity and a loan with no principal left release every balance; a
// negative amount releases nothing. A term of 0 months has no monthly
// amount: it releases its balances at once (there is nothing to spread
// them over).
FeeKinds MonthlyRelease(const DeferralFigures& f, const DeferralThresholds& t, const QDate& postingDate);

// The lines of the "AMR" journal of one product group and office: per kind
// whose sum is not 0, in the order provision, cost, administration, the
// deferred provision against its income, the cost's expense against its
// deferral, the deferred administration fee against its income. A negative
// sum (corrections only) exchanges the two accounts and books the absolute
// value.
struct AmortisationAccounts {
    QString provisi;           // kode_perk_provisi
    QString pend_provisi;      // kode_perk_pend_provisi
    QString biaya_trans;       // kode_perk_biaya_trans
    QString biaya_trans_accru; // kode_perk_biaya_trans_accru
    QString adm;               // kode_perk_adm_lainnya
    QString pend_adm;          // kode_perk_pend_adm_lainnya
};
std::vector<ledger::rules::JournalLine> AmortisationJournal(const FeeKinds& sums, const AmortisationAccounts& a);
inline const QString AmortisationText = QStringLiteral("Transaksi Amortisasi ");
inline const QString AmortisationCorrectionText = QStringLiteral("Koreksi Transaksi Amortisasi ");

}  // namespace loan::rules
