// Goal: the holiday calendar lists newest first and sorts by title click,
// finds descriptions by any part, adds (on the business date by default,
// twice if asked), changes and deletes holidays, refuses a blank
// description, and every change counts for the holiday guard at once; a
// save the server refuses keeps the entry. Method: the screen opened as its
// menu command opens it, driven through its buttons, questions answered
// from a script; the guard asked after each change.
#include "app/MasterHariLibur.h"
#include "core/Guards.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class Holidays : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("DELETE FROM %1.hari_libur").arg(DbName));
        db->exec(QStringLiteral("INSERT INTO %1.hari_libur (tgl, keterangan) VALUES ('2024-01-01', 'TAHUN BARU'), "
                                "('2024-12-25', 'NATAL'), ('2024-08-17', 'HARI KEMERDEKAAN')").arg(DbName));
        // Weekends are working days here: only the calendar decides.
        sectest::setParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("YA"));
        sectest::setParam(QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("YA"));
        SystemDate = QDate(2024, 5, 9);
    }
    void TearDown() override
    {
        db->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.zt_refuse_libur").arg(DbName));
        SystemDate = ztest::bankToday();
    }
    static QStringList listed(Tfr_MasterHariLibur& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQHariLibur.rowCount(); ++r)
            out << f.MyQHariLibur.value(r, f.MyQHariLibur.fieldIndex(QStringLiteral("keterangan"))).toString();
        return out;
    }
    QString count(const QString& where)
    {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.hari_libur WHERE %2").arg(DbName, where));
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

}  // namespace

TEST_F(Holidays, ListSearchAndSort)
{
    Tfr_MasterHariLibur f;
    f.show();
    EXPECT_EQ(listed(f), (QStringList{"NATAL", "HARI KEMERDEKAAN", "TAHUN BARU"}));  // newest date first
    f.e_cari->setText(QStringLiteral("hari"));
    f.bt_cariClick();
    EXPECT_EQ(listed(f), QStringList{"HARI KEMERDEKAAN"});
    f.e_cari->setText(QStringLiteral("50%' OR '1'='1"));  // typed quotes stay text
    f.bt_cariClick();
    EXPECT_TRUE(listed(f).isEmpty());
    f.e_cari->clear();
    f.bt_cariClick();
    EXPECT_EQ(listed(f).size(), 3);
    // The date title: ascending once, descending twice.
    f.dbgrd1->clickTitle(0);
    EXPECT_EQ(listed(f), (QStringList{"TAHUN BARU", "HARI KEMERDEKAAN", "NATAL"}));
    f.dbgrd1->clickTitle(0);
    EXPECT_EQ(listed(f), (QStringList{"NATAL", "HARI KEMERDEKAAN", "TAHUN BARU"}));
}

TEST_F(Holidays, ANewHolidayCountsForTheGuardAtOnce)
{
    Tfr_MasterHariLibur f;
    f.show();
    ASSERT_FALSE(IsHoliday(SystemDate));
    f.bt_insertClick();
    EXPECT_TRUE(f.pnl1->isVisible());
    EXPECT_FALSE(f.dbgrd1->isEnabled());
    EXPECT_EQ(f.tgl_libur->date(), SystemDate);  // proposed on the business date
    f.bt_save->click();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Keterangan tidak boleh kosong !!"});
    EXPECT_TRUE(f.pnl1->isVisible());
    QTest::keyClicks(f.keterangan, QStringLiteral("kenaikan isa almasih"));
    EXPECT_EQ(f.keterangan->text(), QStringLiteral("KENAIKAN ISA ALMASIH"));
    f.bt_save->click();
    EXPECT_FALSE(f.pnl1->isVisible());
    EXPECT_TRUE(IsHoliday(SystemDate));
    // Saved again: a second row for the same date.
    f.bt_insertClick();
    f.keterangan->setText(QStringLiteral("CUTI BERSAMA"));
    f.bt_save->click();
    EXPECT_EQ(count(QStringLiteral("tgl='2024-05-09'")), QStringLiteral("2"));

    // Edit moves a holiday; the old date is a working day again.
    f.e_cari->setText(QStringLiteral("CUTI"));
    f.bt_cariClick();
    f.bt_editClick();
    EXPECT_EQ(f.keterangan->text(), QStringLiteral("CUTI BERSAMA"));
    f.tgl_libur->setDate(QDate(2024, 5, 10));
    f.bt_save->click();
    EXPECT_EQ(count(QStringLiteral("tgl='2024-05-10' AND keterangan='CUTI BERSAMA'")), QStringLiteral("1"));
    EXPECT_TRUE(IsHoliday(QDate(2024, 5, 10)));

    // Delete asked: No keeps, Yes removes at once for the guard.
    f.bt_delete->click();
    EXPECT_TRUE(IsHoliday(QDate(2024, 5, 10)));
    answers.nextQuestion(true);
    f.bt_delete->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Hapus data?"));
    EXPECT_FALSE(IsHoliday(QDate(2024, 5, 10)));
}

TEST_F(Holidays, CancelAndEmptyListAndARefusedSave)
{
    Tfr_MasterHariLibur f;
    f.show();
    f.bt_insertClick();
    f.keterangan->setText(QStringLiteral("X"));
    f.keteranganChange();
    f.bt_close->click();  // "Batalkan pengisian atau perubahan data?" answered No
    EXPECT_TRUE(f.pnl1->isVisible());
    answers.nextQuestion(true);
    f.bt_close->click();
    EXPECT_FALSE(f.pnl1->isVisible());
    EXPECT_TRUE(f.keterangan->text().isEmpty());

    db->exec(QStringLiteral("CREATE TRIGGER %1.zt_refuse_libur BEFORE INSERT ON %1.hari_libur FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kalender terkunci'").arg(DbName));
    answers.clear();
    f.bt_insertClick();
    f.keterangan->setText(QStringLiteral("LIBUR DADAKAN"));
    f.bt_save->click();  // the retry question answered No
    EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Proses Simpan Gagal...!")));
    EXPECT_TRUE(f.pnl1->isVisible());
    EXPECT_EQ(f.keterangan->text(), QStringLiteral("LIBUR DADAKAN"));
    EXPECT_FALSE(IsHoliday(SystemDate));

    db->exec(QStringLiteral("DELETE FROM %1.hari_libur").arg(DbName));
    Tfr_MasterHariLibur empty;
    answers.clear();
    empty.bt_editClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Tdak terdapat data untuk diedit!"});
}
