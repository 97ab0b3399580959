#pragma once
// The yes/no questions a screen asks before it books anything: is the
// branch inside its transaction hours, is the teller cash of the date closed,
// is the date a holiday, is a GL account a detail account. Each reads its
// settings anew on every call and shows its reason where stated.

#include <QDate>
#include <QString>
#include <QTime>

// True inside the branch's hours for `timeOfDay` on `date`; false after the
// warning. Opening time (UNLOCK_JAM_MULAI + branch, every day) is inside,
// closing time (LOCK_JAM_MULAI + branch, or LOCK_JAM_MULAI_SABTU + branch on
// a Saturday) is outside; each bound is enforced only while its switch is
// "Y". A time setting that is no time raises zdb::DbError.
bool CheckTransactionHours(const QString& branch, const QTime& timeOfDay, const QDate& date);
// The closing half alone (a screen that books after opening hours as well).
bool CheckClosingTime(const QString& branch, const QTime& timeOfDay, const QDate& date);

// The server's time of day (get_jam()): every workstation is held to the one
// clock. Raises zdb::DbError.
QTime ServerTimeOfDay();
// The callers' usual question: the login's branch, the server's time, the
// business date.
bool CheckTransactionHoursNow();
// The one hours check of every teller screen (savings, deposits, loan
// payments and disbursements): the opening and the closing hour of the
// login office's branch (CheckTransactionHours) on `date`, against
// `serverTime`, or the server's time of day now when none is given. The
// server's session runs in the bank's time zone, so the hours are the
// bank's whatever the machines' clocks. A setting or a time that cannot be
// read is shown and refuses.
bool CheckTellerHours(const QDate& date, const QTime& serverTime = QTime());

// Teller cash closing of an office against `date` (an invalid date stands
// for the business date). False without a message while SYS_AKTIF_TUTUP_KAS
// is not "YA" or no office is given.
// Mode 1, "is the date closed": true when the date is the last closing date
//   (kind 2 then warns "sudah ... Tidak dapat melanjutkan transaksi...!");
//   false after it (kind 1 then warns "belum") and before it.
// Mode 2, "is the date still open": true after the last closing date (kind 1
//   then warns "belum"); false on it (kind 2 then warns "sudah ... Tidak
//   dapat melanjutkan...!") and before it.
// Any other mode: false.
bool CheckCashClosingState(const QString& office, int mode, int messageKind, const QDate& date = QDate());

// True when no transactions are made on the date: a Sunday while
// SYS_TRANSAKSI_MINGGU is "TIDAK", a Saturday while SYS_TRANSAKSI_SABTU is
// "TIDAK", otherwise a date listed in hari_libur. Raises zdb::DbError.
bool IsHoliday(const QDate& date);
// The same against the group-lending programme's days off (hari_libur_tolu).
bool IsProgrammeHoliday(const QDate& date);

// True when the account exists in perkiraan and is a detail ("D") account;
// otherwise false after the warning naming `label`.
bool CheckDetailGLAccount(const QString& account, const QString& label);
