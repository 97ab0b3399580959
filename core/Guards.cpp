#include "core/Guards.h"

#include "core/BankClock.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlConnection.h"

#include <QTimeZone>

namespace {

// "hh:mm" as the settings screens write it; "hh:mm:ss" is taken too.
QTime parseTime(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* format : {"H:mm", "H:mm:ss"}) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    throw zdb::DbError(QStringLiteral("'%1' is not a valid time").arg(text));
}

const QString kYes = QStringLiteral("Y");

QString cashClosingLines(const QDate& lastClosing, const QDate& date)
{
    return QStringLiteral("\r\nTanggal Tutup Kas Teller Terakhir Tanggal ") + LongDateId(lastClosing)
        + QStringLiteral("\r\nTanggal System ") + LongDateId(date);
}

void warnCashNotClosed(const QDate& lastClosing, const QDate& date)
{
    ShowMsg(2, QStringLiteral("Maaf,System belum melakukan Proses Tutup Kas Teller...!") + cashClosingLines(lastClosing, date));
}

void warnCashClosed(const QDate& lastClosing, const QDate& date, const QString& ending)
{
    ShowMsg(2, QStringLiteral("Maaf,System sudah melakukan Proses Tutup Kas Teller...!") + cashClosingLines(lastClosing, date)
                   + QStringLiteral("\r\n") + ending);
}

bool isDayOff(const QDate& date, const QString& holidayTable)
{
    if (date.dayOfWeek() == Qt::Sunday
        && GetSetting(QStringLiteral("SYS"), QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("YA")) == QStringLiteral("TIDAK"))
        return true;
    if (date.dayOfWeek() == Qt::Saturday
        && GetSetting(QStringLiteral("SYS"), QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("YA")) == QStringLiteral("TIDAK"))
        return true;
    const QString count = GetSQLValue(
        QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.%2 WHERE tgl=%3").arg(DbAcc, holidayTable, SqlDate(date)));
    return count.toInt() > 0;
}

}  // namespace

bool CheckTransactionHours(const QString& branch, const QTime& timeOfDay, const QDate& date)
{
    const QString openSwitch = GetParam(QStringLiteral("UNLOCK_JAM_TRANSAKSI") + branch, kYes);
    if (openSwitch == kYes) {
        const QTime opening = parseTime(GetParam(QStringLiteral("UNLOCK_JAM_MULAI") + branch, QStringLiteral("08:00")));
        if (timeOfDay < opening) {
            ShowMsg(2, QStringLiteral("Maaf, Anda belum memasuki waktu mulai transaksi, Transaksi tidak dapat dilanjutkan...!"));
            return false;
        }
    }
    return CheckClosingTime(branch, timeOfDay, date);
}

bool CheckClosingTime(const QString& branch, const QTime& timeOfDay, const QDate& date)
{
    const QString closeSwitch = GetParam(QStringLiteral("LOCK_JAM_TRANSAKSI") + branch, kYes);
    const QString closeSwitchSaturday = GetParam(QStringLiteral("LOCK_JAM_TRANSAKSI_SABTU") + branch, kYes);
    const QString closeTime = GetParam(QStringLiteral("LOCK_JAM_MULAI") + branch, QStringLiteral("18:00"));
    const QString closeTimeSaturday = GetParam(QStringLiteral("LOCK_JAM_MULAI_SABTU") + branch, QStringLiteral("18:00"));
    // Saturday has its own closing switch and time; Sunday follows the weekdays.
    const bool saturday = date.dayOfWeek() == Qt::Saturday;
    if ((saturday ? closeSwitchSaturday : closeSwitch) != kYes)
        return true;
    if (parseTime(saturday ? closeTimeSaturday : closeTime) > timeOfDay)
        return true;
    ShowMsg(2, QStringLiteral("Maaf, Anda telah melewati batas waktu transaksi harian, Transaksi tidak dapat dilanjutkan...!"));
    return false;
}

