/*
 * Works out a loan's term extension: whether it is allowed, its end date and penalty, the preview
 * rows, and the funds check and journal of its fee. The functions keep no state and mostly stand
 * alone; ExtensionPreview combines PreviewDateBase for the dates with OutstandingAt for the
 * balances.
 */
#include "loan/rules/TermExtension.h"

namespace loan::rules {

// Both terms are added in one step: 31 January plus 1 + 1 months is 31 March, while two separate
// additions would pass through February and end on its last day number.
QDate ExtensionEnd(const QDate& tgl_realisasi, int oldTermMonths, int extensionMonths)
{
    return tgl_realisasi.addMonths(oldTermMonths + extensionMonths);
}

bool ExtendableWithoutPrincipal(const QString& type_kredit)
{
    return type_kredit == u"300" || type_kredit == u"500";
}

std::optional<QString> CheckExtendable(Amount baki_debet, const QString& type_kredit)
{
    if (baki_debet > Amount() || ExtendableWithoutPrincipal(type_kredit))
        return std::nullopt;
    return kExtensionPaidOff;
}

// The day distance counts in either direction. A balance of 1,000,000 over 10 days with persen 5
// gives 1,000,000 x 50 / 1000 = 50,000.
Amount PrincipalPenalty(const QDate& businessDate, const QDate& tgl_mulai, Amount baki_debet, int persen)
{
    const qint64 days = std::abs(businessDate.daysTo(tgl_mulai));
    if (days == 0 || persen == 0)
        return Amount();
    return baki_debet.mulDiv(days * persen, 1000, RoundMode::HalfUp).roundToDecimals(2, RoundMode::HalfUp);
}

QDate PreviewDateBase(const QDate& tgl_realisasi, bool is_advance, int tgl_tagihan)
{
    if (is_advance)
        return tgl_realisasi;
    const int day = tgl_tagihan > 0 ? tgl_tagihan : tgl_realisasi.day();
    const QDate billed(tgl_realisasi.year(), tgl_realisasi.month(), day);
    // A day the disbursement month lacks, such as 31 in April, falls back to the disbursement
    // date.
    return billed.isValid() ? billed : tgl_realisasi;
}

namespace {

// Outstanding principal at `date`: disbursed minus paid up to it; the loan
// amount when the loan has no movement by then.
Amount OutstandingAt(const ExtensionPreviewInput& in, const QDate& date)
{
    // Tells a loan without movements from one whose movements cancel out: the latter must give 0,
    // not the loan amount.
    bool any = false;
    Amount b;
    for (const PrincipalMovement& m : in.movements)
        if (m.tgl_trans <= date) {
            any = true;
            b += m.disbursement ? m.pokok : -m.pokok;
        }
    return any ? b : in.jml_pinjaman;
}

}  // namespace

std::vector<PreviewRow> ExtensionPreview(const ExtensionPreviewInput& in)
{
    std::vector<PreviewRow> rows;
    const int n_total = in.oldTermMonths + in.extensionMonths;
    const QDate base = PreviewDateBase(in.tgl_realisasi, in.is_advance, in.tgl_tagihan);
    for (int n = 1; n <= n_total; ++n) {
        // In advance, instalment 1 falls on the base date itself; otherwise one month later.
        const int shift = in.is_advance ? n - 1 : n;
        // Old instalments come from the bills alone: a number without a bill gives no row.
        if (n <= in.oldTermMonths) {
            for (const ExistingBill& bill : in.bills)
                if (bill.angsuran_ke == n)
                    rows.push_back({bill.tgl_trans, n, Amount(), bill.bunga});
            continue;
        }
        const Amount b = OutstandingAt(in, in.tgl_realisasi.addMonths(shift));
        // rate is a percent a year: b x rate / 100 / 12, at four decimals.
        const Amount interest = b.mulDiv(in.rate.units(), int64_t(1200) * Amount::fromInt(1).units(), RoundMode::HalfEven);
        // With 12 + 6 months, rows 13 to 17 carry interest only and row 18 also repays the whole
        // balance.
        rows.push_back({base.addMonths(shift), n, n == n_total ? b : Amount(), interest});
    }
    return rows;
}

std::optional<QString> CheckSavingsFunds(const SavingsFunds& f, Amount fee)
{
    // An exact fit passes: holds of 100 against a balance of 110 and a fee of 10 are enough.
    if (f.saldo_blokir + f.minimum + f.saldo_jam_kredit > f.saldo_akhir - fee)
        return kExtensionFundsShort;
    return std::nullopt;
}

QString ExtensionKodeTrans(FeeSource s)
{
    switch (s) {
    case FeeSource::Cash: return QStringLiteral("061");
    case FeeSource::Savings: return QStringLiteral("062");
    case FeeSource::Account: return QStringLiteral("063");
    }
    return {};
}

// One debit of the total faces a credit per paid part: 100 and 25 give a debit of 125. A part of
// zero gets no line, and the defer flags only choose the credited account.
std::vector<ledger::rules::JournalLine> ExtensionFeeJournal(Amount provisiPaid, Amount admPaid, bool deferProvisi, bool deferAdm,
                                                            const ExtensionFeeAccounts& a)
{
    std::vector<ledger::rules::JournalLine> lines;
    const Amount total = provisiPaid + admPaid;
    if (total <= Amount())
        return lines;
    ledger::rules::JournalLine debit;
    debit.kode_perk = a.source;
    debit.debet = total;
    lines.push_back(debit);
    if (provisiPaid > Amount()) {
        ledger::rules::JournalLine l;
        l.kode_perk = deferProvisi ? a.provisi : a.pend_provisi;
        l.kredit = provisiPaid;
        lines.push_back(l);
    }
    if (admPaid > Amount()) {
        ledger::rules::JournalLine l;
        l.kode_perk = deferAdm ? a.adm_lainnya : a.pend_adm_lainnya;
        l.kredit = admPaid;
        lines.push_back(l);
    }
    return lines;
}

}  // namespace loan::rules
