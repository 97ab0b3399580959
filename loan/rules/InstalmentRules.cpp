/*
 * Turns a loan's movement rows and open schedule lines into the figures and texts of an instalment
 * payment or payoff. ComputeArrearsAndBill fixes the arrears date first, sums the rows on either
 * side of it and then settles column by column; ProposedPayment feeds those totals through
 * SplitPayment twice. The result of PayoffPenalty is meant to be passed on to PayoffFigures. The
 * functions keep no state between calls, and SplitPayment depends on the order of the lines it is
 * given.
 */
#include "loan/rules/InstalmentRules.h"

#include "core/DateUtils.h"
#include "core/TextUtils.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace loan::rules {

namespace {

const QString kInstalmentLineBreak = QStringLiteral("\r\n");

bool sameMonth(const QDate& a, const QDate& b) { return a.year() == b.year() && a.month() == b.month(); }

void addRow(FourFigures& f, const KreMovement& r, int sign)
{
    f.pokok += r.pokok * sign;
    f.bunga += r.bunga * sign;
    f.denda += r.denda * sign;
    f.adm += r.adm_lainnya * sign;
}

// The arrears of one column are taken as settled only when they are above
// 0 and the payments of the bill's month cover them; what those payments
// left over then reduces the bill.
void settle(Amount& arrears, Amount& bill, Amount paidSince)
{
    // With arrears 100, a bill of 500 and 130 paid, the surplus of 30 brings the bill to 470 and
    // the arrears to 0. With only 60 paid both figures stay. The bill must be reduced before the
    // arrears are cleared, since the surplus is computed from them.
    if (arrears > Amount() && arrears <= paidSince) {
        bill -= paidSince - arrears;
        arrears = Amount();
    }
}

}  // namespace

// The C locale keeps the month names in English whatever the language of the workstation.
QString CaptionDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd MMM yyyy")); }

QDate ArrearsDate(const std::vector<KreMovement>& rows, const QDate& tgl_transaksi, const QDate& tgl_realisasi)
{
    // Stays invalid until a 200 row of the transaction's month is found; with several such rows
    // the earliest counts, so the order of the rows does not matter.
    QDate bill;
    for (const KreMovement& r : rows)
        if (r.my_kode_trans == 200 && sameMonth(r.tgl_trans, tgl_transaksi) && (!bill.isValid() || r.tgl_trans < bill))
            bill = r.tgl_trans;
    // With a bill due on the 20th, a transaction on the 25th gives the 20th, and one on the 15th
    // gives the 14th, which leaves that bill outside the arrears.
    if (bill.isValid())
        return bill > tgl_transaksi ? tgl_transaksi.addDays(-1) : bill;
    // The month of the disbursement (of the same year: a loan's first month,
    // not any March of its life) has no bill yet: the first one is current.
    if (tgl_realisasi.isValid() && sameMonth(tgl_realisasi, tgl_transaksi))
        return tgl_realisasi.addMonths(1).addDays(-1);
    return tgl_transaksi.addDays(-1);
}

ArrearsAndBill ComputeArrearsAndBill(const std::vector<KreMovement>& rows, const QDate& tgl_transaksi,
                                     const QDate& tgl_realisasi)
{
    ArrearsAndBill out;
    out.arrearsDate = ArrearsDate(rows, tgl_transaksi, tgl_realisasi);
    // QDate shortens to the last day when the next month lacks the day: an arrears date of 31
    // January ends the window on the last of February.
    const QDate windowEnd = out.arrearsDate.addMonths(1);
    FourFigures paidSince;
    for (const KreMovement& r : rows) {
        const int family = r.family();
        if (family != 2 && family != 3)
            continue;
        if (r.tgl_trans <= out.arrearsDate) {
            addRow(out.tunggakan, r, family == 2 ? 1 : -1);
        } else if (r.tgl_trans <= windowEnd) {
            // Payments inside the window are kept apart from the bill, because settle must first
            // see whether they cover the arrears.
            addRow(family == 2 ? out.tagihan : paidSince, r, 1);
            // Payments raise the number as well as bills; it remains 0 when no row falls in the
            // window.
            out.angsuran_ke = std::max(out.angsuran_ke, r.angsuran_ke);
        }
    }
    // The columns settle independently: a surplus of interest paid never covers arrears of
    // principal.
    settle(out.tunggakan.pokok, out.tagihan.pokok, paidSince.pokok);
    settle(out.tunggakan.bunga, out.tagihan.bunga, paidSince.bunga);
    settle(out.tunggakan.denda, out.tagihan.denda, paidSince.denda);
    settle(out.tunggakan.adm, out.tagihan.adm, paidSince.adm);
    out.tunggakanCaption = QStringLiteral("Tunggakan s/d ") + CaptionDate(out.arrearsDate);
    out.tagihanCaption = QStringLiteral("Tagihan Ke ") + QString::number(out.angsuran_ke) + QStringLiteral(" : ")
        + CaptionDate(out.arrearsDate.addDays(1)) + QStringLiteral(" s/d ") + CaptionDate(windowEnd);
    return out;
}

