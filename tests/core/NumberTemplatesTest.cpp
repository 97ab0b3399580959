// Goal: every template token expands as the bank writes its numbers, the
// running number is one above the highest stored number of the same shape,
// and two workstations asking before either saves never get the same number.
// Token expansion and the running field are checked as plain functions; the
// running number against stored rows on the private server.
#include "core/DataModule.h"
#include "core/MyWuxLib.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/TestDb.h"

#include <QSet>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

struct TokenCase {
    const char* name;
    const char* numberTemplate;
    QDate date;
    const char* office;
    const char* extra;
    const char* expanded;
};

class TemplateTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TemplateTokens, ExpandAsWritten)
{
    const TokenCase& c = GetParam();
    EXPECT_EQ(ExpandTemplateTokens(QString::fromUtf8(c.numberTemplate), c.date, QString::fromUtf8(c.office),
                                   QString::fromUtf8(c.extra)),
              QString::fromUtf8(c.expanded));
}

const QDate kMarch2024(2024, 3, 15);

INSTANTIATE_TEST_SUITE_P(
    EachToken, TemplateTokens,
    ::testing::Values(
        TokenCase{"office", "###.[999999]", kMarch2024, "001", "", "001.[999999]"},
        TokenCase{"romanMonth", "!!!", kMarch2024, "", "", "III"},
        TokenCase{"romanDecember", "!!!", QDate(2023, 12, 1), "", "", "XII"},
        TokenCase{"romanJanuary", "!!!", QDate(2023, 1, 31), "", "", "I"},
        TokenCase{"month", "MMM", kMarch2024, "", "", "03"},
        TokenCase{"monthTwoDigits", "MMM", QDate(2023, 11, 2), "", "", "11"},
        TokenCase{"year", "***", kMarch2024, "", "", "2024"},
        TokenCase{"extra", "XXX", kMarch2024, "", "K07", "K07"},
        TokenCase{"shortYear", "YYY", kMarch2024, "", "", "24"},
        TokenCase{"longYear", "OOO", kMarch2024, "", "", "2024"},
        TokenCase{"firstOccurrenceOnly", "###-###/MMM-MMM", kMarch2024, "002", "", "002-###/03-MMM"},
        TokenCase{"allTogether", "XXX/###/!!!/MMM/***/YYY/OOO-[9999]", kMarch2024, "001", "K01",
                  "K01/001/III/03/2024/24/2024-[9999]"},
        TokenCase{"otherCharactersKept", "BPR-#.!.M*X [99]", kMarch2024, "001", "K", "BPR-#.!.M*X [99]"},
        TokenCase{"emptyOffice", "###.[999]", kMarch2024, "", "", ".[999]"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldCase {
    const char* name;
    const char* expanded;
    int position;
    int width;
    const char* pattern;
    qint64 number;
    const char* result;
};

class RunningFieldCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RunningFieldCases, PositionPatternAndNumber)
{
    const FieldCase& c = GetParam();
    const RunningField f = FindRunningField(QString::fromUtf8(c.expanded));
    EXPECT_EQ(f.position, c.position);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(RunningFieldPattern(f), QString::fromUtf8(c.pattern));
    EXPECT_EQ(PutRunningNumber(QString::fromUtf8(c.expanded), f, c.number), QString::fromUtf8(c.result));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RunningFieldCases,
    ::testing::Values(
        FieldCase{"customerId", "001.[999999]", 5, 6, "001.%", 42, "001.000042"},
        FieldCase{"firstNumber", "001.[999999]", 5, 6, "001.%", 1, "001.000001"},
        FieldCase{"request", "VXR/RFF/002.[999999]", 13, 6, "VXR/RFF/002.%", 2, "VXR/RFF/002.000002"},
        FieldCase{"overflowWrittenInFull", "001.[999999]", 5, 6, "001.%", 1000000, "001.1000000"},
        FieldCase{"suffix", "A[999]/III/2024", 2, 3, "A%/III/2024", 7, "A007/III/2024"},
        FieldCase{"likeWildcardsLiteral", "KRE_10%[99]", 8, 2, "KRE\\_10\\%%", 5, "KRE_10%05"},
        FieldCase{"noField", "ABC-001", 0, 0, "%", 9, "ABC-001"},
        FieldCase{"closeBeforeOpen", "A]B[99", 0, 0, "%", 9, "A]B[99"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunningPart, DigitsOnlyElseZero)
{
    EXPECT_EQ(RunningPartValue(QStringLiteral("000041")), 41);
    EXPECT_EQ(RunningPartValue(QStringLiteral("999999")), 999999);
    EXPECT_EQ(RunningPartValue(QString()), 0);
    EXPECT_EQ(RunningPartValue(QStringLiteral("00004X")), 0);
    EXPECT_EQ(RunningPartValue(QStringLiteral("-12")), 0);
}

// Against stored rows. `nomor_uji` stands for any numbered column; the
// customer table is used where its extra condition matters.
class NumberFromTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.nomor_uji (nomor VARCHAR(50) NOT NULL PRIMARY KEY)").arg(DbName));
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.nasabah (nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY)").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.nomor_uji").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.nasabah").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.sys_nomor_template").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'UJI\\_%' OR id IN ('CSS_TEMPLATE_NASABAH_ID', "
                                "'ADD_TEMPLATE_NASABAH_ID')").arg(DbName));
    }
    void store(const QString& table, const QStringList& numbers)
    {
        const QString column = table == QStringLiteral("nasabah") ? QStringLiteral("nasabah_id") : QStringLiteral("nomor");
        for (const QString& n : numbers)
            db->exec(QStringLiteral("INSERT IGNORE INTO %1.%2 (%3) VALUES ('%4')").arg(DbName, table, column, n));
    }
    void setParam(const QString& key, const QString& value)
    {
        db->exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('%2', '%3')").arg(DbName, key, value));
    }
    QString next(const QString& key, const QString& office, const QDate& date = kMarch2024)
    {
        return NextNumberFromTemplate(QStringLiteral("nomor_uji"), QStringLiteral("nomor"), key, date, office, QString());
    }
    ztest::TestDb* db = nullptr;
};

