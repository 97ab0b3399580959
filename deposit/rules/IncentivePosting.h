#pragma once
// An incentive paid for a time deposit (to the depositor or to whoever
// brought it in), booked as a transaction cost of the deposit: the fee row
// of dep_accru_fee and a journal debiting the product's transaction-cost
// account and crediting its incentive account, both for the amount. The
// deposit's fee columns rise by the amount in the same save.

#include "deposit/rules/PrincipalPosting.h"

#include <functional>
#include <optional>

namespace deposit::rules {

struct IncentivePayment {
    QString no_rekening;
    QDate tgl_trans;
    QDate tgl_mulai;               // the deposit's registration date
    QDate tgl_jt;
    int jkw = 0;                   // the term in months
    Amount amount;
    QString no_bukti;
    QString keterangan;
    QString userid;
    QString deposit_office;        // the fee row's office
    QString user_office;           // the journal's office
    QString kode_perk_biaya_transaksi;
    QString kode_perk_biaya_insentif;
};

struct IncentiveRows {
    JournalRow journal;
    FeeRow fee;
};

struct IncentiveBuild {
    std::optional<QString> refusal;
    IncentiveRows rows;
};

// The rows of the payment, each journal line and the journal with a new
// identifier; or the refusal, before anything is written: an amount of 0
// ("Maaf, Total Transaksi masih nol...!") or below, a term of 0 months
// (the monthly share of the fee divides by it), a GL role without an
// account, a journal whose debits and credits differ.
IncentiveBuild BuildIncentive(const IncentivePayment& p, const std::function<qint64()>& nextId);

// The deposit's fee columns raised by the amount. The server applies the
// assignments from left to right, so biaya_amr is the raised
// biaya_transaksi over the term; the additions are done by the server, so
// two payments at once both count.
QString IncentiveDepositUpdate(const QString& schema, const QString& quotedAccount, Amount amount, int jkw);

}  // namespace deposit::rules
