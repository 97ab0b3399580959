/*
 * Computes one account's monthly interest, tax and administration fee from its movements.
 * HistoryOf reduces the movements to an opening balance and a sorted list for the period, which
 * the balance walks rely on. InterestBeforeTax picks the formula by the account's method code, and
 * SettleTaxAndFee then completes the same MonthFigures, so it must run second.
 * ReadInterestSettings checks the day basis before it is used as a divisor. The last functions
 * format the figures as text.
 */
#include "savings/rules/InterestRules.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace savings::rules {

namespace {

// Integer division keeps the hundreds digit: 104 gives 1, 202 gives 2.
int FamilyOf(const Movement& m) { return m.my_kode_trans / 100; }

// The walks of the period: a credit adds, anything else takes away.
double Applied(double balance, const Movement& m) { return FamilyOf(m) == 1 ? balance + m.pokok : balance - m.pokok; }

double Days(const QDate& from, const QDate& to) { return static_cast<double>(from.daysTo(to)); }

}  // namespace

double RoundHalfEven(double x) {
    // Written out rather than left to the floating-point rounding mode, which
    // any library the program loads could have changed.
    const double fl = std::floor(x);
    const double diff = x - fl;
    if (diff > 0.5) return fl + 1;
    if (diff < 0.5) return fl;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4. For -2.5 the floor is
    // -3, fmod gives -1, and the result is -2.
    return std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
}

InterestPeriod MonthPeriodOf(const QDate& date) {
    const QDate first(date.year(), date.month(), 1);
    // Stepping back one day from the next month's first gives the right end for 28 to 31 days.
    return {first, first.addMonths(1).addDays(-1)};
}

double BalanceFromMovements(const std::vector<Movement>& movements, const QDate& date) {
    double sum = 0;
    for (const Movement& m : movements) {
        if (m.tgl_trans > date) continue;
        // Families other than 1 and 2 leave this sum unchanged, whereas Applied subtracts them.
        if (FamilyOf(m) == 1) sum += m.pokok;
        else if (FamilyOf(m) == 2) sum -= m.pokok;
    }
    return sum;
}

AccountHistory HistoryOf(const std::vector<Movement>& movements, const InterestPeriod& p) {
    AccountHistory h;
    // The opening balance takes in all movements up to the day before the period, so none is
    // counted both here and in h.period.
    h.opening = BalanceFromMovements(movements, p.start.addDays(-1));
    for (const Movement& m : movements)
        if (m.tgl_trans >= p.start && m.tgl_trans <= p.end) h.period.push_back(m);
    // The id settles the order within a day, which matters to the lowest balance: +100 then -100
    // dips less than the reverse.
    std::stable_sort(h.period.begin(), h.period.end(), [](const Movement& a, const Movement& b) {
        return a.tgl_trans != b.tgl_trans ? a.tgl_trans < b.tgl_trans : a.tabtrans_id < b.tabtrans_id;
    });
    return h;
}

double BalanceAt(const AccountHistory& h, const QDate& date) {
    double sum = h.opening;
    for (const Movement& m : h.period) {
        // Stopping early is correct only because HistoryOf sorted the list by date.
        if (m.tgl_trans > date) break;
        if (FamilyOf(m) == 1) sum += m.pokok;
        else if (FamilyOf(m) == 2) sum -= m.pokok;
    }
    return sum;
}

double ClosingBalance(const AccountHistory& h) {
    return h.period.empty() ? h.opening : BalanceAt(h, h.period.back().tgl_trans);
}

// Gives a yearly fraction, not a percentage, and it applies to the whole balance: 2500000 earns
// 5%, and anything above it up to 5000000 earns 5.5% on all of it.
double TieredAnnualRate(double b) {
    if (b < 10000) return 0;
    if (b <= 2500000) return 0.05;
    if (b <= 5000000) return 0.055;
    if (b <= 7500000) return 0.06;
    return 0.065;
}

double TieredInterestAmount(double x) {
    if (x <= 0) return 0;
    // Each slice earns its own rate, and the sum is already a month's amount. For 6000000: 4166.67
    // on the first million, 20000 on the next four, 5833.33 on the last, 30000 in all.
    double sum = std::min(x, 1000000.0) * 0.004166666666666667;
    if (x > 1000000) sum += (std::min(x, 5000000.0) - 1000000) * 0.005;
    if (x > 5000000) sum += (std::min(x, 10000000.0) - 5000000) * 0.005833333333333334;
    if (x > 10000000) sum += (x - 10000000) * 0.006666666666666667;
    return sum;
}

