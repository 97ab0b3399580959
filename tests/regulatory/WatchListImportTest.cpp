// Goal: the authorities' spreadsheets replace a list (newsletter items are
// added) only when the whole file reads: each kind takes its columns by the
// map's positions from row 4, skips what the bank skips, splits a DTTOT
// organisation's addresses, and a file with a bad row, a cancel or a "No"
// leaves the stored list as it was.
// Method: the map, date and address rules as tables of cases; then small
// workbooks written with the sheet writer are imported through the master
// screen's Import button, the file, map and question answered from the
// script, and the rows read back.
#include "core/AddMemo.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/SheetExport.h"
#include "regulatory/MasterDataDTTOT.h"
#include "regulatory/WatchLists.h"
#include "regulatory/rules/WatchListImport.h"
#include "tests/regulatory/RegulatoryTestSupport.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using regtest::exec;
using regtest::rows;
using regtest::value;
namespace rules = regulatory::rules;

TEST(WatchListImportRules, MapsReadByPositionWithTheirSheetColumnAndStartRow)
{
    struct MapCase {
        const char* text;
        QStringList lines;  // name sheet column startRow, or the refusal
    };
    const MapCase cases[] = {
        {"id=[sheet1]A2-COLFINISH;\nnama=C2-COLFINISH;", {"id sheet1 0 2", "nama  2 2"}},
        {"tanggal=D2-COLFINISH; \r\n\r\nx=[Data Baru]AB10-colfinish", {"tanggal  3 2", "x Data Baru 27 10"}},
        {"nama C2-COLFINISH;", {"Mapping Field tidak dapat dibaca: nama C2-COLFINISH;"}},
        {"nama=C-COLFINISH;", {"Mapping Field tidak dapat dibaca: nama=C-COLFINISH;"}},
        {"  \n ", {"Isian masih kosong !"}},
    };
    for (const MapCase& c : cases) {
        QString error;
        const auto map = rules::ParseImportMap(QString::fromLatin1(c.text), &error);
        QStringList got;
        if (map)
            for (const rules::MapLine& l : *map)
                got << QStringLiteral("%1 %2 %3 %4").arg(l.name, l.sheet).arg(l.column).arg(l.startRow);
        else
            got << error;
        EXPECT_EQ(got, c.lines) << c.text;
    }
    for (const QString& defaults : {rules::DefaultPartyMap(), rules::DefaultNewsletterMap(), rules::DefaultGamblingMap(), rules::DefaultPepMap()})
        EXPECT_TRUE(rules::ParseImportMap(defaults, nullptr)) << defaults.toStdString();
}

TEST(WatchListImportRules, DatesAreMonthDayYearAndAddressesSplitOnTheDttotListOnly)
{
    struct DateCase {
        const char* text;
        QDate date;
        bool refused;
    };
    const DateCase dates[] = {{"12/31/1970", {1970, 12, 31}, false}, {"2/7/2018", {2018, 2, 7}, false}, {"", {}, false},
                              {"31/12/1970", {}, true},              {"1970-12-31", {}, true},     {"12/31/70", {}, true}};
    for (const DateCase& c : dates) {
        bool refused = false;
        EXPECT_EQ(rules::ReadMdyDate(QString::fromLatin1(c.text), &refused).value_or(QDate()), c.date) << c.text;
        EXPECT_EQ(refused, c.refused) << c.text;
    }
    const QString three = QStringLiteral("JL. SATU NO 1 - JL. DUA -  - JL. TIGA ");
    EXPECT_EQ(rules::OrganisationAddresses(three, true), (QStringList{"JL. SATU NO 1", "JL. DUA", "JL. TIGA"}));
    EXPECT_EQ(rules::OrganisationAddresses(three, false), QStringList{three});
    EXPECT_EQ(rules::OrganisationAddresses(QString(300, u'X'), true), QStringList{QString(250, u'X')});
    EXPECT_EQ(rules::OrganisationAddresses(QStringLiteral("  "), true), QStringList{});
    // Identity numbers come as numbers: every digit kept; a date cell as m/d/y.
    EXPECT_EQ(rules::CellText(QVariant(3174012345678901.0)), QStringLiteral("3174012345678901"));
    EXPECT_EQ(rules::CellText(QVariant(QDate(1970, 12, 31))), QStringLiteral("12/31/1970"));
}

