// Goal: a payoff and a fee-ledger row are built in memory as the bank needs
// them: the checks of a payoff's amounts in their order (a fully waived
// payoff of nothing is refused instead of reported saved), a written-off
// loan's principal taken net of its waiver, the handling-cost rows, the
// row's office, and a journal that balances per office with inter-office
// legs for a loan of another branch; the insurance total, the money held
// and the ledgers' journal lines and validation text.
// Method: hand-worked cases against the plain rule functions.
#include "loan/rules/FeeLedgerRules.h"
#include "loan/rules/PaymentPosting.h"
#include "loan/rules/PayoffRules.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

using namespace loan::rules;
using loantest::D;
using loantest::W;

namespace {

// Writes out the legs of a voucher as "account D|K amount", in their order, so that a test can
// compare a whole journal as one list and a moved, missing or extra leg shows up. The side is read
// from debet alone: a leg with zero debet prints as K. Adding debet and kredit gives the leg's
// amount only while one of the two is zero.
QStringList legsOf(const Voucher& v)
{
    QStringList out;
    for (const auto& l : v.legs)
        out << l.kode_perk + (l.debet.isZero() ? QStringLiteral(" K ") : QStringLiteral(" D ")) + (l.debet + l.kredit).toSql(0);
    return out;
}

// 3,000,000 principal, 30,000 interest arrears, 150,000 penalty, 20,000
// late charges; the penalty waived in full and 5,000 of the late charges.
PayoffEntry liveEntry()
{
    PayoffEntry e;
    e.status_kredit = StatusLive;
    e.pokok_saldo_akhir = W(3000000);
    e.amount[PartPokok] = W(3000000);
    e.amount[PartBunga] = W(30000);
    e.amount[PartPinalti] = W(150000);
    e.amount[PartDenda] = W(20000);
    // The four parts add up to 3,000,000 + 30,000 + 150,000 + 20,000 = 3,200,000; less the 155,000
    // waived, 3,045,000 is left to pay. The tests below rely on these figures agreeing, so a
    // change to one part has to be carried into the totals and into the expected journals.
    e.totalEt = W(3200000);
    e.totalWaive = W(155000);
    e.paid = W(3045000);
    e.kode_trans = QStringLiteral("300");
    return e;
}

TEST(PayoffRules, AmountChecksInTheirOrder)
{
    // The unchanged entry has to pass first; otherwise a refusal in the table below could come
    // from the fixture instead of from the one change a case makes.
    EXPECT_FALSE(CheckPayoffAmounts(liveEntry()).has_value());
    struct Case {
        const char* name;
        std::function<void(PayoffEntry&)> change;
        const char* refusal;
    };
    // The expected message also fixes the order of the checks. With paid set to zero, 3,045,000 is
    // still open as well, yet the refusal must be the one for a zero payment, so that check runs
    // before the balance check.
    const Case cases[] = {
        {"principalNotTheRemaining", [](PayoffEntry& e) { e.pokok_saldo_akhir = W(2999999); }, "Maaf, Jumlah Pokok tidak sama...!"},
        {"nothingPaid", [](PayoffEntry& e) { e.paid = Amount(); }, "Maaf, Jumlah setoran masih nol...!"},
        {"balanceLeft", [](PayoffEntry& e) { e.paid = W(3044999); }, "Maaf, Jumlah setelah transaksi tidak nol...!"},
        {"noCode", [](PayoffEntry& e) { e.kode_trans.clear(); }, "Kode Transaksi belum dipilih...!"},
        // A fully waived payoff of nothing at all would commit nothing and
        // say it was saved.
        {"zeroAllowedButNothingToPay",
         [](PayoffEntry& e) {
             // With every figure at zero the principal equals the remaining principal and no
             // balance is left, and zeroAllowed permits a payment of nothing. Only a check of its
             // own for an empty payoff can still refuse this entry.
             e.zeroAllowed = true;
             e.amount = {};
             e.pokok_saldo_akhir = Amount();
             e.totalEt = e.totalWaive = e.paid = Amount();
         },
         "Maaf, Jumlah pelunasan masih nol, tidak ada yang dapat disimpan...!"},
        // A written-off loan's principal is not compared.
        {"writtenOffPrincipalNotCompared",
         [](PayoffEntry& e) {
             // A remaining principal of 1 against 3,000,000 entered would be refused for a live
             // loan, as the first case shows with a difference of 1; the status alone makes it
             // pass here.
             e.status_kredit = QStringLiteral("WO");
             e.pokok_saldo_akhir = W(1);
         },
         ""},
        // Fully waived: nothing paid is accepted when allowed.
        {"fullyWaivedAllowed",
         [](PayoffEntry& e) {
             // The waiver is raised to the full 3,200,000, so 3,200,000 - 3,200,000 - 0 leaves no
             // balance. Without zeroAllowed the same zero payment is refused, as in nothingPaid.
             e.zeroAllowed = true;
             e.totalWaive = e.totalEt;
             e.paid = Amount();
         },
         ""}};
    for (const Case& c : cases) {
        // A fresh entry for each case keeps one case's change from reaching the next.
        PayoffEntry e = liveEntry();
        c.change(e);
        // An accepted entry yields no message, which value_or turns into an empty string; that is
        // why the accepting cases expect "".
        EXPECT_EQ(CheckPayoffAmounts(e).value_or(QString()), QString::fromLatin1(c.refusal)) << c.name;
    }
    // When a zero payoff is allowed the basis is the total before waivers, 3,200,000; otherwise it
    // is the 3,045,000 left after them.
    PayoffEntry waived = liveEntry();
    waived.zeroAllowed = true;
    EXPECT_EQ(PayoffBasis(waived), W(3200000));
    EXPECT_EQ(PayoffBasis(liveEntry()), W(3045000));
}

TEST(PayoffRules, CodesSourcesAndRemarks)
{
    // The lists are compared whole, so the order of the codes counts as well as their presence.
    EXPECT_EQ(PayoffCodes(PayoffStateOf(QStringLiteral("LIVE"))), (QStringList{"300", "310", "320"}));
    EXPECT_EQ(PayoffCodes(PayoffStateOf(QStringLiteral("WO"))), (QStringList{"900", "910", "920"}));
    EXPECT_EQ(PayoffCodes(PayoffStateOf(QStringLiteral("AYDA"))), (QStringList{"700", "710"}));
    // A status that is none of the three above gets eight codes, as many as the three lists hold
    // together (3 + 3 + 2). Only the count is checked here.
    EXPECT_EQ(PayoffCodes(PayoffStateOf(QStringLiteral("LUNAS"))).size(), 8);
    for (const char* c : {"300", "700", "900"})
        EXPECT_EQ(PayoffSourceOf(QString::fromLatin1(c)), PayoffSource::Cash) << c;
    for (const char* c : {"310", "910"})
        EXPECT_EQ(PayoffSourceOf(QString::fromLatin1(c)), PayoffSource::Savings) << c;
    // 710 books against a GL account although 310 and 910 draw on savings, so the source cannot be
    // worked out from the last two digits of the code.
    for (const char* c : {"320", "710", "920"})
        EXPECT_EQ(PayoffSourceOf(QString::fromLatin1(c)), PayoffSource::Gl) << c;
    EXPECT_EQ(PayoffRemark(QStringLiteral("710"), QStringLiteral("ANI"), QStringLiteral("001.K1")),
              QStringLiteral("Penjualan AYDA a.n ANI No.rek 001.K1"));
    EXPECT_EQ(PayoffRemark(QStringLiteral("910"), QStringLiteral("ANI"), QStringLiteral("001.K1")),
              QStringLiteral("Pelunasan WO a.n ANI No.rek 001.K1"));
    // The first call yields its third argument and the second call its first, so the office
    // depends on how the arguments compare and not on a fixed position.
    EXPECT_EQ(PayoffOffice(QStringLiteral("010"), QStringLiteral("010"), QStringLiteral("002"), QStringLiteral("001")),
              QStringLiteral("002"));
    EXPECT_EQ(PayoffOffice(QStringLiteral("002"), QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("001")),
              QStringLiteral("002"));
}

TEST(PayoffRules, WrittenOffPrincipalIsNetAndHandlingCostSplits)
{
    PayoffAmounts amount{}, waive{};
    amount[PartPokok] = W(3000000);
    waive[PartPokok] = W(1000000);
    waive[PartDenda] = W(5000);
    PayoffRow row;
    row.kode_trans = QStringLiteral("910");
    // For 910 the principal is booked net: 3,000,000 - 1,000,000 = 2,000,000. Its waiver is then
    // cleared and taken out of the discount, 1,005,000 - 1,000,000 = 5,000, so that it is not
    // counted twice.
    ApplyPayoffWaivers(row, amount, waive, W(1005000));
    EXPECT_EQ(row.amount[PartPokok], W(2000000));
    EXPECT_EQ(row.waive[PartPokok], Amount());
    EXPECT_EQ(row.discount, W(5000));
    row.kode_trans = QStringLiteral("300");
    // The same row is used again on purpose: the call must set amounts, waivers and discount anew
    // from its arguments. Had it built on the 910 result, the principal would stay at 2,000,000
    // instead of returning to the gross 3,000,000.
    ApplyPayoffWaivers(row, amount, waive, W(1005000));
    EXPECT_EQ(row.amount[PartPokok], W(3000000));
    EXPECT_EQ(row.waive[PartPokok], W(1000000));
    EXPECT_EQ(row.discount, W(1005000));

    auto split = [](Amount cost, Amount waiver) {
        QStringList out;
        for (const HandlingCostEntry& h : PayoffHandlingCost(cost, waiver))
            out << h.kode_trans + u' ' + h.pokok.toSql(0);
        return out;
    };
    // 301 carries the cost less the waiver, 200,000 - 50,000 = 150,000, and 302 the waived part. A
    // part that comes to zero gets no row, so a full waiver leaves 302 alone and no cost leaves
    // nothing.
    EXPECT_EQ(split(W(200000), W(50000)), (QStringList{"301 150000", "302 50000"}));
    EXPECT_EQ(split(W(200000), Amount()), QStringList{"301 200000"});
    EXPECT_EQ(split(W(200000), W(200000)), QStringList{"302 200000"});
    EXPECT_TRUE(split(Amount(), Amount()).isEmpty());
}

PayoffAccounts accounts()
{
    // No two of these account numbers are the same, so a leg booked to the wrong account shows in
    // the comparison. The set is returned by value, which lets a test blank one account in its own
    // copy.
    PayoffAccounts a;
    a.source = QStringLiteral("1010101");
    a.kredit = QStringLiteral("1030101");
    a.bunga = QStringLiteral("4020101");
    a.bunga_yad = QStringLiteral("1030102");
    a.denda = QStringLiteral("4020102");
    a.adm_lainnya1 = QStringLiteral("4020105");
    a.disc_denda = QStringLiteral("5010105");
    a.diskon = QStringLiteral("5010104");
    a.pinalty = QStringLiteral("401010302");
    a.penanganan = QStringLiteral("113990415");
    a.penyimpanan = QStringLiteral("40203");
    a.interOffice = QStringLiteral("21201");
    return a;
}

TEST(PayoffRules, JournalBalancesPerOffice)
{
    const PayoffEntry e = liveEntry();
    PayoffRow row;
    row.kode_trans = QStringLiteral("300");
    row.kode_kantor = QStringLiteral("001");
    PayoffAmounts waive{};
    waive[PartPinalti] = W(150000);
    waive[PartDenda] = W(5000);
    ApplyPayoffWaivers(row, e.amount, waive, e.totalWaive);
    // The 12,000 is a share of the 30,000 interest, not an addition to it: the journal credits
    // 18,000 to the interest account and 12,000 to the bunga_yad account, and the money received
    // stays the same.
    row.bunga_yad = W(12000);
    EXPECT_EQ(row.received(), e.paid);

    const auto same = PayoffJournal(row, e.paid, accounts(), QStringLiteral("001"), false);
    // The size is asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(same.size(), 1u);
    // Both sides come to 3,200,000: 3,045,000 + 5,000 + 150,000 in debits against 3,000,000 +
    // 18,000 + 12,000 + 150,000 + 20,000 in credits. Waived components are credited gross and the
    // waiver is debited separately, the late-charge part to disc_denda and the rest to diskon.
    EXPECT_EQ(legsOf(same[0]), (QStringList{"1010101 D 3045000", "5010105 D 5000", "5010104 D 150000", "1030101 K 3000000",
                                            "4020101 K 18000", "1030102 K 12000", "401010302 K 150000", "4020102 K 20000"}));
    EXPECT_FALSE(CheckVouchers(same).has_value());

    // A loan of branch 010 paid at the head office: the loan's office takes
    // the money on the inter-office account, the teller's office debits
    // its cash against it.
    const auto other = PayoffJournal(row, e.paid, accounts(), QStringLiteral("010"), true);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[0].kode_kantor, QStringLiteral("010"));
    EXPECT_EQ(legsOf(other[0]).first(), QStringLiteral("21201 D 3045000"));
    EXPECT_EQ(other[1].kode_kantor, QStringLiteral("001"));
    EXPECT_EQ(legsOf(other[1]), (QStringList{"1010101 D 3045000", "21201 K 3045000"}));
    EXPECT_FALSE(CheckVouchers(other).has_value());

