// Goal: the partner's file reads as the partner writes it: amounts with
// dots between thousands and a decimal comma, texts losing their first
// comma, numbers kept whole; the old layout counts a row by column A, the
// new one by column B; a payment's colour follows its reconciliation row;
// the hand-over totals split the fees by the head office's branch; a
// hand-over upload reads its amounts as the program reads typed amounts,
// the amount a cell shows or a refusal that names its row and column,
// never another amount.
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

// Each amount cell of a hand-over upload (column C here): the amount it
// shows, or its refusal. The reconciliation file's rule ("." dropped, ","
// the point) read "1200.50" as 120,050 and 17 digits as 0.
TEST(PaymentPointRules, HandOverUploadAmountsReadAsTheyShowOrAreRefused)
{
    struct Case {
        const char* name;
        QVariant cell;
        const char* amount;  // nullptr: refused with `why`
        const char* why;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("1200"), "1200", nullptr},
        {"pointDecimals", QStringLiteral("1200.50"), "1200.50", nullptr},
        {"oneDecimal", QStringLiteral("1200.5"), "1200.50", nullptr},
        {"smallPointDecimals", QStringLiteral("25.00"), "25.00", nullptr},
        {"commaThousands", QStringLiteral("1,200.50"), "1200.50", nullptr},
        {"commaThousandsWhole", QStringLiteral("1,250,000"), "1250000", nullptr},
        {"blanksAround", QStringLiteral(" 75,000 "), "75000", nullptr},
        {"empty", QString(), "0", nullptr},
        {"missingCell", QVariant(), "0", nullptr},
        {"numberCell", QVariant(1200.5), "1200.50", nullptr},
        {"fifteenDigitsOfRupiah", QStringLiteral("99999999999999.99"), "99999999999999.99", nullptr},
        {"dotThousandsCommaDecimals", QStringLiteral("1.200,50"), nullptr, "tidak terbaca"},
        {"commaDecimals", QStringLiteral("1200,50"), nullptr, "tidak terbaca"},
        {"dotThousands", QStringLiteral("70.000"), nullptr, "lebih dari 2 desimal"},
        {"commaNotGroupingThree", QStringLiteral("1,5"), nullptr, "tidak terbaca"},
        {"text", QStringLiteral("abc"), nullptr, "tidak terbaca"},
        {"rupiahSign", QStringLiteral("Rp 1,200"), nullptr, "tidak terbaca"},
        {"thirdDecimal", QStringLiteral("1200.505"), nullptr, "lebih dari 2 desimal"},
        {"numberCellThirdDecimal", QVariant(1200.505), nullptr, "lebih dari 2 desimal"},
        {"seventeenDigits", QStringLiteral("12345678901234567"), nullptr, "terlalu besar, jumlah harus di bawah 100,000,000,000,000"},
        {"fifteenWholeDigits", QStringLiteral("100000000000000"), nullptr, "terlalu besar, jumlah harus di bawah 100,000,000,000,000"},
        {"numberCellTooLarge", QVariant(1e17), nullptr, "terlalu besar, jumlah harus di bawah 100,000,000,000,000"},
        {"negative", QStringLiteral("-500"), nullptr, "negatif"},
        {"negativeNumberCell", QVariant(-500.0), nullptr, "negatif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<QVector<QVariant>> cells = {
            {QStringLiteral("No Rekening"), QStringLiteral("Nama"), QStringLiteral("Nominal")},
            {QStringLiteral("001-300-001"), QStringLiteral("ANI"), c.cell, QStringLiteral("2,500"), QStringLiteral("500"),
             QStringLiteral("ALFAMART")},
        };
        const HandOverUpload u = ReadHandOverUpload(cells);
        if (c.amount) {
            EXPECT_EQ(u.refusals, QStringList());
            ASSERT_EQ(u.rows.size(), 1u);
            EXPECT_EQ(u.rows[0].nominal, Amount::fromText(QString::fromLatin1(c.amount)));
            EXPECT_EQ(u.rows[0].fee_base, Amount::fromInt(2500));
            EXPECT_EQ(u.rows[0].pph, Amount::fromInt(500));
        } else {
            EXPECT_TRUE(u.rows.empty());
            EXPECT_EQ(u.refusals, QStringList{QStringLiteral("Baris 2 kolom C (Nominal) : \"%1\" %2")
                                                  .arg(c.cell.toString().trimmed(), QString::fromLatin1(c.why))});
        }
    }
}

