/*
 * Totals a loan's transaction and penalty rows into the figures that settle it. ComputeQuotation
 * makes one pass over the transactions, keeping separate sums for bills and payments under
 * different date limits, then lets the version choose which sums form the total. The accrual
 * helper works from the same rows, and the two payment filters decide which payments and penalty
 * discounts a paid-off loan may still count. Fees and discounts are applied last, in the same way
 * for both versions.
 */
#include "loan/rules/EarlyTermination.h"

namespace loan::rules {

QString QuotationVersionText(QuotationVersion v)
{
    return v == QuotationVersion::Angsuran ? QStringLiteral("ANGSURAN") : QStringLiteral("BAKI DEBET");
}

QDate QuotationEnd(const QuotationInput& in) { return in.tgl_lunas.isValid() ? in.tgl_lunas : in.Q; }

namespace {

bool IsKind(const QuotationRow& r, QChar family) { return r.my_kode_trans.startsWith(family); }

// The ignore-payoff rule: a paid-off loan quoted with "Abaikan Pelunasan"
// counts only the payments made before its payoff date.
bool PaymentCounts(const QuotationInput& in, const QDate& date, bool upToQ)
{
    if (upToQ && date > in.Q)
        return false;
    // A payment dated on the payoff day itself is left out too.
    if (in.tgl_lunas.isValid() && in.abaikanPelunasan && date >= in.tgl_lunas)
        return false;
    return true;
}

// A penalty row without a payment date still counts, and Q sets no limit here.
bool PenaltyPaymentCounts(const QuotationInput& in, const QDate& tgl_bayar)
{
    return !(in.tgl_lunas.isValid() && in.abaikanPelunasan && tgl_bayar.isValid() && tgl_bayar >= in.tgl_lunas);
}

// A = I / days in F's month x days from F to L: F the latest bill on or
// before L (else the disbursement), I the interest of the first bill on or
// after L. A paid-off loan with such a next bill accrues nothing.
Amount Accrued(const QuotationInput& in, const QDate& L, bool& nextBillFound, Amount& nextInterest, qint64& days)
{
    // A bill dated exactly L is both F and the next bill, so days is 0 and nothing accrues.
    QDate F;
    std::optional<QuotationRow> next;
    for (const QuotationRow& r : in.rows) {
        if (r.my_kode_trans != u"200")
            continue;
        if (r.tgl_trans <= L && (!F.isValid() || r.tgl_trans > F))
            F = r.tgl_trans;
        if (r.tgl_trans >= L && (!next || r.tgl_trans < next->tgl_trans))
            next = r;
    }
    if (!F.isValid())
        F = in.tgl_realisasi;
    nextBillFound = next.has_value();
    nextInterest = next ? next->bunga : Amount();
    days = std::max<qint64>(0, F.daysTo(L));
    // The three output arguments are already set here, because the caller reads them even when the
    // accrual is zero.
    if (in.tgl_lunas.isValid() && nextBillFound && !(in.accrueAfterNextBill && in.Q > next->tgl_trans))
        return Amount();
    // An invalid date has 0 days in its month, which must not reach the division below.
    if (!F.isValid() || F.daysInMonth() == 0)
        return Amount();
    // With F on 10 April, L on 25 April and a next interest of 300,000, this gives 300,000 x 15 /
    // 30 = 150,000.
    return nextInterest.mulDiv(days, F.daysInMonth(), RoundMode::HalfEven);
}

}  // namespace

Quotation ComputeQuotation(const QuotationInput& in)
{
    Quotation out;
    out.L = QuotationEnd(in);
    const bool baki = in.version == QuotationVersion::BakiDebet;
    Amount disbursed, paidPokok, billedBungaQ, billedBungaL, paidBungaQ, billedAll, paidAll, billedBungaAll, paidBungaAll;
    for (const QuotationRow& r : in.rows) {
        if (IsKind(r, u'1'))
            disbursed += r.pokok;
        else if (r.my_kode_trans == u"200") {
            billedAll += r.pokok + r.bunga;
            billedBungaAll += r.bunga;
            if (r.tgl_trans <= in.Q)
                billedBungaQ += r.bunga;
            if (r.tgl_trans <= out.L)
                billedBungaL += r.bunga;
        } else if (IsKind(r, u'3')) {
            // The sums limited to Q feed the outstanding principal and interest; the unlimited
            // ones feed the remaining instalments, whose bills have no date limit either.
            if (PaymentCounts(in, r.tgl_trans, true)) {
                paidPokok += r.pokok;
                paidBungaQ += r.bunga;
            }
            if (PaymentCounts(in, r.tgl_trans, false)) {
                paidAll += r.pokok + r.bunga;
                paidBungaAll += r.bunga;
            }
        }
    }
    out.bakiDebet = disbursed - paidPokok;
    bool nextBill = false;
    Amount nextInterest;
    qint64 days = 0;
    const Amount A = Accrued(in, out.L, nextBill, nextInterest, days);
    out.accrued = baki ? A : Amount();
    if (baki) {
        out.tunggakanBunga = billedBungaQ - paidBungaQ + out.accrued;
        // Interest paid ahead otherwise stays negative in this field.
        if (nextInterest.isZero() && days == 0 && out.tunggakanBunga.isNegative())
            out.tunggakanBunga = Amount();
    } else {
        out.tunggakanBunga = billedBungaAll - paidBungaAll;
    }
    for (const PenaltyRow& p : in.penalties) {
        out.denda += p.denda;
        if (PenaltyPaymentCounts(in, p.tgl_bayar)) {
            // With denda 100, discount 20 and paid 50, denda becomes 80 and the total later takes
            // off the 50; a payment that is not counted leaves the full 100 owed.
            out.denda -= p.disc_denda;
            out.dendaDibayar += p.byr_denda;
        }
        if (p.hari_denda > 0)
            out.hariDenda += p.hari_denda;
    }
    out.biayaTagih = in.biayaTagih * in.collections;

    Amount total;
    if (baki) {
        // The letter's interest: billed up to L less paid. Interest paid
        // ahead lowers the total but is printed as none due.
        const Amount interest = billedBungaL - paidBungaQ;
        out.tunggakanBungaShown = interest.isNegative() ? Amount() : interest;
        total = interest + out.bakiDebet + out.accrued;
        // The floor comes before the penalty is added, so interest paid ahead cannot eat into the
        // penalty.
        if (total.isNegative())
            total = Amount();
        out.pinalty = out.bakiDebet.times(in.persenPinalty, RoundMode::HalfEven).mulDiv(1, 100, RoundMode::HalfEven)
                          .roundToDecimals(0, RoundMode::HalfEven);
        out.pinaltyDiscounted = in.discPinalty > Amount();
        // Both sides are rounded to whole units before subtracting, so the result is whole as
        // well.
        out.pinaltyShown =
            out.pinaltyDiscounted ? out.pinalty - in.discPinalty.roundToDecimals(0, RoundMode::HalfEven) : out.pinalty;
        total += out.pinaltyShown;
        out.subTotal = total;
    } else {
        // Accrued is always zero in this version, so this is simply billed less paid.
        out.sisaAngsuran = billedAll - paidAll + out.accrued;
        total = out.sisaAngsuran;
    }
    // No floor follows these steps, so large discounts can make the final total negative.
    total -= in.discBunga;
    total += out.denda;
    total += in.tunggakan_no_rek_old;
    total -= out.dendaDibayar;
    total += in.administrasi;
    total -= in.discDenda;
    total += out.biayaTagih;
    total -= in.collectionFeesPaid;
    total -= in.discBiayaTagih;
    out.total = total;
    return out;
}

bool QuotationVersionNeedsQuestion(QuotationVersion v, Amount jml_pinjaman, Amount limit)
{
    return v == QuotationVersion::Angsuran ? jml_pinjaman > limit : jml_pinjaman < limit;
}

QString QuotationReference(const QString& office, qint64 counter)
{
    // Counter 42 becomes 000042; a counter longer than six digits is kept whole.
    return office.trimmed() + u'.' + QStringLiteral("%1").arg(counter, 6, 10, QLatin1Char('0'));
}

}  // namespace loan::rules
