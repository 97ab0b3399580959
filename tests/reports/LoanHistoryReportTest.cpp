// Goal: "Laporan Riwayat Kredit" prints a loan's history with the running
// arrears as bills less payments and the outstanding principal, worked by
// hand on a small loan; the interest arrears of a loan up to 30,000,000
// come from its bills less payments up to the end date, above it from the
// server's function; the third print of an account and period asks for an
// authoriser (an empty period counts); the PDF and the spreadsheet read
// back; opened view-only, its preview neither saves, exports nor prints.
// Method: the reports' test bank (loan R001) and two loans of the test,
// the screen opened as the menu and the loan browser open it, headless.
#include "core/LoanHistoryLink.h"
#include "core/ParamTable.h"
#include "platform/sheet/XlsxReader.h"
#include "core/FormPreview.h"
#include "platform/report/ReportEngine.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LapRiwayatKredit.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

class LoanHistory : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        RegisterReportsMenuCommands();
        // Two loans of 30,000,000 and 30,000,001: a bill due in the period,
        // one after it, a payment and a write-off of interest.
        for (const auto& [account, amount, id] : {std::tuple{"H30", "30000000", 51}, std::tuple{"H31", "30000001", 52}}) {
            exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, type_kredit, tgl_realisasi, "
                                "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES (%1, 'N1', '001', 100, "
                                "'2024-04-10', '2025-04-10', %2, 12, 12, 1)")
                     .arg(QuotedStr(QString::fromLatin1(account)), QString::fromLatin1(amount)));
            const QString a = QuotedStr(QString::fromLatin1(account));
            const QString n = QString::number(id * 100);
            exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                                "VALUES (%1 + 1, %2, '100', '2024-04-10', 0, %3, 0), (%1 + 2, %2, '200', '2024-05-10', 1, 0, 300000), "
                                "(%1 + 3, %2, '200', '2024-07-10', 2, 0, 300000), (%1 + 4, %2, '300', '2024-05-10', 1, 0, 100000), "
                                "(%1 + 5, %2, '700', '2024-06-01', 0, 0, 50000)")
                     .arg(n, a, QString::fromLatin1(amount)));
        }
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.log_report_cetak"));
        SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("2"));
        loginAs("rpt1", "901", "001", "001");
    }

    static std::unique_ptr<Tfr_LapRiwayatKredit> open(const char* account, const QDate& from, const QDate& to)
    {
        auto f = std::make_unique<Tfr_LapRiwayatKredit>();
        f->show();
        f->no_rekening->setText(QString::fromLatin1(account));
        f->no_rekeningExit();
        f->tgl1->setDate(from);
        f->tgl2->setDate(to);
        return f;
    }

    static QStringList column(const zsheet::DataTable& t, const QStringList& fields)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (const QString& f : fields)
                cells << t.text(r, t.columnIndex(f));
            out << cells.join(u'|');
        }
        return out;
    }
};

