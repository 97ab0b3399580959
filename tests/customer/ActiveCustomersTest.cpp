// Goal: "Informasi Nasabah Aktif" counts the customers that hold a live
// account and the live accounts of each product by the bank's rules, names
// the oldest and the newest, and draws the same counts as bars.
// Method: accounts written straight into the test schema, a table of
// cases worked out by hand, the screen opened from the menu.
#include "tests/customer/CustomerScreenFixture.h"

#include "customer/Informasi.h"

using namespace custtest;

namespace {

// Accounts as "kind:customer:verified:balance:..." rows, see add().
struct ActiveCase {
    const char* name;
    QStringList accounts;
    qint64 customers, savings, deposits, loans;
};

// "S id customer status verified balance registered", "D id customer verified
// balance registered", "L id customer verified balance type maturity
// disbursed"; dates yyyy-mm-dd, "+N" for N days from the server's today.
void add(const QString& account)
{
    const QStringList f = account.split(u' ');
    auto date = [](const QString& d) {
        return d.startsWith(u'+') || d.startsWith(u'-') ? QStringLiteral("DATE_ADD(CURDATE(), INTERVAL %1 DAY)").arg(d.toInt())
                                                          : QuotedStr(d);
    };
    if (f[0] == u"S")
        execMain(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, status, verifikasi, saldo_akhir, "
                                "tgl_register) VALUES (%2, %3, '001', %4, %5, %6, %7)")
                     .arg(QStringLiteral("%1"), QuotedStr(f[1]), QuotedStr(f[2]), f[3], f[4], f[5], date(f[6])));
    else if (f[0] == u"D")
        execMain(QStringLiteral("INSERT INTO %1.deposito (no_rekening, nasabah_id, kode_kantor, verifikasi, saldo_akhir_pokok, "
                                "tgl_registrasi) VALUES (%2, %3, '001', %4, %5, %6)")
                     .arg(QStringLiteral("%1"), QuotedStr(f[1]), QuotedStr(f[2]), QuotedStr(f[3]), f[4], date(f[5])));
    else
        execMain(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, verifikasi, saldo_akhir, type_kredit, "
                                "tgl_jatuh_tempo, tgl_realisasi) VALUES (%2, %3, '001', %4, %5, %6, %7, %8)")
                     .arg(QStringLiteral("%1"), QuotedStr(f[1]), QuotedStr(f[2]), f[3], f[4], f[5], date(f[6]), date(f[7])));
}

custrules::ActiveCustomerInfo runScreen(ztest::ScriptedAnswers& answers, QList<std::pair<QString, double>>* bars = nullptr)
{
    custrules::ActiveCustomerInfo info;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_Informasi&>(d);
        d.show();
        press(f, "bt_proses");
        info = f.Info();
        if (bars)
            *bars = f.ChartBars();
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_Informasi"), QStringLiteral("Informasi Nasabah"));
    return info;
}

}  // namespace

class ActiveCustomers : public CustomerScreens, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(ActiveCustomers, CountsByTheRulesOfEachProduct)
{
    const ActiveCase& c = GetParam();
    for (const QString& a : c.accounts)
        add(a);
    const custrules::ActiveCustomerInfo info = runScreen(answers);
    EXPECT_EQ(info.customers.count, c.customers);
    EXPECT_EQ(info.products[0].count, c.savings);
    EXPECT_EQ(info.products[1].count, c.deposits);
    EXPECT_EQ(info.products[2].count, c.loans);
    // The statements one per figure find the same.
    EXPECT_EQ(Tfr_Informasi::ReadActiveCustomersPerFigure(), info);
}

