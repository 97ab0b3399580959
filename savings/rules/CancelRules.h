#pragma once
// The cancellation of a savings transaction in memory: which row may be
// cancelled (its balance, an earlier cancellation, its module, its journal),
// the report codes of the reversing rows and the amount an authoriser is
// asked to allow. A cancellation never deletes: it writes a reversing row
// with negated amounts and a mirror of each journal.

#include "platform/money/Amount.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace savings::rules {

struct CancelFacts {
    QString my_kode_trans;
    QString modul_id_source;
    Amount pokok;
    Amount balance;           // the account's balance at the business date
    bool alreadyCancelled = false;
    int journalLines = 0;
    Amount journalDebet;
    Amount journalKredit;
};

// The refusal of a row, in the order the screen checks: a deposit larger
// than the balance it left, an earlier cancellation, a row of another
// module (a transfer's counter row, a reversing row, a deposit or loan
// row), a journal that is missing or does not balance.
std::optional<QString> CancellationRefusal(const CancelFacts& f);

// Report codes of reversing rows: "07" reverses a credit (family 1), "06"
// a debit. The counter row of a transfer takes the other code of its main
// row's family.
QString ReversalSandi(const QString& my_kode_trans);
QString CounterReversalSandi(const QString& main_my_kode_trans);

// What the cancellation moves: pokok + adm + adm_penutupan.
Amount CancellationAmount(Amount pokok, Amount adm, Amount adm_penutupan);

// The tabtrans columns a reversing row copies, in the order it writes them.
const QStringList& ReversalColumns();

}  // namespace savings::rules
