// Goal: the support-table editor opens only tables listed in
// sys_daftar_tabel_kode that exist in the main schema, edits their rows in
// place (Insert, Edit, Save, Cancel, Delete, leaving an edited row), shows a
// table without a primary key read-only, and asks before leaving an open
// edit. Method: listed tables on the test bank, the screen driven through
// its list, grid and buttons, questions answered from a script.
#include "app/SettingTabelPendukung.h"
#include "core/FormTemplate.h"
#include "core/IniFile.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

class SupportTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("DELETE FROM %1.sys_daftar_tabel_kode").arg(DbName));
        db->exec(QStringLiteral("DROP TABLE IF EXISTS %1.zt_kode_hobi, %1.zt_catatan").arg(DbName));
        db->exec(QStringLiteral("CREATE TABLE %1.zt_kode_hobi (kode VARCHAR(3) PRIMARY KEY, deskripsi VARCHAR(30) NOT NULL)").arg(DbName));
        db->exec(QStringLiteral("INSERT INTO %1.zt_kode_hobi VALUES ('01', 'MEMANCING'), ('02', 'MEMBACA')").arg(DbName));
        db->exec(QStringLiteral("CREATE TABLE %1.zt_catatan (isi VARCHAR(30))").arg(DbName));
        db->exec(QStringLiteral("INSERT INTO %1.sys_daftar_tabel_kode (NAMA_TABEL, KETERANGAN) VALUES "
                                "('zt_kode_hobi', 'Hobi'), ('zt_catatan', 'Tanpa kunci'), ('zt_tidak_ada', 'Hilang'), "
                                "('user`; DROP TABLE user; --', 'Jahil')").arg(DbName));
    }
    void TearDown() override { db->exec(QStringLiteral("DROP TABLE IF EXISTS %1.zt_kode_hobi, %1.zt_catatan").arg(DbName)); }
    static void choose(Tfr_SettingTabelPendukung& f, const QString& name)
    {
        f.cb_tabel->setCurrentIndex(f.cb_tabel->findText(name));
        f.cb_tabelClick();
    }
    QString hobbies()
    {
        return db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(kode, ':', deskripsi) ORDER BY kode) FROM %1.zt_kode_hobi").arg(DbName));
    }
    static void type(Tfr_SettingTabelPendukung& f, int row, int column, const QString& text)
    {
        f.MyQTablePendukung->setData(f.MyQTablePendukung->index(row, column), text, Qt::EditRole);
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

}  // namespace

// The grid stripes every GridStripeRows-th row, as every list grid does:
// with 3, the third and the sixth row.
TEST_F(SupportTables, GridStripesEveryNthRow)
{
    db->exec(QStringLiteral("INSERT INTO %1.zt_kode_hobi VALUES ('03', 'A'), ('04', 'B'), ('05', 'C'), ('06', 'D')").arg(DbName));
    // The workstation's settings file, which every screen's creation reads.
    const QString savedRows = ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ColorGridRow"), QString());
    WriteIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ColorGridRow"), QStringLiteral("3"));
    Tfr_SettingTabelPendukung f;
    choose(f, QStringLiteral("zt_kode_hobi"));
    ASSERT_EQ(f.MyQTablePendukung->rowCount(), 6);
    QList<int> striped;
    for (int row = 0; row < 6; ++row)
        if (f.MyQTablePendukung->index(row, 1).data(Qt::BackgroundRole).isValid())
            striped << row + 1;
    EXPECT_EQ(striped, (QList<int>{3, 6}));
    EXPECT_EQ(f.MyQTablePendukung->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xa6, 0xca, 0xf0));
    WriteIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ColorGridRow"),
                   savedRows.isEmpty() ? QStringLiteral("2") : savedRows);
    ReadGridColourSettings();
}

