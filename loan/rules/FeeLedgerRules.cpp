/*
 * Turns a fee row into its journal lines and composes the texts, totals and funds check that go
 * with it. The transaction code steers much of this: DrawsOnFundsHeld and FeeLedgerJournal branch
 * on the same codes, so a row that draws on the money held also debits the titipan account. A
 * change to the codes in one has to be matched in the other. The functions share no state beyond
 * the constant code list.
 */
#include "loan/rules/FeeLedgerRules.h"

#include "core/TextUtils.h"

namespace loan::rules {

using ledger::rules::JournalLine;

QString FeeLedgerModule(FeeLedger ledger)
{
    switch (ledger) {
    case FeeLedger::Notary: return QStringLiteral("NTS");
    case FeeLedger::Insurance: return QStringLiteral("ASS");
    // Shares the final return, so a value outside the enum also gets BPG.
    case FeeLedger::HandlingCost: break;
    }
    return QStringLiteral("BPG");
}

const std::vector<InsuranceCode>& InsuranceCodes()
{
    static const std::vector<InsuranceCode> codes{
        {"110 - Pembayaran Titipan Asuransi", "Jumlah Titipan", "2130503", "Pembayaran Titipan Asuransi "},
        {"301 - Pembayaran Komisi Asuransi", "Jumlah Komisi", "", "Pendapatan Komisi Asuransi "},
        {"302 - Pembayaran Premi Asuransi", "Jumlah Transaksi", "2130505", "Pembayaran Premi Asuransi "},
        {"303 - Pengembalian Titipan Asuransi Ke COA", "Jumlah Transaksi", "2130503", "Pengembalian Titipan Asuransi "},
        {"304 - Pengembalian Premi Asuransi ke COA", "Jumlah Transaksi", "2130503", "Refund Premi Asuransi "},
        {"305 - Pembayaran Klaim Asuransi", "Jumlah Transaksi", "2130503", "Pembayaran Klaim Asuransi "}};
    return codes;
}

QString CodeOfItem(const QString& itemText) { return itemText.left(3); }

// 302 gives 300 and 110 gives 100; an empty code gives just 00.
QString FeeFamily(const QString& kode_trans) { return kode_trans.left(1) + QStringLiteral("00"); }

QString NotaryDescription(const QString& codeItem, const QString& nama, const QString& no_rekening)
{
    return codeItem.mid(6) + QStringLiteral(" a.n ") + nama + QStringLiteral(" No.rek ") + no_rekening;
}

QString InsuranceDescription(const QString& kode_trans, const QString& jenis, const QString& insurer, const QString& nama,
                             const QString& no_rekening)
{
    QString start;
    // The code is cut from the item text, so the list needs no separate code field; an unknown
    // code matches nothing and leaves the start empty.
    for (const InsuranceCode& c : InsuranceCodes())
        if (CodeOfItem(QString::fromLatin1(c.itemText)) == kode_trans)
            start = QString::fromLatin1(c.descriptionStart);
    // The starts end in a space, so the kind follows directly; a jenis other than JIWA reads
    // Jaminan.
    return start + (jenis == KindJiwa ? QStringLiteral("Jiwa") : QStringLiteral("Jaminan")) + u' ' + insurer
        + (kode_trans == u"110" ? QStringLiteral(" a.n ") : QStringLiteral(" a.n. ")) + nama + QStringLiteral(" No.rek ")
        + no_rekening;
}

QString HandlingCostDescription(const QString& nama, const QString& no_rekening, const QString& jenis)
{
    return QStringLiteral("Biaya Penanganan Kredit Bermasalah a.n ") + nama + QStringLiteral(" No.rek ") + no_rekening + u' ' + jenis;
}

Amount InsuranceTotal(const QString& kode_trans, Amount amount, Amount fee) { return kode_trans == u"301" ? amount + fee : amount; }

bool DrawsOnFundsHeld(FeeLedger ledger, const QString& kode_trans)
{
    switch (ledger) {
    // An empty notary code also counts as a draw, since it starts with neither digit.
    case FeeLedger::Notary: return !kode_trans.startsWith(u'1') && !kode_trans.startsWith(u'2');
    case FeeLedger::Insurance: return kode_trans == u"301" || kode_trans == u"302" || kode_trans == u"303";
    case FeeLedger::HandlingCost: break;
    }
    return false;
}

std::optional<QString> CheckFundsHeld(Amount held, Amount total)
{
    // Held 100 against a total of 100 leaves 0 and passes; a total of 100.01 is refused.
    if (held - total < Amount())
        return QStringLiteral("Sisa tidak cukup untuk melakukan transaksi !");
    return std::nullopt;
}

std::vector<JournalLine> FeeLedgerJournal(const FeeLedgerRow& row, const FeeLedgerAccounts& a)
{
    std::vector<JournalLine> lines;
    auto line = [&](const QString& account, const char* role, Amount debet, Amount kredit) {
        // A line is dropped when both sides are zero; a negative amount still gets its line, so a
        // row with negated amounts posts to the same accounts.
        if (debet.isZero() && kredit.isZero())
            return;
        JournalLine l;
        l.kode_perk = account.trimmed();
        l.nama_perk = QString::fromLatin1(role);
        l.debet = debet;
        l.kredit = kredit;
        l.keterangan = row.keterangan;
        lines.push_back(l);
    };
    const Amount p = row.pokok;
    const QString& c = row.kode_trans;
    switch (row.ledger) {
    case FeeLedger::Notary:
        if (c.startsWith(u'1') || c.startsWith(u'2')) {
            line(row.kode_perk, "transaksi", p, Amount());
            line(a.titipan, "hutang notaris", Amount(), p);
        } else {
            line(a.titipan, "hutang notaris", p, Amount());
            line(row.kode_perk, "transaksi", Amount(), p);
        }
        break;
    case FeeLedger::Insurance:
        if (c == u"110") {
            line(row.kode_perk, "transaksi", p, Amount());
            line(a.titipan, "titipan asuransi", Amount(), p);
        } else if (c == u"301") {
            // The debit is the row's total and the credits are its parts, so the entry balances
            // when pokok equals komisi plus fee_polis, as InsuranceTotal adds them for 301: 100
            // and 25 give a debit of 125.
            line(a.titipan, "titipan asuransi", p, Amount());
            line(row.kode_perk, "komisi asuransi", Amount(), row.komisi);
            line(a.feeAsuransi, "fee asuransi", Amount(), row.fee_polis);
        } else if (c == u"302" || c == u"303") {
            line(a.titipan, "titipan asuransi", p, Amount());
            line(row.kode_perk, "transaksi", Amount(), p);
        } else {
            // Takes 304 and 305, and also a code not named above; these debit rabAsuransi and
            // leave the money held alone.
            line(a.rabAsuransi, "hutang premi asuransi", p, Amount());
            line(row.kode_perk, "transaksi", Amount(), p);
        }
        break;
    case FeeLedger::HandlingCost:
        line(a.piutang, "biaya penanganan", p, Amount());
        line(row.kode_perk, "transaksi", Amount(), p);
        break;
    }
    return lines;
}

QString FeeValidationText(const FeeValidationFacts& f)
{
    // An empty approver still leaves the slash after the voucher, so the layout of the four lines
    // stays fixed.
    return QStringLiteral("Rek. : ") + f.no_rekening + QStringLiteral("  Nama : ") + f.nama + QStringLiteral("\r\n") + f.kuitansi
        + QStringLiteral(" / ") + f.approver + QStringLiteral("\r\n") + f.codeItem + QStringLiteral("  Rp. ") + f.amount.toDisplay(2)
        + QStringLiteral("\r\n") + QStringLiteral("Teller : ") + f.teller.toUpper() + QStringLiteral("  Tgl : ")
        + f.tgl.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Jam : ") + f.jam.toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace loan::rules
