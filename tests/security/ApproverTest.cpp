// Goal: the approver's dialog answers only with the right authoriser's own
// password (the named one at the requester's workstation, the logged-in
// one at his own), closes itself after its countdown unless someone is at
// the screen, and the authoriser's poll shows the requests addressed to him
// today, one per tick, and writes his answer into an open row only.
// Method: the dialog and the poll routine driven as the request forms and
// the main menu drive them; rows written by a second connection playing the
// requesting workstation.
#include "core/Messages.h"
#include "security/AuthorisationPoll.h"
#include "security/AuthorisationRequest.h"
#include "security/KonfirmasiOtorisasi.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QTableWidget>

namespace {

using sectest::click;
using sectest::requestColumn;

class Approver : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sectest::loadBank(); }
    void SetUp() override { db = &ztest::testDb(); }
    void TearDown() override { sectest::restoreSession(); }

    // The dialog's answer (Tag) for a typed password.
    int answerWith(Tfr_KonfirmasiOtorisasi& d, const QString& typed, const char* button = "bt_save")
    {
        answers.nextText(typed);
        click(d, button);
        return d.Tag();
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

TEST_F(Approver, OnlyTheNamedAuthorisersPasswordAnswers)
{
    sectest::loginAs("teller", "002", "001");
    struct Case { const char* named; const char* typed; int tag; };
    const Case cases[] = {
        {"201", "pw-spv1", 2},
        {"201", " pw-spv1 ", 2},   // blanks around are not part of it
        {"201", "pw-teller", 0},   // the logged-in user's own password is not the authoriser's
        {"201", "pw-dirut", 0},    // nor another authoriser's
        {"201", "", 0},
        {"302", "pw-blokir", 0},   // a blocked authoriser no longer answers
        {"303", "pw-kadaluarsa", 0},
        {"", "pw-teller", 2},      // no one named: the logged-in user
        {"", "pw-spv1", 0},
    };
    for (const Case& c : cases) {
        Tfr_KonfirmasiOtorisasi d;
        EXPECT_TRUE(KonfirmasiUserId.isEmpty());
        KonfirmasiUserId = QString::fromLatin1(c.named);
        answers.clear();
        EXPECT_EQ(answerWith(d, QString::fromLatin1(c.typed)), c.tag) << c.named << " " << c.typed;
        EXPECT_EQ(answers.messageTexts(), c.tag == 2 ? QStringList() : QStringList{QStringLiteral("Password salah !")})
            << c.typed;
    }
    // A cancelled prompt is an empty password.
    Tfr_KonfirmasiOtorisasi d;
    answers.nextText(QString(), false);
    click(d, "bt_save");
    EXPECT_EQ(d.Tag(), 0);
}

// The approver's dialog counts expiry as the authoriser-password dialog and
// the login do: on the business date, not the server's, and a user without
// an expiry date is expired.
TEST_F(Approver, ExpiryIsCountedOnTheBusinessDate)
{
    sectest::loginAs("teller", "002", "001");
    const auto answers201 = [&](const QDate& businessDate) {
        SystemDate = businessDate;
        Tfr_KonfirmasiOtorisasi d;
        KonfirmasiUserId = QStringLiteral("201");
        answers.clear();
        return answerWith(d, QStringLiteral("pw-spv1"));
    };
    const QDate expiry = QDate::fromString(
        db->value(QStringLiteral("SELECT tgl_expired FROM %1.`user` WHERE user_id='201'").arg(DbName)), Qt::ISODate);
    EXPECT_EQ(answers201(expiry.addDays(-1)), 2);
    EXPECT_EQ(answers201(expiry), 0);  // his last day is the one before
    db->exec(QStringLiteral("UPDATE %1.`user` SET tgl_expired=NULL WHERE user_id='201'").arg(DbName));
    EXPECT_EQ(answers201(expiry.addDays(-1)), 0);
    db->exec(QStringLiteral("UPDATE %1.`user` SET tgl_expired=%2 WHERE user_id='201'").arg(DbName, QuotedStr(expiry.toString(Qt::ISODate))));
    sectest::restoreSession();
}

TEST_F(Approver, RejectionWithoutReasonCounts)
{
    sectest::loginAs("spv1", "001", "001");
    Tfr_KonfirmasiOtorisasi d;
    d.LoadRequestText(QStringLiteral("Transaksi=Penarikan"));
    EXPECT_EQ(answerWith(d, QStringLiteral("pw-spv1"), "bt_tolak"), 3);
    EXPECT_TRUE(d.alasan->toPlainText().isEmpty());
}

TEST_F(Approver, CountdownClosesTheDialogUnlessSomeoneIsThere)
{
    sectest::setParam(QStringLiteral("AUTO_CLOSE_OTORISASI"), QStringLiteral("2"));
    {
        Tfr_KonfirmasiOtorisasi d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Form Konfirmasi Otorisasi"));
        EXPECT_EQ(KonfirmasiCountdown, 2);
        d.show();
        d.Timer1->start();
        QStringList captions;
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_TRUE(d.isVisible()) << tick;
            d.Timer1Timer();
            captions << d.bt_close->text();
        }
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Close (2)"), QStringLiteral("Close (1)"), QStringLiteral("Close (0)")}));
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.Timer1->isActive());
        EXPECT_EQ(d.Tag(), 0);
    }
    {
        Tfr_KonfirmasiOtorisasi d;
        d.show();
        d.Timer1->start();
        d.Timer1Timer();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(d.lst_data_konfirmasi, &enter);
        EXPECT_FALSE(d.Timer1->isActive());
        EXPECT_EQ(d.bt_close->text(), QStringLiteral("Close"));
        EXPECT_TRUE(d.isVisible());
    }
    sectest::setParam(QStringLiteral("AUTO_CLOSE_OTORISASI"), QStringLiteral(""));
    Tfr_KonfirmasiOtorisasi d;
    EXPECT_EQ(KonfirmasiCountdown, 10);
}

