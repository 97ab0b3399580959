// Goal: the two management summaries of what the loan book lent out and took
// back: the six-month summary of principal disbursed, billed and paid per
// office, officer and product (with the ratios of each bucket), and the
// journal summary of what the loan module posted to the 107 accounts.
// Method: the reports' test bank (ReportsFixture.h); the screens opened as
// the menu opens them and printed. Worked by hand from its principal rows
// (pokok > 0), end date 20 June 2024 (buckets: before January, January to
// May, the whole of June):
//   001/M1/01 (R001, R002, R006)  January: 2 loans disbursed 4,000,000;
//       February: disbursed 1,200,000, billed 2,000,000 (2), paid 2,000,000
//       (2): 100.00 % paid, 60.00 % disbursed over paid; March: billed
//       1,400,000, paid 900,000: 64.29 %; April: billed 1,400,000, paid
//       400,000: 28.57 %; May: billed 400,000, nothing paid: 0.00 both
//   001/M2/0'1 (R009)  March: disbursed 500,000, nothing paid: 0.00
//   002/M2/01 (R003)   February disbursed 500,000, March paid: no bill, 0.00
//   010/M1/01 (R007)   May disbursed 600,000; June billed 200,000, paid
//       400,000: 200.00 %
//   010/M2/01 (R004)   January disbursed 2,000,000 (its bills are interest)
#include "reports/loan/LapPencairanSummaries.h"
#include "tests/reports/ReportsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

using namespace reptest;

// Lists compared as their lines, printed as text when they differ.
#define EXPECT_LINES(a, b) EXPECT_EQ((a).join(u'\n').toStdString(), (b).join(u'\n').toStdString())

namespace {

class LoanMovementSummaries : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    static QStringList bucket(const char* suffix)
    {
        QStringList names = {QStringLiteral("kode_kantor"), QStringLiteral("kode_group2"), QStringLiteral("kode_produk")};
        for (const char* c : {"tot_map", "tot_pencairan", "tot_maptagih", "tot_tagihan", "tot_mapbayar", "tot_pembayaran", "ratiotagihan",
                              "ratiopencairan"})
            names << QLatin1String(c) + QLatin1String(suffix);
        return names;
    }
};

TEST_F(LoanMovementSummaries, SixMonthBucketsAndRatiosWorkedByHand)
{
    Tfr_LapPencairanTagihanPembayaran f;
    EXPECT_FALSE(f.tgl1->isEnabled());
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
    f.cb_kantorClick();
    f.tgl2->setDate(QDate(2024, 6, 20));
    EXPECT_EQ(f.tgl1->date(), QDate(2024, 4, 1));
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable& t = f.MyQLapPTP();
    EXPECT_LINES(rowsOf(t, bucket("1")), (QStringList{"001|M1|01|2|4000000.00|0|0.00|0|0.00|0.00|0.00", "001|M2|0'1|0|0.00|0|0.00|0|0.00|0.00|0.00",
                                                      "002|M2|01|0|0.00|0|0.00|0|0.00|0.00|0.00", "010|M1|01|0|0.00|0|0.00|0|0.00|0.00|0.00",
                                                      "010|M2|01|1|2000000.00|0|0.00|0|0.00|0.00|0.00"}));
    EXPECT_EQ(rowsOf(t, bucket("2")).value(0), QStringLiteral("001|M1|01|1|1200000.00|2|2000000.00|2|2000000.00|100.00|60.00"));
    EXPECT_EQ(rowsOf(t, bucket("3")).value(0), QStringLiteral("001|M1|01|0|0.00|2|1400000.00|2|900000.00|64.29|0.00"));
    EXPECT_EQ(rowsOf(t, bucket("3")).value(1), QStringLiteral("001|M2|0'1|1|500000.00|0|0.00|0|0.00|0.00|0.00"));
    EXPECT_EQ(rowsOf(t, bucket("3")).value(2), QStringLiteral("002|M2|01|0|0.00|0|0.00|1|500000.00|0.00|0.00"));
    EXPECT_EQ(rowsOf(t, bucket("4")).value(0), QStringLiteral("001|M1|01|0|0.00|2|1400000.00|1|400000.00|28.57|0.00"));
    EXPECT_EQ(rowsOf(t, bucket("5")).value(0), QStringLiteral("001|M1|01|0|0.00|1|400000.00|0|0.00|0.00|0.00"));
    // The end date's whole month, days after it included.
    EXPECT_EQ(rowsOf(t, bucket("_akhir")).value(3), QStringLiteral("010|M1|01|0|0.00|1|200000.00|1|400000.00|200.00|0.00"));
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cKolom1")).toString(), QStringLiteral("Bulan April 2024"));
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cKolom3")).toString(), QStringLiteral("Bulan Juni 2024"));
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral(" s/d 20 Juni 2024"));
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN PENCAIRAN, TAGIHAN DAN PEMBAYARAN", "Bulan Mei 2024", "64.29", "6,000,000.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();

    // At the year's end everything of the first half lies before the six
    // months; one office only.
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("001")));
    f.cb_kantorClick();
    f.tgl2->setDate(QDate(2024, 12, 31));
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_LINES(rowsOf(f.MyQLapPTP(), bucket("_awal")), (QStringList{"001|M1|01|3|5200000.00|3|5200000.00|3|3300000.00|63.46|157.58",
                                                                     "001|M2|0'1|1|500000.00|0|0.00|0|0.00|0.00|0.00"}));
    EXPECT_EQ(rowsOf(f.MyQLapPTP(), bucket("1")).value(0), QStringLiteral("001|M1|01|0|0.00|0|0.00|1|400000.00|0.00|0.00"));
    EXPECT_EQ(f.lastRun()->description, QStringLiteral("001 - KANTOR PUSAT"));
}

