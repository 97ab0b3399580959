/*
 * Works out one loan's loss provision at the report date and again at the comparison date. Small
 * functions pick the rate, the collateral rule and the class movement, and computeProvision chains
 * them: it reads the classes, swaps in the record of a type 300 loan, settles the binding data,
 * takes lent documents into account, reduces the collateral of loss loans and then prices both
 * dates. The counted collateral is one running value that later steps change, so their order
 * matters. A value that cannot be read ends the computation with an error and no result.
 */
#include "loan/rules/ProvisionRules.h"

#include "loan/rules/PtabRecord.h"

namespace loan::rules {

namespace provision_detail {

// Each date is the first day on which its rule holds, so tests use < for the older rule and >= for
// the newer one.
const QDate kFiveClasses(2019, 12, 1);
const QDate kClass2OnePercent(2020, 12, 1);
const QDate kClass2ThreePercent(2021, 12, 1);
const QDate kLentDeduction(2021, 6, 30);
const QDate kLentBinding(2022, 7, 29);
const QDate kRescheduleRule(2015, 3, 31);

// The parsed value is dereferenced directly, so the argument must be a literal that reads as a
// decimal number.
Amount percent(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// base * rate / 100, to four decimals, halves away from zero.
Amount ratePart(const Amount& base, const Amount& rate)
{
    // Both operands carry the scale factor, so their product carries it twice; dividing by the
    // scale and 100 leaves plain units again. The product is formed in 128 bits because two scaled
    // amounts can outgrow 64. A base of 1,000,000 at rate 0.5 gives 5,000.
    return Amount::fromUnits(int64_t(roundedDiv(__int128(base.units()) * rate.units(),
                                                __int128(Amount::kScale) * 100, RoundMode::HalfUp)));
}

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Stepping back from the first of the month avoids month-length cases: 2021-03-15 gives
// 2021-02-28.
QDate lastDayOfPreviousMonth(const QDate& d) { return QDate(d.year(), d.month(), 1).addDays(-1); }

// The provision of one date: class 1 never deducts collateral (and a loan
// with collateral type "4" needs none); other classes deduct the counted
// collateral unless the user asked for the provision without it.
Amount provisionOf(int kolek, const Amount& outstanding, Amount& counted, const Amount& rate, const QString& jenisAgunan,
                   bool ignoreCollateral)
{
    if (kolek == 1)
        return jenisAgunan == u"4" ? Amount() : ratePart(outstanding, rate);
    if (ignoreCollateral) {
        // The caller's variable is cleared here, so the call for the comparison date and the
        // counted figure in the result see zero too. A class 1 call returns earlier and leaves it
        // as it was.
        counted = Amount();
        return ratePart(outstanding, rate);
    }
    // Collateral that covers the outstanding amount gives zero, not a negative provision. With
    // 10,000,000 outstanding, 6,000,000 counted and rate 10, the provision is 400,000.
    return outstanding > counted ? ratePart(outstanding - counted, rate) : Amount();
}

}  // namespace provision_detail

using namespace provision_detail;

QDate provisionComparisonDate(const QDate& reportDate, int reportKind)
{
    return reportKind == 1 ? reportDate.addDays(-7) : lastDayOfPreviousMonth(reportDate);
}

bool fourClassScale(const QDate& reportDate) { return reportDate < kFiveClasses; }

int firstNonPerformingClass(const QDate& reportDate) { return fourClassScale(reportDate) ? 2 : 3; }

Amount provisionRate(int kolek, const QDate& reportDate)
{
    if (fourClassScale(reportDate)) {
        switch (kolek) {
        case 1: return percent("0.5");
        case 2: return percent("10");
        case 3: return percent("50");
        default: return percent("100");
        }
    }
    switch (kolek) {
    case 1: return percent("0.5");
    case 2:
        if (reportDate < kClass2OnePercent)
            return percent("0.5");
        return reportDate < kClass2ThreePercent ? percent("1") : percent("3");
    case 3: return percent("10");
    case 4: return percent("50");
    // Numbers outside 1 to 4 land here, so 0 takes the full rate just as 5 does.
    default: return percent("100");
    }
}

int monthsBetween(const QDate& from, const QDate& to)
{
    const qint64 days = from.daysTo(to);
    if (days <= 0)
        return 0;
    // Scaling by 10000 keeps the division in integers. An ordinary year of 365 days gives 11,
    // since 3650000 / 304375 is just under 12; 366 days give 12.
    return int(days * 10000 / 304375);  // days / 30.4375, truncated
}

QString classMovement(int now, int before)
{
    if (now < 1 || now > 5 || before < 1 || before > 5)
        return QString();
    if (now == before)
        return QStringLiteral("Tetap");
    // A higher class is a worse one. From 1 to 3 is "Baru", from 2 to 3 "Naik", from 3 to 2
    // "Turun" and from 3 to 1 "Keluar".
    if (now > before)
        return before == 1 ? QStringLiteral("Baru") : QStringLiteral("Naik");
    return now == 1 ? QStringLiteral("Keluar") : QStringLiteral("Turun");
}

LentCollateralRule lentCollateralRule(const QDate& reportDate)
{
    // The later date is tested first, because a date that passes it would also pass the deduction
    // test.
    if (reportDate >= kLentBinding)
        return LentCollateralRule::ChangeBinding;
    if (reportDate >= kLentDeduction)
        return LentCollateralRule::DeductValues;
    return LentCollateralRule::None;
}

bool mayBeRescheduled(const ProvisionLoan& loan, const QDate& effectiveDisbursement)
{
    return !loan.no_rekening_old.trimmed().isEmpty() && effectiveDisbursement >= kRescheduleRule;
}

ProvisionOutcome computeProvision(const ProvisionContext& ctx, const ProvisionLoan& loan, const ProvisionFigures& fig,
                                  const ProvisionReads& reads)
{
    ProvisionOutcome out;
    // Fills only the error and returns a copy of the outcome; the result is set once, at the very
    // end, so a refused loan never carries half-computed figures.
    const auto refuse = [&](const QString& what, const QString& value) {
        out.error = QStringLiteral("No. Rekening %1 : %2 \"%3\" tidak dapat dibaca...!").arg(loan.no_rekening.trimmed(), what, value);
        return out;
    };
    const QDate d = ctx.reportDate;
    const QDate d1 = provisionComparisonDate(d, ctx.reportKind);
    ProvisionResult r;

    const auto kolek = wholeNumber(fig.kolek);
    if (!kolek)
        return refuse(QStringLiteral("Kolektibilitas"), fig.kolek);
    const auto kolek2 = wholeNumber(fig.kolek2);
    if (!kolek2)
        return refuse(QStringLiteral("Kolektibilitas pembanding"), fig.kolek2);
    const QString oldText = loan.no_rekening_old_kolek.trimmed().isEmpty() ? QStringLiteral("1") : loan.no_rekening_old_kolek;
    const auto oldKolek = wholeNumber(oldText);
    if (!oldKolek)
        return refuse(QStringLiteral("Kolektibilitas rekening lama"), loan.no_rekening_old_kolek);
    r.kolek = *kolek;
    r.kolek2 = *kolek2;

    // Type 300 reads its current period, terms and arrears from its record.
    r.tgl_realisasi = loan.tgl_realisasi;
    r.tgl_jatuh_tempo = loan.tgl_jatuh_tempo;
    // The items are checked before they are used: the assignments after the checks dereference
    // them without a further test.
    if (loan.type_kredit.trimmed() == u"300") {
        const PtabRecord ptab = PtabRecord::parse(reads.ptab);
        r.ptab = true;
        for (int n : {2, 4})
            if (!ptab.date(n).isValid())
                return refuse(QStringLiteral("Tanggal PTAB ke-%1").arg(n), ptab.item(n));
        // The arrears and instalment helpers read an unreadable item as 0. Refusing such an item
        // here keeps that fallback from passing as a real figure.
        for (int n : {5, 6, 7, 8, 9, 10, 12, 14})
            if (!ptab.amount(n))
                return refuse(QStringLiteral("Data PTAB ke-%1").arg(n), ptab.item(n));
        const auto count = wholeNumber(ptab.item(3));
        if (!count)
            return refuse(QStringLiteral("Data PTAB ke-3"), ptab.item(3));
        const auto extensions = wholeNumber(ptab.item(13));
        if (!extensions)
            return refuse(QStringLiteral("Data PTAB ke-13"), ptab.item(13));
        r.tgl_realisasi = ptab.date(2);
        r.tgl_jatuh_tempo = ptab.date(4);
        r.ptab_jml_angsuran = *count;
        r.ptab_perpanjangan = *extensions;
        r.ptab_suku_bunga = *ptab.amount(6);
        r.ptab_jml_pinjaman = *ptab.amount(14);
        r.ptab_tunggakan_pokok = ptab.principalArrears();
        r.ptab_tunggakan_bunga = ptab.interestArrears();
        r.ptab_jumlah_tunggakan = *ptab.amount(12);
        r.ptab_bunga_perbulan = ptab.monthlyInstalment();
    }

    // Binding data at D: the earliest change on or after D holds what was in
    // force before it; without one the loan's own values.
    const BindingData binding = reads.history.value_or(BindingData{loan.jenis_agunan, loan.ikatan_agunan,
                                                                   loan.nilai_taksasi_agunan, loan.harga_pasar,
                                                                   loan.nilai_njop_agunan, loan.nilai_apht_agunan});
    // The type and binding code come from the data in force at the report date, not straight from
    // the loan row, and the type also steers the lent-document and loss rules below.
    r.jenis_agunan = binding.jenis_agunan;
    r.ikatan_agunan = binding.ikatan_agunan;
    const QString valueColumn = reads.nilai_acuan.trimmed().isEmpty() ? QStringLiteral("nilai_taksasi_agunan")
                                                                     : reads.nilai_acuan.trimmed();
    Amount persenIkatan = reads.persen_default;

    // Lent-out documents: their values off the loan's (the deduction
    // window), or a changed binding (from 2022-07-29).
    Amount lentTaksasi, lentNjop, lentApht;
    const LentCollateralRule lentRule = lentCollateralRule(d);
    for (const CollateralItem& item : reads.items) {
        if (item.agunan_id.trimmed().isEmpty() || item.status.trimmed() != u"PINJAM")
            continue;
        // One lent document is enough to change the binding of the whole loan; further ones repeat
        // the same assignment.
        if (lentRule == LentCollateralRule::ChangeBinding) {
            if (binding.jenis_agunan.trimmed() == u"6") {
                const auto p = Amount::parse(ctx.persenIkatanPinjam.trimmed());
                if (!p)
                    return refuse(QStringLiteral("Setting PERSEN_IKATAN_PINJAM"), ctx.persenIkatanPinjam);
                persenIkatan = *p;
                r.ikatan_agunan = ctx.ikatanAgunanPinjam;
            } else {
                // A zero percentage makes the counted collateral zero, whatever the collateral is
                // worth.
                persenIkatan = Amount();
            }
        } else if (lentRule == LentCollateralRule::DeductValues) {
            lentTaksasi += item.nilai_taksasi_detail;
            lentNjop += item.nilai_njop_detail;
            lentApht += item.nilai_apht_detail;
        }
    }
    r.nilai_taksasi_agunan = binding.nilai_taksasi_agunan - lentTaksasi;
    r.nilai_njop_agunan = binding.nilai_njop_agunan - lentNjop;
    r.nilai_apht_agunan = binding.nilai_apht_agunan - lentApht;
    r.persen_ikatan_agunan = persenIkatan;

    Amount value, deduction;
    if (valueColumn == u"nilai_taksasi_agunan") {
        value = binding.nilai_taksasi_agunan;
        deduction = lentTaksasi;
    } else if (valueColumn == u"nilai_njop_agunan") {
        value = binding.nilai_njop_agunan;
        deduction = lentNjop;
    } else if (valueColumn == u"nilai_apht_agunan") {
        value = binding.nilai_apht_agunan;
        deduction = lentApht;
    } else if (valueColumn == u"harga_pasar") {
        // The market price has no lent counterpart, so nothing is taken off it. A column name
        // matching no branch leaves the value at zero, and so the counted collateral too.
        value = binding.harga_pasar;
    }
    // A negative lent total would otherwise raise the collateral value when subtracted.
    if (deduction.isNegative())
        deduction = Amount();
    // With a value of 80,000,000, lent documents of 30,000,000 and a binding percentage of 60,
    // 30,000,000 counts.
    Amount counted = ratePart(value - deduction, persenIkatan);

    // Months past maturity.
    r.ft_jt = d > r.tgl_jatuh_tempo ? monthsBetween(r.tgl_jatuh_tempo, d) : 0;
    r.ft_jt2 = ctx.reportKind == 0 ? 0 : (d1 > r.tgl_jatuh_tempo ? monthsBetween(r.tgl_jatuh_tempo, d1) : 0);

    // Loss-class collateral counts for less the longer the loan has been a
    // loss: halved, then nothing, after years that depend on the collateral.
    QDate macetSince = d;
    const QString macetText = reads.tgl_macet.trimmed();
    const bool fourClass = fourClassScale(d);
    const int lossClass = fourClass ? 3 : 4;  // the class above which the loan is a loss
    // The old account's class is enough to enter this branch, whether or not the loan later counts
    // as rescheduled.
    if (r.kolek > lossClass || *oldKolek > lossClass) {
        if (!macetText.isEmpty()) {
            macetSince = QDate::fromString(macetText.left(10), QStringLiteral("yyyy-MM-dd"));
            if (!macetSince.isValid())
                return refuse(QStringLiteral("Tanggal macet"), reads.tgl_macet);
            r.tgl_macet = macetSince.toString(QStringLiteral("dd/MM/yyyy"));
        }
        // The comparison is strict, so the anniversary itself does not count. For type "6" on the
        // five-class scale and a loss since 2020-06-10, collateral counts in full on 2022-06-10,
        // by half from 2022-06-11 and not at all from 2024-06-11.
        const auto moreThan = [&](int years) { return macetSince.addYears(years) < d; };
        int halfAfter = 0, noneAfter = 0;
        if (fourClass) {
            halfAfter = 2;
            noneAfter = 3;
        } else if (binding.jenis_agunan.trimmed() == u"6") {
            halfAfter = 2;
            noneAfter = 4;
        } else if (binding.jenis_agunan.trimmed() == u"5") {
            halfAfter = 1;
            noneAfter = 2;
        }
        // On the five-class scale, collateral types other than "5" and "6" keep both limits at 0
        // and are not reduced.
        if (noneAfter > 0) {
            // The longer period goes first, since a loan past it is also past the shorter one and
            // would only be halved.
            if (moreThan(noneAfter))
                counted = Amount();
            else if (moreThan(halfAfter))
                counted = counted.mulDiv(1, 2, RoundMode::HalfUp);
        }
    }

    // Provision at D: a rescheduled loan in its first three instalments
    // takes its old account's class.
    bool rescheduled = false;
    // The next instalment number is read only once the other conditions hold, so a blank one does
    // not refuse a loan that cannot be rescheduled.
    if (mayBeRescheduled(loan, r.tgl_realisasi) && loan.status_kredit.trimmed() == u"RESCHEDULE") {
        const auto next = wholeNumber(reads.next_angsuran);
        if (!next)
            return refuse(QStringLiteral("Angsuran berikut"), reads.next_angsuran);
        rescheduled = *next <= 3;
    }
    const int deciding = rescheduled ? *oldKolek : r.kolek;
    r.persen_ppap = provisionRate(deciding, d);
    r.jumlah_ppap = provisionOf(deciding, fig.baki_debet, counted, r.persen_ppap, r.jenis_agunan, ctx.ignoreCollateral);

    // Provision at D1: rescheduled when the month end before D is within
    // three months of the disbursement, whatever the report kind.
    const bool rescheduled2 = mayBeRescheduled(loan, r.tgl_realisasi)
        && lastDayOfPreviousMonth(d) <= r.tgl_realisasi.addMonths(3);
    // This test looks at dates alone, not at the status or the instalment number. For a report on
    // 2022-05-20 the month end is 2022-04-30, so a loan disbursed on 2022-01-30 still takes the
    // old class.
    const int deciding2 = rescheduled2 ? *oldKolek : r.kolek2;
    // The comparison provision uses the rates and the counted collateral of the report date; only
    // the class and the outstanding amount differ, so a rule change between the two dates does not
    // show up as a movement.
    r.persen_ppap2 = provisionRate(deciding2, d);
    r.jumlah_ppap2 = provisionOf(deciding2, fig.baki_debet2, counted, r.persen_ppap2, r.jenis_agunan, ctx.ignoreCollateral);
    r.jumlah_diperhitungkan = counted;

    r.status_npl = classMovement(r.kolek, r.kolek2);
    out.result = r;
    return out;
}

}  // namespace loan::rules
