#pragma once
// The capitalisation of an overdraft loan's monthly bill: its interest,
// fee and penalty become principal. The journal moves the total from the
// loan account to the interest income, the fee (deferral) and the penalty
// income accounts of the loan's integration code.

#include "ledger/rules/JournalRules.h"
#include "platform/money/Amount.h"

#include <QString>
#include <optional>
#include <vector>

namespace loan::rules {

struct CapitalisedBill {
    Amount bunga;
    Amount adm;
    Amount denda;
    Amount total() const { return bunga + adm + denda; }
};

// kre_integrasi's kode_perk_kredit, kode_perk_bunga, kode_perk_adm_lainnya
// and kode_perk_denda of the loan.
struct CapitalisationAccounts {
    QString kredit;
    QString bunga;
    QString adm;
    QString denda;
};

// D kredit the total; K bunga, adm and denda each when above 0.
std::vector<ledger::rules::JournalLine> CapitalisationJournal(const CapitalisedBill& bill, const CapitalisationAccounts& a);

// The refusal of a bill whose journal would name an account the loan's
// integration code leaves empty, or that has nothing to capitalise.
std::optional<QString> CapitalisationRefusal(const QString& no_rekening, const CapitalisedBill& bill, const CapitalisationAccounts& a);

}  // namespace loan::rules
