// Goal: the cash advance report lists the advances open at the end date
// as worked out by hand: handed out up to it and not settled by then (an
// advance settled after the date is still open on it); one office or all
// ("*", for an administrator and a restricted teller alike); the export's
// captions and total line; an empty result says so; the PDF and the
// exported workbook read back.
// Method: advances and settlements written straight into catrans (business
// date 30 June 2024):
//   A1 001  100,000 handed out 5 June, open
//   A2 001  200,000 handed out 10 June, settled 20 June
//   A3 010  300,000 handed out 12 June, open
//   A4 001  400,000 handed out 1 July
//   A5 001  500,000 handed out 2 June, settled 25 June
#include "platform/sheet/XlsxReader.h"
#include "reports/cash/LapNominatifCashAdvance.h"
#include "tests/reports/ReportsFixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace reptest;

namespace cashadvancereporttest {

class CashAdvanceReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                            "('kasir_ca', '83', 'KASIR CA', '0', 'CS', '001', 'A1')"));
        exec(QStringLiteral("DELETE FROM $DB.catrans"));
        exec(QStringLiteral(
            "INSERT INTO $DB.catrans (catrans_id, kode_trans, kode_sandi, kode_kantor, trans_id_source, tgl_trans, no_bukti, no_nota, "
            "jml_nominal, jml_refund, flg_selesai, keterangan) VALUES "
            "(901, '01', '01', '001', NULL, '2024-06-05', 'B1', 'N-01', 100000, 0, 0, 'A1'), "
            "(902, '01', '01', '001', NULL, '2024-06-10', 'B2', 'N-02', 200000, 0, 1, 'A2'), "
            "(903, '01', '01', '010', NULL, '2024-06-12', 'B3', 'N-03', 300000, 0, 0, 'A3'), "
            "(904, '01', '01', '001', NULL, '2024-07-01', 'B4', 'N-04', 400000, 0, 0, 'A4'), "
            "(905, '01', '01', '001', NULL, '2024-06-02', 'B5', 'N-05', 500000, 0, 1, 'A5'), "
            "(906, '02', '01', '001', 902, '2024-06-20', 'S2', 'N-02', 200000, 50000, 0, 'S2'), "
            "(907, '02', '04', '001', 905, '2024-06-25', 'S5', 'N-05', 500000, 0, 0, 'S5')"));
    }
    static void TearDownTestSuite() { exec(QStringLiteral("DELETE FROM $DB.catrans")); }

    std::unique_ptr<Tfr_LapNominatifCashAdvance> open(const char* office, QDate end, bool restricted = false)
    {
        if (restricted)
            loginAs("kasir_ca", "83", "001", "001");
        else
            loginAs("admin", "1", "001", "001");
        auto f = std::make_unique<Tfr_LapNominatifCashAdvance>();
        f->kodekantor->setText(QString::fromLatin1(office));
        f->RefreshKodeKantor();
        f->tgl1->setDate(QDate(end.year(), end.month(), 1));
        f->tgl2->setDate(end);
        return f;
    }

    QStringList printed(Tfr_LapNominatifCashAdvance& f)
    {
        f.bt_cetak->click();  // the preview stays open beside the screen
        QStringList out;
        if (!f.lastRun())
            return out;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.value(r, t.columnIndex(QStringLiteral("keterangan"))).toString();
        return out;
    }
};

// Office scope × end date × user: the report's "*" is the whole bank for
// every user (a teller of branch 001 with an area too: the report has no
// area rule); the export's last line sums the nominal as the print does.
TEST_F(CashAdvanceReport, TheAdvancesOpenAtTheEndDate)
{
    struct Case {
        const char* office;
        QDate end;
        bool restricted;
        QStringList rows;
        const char* total;
    };
    const Case cases[] = {
        {"001", QDate(2024, 6, 30), false, {"A1"}, "100000.00"},
        {"001", QDate(2024, 6, 15), false, {"A1", "A2", "A5"}, "800000.00"},
        {"001", QDate(2024, 6, 22), false, {"A1", "A5"}, "600000.00"},
        {"*", QDate(2024, 6, 30), false, {"A1", "A3"}, "400000.00"},
        {"010", QDate(2024, 6, 30), false, {"A3"}, "300000.00"},
        {"*", QDate(2024, 6, 30), true, {"A1", "A3"}, "400000.00"},
        {"001", QDate(2024, 6, 22), true, {"A1", "A5"}, "600000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.office) + " " + c.end.toString(Qt::ISODate).toStdString() + (c.restricted ? " teller" : " admin"));
        auto f = open(c.office, c.end, c.restricted);
        EXPECT_EQ(printed(*f), c.rows);
        ASSERT_TRUE(f->lastRun() && f->lastRun()->exportRows);
        const zsheet::DataTable& x = *f->lastRun()->exportRows;
        ASSERT_EQ(x.rowCount(), c.rows.size() + 1);
        EXPECT_EQ(x.columns[3].caption, QStringLiteral("No. Nota"));
        EXPECT_EQ(x.text(x.rowCount() - 1, 5), QStringLiteral("Jumlah"));
        EXPECT_EQ(x.text(x.rowCount() - 1, 6), QString::fromLatin1(c.total));
        f.reset();
        closePreviews();
    }
    auto f = open("001", QDate(2024, 6, 30));
    printed(*f);
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QStringLiteral("Kode Kantor : 001 - KANTOR PUSAT"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Per : 30 Juni 2024"));
}

TEST_F(CashAdvanceReport, EmptyResultIsSaid)
{
    auto f = open("010", QDate(2024, 6, 10));
    f->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
    EXPECT_FALSE(f->lastRun());
}

TEST_F(CashAdvanceReport, PdfAndWorkbookReadBack)
{
    auto f = open("*", QDate(2024, 6, 30));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cash-advance.pdf"));
    QString error;
    ASSERT_TRUE(f->lastPreview()->Report()->exportPdf(pdf, &error)) << error.toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* part : {"LAPORAN NOMINATIF CASH ADVANCE", "Per : 30 Juni 2024", "N-01", "N-03", "400,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("N-04")));

    const QString file = dir.filePath(QStringLiteral("cash-advance.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    const auto& sheet = book->sheets.front();
    QStringList notes;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            if (sheet.cell(r, c).toString().startsWith(QStringLiteral("N-")))
                notes << sheet.cell(r, c).toString();
    EXPECT_EQ(notes, (QStringList{QStringLiteral("N-01"), QStringLiteral("N-03")}));

    // The columns carry the report's captions, not the statement's names,
    // and the save dialog proposes the report's own name.
    QStringList headings;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            headings << sheet.cell(r, c).toString();
    EXPECT_TRUE(headings.contains(QStringLiteral("Trans ID"))) << headings.join(u'|').toStdString();
    EXPECT_FALSE(headings.contains(QStringLiteral("catrans_id")));
    ASSERT_FALSE(answers.fileProposals().empty());
    EXPECT_EQ(QFileInfo(answers.fileProposals().back()).fileName(), f->windowTitle() + QStringLiteral(".xlsx"));

    answers.nextQuestion(true);
    answers.nextFileName(dir.filePath(QStringLiteral("cash-advance.pdf")));
    f->lastPreview()->sb_save->click();
    EXPECT_EQ(QFileInfo(answers.fileProposals().back()).fileName(), f->windowTitle() + QStringLiteral(".pdf"));
}

}  // namespace cashadvancereporttest
