// Goal: the custody entries decide as the back office expects: an expiry
// date on the business date has not expired, the day before has; an
// unticked route permit asks nothing; "COPY" is stored as "2" and shows as
// "COPY" again; the SLIK status "1 - Tersedia" requires its inputs and
// "2 - Indent" does not; an APOLO kind beginning with "1" is liquid; a
// certificate's number goes to the column of its kind and reads back as
// that kind.
// Method: tables of cases over the plain rules, values worked by hand.
#include "collateral/rules/DocumentEntryRules.h"

#include <gtest/gtest.h>

namespace rules = collateral::rules;

namespace {

const QDate kToday(2024, 3, 15);

struct ExpiryCase {
    const char* name;
    QDate tax, registration;
    bool routePermit;
    QDate permit;
    int questions;
    const char* first;
};

class ExpiryQuestion : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(ExpiryQuestion, AsksForEachExpiredPaper)
{
    const ExpiryCase& c = GetParam();
    const QStringList q = rules::ExpiryQuestions(kToday, c.tax, c.registration, c.routePermit, c.permit);
    ASSERT_EQ(q.size(), c.questions) << q.join(u'|').toStdString();
    if (c.questions)
        EXPECT_EQ(q.first(), QString::fromLatin1(c.first));
}

INSTANTIATE_TEST_SUITE_P(
    Custody, ExpiryQuestion,
    ::testing::Values(
        ExpiryCase{"onTheBusinessDate", kToday, kToday, true, kToday, 0, ""},
        ExpiryCase{"taxADayBefore", kToday.addDays(-1), kToday, false, QDate(), 1, "Masa Berlaku Pajak STNK Sudah Expired...!, lanjutkan ?"},
        ExpiryCase{"registrationADayBefore", kToday, kToday.addDays(-1), false, QDate(), 1,
                   "Masa Berlaku STNK Sudah Expired...!, lanjutkan ?"},
        ExpiryCase{"permitUntickedSkips", kToday, kToday, false, QDate(2020, 1, 1), 0, ""},
        ExpiryCase{"permitTickedExpired", kToday, kToday, true, kToday.addDays(-1), 1,
                   "Masa Berlaku SK Trayek Sudah Expired...!, lanjutkan ?"},
        ExpiryCase{"allThree", QDate(2023, 1, 1), QDate(2023, 1, 1), true, QDate(2023, 1, 1), 3,
                   "Masa Berlaku Pajak STNK Sudah Expired...!, lanjutkan ?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustodyEntry, PaperCodesAndStatuses)
{
    EXPECT_EQ(rules::AsliCode(0), QStringLiteral("1"));  // "ASLI"
    EXPECT_EQ(rules::AsliCode(1), QStringLiteral("2"));  // "COPY"
    EXPECT_EQ(rules::AsliIndex(QStringLiteral("2")), 1);
    EXPECT_EQ(rules::AsliIndex(QStringLiteral("1")), 0);
    EXPECT_EQ(rules::AsliIndex(QString()), -1);
    EXPECT_EQ(rules::SlikStatusCode(QStringLiteral("1 - Tersedia")), QStringLiteral("1"));
    EXPECT_EQ(rules::SlikStatusCode(QStringLiteral("2 - Indent")), QStringLiteral("2"));
    EXPECT_TRUE(rules::SlikInputsRequired(QStringLiteral("1")));
    EXPECT_FALSE(rules::SlikInputsRequired(QStringLiteral("2")));
    EXPECT_TRUE(rules::ApoloLiquid(QStringLiteral("110")));
    EXPECT_FALSE(rules::ApoloLiquid(QStringLiteral("210")));
    EXPECT_FALSE(rules::ApoloLiquid(QString()));
}

struct CertificateCase {
    const char* kind;
    const char* shm;
    const char* shgb;
    const char* ajb;
    bool shgbExpiry;
};

class CertificateNumber : public ::testing::TestWithParam<CertificateCase> {};

TEST_P(CertificateNumber, IsStoredByItsKindAndReadBackAsIt)
{
    const CertificateCase& c = GetParam();
    const auto n = rules::CertificateNumbersOf(QString::fromLatin1(c.kind), QStringLiteral("12/2019"), QStringLiteral("AJB-7"));
    EXPECT_EQ(n.no_shm, QString::fromLatin1(c.shm));
    EXPECT_EQ(n.no_shgb, QString::fromLatin1(c.shgb));
    EXPECT_EQ(n.no_ajb, QString::fromLatin1(c.ajb));
    EXPECT_EQ(n.keepsShgbExpiry, c.shgbExpiry);
    const auto shown = rules::ShownCertificateOf(n.no_shm, n.no_shgb, n.no_ajb);
    EXPECT_EQ(shown.kind, QString::fromLatin1(c.kind));
    EXPECT_EQ(shown.number, QStringLiteral("12/2019"));
}

INSTANTIATE_TEST_SUITE_P(Custody, CertificateNumber,
                         ::testing::Values(CertificateCase{"SHM", "12/2019", "", "AJB-7", false},
                                           CertificateCase{"SHGB", "", "12/2019", "AJB-7", true},
                                           CertificateCase{"AJB", "", "", "12/2019", false}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
