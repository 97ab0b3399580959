// Goal: a report screen's report, shown in the print preview, can be paged,
// zoomed, printed (range, selection, copies), saved as PDF, exported to a
// spreadsheet and mailed, with the bank's totals intact in every output.
// Method: the worked example template over GL accounts and journal lines in
// the test database, the preview opened as a report screen opens it, its
// buttons pressed, questions and file names answered from a script; outputs
// read back (pdftotext, the xlsx reader) and the mail caught by a stand-in
// SMTP server on this machine.
#include "core/FormPreview.h"

#include "core/DataModule.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/SettingEmail.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/platform/PdfText.h"
#include "tests/platform/SmtpStandIn.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QDialog>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/Printers.h"

namespace {

// 120 accounts: 1..50 AKTIVA (debit side), 51..90 PASIVA and 91..120
// PENDAPATAN (credit side). Account i has one journal line: debit
// i * 1000 + 0.25, credit i * 10. So AKTIVA's balance is
// 990 * (1 + ... + 50) + 50 * 0.25 = 1,262,262.50, and PASIVA's, credit less
// debit, is -(990 * (51 + ... + 90) + 40 * 0.25) = -2,791,810.00.
void loadAccounts()
{
    auto& db = ztest::testDb();
    db.exec(QStringLiteral("DELETE FROM %1.transaksi_detail").arg(DbName));
    db.exec(QStringLiteral("DELETE FROM %1.perkiraan").arg(DbName));
    QStringList accounts, lines;
    for (int i = 1; i <= 120; ++i) {
        const QString type = i <= 50 ? QStringLiteral("AKTIVA") : i <= 90 ? QStringLiteral("PASIVA") : QStringLiteral("PENDAPATAN");
        accounts << QStringLiteral("('%1', 'Perkiraan nomor %2', 'D', '%3', '%4')")
                        .arg(QStringLiteral("1%1").arg(i, 3, 10, QLatin1Char('0'))).arg(i).arg(type, i <= 50 ? "D" : "K");
        lines << QStringLiteral("(%1, 1, '%2', %3.25, %4)")
                     .arg(i).arg(QStringLiteral("1%1").arg(i, 3, 10, QLatin1Char('0'))).arg(i * 1000).arg(i * 10);
    }
    db.exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, g_or_d, type_perk, d_or_k) VALUES ").arg(DbName)
            + accounts.join(u','));
    db.exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ")
                .arg(DbName)
            + lines.join(u','));
}

QString accountsSql(const QString& where = QString())
{
    return QStringLiteral(
               "SELECT p.kode_perk, p.nama_perk, p.type_perk, p.d_or_k, "
               "COALESCE(SUM(d.debet), 0) AS debet, COALESCE(SUM(d.kredit), 0) AS kredit "
               "FROM %1.perkiraan p LEFT JOIN %1.transaksi_detail d ON d.kode_perk = p.kode_perk "
               "WHERE p.g_or_d = 'D' %2 GROUP BY p.kode_perk, p.nama_perk, p.type_perk, p.d_or_k "
               "ORDER BY p.type_perk, p.kode_perk")
        .arg(DbName, where);
}

