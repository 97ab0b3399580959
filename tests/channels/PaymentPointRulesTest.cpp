// Goal: the partner's file reads as the partner writes it: amounts with
// dots between thousands and a decimal comma, texts losing their first
// comma, numbers kept whole; the old layout counts a row by column A, the
// new one by column B; a payment's colour follows its reconciliation row;
// the hand-over totals split the fees by the head office's branch.
// Method: tables of cases worked by hand.
#include "channels/rules/PaymentPoint.h"

#include <gtest/gtest.h>

namespace pptrulestest {

using namespace channels::rules;

TEST(PaymentPointRules, AmountsReadAsThePartnerWritesThem)
{
    const std::vector<std::pair<QVariant, const char*>> cases = {
        {QStringLiteral("1.200,5"), "1200.5"},     {QStringLiteral("1200,5"), "1200.5"},   {QStringLiteral("1.250.000"), "1250000"},
        {QStringLiteral("75000"), "75000"},         {QStringLiteral("abc"), "0"},           {QString(), "0"},
        {QStringLiteral("12,5,1"), "0"},            {QVariant(1200.5), "1200.5"},            {QVariant(), "0"},
    };
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(PartnerAmount(cell), Amount::fromText(QString::fromLatin1(expected))) << cell.toString().toStdString();
    EXPECT_EQ(PartnerText(QStringLiteral("SITI, AMINAH, SE")), QStringLiteral("SITI AMINAH, SE"));
    EXPECT_EQ(PartnerText(QVariant(20240318.0)), QStringLiteral("20240318"));
}

TEST(PaymentPointRules, EachLayoutCountsARowByItsGateColumn)
{
    const QVector<QVector<QVariant>> cells = {
        {QStringLiteral("No"), QStringLiteral("Kontrak")},
        {QStringLiteral("1"), QStringLiteral("001300001"), QStringLiteral("ANI"), QStringLiteral("3"), QStringLiteral("20240318101500"),
         QStringLiteral("1.200,5"), QStringLiteral("RC1"), QStringLiteral("1.200,5")},
        {QString(), QStringLiteral("001300002"), QStringLiteral("BUDI"), QStringLiteral("x")},  // no number in A
        {QStringLiteral("3"), QString(), QStringLiteral("CICI")},                              // no contract in B
        {},
    };
    const auto xls = PartnerRows(cells, PartnerLayout::Xls);
    ASSERT_EQ(xls.size(), 2u);
    EXPECT_EQ(xls[0].sheetRow, 2);
    EXPECT_EQ(xls[0].ang_ke, 3);
    EXPECT_EQ(xls[0].nominal_dibayar, Amount::fromText(u"1200.5"));
    EXPECT_TRUE(PartnerDateIs(xls[0], QDate(2024, 3, 18)));
    EXPECT_FALSE(PartnerDateIs(xls[0], QDate(2024, 3, 19)));
    EXPECT_EQ(xls[1].sheetRow, 4);
    EXPECT_EQ(xls[1].nomor_kontrak, QString());
    const auto book = PartnerRows(cells, PartnerLayout::Workbook);
    ASSERT_EQ(book.size(), 2u);
    EXPECT_EQ(book[1].sheetRow, 3);
    EXPECT_EQ(book[1].ang_ke, 0);
    EXPECT_EQ(PartnerLayoutOf(QStringLiteral("rekon.XLS")), PartnerLayout::Xls);
    EXPECT_EQ(PartnerLayoutOf(QStringLiteral("rekon.xlsx")), PartnerLayout::Workbook);
    EXPECT_EQ(PartnerSheetName(PartnerLayout::Xls), QStringLiteral("Data Rekon"));
}

// Goal: a payment of 17 digits, past what the money type holds, is refused
// by its row and column with the limit, not read as nothing paid (a text
// cell read 0) nor left to stop the import (a number cell threw).
TEST(PaymentPointRules, APaymentPastTheMoneyTypeIsRefusedWithTheLimit)
{
    const QString limit = QStringLiteral(" melebihi jumlah terbesar 922,337,203,685,477.58");
    const QVector<QVector<QVariant>> cells = {
        {QStringLiteral("No")},
        {QStringLiteral("1"), QStringLiteral("001300001"), QStringLiteral("ANI"), QStringLiteral("3"), QStringLiteral("20240318101500"),
         QStringLiteral("1.200,5"), QStringLiteral("RC1"), QStringLiteral("12.345.678.901.234.567")},
        {QStringLiteral("2"), QStringLiteral("001300002"), QStringLiteral("BUDI"), QStringLiteral("1"), QStringLiteral("20240318101500"),
         QVariant(1.2345678901234567e16), QStringLiteral("RC2"), QStringLiteral("1.000")},
        {QStringLiteral("3"), QStringLiteral("001300003"), QStringLiteral("CICI"), QStringLiteral("1"), QStringLiteral("20240318101500"),
         QStringLiteral("922.337.203.685.477,58"), QStringLiteral("RC3"), QStringLiteral("922.337.203.685.477,58")},
    };
    const auto rows = PartnerRows(cells, PartnerLayout::Xls);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].unreadable, QStringLiteral("kolom H : jumlah 12.345.678.901.234.567") + limit);
    EXPECT_EQ(rows[1].unreadable, QStringLiteral("kolom F : jumlah 12345678901234568") + limit);
    EXPECT_TRUE(rows[2].unreadable.isEmpty()) << rows[2].unreadable.toStdString();  // the largest amount reads
    EXPECT_EQ(rows[2].nominal_dibayar, Amount::fromText(u"922337203685477.58"));
    EXPECT_EQ(PartnerAmount(QVariant(1.2345678901234567e16)), Amount());
}

