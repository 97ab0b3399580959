// Goal: "Laporan Nominatif Kredit ABSS" lists the asset-buying programme's
// loans (selected, sent, bought) and no other, with the same rows from the
// server view and from the loan-by-loan path; its PDF and its export read
// back under its own caption.
// Method: the reports' test bank with programme states set on four loans
// (one of them rejected), the screen opened as the menu opens it, the
// dialogs answered by script.
#include "reports/loan/LapNominatifKreditABSS.h"
#include "reports/menu/ReportsMenu.h"
#include "core/MenuCommands.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

// Each test runs on the reports' bank after the fixture has written a programme state to every
// loan, and the states are cleared again afterwards. A test opens the screen on all offices,
// prints with scripted dialog answers, then compares the rows, the PDF text or the exported
// workbook with the loans in states 1 to 3.
class LoanListingAbss : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        // The ELSE branch writes 0 to every loan not named, so no state from earlier survives.
        // R004 in state 4 is the case that must stay out although it has a state.
        setStates("UPDATE %1.kredit SET abss = CASE no_rekening WHEN 'R001' THEN 1 WHEN 'R003' THEN 2 WHEN 'R006' THEN 3 "
                  "WHEN 'R004' THEN 4 ELSE 0 END");
    }
    void TearDown() override
    {
        // Puts all loans back to 0, so the states set here do not outlast the test.
        setStates("UPDATE %1.kredit SET abss = 0");
        ReportsDb::TearDown();
    }
    static void setStates(const char* sql) { ztest::testDb().exec(QString::fromLatin1(sql).arg(DbName)); }

    std::unique_ptr<Tfr_LapNominatifKreditABSS> open()
    {
        auto f = std::make_unique<Tfr_LapNominatifKreditABSS>();
        f->tgl2->setDate(kReportDate);
        f->cb_cabang->setCurrentIndex(f->cb_cabang->findData(QStringLiteral("*")));
        f->cb_cabangClick();
        return f;
    }
    void print(Tfr_LapNominatifKreditABSS& f, bool layout = false)
    {
        // The answers must be queued before the click, because the dialogs open while the click is
        // still being handled.
        scriptListingDialogs(answers, {});
        (layout ? f.bt_cetak2 : f.bt_cetak)->click();
    }
    static QStringList accounts(const zsheet::DataTable& t)
    {
        QStringList out;
        const int c = t.columnIndex(QStringLiteral("no_rekening"));
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, c);
        return out;
    }
};

TEST_F(LoanListingAbss, BothPathsListTheProgrammesLoansAlike)
{
    auto f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Laporan Nominatif Kredit ABSS"));
    EXPECT_EQ(f->objectName(), QStringLiteral("fr_LapNominatifKreditABSS"));
    // The lookup below finds only registered commands, and this fixture does not register them
    // itself.
    RegisterReportsMenuCommands();
    const MenuCommand* command = FindMenuCommand(QStringLiteral("Mfr_LapNominatifKreditABSS"));
    ASSERT_TRUE(command);
    EXPECT_FALSE(command->modal);
    print(*f);
    // Kept as a copy, since the second print replaces the screen's rows.
    const zsheet::DataTable view = f->MyQLapNominatifKredit();
    // ANDI's R006 (class 2) and R001 (class 3) come before BUDI's R003.
    EXPECT_EQ(accounts(view), (QStringList{"R006", "R001", "R003"})) << answers.messageTexts().join(u'\n').toStdString();
    // Unticked, the screen computes the rows loan by loan instead of reading the server view.
    f->flg_dev->setChecked(false);
    print(*f);
    const zsheet::DataTable staged = f->MyQLapNominatifKredit();
    EXPECT_EQ(accounts(staged), accounts(view));
    for (const char* c : {"baki_debet", "jumlah_tunggakan", "kolek_bi", "jml_pinjaman"}) {
        const int vc = view.columnIndex(QString::fromLatin1(c)), sc = staged.columnIndex(QString::fromLatin1(c));
        // Bounded by both tables: a differing row count has already failed above without stopping
        // the test.
        for (int r = 0; r < view.rowCount() && r < staged.rowCount(); ++r)
            EXPECT_EQ(staged.text(r, sc), view.text(r, vc)) << c << " row " << r;
    }
}

TEST_F(LoanListingAbss, PdfAndExportReadBack)
{
    auto f = open();
    print(*f);
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("R001"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("R006")));
    EXPECT_FALSE(text.contains(QStringLiteral("R004")));  // rejected
    EXPECT_FALSE(text.contains(QStringLiteral("R009")));  // never in the programme

    print(*f, true);
    QPointer<Tfr_FormPreview> preview = f->lastPreview();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->btnExportExcel);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nominatif.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    preview->btnExportExcel->click();
    // The export appends an x to the chosen name, so nominatif.xls is read back as nominatif.xlsx.
    const auto book = zsheet::readXlsx(file + u'x');
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    const auto& sheet = book->sheets.front();
    EXPECT_EQ(sheet.cell(1, 0).toString(), QStringLiteral("Laporan Nominatif Kredit ABSS"));
    // Rows count from 0 and the loans start at row 4, under the headings in row 3; column 3 is the
    // account number.
    EXPECT_EQ(sheet.cell(4, 3).toString(), QStringLiteral("R006"));
    EXPECT_EQ(sheet.cell(6, 3).toString(), QStringLiteral("R003"));
    // Three loans fill rows 4 to 6, so an empty row 7 shows that no fourth was exported.
    EXPECT_TRUE(sheet.cell(7, 3).toString().isEmpty());
}

}  // namespace
