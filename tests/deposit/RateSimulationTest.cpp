// Goal: the rate simulation gives management the figures worked by hand:
// with the defaults from 1 January 2024 twelve periods of 366 days, the
// first period's interest, tax and net, the cost of the funds, the return
// and the verdict, without and with roll-over; the periods of a 31 January
// start; a term of 0; a return below the cost; a placement of 0 or less is
// refused (the return divides by it). Then the same through the screen.

#include "deposit/SimulasiRateDeposito.h"
#include "deposit/rules/RateSimulation.h"
#include "tests/deposit/DepositFixture.h"

using namespace deptest;
using namespace deposit::rules;

namespace {

// Builds the input that the worked figures share: 1,000,000,000 placed for 12 months at 9% against
// a loan rate of 20.4%. Fields not set here stay as RateSimulationInput constructs them, and the
// expected figures depend on those too, such as the 20% tax seen in the log.
RateSimulationInput defaults(const QDate& start, bool rollOver)
{
    RateSimulationInput in;
    in.businessDate = start;
    in.penempatan = 1000000000.0;
    in.jkw = 12;
    in.sukuBungaDeposito = 9.0;
    in.sukuBungaKredit = 20.4;
    in.rollOver = rollOver;
    return in;
}

TEST(RateSimulation, CasesWorkedByHand)
{
    struct Case {
        const char* name;
        RateSimulationInput in;
        // Expected values as formatted text. penempatan is the total cost shown as a negative
        // amount, not the sum placed.
        const char *penempatan, *ret, *irr, *status;
    };
    // With no periods there is no interest on either side: cost equals return, the result is 0.00,
    // and 0 does not count as WAJAR.
    RateSimulationInput none = defaults(QDate(2024, 1, 1), false);
    none.jkw = 0;
    RateSimulationInput cheapLoan = defaults(QDate(2024, 1, 1), false);
    // 5% earns 50,000,000, less than the 72,197,260.27 of net deposit interest, so the result
    // turns negative.
    cheapLoan.sukuBungaKredit = 5.0;
    // First case: 1,000,000,000 x 9% / 365 x 366 days, less 20% tax, is 72,197,260.27 on top of
    // the placement. The loan returns 1,204,000,000, and the gain of 131,802,739.73 divided by the
    // cost of 1,072,197,260.27 gives 12.29%.
    const Case cases[] = {
        {"tidak", defaults(QDate(2024, 1, 1), false), "-1,072,197,260.27", "1,204,000,000.00", "12.29", "WAJAR"},
        {"ya", defaults(QDate(2024, 1, 1), true), "-1,074,634,760.50", "1,204,000,000.00", "12.04", "WAJAR"},
        {"term0", none, "-1,000,000,000.00", "1,000,000,000.00", "0.00", "TIDAK WAJAR"},
        {"returnBelowCost", cheapLoan, "-1,072,197,260.27", "1,050,000,000.00", "-2.07", "TIDAK WAJAR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RateSimulationResult r = SimulateRate(c.in);
        EXPECT_EQ(SimulationAmount(r.totPenempatan), QString::fromLatin1(c.penempatan));
        EXPECT_EQ(SimulationAmount(r.totInvestasiReturn), QString::fromLatin1(c.ret));
        EXPECT_EQ(SimulationAmount(r.irr), QString::fromLatin1(c.irr));
        EXPECT_EQ(r.status, QString::fromLatin1(c.status));
        // A period writes four lines: dates, interest, tax and net. A term of 0 therefore leaves
        // the log empty.
        EXPECT_EQ(r.log.size(), 4 * c.in.jkw);
    }

    const RateSimulationResult tidak = SimulateRate(defaults(QDate(2024, 1, 1), false));
    EXPECT_EQ(tidak.log.mid(0, 4),
              (QStringList{QStringLiteral("Periode 01 Januari 2024 s/d 31 Januari 2024"),
                           QStringLiteral("Bunga Dep = ((1,000,000,000.00 x 9.00%) / 365) x 31 = 7,643,835.62"),
                           QStringLiteral("Pph = 1,528,767.12"), QStringLiteral("Bunga Net = 6,115,068.49")}));
    int days = 0;
    // Interest lines sit at 1, 5, 9 and so on. Splitting at " x " leaves "31 = 7,643,835.62" as
    // the third part, and its first word is the day count. A sum of 366 shows that no day is
    // skipped or counted twice.
    for (int i = 1; i < tidak.log.size(); i += 4)
        days += tidak.log[i].section(QStringLiteral(" x "), 2, 2).section(u' ', 0, 0).toInt();
    EXPECT_EQ(days, 366);
    const RateSimulationResult ya = SimulateRate(defaults(QDate(2024, 1, 1), true));
    // With roll-over the first net interest, 6,115,068.49, joins the principal of the second
    // period.
    EXPECT_TRUE(ya.log[5].startsWith(QStringLiteral("Bunga Dep = ((1,006,115,068.49 x 9.00%) / 365) x 29 = ")));

    // A period ends the day before the next one starts, and both end days count. 31 January plus a
    // month is cut to 29 February, so the first period has 1 + 28 = 29 days. Later starts follow
    // from the 29th and do not return to the 31st: 29 March to 28 April is 3 + 28 = 31 days.
    const RateSimulationResult end = SimulateRate(defaults(QDate(2024, 1, 31), false));
    EXPECT_EQ(end.log[0], QStringLiteral("Periode 31 Januari 2024 s/d 28 Pebruari 2024"));
    EXPECT_TRUE(end.log[1].contains(QStringLiteral(") x 29 = ")));
    EXPECT_EQ(end.log[4], QStringLiteral("Periode 29 Pebruari 2024 s/d 28 Maret 2024"));
    EXPECT_TRUE(end.log[5].contains(QStringLiteral(") x 29 = ")));
    EXPECT_EQ(end.log[8], QStringLiteral("Periode 29 Maret 2024 s/d 28 April 2024"));
    EXPECT_TRUE(end.log[9].contains(QStringLiteral(") x 31 = ")));

    for (double p : {0.0, -1.0}) {
        RateSimulationInput bad = defaults(QDate(2024, 1, 1), false);
        bad.penempatan = p;
        EXPECT_TRUE(RateSimulationRefusal(bad));
    }
    EXPECT_FALSE(RateSimulationRefusal(defaults(QDate(2024, 1, 1), false)));
}

// Adds nothing to DepositDb but a name: gtest does not let TEST and TEST_F share one suite name.
class RateSimulationScreen : public DepositDb {};

TEST_F(RateSimulationScreen, DefaultsFromTheMenu)
{
    exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', 'fr_SimulasiRateDeposito')"));
    // Set before the screen opens, because no date is typed below and the expected figures hold
    // for a start on 1 January 2024.
    SystemDate = QDate(2024, 1, 1);
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_SimulasiRateDeposito&>(d);
        d.show();
        EXPECT_EQ(f.lable_status->text(), QStringLiteral("-"));
        press(f, "bt_proses");
        EXPECT_EQ(f.tot_penempatan->text(), QStringLiteral("-1,072,197,260.27"));
        EXPECT_EQ(f.jml_IRR->text(), QStringLiteral("12.29"));
        EXPECT_EQ(f.lable_status->text(), QStringLiteral("WAJAR"));
        // Twelve periods of four lines.
        EXPECT_EQ(f.log_rumus->toPlainText().split(u'\n').size(), 48);
        f.flg_roll_over->setCurrentText(QStringLiteral("YA"));
        press(f, "bt_proses");
        EXPECT_EQ(f.tot_penempatan->text(), QStringLiteral("-1,074,634,760.50"));
        type(f, "jml_penempatan", QStringLiteral("0"));
        press(f, "bt_proses");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Penempatan / Investasi harus lebih dari nol...!"));
        // The refused run also clears the log of the run before it, so old figures do not stand
        // beside the new input.
        EXPECT_TRUE(f.log_rumus->toPlainText().isEmpty());
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_SimulasiRateDeposito"), QStringLiteral("Simulasi Rate Pengembalian Suku Bunga Deposito"));
    // The refusal is the single message: neither of the two valid runs raised one.
    EXPECT_EQ(answers.messageTexts().size(), 1);
}

}  // namespace
