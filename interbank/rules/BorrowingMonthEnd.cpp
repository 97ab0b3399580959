/*
 * Month-end figures are worked out from the inputs alone. AccrualFor rules out borrowings by
 * balance and quality before it asks AccrualAmount for the interest, while AmortisationFor settles
 * each cost kind by itself, so one used-up kind does not affect the others.
 */
#include "interbank/rules/BorrowingMonthEnd.h"

#include <algorithm>

namespace interbank::rules {

QString QualityLetter(const QString& kualitas)
{
    const QString k = kualitas.trimmed().isEmpty() ? QStringLiteral("1") : kualitas.trimmed();
    if (k == u"1")
        return QStringLiteral("L");
    if (k == u"2")
        return QStringLiteral("KL");
    if (k == u"3")
        return QStringLiteral("D");
    return QStringLiteral("M");
}

Amount AccrualAmount(const QDate& tgl_mulai, const QDate& s, Amount nextInterest)
{
    if (!s.isValid() || !tgl_mulai.isValid())
        return Amount();
    // Both end days count. A drawdown on the 10th with s on 30 April gives 21 of 30 days, so
    // interest of 300,000 accrues 210,000; a drawdown on the 31st is moved to the 30th and gives 1
    // day.
    const int day = std::min(tgl_mulai.day(), s.day());
    const int days = s.day() - day + 1;
    return nextInterest.mulDiv(days, s.daysInMonth(), RoundMode::HalfUp).roundToDecimals(2, RoundMode::HalfUp);
}

std::optional<Amount> AccrualFor(const AccrualInput& in)
{
    if (in.balance <= Amount())
        return std::nullopt;
    if (QualityLetter(in.kualitas) != u"L")
        return std::nullopt;
    const Amount a = AccrualAmount(in.tgl_mulai, in.s, in.nextInterest);
    if (a <= Amount())
        return std::nullopt;
    return a;
}

bool CostParts::any() const
{
    return provisi > Amount() || administrasi > Amount() || biaya_trans > Amount();
}

CostParts AmortisationFor(const AmortisationInput& in)
{
    const Amount zero;
    const auto one = [&](Amount remaining, Amount portion) {
        if (remaining <= zero)
            return zero;
        // With 50 remaining and a portion of 80, the result is 50. Once matured or repaid, the
        // portion is ignored.
        const Amount amount = (in.matured || in.repaid) ? remaining : std::min(portion, remaining);
        return std::max(amount, zero);
    };
    return {one(in.remaining.provisi, in.portions.provisi), one(in.remaining.administrasi, in.portions.administrasi),
            one(in.remaining.biaya_trans, in.portions.biaya_trans)};
}

QDate MaturityDate(const QDate& start, int months)
{
    // QDate::addMonths keeps the day where the target month has it and
    // takes the month's last day otherwise (31 January + 1 = 28/29 February).
    return start.isValid() ? start.addMonths(months) : QDate();
}

}  // namespace interbank::rules
