#include "platform/money/Amount.h"

#include <cmath>
#include <limits>
#include <stdexcept>

__int128 roundedDiv(__int128 n, __int128 d, RoundMode mode)
{
    if (d == 0)
        throw std::domain_error("division of an amount by zero");
    if (d < 0) { n = -n; d = -d; }
    __int128 q = n / d;
    const __int128 r = n % d;  // same sign as n
    if (r == 0)
        return q;
    const bool negative = n < 0;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    bool away = false;  // move |q| one step away from zero
    switch (mode) {
    case RoundMode::Down: away = false; break;
    case RoundMode::Up: away = true; break;
    case RoundMode::Ceiling: away = !negative; break;
    case RoundMode::Floor: away = negative; break;
    case RoundMode::HalfUp: away = twice >= d; break;
    case RoundMode::HalfEven: away = twice > d || (twice == d && (q % 2 != 0)); break;
    }
    if (away)
        q += negative ? -1 : 1;
    return q;
}

Amount Amount::checked(__int128 units)
{
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        throw std::overflow_error("amount out of range");
    return fromUnits(static_cast<int64_t>(units));
}

Amount Amount::fromInt(int64_t whole) { return checked(static_cast<__int128>(whole) * kScale); }

std::optional<Amount> Amount::parse(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+') {
        negative = text[0] == u'-';
        ++i;
    }
    __int128 whole = 0;
    __int128 frac = 0;     // scaled to 10^digits
    int fracDigits = 0;
    bool seenPoint = false, seenDigit = false;
    int roundDigit = -1;   // first digit beyond the fourth decimal
    bool stickyBeyond = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u',' && !seenPoint)
            continue;
        if (c == u'.' && !seenPoint) { seenPoint = true; continue; }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        seenDigit = true;
        const int digit = c.unicode() - u'0';
        if (!seenPoint) {
            whole = whole * 10 + digit;
            if (whole > (__int128)std::numeric_limits<int64_t>::max())
                return std::nullopt;
        } else if (fracDigits < kDecimals) {
            frac = frac * 10 + digit;
            ++fracDigits;
        } else if (roundDigit < 0) {
            roundDigit = digit;
        } else if (digit != 0) {
            stickyBeyond = true;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    for (int k = fracDigits; k < kDecimals; ++k)
        frac *= 10;
    __int128 units = whole * kScale + frac;
    if (roundDigit > 5 || (roundDigit == 5 && (stickyBeyond || units % 2 != 0)))
        ++units;
    if (negative)
        units = -units;
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return fromUnits(static_cast<int64_t>(units));
}

Amount Amount::fromText(QStringView text) { return parse(text).value_or(Amount()); }

Amount Amount::fromDouble(double value, RoundMode mode)
{
    if (!std::isfinite(value))
        throw std::domain_error("amount from a non-finite number");
    // Go through the shortest decimal text so that 0.1 stays 0.1.
    const QString text = QString::number(value, 'f', 8);
    const auto exact = parse(text);
    if (!exact)
        throw std::overflow_error("amount out of range");
    return exact->roundToDecimals(kDecimals, mode);
}

QString Amount::toSql(int decimals) const
{
    const Amount r = decimals < kDecimals ? roundToDecimals(decimals, RoundMode::HalfUp) : *this;
    const __int128 u = r.units_;
    const __int128 mag = u < 0 ? -u : u;
    const int64_t whole = static_cast<int64_t>(mag / kScale);
    int64_t frac = static_cast<int64_t>(mag % kScale);
    QString out = (u < 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
    if (decimals > 0) {
        QString f = QStringLiteral("%1").arg(frac, kDecimals, 10, QLatin1Char('0'));
        out += u'.' + f.left(std::min(decimals, kDecimals));
        for (int k = kDecimals; k < decimals; ++k)
            out += u'0';
    }
    return out;
}

QString Amount::toDisplay(int decimals) const
{
    QString plain = toSql(decimals);
    const bool negative = plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    const qsizetype point = plain.indexOf(u'.');
    QString whole = point < 0 ? plain : plain.left(point);
    const QString rest = point < 0 ? QString() : plain.mid(point);
    for (qsizetype pos = whole.size() - 3; pos > 0; pos -= 3)
        whole.insert(pos, u',');
    return (negative ? QStringLiteral("-") : QString()) + whole + rest;
}

Amount Amount::roundTo(Amount step, RoundMode mode) const
{
    if (step.units_ <= 0)
        throw std::domain_error("rounding step must be positive");
    return checked(roundedDiv(units_, step.units_, mode) * step.units_);
}

Amount Amount::roundToDecimals(int decimals, RoundMode mode) const
{
    if (decimals >= kDecimals)
        return *this;
    int64_t step = 1;
    for (int k = decimals; k < kDecimals; ++k)
        step *= 10;
    return roundTo(fromUnits(step), mode);
}

Amount Amount::mulDiv(int64_t num, int64_t den, RoundMode mode) const
{
    return checked(roundedDiv(static_cast<__int128>(units_) * num, den, mode));
}

Amount Amount::times(Amount other, RoundMode mode) const
{
    return checked(roundedDiv(static_cast<__int128>(units_) * other.units_, kScale, mode));
}

Amount Amount::dividedBy(Amount other, RoundMode mode) const
{
    return checked(roundedDiv(static_cast<__int128>(units_) * kScale, other.units_, mode));
}

Amount Amount::operator-() const { return checked(-static_cast<__int128>(units_)); }
Amount Amount::operator+(Amount o) const { return checked(static_cast<__int128>(units_) + o.units_); }
Amount Amount::operator-(Amount o) const { return checked(static_cast<__int128>(units_) - o.units_); }
Amount Amount::operator*(int64_t n) const { return checked(static_cast<__int128>(units_) * n); }

QString toString(Amount a) { return a.toSql(); }
