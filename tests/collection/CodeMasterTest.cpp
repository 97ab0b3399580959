// Goal: the officer and collector code master proposes the next number
// (non-numeric codes count as 0, a longer number is not cut), ties a code to
// the user who holds it, hides the referral column for collectors, and of
// two users who were offered the same code saves one and tells the other.
// Method: the editor opened as the menu's "Data Master Kre Kode Group 3"
// and "... Group 2" open it.

#include "collection/CollectionMenu.h"
#include "collection/MasterDataAO.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace codemastertest {

using ledgertest::exec;
using ledgertest::rows;
using ledgertest::value;

class CodeMaster : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        for (const char* key : {"fr_KreKodeGroup2", "fr_KreKodeGroup3"})
            ledgertest::grant("akt1", key);
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        exec(QStringLiteral("DELETE FROM %1.kre_kode_group3").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.kre_kode_group2").arg(DbName));
        sectest::setParam((DbName + QStringLiteral(".kre_kode_group3")).toUpper(), QStringLiteral("3"));
        sectest::loginAs("akt1", "001", "001");
    }
    void TearDown() override { sectest::restoreSession(); }

    void open(int group, const std::function<void(Tfr_MasterDataAO&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Tfr_MasterDataAO&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(group == 2 ? QStringLiteral("Mfr_KreKodeGroup2") : QStringLiteral("Mfr_KreKodeGroup3"));
        EXPECT_TRUE(shown);
    }

    ztest::ScriptedAnswers answers;
};

TEST_F(CodeMaster, ProposesTheNextNumber)
{
    struct Case { const char* existing; const char* width; const char* proposal; };
    const Case cases[] = {{"", "3", "001"}, {"'007', 'A12'", "3", "008"}, {"'99'", "2", "100"}};
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM %1.kre_kode_group3").arg(DbName));
        if (*c.existing)
            for (const QString& code : QString::fromLatin1(c.existing).split(QStringLiteral(", ")))
                exec(QStringLiteral("INSERT INTO %1.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES (%2, 'X')").arg(DbName, code));
        sectest::setParam((DbName + QStringLiteral(".kre_kode_group3")).toUpper(), QString::fromLatin1(c.width));
        open(3, [&](Tfr_MasterDataAO& f) {
            loantest::click(f, "bt_tambah");
            EXPECT_EQ(f.txt_kode->text(), QString::fromLatin1(c.proposal)) << c.existing;
            answers.nextQuestion(true);
            loantest::click(f, "bt_close");
        });
    }
}

TEST_F(CodeMaster, ACodeIsTiedToItsHolder)
{
    open(3, [&](Tfr_MasterDataAO& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Data Master Kre Kode Group 3"));
        EXPECT_TRUE(f.DbGrid1->isColumnHidden(2));  // no referral column for collectors
        loantest::click(f, "bt_tambah");
        f.userChosen(QStringLiteral("502"), QStringLiteral("Petugas Kas Dua"));
        loantest::click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data telah tersimpan 1 record..."));
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_group3, deskripsi_group3, user_id, flg_aktif) FROM %1.kre_kode_group3").arg(DbName)),
              QStringList{"001 PETUGAS KAS DUA 502 1"});
    open(2, [&](Tfr_MasterDataAO& f) {
        EXPECT_FALSE(f.DbGrid1->isColumnHidden(2));
        loantest::click(f, "bt_tambah");
        loantest::click(f, "bt_save");  // no holder chosen: no name
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Nama Kre Kode Group 2 tidak boleh kosong !!"));
    });
}

TEST_F(CodeMaster, TwoUsersOfferedOneCodeOneSavedOneTold)
{
    open(3, [&](Tfr_MasterDataAO& first) {
        loantest::click(first, "bt_tambah");
        // A second workstation opens the editor (as the menu prepares it) and
        // adds at the same time.
        Tfr_MasterDataAO second;
        PickTable = DbName + QStringLiteral(".kre_kode_group3");
        PickKeyField = QStringLiteral("kode_group3");
        PickNameField = QStringLiteral("deskripsi_group3");
        PickActiveField = QStringLiteral("flg_aktif");
        PickExtraField1 = QStringLiteral("user_id");
        PickExtraField2 = QStringLiteral("'1'");
        PickCaption = QStringLiteral("Nama Kre Kode Group 3");
        second.show();
        loantest::click(second, "bt_tambah");
        EXPECT_EQ(first.txt_kode->text(), QStringLiteral("001"));
        EXPECT_EQ(second.txt_kode->text(), QStringLiteral("001"));
        second.userChosen(QStringLiteral("503"), QStringLiteral("PETUGAS CABANG"));
        loantest::click(second, "bt_save");
        first.userChosen(QStringLiteral("502"), QStringLiteral("PETUGAS KAS DUA"));
        loantest::click(first, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Maaf, Kode 001 sudah dipakai oleh user lain, batalkan lalu tekan Tambah untuk kode berikutnya...!"));
        EXPECT_TRUE(first.panel_edit->isVisible());
        answers.nextQuestion(true);
        loantest::click(first, "bt_close");
        loantest::click(first, "bt_tambah");
        EXPECT_EQ(first.txt_kode->text(), QStringLiteral("002"));
        first.userChosen(QStringLiteral("502"), QStringLiteral("PETUGAS KAS DUA"));
        loantest::click(first, "bt_save");
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_group3, deskripsi_group3, user_id) FROM %1.kre_kode_group3 ORDER BY 1").arg(DbName)),
              (QStringList{"001 PETUGAS CABANG 503", "002 PETUGAS KAS DUA 502"}));
}

// Goal: a name typed with "%1", "%2", "%10", "%%", quotes and a backslash
// is saved as typed and edited again as typed: the edit's statement once
// read a "%2" in the name as the place of the edited code, and every later
// edit of "TIM 50%2 KOTA" failed with a syntax error. Method: each name
// typed into the editor from the menu, saved, then opened with Edit, its
// active flag cleared and saved again; the rows as the server has them.
TEST_F(CodeMaster, NamesWithPercentSignsSaveAndEditAsTyped)
{
    const QString names[] = {QStringLiteral("TIM 50%2 KOTA"), QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10"),
                             QStringLiteral("100%% O'NEIL"), QStringLiteral("\"%10\" DAN \\%1"), QStringLiteral("%")};
    open(3, [&](Tfr_MasterDataAO& f) {
        for (const QString& name : names) {
            loantest::click(f, "bt_tambah");
            f.txt_nama->setText(name);
            loantest::click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data telah tersimpan 1 record...")) << name.toStdString();
        }
        for (const QString& name : names) {
            int row = -1;
            for (int r = 0; r < f.MyQMasterData.rowCount(); ++r)
                if (f.MyQMasterData.value(r, f.MyQMasterData.fieldIndex(QStringLiteral("nama"))).toString() == name)
                    row = r;
            ASSERT_GE(row, 0) << name.toStdString();
            f.DbGrid1->setCurrentRow(row);
            answers.clear();
            loantest::click(f, "bt_edit");
            EXPECT_EQ(f.txt_nama->text(), name);
            f.chk_aktif->setChecked(false);
            loantest::click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Data telah terupdate 1 record...")}) << name.toStdString();
        }
    });
    QStringList expected;
    for (const QString& name : names)
        expected << name + QStringLiteral(" 0");
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', deskripsi_group3, flg_aktif) FROM %1.kre_kode_group3 ORDER BY kode_group3")
                       .arg(DbName)),
              expected);
}

}  // namespace codemastertest
