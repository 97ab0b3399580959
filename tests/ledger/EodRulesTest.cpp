// Goal: the end of day's plain rules give what a bank expects: the days a
// closing covers and the next business date around weekends, holidays and
// month ends; the gate that lets a closing through only when every blocking
// pair and position balances; what "Proses" does after a pass; the cash
// office's closing date that never moves back; the monitor's dates; and the
// double-entry requests' states and refusals. Method: tables of cases worked
// out by hand on the 2024 and 2025 calendars.
#include "ledger/rules/DoubleEntryRules.h"
#include "ledger/rules/EodRules.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace ledger::rules;

namespace {

// Whole rupiah only. A fraction has to be built with Amount::fromUnits, as the one-cent case of
// the gate does.
Amount rp(qint64 whole) { return Amount::fromInt(whole); }

// Days off: the given dates, plus Sundays when `sundayOff`.
HolidayTest daysOff(std::initializer_list<QDate> dates, bool sundayOff = true)
{
    // The dates are copied into a set because the array behind an initializer_list ends with the
    // calling expression, while the returned test is kept in a case and called much later.
    QSet<QDate> set(dates.begin(), dates.end());
    // Captured by value for the same reason. daysOff({}) leaves just the Sundays off, and
    // daysOff({}, false) has no day off.
    return [set, sundayOff](const QDate& d) { return set.contains(d) || (sundayOff && d.dayOfWeek() == Qt::Sunday); };
}

// One closing worked by hand: the first four values after the name are the input, the rest is what
// the rules must answer. The cases fill it by position, so a new field has to be added at the same
// place in every case.
struct RangeCase {
    // Becomes the last part of the test's name, so it must be unique within the table and made of
    // letters and digits.
    const char* name;
    QDate date;
    HolidayTest holidays;
    QDate businessDate;
    bool automaticMonthEnd;
    // Days off directly after `date` that the closing takes along. The range's last day is date +
    // daysOff and the next business date is one day later: 28 March with 3 ends on the 31st and
    // moves to 1 April.
    int daysOff;
    // The wording depends on the count: the case with exactly one day off names both ends of the
    // range, those with 0, 2 or 3 name its last day alone.
    QString checkText;
    // Begins with a blank because it is made to follow other text; empty when the closing does not
    // end on the month's last day.
    QString suffix;
    QDate nextBusinessDate;
    // True also when the range ends exactly on the business date, as on the plain Wednesday; the
    // back-dated case, ending on the 4th against the 6th, gives false.
    bool writesClosingDate;
    QDate monthEnd;  // invalid: none recorded
    // Independent of `monthEnd`: with the automatic month end no month end is recorded, yet the
    // message still names it.
    QString finished;
};

const QString kDay = QStringLiteral("Proses End Of Day telah Selesai...");
// Expected as soon as a month end lies inside the range, even if the range runs past it: 31
// January to 2 February gets this text although its suffix is empty.
const QString kDayAndMonth = QStringLiteral("Proses End Of Day dan End Of Month telah Selesai...");

// Needs no SetUp and no database, since the rules get everything through their arguments.
class ClosingRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ClosingRange, CoversTheDaysOffAndMovesTheBusinessDate)
{
    const RangeCase& c = GetParam();
    // The computed count, not the expected one, feeds the texts and the plan below. A wrong count
    // therefore fails several checks at once, and the first failure is the one to read.
    const int n = FollowingDaysOff(c.date, c.holidays);
    EXPECT_EQ(n, c.daysOff);
    EXPECT_EQ(RangeText(c.date, n, CheckLeadWords), c.checkText);
    EXPECT_EQ(MonthClosingSuffix(c.date, n), c.suffix);
    EXPECT_EQ(ClosingFinishedMessage(c.date, n), c.finished);
    // Thursday 28 March with n = 3 shows the whole path: the range ends on 31 March, the business
    // date becomes 1 April, the closing date is written and 31 March is recorded as month end.
    const ClosingPlan plan = PlanBranchClosing(c.date, n, c.businessDate, c.automaticMonthEnd);
    EXPECT_EQ(plan.nextBusinessDate, c.nextBusinessDate);
    EXPECT_EQ(plan.writesClosingDate, c.writesClosingDate);
    // An absent month end is turned into an invalid date, which equals the invalid date the cases
    // hold for "none".
    EXPECT_EQ(plan.monthEnd.value_or(QDate()), c.monthEnd);
}