class FormPreview : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        loadAccounts();
        CompanyName = QStringLiteral("PT BPR Contoh Sejahtera");
        CompanyAddress = QStringLiteral("Jl. Merdeka 1");
        CompanyCity = QStringLiteral("Bandung");
        CompanyPhoneFax = QStringLiteral("022-123456");
    }

    void SetUp() override
    {
        query = std::make_unique<zdb::SqlQuery>(&dm_qln1->MyCon2, accountsSql());
        ASSERT_TRUE(query->open()) << query->errorText().toStdString();
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Tfr_FormPreview*>(w)) delete w;
    }

    // What a report screen does: template, standard and own parameters,
    // data, caption, export data set and title, render, show.
    Tfr_FormPreview* openPreview(bool multiWindow = false)
    {
        zrep::ReportEngine engine = zrep::ReportEngine::fromFile(
            QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/ContohDaftarPerkiraan.zrpt"));
        SetStandardReportParameters(engine);
        engine.setParameter(QStringLiteral("cPeriode"), QStringLiteral("Per 29 Pebruari 2024"));
        engine.addDataset(QStringLiteral("perkiraan"), *query);
        Tfr_FormPreview* f = Tfr_FormPreview::Obtain(multiWindow);
        f->setWindowTitle(QStringLiteral("Print Preview - Daftar Perkiraan"));
        f->MyQTempExport2 = query.get();
        PreviewExportTitle = QStringLiteral("Per 29 Pebruari 2024");
        EXPECT_TRUE(f->RunReport(engine));
        f->show();
        return f;
    }

    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void setMail(const char* key, const QString& value)
    {
        ztest::testDb().exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('%2', %3)")
                                 .arg(DbName, QString::fromLatin1(key), QuotedStr(value)));
    }

    std::unique_ptr<zdb::SqlQuery> query;
    ztest::ScriptedAnswers answers;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(FormPreview, PagesAndZoom)
{
    Tfr_FormPreview* f = openPreview();
    const int pages = f->PageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(f->jml_halaman->text(), QStringLiteral("  of %1  ").arg(pages));
    EXPECT_EQ(f->halaman->text(), QStringLiteral("1"));
    EXPECT_FALSE(f->sb_first->isEnabled());
    EXPECT_FALSE(f->sb_prev->isEnabled());
    EXPECT_TRUE(f->sb_next->isEnabled());
    EXPECT_TRUE(f->sb_last->isEnabled());

    click(f->sb_next);
    EXPECT_EQ(f->halaman->text(), QStringLiteral("2"));
    EXPECT_EQ(f->RvRenderPreview1->currentPage(), 2);
    EXPECT_TRUE(f->sb_first->isEnabled() && f->sb_prev->isEnabled());
    click(f->sb_last);
    EXPECT_EQ(f->halaman->text(), QString::number(pages));
    EXPECT_FALSE(f->sb_next->isEnabled() || f->sb_last->isEnabled());
    click(f->sb_prev);
    EXPECT_EQ(f->halaman->text(), QString::number(pages - 1));
    click(f->sb_first);
    EXPECT_EQ(f->halaman->text(), QStringLiteral("1"));

    EXPECT_EQ(f->jml_zoom->text(), QStringLiteral("100.0"));
    click(f->sb_zoom_in);
    EXPECT_EQ(f->jml_zoom->text(), QStringLiteral("110.0"));
    click(f->sb_zoom_out);
    click(f->sb_zoom_out);
    EXPECT_EQ(f->jml_zoom->text(), QStringLiteral("90.0"));

    // Fit page: the whole page in the viewport, so no scrolling at all.
    f->resize(1000, 800);
    QApplication::processEvents();
    click(f->sb_fp);
    QApplication::processEvents();
    const QSize viewport = f->ScrollBox1->viewport()->size();
    EXPECT_LE(f->RvRenderPreview1->width(), viewport.width());
    EXPECT_LE(f->RvRenderPreview1->height(), viewport.height());
    EXPECT_EQ(f->ScrollBox1->verticalScrollBar()->maximum(), 0);
    // Down on a page that does not scroll turns straight to the next one; Up
    // at the top goes back; Up at the top of page 1 does nothing.
    QTest::keyClick(f, Qt::Key_Down);
    EXPECT_EQ(f->halaman->text(), QStringLiteral("2"));
    QTest::keyClick(f, Qt::Key_Up);
    EXPECT_EQ(f->halaman->text(), QStringLiteral("1"));
    QTest::keyClick(f, Qt::Key_Up);
    EXPECT_EQ(f->halaman->text(), QStringLiteral("1"));
    QTest::keyClick(f, Qt::Key_PageDown);
    EXPECT_EQ(f->halaman->text(), QStringLiteral("2"));

    // Fit width: the page is taller than the window; PageDown scrolls first
    // and turns the page only on the press after the bottom was reached.
    click(f->sb_pw);
    QApplication::processEvents();
    EXPECT_LE(f->RvRenderPreview1->width(), f->ScrollBox1->viewport()->width());
    QScrollBar* v = f->ScrollBox1->verticalScrollBar();
    ASSERT_GT(v->maximum(), 0);
    v->setValue(0);
    QTest::keyClick(f, Qt::Key_PageDown);
    EXPECT_EQ(f->halaman->text(), QStringLiteral("2"));
    EXPECT_EQ(v->value(), 3 * v->singleStep());
    v->setValue(v->maximum());
    QTest::keyClick(f, Qt::Key_PageDown);
    EXPECT_EQ(f->halaman->text(), QStringLiteral("3"));
}