// R001: 3,000,000 on 10 Jan, bills of 1,000,000 + 30,000 on 10 Feb, Mar and
// Apr; paid 1,000,000 + 30,000 on 9 Feb and 500,000 + 15,000 on 15 Mar.
TEST_F(LoanHistory, ArrearsAreBillsLessPaymentsAndOutstandingIsDisbursedLessPaid)
{
    auto f = open("R001", QDate(2024, 1, 1), QDate(2024, 6, 30));
    EXPECT_EQ(f->nm_nasabah->text(), QStringLiteral("NASABAH 1"));
    f->no_rekeningExit();
    EXPECT_EQ(f->tgl1->date(), QDate(2024, 1, 10));  // the disbursement date
    f->tgl1->setDate(QDate(2024, 1, 1));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable& h = f->lastRun()->rows;
    EXPECT_EQ(column(h, {QStringLiteral("tgl_trans"), QStringLiteral("my_kode_trans"), QStringLiteral("tunggakan_pokok"),
                         QStringLiteral("tunggakan_bunga"), QStringLiteral("baki_debet")}),
              (QStringList{"2024-01-10|100|0.00|0.00|3000000.00", "2024-02-09|300|0.00|0.00|2000000.00",
                           "2024-02-10|200|0.00|0.00|2000000.00", "2024-03-10|200|1000000.00|30000.00|2000000.00",
                           "2024-03-15|300|500000.00|15000.00|1500000.00", "2024-04-10|200|1500000.00|45000.00|1500000.00"}));
    EXPECT_EQ(h.text(0, h.columnIndex(QStringLiteral("angsuran_perbulan"))), QStringLiteral("1030000.00"));
    EXPECT_EQ(h.text(1, h.columnIndex(QStringLiteral("angsuran_pokok"))), QStringLiteral("1000000.00"));
    EXPECT_EQ(h.text(2, h.columnIndex(QStringLiteral("tagihan_pokok"))), QStringLiteral("1000000.00"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cTunggakanPokok")).toString(), QStringLiteral("1500000.00"));
    // The schedule: what the payments paid of each instalment.
    EXPECT_EQ(column(f->MyQAngsuranKredit(), {QStringLiteral("angke"), QStringLiteral("byr_pokok"), QStringLiteral("byr_bunga")}),
              (QStringList{"1|1000000.00|30000.00", "2|500000.00|15000.00", "3|0.00|0.00"}));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN RIWAYAT KREDIT"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1,500,000.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("JADWAL ANGSURAN"))) << text.toStdString();

    // The spreadsheet: the history and the schedule, each under its title.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("riwayat.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(book->sheets.size(), 2);
    const QString title = book->sheets[0].cell(2, 0).toString();
    EXPECT_TRUE(title.startsWith(QStringLiteral("No. Rekening : R001, Nama Nasabah : NASABAH 1, Periode : ")) && title.endsWith(u"Juni 2024"))
        << title.toStdString();
    bool found = false;
    // The columns as the print orders them.
    for (int r = 0; r < book->sheets[0].rowCount(); ++r)
        for (int c = 0; c < 12; ++c)
            found = found || book->sheets[0].cell(r, c).toString() == u"2024-03-15" || book->sheets[0].cell(r, c).toDate() == QDate(2024, 3, 15);
    EXPECT_TRUE(found);
    EXPECT_GE(book->sheets[1].rowCount(), 3 + 3);
}

// Up to 30,000,000 the interest arrears are the bills less the payments,
// write-offs and restructurings up to the end date (300,000 - 100,000 -
// 50,000; the July bill is later); above it the server's arrears, which
// leave write-offs out (300,000 - 100,000).
TEST_F(LoanHistory, InterestArrearsSwitchAbove30Million)
{
    for (const auto& [account, expected] : {std::pair{"H30", "150000.00"}, std::pair{"H31", "200000.00"}}) {
        SCOPED_TRACE(account);
        auto f = open(account, QDate(2024, 4, 1), QDate(2024, 6, 30));
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cTunggakanBunga")).toString(), QString::fromLatin1(expected));
    }
}

// A credit line (R003, type 500: 500,000 drawn on 1 Feb, repaid on 1 Mar)
// prints on the overdraft layouts with its own history: the opening row,
// the drawing and the repayment with the running outstanding; its latest
// extension is worded in both prints, the layout print's memos and dates
// as that print has them, and the designer opens the layout of the loan
// type last printed. Penalty rows (600) are listed only when the setting
// asks for them.
TEST_F(LoanHistory, CreditLinesPrintTheirOwnHistoryAndLayouts)
{
    SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("9"));
    exec(QStringLiteral("DELETE FROM $DB.kre_perpanjangan_ptab WHERE no_rekening = 'R003'"));
    exec(QStringLiteral("INSERT INTO $DB.kre_perpanjangan_ptab (no_rekening, perpanjangan_ke, tgl_mulai, tgl_selesai) VALUES "
                        "('R003', 1, '2023-02-01', '2024-02-01'), ('R003', 2, '2024-03-01', '2025-03-01')"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, denda) "
                        "VALUES (3003, 'R003', '600', '2024-03-05', 0, 0, 0, 2500)"));
    const QString extension = QStringLiteral("Perpanjangan Ke : 2, Tgl : 01 Maret 2024 s/d 01 Maret 2025");
    {
        auto f = open("R003", QDate(2024, 1, 1), QDate(2024, 6, 30));
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const ReportRun& run = *f->lastRun();
        EXPECT_EQ(run.templateFile, QStringLiteral("RvLapRiwayatKreditPRK.zrpt"));
        EXPECT_EQ(column(run.rows, {QStringLiteral("kretrans_id"), QStringLiteral("my_kode_trans")}),
                  (QStringList{"3001|100", "3002|300"}));
        zsheet::DataTable prk;
        for (const auto& [name, rows] : run.moreDatasets)
            if (name == u"prk")
                prk = rows;
        EXPECT_EQ(column(prk, {QStringLiteral("kretrans_id"), QStringLiteral("keterangan"), QStringLiteral("debet"),
                               QStringLiteral("kredit"), QStringLiteral("baki_debet")}),
                  (QStringList{"0|Setor Pemindahan|0.00|0.00|500000.00", "3001||500000.00|0.00|0.00",
                               "3002||0.00|500000.00|500000.00"}));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cPerpanjanganKe")).toString(), extension);
        EXPECT_EQ(run.parameters.value(QStringLiteral("cTypeKredit")).toString(), QStringLiteral("500"));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cPerTanggal")).toString(), QStringLiteral("30/06/2024"));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Januari 2024 s/d 30 Juni 2024"));
        // The arrears figures are the instalment loans' alone.
        EXPECT_FALSE(run.parameters.contains(QStringLiteral("cTunggakanBunga")));
        EXPECT_EQ(f->designerTemplate(), QStringLiteral("LapRiwayatKreditPRK.zrpt"));
        closePreviews();

        f->bt_cetak2->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const ReportRun& layout = *f->lastRun();
        EXPECT_EQ(layout.templateFile, QStringLiteral("LapRiwayatKreditPRK.zrpt"));
        for (const char* memo : {"MemoCPerpanjangKe", "MemoCPerpanjangKe2"})
            EXPECT_EQ(layout.memos.value(QString::fromLatin1(memo)), extension) << memo;
        EXPECT_EQ(layout.memos.value(QStringLiteral("MemoCPeriode3")), QStringLiteral("Periode 01 Januari 2024 s/d 30 Juni 2024"));
        EXPECT_EQ(layout.memos.value(QStringLiteral("MemoCTypeKredit")), QStringLiteral(": 500"));
        EXPECT_EQ(layout.parameters.value(QStringLiteral("cPertanggal")).toString(), QStringLiteral("06/30/2024"));
        closePreviews();
    }
    SetParam(QStringLiteral("SHOW_DENDA_RIWAYAT_KREDIT"), QStringLiteral("YA"));
    {
        auto f = open("R003", QDate(2024, 1, 1), QDate(2024, 6, 30));
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(column(f->lastRun()->rows, {QStringLiteral("kretrans_id"), QStringLiteral("tagihan_denda")}),
                  (QStringList{"3001|0.00", "3002|0.00", "3003|0.00"}));
        closePreviews();
        // An instalment loan prints on its own layout again.
        f->no_rekening->setText(QStringLiteral("R001"));
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun());
        EXPECT_EQ(f->lastRun()->templateFile, QStringLiteral("RvLapRiwayatKredit.zrpt"));
        EXPECT_EQ(f->designerTemplate(), QStringLiteral("LapRiwayatKredit.zrpt"));
        closePreviews();
    }
    SetParam(QStringLiteral("SHOW_DENDA_RIWAYAT_KREDIT"), QStringLiteral("TIDAK"));
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id = 3003"));
    exec(QStringLiteral("DELETE FROM $DB.kre_perpanjangan_ptab WHERE no_rekening = 'R003'"));
}