TEST_F(NumberFromTemplate, OneAboveTheHighestStoredOfTheSameShape)
{
    // No template setting: the default is written and used; no stored number: 1.
    EXPECT_EQ(next(QStringLiteral("UJI_DEFAULT"), QStringLiteral("001")), QStringLiteral("001.000001"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='UJI_DEFAULT'").arg(DbName)),
              QStringLiteral("###.[999999]"));

    // The highest numeric running part wins; other offices' numbers are another shape.
    store(QStringLiteral("nomor_uji"), {QStringLiteral("001.000041"), QStringLiteral("001.000007"), QStringLiteral("002.000900")});
    EXPECT_EQ(next(QStringLiteral("UJI_DEFAULT"), QStringLiteral("001")), QStringLiteral("001.000042"));
    EXPECT_EQ(next(QStringLiteral("UJI_DEFAULT"), QStringLiteral("002")), QStringLiteral("002.000901"));

    // Saved one after the other, as a screen does.
    setParam(QStringLiteral("UJI_RFF"), QStringLiteral("VXR/RFF/###.[999999]"));
    const QString first = next(QStringLiteral("UJI_RFF"), QStringLiteral("002"));
    EXPECT_EQ(first, QStringLiteral("VXR/RFF/002.000001"));
    store(QStringLiteral("nomor_uji"), {first});
    EXPECT_EQ(next(QStringLiteral("UJI_RFF"), QStringLiteral("002")), QStringLiteral("VXR/RFF/002.000002"));

    // Date tokens in the shape: another month is another series.
    setParam(QStringLiteral("UJI_BULAN"), QStringLiteral("KW/!!!/***/[9999]"));
    store(QStringLiteral("nomor_uji"), {QStringLiteral("KW/III/2024/0012"), QStringLiteral("KW/II/2024/0090")});
    EXPECT_EQ(next(QStringLiteral("UJI_BULAN"), QString()), QStringLiteral("KW/III/2024/0013"));
    EXPECT_EQ(next(QStringLiteral("UJI_BULAN"), QString(), QDate(2024, 4, 1)), QStringLiteral("KW/IV/2024/0001"));
}

TEST_F(NumberFromTemplate, OverflowBlankTemplateAndNonDigitParts)
{
    store(QStringLiteral("nomor_uji"), {QStringLiteral("001.999999")});
    EXPECT_EQ(next(QStringLiteral("UJI_PENUH"), QStringLiteral("001")), QStringLiteral("001.1000000"));

    // A blank setting uses the default template and stays blank.
    setParam(QStringLiteral("UJI_KOSONG"), QString());
    store(QStringLiteral("nomor_uji"), {QStringLiteral("003.000005")});
    EXPECT_EQ(next(QStringLiteral("UJI_KOSONG"), QStringLiteral("003")), QStringLiteral("003.000006"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='UJI_KOSONG'").arg(DbName)), QString());

    // The highest running part is not a number: counting starts again at 1.
    setParam(QStringLiteral("UJI_HURUF"), QStringLiteral("H-[999]"));
    store(QStringLiteral("nomor_uji"), {QStringLiteral("H-9X9")});
    EXPECT_EQ(next(QStringLiteral("UJI_HURUF"), QString()), QStringLiteral("H-001"));

    // "_" in the shape is a character, not a wildcard: KREX... is another shape.
    setParam(QStringLiteral("UJI_GARIS"), QStringLiteral("KRE_[999]"));
    store(QStringLiteral("nomor_uji"), {QStringLiteral("KREX500"), QStringLiteral("KRE_004")});
    EXPECT_EQ(next(QStringLiteral("UJI_GARIS"), QString()), QStringLiteral("KRE_005"));
}

// The savings numbers read the highest number in use as their screens read
// it: the stored numbers of the prefix compared as text, the account's
// running part read from the "[" for (position of "]") - 2 characters.
struct SavingsReadingCase {
    const char* name;
    bool account;  // the account's reading, else the receipt's
    const char* numberTemplate;
    const char* office;
    std::vector<const char*> stored;
    const char* next;
};

class SavingsReading : public NumberFromTemplate, public ::testing::WithParamInterface<SavingsReadingCase> {};

TEST_P(SavingsReading, HighestAsTheScreenReadsIt)
{
    const SavingsReadingCase& c = GetParam();
    QStringList stored;
    for (const char* n : c.stored)
        stored << QString::fromLatin1(n);
    store(QStringLiteral("nomor_uji"), stored);
    EXPECT_EQ(TakeNumberFromTemplate(dm_qln1->MyCon2, QStringLiteral("nomor_uji"), QStringLiteral("nomor"),
                                     QString::fromLatin1(c.numberTemplate), kMarch2024, QString::fromLatin1(c.office),
                                     QStringLiteral("K1"), QString(), c.account ? SavingsAccountReading() : SavingsReceiptReading()),
              QString::fromLatin1(c.next));
}

INSTANTIATE_TEST_SUITE_P(
    Savings, SavingsReading,
    ::testing::Values(
        // Office 01, the highest template-made number 01.000123: 01.000124.
        SavingsReadingCase{"accountExample", true, "###.[999999]", "01", {"01.000123"}, "01.000124"},
        // In text order "01.99" is above "01.000123"; its running part, read
        // for 11 - 2 = 9 characters from position 4, is 99.
        SavingsReadingCase{"accountTextOrder", true, "###.[999999]", "01", {"01.000123", "01.99"}, "01.000100"},
        // A longer number typed by hand: 9 characters from position 4 read
        // 0001234 whole, not its first six digits.
        SavingsReadingCase{"accountReadsToTheEnd", true, "###.[999999]", "03", {"03.000123", "03.0001234"}, "03.001235"},
        // The product (XXX) is part of an account number.
        SavingsReadingCase{"accountProduct", true, "###.XXX.[9999]", "04", {"04.K1.0041"}, "04.K1.0042"},
        // Office 001, the highest receipt 001.000041: 001.000042.
        SavingsReadingCase{"receiptExample", false, "###.[999999]", "001", {"001.000041", "001.000009"}, "001.000042"},
        // The receipts of the prefix, whatever follows the field: the
        // highest as text is 005.0009/X, so the next is 10.
        SavingsReadingCase{"receiptPrefixOnly", false, "###.[9999]/T", "005", {"005.0007/T", "005.0009/X"}, "005.0010/T"},
        // "XXX" is no receipt token: it stays as written.
        SavingsReadingCase{"receiptKeepsXXX", false, "###.XXX.[99]", "006", {}, "006.XXX.01"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateTokensOfSavings, OnlyTheTokensTheirScreensReplace)
{
    const QString tmpl = QStringLiteral("###/!!!/***/XXX/MMM/YYY/OOO-[99]");
    EXPECT_EQ(ExpandTemplateTokens(tmpl, kMarch2024, QStringLiteral("001"), QStringLiteral("K1"), SavingsReceiptReading().tokens),
              QStringLiteral("001/III/2024/XXX/MMM/YYY/OOO-[99]"));
    EXPECT_EQ(ExpandTemplateTokens(tmpl, kMarch2024, QStringLiteral("001"), QStringLiteral("K1"), SavingsAccountReading().tokens),
              QStringLiteral("001/III/2024/K1/MMM/YYY/OOO-[99]"));
}

TEST_F(NumberFromTemplate, CustomerIdsWithHyphenAreLeftOut)
{
    store(QStringLiteral("nasabah"), {QStringLiteral("001.000041"), QStringLiteral("001.000099-1")});
    const auto nextCustomer = [] {
        return NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                      QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), kMarch2024, QStringLiteral("001"), QString());
    };
    EXPECT_EQ(nextCustomer(), QStringLiteral("001.000042"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='ADD_TEMPLATE_NASABAH_ID'").arg(DbName)),
              QStringLiteral("AND LOCATE(\"-\",nasabah_id)=0"));

    // Blank condition: the hyphenated identifier counts.
    setParam(QStringLiteral("ADD_TEMPLATE_NASABAH_ID"), QString());
    EXPECT_EQ(nextCustomer(), QStringLiteral("001.000100"));
}

TEST_F(NumberFromTemplate, CustomerConditionSettingCannotCarrySql)
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    EXPECT_EQ(NasabahIdCondition(QString(), c), QString());
    EXPECT_EQ(NasabahIdCondition(QStringLiteral("AND LOCATE(\"-\",nasabah_id)=0"), c), QStringLiteral(" AND LOCATE('-',nasabah_id)=0"));
    EXPECT_EQ(NasabahIdCondition(QStringLiteral(" and locate('/', nasabah_id) = 0 AND LOCATE(\"-\",`nasabah_id`)=0 "), c),
              QStringLiteral(" AND LOCATE('/',nasabah_id)=0 AND LOCATE('-',nasabah_id)=0"));
    EXPECT_EQ(NasabahIdCondition(QStringLiteral("AND LOCATE(\"'\",nasabah_id)=0"), c),
              QStringLiteral(" AND LOCATE(%1,nasabah_id)=0").arg(c.quote(QStringLiteral("'"))));
    for (const char* hostile : {"AND 1=1", "AND LOCATE(\"-\",nasabah_id)=0; DELETE FROM parameter",
                                "OR 1=1 -- ", "AND LOCATE(\"-\",nasabah_id)=0 OR 1=1", "AND LOCATE(\"-\",(SELECT 1))=0"}) {
        EXPECT_THROW(NasabahIdCondition(QString::fromLatin1(hostile), c), zdb::DbError) << hostile;
    }

    // Through the routine: refused before any statement runs, settings intact.
    setParam(QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), QStringLiteral("###.[999999]"));
    setParam(QStringLiteral("ADD_TEMPLATE_NASABAH_ID"), QStringLiteral("AND 1=1; DELETE FROM parameter"));
    const QString before = db->value(QStringLiteral("SELECT COUNT(*) FROM %1.parameter").arg(DbName));
    EXPECT_THROW(NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                        QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), kMarch2024, QStringLiteral("001"), QString()),
                 zdb::DbError);
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.parameter").arg(DbName)), before);
}