TEST_F(Approver, RequestTextIsShownAsNameValueRows)
{
    Tfr_KonfirmasiOtorisasi d;
    d.LoadRequestText(QStringLiteral("{'Jenis_Cuti': 'Tahunan'}"));
    ASSERT_EQ(d.lst_data_konfirmasi->rowCount(), 1);
    EXPECT_EQ(d.lst_data_konfirmasi->item(0, 0)->text(), QStringLiteral("Jenis Cuti"));
    EXPECT_EQ(d.lst_data_konfirmasi->item(0, 1)->text(), QStringLiteral("Tahunan"));
    EXPECT_EQ(d.lst_data_konfirmasi->horizontalHeaderItem(0)->text(), QStringLiteral("Nama Field"));
    EXPECT_EQ(d.lst_data_konfirmasi->horizontalHeaderItem(1)->text(), QStringLiteral("Nilai Field"));
}

class AuthorisationPoll : public Approver {
protected:
    void SetUp() override
    {
        Approver::SetUp();
        db->exec(QStringLiteral("DELETE FROM %1.flg_otorisasi").arg(DbName));
        sectest::loginAs("spv1", "001", "001");
    }
    // A request from the teller's workstation.
    QString ask(const char* toUserId, const char* modul, const QString& pesan, const QDate& date = ztest::bankToday())
    {
        return sectest::requestFromOtherWorkstation(toUserId, modul, pesan, date);
    }
    // Scripts the approver's dialog: the button and the password.
    void answerDialog(const char* button, const QString& typed, const QString& reason = QString(),
                      QStringList* shown = nullptr)
    {
        answers.nextModal([=, this](QDialog& dialog) {
            auto& d = static_cast<Tfr_KonfirmasiOtorisasi&>(dialog);
            EXPECT_TRUE(d.Timer1->isActive());  // the countdown runs at the authoriser's workstation
            EXPECT_FALSE(d.bt_tolak->isHidden());
            if (shown)
                for (int r = 0; r < d.lst_data_konfirmasi->rowCount(); ++r)
                    *shown << d.lst_data_konfirmasi->item(r, 0)->text() + u'=' + d.lst_data_konfirmasi->item(r, 1)->text();
            if (!button)
                return int(QDialog::Rejected);
            d.alasan->setPlainText(reason);
            answers.nextText(typed);
            click(d, button);
            return d.result();
        });
    }
    QStringList balloons;
    std::function<void(const QString&)> balloon = [this](const QString& text) { balloons << text; };
};

