#pragma once
// The statements of the shop-owner programme's disbursement of one ticked
// loan: the loan disbursement of every collective run (its guard, the loan
// transaction, the journals, the credit to the borrower's own savings
// account) with the programme's postings added: the withdrawals of the
// deductions, the insurance rows, the placement payments or the staged
// partner rows, and the prospect taken from status 6 to 5 under its lock.

#include "loan/DisbursementStore.h"
#include "loan/TransactionBrowserStore.h"
#include "partner/DisbursementBatch.h"
#include "partner/LantoPostings.h"

#include <QStringList>

namespace zdb { class SqlQuery; }
#include <functional>
#include <optional>
#include <vector>

namespace partner {

// The loans of the run over vzent_browse_kredit joined with
// view_report_lanto, with the bound values :tgl_realisasi, :kode_kantor (the
// office's code taken as a branch) and :kode_produk.
QString LantoLoanListSql();
// A row of that list as the run takes it.
LantoLoan LantoListedLoan(const zdb::SqlQuery& list, int row);

// The placement's GL account of LANTO_REKENING_ABA; empty when the bank has
// no such placement. Raises zdb::DbError.
QString LantoPlacementAccount(const QString& aba_rekening);

// Completes a loan of the list with what is looked up for it: the savings
// branch and liability account, the integration code's accounts, the loan
// master's fees and its maturity. Raises zdb::DbError.
void ReadLantoLoan(LantoLoan& loan, const QString& kode_integrasi);
// The same for a batch of loans (about a thousand) in one statement, each
// with the integration code of its list row (kode_integrasi).
void ReadLantoLoans(std::vector<LantoLoan>& loans);

// Why the loan cannot be posted: an account it needs is empty or not a
// detail account of the chart. Raises zdb::DbError.
std::optional<QString> LantoLoanRefusal(const LantoRun& run, const LantoLoan& loan);
// The same with the chart's answers of a batch (`chart`).
std::optional<QString> LantoLoanRefusal(const LantoRun& run, const LantoLoan& loan, loan::DetailAccounts& chart);

// The loan's script, one transaction, with its identifiers drawn.
// Raises zdb::DbError.
QStringList LantoDisbursementScript(const LantoRun& run, const LantoLoan& loan);
// The same with the run's report codes and the identifiers taken by `take`
// (how many besides the loan row's); LantoIdentifiersNeeded counts them all.
QStringList LantoDisbursementScript(const LantoRun& run, const LantoLoan& loan, const loan::SandiOf& sandiOf,
                                    const std::function<loan::DisbursementIds(int)>& take);
int LantoIdentifiersNeeded(const LantoRun& run, const LantoLoan& loan, const loan::SandiOf& sandiOf);

// A batch of the run's ticked loans (about a thousand) made ready in a few
// round trips whatever its size: the look-ups in one statement, the
// accounts checked in one, the identifiers and the server's time drawn in
// one. Each loan gets its refusal or its script, saved in a transaction of
// its own (its guard and the prospect's take re-read the loan under their
// locks). Raises zdb::DbError.
using LantoPrepared = DisbursementPrepared;
std::vector<LantoPrepared> PrepareLantoBatch(const LantoRun& run, std::vector<LantoLoan>& loans, const loan::SandiOf& sandiOf);

// A disbursement deleted in the loan transactions' browser opens its
// prospect again (status 6, booked, as the run found it) and takes the
// transfers it staged for the partner, so that the loan can be disbursed
// again once.
QStringList LantoDeletionExtra(const loan::KreDeletion& d);

}  // namespace partner