// The lambda at the end names each test after its case, so a failure reads "wednesday" instead of
// an index.
INSTANTIATE_TEST_SUITE_P(
    Eod, ClosingRange,
    ::testing::Values(
        RangeCase{"wednesday", QDate(2024, 3, 6), daysOff({}), QDate(2024, 3, 6), false, 0,
                  QStringLiteral("Cek Proses tutup hari s/d tgl 06 Maret 2024"), QString(), QDate(2024, 3, 7), true, QDate(),
                  kDay},
        // Sunday is a working day here, yet the Saturday takes it; the range
        // then ends on the month's last day.
        RangeCase{"saturdayTakesItsSundayAndTheMonth", QDate(2024, 6, 29), daysOff({}, false), QDate(2024, 6, 29), false, 1,
                  QStringLiteral("Cek Proses tutup hari tgl 29 Juni 2024 s/d 30 Juni 2024"),
                  QStringLiteral(" dan sekaligus tutup bulan Juni"), QDate(2024, 7, 1), true, QDate(2024, 6, 30), kDayAndMonth},
        // Friday 31 January with the weekend off: the month end is recorded,
        // but the day numbers (31, 2) differ, so no suffix.
        RangeCase{"fridayMonthEndBeforeWeekend", QDate(2025, 1, 31), daysOff({QDate(2025, 2, 1)}), QDate(2025, 1, 31), false, 2,
                  QStringLiteral("Cek Proses tutup hari s/d tgl 02 Pebruari 2025"), QString(), QDate(2025, 2, 3), true,
                  QDate(2025, 1, 31), kDayAndMonth},
        // Good Friday, then the weekend: Thursday closes to Sunday, the 31st.
        RangeCase{"thursdayBeforeHolidayAndWeekend", QDate(2024, 3, 28), daysOff({QDate(2024, 3, 29), QDate(2024, 3, 30)}),
                  QDate(2024, 3, 28), false, 3, QStringLiteral("Cek Proses tutup hari s/d tgl 31 Maret 2024"),
                  QStringLiteral(" dan sekaligus tutup bulan Maret"), QDate(2024, 4, 1), true, QDate(2024, 3, 31), kDayAndMonth},
        // With the automatic month end the closing leaves the month's key alone.
        RangeCase{"automaticMonthEnd", QDate(2024, 4, 30), daysOff({}), QDate(2024, 4, 30), true, 0,
                  QStringLiteral("Cek Proses tutup hari s/d tgl 30 April 2024"),
                  QStringLiteral(" dan sekaligus tutup bulan April"), QDate(2024, 5, 1), true, QDate(), kDayAndMonth},
        // A range that ends before the business date writes no key.
        RangeCase{"backDated", QDate(2024, 3, 4), daysOff({}), QDate(2024, 3, 6), false, 0,
                  QStringLiteral("Cek Proses tutup hari s/d tgl 04 Maret 2024"), QString(), QDate(2024, 3, 5), false, QDate(),
                  kDay}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EodClosingPlan, CashOfficeClosingDateNeverMovesBack)
{
    const QDate stored(2024, 3, 6);
    // With no days off the range ends on the date itself, and the key is written only for a day
    // later than the stored one: the 7th passes, the 6th and the 4th do not. The branch plan above
    // differs, as it writes on an equal date too.
    EXPECT_TRUE(PlanCashOfficeClosing(QDate(2024, 3, 7), 0, stored).writesClosingDate);
    EXPECT_FALSE(PlanCashOfficeClosing(QDate(2024, 3, 6), 0, stored).writesClosingDate);
    EXPECT_FALSE(PlanCashOfficeClosing(QDate(2024, 3, 4), 0, stored).writesClosingDate);
    EXPECT_EQ(PlanCashOfficeClosing(QDate(2024, 3, 7), 0, stored).nextBusinessDate, QDate(2024, 3, 8));
    // Day first with slashes, the same form in which the end-of-day fixture stores its closing
    // dates.
    EXPECT_EQ(ClosingDateText(QDate(2024, 3, 7)), QStringLiteral("07/03/2024"));
}

// A day whose every pair balances: savings 1,500,000, loans 9,000,000, the
// balance sheet 10,500,000 on both sides.
EodFigures balancedDay()
{
    // The rows and cash positions not set here stay at their defaults, which must count as zero:
    // the "balanced" case expects no line at all from this day.
    EodFigures f;
    f.nominatifOf(EodRow::Tab) = f.neracaOf(EodRow::Tab) = rp(1500000);
    f.nominatifOf(EodRow::Kre) = f.neracaOf(EodRow::Kre) = rp(9000000);
    // The two totals are compared with each other, not with the rows above. That is why a case can
    // change a single row and get that row's line alone.
    f.aktiva = f.pasiva = rp(10500000);
    return f;
}

// Each case describes one departure from the balanced day. Verdict and lines are expected
// separately because neither follows from the other: a difference may be reported without
// blocking, and a setting may block without any line.
struct GateCase {
    const char* name;
    // Receives the figures and the settings by reference and changes them in place, before the
    // gate is asked.
    std::function<void(EodFigures&, OptionalRowSettings&)> change;
    bool passes;
    QString lines;  // difference and must-be-zero lines together
};

class EodGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(EodGate, OnlyABalancedDayPasses)
{
    const GateCase& c = GetParam();
    // Built anew for each case, so no change carries over into the next.
    EodFigures f = balancedDay();
    OptionalRowSettings optional;
    c.change(f, optional);
    EXPECT_EQ(CheckPasses(f, optional), c.passes);
    // The must-be-zero lines come first. Each line ends with its own line break, so the two texts
    // join without a separator.
    EXPECT_EQ(MustBeZeroLines(f) + DifferenceLines(f), c.lines);
}

const QString kCrLf = QStringLiteral("\r\n");

INSTANTIATE_TEST_SUITE_P(
    Eod, EodGate,
    ::testing::Values(
        GateCase{"balanced", [](EodFigures&, OptionalRowSettings&) {}, true, QString()},
        // No tolerance: one cent blocks.
        GateCase{"oneCentOnSavings", [](EodFigures& f, OptionalRowSettings&) { f.neracaOf(EodRow::Tab) += Amount::fromUnits(100); },
                 false, QStringLiteral("Nominatif Tabungan dengan Neraca Tabungan=TIDAK BALANCE...!") + kCrLf},
        GateCase{"balanceSheet", [](EodFigures& f, OptionalRowSettings&) { f.pasiva = rp(10400000); }, false,
                 QStringLiteral("Neraca Aktiva dengan Pasiva=TIDAK BALANCE...!") + kCrLf},
        GateCase{"tellerCashNotZero", [](EodFigures& f, OptionalRowSettings&) { f.kasTeller = rp(50000); }, false,
                 QStringLiteral("Saldo Kas Teller=Belum Nol...!") + kCrLf},
        GateCase{"suspenseNegative", [](EodFigures& f, OptionalRowSettings&) { f.rab = rp(-1); }, false,
                 QStringLiteral("Saldo RAB=Belum Nol...!") + kCrLf},
        // Reported, never blocking.
        GateCase{"interOfficePayables", [](EodFigures& f, OptionalRowSettings&) { f.nominatifOf(EodRow::Hak) = rp(700000); },
                 true, QStringLiteral("Nominatif Hutang Antar Kantor dengan Neraca Hutang Antar Kantor=TIDAK BALANCE...!") + kCrLf},
        GateCase{"fixedAssetsUnchecked", [](EodFigures& f, OptionalRowSettings&) { f.neracaOf(EodRow::Ati) = rp(5); }, true,
                 QStringLiteral("Nominatif ATI dengan Neraca ATI=TIDAK BALANCE...!") + kCrLf},
        GateCase{"fixedAssetsChecked",
                 [](EodFigures& f, OptionalRowSettings& o) {
                     f.neracaOf(EodRow::Ati) = rp(5);
                     // The same five rupiah as in the case before; the setting alone turns the
                     // difference into a blocking one, and the reported line stays the same.
                     o.ati = QStringLiteral("YA");
                 },
                 false, QStringLiteral("Nominatif ATI dengan Neraca ATI=TIDAK BALANCE...!") + kCrLf},
        // A setting that is neither "YA" nor "TIDAK" blocks without a difference.
        GateCase{"unknownValidationSetting", [](EodFigures&, OptionalRowSettings& o) { o.pbyd = QStringLiteral("ya"); }, false,
                 QString()},
        GateCase{"depositsOfOtherBanks",
                 [](EodFigures& f, OptionalRowSettings&) { f.nominatifOf(EodRow::Abp) = rp(2000000); }, false,
                 QStringLiteral("Nominatif ABP dengan Neraca ABP=TIDAK BALANCE...!") + kCrLf}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test, registered as "EodGate", while the table above runs as "Eod/EodGate"; a filter has
// to match both names to run the whole group.
TEST(EodGate, DifferenceReportKeepsItsOrder)
{
    EodFigures f = balancedDay();
    // The differences are made in another order than the report lists them: deposits, loans,
    // balance sheet here, but loans, balance sheet, deposits in the text. Savings still balance
    // and are left out.
    f.neracaOf(EodRow::Aba) = rp(1);
    f.neracaOf(EodRow::Kre) = rp(1);
    f.aktiva = rp(1);
    EXPECT_EQ(DifferenceLines(f), QStringLiteral("Nominatif Kredit dengan Neraca Kredit=TIDAK BALANCE...!\r\n"
                                                 "Neraca Aktiva dengan Pasiva=TIDAK BALANCE...!\r\n"
                                                 "Nominatif ABA dengan Neraca ABA=TIDAK BALANCE...!\r\n"));
}

// `enable` and `warning` are separate expectations, because a refusal may come without a text: "*"
// or a foreign date just leaves the button disabled.
struct DecisionCase {
    const char* name;
    PassContext context;
    Amount bmhd;
    Amount bmhdAbp;
    bool enable;
    QString warning;
};

class ProsesDecision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(ProsesDecision, AfterAPassedCheck)
{
    const DecisionCase& c = GetParam();
    EodFigures f = balancedDay();
    // Both sides get the same amount, so the pair still balances and the day remains one that
    // passed. What is tested is the amount being above zero, not a difference.
    f.nominatifOf(EodRow::Bmhd) = f.neracaOf(EodRow::Bmhd) = c.bmhd;
    f.nominatifOf(EodRow::BmhdAbp) = f.neracaOf(EodRow::BmhdAbp) = c.bmhdAbp;
    const ProsesAfterPass d = DecideAfterPass(c.context, f);
    EXPECT_EQ(d.enable, c.enable);
    EXPECT_EQ(d.warning, c.warning);
}

// The four flags are positional and easily swapped: business date, privileged, automatic month
// end, range ends on a month end.
PassContext context(const char* branch, bool dateIsBusinessDate, bool privileged, bool automatic, bool monthEnd)
{
    PassContext c;
    c.branch = QString::fromLatin1(branch);
    c.dateIsBusinessDate = dateIsBusinessDate;
    c.privileged = privileged;
    c.automaticMonthEnd = automatic;
    c.rangeEndsOnMonthEnd = monthEnd;
    return c;
}

// Accrued interest holds the closing back only when the automatic month end is on and the range
// ends on a month end; 5 rupiah with the automatic run off still enables it. The "*" case has the
// business date and the privilege, which shows that neither helps there.
INSTANTIATE_TEST_SUITE_P(
    Eod, ProsesDecision,
    ::testing::Values(
        DecisionCase{"ordinaryDay", context("001", true, false, false, false), rp(0), rp(0), true, QString()},
        DecisionCase{"allOfficesNever", context("*", true, true, false, false), rp(0), rp(0), false, QString()},
        DecisionCase{"otherDateTellerRefused", context("001", false, false, false, false), rp(0), rp(0), false, QString()},
        DecisionCase{"otherDateItAllowed", context("001", false, true, false, false), rp(0), rp(0), true, QString()},
        DecisionCase{"monthEndWithoutAutomaticRun", context("001", true, false, false, true), rp(5), rp(0), true, QString()},
        DecisionCase{"monthEndAccruedInterest", context("001", true, false, true, true), rp(5), rp(0), false,
                     QStringLiteral("BMHD Deposito > 0, harap lakukan Transaksi Deposito BMHD...!")},
        DecisionCase{"monthEndAccruedInterestOfOtherBanks", context("001", true, false, true, true), rp(0), rp(5), false,
                     QStringLiteral("BMHD Deposito (ABP) > 0, harap lakukan Transaksi Deposito ABP BMHD...!")},
        DecisionCase{"monthEndSettled", context("001", true, false, true, true), rp(0), rp(0), true, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// The setting opens the way for a single branch only; for "*" even "YA" is refused.
TEST(ProsesDecision, AfterAFailedCheckOnlyWhereTheSettingAllows)
{
    EXPECT_TRUE(EnableAfterFailure(QStringLiteral("001"), QStringLiteral("YA")));
    EXPECT_FALSE(EnableAfterFailure(QStringLiteral("001"), QStringLiteral("TIDAK")));
    EXPECT_FALSE(EnableAfterFailure(QStringLiteral("*"), QStringLiteral("YA")));
}

TEST(EodCashOffice, TellerCashAndSuspenseBlockOtherSuspenseDoesNot)
{
    CashOfficeFigures f;
    // Set first and left at 10 to the end, so the second half also shows that it adds no line
    // beside positions that do block.
    f.rabLainnya = rp(10);
    EXPECT_TRUE(CashOfficeCheckPasses(f));
    EXPECT_EQ(CashOfficeMustBeZeroLines(f), QString());
    f.rabTabungan = rp(10);
    // Negative on purpose: the position must be zero, so an amount below zero blocks like one
    // above it.
    f.kasTeller = rp(-3);
    EXPECT_FALSE(CashOfficeCheckPasses(f));
    EXPECT_EQ(CashOfficeMustBeZeroLines(f),
              QStringLiteral("Saldo RAB Tabungan=Belum Nol...!\r\nSaldo Kas Teller=Belum Nol...!\r\n"));
}

TEST(EodNotices, RecipientsAndPushLines)
{
    // Empty and blank addresses are skipped together with their separator; the first argument
    // leads the list and the others keep their order.
    EXPECT_EQ(JoinRecipients(QString(), {QString(), QString()}), QString());
    EXPECT_EQ(JoinRecipients(QString(), {QStringLiteral("a@b"), QStringLiteral(" ")}), QStringLiteral("a@b"));
    EXPECT_EQ(JoinRecipients(QStringLiteral("it@b"), {QStringLiteral("a@b"), QStringLiteral("ops@b")}),
              QStringLiteral("it@b, a@b, ops@b"));

    NoticeContext c{QStringLiteral("Proses Tutup Hari (End Of Day)"), QDate(2024, 3, 6), QStringLiteral("001 - PUSAT"),
                    QStringLiteral("16:05:00"), QStringLiteral("akt1"), QStringLiteral("Zentara Online")};
    EodFigures f = balancedDay();
    // A payable that is not zero, so its absence from the push text below is a matter of selection
    // and not of an empty amount.
    f.nominatifOf(EodRow::Hak) = rp(7);
    const QStringList push = ClosingPushLines(c, f, QStringLiteral("9"), true, QStringLiteral("16:06:00"));
    // Stops the test on a wrong size, because the checks that follow index into the list.
    ASSERT_EQ(push.size(), 6);
    EXPECT_EQ(push[1], QStringLiteral("user_id=9"));
    EXPECT_EQ(push[2], QStringLiteral("txtTggl=2024-03-06"));
    // Fourteen product lines: the inter-office payables, PPKA and PBYD stay out.
    EXPECT_EQ(push[3].count(QStringLiteral("Jumlah ")), 14 + 3);
    EXPECT_FALSE(push[3].contains(QStringLiteral("Hutang Antar Kantor")));
    // The user closes the text without a line break after it, unlike the amount lines before.
    EXPECT_TRUE(push[3].endsWith(QStringLiteral("Jumlah Laba Rugi=0.00\r\nUser=akt1")));
    EXPECT_EQ(push[4], QStringLiteral("subject=Proses EOD 06 Maret 2024 001 - PUSAT"));

    // The mail gets the same figures as the push but also lists the inter-office payables. Their
    // 7.00 :: 0.00 shows the order of the columns too: the listing first, the ledger second.
    const MailText mail = EmailToItMail(c, f);
    EXPECT_EQ(mail.subject, QStringLiteral("Form EOD Proses Tutup Hari (End Of Day) Tanggal 06 Maret 2024 001 - PUSAT"));
    EXPECT_TRUE(mail.body.contains(QStringLiteral("Jumlah Tabungan :1,500,000.00 :: 1,500,000.00\r\n")));
    EXPECT_TRUE(mail.body.contains(QStringLiteral("Jumlah Hutang Antar Kantor :7.00 :: 0.00\r\n")));
}

// `run` is the number of days off ahead. The colours expect today + run, the counters at most
// tomorrow, so the two dates part once the run is longer than one day: 28 March with 3 gives the
// 31st and the 29th.
struct MonitorCase {
    const char* name;
    QDate today;
    HolidayTest holidays;
    int run;
    QDate counterDate;
    QDate paintDate;
};

class MonitorDates : public ::testing::TestWithParam<MonitorCase> {};

TEST_P(MonitorDates, CountersAndColoursExpect)
{
    const MonitorCase& c = GetParam();
    // The computed run is passed on to both date rules, so a wrong run shows up in their checks as
    // well.
    const int run = HolidayRun(c.today, c.holidays);
    EXPECT_EQ(run, c.run);
    EXPECT_EQ(MonitorCounterDate(c.today, c.today, run), c.counterDate);
    EXPECT_EQ(MonitorPaintDate(c.today, run), c.paintDate);
}

INSTANTIATE_TEST_SUITE_P(
    Eod, MonitorDates,
    ::testing::Values(
        MonitorCase{"wednesday", QDate(2024, 3, 6), daysOff({}), 0, QDate(2024, 3, 6), QDate(2024, 3, 6)},
        // A Saturday with its Sunday off: both expect the Sunday.
        MonitorCase{"saturday", QDate(2024, 3, 9), daysOff({}), 1, QDate(2024, 3, 10), QDate(2024, 3, 10)},
        // Before a run of three days off the colours expect its last day,
        // the counters tomorrow.
        MonitorCase{"beforeLongWeekend", QDate(2024, 3, 28), daysOff({QDate(2024, 3, 29), QDate(2024, 3, 30)}), 3,
                    QDate(2024, 3, 29), QDate(2024, 3, 31)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoubleEntryRules, StatesAndRefusals)
{
    EXPECT_EQ(DesStatusText(0), QStringLiteral("Waiting"));
    EXPECT_EQ(DesStatusText(3), QStringLiteral("Reject"));
    // A status without a name gives an empty text, not an error.
    EXPECT_EQ(DesStatusText(7), QString());
    EXPECT_TRUE(DesIsOpen(0));
    EXPECT_TRUE(DesIsOpen(2));
    EXPECT_FALSE(DesIsOpen(1));
    EXPECT_FALSE(DesIsOpen(3));
    EXPECT_EQ(DesEditModeOf(0), DesEditMode::Editable);
    // Both open states can be edited; state 2 differs from 0 in that its status is shown. The
    // closed states 1 and 3 are read-only.
    EXPECT_EQ(DesEditModeOf(2), DesEditMode::EditableStatusShown);
    EXPECT_EQ(DesEditModeOf(1), DesEditMode::ReadOnly);
    EXPECT_EQ(DesEditModeOf(3), DesEditMode::ReadOnly);

    const QDate business(2024, 3, 15);
    // No value means that deleting is allowed; otherwise the result is the message for the user.
    // With the business date on 15 March, an entry in state 0 may go if dated 1 March but not if
    // dated 29 February.
    EXPECT_EQ(DesDeleteRefusal(0, QDate(2024, 3, 1), business), std::nullopt);
    // State 2 is open for editing and the date is one allowed above, yet deleting is refused:
    // being open is not enough.
    EXPECT_EQ(DesDeleteRefusal(2, QDate(2024, 3, 1), business), QStringLiteral("Maaf, data tidak bisa dihapus...!"));
    EXPECT_TRUE(DesDeleteRefusal(0, QDate(2024, 2, 29), business)->startsWith(QStringLiteral("Anda tidak diperbolehkan")));

    EXPECT_TRUE(DesCheckedByMaker(QStringLiteral("501"), QStringLiteral("501")));
    EXPECT_FALSE(DesCheckedByMaker(QStringLiteral("501"), QStringLiteral("601")));
    // An empty first id does not count as a match.
    EXPECT_FALSE(DesCheckedByMaker(QString(), QStringLiteral("601")));

    DesEntry e;
    e.kode_trans = QStringLiteral("101");
    e.no_bukti = QStringLiteral("001.000007");
    e.jml_nominal = rp(1250000);
    e.kode_perk = QStringLiteral("2130501");
    // The heading is followed by two blanks, then the fields in a fixed order, the amount with
    // thousands separators and two decimals. The exact text is compared, so any change of spacing
    // fails here.
    EXPECT_EQ(DesLogText(QStringLiteral("Insert Transaksi Double Entry System :"), e),
              QStringLiteral("Insert Transaksi Double Entry System :  kode_trans=101, no_bukti=001.000007, "
                             "jml_nominal=1,250,000.00, kode_perk=2130501"));
}

}  // namespace
