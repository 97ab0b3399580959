/*
 * Splits the record text into items and derives arrears and the monthly instalment from them, with
 * item numbers counted from 1.
 */
#include "loan/rules/PtabRecord.h"

namespace loan::rules {

PtabRecord PtabRecord::parse(const QString& text)
{
    PtabRecord r;
    // Splitting an empty text would give one empty item, so the list is left empty and blank()
    // holds.
    if (!text.trimmed().isEmpty())
        r.items = text.split(u';');
    return r;
}

std::optional<Amount> PtabRecord::amount(int n) const
{
    const QString v = item(n);
    if (v.isEmpty())
        return std::nullopt;
    return Amount::parse(v);
}

namespace ptab_detail {
Amount itemAmount(const PtabRecord& r, int n) { return r.amount(n).value_or(Amount()); }
}  // namespace ptab_detail

using namespace ptab_detail;

Amount PtabRecord::principalArrears() const
{
    const Amount a = itemAmount(*this, 7) - itemAmount(*this, 8);
    return a.isNegative() ? Amount() : a;
}

Amount PtabRecord::interestArrears() const
{
    const Amount a = itemAmount(*this, 9) - itemAmount(*this, 10);
    return a.isNegative() ? Amount() : a;
}

Amount PtabRecord::monthlyInstalment() const
{
    // rate / 100 * base / 12 = rate * base / 1200, exactly, then to whole rupiah.
    const Amount rate = itemAmount(*this, 6);
    const Amount base = itemAmount(*this, 5);
    // Both factors are scaled, so the divisor carries the scale twice as well, and rounding
    // happens once, on the exact remainder.
    const __int128 product = __int128(rate.units()) * base.units();  // units^2
    const __int128 whole = __int128(Amount::kScale) * Amount::kScale * 1200;
    __int128 q = product / whole;
    __int128 rest = product % whole;
    if (rest < 0) { rest = -rest; }
    const __int128 twice = rest * 2;
    // Rate 6 on 500 is 2.5 and gives 2; rate 6 on 700 is 3.5 and gives 4.
    if (twice > whole || (twice == whole && (q % 2 != 0)))
        q += product < 0 ? -1 : 1;
    return Amount::fromInt(int64_t(q));
}

QDate PtabRecord::date(int n) const { return QDate::fromString(item(n).left(10), QStringLiteral("yyyy-MM-dd")); }

}  // namespace loan::rules
