// Goal: the screening, telephone, scan and detail-copy routines that every
// customer screen relies on: the watch lists in their order and switches,
// a typed name never acting as a pattern, numbers of other customers in
// either form, and copies that are all or nothing.
// Method: rows written straight into the test schema; warnings recorded.
#include "customer/CustomerChecks.h"
#include "tests/customer/CustomerTestSupport.h"
#include "tests/support/Answers.h"

using namespace custtest;

namespace {

// Fixture for all tests here. GoogleTest builds a new object and runs SetUp before each TEST_F, so
// a test may switch parameters off or add customers and the next one still starts from the same
// switches and list rows. The tests call the routines directly and judge them by return value, by
// the messages gathered in answers and by what the tables hold afterwards.
class CustomerChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ztest::testDb();
        clearCustomers();
        // All five switches start as YA; a test that needs one off sets it to TIDAK itself.
        for (const char* k : {"CEK_DTTOT", "CEK_NEGATIF_LIST", "CEK_BLACK_LIST", "CEK_JUDI_ONLINE", "CEK_NASABAH_TELP"})
            setParam(QString::fromLatin1(k), QStringLiteral("YA"));
        execMain(QStringLiteral("INSERT INTO %1.dttot_individu (id, referensi, jenis, nama) VALUES (7, 'DTTOT-7', 'ORANG', 'ABU BAKAR BASYIR')"));
        execMain(QStringLiteral("INSERT INTO %1.daftar_negatiflist (ktp_no_id, ktp_nama_nasabah) VALUES ('3201010101800001', 'SITI AMINAH')"));
        // SITI AMINAH stands here and on the negative list with the same number. That overlap lets
        // one test see which list answers first, and another reach the blacklist once the negative
        // list is off.
        execMain(QStringLiteral("INSERT INTO %1.daftar_blacklist (no_id, nama_nasabah) VALUES ('3201010101800001', 'SITI AMINAH'), "
                                "('3201010101800002', 'JOKO SUSILO')"));
        execMain(QStringLiteral("INSERT INTO %1.dttot_judi_online (nik, atas_nama_rekening) VALUES ('3201010101800003', 'RUDI HARTONO')"));
    }
    // Messages pile up over the calls of one test, so a test clears them before it compares the
    // whole list or expects none.
    ztest::ScriptedAnswers answers;
};

// These texts are compared in full, so a change of wording or punctuation in the screening
// messages has to be made here too.
const QString kDttot = QStringLiteral("Maaf, Nasabah tersebut masuk dalam Daftar Terduga Teroris dan Organisasi Terlarang (DTTOT)...!");
const QString kNegatif = QStringLiteral("Maaf, Nasabah tersebut masuk dalam Daftar Negatif List Nasabah...!");
const QString kBlack = QStringLiteral("Maaf, Nasabah tersebut masuk dalam Daftar Black List Nasabah...!");
const QString kJudi = QStringLiteral("Maaf, Nasabah tersebut masuk dalam Daftar Judi Online...!");

}  // namespace

TEST_F(CustomerChecks, WatchListsInOrderFirstHitOnly)
{
    struct Case {
        const char* name;
        const char* nik;
        bool hit;
        QString message;
    };
    // SITI AMINAH with the number ending in 1 is on two lists, yet exactly one message is
    // expected, so screening must stop at the first hit. BUDI with that same number passes: a
    // number without its name is no hit. As a LIKE pattern, "%" would match every name and the
    // underscore in "ABU_BAKAR" would match the space in ABU BAKAR BASYIR; both must find nothing.
    const Case cases[] = {
        {"bakar", "", true, kDttot},                             // terrorist list: the name alone, any part
        {"Siti Aminah", "3201010101800001", true, kNegatif},     // negative list before the blacklist
        {"Siti Aminah", "3201010101800009", false, QString()},   // the number must match too
        {"Joko Susilo", "3201010101800002", true, kBlack},
        {"RUDI HARTONO", "3201010101800003", true, kJudi},
        {"BUDI", "3201010101800001", false, QString()},
        {"   ", "3201010101800001", false, QString()},            // a blank name is not screened
        // What the user types is looked for as written, never as a pattern.
        {"%", "", false, QString()},
        {"ABU_BAKAR", "", false, QString()},
    };
    for (const Case& c : cases) {
        answers.clear();
        EXPECT_EQ(ScreenCustomer(QString::fromLatin1(c.name), QString::fromLatin1(c.nik)), c.hit) << c.name;
        if (c.hit)
            EXPECT_EQ(answers.messageTexts(), QStringList{c.message}) << c.name;
        else
            EXPECT_TRUE(answers.messages().empty()) << c.name;
    }
}

