/*
 * Builds the journal lines of a provision payment and of an incentive through one helper, and
 * answers two checks around a payment: back-date approval and savings cover. The caller chooses
 * the accounts; the code here places the amounts so that debits equal credits when none of them is
 * negative. The functions share no state.
 */
#include "loan/rules/FeePayment.h"

#include "core/DateUtils.h"

namespace loan::rules {

using ledger::rules::JournalLine;

const QStringList& ProvisionKindTexts()
{
    // The order has to follow the FeeSource values, since those are the indexes into this list.
    static const QStringList texts{QStringLiteral("Pembayaran Provisi, Adm dan Biaya Transaksi Tunai"),
                                   QStringLiteral("Pembayaran Provisi, Adm dan Biaya Transaksi OB Tabungan"),
                                   QStringLiteral("Pembayaran Provisi, Adm dan Biaya Transaksi dari COA")};
    return texts;
}

namespace {

void addLine(std::vector<JournalLine>& lines, const QString& account, const QString& role, Amount debet, Amount kredit,
             const QString& keterangan)
{
    // Drops a line with nothing above zero on either side, which covers negative amounts as well.
    if (!(debet > Amount()) && !(kredit > Amount()))
        return;
    JournalLine l;
    l.kode_perk = account.trimmed();
    l.nama_perk = role;
    l.debet = debet;
    l.kredit = kredit;
    l.keterangan = keterangan;
    lines.push_back(l);
}

}  // namespace

std::vector<JournalLine> ProvisionJournal(const FeePaymentAccounts& a, Amount provisi, Amount adm, Amount biaya,
                                          const QString& keterangan)
{
    std::vector<JournalLine> lines;
    // With provision 100, administration 50 and cost 30 the source is debited 150 against credits
    // of 100 and 50, and the cost pair adds 30 on both sides.
    addLine(lines, a.source, kSourceRole, provisi + adm, Amount(), keterangan);
    addLine(lines, a.provisi, QStringLiteral("Provisi"), Amount(), provisi, keterangan);
    addLine(lines, a.adm, QStringLiteral("Administrasi"), Amount(), adm, keterangan);
    addLine(lines, a.biaya, QStringLiteral("Biaya Transaksi"), biaya, Amount(), keterangan);
    addLine(lines, a.titipanBiaya, QStringLiteral("Titipan Biaya Transaksi"), Amount(), biaya, keterangan);
    return lines;
}

std::vector<JournalLine> IncentiveJournal(const QString& biaya, const QString& titipanBiaya, Amount amount, const QString& keterangan)
{
    std::vector<JournalLine> lines;
    addLine(lines, biaya, QStringLiteral("Biaya Transaksi"), amount, Amount(), keterangan);
    addLine(lines, titipanBiaya, QStringLiteral("Titipan Biaya Transaksi"), Amount(), amount, keterangan);
    return lines;
}

bool NeedsBackDateApproval(const QDate& tgl_realisasi, const QDate& businessDate)
{
    // The day plays no part: 31 January against 1 February needs approval, 1 January against 31
    // January does not. A business date in an earlier month counts as different too.
    return tgl_realisasi.year() != businessDate.year() || tgl_realisasi.month() != businessDate.month();
}

std::optional<QString> CheckSavingsCover(Amount saldo_akhir, Amount saldo_blokir, Amount minimum, Amount saldo_jam_kredit,
                                         Amount total)
{
    // A balance of 1,000 less a payment of 600 leaves 400: blocked 300, minimum 50 and pledged 50
    // just fit, and one more is refused.
    if (saldo_blokir + minimum + saldo_jam_kredit > saldo_akhir - total)
        return kSavingsShort;
    return std::nullopt;
}

QString FeePaymentDescription(const QString& kindText, const QString& nama, const QString& no_rekening)
{
    return kindText + QStringLiteral(" a.n. ") + nama + QStringLiteral(" No.rek ") + no_rekening;
}

QString FeeRequestText(const FeeRequestFacts& f)
{
    // The line break goes between entries, so the text has none at its end.
    return QStringList{f.firstLine,
                       QStringLiteral("Tanggal Transaksi=") + LongDateId(f.tgl),
                       QStringLiteral("No. Rekening=") + f.no_rekening,
                       QStringLiteral("Nama Nasabah=") + f.nama,
                       QStringLiteral("Alamat=") + f.alamat,
                       QStringLiteral("Jumlah Provisi=") + f.provisi.toDisplay(2),
                       QStringLiteral("Jumlah Administrasi=") + f.adm.toDisplay(2),
                       QStringLiteral("Jumlah Biaya Transaksi=") + f.biaya.toDisplay(2),
                       QStringLiteral("Keterangan=") + f.keterangan,
                       QStringLiteral("Nama Teller=") + f.teller.toUpper()}
        .join(QStringLiteral("\r\n"));
}

}  // namespace loan::rules
