// Goal: customer service keeps the PEP list as the bank does (searched by
// id, name, commission, district and region; entered, changed under a lock
// and deleted, each success said only after the server took it; appended
// from a spreadsheet), exports it by term and status, and the AML
// newsletter prints the items of a period; captions administrators store
// for these dialogs apply only while their row is marked loaded.
// Method: the screens are made as the menu makes them on the test schema,
// their dialogs worked through the scripted answers; rows, messages, the
// exported workbook and the printed rows are read back.
#include "core/AddMemo.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/report/ReportEngine.h"
#include "platform/sheet/SheetExport.h"
#include "platform/sheet/XlsxReader.h"
#include "regulatory/DataMasterPEP.h"
#include "regulatory/LaporanAMLNewsletter.h"
#include "regulatory/LaporanPEP.h"
#include "tests/regulatory/RegulatoryTestSupport.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using regtest::exec;
using regtest::rows;
using regtest::value;

// Every test starts without PEP members, locks, log lines, stored captions or newsletter items,
// and logged in as spv1. What a test needs it inserts itself, most often through members().
class PepList : public ::testing::Test {
protected:
    // Puts the report templates into the application directory of the test, where the newsletter
    // screen can load them when it prints.
    static void SetUpTestSuite()
    {
        sectest::loadBank();
        const QString from = QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/");
        const QString to = ztest::testDb().appDir + QStringLiteral("Report/");
        QDir().mkpath(to);
        for (const char* t : {"LapAml_Newsletter.zrpt", "RptLapDTTOT.zrpt"}) {
            // QFile::copy does not overwrite an existing file, so without the remove a template
            // from an earlier run would stay in use after the source had changed.
            QFile::remove(to + QString::fromLatin1(t));
            QFile::copy(from + QString::fromLatin1(t), to + QString::fromLatin1(t));
        }
    }
    // Stored captions are cleared as well, because they change hints and tags of the dialogs as
    // soon as one is made.
    void SetUp() override
    {
        for (const char* t : {"daftar_pep", "daftar_dblock", "user_log", "label_form", "dttot_aml_newsletter"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("DROP TRIGGER IF EXISTS $DB.trg_tolak_pep"));
        sectest::loginAs("spv1", "001", "001");
    }
    // The trigger refuses every insert into the PEP table. Left behind, it would also stop the
    // rows other tests insert directly.
    void TearDown() override
    {
        exec(QStringLiteral("DROP TRIGGER IF EXISTS $DB.trg_tolak_pep"));
        sectest::restoreSession();
    }

    // Three members chosen for their differences: terms with and without an end, both states (0 is
    // active, 1 inactive) and a name with a real percent sign. The birth place is left out, and
    // the tests that edit a member set it first.
    static void members()
    {
        exec(QStringLiteral("INSERT INTO $DB.daftar_pep (pep_id, nama, komisi, dapil, wilayah_anggota, periode_awal, periode_akhir, status) VALUES "
                            "(11, 'BUDI SANTOSO', 'KOMISI III', 'JATENG V', 'SURAKARTA', 2019, 2024, 0), "
                            "(12, 'SITI AMINAH', 'KOMISI XI', 'JATIM I', 'SURABAYA', 2014, 2019, 1), "
                            "(23, 'AGUS 50% SALIM', 'KOMISI I', 'DKI II', 'JAKARTA', 2019, NULL, 0)"));
    }
    // Reads one field of all listed rows from the query, in list order. Callers also use the
    // position of a name here as its row in the grid.
    static QStringList listed(Tfr_DataMasterPEP& f, const char* field = "nama")
    {
        QStringList out;
        for (int r = 0; r < f.MyQPEP.rowCount(); ++r)
            out << f.MyQPEP.value(r, f.MyQPEP.fieldIndex(QString::fromLatin1(field))).toString();
        return out;
    }

    // Holds the workbooks a test writes or reads; the directory is deleted when the fixture object
    // goes.
    QTemporaryDir dir_;
    ztest::ScriptedAnswers answers;
};

TEST_F(PepList, SearchFindsIdNameCommissionDistrictAndRegionAndListsTermAndStatus)
{
    members();
    // Made but never shown: the constructor alone has to fill the list, as the next checks read it
    // at once.
    Tfr_DataMasterPEP f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Data Master Politically Expose Person (PEP)"));
    // The term is put together for the list: "2019 - 2024" with both years, and "2019" alone when
    // the end is NULL, without a hanging dash.
    EXPECT_EQ(listed(f, "periode"), (QStringList{"2019 - 2024", "2014 - 2019", "2019"}));
    EXPECT_EQ(listed(f, "status"), (QStringList{"Aktif", "Tidak Aktif", "Aktif"}));
    // "2" finds ids 12 and 23 but not 11, although every term begins with a 2, so the term is not
    // searched. "KOMISI I" is also the beginning of "KOMISI III" but not of "KOMISI XI", which
    // leaves SITI out. "aminah" shows that upper and lower case do not matter.
    const std::pair<const char*, QStringList> cases[] = {
        {"2", {"SITI AMINAH", "AGUS 50% SALIM"}},  // part of the id
        {"aminah", {"SITI AMINAH"}},
        {"KOMISI I", {"BUDI SANTOSO", "AGUS 50% SALIM"}},
        {"JATIM", {"SITI AMINAH"}},
        {"SURAKARTA", {"BUDI SANTOSO"}},  // the region, not a column of the list
        {"50%", {"AGUS 50% SALIM"}},      // a typed "%" matches itself
        {"", {"BUDI SANTOSO", "SITI AMINAH", "AGUS 50% SALIM"}},
    };
    for (const auto& [text, names] : cases) {
        f.search->setText(QString::fromLatin1(text));
        // Enter starts each search whatever the length of the text, and an empty text brings
        // everyone back.
        QTest::keyClick(f.search, Qt::Key_Return);
        EXPECT_EQ(listed(f), names) << text;
    }
}

TEST_F(PepList, APersonSavedWithoutAStatusIsInactiveAndSuccessIsSaidOnlyAfterTheSave)
{
    Tfr_DataMasterPEP f;
    answers.nextModal([](QDialog& d) {
        auto& e = dynamic_cast<Tfr_EntryDataMasterPEP&>(d);
        // A new person starts with no status selected. The index -1 is stored as it is, which the
        // row read back below shows.
        EXPECT_EQ(e.cb_status->currentIndex(), -1);
        QTest::keyClicks(e.nama, QStringLiteral("dewi lestari"));
        QTest::keyClicks(e.tempat_lahir, QStringLiteral("bandung"));
        e.bt_saveClick();
        return e.result();
    });
    f.bt_insertClick();
    // The full list of messages holds just the success line, so it was said once and nothing went
    // wrong before it.
    EXPECT_EQ(answers.messageTexts(), QStringList{"Data berhasil di simpan.!"});
    // The untouched date picker keeps its stored start; no age was asked.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', nama, tempat_lahir, tgl_lahir, usia, agama, status, user_id) FROM $DB.daftar_pep")),
              QStringLiteral("DEWI LESTARI|BANDUNG|2018-02-07||Islam|-1|") + LoginUserId);
    // The stored -1 is listed as inactive: only a chosen active status makes a person active.
    EXPECT_EQ(listed(f, "status"), QStringList{"Tidak Aktif"});

