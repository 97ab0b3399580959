/*
 * Works out the accrued interest of a single loan and the journal lines that book it, from values
 * passed in and without database access or kept state. ComputeAccrual() first rules out loans that
 * may not accrue, then rounds the arrears part and the pro-rata part. The posting functions choose
 * the journal mode, check the accounts and build balanced debit and credit lines.
 */
#include "loan/rules/AccrualRules.h"

#include "core/TextUtils.h"

namespace loan::rules {

using ledger::rules::JournalLine;

QDate MonthEndOf(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

AccrualPeriod AccrualPeriodOf(const QDate& businessDate)
{
    // Steps from the first of the month, because addMonths() shortens a day the next month lacks.
    // 31 January 2023 gives 1 to 28 February; a December date runs into January of the next year.
    const QDate next = QDate(businessDate.year(), businessDate.month(), 1).addMonths(1);
    return {next, MonthEndOf(next)};
}

QString QualityClassOf(const QString& code)
{
    const QString c = code.trimmed();
    if (c == u"1")
        return QStringLiteral("L");
    if (c == u"2")
        return QStringLiteral("KL");
    if (c == u"3")
        return QStringLiteral("D");
    return QStringLiteral("M");
}

Amount WholeRupiah(Amount a) { return a.roundToDecimals(0, RoundMode::HalfEven); }

Amount AccrualArrearsPart(const AccrualFigures& f, const QDate& C)
{
    if (f.currentInterest <= Amount())
        return Amount();
    const bool disbursedThisMonth =
        f.tgl_realisasi.isValid() && f.tgl_realisasi.year() == C.year() && f.tgl_realisasi.month() == C.month();
    if (disbursedThisMonth)
        return Amount();
    return f.unpaidInterest > Amount() ? f.unpaidInterest : Amount();
}

// For C = 30 June, billing day 25 and interest 300,000, the days are 30 - 25 + 1 = 6, giving
// 300,000 * 6 / 30 = 60,000. A billing day of 31 is cut to 30 and still earns one day.
Amount AccrualProRataPart(const AccrualFigures& f, const QDate& C)
{
    if (f.currentInterest <= Amount())
        return Amount();
    int billingDay = f.tgl_tagihan;
    if (billingDay <= 0)
        billingDay = f.tgl_realisasi.isValid() ? f.tgl_realisasi.day() : C.day();
    const int from = C.day() < billingDay ? C.day() : billingDay;
    return f.currentInterest.mulDiv(C.day() - from + 1, C.daysInMonth(), RoundMode::HalfEven);
}

AccrualOutcome ComputeAccrual(const AccrualFigures& f, const QDate& C)
{
    AccrualOutcome out;
    if (!f.hasRows)
        return out;
    // Set before the refusals below, so a loan that doesn't accrue still reports its class.
    out.kolek = f.kolek.trimmed();
    if (f.pokok_saldo_akhir < Amount())
        return out;
    // No principal left and paid off by C (a loan paid off after C still
    // accrues up to C).
    if (f.pokok_saldo_akhir.isZero() && (!f.tgl_lunas.isValid() || C >= f.tgl_lunas))
        return out;
    // The maturity day itself no longer accrues; without a valid maturity date this test is passed
    // over.
    if (f.tgl_jatuh_tempo.isValid() && C >= f.tgl_jatuh_tempo)
        return out;
    if (QualityClassOf(out.kolek) != u"L")
        return out;
    out.accrues = true;
    // Each part is rounded alone, so total() adds whole amounts: 10.5 and 10.5 become 10 + 10 =
    // 20, not 21.
    out.accru_yad_temp = WholeRupiah(AccrualArrearsPart(f, C));
    out.anggaran_pyad = WholeRupiah(AccrualProRataPart(f, C));
    return out;
}

AccrualJournalMode AccrualJournalModeOf(const QString& transaksiAccrual, const QString& perRekening)
{
    // The match is exact after trimming, so "ya" counts as no journal.
    if (transaksiAccrual.trimmed() != u"YA")
        return AccrualJournalMode::None;
    if (perRekening.trimmed() == u"YA")
        return AccrualJournalMode::PerAccount;
    if (perRekening.trimmed() == u"TIDAK")
        return AccrualJournalMode::PerGroup;
    return AccrualJournalMode::None;
}

QString AccrualRowText(bool formation, const QString& no_rekening, const QString& nama)
{
    return (formation ? AccrualText : ReversalText) + no_rekening + QStringLiteral(" a.n:") + nama;
}

// Forming 500 debits bunga_yad and credits bunga. Forming -500 debits bunga and credits bunga_yad
// with 500, the same lines as reversing 500.
std::vector<JournalLine> AccrualJournalLines(bool formation, Amount amount, const QString& bunga_yad, const QString& bunga)
{
    if (amount.isZero())
        return {};
    // Formation debits the accrued interest; a reversal, or a negative
    // amount, debits the income.
    const bool debitYad = formation != amount.isNegative();
    const Amount value = amount.abs();
    JournalLine debit, credit;
    debit.kode_perk = (debitYad ? bunga_yad : bunga).trimmed();
    debit.debet = value;
    credit.kode_perk = (debitYad ? bunga : bunga_yad).trimmed();
    credit.kredit = value;
    return {debit, credit};
}

// Reports only the first problem found; nullopt means both accounts can take the journal.
std::optional<QString> CheckAccrualRoles(const AccrualRoleFacts& f)
{
    if (IsBlank(f.bunga_yad))
        return QStringLiteral("Kode Perkiraan PYAD belum didefinisikan, Proses tidak dapat dilanjutkan !");
    if (!f.bungaYadDetail)
        return QStringLiteral("Definisi Kode Perkiraan PYAD ada di Level General, Proses tidak dapat dilanjutkan !");
    if (IsBlank(f.bunga))
        return QStringLiteral("Kode Perkiraan Pendapatan Bunga belum didefinisikan, Proses tidak dapat dilanjutkan !");
    if (!f.bungaDetail)
        return QStringLiteral("Definisi Kode Perkiraan Pendapatan Bunga ada di Level General, Proses tidak dapat dilanjutkan !");
    return std::nullopt;
}

}  // namespace loan::rules
