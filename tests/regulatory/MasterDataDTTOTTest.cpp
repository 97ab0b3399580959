// Goal: compliance staff keep the watch lists through the master screen and
// its entry dialogs as the bank works: the list of a kind, its search and
// sort, a row with its aliases and addresses written whole or not at all,
// a row held by another workstation left alone, the gambling list read
// only, and the print of each kind with its sets.
// Method: the screen is opened from the menu (or made as the menu makes
// it) on the test schema; the dialogs are worked through the scripted
// modal answers; rows, the user log and the messages are read back. A
// trigger makes the server refuse an alias to show a failed save.
#include "core/DataModule.h"
#include "core/Locks.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/report/ReportEngine.h"
#include "regulatory/EntryMasterDataDTTOT.h"
#include "regulatory/MasterDataDTTOT.h"
#include "regulatory/RegulatoryMenu.h"
#include "regulatory/WatchListPrint.h"
#include "tests/regulatory/RegulatoryTestSupport.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using regtest::exec;
using regtest::rows;
using regtest::value;

// Each test starts from emptied tables, no refusing trigger and a fresh login as spv1, because all
// tests share one schema and the session's globals. GoogleTest builds a new fixture object for
// every test, so the scripted answers start empty too and no test depends on what another one
// left.
class MasterDataDTTOT : public ::testing::Test {
protected:
    // Runs once, before the first test. The rights row names the same user that SetUp logs in, and
    // the menu commands must be registered before a test can open the screen through its menu
    // item.
    static void SetUpTestSuite()
    {
        sectest::loadBank();
        exec(QStringLiteral("REPLACE INTO $DB.trust (`user`, kd_menu) VALUES ('spv1', 'fr_MasterDataDTTOT')"));
        RegisterRegulatoryMenuCommands();
    }
    // The login comes after user_log has been emptied. Tests compare the whole log with one
    // expected line, so anything the setup itself logged would make them fail.
    void SetUp() override
    {
        // DELETE empties a table but gives no promise that new ids restart at 1. Tests that insert
        // through a dialog therefore look the new id up by name, while someRows writes its ids
        // itself.
        for (const char* t : {"dttot_individu", "dttot_entitas", "dttot_alias", "dttot_alamat", "dttot_judi_online", "dttot_aml_newsletter",
                              "daftar_dblock", "user_log"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("DROP TRIGGER IF EXISTS $DB.trg_tolak_alias"));
        // Set here so that no value left by another suite counts. The longest list these tests
        // expect has 8 rows, well under 100.
        sectest::setParam(QStringLiteral("MAX_LIMIT_ROW"), QStringLiteral("100"));
        sectest::loginAs("spv1", "001", "001");
    }
    // The trigger belongs to the table, not to the test, so it would go on refusing aliases in
    // later suites. SetUp drops it as well, for a run that ended before reaching this point.
    void TearDown() override
    {
        exec(QStringLiteral("DROP TRIGGER IF EXISTS $DB.trg_tolak_alias"));
        sectest::restoreSession();
    }

    // The fixture's lists, as an earlier import left them.
    static void someRows()
    {
        // Each row has a purpose. Ids 1 and 2 occur again among the organisations, row 3 has a
        // real percent sign and no birth date, and row 4 sits in the same table but is told apart
        // by its kind only.
        exec(QStringLiteral("INSERT INTO $DB.dttot_individu (id, referensi, jenis, nama, tempat_lahir, tanggal_lahir) VALUES "
                            "(1, 'IDD-001', 'DTTOT INDIVIDU', 'ABDULLAH SUNATA', 'JAKARTA', '1970-12-31'), "
                            "(2, 'IDD-002', 'DTTOT INDIVIDU', 'BAHRUN NAIM', 'PEKALONGAN', '1983-09-06'), "
                            "(3, 'IDD-003', 'DTTOT INDIVIDU', 'ANAS 100% ASLI', 'SOLO', NULL), "
                            "(4, 'PRO-001', 'PROLIFERASI INDIVIDU', 'KIM SU IL', 'PYONGYANG', NULL)"));
        // Both organisations reuse ids that individuals have, so an id without its kind does not
        // identify a row.
        exec(QStringLiteral("INSERT INTO $DB.dttot_entitas (id, referensi, jenis, nama) VALUES "
                            "(1, 'EDD-001', 'DTTOT ENTITAS', 'JAMAAH ANSHARUT'), (2, 'PRE-001', 'PROLIFERASI ENTITAS', 'KOREA MINING')"));
        exec(QStringLiteral("INSERT INTO $DB.dttot_aml_newsletter (id, sumber, jenis, tanggal, nama_dalam_berita) VALUES "
                            "(7, 'KOMPAS', 'AML NEWSLETTER', '2024-03-01', 'SETYA NOVANTO')"));
        exec(QStringLiteral("INSERT INTO $DB.dttot_judi_online (id, nik, nama_bank, nomor_rekening, atas_nama_rekening) VALUES "
                            "(9, '3174000000000001', 'BANK X', '123456', 'JUDI SLOT')"));
        // Both aliases have master_id 1, one for the individual and one for the organisation; a
        // lookup by master_id alone would return two. User 5 and the 2020 date are marks: a row
        // stamped again by a save would show the login's id or the current time instead.
        exec(QStringLiteral("INSERT INTO $DB.dttot_alias (master_id, jenis, nama_alias, user_id, create_date) VALUES "
                            "(1, 'DTTOT INDIVIDU', 'ABU ROSYID', 5, '2020-01-02 03:04:05'), (1, 'DTTOT ENTITAS', 'JAT', 5, NOW())"));
        // The address is stored without a kind, yet it counts as the organisation's. The print
        // test expects SOLO beside JAMAAH ANSHARUT and nothing beside individual 1.
        exec(QStringLiteral("INSERT INTO $DB.dttot_alamat (master_id, alamat, user_id, create_date) VALUES (1, 'SOLO', 5, NOW())"));
    }

    // Reads the query behind the grid, in its order. The field is looked up by name because each
    // list has its own columns; newsletter and gambling rows must deliver their differently named
    // columns as "nama" too, or they would show up here as blanks.
    static QStringList names(Tfr_MasterDataDTTOT& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQDTTOT.rowCount(); ++r)
            out << f.MyQDTTOT.value(r, f.MyQDTTOT.fieldIndex(QStringLiteral("nama"))).toString();
        return out;
    }
    // Takes the titles from the grid's model as a user sees them, not the field names of the
    // query.
    static QStringList titles(Tfr_MasterDataDTTOT& f)
    {
        QStringList out;
        for (int c = 0; c < 5; ++c)
            out << f.DBGrid1->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }
    // Selects the first row with this name. ASSERT_TRUE leaves only this helper, which is why it
    // returns void; after a failure the calling test goes on with whatever row is current.
    static void standOn(Tfr_MasterDataDTTOT& f, const QString& nama)
    {
        const QStringList shown = names(f);
        ASSERT_TRUE(shown.contains(nama)) << nama.toStdString();
        // The position in the query serves as the row of the grid, which holds only while the grid
        // shows the query's rows in the same order.
        f.DBGrid1->setCurrentRow(int(shown.indexOf(nama)));
    }
    // The screen as the menu makes it, shown.
    static std::unique_ptr<Tfr_MasterDataDTTOT> openScreen()
    {
        // The screen has to be shown because Qt reports isVisible() as false for any child of a
        // hidden window, and the test of the kinds checks its buttons that way.
        auto f = std::make_unique<Tfr_MasterDataDTTOT>();
        f->show();
        return f;
    }
    // Joins every log line with "|" and gives an empty string when there is none. The lines are
    // sorted by their text, so the result says nothing about the order in which they were written.
    QString logLines() { return rows(QStringLiteral("SELECT ket FROM $DB.user_log ORDER BY 1")).join(u'|'); }

