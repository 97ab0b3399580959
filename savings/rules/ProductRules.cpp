/*
 * Maps a product's terms to account columns through one table, so the full list for a new product
 * and the list of changes cover the same columns in the same order.
 */
#include "savings/rules/ProductRules.h"

namespace savings::rules {

namespace {

struct TermColumn {
    const char* column;
    Amount ProductTerms::*term;
};
const TermColumn kTermColumns[] = {{"suku_bunga", &ProductTerms::suku_bunga},
                                   {"persen_pph", &ProductTerms::pph},
                                   {"minimum", &ProductTerms::saldo_minimum},
                                   {"setoran_minimum", &ProductTerms::setoran_minimum},
                                   {"adm_per_bln", &ProductTerms::adm_per_bulan}};

}  // namespace

std::vector<AccountTerm> AccountTermsOf(const ProductTerms& terms)
{
    std::vector<AccountTerm> all;
    for (const TermColumn& t : kTermColumns)
        all.push_back({QString::fromLatin1(t.column), terms.*t.term});
    return all;
}

std::vector<AccountTerm> ChangedAccountTerms(const ProductTerms& before, const ProductTerms& after)
{
    std::vector<AccountTerm> changed;
    // Each term is compared on its own: a rate going from 5 to 6 with the rest unchanged gives one
    // entry, suku_bunga with 6. Equal terms give an empty list.
    for (const TermColumn& t : kTermColumns)
        if (before.*t.term != after.*t.term)
            changed.push_back({QString::fromLatin1(t.column), after.*t.term});
    return changed;
}

}  // namespace savings::rules
