/*
 * Divides three amounts independently over the same rows and joins the results by row index, so
 * the output keeps the order of the input. With no rows the result is empty and nothing is spread.
 */
#include "loan/rules/FeeSpread.h"

#include "loan/rules/Rounding.h"

namespace loan::rules {

namespace {

// The shares of one amount over the rows, in row order.
std::vector<Amount> spread(const std::vector<RemainingInstalment>& rows, Amount amount)
{
    std::vector<Amount> shares(rows.size());
    if (amount.isZero() || rows.empty())
        return shares;
    const bool negative = amount.isNegative();
    const Amount whole = amount.abs();
    Amount interest;
    for (const auto& r : rows)
        interest += r.bunga;
    Amount remaining = whole;
    for (size_t i = 0; i < rows.size(); ++i) {
        Amount s = interest.isZero() ? Stored(Fraction(whole) / static_cast<int64_t>(rows.size()))
                                     : Stored(Fraction(whole).times(rows[i].bunga).over(interest));
        // A row with negative interest can give a negative share.
        if (s < Amount())
            s = Amount();
        // Shares rounded up can together exceed the amount, so a share stops at what is left.
        if (s > remaining)
            s = remaining;
        remaining -= s;
        // 100.00 over three interest-free rows gives 33.33, 33.33 and 33.33 plus the leftover
        // 0.01.
        if (i + 1 == rows.size()) {
            s += remaining;
            remaining = Amount();
        }
        shares[i] = negative ? -s : s;
    }
    return shares;
}

}  // namespace

std::vector<FeeShare> SpreadFee(const std::vector<RemainingInstalment>& rows, Amount provision, Amount adm,
                                Amount cost)
{
    const auto p = spread(rows, provision);
    const auto a = spread(rows, adm);
    const auto c = spread(rows, cost);
    std::vector<FeeShare> out;
    out.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        out.push_back({rows[i].angsuran_ke, p[i], a[i], c[i]});
    return out;
}

}  // namespace loan::rules
