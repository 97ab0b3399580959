#include "loan/rules/CkpnSchedule.h"

#include "loan/rules/Financial.h"
#include "loan/rules/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace loan::rules {

namespace {

enum Component { Provisi, Adm, Biaya };

// A source row and its place (from 1) among all the loan's rows in order.
struct SourceRow {
    BilledInstalment row;
    int place = 0;
};
constexpr int kComponents = 3;

bool principalAtMaturity(const QString& type) { return type == QLatin1String("300") || type == QLatin1String("500"); }

// The compositions go into DECIMAL(10,2) columns (komposisi_* of the schedule,
// the billed rows and the work table).
const Amount kMaxComposition = Amount::fromUnits(9'999'999'999 * (Amount::kScale / 100));
const char* const kComponentNames[] = {"provisi", "administrasi", "biaya transaksi"};

struct Engine {
    const CkpnInput& in;
    int n = 0;
    std::array<Amount, kComponents> totals;
    std::array<Fraction, kComponents> shares;        // total / n, 0 for a total not above 0
    Fraction netShare;
    std::array<Fraction, kComponents> compositions;  // percent of the net share
    QDate openingDate;
    std::vector<Amount> flows;                       // slots 0 .. n
    std::vector<JadwalCkpnRow> rows;
    std::map<int, size_t> rowOfPeriod;               // period k >= 1 -> index in rows
    std::map<int, int> instalmentOfPeriod;           // period k >= 1 -> the source row's angsuran_ke
    double rate = 0.0;

    explicit Engine(const CkpnInput& input) : in(input), n(input.term)
    {
        if (n < 1)
            throw RuleError(QStringLiteral("Jangka waktu pinjaman masih 0 !"));
        totals = {in.provision, in.adminFee, in.transactionCost};
        for (int c = 0; c < kComponents; ++c)
            shares[c] = totals[c] > Amount() ? Fraction(totals[c]) / n : Fraction();
        netShare = shares[Provisi] + shares[Adm] - shares[Biaya];
        for (int c = 0; c < kComponents; ++c)
            if (netShare.sign() != 0 && shares[c].sign() != 0)
                compositions[c] = (shares[c] * 100).over(netShare);
        // With provision and administration fee close to the cost the net
        // share is a few rupiah and a composition runs into millions of
        // percent: refused rather than written over its column.
        const Amount roundsOver = kMaxComposition + Amount::fromUnits(Amount::kScale / 200);  // + 0.005
        for (int c = 0; c < kComponents; ++c)
            if ((compositions[c] - roundsOver).sign() >= 0 || (compositions[c] + roundsOver).sign() <= 0)
                throw RuleError(QStringLiteral("Komposisi amortisasi EIR tidak dapat dihitung: provisi %1 dan administrasi %2 "
                                               "hampir sama dengan biaya transaksi %3 (komposisi %4 melebihi %5%)")
                                    .arg(in.provision.toDisplay(), in.adminFee.toDisplay(), in.transactionCost.toDisplay(),
                                         QLatin1String(kComponentNames[c]), kMaxComposition.toDisplay()));
        const QDate d = in.disbursementDate;
        openingDate = QDate(d.year(), d.month(), in.billingDay);
        if (!openingDate.isValid())
            openingDate = d;
        flows.assign(n + 1, Amount());
    }

    Amount storedShare(int c) const { return Stored(shares[c]); }

    // Period index of a source row from its place among all the loan's rows
    // (1 for the first): the place itself when the loan repays at maturity or
    // the source has exactly n rows, else one less (a source with a
    // broken-first-period row counts from 0). The place, not the row's own
    // number: the staged types with a broken first period number their n
    // rows from 2, and their first row is period 1 all the same.
    int periodOf(int place, int sourceCount) const
    {
        if (principalAtMaturity(in.loanTypeCode) || sourceCount == n)
            return place;
        return place - 1;
    }

    void firstPass(const std::vector<SourceRow>& source, int sourceCount)
    {
        JadwalCkpnRow opening;
        opening.no_trans = 1;
        opening.angke = 0;
        opening.tgl_trans = openingDate;
        opening.estimasi_arus_kas = -in.netDisbursed;
        opening.baki_debet_seharusnya = in.principal;
        opening.saldo_akhir_arus_kas = in.netDisbursed;
        opening.saldo_provisi = opening.saldo_eir_provisi = totals[Provisi];
        opening.saldo_adm = opening.saldo_eir_adm = totals[Adm];
        opening.saldo_biaya = opening.saldo_eir_biaya = totals[Biaya];
        rows.push_back(opening);
        flows[0] = -in.netDisbursed;

        Amount outstanding = in.principal;
        std::array<Amount, kComponents> remaining = totals;
        std::array<Amount, kComponents> storedSum{};
        for (const auto& [b, place] : source) {
            const int k = periodOf(place, sourceCount);
            if (k < 0 || k > n)
                throw RuleError(QStringLiteral("Angsuran ke-%1 di luar jangka waktu %2 angsuran").arg(b.angsuran_ke).arg(n));
            const Amount flow = b.pokok + b.bunga;
            outstanding -= b.pokok;
            JadwalCkpnRow r;
            r.no_trans = k + 1;
            r.angke = k;
            r.tgl_trans = b.tgl_trans;
            r.estimasi_arus_kas = flow;
            r.pokok = b.pokok;
            r.bunga = b.bunga;
            r.baki_debet_seharusnya = outstanding;
            if (k == 0) {
                // The broken first period falls before period 1: what it brings
                // in is netted with the amount paid out, so the opening outflow
                // is kept and no fee share is taken from the n periods.
                flows[0] += flow;
                r.saldo_provisi = remaining[Provisi];
                r.saldo_adm = remaining[Adm];
                r.saldo_biaya = remaining[Biaya];
                rows.push_back(r);
                continue;
            }
            std::array<Amount, kComponents> share;
            for (int c = 0; c < kComponents; ++c) {
                share[c] = k == n ? totals[c] - storedSum[c] : storedShare(c);
                storedSum[c] += share[c];
                remaining[c] -= share[c];
            }
            flows[k] = flow;
            r.provisi = share[Provisi];
            r.adm = share[Adm];
            r.biaya = share[Biaya];
            r.saldo_provisi = remaining[Provisi];
            r.saldo_adm = remaining[Adm];
            r.saldo_biaya = remaining[Biaya];
            r.komposisi_provisi = Stored(compositions[Provisi]);
            r.komposisi_adm = Stored(compositions[Adm]);
            r.komposisi_biaya = Stored(compositions[Biaya]);
            rowOfPeriod[k] = rows.size();
            instalmentOfPeriod[k] = b.angsuran_ke;
            rows.push_back(r);
        }
    }

    void solveRate(bool haveSource)
    {
        std::vector<double> f;
        f.reserve(flows.size());
        for (Amount a : flows)
            f.push_back(a.toDouble());
        const IrrResult irr = InternalRateOfReturn(f);
        switch (irr.status) {
        case IrrResult::Converged:
            rate = irr.rate;
            return;
        case IrrResult::NoInflowOrOutflow:
            // Without source rows there is nothing to amortise; the rate of
            // -100 % is only reported. With rows it would write nonsense.
            if (haveSource)
                throw RuleError(QStringLiteral("InternalRateOfReturn: arus kas tanpa penerimaan atau tanpa pengeluaran"));
            rate = irr.rate;
            return;
        case IrrResult::AllZero:
        case IrrResult::NoConvergence:
            break;
        }
        throw RuleError(QStringLiteral("InternalRateOfReturn"));
    }

    std::vector<CkpnWriteBack> secondPass()
    {
        std::vector<CkpnWriteBack> back;
        const bool straight = in.rateType == 1 || principalAtMaturity(in.loanTypeCode);
        const bool noNet = netShare.sign() == 0;
        Amount totalInterest;
        if (noNet)
            for (const auto& r : rows)
                totalInterest += r.bunga;
        std::array<Amount, kComponents> remaining = totals;
        std::array<Amount, kComponents> amortisedSum{};
        Amount carrying = -flows[0];
        for (int j = 1; j <= n; ++j) {
            std::array<Fraction, kComponents> comp = compositions;
            if (noNet)
                comp = {};
            const auto found = rowOfPeriod.find(j);
            JadwalCkpnRow* row = found == rowOfPeriod.end() ? nullptr : &rows[found->second];
            const Amount interest = row ? row->bunga : Amount();
            const Amount opening = carrying;
            const Amount effective = straight ? interest
                                              : FromDouble(opening.toDouble() * rate, kStoredDecimals, RoundMode::HalfUp);
            carrying = opening + effective - flows[j];
            std::array<Amount, kComponents> amount;
            for (int c = 0; c < kComponents; ++c) {
                Amount a;
                if (straight || interest.isZero() || (comp[c].sign() == 0 && totals[c] > Amount() && totalInterest.isZero())) {
                    a = storedShare(c);
                } else if (comp[c].sign() != 0) {
                    a = Stored(Fraction(effective - interest).times(comp[c]) / 100);
                } else if (totals[c] > Amount()) {
                    // Net share 0: each total follows the period's part of all interest.
                    comp[c] = Fraction(interest).over(Fraction(totalInterest));
                    a = Stored(Fraction(totals[c]).times(comp[c]));
                }
                if (j == n)
                    a = totals[c] - amortisedSum[c];
                if (a < Amount())
                    a = storedShare(c);
                if (a > remaining[c])
                    a = remaining[c];
                remaining[c] -= a;
                amortisedSum[c] += a;
                amount[c] = a;
            }
            if (!row)
                continue;
            row->saldo_awal_arus_kas = opening;
            row->bunga_efektif = effective;
            row->amortisasi_eir = effective - row->bunga;
            row->saldo_akhir_arus_kas = carrying;
            row->eir_provisi = amount[Provisi];
            row->eir_adm = amount[Adm];
            row->eir_biaya = amount[Biaya];
            row->saldo_eir_provisi = remaining[Provisi];
            row->saldo_eir_adm = remaining[Adm];
            row->saldo_eir_biaya = remaining[Biaya];
            row->selisih_provisi = row->provisi - amount[Provisi];
            row->selisih_adm = row->adm - amount[Adm];
            row->selisih_biaya = row->biaya - amount[Biaya];

            CkpnWriteBack w;
            w.angsuran_ke = instalmentOfPeriod[j];
            w.provisi = row->provisi;
            w.adm = row->adm;
            w.biaya = row->biaya;
            w.bunga_efektif = effective;
            w.amortisasi_eir = effective - interest;
            w.komposisi_provisi = Stored(comp[Provisi]);
            w.komposisi_adm = Stored(comp[Adm]);
            w.komposisi_biaya = Stored(comp[Biaya]);
            w.eir_provisi = amount[Provisi];
            w.eir_adm = amount[Adm];
            w.eir_biaya = amount[Biaya];
            back.push_back(w);
        }
        return back;
    }

    // The expected instalments from B onward discounted at the periodic rate,
    // against the carrying amount after instalment A.
    void impairment(const std::vector<SourceRow>& source, const ImpairmentInput& imp, CkpnSchedule& out)
    {
        const int A = imp.lastPaidInstalment;
        const int B = imp.estimatedInstalment;
        const bool afterMaturity = imp.assessmentDate > imp.maturityDate;
        JadwalCkpnRow opening;
        opening.my_kode_trans = 300;
        opening.no_trans = 1;
        opening.angke = 0;
        opening.tgl_trans = openingDate;
        opening.estimasi_arus_kas = -in.netDisbursed;
        opening.saldo_akhir_arus_kas = in.netDisbursed;
        opening.baki_debet_seharusnya = in.principal;
        out.rows.push_back(opening);

        Amount carrying = in.netDisbursed;
        Amount outstanding = in.principal;
        // A loan that paid nothing is worth, on the books, what was paid out.
        Amount item3 = A == 0 ? RoundToDigit(in.netDisbursed, imp.roundingDigit) : Amount();
        Amount item4;
        // The last instalment is the loan's last row, whatever its number: a
        // schedule with a broken first period runs to n + 1.
        const int last = source.empty() ? 0 : source.back().row.angsuran_ke;
        for (const auto& [b, place] : source) {
            const int k = b.angsuran_ke;
            const Amount full = imp.flowWithInterest ? b.pokok + b.bunga : b.pokok;
            auto discounted = [&] {
                const double pv = full.toDouble() / std::pow(1.0 + rate, k - A - 1);
                return Stored(FromDouble(RoundToDigit(pv, imp.roundingDigit), Amount::kDecimals, RoundMode::HalfEven));
            };
            Amount expected, presentValue;
            if (k <= A) {
                expected = full;
            } else if (k >= B && B > A && !afterMaturity) {
                expected = full;
                presentValue = discounted();
            }
            // The last instalment still to come always counts unless B lies
            // before A or the loan is past maturity; a paid one is not counted
            // again.
            if (k == last && k > A) {
                if (B < A || afterMaturity) {
                    expected = presentValue = Amount();
                } else {
                    expected = full;
                    presentValue = discounted();
                }
            }
            outstanding -= b.pokok;
            const Amount before = carrying;
            const Amount effective = FromDouble(before.toDouble() * rate, kStoredDecimals, RoundMode::HalfUp);
            carrying = before + effective - (b.pokok + b.bunga);
            if (k == A)
                item3 = RoundToDigit(carrying, imp.roundingDigit);
            item4 += presentValue;

            JadwalCkpnRow r;
            r.my_kode_trans = 300;
            r.no_trans = k + 1;
            r.angke = k;
            r.tgl_trans = b.tgl_trans;
            r.estimasi_arus_kas = expected;
            r.nilai_kini_arus_kas = presentValue;
            r.saldo_awal_arus_kas = before;
            r.bunga_efektif = effective;
            r.pokok = b.pokok;
            r.bunga = b.bunga;
            r.saldo_akhir_arus_kas = carrying;
            r.baki_debet_seharusnya = outstanding;
            out.rows.push_back(r);
        }
        out.carryingAmount = item3;
        out.presentValue = item4;
    }
};

std::vector<BilledInstalment> ordered(std::vector<BilledInstalment> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BilledInstalment& a, const BilledInstalment& b) { return a.angsuran_ke < b.angsuran_ke; });
    return rows;
}

