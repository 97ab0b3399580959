/*
 * Stateless functions work out a loan entry's dates, fees, rates and refusals from plain values;
 * nothing is kept between calls. The maturity by period unit comes first, because
 * DisbursementDateRule takes it as input and either keeps it or replaces it, with Day25BillingRule
 * as one of its branches. An empty optional from a calculation tells the caller to leave its field
 * alone, while an empty optional or an empty string from a check means accepted. Each check stops
 * at its first refusal, so the order of the tests decides which message the user sees.
 */
#include "loan/rules/LoanEntryRules.h"

#include "loan/rules/Financial.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace loan::rules {

namespace {

bool isBlankText(const QString& t) { return t.trimmed().isEmpty(); }

// A reference date of a billing day in a month; a day the month lacks falls
// on its last day (the settings are expected to hold days 1 to 28).
QDate dayOfMonth(int year, int month, int day)
{
    // The first of the month is built only to learn the month's length. Day 31 in April becomes
    // 30, and a day of 0 or less becomes 1.
    const QDate first(year, month, 1);
    return QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
}

// The month the 25th-day billing counts from: the disbursement month before
// the 25th, the next month from the 25th on. The 25 here is fixed, whatever
// the settings say.
QDate referenceMonth(const QDate& disbursement)
{
    // Stepping from day 1 keeps the month arithmetic free of short-month adjustments. 24 December
    // stays in December; 25 December gives 1 January of the next year.
    return disbursement.day() < 25 ? QDate(disbursement.year(), disbursement.month(), 1)
                                   : QDate(disbursement.year(), disbursement.month(), 1).addMonths(1);
}

}  // namespace

// A QString contains the empty string, so without the first test a blank code would count as
// listed.
bool CodeListed(const QString& code, const QString& setting) { return !code.isEmpty() && setting.contains(code); }

Amount AtPrecision(Amount value, int decimals, std::optional<Amount> low, std::optional<Amount> high)
{
    // A field with at least the type's own decimals has nothing to round. The limits come after
    // the rounding, so rounding cannot carry a value past them: 99.996 at two decimals becomes
    // 100.00, then 99.99 under a high limit of 99.99.
    Amount v = decimals >= Amount::kDecimals ? value : value.roundToDecimals(decimals, RoundMode::HalfUp);
    if (low && v < *low)
        v = *low;
    // The high limit is applied last, so it wins should the two limits cross.
    if (high && v > *high)
        v = *high;
    return v;
}

double AtPrecision(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;  // halves away from zero
}

// Both operands carry kScale, so the divisor removes one scale, the percent and the step down to
// cents; the product needs 128 bits because two 64-bit unit counts can overflow 64. A loan of
// 1,000,000 at 1.5 gives 1,500,000 cents, which is 15,000.00.
Amount FeeAmountOfPercent(Amount loan, Amount percent)
{
    // loan x percent / 100 in cents, rounded once.
    const __int128 cents = roundedDiv(static_cast<__int128>(loan.units()) * percent.units(),
                                      static_cast<__int128>(Amount::kScale) * 100 * (Amount::kScale / 100), RoundMode::HalfUp);
    return Amount::fromUnits(static_cast<int64_t>(cents * (Amount::kScale / 100)));
}

std::optional<Amount> FeePercentOfAmount(Amount loan, Amount fee)
{
    // This also keeps the division below from a zero divisor. The scales of fee and loan cancel
    // out: 50 on 3,000 gives 167 hundredths, returned as 1.67.
    if (loan <= Amount())
        return std::nullopt;
    // fee / loan x 100 in hundredths of a percent, rounded once.
    const __int128 hundredths =
        roundedDiv(static_cast<__int128>(fee.units()) * 100 * 100, static_cast<__int128>(loan.units()), RoundMode::HalfUp);
    return Amount::fromUnits(static_cast<int64_t>(hundredths * (Amount::kScale / 100)));
}

std::optional<double> MarginRate(Amount margin, Amount loan, int n)
{
    if (n <= 0 || loan <= Amount())
        return std::nullopt;
    // A margin of 1,200,000 on 10,000,000 over 12 instalments gives 0.12 / 12 x 100 x 12 = 12 % a
    // year, kept at seven decimals.
    return AtPrecision(margin.toDouble() / loan.toDouble() / n * 100.0 * 12.0, 7);
}