    // A blank name is refused by the required-field check.
    answers.clear();
    answers.nextModal([](QDialog& d) {
        auto& e = dynamic_cast<Tfr_EntryDataMasterPEP&>(d);
        e.bt_saveClick();
        // The refused save leaves the dialog without the tag 2, so the callback has to close it by
        // returning Rejected itself.
        EXPECT_NE(e.Tag(), 2);
        return int(QDialog::Rejected);
    });
    f.bt_insertClick();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nama masih kosong !")));

    // The server refuses the row: no success is said, nothing is stored.
    exec(QStringLiteral("CREATE TRIGGER $DB.trg_tolak_pep BEFORE INSERT ON $DB.daftar_pep FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'pep ditolak'"));
    // Forgets the earlier success message; otherwise the check that no success was said would find
    // the old one.
    answers.clear();
    answers.nextModal([](QDialog& d) {
        auto& e = dynamic_cast<Tfr_EntryDataMasterPEP&>(d);
        e.nama->setText(QStringLiteral("GAGAL"));
        e.tempat_lahir->setText(QStringLiteral("X"));
        e.bt_saveClick();
        return e.result();
    });
    // "No" gives the save up. The trigger refuses each insert, so trying again could not succeed.
    answers.nextQuestion(false);  // the save's "try again?"
    f.bt_insertClick();
    EXPECT_FALSE(answers.messageTexts().contains(QStringLiteral("Data berhasil di simpan.!")));
    // The one row is the person saved at the beginning; neither the blank nor the refused entry
    // was stored.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_pep")), QStringLiteral("1"));
}