// The fee (D) and the tax (E) are read alike; each refused cell is named;
// a row without a loan account is passed over; texts lose their first
// comma.
TEST(PaymentPointRules, AHandOverUploadNamesEveryRefusedCell)
{
    const QVector<QVector<QVariant>> cells = {
        {QStringLiteral("No Rekening")},
        {QStringLiteral("001-300-001"), QStringLiteral("BUDI, H, SE"), QStringLiteral("1,200.50"), QStringLiteral("25.00"),
         QStringLiteral("5.00"), QStringLiteral("INDOMARET")},
        {QString(), QStringLiteral("KOSONG"), QStringLiteral("x")},
        {QStringLiteral("001-300-002"), QStringLiteral("CICI"), QStringLiteral("100"), QStringLiteral("2.500,00"), QStringLiteral("-1")},
    };
    const HandOverUpload u = ReadHandOverUpload(cells);
    ASSERT_EQ(u.rows.size(), 1u);
    EXPECT_EQ(u.rows[0].sheetRow, 2);
    EXPECT_EQ(u.rows[0].nama_nasabah, QStringLiteral("BUDI H, SE"));
    EXPECT_EQ(u.rows[0].nominal, Amount::fromText(u"1200.50"));
    EXPECT_EQ(u.rows[0].fee_base, Amount::fromText(u"25"));
    EXPECT_EQ(u.rows[0].pph, Amount::fromText(u"5"));
    EXPECT_EQ(u.rows[0].via, QStringLiteral("INDOMARET"));
    EXPECT_EQ(u.refusals, (QStringList{QStringLiteral("Baris 4 kolom D (Fee Base) : \"2.500,00\" tidak terbaca"),
                                       QStringLiteral("Baris 4 kolom E (PPH) : \"-1\" negatif")}));
}

// Each cell below the limit, the column's total at it: the file is refused
// (ten cells of 99,999,999,999,999 overflowed the totals once taken), and
// so is a file that would take the work table's total there.
TEST(PaymentPointRules, AHandOverUploadWhoseTotalIsTooLargeIsRefused)
{
    QVector<QVector<QVariant>> cells = {{QStringLiteral("No Rekening")}};
    for (int i = 0; i < 10; ++i)
        cells.append({QStringLiteral("001-300-001"), QStringLiteral("ANI"), QStringLiteral("99,999,999,999,999.00"), QStringLiteral("0"),
                      QStringLiteral("0")});
    const HandOverUpload u = ReadHandOverUpload(cells);
    EXPECT_EQ(u.refusals, QStringList{QStringLiteral("Total kolom C (Nominal) terlalu besar, jumlah harus di bawah 100,000,000,000,000")});

    const QVector<QVector<QVariant>> one = {{QStringLiteral("No Rekening")},
                                            {QStringLiteral("001-300-001"), QStringLiteral("ANI"), QStringLiteral("100"),
                                             QStringLiteral("60,000,000,000,000"), QStringLiteral("0")}};
    EXPECT_EQ(ReadHandOverUpload(one).refusals, QStringList());
    EXPECT_EQ(ReadHandOverUpload(one, {Amount(), Amount::fromInt(40'000'000'000'000), Amount()}).refusals,
              QStringList{QStringLiteral("Total kolom D (Fee Base) terlalu besar, jumlah harus di bawah 100,000,000,000,000")});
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