SplitResult ProposedPayment(const std::vector<ScheduleLine>& openLines, const ArrearsAndBill& ab, const QDate& dueBy)
{
    std::vector<ScheduleLine> due;
    for (const ScheduleLine& line : openLines)
        if (!dueBy.isValid() || line.tgl_jt_tempo <= dueBy)
            due.push_back(line);
    // Arrears below 0 in total, from paying ahead, make this first split take nothing.
    const SplitResult arrears = SplitPayment(due, ab.tunggakan.total());
    // The second split starts again from the first line, so its budget must include what the first
    // one took. Two unpaid lines of 100 principal and 20 interest, arrears 120 and bill 120: the
    // first split takes 100 and 20, the second has 240 and takes 200 and 40.
    SplitResult bill = SplitPayment(due, arrears.pokok + arrears.bunga + ab.tagihan.total());
    // A negative bill total can leave the second split with nothing taken; the instalment number
    // then comes from the first.
    if (!bill.angsuran_ke)
        bill.angsuran_ke = arrears.angsuran_ke;
    return bill;
}

SplitResult SplitPayment(const std::vector<ScheduleLine>& openLines, Amount typedTotal)
{
    SplitResult out;
    Amount left = typedTotal;
    for (const ScheduleLine& line : openLines) {
        // The test uses the scheduled amounts, not the unpaid ones, and stops only when neither
        // fits. With 50 left, a line of 100 principal and 20 interest is still entered: principal
        // 100 is taken, left becomes -50, the interest is skipped and the next line ends the loop.
        if (left < Amount() || (line.pokok > left && line.bunga > left))
            break;
        out.pokok += line.unpaidPokok();
        left -= line.unpaidPokok();
        if (left >= line.unpaidBunga()) {
            out.bunga += line.unpaidBunga();
            left -= line.unpaidBunga();
        }
        out.angsuran_ke = line.angke;
    }
    return out;
}

Amount CappedPenaltyDiscount(const PaymentParts& p)
{
    // A penalty of 30 limits a discount of 50 to 30; with a negative penalty the limit is 0, so no
    // discount can enlarge the total.
    const Amount most = p.denda > Amount() ? p.denda : Amount();
    return p.disc_denda > most ? most : p.disc_denda;
}

Amount PaymentTotal(const PaymentParts& p)
{
    return p.pokok + p.bunga + p.denda + p.adm + p.tab + p.biaya_tagih - CappedPenaltyDiscount(p) - p.disc_angsuran
        - p.disc_pokok - p.disc_bunga;
}

Amount PayoffPenalty(const QString& ratePercent, Amount outstanding)
{
    // Only a blank or unparseable rate falls back to 5; a setting of 0 is a number and gives no
    // penalty.
    const std::optional<Amount> parsed = IsBlank(ratePercent) ? std::nullopt : Amount::parse(ratePercent.trimmed());
    const Amount rate = parsed ? *parsed : Amount::fromInt(5);
    // outstanding x rate is exact in four decimals for amounts and rates of
    // two; one rounding to the cent follows the division by 100.
    const Amount product = outstanding.times(rate, RoundMode::HalfUp);
    // Dividing by 100 for per cent and multiplying by 100 for cents cancel out, so dividing the
    // units by the scale gives cents directly. For 1234.50 at 5 the product is 6172.50, which
    // rounds to 6173 cents, or 61.73.
    const __int128 cents = roundedDiv(product.units(), __int128(Amount::kScale), RoundMode::HalfUp);
    return Amount::fromUnits(int64_t(cents * (Amount::kScale / 100)));
}

FourFigures PayoffFigures(Amount outstanding, const ArrearsAndBill& ab, Amount dendaDue, Amount penalty)
{
    FourFigures f;
    // The outstanding principal already contains the unpaid principal of the arrears, so adding
    // that column would count it twice.
    f.pokok = outstanding;
    f.bunga = ab.tunggakan.bunga + ab.tagihan.bunga;
    f.denda = dendaDue;
    f.adm = ab.tunggakan.adm + ab.tagihan.adm + penalty;
    return f;
}