TEST_F(CustomerChecks, SwitchedOffListsAreNotRead)
{
    for (const char* k : {"CEK_DTTOT", "CEK_NEGATIF_LIST", "CEK_BLACK_LIST", "CEK_JUDI_ONLINE"})
        setParam(QString::fromLatin1(k), QStringLiteral("TIDAK"));
    EXPECT_FALSE(ScreenCustomer(QStringLiteral("ABU BAKAR BASYIR"), QString()));
    EXPECT_FALSE(ScreenCustomer(QStringLiteral("SITI AMINAH"), QStringLiteral("3201010101800001")));
    setParam(QStringLiteral("CEK_BLACK_LIST"), QStringLiteral("YA"));
    // The same name and number give the negative list message when all lists are on. With only the
    // blacklist on, the blacklist message must come, and as the sole entry it also shows that the
    // two calls above recorded nothing.
    EXPECT_TRUE(ScreenCustomer(QStringLiteral("SITI AMINAH"), QStringLiteral("3201010101800001")));
    EXPECT_EQ(answers.messageTexts(), QStringList{kBlack});
}

TEST_F(CustomerChecks, TelephoneFormAndOtherCustomersNumbers)
{
    // Customer .000001 holds two numbers in two places: 081100000001 with the customer itself and
    // 6281200000002 in the address table. Both must be found when .000002 enters them.
    addCustomer(QStringLiteral(".000001"), QStringLiteral("LAIN"), QString(), QStringLiteral("081100000001"));
    execMain(QStringLiteral("INSERT INTO %1.nasabah_alamat (nasabah_id, kerja_hp) VALUES ('.000001', '6281200000002')"));
    addCustomer(QStringLiteral(".000002"), QStringLiteral("SENDIRI"), QString(), QStringLiteral("081300000003"));

    // Without its leading 0 the number fails on form, with a different message from the one for a
    // number already in use.
    EXPECT_TRUE(IsPhoneRejected(QStringLiteral(".000002"), QStringLiteral("81200000002")));
    EXPECT_EQ(answers.messageTexts().last(), "Maaf, Nomor telpon 81200000002 tersebut format tidak valid...!");
    // Another customer's work mobile in its international form.
    EXPECT_TRUE(IsPhoneRejected(QStringLiteral(".000002"), QStringLiteral("081200000002")));
    EXPECT_EQ(answers.messageTexts().last(), "Maaf,Nomor telpon 081200000002 tersebut sudah terinput kedalam sistem...!");
    EXPECT_TRUE(IsPhoneRejected(QStringLiteral(".000002"), QStringLiteral("081100000001")));
    // The customer's own numbers never count.
    answers.clear();
    EXPECT_FALSE(IsPhoneRejected(QStringLiteral(".000002"), QStringLiteral("081300000003")));
    // 081200000002 and the stored 6281200000002 are one number, 0 standing for 62. It belongs to
    // .000001, so the own-number exception has to work across both forms as well.
    EXPECT_FALSE(IsPhoneRejected(QStringLiteral(".000001"), QStringLiteral("081200000002")));
    // An empty customer id is accepted, and so is a number as short as 0812. An empty number, on
    // the next line, passes without a message.
    EXPECT_FALSE(IsPhoneRejected(QString(), QStringLiteral("0812")));
    EXPECT_FALSE(IsPhoneRejected(QStringLiteral(".000002"), QString()));
    EXPECT_TRUE(answers.messages().empty());
    setParam(QStringLiteral("CEK_NASABAH_TELP"), QStringLiteral("TIDAK"));
    // The switch governs the form check too: 123 does not begin with 0 and still passes.
    EXPECT_FALSE(IsPhoneRejected(QStringLiteral(".000002"), QStringLiteral("123")));
}

TEST_F(CustomerChecks, IndividualsNeedBothScans)
{
    addCustomer(QStringLiteral("P1"), QStringLiteral("ORANG"));
    addCustomer(QStringLiteral("B1"), QStringLiteral("PT USAHA"), QString(), QString(), QString(), QStringLiteral("1"));
    EXPECT_FALSE(CheckCustomerScans(QStringLiteral("P1")));
    // With no image row at all, both scans are reported; the check does not stop at the first one
    // missing.
    EXPECT_EQ(answers.messages().size(), 2u);
    // B1 has no image row either and passes. It was added with "1" as the last argument, which P1
    // lacks.
    EXPECT_TRUE(CheckCustomerScans(QStringLiteral("B1")));
    execMain(QStringLiteral("INSERT INTO %1.nasabah_image (nasabah_id, scan_ktp, scan_tanda_tangan) VALUES ('P1', 0x01, 0x02)"));
    answers.clear();
    // One byte in each column is enough: presence counts, not whether the content is a picture.
    EXPECT_TRUE(CheckCustomerScans(QStringLiteral("P1")));
    EXPECT_TRUE(answers.messages().empty());
    // One scan of the two is not enough: the missing one is named.
    addCustomer(QStringLiteral("P2"), QStringLiteral("ORANG DUA"));
    execMain(QStringLiteral("INSERT INTO %1.nasabah_image (nasabah_id, scan_tanda_tangan) VALUES ('P2', 0x02)"));
    EXPECT_FALSE(CheckCustomerScans(QStringLiteral("P2")));
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Maaf, Nasabah tersebut belum memiliki scan KTP, harap lengkapi terlebih dahulu...!")});
}

