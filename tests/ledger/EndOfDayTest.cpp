// Goal: the head office closes a branch's day only after a check that found
// every product listing equal to its ledger accounts, every position that
// must be zero at zero and the balance sheet balanced; the closing takes
// the following days off with it and the business date moves past them;
// a day with a difference is refused and reported; a failed or aborted pass
// never leaves "Proses" open; the lock and the transaction hours come back
// on every way out; and of two workstations closing the same day, one wins.
// Method: the panel opened from the menu on a small bank whose products and
// journals are written as the modules write them, its buttons pressed, its
// questions answered by script; the closing state, the log, the queue and
// the locks read afterwards.
#include "core/Locks.h"
#include "tests/ledger/EodFixture.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/FormPostServer.h"

using namespace eodtest;
using ledger::rules::EodRow;

namespace {

class EndOfDay : public EodTest, public ::testing::WithParamInterface<bool> {
protected:
    // A day of the head office: capital, a savings deposit, a loan paid out,
    // the teller's cash to the vault.
    void balancedDay(const QDate& day)
    {
        capital(QStringLiteral("001"), day, "10000000");
        savingsDeposit(QStringLiteral("001.000001"), QStringLiteral("001"), day, "1500000");
        loanDisbursed(QStringLiteral("001.900001"), QStringLiteral("001"), day, "1000000");
        tellerCashToVault(QStringLiteral("001"), day, "500000");
    }
    // Presses "Cek All" answering its confirmation (and any further ones).
    static void check(Tfr_ProsesTutupHari& f, ztest::ScriptedAnswers& answers, std::initializer_list<bool> more = {})
    {
        answers.nextQuestion(true);
        for (bool yes : more)
            answers.nextQuestion(yes);
        click(f, "bt_cek");
    }
    QString text(Tfr_ProsesTutupHari& f, EodRow row, bool ledger)
    {
        return (ledger ? f.jml_neraca : f.jml_nominatif)[size_t(row)]->text();
    }
};

// A day that balances closes with the holiday and the weekend after it;
// quick and full mode find the same figures.
TEST_P(EndOfDay, BalancedDayClosesPastHolidayAndWeekend)
{
    const bool quick = GetParam();
    const QDate thursday(2024, 3, 28);
    resetEndOfDay(thursday);
    SystemDate = thursday;
    exec(QStringLiteral("INSERT INTO %1.hari_libur (tgl, keterangan) VALUES ('2024-03-29', 'Wafat Isa Almasih')").arg(DbName));
    setParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("TIDAK"));
    balancedDay(thursday);
    ztest::FormPostServer gateway;
    gateway.answer = R"({"message":"terkirim"})";
    setParam(QStringLiteral("HOST_KIRIM_EMAIL"), gateway.url(QStringLiteral("/email")));
    LoginEmail = QStringLiteral("akt1@bprzentara.co.id");