double LowestBalanceInPeriod(const AccountHistory& h, const InterestPeriod& p, const QDate& tgl_register) {
    const bool openedInPeriod = tgl_register >= p.start;
    // An account opened in the period starts from its balance after the opening day's movements;
    // otherwise the 0 before the first deposit would be its lowest.
    double b = openedInPeriod ? BalanceAt(h, tgl_register) : h.opening;
    double lowest = b;
    for (const Movement& m : h.period) {
        if (openedInPeriod && m.tgl_trans <= tgl_register) continue;
        b = Applied(b, m);
        lowest = std::min(lowest, b);
    }
    return lowest;
}

double DailyBalanceMeasure(const AccountHistory& h, const InterestPeriod& p, const QDate& tgl_register, BalanceMode mode,
                           int dayBasis) {
    // The average divides by the last day's number, which is the month's length for a period from
    // MonthPeriodOf.
    const double divisor = mode == BalanceMode::AccrualBase ? dayBasis : p.end.day();
    double b = h.opening;
    QDate last = std::max(p.start, tgl_register);
    double sum = 0;
    for (const Movement& m : h.period) {
        // A movement's own day counts at the new balance. In a 30-day month, 300 with a deposit of
        // 300 on the 11th gives 10 days of 300 and 20 of 600, an average of 500.
        sum += Days(last, m.tgl_trans) * b / divisor;
        last = m.tgl_trans;
        b = Applied(b, m);
    }
    // The added day brings the period's last day in, since daysTo leaves one end out.
    sum += (Days(last, p.end) + 1) * b / divisor;
    // The callers' yearly formulas divide by 12; multiplying here cancels that, leaving interest
    // by days over the day basis.
    return mode == BalanceMode::AccrualBase ? sum * 12 : sum;
}

InterestAndTax TieredDailyInterest(const AccountHistory& h, const InterestPeriod& p, const QDate& tgl_register, int dayBasis,
                                   double persen_pph, double taxThreshold) {
    double b = h.opening;
    // Starting one day early counts the period's first day. For an account registered later, the
    // registration day itself earns nothing. Unlike in DailyBalanceMeasure, a movement's day
    // counts at the old balance.
    QDate last = p.start >= tgl_register ? p.start.addDays(-1) : tgl_register;
    double interest = 0;
    for (const Movement& m : h.period) {
        // Each stretch is rounded by itself, so the total can differ from one rounding at the end.
        // 1000000 for 30 days on a basis of 365 gives 4109.59, rounded to 4110.
        interest += RoundHalfEven(TieredAnnualRate(b) * Days(last, m.tgl_trans) * b / dayBasis);
        last = m.tgl_trans;
        b = Applied(b, m);
    }
    interest += RoundHalfEven(TieredAnnualRate(b) * Days(last, p.end) * b / dayBasis);
    // An account that ends the walk at 0 or below gets no interest, even for earlier stretches
    // that earned some.
    if (b <= 0) return {};
    const double tax = b > taxThreshold ? RoundHalfEven(persen_pph / 100 * interest) : 0;
    return {interest, tax};
}

double MonthlyAdminFee(double adm_per_bulan, double balanceAtEnd, double interest, double tax) {
    const double c = balanceAtEnd + interest - tax;
    // The fee is limited to what remains: a fee of 5000 on 3000 plus 100 interest less 20 tax
    // becomes 3080.
    return c >= adm_per_bulan ? adm_per_bulan : c;
}

InterestMethod InterestMethodOf(const QString& code) {
    static const std::pair<const char*, InterestMethod> methods[] = {
        {"HBB", InterestMethod::HBB},     {"STK", InterestMethod::STK},     {"SRR", InterestMethod::SRR},
        {"SSBTK", InterestMethod::SSBTK}, {"SSBHR", InterestMethod::SSBHR}, {"SBBTK", InterestMethod::SBBTK},
        {"SBBHR", InterestMethod::SBBHR},
    };
    for (const auto& [name, method] : methods)
        if (code.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return method;
    return InterestMethod::Fallback;
}

SettingsReading ReadInterestSettings(const QString& hariHitungBunga, const QString& saldoKenaPph) {
    // Every account's interest is divided by the day basis: a zero, a
    // fraction or a word would give infinite or silently wrong figures to
    // the whole branch, so the run does not start.
    bool ok = false;
    const int basis = hariHitungBunga.trimmed().toInt(&ok);
    if (!ok || basis <= 0)
        return {std::nullopt, QStringLiteral("Setting TAB_HARI_HITUNG_BUNGA \"%1\" bukan bilangan bulat positif. "
                                             "Proses tidak dapat dilanjutkan !")
                                  .arg(hariHitungBunga)};
    const double threshold = saldoKenaPph.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(threshold))
        return {std::nullopt, QStringLiteral("Setting TAB_SALDO_KENA_PPH \"%1\" bukan angka. "
                                             "Proses tidak dapat dilanjutkan !")
                                  .arg(saldoKenaPph)};
    return {InterestSettings{basis, threshold}, QString()};
}

