#pragma once
// The statements of the shop-owner programme's disbursement of one ticked
// loan: the loan disbursement of every collective run (its guard, the loan
// transaction, the journals, the credit to the borrower's own savings
// account) with the programme's postings added: the withdrawals of the
// deductions, the insurance rows, the placement payments or the staged
// partner rows, and the prospect taken from status 6 to 5 under its lock.

#include "partner/LantoPostings.h"

#include <QStringList>
#include <optional>

namespace partner {

// The loans of the run over vzent_browse_kredit joined with
// view_report_lanto, with the bound values :tgl_realisasi, :kode_kantor (the
// office's code taken as a branch) and :kode_produk.
QString LantoLoanListSql();

// The placement's GL account of LANTO_REKENING_ABA; empty when the bank has
// no such placement. Raises zdb::DbError.
QString LantoPlacementAccount(const QString& aba_rekening);

// Completes a loan of the list with what is looked up for it: the savings
// branch and liability account, the integration code's accounts, the loan
// master's fees and its maturity. Raises zdb::DbError.
void ReadLantoLoan(LantoLoan& loan, const QString& kode_integrasi);

// Why the loan cannot be posted: an account it needs is empty or not a
// detail account of the chart. Raises zdb::DbError.
std::optional<QString> LantoLoanRefusal(const LantoRun& run, const LantoLoan& loan);

// The loan's script, one transaction, with its identifiers drawn.
// Raises zdb::DbError.
QStringList LantoDisbursementScript(const LantoRun& run, const LantoLoan& loan);

}  // namespace partner
