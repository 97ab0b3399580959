/*
 * Solves pv × (1 + r)^n + pmt × factor + fv = 0 for the payment, its interest part or the rate,
 * and discounts free series of flows. Money received and money paid carry opposite signs, so a
 * loan entered as a negative pv gives a positive payment. Powers go through expm1 and log1p to
 * keep digits at small rates. PMT, IPMT and NPV throw on a rate out of range, while RATE returns
 * nullopt and InternalRateOfReturn reports a status.
 */
#include "loan/rules/Financial.h"

#include <cmath>
#include <stdexcept>

namespace loan::rules {

namespace {

void checkRate(double rate)
{
    if (!std::isfinite(rate) || rate <= -1.0)
        throw std::invalid_argument("rate of -100 % or below");
}

// (1 + r)^j - 1, accurate for small r.
double growthMinusOne(double rate, double j) { return std::expm1(j * std::log1p(rate)); }

double annuityFactor(double rate, int nper, bool atStart)
{
    // The quotient below would be 0 / 0; its limit at rate 0 is the number of periods.
    if (rate == 0.0)
        return nper;
    double a = growthMinusOne(rate, nper) / rate;
    if (atStart)
        a *= 1.0 + rate;
    return a;
}

}  // namespace

double PMT(double rate, int nper, double pv, double fv, bool atStart)
{
    checkRate(rate);
    if (nper < 1)
        throw std::invalid_argument("number of periods below 1");
    const double cN = 1.0 + growthMinusOne(rate, nper);
    // Rate 0, 12 periods, pv -1,200 and fv 0 give 1,200 / 12 = 100.
    return (-fv - pv * cN) / annuityFactor(rate, nper, atStart);
}

double IPMT(double rate, int per, int nper, double pv, double fv, bool atStart)
{
    checkRate(rate);
    if (nper < 1 || per < 1 || per > nper)
        throw std::invalid_argument("period outside 1 .. N");
    // For period 1 this is 0, so with payments at the period's end the interest is the whole debt
    // times the rate: pv -1,000 at 0.01 gives 10.
    const double cK1MinusOne = growthMinusOne(rate, per - 1);
    // c_N - c_(k-1) = c_(k-1) ((1 + r)^(N - k + 1) - 1)
    const double cNMinusCK1 = (1.0 + cK1MinusOne) * growthMinusOne(rate, nper - per + 1);
    return (fv * cK1MinusOne - pv * cNMinusCK1) / annuityFactor(rate, nper, atStart);
}

std::optional<double> RATE(int nper, double pmt, double pv, double fv, bool atStart)
{
    if (nper < 1 || !std::isfinite(pmt) || !std::isfinite(pv) || !std::isfinite(fv))
        return std::nullopt;
    const double n = nper;
    const double t = atStart ? 1.0 : 0.0;
    // h(r) = PV c_N + pmt A(r) + FV is zero at the rate sought.
    auto h = [&](double r, double& dh) {
        double b, db;  // B = (c_N - 1) / r and its derivative
        // Near 0 the closed form subtracts almost equal numbers and divides by a tiny rate, so B
        // and its derivative come from the first terms of their series.
        if (std::fabs(r) < 1e-7) {
            b = n + n * (n - 1) / 2 * r + n * (n - 1) * (n - 2) / 6 * r * r;
            db = n * (n - 1) / 2 + n * (n - 1) * (n - 2) / 3 * r;
        } else {
            const double cm1 = growthMinusOne(r, n);
            const double dc = n * std::exp((n - 1) * std::log1p(r));
            b = cm1 / r;
            db = (dc * r - cm1) / (r * r);
        }
        const double cN = 1.0 + r * b;
        const double dcN = n * std::exp((n - 1) * std::log1p(r));
        const double a = b * (1.0 + r * t);
        const double da = db * (1.0 + r * t) + b * t;
        dh = pv * dcN + pmt * da;
        return pv * cN + pmt * a + fv;
    };
    double d0;
    if (h(0.0, d0) == 0.0)
        return 0.0;
    // Start from the usual flat-to-effective approximation: twice the flat
    // rate per period times N / (N + 1).
    double r = 0.01;
    if (pv != 0.0) {
        // pv -1,200 with 12 payments of 110 gives a flat rate of 120 / 14,400 = 0.00833 and a
        // start of about 0.0154.
        const double flat = (pmt * n + pv + fv) / (-pv * n);
        if (std::isfinite(flat) && flat > -0.5)
            r = 2.0 * flat * n / (n + 1.0);
    }
    if (r <= -0.9 || r == 0.0)
        r = 0.01;
    for (int step = 0; step < 15; ++step) {
        double dh;
        const double v = h(r, dh);
        if (!std::isfinite(v) || !std::isfinite(dh) || dh == 0.0)
            return std::nullopt;
        const double next = r - v / dh;
        // A step to -1 or below leaves the domain of log1p, so the search gives up.
        if (!std::isfinite(next) || next <= -1.0)
            return std::nullopt;
        if (std::fabs(next - r) <= 1e-15 + 1e-13 * std::fabs(r))
            return next;
        r = next;
    }
    return std::nullopt;
}

double NPV(double rate, const std::vector<double>& values)
{
    checkRate(rate);
    double sum = 0.0;
    double discount = 1.0;
    for (double v : values) {
        // Divides before use, so the first value is already discounted by one period: 110 at 0.10
        // gives 100.
        discount /= 1.0 + rate;
        sum += v * discount;
    }
    return sum;
}

IrrResult InternalRateOfReturn(const std::vector<double>& flows)
{
    IrrResult result;
    bool anyPositive = false, anyNegative = false;
    int lastNegative = -1;
    for (int i = 0; i < static_cast<int>(flows.size()); ++i) {
        if (flows[i] > 0)
            anyPositive = true;
        if (flows[i] < 0) {
            anyNegative = true;
            lastNegative = i;
        }
    }
    // An empty series ends here as well.
    if (!anyPositive && !anyNegative) {
        result.status = IrrResult::AllZero;
        return result;
    }
    if (!anyPositive || !anyNegative) {
        result.status = IrrResult::NoInflowOrOutflow;
        result.rate = -1.0;
        return result;
    }
    // An outflow followed by inflows: the running sum stays negative up to the
    // last outflow. Such a series has one root, and r = 0 is a safe start.
    bool conventional = true;
    double running = 0.0;
    for (int i = 0; i <= lastNegative; ++i) {
        running += flows[i];
        // A series that opens with 0 or an inflow fails at once, and the search then starts from
        // 10 percent.
        if (running >= 0) {
            conventional = false;
            break;
        }
    }
    double x = conventional ? 0.0 : std::log1p(0.1);  // x = ln(1 + r)
    for (int step = 0; step < 15; ++step) {
        double pos = 0, posI = 0, neg = 0, negI = 0;
        for (int i = 0; i < static_cast<int>(flows.size()); ++i) {
            const double w = flows[i];
            // Time starts at 0, so unlike in NPV the first flow is not discounted.
            const double disc = std::exp(-x * i);
            if (w >= 0) {
                pos += w * disc;
                posI += i * w * disc;
            } else {
                neg += -w * disc;
                negI += i * -w * disc;
            }
        }
        // The present values of inflows and outflows are equal at the root, so their logarithms
        // differ by 0 there. For -100 then 110 this is a straight line, f = ln 1.1 - x, and the
        // first step from 0 lands on ln 1.1, a rate of 10 percent.
        const double f = std::log(pos) - std::log(neg);
        const double df = -posI / pos + negI / neg;
        if (!std::isfinite(f) || !std::isfinite(df) || df == 0.0)
            break;
        const double stepSize = f / df;
        x -= stepSize;
        if (!std::isfinite(x))
            break;
        if (std::fabs(stepSize) < 1e-15 + 1e-12 * std::fabs(x)) {
            result.status = IrrResult::Converged;
            result.rate = std::expm1(x);
            return result;
        }
    }
    result.status = IrrResult::NoConvergence;
    return result;
}

}  // namespace loan::rules
