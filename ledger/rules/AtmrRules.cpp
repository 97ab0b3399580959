#include "ledger/rules/AtmrRules.h"

namespace ledger::atmr {

namespace {

Line* lineOf(QVector<Line>& lines, int id)
{
    for (Line& l : lines)
        if (l.id == id)
            return &l;
    return nullptr;
}

Amount sumOf(const QVector<Line>& lines, const char* jenis, Amount Line::*column)
{
    Amount sum;
    for (const Line& l : lines)
        if (l.jenis == QLatin1String(jenis))
            sum += l.*column;
    return sum;
}

// value x weight / 100, rounded on the server. The steps cut toward zero,
// so the one rounding to whole rupiah sees the exact product's side of the
// half (0.875 x 57.14 % is 0.499975, not 0.5).
Amount weighted(Amount value, Amount weight)
{
    return serverRound(value.times(weight, RoundMode::Down).mulDiv(1, 100, RoundMode::Down));
}

const Amount kHundred = Amount::fromInt(100);

}  // namespace

Amount serverRound(Amount a) { return a.roundToDecimals(0, RoundMode::HalfUp); }
Amount clientRound(Amount a) { return a.roundToDecimals(0, RoundMode::HalfEven); }

void weigh(QVector<Line>& lines)
{
    for (Line& l : lines) {
        l.nominal = serverRound((l.nominatif - l.ppapwd).mulDiv(1, 1000, RoundMode::HalfUp));
        l.atmr = weighted(l.nominal, l.bobot);
    }
}

Capital placeCapital(QVector<Line>& lines, bool trz)
{
    Capital c;
    Line* l60 = lineOf(lines, 60);
    Line* l61 = lineOf(lines, 61);
    c.P = l60 && l60->jenis == u"MODAL1" ? l60->nominatif : Amount();
    c.L = clientRound(c.P.mulDiv(1, 1000, RoundMode::HalfEven));
    c.N = c.L - c.L.mulDiv(125, 1000, RoundMode::HalfEven);
    // The result goes to the profit line in a profit year, else to the loss line.
    Line* result = c.P > Amount() ? l60 : l61;
    Line* other = c.P > Amount() ? l61 : l60;
    if (result) {
        result->nominal = c.L;
        result->atmr = weighted(c.N, result->bobot);
    }
    if (other)
        other->nominal = other->atmr = Amount();

    if (Line* l62 = lineOf(lines, 62)) {
        l62->nominal = sumOf(lines, "MODAL1", &Line::nominal);
        l62->atmr = Amount();
    }
    c.K = sumOf(lines, "MODAL1", &Line::atmr);
    if (Line* l64 = lineOf(lines, 64)) {
        l64->nominal = c.K;
        l64->atmr = weighted(c.K, l64->bobot);
    }

    // The general allowance counts up to 1.25 % of the weighted assets.
    c.T = sumOf(lines, "ATMR", &Line::atmr);
    if (Line* l71 = lineOf(lines, 71)) {
        const Amount g71 = l71->nominatif.mulDiv(1, 1000, RoundMode::HalfUp);
        const Amount cap = clientRound(c.T.mulDiv(125, 10000, RoundMode::HalfEven));
        if (cap < g71) {
            l71->nominal = c.T;
            l71->bobot = Amount::fromText(u"1.25");
            l71->atmr = weighted(c.T, l71->bobot);
        } else {
            l71->nominal = trz ? cap : serverRound(g71);
            l71->bobot = kHundred;
            l71->atmr = weighted(trz ? g71 : l71->nominal, kHundred);
        }
    }
    // An item counted up to half of the core capital.
    if (Line* l73 = lineOf(lines, 73)) {
        const Amount e73 = l73->atmr;
        const Amount half = clientRound(c.K.mulDiv(50, 100, RoundMode::HalfEven));
        l73->nominal = e73 > half ? c.K : e73;
        l73->bobot = e73 > half ? Amount::fromInt(50) : kHundred;
        l73->atmr = weighted(l73->nominal, l73->bobot);
    }
    const Amount g = sumOf(lines, "MODAL2", &Line::nominal);
    if (Line* l74 = lineOf(lines, 74)) {
        l74->nominal = g;
        l74->bobot = kHundred;
        l74->atmr = Amount();
    }
    c.S = trz ? sumOf(lines, "MODAL2", &Line::atmr) : (g > c.K ? c.K : g);
    if (Line* l75 = lineOf(lines, 75)) {
        l75->nominal = c.S;
        l75->bobot = kHundred;
        l75->atmr = weighted(c.S, kHundred);
    }
    c.C = c.K + c.S;
    c.M = clientRound(c.T.mulDiv(8, 100, RoundMode::HalfEven));
    c.D = (c.C - c.M).abs();
    return c;
}

Amount classifiedAssets(const QHash<QString, Amount>& balanceByClass)
{
    // Weighed in rupiah (exact for balances in cents), then the thousands
    // rounded once: cut to four places toward zero first, so that a sum
    // just under a half thousand is not pushed onto it.
    Amount sum;
    for (auto it = balanceByClass.constBegin(); it != balanceByClass.constEnd(); ++it) {
        if (it.key() == u"2")
            sum += it.value().mulDiv(50, 100, RoundMode::HalfUp);
        else if (it.key() == u"3")
            sum += it.value().mulDiv(75, 100, RoundMode::HalfUp);
        else if (it.key() == u"4")
            sum += it.value();
    }
    return serverRound(sum.mulDiv(1, 1000, RoundMode::Down));
}

Amount percent(Amount a, Amount b)
{
    return b.isZero() ? Amount() : a.mulDiv(100, 1, RoundMode::HalfUp).dividedBy(b, RoundMode::HalfUp);
}

QString rating(Ratio ratio, Amount a, Amount b)
{
    if (b.isZero())
        return rating(ratio, Amount());
    // Every band edge has at most four decimals: the quotient cut toward the
    // side the edge guards keeps "at least" and "at most" exact.
    const bool higherIsBetter = ratio == Ratio::Car || ratio == Ratio::Ppap || ratio == Ratio::Roa || ratio == Ratio::Cash;
    const Amount v = a.mulDiv(100, 1, RoundMode::HalfUp).dividedBy(b, higherIsBetter ? RoundMode::Floor : RoundMode::Ceiling);
    return rating(ratio, v);
}

QString rating(Ratio ratio, Amount v)
{
    static const QString sehat = QStringLiteral("Sehat"), cukup = QStringLiteral("Cukup Sehat"),
                         kurang = QStringLiteral("Kurang Sehat"), tidak = QStringLiteral("Tidak Sehat");
    auto at = [](const char16_t* text) { return Amount::fromText(text); };
    // Higher is better: at least the first edge "Sehat", then the next.
    auto higher = [&](const char16_t* a, const char16_t* b, const char16_t* c) {
        return v >= at(a) ? sehat : v >= at(b) ? cukup : v >= at(c) ? kurang : tidak;
    };
    // Lower is better: at most the first edge "Sehat", then the next.
    auto lower = [&](const char16_t* a, const char16_t* b, const char16_t* c) {
        return v <= at(a) ? sehat : v <= at(b) ? cukup : v <= at(c) ? kurang : tidak;
    };
    switch (ratio) {
    case Ratio::Car: return v >= at(u"8") ? sehat : v >= at(u"6.5") ? kurang : tidak;
    case Ratio::Kap: return lower(u"10.35", u"12.6", u"14.85");
    case Ratio::Ppap: return higher(u"81", u"66", u"51");
    case Ratio::Roa: return higher(u"1.215", u"0.999", u"0.765");
    case Ratio::Bopo: return lower(u"93.52", u"94.72", u"95.92");
    case Ratio::Cash: return higher(u"4.05", u"3.3", u"2.55");
    case Ratio::Ldr: return lower(u"94.75", u"98.5", u"102.25");
    }
    return sehat;
}

Pairs reportPairs(const QVector<Line>& lines, const Capital& c, const LoanTotals& loans, Amount averageAssets)
{
    auto nominal = [&lines](int id) {
        for (const Line& l : lines)
            if (l.id == id)
                return l.nominal;
        return Amount();
    };
    auto thousands = [](Amount a) { return clientRound(a.mulDiv(1, 1000, RoundMode::HalfEven)); };
    Pairs p;
    p.capital = {c.C, c.T};
    p.kap = {loans.classified, nominal(405)};
    // Both sides of the allowance pair in thousands: line 410 is, the loans'
    // required allowance is summed in rupiah.
    p.ppap = {nominal(410), thousands(loans.requiredAllowance)};
    p.roa = {c.L, thousands(averageAssets)};
    p.bopo = {nominal(415), nominal(420)};
    p.cash = {nominal(425), nominal(430)};
    p.ldr = {nominal(435), nominal(440) + c.K};
    p.roe = {c.N, nominal(465) + nominal(470)};
    p.nplOwn = {thousands(loans.nonPerformingOwn), nominal(435)};
    p.nplBi = {thousands(loans.nonPerformingBi), nominal(435)};
    return p;
}

QVector<QDate> monthEnds(const QDate& reportDate)
{
    QVector<QDate> out;
    for (int m = 1; m <= reportDate.month(); ++m) {
        const QDate first(reportDate.year(), m, 1);
        out << QDate(first.year(), m, first.daysInMonth());
    }
    return out;
}

Amount averageAssets(const QVector<Amount>& balances)
{
    if (balances.isEmpty())
        return {};
    Amount sum;
    for (const Amount& b : balances)
        sum += clientRound(b);
    return clientRound(sum.mulDiv(1, balances.size(), RoundMode::HalfEven));
}

}  // namespace ledger::atmr