TEST_F(PepList, EditKeepsTheStoredAgeAndDeleteLogsAndConfirmsUnderTheLock)
{
    members();
    // The stored age is set by hand and need not agree with the birth date, so a dialog that
    // worked it out anew would give a different number as time passes.
    exec(QStringLiteral("UPDATE $DB.daftar_pep SET tempat_lahir = 'SOLO', tgl_lahir = '1970-05-01', usia = '50', agama = 'Hindu' "
                        "WHERE pep_id = 11"));
    Tfr_DataMasterPEP f;
    // The list is in order of id, so row 0 is member 11, the one just updated.
    f.DBGrid1->setCurrentRow(0);
    answers.nextModal([](QDialog& d) {
        auto& e = dynamic_cast<Tfr_EntryDataMasterPEP&>(d);
        EXPECT_EQ(e.sLabelCaption->text(), QStringLiteral("Edit Data Master PEP"));
        EXPECT_EQ(e.usia->text(), QStringLiteral("50"));
        EXPECT_EQ(e.cb_agama->currentText(), QStringLiteral("Hindu"));
        EXPECT_EQ(e.cb_status->currentText(), QStringLiteral("Aktif"));
        // Only the commission is changed. Age, birth date and status must come back from the
        // dialog exactly as they were loaded.
        e.komisi->setText(QStringLiteral("KOMISI IV"));
        e.bt_saveClick();
        return e.result();
    });
    f.bt_editClick();
    // The last part is a comparison that gives 1 when the edit has set its time of change.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', komisi, usia, tgl_lahir, status, updated_at IS NOT NULL) FROM $DB.daftar_pep WHERE pep_id = 11")),
              QStringLiteral("KOMISI IV|50|1970-05-01|0|1"));

    // Row 1 is member 12, SITI AMINAH.
    f.DBGrid1->setCurrentRow(1);
    answers.nextQuestion(true);
    f.bt_deleteClick();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data berhasil dihapus...!"));
    // Only the delete appears in the log. The edit before it wrote no line, and the id stands
    // where the other lists name their kind.
    EXPECT_EQ(rows(QStringLiteral("SELECT ket FROM $DB.user_log")), QStringList{"Delete Master Data 12 : , nama=SITI AMINAH"});
    EXPECT_EQ(listed(f), (QStringList{"BUDI SANTOSO", "AGUS 50% SALIM"}));
    // Covers the edit and the delete together: whichever row was locked under a PEP key, no lock
    // is still active.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE key_name LIKE 'PEP%' AND status = 'Y'")), QStringLiteral("0"));
}

