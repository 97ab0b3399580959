// Goal: a placement movement becomes the rows and vouchers a bank can book:
// every voucher balances on its own in the office that owns its accounts,
// money crossing branches travels on the inter-office accounts (through the
// head office between two other branches), and the placement's balance
// moves by the row as the records say.
// Method: a table of movements (codes 101, 102, 202, 204; booked in the
// placement's branch, in another branch, at the head office or a cash
// office; with and without fee) whose vouchers were worked out by hand;
// every case also checked for balance per voucher and for the whole
// movement netting to the economic entry once the inter-office accounts of
// all branches are taken as one.
#include "interbank/rules/PlacementPosting.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace interbank::rules;

Amount rp(int64_t whole) { return Amount::fromInt(whole); }

// The bank: head office 001 with its cash office 002, branches 010 (cash
// office 011) and 020.
QString branchOf(const QString& office)
{
    static const std::map<QString, QString> branches{{"001", "001"}, {"002", "001"}, {"010", "010"},
                                                     {"011", "010"}, {"020", "020"}};
    return branches.at(office);
}

// "AKA<branch>/<default>": which branch's account and which default a leg read.
QString namedAka(const QString& branch, const QString& defaultAccount) { return QStringLiteral("AKA") + branch + u'/' + defaultAccount; }
// Every branch's inter-office account taken as one: the consolidation.
QString oneAka(const QString&, const QString&) { return QStringLiteral("AKA"); }

struct MovementCase {
    const char* name;
    const char* code;
    const char* booking;        // O
    const char* accountOffice;  // the placement's office
    const char* targetOffice;   // 204
    int64_t pokok, adm, bunga, pajak;
    // "kind@office D acct amount, K acct amount, ..." in writing order
    std::vector<const char*> journals;
    int64_t mainRow;            // the principal on the main row
};

PlacementPosting postingOf(const MovementCase& c)
{
    PlacementPosting p;
    p.kode_trans = QString::fromLatin1(c.code);
    p.tob = QStringLiteral("O");
    p.no_rekening = QStringLiteral("A-1");
    p.no_rekening_tujuan = p.kode_trans == KodePemindahbukuan ? QStringLiteral("T-1") : QString();
    p.tgl_trans = QDate(2024, 3, 15);
    p.jam = QStringLiteral("10:00:00");
    p.kuitansi = QStringLiteral("KW-1");
    p.keterangan = QStringLiteral("memo");
    const Amounts a{rp(c.pokok), rp(c.adm), rp(c.bunga), rp(c.pajak)};
    p.total = TotalOf(p.kode_trans, a);
    p.adm = rp(c.adm);
    p.bunga = rp(c.bunga);
    p.pajak = rp(c.pajak);
    p.kode_perk_ob = p.kode_trans == KodePemindahbukuan ? QString() : QStringLiteral("COA");
    p.userid = QStringLiteral("801");
    p.kode_kantor = QString::fromLatin1(c.booking);
    return p;
}

PostingSetup setupOf(const MovementCase& c)
{
    PostingSetup s;
    s.jenis = QStringLiteral("10");
    s.jenisTujuan = QStringLiteral("30");
    s.perkPokok = QStringLiteral("PA");
    s.perkPokokTujuan = QStringLiteral("PT");
    s.perkAdministrasi = QStringLiteral("ADM");
    s.perkPendBunga = QStringLiteral("INC");
    s.perkPajak = QStringLiteral("TAX");
    s.accountOffice = QString::fromLatin1(c.accountOffice);
    s.accountBranch = branchOf(s.accountOffice);
    if (c.targetOffice) {
        s.targetOffice = QString::fromLatin1(c.targetOffice);
        s.targetBranch = branchOf(s.targetOffice);
    }
    s.userBranch = branchOf(QString::fromLatin1(c.booking));
    s.headOfficeBranch = QStringLiteral("001");
    s.rab = QStringLiteral("RAB");
    return s;
}

QString describe(const JournalRow& j)
{
    QStringList lines;
    for (const auto& l : j.lines)
        lines << (l.debet > Amount() ? QStringLiteral("D ") + l.kode_perk + u' ' + l.debet.toSql(0)
                                     : QStringLiteral("K ") + l.kode_perk + u' ' + l.kredit.toSql(0));
    return JournalKindName(j.kind) + u'@' + j.kode_kantor + QStringLiteral(" ") + lines.join(QStringLiteral(", "));
}