    withPanel([&](Tfr_ProsesTutupHari& f) {
        EXPECT_FALSE(f.bt_proses->isEnabled());
        f.chk_cara_cepat->setChecked(quick);
        check(f, answers);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Yakin ingin melakukan Cek Proses tutup hari s/d tgl 31 Maret 2024 ?")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Semua Pos BALANCE")));
        EXPECT_EQ(text(f, EodRow::Tab, false), QStringLiteral("1,500,000.00"));
        EXPECT_EQ(text(f, EodRow::Tab, true), QStringLiteral("1,500,000.00"));
        EXPECT_EQ(text(f, EodRow::Kre, false), QStringLiteral("1,000,000.00"));
        EXPECT_EQ(text(f, EodRow::Kre, true), QStringLiteral("1,000,000.00"));
        EXPECT_EQ(f.jml_neraca_aktiva->text(), QStringLiteral("11,500,000.00"));
        EXPECT_EQ(f.jml_neraca_pasiva->text(), QStringLiteral("11,500,000.00"));
        EXPECT_EQ(f.jml_kas_teller->text(), QStringLiteral("0.00"));
        EXPECT_FALSE(f.chk_cara_cepat->isEnabled());  // a completed pass fixes the mode
        ASSERT_TRUE(f.bt_proses->isEnabled());
        EXPECT_EQ(activeLocks(), 0);
        // While the closing is open the branch takes no more transactions.
        EXPECT_NE(param(QStringLiteral("LOCK_JAM_MULAI001")), QStringLiteral("16:00"));

        answers.clear();
        answers.nextQuestion(true);
        click(f, "bt_proses");
        EXPECT_EQ(answers.messages().front().text,
                  QStringLiteral("Yakin ingin melakukan Proses tutup hari s/d tgl 31 Maret 2024 dan sekaligus tutup bulan Maret ?"));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Status : terkirim")));
        EXPECT_EQ(answers.messages().back().text, QStringLiteral("Proses End Of Day dan End Of Month telah Selesai..."));
    });
    EXPECT_EQ(param(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001")), QStringLiteral("31/03/2024"));
    EXPECT_EQ(param(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001")), QStringLiteral("31/03/2024"));
    EXPECT_EQ(SystemDate, QDate(2024, 4, 1));
    EXPECT_EQ(hours(QStringLiteral("001")), QStringLiteral("08:00/16:00/11:30"));
    EXPECT_EQ(param(QStringLiteral("MODUL_FINGER_PRINT001")), QStringLiteral("YA"));
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_kantor, tipe, tgl_pembukuan, userid FROM %1.log_tutup_hari").arg(DbName)),
              QStringList{QStringLiteral("001|OTOMATIS|2024-03-28|501")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_ProsesTutupHari' AND ket=%2")
                        .arg(DbName, QuotedStr(QStringLiteral("Proses tutup hari s/d tgl 31 Maret 2024 dan sekaligus tutup "
                                                              "bulan Maret")))),
              QStringLiteral("1"));
    EXPECT_EQ(activeLocks(), 0);
    // The gateway got the closing's mail, addressed to the user with copies.
    ASSERT_EQ(gateway.bodies.size(), 1);
    const QByteArray post = gateway.bodies.front();
    EXPECT_TRUE(post.contains("Proses Tutup Hari (End Of Day) Tanggal 28 Maret 2024 001 - KANTOR PUSAT"));
    EXPECT_TRUE(post.contains("ops@bprzentara.co.id, akt1@bprzentara.co.id"));
    // Nothing of the picture is left behind.
    EXPECT_TRUE(QDir(db().appDir).entryList({QStringLiteral("proses_eod*")}).isEmpty());
    LoginEmail.clear();
}

INSTANTIATE_TEST_SUITE_P(Eod, EndOfDay, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "quick" : "full"); });

class EndOfDayRefusals : public EndOfDay {};