// Cell mode: a text column changed in place is saved as the entry dialog
// saves it (under the row's lock, the stored age and the open term kept);
// the birth date, a blanked name and a text past the box's limit are
// refused and change nothing.
TEST_F(PepList, CellModeSavesATextColumnAsTheDialogDoesAndRefusesTheRest)
{
    // Edits go in through the grid's model, as the cell editor would do it, so each refusal can be
    // read from the result of setData.
    members();
    exec(QStringLiteral("UPDATE $DB.daftar_pep SET tempat_lahir = 'JAKARTA', tgl_lahir = '1970-05-01', usia = '50' WHERE pep_id = 23"));
    Tfr_DataMasterPEP f;
    // The button switches between row mode and cell mode; the last lines of the test press it
    // again to go back.
    f.bt_cell->click();
    ASSERT_TRUE(f.DBGrid1->cellMode());
    zgrid::QueryModel& model = *f.DBGrid1->queryModel();
    // Finds the cell anew on each call. A save may reload the list, and a Qt model index must not
    // be kept across a reset of its model.
    const auto cell = [&](const char* field) {
        return model.index(int(listed(f).indexOf(QStringLiteral("AGUS 50% SALIM"))), model.columnOfField(QString::fromLatin1(field)));
    };
    // One statement reused after accepted and refused changes. It holds every field an edit might
    // disturb, and IFNULL keeps the open end visible as the word NULL.
    const QString stored = QStringLiteral("SELECT CONCAT_WS('|', nama, komisi, tempat_lahir, tgl_lahir, usia, periode_awal, "
                                          "IFNULL(periode_akhir, 'NULL'), status) FROM $DB.daftar_pep WHERE pep_id = 23");
    // Typed in lower case, saved as the dialog saves it: in capitals.
    EXPECT_TRUE(model.setData(cell("komisi"), QStringLiteral("komisi ix"), Qt::EditRole));
    // Lets events that the change has queued run before the grid and the table are read.
    QApplication::processEvents();
    // A successful change of a cell is silent; any message here means a refusal, so it is printed
    // with the failure.
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(stored), QStringLiteral("AGUS 50% SALIM|KOMISI IX|JAKARTA|1970-05-01|50|2019|NULL|0"));
    EXPECT_EQ(listed(f, "komisi").at(listed(f).indexOf(QStringLiteral("AGUS 50% SALIM"))), QStringLiteral("KOMISI IX"));
    // Each cell change takes and gives back its own lock, so nothing stays held between two cells.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE key_name = 'PEP23' AND status = 'Y'")), QStringLiteral("0"));

    EXPECT_FALSE(model.flags(cell("tgl_lahir")) & Qt::ItemIsEditable);
    // The flag keeps the editor from opening, but the model must also refuse a value handed to it
    // directly.
    EXPECT_FALSE(model.setData(cell("tgl_lahir"), QStringLiteral("01/01/1980"), Qt::EditRole));
    answers.clear();
    // The list still shows AGUS after this refusal, which later calls need because they find his
    // row by that name.
    EXPECT_FALSE(model.setData(cell("nama"), QString(), Qt::EditRole));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("masih kosong"))) << answers.messageTexts().join(u'|').toStdString();
    answers.clear();
    // The limit of a commission is 64 characters: 64 are accepted and stored in capitals, 65 are
    // refused further down.
    EXPECT_TRUE(model.setData(cell("komisi"), QString(64, u'k'), Qt::EditRole));
    QApplication::processEvents();
    EXPECT_EQ(value(QStringLiteral("SELECT komisi FROM $DB.daftar_pep WHERE pep_id = 23")), QString(64, u'K'));
    // Puts the commission back so that the check after the refusal can use the same full text as
    // before.
    EXPECT_TRUE(model.setData(cell("komisi"), QStringLiteral("KOMISI IX"), Qt::EditRole));
    QApplication::processEvents();
    answers.clear();
    EXPECT_FALSE(model.setData(cell("komisi"), QString(65, u'k'), Qt::EditRole));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("maksimal 64 karakter"))) << answers.messageTexts().join(u'|').toStdString();
    // Neither the birth date, nor the blank name, nor the text that was too long has left a trace.
    EXPECT_EQ(value(stored), QStringLiteral("AGUS 50% SALIM|KOMISI IX|JAKARTA|1970-05-01|50|2019|NULL|0"));

    // A member without a birth date, of a religion off the dialog's list:
    // both stay as stored.
    exec(QStringLiteral("UPDATE $DB.daftar_pep SET tempat_lahir = 'SOLO', agama = 'Lainnya' WHERE pep_id = 11"));
    // Row of member 11, looked up before the edit and used for one change only.
    const int budi = int(listed(f).indexOf(QStringLiteral("BUDI SANTOSO")));
    answers.clear();
    EXPECT_TRUE(model.setData(model.index(budi, model.columnOfField(QStringLiteral("dapil"))), QStringLiteral("JATENG IV"), Qt::EditRole));
    QApplication::processEvents();
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    // A birth date that was NULL must not become the date picker's start, and a religion the
    // dialog cannot select must not be replaced by one from its list. Status and both years stay
    // as well.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', dapil, IFNULL(tgl_lahir, 'NULL'), agama, status, periode_awal, periode_akhir) "
                                   "FROM $DB.daftar_pep WHERE pep_id = 11")),
              QStringLiteral("JATENG IV|NULL|Lainnya|0|2019|2024"));

    // Row mode again: nothing is edited.
    f.bt_cell->click();
    // In row mode even a column that was editable a moment ago refuses the value.
    EXPECT_FALSE(model.setData(cell("komisi"), QStringLiteral("KOMISI X"), Qt::EditRole));
}

// A term stored without its end (a sitting member) keeps it open through
// an edit that does not touch it; a year picked in the dialog is stored.
TEST_F(PepList, AnEditLeavesAnOpenTermOpenUnlessTheYearIsChanged)
{
    members();
    // Gives the member a birth place before the dialog saves him.
    exec(QStringLiteral("UPDATE $DB.daftar_pep SET tempat_lahir = 'JAKARTA' WHERE pep_id = 23"));
    Tfr_DataMasterPEP f;
    // Opens the dialog on the same member, applies one change, saves and returns commission and
    // term as stored. Messages are cleared on each call, so the check for silence concerns this
    // edit only.
    const auto edit = [&](std::function<void(Tfr_EntryDataMasterPEP&)> change) {
        answers.clear();
        f.DBGrid1->setCurrentRow(2);  // AGUS, 2019 to no end
        // The change is captured by value because the callback is kept and runs only later, inside
        // bt_editClick.
        answers.nextModal([change](QDialog& d) {
            auto& e = dynamic_cast<Tfr_EntryDataMasterPEP&>(d);
            change(e);
            e.bt_saveClick();
            return e.result();
        });
        f.bt_editClick();
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        return value(QStringLiteral("SELECT CONCAT_WS('|', komisi, periode_awal, IFNULL(periode_akhir, 'NULL')) FROM $DB.daftar_pep WHERE pep_id = 23"));
    };
    // The year box cannot show "no end", so an untouched box must be told apart from a chosen
    // year, or this edit would close the term.
    EXPECT_EQ(edit([](Tfr_EntryDataMasterPEP& e) { e.komisi->setText(QStringLiteral("KOMISI II")); }), QStringLiteral("KOMISI II|2019|NULL"));
    EXPECT_EQ(listed(f, "periode").at(2), QStringLiteral("2019"));
    // Continues from what the first edit stored, which is why the commission is still KOMISI II
    // while the end becomes 2024.
    EXPECT_EQ(edit([](Tfr_EntryDataMasterPEP& e) { e.periode_akhir->setValue(2024); }), QStringLiteral("KOMISI II|2019|2024"));
}