    // Money typed that the components do not add up to does not balance.
    EXPECT_TRUE(CheckVouchers(PayoffJournal(row, e.paid + W(1), accounts(), QStringLiteral("001"), false)).has_value());
    // A component without its account is named.
    PayoffAccounts missing = accounts();
    // The penalty is waived in full but still stands at 150,000 in row.amount, so its account is
    // needed all the same.
    missing.pinalty.clear();
    EXPECT_EQ(MissingComponentAccount(row.amount, missing).value_or(QString()),
              QStringLiteral("Kode perkiraan pendapatan pinalty belum didefinisikan !"));
}

TEST(PayoffRules, RequestText)
{
    PayoffRequestFacts f;
    f.codeText = QStringLiteral("320 - Pelunasan Kredit via Kode Perkiraan");
    f.kode_trans = QStringLiteral("320");
    f.tgl_transaksi = D(2024, 3, 15);
    f.tgl_transfer = D(2024, 3, 15);
    f.no_rekening = QStringLiteral("001.K00001");
    f.nama = QStringLiteral("ANI");
    f.alamat = QStringLiteral("JL. MELATI 1");
    f.amount[PartPokok] = W(3000000);
    f.paid = W(3000000);
    f.keterangan = QStringLiteral("Pelunasan Kredit a.n ANI No.rek 001.K00001");
    f.teller = QStringLiteral("tel1");
    // The checks below address lines by position, so a line inserted or dropped in the text shifts
    // the ones after it.
    const QStringList lines = PayoffRequestText(f).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[2], QStringLiteral("Tanggal Transfer=15 Maret 2024"));
    EXPECT_EQ(lines[6], QStringLiteral("Jumlah Angsuran Pokok=3,000,000.00"));
    EXPECT_EQ(lines[15], QStringLiteral("Jumlah Total Pelunasan=3,000,000.00"));
    EXPECT_EQ(lines.last(), QStringLiteral("Nama Teller=TEL1"));
    f.kode_trans = QStringLiteral("920");
    // Code 920 gives one line fewer than 320 for otherwise equal facts.
    EXPECT_EQ(PayoffRequestText(f).split(QStringLiteral("\r\n")).size(), 17);
}

