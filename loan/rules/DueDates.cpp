#include "loan/rules/DueDates.h"

#include "loan/rules/Rounding.h"

namespace loan::rules {

namespace {

int settingDay(const QString& key, const QString& value)
{
    bool ok = false;
    const int day = value.trimmed().toInt(&ok);
    if (!ok)
        throw RuleError(QStringLiteral("Setting %1 bukan angka: \"%2\"").arg(key, value));
    return day;
}

// The date of `day` in the month of `monthOf`; a day the month does not have
// gives the month's last day.
QDate dayOrMonthEnd(const QDate& monthOf, int day)
{
    const QDate d(monthOf.year(), monthOf.month(), day);
    if (d.isValid())
        return d;
    return QDate(monthOf.year(), monthOf.month(), monthOf.daysInMonth());
}

QDate dayStrict(const QDate& monthOf, int day)
{
    const QDate d(monthOf.year(), monthOf.month(), day);
    if (!d.isValid())
        throw RuleError(QStringLiteral("Tanggal jatuh tempo pertama tidak valid: tanggal %1 bulan %2/%3")
                            .arg(day)
                            .arg(monthOf.month(), 2, 10, QLatin1Char('0'))
                            .arg(monthOf.year()));
    return d;
}

bool isOneOf(const QString& v, std::initializer_list<const char*> list)
{
    for (const char* c : list)
        if (v == QLatin1String(c))
            return true;
    return false;
}

}  // namespace

bool ScheduleSettings::IsProgrammeHoliday(const QDate& date) const
{
    if (date.dayOfWeek() == Qt::Sunday && !SYS_TRANSAKSI_MINGGU)
        return true;
    if (date.dayOfWeek() == Qt::Saturday && !SYS_TRANSAKSI_SABTU)
        return true;
    return hari_libur_tolu.contains(date);
}

DueDateCalculator::DueDateCalculator(const ScheduleInput& in, const ScheduleSettings& s, bool extended)
    : in_(in), s_(s), extended_(extended), billingDay_(in.BillingDay)
{
    const QDate disb = in.DisbursementDate;
    if (!disb.isValid())
        throw RuleError(QStringLiteral("Tanggal pencairan belum diisi !"));
    const QDate next = disb.addMonths(1);
    const int day = disb.day();
    if (!extended) {
        const bool e0 = in.TermUnit != QLatin1String("M") && s.SETTING_REPLACE_ALL_PER02;
        if (in.Day25Scheme) {
            const int d25 = settingDay(QStringLiteral("TGL_REPLACE_PER25"), s.TGL_REPLACE_PER25);
            F_ = dayStrict(day < 25 ? disb : next, d25);
        } else if (e0) {
            if (day < s.TGL_MAX_PER25) {
                F_ = dayStrict(next, day);
            } else {
                F_ = dayStrict(next, s.TGL_REPLACE_ALL_PER25);
                E_ = true;
            }
        } else {
            F_ = disb;
        }
        return;
    }
    const bool lateDay25 = in.Day25Scheme && day >= 25 && !isOneOf(in.ProductCode, {"04", "53"})
                           && !isOneOf(in.TypeCode, {"730", "740", "760", "770"});
    if (lateDay25) {
        if (day < s.TGL_MAX_PER25) {
            F_ = dayOrMonthEnd(next, day);
        } else {
            if (s.AKTIF_SKEMA_JT && day >= 26)
                billingDay_ = s.TGL_REPLACE_PER26_31[day - 26];
            F_ = dayOrMonthEnd(next, billingDay_);
            E_ = true;
        }
    } else if (in.ProductCode == QLatin1String("04")) {
        F_ = dayOrMonthEnd(next, settingDay(QStringLiteral("TGL_REPLACE_PER25"), s.TGL_REPLACE_PER25));
    } else if (in.ProductCode == s.KRE_PRODUK_KREDIT_LANTO && day >= s.TGL_MAX_PER25) {
        F_ = dayOrMonthEnd(next, billingDay_);
        E_ = QString::number(billingDay_) != s.TGL_REPLACE_PER25;
    } else {
        F_ = dayOrMonthEnd(next, day);
    }
}

QDate DueDateCalculator::Anchor(int k) const
{
    const QDate disb = in_.DisbursementDate;
    if (in_.InAdvance && k == 1)
        return disb;
    const QDate a(disb.year(), disb.month(), billingDay_);
    return a.isValid() ? a : disb;
}

QDate DueDateCalculator::PeriodEnd500(int k) const
{
    const QDate disb = in_.DisbursementDate;
    const int g = in_.GracePeriods;
    if (in_.InAdvance && k == 1)
        return disb;
    if (extended_)
        return disb.addMonths((in_.InAdvance ? k - 1 : k) + g);
    const QDate next = disb.addMonths(1);
    QDate anchor(next.year(), next.month(), billingDay_);
    if (!anchor.isValid())
        anchor = next;
    return anchor.addMonths((in_.InAdvance ? k - 2 : k - 1) + g);
}

QDate DueDateCalculator::dailySkippingSundays(int k)
{
    QDate d = in_.DisbursementDate.addDays(in_.GracePeriods + (k - 1) + sundays_);
    if (d.dayOfWeek() == Qt::Sunday) {
        ++sundays_;
        d = d.addDays(1);
    }
    return d;
}

QDate DueDateCalculator::weeklyCursor(int k)
{
    const int step = in_.WeekStep;
    if (k == 1)
        cursor_ = Anchor(1).addDays(7LL * ((in_.InAdvance ? 0 : 1) + in_.GracePeriods + e()) * step);
    else
        cursor_ = cursor_.addDays(7LL * step);
    while (s_.IsProgrammeHoliday(cursor_)) {
        // Moving by whole weeks never leaves a weekday that is itself a
        // holiday, nor a date when the step is zero: the loop would not end.
        const bool weekdayHoliday = (cursor_.dayOfWeek() == Qt::Sunday && !s_.SYS_TRANSAKSI_MINGGU)
                                    || (cursor_.dayOfWeek() == Qt::Saturday && !s_.SYS_TRANSAKSI_SABTU);
        if (step <= 0 || weekdayHoliday)
            throw RuleError(QStringLiteral("Jadwal mingguan jatuh pada hari libur %1 dan tidak dapat digeser")
                                .arg(cursor_.toString(QStringLiteral("dd/MM/yyyy"))));
        cursor_ = cursor_.addDays(7LL * step);
    }
    return cursor_;
}

QDate DueDateCalculator::RowDate(int k)
{
    const QString& type = in_.TypeCode;
    const QString& unit = in_.TermUnit;
    const bool d25 = in_.Day25Scheme;
    const int g = in_.GracePeriods;
    const int a = in_.InAdvance ? k - 1 : k;
    const int e = this->e();

    if (type == QLatin1String("100") && unit == QLatin1String("M"))
        return in_.DisbursementDate.addDays(7LL * a * in_.WeekStep);
    if (type == QLatin1String("100") && unit == QLatin1String("H"))
        return dailySkippingSundays(k);
    if (isOneOf(type, {"100", "200", "300", "400", "710"}))
        return d25 ? F_.addMonths(k - 1) : Anchor(k).addMonths(a + g);
    if (type == QLatin1String("500"))
        return d25 ? F_.addMonths(k - 1) : PeriodEnd500(k);
    if (type == QLatin1String("730"))
        return d25 ? F_.addMonths(k - 1) : Anchor(k).addMonths(a);
    if (unit == QLatin1String("M"))
        return weeklyCursor(k);
    const int lateBack = in_.InAdvance ? k - 2 : k - 1;
    if (unit == QLatin1String("H")) {
        if (type == QLatin1String("762"))
            return d25 ? F_.addDays(e + k - 1) : Anchor(k).addDays(a + e);
        return d25 ? F_.addDays(e + k - 1) : Anchor(k).addDays(a + g + e);
    }
    if (isOneOf(type, {"761", "763"}))
        return d25 ? F_.addMonths(lateBack) : Anchor(k).addMonths(a + g + e);
    if (type == QLatin1String("762"))
        return d25 ? F_.addMonths(lateBack) : Anchor(k).addMonths(a + e);
    // 700, 740, 760, 770, 780
    return d25 ? F_.addMonths(e + k - 1) : Anchor(k).addMonths(a + g + e);
}

}  // namespace loan::rules
