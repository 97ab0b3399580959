// Goal: the repeat-order prospects and the survey schedules as their users
// meet them: who may insert, edit, delete and receive a prospect, one
// receive of two; the participants a survey gets by office and amount, a
// past date refused, schedule and participants written together.

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "loan/origination/DataProspekTSS.h"
#include "loan/origination/JadwalSurvey.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/TestDb.h"

#include <QPlainTextEdit>
#include <tuple>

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

// Cell mode on the schedules: the date, the applicant and the address are
// typed into their cells and saved as the edit saves the schedule (the
// stored row, the dialog's checks, the same write with its participants);
// the office, the officer and the amount stay read-only.
TEST_F(ProspectsAndSurveys, CellModeChangesAScheduleThroughItsSave)
{
    const QDate day = SystemDate.addDays(3);
    exec(QStringLiteral("INSERT INTO %1.kre_jadwal_survey (id, kode_kantor, nama_ao, nama_debitur, alamat_debitur, jenis_jaminan, "
                        "plafond, tgl_survey) VALUES (71, '001', 'AO1 - AO SATU', 'CALON A', 'JL. A', 'SHM', 20000000, %2)")
             .arg(DbName, SqlDate(day)));
    exec(QStringLiteral("INSERT INTO %1.kre_jadwal_survey_user (id, user_id) VALUES (71, %2)").arg(DbName, LoginUserId));
    const auto stored = [] {
        return value(QStringLiteral("SELECT CONCAT_WS('|', nama_debitur, alamat_debitur, plafond, tgl_survey, kode_kantor, nama_ao) "
                                    "FROM %1.kre_jadwal_survey WHERE id=71")
                         .arg(DbName));
    };
    // A schedule screen an earlier test closed is freed first: the menu
    // would bring that one forward instead of opening this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDialog* shown = RunMenuCommand(QStringLiteral("Mfr_JadwalSurvey"));
    ASSERT_NE(shown, nullptr);
    auto& f = static_cast<Tfr_JadwalSurvey&>(*shown);
    ASSERT_EQ(f.MyQJadwal.rowCount(), 1);
    QAbstractItemModel* m = f.DBGrid1->model();
    const auto cell = [&](const char* field) { return m->index(0, f.DBGrid1->queryModel()->columnOfField(QString::fromLatin1(field))); };
    EXPECT_FALSE(m->flags(cell("nama_debitur")) & Qt::ItemIsEditable);
    click(f, "bt_cell");
    ASSERT_TRUE(f.DBGrid1->cellMode());
    for (const char* editable : {"tgl_survey", "nama_debitur", "alamat_debitur"})
        EXPECT_TRUE(m->flags(cell(editable)) & Qt::ItemIsEditable) << editable;
    for (const char* readOnly : {"nama_kantor", "nama_ao", "plafond"})
        EXPECT_FALSE(m->flags(cell(readOnly)) & Qt::ItemIsEditable) << readOnly;

    // Saved.
    EXPECT_TRUE(m->setData(cell("nama_debitur"), QStringLiteral("CALON B"), Qt::EditRole)) << answers.messageTexts().join(u'|').toStdString();
    QCoreApplication::processEvents();  // the list is read again
    EXPECT_EQ(m->data(cell("nama_debitur")).toString(), QStringLiteral("CALON B"));
    // Refused by the dialog's check, or as no date.
    struct Refused {
        const char* text;
        const char* message;
    } refused[] = {{"", "Maaf, Tanggal Survey < Tanggal System...!"}, {"besok", "Tgl Survey harus berbentuk dd/mm/yyyy...!"}};
    const QString yesterday = SystemDate.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    for (const Refused& r : refused) {
        answers.clear();
        const QString text = *r.text ? QString::fromLatin1(r.text) : yesterday;
        EXPECT_FALSE(m->setData(cell("tgl_survey"), text, Qt::EditRole)) << text.toStdString();
        EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(r.message)});
    }
    EXPECT_EQ(stored(), QStringLiteral("CALON B|JL. A|20000000.00|%1|001|AO1 - AO SATU").arg(day.toString(Qt::ISODate)));

    // Another user corrects the address and the amount after this list was
    // read: this list's change of the address is refused (his is not
    // overwritten unseen), its change of the applicant keeps both of his.
    exec(QStringLiteral("UPDATE %1.kre_jadwal_survey SET alamat_debitur='JL. LAIN', plafond=30000000 WHERE id=71").arg(DbName));
    answers.clear();
    EXPECT_FALSE(m->setData(cell("alamat_debitur"), QStringLiteral("JL. SAYA"), Qt::EditRole));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!")});
    EXPECT_TRUE(m->setData(cell("nama_debitur"), QStringLiteral("CALON C"), Qt::EditRole));
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(), QStringLiteral("CALON C|JL. LAIN|30000000.00|%1|001|AO1 - AO SATU").arg(day.toString(Qt::ISODate)));
    EXPECT_EQ(m->data(cell("alamat_debitur")).toString(), QStringLiteral("JL. LAIN"));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(user_id) FROM %1.kre_jadwal_survey_user WHERE id=71").arg(DbName)), LoginUserId);
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A date typed into its cell moves the schedule in the list's order: the
// list read again stands on that schedule, not on whichever took its row.
TEST_F(ProspectsAndSurveys, CellModeListReadAgainStandsOnTheChangedSchedule)
{
    const QDate day = SystemDate.addDays(3);
    for (const auto& [id, name, date] : {std::tuple{71, "CALON A", day}, std::tuple{72, "CALON B", day.addDays(2)}}) {
        exec(QStringLiteral("INSERT INTO %1.kre_jadwal_survey (id, kode_kantor, nama_ao, nama_debitur, alamat_debitur, jenis_jaminan, "
                            "plafond, tgl_survey) VALUES (%2, '001', 'AO1 - AO SATU', %3, 'JL. A', 'SHM', 20000000, %4)")
                 .arg(DbName, QString::number(id), QuotedStr(QString::fromLatin1(name)), SqlDate(date)));
        exec(QStringLiteral("INSERT INTO %1.kre_jadwal_survey_user (id, user_id) VALUES (%2, %3)").arg(DbName, QString::number(id), LoginUserId));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDialog* shown = RunMenuCommand(QStringLiteral("Mfr_JadwalSurvey"));
    ASSERT_NE(shown, nullptr);
    auto& f = static_cast<Tfr_JadwalSurvey&>(*shown);
    ASSERT_EQ(f.MyQJadwal.rowCount(), 2);
    QAbstractItemModel* m = f.DBGrid1->model();
    const auto rowOf = [&](const char* id) {
        for (int r = 0; r < f.MyQJadwal.rowCount(); ++r)
            if (f.MyQJadwal.value(r, f.MyQJadwal.fieldIndex(QStringLiteral("id"))).toString() == QString::fromLatin1(id))
                return r;
        return -1;
    };
    ASSERT_EQ(rowOf("72"), 0);  // the later survey first
    click(f, "bt_cell");
    f.DBGrid1->setCurrentRow(rowOf("72"));
    const QModelIndex date = m->index(rowOf("72"), f.DBGrid1->queryModel()->columnOfField(QStringLiteral("tgl_survey")));
    EXPECT_TRUE(m->setData(date, day.addDays(-2).toString(QStringLiteral("dd/MM/yyyy")), Qt::EditRole))
        << answers.messageTexts().join(u'|').toStdString();
    QCoreApplication::processEvents();  // the list is read again
    ASSERT_EQ(rowOf("72"), 1);  // now after the other
    EXPECT_EQ(f.DBGrid1->currentRow(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT tgl_survey FROM %1.kre_jadwal_survey WHERE id=72").arg(DbName)),
              day.addDays(-2).toString(Qt::ISODate));
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace prospek
