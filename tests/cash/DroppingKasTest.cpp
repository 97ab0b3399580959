// Goal: a teller takes cash from the main vault and returns it with a count
// that adds up to the amount, the head office drops to petty cash, a
// return closes the teller cash for the business date, and every movement
// is stored with its journal in one transaction, or not at all.
// Method: the screen opened through its menu items by tellers of the test
// bank, counts typed, questions and authorisations answered by script;
// rows, journals, settings and the settings file read back.
#include "tests/cash/CashFixture.h"
#include "security/AuthoriserList.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

namespace {

using namespace cashtest;

class DroppingKas : public CashTest {};

// The drop of 1,500,000 as notes of 100,000 and 50,000.
void countOneAndAHalfMillion(Tfr_DroppingKas& f)
{
    type(f, "jml_setoran", QStringLiteral("1500000"));
    typeCount(f, {{"c100000", "10"}, {"c50000", "10"}});
}

TEST_F(DroppingKas, ADropToTheTellerIsStoredWithItsJournal)
{
    bool opened = openCash("Mfr_DroppingKas", [&](Tfr_DroppingKas& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dropping Kas"));
        EXPECT_TRUE(f.rd_dropping_kas_teller->isChecked());
        EXPECT_FALSE(f.gb_jenis_transaksi->isEnabled());
        EXPECT_TRUE(f.rdg_pilihan_kas->isVisible());  // the head office's branch
        EXPECT_FALSE(f.chk_tutup_kas->isVisible());
        EXPECT_EQ(f.tgl_trans->date(), kBusinessDate);
        EXPECT_FALSE(f.tgl_trans->isEnabled());
        EXPECT_EQ(f.nm_kantor->text(), QStringLiteral("KANTOR PUSAT"));
        EXPECT_FALSE(f.bt_cetak->isEnabled());
        type(f, "no_bukti", QStringLiteral("DRP-01"));
        type(f, "jml_setoran", QStringLiteral("1500000"));
        EXPECT_FALSE(f.bt_simpan->isEnabled());
        countOneAndAHalfMillion(f);
        EXPECT_EQ(f.cTotal->text(), QStringLiteral("1,500,000"));
        ASSERT_TRUE(f.bt_simpan->isEnabled());
        answers.nextQuestion(true);
        click(f, "bt_simpan");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Simpan Berhasil...!"));
        EXPECT_TRUE(f.bt_cetak->isEnabled());
        EXPECT_FALSE(f.bt_simpan->isEnabled());
        // The count of the save is in the working copy the print reads.
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(jumlah, '|', total) FROM %1 WHERE type='KERTAS' AND pecahan='50000'")
                            .arg(f.WorkingTable())),
                  QStringLiteral("10|500000.00"));
        // After the save the count no longer enables "Simpan".
        type(f, "c50000", QStringLiteral("11"));
        type(f, "jml_setoran", QStringLiteral("1550000"));
        EXPECT_FALSE(f.bt_simpan->isEnabled());
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(movements(), QStringList{QStringLiteral("1|1500000.00|001|801")});
    EXPECT_EQ(value(QStringLiteral("SELECT no_bukti FROM %1.dropping_kas").arg(DbName)), QStringLiteral("DRP-01"));
    EXPECT_EQ(cashJournals(), (QStringList{QStringLiteral("DRP 001 1010101 D 1500000.00"),
                                           QStringLiteral("DRP 001 1010102 K 1500000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_DroppingKas' AND ket = "
                                   "'Transaksi Dropping Kas :   Jenis Transaksi=Kas Teller, no_bukti=DRP-01, jml_nominal=1,500,000.00'")
                        .arg(DbName)),
              QStringLiteral("1"));
    // The counts of the confirmed save pre-fill the next screen on this workstation.
    EXPECT_EQ(ReadIniString(IniFileName, QStringLiteral("InitRekapKas"), QStringLiteral("100000"), QString()), QStringLiteral("10"));
    EXPECT_EQ(ReadIniString(IniFileName, QStringLiteral("InitRekapKas"), QStringLiteral("50000"), QString()), QStringLiteral("10"));
}

TEST_F(DroppingKas, ACountThousandShortKeepsSimpanDisabledAndTheCoinIsItsOwnRow)
{
    openCash("Mfr_DroppingKas", [&](Tfr_DroppingKas& f) {
        type(f, "jml_setoran", QStringLiteral("101000"));
        typeCount(f, {{"c100000", "1"}});
        EXPECT_FALSE(f.bt_simpan->isEnabled());
        // The 1,000 coin, not the note, makes up the difference.
        typeCount(f, {{"c1000_2", "1"}});
        EXPECT_TRUE(f.bt_simpan->isEnabled());
        answers.nextQuestion(true);
        click(f, "bt_simpan");
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(type, ' ', pecahan, ' ', jumlah) ORDER BY id SEPARATOR '|') "
                                       "FROM %1 WHERE jumlah > 0")
                            .arg(f.WorkingTable())),
                  QStringLiteral("KERTAS 100000 1|LOGAM 1000 1"));
    });
    EXPECT_EQ(ReadIniString(IniFileName, QStringLiteral("InitRekapKas"), QStringLiteral("L1000"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ReadIniString(IniFileName, QStringLiteral("InitRekapKas"), QStringLiteral("1000"), QString()), QStringLiteral("0"));
    // Reopening shows the count of the last confirmed save.
    openCash("Mfr_DroppingKas", [&](Tfr_DroppingKas& f) {
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("c1000_2"))->text(), QStringLiteral("1"));
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("c100000"))->text(), QStringLiteral("1"));
    });
}

