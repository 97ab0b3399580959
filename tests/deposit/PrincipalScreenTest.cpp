// Goal: the teller's principal transaction screen end to end: a placement
// typed, saved and its validation line printed; a break loaded with its
// interest and tax worked out and saved; the refusals at loading (pledge,
// closing time) and at saving; the authorisations of a back-dated login and
// of a withdrawal above the teller's limit with the notice of a large
// authorised amount; a save given up after a failure leaves no rows.
// Method: the screen opened from the menu, its fields filled and its
// buttons pressed as a teller does, the questions answered from a script.

#include "core/FormPreview.h"
#include "deposit/TransaksiDepositoPokok.h"
#include "tests/deposit/DepositFixture.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <QScopeGuard>

using namespace deptest;

namespace {

class PrincipalScreen : public DepositDb {
protected:
    // Runs the steps while the screen is open. The handler has to be queued before the menu
    // command, because the command opens the screen as a modal dialog and the handler is what
    // answers it. The cast is unchecked, so the next dialog to open must be this screen. Dialogs
    // and questions that a step brings up are queued inside the steps, and the screen is closed as
    // rejected at the end.
    void withScreen(const std::function<void(Tfr_TransaksiDepositoPokok&)>& steps)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Tfr_TransaksiDepositoPokok&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiDepositoPokok"), QStringLiteral("Transaksi Deposito Pokok"));
    }

    // A deposit of 10,000,000 placed on its registration date.
    static Deposit placed(const QDate& registered)
    {
        Deposit d;
        d.registered = registered;
        addDeposit(d);
        // The deposit record alone has a principal balance of zero; this row of code 100 gives it
        // something to withdraw.
        addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), registered);
        return d;
    }

    // Reads the newest main row of teller 601 as one text joined by '|'. Rows with a
    // modul_id_source, with an empty or NULL keterangan, or with one that begins with Reverse are
    // passed over. CONCAT_WS leaves NULL values out, separator included, so a NULL column shortens
    // the text instead of showing as an empty place.
    static QString mainRow(const char* columns)
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM $DB.deptrans WHERE modul_id_source IS NULL AND userid='601' AND "
                                    "keterangan <> '' AND keterangan NOT LIKE 'Reverse%' ORDER BY deptrans_id DESC LIMIT 1")
                         .arg(QString::fromLatin1(columns)));
    }
};

TEST_F(PrincipalScreen, CashPlacementIsSavedAndItsValidationLinePrinted)
{
    addDeposit(Deposit{});
    withScreen([&](Tfr_TransaksiDepositoPokok& f) {
        EXPECT_EQ(f.kodeTransaksi(), QStringLiteral("100"));
        // Saving stays off until an account has been loaded; the same button is on again after
        // no_rekening is typed, even before an amount is.
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.tgl_transaksi->isEnabled());
        type(f, "no_rekening", QStringLiteral("001.000101"));
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("BUDI SANTOSO"));
        EXPECT_EQ(f.nm_produk->text(), QStringLiteral("DEPOSITO 12 BULAN"));
        EXPECT_EQ(f.keterangan->toPlainText(), QStringLiteral("SETORAN DEPOSITO TUNAI an: 001.000101 BUDI SANTOSO"));
        EXPECT_TRUE(f.bt_save->isEnabled());
        type(f, "jml_setoran", QStringLiteral("10000000"));
        EXPECT_EQ(f.jml_total_terima->amount(), Amount::fromInt(10000000));
        // The balance as it will be after the transaction: 0 before, plus the 10,000,000 typed.
        EXPECT_EQ(f.jml_saldo_transaksi->amount(), Amount::fromInt(10000000));
        // The answer is queued before the button is pressed, because the press runs the whole
        // save, question included, before it returns.
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        press(f, "bt_save");
        EXPECT_EQ(answers.questionsAsked(), 1);
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        // Once saved, the account data is locked and only the printing is open, so the printed
        // line belongs to the row that was written.
        EXPECT_FALSE(f.grp_data_rekening->isEnabled());
        QString printed;
        QStringList lines;
        // The texts are copied out while the preview is open; the dialog is not there to be asked
        // after its handler returns.
        answers.nextModal([&](QDialog& d) {
            auto& preview = static_cast<Tfr_FormPreview&>(d);
            printed = preview.windowTitle();
            EXPECT_EQ(preview.PageCount(), 1);
            lines = preview.Report()->pageTexts(0);
            return int(QDialog::Rejected);
        });
        press(f, "bt_validasi");
        EXPECT_EQ(printed, QStringLiteral("Print Preview - Transaksi Deposito Pokok"));
        // The validation line as printed: account and name, the code with the
        // total, the teller with the date and the screen's server time.
        const QString line = lines.join(u'|').replace(QStringLiteral("\r\n"), QStringLiteral("|"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Rek\\. Deposito : 001\\.000101  Nama : BUDI SANTOSO\\|"
                                                      "100 - SETORAN DEPOSITO TUNAI  Rp\\. 10,000,000\\.00\\|"
                                                      "Teller : TLR1  Tgl : 15/03/2024  Jam : \\d\\d:\\d\\d:\\d\\d$"))
                        .match(line)
                        .hasMatch())
            << line.toStdString();
        EXPECT_TRUE(f.bt_validasi->isEnabled());  // DEP_CETAK_ULANG_VALIDASI "YA"
    });
    // An otorisasi of 0 means that nobody had to authorise; an authorised row carries the
    // authoriser's id instead.
    EXPECT_EQ(mainRow("kode_trans, my_kode_trans, pokok_trans, tob, otorisasi, kode_kantor"), "100|100|10000000.00|T|0|001");
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM $DB.deposito")), "10000000.00");
    EXPECT_EQ(unbalancedJournals(), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE kd_menu='fr_TransaksiDepositoPokok' AND "
                                   "ket LIKE 'Cetak Validasi 100 - SETORAN DEPOSITO TUNAI,,,15 Maret 2024,001.000101,BUDI SANTOSO,"
                                   "10000000.00'")),
              "1");
}

