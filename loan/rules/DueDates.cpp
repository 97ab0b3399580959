/*
 * Computes the due date of each instalment row of a loan schedule. The constructor settles the
 * first date and the billing day from the product, the scheme and the settings, then chooseRowRule
 * fixes one rule and offset that RowDate applies to row k. Most rules count from a fixed date, but
 * the daily and the weekly cursor rules carry state from row to row, so rows must be asked for in
 * order from 1, once each. Settings or dates that give no usable day raise RuleError.
 */
#include "loan/rules/DueDates.h"

#include "loan/rules/Rounding.h"

#include <algorithm>

namespace loan::rules {

namespace {

// Only the number format is checked here, and an empty setting is refused as well. A day outside
// the month is left to the caller's helper: dayStrict refuses it, dayOrMonthEnd takes the last
// day.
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

// Unlike dayOrMonthEnd this does not fall back: a loan paid out on 31 January that asks for day 31
// in February is refused.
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

// AddMonths on the calendar parts: the same day m months later, or the last
// day of that month when it is shorter. QDate::addMonths gives the same date
// but takes its date apart and builds the result through the calendar's
// conversions; a schedule takes this step for every row.
QDate DueDateCalculator::addMonths(const Parts& from, int months)
{
    // Months are counted from zero so that a single division yields the year. 31 January 2024 plus
    // 1 gives 24289, hence year 2024 and month 2, and the day is cut to 29. The other branch
    // rounds down for a negative index, keeping the month within 1 to 12.
    const int index = from.year * 12 + (from.month - 1) + months;
    const int year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = index - year * 12 + 1;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = month == 2 && leap ? 29 : kDays[month - 1];
    const int day = std::min(from.day, last);
    // Julian day of a proleptic Gregorian date (days from civil).
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // The year is taken to begin in March, which puts the leap day at its end. For 1 January 1970,
    // y is 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080; 4 * 146097 + 135080 -
    // 719468 is 0, leaving exactly the epoch's Julian day.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr qint64 kJulianDayOfEpoch = 2440588;  // 1970-01-01
    return QDate::fromJulianDay(qint64(era) * 146097 + dayOfEra - 719468 + kJulianDayOfEpoch);
}

bool ScheduleSettings::IsProgrammeHoliday(const QDate& date) const
{
    if (date.dayOfWeek() == Qt::Sunday && !SYS_TRANSAKSI_MINGGU)
        return true;
    if (date.dayOfWeek() == Qt::Saturday && !SYS_TRANSAKSI_SABTU)
        return true;
    // The list applies even on weekends that the settings open for transactions.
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
            // With the setting at 25, a loan of 10 January first falls due on 25 January, and one
            // of 25 January on 25 February.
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
        chooseRowRule();
        return;
    }
    const bool lateDay25 = in.Day25Scheme && day >= 25 && !isOneOf(in.ProductCode, {"04", "53"})
                           && !isOneOf(in.TypeCode, {"730", "740", "760", "770"});
    if (lateDay25) {
        if (day < s.TGL_MAX_PER25) {
            F_ = dayOrMonthEnd(next, day);
        } else {
            // The check for day 26 also keeps the index in range: days 26 to 31 read entries 0 to
            // 5. This must happen before chooseRowRule, which builds the anchor from billingDay_.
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
    chooseRowRule();
}

QDate DueDateCalculator::Anchor(int k) const
{
    if (in_.InAdvance && k == 1)
        return in_.DisbursementDate;
    return anchor_;
}

QDate DueDateCalculator::PeriodEnd500(int k) const
{
    const QDate disb = in_.DisbursementDate;
    const int g = in_.GracePeriods;
    if (in_.InAdvance && k == 1)
        return disb;
    if (extended_)
        return addMonths(disbursementParts_, (in_.InAdvance ? k - 1 : k) + g);
    // The base is the billing day in the month after disbursement. For 10 January, billing day 15
    // and no grace, row 1 is 15 February and row 2 is 15 March; in advance, row 1 is 10 January
    // and row 2 is 15 February.
    const QDate next = addMonths(disbursementParts_, 1);
    QDate anchor(next.year(), next.month(), billingDay_);
    if (!anchor.isValid())
        anchor = next;
    return addMonths(Parts(anchor), (in_.InAdvance ? k - 2 : k - 1) + g);
}

// Each skipped Sunday pushes the later rows by a day as well, through sundays_. From a Friday
// without grace the rows fall on Friday, Saturday, Monday and Tuesday. Asking for a Sunday row
// twice would count it twice.
QDate DueDateCalculator::dailySkippingSundays(int k)
{
    QDate d = in_.DisbursementDate.addDays(in_.GracePeriods + (k - 1) + sundays_);
    if (d.dayOfWeek() == Qt::Sunday) {
        ++sundays_;
        d = d.addDays(1);
    }
    return d;
}

// Row 1 sets the cursor and later rows step on from it, so a shift caused by a holiday stays in
// the schedule. With a step of one week, a row moved from the 17th to the 24th puts the next on
// the 31st.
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

void DueDateCalculator::chooseRowRule()
{
    const QDate disb = in_.DisbursementDate;
    // The anchor: day BillingDay of the disbursement month when the calendar
    // has it (no month-end fallback), else the disbursement date.
    const QDate a(disb.year(), disb.month(), billingDay_);
    anchor_ = a.isValid() ? a : disb;
    anchorParts_ = Parts(anchor_);
    fParts_ = Parts(F_);
    disbursementParts_ = Parts(disb);

    const QString& type = in_.TypeCode;
    const QString& unit = in_.TermUnit;
    const bool d25 = in_.Day25Scheme;
    const int g = in_.GracePeriods;
    const int e = this->e();
    // Each caller passes two offsets, and the day-25 scheme picks one together with its base date.
    // They are not interchangeable: offsets from F_ are added to k - 1, the others to k, or to k -
    // 1 in advance.
    auto months = [&](int fromF, int fromAnchor) {
        rule_ = d25 ? RowRule::MonthsFromF : RowRule::MonthsFromAnchor;
        offset_ = d25 ? fromF : fromAnchor;
    };
    auto days = [&](int fromF, int fromAnchor) {
        rule_ = d25 ? RowRule::DaysFromF : RowRule::DaysFromAnchor;
        offset_ = d25 ? fromF : fromAnchor;
    };
    // F offsets count from k - 1; "late back" is one month less in advance.
    const int lateBack = in_.InAdvance ? -1 : 0;

    // The order of the tests matters. Type 100 with unit M or H must come before the general list,
    // which also holds 100, and types 500 and 730 come before the unit tests, so they keep monthly
    // rules whatever the unit.
    if (type == QLatin1String("100") && unit == QLatin1String("M"))
        rule_ = RowRule::Weekly100;
    else if (type == QLatin1String("100") && unit == QLatin1String("H"))
        rule_ = RowRule::Daily100;
    else if (isOneOf(type, {"100", "200", "300", "400", "710"}))
        months(0, g);
    else if (type == QLatin1String("500")) {
        months(0, 0);
        // Overrides the rule set by the call above; under the day-25 scheme type 500 stays on
        // MonthsFromF.
        if (!d25)
            rule_ = RowRule::PeriodEnd500;
    } else if (type == QLatin1String("730"))
        months(0, 0);
    else if (unit == QLatin1String("M"))
        rule_ = RowRule::WeeklyCursor;
    else if (unit == QLatin1String("H"))
        days(e, type == QLatin1String("762") ? e : g + e);
    else if (isOneOf(type, {"761", "763"}))
        months(lateBack, g + e);
    else if (type == QLatin1String("762"))
        months(lateBack, e);
    else  // 700, 740, 760, 770, 780
        months(e, g + e);
}

// Month rules count from the base date rather than from the previous row, so a short month does
// not shorten later ones: from an anchor of 31 January without grace or advance, the rows of 2023
// are 28 February, 31 March and 30 April.
QDate DueDateCalculator::RowDate(int k)
{
    const int a = in_.InAdvance ? k - 1 : k;
    switch (rule_) {
    case RowRule::MonthsFromF: return addMonths(fParts_, k - 1 + offset_);
    case RowRule::MonthsFromAnchor:
        return addMonths(in_.InAdvance && k == 1 ? disbursementParts_ : anchorParts_, a + offset_);
    case RowRule::DaysFromF: return F_.addDays(k - 1 + offset_);
    case RowRule::DaysFromAnchor: return Anchor(k).addDays(a + offset_);
    case RowRule::PeriodEnd500: return PeriodEnd500(k);
    case RowRule::Weekly100: return in_.DisbursementDate.addDays(7LL * a * in_.WeekStep);
    case RowRule::Daily100: return dailySkippingSundays(k);
    case RowRule::WeeklyCursor: return weeklyCursor(k);
    }
    return {};
}

}  // namespace loan::rules