std::optional<QDate> MaturityByPeriodUnit(const QDate& disbursement, int n, int gracePeriods, bool inAdvance,
                                          const QString& unit, const QString& typeCode)
{
    const int g = typeCode == u"762" ? 0 : gracePeriods;
    // Interest in advance takes one period off the end: 12 monthly instalments without grace from
    // 15 January end on 15 December. The daily unit below does not use it.
    const int a = inAdvance ? 1 : 0;
    if (unit == u"B")
        return disbursement.addMonths(typeCode == u"730" ? n - a : g + n - a);
    if (unit == u"M")
        return disbursement.addDays(7LL * (g + n - a));
    if (unit == u"H") {
        if (n <= 0)
            return std::nullopt;
        // Walks through the daily instalments and keeps the last date. A Sunday moves to Monday,
        // and the counter carries that shift on to the later days. Disbursed on a Friday with g =
        // 0 and n = 3, the days are Friday, Saturday and Monday, so the result is three days on.
        int sundays = 0;
        QDate day;
        for (int i = 0; i < n; ++i) {
            day = disbursement.addDays(g + i + sundays);
            if (day.dayOfWeek() == Qt::Sunday) {
                ++sundays;
                day = disbursement.addDays(g + i + sundays);
            }
        }
        return day;
    }
    if (unit == u"T" && typeCode != u"730")
        return disbursement.addMonths(g + n - a);
    return std::nullopt;
}

std::optional<BillingDates> Day25BillingRule(const QDate& disbursement, int n, const BillingDaySettings& s)
{
    // The threshold is a setting but the month comes from the fixed 25th: with a threshold of 20,
    // 22 March still counts from March. On the default settings, 26 January 2024 with n = 12
    // counts from 25 February 2024 and matures on 25 February 2025.
    if (disbursement.day() < s.TGL_MAX_PER25)
        return std::nullopt;
    const QDate month = referenceMonth(disbursement);
    const QDate reference = dayOfMonth(month.year(), month.month(), s.TGL_REPLACE_PER25);
    // The billing day is returned as the setting holds it; only the reference date is fitted to
    // the month's length.
    return BillingDates{s.TGL_REPLACE_PER25, true, reference.addMonths(n)};
}

DisbursementDateOutcome DisbursementDateRule(const QDate& disbursement, int n, const QString& productCode,
                                             const QString& typeCode, const QDate& maturityByUnit,
                                             const BillingDaySettings& s)
{
    DisbursementDateOutcome out;
    // The maturity by unit stands unless a branch below replaces it, and each branch that does so
    // also sets maturityReplaced.
    out.dates.maturity = maturityByUnit;
    const int day = disbursement.day();
    // Matures n calendar months after the disbursement, whatever the period unit, grace periods or
    // interest in advance gave.
    auto onDisbursementDay = [&] {
        out.dates = {day, true, disbursement.addMonths(n)};
        out.maturityReplaced = true;
    };
    // Tested first, so a product listed in both settings bills on the disbursement day.
    if (CodeListed(productCode, s.KODE_PRODUK_NORMAL)) {
        onDisbursementDay();
        return out;
    }
    if (CodeListed(productCode, s.KODE_PRODUK_PER25)) {
        // Unlike Day25BillingRule this has no threshold day: on the default settings, a
        // disbursement on 10 March with n = 6 counts from 25 March and matures on 25 September.
        const QDate month = referenceMonth(disbursement);
        out.dates = {s.TGL_REPLACE_PER25, false,
                     dayOfMonth(month.year(), month.month(), s.TGL_REPLACE_PER25).addMonths(n)};
        out.maturityReplaced = true;
        return out;
    }
    static const QStringList staged{QStringLiteral("730"), QStringLiteral("740"), QStringLiteral("760"),
                                    QStringLiteral("761"), QStringLiteral("762"), QStringLiteral("770"),
                                    QStringLiteral("780")};
    if (staged.contains(typeCode) || productCode == u"53") {
        // Only the billing day is set here, so before the threshold day these loans keep the
        // maturity by unit.
        out.dates.billingDay = day;
        out.dates.billingDayEnabled = true;
        if (const auto rule = Day25BillingRule(disbursement, n, s)) {
            out.dates = *rule;
            out.maturityReplaced = true;
        }
        return out;
    }
    out.askPreviousQuality = true;
    if (s.SETTING_REPLACE_ALL_PER02 && day >= s.TGL_MAX_PER25) {
        int billing = s.TGL_REPLACE_ALL_PER25;
        // Days 26 to 31 map to entries 0 to 5, and the test on 26 keeps the index from going
        // negative. With the default table, 28 January gives entry 2, billing day 4, counted from
        // 4 February.
        if (s.AKTIF_SKEMA_JT && day >= 26)
            billing = s.TGL_REPLACE_PER26_31[day - 26];
        // The count starts in the following month even when the threshold setting lies below 25,
        // which is why referenceMonth is not used.
        const QDate next = QDate(disbursement.year(), disbursement.month(), 1).addMonths(1);
        out.dates = {billing, false, dayOfMonth(next.year(), next.month(), billing).addMonths(n)};
        out.maturityReplaced = true;
        return out;
    }
    onDisbursementDay();
    return out;
}

