// Goal: the plain rules of booking a shop-owner programme loan, each case
// worked by hand: the savings number from its template and the highest
// number so far, the agreement number of the "TRZLV" numbering with the
// programme's slash template, the choice of schedule engine and options,
// the reused savings account's alternative number, the made-up e-mail, and
// the loan row's values that depend on the partner's data.
#include "partner/rules/CollectiveLoanRules.h"
#include "partner/rules/LantoRules.h"

#include <gtest/gtest.h>

using namespace partner::rules;

namespace {

struct SavingsCase {
    const char* name;
    const char* numberTemplate;
    const char* highest;
    const char* expected;
};

class SavingsNumber : public ::testing::TestWithParam<SavingsCase> {};

TEST_P(SavingsNumber, TakesTheNextRunningNumberOfTheTemplate)
{
    const SavingsCase& c = GetParam();
    const SavingsTemplate t = FillSavingsTemplate(QString::fromLatin1(c.numberTemplate), QStringLiteral("001"), QStringLiteral("12"),
                                                  QDate(2024, 4, 9));
    EXPECT_EQ(MakeSavingsNumber(t, QString::fromLatin1(c.highest)), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lanto, SavingsNumber,
    ::testing::Values(SavingsCase{"emptyTemplateFirstNumber", "", "", "001.000001"},
                      SavingsCase{"emptyTemplateAfterHighest", "", "001.000041", "001.000042"},
                      SavingsCase{"productAndRomanMonthShiftTheBrackets", "###/XXX/!!!/***.[9999]", "001/12/IV/2024.0099",
                                  "001/12/IV/2024.0100"},
                      SavingsCase{"notANumberCountsAsZero", "###.[999999]", "001.ABC", "001.000001"},
                      SavingsCase{"noBracketsNoNumber", "###.999999", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LantoRules, SavingsTemplatePrefixIsTheTextBeforeTheRunningNumber)
{
    const SavingsTemplate t = FillSavingsTemplate(QStringLiteral("###.XXX.[9999]"), QStringLiteral("001"), QStringLiteral("12"),
                                                  QDate(2024, 3, 15));
    EXPECT_EQ(t.prefix(), QStringLiteral("001.12."));
    EXPECT_EQ(t.width(), 4);
}

TEST(LantoRules, SlashTemplateAgreementNumberFollowsTheLoanNumber)
{
    EXPECT_EQ(TrzlvAgreementNumber(QStringLiteral("/SPK/!!!/***"), QStringLiteral("01.000123"), QStringLiteral("01"),
                                   QStringLiteral("71"), QDate(2020, 4, 17)),
              QStringLiteral("01.000123/SPK/IV/2020"));
}

struct ScheduleCase {
    const char* name;
    const char* aktif;
    const char* product;
    const char* type;
    bool extended, day25, rounding;
    const char* productCode;
};

class ScheduleChoice : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleChoice, PicksTheEngineAndItsOptions)
{
    const ScheduleCase& c = GetParam();
    const LantoScheduleChoice s = ChooseLantoSchedule(QString::fromLatin1(c.aktif), QStringLiteral("04_53"),
                                                      QString::fromLatin1(c.product), QString::fromLatin1(c.type));
    EXPECT_EQ(s.extended, c.extended);
    EXPECT_EQ(s.day25, c.day25);
    EXPECT_EQ(s.applyRounding, c.rounding);
    EXPECT_EQ(s.productCode, QString::fromLatin1(c.productCode));
    EXPECT_TRUE(s.rateIsAnnuity);
}

INSTANTIATE_TEST_SUITE_P(
    Lanto, ScheduleChoice,
    ::testing::Values(ScheduleCase{"extendedWithProductRounding", "YA", "71", "760", true, false, true, "71"},
                      ScheduleCase{"extendedDay25ByProductNoRounding", "YA", "04", "760", true, true, false, ""},
                      ScheduleCase{"extendedDay25ByType740", "YA", "71", "740", true, true, false, ""},
                      ScheduleCase{"extendedDay25ByType700OfProduct53", "YA", "53", "700", true, true, false, ""},
                      ScheduleCase{"baseEngineWhenNotYa", "TIDAK", "71", "700", false, false, false, ""},
                      ScheduleCase{"baseEngineKeepsTheDay25Rule", "", "04", "700", false, true, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LantoRules, ReusedSavingsAndMadeUpEmail)
{
    EXPECT_EQ(ReusedSavingsAlternative(QStringLiteral("L-77"), QDate(2024, 3, 15)), QStringLiteral("L-77-032024"));
    EXPECT_EQ(LantoEmail(QStringLiteral("Siti Nur'aini"), QStringLiteral("nasabah.invalid")),
              QStringLiteral("sitinuraini@nasabah.invalid"));
    EXPECT_EQ(LantoEmail(QStringLiteral("  "), QStringLiteral("nasabah.invalid")), QStringLiteral("nasabah@nasabah.invalid"));
}

TEST(LantoRules, LoanRowTakesThePartnersFeesAndSpouse)
{
    LantoLoanFacts f;
    f.no_perjanjian = QStringLiteral("L-9");
    f.jml_pinjaman = Amount::fromInt(5000000);
    f.provisi_lanto = Amount::fromInt(50000);
    f.notaril_lanto = Amount::fromInt(75000);
    f.jenis_kelamin = QStringLiteral("P");
    f.norek_tabungan = QStringLiteral("001.12.0001");
    f.no_spk = QStringLiteral("SPK-1");
    f.tgl_realisasi = QDate(2024, 3, 15);
    QHash<QString, QVariant> row;
    for (const auto& [column, v] : LantoLoanRow(f))
        row.insert(column, v);
    EXPECT_EQ(row.value(QStringLiteral("no_alternatif")).toString(), QStringLiteral("L-9"));
    EXPECT_EQ(row.value(QStringLiteral("jml_pinjaman")).toString(), QStringLiteral("5000000.00"));
    EXPECT_EQ(row.value(QStringLiteral("provisi")).toString(), QStringLiteral("50000.00"));
    EXPECT_EQ(row.value(QStringLiteral("potongan1")).toString(), QStringLiteral("75000.00"));
    EXPECT_EQ(row.value(QStringLiteral("notariel")).toInt(), 0);
    EXPECT_EQ(row.value(QStringLiteral("status_pasangan")).toString(), QStringLiteral("1"));
    EXPECT_EQ(row.value(QStringLiteral("norek_tawab")).toString(), QStringLiteral("001.12.0001"));
    EXPECT_EQ(row.value(QStringLiteral("no_sppk")).toString(), QStringLiteral("SPK-1"));
    EXPECT_EQ(row.value(QStringLiteral("tgl_jt_asuransi_jiwa")).toDate(), QDate(2024, 3, 15));
    f.jenis_kelamin = QStringLiteral("L");
    for (const auto& [column, v] : LantoLoanRow(f))
        if (column == u"status_pasangan")
            EXPECT_EQ(v.toString(), QStringLiteral("0"));
}

}  // namespace
