/*
 * Decides whether a booked loan transaction may be posted again or repaired, and rebuilds what a
 * repeated posting needs. The refusal check narrows the codes to 100 and 300, which the kind and
 * routine choices then build on. For a disbursement, the stored facts are turned back into a
 * Disbursement with its accounts and deductions, and the savings rows are derived from that
 * object, so it has to be built first. Voucher lines without an amount are filtered out
 * separately.
 */
#include "loan/rules/Reposting.h"

#include "core/TextUtils.h"

namespace loan::rules {

std::optional<QString> RepostRefusal(const KreRepostFacts& f, const QDate& businessDate)
{
    // Only the start of the business month is a limit: for a business date of 2024-05-17,
    // transactions from 2024-05-01 on pass. An invalid date is refused as well.
    if (!f.tgl_trans.isValid() || f.tgl_trans < QDate(businessDate.year(), businessDate.month(), 1))
        return QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    if (f.cancelled)
        return QStringLiteral("Maaf, Harap hapus transaksi pembatalan terlebih dahulu..!");
    if (f.negativeAmount && f.my_kode_trans == 100)
        return QStringLiteral("Maaf, Saat ini Belum bisa untuk transaksi koreksi pencairan!, Silahkan dihapus saja !");
    // The codes with their own message come before the general test on 100 and 300, which would
    // otherwise answer for them with its broader text.
    if (f.my_kode_trans == 400 || f.my_kode_trans == 500)
        return QStringLiteral("Maaf, Transaksi ini hanya bisa direposting dari modul Accrual PYAD !");
    if (f.kode_trans == u"340")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa direposting dari Master Data Kredit Write Off !");
    // Foreclosure and write-off movements: reposting them here would delete
    // what their modules posted and write an empty journal in its place.
    if (f.my_kode_trans != 100 && f.my_kode_trans != 300)
        return QStringLiteral("Maaf, Transaksi ini hanya bisa direposting dari modul asalnya !");
    return std::nullopt;
}

RepostKind RepostKindOf(const KreRepostFacts& f)
{
    if (f.my_kode_trans == 300)
        return RepostKind::Payment;
    // Once RepostRefusal has passed, only code 100 reaches this line. A row that names a source
    // module is skipped.
    return f.modul_id_source.isEmpty() ? RepostKind::Disbursement : RepostKind::Skip;
}

QString PaymentPostingRoutine(const QString& kode_produk, const QString& produkTolu, const QString& keterangan)
{
    // The product decides before the description does, so a payoff of this product still uses its
    // own routine.
    if (kode_produk.trimmed() == produkTolu.trimmed())
        return QStringLiteral("sp_posting_jurnal_aka_kre2");
    return keterangan.contains(QStringLiteral("Pelunasan")) ? QStringLiteral("sp_posting_jurnal_aka_kre_pelunasan")
                                                            : QStringLiteral("sp_posting_jurnal_aka_kre");
}

bool FeeOnly(const RepostDisbursementFacts& r) { return r.pokok.isZero() && r.angsuran_ke == 1; }

Disbursement RepostedDisbursement(const RepostDisbursementFacts& r)
{
    auto role = [&r](const char* column) { return r.roles.value(QString::fromLatin1(column)).trimmed(); };
    Disbursement d;
    d.nasabah_id = r.nasabah_id;
    d.nm_nasabah = r.nama_nasabah;
    d.no_rekening = r.no_rekening;
    d.jml_pinjaman = r.jml_pinjaman;
    d.tgl_realisasi = r.tgl_trans;
    d.tgl_pk = r.tgl_trans;
    d.kd_transaksi = r.kode_trans;
    d.nm_transaksi = r.deskripsi_trans;
    d.jml_pencairan = r.pokok;
    d.no_rek_coa_d = role("kode_perk_kredit");
    // The three branches exclude each other: either the savings account with its liability account
    // is set, or a single ledger account is. A savings account alone is not enough; the row must
    // also have tob "O" or carry only fees.
    if (!IsBlank(r.no_rekening_tabungan) && (r.tob == u"O" || FeeOnly(r))) {
        d.no_rek_tab = r.no_rekening_tabungan.trimmed();
        d.no_rek_coa_k = r.savingsLiability;
    } else if (r.tob == u"O" && !IsBlank(r.kode_perk_ob)) {
        d.no_rek_coa = r.kode_perk_ob.trimmed();
    } else {
        d.no_rek_coa = r.kode_perk_kas.trimmed();
    }
    const Amount plafond = r.jml_pinjaman;
    // The entries are picked by slot number, so their order must match the deduction slots that
    // come before SlotPotongan1.
    const QString fixedAccounts[] = {
        FeeAccount(plafond, r.thresholds.provisi, role("kode_perk_pend_provisi"), role("kode_perk_provisi")),
        role("kode_perk_materai"),
        role("kode_perk_premi"),
        role("kode_perk_notariel"),
        FeeAccount(plafond, r.thresholds.adm, role("kode_perk_pend_adm_lainnya"), role("kode_perk_adm_lainnya")),
        r.tawabLiability};
    for (int slot = 0; slot < DeductionCount; ++slot) {
        Deduction& x = d.deductions[size_t(slot)];
        x.amount = r.amounts[size_t(slot)];
        x.label = r.labels[size_t(slot)];
        if (slot < SlotPotongan1) {
            x.account = fixedAccounts[slot];
            continue;
        }
        // Counts the remaining slots from 0, while the column names count from 1: the first one
        // reads kode_perk_potongan1.
        const int n = slot - SlotPotongan1;
        // Groups in force replace both the account and the label; otherwise the label set above
        // stays.
        if (r.groupsInForce) {
            x.account = r.groupAccounts[size_t(n)];
            x.label = r.groupLabels[size_t(n)];
        } else {
            x.account = r.roles.value(QStringLiteral("kode_perk_potongan%1").arg(n + 1)).trimmed();
        }
    }
    d.jml_biaya_transaksi = r.biaya_transaksi;
    if (r.biaya_transaksi > Amount()) {
        d.no_rek_biaya_transaksi = FeeAccount(plafond, r.thresholds.biaya, role("kode_perk_biaya_trans"), role("kode_perk_biaya_trans_accru"));
        d.no_rek_titipan_biaya_transaksi = role("kode_perk_titipan_biaya_trans");
    }
    d.keterangan = r.keterangan;
    d.no_kuitansi = r.kuitansi;
    d.tob = r.tob;
    d.blokirGroup3 = r.groupsInForce ? r.blokirGroup3 : QString();
    d.norek_tawab = r.norek_tawab;
    d.verified = r.verifikasi.trimmed() == u"1";
    d.userid = r.userid;
    d.kode_kantor = r.kode_kantor;
    d.tgl_trans = r.tgl_trans;
    d.jam = r.jam;
    d.ip_add = r.ip_add;
    return d;
}

std::vector<DisbursementSavingsRow> RepostedSavingsRows(const RepostDisbursementFacts& r, const Disbursement& d,
                                                        const std::function<qint64()>& nextId,
                                                        const std::function<QString(const QString&)>& sandiOf)
{
    if (!FeeOnly(r))
        return DisbursementSavingsRows(d, nextId, sandiOf);
    std::vector<DisbursementSavingsRow> rows;
    if (IsBlank(d.no_rek_tab))
        return rows;
    // The fees of a fee-only row leave the savings account as the
    // disbursement's deductions do.
    Disbursement fees = d;
    // Works on a copy, so the caller's disbursement keeps all its deductions while the builder
    // sees just these two fees.
    for (int slot = 0; slot < DeductionCount; ++slot)
        if (slot != SlotProvisi && slot != SlotAdm)
            fees.deductions[size_t(slot)].amount = Amount();
    fees.tob = QStringLiteral("O");
    fees.jml_pencairan = Amount::fromInt(1);  // lets the builder write the withdrawals; its deposit is dropped below
    // The builder gets a dummy id source, and a real id is drawn only for a withdrawal that is
    // kept. Passing nextId straight in would use up ids on rows that are then dropped.
    for (DisbursementSavingsRow& row : DisbursementSavingsRows(fees, [] { return qint64(0); }, sandiOf))
        if (row.row.my_kode_trans == u"200") {
            row.row.tabtrans_id = nextId();
            rows.push_back(row);
        }
    return rows;
}

std::vector<Voucher> WithoutZeroLegs(std::vector<Voucher> vouchers)
{
    // A line stays when either side has an amount. A voucher whose lines are all zero remains in
    // the list, with no legs.
    for (Voucher& v : vouchers) {
        std::vector<ledger::rules::JournalLine> kept;
        for (const ledger::rules::JournalLine& l : v.legs)
            if (!l.debet.isZero() || !l.kredit.isZero())
                kept.push_back(l);
        v.legs = kept;
    }
    return vouchers;
}

std::optional<QString> RepairRefusal(const KreRepairFacts& f)
{
    // Cancellation is reported first, so a cancelled row of another code gets this message. Unlike
    // reposting, a repair has no limit on the transaction date here.
    if (f.cancelled)
        return QStringLiteral("Maaf, Harap hapus transaksi pembatalan terlebih dahulu..!");
    if (f.my_kode_trans != 300)
        return QStringLiteral("Hanya bisa dijalankan untuk transaksi angsuran...!");
    return std::nullopt;
}

}  // namespace loan::rules