QString DisbursementDateWarning(const QDate& disbursement, const QDate& businessDate, const QDate& agreementDate,
                                int limitDays, const QString& integrationCode)
{
    if (integrationCode == u"18")
        return QString();
    // Positive when the disbursement lies after the business date. The limit itself still passes:
    // with a limit of 3, three days either way are accepted and four are refused.
    const qint64 ahead = businessDate.daysTo(disbursement);
    if (ahead > limitDays)
        return QStringLiteral("Tanggal Cair Melewati Batas Tanggal System...!!!");
    if (-ahead > limitDays)
        return QStringLiteral("Tanggal Cair Kurang Dari Batas Tanggal System...!!!");
    if (agreementDate > disbursement)
        return QStringLiteral("Tanggal Cair Melewati Batas Tanggal Pengikatan...!!!");
    return QString();
}

int AgeInYears(const QDate& birth, const QDate& at)
{
    // Without a valid birth date the count starts at the end of 1899, giving an age of 100 or more
    // for present-day dates; LifeInsuranceAgeFits then refuses any positive term.
    const QDate from = birth.isValid() ? birth : QDate(1899, 12, 30);
    return static_cast<int>(std::floor(static_cast<double>(from.daysTo(at)) / 365.25));
}

ConversionDisplay ConvertedRate(const ConversionInput& in)
{
    ConversionDisplay out;
    if (isBlankText(in.instalmentsText) || isBlankText(in.rateText))
        return out;
    out.labelsChanged = true;
    // Type "200" is treated as an annuity even when the flat convention is chosen.
    const bool annuity = !in.flat || in.typeCode == u"200";
    if (!annuity) {
        out.convertedShown = false;
        out.label17 = QStringLiteral("/Tahun ");
    } else {
        out.convertedShown = true;
        out.label129 = QStringLiteral("/Tahun (Flat)");
        out.label17 = QStringLiteral("/Tahun (Anuitas)");
    }
    // Tested after the captions are set, so a loan that is not monthly still gets its labels but
    // no converted value.
    if (in.unit != u"B")
        return out;
    const int n = static_cast<int>(std::floor(in.instalments));
    if (n < 1)
        return out;
    const double r = in.ratePercent;
    try {
        if (annuity) {
            // The payment is worked out on a loan of 100, so the loan amount plays no part. 12 %
            // over 12 months in arrears pays about 8.885 a month, 106.62 in total, which makes a
            // flat rate of about 6.62 % a year.
            const double p = PMT(r / 100.0 / 12.0, n, -100.0, 0.0, in.inAdvance);
            out.converted = (p * n - 100.0) / 100.0 / (n / 12.0) * 100.0;
        } else {
            const double P = in.loan.toDouble();
            // Interest for the whole term is added to the principal and split evenly: 1,200,000 at
            // 12 % over 12 months gives 1,344,000 / 12 = 112,000. Rounding to whole units comes
            // before RATE, so the result belongs to the rounded instalment.
            const double flat = (P * (r / 12.0 * in.instalments / 100.0) + P) / in.instalments;
            const double a = Amount::fromDouble(flat, RoundMode::HalfEven).roundToDecimals(0, RoundMode::HalfEven).toDouble();
            // A zero instalment, as from a loan of 0, yields no rate to search for.
            if (a != 0) {
                if (const auto rate = RATE(n, a, -P, 0.0, in.inAdvance))
                    out.converted = *rate * 12.0 * 100.0;
            }
        }
    } catch (const std::invalid_argument&) {
        // A rate of -100 % or below has no conversion: the field keeps its value.
    }
    return out;
}

