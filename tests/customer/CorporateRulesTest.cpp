// Goal: the rules of a corporate customer's entry give the system's answer
// for each kind of input, and its statements carry every value of the
// record to the column it belongs in, bound, with the business date
// standing for no date.
// Method: tables of cases worked out by hand; the statements' texts and
// bound values read back.
#include "customer/rules/ActiveCustomers.h"
#include "customer/rules/CorporateRecord.h"
#include "customer/rules/CorporateRules.h"

#include <gtest/gtest.h>

using namespace custrules;

namespace {

// One row of the identity table. The name becomes the suffix of the generated test's name, so it
// must be unique within the table and made of letters, digits or underscores, or GoogleTest
// rejects it.
struct IdentityCase {
    const char* name;
    const char* identity;
    CorporateIdentityFault fault;
};

class CorporateIdentity : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(CorporateIdentity, DigitsOnlyAtMostSixteen)
{
    const IdentityCase& c = GetParam();
    EXPECT_EQ(CheckCorporateIdentity(QString::fromLatin1(c.identity)), c.fault);
}

// The rows sit on both sides of the limit: 16 digits pass and 17 are too long. The padded row is
// 18 characters long and still passes, so blanks at the ends do not count towards the length. A
// blank field is no fault here, which leaves a missing number to be dealt with elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Corporate, CorporateIdentity,
    ::testing::Values(IdentityCase{"blank", "", CorporateIdentityFault::None},
                      IdentityCase{"blanksOnly", "   ", CorporateIdentityFault::None},
                      IdentityCase{"sixteenDigits", "0123456789012345", CorporateIdentityFault::None},
                      IdentityCase{"sixteenDigitsPadded", " 0123456789012345 ", CorporateIdentityFault::None},
                      IdentityCase{"seventeenDigits", "01234567890123456", CorporateIdentityFault::TooLong},
                      // The key filter lets "." through; the check does not.
                      IdentityCase{"dotted", "01.23", CorporateIdentityFault::NotDigits},
                      IdentityCase{"letter", "01234A", CorporateIdentityFault::NotDigits}),
    [](const auto& info) { return std::string(info.param.name); });

// The texts are compared whole, dots and capitals included, so a change of wording in the rules
// has to be made here too.
TEST(CorporateIdentityMessages, AreTheSystemsTexts)
{
    EXPECT_EQ(CorporateIdentityMessage(CorporateIdentityFault::NotDigits), "pengisian format NPWP tidak benar...!");
    EXPECT_EQ(CorporateIdentityMessage(CorporateIdentityFault::TooLong),
              "Maaf Isi Identitas Badan Harus Kurang Dari/Sama Dengan 16 Digit...!");
    // The answer is one string: "1;" first, then the number as given, then the fixed ending. A
    // short number such as 0123 will do because this function only builds text and does not check
    // the length.
    EXPECT_EQ(CorporateIdentityCddAnswer(QStringLiteral("0123")), "1;NPWP : 0123, Alamat KTP = Alamat Domisili");
}

// One row of the share table. The share is kept as text and read by Amount::fromText, so a value
// like 0.01 reaches the check as a decimal and not as a rounded double.
struct ShareCase {
    const char* name;
    const char* position;
    const char* share;
    OfficerShareFault fault;
};

class OfficerShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(OfficerShare, ThePositionDecidesWhetherAShareIsOwned)
{
    const ShareCase& c = GetParam();
    EXPECT_EQ(CheckOfficerShare(QString::fromLatin1(c.position), Amount::fromText(QString::fromLatin1(c.share))), c.fault);
}

