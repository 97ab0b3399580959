// Goal: a Covid-19 relief rewrites a running loan's bills from its next due
// instalment only, the new principals still adding up to what is
// outstanding; one loan is restructured from one instalment once, also when
// two workstations save at the same moment (the check is made under the
// loan's lock and the id is the table's); the relief term is 3, 6, 9 or 12
// and never beyond what is left of the term.
// Method: the rules with a stand-in engine of equal parts; a loan of 24
// bills (100,000 principal, 24,000 interest) six of which are paid is
// restructured from the menu and its rows read back.
#include "core/IdSupply.h"
#include "loan/EntryRestrukturCovid19.h"
#include "loan/rules/CovidRestructuring.h"
#include "tests/loan/ServicingFixture.h"

namespace covidrestructuring {

using namespace servicing;
using loantest::click;
using loantest::type;
namespace rules = loan::rules;

struct TermCase {
    const char* name;
    int term, m, R;
    bool accepted;
};
class ReliefTerm : public ::testing::TestWithParam<TermCase> {};
TEST_P(ReliefTerm, ThreeSixNineOrTwelveWithinWhatIsLeft)
{
    const TermCase& c = GetParam();
    EXPECT_EQ(!rules::CheckReliefTerm(c.R, rules::ReliefTermLimit(c.term, c.m)).has_value(), c.accepted);
}
INSTANTIATE_TEST_SUITE_P(Loan, ReliefTerm,
                         ::testing::Values(TermCase{"from20of24_three", 24, 20, 3, true}, TermCase{"from20of24_four", 24, 20, 4, false},
                                           TermCase{"from20of24_six", 24, 20, 6, false}, TermCase{"from7of24_twelve", 24, 7, 12, true},
                                           TermCase{"from7of24_five", 24, 7, 5, false}, TermCase{"beyondTerm_twelve", 24, 30, 12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stand-in engine: equal principal parts (the remainder on the last),
// interest 1 % of the amount a row.
rules::ScheduleResult EqualParts(const rules::ScheduleInput& in)
{
    rules::ScheduleResult r;
    const Amount part = in.Principal.mulDiv(1, in.InstalmentCount, RoundMode::Down).roundToDecimals(0, RoundMode::Down);
    for (int k = 1; k <= in.InstalmentCount; ++k) {
        rules::JadwalAngsuranRow row;
        row.angsuran_ke = k;
        row.angsuran_pokok = k == in.InstalmentCount ? in.Principal - part * (in.InstalmentCount - 1) : part;
        row.angsuran_bunga = in.AnnualRate;  // marks which rate the run was given
        r.rows.push_back(row);
    }
    return r;
}

TEST(CovidRules, ReliefRowsThenTheRestAtTheOwnRateAndEarlierRowsUnchanged)
{
    std::vector<rules::CovidRow> bills;
    for (int n = 1; n <= 10; ++n)
        bills.push_back({QDate(2024, 1, 15).addMonths(n - 1), n, Amount::fromInt(100000), Amount::fromInt(10000), {}, {}});
    rules::ReliefTerms t;
    t.m = 4;
    t.R = 3;
    t.B = Amount::fromInt(700000);
    t.reliefRate = Amount::fromInt(3);
    t.ownRate = Amount::fromInt(12);
    t.plafond = Amount::fromInt(1000000);
    const auto r = rules::ApplyRelief(rules::RowsFromBills(bills, t.plafond), t, EqualParts);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.rows.size(), 10u);
    Amount fromM;
    for (int n = 1; n <= 10; ++n) {
        const rules::CovidRow& row = r.rows[size_t(n - 1)];
        EXPECT_EQ(row.tgl_trans, bills[size_t(n - 1)].tgl_trans);
        if (n < 4) {
            EXPECT_EQ(row.angsuran_pokok, Amount::fromInt(100000));
            EXPECT_EQ(row.angsuran_bunga, Amount::fromInt(10000));
        } else {
            EXPECT_EQ(row.angsuran_bunga, n < 7 ? Amount::fromInt(3) : Amount::fromInt(12)) << n;
            fromM += row.angsuran_pokok;
        }
        EXPECT_EQ(row.jumlah, row.angsuran_pokok + row.angsuran_bunga);
    }
    // 700,000 over 7 rows: 100,000 each for the relief; the 400,000 left over 4.
    EXPECT_EQ(r.rows[3].angsuran_pokok, Amount::fromInt(100000));
    EXPECT_EQ(r.rows[6].angsuran_pokok, Amount::fromInt(100000));
    EXPECT_EQ(fromM, t.B);
    EXPECT_EQ(r.rows.back().os_pokok, Amount());
}

const QString kLoan = QStringLiteral("001.K00004");

class CovidRestructuring : public ServicingTest {
protected:
    static void SetUpTestSuite()
    {
        ServicingTest::SetUpTestSuite();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_EntryRestrukturCovid19");
    }
    void SetUp() override
    {
        ServicingTest::SetUp();
        for (const char* table : {"kre_restruktur", "kre_angsuran_covid19"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    }
    // The loan with six instalments paid stands before the relief: the
    // ledger opens on it.
    void plantBank() override
    {
        ServicingTest::plantBank();
        LoanRow l;
        l.no_rekening = kLoan;
        l.plafond = QStringLiteral("2400000");
        l.instalments = 24;
        l.tgl_realisasi = QDate(2023, 9, 15);
        insertLoan(l);
        insertBills(l);
        disburseDirectly(l);
        pay(6);
    }
    // A payment of `count` whole instalments from the first unpaid one.
    static void pay(int count)
    {
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga, "
                            "verifikasi) SELECT %1.get_next_id(), %2, '300', '310', '2024-03-01', SUM(pokok), SUM(bunga), 1 FROM "
                            "%1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '200' AND angsuran_ke >= %1.get_next_angsuran(%2, "
                            "'2024-03-15') AND angsuran_ke < %1.get_next_angsuran(%2, '2024-03-15') + %3")
                 .arg(DbName, q(kLoan))
                 .arg(count));
        exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kLoan)));
    }
    void restructure(int expectedM, const QString& refusal = {})
    {
        savtest::runFromMenu<Tfr_EntryRestrukturCovid19>(answers, "Mfr_EntryRestrukturCovid19", [&](Tfr_EntryRestrukturCovid19& f) {
            type(f, "no_rekening", kLoan);
            EXPECT_EQ(f.mulai_angsuran_ke->text(), QString::number(expectedM));
            f.jk_waktu_perpanjangan->setValue(3);
            f.suku_bunga_perpanjangan->setText(QStringLiteral("3"));
            click(f, "bt_reset_jadwal");
            if (refusal.isEmpty())
                answers.nextQuestion(true);  // "Proses Perubahan Jadwal Angsuran Kredit, sekarang ?"
            click(f, "bt_save");
            if (!refusal.isEmpty())
                EXPECT_EQ(answers.messageTexts().last(), refusal);
            f.setTag(0);
        });
    }
    static QString billsBefore(int m)
    {
        return value(QStringLiteral("SELECT CONCAT(COUNT(*), ' ', SUM(pokok), ' ', SUM(bunga)) FROM %1.kretrans WHERE no_rekening = %2 AND "
                                    "my_kode_trans = '200' AND angsuran_ke < %3")
                         .arg(DbName, q(kLoan))
                         .arg(m));
    }
};

