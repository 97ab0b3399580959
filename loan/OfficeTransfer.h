#pragma once
// The journals that carry what a loan holds in one branch's books into
// another branch's: each GL figure out of the old office and into the new
// one on the same account, one journal whose lines the ledger's writer
// balances per branch on the inter-office accounts; figures of off-balance
// (memorandum) accounts stand alone in a header of each office, as every
// memorandum line does. Used when a loan moves to another branch, and when
// a transaction booked in the branch it left is cancelled after the move.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace loan {

struct CarriedFigure {
    QString kode_perk;
    Amount amount;      // debit less credit, as the old office holds it
    bool memo = false;  // an off-balance (ADMINISTRATIF) account
};

struct OfficeTransfer {
    QString from, to;  // the offices
    QString account;   // the loan: the journals' voucher number
    QString uraian;
    QDate date;
    QString userId;
    QString tag;  // names the statements' session variables (letters and digits)
};

// The statements, each without its terminating ";"; none when every figure
// is zero. Values go in through the main connection's quoting.
QStringList OfficeTransferStatements(const OfficeTransfer& t, const std::vector<CarriedFigure>& figures);

// The branch of an office (the office itself when the office table does
// not know it), on the main connection. Raises zdb::DbError.
QString BranchOfOffice(const QString& office);

}  // namespace loan
