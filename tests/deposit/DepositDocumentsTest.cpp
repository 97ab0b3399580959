// Goal: the documents customer service prints for a deposit and how a
// roll-over advice reaches the customer. Method: the screens opened from
// the menu on the deposit test bank, the prints read back from their PDF
// (pdftotext), mail caught by a stand-in SMTP server and gateway on this
// machine.
//  - The certificate prints the instructions of its codes, the address of
//    the customer's legal block and the amount in words; SETTING_BILYET
//    absent is stored as "VXR"; the receipt's staff names follow the
//    office of the user who prints it.
//  - The roll-over screen's advice prints the new rate with two decimals;
//    mailed, the PDF reaches the mail server, with a copy only when a copy
//    address is set, and the temporary PDF is gone afterwards; a send that
//    fails, a refused address and an empty one are told and logged as not
//    sent.
//  - The notice list lists a deposit once per roll-over day; "Cetak2"
//    prints the day's balance, "Cetak" the month end's; the gateway is only
//    reached at an address allowed for it.

#include "core/FormPreview.h"
#include "core/SystemInfo.h"
#include "deposit/MasterDataDeposito.h"
#include "deposit/TransaksiPerpanjanganDeposito.h"
#include "deposit/TransaksiPerpanjanganDeposito2.h"
#include "deposit/rules/AdviceRules.h"
#include "customer/EntryWidgets.h"
#include "tests/deposit/DepositFixture.h"
#include "tests/platform/PdfText.h"
#include "tests/platform/SmtpStandIn.h"
#include "tests/support/FormPostServer.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

using namespace deptest;
using namespace deposit::rules;

