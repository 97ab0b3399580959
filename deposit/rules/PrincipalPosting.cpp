#include "deposit/rules/PrincipalPosting.h"

#include "deposit/rules/PostingLegs.h"

namespace deposit::rules {

namespace {

using namespace legs;

DeptransRow rowBase(const PrincipalPosting& p, const QString& verifikasi)
{
    DeptransRow r;
    r.tgl_trans = p.tgl_trans;
    r.no_rekening = p.no_rekening;
    r.kuitansi = p.kuitansi;
    r.verifikasi = verifikasi;
    r.userid = p.userid;
    r.kode_trans = p.kode_trans;
    r.tob = p.tob;
    r.norek_tabungan = p.norek_tabungan;
    r.kode_perk_ob = p.kode_perk_ob;
    r.kode_kantor = p.kode_kantor;
    r.otorisasi = p.otorisasi;
    r.jam = p.jam;
    r.ip_add = p.ip_add;
    return r;
}

JournalRow newJournal(const PrincipalPosting& p, qint64 source, const QString& office, qint64 id)
{
    return NewJournal(id, p.kuitansi, p.tgl_trans, p.keterangan, source, p.userid, office);
}

}  // namespace

Amount AccruedPartCleared(const PrincipalPosting& p, const PostingSetup& s)
{
    const Amount I = p.amounts.bunga, B = s.bmhd;
    return p.accrual && I > B ? I - B : Amount();
}

PrincipalBuild BuildPrincipalRows(const PrincipalPosting& p, const PostingSetup& s, const std::function<qint64()>& nextId)
{
    PrincipalBuild out;
    PrincipalRows& rows = out.rows;
    const bool placement = IsPlacementCode(p.kode_trans);
    const bool withdrawal = IsWithdrawalCode(p.kode_trans);
    const bool before = IsBreak(p.tgl_trans, s.tgl_jt);
    const QString verifikasi = p.verifikasiOtomatis ? QStringLiteral("1") : QStringLiteral("0");
    const PrincipalAmounts& a = p.amounts;
    const Amount principal = a.setoran + a.penarikan;
    const Amount I = a.bunga, T = a.pajak, BI = a.bunga_break, BT = a.pajak_break, B = s.bmhd;
    const Amount total = p.total;

    // 1. The main row. Of the interest it takes off (the month's, and the
    //    break interest before maturity) it clears from the interest payable
    //    exactly the part that was accrued (I - B, as the journal below
    //    reverses it); bunga_trans_bmhd is the rest, so the payable the rows
    //    show and the ledger's move together. A break early in a month,
    //    before anything was accrued, clears nothing.
    DeptransRow& m = rows.main;
    m = rowBase(p, verifikasi);
    m.deptrans_id = nextId();
    m.my_kode_trans = FamilyOf(p.kode_trans);
    m.pokok_trans = principal;
    m.bunga_trans = I + (before ? BI : Amount());
    m.pajak_trans = T + (before ? BT : Amount());
    m.suku_bunga_break = p.suku_bunga_break;
    m.bunga_break = BI;
    m.pajak_break = BT;
    m.adm_trans = a.adm;
    m.keterangan = p.keterangan;
    const Amount cleared = withdrawal ? AccruedPartCleared(p, s) : Amount();
    m.bunga_trans_bmhd = withdrawal ? m.bunga_trans - cleared : B;
    rows.settlesAccruals = cleared > Amount();
    const qint64 source = m.deptrans_id;

    const bool depositElsewhere = DepositElsewhere(s);
    const bool savingsElsewhere = SavingsElsewhere(s);
    JournalBuilder jb(nextId);
    const QString counterName = CounterRole(p.kode_trans);

    // 2. The main journal, only for a posting verified as it is written.
    if (p.verifikasiOtomatis) {
        JournalRow j = newJournal(p, source, depositElsewhere ? s.depositOffice : p.kode_kantor, nextId());
        if (withdrawal)
            jb.debit(j, kPokok, s.principal, principal);
        if (placement) {
            if (depositElsewhere)
                jb.debit(j, kAka, s.akaDeposit, total);
            else if (savingsElsewhere)
                jb.debit(j, kAka, s.akaSavings, total);
            else
                jb.debit(j, counterName, s.counter, total);
        }
        if (withdrawal) {
            if (depositElsewhere) {
                jb.credit(j, kAka, s.akaDeposit, total);
            } else if (savingsElsewhere) {
                jb.credit(j, kAka, s.akaSavings, total);
            } else if (BI > Amount()) {
                jb.credit(j, counterName, s.counter, BI - BT);
                jb.credit(j, counterName, s.counter, total - (BI - BT));
            } else {
                jb.credit(j, counterName, s.counter, total);
            }
            if (before) {
                if (I > Amount() || BI > Amount()) {
                    if (p.accrual) {
                        if (BI > Amount())
                            jb.debit(j, kBiayaBunga, s.biayaBunga, BI);
                        if (I > B) {
                            jb.debit(j, kHutangBunga, s.hutangBunga, I - B);
                            jb.credit(j, kBiayaBunga, s.biayaBunga, I - B);
                        }
                    } else if (BI > Amount()) {
                        // Without accrual nothing was booked as payable: the
                        // whole break interest is this month's expense, which
                        // is what balances the principal against the total,
                        // the tax and the fee.
                        jb.debit(j, kBiayaBunga, s.biayaBunga, BI);
                    }
                }
                if (BT > Amount())
                    jb.credit(j, kPajak, s.pajakBunga, BT);
            } else {
                if (I + BI > Amount()) {
                    if (I > Amount() && p.accrual) {
                        if (BI + B > Amount())
                            jb.debit(j, kBiayaBunga, s.biayaBunga, BI + B);
                        if (I > B)
                            jb.debit(j, kHutangBunga, s.hutangBunga, I - B);
                    } else {
                        jb.debit(j, kBiayaBunga, s.biayaBunga, BI + I);
                    }
                }
                if (T + BT > Amount())
                    jb.credit(j, kPajak, s.pajakBunga, T + BT);
            }
        }
        if (placement)
            jb.credit(j, kPokok, s.principal, total);
        if (a.adm > Amount())
            jb.credit(j, kAdm, s.pendAdm, a.adm);
        rows.journals.push_back(j);
    }

    // 3. The savings row: money into savings on a withdrawal, out of it on a
    //    placement.
    if (!p.norek_tabungan.trimmed().isEmpty())
        rows.savings = SavingsLeg(p, nextId(), withdrawal, total, verifikasi, source);

    // 4. The inter-office journal, whatever the verification.
    if (depositElsewhere || savingsElsewhere) {
        JournalRow j = newJournal(p, source, depositElsewhere ? s.userOfficeBranch : s.savingsBranch, nextId());
        if (placement) {
            jb.debit(j, counterName, s.counter, a.setoran);
            jb.credit(j, kAka, s.akaDeposit, a.setoran);
        } else {
            jb.debit(j, kAka, s.akaDeposit, total);
            jb.credit(j, counterName, s.counter, total);
        }
        rows.journals.push_back(j);
    }

    // 5. The fee of a first placement: its accrual row and its two lines,
    //    once, on the journal written last (or a journal of their own when
    //    the posting writes none).
    if (placement && s.feeTotal > Amount() && !s.feeRowExists) {
        FeeRow f;
        f.tgl_trans = p.tgl_trans;
        f.tgl_mulai = s.tgl_registrasi;
        f.jkw = s.jkw;
        f.tgl_jt = s.tgl_jt;
        f.no_rekening = p.no_rekening;
        f.kode_kantor = s.depositOffice;
        f.fee = s.feeTotal;
        f.trans_id_source = source;
        f.userid = p.userid;
        f.keterangan = p.keterangan;
        rows.fee = f;
        if (rows.journals.empty())
            rows.journals.push_back(newJournal(p, source, depositElsewhere ? s.depositOffice : p.kode_kantor, nextId()));
        JournalRow& last = rows.journals.back();
        jb.debit(last, kBiayaTransaksi, s.biayaTransaksi, s.feeTotal);
        jb.credit(last, kBiayaInsentif, s.biayaInsentif, s.feeTotal);
    }

    out.refusal = jb.check(rows.journals);
    return out;
}

}  // namespace deposit::rules
