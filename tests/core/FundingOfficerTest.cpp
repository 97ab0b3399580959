// Goal: the funding-officer editor takes an officer only from the employee
// list (no code is proposed), stores name and mobile number in capitals and
// the e-mail as typed, changes a row by its old staff number, refuses a
// blank name and a staff number taken twice, and deletes with its own
// confirmation and messages. Method: the editor opened as the menu opens
// it on dep_kode_group4 of the test bank, the employee picker answered from
// a script.
#include "core/pickers/MasterDataFundingOfficer.h"
#include "core/pickers/TemplateMasterData5.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class FundingOfficers : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb().exec(QStringLiteral(
            "INSERT IGNORE INTO %1.`user` (`user`, user_id, nama, nik, kd_cabang, flg_block, tgl_expired) VALUES "
            "('fo1', '61', 'RINA MARLINA', 'F001', '001', 'N', '2099-01-01'), "
            "('fo2', '62', 'SANDI PRATAMA', 'F002', '001', 'N', '2099-01-01')").arg(DbName));
    }
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("DELETE FROM %1.dep_kode_group4").arg(DbName));
    }
    // As the menu's "Data Master Dep Kode Group 4" opens it.
    std::unique_ptr<Tfr_MasterDataFundingOfficer> open()
    {
        auto f = std::make_unique<Tfr_MasterDataFundingOfficer>();
        f->setWindowTitle(QStringLiteral("Data Master Funding Officer"));
        f->bt_pilih->hide();
        PickTable = DbName + QStringLiteral(".dep_kode_group4");
        PickKeyField = QStringLiteral("nik");
        PickNameField = QStringLiteral("nama_fo");
        PickExtraField1 = QStringLiteral("email");
        PickExtraField2 = QStringLiteral("no_hp");
        PickCaption = QStringLiteral("Nama Funding Officer");
        f->setTag(0);
        f->show();
        return f;
    }
    // The employee picker chooses the employee of `nik`.
    void pickEmployee(const char* nik)
    {
        answers.nextModal([nik](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData5&>(d);
            picker.FormActivate();
            for (int r = 0; r < picker.MyQMasterData.rowCount(); ++r)
                if (picker.MyQMasterData.value(r, 0).toString() == QString::fromLatin1(nik))
                    picker.DbGrid1->setCurrentRow(r);
            picker.bt_pilihClick();
            return d.result();
        });
    }
    QString rows()
    {
        return db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', nik, nama_fo, email, no_hp, flg_aktif) ORDER BY nik) "
                                        "FROM %1.dep_kode_group4").arg(DbName));
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

}  // namespace

TEST_F(FundingOfficers, OfficersComeFromTheEmployeeList)
{
    auto f = open();
    EXPECT_EQ(f->DbGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nama Funding Officer"));
    EXPECT_EQ(f->DbGrid1->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Nomor HP"));
    f->bt_tambah->click();
    EXPECT_TRUE(f->txt_kode->text().isEmpty());  // no code proposed
    EXPECT_TRUE(f->bt_load->isVisible());
    EXPECT_FALSE(f->bt_delete->isEnabled());
    pickEmployee("F001");
    f->bt_load->click();
    EXPECT_EQ(f->txt_kode->text(), QStringLiteral("F001"));
    EXPECT_EQ(f->txt_nama->text(), QStringLiteral("RINA MARLINA"));
    QTest::keyClicks(f->txt_email, QStringLiteral("Rina.M@Bpr.co.id"));
    QTest::keyClicks(f->txt_no_hp, QStringLiteral("0812abc"));
    f->bt_save->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data telah tersimpan 1 record..."));
    EXPECT_EQ(rows().toStdString(), "F001|RINA MARLINA|Rina.M@Bpr.co.id|0812ABC|1");
    EXPECT_TRUE(f->bt_delete->isEnabled());

    // The same employee again: the table holds each staff number once.
    f->bt_tambah->click();
    EXPECT_TRUE(f->txt_email->text().isEmpty());  // a new officer starts with empty contacts
    pickEmployee("F001");
    f->bt_load->click();
    f->bt_save->click();
    EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("Duplicate")));
    EXPECT_TRUE(f->panel_edit->isVisible());
    answers.nextQuestion(true);
    f->bt_close->click();

    // Edit by the old staff number; a blank name is refused.
    f->bt_editClick();
    EXPECT_EQ(f->txt_email->text(), QStringLiteral("Rina.M@Bpr.co.id"));
    EXPECT_EQ(f->Tag(), 0);
    f->txt_nama->clear();
    f->bt_save->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Nama Funding Officer tidak boleh kosong !!"));
    f->txt_nama->setText(QStringLiteral("RINA M"));
    f->chk_aktif->setChecked(false);
    f->bt_save->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data telah terupdate 1 record..."));
    EXPECT_EQ(rows(), QStringLiteral("F001|RINA M|Rina.M@Bpr.co.id|0812ABC|0"));
}

TEST_F(FundingOfficers, TypedPlaceholdersAreStoredAsTyped)
{
    // "%1" typed into a name must stay text: it is never read as a place
    // for another value of the statement.
    db->exec(QStringLiteral("INSERT INTO %1.dep_kode_group4 (nik, nama_fo, email, no_hp, flg_aktif) "
                            "VALUES ('F002', 'SANDI', '', '', '1')").arg(DbName));
    auto f = open();
    f->bt_editClick();
    f->txt_nama->setText(QStringLiteral("SANDI %1 %2 '%3"));
    f->txt_email->setText(QStringLiteral("s%9@bpr.co.id"));
    f->bt_save->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data telah terupdate 1 record..."));
    EXPECT_EQ(rows(), QStringLiteral("F002|SANDI %1 %2 '%3|s%9@bpr.co.id||1"));
}

TEST_F(FundingOfficers, DeleteAsksAndReports)
{
    db->exec(QStringLiteral("INSERT INTO %1.dep_kode_group4 (nik, nama_fo, email, no_hp, flg_aktif) VALUES "
                            "('F002', 'SANDI PRATAMA', 's@bpr.co.id', '0813', 1)").arg(DbName));
    auto f = open();
    f->chk_filter_aktif->setChecked(false);
    ASSERT_EQ(f->MyQMasterData.rowCount(), 1);
    f->bt_delete->click();  // answered No
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Apakah Anda yakin ingin menghapus data ini?"));
    EXPECT_FALSE(rows().isEmpty());
    answers.nextQuestion(true);
    f->bt_delete->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data berhasil dihapus 1 record..."));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(f->MyQMasterData.isEmpty());
    f->bt_delete->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, tidak ada data yang bisa dihapus."));
}
