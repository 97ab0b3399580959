/*
 * Works out what is left of a loan's insurance deposit, splits the difference a payment leaves,
 * and decides whether the record may be saved. The split from SplitPayment feeds InsuranceRefusal,
 * and both measure against kPaymentWindow, so they agree on when a payment settles.
 */
#include "cash/rules/InsuranceRules.h"

namespace cash::rules {

std::optional<Amount> InsuranceBalance(const QString& kode_sandi, Amount jml_asuransi, const InsuranceSums& s)
{
    const QString kind = kode_sandi.trimmed();
    if (kind != u"01" && kind != u"02" && kind != u"03")
        return std::nullopt;
    // With 100,000 insured and 5,000 of additional premium, kind "01" starts from 105,000 and "02"
    // from 95,000.
    const Amount premi = kind == u"01" ? s.premi_tambahan : Amount() - s.premi_tambahan;
    return jml_asuransi + premi - s.komisi - s.pendapatan_lain - s.pembayaran + s.biaya_lain;
}

PaymentSplit SplitPayment(Amount saldo, Amount pembayaran)
{
    PaymentSplit split;
    // Deposit 50,000 and payment 58,000 give biaya_lain 8,000; a payment of 60,001 leaves both
    // parts 0.
    if (pembayaran > saldo && pembayaran - saldo <= kPaymentWindow)
        split.biaya_lain = pembayaran - saldo;
    else if (saldo > pembayaran && saldo - pembayaran <= kPaymentWindow)
        split.pendapatan_lain = saldo - pembayaran;
    return split;
}

std::optional<QString> InsuranceRefusal(const QString& kode_trans, Amount saldo, Amount pembayaran, Amount komisi,
                                        const PaymentSplit& split)
{
    const QString empty = QStringLiteral("Maaf, Jumlah pendapatan/biaya masih kosong...!");
    const QString kode = kode_trans.trimmed();
    if (kode == u"101") {
        // A payment equal to the deposit settles it with nothing over.
        const Amount off = pembayaran > saldo ? pembayaran - saldo : saldo - pembayaran;
        if (pembayaran.isZero() || off > kPaymentWindow)
            return empty;
        return std::nullopt;
    }
    if (kode == u"103")
        return std::nullopt;
    if (komisi.isZero() && split.pendapatan_lain.isZero() && split.biaya_lain.isZero())
        return empty;
    return std::nullopt;
}

}  // namespace cash::rules