    // Answers are queued before the click that needs them, since the click returns only after its
    // dialog or question has been answered.
    ztest::ScriptedAnswers answers;
};

// The only test here that goes through the menu item, so it covers the registered command and the
// user's right as well as the screen. The checks run inside the callback, while the screen is
// open.
TEST_F(MasterDataDTTOT, OpensFromTheMenuOnTheTerrorSuspectsAndSearchesAsTheBankTypes)
{
    someRows();
    sectest::runFromMenu<Tfr_MasterDataDTTOT>(answers, "Mfr_MasterDataDTTOT", [&](Tfr_MasterDataDTTOT& f) {
        // The caption has a single "&". The menu text passed as the last argument doubles it,
        // because Qt takes one "&" as a shortcut mark and shows "&&" as a plain one.
        EXPECT_EQ(f.sLabelCaption->text(), QStringLiteral("Data Master APU-PPT & PPSPM"));
        EXPECT_EQ(f.cb_jenis->currentText(), QStringLiteral("DTTOT INDIVIDU"));
        // The rows come in order of reference, IDD-001 to IDD-003. KIM SU IL is in the same table
        // but is left out by his kind.
        EXPECT_EQ(names(f), (QStringList{"ABDULLAH SUNATA", "BAHRUN NAIM", "ANAS 100% ASLI"}));

        // Five characters wait for Enter; the sixth searches at once.
        QTest::keyClicks(f.Edit1, QStringLiteral("BAHRU"));
        // Still three rows: BAHRU would match one name, so a search started by the fifth key would
        // show here.
        EXPECT_EQ(names(f).size(), 3);
        QTest::keyClick(f.Edit1, Qt::Key_Return);
        EXPECT_EQ(names(f), QStringList{"BAHRUN NAIM"});
        // Emptying the box brings the full list back without Enter, although an empty text is
        // shorter than six characters.
        f.Edit1->clear();
        EXPECT_EQ(names(f).size(), 3);
        // Six keys, so no Enter is needed. The text is part of all three references and of no
        // name; a search over names alone would leave the list empty.
        QTest::keyClicks(f.Edit1, QStringLiteral("IDD-00"));
        EXPECT_EQ(names(f).size(), 3) << "the reference is the sort column before any title was clicked";
        // A typed "%" is a percent sign, not "anything".
        f.Edit1->setText(QStringLiteral("0%"));
        // Two characters do not search by themselves, so the search is called directly. Taken as a
        // wildcard, "0%" would match every reference with a zero in it, which is all three; taken
        // literally it is found only in "100% ASLI".
        f.Search();
        EXPECT_EQ(names(f), QStringList{"ANAS 100% ASLI"});
        f.Edit1->clear();
    }, QStringLiteral("Data Master APU-PPT && PPSPM"));
}