// One difference: refused, reported to IT on request, the lock released and
// the hours reopened; "Proses" opens only under PROSES_EOD_SELISIH.
TEST_F(EndOfDayRefusals, DayWithADifferenceIsRefusedWithTheReport)
{
    balancedDay(businessDate());
    savingsDeposit(QStringLiteral("001.000002"), QStringLiteral("001"), businessDate(), "250000", false);
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2010101 savings principal: ledger -1,500,000.00 sub-ledger -1,750,000.00")},
                            QStringLiteral("the test books a deposit without its journal: the difference the closing refuses"));
    withPanel([&](Tfr_ProsesTutupHari& f) {
        check(f, answers, {true});
        EXPECT_FALSE(f.bt_proses->isEnabled());
        EXPECT_EQ(text(f, EodRow::Tab, false), QStringLiteral("1,750,000.00"));
        EXPECT_EQ(f.jml_selisih[size_t(EodRow::Tab)]->text(), QStringLiteral("250,000.00"));
        EXPECT_TRUE(Tfr_ProsesTutupHari::Flagged(f.jml_nominatif[size_t(EodRow::Tab)]));
        EXPECT_TRUE(f.jml_nominatif[size_t(EodRow::Tab)]->font().bold());
        EXPECT_FALSE(f.jml_nominatif[size_t(EodRow::Kre)]->font().bold());
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nominatif Tabungan dengan Neraca Tabungan=TIDAK BALANCE...!\r\n"
                                                              "Laporankan hal ini ke Unit IT via email ?")));
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Semua Pos BALANCE")));
        // The picture of the panel stays in the program folder.
        EXPECT_EQ(QDir(db().appDir).entryList({QStringLiteral("cek_eod*.jpg")}).size(), 1);

        setParam(QStringLiteral("PROSES_EOD_SELISIH"), QStringLiteral("YA"));
        check(f, answers, {false});
        EXPECT_TRUE(f.bt_proses->isEnabled());
    });
    const QStringList mail = rows(QStringLiteral("SELECT user_id, email_to, subject, via_email FROM %1.sys_pesan").arg(DbName));
    EXPECT_EQ(mail, QStringList{QStringLiteral("0|it@bprzentara.co.id|Cek Proses Tutup Hari (End Of Day) Tanggal 06 Maret 2024 "
                                               "001 - KANTOR PUSAT|1")});
    EXPECT_TRUE(value(QStringLiteral("SELECT pesan FROM %1.sys_pesan").arg(DbName))
                    .contains(QStringLiteral("Pesan System : Nominatif Tabungan dengan Neraca Tabungan=TIDAK BALANCE")));
    EXPECT_EQ(activeLocks(), 0);
    EXPECT_EQ(param(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001")), QStringLiteral("05/03/2024"));
}

// The loan-loss allowance (PPKA) row compares the daily snapshot's
// provisions of the branch's offices at the date with the allowance
// account: a difference is only reported while VALIDASI_EOD_PPKA is
// "TIDAK", and blocks the closing while it is "YA" until the allowance is
// booked. Rows of another branch, of another date and of a loan paid off
// (no outstanding) stay out of the branch's figure.
TEST_F(EndOfDayRefusals, AllowanceDifferenceBlocksOnlyUnderValidation)
{
    const QDate day = businessDate();
    balancedDay(day);
    // The allowance account (a contra asset) and its expense.
    addAccounts(std::initializer_list<Account>{{"108", "PPKA", "1", 1, "G", "D", "HARTA"},
                                               {"10801", "PPKA KREDIT", "108", 2, "D", "D", "HARTA"},
                                               {"502", "BIAYA PPKA", "5", 1, "G", "D", "BIAYA"},
                                               {"5020101", "BIAYA PPKA KREDIT", "502", 2, "D", "D", "BIAYA"}});
    // The assessment's snapshot: the head office's loan at the date, the
    // same loan the day before, a loan of branch 010, a paid-off loan.
    exec(QStringLiteral("DELETE FROM %1.kre_nominatif").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, baki_debet, jml_ppapdb) VALUES "
                        "(%2, '001.900001', '001', 1000000, 40000), (%3, '001.900001', '001', 1000000, 35000), "
                        "(%2, '010.900001', '010', 500000, 7000), (%2, '001.900002', '001', 0, 999)")
             .arg(DbName, SqlDate(day), SqlDate(day.addDays(-1))));
    const size_t ppka = size_t(EodRow::Ppka);
    QString ledger;
    auto pass = [&](const char* validation) {
        setParam(QStringLiteral("VALIDASI_EOD_PPKA"), QString::fromLatin1(validation));
        bool open = false;
        withPanel([&](Tfr_ProsesTutupHari& f) {
            f.chk_cara_cepat->setChecked(true);
            answers.clear();
            check(f, answers, {false});
            EXPECT_EQ(text(f, EodRow::Ppka, false), QStringLiteral("40,000.00"));
            ledger = text(f, EodRow::Ppka, true);
            open = f.bt_proses->isEnabled();
            EXPECT_EQ(Tfr_ProsesTutupHari::Flagged(f.jml_nominatif[ppka]), ledger != QStringLiteral("40,000.00"));
        });
        return open;
    };
    EXPECT_TRUE(pass("TIDAK"));
    EXPECT_EQ(ledger, QStringLiteral("0.00"));
    EXPECT_FALSE(pass("YA"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nominatif PPKA dengan Neraca PPKA=TIDAK BALANCE...!")));
    // The allowance booked: the row agrees and the day may close.
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), day, QStringLiteral("001"), QStringLiteral("PPKA Maret"),
                {{"5020101", "40000", "0"}, {"10801", "0", "40000"}});
    EXPECT_TRUE(pass("YA"));
    EXPECT_EQ(ledger, QStringLiteral("40,000.00"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Semua Pos BALANCE"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(activeLocks(), 0);
}

// A pass that fails after one that passed closes "Proses" again; so does a
// pass that stops on a database error, which never counts a figure as 0.
TEST_F(EndOfDayRefusals, FailedOrAbortedPassAfterAPassedOneLeavesProsesDisabled)
{
    balancedDay(businessDate());
    withPanel([&](Tfr_ProsesTutupHari& f) {
        check(f, answers);
        ASSERT_TRUE(f.bt_proses->isEnabled());

        savingsDeposit(QStringLiteral("001.000002"), QStringLiteral("001"), businessDate(), "100", false);
        check(f, answers, {false});
        EXPECT_FALSE(f.bt_proses->isEnabled());
        EXPECT_EQ(hours(QStringLiteral("001")), QStringLiteral("08:00/16:00/11:30"));

        // Refreshing single figures never opens it.
        click(f, "bt_nom_tab");
        click(f, "bt_ner_tab");
        EXPECT_FALSE(f.bt_proses->isEnabled());

        // The listing cannot be read: the user gives up, the pass ends.
        exec(QStringLiteral("DELETE FROM %1.tabtrans WHERE pokok = 100").arg(DbName));
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000002')").arg(DbName));
        check(f, answers);
        ASSERT_TRUE(f.bt_proses->isEnabled());
        exec(QStringLiteral("RENAME TABLE %1.tabtrans TO %1.tabtrans_hilang").arg(DbName));
        answers.clear();
        check(f, answers, {false});
        exec(QStringLiteral("RENAME TABLE %1.tabtrans_hilang TO %1.tabtrans").arg(DbName));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Terjadi gangguan koneksi...coba lagi ?")));
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Semua Pos BALANCE")));
        EXPECT_FALSE(f.bt_proses->isEnabled());
        EXPECT_TRUE(f.chk_cara_cepat->isEnabled());
        EXPECT_EQ(activeLocks(), 0);
        EXPECT_EQ(hours(QStringLiteral("001")), QStringLiteral("08:00/16:00/11:30"));
        // Another branch or date needs its own check.
        check(f, answers);
        ASSERT_TRUE(f.bt_proses->isEnabled());
        f.tgl_tutup_hari->setDate(businessDate().addDays(-1));
        EXPECT_FALSE(f.bt_proses->isEnabled());
    });
}

// The refusals before the figures: a date after the server's, a check that
// another workstation runs, waiting double-entry requests, a declined
// confirmation. Only the last one has touched the hours, and gives them back.
TEST_F(EndOfDayRefusals, RefusalsBeforeTheFigures)
{
    balancedDay(businessDate());
    setParam(QStringLiteral("LOCK_JAM_MULAI001"), QStringLiteral("19:00"));
    withPanel([&](Tfr_ProsesTutupHari& f) {
        f.tgl_tutup_hari->setDate(ztest::bankToday().addDays(1));
        click(f, "bt_cek");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Anda tidak diperbolehkan EOD melebihi Tanggal Server...!")));
        EXPECT_EQ(activeLocks(), 0);
        f.tgl_tutup_hari->setDate(businessDate());

        // Another workstation's user checks the same branch and date.
        const LockSession other{&db().other(), DbName, QStringLiteral("601"), SystemDate};
        ASSERT_EQ(TakeRecordLock(other, QStringLiteral("CEK00120240306"), QDateTime::currentDateTime()), LockTake::Taken);
        answers.clear();
        click(f, "bt_cek");
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("User SUPERVISOR AKUNTANSI sedang melakukan Cek EOD, harap menunggu sampai terminal lain selesai...")));
        db().other().run(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));

        setParam(QStringLiteral("AKTIF_MENU_DES_NEW_001"), QStringLiteral("YA"));
        exec(QStringLiteral("INSERT INTO %1.destrans (destrans_id, kode_trans, kode_kantor, tgl_trans, no_bukti, jml_nominal, "
                            "`status`) VALUES (1, '100', '002', '2024-03-06', 'D1', 5000, 2)")
                 .arg(DbName));
        answers.clear();
        click(f, "bt_cek");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Transaksi Double Entry System masih ada status waiting")));
        EXPECT_EQ(activeLocks(), 0);
        EXPECT_EQ(param(QStringLiteral("LOCK_JAM_MULAI001")), QStringLiteral("19:00"));
        exec(QStringLiteral("UPDATE %1.destrans SET `status`=1").arg(DbName));

        answers.clear();
        answers.nextQuestion(false);
        click(f, "bt_cek");
        EXPECT_EQ(answers.questionsAsked(), 1);
        EXPECT_EQ(activeLocks(), 0);
        EXPECT_EQ(hours(QStringLiteral("001")), QStringLiteral("08:00/16:00/11:30"));
        EXPECT_FALSE(f.bt_proses->isEnabled());
    });
}

