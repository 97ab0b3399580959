// Goal: the hour extension writes the closing time that the transaction-
// hour guard reads on the business date (Saturday's on a Saturday, the
// weekday one otherwise), only after an authoriser approved it, with the
// approver in the user log; a refused or withdrawn request writes nothing.
// Method: the key choice as a table of dates; the screen opened as its menu
// command opens it, the request form answered by the authoriser's
// workstation (a second connection), the guard asked afterwards.
#include "app/AppMenuCommands.h"
#include "app/SettingPerpanjangWaktu.h"
#include "app/SettingRules.h"
#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthorisationRequest.h"
#include "security/OtorisasiCetak.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <gtest/gtest.h>

namespace {

TEST(ClosingTimeKey, FollowsTheWeekdayOfTheBusinessDate)
{
    struct Case { QDate date; const char* key; };
    const Case cases[] = {
        {QDate(2024, 3, 15), "LOCK_JAM_MULAI001"},        // Friday
        {QDate(2024, 3, 16), "LOCK_JAM_MULAI_SABTU001"},  // Saturday
        {QDate(2024, 3, 17), "LOCK_JAM_MULAI001"},        // Sunday: no key of its own
        {QDate(2024, 3, 18), "LOCK_JAM_MULAI001"},        // Monday
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClosingTimeKey(c.date, QStringLiteral("001")), QString::fromLatin1(c.key)) << c.date.toString().toStdString();
}

class HourExtension : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sectest::loadBank();
        ztest::testDb().exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'PERPANJANG_WAKTU')")
                                 .arg(DbName));
        RegisterAppMenuCommands();
    }
    void SetUp() override
    {
        db = &ztest::testDb();
        sectest::loginAs("teller1", "001", "001");
        for (const char* key : {"LOCK_JAM_MULAI001", "LOCK_JAM_MULAI_SABTU001"})
            sectest::setParam(QString::fromLatin1(key), QStringLiteral("16:00"));
        sectest::setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
        sectest::setParam(QStringLiteral("LOCK_JAM_TRANSAKSI_SABTU001"), QStringLiteral("Y"));
        db->exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbName));
    }
    void TearDown() override { sectest::restoreSession(); }

    QString param(const char* key)
    {
        return db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='%2'").arg(DbName, QString::fromLatin1(key)));
    }
    // The authoriser's workstation answers the request.
    void answerRequest(const QString& state)
    {
        answers.nextModal([this, state](QDialog& d) {
            auto& f = static_cast<Tfr_OtorisasiCetak&>(d);
            d.show();
            subject = CetakSubject;
            pesan = CetakPesan;
            title = f.windowTitle();
            f.cb_otorisator->setCurrentIndex(f.cb_otorisator->findText(QStringLiteral("spv1")));
            f.alasan->setPlainText(QStringLiteral("antrian nasabah"));
            sectest::click(d, "bt_save");
            zdb::SqlConnection& other = db->other();
            EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi=%2 WHERE id=%3")
                                      .arg(DbName, other.quote(state), other.quote(CetakId))));
            f.Timer1Timer();
            sectest::click(d, "bt_close");
            return d.result();
        });
    }
    void extendTo(const QTime& time)
    {
        answers.nextQuestion(true);  // "Yakin menyimpan data ?"
        Tfr_SettingPerpanjangWaktu f;
        f.show();
        EXPECT_EQ(f.jam_tutup_transaksi->time(), QTime(16, 0));
        EXPECT_EQ(f.Tag(), 0);
        f.jam_tutup_transaksi->setTime(time);
        f.bt_save->click();
        closedAfterSave = !f.isVisible();
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
    QString subject, pesan, title;
    bool closedAfterSave = false;
};

}  // namespace