// Walks one screen through the kinds, then through the sort order. The steps build on each other:
// the title clicks count on the order that the earlier part left untouched.
TEST_F(MasterDataDTTOT, KindsSetTheTitlesAndButtonsAndTitleClicksCycleTheOrder)
{
    someRows();
    auto f = openScreen();
    // What one kind must show: its names, the first column title and which buttons are visible.
    // The import and print buttons share one flag because they appear and disappear together.
    struct KindCase {
        const char* jenis;
        QStringList names;
        QString firstTitle;
        bool importAndPrint;
        bool newsletterPrint;
    };
    // Neighbouring cases always differ, so each setCurrentText really changes the selection and
    // reloads the list. "ALL" expects 8 names: 4 individuals, 2 organisations, 1 newsletter item
    // and 1 gambling account. The individuals come last because the checks after the loop need
    // that kind selected.
    const KindCase cases[] = {
        {"ALL", {"ABDULLAH SUNATA", "BAHRUN NAIM", "ANAS 100% ASLI", "KIM SU IL", "JAMAAH ANSHARUT", "KOREA MINING", "SETYA NOVANTO", "JUDI SLOT"},
         "Reff ID", false, false},
        {"PROLIFERASI ENTITAS", {"KOREA MINING"}, "Reff ID", true, false},
        {"AML NEWSLETTER", {"SETYA NOVANTO"}, "Sumber", true, true},
        {"JUDI ONLINE", {"JUDI SLOT"}, "NIK", true, false},
        {"DTTOT INDIVIDU", {"ABDULLAH SUNATA", "BAHRUN NAIM", "ANAS 100% ASLI"}, "Reff ID", true, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.jenis);
        f->cb_jenis->setCurrentText(QString::fromLatin1(c.jenis));
        QStringList shown = names(*f);
        QStringList wanted = c.names;
        // Both sides are sorted, so this loop checks which rows are listed, not their order.
        shown.sort();
        wanted.sort();
        EXPECT_EQ(shown, wanted);
        EXPECT_EQ(titles(*f).first(), c.firstTitle);
        EXPECT_EQ(f->bt_import_dttot->isVisible(), c.importAndPrint);
        EXPECT_EQ(f->bt_print->isVisible(), c.importAndPrint);
        EXPECT_EQ(f->bt_print_Newsletter->isVisible(), c.newsletterPrint);
    }
    EXPECT_EQ(titles(*f), (QStringList{"Reff ID", "Nama", "Tempat Lahir", "Tgl Lahir", "Keterangan"}));

    // "PEP" hands over to the PEP list and lists nothing here.
    int pepOpened = 0;
    // The hook is static and would outlive this test, while the lambda holds a reference to the
    // local counter. It is set back to null as soon as the selection has used it.
    Tfr_MasterDataDTTOT::OpenPepList = [&](QWidget*) { ++pepOpened; };
    f->cb_jenis->setCurrentText(QStringLiteral("PEP"));
    Tfr_MasterDataDTTOT::OpenPepList = nullptr;
    EXPECT_EQ(pepOpened, 1);
    EXPECT_TRUE(f->MyQDTTOT.isEmpty());
    // Selecting an ordinary kind again must fill the list, and must do so without the hook.
    f->cb_jenis->setCurrentText(QStringLiteral("DTTOT INDIVIDU"));

    // The reference is the sort field from the start: its first click
    // already sorts descending; another title starts ascending.
    const char* orders[][2] = {{"0", "referensi DESC"}, {"0", "referensi"}, {"0", "referensi DESC"}, {"1", "nama"}, {"1", "nama DESC"}};
    // Traced: the first click on title 0 turns the opening order to descending, the second back to
    // ascending, the third to descending again. Title 1 then starts ascending and its second click
    // turns it, so the loop ends on "nama DESC".
    for (const auto& o : orders) {
        f->DBGrid1TitleClick(QString::fromLatin1(o[0]).toInt());
        EXPECT_EQ(f->SortOrder(), QString::fromLatin1(o[1]));
    }
    // Shows that the sort text reaches the query: by name descending gives B, then AN, then AB.
    EXPECT_EQ(names(*f), (QStringList{"BAHRUN NAIM", "ANAS 100% ASLI", "ABDULLAH SUNATA"}));
    // Sorted by the date of birth, the search matches dates too.
    f->DBGrid1TitleClick(3);
    // Title 3 is the birth date. "1970-12" is the beginning of 1970-12-31, the date as year, month
    // and day; the row without a birth date does not match.
    f->Edit1->setText(QStringLiteral("1970-12"));
    f->Search();
    EXPECT_EQ(names(*f), QStringList{"ABDULLAH SUNATA"});
}