INSTANTIATE_TEST_SUITE_P(
    Active, ActiveCustomers,
    ::testing::Values(
        ActiveCase{"none", {}, 0, 0, 0, 0},
        ActiveCase{"twoSavingsAndALoanAreOneCustomer",
                   {"S T1 .000001 1 1 100 2020-01-01", "S T2 .000001 1 1 5 2021-01-01",
                    "L K1 .000001 1 1000 100 +30 2022-01-01"},
                   1, 2, 0, 1},
        ActiveCase{"blockedOrClosedSavingsNeverCount",
                   {"S T1 .000001 2 1 100 2020-01-01", "S T2 .000002 3 1 100 2020-01-01", "S T3 .000003 1 1 0 2020-01-01"},
                   0, 0, 0, 0},
        ActiveCase{"unverifiedAccountsDoNotCount",
                   {"S T1 .000001 1 0 100 2020-01-01", "D D1 .000002 0 100 2020-01-01", "L K1 .000003 0 100 100 +30 2020-01-01"},
                   0, 0, 0, 0},
        ActiveCase{"aPaidType500LoanCountsUntilItMatures",
                   {"L K1 .000001 1 0 500 +1 2020-01-01", "L K2 .000002 1 0 500 +0 2020-01-01",
                    "L K3 .000003 1 0 100 +30 2020-01-01"},
                   1, 0, 0, 1},
        ActiveCase{"depositsWithPrincipal", {"D D1 .000001 1 100 2020-01-01", "D D2 .000002 1 0 2020-01-01"}, 1, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActiveCustomers, OldestAndNewestAreNamedAndTheBarsShowTheCounts)
{
    addCustomer(QStringLiteral(".000001"), QStringLiteral("BUDI"));
    addCustomer(QStringLiteral(".000002"), QStringLiteral("SITI"));
    execMain(QStringLiteral("UPDATE %1.nasabah SET tgl_register='2019-05-01', alamat='JL. A' WHERE nasabah_id='.000001'"));
    execMain(QStringLiteral("UPDATE %1.nasabah SET tgl_register='2023-07-09', alamat='JL. B' WHERE nasabah_id='.000002'"));
    // Budi's savings opened after Siti's; his closed account is older still.
    for (const char* a : {"S T1 .000001 1 1 100 2023-08-01", "S T0 .000001 3 1 0 2001-01-01", "S T2 .000002 1 1 50 2023-07-10",
                          "L K1 .000002 1 900 100 +60 2023-09-15"})
        add(QString::fromLatin1(a));
    QList<std::pair<QString, double>> bars;
    const custrules::ActiveCustomerInfo info = runScreen(answers, &bars);
    EXPECT_EQ(info.customers.oldest, (custrules::ActivePerson{".000001", "BUDI", "JL. A", "01/05/2019"}));
    EXPECT_EQ(info.customers.newest, (custrules::ActivePerson{".000002", "SITI", "JL. B", "09/07/2023"}));
    EXPECT_EQ(info.products[0].oldest, (custrules::ActivePerson{".000002", "SITI", "JL. B", "10/07/2023"}));
    EXPECT_EQ(info.products[0].newest, (custrules::ActivePerson{".000001", "BUDI", "JL. A", "01/08/2023"}));
    EXPECT_EQ(info.products[2].oldest.tgl_masuk, "15/09/2023");
    EXPECT_EQ(info.products[1].oldest, custrules::ActivePerson{});
    EXPECT_EQ(bars, (QList<std::pair<QString, double>>{{"Nasabah", 2}, {"Tabungan", 2}, {"Deposito", 0}, {"Kredit", 1}}));
    // The statements one per figure find the same.
    EXPECT_EQ(Tfr_Informasi::ReadActiveCustomersPerFigure(), info);
}

// The count axis labels whole numbers, so every tick must fall on one (a
// range of 0..2.2 in five ticks labelled 0, 0, 1, 1, 2 misled the reader).
TEST(ActiveCustomersChart, TheCountAxisStepsByWholeNumbers)
{
    const struct {
        double highest;
        custrules::CountAxis axis;
    } cases[] = {{0, {1, 2}}, {1, {2, 3}}, {2, {3, 4}}, {4, {5, 6}}, {10, {15, 4}}, {37, {50, 6}}, {1000, {1500, 4}},
                 {600000, {800000, 5}}};
    for (const auto& c : cases)
        EXPECT_EQ(custrules::CountAxisFor(c.highest), c.axis) << c.highest;
}
