/*
 * Derives the savings rows and journal lines of one instalment payment from its PaymentRow,
 * without reading or writing anything outside its arguments. The Needs functions decide which
 * savings legs exist, and PaymentSavingsRows asks them again while building, so a caller can use
 * them first to learn which ids to supply. PaymentJournal labels each line with its role, and
 * MissingJournalAccount then uses that label to word its warning, so it has to run on the lines
 * before the label is replaced.
 */
#include "loan/rules/PaymentPosting.h"

#include "core/TextUtils.h"

namespace loan::rules {

using ledger::rules::JournalLine;
using savings::rules::TabtransRow;

// The full qualification matters: an unqualified call would find this function and recurse.
QString MyKodeTrans(const QString& kode_trans) { return savings::rules::MyKodeTrans(kode_trans); }

// Only a difference of exactly 0 gives "Y"; a principal above the outstanding amount gives "T"
// just as one below it does.
QString PelunasanFlag(Amount outstandingBefore, Amount pokok)
{
    return outstandingBefore - pokok == Amount() ? QStringLiteral("Y") : QStringLiteral("T");
}

bool NeedsTawabLeg(const PaymentRow& p, const SavingsLegFacts& f) { return f.tawabDefined && p.parts.tab > Amount(); }

// The paying account alone decides, not the payment code, so a cash payment that names an account
// is debited there too.
bool NeedsDebitLeg(const PaymentRow& p, const SavingsLegFacts& f)
{
    return !IsBlank(f.paying_account) && !p.total().isZero();
}

// Building on the debit condition ensures that a discount is credited only to an account the same
// payment has debited.
bool NeedsDiscountLeg(const PaymentRow& p, const SavingsLegFacts& f)
{
    return NeedsDebitLeg(p, f) && p.parts.disc_angsuran > Amount() && p.kode_trans == KodeTunai;
}

std::vector<TabtransRow> PaymentSavingsRows(const PaymentRow& p, const SavingsLegFacts& f, const SavingsLegIds& ids)
{
    // Sets what all legs share. The source id is the payment's own id, which ties every savings
    // row back to its loan payment, while the account and office differ by leg.
    auto leg = [&p](qint64 id, const QString& account, const QString& office) {
        TabtransRow r;
        r.tabtrans_id = id;
        r.tgl_trans = p.tgl_trans;
        r.no_rekening = account;
        r.verifikasi = p.verified ? QStringLiteral("1") : QStringLiteral("0");
        r.userid = p.userid;
        r.modul_id_source = QStringLiteral("KRE");
        r.trans_id_source = p.kretrans_id;
        r.kode_kantor = office;
        r.kuitansi = p.kuitansi;
        r.no_bss = p.no_bss;
        r.jam = p.jam;
        r.ip_add = p.ip_add;
        return r;
    };
    std::vector<TabtransRow> rows;
    if (NeedsTawabLeg(p, f)) {
        TabtransRow r = leg(ids.tawab, f.norek_tawab, f.kode_kantor_tawab);
        r.my_kode_trans = QStringLiteral("100");
        r.kode_trans = QStringLiteral("111");
        r.tob = QStringLiteral("O");
        r.pokok = p.parts.tab;
        r.keterangan = QStringLiteral("Tabungan Wajib Angsuran Kredit No Rek: ") + p.no_rekening;
        rows.push_back(r);
    }
    if (NeedsDebitLeg(p, f)) {
        TabtransRow r = leg(ids.debit, f.paying_account, f.kode_kantor_paying);
        r.my_kode_trans = QStringLiteral("200");
        r.kode_trans = QStringLiteral("211");
        r.tob = p.tob;
        // The total includes the running interest, which the row keeps outside its parts.
        r.pokok = p.total();
        r.keterangan = QStringLiteral("Angsuran Kredit No Rek: ") + p.no_rekening;
        rows.push_back(r);
    }
    if (NeedsDiscountLeg(p, f)) {
        // The discount, not the whole payment, goes back to the account.
        TabtransRow r = leg(ids.discount, f.paying_account, f.kode_kantor_paying);
        r.my_kode_trans = QStringLiteral("100");
        r.kode_trans = QStringLiteral("102");
        r.tob = p.tob;
        r.pokok = p.parts.disc_angsuran;
        r.keterangan = QStringLiteral("Pot. Angsuran No.Rek:") + p.no_rekening + QStringLiteral(" an:") + f.nama_nasabah;
        r.sandi_trans = QStringLiteral("05");
        rows.push_back(r);
    }
    return rows;
}

std::vector<JournalLine> PaymentJournal(const PaymentRow& p, const PaymentAccounts& a, bool discountLeg)
{
    std::vector<JournalLine> lines;
    // Each line names its role, for the warning of a role without account.
    auto line = [&](const QString& account, const char* role, Amount debet, Amount kredit) {
        // Dropping empty lines here is what allows a role without an amount to have no account:
        // MissingJournalAccount never sees it.
        if (debet.isZero() && kredit.isZero())
            return;
        JournalLine l;
        l.kode_perk = account.trimmed();
        // The account name field carries the role for now; it is not the ledger's name of the
        // account.
        l.nama_perk = QString::fromLatin1(role);
        l.debet = debet;
        l.kredit = kredit;
        l.keterangan = p.keterangan;
        lines.push_back(l);
    };
    const PaymentParts& x = p.parts;
    // The code chooses where the money comes from; any code other than savings or GL counts as
    // cash.
    if (p.kode_trans == KodeTabungan)
        line(a.tabungan, "tabungan sumber", p.total(), Amount());
    else if (p.kode_trans == KodeCoa)
        line(p.kode_perk_ob, "OB", p.total(), Amount());
    else
        line(a.kas, "kas", p.total(), Amount());
    // The penalty discount is taken as capped, the other discounts as they stand in the parts.
    line(a.disc_denda, "disc denda", CappedPenaltyDiscount(x), Amount());
    line(a.disc_angsuran, "disc angsuran", x.disc_angsuran, Amount());
    line(a.diskon, "diskon", x.disc_pokok, Amount());
    line(a.diskon, "diskon", x.disc_bunga, Amount());
    line(a.kredit, "pokok", Amount(), x.pokok);
    // Accrued interest is split off, not added: interest 100 with an accrued share of 30 credits
    // 70 here and 30 on the next line. When the share equals the interest, this line disappears.
    line(a.bunga, "bunga", Amount(), x.bunga - p.bunga_yad);
    line(a.bunga_yad, "bunga yad", Amount(), p.bunga_yad);
    line(a.denda, "denda", Amount(), x.denda);
    line(a.pinalty, "pendapatan pinalty", Amount(), x.adm);
    line(a.tawab, "tabungan", Amount(), x.tab);
    line(a.adm_lainnya1, "biaya tagih", Amount(), x.biaya_tagih);
    // Both lines carry the same amount, so the pair leaves the difference between debits and
    // credits unchanged.
    if (discountLeg) {
        line(a.disc_angsuran, "disc angsuran", x.disc_angsuran, Amount());
        line(a.tabungan, "tabungan sumber", Amount(), x.disc_angsuran);
    }
    return lines;
}

// Amounts need no test because the journal holds no empty lines. Only the first gap is reported,
// in journal order.
std::optional<QString> MissingJournalAccount(const std::vector<JournalLine>& lines)
{
    for (const JournalLine& l : lines)
        if (IsBlank(l.kode_perk))
            return QStringLiteral("Kode perkiraan ") + l.nama_perk + QStringLiteral(" belum didefinisikan !");
    return std::nullopt;
}

QString AccrualReversalText(const QString& no_rekening, const QString& nama)
{
    return QStringLiteral("Pengembalian Accrual No Rek : ") + no_rekening + QStringLiteral(" a.n:") + nama;
}

}  // namespace loan::rules