MonthFigures InterestBeforeTax(const InterestAccount& a, const AccountHistory& h, const InterestPeriod& p,
                               const InterestSettings& s) {
    MonthFigures f;
    const auto lowest = [&] { return LowestBalanceInPeriod(h, p, a.tgl_register); };
    const auto daily = [&](BalanceMode mode) { return DailyBalanceMeasure(h, p, a.tgl_register, mode, s.dayBasis); };
    bool minimumCheck = true;
    switch (InterestMethodOf(a.methode_hitung_bunga)) {
    case InterestMethod::HBB: {
        const InterestAndTax it = TieredDailyInterest(h, p, a.tgl_register, s.dayBasis, a.persen_pph, s.hbbTaxThreshold);
        f.bunga = it.interest;
        f.pajak = it.tax;
        return f;
    }
    case InterestMethod::STK:
        f.saldo_efektif = lowest();
        f.suku_bunga = a.suku_bunga;
        f.bunga = RoundHalfEven(f.saldo_efektif * f.suku_bunga / 100 / 12);
        break;
    case InterestMethod::SRR:
        f.saldo_efektif = daily(BalanceMode::Average);
        f.suku_bunga = a.suku_bunga;
        f.bunga = RoundHalfEven(daily(BalanceMode::AccrualBase) * f.suku_bunga / 100 / 12);
        break;
    case InterestMethod::SSBTK:
        f.saldo_efektif = lowest();
        f.bunga = RoundHalfEven(TieredInterestAmount(f.saldo_efektif));
        minimumCheck = false;
        break;
    case InterestMethod::SSBHR:
        f.saldo_efektif = daily(BalanceMode::AccrualBase);
        f.bunga = RoundHalfEven(TieredInterestAmount(f.saldo_efektif));
        minimumCheck = false;
        break;
    case InterestMethod::SBBTK:
        f.saldo_efektif = lowest();
        f.suku_bunga = TieredAnnualRate(f.saldo_efektif);
        f.bunga = RoundHalfEven(f.saldo_efektif * f.suku_bunga / 12);
        break;
    case InterestMethod::SBBHR:
        f.saldo_efektif = daily(BalanceMode::AccrualBase);
        f.suku_bunga = TieredAnnualRate(f.saldo_efektif);
        f.bunga = RoundHalfEven(f.saldo_efektif * f.suku_bunga / 12);
        break;
    case InterestMethod::Fallback:
        f.saldo_efektif = daily(BalanceMode::AccrualBase);
        f.suku_bunga = a.suku_bunga;
        f.bunga = f.saldo_efektif * f.suku_bunga / 100 / 12;
        break;
    }
    if (minimumCheck && f.saldo_efektif < a.saldo_min_bunga) f.bunga = 0;
    return f;
}

void SettleTaxAndFee(MonthFigures& f, const InterestAccount& a, double customerTotal, double balanceAtEnd) {
    if (InterestMethodOf(a.methode_hitung_bunga) != InterestMethod::HBB)
        f.pajak = customerTotal >= a.min_kena_pajak ? RoundHalfEven(a.persen_pph / 100 * f.bunga) : 0;
    f.adm = MonthlyAdminFee(a.adm_per_bulan, balanceAtEnd, f.bunga, f.pajak);
}

MonthFigures ComputeMonthFigures(const InterestAccount& a, const AccountHistory& h, const InterestPeriod& p,
                                 const InterestSettings& s, double customerTotal) {
    MonthFigures f = InterestBeforeTax(a, h, p, s);
    SettleTaxAndFee(f, a, customerTotal, BalanceAt(h, p.end));
    return f;
}

QString FigureText(double value) {
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    // 15 significant digits in fixed notation, then the trailing zeros go.
    const int integerDigits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    const int decimals = std::clamp(15 - integerDigits, 0, 30);
    QString text = QLocale::c().toString(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    if (text == QLatin1String("-0")) return QStringLiteral("0");
    return text;
}

QString PreviewText(const MonthFigures& f) {
    return QStringList{FigureText(f.saldo_efektif), FigureText(f.suku_bunga), FigureText(f.bunga), FigureText(f.pajak),
                       FigureText(f.adm)}
        .join(QLatin1Char(';'));
}

QString PreviewMessage(const MonthFigures& f) {
    return QStringLiteral("saldo_efektif_bln_ini=%1\r\n, suku_bunga_efektif_bln_ini=%2\r\n, bunga_bln_ini=%3\r\n"
                          ", pajak_bln_ini=%4\r\n, adm_bln_ini=%5")
        .arg(FigureText(f.saldo_efektif), FigureText(f.suku_bunga), FigureText(f.bunga), FigureText(f.pajak),
             FigureText(f.adm));
}

}  // namespace savings::rules