TEST_F(DroppingKas, ThePettyCashChoiceBelongsToTheHeadOfficesBranchOnly)
{
    openCash("Mfr_DroppingKas", [&](Tfr_DroppingKas& f) {
        click(f, "rd_kas_kecil");
        type(f, "jml_setoran", QStringLiteral("200000"));
        typeCount(f, {{"c50000", "4"}});
        answers.nextQuestion(true);
        click(f, "bt_simpan");
    });
    EXPECT_EQ(movements(), QStringList{QStringLiteral("3|200000.00|001|801")});
    EXPECT_EQ(cashJournals(),
              (QStringList{QStringLiteral("DRP 001 1010103 D 200000.00"), QStringLiteral("DRP 001 1010102 K 200000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE '%Jenis Transaksi=Kas Kecil,%'").arg(DbName)),
              QStringLiteral("1"));

    // The same drop at branch 010 has no choice and goes to the teller.
    tellerAt("tel10", "010", "010");
    openCash("Mfr_DroppingKas", [&](Tfr_DroppingKas& f) {
        EXPECT_FALSE(f.rdg_pilihan_kas->isVisible());
        type(f, "jml_setoran", QStringLiteral("200000"));
        typeCount(f, {{"c50000", "4"}});
        answers.nextQuestion(true);
        click(f, "bt_simpan");
    });
    EXPECT_EQ(movements().value(1), QStringLiteral("1|200000.00|010|810"));
    EXPECT_EQ(cashJournals().mid(2),
              (QStringList{QStringLiteral("DRP 010 1010101 D 200000.00"), QStringLiteral("DRP 010 1010102 K 200000.00")}));
}

TEST_F(DroppingKas, AReturnWithTheCloseClosesTheTellerCashInTheSameSave)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    const bool opened = openCash("Mfr_PengembalianKas", [&](Tfr_DroppingKas& f) {
        EXPECT_TRUE(f.rd_setoran_kas_utama->isChecked());
        EXPECT_FALSE(f.rdg_pilihan_kas->isVisible());
        ASSERT_TRUE(f.chk_tutup_kas->isVisible());
        type(f, "jml_setoran", QStringLiteral("750000"));
        typeCount(f, {{"c50000", "15"}});
        click(f, "chk_tutup_kas");
        answers.nextQuestion(true);  // " Apakah anda yakin akan Tutup Kas Teller?"
        answers.nextQuestion(true);  // "Yakin menyimpan data ?"
        click(f, "bt_simpan");
        EXPECT_EQ(answers.messageTexts().mid(answers.messageTexts().size() - 4),
                  (QStringList{QStringLiteral(" Apakah anda yakin akan Tutup Kas Teller?"), QStringLiteral("Yakin menyimpan data ?"),
                               QStringLiteral("Proses Tutup Kas Teller Berhasil...!"), QStringLiteral("Proses Simpan Berhasil...!")}));
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(movements(), QStringList{QStringLiteral("2|750000.00|001|801")});
    EXPECT_EQ(cashJournals(),
              (QStringList{QStringLiteral("STR 001 1010102 D 750000.00"), QStringLiteral("STR 001 1010101 K 750000.00")}));
    EXPECT_EQ(closingDate("001"), QStringLiteral("15/03/2024"));

    // The closed date: neither item opens again, for any teller of the office.
    answers.clear();
    tellerAt("tel2", "001", "001");
    for (const char* item : {"Mfr_DroppingKas", "Mfr_PengembalianKas"})
        EXPECT_EQ(RunMenuCommand(QString::fromLatin1(item)), nullptr);
    EXPECT_EQ(answers.messages().size(), 2u);
    EXPECT_TRUE(answers.messageTexts().value(0).startsWith(QStringLiteral("Maaf,System sudah melakukan Proses Tutup Kas Teller...!")));
    // Another office's cash is still open.
    tellerAt("tel10", "010", "010");
    EXPECT_TRUE(openCash("Mfr_DroppingKas", [](Tfr_DroppingKas&) {}));
}

TEST_F(DroppingKas, ADeclinedReturnLeavesTheOfficesCashOpen)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    openCash("Mfr_PengembalianKas", [&](Tfr_DroppingKas& f) {
        type(f, "jml_setoran", QStringLiteral("50000"));
        typeCount(f, {{"c50000", "1"}});
        click(f, "chk_tutup_kas");
        answers.nextQuestion(true);   // the close, yes
        answers.nextQuestion(false);  // the save, no
        click(f, "bt_simpan");
    });
    EXPECT_EQ(movements(), QStringList());
    EXPECT_NE(closingDate("001"), QStringLiteral("15/03/2024"));
    // Not confirming the close stores nothing either.
    openCash("Mfr_PengembalianKas", [&](Tfr_DroppingKas& f) {
        click(f, "chk_tutup_kas");
        answers.nextQuestion(false);
        click(f, "bt_simpan");
    });
    EXPECT_NE(closingDate("001"), QStringLiteral("15/03/2024"));
    EXPECT_TRUE(openCash("Mfr_DroppingKas", [](Tfr_DroppingKas&) {}));
}

TEST_F(DroppingKas, ACloseWithoutAmountIsStoredAlone)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    openCash("Mfr_PengembalianKas", [&](Tfr_DroppingKas& f) {
        // Ticking the box enables "Simpan" whatever the count; clearing it disables it.
        typeCount(f, {{"c100", "1"}});
        EXPECT_FALSE(f.bt_simpan->isEnabled());
        click(f, "chk_tutup_kas");
        EXPECT_TRUE(f.bt_simpan->isEnabled());
        click(f, "chk_tutup_kas");
        EXPECT_FALSE(f.bt_simpan->isEnabled());
        click(f, "chk_tutup_kas");
        answers.nextQuestion(true);
        click(f, "bt_simpan");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Tutup Kas Teller Berhasil...!"));
    });
    EXPECT_EQ(movements(), QStringList());
    EXPECT_EQ(closingDate("001"), QStringLiteral("15/03/2024"));
}

