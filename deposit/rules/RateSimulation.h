#pragma once
// The rate simulation of management: month by month the interest a
// placement earns at the deposit rate, the 20 % tax on it and the net
// interest (added to the base when rolled over), then the bank's cost of
// the funds (principal plus net interest) against lending the same amount
// at the loan rate for as many months, and whether the return of the two
// cash flows reaches the deposit rate ("WAJAR").
//
// A calculator, not a posting: the arithmetic is floating point and only
// the display rounds, to two decimals.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace deposit::rules {

struct RateSimulationInput {
    QDate businessDate;
    double penempatan = 0;       // placement P
    int jkw = 0;                 // term in months
    double sukuBungaDeposito = 0;  // % a year
    double sukuBungaKredit = 0;    // % a year
    bool rollOver = false;         // "YA": the net interest joins the base
};

struct RateSimulationResult {
    QStringList log;               // four lines a period
    double totPenempatan = 0;      // -(P + net interest)
    double totInvestasiReturn = 0; // P + n x monthly loan interest
    double irr = 0;                // % over the whole term
    QString status;                // "WAJAR" or "TIDAK WAJAR"
};

// The refusal of a placement of 0 or less: the return divides by it.
std::optional<QString> RateSimulationRefusal(const RateSimulationInput& in);
RateSimulationResult SimulateRate(const RateSimulationInput& in);
// "#,#0.00".
QString SimulationAmount(double value);

}  // namespace deposit::rules