CkpnSchedule failure(const QString& text)
{
    CkpnSchedule out;
    out.error = text;
    return out;
}

CkpnSchedule run(const CkpnInput& in, const std::vector<BilledInstalment>& all, bool onlyWithPrincipal,
                 const QDate& assessmentDate, const std::optional<ImpairmentInput>& impairment)
{
    try {
        const std::vector<BilledInstalment> sorted = ordered(all);
        std::vector<SourceRow> source;
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (i > 0 && sorted[i].angsuran_ke == sorted[i - 1].angsuran_ke)
                throw RuleError(QStringLiteral("Angsuran ke-%1 tercatat lebih dari sekali").arg(sorted[i].angsuran_ke));
            if (!onlyWithPrincipal || principalAtMaturity(in.loanTypeCode) || sorted[i].pokok > Amount())
                source.push_back({sorted[i], static_cast<int>(i) + 1});
        }
        Engine e(in);
        e.firstPass(source, static_cast<int>(sorted.size()));
        e.solveRate(!source.empty());
        CkpnSchedule out;
        out.writeBack = e.secondPass();
        out.periodicRate = e.rate;
        out.rows = std::move(e.rows);
        if (impairment)
            e.impairment(source, *impairment, out);
        for (const auto& r : out.rows) {
            if (r.my_kode_trans != 200 || !assessmentDate.isValid() || r.tgl_trans > assessmentDate)
                continue;
            out.sumProvisi += r.provisi;
            out.sumAdm += r.adm;
            out.sumBiaya += r.biaya;
            out.sumEirProvisi += r.eir_provisi;
            out.sumEirAdm += r.eir_adm;
            out.sumEirBiaya += r.eir_biaya;
        }
        return out;
    } catch (const RuleError& e) {
        return failure(e.text());
    } catch (const std::exception& e) {
        return failure(QStringLiteral("Jadwal arus kas EIR tidak dapat dihitung: %1").arg(QString::fromUtf8(e.what())));
    }
}

}  // namespace

CkpnSchedule BuildCkpnScheduleFromPlan(const CkpnInput& in, const std::vector<BilledInstalment>& plan)
{
    return run(in, plan, false, QDate(), std::nullopt);
}

CkpnSchedule BuildCkpnSchedule(const CkpnInput& in, const std::vector<BilledInstalment>& billed,
                               const QDate& assessmentDate, const std::optional<ImpairmentInput>& impairment)
{
    return run(in, billed, true, assessmentDate, impairment);
}

}  // namespace loan::rules