// The authority's layout of these fixtures: the alias in column G (the
// default map reads it from F, the information column).
const QString kAliasInG = QStringLiteral("id=[sheet1]A2-COLFINISH;\nreferensi=B2-COLFINISH;\nnama=C2-COLFINISH;\n"
                                         "tempat_lahir=D2-COLFINISH;\ntanggal_lahir=E2-COLFINISH;\nketerangan=F2-COLFINISH;\n"
                                         "jenis=G2-COLFINISH;");

class WatchListImport : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sectest::loadBank(); }
    void SetUp() override
    {
        for (const char* t : {"dttot_individu", "dttot_entitas", "dttot_alias", "dttot_alamat", "dttot_judi_online", "dttot_aml_newsletter"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        sectest::loginAs("spv1", "001", "001");
        SystemDate = QDate(2024, 3, 15);
        // What an earlier import left: the lists the new file must replace,
        // or must leave alone.
        exec(QStringLiteral("INSERT INTO $DB.dttot_individu (id, referensi, jenis, nama) VALUES "
                            "(101, 'OLD-1', 'DTTOT INDIVIDU', 'LAMA SATU'), (102, 'PRO-1', 'PROLIFERASI INDIVIDU', 'PRO LAMA')"));
        exec(QStringLiteral("INSERT INTO $DB.dttot_alias (master_id, jenis, nama_alias) VALUES (101, 'DTTOT INDIVIDU', 'ALIAS LAMA'), "
                            "(102, 'PROLIFERASI INDIVIDU', 'ALIAS PRO')"));
        exec(QStringLiteral("INSERT INTO $DB.dttot_entitas (id, referensi, jenis, nama) VALUES (201, 'E-OLD', 'DTTOT ENTITAS', 'ORG LAMA')"));
        exec(QStringLiteral("INSERT INTO $DB.dttot_alamat (master_id, alamat) VALUES (201, 'ALAMAT LAMA')"));
    }
    void TearDown() override { sectest::restoreSession(); }

    // A workbook whose sheet "sheet1" holds `headerLines` lines, a caption
    // row, then the data rows: with two header lines the data start at row 4.
    QString workbook(const QVector<QStringList>& data, int headerLines = 2)
    {
        zsheet::DataTable t;
        const int width = data.isEmpty() ? 1 : int(data.first().size());
        for (int c = 0; c < width; ++c)
            t.addColumn(QStringLiteral("K%1").arg(c + 1));
        for (const QStringList& r : data) {
            QVector<QVariant> row;
            for (const QString& v : r)
                row << v;
            t.addRow(row);
        }
        QStringList header;
        for (int i = 0; i < headerLines; ++i)
            header << QStringLiteral("DAFTAR %1").arg(i + 1);
        const QString path = dir_.filePath(QStringLiteral("daftar%1.xlsx").arg(++files_));
        QString error;
        EXPECT_TRUE(zsheet::writeXlsx(path, {{QStringLiteral("sheet1"), header, t, false}}, zsheet::ExportStyle(), &error))
            << error.toStdString();
        return path;
    }

    // Import `path` as `jenis` through the screen; `map` replaces the map
    // in the mapping dialog when given; `yes` answers the question.
    void import(Tfr_MasterDataDTTOT& f, const QString& jenis, const QString& path, const QString& map = {}, bool yes = true)
    {
        f.cb_jenis->setCurrentText(jenis);
        answers.nextFileName(path);
        answers.nextModal([map](QDialog& d) {
            auto& memo = dynamic_cast<Tfr_AddMemo&>(d);
            if (map.isEmpty())
                return int(QDialog::Rejected);
            memo.Memo1->setPlainText(map);
            memo.bt_okClick();
            return memo.result();
        });
        answers.nextQuestion(yes);
        f.bt_import_dttotClick();
    }

    QTemporaryDir dir_;
    int files_ = 0;
    ztest::ScriptedAnswers answers;
};

TEST_F(WatchListImport, IndividualsReplaceTheirKindFromRowFourAndLeaveTheOtherList)
{
    // Rows 2 and 3 of the sheet are the header's second line and the
    // captions; a data row there would be lost.
    const QString path = workbook({{"1", "IDD-1", "ABDUL", "SOLO", "12/31/1970", "INFO 1", "ABU"},
                                   {"", "IDD-X", "TANPA NOMOR", "", "", "", ""},
                                   {"3", "IDD-3", "BAKRI", "", "", "", ""}});
    Tfr_MasterDataDTTOT f;
    import(f, QStringLiteral("DTTOT INDIVIDU"), path, kAliasInG);
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Import Selesai..."));
    ASSERT_GE(answers.messages().size(), 2u) << "the question and the end of the import were not both shown";
    EXPECT_EQ(answers.messages()[answers.messages().size() - 2].text, QStringLiteral("Jalankan Proses Import DTTOT INDIVIDU ?"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', referensi, nama, tempat_lahir, IFNULL(tanggal_lahir, 'NULL'), informasi_lain, jenis, "
                                  "IFNULL(user_id, 'NULL')) FROM $DB.dttot_individu ORDER BY id")),
              (QStringList{"PRO-1|PRO LAMA||NULL|PROLIFERASI INDIVIDU|NULL", "IDD-1|ABDUL|SOLO|1970-12-31|INFO 1|DTTOT INDIVIDU|NULL",
                           "IDD-3|BAKRI||NULL||DTTOT INDIVIDU|NULL"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', a.nama_alias, a.jenis, i.nama) FROM $DB.dttot_alias a "
                                  "JOIN $DB.dttot_individu i ON i.id = a.master_id AND i.jenis = a.jenis ORDER BY a.id")),
              (QStringList{"ALIAS PRO|PROLIFERASI INDIVIDU|PRO LAMA", "ABU|DTTOT INDIVIDU|ABDUL"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_alias WHERE nama_alias = 'ALIAS LAMA'")), QStringLiteral("0"));
    // The new ids lie beyond every id drawn before.
    EXPECT_EQ(value(QStringLiteral("SELECT MIN(id) > 102 FROM $DB.dttot_individu WHERE jenis = 'DTTOT INDIVIDU'")), QStringLiteral("1"));

    // A file whose data start in row 2 loses its rows 2 and 3.
    const QString early = workbook({{"1", "R-2", "BARIS DUA", "", "", "", ""}, {"2", "R-3", "BARIS TIGA", "", "", "", ""},
                                    {"3", "R-4", "BARIS EMPAT", "", "", "", ""}},
                                   0);
    import(f, QStringLiteral("PROLIFERASI INDIVIDU"), early);
    EXPECT_EQ(rows(QStringLiteral("SELECT nama FROM $DB.dttot_individu WHERE jenis = 'PROLIFERASI INDIVIDU'")), QStringList{"BARIS EMPAT"});
}

TEST_F(WatchListImport, OrganisationsSplitTheirAddressesOnTheDttotListOnly)
{
    const QString whole = QStringLiteral("JL. SATU - JL. DUA - JL. TIGA");
    const QString path = workbook({{"1", "E-1", "JAMAAH", "", "", "KET", whole}});
    Tfr_MasterDataDTTOT f;
    import(f, QStringLiteral("DTTOT ENTITAS"), path, kAliasInG);
    import(f, QStringLiteral("PROLIFERASI ENTITAS"), path, kAliasInG);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', e.jenis, a.alamat) FROM $DB.dttot_alamat a JOIN $DB.dttot_entitas e ON e.id = a.master_id "
                                  "ORDER BY e.jenis, a.id")),
              (QStringList{"DTTOT ENTITAS|JL. SATU", "DTTOT ENTITAS|JL. DUA", "DTTOT ENTITAS|JL. TIGA", "PROLIFERASI ENTITAS|" + whole}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', jenis, nama_alias) FROM $DB.dttot_alias WHERE jenis LIKE '%ENTITAS' ORDER BY jenis")),
              (QStringList{"DTTOT ENTITAS|" + whole, "PROLIFERASI ENTITAS|" + whole}));
    // The old organisation's address went with its kind.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_alamat WHERE alamat = 'ALAMAT LAMA'")), QStringLiteral("0"));
}

TEST_F(WatchListImport, NewsletterItemsAreAddedEachTimeWithTheBusinessDate)
{
    const QString path = workbook({{"", "KOMPAS", "Senin", "03/04/2024", "GAYUS", "PEGAWAI", "JAKARTA", "KORUPSI", "PASAL 3", "BERITA"}});
    Tfr_MasterDataDTTOT f;
    import(f, QStringLiteral("AML NEWSLETTER"), path);
    import(f, QStringLiteral("AML NEWSLETTER"), path);
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Jalankan Proses Import...?")));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', sumber, hari, tanggal, nama_dalam_berita, dugaan_tp_berdasarkan_uu8th2010, "
                                  "keterangan_dalam_berita, jenis, create_date) FROM $DB.dttot_aml_newsletter")),
              (QStringList(2, "KOMPAS|Senin|2024-03-04|GAYUS|PASAL 3|BERITA|AML NEWSLETTER|2024-03-15")));
}

