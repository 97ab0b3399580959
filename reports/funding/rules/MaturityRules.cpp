#include "reports/funding/rules/MaturityRules.h"

namespace zreport::funding {

QDate AdjustedPaymentDate(const QDate& paymentDate, const std::function<bool(const QDate&)>& isHoliday)
{
    if (paymentDate.dayOfWeek() != Qt::Saturday)
        return paymentDate;
    QDate day = paymentDate.addDays(2);
    while (isHoliday(day)) {
        day = day.addDays(1);
        if (day.dayOfWeek() == Qt::Sunday)
            day = day.addDays(1);
    }
    return day;
}

int InterestDueLastDay(const QDate& periodEnd)
{
    return periodEnd.day() == periodEnd.daysInMonth() ? 31 : periodEnd.day();
}

MaturitySignatories MaturityLeaders(const QString& branchOfUser, bool showLeader1, const QString& appLeader1, bool showLeader2,
                                    const QString& opsHead, const QString& branchLeader)
{
    if (branchOfUser.trimmed().isEmpty())
        return {showLeader1 ? appLeader1.toUpper() : QString(), showLeader2 ? opsHead.toUpper() : QString()};
    return {branchLeader.toUpper(), QString()};
}

QString LongDateIdSql(const QString& column)
{
    return QStringLiteral("CONCAT(LPAD(DAY(%1), 2, '0'), ' ', ELT(MONTH(%1), 'Januari', 'Pebruari', 'Maret', 'April', 'Mei', "
                          "'Juni', 'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember'), ' ', YEAR(%1))")
        .arg(column);
}

}  // namespace zreport::funding