TEST(FeeLedgerRules, TotalsFundsHeldJournalsAndValidation)
{
    // The policy fee counts with the commission code only.
    EXPECT_EQ(InsuranceTotal(QStringLiteral("301"), W(100000), W(25000)), W(125000));
    EXPECT_EQ(InsuranceTotal(QStringLiteral("302"), W(100000), W(25000)), W(100000));
    EXPECT_TRUE(DrawsOnFundsHeld(FeeLedger::Notary, QStringLiteral("300")));
    EXPECT_FALSE(DrawsOnFundsHeld(FeeLedger::Notary, QStringLiteral("200")));
    EXPECT_TRUE(DrawsOnFundsHeld(FeeLedger::Insurance, QStringLiteral("303")));
    EXPECT_FALSE(DrawsOnFundsHeld(FeeLedger::Insurance, QStringLiteral("304")));
    // Drawing exactly what is held is allowed; the limit is inclusive, and anything above it is
    // refused.
    EXPECT_FALSE(CheckFundsHeld(W(500000), W(500000)).has_value());
    EXPECT_EQ(CheckFundsHeld(W(500000), W(500000) + Amount::fromUnits(100)).value_or(QString()),
              QStringLiteral("Sisa tidak cukup untuk melakukan transaksi !"));

    EXPECT_EQ(NotaryDescription(QStringLiteral("300 - Pembayaran ke Notaris"), QStringLiteral("ANI"), QStringLiteral("001.K1")),
              QStringLiteral("Pembayaran ke Notaris a.n ANI No.rek 001.K1"));
    EXPECT_EQ(InsuranceDescription(QStringLiteral("110"), KindJiwa, QStringLiteral("ASURANSI JIWA"), QStringLiteral("ANI"),
                                   QStringLiteral("001.K1")),
              QStringLiteral("Pembayaran Titipan Asuransi Jiwa ASURANSI JIWA a.n ANI No.rek 001.K1"));
    EXPECT_EQ(InsuranceDescription(QStringLiteral("302"), KindJaminan, QStringLiteral("X"), QStringLiteral("ANI"), QStringLiteral("1")),
              QStringLiteral("Pembayaran Premi Asuransi Jaminan X a.n. ANI No.rek 1"));

    FeeLedgerAccounts a{QStringLiteral("2030104"), QStringLiteral("40203"), QStringLiteral("2130505"), QStringLiteral("113990415")};
    // The accounts are captured by reference, so every call reads their current state; titipan may
    // be blanked only after the last of these calls.
    auto lines = [&](FeeLedger ledger, const char* code, Amount pokok, Amount komisi = {}, Amount fee = {}) {
        FeeLedgerRow r{ledger, QString::fromLatin1(code), pokok, komisi, fee, QStringLiteral("9999"), QString()};
        QStringList out;
        for (const auto& l : FeeLedgerJournal(r, a))
            out << l.kode_perk + (l.debet.isZero() ? QStringLiteral(" K ") : QStringLiteral(" D ")) + (l.debet + l.kredit).toSql(0);
        return out;
    };
    EXPECT_EQ(lines(FeeLedger::Insurance, "110", W(100)), (QStringList{"9999 D 100", "2030104 K 100"}));
    // The first amount is the total, 125 = 100 + 25. It is debited once and credited in two legs,
    // the fee going to its own account. Code 110 above runs the other way and debits the counter
    // account 9999.
    EXPECT_EQ(lines(FeeLedger::Insurance, "301", W(125), W(100), W(25)), (QStringList{"2030104 D 125", "9999 K 100", "40203 K 25"}));
    EXPECT_EQ(lines(FeeLedger::Insurance, "305", W(100)), (QStringList{"2130505 D 100", "9999 K 100"}));
    EXPECT_EQ(lines(FeeLedger::HandlingCost, "300", W(100)), (QStringList{"113990415 D 100", "9999 K 100"}));
    a.titipan.clear();
    const FeeLedgerRow noHeld{FeeLedger::Notary, QStringLiteral("300"), W(100), {}, {}, QStringLiteral("9999"), QString()};
    // The journal is still built with the blank account, and the check finds the gap afterwards.
    EXPECT_EQ(MissingJournalAccount(FeeLedgerJournal(noHeld, a)).value_or(QString()),
              QStringLiteral("Kode perkiraan hutang notaris belum didefinisikan !"));

    FeeValidationFacts v{QStringLiteral("001.K1"), QStringLiteral("ANI"), QStringLiteral("BK-1"), QStringLiteral("300 - Pembayaran"),
                         W(1234567), QStringLiteral("tel1"), D(2024, 3, 15), QTime(9, 5, 7)};
    EXPECT_EQ(FeeValidationText(v), QStringLiteral("Rek. : 001.K1  Nama : ANI\r\nBK-1 / \r\n300 - Pembayaran  Rp. 1,234,567.00\r\n"
                                                   "Teller : TEL1  Tgl : 15/03/2024  Jam : 09:05:07"));
}

}  // namespace