TEST_F(PrincipalScreen, BreakShowsItsInterestAndTaxAndPaysTheTotal)
{
    placed(QDate(2024, 1, 31));
    withScreen([&](Tfr_TransaksiDepositoPokok& f) {
        // With code 200 already chosen, loading the account fills in the withdrawal: the whole
        // principal, locked against typing, since a break takes out all of it.
        chooseKey(f.cb_kode_transaksi, QStringLiteral("200"));
        type(f, "no_rekening", QStringLiteral("001.000101"));
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Deposito belum jatuh tempo...")));
        EXPECT_EQ(f.jml_penarikan->amount(), Amount::fromInt(10000000));
        EXPECT_TRUE(f.jml_penarikan->isReadOnly());
        EXPECT_EQ(f.jml_hari->value(), 15);
        // 10,000,000 x 6 / 100 x 15 / 365 = 24,657.53, rounded to 24,658. The tax is 20 % of that,
        // 4,931.6, rounded down to 4,931. The total is 10,000,000 + 24,658 - 4,931 = 10,019,727.
        EXPECT_EQ(f.bunga_break->amount(), Amount::fromInt(24658));
        EXPECT_EQ(f.pajak_break->amount(), Amount::fromInt(4931));
        EXPECT_EQ(f.label_bunga_break->text(), QStringLiteral("Bunga Break"));
        EXPECT_EQ(f.jml_total_terima->amount(), Amount::fromInt(10019727));
        EXPECT_EQ(f.jml_saldo_transaksi->amount(), Amount::fromInt(0));
        // Two questions come in this order, the maturity date first, as the transaction date is
        // not the maturity date. A withdrawal on the maturity date asks the second one only.
        answers.nextQuestion(true);  // "Tanggal Jt. Tempo tidak sama dengan Tanggal Transaksi, Lanjutkan ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        press(f, "bt_save");
        EXPECT_EQ(answers.questionsAsked(), 2);
        EXPECT_TRUE(f.bt_validasi->isEnabled());
    });
    // No month's interest is due here, so bunga_trans and pajak_trans hold just the break amounts.
    EXPECT_EQ(mainRow("my_kode_trans, pokok_trans, bunga_trans, pajak_trans, bunga_break, pajak_break, suku_bunga_break"),
              "200|10000000.00|24658.00|4931.00|24658.00|4931.00|6.0000");
    // Paying out the full principal brings the balance to zero and moves the status from 1 to 3.
    EXPECT_EQ(rows(QStringLiteral("SELECT saldo_akhir_pokok, status_aktif FROM $DB.deposito")), QStringList{"0.00|3"});
    EXPECT_EQ(unbalancedJournals(), "0");
}