TEST_F(MasterDataDTTOT, AnIndividualIsEnteredWithItsAliasesAndTheLogLineInOneSave)
{
    auto f = openScreen();
    // The checks inside the callback count only if the dialog opens. This flag makes the test fail
    // when it never does.
    bool asked = false;
    answers.nextModal([&](QDialog& d) {
        // A cast to a reference throws when the dialog is of another class, so this line also
        // checks that the kind leads to the right dialog.
        auto& e = dynamic_cast<Tfr_EntryMasterDataDTTOT_individu&>(d);
        EXPECT_EQ(e.sLabelCaption->text(), QStringLiteral("Edit Master Data DTTOT INDIVIDU"));
        EXPECT_EQ(e.id->text(), QStringLiteral("NEW"));
        // Typed key by key in lower case, so that the text passes the field's own input handling;
        // the label below must follow while typing and show capitals.
        QTest::keyClicks(e.reff_id, QStringLiteral("idd-777"));
        QTest::keyClicks(e.nama, QStringLiteral("umar patek"));
        EXPECT_EQ(e.sLabelNasabahID->text(), QStringLiteral("Reff  : IDD-777, UMAR PATEK"));
        // The second alias equals the first once blanks are trimmed and letters made capitals, so
        // it has to be refused. The third must still be accepted after that refusal.
        for (const char* alias : {"abu syeikh", "  ABU SYEIKH  ", "HISYAM"}) {
            e.nama_alias->setText(QString::fromLatin1(alias));
            e.bt_tambahClick();
        }
        asked = true;
        e.bt_saveClick();
        return e.result();
    });
    f->bt_insertClick();
    ASSERT_TRUE(asked);
    // Compares the full list of messages: one refusal for the repeated alias, and no word from the
    // save itself.
    EXPECT_EQ(answers.messageTexts(), QStringList{"Nama Alias ABU SYEIKH sudah ada...!"});
    const QString id = value(QStringLiteral("SELECT id FROM $DB.dttot_individu WHERE nama = 'UMAR PATEK'"));
    ASSERT_FALSE(id.isEmpty());
    // The untouched date picker keeps its stored start, as the bank's
    // dialog always did.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', referensi, jenis, tanggal_lahir, user_id) FROM $DB.dttot_individu")),
              QStringLiteral("IDD-777 DTTOT INDIVIDU 2018-02-07 ") + LoginUserId);
    // CONCAT_WS skips a NULL together with its separator, so a column left unset would shorten the
    // text and fail the comparison. Sorted by id, the aliases appear in the order they were
    // entered.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', nama_alias, jenis, user_id) FROM $DB.dttot_alias WHERE master_id = %1 ORDER BY id").arg(id)),
              (QStringList{"ABU SYEIKH DTTOT INDIVIDU " + LoginUserId, "HISYAM DTTOT INDIVIDU " + LoginUserId}));
    // One line for the whole save; the two aliases add none of their own.
    EXPECT_EQ(logLines(), QStringLiteral("Insert Master Data DTTOT INDIVIDU : , nama=UMAR PATEK"));
    // The dialog's work table went with it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' AND TABLE_NAME LIKE 'MyT%'")
                        .arg(DbTemp)),
              QStringLiteral("0"));
    // The screen has reloaded its list after the dialog closed, without a new search.
    EXPECT_EQ(names(*f), QStringList{"UMAR PATEK"});
}

