// Goal: the business-date dialog accepts the day after the branch's last
// closing (warning when the server is already further), refuses weekends,
// holidays and days beyond the period, lets an earlier day through only
// with an approved back-date request, and refuses every day of a month
// whose previous month-end closing waits. Method: the dialog as the login
// opens it, against the test bank's settings; the request form approved
// at this workstation by the back-date authoriser's own password.
#include "app/AppMenuCommands.h"
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "security/AuthorisationRequest.h"
#include "security/OtorisasiCetak.h"
#include "tests/app/LoginFixture.h"

namespace {

using namespace logintest;

class BusinessDate : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        loadLoginBank();
        sectest::loginAs("teller1", "001", "001");
        sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), QStringLiteral("YA"));
        closedOn(QDate(2024, 3, 5));
        // As the login leaves it before the dialog: the day after the closing.
        SystemDate = kWorkingDay;
        BackDateMode = false;
    }
    void TearDown() override { sectest::restoreSession(); }

    static void closedOn(const QDate& d)
    {
        sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001"), closingText(d));
    }
    // Confirms `date` in a fresh dialog; the dialog's Tag.
    int confirm(const QDate& date)
    {
        Tfr_GetSystemDate d;
        d.tgl->setDate(date);
        lastNote = d.ket_tgl->text();
        sectest::click(d, "bt_ok");
        lastApprover = d.BackDateApproverId;
        return d.Tag();
    }
    QString today() const { return LongDateId(ztest::bankToday()); }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
    QString lastNote;
    QString lastApprover;
};

TEST_F(BusinessDate, NormalDayAndTheDaysAroundIt)
{
    // The day after the closing, with the server on it: accepted silently.
    sectest::setParam(QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("YA"));
    const QDate today = ztest::bankToday();
    closedOn(today.addDays(-1));
    EXPECT_EQ(confirm(today), 2);
    EXPECT_TRUE(answers.messages().empty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(SystemDate, today);
    EXPECT_FALSE(BackDateMode);
    EXPECT_EQ(lastNote, DayNameId(today) + u'\n' + LongDateId(today));
    EXPECT_TRUE(userLog(QStringLiteral("fr_GetSystemDate"))
                    .last()
                    .startsWith(QStringLiteral("Login Tgl System Sukses : teller1 Tgl System : ") + LongDateId(today) + QStringLiteral(" IP : ")));

    // A later day is beyond the period; the dialog stays open.
    answers.clear();
    EXPECT_EQ(confirm(today.addDays(1)), 0);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Tanggal melebihi periode akuntansi...!\r\nTanggal EOD Terakhir Tanggal ")
                                                  + LongDateId(today.addDays(-1)) + QStringLiteral("\r\nTanggal EOM Terakhir Tanggal 31 Desember 2023")});
    EXPECT_EQ(SystemDate, today);  // unchanged

    // The server is already a day further (its end of day has not run):
    // warned, logged and accepted.
    answers.clear();
    closedOn(QDate(2024, 3, 5));
    EXPECT_EQ(confirm(kWorkingDay), 2);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Tanggal berbeda dengan Tanggal SERVER (") + this->today()
                                                  + QStringLiteral(")...!\r\nJika anda User TELLER, HARAP tidak melakukan transaksi "
                                                                   "sebelum proses EOD selesai...!")});
    EXPECT_EQ(userLog(QStringLiteral("fr_GetSystemDate")).value(1),
              QStringLiteral("Login Before EOD 06 Maret 2024 Tanggal Server ") + this->today());
    EXPECT_EQ(SystemDate, kWorkingDay);

    // Without the closing control any working day is taken.
    answers.clear();
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), QStringLiteral("TIDAK"));
    EXPECT_EQ(confirm(QDate(2024, 3, 12)), 2);
    EXPECT_TRUE(answers.messages().empty());
}

TEST_F(BusinessDate, AfterAHolidayRun)
{
    db->exec(QStringLiteral("INSERT INTO %1.hari_libur (tgl, keterangan) VALUES ('2024-03-11', 'Nyepi')").arg(DbName));
    // The end of day ran over the weekend and the holiday: Tuesday is next.
    closedOn(QDate(2024, 3, 11));
    EXPECT_EQ(confirm(QDate(2024, 3, 11)), 0);
    EXPECT_EQ(lastNote, QStringLiteral("Senin\n11 Maret 2024\nNYEPI"));
    EXPECT_EQ(confirm(QDate(2024, 3, 10)), 0);
    EXPECT_EQ(lastNote, QStringLiteral("Minggu\n10 Maret 2024\nHARI MINGGU LIBUR KERJA"));
    EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Tanggal 11 Maret 2024 merupakan hari libur Nyepi...!"),
                                                   QStringLiteral("Tanggal 10 Maret 2024 merupakan hari minggu...!")}));
    answers.clear();
    EXPECT_EQ(confirm(QDate(2024, 3, 12)), 2);
    EXPECT_EQ(SystemDate, QDate(2024, 3, 12));
    // A holiday that is a working day by the settings is taken.
    sectest::setParam(QStringLiteral("SYS_TRANSAKSI_HARI_LIBUR"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), QStringLiteral("TIDAK"));
    EXPECT_EQ(confirm(QDate(2024, 3, 11)), 2);
}