TEST(PaymentPointRules, APaymentsColourFollowsItsReconciliationRow)
{
    const Amount a = Amount::fromInt(50000);
    EXPECT_EQ(PaymentStateOf(u"RC1"_qs, QString(), Amount(), a, u"0"_qs), PaymentState::Unmatched);
    EXPECT_EQ(PaymentStateOf(u"RC1"_qs, u"RC1"_qs, Amount::fromInt(40000), a, u"0"_qs), PaymentState::Unmatched);
    EXPECT_EQ(PaymentStateOf(u"RC1"_qs, u"RC1"_qs, a, a, u"0"_qs), PaymentState::Unprocessed);
    EXPECT_EQ(PaymentStateOf(u"RC1"_qs, u"RC1"_qs, a, a, u"17"_qs), PaymentState::Processed);
}

TEST(PaymentPointRules, HandOverTotalsSplitTheFeesByTheHeadOfficesBranch)
{
    struct Case {
        const char* name;
        std::vector<HandOverLine> lines;
        const char* rabAba;
        const char* um;
        const char* pph;
        const char* lain;
        const char* antar;
        const char* biaya;
    };
    auto l = [](const char* kantor, const char* n, const char* f, const char* p) {
        return HandOverLine{QString::fromLatin1(kantor), Amount::fromText(QString::fromLatin1(n)), Amount::fromText(QString::fromLatin1(f)),
                            Amount::fromText(QString::fromLatin1(p))};
    };
    const std::vector<Case> cases = {
        {"empty", {}, "0", "0", "0", "0", "0", "0"},
        {"head office and branch",
         {l("00", "100000", "2500", "500"), l("010", "200000", "3000", "600"), l("001", "50000", "1000", "200")},
         "360000", "350000", "1300", "2500", "4000", "2200"},
        {"short inter-branch amount", {l("010", "100000", "2500", "500")}, "100000", "100000", "500", "0", "2500", "-3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HandOverTotals t = HandOverSums(c.lines, {QStringLiteral("00")});
        EXPECT_EQ(t.umPoint, Amount::fromText(QString::fromLatin1(c.um)));
        EXPECT_EQ(t.pph, Amount::fromText(QString::fromLatin1(c.pph)));
        EXPECT_EQ(t.rabLainnya, Amount::fromText(QString::fromLatin1(c.lain)));
        EXPECT_EQ(t.rabAntarKantor, Amount::fromText(QString::fromLatin1(c.antar)));
        EXPECT_EQ(t.biaya(Amount::fromText(QString::fromLatin1(c.rabAba))), Amount::fromText(QString::fromLatin1(c.biaya)));
    }
}

}  // namespace pptrulestest
