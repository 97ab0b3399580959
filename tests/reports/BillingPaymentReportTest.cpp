// Goal: "Laporan Tagihan dan Pembayaran Kredit" lists for a period the loans
// with a balance, a bill or a payment: arrears before the period, billed and
// paid in it, unpaid at its end; a PTAB loan from its two records; a credit
// line maturing in the period's month shows its principal payment as the
// bill; the sums by product never count negative interest arrears.
// Method: the reports' test bank (ReportsFixture.h) at 30 June 2024 with
// three loans of its own; the screen opened as the menu opens it and printed.
// Worked by hand for 1 to 30 June (principal / interest):
//   R001  before 1,500,000 / 45,000; nothing in June; 2 behind, 112 days
//   R004  PTAB: records at 31 May and 30 June: interest before 80,000 -
//         60,000 = 20,000, billed 20,000, unpaid 40,000
//   R006  before 400,000 / 12,000
//   R007  billed 200,000 / 6,000, paid 400,000 / 6,000: unpaid -200,000,
//         total shown 0
//   R009  balance only: listed when neither "> 0" box is ticked
//   L5    credit line maturing 30 June, repaid 1,000,000 on 20 June with no
//         bill: billed = paid = 1,000,000, paid off in the period
//   L6    paid off on 20 May: never listed
//   R002, R003  repaid before the period: nothing to show
#include "platform/money/Amount.h"
#include "reports/loan/LapPembayaranKreditDetail.h"
#include "tests/reports/ReportsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

using namespace reptest;

// Lists compared as their lines, printed as text when they differ.
#define EXPECT_LINES(a, b) EXPECT_EQ((a).join(u'\n').toStdString(), (b).join(u'\n').toStdString())

namespace {

class BillingPayment : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
            "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
            "('L5', 'N5', '001', '01', 'M1', 500, '2024-01-01', '2024-06-30', 1000000, 6, 12, 1, '2024-06-20'), "
            "('L6', 'N5', '001', '01', 'M1', 100, '2024-01-01', '2024-12-31', 1000000, 12, 12, 1, '2024-05-20')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
            "(96001, 'L5', '100', '2024-01-01', 0, 1000000, 0), (96002, 'L5', '300', '2024-06-20', 0, 1000000, 0), "
            "(96011, 'L6', '100', '2024-01-01', 0, 1000000, 0), (96012, 'L6', '300', '2024-05-20', 0, 1000000, 0)"));
    }
    static void TearDownTestSuite()
    {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('L5', 'L6')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('L5', 'L6')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    static void choose(Tfr_DeclaredReport& f, const char* name, int value)
    {
        QWidget* w = f.input(QString::fromLatin1(name));
        ASSERT_TRUE(w) << name;
        if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(value != 0);
        else if (auto* list = qobject_cast<QComboBox*>(w))
            list->setCurrentIndex(value);
    }
};

TEST_F(BillingPayment, PeriodFiguresWorkedByHand)
{
    Tfr_LapPembayaranKreditDetail f;
    EXPECT_EQ(f.tgl1->date(), QDate(2024, 6, 1));
    EXPECT_FALSE(f.input(QStringLiteral("tgl_tagihan"))->isEnabled());
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
    f.cb_kantorClick();
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("RptLapPembayaranKreditDetailKolektor.zrpt"));
    EXPECT_LINES(rowsOf(f.MyQLapPastdueKredit(),
                       {"no_rekening", "baki_debet", "tunggakan_pokok", "tunggakan_bunga", "tagihan_pokok", "tagihan_bunga", "pembayaran_pokok",
                        "pembayaran_bunga", "jumlah_pokok", "jumlah_bunga", "jumlah_tunggakan", "jml_ft", "jml_ft_hari", "kolek_bi",
                        "tgl_lunas", "nm_produk"}),
                 (QStringList{
                     "L5|0.00|0.00|0.00|1000000.00|0.00|1000000.00|0.00|-1000000.00|0.00|0.00|0.00|0.00|1|2024-06-20|KREDIT UMUM",
                     "R007|200000.00|0.00|0.00|200000.00|6000.00|400000.00|6000.00|-200000.00|0.00|0.00|0.00|0.00|1|1899-12-30|KREDIT UMUM",
                     "R006|400000.00|400000.00|12000.00|0.00|0.00|0.00|0.00|400000.00|12000.00|412000.00|1.00|60.00|2|2024-07-15|KREDIT UMUM",
                     "R004|2000000.00|0.00|20000.00|0.00|20000.00|0.00|0.00|0.00|40000.00|40000.00|2.00|46.00|2|1899-12-30|KREDIT UMUM",
                     "R001|1500000.00|1500000.00|45000.00|0.00|0.00|0.00|0.00|1500000.00|45000.00|1545000.00|2.00|112.00|2|1899-12-30|KREDIT UMUM",
                 }));
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN TAGIHAN DAN PEMBAYARAN KREDIT", "01 Juni 2024 s/d 30 Juni 2024", "1,997,000.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();

    // By product: the interest brought forward, billed and paid, and the
    // balance, summed.
    choose(f, "cb_report", 3);
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("RptLapPembayaranKreditBunga.zrpt"));
    EXPECT_LINES(rowsOf(f.MyQLapPastdueKredit(), {"kode_produk", "nm_produk", "baki_debet", "tunggakan", "tagihan", "pembayaran"}),
                 (QStringList{"01|KREDIT UMUM|4100000.00|77000.00|26000.00|6000.00"}));
}