TEST_F(BusinessDate, AnEarlierDayNeedsTheBackDateAuthoriser)
{
    const QString outside = QStringLiteral("Tanggal diluar periode akuntansi...!\r\nTanggal EOD Terakhir Tanggal 05 Maret 2024\r\n"
                                           "Tanggal EOM Terakhir Tanggal 31 Desember 2023");
    QString requestId;
    // Closed without an answer: the dialog stays open.
    answers.nextModal([](QDialog& d) { return d.result(); });
    EXPECT_EQ(confirm(QDate(2024, 3, 4)), 0);
    EXPECT_EQ(answers.messageTexts(), QStringList{outside});
    EXPECT_EQ(lastApprover, QStringLiteral("0"));
    EXPECT_FALSE(BackDateMode);

    answers.clear();
    answers.nextModal([&](QDialog& r) {
        r.show();
        auto& request = static_cast<Tfr_OtorisasiCetak&>(r);
        EXPECT_EQ(request.windowTitle(), QStringLiteral("Permintaan Otorisasi Back Date System"));
        EXPECT_EQ(request.Label2->text(), QStringLiteral("Alasan Back Date"));
        // Only the authorisers of back-dated logins, of any branch.
        EXPECT_EQ(request.cb_otorisator->count(), 1);
        request.cb_otorisator->setCurrentIndex(request.cb_otorisator->findText(QStringLiteral("bdl")));
        request.alasan->setPlainText(QStringLiteral("koreksi transaksi"));
        answers.nextModal([this](QDialog& k) {
            answers.nextText(sectest::password(QStringLiteral("bdl")));
            sectest::click(k, "bt_save");
            return k.result();
        });
        sectest::click(r, "bt_otorisasi");
        requestId = CetakId;
        sectest::click(r, "bt_close");
        return r.result();
    });
    EXPECT_EQ(confirm(QDate(2024, 3, 4)), 2) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(lastApprover, QStringLiteral("220"));
    EXPECT_TRUE(BackDateMode);
    EXPECT_EQ(SystemDate, QDate(2024, 3, 4));
    EXPECT_EQ(sectest::requestColumn(requestId, "subject"), QStringLiteral("Back Date Tanggal 04 Maret 2024"));
    EXPECT_EQ(sectest::requestColumn(requestId, "otorisasi"), RequestApproved);
    EXPECT_TRUE(sectest::requestColumn(requestId, "pesan")
                    .startsWith(QStringLiteral("Transaksi=Permintaan Otorisasi Back Date System\r\nTanggal System=06 Maret 2024\r\n"
                                               "Tanggal Back Date=04 Maret 2024\r\nKantor=KANTOR PUSAT\r\nNama User=TELLER1")));
    // The approval is logged, the plain acceptance line is not.
    EXPECT_EQ(userLog(QStringLiteral("fr_GetSystemDate")),
              QStringList{QStringLiteral("Login Otorisasi Koreksi Transaksi Tgl System 04 Maret 2024User ID Otorisator 220")});
}

TEST_F(BusinessDate, NoDayOfTheMonthWhileItsMonthEndWaits)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001"), QStringLiteral("31/01/2024"));
    EXPECT_EQ(confirm(kWorkingDay), 0);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, System belum melakukan Proses EOM Periode : Pebruari-2024...!\r\n"
                                                                 "HARAP tunggu notifikasi selanjutnya...!")});
    EXPECT_EQ(userLog(QStringLiteral("fr_GetSystemDate")),
              QStringList{QStringLiteral("Login Before EOM 29 Pebruari 2024 Tanggal Server ") + today()});
    EXPECT_EQ(SystemDate, kWorkingDay);  // unchanged
    // A day of the month before is checked as usual.
    answers.clear();
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), QStringLiteral("TIDAK"));
    EXPECT_EQ(confirm(QDate(2024, 2, 28)), 2);
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_FALSE(BackDateMode);
}

TEST_F(BusinessDate, TheMenuOpensTheDialog)
{
    RegisterAppMenuCommands();
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = d.objectName() == QStringLiteral("fr_GetSystemDate") && fr_GetSystemDate == &d;
        return d.result();
    });
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_GetSystemDate"), QStringLiteral("Ganti Tanggal System")), nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(fr_GetSystemDate, nullptr);  // freed after it closed
}

}  // namespace
