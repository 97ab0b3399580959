// Goal: "Laporan Collection Ratio" compares, loan by loan for a period, what
// was due (arrears brought forward plus the period's bills) with what was
// collected, and reports the early payoffs of the period.
// Method: the reports' test bank (ReportsFixture.h) at 30 June 2024 with five
// loans of its own (office 001, collector K9), the screen opened as the menu
// opens it and printed. Worked by hand for 1 to 30 June (A brought forward,
// B billed in June, R collected in June):
//   R001  A 3,090,000 - 1,545,000 = 1,545,000; B 0; R 0; 2 behind
//   R004  A 80,000 - 60,000 = 20,000; B 20,000; R 0
//   R006  A 1,236,000 - 824,000 = 412,000; B 0; R 0 (paid on 15 Jul)
//   R007  A 0; B 206,000; R 406,000
//   C1    paid off early on 20 Jun (maturity 2025): B 110,000; R 810,000 +
//         penalty 5,000 - discount 2,000 + 1,000 + 500 = 814,500; payoff
//         814,500 - 110,000 = 704,500; outstanding 0
//   C2    repaid by its last instalment on 10 Jun, its maturity: not listed
//   C3    paid ahead: A 100,000 - 300,000 = -200,000 (shown 0), B 110,000:
//         due -90,000; outstanding 900,000, nothing behind
//   C4    disbursed 10 Jun, first bill 10 Jul: listed only without
//         "Hanya yang ada tagihan", with no first-bill date
//   R009  never billed: likewise
#include "platform/money/Amount.h"
#include "reports/loan/LapCollectionRatio.h"
#include "tests/reports/ReportsFixture.h"

#include <QCheckBox>
#include <QComboBox>

using namespace reptest;

// Lists compared as their lines, printed as text when they differ.
#define EXPECT_LINES(a, b) EXPECT_EQ((a).join(u'\n').toStdString(), (b).join(u'\n').toStdString())

namespace {

class CollectionRatio : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES ('K9', 'KOLEKTOR SEMBILAN')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, kode_group3, type_kredit, "
            "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
            "('C1', 'N1', '001', '01', 'M1', 'K9', 100, '2024-01-05', '2025-01-05', 1200000, 12, 12, 1, '2024-06-20'), "
            "('C2', 'N1', '001', '01', 'M1', 'K9', 100, '2024-04-10', '2024-06-10', 200000, 2, 12, 1, '2024-06-10'), "
            "('C3', 'N1', '001', '01', 'M1', 'K9', 100, '2024-04-05', '2025-04-05', 1200000, 12, 12, 1, NULL), "
            "('C4', 'N1', '001', '01', 'M1', 'K9', 100, '2024-06-10', '2025-06-10', 1200000, 12, 12, 1, NULL)"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, denda, disc_denda, "
            "adm_lainnya, adm_lainnya1) VALUES "
            "(97001, 'C1', '100', '2024-01-05', 0, 1200000, 0, 0, 0, 0, 0), "
            "(97002, 'C1', '200', '2024-02-05', 1, 100000, 10000, 0, 0, 0, 0), (97003, 'C1', '300', '2024-02-05', 1, 100000, 10000, 0, 0, 0, 0), "
            "(97004, 'C1', '200', '2024-03-05', 2, 100000, 10000, 0, 0, 0, 0), (97005, 'C1', '300', '2024-03-05', 2, 100000, 10000, 0, 0, 0, 0), "
            "(97006, 'C1', '200', '2024-04-05', 3, 100000, 10000, 0, 0, 0, 0), (97007, 'C1', '300', '2024-04-05', 3, 100000, 10000, 0, 0, 0, 0), "
            "(97008, 'C1', '200', '2024-05-05', 4, 100000, 10000, 0, 0, 0, 0), (97009, 'C1', '300', '2024-05-05', 4, 100000, 10000, 0, 0, 0, 0), "
            "(97010, 'C1', '200', '2024-06-05', 5, 100000, 10000, 0, 0, 0, 0), "
            "(97011, 'C1', '300', '2024-06-20', 5, 800000, 10000, 5000, 2000, 1000, 500), "
            "(97021, 'C2', '100', '2024-04-10', 0, 200000, 0, 0, 0, 0, 0), "
            "(97022, 'C2', '200', '2024-05-10', 1, 100000, 2000, 0, 0, 0, 0), (97023, 'C2', '300', '2024-05-10', 1, 100000, 2000, 0, 0, 0, 0), "
            "(97024, 'C2', '200', '2024-06-10', 2, 100000, 1000, 0, 0, 0, 0), (97025, 'C2', '300', '2024-06-10', 2, 100000, 1000, 0, 0, 0, 0), "
            "(97031, 'C3', '100', '2024-04-05', 0, 1200000, 0, 0, 0, 0, 0), "
            "(97032, 'C3', '200', '2024-05-05', 1, 100000, 0, 0, 0, 0, 0), (97033, 'C3', '300', '2024-05-06', 1, 300000, 0, 0, 0, 0, 0), "
            "(97034, 'C3', '200', '2024-06-05', 2, 100000, 10000, 0, 0, 0, 0), "
            "(97041, 'C4', '100', '2024-06-10', 0, 1200000, 0, 0, 0, 0, 0), "
            "(97042, 'C4', '200', '2024-07-10', 1, 100000, 10000, 0, 0, 0, 0)"));
    }
    static void TearDownTestSuite()
    {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('C1', 'C2', 'C3', 'C4')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('C1', 'C2', 'C3', 'C4')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    std::unique_ptr<Tfr_LapCollectionRatio> open(const char* branch = "*", const char* area = "*")
    {
        auto f = std::make_unique<Tfr_LapCollectionRatio>();
        EXPECT_EQ(f->tgl1->date(), QDate(2024, 6, 1));
        EXPECT_EQ(f->tgl2->date(), kReportDate);
        f->kodecabang->setText(QString::fromLatin1(branch));
        f->RefreshKodeCabang();
        f->kodearea->setText(QString::fromLatin1(area));
        f->RefreshKodeArea();
        return f;
    }
    static void choose(Tfr_DeclaredReport& f, const char* name, int value)
    {
        QWidget* w = f.input(QString::fromLatin1(name));
        if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(value != 0);
        else if (auto* list = qobject_cast<QComboBox*>(w))
            list->setCurrentIndex(value);
    }
};