TEST_F(PepList, AnImportAppendsEveryRowFromRowTwoWithNewIds)
{
    members();
    zsheet::DataTable t;
    // Fifteen captions, K1 to K15, become row 1 of the sheet. They are no field names, so the
    // columns are taken by their position.
    for (int c = 0; c < 15; ++c)
        t.addColumn(QStringLiteral("K%1").arg(c + 1));
    // The values follow the order of the columns. The birth date is text with the month first and
    // has to arrive as 1980-05-17.
    t.addRow({"RINA", "MEDAN", "05/17/1980", "44", "Islam", "JL. A", "r@x.id", "A-1", "ANGGOTA", "KOMISI II", "FRAKSI A", "SUMUT I",
              "2019", "2024", "0"});
    t.addRow({});
    const QString path = dir_.filePath(QStringLiteral("pep.xlsx"));
    ASSERT_TRUE(zsheet::writeXlsx(path, {{QStringLiteral("Sheet1"), {}, t, false}}, zsheet::ExportStyle(), nullptr));
    Tfr_DataMasterPEP f;
    // The same file twice: an import adds rows and does not look for people already stored, so
    // RINA must be there two times.
    for (int round = 0; round < 2; ++round) {
        // Three answers are prepared for each round: the file, the column map and the question
        // before the import.
        answers.nextFileName(path);
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the map as it is
        answers.nextQuestion(true);
        f.bt_importClick();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Import Selesai..."));
    }
    // Row 1 holds the captions; the blank row in the middle of the data is
    // a person too, as the bank's import always stored it.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', nama, tgl_lahir, komisi, periode_awal, periode_akhir, status) FROM $DB.daftar_pep "
                                  "WHERE pep_id > 23 ORDER BY pep_id")),
              (QStringList{"RINA|1980-05-17|KOMISI II|2019|2024|0", "RINA|1980-05-17|KOMISI II|2019|2024|0"}));
    // Three members plus RINA from each round make 5 different ids, so no id was given out twice.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT pep_id) FROM $DB.daftar_pep")), QStringLiteral("5"));
}

// The PEP importer hands date cells over as 'yyyy-mm-dd' text, and a
// birth date typed as text in that form is read the same; month/day/year
// text is read too; anything else refuses the file with its row.
TEST(PepImportRows, BirthDatesReadAsYearMonthDayOrMonthDayYear)
{
    // Expected is either the date read or the refusal. 17/05/1980 fails because there is no month
    // 17, and the same holds for month 13 in the other form. An empty cell is no error and stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"1975-01-02", "1975-01-02"},
        {"05/17/1980", "1980-05-17"},
        {"", ""},
        {"17/05/1980", "Baris 2: tanggal lahir '17/05/1980' bukan bulan/tanggal/tahun"},
        {"1980-13-01", "Baris 2: tanggal lahir '1980-13-01' bukan bulan/tanggal/tahun"},
    };
    for (const auto& [cell, expected] : cases) {
        // The list has an unused first place, so the name is at index 1 and the birth date at
        // index 3. The 2 is the sheet row of the first entry, which the refusals repeat as "Baris
        // 2".
        const regulatory::PepImport got =
            regulatory::PepsFromRows({QStringList{"", "RINA", "MEDAN", QString::fromLatin1(cell)}}, 2);
        // A refusal is looked at first; the row is read only when there is none.
        EXPECT_EQ(got.refusal ? *got.refusal : got.rows.at(0).tgl_lahir, QString::fromLatin1(expected)) << cell;
    }
}