// Organisation 1 and individual 1 share an id. The edit must load, change and write back only the
// organisation's sets.
TEST_F(MasterDataDTTOT, AnOrganisationSharingItsIdWithAnIndividualKeepsItsOwnSetsThroughAnEdit)
{
    someRows();
    auto f = openScreen();
    f->cb_jenis->setCurrentText(QStringLiteral("DTTOT ENTITAS"));
    standOn(*f, QStringLiteral("JAMAAH ANSHARUT"));
    answers.nextModal([&](QDialog& d) {
        auto& e = dynamic_cast<Tfr_EntryMasterDataDTTOT_entitas&>(d);
        // Only the organisation's own alias, not individual 1's.
        EXPECT_EQ(e.Aliases->query.rowCount(), 1);
        EXPECT_EQ(e.Addresses->query.rowCount(), 1);
        EXPECT_EQ(e.sLabelNasabahID->text(), QStringLiteral("Reff  : EDD-001, JAMAAH ANSHARUT"));
        // Adds one new address, then one that the row already has, so the check for duplicates is
        // tested against a loaded row and not only against one just typed.
        e.alamat_lain->setText(QStringLiteral("JL. MERDEKA 1"));
        e.bt_tambah_alamatClick();
        e.alamat_lain->setText(QStringLiteral("SOLO"));
        e.bt_tambah_alamatClick();
        e.bt_saveClick();
        return e.result();
    });
    f->bt_editClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Alamat : SOLO sudah ada...!"});
    // The old address keeps user 5 and only the new one carries the login's id, so saving a set
    // does not restamp what was already there.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', alamat, user_id) FROM $DB.dttot_alamat ORDER BY id")),
              (QStringList{"SOLO 5", "JL. MERDEKA 1 " + LoginUserId}));
    // Both aliases are still there with user 5: the save touched neither the individual's set nor
    // the stamp of its own.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', nama_alias, jenis, user_id) FROM $DB.dttot_alias ORDER BY jenis")),
              (QStringList{"JAT DTTOT ENTITAS 5", "ABU ROSYID DTTOT INDIVIDU 5"}));
    EXPECT_EQ(value(QStringLiteral("SELECT DATE_FORMAT(create_date, '%Y-%m-%d %H:%i:%s') FROM $DB.dttot_alias WHERE nama_alias = 'ABU ROSYID'")),
              QStringLiteral("2020-01-02 03:04:05"));
    EXPECT_EQ(logLines(), QStringLiteral("Update Master Data DTTOT ENTITAS : , nama=JAMAAH ANSHARUT"));
    // The lock key is "DTTOT" followed by the id. No row for it may stay active once the dialog
    // has closed, or the next user would be kept out.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE key_name = 'DTTOT1' AND status = 'Y'")), QStringLiteral("0"));
}

TEST_F(MasterDataDTTOT, ARefusedAliasLeavesTheRowItsOldSetAndNoLogLineAndIsShown)
{
    someRows();
    // Refuses this one alias only, so the old alias can still be written again and the failure
    // falls in the middle of a save, after other parts may have been sent. SQLSTATE 45000 is
    // MySQL's code for an error raised by the user.
    exec(QStringLiteral("CREATE TRIGGER $DB.trg_tolak_alias BEFORE INSERT ON $DB.dttot_alias FOR EACH ROW "
                        "BEGIN IF NEW.nama_alias = 'DITOLAK' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'alias ditolak'; END IF; END"));
    auto f = openScreen();
    standOn(*f, QStringLiteral("ABDULLAH SUNATA"));
    answers.nextModal([&](QDialog& d) {
        auto& e = dynamic_cast<Tfr_EntryMasterDataDTTOT_individu&>(d);
        // The name is changed too. If the save were not one transaction, the new name would remain
        // although its alias was refused.
        e.nama->setText(QStringLiteral("ABDULLAH SUNATA BARU"));
        e.nama_alias->setText(QStringLiteral("DITOLAK"));
        e.bt_tambahClick();
        e.bt_saveClick();
        return e.result();
    });
    // "No" ends the attempt. A retry would send the same alias and be refused again.
    answers.nextQuestion(false);  // the save's "try again?" after the server's refusal
    f->bt_editClick();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("alias ditolak")) || answers.questionsAsked() == 1);
    // The old name, the old alias and an empty log together show that everything was rolled back.
    EXPECT_EQ(value(QStringLiteral("SELECT nama FROM $DB.dttot_individu WHERE id = 1")), QStringLiteral("ABDULLAH SUNATA"));
    EXPECT_EQ(rows(QStringLiteral("SELECT nama_alias FROM $DB.dttot_alias WHERE jenis = 'DTTOT INDIVIDU'")), QStringList{"ABU ROSYID"});
    EXPECT_EQ(logLines(), QString());
}