namespace {

// Fills the Report folder under the test program's directory from the source tree named by
// ZENTARA_SOURCE_DIR. The results of the copies are not checked, so a template that did not arrive
// shows up only when a test prints with it.
void installTemplates()
{
    const QString to = ztest::testDb().appDir + QStringLiteral("Report");
    QDir().mkpath(to);
    const QDir from(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report"));
    for (const char* f : {"BilyetDepositoVXR.zrpt", "BilyetDepositoVXRGROUP.zrpt", "BilyetDepositoTRZLV.zrpt", "RptTTBilyet.zrpt",
                          "TandaTerimaDeposito.zrpt", "TransaksiPerpanjanganDeposito.zrpt", "RvFormDeposito.zrpt"}) {
        // QFile::copy refuses to overwrite, so the copy of an earlier run has to go first or an
        // edited template would never reach the tests.
        QFile::remove(to + u'/' + QString::fromLatin1(f));
        QFile::copy(from.filePath(QString::fromLatin1(f)), to + u'/' + QString::fromLatin1(f));
    }
}

// The text of the preview the last print left open; the preview is closed.
QString previewText()
{
    // fr_FormPreview is the program's shared handle to the open preview. It is copied to a plain
    // pointer so that the checks and the delete below act on the same object.
    Tfr_FormPreview* preview = fr_FormPreview;
    EXPECT_NE(preview, nullptr);
    // A missing preview or report has to end here, as both are dereferenced below. The caller then
    // gets an empty text, which fails its checks for expected words.
    if (!preview || !preview->Report())
        return {};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    QString error;
    EXPECT_TRUE(preview->Report()->exportPdf(pdf, &error)) << error.toStdString();
    // simplified() turns each run of blanks and line breaks into one space, so a phrase that wraps
    // on the page can be searched for as one line.
    const QString text = ztest::pdfText(pdf).simplified();
    // Each print is read from its own preview. Closing this one keeps the next call from reading
    // an old page and lets a test check that no preview was opened.
    delete preview;
    return text;
}

// Checks the plain rule functions by themselves; no screen, database or mail server takes part.
TEST(AdviceRules, MailPdfRateAndGateway)
{
    // The dot of the account number is dropped: 001.000101 becomes 001000101.pdf. The mail and
    // gateway tests look for the attachment under this same name.
    EXPECT_EQ(AdvicePdfName(QStringLiteral("001.000101")), QStringLiteral("001000101.pdf"));
    EXPECT_EQ(AdviceRate(Amount::fromText(QStringLiteral("6.75"))), QStringLiteral("6.75"));
    // A whole rate is padded, 7 to 7.00, while 6.75 above already has its two decimals and stays
    // as it is.
    EXPECT_EQ(AdviceRate(Amount::fromText(QStringLiteral("7"))), QStringLiteral("7.00"));
    // The customer's name goes into the letter in capitals at both places, and every line ends in
    // CR LF.
    EXPECT_EQ(AdviceMailBody(QStringLiteral("Budi"), QStringLiteral("001.1")),
              QStringLiteral("Kepada Yth,\r\nBpk/Ibu BUDI\r\nDi Tempat\r\n\r\nBersama ini kami kirimkan Bukti Perpanjangan Deposito "
                             "No Rekening : 001.1 an : BUDI\r\n\r\nDemikian yang dapat kami sampaikan\r\n\r\nTerima Kasih atas "
                             "perhatian dan kerjasamanya\r\n"));
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://mail.bank.id/email", true}, Case{"http://localhost:3838/email", true},
                          Case{"http://127.0.0.1:3838/email", true}, Case{"http://[::1]:3838/email", true},
                          Case{"http://10.0.0.5:3838/email", false}, Case{"http://mail.bank.id/email", false},
                          Case{"ftp://localhost/email", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(GatewayAddressAllowed(QUrl(QString::fromLatin1(c.url))), c.allowed);
    }
}

// Builds on the bank of DepositDb and adds the print templates, the rights to both roll-over
// screens and helpers that open a screen, run a test's steps in it and read the mail log. The
// tests start as the customer-service user and log in as someone else where the case needs it.
class DepositDocuments : public DepositDb {
protected:
    // This static function hides the one of DepositDb, and GoogleTest calls only the hiding one,
    // so the base has to be called by name. It goes first because it sets up the test database,
    // whose appDir is where the templates are copied to.
    static void SetUpTestSuite()
    {
        DepositDb::SetUpTestSuite();
        installTemplates();
    }

    void SetUp() override
    {
        // The base has to run first: it empties the common tables, saves the login to be restored
        // later and logs in the teller, which the last line of this method then replaces.
        DepositDb::SetUp();
        // The base does not empty this table or the address table below, so rows of an earlier
        // test would otherwise show up in the notice list or on a certificate.
        exec(QStringLiteral("DELETE FROM $DB.dep_history_perpanjangan"));
        exec(QStringLiteral("DELETE FROM $DB.nasabah_alamat"));
        for (const char* right : {"fr_TransaksiPerpanjanganDeposito", "fr_TransaksiPerpanjanganDeposito2"})
            exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('cs1', '%1'), ('tlr1', '%1')").arg(QString::fromLatin1(right)));
        // These settings are removed, not blanked, because tests depend on their absence: the
        // certificate test expects SETTING_BILYET to be created, and the first mail test expects
        // no copy address.
        for (const char* k : {"SETTING_BILYET", "SETTING_BILYET_DEPOSITO", "EMAIL_ADVIS_DEPOSITO", "NAMA_USER_DEPOSITO003",
                              "NAMA_PEMERIKSA_DEPOSITO003", "TEMPLATE_DEP_PERPANJANGAN"})
            exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id='%1'").arg(QString::fromLatin1(k)));
        loginAs("cs1", "602");
    }

    void TearDown() override
    {
        // A test that stops early can leave its preview open. Deleting it here keeps the next test
        // from reading that page as its own.
        if (fr_FormPreview)
            delete fr_FormPreview.data();
        DepositDb::TearDown();
    }

    static void setMailServer(quint16 port)
    {
        setParam(QStringLiteral("MAIL_HOST"), QStringLiteral("127.0.0.1"));
        setParam(QStringLiteral("MAIL_SMTP_PORT"), QString::number(port));
        setParam(QStringLiteral("MAIL_FROM"), QStringLiteral("deposito@bank.id"));
        setParam(QStringLiteral("MAIL_SMTP_USERNAME"), QString());
    }

    void withMaster(const std::function<void(Tfr_MasterDataDeposito&)>& steps)
    {
        // The handler is queued before the menu command because the screen is modal: the steps run
        // while the command is still waiting. It refers to the caller's steps, so it must have run
        // before this method returns. An ASSERT inside the steps leaves only the steps; the screen
        // still closes and the test goes on after withMaster.
        answers.nextModal([&](QDialog& d) {
            d.show();
            // The cast is unchecked, so the next modal dialog to open has to be this screen and no
            // other.
            steps(static_cast<Tfr_MasterDataDeposito&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_MasterDataDeposito"));
    }

    static void trigger(Tfr_MasterDataDeposito& f, const char* action)
    {
        // The ASSERT below protects the use of the pointer but leaves only this helper. The caller
        // goes on, and its next previewText() then fails as well.
        QAction* a = f.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        // trigger() is a call from code and not a click, so whether a user could choose the entry
        // is checked separately.
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
    }

    // A deposit of 10,000,000 at 6.75 % rolled over on 15 March 2024 (its
    // second roll-over), the first one on 15 February.
    static void rolledOverDeposit()
    {
        // With the default term of 12 months addDeposit writes 15 March 2024 as the maturity,
        // which is the business date. The deposit row keeps that date; only the history rows below
        // carry the new one.
        Deposit d;
        d.registered = QDate(2023, 3, 15);
        d.rate = QStringLiteral("6.75");
        addDeposit(d);
        // addDeposit writes no money rows, so the balance comes from these placements: 10,000,000
        // on 15 March and 10,500,000 from 20 March on. The gap is what tells a day's balance from
        // the month end's.
        addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
        // Another placement after the roll-over day, inside its month.
        addPrincipalRow(d.no_rekening, 100, QStringLiteral("500000"), QDate(2024, 3, 20));
        exec(QStringLiteral("UPDATE $DB.deposito SET no_alternatif='BLT-77' WHERE no_rekening='001.000101'"));
        // The city is stored as a code; the row added next to css_kode_dati gives it the name that
        // the notice is expected to print.
        exec(QStringLiteral("UPDATE $DB.nasabah SET email='budi@nasabah.id', desa='CIHAPIT', kecamatan='BANDUNG WETAN', "
                            "kota_kab='0191' WHERE nasabah_id='001.000001'"));
        exec(QStringLiteral("REPLACE INTO $DB.css_kode_dati (kode_dati, deskripsi_kode_dati) VALUES ('0191', 'KOTA BANDUNG')"));
        // The roll-overs are written straight into the history, one row per day, without going
        // through the roll-over screen. The rates differ, 6.5 and then 6.75, so a notice that took
        // the wrong row would show it.
        exec(QStringLiteral("INSERT INTO $DB.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, perpanjangan_ke, point, "
                            "tgl_jt_baru, jkw_baru, suku_bunga_baru, kode_kantor) VALUES "
                            "('001.000101', '2024-02-15', 1, 1, '2024-03-15', 1, 6.5, '001'), "
                            "('001.000101', '2024-03-15', 2, 2, '2024-04-15', 1, 6.75, '001')"));
    }

    void withNotices(const std::function<void(Tfr_TransaksiPerpanjanganDeposito&)>& steps)
    {
        // Works as withMaster does: queued before the command, run while the screen is open, and
        // bound to the type of the next modal dialog.
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Tfr_TransaksiPerpanjanganDeposito&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiPerpanjanganDeposito"), QStringLiteral("Cetak Perpanjangan Deposito"));
    }

    static QStringList mailLog()
    {
        // The base empties user_log before each test, so the number of lines is the number of
        // sends this test tried. Ordered by id, the first line is the oldest.
        return rows(QStringLiteral("SELECT ket FROM $DB.user_log WHERE ket LIKE 'Bukti Perpanjangan%' ORDER BY id"));
    }
};

// ------------------------------------------------------------ certificate and receipt

TEST_F(DepositDocuments, CertificatePrintsCodesLegalAddressAndWords)
{
    Deposit d;
    addDeposit(d);
    // The two codes are expected on paper as words: "ARO" for aro 1 and "OB Ke Pokok Deposito" for
    // 3.
    exec(QStringLiteral("UPDATE $DB.deposito SET aro=1, tabung_or_titipan=3, no_alternatif='BLT-01' WHERE no_rekening='001.000101'"));
    // KTP selects the block of ktp_ columns filled next. The customer's ordinary address is JL.
    // MERDEKA 1, so finding JL. ASIA AFRIKA 8 proves that the legal block was used.
    exec(QStringLiteral("UPDATE $DB.nasabah SET alamat_legal='KTP', propinsi='32' WHERE nasabah_id='001.000001'"));
    exec(QStringLiteral("INSERT INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_desa, ktp_kecamatan, "
                        "ktp_nama_kabupaten, ktp_nama_provinsi, ktp_kodepos) VALUES ('001.000001', 'JL. ASIA AFRIKA 8', '001', "
                        "'002', 'BRAGA', 'SUMUR BANDUNG', 'KOTA BANDUNG', 'JAWA BARAT', '40111')"));
    withMaster([&](Tfr_MasterDataDeposito& f) {
        ASSERT_EQ(f.MyQDeposito.rowCount(), 1);
        f.DBGrid1->setCurrentRow(0);
        trigger(f, "BilyetDeposito1");
        const QString text = previewText();
        EXPECT_TRUE(text.contains(QStringLiteral("ARO"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("OB Ke Pokok Deposito")));
        EXPECT_TRUE(text.contains(QStringLiteral("JL. ASIA AFRIKA 8 RT.001 RW.002 Kel. BRAGA")));
        // No placement is planted here, so the ten million in words comes from the amount on the
        // deposit row. The case of the letters does not matter to the check.
        EXPECT_TRUE(text.contains(QStringLiteral("Sepuluh juta rupiah"), Qt::CaseInsensitive));
        EXPECT_TRUE(text.contains(QStringLiteral("BLT-01")));
        EXPECT_TRUE(text.contains(QStringLiteral("BILYET DEPOSITO BERJANGKA")));
    });
    // Absent, the layout setting is stored with the bank's own layout.
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM $DB.parameter WHERE id='SETTING_BILYET'")), "VXR");
    answers.clear();
    // The first print has just stored VXR, so the setting is replaced before the screen is opened
    // a second time.
    setParam(QStringLiteral("SETTING_BILYET"), QStringLiteral("ZELB"));
    withMaster([&](Tfr_MasterDataDeposito& f) {
        f.DBGrid1->setCurrentRow(0);
        trigger(f, "pp_bilyet");  // "&Print" prints the TRZLV layout for ZELB
        EXPECT_TRUE(previewText().contains(QStringLiteral("Tidak dapat dipindahtangankan")));
    });
}

TEST_F(DepositDocuments, ReceiptNamesTheStaffOfThePrintingUsersOffice)
{
    Deposit d;
    // The deposit belongs to office 001 while the user below works in 003. Both offices have a
    // staff name set, so the receipt shows which office the name was looked up for.
    d.kode_kantor = QStringLiteral("001");
    addDeposit(d);
    setParam(QStringLiteral("NAMA_USER_DEPOSITO003"), QStringLiteral("rina kas"));
    setParam(QStringLiteral("NAMA_PEMERIKSA_DEPOSITO003"), QStringLiteral("tono periksa"));
    setParam(QStringLiteral("NAMA_USER_DEPOSITO001"), QStringLiteral("pusat user"));
    loginAs("cs1", "602", "", "003");
    withMaster([&](Tfr_MasterDataDeposito& f) {
        // The deposit lies outside the user's own office, so its office is chosen and the search
        // repeated before a row can be expected.
        entryui::SelectKey(f.cb_kantor, QStringLiteral("001"));
        f.bt_searchClick();
        ASSERT_EQ(f.MyQDeposito.rowCount(), 1);
        f.DBGrid1->setCurrentRow(0);
        trigger(f, "andaTerimaDeposito1");
        const QString text = previewText();
        // The names are stored in small letters and expected in capitals on the receipt.
        EXPECT_TRUE(text.contains(QStringLiteral("RINA KAS"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("TONO PERIKSA")));
        EXPECT_FALSE(text.contains(QStringLiteral("PUSAT USER")));
        EXPECT_TRUE(text.contains(QStringLiteral("Telah diterima 1 (satu) buah Bilyet Deposito dari")));
    });
}

TEST_F(DepositDocuments, EmptyListPrintsNothing)
{
    // The base has emptied the deposit table and nothing is added, so the print has to stop at the
    // message without opening a preview.
    withMaster([&](Tfr_MasterDataDeposito& f) {
        trigger(f, "pp_tandaterima");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
        EXPECT_EQ(fr_FormPreview, nullptr);
    });
}

// ------------------------------------------------------------ roll-over advice

TEST_F(DepositDocuments, RolloverScreenAdviceMailedWithTwoDecimalRate)
{
    ztest::SmtpStandIn server;
    ASSERT_NE(server.port(), 0);
    setMailServer(server.port());
    Deposit d;
    // Twelve months before the business date, so the deposit matures on the very day the teller
    // rolls it over.
    d.registered = QDate(2023, 3, 15);
    d.rate = QStringLiteral("6.75");
    addDeposit(d);
    addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
    exec(QStringLiteral("UPDATE $DB.nasabah SET email='budi@nasabah.id' WHERE nasabah_id='001.000001'"));
    loginAs("tlr1", "601", "1010101");
    // The handler returns a value, and the ASSERT macros work only in functions that return
    // nothing. That is why the checks here are EXPECTs with a plain return where going on makes no
    // sense.
    answers.nextModal([&](QDialog& dlg) -> int {
        auto& f = static_cast<Tfr_TransaksiPerpanjanganDeposito2&>(dlg);
        dlg.show();
        // The advice cannot be printed before a roll-over has been saved.
        EXPECT_FALSE(f.bt_cetak->isEnabled());
        // type() also sends the field its loss of focus, the event on which a form acts when the
        // user moves on.
        type(f, "no_rekening", QStringLiteral("001.000101"));
        // Answers are queued before the button is pressed, because click() returns only after the
        // questions it raises have been answered.
        answers.nextQuestion(true);  // save
        press(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
        if (!f.bt_cetak2->isEnabled())
            return int(QDialog::Rejected);
        // Printed, not mailed: the preview shows the rate as the list does.
        answers.nextQuestion(true);   // paper
        answers.nextQuestion(false);  // no mail
        press(f, "bt_cetak2");
        const QString text = previewText();
        EXPECT_TRUE(text.contains(QStringLiteral("6.75 % Per Tahun"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("NOTA PERPANJANGAN")));
        // Mailed: the customer's address from his row, no copy address set.
        answers.nextQuestion(true);  // paper
        answers.nextQuestion(true);  // mail
        answers.nextQuestion(true);  // send to budi@nasabah.id
        press(f, "bt_cetak2");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Bukti Perpanjangan telah dikirim ke budi@nasabah.id")))
            << answers.messageTexts().join(u'|').toStdString();
        // The button stays usable after a send, so the advice can be printed again.
        EXPECT_TRUE(f.bt_cetak2->isEnabled());
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiPerpanjanganDeposito2"), QStringLiteral("Transaksi Perpanjangan Deposito"));
    const auto sessions = server.waitForSessions(1);
    ASSERT_EQ(sessions.size(), 1u);
    // The copy address was removed in SetUp, so the envelope names the customer alone and the mail
    // has no Cc line.
    EXPECT_EQ(sessions[0].rcptTo, QList<QByteArray>{"<budi@nasabah.id>"});
    EXPECT_FALSE(sessions[0].data.contains("Cc:"));
    EXPECT_TRUE(sessions[0].data.contains("Subject: Bukti Perpanjangan Deposito No Rekening : 001.000101"));
    const QByteArray pdf = ztest::attachmentOf(sessions[0].data, "001000101.pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(pdf);
    // The file has to be closed before pdftotext opens it, or the last buffered bytes could be
    // missing.
    out.close();
    EXPECT_TRUE(ztest::pdfText(out.fileName()).simplified().contains(QStringLiteral("6.75 % Per Tahun")));
    // Nothing is left in the program folder.
    EXPECT_FALSE(QFile::exists(AppDir() + QStringLiteral("001000101.pdf")));
    // Two advices were printed but only one was mailed; the one whose mail was declined leaves no
    // line.
    const QStringList log = mailLog();
    ASSERT_EQ(log.size(), 1);
    // With no copy address nothing stands between the two blanks after "CC :".
    EXPECT_TRUE(log[0].contains(QStringLiteral("Email ke : budi@nasabah.id CC :  User : tlr1")));
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("Status : Terkirim")));
}

TEST_F(DepositDocuments, NoticeListOneRowPerDayBalancesAndCopy)
{
    ztest::SmtpStandIn server;
    setMailServer(server.port());
    setParam(QStringLiteral("EMAIL_ADVIS_DEPOSITO"), QStringLiteral("arsip@bank.id"));
    rolledOverDeposit();
    withNotices([&](Tfr_TransaksiPerpanjanganDeposito& f) {
        f.tgl->setDate(QDate(2024, 3, 15));
        ASSERT_EQ(f.MyQDaftarDeposito.rowCount(), 1);
        // The deposit row still says 2024-03-15, so this date can only come from the history row
        // of the roll-over.
        EXPECT_EQ(f.MyQDaftarDeposito.text(QStringLiteral("tgl_jt")), QStringLiteral("2024-04-15"));
        f.tgl->setDate(QDate(2024, 2, 15));
        ASSERT_EQ(f.MyQDaftarDeposito.rowCount(), 1);
        f.tgl->setDate(QDate(2024, 2, 16));
        EXPECT_EQ(f.MyQDaftarDeposito.rowCount(), 0);
        // No answer is queued: on an empty list the message has to come before the question about
        // mailing.
        press(f, "bt_cetak2");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data Masih Kosong !"));
        // A search text with a LIKE wildcard is taken literally.
        f.tgl->setDate(QDate(2024, 3, 15));
        // Passed on as a wildcard, the percent sign would match the deposit and leave one row.
        // Taken as a character it occurs in none.
        f.Edit1->setText(QStringLiteral("%"));
        EXPECT_EQ(f.MyQDaftarDeposito.rowCount(), 0);
        f.Edit1->setText(QStringLiteral("budi"));
        ASSERT_EQ(f.MyQDaftarDeposito.rowCount(), 1);
        // The list was reloaded by the date and the search text, so the row to print is chosen
        // again.
        f.DBGrid1->setCurrentRow(0);

        // "Cetak2": the balance of the listed day, 10,000,000.
        answers.nextQuestion(false);
        press(f, "bt_cetak2");
        QString text = previewText();
        EXPECT_TRUE(text.contains(QStringLiteral("Rp. 10,000,000,-"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("6.75 % Per Tahun")));
        // The address wraps in its box: its parts as the row gave them.
        EXPECT_TRUE(text.contains(QStringLiteral("JL. MERDEKA 1 Kel.CIHAPIT")));
        EXPECT_TRUE(text.contains(QStringLiteral("KOTA BANDUNG")));
        // "Cetak": the balance at the end of March, 10,500,000.
        answers.nextQuestion(false);
        press(f, "bt_cetak");
        text = previewText();
        EXPECT_TRUE(text.contains(QStringLiteral("Rp. 10,500,000,-"))) << text.toStdString();
        // Mailed by "Cetak2" with the copy address.
        answers.nextQuestion(true);
        // The first yes is for mailing, the second for the customer's address. The two prints
        // above were declined at the first question, which is why a single session is expected
        // below.
        answers.nextQuestion(true);
        press(f, "bt_cetak2");
    });
    const auto sessions = server.waitForSessions(1);
    ASSERT_EQ(sessions.size(), 1u);
    // The copy address has to be a recipient in the envelope as well as a Cc line; the header
    // alone would not deliver it.
    EXPECT_EQ(sessions[0].rcptTo, (QList<QByteArray>{"<budi@nasabah.id>", "<arsip@bank.id>"}));
    EXPECT_TRUE(sessions[0].data.contains("Cc: arsip@bank.id"));
}

TEST_F(DepositDocuments, FailedSkippedAndRefusedMailsAreToldAndLogged)
{
    // No server listens on the port: the send fails.
    quint16 deadPort = 0;
    {
        ztest::SmtpStandIn gone;
        deadPort = gone.port();
    }
    setMailServer(deadPort);
    rolledOverDeposit();
    // rolledOverDeposit has just given the customer an address, so it has to be blanked after that
    // call. With none on file the screen asks for one to be typed.
    exec(QStringLiteral("UPDATE $DB.nasabah SET email='' WHERE nasabah_id='001.000001'"));
    withNotices([&](Tfr_TransaksiPerpanjanganDeposito& f) {
        f.tgl->setDate(QDate(2024, 3, 15));
        ASSERT_EQ(f.MyQDaftarDeposito.rowCount(), 1);
        f.DBGrid1->setCurrentRow(0);
        // No address, none typed.
        answers.nextQuestion(true);
        // An empty entry ends the matter, so unlike the cases below no third answer, the consent
        // to send, is queued.
        answers.nextText(QString());
        press(f, "bt_cetak2");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tidak terkirim : alamat email nasabah kosong")));
        // A malformed address typed.
        answers.nextQuestion(true);
        answers.nextText(QStringLiteral("budi@nasabah"));
        answers.nextQuestion(true);
        press(f, "bt_cetak2");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("alamat email tidak valid (budi@nasabah)")));
        // A good address, but the mail server does not answer.
        answers.nextQuestion(true);
        answers.nextText(QStringLiteral("budi@nasabah.id"));
        answers.nextQuestion(true);
        press(f, "bt_cetak2");
        // Only the beginning is compared, since the reason after the colon depends on how the
        // connection failed.
        EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Bukti Perpanjangan tidak terkirim : ")))
            << answers.messageTexts().last().toStdString();
        // The gateway at a plain-HTTP address of another machine is not used.
        setParam(QStringLiteral("HOST_KIRIM_EMAIL"), QStringLiteral("http://10.255.255.1:3838/email"));
        answers.nextQuestion(true);
        answers.nextText(QStringLiteral("budi@nasabah.id"));
        answers.nextQuestion(true);
        press(f, "bt_cetak");
        EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("harus https")));
    });
    const QStringList log = mailLog();
    // One line for each try: empty address, malformed address, dead mail server, refused gateway.
    ASSERT_EQ(log.size(), 4);
    for (const QString& line : log)
        EXPECT_TRUE(line.contains(QStringLiteral("Status : Tidak terkirim"))) << line.toStdString();
}

TEST_F(DepositDocuments, GatewayGetsTheFormAndItsAnswerIsShown)
{
    ztest::FormPostServer gateway;
    ASSERT_TRUE(gateway.isListening());
    // The text of "message" in this reply is what the screen is expected to show after "Status :
    // ".
    gateway.answer = R"({"message":"Email terkirim"})";
    setParam(QStringLiteral("HOST_KIRIM_EMAIL"), gateway.url(QStringLiteral("/email")));
    rolledOverDeposit();
    withNotices([&](Tfr_TransaksiPerpanjanganDeposito& f) {
        f.tgl->setDate(QDate(2024, 3, 15));
        ASSERT_EQ(f.MyQDaftarDeposito.rowCount(), 1);
        f.DBGrid1->setCurrentRow(0);
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        press(f, "bt_cetak");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Status : Email terkirim")))
            << answers.messageTexts().join(u'|').toStdString();
    });
    // Exactly one request must have arrived, and the check has to stop the test before the first
    // body is read.
    ASSERT_EQ(gateway.bodies.size(), 1);
    const QByteArray& body = gateway.bodies[0];
    EXPECT_TRUE(body.contains("name=\"tujuan\"\r\n\r\nbudi@nasabah.id"));
    // Without a copy address the field is left out of the form altogether, not sent empty.
    EXPECT_FALSE(body.contains("name=\"cc\""));
    EXPECT_TRUE(body.contains("name=\"attach1\"; filename=\"001000101.pdf\""));
    EXPECT_TRUE(body.contains("%PDF"));
    const QStringList log = mailLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("Status : Terkirim")));
}

}  // namespace