// A text longer than its column refuses the file under its sheet row,
// before anything is written (the server would refuse the whole import
// without saying which row).
TEST(PepImportRows, ATextLongerThanItsColumnNamesItsRow)
{
    // Positions count from 1 and include the unused first place: the name is position 2, so the
    // loop fills row[position - 1]. Limits differ from column to column, and 300 characters exceed
    // the largest one here, 256.
    const std::pair<int, const char*> cases[] = {
        {2, "Nama lebih dari 100 karakter !"},
        {3, "Tempat Lahir lebih dari 50 karakter !"},
        {7, "Alamat lebih dari 256 karakter !"},
        {8, "Email lebih dari 128 karakter !"},
        {9, "No Anggota lebih dari 64 karakter !"},
        {12, "Fraksi lebih dari 256 karakter !"},
        {13, "Dapil lebih dari 256 karakter !"},
    };
    for (const auto& [position, refusal] : cases) {
        QStringList row(16);
        row[1] = QStringLiteral("RINA");
        row[position - 1] = QString(300, u'X');
        // A blank row goes first, so the long text is in the second entry. The refusal must say
        // row 2 + 1 = 3, which shows that blank rows are counted too.
        const regulatory::PepImport got = regulatory::PepsFromRows({QStringList(16), row}, 2);
        // If the file were accepted, value_or gives an empty text and the comparison fails with
        // the position.
        EXPECT_EQ(got.refusal.value_or(QString()), QStringLiteral("Baris 3: ") + QString::fromLatin1(refusal)) << position;
    }
}

// The export's rows by the filters, and the workbook as written.
TEST_F(PepList, TheExportListsTheTermAndStatusChosenUnderItsTitle)
{
    members();
    // The first line of the workbook takes the company name from this global variable.
    CompanyName = QStringLiteral("BPR UJI");
    // One choice of filters, with the people it must list and the ending of the title line it must
    // produce.
    struct ExportCase {
        const char* tahun1;
        const char* tahun2;
        int status;
        QStringList names;
        QString title;
    };
    // With both years given, AGUS is missing because his term has no end. With only the end year
    // given the term is not applied at all, so he is listed for status 0 and the title names the
    // status. Status 2 stands for "Konsolidasi" and takes both states.
    const ExportCase cases[] = {
        {"2014", "2024", 2, {"BUDI SANTOSO", "SITI AMINAH"}, "Periode 2014 s/d 2024"},
        {"2019", "2024", 0, {"BUDI SANTOSO"}, "Periode 2019 s/d 2024"},
        {"", "2024", 0, {"BUDI SANTOSO", "AGUS 50% SALIM"}, "Status Anggota : 0"},
        {"", "", 1, {"SITI AMINAH"}, "Status Anggota : 1"},
        {"", "", 2, {"BUDI SANTOSO", "SITI AMINAH", "AGUS 50% SALIM"}, "Wilayah Anggota : Konsolidasi"},
    };
    int n = 0;
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // A new dialog for every case, so no filter is carried over; each opens on the combined
        // status.
        Tfr_LaporanPEP f;
        EXPECT_EQ(f.cb_status()->currentText(), QStringLiteral("Konsolidasi"));
        f.tgl1Tahun()->setText(QString::fromLatin1(c.tahun1));
        f.tgl2Tahun()->setText(QString::fromLatin1(c.tahun2));
        f.cb_status()->setCurrentIndex(c.status);
        // Every case writes its own file, so none can read the workbook of the one before.
        const QString file = dir_.filePath(QStringLiteral("pep%1.xls").arg(++n));
        // The export asks its question first and then for the file name.
        answers.nextQuestion(true);
        answers.nextFileName(file);
        f.bt_exportClick();
        // The name is answered with .xls but the workbook is written as .xlsx, so the "x" is added
        // to find it.
        const auto book = zsheet::readXlsx(file + u'x');
        ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
        const zsheet::SheetCells& s = book->sheets.front();
        EXPECT_EQ(s.name, QStringLiteral("Sheet1"));
        // Layout of the sheet: company in row 0, title in row 1, field names in row 2 and the
        // people from row 3 on, counted from 0.
        EXPECT_EQ(s.cell(0, 0).toString(), QStringLiteral("BPR UJI"));
        EXPECT_EQ(s.cell(1, 0).toString(), QStringLiteral("Filter Laporan PEP - ") + c.title);
        EXPECT_EQ(s.cell(2, 0).toString(), QStringLiteral("nama"));
        QStringList names, dump;
        for (int r = 3; r < s.rowCount(); ++r)
            names << s.cell(r, 0).toString();
        // Collects the first two cells of every row for the failure text only, so that a shifted
        // layout can be seen at once.
        for (int r = 0; r < s.rowCount(); ++r)
            dump << QStringLiteral("%1:%2,%3").arg(r).arg(s.cell(r, 0).toString(), s.cell(r, 1).toString());
        EXPECT_EQ(names, c.names) << dump.join(u'|').toStdString() << answers.messageTexts().join(u'|').toStdString();
    }
    // "No" to the question writes nothing.
    Tfr_LaporanPEP f;
    // After "No" there must be no request for a file name. The 5 proposals counted below are those
    // of the five cases above, and the last one belongs to the fifth.
    answers.nextQuestion(false);
    f.bt_exportClick();
    EXPECT_TRUE(answers.fileProposals().last().contains(QStringLiteral("MYSQL COMMANDER ")));
    EXPECT_EQ(answers.fileProposals().size(), 5);
}