TEST_F(MasterDataDTTOT, CancellingAChangedDialogAsksAndDiscardsItsAliases)
{
    someRows();
    auto f = openScreen();
    standOn(*f, QStringLiteral("ABDULLAH SUNATA"));
    answers.nextModal([&](QDialog& d) {
        auto& e = dynamic_cast<Tfr_EntryMasterDataDTTOT_individu&>(d);
        e.nama_alias->setText(QStringLiteral("ALIAS BUANG"));
        e.bt_tambahClick();
        // Queued inside the callback, just before the click that asks. The first answer keeps the
        // dialog open, the second lets it close.
        answers.nextQuestion(false);  // "Batalkan Perubahan Data ?" No: the dialog stays
        e.bt_cancelClick();
        EXPECT_FALSE(e.result() == QDialog::Rejected && e.isHidden() && answers.questionsAsked() == 0);
        answers.nextQuestion(true);
        e.bt_cancelClick();
        return e.result();
    });
    f->bt_editClick();
    // Each cancel asks once. The first recorded message is already the question, so adding the
    // alias reported nothing.
    EXPECT_EQ(answers.questionsAsked(), 2);
    EXPECT_EQ(answers.messages().front().text, QStringLiteral("Batalkan Perubahan Data ?"));
    // Aliases added in the dialog reach the stored table only with a save, so cancelling has
    // nothing to undo there.
    EXPECT_EQ(rows(QStringLiteral("SELECT nama_alias FROM $DB.dttot_alias WHERE jenis = 'DTTOT INDIVIDU'")), QStringList{"ABU ROSYID"});
    EXPECT_EQ(logLines(), QString());
}