// Goal: the amount fields hold the money type's whole range: a break of a
// principal of 999,999,999,999 shows that principal and its full interest
// (the fields stopped at 99,999,999,999.99 and showed a tenth of it).
TEST_F(PrincipalScreen, ABreakOfTheLargestPrincipalsShowsItsWholeInterest)
{
    // Built by hand, since placed() has a fixed principal row of 10,000,000 and here the row must
    // match the large nominal.
    Deposit d;
    d.registered = QDate(2024, 1, 31);
    d.nominal = QStringLiteral("999999999999");
    addDeposit(d);
    addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
    withScreen([&](Tfr_TransaksiDepositoPokok& f) {
        chooseKey(f.cb_kode_transaksi, QStringLiteral("200"));
        type(f, "no_rekening", QStringLiteral("001.000101"));
        // Compares the text, not the amount, so a field that cuts off what it displays is noticed
        // too.
        EXPECT_EQ(f.jml_nominal->text(), QStringLiteral("999,999,999,999.00"));
        EXPECT_EQ(f.jml_hari->value(), 15);
        // round(999,999,999,999 x 6 / 100 x 15 / 365) and 20 % of it, rounded down.
        EXPECT_EQ(f.bunga_break->amount(), Amount::fromInt(2465753425));
        EXPECT_EQ(f.pajak_break->amount(), Amount::fromInt(493150685));
        // 999,999,999,999 + 2,465,753,425 - 493,150,685. The total has one digit more than the
        // principal, so its field needs the wider range.
        EXPECT_EQ(f.jml_total_terima->text(), QStringLiteral("1,001,972,602,739.00"));
    });
}