TEST_F(CollectionRatio, DueCollectedAndEarlyPayoffsWorkedByHand)
{
    auto f = open();
    choose(*f, "cb_report", 1);  // detail per collector
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->lastRun()->templateFile, QStringLiteral("RptLapCollectionRatio_RvLapCRKolektor.zrpt"));
    EXPECT_EQ(f->lastRun()->dataset, QStringLiteral("RvLapCR"));
    EXPECT_LINES(rowsOf(f->MyQLapCR(), {"no_rekening", "baki_debet", "tunggakan_pokok", "angsuran_pokok", "jumlah_tagihan", "realisasi_pokok",
                                    "pelunasan_bulan_ini_pokok", "total_pelunasan", "tgl_lunas", "ang_ke", "kolek_bi", "last_payment"}),
              (QStringList{
                  // No collector: class 1 before 2, then by behind and account.
                  "R007|200000.00|0.00|206000.00|206000.00|406000.00|0.00|0.00||0|1|2024-06-01",
                  "R006|400000.00|412000.00|0.00|412000.00|0.00|0.00|0.00||1|2|2024-04-01",
                  "R001|1500000.00|1545000.00|0.00|1545000.00|0.00|0.00|0.00||2|2|2024-03-15",
                  "R004|2000000.00|20000.00|20000.00|40000.00|0.00|0.00|0.00||2|2|2024-04-15",
                  "C1|0.00|0.00|110000.00|110000.00|814500.00|704500.00|704500.00|2024-06-20|0|1|2024-06-20",
                  "C3|900000.00|0.00|110000.00|-90000.00|0.00|0.00|0.00||0|1|2024-05-06",
              }));
    // The export carries the declared fields in their order.
    EXPECT_EQ(f->MyQLapCR().columnCount(), 39);
    EXPECT_EQ(f->MyQLapCR().columnIndex(QStringLiteral("tgl_ang1")), -1);
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN COLLECTION RATIO", "01 Juni 2024 s/d 30 Juni 2024", "KOLEKTOR SEMBILAN", "2,223,000.00", "1,220,500.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

// "Hanya yang ada tagihan" × office scope × the repossessed R006 → rows
// and the totals due and collected; every layout prints.
TEST_F(CollectionRatio, BilledOnlyAndOfficeScopesGiveRowsAndTotals)
{
    exec(QStringLiteral("REPLACE INTO $DB.tarikan (no_kontrak, tgl_tertarik) VALUES ('R006', '2024-06-25')"));
    struct Case {
        const char* branch;
        const char* area;
        bool billedOnly;
        int report;
        QStringList rows;  // sorted
        const char* due;
        const char* collected;
        const char* title;
        const char* layout;
    };
    const Case cases[] = {
        {"*", "*", true, 0, {"C1", "C3", "R001", "R004", "R007"}, "1811000.00", "1220500.00", "* - Konsolidasi",
         "RptLapCollectionRatio_RvLapCRKolektorRekap.zrpt"},
        {"*", "*", false, 2, {"C1", "C3", "C4", "R001", "R004", "R006", "R007", "R009"}, "2223000.00", "1220500.00", "* - Konsolidasi",
         "RptLapCollectionRatio_RvLapCRRekap.zrpt"},
        {"010", "*", true, 3, {"R004", "R007"}, "246000.00", "406000.00", "010 - CABANG GARUT, Konsolidasi Area Kerja",
         "RptLapCollectionRatio_RvLapCR.zrpt"},
        {"001", "001", false, 1, {"C1", "C3", "C4", "R001", "R006", "R009"}, "1977000.00", "814500.00",
         "001 - KANTOR PUSAT, Area Kerja : 001 - PUSAT KOTA", "RptLapCollectionRatio_RvLapCRKolektor.zrpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + "/" + c.area + (c.billedOnly ? " billed only" : " all"));
        auto f = open(c.branch, c.area);
        choose(*f, "flg_tagihan", c.billedOnly);
        choose(*f, "cb_report", c.report);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable& t = f->MyQLapCR();
        QStringList rows;
        Amount due, collected;
        for (int r = 0; r < t.rowCount(); ++r) {
            rows << t.text(r, t.columnIndex(QStringLiteral("no_rekening")));
            due += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jumlah_tagihan"))));
            collected += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("realisasi_pokok"))));
        }
        rows.sort();
        EXPECT_LINES(rows, c.rows);
        EXPECT_EQ(due.toSql(2), QString::fromLatin1(c.due));
        EXPECT_EQ(collected.toSql(2), QString::fromLatin1(c.collected));
        EXPECT_EQ(f->lastRun()->description, QString::fromLatin1(c.title));
        EXPECT_EQ(f->lastRun()->templateFile, QString::fromLatin1(c.layout));
        if (!c.billedOnly)
            EXPECT_LINES(rowsOf(t, {"no_rekening", "tgl_lunas"}).filter(QStringLiteral("C4|")), QStringList{"C4|"});
        f.reset();
        closePreviews();
    }
    exec(QStringLiteral("DELETE FROM $DB.tarikan WHERE no_kontrak = 'R006'"));
}

}  // namespace