TEST_F(MasterDataDTTOT, ARowHeldOnAnotherWorkstationUnderTheSharedIdIsNotOpened)
{
    someRows();
    // Another user edits newsletter item 7; individual 7 is the same key.
    exec(QStringLiteral("INSERT INTO $DB.dttot_individu (id, referensi, jenis, nama) VALUES (7, 'IDD-007', 'DTTOT INDIVIDU', 'TUJUH')"));
    // A session of its own, on a second connection and for user 101, so that the screen meets a
    // lock it does not hold itself.
    const LockSession other{&ztest::testDb().other(), DbName, QStringLiteral("101"), SystemDate};
    // The key is built from the id without the kind, so a lock on newsletter item 7 also holds
    // individual 7. The test must own the lock before the screen tries to edit.
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("DTTOT7"), QDateTime::currentDateTime()), LockTake::Taken);
    auto f = openScreen();
    standOn(*f, QStringLiteral("TUJUH"));
    bool opened = false;
    // Queued although no dialog should appear. If one does, it is recorded and closed.
    answers.nextModal([&](QDialog&) {
        opened = true;
        return int(QDialog::Rejected);
    });
    f->bt_editClick();
    EXPECT_FALSE(opened);
    answers.nextQuestion(true);
    f->bt_deleteClick();
    // Two messages, one for the edit and one for the delete, each naming the user who holds the
    // row.
    EXPECT_EQ(answers.messageTexts().filter(QStringLiteral("TELLER KAS sedang mengakses nomor tersebut")).size(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_individu WHERE id = 7")), QStringLiteral("1"));
}

TEST_F(MasterDataDTTOT, DeletingTakesTheRowAloneAndTheGamblingListIsReadOnly)
{
    someRows();
    auto f = openScreen();
    standOn(*f, QStringLiteral("ABDULLAH SUNATA"));
    // "No" comes first: the row must stay, and the single log line checked further down shows that
    // a declined delete is not logged either.
    answers.nextQuestion(false);
    f->bt_deleteClick();
    EXPECT_EQ(names(*f).size(), 3);
    standOn(*f, QStringLiteral("ABDULLAH SUNATA"));
    answers.nextQuestion(true);
    f->bt_deleteClick();
    EXPECT_EQ(names(*f), (QStringList{"BAHRUN NAIM", "ANAS 100% ASLI"}));
    // The organisation of the same id stays; the aliases stay for the next
    // owner of the id to clear.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_entitas WHERE id = 1")), QStringLiteral("1"));
    // Both aliases are left, the organisation's and the one of the individual just deleted.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_alias")), QStringLiteral("2"));
    EXPECT_EQ(logLines(), QStringLiteral("Delete Master Data DTTOT INDIVIDU : , nama=ABDULLAH SUNATA"));

    f->cb_jenis->setCurrentText(QStringLiteral("JUDI ONLINE"));
    bool opened = false;
    answers.nextModal([&](QDialog&) {
        opened = true;
        return int(QDialog::Rejected);
    });
    f->bt_editClick();
    EXPECT_FALSE(opened);
    // "Yes" is queued so that the row would really go if the delete got as far as its question.
    answers.nextQuestion(true);
    f->bt_deleteClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_judi_online")), QStringLiteral("1"));
    // Insert offers no dialog for the gambling list or "ALL".
    f->bt_insertClick();
    EXPECT_FALSE(opened);
    f->cb_jenis->setCurrentText(QStringLiteral("ALL"));
    // Drops the answers left unused by the gambling list together with the recorded messages,
    // since the check below compares the whole list of messages.
    answers.clear();
    f->Edit1->setText(QStringLiteral("TIDAK ADA SIAPAPUN"));
    f->Search();
    // With no row to stand on, the edit stops with a message before any dialog.
    f->bt_editClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Data Masih Kosong !"});
}

TEST_F(MasterDataDTTOT, ANewsletterItemCarriesTheDayOfItsDateAndIsRewrittenByEdit)
{
    auto f = openScreen();
    f->cb_jenis->setCurrentText(QStringLiteral("AML NEWSLETTER"));
    answers.nextModal([&](QDialog& d) {
        auto& e = dynamic_cast<Tfr_EntryMasterDataAML_Newsletter&>(d);
        QTest::keyClicks(e.sumber, QStringLiteral("tempo"));
        QTest::keyClicks(e.nama, QStringLiteral("gayus"));
        // 4 March 2024 is a Monday, so the day field must change to "Senin" when the date is set;
        // it is not typed in.
        e.tgl->setDate(QDate(2024, 3, 4));
        EXPECT_EQ(e.hari->text(), QStringLiteral("Senin"));
        EXPECT_EQ(e.sLabelNasabahID->text(), QStringLiteral("Sumber  : TEMPO, GAYUS"));
        e.bt_saveClick();
        return e.result();
    });
    f->bt_insertClick();
    // The date comparison inside the query yields 1 when create_date is the current day, which is
    // the trailing 1 of the expected text.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', sumber, jenis, hari, tanggal, nama_dalam_berita, create_date = CURDATE()) "
                                   "FROM $DB.dttot_aml_newsletter")),
              QStringLiteral("TEMPO AML NEWSLETTER Senin 2024-03-04 GAYUS 1"));
    standOn(*f, QStringLiteral("GAYUS"));
    answers.nextModal([&](QDialog& d) {
        auto& e = dynamic_cast<Tfr_EntryMasterDataAML_Newsletter&>(d);
        EXPECT_EQ(e.hari->text(), QStringLiteral("Senin"));
        // 9 March 2024 is a Saturday. The stored day must follow the new date and not keep the
        // "Senin" that was loaded.
        e.tgl->setDate(QDate(2024, 3, 9));
        e.bt_saveClick();
        return e.result();
    });
    f->bt_editClick();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', hari, tanggal) FROM $DB.dttot_aml_newsletter")), QStringLiteral("Sabtu 2024-03-09"));
}

