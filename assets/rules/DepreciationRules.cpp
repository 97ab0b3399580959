/*
 * Works out one asset's charge for a month by passing the monthly amount through limits in a fixed
 * order, then rounds it for posting.
 */
#include "assets/rules/DepreciationRules.h"

namespace assets::rules {

Amount MonthCharge(const ChargeInputs& in)
{
    if (in.kind == u"01")
        return {};
    Amount c = in.monthly;
    if (in.cost <= in.minimumCost)
        c = {};
    const QDate monthStart(in.runDate.year(), in.runDate.month(), 1);
    if (in.valueDate.isValid() && in.valueDate > monthStart && in.valueDate.day() > 15)
        c = {};
    if (in.book < c)
        c = in.book;
    // Replaces whatever the steps above left, even a charge they set to zero.
    if (in.endOfLife.isValid() && in.runDate > in.endOfLife)
        c = in.book;
    if (c < Amount())
        c = {};
    return c;
}

Amount PostedCharge(Amount charge) { return charge.roundToDecimals(0, RoundMode::HalfEven); }

}  // namespace assets::rules