// The position code selects the rule. Codes 01, 05 and 19 are owners and fail with a share of 0;
// 55 and 69 are not owners and fail with any share, even 0.01. Codes 20 and 30 belong to neither
// group: 30 passes both with 0 and with 25. The pair 19 and 20 marks the upper edge of the owners.
INSTANTIATE_TEST_SUITE_P(
    Corporate, OfficerShare,
    ::testing::Values(ShareCase{"ownerWithoutShare", "05", "0", OfficerShareFault::OwnerWithoutShare},
                      ShareCase{"ownerFirst", "01", "0", OfficerShareFault::OwnerWithoutShare},
                      ShareCase{"ownerLast", "19", "0", OfficerShareFault::OwnerWithoutShare},
                      ShareCase{"ownerWithShare", "05", "60", OfficerShareFault::None},
                      ShareCase{"nonOwnerWithShare", "55", "10", OfficerShareFault::NonOwnerWithShare},
                      ShareCase{"nonOwnerLast", "69", "0.01", OfficerShareFault::NonOwnerWithShare},
                      ShareCase{"nonOwnerWithout", "55", "0", OfficerShareFault::None},
                      ShareCase{"neitherWithout", "30", "0", OfficerShareFault::None},
                      ShareCase{"neitherWith", "30", "25", OfficerShareFault::None},
                      ShareCase{"beyondOwners", "20", "0", OfficerShareFault::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CorporateInputs, RatingRelationAndDeedsFollowWhatIsTyped)
{
    // A rating asks for its institution, but a field of blanks counts as no rating.
    EXPECT_TRUE(RatingInstitutionRequired(QStringLiteral("AA")));
    EXPECT_FALSE(RatingInstitutionRequired(QStringLiteral("  ")));
    // Of the three inputs tried here, N alone frees the user from the related party codes. An
    // empty relation asks for them just as T does, so a field left open cannot slip past the
    // requirement.
    EXPECT_FALSE(RelatedPartyCodesRequired(QStringLiteral("N")));
    EXPECT_TRUE(RelatedPartyCodesRequired(QStringLiteral("T")));
    EXPECT_TRUE(RelatedPartyCodesRequired(QString()));
    // The arguments are the founding number before the keystroke, the founding number after it,
    // and the last deed number. While the last deed equals the old founding number it follows the
    // new one: with A, A- and A the result is A-. Comparing with the old value is what tells a
    // copied number from one typed separately.
    EXPECT_EQ(LastDeedNumberAfter(QString(), QStringLiteral("A"), QString()), "A");
    // Typed letter by letter, the whole founding number is carried over.
    EXPECT_EQ(LastDeedNumberAfter(QStringLiteral("A"), QStringLiteral("A-"), QStringLiteral("A")), "A-");
    EXPECT_EQ(LastDeedNumberAfter(QStringLiteral("A-"), QStringLiteral("A-1"), QStringLiteral("A-")), "A-1");
    // A last deed of its own is kept.
    EXPECT_EQ(LastDeedNumberAfter(QStringLiteral("A-"), QStringLiteral("A-1"), QStringLiteral("B-7")), "B-7");
    // The date follows under the same idea as the number: equal deed numbers mean one deed, so one
    // date serves both. A last deed of B-7 beside a founding deed A-1 keeps its own date.
    EXPECT_TRUE(LastDeedDateFollows(QStringLiteral("A-1"), QStringLiteral("A-1")));
    EXPECT_FALSE(LastDeedDateFollows(QStringLiteral("A-1"), QStringLiteral("B-7")));
    // The list keeps a share in six characters at most.
    EXPECT_EQ(OfficerShareText(Amount::fromInt(100)), "100.00");
    // Two decimals are always written, so 12.5 becomes 12.50, and a full share of 100.00 is
    // exactly six characters long.
    EXPECT_EQ(OfficerShareText(Amount::fromText(u"12.5")), "12.50");
    // Reading the text back gives the amount it was written from, and an empty text gives the
    // default Amount, so a list row without a share needs no special case.
    EXPECT_EQ(OfficerShareOfText(QStringLiteral("100.00")), Amount::fromInt(100));
    EXPECT_EQ(OfficerShareOfText(QString()), Amount());
}

// The record shared by the statement tests below. Its values differ from field to field wherever
// two columns could be confused, so a value bound to the wrong column shows up. The expected texts
// and counts below depend on it; change a value here and they must follow.
CorporateCustomer company()
{
    CorporateCustomer c;
    c.nasabah_id = QStringLiteral(".000007");
    c.kode_kantor = QStringLiteral("001");
    c.verified = false;
    c.tgl_register = QDate(2024, 3, 11);
    c.npwp_badan_usaha = QStringLiteral("0123456789012345");
    // The apostrophe is there on purpose: it would end up in the statement's text if the name were
    // pasted in instead of bound.
    c.nama_badan_usaha = QStringLiteral("PT O'NEIL");
    c.kode_jenis_badan_usaha = QStringLiteral("01");
    c.tgl_akte_badan_usaha = QDate(2024, 3, 11);  // left at the business date
    c.tgl_akte_perubahan_badan_usaha = QDate(2020, 1, 2);
    // 150 characters, with the change of letter at 120, so that the cut at 100 and the rest behind
    // it can both be recognised in the bound values.
    c.address.alamat = QString(120, u'A') + QString(30, u'B');
    c.address.kode_kotakab = QStringLiteral("3273");
    c.address.nm_kotakab = QStringLiteral("KOTA BANDUNG");
    // City and province each carry two different codes, 3273 and 0191 for the city, 32 and 0100
    // for the province. The statements are expected to bind the second of each pair.
    c.address.kota_kab_code = QStringLiteral("0191");
    c.address.kode_provinsi = QStringLiteral("32");
    c.address.provinsi = QStringLiteral("JAWA BARAT");
    c.address.propinsi_code = QStringLiteral("0100");
    c.address.no_telp1 = QStringLiteral("0221");
    c.address.no_telp2 = QStringLiteral("0222");
    c.address.fax = QStringLiteral("0223");
    c.jenis_debitur = QStringLiteral("1");
    // These fields hold the text of a list choice, a letter, "=" and its meaning. The statements
    // bind just the letter.
    c.melanggar_BMPK = QStringLiteral("T=Tidak Melanggar BMPK");
    c.melampaui_BMPK = QStringLiteral("N=Tidak Relevan");
    c.go_public = QStringLiteral("Y=Go Public");
    c.slik_kode_hubungan_ljk = QStringLiteral("T");
    c.sandi_jenis_pihak_terkait = QStringLiteral("01");
    c.sandi_hubungan_pihak_terkait = QStringLiteral("02");
    // Figure i is (i + 1) * 1000, so the first is 1000 and the second 2000. No two are equal, and
    // a shift by one place would change the bound amounts.
    for (int i = 0; i < kFinancialFigureCount; ++i)
        c.figures[i] = Amount::fromInt((i + 1) * 1000);
    // Replaces the 27000 set by the loop, so that a negative amount also goes through the
    // statement.
    c.figures[26] = -Amount::fromInt(5000);  // a loss
    return c;
}

TEST(CorporateStatements, ANewCustomerIsOnePlainInsertOfEveryColumn)
{
    // The date passed here is the business date. It equals the founding deed's date in company(),
    // which is why that deed is bound as no date further down.
    const BoundStatement s = CorporateInsertStatement(company(), QStringLiteral("zmain"), QDate(2024, 3, 11), QStringLiteral("501"));
    EXPECT_TRUE(s.sql.startsWith(QStringLiteral("INSERT INTO zmain.nasabah SET nasabah_id=:nasabah_id, kode_kantor=:kode_kantor")));
    EXPECT_FALSE(s.sql.contains(QStringLiteral("DUPLICATE")));  // a number taken meanwhile fails
    EXPECT_FALSE(s.sql.contains(u'\''));                       // nothing pasted
    // Every column is written as name=:name, so counting "=" counts the columns: 52 for a new
    // customer.
    EXPECT_EQ(s.sql.count(u'='), 52);
    const auto& v = s.values;
    EXPECT_EQ(v.value(QStringLiteral("jenis_debitur")).toString(), "1");
    // The one company name fills two columns, and the one tax number fills no_id and npwp below.
    EXPECT_EQ(v.value(QStringLiteral("nama_nasabah")).toString(), "PT O'NEIL");
    EXPECT_EQ(v.value(QStringLiteral("nama_perusahaan")).toString(), "PT O'NEIL");
    EXPECT_EQ(v.value(QStringLiteral("no_id")).toString(), "0123456789012345");
    EXPECT_EQ(v.value(QStringLiteral("npwp")).toString(), "0123456789012345");
    // The founding deed left at the business date is no date, in the three
    // columns that take it.
    for (const char* column : {"tgl_akte_awal", "tgllahir", "tgl_lahir_suami_atau_istri"})
        EXPECT_FALSE(v.value(QString::fromLatin1(column)).isValid()) << column;
    // This date differs from the business date and is therefore kept.
    EXPECT_EQ(v.value(QStringLiteral("tgl_akte_perubahan_terakhir")).toDate(), QDate(2020, 1, 2));
    // The address is split at 100 characters: the first 100 are all A, and the second column takes
    // the other 50, 20 A and 30 B. The company address column takes all 150 uncut.
    EXPECT_EQ(v.value(QStringLiteral("alamat")).toString(), QString(100, u'A'));
    EXPECT_EQ(v.value(QStringLiteral("alamat2")).toString(), QString(20, u'A') + QString(30, u'B'));
    EXPECT_EQ(v.value(QStringLiteral("alamat_perusahaan")).toString().size(), 150);
    EXPECT_EQ(v.value(QStringLiteral("kota_kab")).toString(), "0191");
    EXPECT_EQ(v.value(QStringLiteral("propinsi")).toString(), "0100");
    EXPECT_EQ(v.value(QStringLiteral("telpon_perusahaan")).toString(), "0221");
    // This column receives the second phone number, 0222. The record's fax, 0223, goes into the
    // address blocks, which are checked in a later test.
    EXPECT_EQ(v.value(QStringLiteral("fax_perusahaan")).toString(), "0222");
    EXPECT_EQ(v.value(QStringLiteral("langgar_bmpk")).toString(), "T");
    EXPECT_EQ(v.value(QStringLiteral("slik_melampaui_bmpk")).toString(), "N");
    EXPECT_EQ(v.value(QStringLiteral("go_public")).toString(), "Y");
    EXPECT_EQ(v.value(QStringLiteral("alamat_legal")).toString(), "KTP");
    EXPECT_EQ(v.value(QStringLiteral("alamat_tagih")).toString(), "KTP");
    EXPECT_EQ(v.value(QStringLiteral("verifikasi")).toInt(), 0);
    EXPECT_EQ(v.value(QStringLiteral("userid")).toString(), "501");
}

// A change writes fewer columns than a new entry. The customer number, the identity number and the
// two birth date columns are left as stored, while the founding deed itself may still change.
TEST(CorporateStatements, AChangeKeepsTheIdentityAndTheFoundingBirthDate)
{
    CorporateCustomer c = company();
    // Moved away from the business date, so a real date has to arrive in tgl_akte_awal.
    c.tgl_akte_badan_usaha = QDate(2015, 6, 1);
    c.jenis_debitur = QStringLiteral("1");
    const BoundStatement s = CorporateUpdateStatement(c, QStringLiteral(".000007"), QStringLiteral("zmain"), QDate(2024, 3, 11),
                                                      QStringLiteral("502"));
    EXPECT_TRUE(s.sql.startsWith(QStringLiteral("UPDATE zmain.nasabah SET kode_kantor=:kode_kantor")));
    EXPECT_TRUE(s.sql.endsWith(QStringLiteral(" WHERE nasabah_id=:stored_id")));
    // The pattern is name=:name, so the WHERE clause, nasabah_id=:stored_id, does not trip the
    // check on nasabah_id.
    for (const char* kept : {"no_id", "tgllahir", "tgl_lahir_suami_atau_istri", "nasabah_id"})
        EXPECT_FALSE(s.sql.contains(QString::fromLatin1(kept) + QStringLiteral("=:") + QString::fromLatin1(kept))) << kept;
    // The 52 columns of the insert less the four kept ones give 48; the last "=" is the one in the
    // WHERE clause.
    EXPECT_EQ(s.sql.count(u'='), 48 + 1);
    EXPECT_EQ(s.values.value(QStringLiteral("tgl_akte_awal")).toDate(), QDate(2015, 6, 1));
    // The number that finds the row is passed apart from the record and bound under its own name.
    EXPECT_EQ(s.values.value(QStringLiteral("stored_id")).toString(), ".000007");
    EXPECT_EQ(s.values.value(QStringLiteral("userid")).toString(), "502");
}

TEST(CorporateStatements, OneAddressFillsFourBlocksAndTheStatementItsFigures)
{
    const CorporateCustomer c = company();
    const BoundStatement a = CorporateAddressStatement(c, QStringLiteral("zmain"));
    // The address row may or may not exist yet, so one statement serves both a new customer and a
    // change.
    EXPECT_TRUE(a.sql.contains(QStringLiteral("ON DUPLICATE KEY UPDATE ktp_alamat=:ktp_alamat")));
    for (const char* block : {"ktp_", "surat_", "kerja_"}) {
        const QString p = QString::fromLatin1(block);
        EXPECT_EQ(a.values.value(p + QStringLiteral("kota_kab")).toString(), "0191");
        EXPECT_EQ(a.values.value(p + QStringLiteral("nama_kabupaten")).toString(), "KOTA BANDUNG");
        EXPECT_EQ(a.values.value(p + QStringLiteral("fax")).toString(), "0223");
    }
    // The other-address block holds names where the others hold codes.
    EXPECT_EQ(a.values.value(QStringLiteral("lain_kota_kab")).toString(), "KOTA BANDUNG");
    EXPECT_EQ(a.values.value(QStringLiteral("lain_propinsi")).toString(), "JAWA BARAT");
    // The customer number, three blocks of 17 columns and eight columns of the other address: 60
    // values. A column added to a block adds three.
    EXPECT_EQ(a.values.size(), 1 + 3 * 17 + 8);

    const BoundStatement f = FinancialStatementStatement(c, QStringLiteral("002"), QStringLiteral("zmain"));
    // The first and the last figure are checked, 1000 and the loss of 5000. With both ends in
    // place and the count below right, the figures have not slipped against their columns.
    EXPECT_EQ(f.values.value(QStringLiteral("aset")).value<Amount>(), Amount::fromInt(1000));
    EXPECT_EQ(f.values.value(QStringLiteral("laba_rugi_periode_berjalan")).value<Amount>(), -Amount::fromInt(5000));
    // The office comes from the argument, 002, and not from the record, which says 001.
    EXPECT_EQ(f.values.value(QStringLiteral("kode_kantor")).toString(), "002");
    EXPECT_EQ(f.values.size(), 1 + 27 + 1);

    const BoundStatement related = CorporateRelatedPartyStatement(c, QStringLiteral("zmain"));
    EXPECT_EQ(related.values.value(QStringLiteral("no_identitas")).toString(), "0123456789012345");
    EXPECT_EQ(related.values.value(QStringLiteral("hubungan_terkait")).toString(), "02");
    // A copy that differs in the relation alone. With N the same function returns a DELETE, so a
    // row left from an earlier relation does not outlive it.
    CorporateCustomer unrelated = c;
    unrelated.slik_kode_hubungan_ljk = QStringLiteral("N");
    EXPECT_EQ(CorporateRelatedPartyStatement(unrelated, QStringLiteral("zmain")).sql,
              "DELETE FROM zmain.apolo_f0005_nasabah WHERE nasabah_id=:nasabah_id");
}

TEST(ActiveCustomerLines, EachBlockEndsWithAnEmptyLine)
{
    ActiveCustomerInfo info;
    info.customers.count = 3;
    // Only the oldest customer is filled in. The youngest stays empty and must still print its
    // labels, each ending in ": " with nothing behind it.
    info.customers.oldest = {QStringLiteral(".000001"), QStringLiteral("BUDI"), QStringLiteral("JL. A"), QStringLiteral("01/02/2020")};
    info.products[0].count = 2;
    const QStringList lines = ActiveCustomerLines(info);
    EXPECT_EQ(lines.mid(0, 8), (QStringList{"Jumlah Nasabah : 3", "", "Nasabah Tertua :", "Nasabah ID : .000001", "Nama : BUDI",
                                            "Alamat : JL. A", "Tgl Masuk : 01/02/2020", ""}));
    // An empty customer still takes six lines, so the positions of all later lines stay fixed.
    EXPECT_EQ(lines.mid(8, 6), (QStringList{"Nasabah Termuda :", "Nasabah ID : ", "Nama : ", "Alamat : ", "Tgl Masuk : ", ""}));
    EXPECT_EQ(lines.at(14), "Jumlah Nasabah Tabungan : 2");
    EXPECT_TRUE(lines.contains(QStringLiteral("Nasabah Termuda Kredit :")));
    EXPECT_EQ(lines.size(), 4 * 14);
    EXPECT_EQ(lines.last(), "");
}

}  // namespace

TEST(CorporateRecord, StatementPositionIsYearThenTwoDigitMonth)
{
    // The month is a list index starting at 0, so 0 becomes 01 and 11 becomes 12.
    EXPECT_EQ(StatementPosition(0, 2016), "201601");
    EXPECT_EQ(StatementPosition(11, 2050), "205012");
    // The way back: the month is again the index from 0, so 202306 gives 5. In 202313 the month is
    // out of range, and it falls back to 0 while the year is kept.
    struct Case {
        const char* stored;
        int month, year;
    } cases[] = {
        {"202306", 5, 2023},
        {"202312", 11, 2023},
        {"", 0, 0},          // none stored
        {"2023xx", 0, 2023},  // no month: January
        {"202313", 0, 2023},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatementPositionParts(QString::fromLatin1(c.stored)), std::make_pair(c.month, c.year)) << c.stored;
}