TEST_F(HourExtension, SaturdayWritesTheSaturdayClosingTime)
{
    SystemDate = QDate(2024, 3, 16);
    answerRequest(RequestApproved);
    extendTo(QTime(19, 30));
    EXPECT_EQ(param("LOCK_JAM_MULAI_SABTU001"), QStringLiteral("19:30"));
    EXPECT_EQ(param("LOCK_JAM_MULAI001"), QStringLiteral("16:00"));
    EXPECT_EQ(title, QStringLiteral("Permintaan Otorisasi Perpanjangan Waktu Transaksi System"));
    EXPECT_EQ(subject, QStringLiteral("Perpanjangan Waktu Transaksi Cabang : 001 - KANTOR PUSAT Tanggal : ") + LongDateId(SystemDate));
    EXPECT_TRUE(pesan.startsWith(QStringLiteral("Transaksi=Permintaan Otorisasi Perpanjangan Waktu Transaksi System\r\nTanggal System=")
                                 + LongDateId(SystemDate) + QStringLiteral("\r\nJam Transaksi s/d=19:30:00\r\nNama User=TELLER1")))
        << pesan.toStdString();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Update berhasil..."));
    // The request form says why it opens: the day's hours, not an amount
    // beyond the user's limit (it said only the limit).
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Alasan otorisasi: perpanjangan jam tutup transaksi cabang hari ini memerlukan otorisasi")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(closedAfterSave);
    const QString log = db->value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='fr_SettingPerpanjangWaktu'").arg(DbName));
    EXPECT_TRUE(log.startsWith(QStringLiteral("Parameter LOCK_JAM_MULAI_SABTU001, Jam : 19:30, IP : "))) << log.toStdString();
    // The authoriser by his user name in the request form's list, not his full name.
    EXPECT_TRUE(log.endsWith(QStringLiteral(", Otorisasi : spv1"))) << log.toStdString();
    EXPECT_EQ(PerpanjangApproverId, QStringLiteral("201"));
    // The guard now lets the branch work on until the new time.
    EXPECT_TRUE(CheckTransactionHours(QStringLiteral("001"), QTime(19, 0), SystemDate));
}

TEST_F(HourExtension, FridayWritesTheWeekdayClosingTime)
{
    SystemDate = QDate(2024, 3, 15);
    answerRequest(RequestApproved);
    extendTo(QTime(17, 45));
    EXPECT_EQ(param("LOCK_JAM_MULAI001"), QStringLiteral("17:45"));
    EXPECT_EQ(param("LOCK_JAM_MULAI_SABTU001"), QStringLiteral("16:00"));
}

TEST_F(HourExtension, ARefusedApprovalWritesNothing)
{
    SystemDate = QDate(2024, 3, 15);
    answerRequest(RequestRejected);
    extendTo(QTime(21, 0));
    EXPECT_EQ(param("LOCK_JAM_MULAI001"), QStringLiteral("16:00"));
    EXPECT_EQ(PerpanjangApproverId, QStringLiteral("0"));
    EXPECT_FALSE(closedAfterSave);  // the screen stays open
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses Update berhasil")));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_SettingPerpanjangWaktu'").arg(DbName)),
              QStringLiteral("0"));
}

TEST_F(HourExtension, OtherUsersExtendOnlyTheirOwnBranch)
{
    sectest::loginAs("teller", "002", "001");  // a cash office's teller
    Tfr_SettingPerpanjangWaktu f;
    EXPECT_FALSE(f.cb_kantor->isEnabled());
    QStringList offices;
    for (int i = 0; i < f.cb_kantor->count(); ++i)
        offices << f.cb_kantor->itemData(i).toString();
    EXPECT_EQ(offices, (QStringList{"001", "002"}));  // the branch and its cash office
    EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
    sectest::loginAs("itspv", "001", "001");
    db->exec(QStringLiteral("UPDATE %1.`user` SET group_menu='IT' WHERE `user`='itspv'").arg(DbName));
    Tfr_SettingPerpanjangWaktu g;
    EXPECT_TRUE(g.cb_kantor->isEnabled());
    EXPECT_EQ(g.cb_kantor->findData(QStringLiteral("002")), -1);  // branches only
}

TEST_F(HourExtension, AnApprovedChangeTheServerRefusesIsReportedNotAnnounced)
{
    SystemDate = QDate(2024, 3, 15);
    db->exec(QStringLiteral("CREATE TRIGGER %1.zt_refuse_parameter BEFORE UPDATE ON %1.parameter FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'parameter terkunci'").arg(DbName));
    answerRequest(RequestApproved);
    extendTo(QTime(20, 0));  // the retry question answered No
    db->exec(QStringLiteral("DROP TRIGGER %1.zt_refuse_parameter").arg(DbName));
    EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Proses Simpan Gagal...!")));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses Update berhasil")));
    EXPECT_FALSE(closedAfterSave);
    EXPECT_EQ(param("LOCK_JAM_MULAI001"), QStringLiteral("16:00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_SettingPerpanjangWaktu'").arg(DbName)),
              QStringLiteral("0"));
}
