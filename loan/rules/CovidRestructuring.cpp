/*
 * Works out the schedule of a running loan when R instalments move to a relief rate. ApplyRelief
 * runs the engine it is handed once for the relief rows and, if instalments remain, again on the
 * principal those rows leave unpaid, then rebuilds the outstanding column. A refusal comes back as
 * text in the result, with the billed rows in place.
 */
#include "loan/rules/CovidRestructuring.h"

namespace loan::rules {

int ReliefTermLimit(int term, int m)
{
    if (term < m)
        return 12;
    // For a term of 24, m = 15 gives 9, and m = 10 gives 14, cut to 12. At m = term the result is
    // 0, so CheckReliefTerm refuses whatever is typed.
    return term - m < 13 ? term - m : 12;
}

std::optional<QString> CheckReliefTerm(int R, int limit)
{
    if ((R != 3 && R != 6 && R != 9 && R != 12) || R > limit)
        return kReliefTerms;
    return std::nullopt;
}

void RecomputeOutstanding(std::vector<CovidRow>& rows, Amount plafond)
{
    Amount paid;
    for (CovidRow& r : rows) {
        paid += r.angsuran_pokok;
        r.os_pokok = plafond - paid;
    }
}

std::vector<CovidRow> RowsFromBills(const std::vector<CovidRow>& bills, Amount plafond)
{
    std::vector<CovidRow> rows = bills;
    for (CovidRow& r : rows)
        r.jumlah = r.angsuran_pokok + r.angsuran_bunga;
    RecomputeOutstanding(rows, plafond);
    return rows;
}

namespace {

// One engine run: `count` instalments of `principal` at `rate` from `start`.
ScheduleResult Spread(const ReliefTerms& t, const ScheduleEngine& engine, int count, Amount principal, Amount rate, QDate start)
{
    ScheduleInput in = t.engine;
    in.InstalmentCount = count;
    in.Principal = principal;
    in.AnnualRate = rate;
    in.DisbursementDate = start;
    return engine(in);
}

QDate StartOfRow(const std::vector<CovidRow>& rows, int number, const QDate& fallback)
{
    return number >= 1 && number <= int(rows.size()) ? rows[size_t(number - 1)].tgl_trans : fallback;
}

}  // namespace

ReliefResult ApplyRelief(const std::vector<CovidRow>& bills, const ReliefTerms& t, const ScheduleEngine& engine)
{
    ReliefResult result;
    result.rows = bills;
    const int N = int(bills.size());
    if (t.m < 1 || t.m > N || t.R <= 0) {
        result.error = QStringLiteral("Jadwal Angsuran Masih Kosong !");
        return result;
    }
    // The first run spreads B over what is left of the term, not over R, and only its first R rows
    // are used. With N = 24, m = 10 and R = 6 it asks for 15 instalments, and rows 10 to 15 take
    // the first six.
    const ScheduleResult first = Spread(t, engine, N - t.m + 1, t.B, t.reliefRate, StartOfRow(bills, t.m, t.disbursement));
    if (!first.ok()) {
        result.error = first.error;
        return result;
    }
    Amount reliefPrincipal;
    for (int k = 1; k <= t.R && k <= int(first.rows.size()) && t.m + k - 1 <= N; ++k) {
        CovidRow& row = result.rows[size_t(t.m + k - 2)];
        row.angsuran_pokok = first.rows[size_t(k - 1)].angsuran_pokok;
        row.angsuran_bunga = first.rows[size_t(k - 1)].angsuran_bunga;
        row.jumlah = row.angsuran_pokok + row.angsuran_bunga;
        reliefPrincipal += row.angsuran_pokok;
    }
    // In that example 9 instalments remain, for rows 16 to 24. Zero or less means the relief
    // reaches the last row and no second run is needed.
    const int rest = N - t.m - t.R + 1;
    if (rest > 0) {
        const ScheduleResult second =
            Spread(t, engine, rest, t.B - reliefPrincipal, t.ownRate, StartOfRow(bills, t.m + t.R, t.disbursement));
        if (!second.ok()) {
            // The relief rows are already overwritten here, so the bills are copied back to keep a
            // refusal from returning a half-changed schedule.
            result.rows = bills;
            result.error = second.error;
            return result;
        }
        for (int k = 1; k <= rest && k <= int(second.rows.size()); ++k) {
            CovidRow& row = result.rows[size_t(t.m + t.R + k - 2)];
            row.angsuran_pokok = second.rows[size_t(k - 1)].angsuran_pokok;
            row.angsuran_bunga = second.rows[size_t(k - 1)].angsuran_bunga;
            row.jumlah = row.angsuran_pokok + row.angsuran_bunga;
        }
    }
    RecomputeOutstanding(result.rows, t.plafond);
    return result;
}

}  // namespace loan::rules