TEST_F(DroppingKas, AReturnWithoutTheCloseNeedsTheAuthoriser)
{
    // The close is switched off: the box is hidden and every return asks,
    // also for an amount of 0, before anything else.
    openCash("Mfr_PengembalianKas", [&](Tfr_DroppingKas& f) {
        EXPECT_FALSE(f.chk_tutup_kas->isVisible());
        // Amount 0, nothing counted ("Simpan" is enabled by the equal count):
        // the request comes first all the same.
        QString caption;
        answers.nextModal([&caption](QDialog& d) {
            caption = d.windowTitle();
            return int(QDialog::Rejected);
        });
        click(f, "bt_simpan");
        EXPECT_EQ(caption, QStringLiteral("Permintaan Otorisasi Validasi Tutup Kas Teller"));
        EXPECT_EQ(answers.questionsAsked(), 0);
        type(f, "jml_setoran", QStringLiteral("100000"));
        typeCount(f, {{"c100000", "1"}});
        ledgertest::refuseRequest(answers);
        click(f, "bt_simpan");
        EXPECT_EQ(answers.questionsAsked(), 0);
    });
    EXPECT_EQ(movements(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.flg_otorisasi WHERE modul='VALIDASI_TUTUP_KAS_TELLER'").arg(DbName)),
              QStringLiteral("0"));

    ledgertest::SeenRequest seen;
    openCash("Mfr_PengembalianKas", [&](Tfr_DroppingKas& f) {
        type(f, "no_bukti", QStringLiteral("STR-7"));
        type(f, "jml_setoran", QStringLiteral("100000"));
        typeCount(f, {{"c100000", "1"}});
        ledgertest::approveHere(answers, "spvkas", QStringLiteral("teller belum tutup"), &seen);
        answers.nextQuestion(true);
        click(f, "bt_simpan");
    });
    EXPECT_EQ(seen.caption, QStringLiteral("Permintaan Otorisasi Validasi Tutup Kas Teller"));
    EXPECT_EQ(movements(), QStringList{QStringLiteral("2|100000.00|001|801")});
    const QString pesan =
        value(QStringLiteral("SELECT pesan FROM %1.flg_otorisasi WHERE modul='VALIDASI_TUTUP_KAS_TELLER'").arg(DbName));
    EXPECT_TRUE(pesan.contains(QStringLiteral("Validasi=Tutup Kas Teller\r\nTanggal Transaksi=15 Maret 2024\r\nNo. Bukti=STR-7\r\n"
                                              "Jumlah Setoran=100,000.00\r\nKeterangan=User Tidak Melakukan Tutup Kas Teller\r\n"
                                              "Kode Kantor=001\r\nRequest By=TEL1")))
        << pesan.toStdString();
    EXPECT_NE(closingDate("001"), QStringLiteral("15/03/2024"));  // the office's cash stays open
}

// Goal: a return that waits for an authoriser tells the teller why (the
// return without the close, not a limit he exceeded), and a blank reason
// is reported under the form's own caption, not as a cancellation's reason.
TEST_F(DroppingKas, AReturnsRequestNamesItsReasonAndItsOwnCaption)
{
    openCash("Mfr_PengembalianKas", [&](Tfr_DroppingKas& f) {
        type(f, "jml_setoran", QStringLiteral("100000"));
        typeCount(f, {{"c100000", "1"}});
        answers.nextModal([](QDialog& d) {
            d.show();
            auto& form = static_cast<AuthorisationRequestForm&>(d);
            form.cb_otorisator->setCurrentIndex(form.cb_otorisator->findText(QStringLiteral("spvkas")));
            click(d, "bt_save");  // no reason typed
            return int(QDialog::Rejected);
        });
        click(f, "bt_simpan");
    });
    const QStringList shown = answers.messageTexts();
    EXPECT_TRUE(shown.contains(AuthorityExceededWarning + QStringLiteral("\nAlasan otorisasi: Pengembalian Kas tanpa Tutup Kas Teller")))
        << shown.join(QStringLiteral(" // ")).toStdString();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Validasi Tutup Kas Teller masih kosong !")))
        << shown.join(QStringLiteral(" // ")).toStdString();
    EXPECT_FALSE(shown.join(QString()).contains(QStringLiteral("Alasan Pembatalan Transaksi")));
    EXPECT_EQ(movements(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.flg_otorisasi").arg(DbName)), QStringLiteral("0"));
}

TEST_F(DroppingKas, AJournalTheLedgerRefusesLeavesNothingSaved)
{
    // The teller's vault account is a header account: the posting refuses
    // it inside the save, which is rolled back and reported.
    exec(QStringLiteral("UPDATE %1.`user` SET kode_perk_kas_utama='101' WHERE `user`='tel1'").arg(DbName));
    openCash("Mfr_DroppingKas", [&](Tfr_DroppingKas& f) {
        countOneAndAHalfMillion(f);
        answers.nextQuestion(true);   // "Yakin menyimpan data ?"
        answers.nextQuestion(false);  // no retry
        click(f, "bt_simpan");
        EXPECT_FALSE(f.bt_cetak->isEnabled());
        EXPECT_FALSE(answers.messageTexts().contains(QStringLiteral("Proses Simpan Berhasil...!")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris jurnal dengan perkiraan 101 tidak dapat diposting")))
            << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(movements(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)), QStringLiteral("0"));
}

TEST_F(DroppingKas, MissingCashAccountsAreRefusedBeforeTheQuestion)
{
    KodePerkKasUtama.clear();
    openCash("Mfr_DroppingKas", [&](Tfr_DroppingKas& f) {
        countOneAndAHalfMillion(f);
        click(f, "bt_simpan");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{QStringLiteral("Maaf, Kode Perkiraan Kas belum disetting, harap hubungi IT...!")});
    });
    EXPECT_EQ(movements(), QStringList());
}

// Two tellers of one office: the second has his drop screen open while the
// first closes the office's cash; the drop is then refused by the save
// itself, not let in on the closed date.
TEST_F(DroppingKas, AScreenOpenedBeforeTheCloseCannotBookAfterIt)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    openCash("Mfr_DroppingKas", [&](Tfr_DroppingKas& f) {
        countOneAndAHalfMillion(f);
        // Meanwhile, at the other teller's workstation, the close.
        zdb::SqlConnection& other = ztest::testDb().other();
        ASSERT_TRUE(other.run(QStringLiteral("CALL %1.sp_KasKunciTutup('001', '2024-03-15')").arg(DbName)));
        ASSERT_TRUE(other.run(QStringLiteral("UPDATE %1.parameter SET `value`='15/03/2024' WHERE id='SYS_TANGGAL_TUTUP_KAS001'")
                                  .arg(DbName)));
        answers.nextQuestion(true);
        answers.nextQuestion(false);
        click(f, "bt_simpan");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf,System sudah melakukan Proses Tutup Kas Teller...!")))
            << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(movements(), QStringList());
}

// The reply to the save (its COMMIT included) is lost on the network: the
// movement is in the database exactly once, with one journal.
TEST_F(DroppingKas, ALostReplySavesTheMovementOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openCash("Mfr_DroppingKas", [&](Tfr_DroppingKas& f) {
        countOneAndAHalfMillion(f);
        proxy.loseNext(QStringLiteral("INSERT INTO %1.dropping_kas").arg(DbName), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        click(f, "bt_simpan");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Simpan Berhasil...!"));
    });
    EXPECT_EQ(movements(), QStringList{QStringLiteral("1|1500000.00|001|801")});
    EXPECT_EQ(cashJournals().size(), 2);
}

}  // namespace
