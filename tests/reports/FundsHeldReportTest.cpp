// Goal: the funds-held report lists what a period received and withdrew
// as worked out by hand: a row received before the period and withdrawn
// within it is a withdrawal of the period, not a receipt; a branch's head
// office is consolidated with its cash office by default, a cash office
// alone is not, "*" reports every office; an empty result says so; the
// PDF and the exported workbook read back.
// Method: receipts written straight into nasabah_titipan (period June
// 2024, business date 30 June):
//   T1 001  100,000 received 28 May, withdrawn into savings 5 June
//   T2 001  200,000 received 10 June, open
//   T3 002  300,000 received 12 June (cash office of 001), used for a loan 20 June
//   T4 010  400,000 received 15 June, open
//   T5 001  500,000 received 1 July
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/FundsHeldReportRules.h"
#include "reports/loan/LapTitipanNasabah.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

using namespace reptest;

namespace fundsheldreporttest {

class FundsHeldReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("DELETE FROM $DB.nasabah_titipan"));
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) VALUES "
                            "('T.N1', 'TITA SATU', 'JL. MAWAR 1', '1', '001'), ('T.N2', 'TITO DUA', 'JL. MAWAR 2', '1', '010')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.nasabah_titipan (id, nasabah_id, tgl_masuk, keterangan, jumlah, `user`, kode_kantor, tgl_penarikan, "
            "jumlah_penarikan, modul_id_source, penarikan_tabungan, penarikan_kredit) VALUES "
            "(9101, 'T.N1', '2024-05-28 16:00:00', 'T1', 100000, 'tel1', '001', '2024-06-05 09:00:00', 100000, 'TAB', 100000, 0), "
            "(9102, 'T.N1', '2024-06-10 16:00:00', 'T2', 200000, 'tel1', '001', NULL, 0, '', 0, 0), "
            "(9103, 'T.N1', '2024-06-12 16:00:00', 'T3', 300000, 'tel1', '002', '2024-06-20 10:00:00', 300000, 'KRE', 0, 300000), "
            "(9104, 'T.N2', '2024-06-15 16:00:00', 'T4', 400000, 'tel2', '010', NULL, 0, '', 0, 0), "
            "(9105, 'T.N1', '2024-07-01 08:00:00', 'T5', 500000, 'tel1', '001', NULL, 0, '', 0, 0)"));
    }
    static void TearDownTestSuite() { exec(QStringLiteral("DELETE FROM $DB.nasabah_titipan")); }

    std::unique_ptr<Tfr_LapTitipanNasabah> open(const char* office, const char* kind)
    {
        loginAs("admin", "1", "001", "001");
        auto f = std::make_unique<Tfr_LapTitipanNasabah>();
        const int i = f->cb_kantor->findData(QString::fromLatin1(office));
        EXPECT_GE(i, 0) << office;
        f->cb_kantor->setCurrentIndex(i);
        f->cb_kantorClick();
        f->cb_transaksi->setCurrentText(QString::fromLatin1(kind));
        return f;
    }

    QStringList printed(Tfr_LapTitipanNasabah& f)
    {
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
        f.bt_cetak->click();
        QStringList ids;
        if (!f.lastRun())
            return ids;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            ids << t.value(r, t.columnIndex(QStringLiteral("keterangan"))).toString();
        return ids;
    }
};

TEST_F(FundsHeldReport, KindsAndOfficesListTheRowsWorkedByHand)
{
    struct Case {
        const char* office;
        const char* kind;
        bool consolidated;
        QStringList rows;
    };
    const Case cases[] = {
        {"001", "Semua", true, {"T1", "T2", "T3"}},
        {"001", "Penerimaan Titipan", true, {"T2", "T3"}},
        {"001", "Pengeluaran Titipan", true, {"T1", "T3"}},
        {"002", "Semua", false, {"T3"}},
        {"*", "Penerimaan Titipan", false, {"T2", "T3", "T4"}},
    };
    for (const Case& c : cases) {
        auto f = open(c.office, c.kind);
        EXPECT_EQ(f->flg_konsolidasi->isChecked(), c.consolidated) << c.office;
        EXPECT_EQ(printed(*f), c.rows) << c.office << " " << c.kind;
    }
    auto f = open("001", "Semua");
    printed(*f);
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("Transaksi : Semua, 001 - KANTOR PUSAT, Konsolidasi"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024"));
}

TEST_F(FundsHeldReport, EmptyResultIsSaid)
{
    auto f = open("010", "Pengeluaran Titipan");
    f->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data Masih Kosong !"));
    EXPECT_FALSE(f->lastRun());
}

TEST_F(FundsHeldReport, PdfAndWorkbookReadBack)
{
    auto f = open("001", "Semua");
    // The previews are modal: read while they are shown.
    QString text;
    answers.nextModal([&](QDialog& d) {
        text = pdfText(static_cast<Tfr_FormPreview&>(d));
        return int(QDialog::Rejected);
    });
    f->bt_cetak->click();
    for (const char* part : {"LAPORAN TRANSAKSI TITIPAN NASABAH", "TITA SATU", "600,000.00", "300,000.00", "100,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("TITO DUA")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("titipan.xls"));
    // The layout print's preview stays open beside the screen.
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastPreview());
    ASSERT_TRUE(f->lastPreview()->btnExportExcel);
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->btnExportExcel->click();
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    bool found = false;
    const auto& sheet = book->sheets.front();
    for (int r = 0; r < 12 && !found; ++r)
        for (int c = 0; c < 30 && !found; ++c)
            found = sheet.cell(r, c).toString() == u"TITA SATU";
    EXPECT_TRUE(found);
}

TEST(FundsHeldReportRules, PeriodConditionAndOrderByKind)
{
    using namespace zreport::loan;
    EXPECT_EQ(FundsHeldKindOf(QStringLiteral("Penerimaan Titipan")), FundsHeldKind::Penerimaan);
    EXPECT_EQ(FundsHeldKindOf(QStringLiteral("Pengeluaran Titipan")), FundsHeldKind::Pengeluaran);
    EXPECT_EQ(FundsHeldKindOf(QStringLiteral("Semua")), FundsHeldKind::Semua);
    EXPECT_EQ(FundsHeldPeriodCondition(FundsHeldKind::Semua, QStringLiteral("'a'"), QStringLiteral("'b'")),
              QStringLiteral("(nt.tgl_masuk BETWEEN 'a' AND 'b' OR nt.tgl_penarikan BETWEEN 'a' AND 'b')"));
    EXPECT_TRUE(FundsHeldOrder(FundsHeldKind::Pengeluaran).startsWith(QStringLiteral("ORDER BY nt.`tgl_penarikan`")));
}

}  // namespace fundsheldreporttest
