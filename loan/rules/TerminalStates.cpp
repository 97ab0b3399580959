/*
 * Decides whether a loan may be written off, foreclosed or have its foreclosed asset sold, and
 * builds the rows, journal lines and texts of each posting. A posting goes through the same
 * stages: refusals of the loan, the amounts and the accounts, where an empty optional means "go
 * on", and then the builders. The builders repeat none of the refusals, so a caller must run those
 * first. The functions share no state, and the journal lines all come from SidedLine, which
 * settles debit or credit.
 */
#include "loan/rules/TerminalStates.h"

#include "core/DateUtils.h"

#include <algorithm>

namespace loan::rules {

using ledger::rules::JournalLine;
using ledger::rules::Side;

// Class 1 gives position 0 and class 5 position 4; 0 also gives 0, and 9 gives 4. The upper bound
// follows the list's size, so the list must not be empty.
int KolekIndex(int kolek) { return std::clamp(kolek - 1, 0, int(KolekItems.size()) - 1); }

namespace {

// The checks a loan passes before it leaves its ordinary life, in the
// screens' order; the two postings word a foreclosed loan differently.
std::optional<QString> liveLoanRefusal(const TerminalFlags& loan, const QString& foreclosedText)
{
    // Tested first because the other members hold only defaults when no loan was read, and an
    // empty verifikasi would be reported as "not verified".
    if (!loan.found)
        return QStringLiteral("No Rekening tersebut tidak ada");
    if (loan.verifikasi.trimmed() != u"1")
        return QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
    // Flags are compared as text, and anything but "0" refuses. An empty value therefore counts as
    // written off; the same holds for the two flags below.
    if (loan.debius.trimmed() != u"0")
        return QStringLiteral("Nomor Rekening tersebut sudah di write off...!");
    // A foreclosed or claim-cancelled loan has left its ordinary life
    // already, and a loan without principal has nothing to take (a typed
    // account would otherwise skip the principal check of the save).
    if (loan.ayda.trimmed() != u"0")
        return foreclosedText;
    if (loan.hapus_tagih.trimmed() != u"0")
        return QStringLiteral("Nomor Rekening tersebut sudah di Hapus Tagih...!");
    // A negative balance is refused as well as zero.
    if (loan.pokok_saldo_akhir <= Amount())
        return QStringLiteral("Maaf, Nomor Rekening tersebut tidak mempunyai sisa pokok pinjaman...!");
    return std::nullopt;
}

}  // namespace

std::optional<QString> WriteOffRefusal(const TerminalFlags& loan)
{
    return liveLoanRefusal(loan, QStringLiteral("Nomor Rekening tersebut sudah di AYDA...!"));
}

// The text starts with " AND", so it has to follow an existing condition.
QString WriteOffPickerCondition()
{
    return QStringLiteral(" AND debius=\"0\"  AND verifikasi=\"1\"  AND ayda=\"0\"  AND hapus_tagih=\"0\"  AND pokok_saldo_akhir > 0");
}

std::optional<QString> WriteOffAmountRefusal(const WriteOffAmounts& a)
{
    // Both figures must be zero for this message. With a total of 50, a principal of 0 and 1000
    // outstanding, the check below refuses instead.
    if (a.jml_setoran_all.isZero() && a.jml_setor_pokok.isZero())
        return QStringLiteral("Maaf, Jumlah setoran masih nol...!");
    // The whole outstanding principal is written off, nothing else.
    if (a.jml_setor_pokok != a.jml_pelunasan_pokok)
        return QStringLiteral("Maaf, Jumlah setoran pokok yang dimasukkan tidak sesuai dengan jumlah baki debet...!");
    return std::nullopt;
}

std::optional<QString> WriteOffAccountRefusal(const WriteOffAccounts& a, Amount pokok)
{
    // Without principal the line builders give no lines, so no account is needed.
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

// Both ids must be assigned before the call, since row B stores row A's id.
// TerminalRevertStatements deletes chained rows by that trans_id_source.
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
    // The comparison flips the side when the amount is negative: a debit role with 100 debits 100,
    // with -100 it credits 100, and a credit role with -100 debits 100. Zero stays on the role's
    // side.
    const bool debit = (roleSide == Side::Debet) == onRoleSide;
    (debit ? l.debet : l.kredit) = value;
    return l;
}

// Both lines take the same amount, so a negative principal swaps both sides and they still
// balance.
std::vector<JournalLine> WriteOffBalancingLines(const WriteOffAccounts& a, Amount pokok)
{
    if (pokok.isZero())
        return {};
    return {SidedLine(a.ppap, pokok, Side::Debet), SidedLine(a.kredit, pokok, Side::Kredit)};
}

// Kept apart from the balancing lines: added to them, it would leave the debits too high by the
// principal.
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

std::optional<QString> ForeclosureRefusal(const TerminalFlags& loan)
{
    return liveLoanRefusal(loan, QStringLiteral("Nomor Rekening tersebut sudah masuk AYDA...!"));
}

QString ForeclosurePickerCondition()
{
    return QStringLiteral(" AND debius=\"0\"  AND ayda=\"0\"  AND verifikasi=\"1\"  AND pokok_saldo_akhir > 0");
}

std::optional<QString> ForeclosureAmountRefusal(const ForeclosureAmounts& a)
{
    // Unlike the write-off, either zero refuses, so interest alone cannot be transferred:
    // principal 0 with a total of 50 stops here.
    if (a.jml_setoran_all.isZero() || a.jml_setor_pokok.isZero())
        return QStringLiteral("Maaf, Jumlah setoran pokok masih nol...!");
    if (a.jml_pelunasan_pokok > Amount() && a.jml_setor_pokok != a.jml_pelunasan_pokok)
        return QStringLiteral("Maaf, Jumlah setoran pokok yang dimasukkan tidak sesuai dengan jumlah baki debet...!");
    return std::nullopt;
}

// A blank vehicle or land setting is returned blank, with no fallback to kode_perk_ayda;
// ForeclosureAccountRefusal then reports it when there is principal.
QString ForeclosedAssetAccount(const QString& kode_perk_ayda, const QString& jenis_agunan, const QString& vehicleAccount,
                               const QString& landAccount)
{
    const QString kind = jenis_agunan.trimmed();
    if (kind == u"5")
        return vehicleAccount.trimmed();
    if (kind == u"6")
        return landAccount.trimmed();
    return kode_perk_ayda.trimmed();
}

// The two accounts to be credited are tested before the two to be debited, so with several blank
// the loan principal is named first.
std::optional<QString> ForeclosureAccountRefusal(const ForeclosureAccounts& a, Amount pokok, Amount bunga)
{
    if (!pokok.isZero() && a.kredit.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan pokok belum didefinisikan !");
    if (!bunga.isZero() && a.bunga.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan bunga belum didefinisikan !");
    if (!pokok.isZero() && a.ayda.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan ayda pokok belum didefinisikan !");
    if (!bunga.isZero() && a.bunga_ayda.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan ayda bunga belum didefinisikan !");
    return std::nullopt;
}

// Each pair balances by itself. Principal 1000 and interest 50 give four lines: 1000 against 1000,
// then 50 against 50.
std::vector<JournalLine> ForeclosureLines(const ForeclosureAccounts& a, Amount pokok, Amount bunga)
{
    std::vector<JournalLine> lines;
    if (!pokok.isZero()) {
        lines.push_back(SidedLine(a.ayda, pokok, Side::Debet));
        lines.push_back(SidedLine(a.kredit, pokok, Side::Kredit));
    }
    if (!bunga.isZero()) {
        lines.push_back(SidedLine(a.bunga_ayda, bunga, Side::Debet));
        lines.push_back(SidedLine(a.bunga, bunga, Side::Kredit));
    }
    return lines;
}

// Both rows carry the same kode_trans, so only my_kode_trans tells the settlement from the asset
// row.
std::vector<WriteOffRowValues> ForeclosureRows(const Foreclosure& f)
{
    return {{f.settlementId, MyKodeSettlement, KodeForeclosure, std::nullopt},
            {f.assetId, MyKodeForeclosed, KodeForeclosure, f.settlementId}};
}

QString ForeclosureDescription(const QString& no_rekening, const QString& nama_nasabah)
{
    return QStringLiteral("Transaksi Kredit AYDA, No Rek: ") + no_rekening + QStringLiteral(", ") + nama_nasabah;
}

std::optional<QString> SaleRefusal(const QString& ayda, Amount carried, Amount price)
{
    // A loan no longer foreclosed, or an asset sold already, has nothing to
    // sell: booked again it would take the asset account below zero.
    if (ayda.trimmed() != u"1")
        return QStringLiteral("Nomor Rekening tersebut tidak dalam status AYDA...!");
    if (carried <= Amount())
        return QStringLiteral("Maaf, Saldo AYDA Nomor Rekening tersebut sudah habis...!");
    if (price.isZero())
        return QStringLiteral("Maaf, Jumlah setoran pokok masih nol...!");
    return std::nullopt;
}

std::optional<QString> SaleAccountRefusal(const SaleAccounts& a, Amount carried, Amount price)
{
    if (a.received.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan pokok belum didefinisikan !");
    if (a.ayda.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan ayda pokok belum didefinisikan !");
    // Gain and loss accounts are required only in their own case; a price equal to the carried
    // amount needs neither.
    if (price > carried && a.gain.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan keuntungan penjualan AYDA belum didefinisikan !");
    if (price < carried && a.loss.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan kerugian penjualan AYDA belum didefinisikan !");
    return std::nullopt;
}

// Carried 1000 and price 800 debit 800 received and 200 loss, and credit the asset 1000. A price
// of 1200 debits 1200 and credits the asset 1000 and the gain 200. The asset is always credited
// with the full carried amount, so the sale clears it.
std::vector<JournalLine> SaleLines(const SaleAccounts& a, Amount carried, Amount price)
{
    std::vector<JournalLine> lines{SidedLine(a.received, price, Side::Debet)};
    if (price < carried)
        lines.push_back(SidedLine(a.loss, carried - price, Side::Debet));
    lines.push_back(SidedLine(a.ayda, carried, Side::Kredit));
    if (price > carried)
        lines.push_back(SidedLine(a.gain, price - carried, Side::Kredit));
    return lines;
}

std::vector<SaleRowValues> SaleRows(const Sale& s)
{
    std::vector<SaleRowValues> rows{{s.saleId, s.kode_trans, s.carried, std::nullopt}};
    // Row B holds the whole price, not the difference: carried 1000 and price 800 give row A 1000
    // and row B 800 under lossCode. At equal amounts there is no row B and resultId stays unused.
    if (s.price != s.carried)
        rows.push_back({s.resultId, s.price >= s.carried ? s.gainCode : s.lossCode, s.price, s.saleId});
    return rows;
}

QString SaleDescription(const QString& kode_trans, const QString& no_rekening, const QString& nama_nasabah)
{
    // Only the code 710 selects the COA wording; any other code gets the cash wording.
    return (kode_trans == KodeSaleCoa ? QStringLiteral("Transaksi Penjualan AYDA dari COA, No Rek: ")
                                      : QStringLiteral("Transaksi Penjualan AYDA Tunai, No Rek: "))
        + no_rekening + QStringLiteral(", ") + nama_nasabah;
}

}  // namespace loan::rules