TEST_F(PepList, TheNewsletterPrintsItsPeriodUnderTheHeadOfficeAddress)
{
    // Items on the 1st, 4th and 7th of March, so a period can begin or end exactly on one of them.
    exec(QStringLiteral("INSERT INTO $DB.dttot_aml_newsletter (id, sumber, hari, tanggal, nama_dalam_berita) VALUES "
                        "(1, 'KOMPAS', 'Jumat', '2024-03-01', 'SATU'), (2, 'TEMPO', 'Senin', '2024-03-04', 'DUA'), "
                        "(3, 'DETIK', 'Kamis', '2024-03-07', 'TIGA')"));
    // Ties the login's office to setup row 001, from which the address and city of the printed
    // heading are expected.
    exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET sandi_cabang = '001' WHERE kode_kantor = '001'"));
    exec(QStringLiteral("REPLACE INTO $DB.setup (cabang_id, nama, alamat, kota, telp) VALUES ('001', 'BPR PUSAT', 'JL. PUSAT 1', 'SEMARANG', '024-1')"));
    // Starts with a different address, so the check at the end can tell that printing replaced it
    // with the one from the setup row.
    CompanyAddress = QStringLiteral("JL. CABANG");
    struct PeriodCase {
        QDate from, to;
        QStringList names;
    };
    // Both ends of the period belong to it: a single day finds its item, and 1 to 7 March finds
    // all three. A period that runs backwards is not refused but gives a report without items.
    const PeriodCase cases[] = {{{2024, 3, 4}, {2024, 3, 4}, {"DUA"}},
                                {{2024, 3, 1}, {2024, 3, 7}, {"SATU", "DUA", "TIGA"}},
                                {{2024, 3, 7}, {2024, 3, 1}, {}}};
    for (const PeriodCase& c : cases) {
        Tfr_Laporan_AMLNewsletter f;
        // Both dates are set below because the screen opens on the current day, which has none of
        // the items.
        EXPECT_EQ(f.tgl1->date(), QDate::currentDate());
        f.tgl1->setDate(c.from);
        f.tgl2->setDate(c.to);
        f.bt_cetak2->click();
        // The run must exist even for the empty period; without it, reading its rows would follow
        // a null result.
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        QStringList names;
        const int col = f.lastRun()->rows.columnIndex(QStringLiteral("nama_dalam_berita"));
        for (int r = 0; r < f.lastRun()->rows.rowCount(); ++r)
            names << f.lastRun()->rows.text(r, col);
        EXPECT_EQ(names, c.names);
        // The heading repeats the dates as chosen, even when the end lies before the beginning.
        EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCPeriode")),
                  QStringLiteral("Periode ") + LongDateId(c.from) + QStringLiteral(" s/d ") + LongDateId(c.to));
    }
    // Printing leaves the head office's address and city in the global variables, where later code
    // in the same session finds them.
    EXPECT_EQ(CompanyAddress, QStringLiteral("JL. PUSAT 1"));
    EXPECT_EQ(CompanyCity, QStringLiteral("SEMARANG"));
}