class PlacementJournals : public ::testing::TestWithParam<MovementCase> {};

TEST_P(PlacementJournals, MatchTheHandWorkedVouchers)
{
    const MovementCase& c = GetParam();
    const PlacementPosting p = postingOf(c);
    const PlacementBuild b = BuildPlacementRows(p, setupOf(c), namedAka);
    ASSERT_FALSE(b.refusal) << b.refusal->toStdString();
    QStringList got;
    for (const JournalRow& j : b.rows.journals)
        got << describe(j);
    QStringList expected;
    for (const char* j : c.journals)
        expected << QString::fromLatin1(j);
    EXPECT_EQ(got, expected);

    // Each voucher balances on its own.
    for (const JournalRow& j : b.rows.journals)
        EXPECT_FALSE(ledger::rules::CheckJournalBalance(QStringLiteral("ABA"), j.lines)) << describe(j).toStdString();

    // The main row carries the total in the account's pocket; a fee has its
    // own row of family 200 that moves no principal.
    const auto main = std::find_if(b.rows.rows.begin(), b.rows.rows.end(), [](const AbatransRow& r) { return r.id == u"@aba_main"; });
    ASSERT_NE(main, b.rows.rows.end());
    EXPECT_EQ(main->pokok, rp(c.mainRow));
    EXPECT_EQ(main->my_kode_trans, FamilyOf(p.kode_trans) * 100);
    EXPECT_EQ(main->kode_trans, p.kode_trans);
    const bool feeRow = std::any_of(b.rows.rows.begin(), b.rows.rows.end(), [](const AbatransRow& r) {
        return r.kode_trans == KodeAdministrasi && r.my_kode_trans == 200 && r.pokok == Amount();
    });
    EXPECT_EQ(feeRow, c.adm > 0);
}

// With every branch's inter-office account taken as one, the movement nets
// to its economic entry: nothing is left on the inter-office accounts, the
// teller's cash is never touched and the placement moves by the total plus
// the fee it was charged.
TEST_P(PlacementJournals, NetToTheEconomicEntryAcrossTheBank)
{
    const MovementCase& c = GetParam();
    const PlacementBuild b = BuildPlacementRows(postingOf(c), setupOf(c), oneAka);
    ASSERT_FALSE(b.refusal);
    std::map<QString, Amount> net;
    for (const JournalRow& j : b.rows.journals)
        for (const auto& l : j.lines)
            net[l.kode_perk] += l.debet - l.kredit;
    EXPECT_EQ(net[QStringLiteral("AKA")], Amount());
    EXPECT_EQ(net[QStringLiteral("RAB")], Amount());
    const QString code = QString::fromLatin1(c.code);
    const Amount total = TotalOf(code, {rp(c.pokok), rp(c.adm), rp(c.bunga), rp(c.pajak)});
    if (code == KodePenempatan) {
        EXPECT_EQ(net[QStringLiteral("PA")], total - rp(c.adm));
        EXPECT_EQ(net[QStringLiteral("COA")], -total);
    } else if (code == KodePenarikan) {
        EXPECT_EQ(net[QStringLiteral("PA")], -rp(c.pokok));
        EXPECT_EQ(net[QStringLiteral("COA")], total);
    } else if (code == KodePemindahbukuan) {
        EXPECT_EQ(net[QStringLiteral("PA")], -rp(c.pokok));
        EXPECT_EQ(net[QStringLiteral("PT")], total);
    } else {
        EXPECT_EQ(net[QStringLiteral("PA")], total);
        EXPECT_EQ(net[QStringLiteral("TAX")], rp(c.pajak));
        EXPECT_EQ(net[QStringLiteral("INC")], -rp(c.bunga));
    }
    EXPECT_EQ(net[QStringLiteral("ADM")], rp(c.adm));
}

