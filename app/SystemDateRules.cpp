/*
 * Judges a proposed business date from plain input values and returns a verdict with its message
 * and log line. The checks run in a fixed order and the first that applies returns, so their order
 * decides which reason the user sees.
 */
#include "app/SystemDateRules.h"

#include "core/DateUtils.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString periodLines(const SystemDateInput& in)
{
    return kLineBreak + QStringLiteral("Tanggal EOD Terakhir Tanggal ") + LongDateId(in.lastClosing) + kLineBreak
        + QStringLiteral("Tanggal EOM Terakhir Tanggal ") + LongDateId(in.lastMonthClosing);
}

}  // namespace

// Going back by the day number lands on the day before the 1st: 15 March 2024 less 15 days is 29
// February 2024, and 10 January gives 31 December.
QDate PreviousMonthEnd(const QDate& date) { return date.addDays(-date.day()); }

SystemDateDecision DecideSystemDate(const SystemDateInput& in)
{
    const QDate d = in.chosen;
    const QString dayText = QStringLiteral("Tanggal ") + LongDateId(d);
    if (d.dayOfWeek() == Qt::Saturday && !in.saturdayWorks)
        return {SystemDateVerdict::Saturday, dayText + QStringLiteral(" merupakan hari sabtu...!"), QString()};
    if (d.dayOfWeek() == Qt::Sunday && !in.sundayWorks)
        return {SystemDateVerdict::Sunday, dayText + QStringLiteral(" merupakan hari minggu...!"), QString()};
    if (in.isHoliday && !in.holidaysWork)
        return {SystemDateVerdict::Holiday, dayText + QStringLiteral(" merupakan hari libur ") + in.holidayName + QStringLiteral("...!"),
                QString()};

    const QDate monthEnd = PreviousMonthEnd(d);
    // A closing dated on the month end itself passes. An invalid date sorts before valid ones, so
    // a missing closing date counts as pending.
    if (in.lastMonthClosing < monthEnd && in.automaticMonthEnd)
        return {SystemDateVerdict::MonthEndPending,
                QStringLiteral("Maaf, System belum melakukan Proses EOM Periode : ") + MonthNameId(monthEnd) + u'-'
                    + QString::number(monthEnd.year()) + QStringLiteral("...!") + kLineBreak
                    + QStringLiteral("HARAP tunggu notifikasi selanjutnya...!"),
                QStringLiteral("Login Before EOM ") + LongDateId(monthEnd) + QStringLiteral(" Tanggal Server ") + LongDateId(in.server)};

    // With the last closing on 14 March and the control on, 15 March is accepted, 16 March is
    // beyond the period and 14 March needs approval.
    const QDate expected = in.lastClosing.addDays(1);
    if (!in.closingControl || d == expected) {
        // The warning needs the control on and a server date later than the chosen one; equal
        // dates are accepted silently.
        if (in.closingControl && in.server > d)
            return {SystemDateVerdict::AcceptedBeforeEod,
                    QStringLiteral("Tanggal berbeda dengan Tanggal SERVER (") + LongDateId(in.server) + QStringLiteral(")...!") + kLineBreak
                        + QStringLiteral("Jika anda User TELLER, HARAP tidak melakukan transaksi sebelum proses EOD selesai...!"),
                    QStringLiteral("Login Before EOD ") + LongDateId(d) + QStringLiteral(" Tanggal Server ") + LongDateId(in.server)};
        return {SystemDateVerdict::Accepted, QString(), QString()};
    }
    if (d > expected)
        return {SystemDateVerdict::BeyondPeriod, QStringLiteral("Tanggal melebihi periode akuntansi...!") + periodLines(in), QString()};
    // Reached only with the control on and a date before the expected one.
    return {SystemDateVerdict::NeedsBackDateApproval, QStringLiteral("Tanggal diluar periode akuntansi...!") + periodLines(in), QString()};
}