std::optional<ResetRefusal> CheckResetTerms(const ResetTerms& t, bool zeroRateAccepted)
{
    auto refuse = [](const char* text) { return ResetRefusal{QString::fromLatin1(text), false}; };
    const QString& type = t.typeCode;
    if (isBlankText(t.no_rekening))
        return refuse("Norekening belum di definisikan !");
    if (t.instalments == 0)
        return refuse("Jumlah Masa Angsuran masih 0 !");
    if (isBlankText(t.unit))
        return refuse("Satuan Waktu Angsuran belum di definisikan !");
    if (isBlankText(type))
        return refuse("Type Kredit belum di definisikan !");
    if (t.loan.isZero())
        return refuse("Jumlah Pinjaman masih 0 !");
    // The one refusal that can be answered. After a Yes the caller runs the whole check again with
    // zeroRateAccepted set, so the earlier tests are repeated. Type "400" is exempt because it is
    // judged by its margin next.
    if (!zeroRateAccepted && t.rate == 0 && type != u"400")
        return ResetRefusal{QStringLiteral("Jumlah Suku Bunga masih 0 !, Lanjutkan ?"), true};
    if (t.margin.isZero() && type == u"400")
        return refuse("Jumlah MarkUp/Margin Bunga masih 0 !");
    if (t.rate2 == 0 && (type == u"730" || type == u"740" || type == u"780"))
        return refuse("Jumlah Suku Bunga 2 masih 0 !");
    if (t.share1.isZero() && (type == u"740" || type == u"780"))
        return refuse("Jumlah Persen Pokok masih 0 !");
    if (t.gracePeriods == 0 && type == u"730")
        return refuse("Jumlah Grace Periode masih 0 !");
    return std::nullopt;
}

bool ScheduleRowCountFits(int rows, int instalments, const QString& productCode, int disbursementDay,
                          int TGL_MAX_PER25, const QString& KRE_SKIP_CEK_PRODUK_KREDIT,
                          const QString& KRE_PRODUK_KREDIT_LANTO)
{
    if (productCode.trimmed() == KRE_PRODUK_KREDIT_LANTO)
        return true;
    // With a threshold of 25, 12 instalments disbursed on the 26th need 13 rows, or 12 if the
    // product is listed as skipped.
    const bool extraRow = disbursementDay >= TGL_MAX_PER25 && !CodeListed(productCode, KRE_SKIP_CEK_PRODUK_KREDIT);
    return rows == instalments + (extraRow ? 1 : 0);
}

bool TopUpAmountFits(Amount loan, Amount previousBalance) { return loan > previousBalance; }

// The limit is inclusive: age 40 with a term of 25 fits, age 41 does not.
bool LifeInsuranceAgeFits(int age, int termYears) { return termYears <= 0 || age + termYears <= 65; }

QString CollateralKindRefusal(const QString& kind, const QString& binding, bool listEmpty)
{
    // For kind "8" the list is tested before the binding, so with both wrong the message is about
    // the list. Kinds "9" and "2" pass with or without a list.
    if (kind == u"8" && !listEmpty)
        return QStringLiteral("Maaf, jenis agunan tidak sesuai dengan data agunan...!");
    if (kind != u"8" && kind != u"9" && kind != u"2" && listEmpty)
        return QStringLiteral("Maaf, Data agunan masih kosong...!");
    if (kind == u"8" && binding != u"z")
        return QStringLiteral("Maaf, jenis agunan tidak sesuai dengan ikatan agunan...!");
    return QString();
}

}  // namespace loan::rules
