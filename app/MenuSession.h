#pragma once
// The plain rules of the main menu's status timer: the screen lock's time
// out and the business date's follow-up after an end of day run at another
// workstation.

#include <QDate>
#include <QString>

// The settings file's ScreenTimeOut as the menu keeps it: the stored text,
// or "3" when it is empty or not all digits.
QString ScreenTimeOutMinutesOf(const QString& stored);

// True when the seconds without input exceed the time out. The minutes are
// counted in full width: a time out of 1100 minutes locks after 66000
// seconds, not after the few seconds a 16-bit product would leave.
bool ScreenLockDue(qint64 idleSeconds, const QString& minutes);

struct BusinessDateFollowUp {
    QDate newBusinessDate;  // valid: the session moves to this date
    QDate missingMonthEnd;  // valid: the month-end closing of this date has not run yet
};

// What the status tick does with the business date, given the branch's last
// closing date and last month-end closing date and the switches
// SYS_AKTIF_TUTUP_TRANSAKSI and SYS_AKTIF_EOM_OTOMATIS: the date moves to the
// day after the last closing when it lies before it and the closing control
// is "YA"; the month-end warning names the last day of the month before the
// (possibly moved) business date when the month-end closing lies before it
// and the automatic month-end is "YA". An unknown closing date moves
// nothing.
BusinessDateFollowUp FollowBusinessDate(const QDate& businessDate, const QDate& lastClosing,
                                        const QDate& lastMonthClosing, const QString& closingControl,
                                        const QString& autoMonthEnd);
