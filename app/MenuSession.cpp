/*
 * Holds the session rules of the menu as plain functions of their arguments: when the idle screen
 * locks, and how the business date follows a closing. They keep no state and only return what is
 * due; acting on it is left to the caller.
 */
#include "app/MenuSession.h"

#include "core/TextUtils.h"

#include <limits>

QString ScreenTimeOutMinutesOf(const QString& stored)
{
    // "5m" or "-1" gives "3", while "0" is kept.
    return stored.isEmpty() || !IsDigits(stored) ? QStringLiteral("3") : stored;
}

bool ScreenLockDue(qint64 idleSeconds, const QString& minutes)
{
    bool ok = false;
    const qint64 m = minutes.toLongLong(&ok);
    if (!ok)
        return false;  // more digits than any clock reaches: never
    // Keeps the multiplication below from overflowing.
    if (m > std::numeric_limits<qint64>::max() / 60)
        return false;
    // Strictly more: with "3", 180 idle seconds do not lock yet, 181 do.
    return idleSeconds > m * 60;
}

BusinessDateFollowUp FollowBusinessDate(const QDate& businessDate, const QDate& lastClosing,
                                        const QDate& lastMonthClosing, const QString& closingControl,
                                        const QString& autoMonthEnd)
{
    BusinessDateFollowUp r;
    QDate date = businessDate;
    if (lastClosing.isValid() && date < lastClosing.addDays(1) && closingControl.trimmed() == QStringLiteral("YA")) {
        date = lastClosing.addDays(1);
        r.newBusinessDate = date;
    }
    // Uses the date as just advanced: after a closing on 31 January it is 1 February, so 31
    // January is already the month-end checked.
    const QDate previousMonthEnd = QDate(date.year(), date.month(), 1).addDays(-1);
    if (lastMonthClosing.isValid() && lastMonthClosing < previousMonthEnd && autoMonthEnd.trimmed() == QStringLiteral("YA"))
        r.missingMonthEnd = previousMonthEnd;
    return r;
}