TEST_F(CustomerChecks, ChildrenCopiedInGroupsOfFiveAllOrNothing)
{
    const QString scratch = DbTemp + QStringLiteral(".MyTujiAnak");
    // A table left by an earlier run would make the CREATE below fail.
    exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(scratch));
    // Wider than the customer table, so that one name can be refused.
    exec(QStringLiteral("CREATE TABLE %1 (anak_id INT AUTO_INCREMENT PRIMARY KEY, nasabah_id VARCHAR(30), nama_anak VARCHAR(200), "
                        "tgl_lahir_anak DATE NULL)").arg(scratch));
    for (int i = 1; i <= 12; ++i)
        exec(QStringLiteral("INSERT INTO %1 (nasabah_id, nama_anak, tgl_lahir_anak) VALUES ('X1', 'ANAK %2', %3)")
                 .arg(scratch).arg(i).arg(i == 3 ? QStringLiteral("NULL") : QStringLiteral("'2010-01-01'")));
    addCustomer(QStringLiteral("X1"), QStringLiteral("ORANG TUA"));
    // This older row must disappear on saving: a count of 12 afterwards, not 13, shows that the
    // copy replaces the children and does not add to them.
    execMain(QStringLiteral("INSERT INTO %1.nasabah_anak (nasabah_id, nama_anak) VALUES ('X1', 'LAMA')"));

    const QStringList statements = CustomerDetailStatements(CustomerDetail::Children, QStringLiteral("X1"), scratch, QStringLiteral("X1"));
    ASSERT_EQ(statements.size(), 4);  // one delete, then 5 + 5 + 2 rows
    EXPECT_TRUE(statements[0].startsWith(QStringLiteral("DELETE")));
    // Twelve rows less two full groups of five leave two names in the last statement.
    EXPECT_EQ(statements[3].count(QStringLiteral("'ANAK ")), 2);

    EXPECT_TRUE(SaveCustomerChildren(QStringLiteral("X1"), scratch));
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_anak WHERE nasabah_id='X1'")), "12");
    // A child without a birth date keeps none, not a made-up date.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_anak WHERE nasabah_id='X1' AND tgl_lahir_anak IS NULL")), "1");

    // One row that the customer table refuses: nothing changes at all.
    exec(QStringLiteral("UPDATE %1 SET nama_anak=REPEAT('A', 150) WHERE nama_anak='ANAK 12'").arg(scratch));
    // Now 13 rows are waiting, one with a name of 150 characters that fits the scratch column of
    // 200. In insertion order it falls in the third group, after the delete and two inserts have
    // run. The count must still be 12, not 0, 10 or 13, so those earlier statements have to be
    // undone.
    exec(QStringLiteral("INSERT INTO %1 (nasabah_id, nama_anak) VALUES ('X1', 'ANAK 13')").arg(scratch));
    EXPECT_FALSE(SaveCustomerChildren(QStringLiteral("X1"), scratch));
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_anak WHERE nasabah_id='X1'")), "12");
    EXPECT_NE(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.wuxo_logbin")), "0");
}

TEST_F(CustomerChecks, ScratchTableNamesArePlainIdentifiers)
{
    // Database and table are quoted separately, each in its own backticks, with the dot between
    // them.
    EXPECT_EQ(ScratchTableIdentifier(QStringLiteral("temp.MyTadmin010124Anak")), "`temp`.`MyTadmin010124Anak`");
    EXPECT_TRUE(ScratchTableIdentifier(QStringLiteral("temp.x; DROP TABLE nasabah")).isEmpty());
    // A bare table name is refused as well; the database part is required.
    EXPECT_TRUE(ScratchTableIdentifier(QStringLiteral("nasabah")).isEmpty());
    // A refused name must stop the building of statements with an exception, so no DELETE is
    // handed back without the inserts that belong to it.
    EXPECT_THROW(CustomerDetailStatements(CustomerDetail::Heirs, QStringLiteral("X1"), QStringLiteral("a.b c"), QStringLiteral("X1")),
                 zdb::DbError);
}