// Two workstations close the same day: while one holds the branch's lock
// the other is refused; once one has closed it, the other finds the day
// closed. Either way the loser writes nothing and keeps its business date.
TEST_F(EndOfDayRefusals, TwoClosingsAtOnceOneWins)
{
    balancedDay(businessDate());
    const LockSession other{&db().other(), DbName, QStringLiteral("601"), SystemDate};
    for (int round = 0; round < 2; ++round) {
        withPanel([&](Tfr_ProsesTutupHari& f) {
            check(f, answers);
            ASSERT_TRUE(f.bt_proses->isEnabled());
            if (round == 0) {
                ASSERT_EQ(TakeRecordLock(other, QStringLiteral("EOD001"), QDateTime::currentDateTime()), LockTake::Taken);
            } else {
                // The other workstation closed the day and let the lock go.
                db().other().run(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));
                db().other().run(QStringLiteral("UPDATE %1.parameter SET `value`='06/03/2024' "
                                                "WHERE id='SYS_TANGGAL_TUTUP_TRANSAKSI001'")
                                     .arg(DbName));
            }
            answers.clear();
            answers.nextQuestion(true);
            click(f, "bt_proses");
            EXPECT_TRUE(answers.anyMessageContains(round == 0 ? QStringLiteral("sedang melakukan Proses EOD")
                                                              : QStringLiteral("Maaf, tanggal 06 Maret 2024 sudah ditutup "
                                                                               "sebelumnya...!")));
            EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("telah Selesai")));
        });
        EXPECT_EQ(SystemDate, businessDate());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.log_tutup_hari").arg(DbName)), QStringLiteral("0"));
    }
}

