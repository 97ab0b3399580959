// Goal: "Laporan Profile Fasilitas Nasabah" finds one verified customer by a
// part of the name and exact particulars (bound values), goes through the
// picker when several match (refusing a black-listed pick, while a
// black-listed only match is filled with a warning), and prints the
// customer with every verified account, a "Tidak Ada Data" line of zero
// amounts and 31/12/1899 for a list without one; the age counts 365.25-day
// years; 15-digit amounts read back from the PDF unclipped. "&Desain" is
// there for administrators and IT only and opens the designer on the
// print's template drawn over the customer's profile.
// Method: customers and accounts written into the tables, the savings
// balances through their transactions, the deposit as its master keeps it.
//   P01 PUTRI SALSABILA  verified, born 29 Feb 1980, id 3201999; savings PT1
//                        123,456,789,012,345.67, closed savings PT2 (0),
//                        deposit PD1 876,543,210,987,654.32, unverified loan PK1
//   P02 PUTRI AYU        verified, black-listed, id 3201888; no account
//   P03 PUTRI BELUM      not verified: never found
#include "reports/funding/LapProfileFasilitasNasabah.h"
#include "reports/funding/rules/ProfileRules.h"
#include "core/pickers/DaftarNasabah.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace customerprofiletest {

class CustomerProfile : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'PT_'"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'PT_'"));
        exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'PD_'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'PK_'"));
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, verifikasi, flag_backlist, no_id, tgllahir, tempatlahir, "
                            "alamat) VALUES ('P01', 'PUTRI SALSABILA', '1', 0, '3201999', '1980-02-29', 'BOGOR', 'JL. MAWAR 1'), "
                            "('P02', 'PUTRI AYU', '1', 1, '3201888', '1985-05-05', 'BOGOR', 'JL. MAWAR 2'), "
                            "('P03', 'PUTRI BELUM', '0', 0, '3201777', '1990-01-01', 'BOGOR', '')"));
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                            "('it_pusat', '74', 'IT PUSAT', '0', 'IT', ''), ('cs_bogor', '75', 'CS BOGOR', '0', 'CS', '')"));
        exec(QStringLiteral("REPLACE INTO $DB.tab_produk (kode_produk, deskripsi_produk) VALUES ('01', 'TABUNGAN UMUM')"));
        exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, suku_bunga) "
                            "VALUES ('PT1', 'P01', '001', '01', 1, '2024-01-02', 2.5), ('PT2', 'P01', '001', '01', 1, '2023-01-02', 2.5)"));
        exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) VALUES "
                            "(97001, '2024-04-01', 'PT1', '01', '100', 123456789012345.67), (97002, '2023-04-01', 'PT2', '01', '100', 5000), "
                            "(97003, '2023-05-01', 'PT2', '02', '200', 5000)"));
        for (const char* a : {"PT1", "PT2"})
            exec(QStringLiteral("CALL $DB.sp_TabSetSaldoAkhir('%1')").arg(QString::fromLatin1(a)));
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, verifikasi, saldo_akhir_pokok, jkw) VALUES "
                            "('PD1', 'P01', '001', 1, 876543210987654.32, 12)"));
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, saldo_akhir) VALUES "
                            "('PK1', 'P01', '001', '01', 0, 500000)"));
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        SystemDate = QDate(2025, 2, 28);
        loginAs("admin", "1", "001", "001");
    }

    // The picker's answer: the listed ids, then a pick of `id`.
    void pickInPicker(const QString& id, QStringList* listed)
    {
        answers.nextModal([id, listed](QDialog& d) {
            auto& picker = static_cast<Tfr_DaftarNasabah&>(d);
            picker.bt_searchClick();
            zdb::SqlQuery& q = picker.MyQNasabah;
            for (int r = 0; r < q.rowCount(); ++r) {
                *listed << q.value(r, q.fieldIndex(QStringLiteral("nasabah_id"))).toString();
                if (listed->last() == id)
                    picker.DBGrid1->setCurrentRow(r);
            }
            picker.setTag(2);
            return int(QDialog::Accepted);
        });
    }
};

