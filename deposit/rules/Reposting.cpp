/*
 * Sorts a stored row by its amounts and codes, then copies it back into the posting structure it
 * came from. RepostKindOf decides which of the two rebuilders fits. Both are pure functions of the
 * row and their arguments, so whatever the row does not hold, such as the maturity date, must be
 * passed in.
 */
#include "deposit/rules/Reposting.h"

namespace deposit::rules {

RepostKind RepostKindOf(const StoredRow& r)
{
    // Tested before the codes, so a row with four zero amounts is NoMoney even when its code would
    // be Unsupported.
    if (r.pokok_trans.isZero() && r.bunga_trans.isZero() && r.pajak_trans.isZero() && r.adm_trans.isZero())
        return RepostKind::NoMoney;
    const QString& k = r.kode_trans;
    // Both codes must agree: kode_trans 101 with my_kode_trans 200 is not a principal row. The
    // limit of 102 keeps generated placement rows out.
    if ((IsPlacementCode(k) && r.my_kode_trans == 100 && k.toInt() <= 102) || (IsWithdrawalCode(k) && r.my_kode_trans == 200))
        return CounterOf(k) == Counter::None ? RepostKind::Unsupported : RepostKind::Principal;
    if (r.my_kode_trans == 200 && (k == u"300" || k == u"301" || k == u"302" || k == u"304"))
        return RepostKind::Interest;
    return RepostKind::Unsupported;
}

RebuiltPrincipal PrincipalPostingOf(const StoredRow& r, const QDate& maturity, bool accrual)
{
    RebuiltPrincipal out;
    PrincipalPosting& p = out.posting;
    p.kode_trans = r.kode_trans;
    p.tob = r.tob;
    p.no_rekening = r.no_rekening;
    p.tgl_trans = r.tgl_trans;
    p.jam = r.jam;
    p.kuitansi = r.kuitansi;
    p.keterangan = r.keterangan;
    p.suku_bunga_break = r.suku_bunga_break;
    p.norek_tabungan = r.norek_tabungan;
    p.kode_perk_ob = r.kode_perk_ob;
    p.otorisasi = r.otorisasi.isEmpty() ? QStringLiteral("0") : r.otorisasi;
    // Re-posting writes the journal of every row, verified or not.
    p.verifikasiOtomatis = true;
    p.accrual = accrual;
    p.userid = r.userid;
    p.kode_kantor = r.kode_kantor;
    p.ip_add = r.ip_add;
    PrincipalAmounts& a = p.amounts;
    const bool placement = IsPlacementCode(r.kode_trans);
    const bool before = IsBreak(r.tgl_trans, maturity);
    if (placement) {
        a.setoran = r.pokok_trans;
        out.bmhd = r.bunga_trans_bmhd;
    } else {
        // The row holds the month's interest and tax together with the
        // break's before maturity; what of its interest it cleared from the
        // payable (the accrued part, I - B) is its interest less
        // bunga_trans_bmhd.
        a.nominal = a.penarikan = r.pokok_trans;
        a.bunga_break = r.bunga_break;
        a.pajak_break = r.pajak_break;
        a.bunga = r.bunga_trans - (before ? r.bunga_break : Amount());
        a.pajak = r.pajak_trans - (before ? r.pajak_break : Amount());
        a.adm = r.adm_trans;
        // For example, before maturity with bunga_trans 150, bunga_break 50 and bunga_trans_bmhd
        // 90, the month's interest is 100 and B is 100 - (150 - 90) = 40.
        out.bmhd = a.bunga - (r.bunga_trans - r.bunga_trans_bmhd);
    }
    // Comes last because the total is worked out from the amounts filled in above.
    p.total = TransactionTotal(placement, before, a);
    return out;
}

InterestPosting InterestPostingOf(const StoredRow& r, bool accrual, const QString& keterangan104)
{
    InterestPosting p;
    p.kode_trans = r.kode_trans;
    p.tob = r.tob;
    p.no_rekening = r.no_rekening;
    p.tgl_trans = r.tgl_trans;
    p.jam = r.jam;
    p.kuitansi = r.kuitansi;
    p.keterangan = r.keterangan;
    p.bunga = p.penarikan = r.bunga_trans;
    p.pajak = r.pajak_trans;
    p.adm = r.adm_trans;
    // Net of tax and administration: interest 100, tax 20 and fee 5 give 75.
    p.total = r.bunga_trans - r.pajak_trans - r.adm_trans;
    p.norek_tabungan = r.norek_tabungan;
    p.kode_perk_ob = r.kode_perk_ob;
    p.otorisasi = r.otorisasi.isEmpty() ? QStringLiteral("0") : r.otorisasi;
    p.verifikasiOtomatis = true;  // as for the principal: every row gets its journal
    p.accrual = accrual;
    p.userid = r.userid;
    p.kode_kantor = r.kode_kantor;
    p.ip_add = r.ip_add;
    p.keterangan104 = keterangan104;
    return p;
}

}  // namespace deposit::rules
