#pragma once
// The statements of the sale of a foreclosed asset. Its script is one
// transaction: the guard that locks the loan and checks the asset is still
// carried as shown (sp_KreKunciJualAYDA), the sale row and its gain or loss
// row, the loan's foreclosed principal lowered, the loan's balances
// recomputed, and the journal (in the loan's office) when the rows are
// verified.

#include "loan/rules/TerminalStates.h"

#include <QStringList>

namespace collateral {

// The accounts of a sale; `received` is the caller's (cash or the chosen
// account). Raises zdb::DbError.
loan::rules::SaleAccounts ReadSaleAccounts(const QString& kode_integrasi, const QString& jenis_agunan, const QString& received);

QStringList ForeclosedSaleScript(const loan::rules::Sale& s, const loan::rules::SaleAccounts& a, const QString& loanOffice);

}  // namespace collateral