// A closing confirmed with No writes nothing; a back-dated closing by an
// administrator keeps the closing date and the business date.
TEST_F(EndOfDayRefusals, DeclinedAndBackDatedClosings)
{
    balancedDay(businessDate().addDays(-1));
    exec(QStringLiteral("UPDATE %1.`user` SET `level`='1' WHERE `user`='akt1'").arg(DbName));
    withPanel([&](Tfr_ProsesTutupHari& f) {
        f.tgl_tutup_hari->setDate(businessDate().addDays(-1));
        check(f, answers);
        ASSERT_TRUE(f.bt_proses->isEnabled());  // an administrator may close another date
        answers.nextQuestion(false);
        click(f, "bt_proses");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.log_tutup_hari").arg(DbName)), QStringLiteral("0"));
    withPanel([&](Tfr_ProsesTutupHari& f) {
        f.tgl_tutup_hari->setDate(businessDate().addDays(-1));
        check(f, answers);
        answers.nextQuestion(true);
        click(f, "bt_proses");
        EXPECT_EQ(answers.messages().back().text, QStringLiteral("Proses End Of Day telah Selesai..."));
    });
    exec(QStringLiteral("UPDATE %1.`user` SET `level`='0' WHERE `user`='akt1'").arg(DbName));
    EXPECT_EQ(param(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(SystemDate, businessDate());
    EXPECT_EQ(rows(QStringLiteral("SELECT tgl_pembukuan FROM %1.log_tutup_hari").arg(DbName)), QStringList{QStringLiteral("2024-03-05")});
}

}  // namespace

namespace {

// "Setting Parameter" opens the menu's settings editor, on the head office's
// panel under the right "fr_SettingParameterEOD", on the cash office's
// without; with no editor in the program it does nothing.
TEST_F(EndOfDayRefusals, SettingParameterOpensTheSettingsEditor)
{
    withPanel([&](Tfr_ProsesTutupHari& f) {
        EXPECT_TRUE(f.bt_setting->isVisibleTo(&f));  // accounting may set the parameters
        answers.clear();
        click(f, "bt_setting");
        EXPECT_TRUE(answers.messages().empty());
    });
    auto created = std::make_shared<int>(0);
    MenuCommand editor;
    editor.item = QStringLiteral("Mfr_SettingParameter");
    editor.create = [created](QWidget* owner) -> QDialog* {
        ++*created;
        return new QDialog(owner);
    };
    RegisterMenuCommand(editor);
    QStringList opened;
    auto expectEditor = [&] {
        answers.nextModal([&](QDialog& d) {
            opened << d.objectName();
            return int(QDialog::Rejected);
        });
    };
    withPanel([&](Tfr_ProsesTutupHari& f) { click(f, "bt_setting"); });
    EXPECT_EQ(*created, 0);  // no right yet
    grant("akt1", "fr_SettingParameterEOD");
    withPanel([&](Tfr_ProsesTutupHari& f) {
        expectEditor();
        click(f, "bt_setting");
    });
    EXPECT_EQ(opened, QStringList{QStringLiteral("fr_SettingParameter")});
    exec(QStringLiteral("DELETE FROM %1.trust WHERE kd_menu='fr_SettingParameterEOD'").arg(DbName));
    withCashPanel([&](Tfr_ProsesTutupHariKas& f) {
        expectEditor();
        click(f, "bt_setting");
    });
    EXPECT_EQ(opened, (QStringList{QStringLiteral("fr_SettingParameter"), QStringLiteral("fr_SettingParameter")}));
    EXPECT_EQ(*created, 2);
    EXPECT_EQ(value(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu='fr_SettingParameterEOD'").arg(DbName)),
              QStringLiteral("Setting Parameter EOD"));
}

}  // namespace