TEST_F(WatchListImport, GamblingAccountsTakeTheirFourColumnsAndAMissingNameIsNull)
{
    const QString path = workbook({{"3174000000000001", "BANK X", "123", "PEMAIN SATU"}, {"", "BANK Y", "456", "TANPA NIK"},
                                   {"3174000000000002", "BANK Z", "789", ""}});
    Tfr_MasterDataDTTOT f;
    import(f, QStringLiteral("JUDI ONLINE"), path);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', nik, nama_bank, nomor_rekening, IFNULL(atas_nama_rekening, 'NULL'), jenis) "
                                  "FROM $DB.dttot_judi_online ORDER BY id")),
              (QStringList{"3174000000000001|BANK X|123|PEMAIN SATU|JUDI ONLINE", "3174000000000002|BANK Z|789|NULL|JUDI ONLINE"}));
}

TEST_F(WatchListImport, AReorderedMapStoresTheColumnsInItsOrder)
{
    // The authority's new layout: name first, reference last.
    const QString path = workbook({{"ABDUL", "SOLO", "12/31/1970", "INFO", "ABU", "IDD-9", "9"}});
    const QString map = QStringLiteral("id=[SHEET1]G2-COLFINISH;\nreferensi=F2-COLFINISH;\nnama=A2-COLFINISH;\ntempat_lahir=B2-COLFINISH;\n"
                                       "tanggal_lahir=C2-COLFINISH;\nketerangan=D2-COLFINISH;\njenis=E2-COLFINISH;");
    Tfr_MasterDataDTTOT f;
    import(f, QStringLiteral("DTTOT INDIVIDU"), path, map);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', referensi, nama, tempat_lahir, tanggal_lahir, informasi_lain) FROM $DB.dttot_individu "
                                  "WHERE jenis = 'DTTOT INDIVIDU'")),
              QStringList{"IDD-9|ABDUL|SOLO|1970-12-31|INFO"});
    // The screen keeps the edited map for the next import of the kind.
    import(f, QStringLiteral("DTTOT INDIVIDU"), path);
    EXPECT_EQ(value(QStringLiteral("SELECT referensi FROM $DB.dttot_individu WHERE jenis = 'DTTOT INDIVIDU'")), QStringLiteral("IDD-9"));
}