QDateTime BankNow()
{
    // The sessions' own clock when one is set (a test's fixed instant), else
    // the machine's.
    const QDateTime clock = zdb::SessionClock();
    const QDateTime now = clock.isValid() ? clock : QDateTime::currentDateTimeUtc();
    const zdb::SqlConnection* main = MainConnection();
    const QString zone = main ? main->settings().timeZone.trimmed() : QString();
    if (zone.startsWith(u'+') || zone.startsWith(u'-')) {
        // An offset such as "+07:00".
        const QStringList parts = zone.mid(1).split(u':');
        bool okHours = false, okMinutes = true;
        const int hours = parts.value(0).toInt(&okHours);
        const int minutes = parts.size() > 1 ? parts.value(1).toInt(&okMinutes) : 0;
        if (okHours && okMinutes)
            return now.toTimeZone(QTimeZone((zone.startsWith(u'-') ? -1 : 1) * (hours * 3600 + minutes * 60)));
    } else if (!zone.isEmpty()) {
        const QTimeZone tz(zone.toLatin1());
        if (tz.isValid())
            return now.toTimeZone(tz);
    }
    return now.toLocalTime();
}

QTime ServerTimeOfDay()
{
    const QString text = GetSQLValue(QStringLiteral("SELECT %1.get_jam() AS jam").arg(DbName));
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        throw zdb::DbError(QStringLiteral("'%1' is not a valid time").arg(text));
    return time;
}

bool CheckTransactionHoursNow() { return CheckTransactionHours(LoginKodeCabang, ServerTimeOfDay(), SystemDate); }

bool CheckTellerHours(const QDate& date, const QTime& serverTime)
{
    try {
        QString branch = GetBranchOfOffice(LoginKodeKantor).trimmed();
        if (branch.isEmpty())
            branch = LoginKodeCabang;
        return CheckTransactionHours(branch, serverTime.isValid() ? serverTime : ServerTimeOfDay(), date);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

bool CheckCashClosingState(const QString& office, int mode, int messageKind, const QDate& date)
{
    if (GetParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("TIDAK")) != QStringLiteral("YA") || IsBlank(office))
        return false;
    const QDate day = date.isValid() ? date : SystemDate;
    const QDate lastClosing = GetLastCashClosingDate(office);
    if (mode == 1) {
        if (day > lastClosing) {
            if (messageKind == 1)
                warnCashNotClosed(lastClosing, day);
            return false;
        }
        if (day == lastClosing) {
            if (messageKind == 2)
                warnCashClosed(lastClosing, day, QStringLiteral("Tidak dapat melanjutkan transaksi...!"));
            return true;
        }
        return false;
    }
    if (mode == 2) {
        if (day > lastClosing) {
            if (messageKind == 1)
                warnCashNotClosed(lastClosing, day);
            return true;
        }
        if (day == lastClosing && messageKind == 2)
            warnCashClosed(lastClosing, day, QStringLiteral("Tidak dapat melanjutkan...!"));
        return false;
    }
    return false;
}

bool IsHoliday(const QDate& date) { return isDayOff(date, QStringLiteral("hari_libur")); }

bool IsProgrammeHoliday(const QDate& date) { return isDayOff(date, QStringLiteral("hari_libur_tolu")); }

bool CheckDetailGLAccount(const QString& account, const QString& label)
{
    CreateDataModule();
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix()
                                          + QStringLiteral("SELECT g_or_d FROM %1.perkiraan WHERE kode_perk=%2")
                                                .arg(DbName, QuotedStr(account)));
    q.openOrThrow();
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode Perkiraan ") + label + QStringLiteral(" tidak ada di Master Perkiraan !"));
        return false;
    }
    if (q.value(0, 0).toString().trimmed() != QStringLiteral("D")) {
        ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan ") + label + QStringLiteral(" ada di Level general !"));
        return false;
    }
    return true;
}
