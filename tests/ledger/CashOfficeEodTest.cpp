// Goal: a cash office closes its day only when its teller cash and its
// savings, deposit and loan suspense stand at zero at the end of the day
// (other suspense is shown but does not block), a balance carried from an
// earlier day counts as much as the day's own movements, and its closing
// date, with the running business date, only moves forward. Method: the
// cash-office panel opened from the menu for cash office 002 of branch 001,
// journals of the office written straight into the tables, the closing
// state and the message queue read afterwards.
#include "tests/ledger/EodFixture.h"

using namespace eodtest;

namespace {

class CashOfficeEod : public EodTest {
protected:
    void SetUp() override
    {
        EodTest::SetUp();
        loginAs("kas2", "002", "001");
        SystemDate = businessDate();
    }
    static void check(Tfr_ProsesTutupHariKas& f, ztest::ScriptedAnswers& answers, std::initializer_list<bool> more = {})
    {
        answers.nextQuestion(true);
        for (bool yes : more)
            answers.nextQuestion(yes);
        click(f, "bt_cek");
    }
};

TEST_F(CashOfficeEod, BalancedOfficeClosesAndTheDateMovesOn)
{
    // The day's deposit went from the teller to the office's vault.
    savingsDeposit(QStringLiteral("002.000001"), QStringLiteral("002"), businessDate(), "300000");
    tellerCashToVault(QStringLiteral("002"), businessDate(), "300000");
    // Other suspense left open does not block.
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), businessDate(), QStringLiteral("002"), QStringLiteral("Titipan"),
                {{"1010102", "5000", "0"}, {"2020199", "0", "5000"}});
    withCashPanel([&](Tfr_ProsesTutupHariKas& f) {
        EXPECT_FALSE(f.cb_kantor->isEnabled());  // a cash-office clerk closes his own office
        EXPECT_EQ(f.Office(), QStringLiteral("002"));
        check(f, answers);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Semua Pos BALANCE")));
        EXPECT_EQ(f.jml_kas_teller->text(), QStringLiteral("0.00"));
        EXPECT_EQ(f.jml_rab_lainnya->text(), QStringLiteral("5,000.00"));
        EXPECT_TRUE(f.jml_rab_lainnya->font().bold());
        ASSERT_TRUE(f.bt_proses->isEnabled());
        answers.clear();
        answers.nextQuestion(true);
        click(f, "bt_proses");
        EXPECT_EQ(answers.messages().front().text, QStringLiteral("Yakin ingin melakukan Proses tutup hari s/d tgl 06 Maret 2024 ?"));
        EXPECT_EQ(answers.messages().back().text, QStringLiteral("Proses End Of Day telah Selesai..."));
    });
    EXPECT_EQ(param(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI002")), QStringLiteral("06/03/2024"));
    EXPECT_EQ(param(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(SystemDate, QDate(2024, 3, 7));
    // The cash office's closing writes no log row and no hours.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.log_tutup_hari").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(param(QStringLiteral("LOCK_JAM_MULAI001")), QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT email_to, subject FROM %1.sys_pesan").arg(DbName)),
              QStringList{QStringLiteral("ops@bprzentara.co.id|Proses Tutup Hari Kantor Kas Tanggal 06 Maret 2024 "
                                         "002 - KAS PASAR")});
    EXPECT_EQ(activeLocks(), 0);
}

// Teller cash left over from yesterday and savings suspense of the day both
// stop the closing, though the day's teller movements net to zero.
TEST_F(CashOfficeEod, CarriedBalancesAndSuspenseBlock)
{
    savingsDeposit(QStringLiteral("002.000001"), QStringLiteral("002"), businessDate().addDays(-1), "75000");
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), businessDate(), QStringLiteral("002"), QStringLiteral("RAK"),
                {{"1010102", "20000", "0"}, {"2020102", "0", "20000"}});
    withCashPanel([&](Tfr_ProsesTutupHariKas& f) {
        check(f, answers, {true});
        EXPECT_EQ(f.jml_kas_teller->text(), QStringLiteral("75,000.00"));
        EXPECT_EQ(f.jml_rab_tabungan->text(), QStringLiteral("20,000.00"));
        EXPECT_FALSE(f.bt_proses->isEnabled());
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Saldo RAB Tabungan=Belum Nol...!\r\nSaldo Kas Teller=Belum Nol...!\r\n"
                                                              "Laporankan hal ini ke Unit IT via email ?")));
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT email_to, subject FROM %1.sys_pesan").arg(DbName)),
              QStringList{QStringLiteral("it@bprzentara.co.id|Cek Proses Tutup Hari Kantor Kas Tanggal 06 Maret 2024 "
                                         "002 - KAS PASAR")});
    EXPECT_EQ(param(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI002")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(activeLocks(), 0);
}

// An administrator checks an earlier date: the office closed later already,
// so the closing writes nothing and the business date stays.
TEST_F(CashOfficeEod, ClosingDateNeverMovesBack)
{
    loginAs("akt1", "001", "001");
    exec(QStringLiteral("UPDATE %1.`user` SET `level`='1' WHERE `user`='akt1'").arg(DbName));
    withCashPanel([&](Tfr_ProsesTutupHariKas& f) {
        EXPECT_TRUE(f.cb_kantor->isEnabled());
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("002")));
        f.tgl_tutup_hari->setDate(QDate(2024, 3, 4));
        check(f, answers);
        ASSERT_TRUE(f.bt_proses->isEnabled());
        answers.nextQuestion(true);
        click(f, "bt_proses");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, tanggal 04 Maret 2024 sudah ditutup sebelumnya...!")));
    });
    exec(QStringLiteral("UPDATE %1.`user` SET `level`='0' WHERE `user`='akt1'").arg(DbName));
    EXPECT_EQ(param(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI002")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(SystemDate, businessDate());
}

}  // namespace