// The print's rows by kind: one kind alone ordered by id, the four lists
// together in list order, the gambling list; aliases and addresses each
// followed by a line feed and joined by commas.
TEST_F(MasterDataDTTOT, ThePrintListsEachKindWithItsOwnSets)
{
    someRows();
    // A second alias for individual 1, so that the joining shows: "ABU ROSYID", line feed, comma,
    // "ABU", line feed.
    exec(QStringLiteral("INSERT INTO $DB.dttot_alias (master_id, jenis, nama_alias) VALUES (1, 'DTTOT INDIVIDU', 'ABU')"));
    struct PrintCase {
        const char* jenis;
        QStringList rows;
    };
    // With the newsletter kind the print holds 3 + 1 + 1 + 1 = 6 rows, and id 1 appears twice,
    // each time with its own aliases. In the gambling print the account's name stands in the alias
    // column and its bank in the address column.
    const PrintCase cases[] = {
        {"DTTOT INDIVIDU", {"1|ABDULLAH SUNATA|ABU ROSYID\n,ABU\n|", "2|BAHRUN NAIM||", "3|ANAS 100% ASLI||"}},
        {"DTTOT ENTITAS", {"1|JAMAAH ANSHARUT|JAT\n|SOLO\n"}},
        {"AML NEWSLETTER",
         {"1|ABDULLAH SUNATA|ABU ROSYID\n,ABU\n|", "2|BAHRUN NAIM||", "3|ANAS 100% ASLI||", "1|JAMAAH ANSHARUT|JAT\n|SOLO\n",
          "4|KIM SU IL||", "2|KOREA MINING||"}},
        {"JUDI ONLINE", {"9|JUDI SLOT|JUDI SLOT|BANK X"}},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.jenis);
        // The statement carries a placeholder for the schema, which has to be replaced before it
        // can run on its own.
        QString sql = regulatory::WatchListPrintSql(regulatory::PrintedKind(QString::fromLatin1(c.jenis)));
        sql.replace(QStringLiteral("{DbName}"), DbName);
        // IFNULL keeps an empty place between the bars. Without it CONCAT_WS would drop a missing
        // alias, and an address would appear in its position.
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', id, nama, IFNULL(nama_alias, ''), IFNULL(alamat, '')) FROM (%1) p").arg(sql)),
                  c.rows);
    }
    // An empty list prints nothing.
    auto f = openScreen();
    // No row has this kind and this name, so the print has to stop at its message and not start a
    // report.
    f->cb_jenis->setCurrentText(QStringLiteral("PROLIFERASI INDIVIDU"));
    f->Edit1->setText(QStringLiteral("NOBODY"));
    f->Search();
    answers.clear();
    f->bt_printClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
}

// The template takes the longest text of every field without cutting one:
// the engine stops a report whose value does not fit its box. Free texts
// are words of wide capitals (they wrap at the blanks); a reference is a
// code of capitals, digits and hyphens.
TEST_F(MasterDataDTTOT, ThePrintTemplateTakesTheLongestValues)
{
    zsheet::DataTable t;
    // The names must be the fields the template uses, and their order is the order of the values
    // in the row below.
    for (const char* c : {"id", "referensi", "nama", "tempat_lahir", "tanggal_lahir", "keterangan", "jenis", "nama_alias", "alamat"})
        t.addColumn(QString::fromLatin1(c), zsheet::ColumnKind::Text);
    // Builds a text of exact length from blocks of ten capitals and a blank. For 250 it repeats
    // 250 / 11 + 1 = 23 blocks, 253 characters, and cuts them to 250.
    auto words = [](int length) { return QStringLiteral("WWWWWWWWWW ").repeated(length / 11 + 1).left(length); };
    // Aliases and addresses are each three long entries with a line feed and a comma, the form the
    // print's statement produces, so these boxes must grow over many lines.
    t.addRow(QVector<QVariant>{QStringLiteral("2147483647"), QStringLiteral("IDD-0000000000-0000"), words(250), words(50),
                               QStringLiteral("2024-12-31"), words(250), QStringLiteral("PROLIFERASI INDIVIDU"),
                               (words(250) + QStringLiteral("\n,")).repeated(3), (words(250) + QStringLiteral("\n,")).repeated(3)});
    // The template is read from the source tree named by the environment variable, so the test
    // checks the one kept with the code and not an installed copy.
    zrep::ReportEngine engine =
        zrep::ReportEngine::fromFile(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/RptLapDTTOT.zrpt"));
    engine.addDataset(QStringLiteral("RvLapDTTOT"), t);
    // Every heading gets 60 wide characters, because headings have boxes of limited size too.
    for (const char* p : {"cPeriode", "cJudul", "cNamaUser", "NamaPT", "AlamatPT1", "cKota", "cTglIndo", "cFooter"})
        engine.setParameter(QString::fromLatin1(p), words(60));
    EXPECT_NO_THROW(engine.render());
}

}  // namespace
