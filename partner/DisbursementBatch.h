#pragma once
// A batch of a programme's disbursements prepared at once: the loans are
// already read; the branch's inter-office account and every account the
// batch's journals book to are asked about once, each loan is checked, and
// the identifiers of the loans not refused are drawn in one round trip.

#include "loan/DisbursementStore.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace partner {

struct DisbursementPrepared {
    std::optional<QString> refusal;  // the loan's refusal, in the run's words
    // Its save, one transaction, written when called: call it right before
    // the save, so that the loan carries the time of its own save, not that
    // of the batch's preparation (its identifiers come from the batch's).
    std::function<QStringList()> script;
};

// For a run and a loan: `accountsOf` adds the accounts it books to,
// `refusal` checks it against the chart, `needed` counts the identifiers
// of its script beside the loan row's and `script` writes it from the
// identifiers it is handed.
template <class Run, class Loan, class AccountsOf, class Refusal, class Needed, class Script>
std::vector<DisbursementPrepared> PrepareDisbursementBatch(const Run& run, const std::vector<Loan>& loans, AccountsOf accountsOf,
                                                           Refusal refusal, Needed needed, Script script)
{
    Run batchRun = run;
    batchRun.interOffice = loan::RememberedInterOffice(run.interOffice);
    loan::DetailAccounts chart;
    QStringList accounts;
    for (const Loan& l : loans)
        accountsOf(batchRun, l, accounts);
    accounts.removeDuplicates();
    chart.learn(accounts);
    std::vector<DisbursementPrepared> out(loans.size());
    int ids = 0;
    for (size_t i = 0; i < loans.size(); ++i) {
        out[i].refusal = refusal(batchRun, loans[i], chart);
        if (!out[i].refusal)
            ids += needed(batchRun, loans[i]);
    }
    if (ids == 0)
        return out;
    auto pool = std::make_shared<loan::DisbursementIdPool>();
    pool->draw(ids);
    const auto shared = std::make_shared<const Run>(batchRun);
    for (size_t i = 0; i < loans.size(); ++i)
        if (!out[i].refusal)
            out[i].script = [shared, pool, loan = loans[i], script] {
                return script(*shared, loan, [pool](int count) { return pool->take(count); });
            };
    return out;
}

}  // namespace partner
