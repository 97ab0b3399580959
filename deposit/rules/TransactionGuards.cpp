/*
 * Decides whether a transaction row may be deleted, cancelled, re-posted or previewed. Each guard
 * returns the message of the first rule that fails, or nullopt when the action may go on, so the
 * order of the tests decides which message the user sees. The guards work only on the facts passed
 * in, and the first three share the test for rows that belong to another module.
 */
#include "deposit/rules/TransactionGuards.h"

namespace deposit::rules {

namespace {

const QString kFromParent = QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap hapus data dari transaksi Induk !");
const QString kCancelledAlready = QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!");

// The rows handled elsewhere: `verb` is how the screen says what it does
// ("dihapus", "direposting").
std::optional<QString> sourceRefusal(const RowFacts& f, const QString& verb)
{
    // The source module is tested before code 400, so a row from TAB with that code is sent to the
    // savings module.
    if (f.modul_id_source == u"DEP")
        return kFromParent;
    if (f.modul_id_source == u"TAB")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul Tabungan !").arg(verb);
    if (f.modul_id_source == u"KRE")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul Kredit !").arg(verb);
    if (f.my_kode_trans == 400)
        return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul hitung bunga deposito !").arg(verb);
    return std::nullopt;
}

bool beforeMonthOf(const QDate& date, const QDate& businessDate)
{
    // An invalid date counts as too old, so a row without a date is refused. With business date 15
    // March, 1 March passes and 29 February does not.
    return !date.isValid() || date < QDate(businessDate.year(), businessDate.month(), 1);
}

}  // namespace

// Codes 100 to 102 are entered directly. A kode_trans that is not a number converts to 0 and so
// does not count as generated.
bool IsGeneratedPlacementRow(const RowFacts& f) { return f.my_kode_trans == 100 && f.kode_trans.toInt() > 102; }

std::optional<QString> DeleteRefusal(const RowFacts& f, const QDate& businessDate, bool backDate, int selectedRows)
{
    if (f.cancelled)
        return QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!");
    if (auto r = sourceRefusal(f, QStringLiteral("dihapus")))
        return r;
    if (f.my_kode_trans == 500)
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari Transaksi Deposito Induk !");
    // Only the month is compared here; the caller's backDate flag covers the narrower rule below.
    if (beforeMonthOf(f.tgl_trans, businessDate))
        return QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    if (backDate)
        return QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!");
    if (selectedRows > 1)
        return QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!");
    return std::nullopt;
}

std::optional<QString> CancelRefusal(const RowFacts& f)
{
    if (f.cancelled)
        return kCancelledAlready;
    if (auto r = sourceRefusal(f, QStringLiteral("dihapus")))
        return r;
    if (f.my_kode_trans == 500)
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari Transaksi Deposito Induk !");
    // A journal without lines has equal totals of zero, so the line count must be tested
    // separately from the balance.
    if (f.journalLines == 0 || f.journalDebet != f.journalKredit)
        return QStringLiteral("Maaf, Transaksi tersebut tidak lengkap/balance, Pembatalan tidak dapat diproses..!");
    return std::nullopt;
}

std::optional<QString> RepostRefusal(const RowFacts& f, const QDate& businessDate)
{
    if (beforeMonthOf(f.tgl_trans, businessDate))
        return QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    if (f.cancelled)
        return kCancelledAlready;
    if (auto r = sourceRefusal(f, QStringLiteral("direposting")))
        return r;
    // Deletion refuses only code 500 here, while re-posting also refuses generated placements,
    // which are rebuilt with their parent.
    if (f.my_kode_trans == 500 || IsGeneratedPlacementRow(f))
        return QStringLiteral("Maaf, Transaksi ini hanya bisa direposting dari Transaksi Deposito Induk !");
    return std::nullopt;
}

std::optional<QString> PreviewRefusal(const RowFacts& f, bool browser)
{
    if (f.modul_id_source == u"TAB")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa di-Preview dari modul Tabungan !");
    if (f.modul_id_source == u"KRE")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa di-Preview dari modul Kredit !");
    // Generated placements are refused only when the caller passes browser as true; code 500 is
    // refused either way.
    if (f.my_kode_trans == 500 || (browser && IsGeneratedPlacementRow(f)))
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dipreview dari Transaksi Deposito Induk !");
    return std::nullopt;
}

}  // namespace deposit::rules
