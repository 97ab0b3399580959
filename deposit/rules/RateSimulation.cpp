#include "deposit/rules/RateSimulation.h"

#include "core/DateUtils.h"

#include <QLocale>

namespace deposit::rules {

QString SimulationAmount(double value)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value, 'f', 2);
}

std::optional<QString> RateSimulationRefusal(const RateSimulationInput& in)
{
    if (!(in.penempatan > 0))
        return QStringLiteral("Maaf, Penempatan / Investasi harus lebih dari nol...!");
    return std::nullopt;
}

RateSimulationResult SimulateRate(const RateSimulationInput& in)
{
    RateSimulationResult r;
    const double p = in.penempatan;
    double net = 0;  // the accumulated net interest
    QDate a = in.businessDate;
    QDate c = a.addMonths(1).addDays(-1);
    for (int period = 0; period < in.jkw; ++period) {
        const qint64 days = a.daysTo(c) + 1;
        const double base = in.rollOver ? p + net : p;
        const double interest = base * (in.sukuBungaDeposito / 100) / 365 * double(days);
        const double tax = 0.2 * interest;
        net += interest - tax;
        r.log << QStringLiteral("Periode ") + LongDateId(a) + QStringLiteral(" s/d ") + LongDateId(c)
              << QStringLiteral("Bunga Dep = ((") + SimulationAmount(base) + QStringLiteral(" x ") + SimulationAmount(in.sukuBungaDeposito)
                     + QStringLiteral("%) / 365) x ") + QString::number(days) + QStringLiteral(" = ") + SimulationAmount(interest)
              << QStringLiteral("Pph = ") + SimulationAmount(tax) << QStringLiteral("Bunga Net = ") + SimulationAmount(interest - tax);
        // Each period starts a calendar month after the last one started (the
        // day clamped to the month's end), so a start on the 31st walks on
        // from the 29th of February.
        a = a.addMonths(1);
        c = a.addMonths(1).addDays(-1);
    }
    r.totPenempatan = -(p + net);
    r.totInvestasiReturn = p + in.jkw * (p * (in.sukuBungaKredit / 100) / 12);
    // The rate x with totPenempatan + totInvestasiReturn / (1 + x) = 0: a
    // return over the whole term, compared with a rate a year as given.
    r.irr = 100 * (r.totInvestasiReturn / -r.totPenempatan - 1);
    r.status = r.irr >= in.sukuBungaDeposito ? QStringLiteral("WAJAR") : QStringLiteral("TIDAK WAJAR");
    return r;
}

}  // namespace deposit::rules