TEST_F(LoanHistory, ThirdPrintOfAnAccountAndPeriodAsksAndAnEmptyPeriodCounts)
{
    auto f = open("R001", QDate(2024, 8, 1), QDate(2024, 8, 31));
    f->bt_cetak->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tidak ada data pada periode tersebut !")));
    f->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 0);
    answers.nextQuestion(false);
    f->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf anda sudah mencapai batas maksimal cetak dokumen 2x")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak WHERE kd_menu='fr_LapRiwayatKredit' AND key_no='R001'")),
              QStringLiteral("2"));
    // Another period is another count.
    f->tgl1->setDate(QDate(2024, 1, 1));
    f->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 1);
    // An account without a disbursement is refused before it counts.
    f->no_rekening->setText(QStringLiteral("R005"));
    f->bt_cetak->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("No Rekening tersebut tidak ada atau belum melakukan pencairan")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak WHERE key_no='R005'")), QStringLiteral("0"));
}

// The loan browser opens the report with the row's loan; a user without
// the report's right reads the preview but cannot take the rows away.
TEST_F(LoanHistory, OpenedViewOnlyThePreviewNeitherSavesExportsNorPrints)
{
    ASSERT_TRUE(OpenLoanHistory);
    for (const bool viewOnly : {true, false}) {
        SCOPED_TRACE(viewOnly);
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            auto& f = static_cast<Tfr_LapRiwayatKredit&>(d);
            EXPECT_EQ(f.no_rekening->text(), QStringLiteral("R001"));
            EXPECT_EQ(f.tgl1->date(), QDate(2024, 2, 9));
            f.bt_cetak->click();
            EXPECT_TRUE(f.lastPreview());
            if (f.lastPreview()) {
                EXPECT_EQ(f.lastPreview()->sb_save->isEnabled(), !viewOnly);
                EXPECT_EQ(f.lastPreview()->bt_export_xls2->isEnabled(), !viewOnly);
                EXPECT_EQ(f.lastPreview()->sb_print->isEnabled(), !viewOnly);
            }
            return int(QDialog::Rejected);
        });
        OpenLoanHistory(nullptr, {QStringLiteral("R001"), QStringLiteral("NASABAH 1"), QDate(2024, 2, 9), kReportDate, viewOnly});
        EXPECT_TRUE(shown);
        closePreviews();
        exec(QStringLiteral("DELETE FROM $DB.log_report_cetak"));
    }
}