// Whatever stops an import, the stored lists stay as they were.
TEST_F(WatchListImport, ABadRowACancelOrANoLeavesTheListAsItWas)
{
    const QStringList before = rows(QStringLiteral("SELECT CONCAT_WS('|', id, jenis, nama) FROM $DB.dttot_individu ORDER BY id"));
    const QString bad = workbook({{"1", "IDD-1", "ABDUL", "", "12/31/1970", "", ""}, {"2", "IDD-2", "BAKRI", "", "31/12/1970", "", ""}});
    Tfr_MasterDataDTTOT f;
    import(f, QStringLiteral("DTTOT INDIVIDU"), bad);
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Baris 5: tanggal lahir '31/12/1970' bukan bulan/tanggal/tahun"));
    // A sheet the file lacks.
    import(f, QStringLiteral("DTTOT INDIVIDU"), bad, QStringLiteral("id=[Lembar9]A2-COLFINISH;"));
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Sheet Lembar9 tidak ada di file daftar1.xlsx"));
    // "No" to the question, and a cancelled file dialog.
    const QString good = workbook({{"1", "IDD-1", "ABDUL", "", "", "", ""}});
    import(f, QStringLiteral("DTTOT INDIVIDU"), good, {}, false);
    answers.nextFileName(QString());
    f.bt_import_dttotClick();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', id, jenis, nama) FROM $DB.dttot_individu ORDER BY id")), before);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_alias")), QStringLiteral("2"));
}

