#pragma once
// Deposit liens of a loan. A time deposit may back several loans: each loan
// adds what it pledges to the deposit's saldo_jam_kredit (as its first
// deposit) or saldo_jam_kredit2 (as its second), and takes away exactly
// that again when it is changed or deleted, so other loans' liens on the
// same deposit stay. no_rek_jam_kredit names one loan still pledging the
// deposit (empty when none does).

#include "platform/db/SqlConnection.h"
#include "platform/money/Amount.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace loan {

struct Pledge {
    QString deposit;
    Amount amount;
    bool second = false;  // the loan's second deposit (saldo_jam_kredit2)
};

// The pledges the loan row holds now; with `lock` read FOR UPDATE inside the
// caller's transaction. Raises zdb::DbError.
std::vector<Pledge> StoredPledges(zdb::SqlConnection& c, const QString& account, bool lock);

// Inside the caller's transaction: locks the deposits of `now` and answers
// the refusal when one of them is missing, not verified or closed, or when
// all loans' pledges on it would exceed its principal once `previous` (the
// loan's pledges before this save) is replaced by `now`; empty when they
// fit. Raises zdb::DbError.
QString CheckPledges(zdb::SqlConnection& c, const std::vector<Pledge>& previous, const std::vector<Pledge>& now);

// The statements that take the loan's previous pledges off their deposits.
QStringList ReleasePledgeStatements(const QString& account, const std::vector<Pledge>& previous);
// The statements that put the loan's pledges on their deposits.
QStringList PledgeStatements(const QString& account, const std::vector<Pledge>& now);

}  // namespace loan
