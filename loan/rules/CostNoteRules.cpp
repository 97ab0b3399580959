/*
 * Sums cost note rows, as one total and split over twelve group codes, with CostNoteRowCounts
 * deciding in both which rows count.
 */
#include "loan/rules/CostNoteRules.h"

namespace loan::rules {

Amount CostNoteTotal(const std::vector<CostNoteRow>& rows)
{
    Amount total;
    for (const CostNoteRow& r : rows)
        if (CostNoteRowCounts(r))
            total = total + r.jumlah;
    return total;
}

// Pads n to two digits: n = 3 appends 03.
QString CostNoteGroupCode(const QString& kd_integrasi, int n)
{
    return kd_integrasi + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Code 01 lands at index 0. A counted row with another code is in CostNoteTotal but in none of
// these twelve.
std::array<Amount, 12> CostNoteDeductions(const std::vector<CostNoteRow>& rows, const QString& kd_integrasi)
{
    std::array<Amount, 12> out{};
    for (int n = 1; n <= 12; ++n) {
        const QString code = CostNoteGroupCode(kd_integrasi, n);
        for (const CostNoteRow& r : rows)
            if (CostNoteRowCounts(r) && r.kode_group_ndk == code)
                out[n - 1] = out[n - 1] + r.jumlah;
    }
    return out;
}

}  // namespace loan::rules
