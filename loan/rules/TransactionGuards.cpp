/*
 * Decides whether a listed loan transaction may be deleted or cancelled, from facts the caller has
 * gathered beforehand. Both refusal functions are ladders of early returns: the first rule that
 * matches gives its warning, and nullopt means the row passed them all. The order of the tests is
 * therefore part of the behaviour. NotCancelledSql stands apart and builds a condition to embed in
 * a caller's query.
 */
#include "loan/rules/TransactionGuards.h"

namespace loan::rules {

std::optional<QString> DeleteRefusal(const KreRowFacts& f, const DeleteContext& c)
{
    if (f.my_kode_trans == 100 && f.feePaymentsSince > 0)
        return QStringLiteral("Maaf, Harap Hapus Transaksi Pembayaran Provisi terlebih dahulu..!");
    // A payment of a loan that is paid off: deleting it (the payoff itself
    // or an earlier instalment) would reopen a closed loan behind the
    // payoff's back; a wrong payoff is corrected by its cancellation.
    if (f.my_kode_trans == 300 && f.paidOff)
        return QStringLiteral("Maaf, Data Sudah Lunas tidak bisa dihapus..!");
    if (c.waiveModule && !c.admin && f.waiveOpen)
        return QStringLiteral("Maaf, Data Sudah Ada Waive Pelunasan tidak bisa dihapus..!");
    if (f.cancelled)
        return QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!");
    if (f.modul_id_source == u"KRE")
        return QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap hapus data dari transaksi Induk !");
    if (f.modul_id_source == u"TAB")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari modul Tabungan !");
    if (f.my_kode_trans == 400 || f.my_kode_trans == 500)
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari modul Accrual PYAD !");
    if (f.my_kode_trans == 60)
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari modul Perpanjangan Kredit !");
    if (f.kode_trans == u"340")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari Master Data Kredit Write Off !");
    // The limit is the first day of the business month: with a business date of 17 March, 1 March
    // passes and 28 February is refused. A row without a valid date is refused too.
    if (!f.tgl_trans.isValid() || f.tgl_trans < QDate(c.businessDate.year(), c.businessDate.month(), 1))
        return QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    if (c.backDate && !c.admin)
        return QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!");
    if (f.laterSameDay > 0)
        return QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan, Silahkan pilih angsuran ke yang lebih besar..!");
    return std::nullopt;
}

std::optional<QString> CancelRefusal(const KreCancelFacts& f, const CancelContext& c)
{
    if (f.my_kode_trans == 100 && f.feeHistory > 0)
        return QStringLiteral("Maaf, Harap Hapus Transaksi Pembayaran Provisi terlebih dahulu..!");
    // The compared text is 15 characters long, so this is a case-sensitive prefix test that
    // ignores whatever follows it. Year and month must both match, so the same month of last year
    // passes.
    if (f.keterangan.left(15) == u"Auto Debet Angs" && !c.backDate && f.tgl_trans.isValid()
        && f.tgl_trans.year() == c.businessDate.year() && f.tgl_trans.month() == c.businessDate.month())
        return QStringLiteral("Maaf, Transaksi tidak boleh dibatalkan,\r\nSilahkan buat RFM untuk permintaan penghapusan... !");
    if (f.cancelled)
        return QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!");
    if (f.modul_id_source == u"KRE")
        return QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap hapus data dari transaksi Induk !");
    if (f.modul_id_source == u"TAB")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari modul Tabungan !");
    if (f.my_kode_trans == 400 || f.my_kode_trans == 500)
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari modul Accrual PYAD !");
    // A row with no journal lines is refused whatever the balance flag says, since an empty
    // journal has nothing to mirror.
    if (f.journalLines == 0 || !f.journalBalanced)
        return QStringLiteral("Maaf, Transaksi tersebut tidak lengkap/balance, Pembatalan tidak dapat diproses..!");
    if (f.laterStanding > 0)
        return QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan, Silahkan pilih angsuran ke yang lebih besar..!");
    return std::nullopt;
}

QString NotCancelledSql(const QString& schema, const QString& alias)
{
    // The caller's alias must not be "b": the inner b would hide it and the view would be compared
    // with itself.
    return QStringLiteral("EXISTS (SELECT 1 FROM %1.kretrans_berlaku b WHERE b.kretrans_id = %2.kretrans_id)").arg(schema, alias);
}

}  // namespace loan::rules
