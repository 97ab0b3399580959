#pragma once
// Insurance income (pastrans): the insurance deposit of a loan for a kind,
// and how a payment to the insurer settles it.

#include "platform/money/Amount.h"

#include <QString>
#include <optional>

namespace cash::rules {

// The sums of a loan's earlier records of one kind.
struct InsuranceSums {
    Amount premi_tambahan;
    Amount komisi;
    Amount pendapatan_lain;
    Amount pembayaran;
    Amount biaya_lain;
};

// The deposit left of the loan's insurance amount of the kind: additional
// premiums raise it for kind "01" and lower it for "02" and "03";
// commissions, other income and payments lower it; the other cost of a
// payment above the deposit raises it back. No balance for another kind.
std::optional<Amount> InsuranceBalance(const QString& kode_sandi, Amount jml_asuransi, const InsuranceSums& sums);

// A payment within 10,000 of the deposit settles it: the deposit left over
// is other income, the payment above it other cost. A larger difference
// settles nothing (both 0).
struct PaymentSplit {
    Amount pendapatan_lain;
    Amount biaya_lain;
};
inline const Amount kPaymentWindow = Amount::fromText(u"10000");
PaymentSplit SplitPayment(Amount saldo, Amount pembayaran);

// Why a record may not be saved: a payment that does not settle the deposit
// (none, or more than 10,000 off it), or a commission record with neither
// commission nor other income or cost. An additional premium needs its
// premium, which the required fields ask for.
std::optional<QString> InsuranceRefusal(const QString& kode_trans, Amount saldo, Amount pembayaran, Amount komisi,
                                        const PaymentSplit& split);

}  // namespace cash::rules