INSTANTIATE_TEST_SUITE_P(
    Aba, PlacementJournals,
    ::testing::Values(
        MovementCase{"placeSameBranch", "102", "010", "010", nullptr, 1000000, 0, 0, 0,
                     {"main@010 D PA 1000000, K COA 1000000"}, 1000000},
        // The principal rises by the principal, the ledger's placement by
        // the principal less the fee.
        MovementCase{"placeSameBranchWithFee", "102", "010", "010", nullptr, 1000000, 10000, 0, 0,
                     {"fee@010 D ADM 10000, K PA 10000", "main@010 D PA 1000000, K COA 1000000"}, 1000000},
        MovementCase{"placeAtHeadOfficeForBranch", "102", "001", "010", nullptr, 1000000, 0, 0, 0,
                     {"main@010 D PA 1000000, K AKA001/11201 1000000", "branch@001 D AKA010/21201 1000000, K COA 1000000"},
                     1000000},
        MovementCase{"placeFromHeadOfficesCashOffice", "102", "002", "010", nullptr, 1000000, 0, 0, 0,
                     {"main@010 D PA 1000000, K AKA001/11201 1000000", "branch@001 D AKA010/21201 1000000, K RAB 1000000",
                      "office@002 D RAB 1000000, K COA 1000000"},
                     1000000},
        MovementCase{"placeBetweenBranchesThroughHeadOffice", "102", "020", "010", nullptr, 1000000, 0, 0, 0,
                     {"main@010 D PA 1000000, K AKA001/11201 1000000", "branch@020 D AKA001/11201 1000000, K COA 1000000",
                      "head office@001 D AKA010/21201 1000000, K AKA020/21201 1000000"},
                     1000000},
        MovementCase{"placeForHeadOfficeFromBranch", "102", "010", "001", nullptr, 1000000, 5000, 0, 0,
                     {"fee@001 D ADM 5000, K PA 5000", "main@001 D PA 1000000, K AKA010/11201 1000000",
                      "branch@010 D AKA001/21201 1000000, K COA 1000000"},
                     1000000},
        // Principal 100, fee 10: the row of 90, the ledger's placement falls by 100.
        MovementCase{"withdrawSameBranchWithFee", "202", "010", "010", nullptr, 100, 10, 0, 0,
                     {"fee@010 D ADM 10, K PA 10", "main@010 D COA 90, K PA 90"}, 90},
        MovementCase{"withdrawAtHeadOfficeFromBranch", "202", "001", "010", nullptr, 1000000, 0, 0, 0,
                     {"main@010 D AKA001/11201 1000000, K PA 1000000", "branch@001 D COA 1000000, K AKA010/21201 1000000"},
                     1000000},
        MovementCase{"withdrawBetweenBranchesWithFee", "202", "020", "010", nullptr, 1000000, 10000, 0, 0,
                     {"fee@010 D ADM 10000, K PA 10000", "main@010 D AKA001/11201 990000, K PA 990000",
                      "branch@020 D COA 990000, K AKA001/11201 990000",
                      "head office@001 D AKA020/21201 990000, K AKA010/21201 990000"},
                     990000},
        MovementCase{"withdrawToBranchsCashOffice", "202", "011", "001", nullptr, 400000, 0, 0, 0,
                     {"main@001 D AKA010/11201 400000, K PA 400000", "branch@010 D RAB 400000, K AKA001/21201 400000",
                      "office@011 D COA 400000, K RAB 400000"},
                     400000},
        // Interest credited net of tax: the placement, the tax and the
        // income, all in the placement's branch, whoever books it.
        MovementCase{"interestSameBranch", "101", "010", "010", nullptr, 0, 0, 50000, 10000,
                     {"main@010 D PA 40000, D TAX 10000, K INC 50000"}, 40000},
        MovementCase{"interestBookedAtHeadOffice", "101", "001", "010", nullptr, 0, 0, 50000, 10000,
                     {"main@010 D PA 40000, D TAX 10000, K INC 50000"}, 40000},
        MovementCase{"interestWithoutTax", "101", "020", "010", nullptr, 0, 0, 50000, 0,
                     {"main@010 D PA 50000, K INC 50000"}, 50000},
        MovementCase{"transferWithinBranchWithFee", "204", "010", "010", "011", 500000, 5000, 0, 0,
                     {"fee@010 D ADM 5000, K PA 5000", "main@010 D PT 495000, K PA 495000"}, 495000},
        MovementCase{"transferToHeadOffice", "204", "001", "010", "001", 500000, 0, 0, 0,
                     {"main@010 D AKA001/11201 500000, K PA 500000", "target@001 D PT 500000, K AKA010/21201 500000"},
                     500000},
        // The booking office plays no part in a transfer's legs.
        MovementCase{"transferBetweenBranchesBookedAtThird", "204", "002", "010", "020", 500000, 0, 0, 0,
                     {"main@010 D AKA001/11201 500000, K PA 500000", "target@020 D PT 500000, K AKA001/11201 500000",
                      "head office@001 D AKA020/21201 500000, K AKA010/21201 500000"},
                     500000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlacementRows, ATransferWritesTheReceivingLegOnTheTarget)
{
    MovementCase c{"t", "204", "010", "010", "010", 500000, 5000, 0, 0, {}, 0};
    const PlacementBuild b = BuildPlacementRows(postingOf(c), setupOf(c), namedAka);
    ASSERT_EQ(b.rows.rows.size(), 3u);
    const AbatransRow& fee = b.rows.rows[0];
    const AbatransRow& main = b.rows.rows[1];
    const AbatransRow& in = b.rows.rows[2];
    EXPECT_EQ(fee.keterangan, QStringLiteral("Adm memo"));
    EXPECT_EQ(fee.adm, rp(5000));
    EXPECT_EQ(main.no_rekening_vs, QStringLiteral("T-1"));
    EXPECT_EQ(main.pocket, Pocket::Giro);
    EXPECT_EQ(in.no_rekening, QStringLiteral("T-1"));
    EXPECT_EQ(in.my_kode_trans, 100);
    EXPECT_EQ(in.kode_trans, KodePenerimaan);
    EXPECT_EQ(in.tob, QStringLiteral("O"));
    EXPECT_EQ(in.modul_id_source, QStringLiteral("ABA"));
    EXPECT_EQ(in.trans_id_source, main.id);
    EXPECT_EQ(in.no_rekening_vs, QStringLiteral("A-1"));
    EXPECT_EQ(in.pocket, Pocket::Deposito);  // the target's own kind
    EXPECT_EQ(in.pokok, rp(495000));
}

TEST(PlacementRows, AnUnverifiedMovementHasNoReceivingLegAndNoJournal)
{
    MovementCase c{"t", "204", "010", "010", "020", 500000, 5000, 0, 0, {}, 0};
    PlacementPosting p = postingOf(c);
    p.verified = false;
    const PlacementBuild b = BuildPlacementRows(p, setupOf(c), namedAka);
    ASSERT_FALSE(b.refusal);
    EXPECT_TRUE(b.rows.journals.empty());
    ASSERT_EQ(b.rows.rows.size(), 2u);
    EXPECT_EQ(b.rows.rows[0].kode_trans, KodeAdministrasi);
    EXPECT_EQ(b.rows.rows[1].kode_trans, KodePemindahbukuan);
    for (const AbatransRow& r : b.rows.rows)
        EXPECT_EQ(r.verifikasi, QStringLiteral("0"));
}

TEST(PlacementRows, AVoucherWithoutAnAccountIsRefused)
{
    MovementCase c{"t", "202", "010", "010", nullptr, 100, 10, 0, 0, {}, 0};
    PostingSetup s = setupOf(c);
    s.perkAdministrasi.clear();
    const PlacementBuild b = BuildPlacementRows(postingOf(c), s, namedAka);
    ASSERT_TRUE(b.refusal);
    EXPECT_EQ(*b.refusal, QStringLiteral("Definisi Kode Perkiraan Adm belum diisi, Transaksi tidak dapat dilanjutkan !"));
}

TEST(PlacementFigures, TotalAndBalanceAfterByCode)
{
    struct Case {
        const char* code;
        Amounts a;
        Amount total;
        Amount after;  // from a balance of 1,000
    };
    const Case cases[] = {
        {"102", {rp(300), rp(10), Amount(), Amount()}, rp(300), rp(1300)},
        {"202", {rp(300), rp(10), Amount(), Amount()}, rp(290), rp(710)},
        {"204", {rp(1000), Amount(), Amount(), Amount()}, rp(1000), Amount()},
        {"101", {Amount(), Amount(), rp(50), rp(10)}, rp(40), rp(1040)},
        // Interest equal to its tax leaves nothing to book.
        {"101", {Amount(), Amount(), rp(50), rp(50)}, Amount(), rp(1000)},
    };
    for (const Case& c : cases) {
        const Amount total = TotalOf(QString::fromLatin1(c.code), c.a);
        EXPECT_EQ(total, c.total) << c.code;
        EXPECT_EQ(BalanceAfter(QString::fromLatin1(c.code), rp(1000), total), c.after) << c.code;
    }
    EXPECT_EQ(PocketOf(QStringLiteral("10")), Pocket::Giro);
    EXPECT_EQ(PocketOf(QStringLiteral("25")), Pocket::Tabungan);
    EXPECT_EQ(PocketOf(QStringLiteral("35")), Pocket::Deposito);
    EXPECT_EQ(PocketOf(QStringLiteral("99")), Pocket::Deposito);
}

}  // namespace
