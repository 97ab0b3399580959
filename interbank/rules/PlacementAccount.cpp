/*
 * Computes the account number of a new placement and the monthly interest of a running one.
 * PlacementNumberShapeOf fills the template and tracks its bracket, PlacementCounterOf reads the
 * stored running part, and NextPlacementNumber tries candidates made from both. AccrualOf turns
 * away placements that earn nothing and hands the day count to PlacementAccrualAmount.
 */
#include "interbank/rules/PlacementAccount.h"

#include "core/DateUtils.h"
#include "core/TextUtils.h"
#include "interbank/rules/BorrowingMonthEnd.h"

namespace interbank::rules {

PlacementNumberShape PlacementNumberShapeOf(const QString& numberTemplate, const QString& office, const QDate& tgl_mulai,
                                            const QString& kodeIntegrasi)
{
    PlacementNumberShape s;
    QString t = numberTemplate;
    s.b = int(t.indexOf(u'[')) + 1;
    s.e = int(t.indexOf(u']')) + 1;
    const std::pair<QString, QString> replacements[] = {
        {QStringLiteral("###"), office},
        {QStringLiteral("!!!"), RomanMonth(tgl_mulai.month())},
        {QStringLiteral("***"), QString::number(tgl_mulai.year()).rightJustified(4, u'0')},
        {QStringLiteral("XXX"), kodeIntegrasi}};
    for (const auto& [token, value] : replacements) {
        if (!t.contains(token))
            continue;
        t = ReplaceFirst(t, token, value);
        // With "###/!!!/[999]", office "01" and a start in August, b and e begin at 9 and 13, move
        // by -1 for "01" and by +1 for "VIII", and so end at 9 and 13. Counter 7 then gives
        // "01/VIII/007".
        const int shift = int(value.trimmed().size()) - 3;
        s.b += shift;
        s.e += shift;
    }
    s.expanded = t;
    return s;
}

qint64 PlacementCounterOf(const QString& stored)
{
    const QString t = stored.trimmed();
    if (t.isEmpty() || !IsDigits(t))
        return 0;
    // Digits too long for 64 bits fail to convert and count as 0 too.
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? v : 0;
}

QString PlacementNumberCandidate(const PlacementNumberShape& shape, qint64 counter)
{
    const int w = qMax(0, shape.width());
    const QString run = u'[' + QString(w, u'9') + u']';
    const QString number = ZeroPad(counter, w);
    const qsizetype at = shape.expanded.indexOf(run);
    if (at < 0)
        return number + shape.expanded;
    return shape.expanded.left(at) + number + shape.expanded.mid(at + run.size());
}

QString NextPlacementNumber(const PlacementNumberShape& shape, const QString& storedPart,
                            const std::function<bool(const QString&)>& taken)
{
    qint64 counter = PlacementCounterOf(storedPart) + 1;
    QString candidate = PlacementNumberCandidate(shape, counter);
    // Without a `taken` function the first candidate is returned unchecked; with one, the loop
    // ends only when it returns false.
    while (taken && taken(candidate))
        candidate = PlacementNumberCandidate(shape, ++counter);
    return candidate;
}

bool PlacementHasTerm(const QString& jenis)
{
    const QString j = jenis.trimmed();
    return j == u"30" || j == u"35";
}

QString RelationshipCodeShown(const QString& keterkaitan)
{
    return keterkaitan.trimmed() == u"2" ? QStringLiteral("20") : QStringLiteral("12");
}

int AccrualDays(const QDate& d, const QDate& tgl_mulai)
{
    // Only the days of the month count: from the 10th to the 31st gives 22, whichever month the
    // start lies in.
    return d.day() - tgl_mulai.day() + 1;
}

Amount PlacementAccrualAmount(Amount balance, Amount ratePercent, int days)
{
    if (days < 1 || balance <= Amount())
        return Amount();
    // balance x rate/100 x days / 365, whole rupiah: the rate's units carry
    // four decimals, and a further 10^4 makes the result's units whole
    // rupiah, so the exact figure is rounded once.
    const Amount whole = balance.mulDiv(ratePercent.units() * days, 365LL * 100 * 10000 * 10000, RoundMode::HalfEven);
    // 10,000,000 at 6% for 22 days is 36,164.38, so `whole` holds 36164 units and fromInt makes
    // them 36,164 rupiah.
    return Amount::fromInt(whole.units());
}

Amount AccrualOf(const AccrualCandidate& c)
{
    if (c.balance <= Amount() || QualityLetter(c.kualitas) != u"L")
        return Amount();
    return PlacementAccrualAmount(c.balance, c.suku_bunga, AccrualDays(c.d, c.tgl_mulai));
}

}  // namespace interbank::rules
