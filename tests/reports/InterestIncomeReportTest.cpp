// Goal: "Laporan Pendapatan Bunga" shows and prints a month's interest income
// per account from the month-end snapshot: interest income = interest +
// deferred interest + accrual - reversals; a branch with "Konsolidasi" reads
// its offices; a leap February reads the 29th.
// Method: snapshot rows written as the month-end job leaves them (it runs
// outside the program), the screen opened as the menu opens it.
#include "reports/loan/LapPendapatanBunga.h"
#include "tests/reports/ReportsFixture.h"

#include <QComboBox>
#include <QSpinBox>

using namespace reptest;

namespace {

// Fills the month-end table once for the suite, then drives the report screen case by case: pick
// month, year and office, press process, compare grid and totals, press print, compare the printed
// text. The tests read these rows without changing them, so the cases can run in any order. Each
// test logs in again as the administrator of office 001.
class InterestIncome : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        // Income leaves out provisi, admin and biaya_transaksi. R001 in June gives 30000 + 5000 +
        // 2000 - 1000 = 36000, and R004 gives 20000 + 1000 = 21000. The February row is dated the
        // 29th, so a month end taken as the 28th would miss it.
        const QString rows = QStringLiteral(
            "REPLACE INTO %1.kre_pendapatan (tgl_laporan, no_rekening, kode_kantor, kode_unit, nasabah_id, kode_group2, bunga, pbyd, "
            "accrual, pengembalian, provisi, admin, biaya_transaksi) VALUES "
            "('2024-06-30', 'R001', '001', 'U1', 'N1', 'M1', 30000, 5000, 2000, 1000, 500, 100, 10), "
            "('2024-06-30', 'R003', '002', 'U1', 'N3', 'M2', 10000, 0, 0, 0, 0, 0, 0), "
            "('2024-06-30', 'R004', '010', 'U2', 'N4', 'M2', 20000, 0, 1000, 0, 0, 200, 0), "
            "('2024-02-29', 'R001', '001', 'U1', 'N1', 'M1', 40000, 0, 0, 0, 0, 0, 0)");
        ztest::testDb().exec(rows.arg(DbReport));
    }
    // Empties the whole table, not just the four rows inserted above.
    static void TearDownTestSuite() { ztest::testDb().exec(QStringLiteral("DELETE FROM %1.kre_pendapatan").arg(DbReport)); }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
};

TEST_F(InterestIncome, MonthOfficeAndConsolidationGiveRowsAndTotals)
{
    // The rows hold plain two-decimal amounts, while income and admin hold the label text with
    // thousands separators.
    struct Case {
        int month;
        int year;
        const char* office;
        bool consolidated;
        QStringList rows;  // account|income
        const char* records;
        const char* income;
        const char* admin;
    };
    // Office 001 consolidated adds 002 but not 010: 36000 + 10000 = 46000. May has no snapshot and
    // covers the empty path.
    const Case cases[] = {
        {6, 2024, "*", false, {"R001|36000.00", "R003|10000.00", "R004|21000.00"}, "3", "67,000.00", "300.00"},
        {6, 2024, "001", true, {"R001|36000.00", "R003|10000.00"}, "2", "46,000.00", "100.00"},
        {6, 2024, "001", false, {"R001|36000.00"}, "1", "36,000.00", "100.00"},
        {2, 2024, "*", false, {"R001|40000.00"}, "1", "40,000.00", "0.00"},
        {5, 2024, "*", false, {}, "0", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year) + " " + c.office + (c.consolidated ? " konsolidasi" : ""));
        Tfr_LapPendapatanBunga f;
        // A new screen must open on June; the index counts months from 0, hence month - 1 below.
        EXPECT_EQ(qobject_cast<QComboBox*>(f.input(QStringLiteral("cb_bulan")))->currentIndex(), 5);
        qobject_cast<QComboBox*>(f.input(QStringLiteral("cb_bulan")))->setCurrentIndex(c.month - 1);
        qobject_cast<QSpinBox*>(f.input(QStringLiteral("tahun")))->setValue(c.year);
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.office)));
        // Runs before the check box is looked at, because the office choice may decide whether it
        // is enabled.
        f.cb_kantorClick();
        if (f.flg_konsolidasi->isEnabled())
            f.flg_konsolidasi->setChecked(c.consolidated);
        f.bt_proses->click();
        QStringList rows;
        for (int r = 0; r < f.MyQPendapatan.rowCount(); ++r)
            rows << f.MyQPendapatan.value(r, f.MyQPendapatan.fieldIndex(QStringLiteral("no_rekening"))).toString() + u'|' +
                        Amount::fromText(f.MyQPendapatan.value(r, f.MyQPendapatan.fieldIndex(QStringLiteral("pendapatan_bunga"))).toString())
                            .toSql(2);
        // Joined text makes row order part of the check and shows both lists whole on a failure.
        EXPECT_EQ(rows.join(u'\n').toStdString(), c.rows.join(u'\n').toStdString());
        EXPECT_EQ(f.jml_rec->text(), QString::fromLatin1(c.records));
        EXPECT_EQ(f.jml_pendapatan->text(), QString::fromLatin1(c.income));
        EXPECT_EQ(f.jml_admin->text(), QString::fromLatin1(c.admin));
        f.bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f.lastPreview());
            // The messages are not cleared between cases, so only the latest one is compared.
            EXPECT_EQ(answers.messageTexts().value(answers.messageTexts().size() - 1), QStringLiteral("Data Masih Kosong !"));
            // With no preview there is nothing to dereference below.
            continue;
        }
        // ASSERT leaves the test here, before the null preview would be read.
        ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(f.lastRun()->rows.rowCount(), c.rows.size());
        const QString text = pdfText(*f.lastPreview());
        EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENDAPATAN BUNGA KREDIT"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.income))) << text.toStdString();
        // Only June and February get this far, so two period texts are enough.
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
                  c.month == 2 ? QStringLiteral("Per 29 Februari 2024") : QStringLiteral("Per 30 Juni 2024"));
        closePreviews();
    }
}

}  // namespace