// A row that a list cannot take refuses the file under its row of the
// sheet (data from row 4; skipped rows counted), whatever the kind.
TEST_F(WatchListImport, ARefusedRowIsNamedByItsSheetRowInEveryKind)
{
    struct RefusalCase {
        const char* jenis;
        QVector<QStringList> data;
        QString row;
    };
    const QString tooLong(300, u'N');
    const RefusalCase cases[] = {
        {"AML NEWSLETTER", {{"", "KOMPAS", "Senin", "03/04/2024", "GAYUS", "", "", "", "", ""}, {"", "TEMPO", "", "", "", "", "", "", "", ""}},
         "Baris 5: "},
        {"JUDI ONLINE", {{"3174000000000001", "BANK X", "123", "SATU"}, {"", "BANK Y", "456", "TANPA NIK"}, {"3174000000000002", "BANK Z", "789", tooLong}},
         "Baris 6: "},
    };
    for (const RefusalCase& c : cases) {
        Tfr_MasterDataDTTOT f;
        import(f, QString::fromLatin1(c.jenis), workbook(c.data));
        EXPECT_TRUE(answers.messageTexts().last().startsWith(c.row)) << c.jenis << ": " << answers.messageTexts().last().toStdString();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_aml_newsletter")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_judi_online")), QStringLiteral("0"));
}

// A refusal of the server half-way (a row too long for its column, say)
// rolls the whole import back: the old list stays, and the user is told.
TEST_F(WatchListImport, AServerRefusalHalfWayRollsTheWholeImportBack)
{
    exec(QStringLiteral("DROP TRIGGER IF EXISTS $DB.trg_tolak_impor"));
    exec(QStringLiteral("CREATE TRIGGER $DB.trg_tolak_impor BEFORE INSERT ON $DB.dttot_alias FOR EACH ROW "
                        "BEGIN IF NEW.nama_alias = 'TOLAK' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'alias ditolak'; END IF; END"));
    QVector<QStringList> data;
    for (int i = 1; i <= 1500; ++i)
        data << QStringList{QString::number(i), QStringLiteral("R-%1").arg(i), QStringLiteral("NAMA %1").arg(i), "", "", "",
                            i == 1400 ? QStringLiteral("TOLAK") : QStringLiteral("A%1").arg(i)};
    Tfr_MasterDataDTTOT f;
    import(f, QStringLiteral("DTTOT INDIVIDU"), workbook(data), kAliasInG);
    exec(QStringLiteral("DROP TRIGGER IF EXISTS $DB.trg_tolak_impor"));
    EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Proses Import Gagal, data tidak berubah : ")))
        << answers.messageTexts().last().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT nama FROM $DB.dttot_individu WHERE jenis = 'DTTOT INDIVIDU'")), QStringList{"LAMA SATU"});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_alias")), QStringLiteral("2"));
}

// The authorities' texts can be long (a cell holds up to 32,767
// characters): a list whose batch of rows would outgrow the server's
// packet limit is still written whole, in smaller statements.
TEST_F(WatchListImport, ALongListWithLongTextsIsWrittenWhole)
{
    const QString info(7000, u'I');
    const QString alias(250, u'A');
    std::vector<rules::ListedParty> parties(5000);
    for (size_t i = 0; i < parties.size(); ++i) {
        parties[i].referensi = QStringLiteral("R-%1").arg(i + 1);
        parties[i].nama = QStringLiteral("NAMA %1").arg(i + 1);
        parties[i].informasi_lain = info;
        parties[i].aliases.push_back({alias, {}, {}});
    }
    const regulatory::ImportOutcome out = regulatory::ReplaceKind(QStringLiteral("DTTOT INDIVIDU"), parties);
    EXPECT_FALSE(out.failure) << out.failure.value_or(QString()).toStdString();
    EXPECT_TRUE(out.saved);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(LENGTH(informasi_lain))) FROM $DB.dttot_individu "
                                   "WHERE jenis = 'DTTOT INDIVIDU'")),
              QStringLiteral("5000|35000000"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(LENGTH(nama_alias))) FROM $DB.dttot_alias WHERE jenis = 'DTTOT INDIVIDU'")),
              QStringLiteral("5000|1250000"));

    std::vector<rules::NewsletterItem> items(2000);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].nama_dalam_berita = QStringLiteral("BERITA %1").arg(i + 1);
        items[i].tanggal = QDate(2024, 3, 1);
        items[i].keterangan_dalam_berita = QString(10000, u'K');
    }
    const regulatory::ImportOutcome news = regulatory::AppendNewsletterItems(items, SystemDate);
    EXPECT_FALSE(news.failure) << news.failure.value_or(QString()).toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(LENGTH(keterangan_dalam_berita))) FROM $DB.dttot_aml_newsletter")),
              QStringLiteral("2000|20000000"));
}

}  // namespace
