// Goal: the terminal states mean the same to every screen: which loans a
// write-off refuses and why, the write-off's two balancing lines and its
// memorandum line, a negative amount on the other side, and the balances
// derived from the 7xx, 8xx and 9xx rows, on the server and in the loan
// record that sp_KreSetSaldoAkhir keeps in step with them.
// Method: the rules as tables of cases worked by hand; the derived balances
// from rows inserted for one loan, read through the core routines.
#include "core/LoanBalances.h"
#include "loan/rules/TerminalStates.h"
#include "tests/loan/LoanMoneyFixture.h"
#include <QScopeGuard>

using namespace loanmoney;
namespace lr = loan::rules;
using ledger::rules::Side;

namespace {

struct RefusalCase {
    const char* name;
    lr::TerminalFlags loan;
    const char* refusal;  // nullptr: eligible
};

class WriteOffEligibility : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WriteOffEligibility, RefusesInTheScreensOrder)
{
    const RefusalCase& c = GetParam();
    const auto refusal = lr::WriteOffRefusal(c.loan);
    if (c.refusal)
        EXPECT_EQ(refusal.value_or(QString()), QString::fromLatin1(c.refusal));
    else
        EXPECT_FALSE(refusal.has_value()) << refusal.value_or(QString()).toStdString();
}

const Amount kOutstanding = Amount::fromText(u"3000000");
INSTANTIATE_TEST_SUITE_P(
    Loan, WriteOffEligibility,
    ::testing::Values(
        RefusalCase{"live", {true, "1", "0", "0", "0", kOutstanding}, nullptr},
        RefusalCase{"unknown", {false, "", "", "", "", Amount()}, "No Rekening tersebut tidak ada"},
        RefusalCase{"unverified", {true, "0", "0", "0", "0", kOutstanding}, "Nomor Rekening tersebut belum di verifikasi...!"},
        RefusalCase{"writtenOffBeforeForeclosed", {true, "1", "1", "1", "0", Amount()}, "Nomor Rekening tersebut sudah di write off...!"},
        RefusalCase{"foreclosed", {true, "1", "0", "1", "0", Amount()}, "Nomor Rekening tersebut sudah di AYDA...!"},
        RefusalCase{"claimCancelled", {true, "1", "0", "0", "1", kOutstanding}, "Nomor Rekening tersebut sudah di Hapus Tagih...!"},
        RefusalCase{"noPrincipal", {true, "1", "0", "0", "0", Amount()},
                    "Maaf, Nomor Rekening tersebut tidak mempunyai sisa pokok pinjaman...!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteOffRules, AmountsOtherThanTheOutstandingPrincipalAreRefused)
{
    const Amount p = Amount::fromText(u"3000000");
    EXPECT_FALSE(lr::WriteOffAmountRefusal({p, p, p}).has_value());
    EXPECT_EQ(lr::WriteOffAmountRefusal({Amount(), Amount(), p}).value_or(QString()),
              QStringLiteral("Maaf, Jumlah setoran masih nol...!"));
    EXPECT_EQ(lr::WriteOffAmountRefusal({Amount::fromText(u"1000000"), Amount::fromText(u"1000000"), p}).value_or(QString()),
              QStringLiteral("Maaf, Jumlah setoran pokok yang dimasukkan tidak sesuai dengan jumlah baki debet...!"));
}

TEST(WriteOffRules, EachBlankRoleIsNamedOnlyWhenThereIsPrincipal)
{
    const Amount p = Amount::fromText(u"10");
    EXPECT_EQ(lr::WriteOffAccountRefusal({"", "10801", "70101"}, p).value_or(QString()),
              QStringLiteral("Kode perkiraan pokok belum didefinisikan !"));
    EXPECT_EQ(lr::WriteOffAccountRefusal({"1030101", " ", "70101"}, p).value_or(QString()),
              QStringLiteral("Kode perkiraan ppap belum didefinisikan !"));
    EXPECT_EQ(lr::WriteOffAccountRefusal({"1030101", "10801", ""}, p).value_or(QString()),
              QStringLiteral("Kode perkiraan pokok administratif belum didefinisikan !"));
    EXPECT_FALSE(lr::WriteOffAccountRefusal({"", "", ""}, Amount()).has_value());
}

// The journal: the allowance debited and the principal credited balance
// each other; the off-balance account is debited on its own. A negative
// amount lands, as its absolute value, on the other side.
TEST(WriteOffRules, TheJournalBalancesApartFromItsMemorandumLine)
{
    const lr::WriteOffAccounts a{"1030101", "10801", "70101"};
    const Amount p = Amount::fromText(u"2500000.50");
    const auto lines = lr::WriteOffBalancingLines(a, p);
    EXPECT_EQ(linesText(lines), (QStringList{QStringLiteral("10801 D 2500000.50"), QStringLiteral("1030101 K 2500000.50")}));
    EXPECT_FALSE(ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), lines).has_value());
    EXPECT_EQ(linesText({*lr::WriteOffMemorandumLine(a, p)}), QStringList{QStringLiteral("70101 D 2500000.50")});
    EXPECT_EQ(linesText(lr::WriteOffBalancingLines(a, -p)),
              (QStringList{QStringLiteral("10801 K 2500000.50"), QStringLiteral("1030101 D 2500000.50")}));
    EXPECT_TRUE(lr::WriteOffBalancingLines(a, Amount()).empty());
    EXPECT_FALSE(lr::WriteOffMemorandumLine(a, Amount()).has_value());
    EXPECT_EQ(linesText({lr::SidedLine(QStringLiteral("1"), Amount::fromText(u"-5"), Side::Kredit)}),
              QStringList{QStringLiteral("1 D 5.00")});
}

TEST(WriteOffRules, TheRowsAndTheClassList)
{
    lr::WriteOff w;
    w.settlementId = 11;
    w.writtenOffId = 12;
    const auto rows = lr::WriteOffRows(w);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].my_kode_trans, QStringLiteral("300"));
    EXPECT_EQ(rows[0].kode_trans, QStringLiteral("340"));
    EXPECT_FALSE(rows[0].trans_id_source.has_value());
    EXPECT_EQ(rows[1].my_kode_trans, QStringLiteral("800"));
    EXPECT_EQ(rows[1].kode_trans, QString());
    EXPECT_EQ(rows[1].trans_id_source.value_or(0), 11);
    EXPECT_EQ(lr::KolekItems.size(), 5);
    EXPECT_EQ(lr::KolekIndex(5), 4);
    EXPECT_EQ(lr::KolekIndex(0), 0);
    EXPECT_EQ(lr::BlacklistNote(QDate(2024, 3, 5)), QStringLiteral("Nasabah Masuk Daftar Write Off 05 Maret 2024"));
}

