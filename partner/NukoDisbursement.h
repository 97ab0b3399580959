#pragma once
// The disbursement of one loan of the loan-application partner: the loan
// disbursement of every collective run (its guard, the loan transaction
// with the loan's own fees, the journals, the credit of the loan to the
// borrower's own savings account) with the partner's postings added: the
// fees withdrawn again with their journal lines and insurance rows, and
// the market split, each transfer a pair of savings rows whose journal the
// server posts from the queued "TAB" job (sp_posting_aka_tab).

#include "loan/DisbursementStore.h"
#include "loan/TransactionBrowserStore.h"
#include "partner/DisbursementBatch.h"
#include "loan/rules/DisbursementRules.h"
#include "partner/rules/NukoRules.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace zdb { class SqlQuery; }

namespace partner {

// What a run fixes for all its loans.
struct NukoRun {
    bool verified = false;      // KRE_VERIFIKASI_TRANSAKSI_REALISASI "OTOMATIS"
    QDate tgl_realisasi;
    QDate businessDate;         // the fee rows' date
    QString kode_trans;         // "110"
    QString deskripsi_trans;
    QString tob;
    QString no_kuitansi;
    QString kode_kantor;        // the run's office F
    QString kode_cabang;        // its branch L
    QString kode_cabang_pusat;  // the head office's branch H
    QString userOffice;         // LoginKodeKantor
    QString userid;
    QString ip_add;
    QString no_rek_coa_d;       // the loans' principal account
    QString otorisasi;          // the approver; empty without an approval
    Amount jml_pencairan;       // the run's total
    std::function<QString(const QString& branch, const QString& defaultAccount)> interOffice;
};

// A loan of the list with what is looked up for it.
struct NukoLoan {
    QString no_rekening;
    QString nama_nasabah;
    QString norek_tabungan;
    QString kode_integrasi;          // the loan's own: its fee accounts
    rules::NukoLoanAmounts amounts;
    Amount premi, tabungan, biaya_transaksi;
    // Looked up (ReadNukoLoan).
    bool savingsFound = false;
    QString kode_cabang_tabungan;    // S
    QString hutang;                  // the savings product's liability account
    QString application_id;
    rules::NukoMarket market;
    bool aktifFound = false, escrowsFound = false;
    QHash<QString, QString> accounts;  // kre_integrasi of kode_integrasi
    int jml_angsuran = 0;
    QDate tgl_jatuh_tempo;
    loan::rules::FeeDeferral deferred;
};

// The loans of the run over vzent_browse_kredit with their net proceeds
// (dana_cair), with the bound values :tgl_realisasi, :kode_kantor (the
// office's code taken as a branch) and :kode_produk. A loan of type 700
// still partly undisbursed is listed as well.
QString NukoLoanListSql();
// A row of that list as the run takes it.
NukoLoan NukoListedLoan(const zdb::SqlQuery& list, int row);

// Completes a loan of the list with its savings branch and liability
// account, its application's market split and the holders' names, its
// integration code's accounts (from `integrations`, read once per code)
// and its fee deferral; one statement for the loan. Raises zdb::DbError.
void ReadNukoLoan(NukoLoan& loan, QHash<QString, QHash<QString, QString>>& integrations);
// The same for a batch of loans (about a thousand) in one statement.
void ReadNukoLoans(std::vector<NukoLoan>& loans, QHash<QString, QHash<QString, QString>>& integrations);

// The postings of one loan in memory: journal 1 (with the fee lines) and
// the inter-office journals of a savings account of another branch, the
// fee rows, the transfers of the market split. Nothing but the loan
// transaction when the run is not verified.
struct NukoPosting {
    std::vector<loan::rules::Voucher> vouchers;
    std::vector<rules::NukoFeeRow> fees;
    std::vector<rules::NukoTransfer> transfers;
};
NukoPosting BuildNukoPosting(const NukoRun& run, const NukoLoan& loan);

// Why the loan cannot be posted: no savings account, a market account the
// bank does not have, an account its journal needs empty or not a detail
// account, a journal that does not balance. Raises zdb::DbError.
std::optional<QString> NukoLoanRefusal(const NukoRun& run, const NukoLoan& loan);
// The same with the chart's answers of a batch (`chart`).
std::optional<QString> NukoLoanRefusal(const NukoRun& run, const NukoLoan& loan, loan::DetailAccounts& chart);

// The text of the "TAB" job that posts the transfer whose debit row is
// `tabtrans_id`.
QString NukoTransferJob(qint64 tabtrans_id);

// A disbursement deleted in the loan transactions' browser takes the
// transfer jobs still queued for its savings rows: their rows are gone,
// and the job would post a journal for nothing (or fail on every pass).
QStringList NukoDeletionExtra(const loan::KreDeletion& d);

// The loan's script, one transaction, with its identifiers drawn.
// Raises zdb::DbError.
QStringList NukoDisbursementScript(const NukoRun& run, const NukoLoan& loan);
// The same with the run's report codes and the identifiers taken by `take`
// (how many besides the loan row's); NukoIdentifiersNeeded counts them all.
QStringList NukoDisbursementScript(const NukoRun& run, const NukoLoan& loan, const loan::SandiOf& sandiOf,
                                   const std::function<loan::DisbursementIds(int)>& take);
int NukoIdentifiersNeeded(const NukoRun& run, const NukoLoan& loan, const loan::SandiOf& sandiOf);

// A batch of the run's loans (about a thousand) made ready in a few round
// trips whatever its size: the look-ups in one statement, the accounts of
// all their journals checked in one, the identifiers and the server's time
// drawn in one. Each loan gets its refusal or its script, which is saved
// in a transaction of its own: the guard in it re-reads the loan under its
// lock, so a loan disbursed meanwhile is still refused there. Raises
// zdb::DbError.
using NukoPrepared = DisbursementPrepared;
std::vector<NukoPrepared> PrepareNukoBatch(const NukoRun& run, std::vector<NukoLoan>& loans,
                                           QHash<QString, QHash<QString, QString>>& integrations, const loan::SandiOf& sandiOf);

}  // namespace partner