TEST_F(AuthorisationPoll, ShowsTheAuthorisersRequestsOfTodayOneAtATime)
{
    const QString leave = ask("201", "CUTI", QStringLiteral("{'Jenis_Cuti': 'Tahunan'}"));
    const QString yesterday = ask("201", "TRANSAKSI_TAB", QStringLiteral("Transaksi=Kemarin"), ztest::bankToday().addDays(-1));
    const QString someoneElse = ask("301", "TRANSAKSI_TAB", QStringLiteral("Transaksi=Untuk Dirut"));
    const QString first = ask("201", "TRANSAKSI_TAB", QStringLiteral("Transaksi=Penarikan Tunai\r\nJumlah=6,000,000"));
    const QString second = ask("201", "CTK", QStringLiteral("Transaksi=Cetak Ulang"));

    QStringList shown;
    answerDialog("bt_save", QStringLiteral("pw-spv1"), QString(), &shown);
    EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter, balloon), first);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Transaksi=Penarikan Tunai"), QStringLiteral("Jumlah=6,000,000")}));
    EXPECT_EQ(balloons, (QStringList{QStringLiteral("Request Authorization Incoming..., please standby..."),
                                     QStringLiteral("Pesan : Transaksi=Penarikan Tunai\r\nJumlah=6,000,000")}));
    EXPECT_EQ(requestColumn(first, "otorisasi"), QStringLiteral("1"));

    answerDialog("bt_tolak", QStringLiteral("pw-spv1"), QStringLiteral("dokumen belum lengkap"));
    EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter, balloon), second);
    EXPECT_EQ(requestColumn(second, "otorisasi"), QStringLiteral("2"));
    EXPECT_EQ(requestColumn(second, "keterangan"), QStringLiteral("dokumen belum lengkap"));

    // Leave requests are answered elsewhere, yesterday's and others' are not his.
    EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter, balloon), QStringLiteral("0"));
    for (const QString& id : {leave, yesterday, someoneElse})
        EXPECT_EQ(requestColumn(id, "otorisasi"), QStringLiteral("0")) << id.toStdString();

    // Without a filter the leave request comes too, shown as name=value.
    shown.clear();
    answerDialog(nullptr, QString(), QString(), &shown);
    EXPECT_EQ(PollAuthorisationRequests(QString(), balloon), leave);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Jenis Cuti=Tahunan")});
}

TEST_F(AuthorisationPoll, UnansweredRequestComesBackAtTheNextTick)
{
    const QString id = ask("201", "TRANSAKSI_KRE", QStringLiteral("Transaksi=Pencairan"));
    answerDialog(nullptr, QString());  // closed, or the countdown ran out
    EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter), id);
    EXPECT_EQ(requestColumn(id, "otorisasi"), QStringLiteral("0"));
    answerDialog("bt_save", QStringLiteral("pw-dirut"));  // a wrong password is no answer either
    EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter), id);
    EXPECT_EQ(requestColumn(id, "otorisasi"), QStringLiteral("0"));
    answerDialog("bt_save", QStringLiteral("pw-spv1"));
    EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter), id);
    EXPECT_EQ(requestColumn(id, "otorisasi"), QStringLiteral("1"));
}

TEST_F(AuthorisationPoll, AnswerNeverRevivesAWithdrawnOrAnsweredRequest)
{
    const QString withdrawn = ask("201", "TRANSAKSI_TAB", QStringLiteral("Transaksi=Ditarik"));
    answers.nextModal([&](QDialog& dialog) {
        // While the authoriser reads, the teller withdraws.
        EXPECT_TRUE(db->other().run(QStringLiteral("DELETE FROM %1.flg_otorisasi WHERE id=%2").arg(DbName, withdrawn)));
        answers.nextText(QStringLiteral("pw-spv1"));
        click(dialog, "bt_save");
        return dialog.result();
    });
    EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter), withdrawn);
    EXPECT_TRUE(requestColumn(withdrawn, "id").isEmpty());

    const QString marked = ask("201", "TRANSAKSI_TAB", QStringLiteral("Transaksi=Tidak Ditanggapi"));
    answers.nextModal([&](QDialog& dialog) {
        EXPECT_TRUE(db->other().run(
            QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi='9' WHERE id=%2").arg(DbName, marked)));
        answers.nextText(QStringLiteral("pw-spv1"));
        click(dialog, "bt_tolak");
        return dialog.result();
    });
    EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter), marked);
    EXPECT_EQ(requestColumn(marked, "otorisasi"), QStringLiteral("9"));

    // A request form's own approver's dialog is open: the poll waits.
    const QString waiting = ask("201", "TRANSAKSI_TAB", QStringLiteral("Transaksi=Menunggu"));
    {
        Tfr_KonfirmasiOtorisasi open;
        EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter), QStringLiteral("0"));
    }
    answerDialog("bt_save", QStringLiteral("pw-spv1"));
    EXPECT_EQ(PollAuthorisationRequests(DefaultAuthorisationFilter), waiting);
}

}  // namespace
