/*
 * Turns one Disbursement value into savings rows, an approval text and journal vouchers, without
 * storing anything itself. The deductions are walked in slot order throughout, and a slot is
 * posted only when it has both an account and an amount. BuildDisbursementJournal makes the
 * vouchers first; AddSavingsLeg may then extend them, and CheckVouchers judges the finished set.
 * InterBranch and NetCreditAccount decide the route of the money for both the building and the
 * extending, so the two must keep using the same accounts.
 */
#include "loan/rules/DisbursementRules.h"

#include "core/DateUtils.h"
#include "core/TextUtils.h"

#include <QStringList>

namespace loan::rules {

using ledger::rules::JournalLine;
using savings::rules::TabtransRow;

namespace {

const QString kDisbursementLineBreak = QStringLiteral("\r\n");
const QString kAkaAsset = QStringLiteral("11201");      // default of an inter-office receivable
const QString kAkaLiability = QStringLiteral("21201");  // default of an inter-office payable

// Adds one line to a voucher. The line copies the voucher's uraian as it is at that moment, so
// uraian has to be set before the first leg.
void leg(Voucher& v, const QString& account, Amount debet, Amount kredit)
{
    JournalLine l;
    l.kode_perk = account.trimmed();
    l.debet = debet;
    l.kredit = kredit;
    l.keterangan = v.uraian;
    v.legs.push_back(l);
}

}  // namespace

bool Deduction::applies() const { return !IsBlank(account) && amount > Amount(); }

Amount DeductionTotal(const Deductions& d)
{
    Amount total;
    for (const Deduction& x : d)
        total += x.amount;
    return total;
}

Amount NetReceived(Amount jml_pencairan, const Deductions& d) { return jml_pencairan - DeductionTotal(d); }

// Both accounts of the transaction cost are needed because the journal debits one and credits the
// other. A slot with amount 0 passes without an account.
bool AccountsComplete(const Deductions& d, Amount biaya, const QString& biayaAccount, const QString& titipanAccount)
{
    for (const Deduction& x : d)
        if (x.amount > Amount() && IsBlank(x.account))
            return false;
    return !(biaya > Amount() && (IsBlank(biayaAccount) || IsBlank(titipanAccount)));
}

bool AboveThreshold(Amount jml_pinjaman, const QString& threshold)
{
    return jml_pinjaman > Amount::fromText(threshold.trimmed());
}

QString FeeAccount(Amount jml_pinjaman, const QString& threshold, const QString& incomeAccount, const QString& deferredAccount)
{
    return AboveThreshold(jml_pinjaman, threshold) ? deferredAccount : incomeAccount;
}

bool DeductionGroupsInForce(const QString& settingNdkAktif, const QDate& tglNdk, const QDate& tglRealisasi)
{
    // Both dates must be valid before they are compared: an unset QDate sorts before real dates,
    // so a missing start date would otherwise count as already reached.
    return settingNdkAktif == u"YA" && tglNdk.isValid() && tglRealisasi.isValid() && tglNdk <= tglRealisasi;
}

QString DeductionGroupCode(const QString& kode_integrasi, int i) { return kode_integrasi + ZeroPad(i, 2); }

// The loan amount, not the fee, is held against each threshold, and each fee has its own. With a
// loan of 50,000,000 and thresholds of 40,000,000, 50,000,000 and 60,000,000, only provisi is
// deferred; the other two stay 0.
FeeDeferral DeferredFees(Amount jml_pinjaman, const FeeThresholds& t, Amount provisi, Amount adm, Amount biaya)
{
    FeeDeferral f;
    if (AboveThreshold(jml_pinjaman, t.provisi))
        f.provisi = provisi;
    if (AboveThreshold(jml_pinjaman, t.adm))
        f.adm_lainnya = adm;
    if (AboveThreshold(jml_pinjaman, t.biaya))
        f.biaya = biaya;
    return f;
}

std::vector<DisbursementSavingsRow> DisbursementSavingsRows(const Disbursement& d, const std::function<qint64()>& nextId,
                                                            const std::function<QString(const QString&)>& sandiOf)
{
    // Builds one row with the fields that the rows of a disbursement share. It draws a new
    // identifier on each call, so identifiers are handed out in the order the rows are pushed.
    auto row = [&](const QString& account, const char* my_kode_trans, const QString& kode_trans, Amount pokok,
                   const QString& text) {
        TabtransRow r;
        r.tabtrans_id = nextId();
        r.tgl_trans = d.tgl_trans;
        r.no_rekening = account;
        r.my_kode_trans = QString::fromLatin1(my_kode_trans);
        r.kode_trans = kode_trans;
        r.pokok = pokok;
        r.keterangan = text;
        r.verifikasi = d.verified ? QStringLiteral("1") : QStringLiteral("0");
        r.userid = d.userid;
        r.modul_id_source = QStringLiteral("KRE");
        r.tob = QStringLiteral("O");
        r.kode_kantor = d.kode_kantor;
        r.sandi_trans = sandiOf(kode_trans);
        r.kuitansi = d.no_kuitansi;
        r.jam = d.jam;
        r.ip_add = d.ip_add;
        return DisbursementSavingsRow{r, false};
    };
    std::vector<DisbursementSavingsRow> rows;
    const QString suffix = QStringLiteral(" Pencairan Kredit No Rek: ") + d.no_rekening;
    if (!IsBlank(d.no_rek_tab) && d.jml_pencairan > Amount() && d.tob == u"O") {
        rows.push_back(row(d.no_rek_tab, "100", d.kd_transaksi, d.jml_pencairan,
                           d.kd_transaksi + QStringLiteral(" - ") + d.nm_transaksi + QStringLiteral(" a.n. : ") + d.nm_nasabah));
        for (int slot = 0; slot < DeductionCount; ++slot) {
            const Deduction& x = d.deductions[size_t(slot)];
            if (!x.applies())
                continue;
            rows.push_back(row(d.no_rek_tab, "200", QStringLiteral("210"), x.amount, x.label + suffix));
            // The held credit must follow its debit. For a deduction of 500,000 the account is
            // debited 500,000 and credited 500,000 again, so the balance is unchanged by the pair,
            // while the hold flag tells the caller that this credit is to be blocked.
            if (slot == SlotPotongan3 && d.blokirGroup3 == u"Y") {
                DisbursementSavingsRow held = row(d.no_rek_tab, "100", QStringLiteral("111"), x.amount, x.label + suffix);
                held.hold = true;
                rows.push_back(held);
            }
        }
    }
    // This stands outside the block above, so compulsory savings are credited even when the
    // disbursement itself does not go to a savings account.
    const Deduction& tawab = d.deductions[SlotTabWajib];
    if (!IsBlank(tawab.account) && tawab.amount > Amount())
        rows.push_back(row(d.norek_tawab, "100", QStringLiteral("111"), tawab.amount, tawab.label + suffix));
    return rows;
}

QString DisbursementRequestText(const Disbursement& d, const DisbursementRequestFacts& f)
{
    auto money = [](Amount a) { return a.toDisplay(2); };
    QStringList lines{QStringLiteral("Transaksi=") + d.kd_transaksi + QStringLiteral(" - ") + d.nm_transaksi,
                      QStringLiteral("Tanggal Transaksi=") + LongDateId(d.tgl_realisasi),
                      QStringLiteral("No. Rekening=") + d.no_rekening,
                      QStringLiteral("Nama Nasabah=") + d.nm_nasabah,
                      QStringLiteral("Alamat=") + f.alamat,
                      QStringLiteral("Tanggal Realisasi=") + LongDateId(d.tgl_realisasi),
                      QStringLiteral("Jangka Waktu=") + f.jangkaWaktu,
                      QStringLiteral("Tanggal Jt. Tempo=") + LongDateId(f.tgl_jatuh_tempo),
                      QStringLiteral("Plafond=") + money(d.jml_pinjaman),
                      QStringLiteral("Jumlah Pencairan=") + money(d.jml_pencairan)};
    // The text lists a deduction by its amount alone, while the journal and the savings rows also
    // ask for an account.
    for (const Deduction& x : d.deductions)
        if (x.amount > Amount())
            lines << x.label + u'=' + money(x.amount);
    if (d.jml_biaya_transaksi > Amount())
        lines << d.biayaLabel + u'=' + money(d.jml_biaya_transaksi);
    lines << QStringLiteral("Jumlah=") + money(d.net()) << QStringLiteral("Keterangan=") + d.keterangan
          << QStringLiteral("Nama Teller=") + f.teller.toUpper();
    return lines.join(kDisbursementLineBreak);
}

bool InterBranch(const Disbursement& d, const DisbursementJournalFacts& f)
{
    return d.kd_transaksi == u"110" && !IsBlank(d.no_rek_tab) && f.kodeCabangKredit != f.kodeCabangTabungan;
}

QString NetCreditAccount(const Disbursement& d, const DisbursementJournalFacts& f)
{
    if (!InterBranch(d, f))
        return d.no_rek_coa_k.trimmed();
    // The loan's branch does not book against the savings branch directly unless it is itself the
    // head office; otherwise the head office stands between them and gets a voucher of its own.
    return f.kodeCabangKredit != f.kodeCabangPusat ? f.interOffice(f.kodeCabangPusat, kAkaAsset)
                                                   : f.interOffice(f.kodeCabangTabungan, kAkaAsset);
}

// Builds the main voucher first, then the notary-income voucher, then those of the other offices.
// With P = 10,000,000 and T = 500,000 the main voucher debits the principal 10,000,000, credits N
// 10,000,000, debits N 500,000 and credits the deduction accounts 500,000: both sides reach
// 10,500,000 and N keeps the net 9,500,000. This needs exactly one of no_rek_coa_k and no_rek_coa
// to be filled, since each of them takes its own credit of P.
DisbursementJournal BuildDisbursementJournal(const Disbursement& d, const DisbursementJournalFacts& f)
{
    DisbursementJournal out;
    const Amount P = d.jml_pencairan;
    const Amount T = d.total();
    const QString N = NetCreditAccount(d, f);

    Voucher m;
    m.kind = VoucherKind::Main;
    m.kode_kantor = d.kode_kantor;
    m.uraian = d.keterangan;
    leg(m, d.no_rek_coa_d, P, Amount());
    if (!IsBlank(d.no_rek_coa_k) && P > Amount())
        leg(m, N, Amount(), P);
    if (!IsBlank(d.no_rek_coa) && P > Amount())
        leg(m, d.no_rek_coa, Amount(), P);
    if (!IsBlank(d.no_rek_coa) && T > Amount())
        leg(m, d.no_rek_coa, T, Amount());
    if (!IsBlank(N) && T > Amount())
        leg(m, N, T, Amount());
    // T sums the amounts of the slots, but only slots that apply get a credit here. The voucher
    // therefore balances only if AccountsComplete held for the deductions beforehand.
    if (T > Amount()) {
        for (int slot = 0; slot < DeductionCount; ++slot) {
            const Deduction& x = d.deductions[size_t(slot)];
            if (!x.applies())
                continue;
            leg(m, x.account, Amount(), x.amount);
            // Some slots also yield a side record besides their leg. A deduction 7 of 300,000 with
            // a fee of 50,000 gives a notary row of 250,000 and 50,000, while its leg stays at the
            // full 300,000.
            if (slot == SlotMaterai || slot == SlotPremi)
                out.insurance.push_back({slot, x.amount, QStringLiteral("JAMINAN"), x.account.trimmed()});
            else if (slot == SlotNotaris)
                out.insurance.push_back({slot, x.amount, QStringLiteral("JIWA"), x.account.trimmed()});
            else if (slot == SlotPotongan1)
                out.notary = NotaryRow{x.amount - f.fee, f.fee, x.account.trimmed()};
        }
    }
    // The transaction cost is not part of T, so this debit and the credit below must cancel each
    // other out; with only one of the accounts filled the voucher would not balance.
    if (!IsBlank(d.no_rek_biaya_transaksi) && d.jml_biaya_transaksi > Amount())
        leg(m, d.no_rek_biaya_transaksi, d.jml_biaya_transaksi, Amount());
    if (!IsBlank(d.no_rek_titipan_biaya_transaksi) && d.jml_biaya_transaksi > Amount())
        leg(m, d.no_rek_titipan_biaya_transaksi, Amount(), d.jml_biaya_transaksi);
    out.vouchers.push_back(m);

    // The bank's notary fee leaves the notary payable for income.
    const Amount notaryDeduction =
        f.notaryByGroups ? d.deductions[SlotPotongan1].amount : d.deductions[SlotNotaris].amount;
    // Which slot holds the notary deduction depends on notaryByGroups: deduction 7 with groups,
    // deduction 4 without. The deduction only decides whether the voucher exists; the amount moved
    // is the fee.
    if (notaryDeduction > Amount() && f.fee > Amount()) {
        Voucher n;
        n.kind = VoucherKind::NotaryIncome;
        n.kode_kantor = d.kode_kantor;
        n.uraian = QStringLiteral("Pendapatan Notaris a.n ") + d.nm_nasabah + QStringLiteral(" PK ") + d.no_rekening;
        leg(n, f.hutangNotaris, f.fee, Amount());
        leg(n, f.pendapatanNotaris, Amount(), f.fee);
        out.vouchers.push_back(n);
    }

    if (!InterBranch(d, f))
        return out;
    // Across branches the gross amount travels from the loan's branch to the
    // savings branch, and the deductions, kept by the loan's branch, travel
    // back on the same accounts: each voucher carries both and balances.
    if (f.kodeCabangKredit != f.kodeCabangPusat) {
        // The head office only passes the money on. With the figures above, fromLoan ends at a net
        // debit of 9,500,000 and toSavings at a net credit of 9,500,000.
        Voucher h;
        h.kind = VoucherKind::HeadOffice;
        h.kode_kantor = f.kodeCabangPusat;
        h.uraian = d.keterangan;
        const QString fromLoan = f.interOffice(f.kodeCabangKredit, kAkaLiability);
        const QString toSavings = f.interOffice(f.kodeCabangTabungan, kAkaAsset);
        leg(h, fromLoan, P, Amount());
        leg(h, toSavings, Amount(), P);
        if (T > Amount()) {
            leg(h, toSavings, T, Amount());
            leg(h, fromLoan, Amount(), T);
        }
        out.vouchers.push_back(h);
    }
    Voucher s;
    s.kind = VoucherKind::SavingsBranch;
    s.kode_kantor = f.kodeCabangTabungan;
    s.uraian = d.keterangan;
    // The savings branch books against whichever office hands it the money: the head office, or
    // the loan's branch when that is the head office. The savings liability, which the main
    // voucher replaced by an inter-office account, is credited here instead.
    const QString A = f.kodeCabangKredit != f.kodeCabangPusat ? f.interOffice(f.kodeCabangPusat, kAkaAsset)
                                                             : f.interOffice(f.kodeCabangKredit, kAkaLiability);
    leg(s, A, P, Amount());
    leg(s, d.no_rek_coa_k, Amount(), P);
    if (T > Amount()) {
        leg(s, d.no_rek_coa_k, T, Amount());
        leg(s, A, Amount(), T);
    }
    out.vouchers.push_back(s);
    return out;
}

// The main voucher receives a single leg here, so the caller has to supply the opposite leg on it
// before CheckVouchers. The other vouchers receive a debit and a credit of the same amount. A
// withdrawal of 200,000 across branches debits `hutang` and credits A on the savings-branch
// voucher.
void AddSavingsLeg(std::vector<Voucher>& vouchers, const Disbursement& d, const DisbursementJournalFacts& f, const QString& hutang,
                   Amount debet, Amount kredit)
{
    // The pointer refers into the caller's vector. It stays valid because only legs are added
    // below; adding a voucher could move the elements.
    const auto voucher = [&vouchers](VoucherKind kind) -> Voucher* {
        for (Voucher& v : vouchers)
            if (v.kind == kind)
                return &v;
        return nullptr;
    };
    Voucher* journal1 = voucher(VoucherKind::Main);
    Voucher* branch = voucher(VoucherKind::SavingsBranch);
    if (!journal1)
        return;
    if (!InterBranch(d, f) || !branch) {
        leg(*journal1, hutang, debet, kredit);
        return;
    }
    // The same accounts the gross amount travels on, the other way round
    // for a withdrawal.
    leg(*journal1, NetCreditAccount(d, f), debet, kredit);
    if (Voucher* h = voucher(VoucherKind::HeadOffice)) {
        const QString fromLoan = f.interOffice(f.kodeCabangKredit, kAkaLiability);
        const QString toSavings = f.interOffice(f.kodeCabangTabungan, kAkaAsset);
        leg(*h, toSavings, debet, kredit);
        leg(*h, fromLoan, kredit, debet);
    }
    const QString A = f.kodeCabangKredit != f.kodeCabangPusat ? f.interOffice(f.kodeCabangPusat, kAkaAsset)
                                                             : f.interOffice(f.kodeCabangKredit, kAkaLiability);
    leg(*branch, hutang, debet, kredit);
    leg(*branch, A, kredit, debet);
}

std::optional<QString> CheckVouchers(const std::vector<Voucher>& vouchers)
{
    for (const Voucher& v : vouchers)
        if (const auto refusal = ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), v.legs))
            return refusal;
    return std::nullopt;
}

}  // namespace loan::rules
