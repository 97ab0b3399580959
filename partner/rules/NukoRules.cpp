/*
 * Turns a loan's amounts into money movements: the net proceeds, the fee withdrawals and the
 * transfers to the market accounts. The functions keep no state; NukoMarketSplit gets the proceeds
 * from NukoDanaCair itself and sizes both shares from them. NukoFeeRows and NukoFeeSum each list
 * the fees on their own, so a new fee has to go into both.
 */
#include "partner/rules/NukoRules.h"

namespace partner::rules {

Amount NukoDanaCair(const NukoLoanAmounts& a)
{
    return a.jml_pinjaman - a.provisi - a.adm_lainnya - a.materai - a.potongan1 - a.potongan2 - a.potongan12;
}

std::vector<NukoFeeRow> NukoFeeRows(const NukoLoanAmounts& a, const QString& no_rekening)
{
    const struct {
        Amount amount;
        const char* text;
        const char* column;
        const char* jenis;
    } fees[] = {{a.provisi, "Provisi Pencairan Kredit No Rek: ", "kode_perk_provisi", ""},
                {a.adm_lainnya, "Adm Pencairan Kredit No Rek: ", "kode_perk_adm_lainnya", ""},
                {a.notariel, "Ass.Jiwa Pencairan Kredit No Rek: ", "kode_perk_notariel", "JIWA"},
                {a.materai, "Ass.Kebakaran Pencairan Kredit No Rek: ", "kode_perk_materai", "JAMINAN"}};
    std::vector<NukoFeeRow> rows;
    for (const auto& f : fees)
        if (f.amount > Amount())
            rows.push_back({f.amount, QString::fromLatin1(f.text) + no_rekening, QString::fromLatin1(f.column),
                            QString::fromLatin1(f.jenis)});
    return rows;
}

// Adds the fees without the above-zero test of the rows; a zero fee changes nothing, so both agree
// as long as no fee is negative.
Amount NukoFeeSum(const NukoLoanAmounts& a) { return a.provisi + a.adm_lainnya + a.notariel + a.materai; }

namespace {

// amount * percent / 100, rounded half up to the cent once: the product of
// the two in units is exact, and amount * percent / 100 in cents is that
// product divided by kScale * kScale.
Amount share(Amount amount, Amount percent)
{
    // Widened before multiplying, because the product of two unit counts can exceed 64 bits.
    const __int128 product = __int128(amount.units()) * percent.units();
    const __int128 perCent = __int128(Amount::kScale) * Amount::kScale;
    const __int128 negative = product < 0 ? -1 : 1;
    // The sign comes off first because integer division drops the fraction towards zero: 0.50 at 1
    // percent is half a cent and gives 0.01, and -0.50 gives -0.01.
    const __int128 magnitude = product * negative;
    const __int128 cents = (magnitude + perCent / 2) / perCent;
    return Amount::fromUnits(int64_t(cents * negative * (Amount::kScale / 100)));
}

}  // namespace

std::vector<NukoTransfer> NukoMarketSplit(const NukoLoanAmounts& a, const NukoMarket& market, const QString& norek_tabungan,
                                          const QString& nama_nasabah)
{
    const Amount dana_cair = NukoDanaCair(a);
    auto transfer = [&](const QString& account, const QString& holder, Amount pokok, const char* prefix) {
        return NukoTransfer{account, pokok,
                            QString::fromLatin1(prefix) + QStringLiteral("Ke  No.Rek ") + account + QStringLiteral(" an: ") + holder,
                            QString::fromLatin1(prefix) + QStringLiteral("dari  No.Rek ") + norek_tabungan + QStringLiteral(" an: ")
                                + nama_nasabah};
    };
    std::vector<NukoTransfer> out;
    // Trimmed before the test, so an account of blanks counts as none.
    const QString aktif = market.no_rekening_aktif.trimmed();
    const QString escrows = market.no_rekening_escrows.trimmed();
    if (!aktif.isEmpty()) {
        // Both shares are taken from the full proceeds, not from what the other leaves: 1,000,000
        // at 60 and 40 percent gives 600,000 and 400,000. A share of zero still makes a transfer.
        out.push_back(transfer(aktif, market.nama_aktif, share(dana_cair, market.porsi_aktif), "Pemindahbukuan "));
        if (a.potongan12 > Amount())
            out.push_back(transfer(aktif, market.nama_aktif, a.potongan12, "Lainnya Pencairan Kredit "));
    }
    if (!escrows.isEmpty())
        out.push_back(transfer(escrows, market.nama_escrows, share(dana_cair, market.porsi_escrows), "Pemindahbukuan "));
    return out;
}

}  // namespace partner::rules
