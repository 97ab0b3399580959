#pragma once
// Spreading provision, administration fee and transaction cost over a running
// loan's billed instalments still to come, each in proportion to its interest.

#include "platform/money/Amount.h"

#include <vector>

namespace loan::rules {

// A billed instalment still to come (kretrans, my_kode_trans 200).
struct RemainingInstalment {
    int angsuran_ke = 0;
    Amount bunga;
};

// What each instalment's eir_provisi, eir_adm and eir_biaya grow by.
struct FeeShare {
    int angsuran_ke = 0;
    Amount eir_provisi;
    Amount eir_adm;
    Amount eir_biaya;
};

// Each share is amount × bunga / (sum of bunga), in cents; a share is kept
// between 0 and what remains of the amount, and the last instalment takes what
// remains, so the shares of each amount add up to it exactly. When the
// instalments carry no interest at all the amount is spread in equal shares.
// A negative amount (a reversal) is spread the same way with its sign.
std::vector<FeeShare> SpreadFee(const std::vector<RemainingInstalment>& rows, Amount provision, Amount adm,
                                Amount cost);

}  // namespace loan::rules