Amount AccrualShare(const std::vector<KreMovement>& accrualRows, const QDate& tgl_transaksi, qint64 paymentId,
                    Amount bungaPaid)
{
    const QDate monthStart(tgl_transaksi.year(), tgl_transaksi.month(), 1);
    const QDate previousMonthStart = monthStart.addMonths(-1);
    Amount accrued;
    // For a transaction on 15 March this adds accruals dated in February and subtracts reversals
    // from 1 to 15 March. Accruals of 80 less an earlier reversal of 30 leave 50; if 40 of
    // interest is paid, the share is 40.
    for (const KreMovement& r : accrualRows) {
        if (r.family() == 4 && r.tgl_trans >= previousMonthStart && r.tgl_trans < monthStart)
            accrued += r.bunga;
        else if (r.family() == 5 && r.tgl_trans >= monthStart && r.tgl_trans <= tgl_transaksi
                 && r.trans_id_source && *r.trans_id_source < paymentId)
            accrued -= r.bunga;
    }
    Amount share = accrued > Amount() ? accrued : Amount();
    if (bungaPaid < share)
        share = bungaPaid;
    return share;
}

QString CashReceiptTemplate(const QDate& serverDate, const QString& npkt)
{
    const QString counter = npkt.trimmed();
    // The bracketed part is returned literally; the running number is not filled in here.
    return QStringLiteral("11") + serverDate.toString(QStringLiteral("ddMMyy"))
        + (counter.isEmpty() || !IsDigits(counter) ? QStringLiteral("0") : counter) + QStringLiteral(".[9999]");
}

QString PaymentRequestText(const RequestFacts& f)
{
    auto money = [](Amount a) { return a.toDisplay(2); };
    QStringList lines{QStringLiteral("Transaksi=") + f.codeText,
                      QStringLiteral("Tanggal Transaksi=") + LongDateId(f.tgl_transaksi)};
    // Only these two codes get a transfer date line; for other codes tgl_transfer is ignored.
    if (f.kode_trans == u"310" || f.kode_trans == u"320")
        lines << QStringLiteral("Tanggal Transfer=") + LongDateId(f.tgl_transfer);
    // The total is printed as passed in, not recomputed from the parts, so the caller must keep
    // the two consistent.
    lines << QStringLiteral("No. Rekening=") + f.no_rekening << QStringLiteral("Nama Nasabah=") + f.nama
          << QStringLiteral("Alamat=") + f.alamat << QStringLiteral("Pembayaran Angsuran Ke=") + QString::number(f.angsuran_ke)
          << QStringLiteral("Jumlah Angsuran Pokok=") + money(f.parts.pokok)
          << QStringLiteral("Jumlah Angsuran Bunga=") + money(f.parts.bunga)
          << QStringLiteral("Jumlah Angsuran Denda=") + money(f.parts.denda)
          << QStringLiteral("Jumlah Angsuran Pinalty=") + money(f.parts.adm)
          << QStringLiteral("Jumlah Angsuran Tabungan=") + money(f.parts.tab)
          << QStringLiteral("Jumlah Angsuran Biaya Tagih=") + money(f.parts.biaya_tagih)
          << QStringLiteral("Jumlah Angsuran Disc Denda=") + money(f.parts.disc_denda)
          << QStringLiteral("Jumlah Angsuran Disc Angsuran=") + money(f.parts.disc_angsuran)
          << QStringLiteral("Jumlah Total Angsuran=") + money(f.total) << QStringLiteral("Keterangan=") + f.keterangan
          << QStringLiteral("Nama Teller=") + f.teller.toUpper();
    return lines.join(kInstalmentLineBreak);
}

QString PaymentActivityText(const ActivityFacts& f)
{
    QString text = f.codeText + QStringLiteral(", Rek Tab. Sumber : ") + f.no_rekening_tabungan + QStringLiteral(", COA Sumber : ")
        + f.kode_perk + QStringLiteral(", Tanggal : ") + LongDateId(f.tgl_transaksi) + QStringLiteral(", No Rekening : ")
        + f.no_rekening;
    // Without a BSS number both BSS entries are left out; with one, the credited account shown is
    // the loan account again.
    if (!IsBlank(f.no_bss))
        text += QStringLiteral(", No BSS : ") + f.no_bss + QStringLiteral(", No Rek. Kredit BSS : ") + f.no_rekening;
    return text + QStringLiteral(", Nama Nasabah : ") + f.nama + QStringLiteral(", Jumlah : ") + f.totalShown;
}

QString AuthorisationNoticeBody(const QString& requestText, const QString& approverName, const QString& user)
{
    // The request text ends without a line break, so one is added before the approver; the double
    // break after the name leaves an empty line above the user.
    return requestText + kInstalmentLineBreak + QStringLiteral("Nama Otorisator=") + approverName + kInstalmentLineBreak + kInstalmentLineBreak + QStringLiteral("User : ")
        + user + kInstalmentLineBreak + QStringLiteral("Email ini dikirim menggunakan Zentara Online");
}

}  // namespace loan::rules
