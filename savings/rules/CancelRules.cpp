/*
 * Decides whether a savings transaction may be cancelled, and supplies the codes, total and column
 * list its reversing rows need. CancellationRefusal works only on the facts its caller has
 * gathered and returns the first refusal, or nullopt when the row may be reversed. The two code
 * functions are mirror images, so that both rows of a transfer get opposite codes.
 */
#include "savings/rules/CancelRules.h"

#include "savings/rules/TellerRules.h"

namespace savings::rules {

std::optional<QString> CancellationRefusal(const CancelFacts& f)
{
    // Reversing a deposit takes its money out again, so the balance must still cover it: a deposit
    // of 500 with 300 left is refused, with exactly 500 left it passes. Only pokok is compared,
    // not the fees. Other families skip this test.
    if (FamilyOf(f.my_kode_trans) == 1 && f.pokok > f.balance)
        return QStringLiteral(
            "Maaf, Transaksi tidak dapat dibatalkan, karena saldo saat ini < jumlah transaksi yang dibatalkan...!");
    if (f.alreadyCancelled)
        return QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!");
    // Other module codes are not refused at this point and go on to the journal check.
    const QString source = f.modul_id_source.trimmed().toUpper();
    if (source == u"TAB")
        return QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap hapus data dari transaksi Induk !");
    if (source == u"DEP")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari modul Deposito !");
    if (source == u"KRE")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari modul Kredit !");
    // The line count is tested separately because a journal without lines has equal totals of 0
    // and would otherwise pass as balanced.
    if (f.journalLines == 0 || f.journalDebet != f.journalKredit)
        return QStringLiteral("Maaf, Transaksi tersebut tidak lengkap/balance, Pembatalan tidak dapat diproses..!");
    return std::nullopt;
}

QString ReversalSandi(const QString& my_kode_trans)
{
    // Any family other than 1 takes the "06" branch, not just family 2.
    return FamilyOf(my_kode_trans) == 1 ? QStringLiteral("07") : QStringLiteral("06");
}

QString CounterReversalSandi(const QString& main_my_kode_trans)
{
    // Takes the main row's code, not the counter row's own: for a main row of family 1 the main
    // reversal gets "07" and the counter reversal "06".
    return FamilyOf(main_my_kode_trans) == 1 ? QStringLiteral("06") : QStringLiteral("07");
}

Amount CancellationAmount(Amount pokok, Amount adm, Amount adm_penutupan) { return pokok + adm + adm_penutupan; }

const QStringList& ReversalColumns()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Values paired with these names by position must follow any change of order.
    static const QStringList columns{
        QStringLiteral("tabtrans_id"),   QStringLiteral("tgl_trans"),      QStringLiteral("no_rekening"),
        QStringLiteral("kode_trans"),    QStringLiteral("my_kode_trans"),  QStringLiteral("pokok"),
        QStringLiteral("adm"),           QStringLiteral("kuitansi"),       QStringLiteral("userid"),
        QStringLiteral("keterangan"),    QStringLiteral("verifikasi"),     QStringLiteral("modul_id_source"),
        QStringLiteral("trans_id_source"), QStringLiteral("tob"),          QStringLiteral("print_buku"),
        QStringLiteral("print_kartu"),   QStringLiteral("tabtrans_tag"),   QStringLiteral("sandi_trans"),
        QStringLiteral("otorisasi"),     QStringLiteral("flag"),           QStringLiteral("kode_perk_ob"),
        QStringLiteral("kode_perk_rak"), QStringLiteral("no_rekening_vs"), QStringLiteral("posted_to_gl"),
        QStringLiteral("kode_kolektor"), QStringLiteral("kode_kantor"),    QStringLiteral("counter_sign"),
        QStringLiteral("adm_penutupan"), QStringLiteral("common_id"),      QStringLiteral("titipan_bunga"),
        QStringLiteral("jam"),           QStringLiteral("ip_add"),         QStringLiteral("flag_insentif"),
        QStringLiteral("flag_jt"),       QStringLiteral("npm"),            QStringLiteral("flag_excel"),
        QStringLiteral("institusion_id"), QStringLiteral("institusion_id_vs"), QStringLiteral("bunga_tas"),
        QStringLiteral("print_buku_rmb"), QStringLiteral("kode_pemb"),     QStringLiteral("denda"),
        QStringLiteral("transfer")};
    return columns;
}

}  // namespace savings::rules
