/*
 * Turns a payment on a written-off loan, or the cancellation of its claim, into the rows, journal
 * lines and texts to be booked. For a recovery, AllocateRecovery splits the typed total into
 * RecoveryParts, and the same parts then drive the account checks, both sets of journal lines and
 * the savings withdrawal, so these agree on the amounts. A claim cancellation reuses RecoveryRow
 * with its own code and the whole amount as principal. The functions keep no state and do no
 * database work; they return values for the caller to show or save.
 */
#include "loan/rules/WriteOffRecovery.h"

#include "core/DateUtils.h"
#include "core/TextUtils.h"

#include <map>

namespace loan::rules {

using ledger::rules::JournalLine;
using ledger::rules::Side;

// With bills of 100 + 20 in January and again in February, and nothing paid, a typed 200 takes
// January (120) and leaves 80. February's 120 does not fit, so the result is pokok 100 and bunga
// 20, and the 80 is not allocated.
RecoveryParts AllocateRecovery(const std::vector<KreMovement>& rows, Amount typedTotal)
{
    struct Day {
        Amount billPokok, billBunga, paidPokok, paidBunga;
    };
    // The map sorts by date, so the movements may arrive in any order and several on one date are
    // added together.
    std::map<QDate, Day> days;
    for (const KreMovement& m : rows) {
        // Family 2 counts as billed and family 3 as paid; other movements, such as a disbursement,
        // must not reach the sums.
        if (m.family() != 2 && m.family() != 3)
            continue;
        Day& d = days[m.tgl_trans];
        if (m.family() == 2) {
            d.billPokok += m.pokok;
            d.billBunga += m.bunga;
        } else {
            d.paidPokok += m.pokok;
            d.paidBunga += m.bunga;
        }
    }
    RecoveryParts p;
    Amount left = typedTotal;
    for (const auto& [date, d] : days) {
        // Netting is per date, so a date that holds only payments has a negative open amount. A
        // bill of 120 followed by a payment of 120 on a later date, with 120 typed, first takes
        // 120 and leaves 0; the later date then gives -120, which brings the parts back to 0 and
        // the remainder back to 120.
        const Amount open = (d.billPokok + d.billBunga) - (d.paidPokok + d.paidBunga);
        if (open > left)
            break;
        p.pokok += d.billPokok - d.paidPokok;
        p.bunga += d.billBunga - d.paidBunga;
        left -= open;
    }
    return p;
}

std::optional<QString> RecoveryRefusal(const TerminalFlags& loan)
{
    if (!loan.found)
        return QStringLiteral("No Rekening tersebut tidak ada");
    if (loan.verifikasi.trimmed() != u"1")
        return QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
    // Money of a loan still on the balance sheet is an instalment: booked
    // here it would go to recovery income and lower an off-balance account
    // that never carried the loan.
    if (loan.debius.trimmed() != u"1")
        return QStringLiteral("Nomor Rekening tersebut belum di write off...!");
    return std::nullopt;
}

QString RecoveryPickerCondition()
{
    // Begins with AND because it is appended to a WHERE clause that already has a condition.
    return QStringLiteral(" AND debius=\"1\"  AND verifikasi=\"1\"  AND pokok_saldo_akhir = 0");
}

// Each amount needs its own accounts: a recovery of interest alone requires pend_bunga_debius and
// bunga_administratif, while the principal and penalty accounts may stay blank. Income accounts
// are tested before the off-balance ones, which decides the warning shown when several are blank.
std::optional<QString> RecoveryAccountRefusal(const RecoveryAccounts& a, const RecoveryParts& p)
{
    if (!p.pokok.isZero() && a.pend_pokok_debius.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan pendapatan pokok write off belum didefinisikan !");
    if (!p.bunga.isZero() && a.pend_bunga_debius.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan pendapatan bunga write off belum didefinisikan !");
    if (!p.pokok.isZero() && a.pokok_administratif.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan pokok administratif belum didefinisikan !");
    if (!p.bunga.isZero() && a.bunga_administratif.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan bunga administratif belum didefinisikan !");
    // The penalty's income account, unnamed by the screen's checks, would
    // otherwise stop the journal on the server.
    if (!p.denda.isZero() && a.denda.trimmed().isEmpty())
        return QStringLiteral("Kode perkiraan denda belum didefinisikan !");
    return std::nullopt;
}

// The debit is the sum of the same three parts that are credited, so the lines balance by
// construction: 100, 20 and 5 give a debit of 125 against credits of 100, 20 and 5. A zero part
// adds no line.
std::vector<JournalLine> RecoveryBalancingLines(const RecoveryAccounts& a, const RecoveryParts& p)
{
    std::vector<JournalLine> lines;
    if (!p.total().isZero())
        lines.push_back(SidedLine(a.counter, p.total(), Side::Debet));
    if (!p.pokok.isZero())
        lines.push_back(SidedLine(a.pend_pokok_debius, p.pokok, Side::Kredit));
    if (!p.bunga.isZero())
        lines.push_back(SidedLine(a.pend_bunga_debius, p.bunga, Side::Kredit));
    if (!p.denda.isZero())
        lines.push_back(SidedLine(a.denda, p.denda, Side::Kredit));
    return lines;
}

// These lines are one-sided, so they must stay out of any debit and credit comparison: with pokok
// 100 and bunga 20 they would tip it by 120. The penalty has no line because RecoveryAccounts
// holds no off-balance account for it.
std::vector<JournalLine> RecoveryMemorandumLines(const RecoveryAccounts& a, const RecoveryParts& p)
{
    std::vector<JournalLine> lines;
    if (!p.pokok.isZero())
        lines.push_back(SidedLine(a.pokok_administratif, p.pokok, Side::Kredit));
    if (!p.bunga.isZero())
        lines.push_back(SidedLine(a.bunga_administratif, p.bunga, Side::Kredit));
    return lines;
}

QString CashRecoveryReceipt(const QDate& serverDate, const QString& npkt)
{
    // The setting is a number: read as one, so that no text of it reaches
    // the receipt (or a statement) as it was typed.
    const QString trimmed = npkt.trimmed();
    // The same flag is handed to toULongLong, which clears it when the digits overflow 64 bits, so
    // an oversized setting also ends as 0. Leading zeros go with the conversion: "0042" adds 42.
    bool ok = IsDigits(trimmed) && !trimmed.isEmpty();
    const qulonglong number = ok ? trimmed.toULongLong(&ok) : 0;
    // An invalid date formats as empty text and is padded to 000000, so the date part keeps its
    // six characters.
    return QStringLiteral("11") + serverDate.toString(QStringLiteral("ddMMyy")).rightJustified(6, u'0')
        + QString::number(ok ? number : 0);
}

QString RecoveryFamily(const QString& kode_trans) { return kode_trans.trimmed().left(1) + QStringLiteral("00"); }

// The filled-in savings account, not the code 910, decides that a withdrawal is made, so the field
// must be blank for the other ways of paying.
std::optional<savings::rules::TabtransRow> RecoverySavingsRow(const RecoveryRow& r)
{
    if (r.no_rekening_tabungan.trimmed().isEmpty() || r.parts.total().isZero())
        return std::nullopt;
    savings::rules::TabtransRow t;
    t.tabtrans_id = r.tabtrans_id;
    t.tgl_trans = r.tgl_trans;
    t.no_rekening = r.no_rekening_tabungan.trimmed();
    t.my_kode_trans = QStringLiteral("200");
    t.kode_trans = QStringLiteral("211");
    // Principal, interest and penalty leave the savings account as one withdrawal.
    t.pokok = r.parts.total();
    t.keterangan = QStringLiteral("Angsuran Kredit WO No Rek: ") + r.no_rekening;
    t.verifikasi = r.verified ? QStringLiteral("1") : QStringLiteral("0");
    t.userid = r.userid;
    // The module and the kretrans_id tie the withdrawal to its loan row, and tabtrans_id, copied
    // above, is the same link held on the loan row's side.
    t.modul_id_source = QStringLiteral("KRE");
    t.trans_id_source = r.kretrans_id;
    t.tob = r.tob;
    t.kode_kantor = r.kode_kantor;
    t.kuitansi = r.kuitansi;
    t.jam = r.jam;
    t.ip_add = r.ip_add;
    return t;
}

QString RecoveryDescription(int angsuran_ke, const QString& no_rekening, const QString& nama_nasabah)
{
    return QStringLiteral("Angsuran Kredit WO Ke ") + QString::number(angsuran_ke) + QStringLiteral(", No Rek: ") + no_rekening
        + QStringLiteral(", ") + nama_nasabah;
}

QString RecoveryCodeDescription(int angsuran_ke, const QString& no_rekening, const QString& nama_nasabah)
{
    return QStringLiteral("Angsuran WO ke ") + QString::number(angsuran_ke) + QStringLiteral(", No Rek: ") + no_rekening
        + QStringLiteral(", ") + nama_nasabah;
}

QString RecoveryRequestText(const RecoveryRequest& r)
{
    const auto money = [](Amount a) { return a.toDisplay(2); };
    const QStringList lines{
        QStringLiteral("Transaksi=") + r.codeText,
        QStringLiteral("Tanggal Transaksi=") + LongDateId(r.tgl_trans),
        QStringLiteral("No. Rekening=") + r.no_rekening,
        QStringLiteral("Nama Nasabah=") + r.nama,
        QStringLiteral("Alamat=") + r.alamat,
        QStringLiteral("Pembayaran Angsuran Ke=") + QString::number(r.angsuran_ke),
        QStringLiteral("Jumlah Angsuran Pokok=") + money(r.parts.pokok),
        QStringLiteral("Jumlah Angsuran Bunga=") + money(r.parts.bunga),
        QStringLiteral("Jumlah Angsuran Denda=") + money(r.parts.denda),
        QStringLiteral("Jumlah Total Angsuran=") + money(r.parts.total()),
        QStringLiteral("Keterangan=") + r.keterangan,
        QStringLiteral("Nama Teller=") + r.teller.toUpper()};
    return lines.join(QStringLiteral("\r\n"));
}

std::optional<QString> ClaimCancellationRefusal(const TerminalFlags& loan)
{
    // The same three checks as a recovery: a claim is cancelled only on a
    // verified written-off loan.
    return RecoveryRefusal(loan);
}

QString ClaimCancellationPickerCondition()
{
    // Unlike the recovery picker, this one looks at the written-off balance, because that is what
    // a cancellation lowers.
    return QStringLiteral(" AND debius=\"1\"  AND verifikasi=\"1\"  AND saldo_akhir_debius > 0");
}

// Cancelling the full balance is allowed: with 100 carried, 100 passes and 100.01 is refused. Only
// this upper limit is tested here.
std::optional<QString> ClaimCancellationAmountRefusal(Amount amount, Amount writtenOffBalance)
{
    if (amount > writtenOffBalance)
        return QStringLiteral("Maaf, Jumlah hapus tagih melebihi saldo hapus buku (write off)...!");
    return std::nullopt;
}

// Works on a copy, so the caller's base row stays unchanged. Every field that would describe a
// payment is overwritten or cleared; the ids, date, receipt, text and login facts pass through.
RecoveryRow ClaimCancellationRow(RecoveryRow r, Amount amount)
{
    r.kode_trans = KodeClaimCancellation;
    r.angsuran_ke = 0;
    r.parts = RecoveryParts{amount, Amount(), Amount()};
    r.tob = QStringLiteral("O");
    r.kolek = 5;  // "M"
    // With no savings account, RecoverySavingsRow yields nothing for this row, so no withdrawal
    // can arise from a cancellation.
    r.no_rekening_tabungan.clear();
    r.kode_perk_ob.clear();
    r.kode_kolektor.clear();
    return r;
}

QString ClaimCancellationDescription(const QString& no_rekening, const QString& nama_nasabah)
{
    return QStringLiteral("Transaksi Hapus Tagih, No Rek: ") + no_rekening + QStringLiteral(", ") + nama_nasabah;
}

QString ClaimCancellationRequestText(const QDate& tgl_trans, const QString& no_rekening, const QString& nama,
                                     const QString& alamat, Amount amount, const QString& keterangan, const QString& teller)
{
    // The code is written out in this text, while the row takes it from KodeClaimCancellation; a
    // change of one needs the other.
    const QStringList lines{QStringLiteral("Transaksi=930 - Transaksi Hapus Tagih"),
                            QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_trans),
                            QStringLiteral("No. Rekening=") + no_rekening,
                            QStringLiteral("Nama Nasabah=") + nama,
                            QStringLiteral("Alamat=") + alamat,
                            QStringLiteral("Jumlah Pokok Hapus Tagih=") + amount.toDisplay(2),
                            QStringLiteral("Keterangan=") + keterangan,
                            QStringLiteral("Nama Teller=") + teller.toUpper()};
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace loan::rules