// The shared preview a view-only history was read in is reused by the
// next report (Multi Window unticked): that report can be printed, saved
// and exported as every report can.
TEST_F(LoanHistory, AViewOnlyHistoryLeavesTheSharedPreviewUsableForTheNextReport)
{
    auto history = open("R001", QDate(2024, 1, 1), kReportDate);
    history->setViewOnly(true);
    history->bt_cetak->click();
    ASSERT_TRUE(history->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    Tfr_FormPreview* shared = history->lastPreview();
    EXPECT_FALSE(shared->sb_print->isEnabled());
    loginAs("admin", "1", "001", "001");
    Tfr_LapNominatifKredit listing;
    listing.tgl2->setDate(kReportDate);
    scriptListingDialogs(answers, {});
    listing.bt_cetak->click();
    ASSERT_TRUE(listing.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(listing.lastPreview(), shared);
    EXPECT_TRUE(shared->sb_print->isEnabled());
    EXPECT_TRUE(shared->sb_save->isEnabled());
    EXPECT_TRUE(shared->bt_export_xls2->isEnabled());
}

}  // namespace

namespace {

// Review probe: a report that takes the shared preview and then fails to
// render (a value too long for its box now stops the print) leaves the
// view-only history's pages in the window: those pages must not become
// printable, savable or exportable. Most screens outside the report frame
// obtain the window before they render (the chart of accounts, the
// deposit certificates, the loan documents ...).
TEST_F(LoanHistory, AReportThatFailsInTheSharedPreviewLeavesAViewOnlyHistoryViewOnly)
{
    auto history = open("R001", QDate(2024, 1, 1), kReportDate);
    history->setViewOnly(true);
    history->bt_cetak->click();
    ASSERT_TRUE(history->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    Tfr_FormPreview* shared = history->lastPreview();
    const int pages = shared->PageCount();
    ASSERT_FALSE(shared->sb_print->isEnabled());
    // The next screen does as its print does: obtain, then render.
    zsheet::DataTable rows;
    rows.addColumn(QStringLiteral("nama"));
    rows.addRow({QStringLiteral("X").repeated(300)});
    zrep::ReportEngine engine(zrep::ReportTemplate::parse(QByteArray(R"X(<report name="fit" dataset="d" font="Arial" size="8">
  <detail height="4.5"><field x="0" y="0" w="20" h="4.5" expr="nama"/></detail>
</report>)X"), QStringLiteral("uji.zrpt")));
    engine.addDataset(QStringLiteral("d"), rows);
    Tfr_FormPreview* next = Tfr_FormPreview::Obtain(false);
    ASSERT_EQ(next, shared);
    EXPECT_FALSE(next->RunReport(engine));
    EXPECT_EQ(shared->PageCount(), pages);  // still the history's pages
    EXPECT_FALSE(shared->sb_print->isEnabled()) << "the view-only history can now be printed";
    EXPECT_FALSE(shared->sb_save->isEnabled()) << "the view-only history can now be saved";
    EXPECT_FALSE(shared->bt_export_xls2->isEnabled()) << "the view-only history can now be exported";
}

// Review probe: where the bank mails reports from the preview
// (MAIL_REPORT "YA"), a view-only history is not mailed either: the
// preview's "Send" writes the pages to a PDF and sends it.
TEST_F(LoanHistory, AViewOnlyHistoryIsNotMailedFromItsPreview)
{
    SetParam(QStringLiteral("MAIL_REPORT"), QStringLiteral("YA"));
    auto history = open("R001", QDate(2024, 1, 1), kReportDate);
    history->setViewOnly(true);
    if (history->chk_multi_window)
        history->chk_multi_window->setChecked(true);  // a preview of its own, made under the setting
    history->bt_cetak->click();
    SetParam(QStringLiteral("MAIL_REPORT"), QStringLiteral("TIDAK"));
    ASSERT_TRUE(history->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    Tfr_FormPreview* preview = history->lastPreview();
    ASSERT_FALSE(preview->sb_print->isEnabled());
    EXPECT_FALSE(preview->bt_email_now->isVisible() && preview->bt_email_now->isEnabled())
        << "the view-only history can be mailed as a PDF";
}

}  // namespace