TEST_F(PepList, TheNewsletterTemplateTakesTheLongestValues)
{
    zsheet::DataTable t;
    // The names are matched with the template's fields, and the row below fills them in this
    // order.
    for (const char* c : {"sumber", "jenis", "tgl", "nama_dalam_berita", "jabatan_dalam_berita", "alamat_dalam_berita",
                          "dugaan_tp_berdasarkan_data_ppatk", "dugaan_tp_berdasarkan_uu8th2010", "keterangan_dalam_berita", "create_date",
                          "last_update"})
        t.addColumn(QString::fromLatin1(c));
    // Cuts whole blocks of ten capitals and a blank to the wanted length: 600 needs 600 / 11 + 1 =
    // 55 blocks, 605 characters, of which 600 are kept.
    auto words = [](int length) { return QStringLiteral("WWWWWWWWWW ").repeated(length / 11 + 1).left(length); };
    t.addRow({words(128), QStringLiteral("AML NEWSLETTER"), QStringLiteral("Minggu, 31-12-2024"), words(255), words(255), words(512), words(255),
              words(255), words(600), QStringLiteral("2024-12-31"), QStringLiteral("2024-12-31 23:59:59")});
    zrep::ReportEngine engine =
        zrep::ReportEngine::fromFile(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/LapAml_Newsletter.zrpt"));
    engine.addDataset(QStringLiteral("DBLapNewsLetter"), t);
    // This template's headings are labels set by name, not report parameters. They get a period
    // with long dates, a realistic wide text for a line of the heading.
    for (const char* m : {"MemoNamaPT", "MemoAlamatPT", "MemoCPeriode", "MemoCJudul", "MemoCKota", "MemoCNamaUser", "MemoCNamaPT", "MemoCFooter"})
        engine.reportTemplate().setLabelText(QString::fromLatin1(m), QStringLiteral("Periode Minggu, 31 Desember 2024 s/d Minggu, 31 Desember 2024"));
    // The engine throws when a value does not fit its box, so a render that ends normally is the
    // whole check.
    EXPECT_NO_THROW(engine.render());
}

TEST_F(PepList, StoredCaptionsApplyWhileLoadedAndOnlyAnAdministratorEditsThem)
{
    // Captions are stored as the text of an INI file: a section with the form's name, then hint_
    // and tag_ entries by control. The row starts with loaded = 'N', so it must be ignored at
    // first.
    exec(QStringLiteral("INSERT INTO $DB.label_form (nama_form, file_label, `user`, loaded) VALUES "
                        "('fr_LaporanPEP', '[fr_LaporanPEP]\r\nhint_tgl1=Tahun Awal\r\ntag_tgl2=1\r\n', 'admin', 'N')"));
    {
        // The block closes this dialog before the mark is changed. Captions are applied while a
        // dialog is made, so each state needs a new one.
        Tfr_LaporanPEP f;
        EXPECT_NE(f.tgl1Tahun()->toolTip(), QStringLiteral("Tahun Awal"));
    }
    exec(QStringLiteral("UPDATE $DB.label_form SET loaded = 'Y'"));
    {
        Tfr_LaporanPEP f;
        EXPECT_EQ(f.tgl1Tahun()->toolTip(), QStringLiteral("Tahun Awal"));
        // The second entry of the same text must arrive too, as the tag of the other year box.
        EXPECT_EQ(Tfr_template::tagOf(f.tgl2Tahun()), 1);
        // A user who is no administrator gets no editor.
        f.show();
        // No text answers are queued for this click, because a user without the right must not be
        // asked anything.
        QTest::mouseClick(f.tgl1Tahun(), Qt::RightButton);
        EXPECT_TRUE(answers.messageTexts().isEmpty());
    }
    // The administrator's change is stored for every workstation at once.
    exec(QStringLiteral("UPDATE $DB.`user` SET `level` = '1' WHERE `user` = 'itspv'"));
    // The login follows the change of the user's level, so the new session starts with the
    // administrator's right.
    sectest::loginAs("itspv", "001", "001");
    Tfr_LaporanPEP f;
    f.show();
    // The editor asks for two texts. The first goes to the tag and the second to the hint, so
    // their order matters.
    answers.nextText(QStringLiteral("0"));
    answers.nextText(QStringLiteral("Tahun Pertama"));
    QTest::mouseClick(f.tgl1Tahun(), Qt::RightButton);
    // The open dialog shows the new hint at once, without being made again.
    EXPECT_EQ(f.tgl1Tahun()->toolTip(), QStringLiteral("Tahun Pertama"));
    const QString stored = value(QStringLiteral("SELECT file_label FROM $DB.label_form WHERE nama_form = 'fr_LaporanPEP'"));
    EXPECT_TRUE(stored.contains(QStringLiteral("hint_tgl1=Tahun Pertama"))) << stored.toStdString();
    // The changed entry is put into the stored text and the text is not written anew from it
    // alone, so the other control's entry survives.
    EXPECT_TRUE(stored.contains(QStringLiteral("tag_tgl2=1"))) << stored.toStdString();
    // The row keeps who stored it first and its mark.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(`user`, loaded) FROM $DB.label_form")), QStringLiteral("adminY"));
    // The captions are kept in the database only; no file may be left on the workstation that
    // could later differ from it.
    EXPECT_FALSE(QFile::exists(LabelIniFile()));
}

}  // namespace