// Office × the two "> 0" boxes × the billing day × the repossessed → rows,
// the total unpaid and the title.
TEST_F(BillingPayment, FiltersAndOfficesGiveRowsAndTotals)
{
    exec(QStringLiteral("REPLACE INTO $DB.tarikan (no_kontrak, tgl_tertarik) VALUES ('R006', '2024-06-25')"));
    struct Case {
        const char* office;
        bool boxes;
        QDate billingDay;  // invalid: off
        bool repossessed;
        QStringList rows;  // sorted
        const char* total;
        const char* title;
    };
    const Case cases[] = {
        {"*", true, {}, false, {"L5", "R001", "R004", "R007"}, "1585000.00", "* - Konsolidasi"},
        {"*", true, {}, true, {"L5", "R001", "R004", "R006", "R007"}, "1997000.00", "* - Konsolidasi, (Inc Barang Tarikan)"},
        {"*", false, {}, false, {"L5", "R001", "R004", "R007", "R009"}, "1585000.00", "* - Konsolidasi"},
        {"010", true, {}, false, {"R004", "R007"}, "40000.00", "010 - CABANG GARUT, Konsolidasi"},
        {"*", true, QDate(2024, 1, 10), false, {"R001"}, "1545000.00", "* - Konsolidasi, Tgl Tagihan 10 Januari 2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.office) + (c.boxes ? " boxes" : " no boxes") + (c.repossessed ? " repossessed" : ""));
        Tfr_LapPembayaranKreditDetail f;
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.office)));
        f.cb_kantorClick();
        choose(f, "flg_ada_tagihan", c.boxes);
        choose(f, "flg_ada_pembayaran", c.boxes);
        choose(f, "flg_filter_tarikan", c.repossessed);
        if (c.billingDay.isValid()) {
            choose(f, "flg_tgl_tagih", 1);
            auto* day = qobject_cast<QDateEdit*>(f.input(QStringLiteral("tgl_tagihan")));
            ASSERT_TRUE(day && day->isEnabled());
            day->setDate(c.billingDay);
        }
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable& t = f.MyQLapPastdueKredit();
        QStringList rows;
        Amount total;
        for (int r = 0; r < t.rowCount(); ++r) {
            rows << t.text(r, t.columnIndex(QStringLiteral("no_rekening")));
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jumlah_tunggakan"))));
        }
        rows.sort();
        EXPECT_LINES(rows, c.rows);
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        EXPECT_EQ(f.lastRun()->description, QString::fromLatin1(c.title));
        closePreviews();
    }
    exec(QStringLiteral("DELETE FROM $DB.tarikan WHERE no_kontrak = 'R006'"));
}

// Every layout prints a 15-digit loan whole.
TEST_F(BillingPayment, EveryLayoutPrintsFifteenDigitAmountsWhole)
{
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, kode_group3, type_kredit, "
                        "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
                        "('BIG2', 'N2', '001', '01', 'M1', 'K1', 100, '2024-01-10', '2025-01-10', 123456789012345.67, 12, 12, 1)"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(96301, 'BIG2', '100', '2024-01-10', 0, 123456789012345.67, 0), "
                        "(96302, 'BIG2', '200', '2024-06-10', 1, 123456789012345.67, 987654321098.76)"));
    for (int layout = 0; layout < 4; ++layout) {
        SCOPED_TRACE(layout);
        Tfr_LapPembayaranKreditDetail f;
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("001")));
        f.cb_kantorClick();
        choose(f, "cb_report", layout);
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        const QString text = pdfText(*f.lastPreview());
        // The product sums add the bank's other loans to its balance.
        EXPECT_TRUE(text.contains(layout == 3 ? QStringLiteral("987,654,321,098.76") : QStringLiteral("123,456,789,012,345.67")))
            << text.toStdString();
        closePreviews();
    }
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'BIG2'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'BIG2'"));
}

}  // namespace
