#pragma once
// The rules of the session's business date ("Tanggal System"), as the
// business-date dialog applies them when the user confirms a date. No
// widget, no connection: the dialog reads the settings, the server's date
// and the closing dates, and acts on the verdict.

#include <QDate>
#include <QString>

struct SystemDateInput {
    QDate chosen;            // d: the date the user confirms
    QDate server;            // b: the server's date (get_tgl())
    QDate lastClosing;       // c: the branch's last end-of-day closing
    QDate lastMonthClosing;  // m: the branch's last month-end closing
    bool saturdayWorks = true;   // SYS_TRANSAKSI_SABTU is "YA"
    bool sundayWorks = false;    // SYS_TRANSAKSI_MINGGU is "YA"
    bool holidaysWork = false;   // SYS_TRANSAKSI_HARI_LIBUR is "YA"
    bool isHoliday = false;      // the date is listed in hari_libur
    QString holidayName;         // its keterangan
    bool automaticMonthEnd = false;  // SYS_AKTIF_EOM_OTOMATIS is "YA"
    bool closingControl = false;     // SYS_AKTIF_TUTUP_TRANSAKSI is "YA"
};

enum class SystemDateVerdict {
    Saturday,            // refused: Saturdays are days off
    Sunday,              // refused: Sundays are days off
    Holiday,             // refused: a holiday
    MonthEndPending,     // refused: the automatic month-end closing of the month before has not run
    BeyondPeriod,        // refused: after the day following the last closing
    NeedsBackDateApproval,  // before the day following the last closing: only with an authoriser
    AcceptedBeforeEod,   // accepted, with a warning: the server is already a day further
    Accepted,
};

struct SystemDateDecision {
    SystemDateVerdict verdict = SystemDateVerdict::Accepted;
    QString message;     // the warning to show; empty for a plain acceptance
    QString logLine;     // the user-log line of a refusal or warning; empty when none
};

// Weekends and holidays first, then the month-end guard, then the closing
// control: the day after the last closing is the business date; a later
// date is refused and an earlier one needs a back-date approval while the
// control is on; without it any working day is accepted.
SystemDateDecision DecideSystemDate(const SystemDateInput& in);

// The last day of the month before `date`: the month-end closing that must
// have run before a date of `date`'s month is used.
QDate PreviousMonthEnd(const QDate& date);