// ---- Derived balances on the server

void row(const QString& account, const char* my, const char* kode, const char* date, const char* pokok, const char* bunga = "0")
{
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga) "
                        "VALUES (%1.get_next_id(), %2, %3, %4, %5, %6, %7)")
             .arg(DbName, q(account), q(my), q(kode), q(date), QString::fromLatin1(pokok), QString::fromLatin1(bunga)));
}

QString loanColumns(const QString& account, const char* columns)
{
    return value(QStringLiteral("SELECT CONCAT_WS('|', %2) FROM %1.kredit WHERE no_rekening=%3")
                     .arg(DbName, QString::fromLatin1(columns), q(account)));
}

class DerivedBalances : public LoanMoneyTest {};

// A write-off of 1,000,000, a recovery of 200,000 and a claim cancellation
// of 800,000: nothing is carried any more, and 200,000 was collected.
// The rows are planted for the balance functions to read, without the
// journals of the saves that would write them: the test takes them away
// again, with the loan's balances recomputed.
void takeRowsAway(const char* families)
{
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2 AND FLOOR(my_kode_trans / 100) IN (%3)")
             .arg(DbName, q(kRunningLoan), QString::fromLatin1(families)));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
    ASSERT_TRUE(UpdateForeclosedAssetFields(kRunningLoan));
}

