// Goal: the institution setup edits the login office's identity row (one
// row, whatever "Kode" says), refuses blanks, refreshes the identity that
// report headers print at once, and keeps a refused save open without
// touching the session; the release notes are read and written under the
// program's own name. Method: the screens as their menu commands open them
// on the test bank, a trigger standing for a server that refuses.
#include "app/ChangeHistory.h"
#include "app/SetupCompany.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture object, logged in at office 010 with no setup row for it. A row a
// test saves stays in the bank until the next SetUp deletes it, so no test may count on one from
// an earlier test.
class SetupCompany : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        sectest::loginAs("teller1", "010", "010");
        db->exec(QStringLiteral("DELETE FROM %1.setup WHERE cabang_id='010'").arg(DbName));
    }
    void TearDown() override
    {
        // This runs after every test, but only one creates the trigger, hence IF EXISTS. Left in
        // place, it would refuse the inserts of later tests.
        db->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.zt_refuse_setup").arg(DbName));
        sectest::restoreSession();
    }
    // "ABC" differs from the login office on purpose, to show which of the two becomes the key.
    // The apostrophe in the address would end an SQL literal that was built without escaping. The
    // fax stays untouched, so the first save has a phone number only.
    void fill(Tfr_SetupCompany& f)
    {
        f.kd_cabang->setText(QStringLiteral("ABC"));
        f.nm_pt->setText(QStringLiteral("BPR ZENTARA CABANG SEPULUH"));
        f.alamat_pt->setPlainText(QStringLiteral("JL. O'NEIL 10"));
        f.kota_pt->setText(QStringLiteral("CIMAHI"));
        f.kd_pos_pt->setText(QStringLiteral("40511"));
        f.telp_pt->setText(QStringLiteral("022-66"));
        f.email_pt->setText(QStringLiteral("cabang10@bpr.co.id"));
    }
    // The column name is pasted into the statement as it stands, so pass a plain identifier.
    QString row(const char* column)
    {
        return db->value(QStringLiteral("SELECT %1 FROM %2.setup WHERE cabang_id='010'").arg(QString::fromLatin1(column), DbName));
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

}  // namespace

TEST_F(SetupCompany, AnOfficeWithoutARowIsCreatedUnderTheLoginOffice)
{
    Tfr_SetupCompany f;
    EXPECT_TRUE(f.kd_cabang->text().isEmpty());
    EXPECT_TRUE(f.kd_cabang->isEnabled());
    EXPECT_EQ(f.kd_pos_pt->text(), QStringLiteral("0"));
    f.bt_ok->click();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Isian masih ada yang kosong !"});
    fill(f);
    f.bt_ok->click();
    // Tag tells the outcome: 0 on a newly opened form, 1 once something was typed, 2 after a save
    // that went through.
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(row("nama"), QStringLiteral("BPR ZENTARA CABANG SEPULUH"));
    EXPECT_EQ(row("alamat"), QStringLiteral("JL. O'NEIL 10"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.setup WHERE cabang_id='ABC'").arg(DbName)), QStringLiteral("0"));
    // The session prints the new identity at once, phone without fax.
    EXPECT_EQ(CompanyName, QStringLiteral("BPR ZENTARA CABANG SEPULUH"));
    EXPECT_EQ(CompanyCity, QStringLiteral("CIMAHI"));
    EXPECT_EQ(CompanyPhoneFax, QStringLiteral("Telp. 022-66"));
    EXPECT_EQ(StandardReportParameters().value(QStringLiteral("NamaPT")).toString(), CompanyName);

    // Opened again: the row, "Kode" fixed; saved again: still one row.
    Tfr_SetupCompany g;
    EXPECT_EQ(g.kd_cabang->text(), QStringLiteral("010"));
    EXPECT_FALSE(g.kd_cabang->isEnabled());
    EXPECT_EQ(g.email_pt->text(), QStringLiteral("cabang10@bpr.co.id"));
    EXPECT_EQ(g.Tag(), 0);
    g.fax_pt->setText(QStringLiteral("022-67"));
    // The save is accepted with the phone empty, so a blank phone is not refused. The expected
    // text below keeps the separator that comes with the fax.
    g.telp_pt->clear();
    g.bt_ok->click();
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.setup WHERE cabang_id='010'").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(CompanyPhoneFax, QStringLiteral(", Fax. 022-67"));
}

TEST_F(SetupCompany, TypingKeepsCapitalsAndOneLineAndClosingAsks)
{
    Tfr_SetupCompany f;
    f.show();
    QTest::keyClicks(f.nm_pt, QStringLiteral("bpr kecil"));
    EXPECT_EQ(f.nm_pt->text(), QStringLiteral("BPR KECIL"));
    // This text arrives without key presses and is still converted, the line break becoming a
    // space.
    f.alamat_pt->setPlainText(QStringLiteral("jl. satu\ngang dua"));
    EXPECT_EQ(f.alamat_pt->toPlainText(), QStringLiteral("JL. SATU GANG DUA"));
    // The e-mail goes the other way, to small letters.
    QTest::keyClicks(f.email_pt, QStringLiteral("Info@BPR.co.id"));
    EXPECT_EQ(f.email_pt->text(), QStringLiteral("info@bpr.co.id"));
    EXPECT_EQ(f.Tag(), 1);
    // No answer is queued for this question, and the form stays open.
    f.bt_cancel->click();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Batalkan perubahan data ?"});
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SetupCompany, ARefusedSaveStaysOpenAndLeavesTheSessionAlone)
{
    // A marker value: any refresh of the identity during the failed save would overwrite it.
    CompanyName = QStringLiteral("NAMA LAMA");
    // SetUp deleted the office's row, so the save has to insert. With a row present, an update
    // would not fire this trigger.
    db->exec(QStringLiteral("CREATE TRIGGER %1.zt_refuse_setup BEFORE INSERT ON %1.setup FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'setup terkunci'").arg(DbName));
    Tfr_SetupCompany f;
    f.show();
    fill(f);
    f.bt_ok->click();  // the retry question answered No
    EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Proses Simpan Gagal...!")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.Tag(), 2);
    EXPECT_EQ(CompanyName, QStringLiteral("NAMA LAMA"));
}

TEST(ChangeHistory, ReleaseNotesUnderTheProgramsOwnName)
{
    ztest::testDb();
    ztest::ScriptedAnswers answers;
    QTemporaryDir dir;
    SetAppDirOverride(dir.path() + u'/');
    // Only the last suffix is cut: "a.b.exe" gives "a.b".
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    {
        Tfr_ChangeHistory f;
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("File ChangeHistory") + name + QStringLiteral(".txt tidak ada !")});
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
        f.bt_ok->click();  // an empty file is written
    }
    const QString file = dir.filePath(QStringLiteral("ChangeHistory") + name + QStringLiteral(".txt"));
    EXPECT_TRUE(QFile::exists(file));
    QFile notes(file);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Versi 1.0.1\nPerbaikan laporan\n");
    // Closing flushes the text to disk before the second form reads it.
    notes.close();
    // The first form's missing-file message would otherwise still be listed and fail the next
    // check.
    answers.clear();
    Tfr_ChangeHistory g;
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(g.Memo1->toPlainText(), QStringLiteral("Versi 1.0.1\nPerbaikan laporan\n"));
    EXPECT_TRUE(g.Memo1->isReadOnly());
    // The override outlives this test while the temporary folder does not, so the bank's own
    // folder is put back.
    SetAppDirOverride(ztest::testDb().appDir);
}