TEST_F(FormPreview, OnePageReportDisablesPaging)
{
    query->setSql(accountsSql(QStringLiteral("AND p.kode_perk <= '1003'")));
    ASSERT_TRUE(query->open());
    Tfr_FormPreview* f = openPreview();
    ASSERT_EQ(f->PageCount(), 1);
    for (QAbstractButton* b : {f->sb_first, f->sb_prev, f->sb_next, f->sb_last})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(f->jml_halaman->text(), QStringLiteral("  of 1  "));
}

TEST_F(FormPreview, ReusedUnlessMultiWindow)
{
    Tfr_FormPreview* a = openPreview();
    EXPECT_EQ(Tfr_FormPreview::Obtain(), a);
    EXPECT_EQ(fr_FormPreview, a);
    Tfr_FormPreview* b = openPreview(true);
    EXPECT_NE(b, a);
    EXPECT_NE(b->objectName(), QStringLiteral("fr_FormPreview"));
    EXPECT_EQ(fr_FormPreview, b);
    EXPECT_EQ(Tfr_FormPreview::Obtain(), a);  // a Multi Window preview is never reused
    EXPECT_EQ(a->ReportTitle(), QStringLiteral("Daftar Perkiraan"));
}

// A report screen shown modally blocks all other windows: a preview opened
// from it must be usable, so it becomes modal over that screen; opened from a
// non-modal screen it stays an ordinary window.
TEST_F(FormPreview, UsableOverAModalReportScreen)
{
    QDialog screen;
    screen.setWindowModality(Qt::ApplicationModal);
    screen.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &screen);
    Tfr_FormPreview* f = openPreview();
    f->ShowNonModal();
    EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), f);
        f->close();  // frees itself
    EXPECT_EQ(QApplication::activeModalWidget(), &screen);
    screen.close();

    Tfr_FormPreview* g = openPreview();
    g->ShowNonModal();
    EXPECT_EQ(g->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FormPreview, SavesPdfWithTheReportsTotals)
{
    Tfr_FormPreview* f = openPreview();
    answers.nextQuestion(false);  // "No": no file is asked for, nothing is written
    click(f->sb_save);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Yakin ingin mengexport data dalam bentuk file pdf ?")));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    answers.clear();
    answers.nextQuestion(true);
    answers.nextFileName(dir.filePath(QStringLiteral("daftar")));  // the extension is added
    click(f->sb_save);
    const QString pdf = dir.filePath(QStringLiteral("daftar.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(ztest::pdfPages(pdf), f->PageCount());
    const QString text = ztest::pdfText(pdf);
    for (const QString& part :
         {QStringLiteral("PT BPR Contoh Sejahtera"), QStringLiteral("Jl. Merdeka 1, Bandung, 022-123456"),
          QStringLiteral("DAFTAR PERKIRAAN"), QStringLiteral("Per 29 Pebruari 2024"),
          QStringLiteral("Jumlah AKTIVA (50 perkiraan)"), QStringLiteral("1,262,262.50"),
          QStringLiteral("Jumlah PASIVA (40 perkiraan)"), QStringLiteral("(2,791,810.00)"),
          QStringLiteral("TOTAL (120 perkiraan)"), QStringLiteral("Halaman 1 dari %1").arg(f->PageCount()),
          QStringLiteral("ADMIN, ")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
}

TEST_F(FormPreview, ExportsXlsxAndReadsBack)
{
    Tfr_FormPreview* f = openPreview();
    const QString file = dir.filePath(QStringLiteral("daftar.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    click(f->bt_export_xlsx);
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Data telah berhasil di export ke file ") + file))
        << answers.messageTexts().join(u'|').toStdString();
    QString error;
    const auto book = zsheet::readXlsx(file, &error);
    ASSERT_TRUE(book) << error.toStdString();
    ASSERT_EQ(book->sheets.size(), 1);
    const zsheet::SheetCells& s = book->sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("Daftar Perkiraan"));
    EXPECT_EQ(s.cell(0, 0).toString(), QStringLiteral("PT BPR Contoh Sejahtera"));
    EXPECT_EQ(s.cell(1, 0).toString(), QStringLiteral("Daftar Perkiraan"));
    EXPECT_EQ(s.cell(2, 0).toString(), QStringLiteral("Per 29 Pebruari 2024"));
    const QStringList captions = {"kode_perk", "nama_perk", "type_perk", "d_or_k", "debet", "kredit"};
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_EQ(s.cell(3, c).toString(), captions[c]);
    EXPECT_EQ(s.rowCount(), 4 + 120);
    EXPECT_EQ(s.cell(4, 0), QVariant(QStringLiteral("1001")));
    EXPECT_EQ(s.cell(4, 4).metaType().id(), QMetaType::Double);  // amounts are numbers
    EXPECT_DOUBLE_EQ(s.cell(4, 4).toDouble(), 1000.25);
    double total = 0;
    for (int r = 4; r < s.rowCount(); ++r) total += s.cell(r, 4).toDouble();
    EXPECT_DOUBLE_EQ(total, 1000.0 * 7260 + 120 * 0.25);  // 1 + ... + 120 = 7260
}

TEST_F(FormPreview, XlsButtonWritesXlsxWithTheTaggedSheets)
{
    Tfr_FormPreview* f = openPreview();
    zdb::SqlQuery second(&dm_qln1->MyCon2, QStringLiteral("SELECT 'kedua' AS isi"));
    zdb::SqlQuery third(&dm_qln1->MyCon2, QStringLiteral("SELECT 'ketiga' AS isi"));
    f->MyQTempExport2a = &second;
    f->MyQTempExport2b = &third;
    Tfr_template::setTag(&second, 1);  // the third is given but not marked: no third sheet
    PreviewExportTitle2 = QStringLiteral("Lembar dua");
    answers.nextQuestion(true);
    answers.nextFileName(dir.filePath(QStringLiteral("daftar.xls")));
    // The titles are the ones of the report handed over; set them again and re-hand.
    f->SetReport(*f->Report());
    click(f->bt_export_xls);
    const QString file = dir.filePath(QStringLiteral("daftar.xlsx"));
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Data telah berhasil di export ke file ") + file));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("daftar.xls"))));
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book);
    ASSERT_EQ(book->sheets.size(), 2);
    EXPECT_EQ(book->sheets[1].name, QStringLiteral("Daftar Perkiraan_2"));
    EXPECT_EQ(book->sheets[1].cell(2, 0).toString(), QStringLiteral("Lembar dua"));
    EXPECT_EQ(book->sheets[1].cell(4, 0).toString(), QStringLiteral("kedua"));

    // The same button with an .xml name writes an Excel XML spreadsheet.
    answers.nextQuestion(true);
    answers.nextFileName(dir.filePath(QStringLiteral("daftar.xml")));
    click(f->bt_export_xls2);
    QFile xml(dir.filePath(QStringLiteral("daftar.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray content = xml.readAll();
    EXPECT_TRUE(content.contains("ss:Name=\"Daftar Perkiraan_2\""));
    EXPECT_TRUE(content.contains("1000.25"));

    // Closing the preview switches the extra sheets off for the next report.
    f->close();
    EXPECT_EQ(Tfr_template::tagOf(&second), 0);
    PreviewExportTitle2.clear();
}

TEST_F(FormPreview, ExportWithoutDataIsRefused)
{
    Tfr_FormPreview* f = openPreview();
    f->MyQTempExport2 = nullptr;  // as after the calling screen closed
    answers.nextQuestion(true);
    click(f->bt_export_xlsx);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Script Query masih kosong !, Export tidak dapat diproses...!")));
    {
        zdb::SqlQuery gone(&dm_qln1->MyCon2, QStringLiteral("SELECT 1"));
        f->MyQTempExport2 = &gone;
    }
    EXPECT_TRUE(f->MyQTempExport2.isNull());
    answers.clear();
    answers.nextQuestion(true);
    click(f->bt_export_xls);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Script Query masih kosong")));
}

TEST_F(FormPreview, PrintsRangeSelectionAndCopies)
{
    Tfr_FormPreview* f = openPreview();
    const QString printed = dir.filePath(QStringLiteral("cetak.pdf"));
    answers.nextModal([&](QDialog& d) {
        auto* pd = qobject_cast<QPrintDialog*>(&d);
        EXPECT_NE(pd, nullptr);
        if (!pd) return int(QDialog::Rejected);
        pd->printer()->setOutputFormat(QPrinter::PdfFormat);
        pd->printer()->setOutputFileName(printed);
        return int(QDialog::Accepted);
    });
    click(f->sb_print);
    ASSERT_TRUE(f->panel_print->isVisibleTo(f));
    EXPECT_EQ(f->page_from->text(), QStringLiteral("1"));
    EXPECT_EQ(f->page_to->text(), QString::number(f->PageCount()));
    click(f->bt_setup_printer);

    f->page_selection->setText(QStringLiteral("1,3"));
    f->page_copies->setText(QStringLiteral("2"));
    click(f->bt_print);
    EXPECT_EQ(f->Tag(), 2);
    EXPECT_FALSE(f->panel_print->isVisibleTo(f));
    ASSERT_EQ(ztest::pdfPages(printed), 4);
    const QStringList pages = ztest::pdfText(printed).split(u'\f');
    const int n = f->PageCount();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Halaman 1 dari %1").arg(n)));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Halaman 3 dari %1").arg(n)));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Halaman 1 dari %1").arg(n)));
    EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='Cetak Report ' "
                                                   "ORDER BY id DESC LIMIT 1").arg(DbSecurity)),
              QStringLiteral("ContohDaftarPerkiraan,Daftar Perkiraan (contoh)"));

    // A blank selection prints from page_from to page_to.
    QFile::remove(printed);
    click(f->sb_print);  // opening the panel proposes all pages again
    f->page_selection->clear();
    f->page_copies->setText(QStringLiteral("1"));
    f->page_from->setText(QStringLiteral("2"));
    f->page_to->setText(QStringLiteral("3"));
    click(f->bt_print);
    EXPECT_EQ(ztest::pdfPages(printed), 2);

    answers.clear();
    f->page_selection->setText(QStringLiteral("3-1"));
    click(f->sb_print);
    click(f->bt_print);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Page Selection")));
}

TEST_F(FormPreview, ModalDocumentClosesAfterPrint)
{
    Tfr_FormPreview* f = openPreview();
    f->hide();
    f->PreviewCloseAfterPrint = true;
    const QString printed = dir.filePath(QStringLiteral("dokumen.pdf"));
    answers.nextModal([&](QDialog&) {  // the preview itself: the user prints
        click(f->bt_setup_printer);
        click(f->sb_print);
        click(f->bt_print);
        return int(QDialog::Accepted);
    });
    answers.nextModal([&](QDialog& d) {  // its printer setup
        static_cast<QPrintDialog&>(d).printer()->setOutputFileName(printed);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(f->ShowModalPreview(), 2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(QFile::exists(printed));

    Tfr_FormPreview* g = openPreview(true);
    answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // closed without printing
    EXPECT_EQ(g->ShowModalPreview(), 0);
}

TEST_F(FormPreview, MailsThePdfWhenSwitchedOn)
{
    ztest::SmtpStandIn server;
    setMail("MAIL_REPORT", QStringLiteral("YA"));
    setMail("MAIL_HOST", QStringLiteral("127.0.0.1"));
    setMail("MAIL_SMTP_PORT", QString::number(server.port()));
    setMail("MAIL_FROM", QStringLiteral("laporan@bprcontoh.co.id"));
    setMail("MAIL_SMTP_USERNAME", QStringLiteral("laporan"));
    setMail("MAIL_SMTP_PASSWORD", ShiftCharsUp(QStringLiteral("Rahasia-99"), MailPasswordShift));
    Tfr_FormPreview* f = openPreview();
    EXPECT_TRUE(f->email_to->isVisibleTo(f));
    EXPECT_TRUE(f->bt_email_now->isVisibleTo(f));
    EXPECT_TRUE(f->bt_setting_email->isEnabled());  // admin

    click(f->bt_email_now);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("alamat email tujuan masih kosong...!")));

    QTest::keyClicks(f->email_to, QStringLiteral("Direksi@BPRcontoh.co.id, audit@bprcontoh.co.id"));
    EXPECT_EQ(f->email_to->text(), QStringLiteral("direksi@bprcontoh.co.id, audit@bprcontoh.co.id"));
    answers.clear();
    answers.nextQuestion(true);
    answers.nextText(QStringLiteral("Daftar Perkiraan Februari"));
    click(f->bt_email_now);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Email telah berhasil dikirim")))
        << answers.messageTexts().join(u'|').toStdString();
    const auto sessions = server.waitForSessions(1);
    ASSERT_EQ(sessions.size(), 1u);
    const auto& s = sessions[0];
    EXPECT_EQ(s.authUser, QByteArray("laporan"));
    EXPECT_EQ(s.authPassword, QByteArray("Rahasia-99"));  // sent as typed, not as stored
    EXPECT_EQ(s.rcptTo, (QList<QByteArray>{"<direksi@bprcontoh.co.id>", "<audit@bprcontoh.co.id>"}));
    EXPECT_TRUE(s.data.contains("Subject: Daftar Perkiraan Februari"));
    EXPECT_TRUE(s.data.contains("User : admin"));
    const QString attachmentName =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".pdf");
    const QByteArray attachment = ztest::attachmentOf(s.data, attachmentName.toUtf8());
    ASSERT_TRUE(attachment.startsWith("%PDF"));
    QFile stored(ztest::testDb().appDir + attachmentName);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(attachment, stored.readAll());
    for (const QString& m : answers.messageTexts())
        EXPECT_FALSE(m.contains(QStringLiteral("Rahasia"))) << m.toStdString();
}

TEST_F(FormPreview, MailControlsHiddenByDefault)
{
    ztest::testDb().exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='MAIL_REPORT'").arg(DbName));
    Tfr_FormPreview* f = openPreview();
    EXPECT_FALSE(f->email_to->isVisibleTo(f));
    EXPECT_FALSE(f->bt_email_now->isVisibleTo(f));
    EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='MAIL_REPORT'").arg(DbName)),
              QStringLiteral("TIDAK"));

    const QString login = LoginUser;
    LoginUser = QStringLiteral("teller01");  // no administrator
    Tfr_FormPreview* g = openPreview(true);
    EXPECT_FALSE(g->bt_setting_email->isEnabled());
    LoginUser = login;
}