TEST_F(SupportTables, ListedTablesAreEditedInPlace)
{
    Tfr_SettingTabelPendukung f;
    f.show();
    EXPECT_EQ(f.cb_tabel->count(), 4);
    choose(f, QStringLiteral("zt_kode_hobi"));
    ASSERT_EQ(f.MyQTablePendukung->rowCount(), 2);
    EXPECT_EQ(f.MyQTablePendukung->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("deskripsi"));

    // Insert, then Save.
    f.bt_insert->click();
    EXPECT_TRUE(f.panel_edit->isVisible());
    type(f, 2, 0, QStringLiteral("03"));
    type(f, 2, 1, QStringLiteral("BERKEBUN"));
    f.bt_save->click();
    EXPECT_FALSE(f.panel_edit->isVisible());
    EXPECT_EQ(hobbies(), QStringLiteral("01:MEMANCING,02:MEMBACA,03:BERKEBUN"));

    // Insert, then Cancel: unchanged.
    f.bt_insert->click();
    type(f, 3, 0, QStringLiteral("04"));
    f.bt_cancel->click();
    EXPECT_EQ(f.MyQTablePendukung->rowCount(), 3);
    EXPECT_EQ(hobbies(), QStringLiteral("01:MEMANCING,02:MEMBACA,03:BERKEBUN"));

    // A cell changed in the grid is stored when the row is left.
    f.DBGrid1->setCurrentIndex(f.MyQTablePendukung->index(0, 1));
    type(f, 0, 1, QStringLiteral("MANCING"));
    f.DBGrid1->setCurrentIndex(f.MyQTablePendukung->index(1, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(hobbies(), QStringLiteral("01:MANCING,02:MEMBACA,03:BERKEBUN"));

    // A duplicate key is refused with the server's reason; the row stays in
    // editing until corrected.
    f.bt_insert->click();
    type(f, 3, 0, QStringLiteral("01"));
    type(f, 3, 1, QStringLiteral("KEMBAR"));
    f.bt_save->click();  // the retry question answered No
    EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("Duplicate")));
    EXPECT_TRUE(f.panel_edit->isVisible());
    EXPECT_EQ(f.MyQTablePendukung->pendingRow(), 3);
    type(f, 3, 0, QStringLiteral("05"));
    f.bt_save->click();
    EXPECT_EQ(hobbies(), QStringLiteral("01:MANCING,02:MEMBACA,03:BERKEBUN,05:KEMBAR"));

    // Delete asked: No keeps the row, Yes removes it.
    f.DBGrid1->setCurrentIndex(f.MyQTablePendukung->index(1, 0));
    f.bt_delete->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Hapus Data ini ?"));
    EXPECT_EQ(hobbies(), QStringLiteral("01:MANCING,02:MEMBACA,03:BERKEBUN,05:KEMBAR"));
    answers.nextQuestion(true);
    f.bt_delete->click();
    EXPECT_EQ(hobbies(), QStringLiteral("01:MANCING,03:BERKEBUN,05:KEMBAR"));

    // Closing during an edit asks; Yes throws the change away.
    f.DBGrid1->setCurrentIndex(f.MyQTablePendukung->index(0, 1));
    f.bt_edit->click();
    EXPECT_TRUE(f.panel_edit->isVisible());
    type(f, 0, 1, QStringLiteral("BATAL"));
    f.bt_close->click();  // "Batalkan modus edit ? dan keluar ?" answered No
    EXPECT_TRUE(f.isVisible());
    answers.nextQuestion(true);
    f.bt_close->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(hobbies(), QStringLiteral("01:MANCING,03:BERKEBUN,05:KEMBAR"));
}

TEST_F(SupportTables, OnlyExistingTablesOpenAndKeylessOnesAreReadOnly)
{
    Tfr_SettingTabelPendukung f;
    f.show();
    choose(f, QStringLiteral("zt_catatan"));
    EXPECT_TRUE(f.MyQTablePendukung->isOpen());
    EXPECT_TRUE(f.MyQTablePendukung->isReadOnly());
    EXPECT_FALSE(f.bt_insert->isEnabled());
    EXPECT_FALSE(f.bt_delete->isEnabled());

    choose(f, QStringLiteral("zt_tidak_ada"));
    EXPECT_FALSE(f.MyQTablePendukung->isOpen());
    EXPECT_EQ(f.MyQTablePendukung->rowCount(), 0);
    EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("zt_tidak_ada")));

    choose(f, QStringLiteral("user`; DROP TABLE user; --"));
    EXPECT_FALSE(f.MyQTablePendukung->isOpen());
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA='%1' AND TABLE_NAME='user'")
                            .arg(DbName)),
              QStringLiteral("1"));
}
