#include "loan/rules/TerminalStates.h"

#include "core/DateUtils.h"

#include <algorithm>

namespace loan::rules {

using ledger::rules::JournalLine;
using ledger::rules::Side;

int KolekIndex(int kolek) { return std::clamp(kolek - 1, 0, int(KolekItems.size()) - 1); }

std::optional<QString> WriteOffRefusal(const TerminalFlags& loan)
{
    if (!loan.found)
        return QStringLiteral("No Rekening tersebut tidak ada");
    if (loan.verifikasi.trimmed() != u"1")
        return QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
    if (loan.debius.trimmed() != u"0")
        return QStringLiteral("Nomor Rekening tersebut sudah di write off...!");
    // A foreclosed or claim-cancelled loan has left its ordinary life
    // already, and a loan without principal has nothing to write off.
    if (loan.ayda.trimmed() != u"0")
        return QStringLiteral("Nomor Rekening tersebut sudah di AYDA...!");
    if (loan.hapus_tagih.trimmed() != u"0")
        return QStringLiteral("Nomor Rekening tersebut sudah di Hapus Tagih...!");
    if (loan.pokok_saldo_akhir <= Amount())
        return QStringLiteral("Maaf, Nomor Rekening tersebut tidak mempunyai sisa pokok pinjaman...!");
    return std::nullopt;
}

QString WriteOffPickerCondition()
{
    return QStringLiteral(" AND debius=\"0\"  AND verifikasi=\"1\"  AND ayda=\"0\"  AND hapus_tagih=\"0\"  AND pokok_saldo_akhir > 0");
}

std::optional<QString> WriteOffAmountRefusal(const WriteOffAmounts& a)
{
    if (a.jml_setoran_all.isZero() && a.jml_setor_pokok.isZero())
        return QStringLiteral("Maaf, Jumlah setoran masih nol...!");
    // The whole outstanding principal is written off, nothing else.
    if (a.jml_setor_pokok != a.jml_pelunasan_pokok)
        return QStringLiteral("Maaf, Jumlah setoran pokok yang dimasukkan tidak sesuai dengan jumlah baki debet...!");
    return std::nullopt;
}

std::optional<QString> WriteOffAccountRefusal(const WriteOffAccounts& a, Amount pokok)
{
    if (pokok.isZero())
        return std::nullopt;
    if (a.kredit.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan pokok belum didefinisikan !");
    if (a.ppap.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan ppap belum didefinisikan !");
    if (a.pokok_administratif.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan pokok administratif belum didefinisikan !");
    return std::nullopt;
}

std::vector<WriteOffRowValues> WriteOffRows(const WriteOff& w)
{
    return {{w.settlementId, MyKodeSettlement, KodeWriteOffSettlement, std::nullopt},
            {w.writtenOffId, MyKodeWrittenOff, QString(), w.settlementId}};
}

JournalLine SidedLine(const QString& kode_perk, Amount amount, Side roleSide)
{
    JournalLine l;
    l.kode_perk = kode_perk;
    const bool onRoleSide = amount >= Amount();
    const Amount value = amount.abs();
    const bool debit = (roleSide == Side::Debet) == onRoleSide;
    (debit ? l.debet : l.kredit) = value;
    return l;
}

std::vector<JournalLine> WriteOffBalancingLines(const WriteOffAccounts& a, Amount pokok)
{
    if (pokok.isZero())
        return {};
    return {SidedLine(a.ppap, pokok, Side::Debet), SidedLine(a.kredit, pokok, Side::Kredit)};
}

std::optional<JournalLine> WriteOffMemorandumLine(const WriteOffAccounts& a, Amount pokok)
{
    if (pokok.isZero())
        return std::nullopt;
    return SidedLine(a.pokok_administratif, pokok, Side::Debet);
}

QString WriteOffDescription(const QString& no_rekening, const QString& nama_nasabah)
{
    return QStringLiteral("Transaksi Kredit Write Off, No Rek: ") + no_rekening + QStringLiteral(", ") + nama_nasabah;
}

QString BlacklistNote(const QDate& tgl_trans) { return QStringLiteral("Nasabah Masuk Daftar Write Off ") + LongDateId(tgl_trans); }

QString WriteOffActivityText(const QString& caption, const QDate& tgl_trans, const QString& no_rekening,
                             const QString& nama_nasabah, const QString& amountShown)
{
    return caption + u',' + LongDateId(tgl_trans) + u',' + no_rekening + u',' + nama_nasabah + u',' + amountShown;
}

}  // namespace loan::rules
