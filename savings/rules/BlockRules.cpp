/*
 * Decides whether a block on a savings balance may be placed, corrected, deleted or released, and
 * prepares the texts and approvals of a release. The functions work only on the values passed in
 * and keep no state. A refusal check returns the message of the first rule that fails, or nothing
 * when the step may go on, so the order of its tests decides what the user reads. A release is
 * checked twice: the row or the selection before the dialog opens, then the amount entered in it.
 */
#include "savings/rules/BlockRules.h"

#include "core/DateUtils.h"

#include <QStringList>

namespace savings::rules {

std::optional<FieldRefusal> BlockEntryRefusal(const BlockEntry& e)
{
    if (e.jenis_blokir.trimmed().isEmpty())
        return FieldRefusal{QStringLiteral("Maaf, Jenis Blokir masih kosong !"), BlockField::Jenis};
    if (e.keterangan.trimmed().isEmpty())
        return FieldRefusal{QStringLiteral("Maaf, Keterangan masih kosong !"), BlockField::Keterangan};
    if (!(e.jumlah > Amount()))
        return FieldRefusal{QStringLiteral("Maaf, Jumlah harus lebih besar dari 0 (nol) !"), BlockField::Jumlah};
    // The new block may use up the balance exactly: with a balance of 100 and 60 already blocked,
    // 40 passes and 41 is refused.
    if (e.saldoAkhir < e.saldoBlokir + e.jumlah)
        return FieldRefusal{SaldoKurangMessage, BlockField::Jumlah};
    return std::nullopt;
}

namespace {

// Only a manual block, and only by the user who placed it.
bool OwnManualBlock(const BlockRow& row, const QString& loginUser)
{
    // Both comparisons are exact, so a login that differs only in case does not count as the
    // owner.
    return row.user == loginUser && row.kode_trans == u"ENTRY";
}

}  // namespace

std::optional<QString> CorrectionRefusal(const BlockRow* row, bool userMayChange, const QString& loginUser)
{
    // Has to come first, because the tests below dereference the row.
    if (!row)
        return DataKosongMessage;
    if (row->fullyReleased())
        return QStringLiteral("Maaf, Tidak dapat melakukan koreksi data karena blokiran ini sudah ditarik...!");
    if (!userMayChange)
        return QStringLiteral("Data Blokir tidak dapat dikoreksi...!");
    if (!OwnManualBlock(*row, loginUser))
        return QStringLiteral("Data Blokir type ini tidak dapat dikoreksi...!");
    return std::nullopt;
}

std::optional<QString> DeletionRefusal(const BlockRow* row, bool userMayChange, const QString& loginUser)
{
    if (!row)
        return DataKosongMessage;
    // Stricter than a correction: with 30 of 100 released the block can still be corrected but no
    // longer deleted. The first test also catches a row whose amount is zero, where nothing was
    // released.
    if (row->fullyReleased() || row->jumlah_penarikan > Amount())
        return QStringLiteral("Maaf, Tidak dapat melakukan penghapusan data karena blokiran ini sudah ditarik...!");
    if (!userMayChange)
        return QStringLiteral("Data Blokir tidak dapat dihapus...!");
    if (!OwnManualBlock(*row, loginUser))
        return QStringLiteral("Data Blokir type ini tidak dapat dihapus...!");
    return std::nullopt;
}

std::optional<QString> CorrectedAmountRefusal(const BlockRow& row, Amount newAmount)
{
    // Equality is allowed: with 30 released, a new amount of 30 leaves nothing outstanding and the
    // block then counts as fully released.
    if (newAmount < row.jumlah_penarikan)
        return QStringLiteral("Maaf, Jumlah blokir tidak boleh lebih kecil dari jumlah yang sudah ditarik (%1)...!")
            .arg(row.jumlah_penarikan.toDisplay());
    return std::nullopt;
}

std::optional<QString> ReleaseRefusal(const BlockRow* row, Amount blockedShown)
{
    if (!row)
        return DataKosongMessage;
    if (row->fullyReleased())
        return SudahDitarikMessage;
    // The row may have an outstanding amount while the account's blocked balance is zero; there is
    // then nothing to take it from.
    if (blockedShown == Amount())
        return BlokirKurangMessage;
    return std::nullopt;
}

std::optional<QString> ReleaseAmountRefusal(Amount releasable, Amount amount)
{
    // Taking exactly what is releasable passes; zero and negative amounts get the same message as
    // too large ones.
    if (releasable < amount || !(amount > Amount()))
        return BlokirKurangMessage;
    return std::nullopt;
}

CollectiveFigures SumOfSelected(const std::vector<BlockRow>& selected)
{
    CollectiveFigures f;
    for (const BlockRow& r : selected) {
        f.jumlah += r.jumlah;
        f.ditarik += r.jumlah_penarikan;
    }
    return f;
}

std::optional<QString> CollectiveRefusal(const CollectiveFigures& f, Amount blockedShown)
{
    // Compares the sums, not each row: 100 released in full plus 50 with 20 released gives 150
    // against 120, so the release goes on with 30 releasable. An empty selection gives 0 against 0
    // and is refused here.
    if (!(f.jumlah > f.ditarik))
        return SudahDitarikMessage;
    if (blockedShown == Amount())
        return BlokirKurangMessage;
    return std::nullopt;
}

QString LoanClassName(int kolek)
{
    switch (kolek) {
    case 1: return QStringLiteral("Lancar");
    case 2: return QStringLiteral("Dalam Perhatian Lancar");
    case 3: return QStringLiteral("Kurang Lancar");
    case 4: return QStringLiteral("Diragukan");
    case 5: return QStringLiteral("Macet");
    // A class outside 1 to 5 has no name, and LoanClassMessage then shows the label with nothing
    // after it.
    default: return QString();
    }
}

QString LoanClassMessage(const QString& no_rekening_kredit, int kolek)
{
    // Classes 3, 4 and 5 count as NPL; ReleaseApprovals uses the same limit, so the two must
    // change together.
    const QString phrase = kolek > 2 ? QStringLiteral("Merupakan Kategori NPL,") : QStringLiteral("Bukan Merupakan Kategori NPL,");
    return QStringLiteral("Menginformasikan Debitur dengan No. Rekening ") + no_rekening_kredit + QStringLiteral(", \r\n") + phrase
           + QStringLiteral("\r\nKolektibilitas ") + LoanClassName(kolek) + QStringLiteral("...!!!");
}

std::vector<ReleaseApproval> ReleaseApprovals(const QString& jabatan, int kolek, const QString& nama_nasabah)
{
    const bool npl = kolek > 2;
    std::vector<ReleaseApproval> out{
        {npl ? QStringLiteral("TRANSAKSI_BUKA_BLOKIR_TAB3") : QStringLiteral("TRANSAKSI_BUKA_BLOKIR_TAB"),
         QStringLiteral("Pembukaan Blokir Tabungan Level Head Ops a/n:") + nama_nasabah}};
    // The position is compared in upper case as written, with only outer blanks ignored; any other
    // text, an empty one included, adds the second approval.
    if (jabatan.trimmed() != u"HEAD OPERATIONAL")
        out.push_back({npl ? QStringLiteral("TRANSAKSI_BUKA_BLOKIR_TAB3") : QStringLiteral("TRANSAKSI_BUKA_BLOKIR_TAB2"),
                       QStringLiteral("Pembukaan Blokir Tabungan Level PC a/n:") + nama_nasabah});
    return out;
}

QString ReleaseRequestText(const ReleaseFacts& f)
{
    // An empty field still keeps its line, so the request has the same nine lines in the same
    // order whatever is filled in.
    return QStringList{QStringLiteral("Transaksi=Pembukaan Blokir Tabungan"),
                       QStringLiteral("Tanggal Transaksi=") + LongDateId(f.tanggal),
                       QStringLiteral("Jenis Blokir=") + f.jenis_blokir,
                       QStringLiteral("No. Rekening=") + f.no_rekening,
                       QStringLiteral("Nama Nasabah=") + f.nama,
                       QStringLiteral("Alamat=") + f.alamat,
                       QStringLiteral("Jumlah pembukaan Blokir=") + f.jumlah.toDisplay(),
                       QStringLiteral("Keterangan=") + f.keterangan,
                       QStringLiteral("Request By=") + f.requestBy.toUpper()}
        .join(QStringLiteral("\r\n"));
}

}  // namespace savings::rules