TEST_F(NumberFromTemplate, TwoWorkstationsAskingBeforeSavingGetDifferentNumbers)
{
    store(QStringLiteral("nomor_uji"), {QStringLiteral("001.000041")});
    const QString tmpl = QStringLiteral("###.[999999]");
    const QString mine = TakeNumberFromTemplate(dm_qln1->MyCon2, QStringLiteral("nomor_uji"), QStringLiteral("nomor"), tmpl,
                                                kMarch2024, QStringLiteral("001"), QString(), QString());
    const QString theirs = TakeNumberFromTemplate(db->other(), QStringLiteral("nomor_uji"), QStringLiteral("nomor"), tmpl,
                                                  kMarch2024, QStringLiteral("001"), QString(), QString());
    EXPECT_EQ(mine, QStringLiteral("001.000042"));
    EXPECT_EQ(theirs, QStringLiteral("001.000043"));
    // A number stored by hand above the handed-out ones still counts.
    store(QStringLiteral("nomor_uji"), {QStringLiteral("001.000500")});
    EXPECT_EQ(next(QStringLiteral("UJI_DEFAULT"), QStringLiteral("001")), QStringLiteral("001.000501"));
}

TEST_F(NumberFromTemplate, ConcurrentTakersNeverShareANumber)
{
    // Four workstations, each on its own connection and thread, take numbers
    // of one shape as fast as they can; every number must be distinct.
    constexpr int kWorkers = 4;
    constexpr int kEach = 25;
    const ztest::TestDb& info = *db;
    std::mutex guard;
    QStringList taken;
    QStringList errors;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            zdb::SqlConnection c(QStringLiteral("nomor_worker_%1").arg(w));
            c.settings().host = info.host;
            c.settings().port = info.port;
            c.settings().user = info.user;
            c.settings().password = info.password;
            c.settings().database = info.mainSchema;
            QStringList mine;
            try {
                for (int i = 0; i < kEach; ++i)
                    mine << TakeNumberFromTemplate(c, QStringLiteral("nomor_uji"), QStringLiteral("nomor"),
                                                   QStringLiteral("R[999999]"), kMarch2024, QString(), QString(), QString());
            } catch (const zdb::DbError& e) {
                const std::lock_guard lock(guard);
                errors << e.message();
            }
            const std::lock_guard lock(guard);
            taken << mine;
        });
    }
    for (auto& t : workers)
        t.join();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(taken.size(), kWorkers * kEach);
    EXPECT_EQ(QSet<QString>(taken.begin(), taken.end()).size(), kWorkers * kEach);
    EXPECT_TRUE(taken.contains(QStringLiteral("R000001")));
    EXPECT_TRUE(taken.contains(QStringLiteral("R000100")));
}

}  // namespace
