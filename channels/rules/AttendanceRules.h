#pragma once
// Attendance rules without a widget or a connection: the verification
// notice of the mobile-attendance report, where a photo of the service may
// be opened from, and the attendance terminal's side: its address, the
// records of a period reduced to the first and last time per badge and day,
// the marks of the day list and what a send hands to the HR database.

#include "platform/attendance/VendorUsers.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <QVector>

#include <optional>

namespace attendance {

// The notice sent to the employee's phone when HR verifies (or clears the
// verification of) a day: "Pengajuan <type>" when the day has a request,
// else "Absensi", then " Anda Tanggal dd/mm/yyyy telah di VERIFIKASI Oleh
// HC." (UNVERIFIKASI when cleared), CR LF and the product line.
QString verificationNotice(const QString& requestType, const QDate& day, bool verified);
inline const QString kNoticeTitle = QStringLiteral("Verifikasi HC");

// The address a stored photo path opens: the base's scheme and host with the
// path beneath the base's folder. Only an http(s) base with a host, and a
// relative path without "..", a scheme, a host or a backslash; nullopt for
// anything else (so nothing but the service's files reaches the desktop).
std::optional<QUrl> photoAddress(const QString& base, const QString& path);

// How the terminal is reached: "COM" and one digit (any case) is serial port
// n with the machine number from the port setting; anything else is the
// network address and port, machine number 1.
struct TerminalAddress {
    bool serial = false;
    QString host;
    int port = 0;           // network port, or the serial port number
    int machineNumber = 1;
    int baudRate = 115200;
};
TerminalAddress terminalAddress(const QString& address, const QString& portSetting, const QString& baudSetting);

// The download period: from the 21st of the month before the business
// date's month to the business date.
QDate downloadPeriodStart(const QDate& businessDate);

// An employee of the terminal vendor's user table.
using VendorUser = zatt::VendorUserRow;

// A record of the terminal's attendance log.
struct TerminalRecord {
    QString badgenumber;
    QDateTime time;
};

// One line of the day list: one badge and day, first and last time.
struct AttendanceDay {
    QString badgenumber;
    QString nik;
    QString nama;
    QDate tanggal;
    QTime masuk;
    QTime keluar;
};

// The records dated within [from, to] whose badge the vendor table knows,
// reduced to one line per badge and day with the first and the last time;
// ordered by badge (number badges numerically, then text badges) and day.
QVector<AttendanceDay> dayList(const QVector<TerminalRecord>& records, const QVector<VendorUser>& users,
                               const QDate& from, const QDate& to);

// The marks of a day-list line: late (first time after 08:15:00, or a single
// time before 16:30:00: an early departure) and long (last time after
// 18:30:00 and not the first).
struct DayMarks {
    bool late = false;
    bool longDay = false;
};
DayMarks dayMarks(const QTime& masuk, const QTime& keluar);

// The names of the employees without NIK, each once, in list order.
QStringList namesWithoutNik(const QVector<AttendanceDay>& days);

// The lines a send hands over: those with a NIK that does not begin with
// "MM" (case-sensitive).
QVector<AttendanceDay> linesToSend(const QVector<AttendanceDay>& days);

// The HR schema's name from its setting, when it is a plain identifier.
std::optional<QString> hrSchemaName(const QString& setting);

}  // namespace attendance