TEST_F(CovidRestructuring, RewritesTheBillsFromTheNextInstalmentAndKeepsTheSchedule)
{
    const QString before = billsBefore(7);
    restructure(7);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(restruktur_ke, ' ', tenor_awal, ' ', baki_debet_restruktur, ' ', tenor_mulai_restruktur, "
                                   "' ', tenor_restruktur, ' ', rumus_restruktur) FROM %1.kre_restruktur WHERE no_rekening = %2")
                        .arg(DbName, q(kLoan))),
              QStringLiteral("1 24 1800000.00 7 3 2"));
    EXPECT_EQ(billsBefore(7), before);
    // The new principals from instalment 7 add up to what is outstanding.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(pokok) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '200' AND "
                                   "angsuran_ke >= 7")
                        .arg(DbName, q(kLoan))),
              QStringLiteral("1800000.00"));
    // The copy holds every instalment under the restructuring's id, equal to the bills.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_angsuran_covid19 c JOIN %1.kre_restruktur r ON r.restruk_id = "
                                   "c.trans_id_source JOIN %1.kretrans t ON t.no_rekening = c.no_rekening AND t.my_kode_trans = '200' "
                                   "AND t.angsuran_ke = c.angsuran_ke AND t.pokok = c.angsuran_pokok AND t.bunga = c.angsuran_bunga "
                                   "WHERE c.no_rekening = %2")
                        .arg(DbName, q(kLoan))),
              QStringLiteral("24"));
    EXPECT_EQ(value(QStringLiteral("SELECT os_pokok FROM %1.kre_angsuran_covid19 WHERE no_rekening = %2 AND angsuran_ke = 24")
                        .arg(DbName, q(kLoan))),
              QStringLiteral("0.00"));
}

TEST_F(CovidRestructuring, FromSevenThenFromTenPassesSevenAgainIsRefused)
{
    restructure(7);
    pay(3);
    restructure(10);
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(restruktur_ke, ':', tenor_mulai_restruktur) ORDER BY restruk_id) FROM "
                                   "%1.kre_restruktur WHERE no_rekening = %2")
                        .arg(DbName, q(kLoan))),
              QStringLiteral("1:7,2:10"));
    // The three instalments' payment, planted to reach instalment 10, goes
    // again: the loan stands as the ledger opened it.
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '300' AND pokok < 600000").arg(DbName, q(kLoan)));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kLoan)));
    restructure(7, rules::kAlreadyRestructured);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_restruktur").arg(DbName)), QStringLiteral("2"));
}

// Two workstations save a relief of one loan from one instalment at once:
// the second waits on the loan's lock and is refused.
TEST_F(CovidRestructuring, TwoSavesAtOnceGiveOne)
{
    loan::RestructureSave s;
    s.loan = loan::ReadContractLoan(kLoan);
    s.tgl_trans = savtest::kBusinessDate;
    s.m = 7;
    s.R = 3;
    s.B = Amount::fromInt(1800000);
    s.reliefRate = Amount::fromInt(3);
    s.rows = rules::RowsFromBills(loan::ReadBills(kLoan), s.loan.jml_pinjaman);
    s.userid = QStringLiteral("701");
    const QString script = loan::RestructureScript(s).mid(1).join(QStringLiteral("\r\n"));
    const RaceOutcome race = raceOnLoan(kLoan, {script, script});
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(rules::kAlreadyRestructured)) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_restruktur").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_angsuran_covid19").arg(DbName)), QStringLiteral("24"));
}

}  // namespace covidrestructuring