// A report shown modally lifts the wait cursor its caller holds while the
// preview shows and puts it back; a caller without one (a teller's
// validation shown from its button) is left without one, not with an
// hourglass for good.
TEST_F(FormPreview, ModalReportLeavesTheCallersWaitCursorAsItWas)
{
    auto engine = [&] {
        zrep::ReportEngine e = zrep::ReportEngine::fromFile(
            QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/ContohDaftarPerkiraan.zrpt"));
        SetStandardReportParameters(e);
        e.addDataset(QStringLiteral("perkiraan"), *query);
        return e;
    };
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Daftar Perkiraan"));
    // Shown and closed; whether the wait cursor was on while it showed.
    auto show = [&] {
        bool busyWhileShown = true;
        answers.nextModal([&](QDialog&) {
            busyWhileShown = QApplication::overrideCursor() != nullptr;
            return int(QDialog::Rejected);
        });
        ShowReportModally(&owner, engine());
        return busyWhileShown;
    };
    EXPECT_FALSE(show());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no wait cursor before, none after";

    QApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_FALSE(show());
    ASSERT_NE(QApplication::overrideCursor(), nullptr) << "the caller's wait cursor put back";
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ReportParams, StandardParameters)
{
    ztest::testDb();
    const QString login = LoginUser;
    LoginUser = QStringLiteral("kasir");
    CompanyName = QStringLiteral("PT BPR Contoh");
    CompanyAddress = QStringLiteral("Jl. Merdeka 1");
    CompanyCity = QStringLiteral("Bandung");
    CompanyPhoneFax = QStringLiteral("022-1");
    const QDate date = SystemDate;
    SystemDate = QDate(2024, 2, 5);
    const auto p = StandardReportParameters();
    EXPECT_EQ(p.value(QStringLiteral("cNamaUser")).toString(), QStringLiteral("KASIR"));
    EXPECT_EQ(p.value(QStringLiteral("NamaPT")).toString(), QStringLiteral("PT BPR Contoh"));
    EXPECT_EQ(p.value(QStringLiteral("AlamatPT1")).toString(), QStringLiteral("Jl. Merdeka 1, Bandung, 022-1"));
    EXPECT_EQ(p.value(QStringLiteral("cKota")).toString(), QStringLiteral("Bandung"));
    EXPECT_EQ(p.value(QStringLiteral("cTglIndo")).toString(), QStringLiteral("05 Pebruari 2024"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^KASIR, 05 Pebruari 2024 \\d\\d:\\d\\d:\\d\\d$"))
                    .match(p.value(QStringLiteral("cFooter")).toString()).hasMatch())
        << p.value(QStringLiteral("cFooter")).toString().toStdString();
    EXPECT_EQ(p.value(QStringLiteral("cEnter")).toString(), QStringLiteral("\r\n"));
    EXPECT_EQ(ReportFile(QStringLiteral("LapX.zrpt")), ztest::testDb().appDir + QStringLiteral("Report/LapX.zrpt"));
    EXPECT_THROW(PrepareReport(QStringLiteral("TidakAda.zrpt")), zrep::ReportError);
    LoginUser = login;
    SystemDate = date;
}

TEST(ReportParams, SetReportMemoFillsTheNamedTextOnly)
{
    const QByteArray xml = R"X(<report name="advis">
  <title height="20">
    <label x="0" y="0" w="60" h="5" name="mNama" text="(nama)"/>
    <label x="0" y="5" w="60" h="5" name="MNAMA" text="(nama lagi)"/>
    <label x="0" y="10" w="60" h="5" text="Tetap"/>
  </title>
</report>)X";
    zrep::ReportEngine report(zrep::ReportTemplate::parse(xml));
    SetReportMemo(report, QStringLiteral("mnama"), QStringLiteral("BUDI"));
    SetReportMemo(report, QStringLiteral("mTidakAda"), QStringLiteral("X"));  // no such label: nothing happens
    EXPECT_EQ(report.render().pageTexts(0), (QStringList{"BUDI", "BUDI", "Tetap"}));
}
