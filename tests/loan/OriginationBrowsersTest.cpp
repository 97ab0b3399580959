// Goal: the repeat-order prospects and the survey schedules as their users
// meet them: who may insert, edit, delete and receive a prospect, one
// receive of two; the participants a survey gets by office and amount, a
// past date refused, schedule and participants written together.

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "loan/origination/DataProspekTSS.h"
#include "loan/origination/JadwalSurvey.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/TestDb.h"

#include <QPlainTextEdit>

namespace prospek {

using namespace loanmoney;
using loantest::click;

class ProspectsAndSurveys : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.kre_prospek_tss").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.kre_jadwal_survey").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.kre_jadwal_survey_user").arg(DbName));
        for (const char* key : {"fr_DataProspekTSS", "fr_JadwalSurvey"})
            for (const char* who : {"tel1", "tel2"})
                ledgertest::grant(who, key);
        exec(QStringLiteral("UPDATE %1.`user` SET group_menu='PUSAT' WHERE `user`='tel1'").arg(DbName));
    }
    void TearDown() override
    {
        exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL', flg_survey=0, min_survey=0 WHERE `user` IN ('tel1', 'tel2')")
                 .arg(DbName));
        LoanMoneyTest::TearDown();
    }
    QString prospect(const char* columns)
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2.kre_prospek_tss").arg(QString::fromLatin1(columns), DbName));
    }
};

TEST_F(ProspectsAndSurveys, HeadOfficeAssignsTheOfficeReceivesOnce)
{
    savtest::runFromMenu<Tfr_DataProspekTSS>(answers, "Mfr_DataProspekTSS", [&](Tfr_DataProspekTSS& f) {
        EXPECT_TRUE(f.bt_insert->isVisible());
        answers.nextModal([](QDialog& dialog) {
            auto& d = static_cast<Tfr_EntryDataProspekTSS&>(dialog);
            d.no_rekening->setText(kRunningLoan);
            EXPECT_TRUE(d.no_rekeningExit());
            EXPECT_FALSE(d.nama_nasabah->text().isEmpty());
            d.plafond->setAmount(Amount::fromText(u"15000000"));
            click(d, "bt_simpan");
            return d.result();
        });
        click(f, "bt_insert");
        ASSERT_EQ(f.MyQKreditTSS.rowCount(), 1);
        // His own assigned prospect: edit and delete, never receive.
        EXPECT_EQ(f.bt_edit->text(), QStringLiteral("Edit"));
        EXPECT_TRUE(f.bt_delete->isEnabled());
        EXPECT_FALSE(f.bt_receive->isEnabled());
    });
    EXPECT_EQ(prospect("no_rekening, kode_kantor, plafond, assign_by, status"),
              kRunningLoan + QStringLiteral("|001|15000000.00|tel1|ASSIGNED"));

    // The office: no insert or delete; a receive while it is assigned.
    sectest::loginAs("tel2", "001", "001");
    zdb::SqlConnection& other = ztest::testDb().other();
    for (const bool takenMeanwhile : {true, false}) {
        savtest::runFromMenu<Tfr_DataProspekTSS>(answers, "Mfr_DataProspekTSS", [&](Tfr_DataProspekTSS& f) {
            EXPECT_FALSE(f.bt_insert->isVisible());
            EXPECT_FALSE(f.bt_delete->isVisible());
            EXPECT_EQ(f.bt_edit->text(), QStringLiteral("View"));
            ASSERT_TRUE(f.bt_receive->isEnabled());
            answers.nextModal([&](QDialog& dialog) {
                auto& d = static_cast<Tfr_EntryDataProspekTSS&>(dialog);
                EXPECT_FALSE(d.status->isEnabled());
                EXPECT_EQ(d.status->currentText(), QStringLiteral("PROGRESS"));
                d.receive_notes->setText(QStringLiteral("ditelpon, minat"));
                if (takenMeanwhile)  // another officer of the office received it first
                    EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.kre_prospek_tss SET status='PROGRESS', receive_by='ao9'").arg(DbName)));
                click(d, "bt_simpan");
                return d.result();
            });
            answers.clear();
            click(f, "bt_receive");
            EXPECT_EQ(answers.messageTexts(),
                      takenMeanwhile ? QStringList{"Maaf, Prospek tersebut sudah diterima oleh user lain...!"} : QStringList());
            EXPECT_FALSE(f.bt_receive->isEnabled());
        });
        EXPECT_EQ(prospect("status, receive_by"), takenMeanwhile ? QStringLiteral("PROGRESS|ao9") : QStringLiteral("PROGRESS|tel2"));
        if (takenMeanwhile)
            exec(QStringLiteral("UPDATE %1.kre_prospek_tss SET status='ASSIGNED', receive_by=''").arg(DbName));
    }
    EXPECT_EQ(prospect("receive_notes"), QStringLiteral("ditelpon, minat"));
}

TEST_F(ProspectsAndSurveys, SurveyParticipantsFollowOfficeAndAmount)
{
    exec(QStringLiteral("UPDATE %1.`user` SET flg_survey=1, min_survey=10000000 WHERE `user`='tel1'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.`user` SET flg_survey=1, min_survey=50000000 WHERE `user`='tel2'").arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.kre_kode_group2 (kode_group2, deskripsi_group2) VALUES ('AO1', 'AO SATU')").arg(DbName));
    QDialog* shown = RunMenuCommand(QStringLiteral("Mfr_JadwalSurvey"));
    ASSERT_NE(shown, nullptr);  // left open beside the menu
    auto& f = static_cast<Tfr_JadwalSurvey&>(*shown);
    answers.nextModal([&](QDialog& dialog) {
        auto& d = static_cast<Tfr_EntryJadwalSurvey&>(dialog);
        EXPECT_EQ(d.MyQPeserta.rowCount(), 0);  // no standing participants set
        d.nama_debitur->setText(QStringLiteral("CALON O'BRIEN"));
        d.plafond->setAmount(Amount::fromText(u"20000000"));
        d.autoParticipants();
        EXPECT_EQ(d.MyQPeserta.rowCount(), 1);  // tel1 only: tel2 joins from 50,000,000
        d.nama_ao->setText(QStringLiteral("AO1 - AO SATU"));
        d.alamat_debitur->setPlainText(QStringLiteral("JL. PASAR 1"));
        d.tgl_survey->setDate(SystemDate.addDays(-1));
        answers.clear();
        click(d, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tanggal Survey < Tanggal System...!"});
        d.tgl_survey->setDate(SystemDate);
        click(d, "bt_save");
        return d.result();
    });
    click(f, "bt_insert");
    EXPECT_EQ(f.MyQJadwal.rowCount(), 1);
    const QString id = value(QStringLiteral("SELECT id FROM %1.kre_jadwal_survey").arg(DbName));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(user_id) FROM %1.kre_jadwal_survey_user WHERE id=%2").arg(DbName, id)),
              LoginUserId);

    // Deleting takes the participants and writes one activity line.
    answers.nextQuestion(true);
    click(f, "bt_delete");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_jadwal_survey_user").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='fr_JadwalSurvey' ORDER BY id DESC LIMIT 1").arg(DbSecurity)),
              QStringLiteral("Hapus Data Jadwal Survey, Id=%1 CaDeb=CALON O'BRIEN").arg(id));
    f.close();  // the menu's non-modal screens free themselves
}

}  // namespace prospek