// The loan module's journals on the 107 accounts in the range, corrections
// and other accounts left out, per officer or product, by office and by the
// first disbursement date:
//   R001 (M1, disbursed 10 Jan) debit 3,000,000 on 10 June, credit 1,000,000
//   R007 (M1, 010, 1 May) debit 600,000, credit 400,000
//   R006 only a correction in the range, and a debit of 31 May
TEST_F(LoanMovementSummaries, JournalSummaryPerOfficerOrProduct)
{
    struct Journal {
        qint64 id;
        const char* day;
        const char* text;
        const char* source;
        const char* account;
        const char* debit;
        const char* credit;
    };
    const Journal journals[] = {
        {880001, "2024-06-10", "Pencairan Kredit", "1001", "107.01", "3000000", "0"},
        {880002, "2024-06-12", "Angsuran Kredit", "1005", "107.01", "0", "1000000"},
        {880003, "2024-06-15", "Koreksi Pencairan", "6001", "107.01", "999", "0"},
        {880004, "2024-06-20", "Pencairan Kredit", "7001", "107.02", "600000", "0"},
        {880005, "2024-06-21", "Angsuran Kredit", "7003", "107.02", "0", "400000"},
        {880006, "2024-05-31", "Pencairan Kredit", "6001", "107.01", "1200000", "0"},
    };
    for (const Journal& j : journals) {
        exec(QStringLiteral("REPLACE INTO $DB.transaksi_master (trans_id, tgl_trans, uraian, modul_id_source, trans_id_source, kode_kantor) "
                            "VALUES (%1, '%2', '%3', 'KRE', '%4', '001')")
                 .arg(j.id).arg(QLatin1String(j.day), QLatin1String(j.text), QLatin1String(j.source)));
        // The other leg, on an account outside 107.
        exec(QStringLiteral("REPLACE INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                            "(%1, %2, '%3', %4, %5), (%6, %2, '101.01', %5, %4)")
                 .arg(j.id * 10).arg(j.id).arg(QLatin1String(j.account), QLatin1String(j.debit), QLatin1String(j.credit)).arg(j.id * 10 + 1));
    }
    struct Case {
        const char* office;
        int report;
        QDate firstDisbursed;  // invalid: off
        QStringList rows;
        const char* heading;
    };
    const Case cases[] = {
        {"*", 0, {}, {"M1|ANDI|2|3600000.00|2|1400000.00"}, "Marketing / Surveyor"},
        {"*", 1, {}, {"M1|KREDIT UMUM|2|3600000.00|2|1400000.00"}, "Nama Produk"},
        {"010", 0, {}, {"M1|ANDI|1|600000.00|1|400000.00"}, "Marketing / Surveyor"},
        {"*", 0, QDate(2024, 2, 1), {"M1|ANDI|1|600000.00|1|400000.00"}, "Marketing / Surveyor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.office) + " " + std::to_string(c.report));
        Tfr_LapPencairanPembayaran f;
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("*"));
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.office)));
        f.cb_kantorClick();
        f.tgl1->setDate(QDate(2024, 6, 1));
        f.tgl2->setDate(QDate(2024, 6, 30));
        qobject_cast<QComboBox*>(f.input(QStringLiteral("cb_report")))->setCurrentIndex(c.report);
        if (c.firstDisbursed.isValid()) {
            qobject_cast<QCheckBox*>(f.input(QStringLiteral("flg_tgl_cair")))->setChecked(true);
            qobject_cast<QDateEdit*>(f.input(QStringLiteral("tgl_cair")))->setDate(c.firstDisbursed);
        }
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_LINES(rowsOf(f.MyQLapPencairanPembayaran(), {QStringLiteral("kode_group2"), QStringLiteral("deskripsi_group2"),
                                                           QStringLiteral("map_pencairan"), QStringLiteral("jml_pencairan"),
                                                           QStringLiteral("map_pelunasan"), QStringLiteral("jml_pembayaran")}),
                     c.rows);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cKeterangan")).toString(), QString::fromLatin1(c.heading));
        EXPECT_TRUE(pdfText(*f.lastPreview()).contains(QStringLiteral("LAPORAN PENCAIRAN DAN PEMBAYARAN KREDIT")));
        closePreviews();
    }
    // The title words the marketing range with its colon, as the journal
    // summary's heading reads.
    {
        Tfr_LapPencairanPembayaran f;
        f.tgl1->setDate(QDate(2024, 6, 1));
        f.tgl2->setDate(QDate(2024, 6, 30));
        auto* m = f.range(zreport::RangeKind::Marketing);
        m->check->setChecked(true);
        m->state.on = true;
        m->state.from = m->state.to = QStringLiteral("M1");
        m->state.fromText = m->state.toText = QStringLiteral("M1 - ANDI");
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_TRUE(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString().endsWith(
            QStringLiteral(", Marketing : M1 - ANDI s/d M1 - ANDI")))
            << f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString().toStdString();
        closePreviews();
    }
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 880001 AND 880006"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 880001 AND 880006"));
}

}  // namespace
