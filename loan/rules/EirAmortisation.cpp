#include "loan/rules/EirAmortisation.h"

#include "loan/rules/Rounding.h"

#include <algorithm>
#include <cmath>

namespace loan::rules {

namespace {

constexpr int kMaxBisections = 100;
constexpr double kTolerance = 0.1;  // currency units
constexpr double kLowerPercent = 0.0;
constexpr double kUpperPercent = 100.0;

struct Period {
    Amount principal;
    Amount bunga;
};

// What each billed row repays: its principal, except that a type 500 loan
// repays the whole principal with its last row.
std::vector<Period> periods(const EirInput& in, const std::vector<BilledInstalment>& billed)
{
    std::vector<Period> out;
    out.reserve(billed.size());
    for (size_t i = 0; i < billed.size(); ++i) {
        const bool last = i + 1 == billed.size();
        out.push_back({last && in.loanTypeCode == QLatin1String("500") ? in.principal : billed[i].pokok,
                       billed[i].bunga});
    }
    return out;
}

// The carrying amount left after every row at a trial yield (percent a year,
// 30/360): zero at the effective yield.
double residual(double ratePercent, double opening, const std::vector<Period>& ps)
{
    double carrying = opening;
    for (const Period& p : ps)
        carrying = carrying - p.principal.toDouble() - p.bunga.toDouble() + ratePercent / 100 * carrying * 30 / 360;
    return carrying;
}

// The proportional part of an amortised total that falls to one component.
Amount share(Amount component, Amount total, Amount net) { return Stored(Fraction(total).times(component).over(net)); }

// The split by the unamortised net gives each row the same part of cost and
// of fee as of the net, so a row that amortises more than the whole net would
// amortise more than the whole cost or fee. With fees close to the cost the
// net is a few rupiah, every row's margins outweigh it, and the split runs
// into amounts far beyond cost and fee (an unamortised cost of -915,009 on a
// cost of 100,001 after the first row): such a table is refused, not stored.
void requireWithinAmount(const char* what, Amount amortised, Amount amount, int angke, const EirInput& in)
{
    if (amortised.abs() <= amount.abs())
        return;
    throw RuleError(QStringLiteral("Amortisasi EIR tidak dapat dibagi: provisi dan administrasi %1 hampir sama dengan "
                                   "biaya transaksi %2 (angsuran ke-%3 akan mengamortisasi %4 %5, melebihi seluruhnya %6)")
                        .arg(in.fees.toDisplay(), in.transactionCost.toDisplay())
                        .arg(angke)
                        .arg(QLatin1String(what), amortised.toDisplay(), amount.toDisplay()));
}

}  // namespace

int HariBunga(const QDate& dueDate) { return static_cast<int>(dueDate.addMonths(-1).daysTo(dueDate)); }

EirSchedule BuildEirSchedule(const EirInput& in, const std::vector<BilledInstalment>& billed)
{
    EirSchedule out;
    try {
        const Amount opening = in.principal + in.transactionCost - in.fees;
        JadwalEirRow first;
        first.tgl_trans = in.disbursementDate;
        first.ospokok = in.principal;
        first.unamor_total = in.fees - in.transactionCost;
        first.carry_amount = opening;
        first.unamor_cost = in.transactionCost;
        first.unamor_fee = in.fees;
        out.rows.push_back(first);
        if (billed.empty())
            return out;
        if (in.term < 1)
            throw RuleError(QStringLiteral("Jangka waktu pinjaman masih 0 !"));

        const std::vector<Period> ps = periods(in, billed);
        bool found = false;
        double lower = kLowerPercent, upper = kUpperPercent, rate = 0.0;
        for (int i = 0; i < kMaxBisections && !found; ++i) {
            rate = (lower + upper) / 2;
            const double r = residual(rate, opening.toDouble(), ps);
            if (std::fabs(r) < kTolerance)
                found = true;
            else if (r < 0)
                lower = rate;
            else
                upper = rate;
        }
        if (!found) {
            // Say why: a rate of 0 here would amortise nothing until the last
            // row, which would then take the whole fee.
            if (residual(kLowerPercent, opening.toDouble(), ps) > 0)
                throw RuleError(QStringLiteral("Suku bunga efektif di bawah 0% setahun: angsuran tidak menutup "
                                               "nilai tercatat awal %1").arg(opening.toDisplay()));
            if (residual(kUpperPercent, opening.toDouble(), ps) < 0)
                throw RuleError(QStringLiteral("Suku bunga efektif di atas 100% setahun"));
            throw RuleError(QStringLiteral("Suku bunga efektif tidak konvergen dalam %1 langkah").arg(kMaxBisections));
        }
        out.yieldRate = rate;

        Amount balance = in.principal;
        Amount carrying = opening;
        Amount unNet = in.fees - in.transactionCost;
        Amount unCost = in.transactionCost;
        Amount unFee = in.fees;
        const bool type500 = in.loanTypeCode == QLatin1String("500");
        // Equal fees and cost leave no net to split by: every row's share of
        // cost and fee would be a rounding difference divided by zero.
        if (!type500 && in.fees > Amount() && in.fees == in.transactionCost && billed.size() > 1)
            throw RuleError(QStringLiteral("Amortisasi EIR tidak dapat dibagi: provisi dan administrasi %1 sama dengan "
                                           "biaya transaksi (tidak ada selisih untuk dibagi)")
                                .arg(in.fees.toDisplay()));
        int cycle = 0;
        for (size_t i = 0; i < billed.size(); ++i) {
            const bool last = i + 1 == billed.size();
            const BilledInstalment& b = billed[i];
            const Period& p = ps[i];
            JadwalEirRow row;
            row.tgl_trans = b.tgl_trans;
            row.angke = b.angsuran_ke;
            row.rest_angke = ++cycle;
            if (cycle == 12)
                cycle = 0;
            row.hari_bunga = HariBunga(b.tgl_trans);
            row.pokok = Stored(p.principal);
            row.bunga = Stored(b.bunga);

            row.margin_arus_kas = Stored(Fraction(balance).times(in.contractRate) / 1200);
            balance = balance - row.pokok - row.bunga + row.margin_arus_kas;
            if (last && !balance.isZero()) {
                row.margin_arus_kas += balance;
                balance = Amount();
            }
            row.eyr = row.margin_arus_kas - row.bunga;

            row.margin_eyr = FromDouble(rate / 1200 * carrying.toDouble(), kStoredDecimals, RoundMode::HalfUp);
            carrying = carrying - row.pokok - row.bunga + row.margin_eyr;
            if (last && !carrying.isZero()) {
                row.margin_eyr += carrying;
                carrying = Amount();
            }

            // The net fee amortised is the effective interest beyond the
            // contractual one; it carries its sign, so that a net cost (cost
            // above fees, a yield below the contract rate) is amortised down
            // to zero as well.
            row.amor_total = row.margin_eyr - row.margin_arus_kas;
            const bool costShared = unCost > Amount() && !type500;
            const bool feeShared = unFee > Amount() && !type500;
            if (costShared)
                row.amor_cost = unNet.isZero() ? Amount() : share(unCost, row.amor_total, unNet);
            else
                row.amor_cost = Stored(Fraction(in.transactionCost) / in.term);
            if (costShared && feeShared && !unNet.isZero())
                row.amor_fee = row.amor_total + row.amor_cost;  // the same split, exact to the cent
            else if (feeShared)
                row.amor_fee = unNet.isZero() ? Amount() : share(unFee, row.amor_total, unNet);
            else
                row.amor_fee = Stored(Fraction(in.fees) / in.term);

            if (costShared && !last)
                requireWithinAmount("biaya transaksi", row.amor_cost, in.transactionCost, row.angke, in);
            if (feeShared && !last)
                requireWithinAmount("provisi dan administrasi", row.amor_fee, in.fees, row.angke, in);
            unNet -= row.amor_total;
            unCost -= row.amor_cost;
            unFee -= row.amor_fee;
            if (last) {
                row.amor_total += unNet;
                row.amor_cost += unCost;
                row.amor_fee += unFee;
                unNet = unCost = unFee = Amount();
            }
            row.ospokok = balance;
            row.carry_amount = carrying;
            row.unamor_total = unNet;
            row.unamor_cost = unCost;
            row.unamor_fee = unFee;
            out.rows.push_back(row);
        }

        // On the as-of date: the row of the as-of month, less the part of the
        // next month's amortisation that has run since it.
        const JadwalEirRow* a = nullptr;
        const JadwalEirRow* b = nullptr;
        const QDate nextMonth = in.asOfDate.addMonths(1);
        for (const auto& r : out.rows) {
            if (r.tgl_trans.year() == in.asOfDate.year() && r.tgl_trans.month() == in.asOfDate.month())
                a = &r;
            if (!b && r.tgl_trans.year() == nextMonth.year() && r.tgl_trans.month() == nextMonth.month())
                b = &r;
        }
        if (a && b && b->hari_bunga > 0) {
            const qint64 days = a->tgl_trans.daysTo(in.asOfDate) + 1;
            out.unamortisedCost = Stored(Fraction(a->unamor_cost) - Fraction(b->amor_cost) * days / b->hari_bunga);
            out.unamortisedFee = Stored(Fraction(a->unamor_fee) - Fraction(b->amor_fee) * days / b->hari_bunga);
        }
    } catch (const RuleError& e) {
        out = EirSchedule();
        out.error = e.text();
    } catch (const std::exception& e) {
        out = EirSchedule();
        out.error = QStringLiteral("Tabel amortisasi EIR tidak dapat dihitung: %1").arg(QString::fromUtf8(e.what()));
    }
    return out;
}

}  // namespace loan::rules
