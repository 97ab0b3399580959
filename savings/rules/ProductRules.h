#pragma once
// The terms a savings product gives its accounts: the defaults of a new
// account, and what a saved product pushes to its open accounts. Only the
// terms whose value the save changed are pushed, so that an account's own
// deviating rate survives a save of its product that left the rate alone.

#include "platform/money/Amount.h"

#include <QStringList>

namespace savings::rules {

// A product's account terms (rates in percent per year, amounts in rupiah).
struct ProductTerms {
    Amount suku_bunga;       // suku_bunga_default
    Amount pph;              // pph_default
    Amount saldo_minimum;    // saldo_minimum_default
    Amount setoran_minimum;  // setoran_minimum_default
    Amount adm_per_bulan;    // adm_per_bulan
};

// One account column a push may set, with the product's new value.
struct AccountTerm {
    QString column;  // suku_bunga, persen_pph, minimum, setoran_minimum, adm_per_bln
    Amount value;
};
// Every account column a product sets, with its value (a new product).
std::vector<AccountTerm> AccountTermsOf(const ProductTerms& terms);
// The account columns whose product term changed from `before` to `after`.
std::vector<AccountTerm> ChangedAccountTerms(const ProductTerms& before, const ProductTerms& after);

}  // namespace savings::rules
