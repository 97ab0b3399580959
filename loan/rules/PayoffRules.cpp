/*
 * Takes a full payoff from quotation to written records, purely in memory. The loan's state
 * decides the codes on offer, and the chosen code decides the money's source and the wording of
 * the remark. CheckPayoffAmounts tests the entry, ApplyPayoffWaivers puts the amounts on the row,
 * and the savings debit, handling-cost rows and journal are built from the results. Lists of
 * components are indexed by PayoffPart, so accounts, warnings and labels must keep its order. The
 * row needs its transaction code before the waivers are applied, and the journal expects them
 * applied.
 */
#include "loan/rules/PayoffRules.h"

#include "core/DateUtils.h"
#include "core/TextUtils.h"

namespace loan::rules {

namespace {

const QString kPayoffLineBreak = QStringLiteral("\r\n");

// An amount of 0 on both sides leaves no leg, so a voucher can end up empty. A blank account is
// not noticed here; MissingComponentAccount looks for those of the components.
void addLeg(Voucher& v, const QString& account, Amount debet, Amount kredit)
{
    if (debet.isZero() && kredit.isZero())
        return;
    ledger::rules::JournalLine l;
    l.kode_perk = account.trimmed();
    l.debet = debet;
    l.kredit = kredit;
    v.legs.push_back(l);
}

}  // namespace

// Blanks around the status are ignored but case is not: " WO " is written off, "wo" is Other.
PayoffState PayoffStateOf(const QString& status_kredit)
{
    const QString s = status_kredit.trimmed();
    if (s == StatusLive)
        return PayoffState::Live;
    if (s == u"WO")
        return PayoffState::WrittenOff;
    if (s == u"AYDA")
        return PayoffState::Foreclosed;
    return PayoffState::Other;
}

QStringList PayoffCodes(PayoffState state)
{
    switch (state) {
    case PayoffState::Live: return {QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("320")};
    case PayoffState::WrittenOff: return {QStringLiteral("900"), QStringLiteral("910"), QStringLiteral("920")};
    case PayoffState::Foreclosed: return {QStringLiteral("700"), QStringLiteral("710")};
    case PayoffState::Other: break;
    }
    // Reached only for Other, whose case leaves the switch without returning.
    return {QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("320"), QStringLiteral("700"),
            QStringLiteral("710"), QStringLiteral("900"), QStringLiteral("910"), QStringLiteral("920")};
}

PayoffSource PayoffSourceOf(const QString& kode_trans)
{
    const QString c = kode_trans.trimmed();
    if (c == u"310" || c == u"910")
        return PayoffSource::Savings;
    if (c == u"320" || c == u"710" || c == u"920")
        return PayoffSource::Gl;
    // Cash is also the answer for an empty or unknown code, so the result does not prove that a
    // code was chosen.
    return PayoffSource::Cash;
}

// An empty code gives a null character, which matches no family; PayoffRemark then words it as an
// ordinary loan payoff.
QChar PayoffFamily(const QString& kode_trans) { return kode_trans.trimmed().isEmpty() ? QChar() : kode_trans.trimmed().at(0); }

QString PayoffRemark(const QString& kode_trans, const QString& nama, const QString& no_rekening)
{
    const QChar f = PayoffFamily(kode_trans);
    const QString start = f == u'7' ? QStringLiteral("Penjualan AYDA")
        : f == u'9'                 ? QStringLiteral("Pelunasan WO")
                                    : QStringLiteral("Pelunasan Kredit");
    return start + QStringLiteral(" a.n ") + nama + QStringLiteral(" No.rek ") + no_rekening;
}

Amount SumOf(const PayoffAmounts& a)
{
    Amount total;
    for (Amount x : a)
        total += x;
    return total;
}

// The waivers, their total and fromWaiver keep their defaults of zero and false.
PayoffQuote QuoteFromView(const PayoffAmounts& amount, const QString& status_kredit, const QDate& tgl_jt_tempo)
{
    PayoffQuote q;
    q.amount = amount;
    q.totalEt = SumOf(amount);
    q.status_kredit = status_kredit.trimmed();
    q.tgl_jt_tempo = tgl_jt_tempo;
    return q;
}

// A payoff of 1,000 with 100 waived and 900 paid leaves 0; a negative result means too much was
// paid.
Amount BalanceAfter(Amount totalEt, Amount totalWaive, Amount paid) { return totalEt - totalWaive - paid; }

// With 1,000 due, all of it waived and nothing paid, the basis is 1,000 when zero payoffs are
// allowed, so the limit still sees the size of the payoff. Otherwise it is the 0 that was paid.
Amount PayoffBasis(const PayoffEntry& e) { return e.zeroAllowed ? e.totalEt : e.paid; }

std::optional<QString> CheckPayoffAmounts(const PayoffEntry& e)
{
    // The principal must match exactly, in both directions; loans in other states skip this test.
    if (e.status_kredit.trimmed() == StatusLive && e.amount[PartPokok] != e.pokok_saldo_akhir)
        return QStringLiteral("Maaf, Jumlah Pokok tidak sama...!");
    if (e.paid.isZero() && !e.zeroAllowed)
        return QStringLiteral("Maaf, Jumlah setoran masih nol...!");
    // A fully waived payoff of nothing would commit an empty script and say
    // it was saved.
    if (e.zeroAllowed && PayoffBasis(e).isZero())
        return QStringLiteral("Maaf, Jumlah pelunasan masih nol, tidak ada yang dapat disimpan...!");
    // Exactly 0 is required: 1,000 due, 100 waived and 850 paid leaves 50 and is refused, and so
    // is an overpayment.
    if (!BalanceAfter(e.totalEt, e.totalWaive, e.paid).isZero())
        return QStringLiteral("Maaf, Jumlah setelah transaksi tidak nol...!");
    if (e.kode_trans.trimmed().isEmpty())
        return QStringLiteral("Kode Transaksi belum dipilih...!");
    return std::nullopt;
}

// ApplyPayoffWaivers does not change this figure for a written-off loan, since it takes the
// principal waiver off both the amount and the waiver.
Amount PayoffRow::received() const { return SumOf(amount) - SumOf(waive); }

void ApplyPayoffWaivers(PayoffRow& row, const PayoffAmounts& amount, const PayoffAmounts& waive, Amount totalWaive)
{
    row.amount = amount;
    row.waive = waive;
    row.discount = totalWaive;
    // A written-off principal of 1,000 with 200 waived becomes 800 with no principal waiver, and a
    // total waiver of 250 leaves a discount of 50. All three change together; otherwise the 200
    // would be counted twice. The right-hand sides read the arguments, not the row, so applying
    // the same figures again gives the same row.
    if (PayoffFamily(row.kode_trans) == u'9') {
        row.amount[PartPokok] = amount[PartPokok] - waive[PartPokok];
        row.waive[PartPokok] = Amount();
        row.discount = totalWaive - waive[PartPokok];
    }
}

QString PayoffOffice(const QString& loanOffice, const QString& loanBranch, const QString& userOffice, const QString& userBranch)
{
    // The branches are compared but an office is returned: a user from another office of the same
    // branch still books on the loan's office.
    return loanBranch.trimmed() != userBranch.trimmed() ? userOffice : loanOffice;
}

std::vector<HandlingCostEntry> PayoffHandlingCost(Amount cost, Amount waiver)
{
    std::vector<HandlingCostEntry> rows;
    // A cost of 500 with 200 waived gives "301" with 300 and "302" with 200. A full waiver gives
    // only "302", and no cost with no waiver gives no rows.
    if (cost > Amount() && cost - waiver > Amount())
        rows.push_back({QStringLiteral("301"), cost - waiver});
    if (waiver > Amount())
        rows.push_back({QStringLiteral("302"), waiver});
    return rows;
}

// The office comes from the savings account and may differ from the row's. The amount is the sum
// paid as handed in, not recomputed from the components.
savings::rules::TabtransRow PayoffSavingsDebit(const PayoffRow& row, Amount paid, const QString& savingsOffice, qint64 id)
{
    savings::rules::TabtransRow t;
    t.tabtrans_id = id;
    t.tgl_trans = row.tgl_trans;
    t.no_rekening = row.no_rekening_tabungan;
    t.my_kode_trans = QStringLiteral("200");
    t.kode_trans = QStringLiteral("211");
    t.pokok = paid;
    t.keterangan = row.keterangan;
    t.verifikasi = row.verified ? QStringLiteral("1") : QStringLiteral("0");
    t.userid = row.userid;
    t.modul_id_source = QStringLiteral("KRE");
    t.trans_id_source = row.kretrans_id;
    t.tob = row.tob;
    t.flag = -1;
    t.kode_kantor = savingsOffice;
    t.kuitansi = row.kuitansi;
    t.no_bss = row.no_bss;
    t.jam = row.jam;
    t.ip_add = row.ip_add;
    return t;
}

std::array<QString, PayoffPartCount> ComponentAccounts(const PayoffAccounts& a)
{
    // Arrears and running interest share the interest account, and previous-facility arrears share
    // one with the collection cost, so nine components use seven accounts.
    return {a.kredit, a.bunga, a.bunga, a.pinalty, a.denda, a.adm_lainnya1, a.penanganan, a.penyimpanan, a.adm_lainnya1};
}

std::optional<QString> MissingComponentAccount(const PayoffAmounts& amount, const PayoffAccounts& a)
{
    // One warning per component, in PayoffPart order; a component inserted in the enum needs its
    // entry at the same place here and in ComponentAccounts.
    static const char* const roles[PayoffPartCount] = {
        "Kode perkiraan pokok belum didefinisikan !",
        "Kode perkiraan bunga belum didefinisikan !",
        "Kode perkiraan bunga berjalan belum didefinisikan !",
        "Kode perkiraan pendapatan pinalty belum didefinisikan !",
        "Kode perkiraan denda belum didefinisikan !",
        "Kode perkiraan Tunggakan Fasiltas sebelumnya belum didefinisikan !",
        "Kode perkiraan Biaya Penanganan belum didefinisikan !",
        "Kode perkiraan Biaya Penyimpanan belum didefinisikan !",
        "Kode perkiraan biaya tagih belum didefinisikan !"};
    const auto accounts = ComponentAccounts(a);
    // A blank account matters only where there is an amount. The accounts for the money source,
    // accrued interest, waivers and inter-office leg are outside this check.
    for (int i = 0; i < PayoffPartCount; ++i)
        if (IsBlank(accounts[size_t(i)]) && !amount[size_t(i)].isZero())
            return QString::fromLatin1(roles[i]);
    return std::nullopt;
}

std::vector<Voucher> PayoffJournal(const PayoffRow& row, Amount paid, const PayoffAccounts& a, const QString& loanOffice,
                                   bool otherBranch)
{
    const PayoffAmounts& x = row.amount;
    const PayoffAmounts& w = row.waive;
    // The penalty waiver is left out because it has an account of its own; the other eight waivers
    // share one debit.
    Amount diskon;
    for (int i = 0; i < PayoffPartCount; ++i)
        if (i != PartDenda)
            diskon += w[size_t(i)];

    Voucher loan;
    loan.kind = VoucherKind::Main;
    loan.kode_kantor = loanOffice;
    loan.uraian = row.keterangan;
    // Components of 1,000 with 100 waived and 900 paid balance: the debits are 900 here and 100
    // over the two waiver legs, against credits of 1,000. For another branch only the account of
    // this leg changes, not its amount.
    addLeg(loan, otherBranch ? a.interOffice : a.source, paid, Amount());
    addLeg(loan, a.disc_denda, w[PartDenda], Amount());
    addLeg(loan, a.diskon, diskon, Amount());
    addLeg(loan, a.kredit, Amount(), x[PartPokok]);
    // Both kinds of interest go into one credit, less the accrued share: arrears of 300 and
    // running interest of 50 with 100 accrued credit 250 here and 100 on the next leg.
    addLeg(loan, a.bunga, Amount(), x[PartBunga] + x[PartBungaBerjalan] - row.bunga_yad);
    addLeg(loan, a.bunga_yad, Amount(), row.bunga_yad);
    addLeg(loan, a.pinalty, Amount(), x[PartPinalti]);
    addLeg(loan, a.denda, Amount(), x[PartDenda]);
    addLeg(loan, a.adm_lainnya1, Amount(), x[PartTunggakanFas]);
    addLeg(loan, a.penanganan, Amount(), x[PartBiayaPenanganan]);
    addLeg(loan, a.penyimpanan, Amount(), x[PartBiayaPenyimpanan]);
    addLeg(loan, a.adm_lainnya1, Amount(), x[PartBiayaTagih]);
    // The loan's voucher comes first, even when it has no legs.
    std::vector<Voucher> out{loan};
    if (otherBranch) {
        Voucher money;
        money.kind = VoucherKind::SavingsBranch;
        money.kode_kantor = row.kode_kantor;
        money.uraian = row.keterangan;
        // The inter-office account is credited here and debited in the loan's voucher by the same
        // amount, so it cancels out across the two offices.
        addLeg(money, a.source, paid, Amount());
        addLeg(money, a.interOffice, Amount(), paid);
        // A fully waived payoff brings in no money, which leaves this voucher without legs; it is
        // then omitted.
        if (!money.legs.empty())
            out.push_back(money);
    }
    return out;
}

QString PayoffRequestText(const PayoffRequestFacts& f)
{
    auto money = [](Amount a) { return a.toDisplay(2); };
    QStringList lines{QStringLiteral("Transaksi=") + f.codeText, QStringLiteral("Tanggal Transaksi=") + LongDateId(f.tgl_transaksi)};
    // The code is compared as given, without trimming, and the other GL and savings codes such as
    // "710" and "910" get no transfer date line.
    if (f.kode_trans == u"310" || f.kode_trans == u"320")
        lines << QStringLiteral("Tanggal Transfer=") + LongDateId(f.tgl_transfer);
    lines << QStringLiteral("No. Rekening=") + f.no_rekening << QStringLiteral("Nama Nasabah=") + f.nama
          << QStringLiteral("Alamat=") + f.alamat;
    // Each label already ends in its equals sign and must stand at its component's PayoffPart
    // position.
    static const char* const labels[PayoffPartCount] = {
        "Jumlah Angsuran Pokok=",          "Jumlah Angsuran Bunga=",           "Jumlah Angsuran Bunga Berjalan=",
        "Jumlah Angsuran Pinalty=",        "Jumlah Angsuran Denda=",           "Jumlah Angsuran Tung. FAS=",
        "Jumlah Angsuran Biaya Penanganan=", "Jumlah Angsuran Biaya Penyimpanan=", "Jumlah Angsuran Biaya Tagih="};
    // Components of 0 are listed too, so the text has the same nine amount lines for every payoff.
    for (int i = 0; i < PayoffPartCount; ++i)
        lines << QString::fromLatin1(labels[i]) + money(f.amount[size_t(i)]);
    lines << QStringLiteral("Jumlah Total Pelunasan=") + money(f.paid) << QStringLiteral("Keterangan=") + f.keterangan
          << QStringLiteral("Nama Teller=") + f.teller.toUpper();
    return lines.join(kPayoffLineBreak);
}

}  // namespace loan::rules