TEST_F(PrincipalScreen, APledgedDepositIsRefusedWhileItsLoanHasABalance)
{
    // The loans are planted for the pledge to read, without offices, GL
    // definitions or journals: the test takes them away again.
    const auto plantedLoans = qScopeGuard([] {
        // The guard runs however the test ends, so a failed check cannot leave loans behind. The
        // pattern takes in both planted numbers, and any other that begins with 001.3.
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening LIKE '001.3%'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE '001.3%'"));
    });
    // Twelve months from this date end on the business date, 15 March 2024, so maturity does not
    // stand in the way and the pledge alone decides.
    placed(QDate(2023, 3, 15));
    // Loan 001.300001 pledged the deposit first; 001.300002, already paid
    // off, pledged it last and is the loan the deposit names.
    exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, norek_deposito) VALUES "
                        "('001.300001', '001.000001', '001.000101'), ('001.300002', '001.000001', '001.000101')"));
    // The loan named on the deposit is the one with nothing left to pay. A check that looked at
    // this field alone would let the deposit go while 001.300001 still owes 5,000,000.
    exec(QStringLiteral("UPDATE $DB.deposito SET no_rek_jam_kredit='001.300002', saldo_jam_kredit=10000000"));
    // Code 100 pays a loan out and code 300 pays it back: 001.300002 has 1,000,000 each way and
    // stands at zero, 001.300001 has only its 5,000,000 out.
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                        "(1, '001.300001', '100', '2024-01-10', 5000000), (3, '001.300002', '100', '2024-01-10', 1000000), "
                        "(4, '001.300002', '300', '2024-02-10', 1000000)"));
    withScreen([&](Tfr_TransaksiDepositoPokok& f) {
        chooseKey(f.cb_kode_transaksi, QStringLiteral("200"));
        type(f, "no_rekening", QStringLiteral("001.000101"));
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Deposito tidak dapat ditransaksikan karena dijaminkan untuk kredit nomor 001.300001...!"));
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    // Paid off by the business date: the deposit may be withdrawn.
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                        "(2, '001.300001', '300', '2024-03-15', 5000000)"));
    // Forgets the messages of the first round, so that the check below can be met only by what the
    // second round shows.
    answers.clear();
    withScreen([&](Tfr_TransaksiDepositoPokok& f) {
        chooseKey(f.cb_kode_transaksi, QStringLiteral("200"));
        type(f, "no_rekening", QStringLiteral("001.000101"));
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Deposito telah jatuh tempo...")));
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
}

TEST_F(PrincipalScreen, PastTheClosingTimeNothingCanBeSaved)
{
    addDeposit(Deposit{});
    setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    // The lock begins at midnight, so any time of day is past it and the result does not depend on
    // when the test runs. The parameter names end in the office code, 001.
    setParam(QStringLiteral("LOCK_JAM_MULAI001"), QStringLiteral("00:00"));
    withScreen([&](Tfr_TransaksiDepositoPokok& f) {
        type(f, "no_rekening", QStringLiteral("001.000101"));
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Maaf, Anda telah melewati batas waktu transaksi harian, Transaksi tidak dapat dilanjutkan...!"));
        // The account is loaded, but saving stays off, unlike after a normal load.
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
}

TEST_F(PrincipalScreen, SaveRefusesWhatTheGuardsFind)
{
    addDeposit(Deposit{});
    withScreen([&](Tfr_TransaksiDepositoPokok& f) {
        type(f, "no_rekening", QStringLiteral("001.000101"));
        press(f, "bt_save");  // nothing typed yet
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Jumlah setoran/penarikan masih nol...!"));
        // Changing the code to 101 shows the savings panel with its account and balance already
        // filled in, without anything typed.
        chooseKey(f.cb_kode_transaksi, QStringLiteral("101"));
        EXPECT_TRUE(f.pn_rek_tab->isVisibleTo(&f));
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.100001"));
        EXPECT_EQ(f.jml_saldo_simpanan->amount(), Amount::fromInt(50000000));
        // One more than the savings balance of 50,000,000, the smallest whole amount that must be
        // refused.
        type(f, "jml_setoran", QStringLiteral("50000001"));
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !"));
        // Takes the teller's cash account away while the screen is open. It matters for the cash
        // code 100, not for 101, so the code is changed back before saving.
        KodePerkKas.clear();
        chooseKey(f.cb_kode_transaksi, QStringLiteral("100"));
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans")), "0");
    // Each refusal comes before the confirmation, so the teller is not asked to confirm a
    // transaction that cannot be saved.
    EXPECT_EQ(answers.questionsAsked(), 0);
}

TEST_F(PrincipalScreen, BackDatedPlacementAsksTwoAuthorisationsAndSendsTheNotice)
{
    // Set before the screen is opened, as a back-dated login would have it.
    BackDateMode = true;
    addDeposit(Deposit{});
    exec(QStringLiteral("UPDATE $DB.deposito SET jml_deposito=100000000"));
    QStringList requests;
    withScreen([&](Tfr_TransaksiDepositoPokok& f) {
        type(f, "no_rekening", QStringLiteral("001.000101"));
        type(f, "jml_setoran", QStringLiteral("100000000"));
        answers.nextQuestion(true);
        // One handler for each authorisation. They add to requests in the order the dialogs open,
        // which the checks below use to tell the two apart.
        for (int i = 0; i < 2; ++i)
            answers.nextModal([&](QDialog& d) {
                // The request's text is read while its dialog is open, because the second request
                // puts its own text in the same variable.
                requests << OtorisasiPesan;
                EXPECT_EQ(OtorisasiModul, QStringLiteral("TRANSAKSI_DEP"));
                EXPECT_EQ(OtorisasiSubject, QStringLiteral("100 - SETORAN DEPOSITO TUNAI a/n:BUDI SANTOSO"));
                return approve(d);
            });
        press(f, "bt_save");
        EXPECT_TRUE(f.bt_validasi->isEnabled());
    });
    ASSERT_EQ(requests.size(), 2);
    // The back-date request comes first and is the one that names the registration date; the
    // request for the amount follows and leaves it out.
    EXPECT_TRUE(requests[0].contains(QStringLiteral("\r\nTanggal Register=15 Maret 2024\r\n")));
    EXPECT_FALSE(requests[1].contains(QStringLiteral("Tanggal Register=")));
    EXPECT_TRUE(requests[1].startsWith(QStringLiteral("Transaksi=100 - SETORAN DEPOSITO TUNAI\r\nTanggal Transaksi=15 Maret 2024\r\n"
                                                      "No. Rekening=001.000101\r\nNama Nasabah=BUDI SANTOSO")));
    EXPECT_TRUE(requests[1].endsWith(QStringLiteral("Jumlah Adm=0.00\r\nKeterangan=SETORAN DEPOSITO TUNAI an: 001.000101 BUDI "
                                                    "SANTOSO\r\nNama Teller=TLR1")));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Tanggal Register tidak sama")));
    // The row keeps the authoriser's id, 604, where a transaction without authorisation has 0.
    EXPECT_EQ(mainRow("otorisasi, pokok_trans"), "604|100000000.00");
    // Two authorisations but a single notice: the list must equal one row exactly, with both
    // recipients in one field.
    EXPECT_EQ(rows(QStringLiteral("SELECT subject, email_to, via_email, flg_aktif FROM $DB.sys_pesan")),
              QStringList{"Laporan Hasil Otorisasi Transaksi No.Rek : 001.000101|rudi@bank.id, audit@bank.id|1|1"});
    EXPECT_TRUE(value(QStringLiteral("SELECT pesan FROM $DB.sys_pesan"))
                    .endsWith(QStringLiteral("Nama Otorisator=otor1\r\n\r\nUser : tlr1\r\nEmail ini dikirim menggunakan Zentara Online")));
}

TEST_F(PrincipalScreen, AWithdrawalAboveTheTellersLimitNeedsApprovalAndADeclineWritesNothing)
{
    placed(QDate(2023, 3, 15));  // matures today: the total is the principal, 10,000,000
    // Runs one whole withdrawal. Without an authoriser no dialog handler is queued, which is how
    // the second call states that no authorisation is expected.
    auto withdraw = [&](std::function<int(QDialog&)> authoriser) {
        withScreen([&](Tfr_TransaksiDepositoPokok& f) {
            chooseKey(f.cb_kode_transaksi, QStringLiteral("200"));
            type(f, "no_rekening", QStringLiteral("001.000101"));
            EXPECT_EQ(f.jml_total_terima->amount(), Amount::fromInt(10000000));
            answers.nextQuestion(true);
            if (authoriser)
                answers.nextModal(authoriser);
            press(f, "bt_save");
        });
    };
    // The teller's own limit comes back after the test, for the tests after it.
    const QString limit = value(QStringLiteral("SELECT pengeluaran FROM $DB.`user` WHERE `user`='tlr1'"));
    // Declared after limit, so it runs before limit is destroyed and can still read it. It also
    // runs when a check ends the test early.
    const auto restore = qScopeGuard([&] { exec(QStringLiteral("UPDATE $DB.`user` SET pengeluaran=%1 WHERE `user`='tlr1'").arg(limit)); });
    // One unit above the limit: the second request only, declined.
    exec(QStringLiteral("UPDATE $DB.`user` SET pengeluaran=9999999.99 WHERE `user`='tlr1'"));
    // The login is not back-dated, so the one request that comes is for the amount, and its text
    // has no registration date.
    withdraw([&](QDialog& d) {
        EXPECT_FALSE(OtorisasiPesan.contains(QStringLiteral("Tanggal Register=")));
        EXPECT_EQ(OtorisasiTob, QStringLiteral("T"));
        return approve(d, false);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE my_kode_trans='200'")), "0");
    // The declined request itself stays on record, though no withdrawal was written.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.flg_otorisasi")), "1");
    // The limit itself: no request at all.
    exec(QStringLiteral("UPDATE $DB.`user` SET pengeluaran=10000000 WHERE `user`='tlr1'"));
    // The limit is inclusive: a total of 10,000,000 against a limit of 10,000,000 passes. The
    // deposit can be used again because the decline left it untouched, and the count of requests
    // stays at 1.
    withdraw(nullptr);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.flg_otorisasi")), "1");
    EXPECT_EQ(mainRow("my_kode_trans, otorisasi"), "200|0");
    EXPECT_EQ(unbalancedJournals(), "0");
}

TEST_F(PrincipalScreen, ASaveGivenUpAfterAFailureLeavesNoRowsAndNoValidation)
{
    addDeposit(Deposit{});
    // Makes the server refuse every insert into deptrans, so the save fails in the middle of its
    // work and not at one of the screen's own checks.
    exec(QStringLiteral("CREATE TRIGGER $DB.zt_tolak_deptrans BEFORE INSERT ON $DB.deptrans FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'server menolak'"));
    withScreen([&](Tfr_TransaksiDepositoPokok& f) {
        type(f, "no_rekening", QStringLiteral("001.000101"));
        type(f, "jml_setoran", QStringLiteral("10000000"));
        answers.nextQuestion(true);   // confirm
        answers.nextQuestion(false);  // no retry
        press(f, "bt_save");
        // With the retry turned down there is nothing to print, and the save cannot simply be
        // pressed again on the same screen.
        EXPECT_FALSE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    // Has to go before other tests use the table, since no deptrans row can be inserted while it
    // exists.
    exec(QStringLiteral("DROP TRIGGER $DB.zt_tolak_deptrans"));
    // The server's own message is put in front of the retry question, and the count starts at 0
    // for the first failure.
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("server menolak Proses Simpan untuk Rek 001.000101, Gagal...!, Coba lagi "
                                                          "(Retry 0) ?")));
    // The rows, the journals and the deposit itself are all checked: a balance of 0.00 with status
    // 1 is how the deposit stood before the save.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans")), "0");
    EXPECT_EQ(journalCount(), "0");
    EXPECT_EQ(rows(QStringLiteral("SELECT saldo_akhir_pokok, status_aktif FROM $DB.deposito")), QStringList{"0.00|1"});
}

}  // namespace