TEST_F(DerivedBalances, AClaimCancellationLowersTheWrittenOffBalanceButIsNotCollected)
{
    const auto planted = qScopeGuard([] { takeRowsAway("8, 9"); });
    row(kRunningLoan, "800", "", "2024-03-01", "1000000");
    row(kRunningLoan, "900", "900", "2024-03-05", "200000");
    row(kRunningLoan, "900", "930", "2024-03-10", "800000");
    EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, QDate(2024, 3, 9)), rupiah("800000"));
    EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, QDate(2024, 3, 10)), Amount());
    EXPECT_EQ(WrittenOffCollectedAt(kRunningLoan, QDate(2024, 3, 10)), rupiah("200000"));
    EXPECT_EQ(WrittenOffLoanBalanceAt(QStringLiteral("001.X99999"), QDate(2024, 3, 10)), Amount());
    // The loan record follows its rows.
    exec(QStringLiteral("UPDATE %1.kredit SET saldo_akhir_debius=1000000 WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
    EXPECT_EQ(loanColumns(kRunningLoan, "saldo_akhir_debius"), QStringLiteral("0.00"));
}

struct RepostingCase {
    const char* name;
    std::vector<std::array<const char*, 4>> rows;  // kode_trans, date, pokok, bunga of 7xx rows
    const char* expected;  // saldo_ayda_pokok|tgl_ayda|sisa pokok|sisa bunga|ayda|kolektibilitas|tgl_lunas
};

// The foreclosed-asset reposting: a sale through the ledger (710, 711) down
// to nothing settles the loan on the last such date; a cash sale (700) or a
// principal still carried leaves it class 4 and unsettled.
TEST_F(DerivedBalances, TheForeclosedAssetRepostingFollowsTheSales)
{
    const auto planted = qScopeGuard([] { takeRowsAway("7"); });
    const RepostingCase cases[] = {
        {"takenOverOnly", {{"385", "2024-03-01", "1000000", "50000"}}, "1000000.00|2024-03-01|1000000.00|50000.00|1|4|-"},
        {"soldForCash", {{"385", "2024-03-01", "1000000", "0"}, {"700", "2024-03-05", "1000000", "0"}},
         "1000000.00|2024-03-01|0.00|0.00|1|4|-"},
        {"soldThroughTheLedger", {{"385", "2024-03-01", "1000000", "0"}, {"710", "2024-03-05", "1000000", "0"}},
         "1000000.00|2024-03-01|0.00|0.00|1|1|2024-03-05"},
        {"partlySold", {{"385", "2024-03-01", "1000000", "0"}, {"711", "2024-03-05", "400000", "0"}},
         "1000000.00|2024-03-01|600000.00|0.00|1|4|-"},
        {"soldInTwo",
         {{"385", "2024-03-02", "600000", "0"}, {"385", "2024-03-01", "400000", "0"}, {"710", "2024-03-05", "600000", "0"},
          {"711", "2024-03-09", "400000", "0"}},
         "1000000.00|2024-03-01|0.00|0.00|1|1|2024-03-09"},
    };
    for (const RepostingCase& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='700'").arg(DbName, q(kRunningLoan)));
        for (const auto& r : c.rows)
            row(kRunningLoan, "700", r[0], r[1], r[2], r[3]);
        ASSERT_TRUE(UpdateForeclosedAssetFields(kRunningLoan));
        EXPECT_EQ(loanColumns(kRunningLoan, "saldo_ayda_pokok, tgl_ayda, saldo_akhir_ayda_pokok, saldo_akhir_ayda_bunga, ayda, "
                                            "kolektibilitas, IFNULL(tgl_lunas, '-')"),
                  QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(ForeclosedAssetBalanceAt(kRunningLoan, QDate(2024, 3, 6)), rupiah("400000"));
    EXPECT_EQ(ForeclosedAssetBalanceAt(kRunningLoan, QDate(2024, 3, 9)), Amount());
    // The balance recomputation keeps the foreclosed balances in step too.
    exec(QStringLiteral("UPDATE %1.kredit SET saldo_akhir_ayda_pokok=5 WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
    EXPECT_EQ(loanColumns(kRunningLoan, "saldo_akhir_ayda_pokok"), QStringLiteral("0.00"));
}

}  // namespace

namespace {

// The write-off's guard on the server, whatever the screen showed: each
// state that ends a loan's ordinary life, no principal left, or an amount
// other than the principal outstanding is refused under the loan's lock.
class WriteOffGuard : public LoanMoneyTest {};

TEST_F(WriteOffGuard, RefusesUnderTheLockWhatCannotBeWrittenOff)
{
    struct Case {
        const char* name;
        const char* change;  // applied to the running loan, or nullptr
        const char* account;
        const char* amount;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"live", nullptr, "001.K00001", "3000000", nullptr},
        {"unverified", "verifikasi=0", "001.K00001", "3000000", "belum di verifikasi"},
        {"writtenOff", "debius=1", "001.K00001", "3000000", "sudah di write off"},
        {"foreclosed", "ayda=1", "001.K00001", "3000000", "sudah di AYDA"},
        {"claimCancelled", "hapus_tagih=1", "001.K00001", "3000000", "sudah di Hapus Tagih"},
        {"notThePrincipal", nullptr, "001.K00001", "1000000", "tidak sesuai dengan jumlah baki debet"},
        {"noPrincipalLeft", nullptr, "001.K00002", "0", "tidak mempunyai sisa pokok pinjaman"},
        {"unknown", nullptr, "001.X99999", "1", "tidak ada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE %1.kredit SET verifikasi=1, debius=0, ayda=0, hapus_tagih=0").arg(DbName));
        if (c.change)
            exec(QStringLiteral("UPDATE %1.kredit SET %2 WHERE no_rekening='001.K00001'").arg(DbName, QString::fromLatin1(c.change)));
        zdb::SqlConnection& officer = ztest::testDb().other();
        const bool ok = officer.run(QStringLiteral("CALL %1.sp_KreKunciWriteOff(%2, %3)")
                                        .arg(DbName, q(QString::fromLatin1(c.account)), QString::fromLatin1(c.amount)));
        EXPECT_EQ(ok, c.refusal == nullptr);
        if (c.refusal)
            EXPECT_TRUE(officer.lastError().text().contains(QString::fromLatin1(c.refusal))) << officer.lastError().text().toStdString();
    }
}

}  // namespace