TEST(CustomerProfileAge, QuarterDayYears)
{
    struct Case {
        QDate born, at;
        int age;
    };
    const Case cases[] = {
        {QDate(1980, 2, 29), QDate(2025, 2, 28), 44},
        {QDate(1980, 2, 29), QDate(2025, 3, 1), 45},
        {QDate(2000, 1, 1), QDate(2000, 1, 1), 0},
        {QDate(2000, 1, 2), QDate(2000, 1, 1), -1},
        {QDate(), QDate(2000, 1, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zreport::funding::AgeInQuarterDayYears(c.born, c.at), c.age) << c.born.toString().toStdString();
}

// Name and particulars x matches: the messages, the customer filled, the
// print buttons.
TEST_F(CustomerProfile, SearchAndPicker)
{
    struct Case {
        const char* name;
        const char* nama;
        const char* noId;
        const char* pick;  // the picker's choice, when it opens
        const char* filled;
        const char* message;
        QStringList listed;
    };
    const Case cases[] = {
        {"no_name", "", "", nullptr, "", "Maaf, nama nasabah tidak boleh kosong...!", {}},
        {"none", "ZZZ", "", nullptr, "", "Maaf, Data Pencarian tidak ditemukan...!", {}},
        {"name_and_id_one_match", "PUTRI", "3201999", nullptr, "P01", nullptr, {}},
        {"quote_is_a_value", "PUTRI", "32'01999", nullptr, "", "Maaf, Data Pencarian tidak ditemukan...!", {}},
        {"blacklisted_only_match", "AYU", "", nullptr, "P02", "Nasabah tersebut masuk dalam daftar hitam / black list...!", {}},
        {"several_pick_one", "PUTRI", "", "P01", "P01", nullptr, {"P01", "P02"}},
        {"several_pick_blacklisted", "PUTRI", "", "P02", "", "Nasabah ID tersebut masuk dalam daftar hitam / black list...!",
         {"P01", "P02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        Tfr_LapProfileFasilitasNasabah f;
        f.nm_nasabah->setText(QString::fromLatin1(c.nama));
        f.no_identitas->setText(QString::fromLatin1(c.noId));
        QStringList listed;
        if (c.pick)
            pickInPicker(QString::fromLatin1(c.pick), &listed);
        f.bt_cari->click();
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(f.nasabah_id->text(), QString::fromLatin1(c.filled));
        EXPECT_EQ(f.bt_print->isEnabled(), *c.filled != 0);
        if (c.message)
            EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.message))) << answers.messageTexts().join(u'\n').toStdString();
        else
            EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
        // Any change of a search field asks for a new search.
        f.no_hp->setText(QStringLiteral("0"));
        EXPECT_TRUE(f.nasabah_id->text().isEmpty());
        EXPECT_FALSE(f.bt_print2->isEnabled());
    }
}

// The profile: every verified account, the placeholders, the age, 15-digit
// amounts; printing once asks for a new search.
TEST_F(CustomerProfile, PrintWithPlaceholdersAndAge)
{
    struct Case {
        const char* name;
        QDate date;
        bool layout;
        const char* age;
    };
    const Case cases[] = {
        {"shared_preview", QDate(2025, 2, 28), false, "(44 Tahun)"},
        {"layout_print_a_day_later", QDate(2025, 3, 1), true, "(45 Tahun)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemDate = c.date;
        Tfr_LapProfileFasilitasNasabah f;
        f.nm_nasabah->setText(QStringLiteral("SALSA"));
        f.bt_cari->click();
        ASSERT_EQ(f.nasabah_id->text(), QStringLiteral("P01")) << answers.messageTexts().join(u'\n').toStdString();
        (c.layout ? f.bt_print2 : f.bt_print)->click();
        EXPECT_FALSE(f.bt_print->isEnabled());
        Tfr_FormPreview* preview = shownPreview();
        ASSERT_TRUE(preview) << answers.messageTexts().join(u'\n').toStdString();
        const QString text = pdfText(*preview);
        for (const char* part : {"PROFILE FASILITAS NASABAH", "PUTRI SALSABILA", c.age, "PT1", "123,456,789,012,345.67", "PT2",
                                 "PD1", "876,543,210,987,654.32", "Tidak Ada Data", "31/12/1899", "ADMIN"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("PK1")));  // the unverified loan
        EXPECT_EQ(text.count(QStringLiteral("Tidak Ada Data")), 1);  // only the loans'
        if (c.layout) {
            // The preview's export: the loans only, read back.
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("profil.xlsx"));
            answers.nextQuestion(true);
            answers.nextFileName(file);
            ASSERT_TRUE(preview->btnExportExcel);
            preview->btnExportExcel->click();
            EXPECT_TRUE(workbookHas(file, QStringLiteral("Tidak Ada Data"))) << answers.messageTexts().join(u'\n').toStdString();
            EXPECT_FALSE(workbookHas(file, QStringLiteral("PT1")));
        }
        closePreviews();
    }
}

// User kinds x the designer: shown to administrators and IT only; it opens
// on the print's template drawn over the found customer's profile and,
// like a print, asks for a new search; with no customer found it opens
// none. A user it is hidden from gets no designer however the click comes.
TEST_F(CustomerProfile, TheDesignerForAdministratorsAndITOnly)
{
    DesignerWatch designer(answers);
    struct Case {
        const char* user;
        bool designs;
    };
    const Case cases[] = {{"admin", true}, {"it_pusat", true}, {"cs_bogor", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        loginAs(c.user, "7", "001", "001");
        answers.clear();
        Tfr_LapProfileFasilitasNasabah f;
        EXPECT_EQ(f.bt_desain->objectName(), QStringLiteral("bt_desain"));
        EXPECT_EQ(f.bt_desain->text(), QStringLiteral("&Desain"));
        EXPECT_EQ(!f.bt_desain->isHidden(), c.designs);
        if (c.designs) {
            EXPECT_TRUE(designer.open([&] { f.bt_desainClick(); }).isEmpty());
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tidak ada data !")));
        }
        f.nm_nasabah->setText(QStringLiteral("SALSA"));
        f.bt_cari->click();
        ASSERT_EQ(f.nasabah_id->text(), QStringLiteral("P01")) << answers.messageTexts().join(u'\n').toStdString();
        const QString drawn = designer.open([&] { f.bt_desainClick(); });
        if (!c.designs) {
            EXPECT_TRUE(drawn.isEmpty()) << drawn.toStdString();
            continue;
        }
        EXPECT_TRUE(drawn.startsWith(QStringLiteral("Report Designer - RvLapProfileFasilitasNasabah.zrpt\n"))) << drawn.toStdString();
        for (const char* part : {"PUTRI SALSABILA", "(44 Tahun)", "PT1", "PD1", "Tidak Ada Data"})
            EXPECT_TRUE(drawn.contains(QString::fromLatin1(part))) << part << "\n" << drawn.toStdString();
        EXPECT_FALSE(drawn.contains(QStringLiteral("PK1")));  // the unverified loan
        EXPECT_FALSE(f.bt_print->isEnabled());
        EXPECT_FALSE(f.bt_print2->isEnabled());
        EXPECT_FALSE(shownPreview());
    }
}

// A customer whose verification was taken back after the search prints
// nothing.
TEST_F(CustomerProfile, UnverifiedSincePrintsNothing)
{
    Tfr_LapProfileFasilitasNasabah f;
    f.nm_nasabah->setText(QStringLiteral("AYU"));
    f.bt_cari->click();
    ASSERT_EQ(f.nasabah_id->text(), QStringLiteral("P02"));
    exec(QStringLiteral("UPDATE $DB.nasabah SET verifikasi = '0' WHERE nasabah_id = 'P02'"));
    answers.clear();
    f.bt_print->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tidak ada data !"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_FALSE(shownPreview());
    exec(QStringLiteral("UPDATE $DB.nasabah SET verifikasi = '1' WHERE nasabah_id = 'P02'"));
}

}  // namespace customerprofiletest
