#pragma once
// The annuity and cash-flow functions shared by every loan engine, in double
// (rates are not money; callers bring results back to Amount at the edge).
//
// With c_j = (1 + r)^j and the annuity factor A(r, N) = (c_N - 1) / r,
// multiplied by (1 + r) when payments fall at the start of a period, A = N
// when r = 0:
//   PMT  = (-FV - PV c_N) / A                      (PV = -P gives a positive payment)
//   IPMT = (FV (c_(k-1) - 1) - PV (c_N - c_(k-1))) / A
// Invalid arguments (a period outside 1..N, N < 1, a rate of -100 % or below)
// raise std::invalid_argument; the engines turn that into a refusal.

#include <optional>
#include <vector>

namespace loan::rules {

double PMT(double rate, int nper, double pv, double fv = 0.0, bool atStart = false);
double IPMT(double rate, int per, int nper, double pv, double fv = 0.0, bool atStart = false);

// The periodic rate at which PMT(rate, nper, pv, fv, atStart) equals pmt,
// solved by Newton's method to full double precision in at most 15 steps;
// nullopt when it does not converge.
std::optional<double> RATE(int nper, double pmt, double pv, double fv = 0.0, bool atStart = false);

// Sum of values[i - 1] / (1 + rate)^i, i = 1 .. m.
double NPV(double rate, const std::vector<double>& values);

// Periodic internal rate of return of flows[0 .. n] (flows[i] falls at the
// end of period i): Newton's method in ln(1 + r) on the difference of the
// logarithms of the discounted inflows and the discounted outflows, starting
// at r = 0 when the running sum stays negative up to the last outflow and at
// r = 0.1 otherwise; a step below 1e-15 + 1e-12 |ln(1 + r)| ends it, at most
// 15 steps.
struct IrrResult {
    enum Status { Converged, NoInflowOrOutflow, AllZero, NoConvergence } status = NoConvergence;
    double rate = 0.0;  // -1 for NoInflowOrOutflow
};
IrrResult InternalRateOfReturn(const std::vector<double>& flows);

}  // namespace loan::rules
