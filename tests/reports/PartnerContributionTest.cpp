// Goal: "Laporan Realisasi MB" lists the partners of one kind with the loans
// of that kind they brought in the period (count, amount, first and last
// date) by office scope, filter, order and the quarter's level.
// Method: the reports' test bank with branch 090 (cash office 091) and
// branch 092, June 2024 (quarter 2); levels filled as the bank fills them.
//   PA (MB, 090) K1 1,000,000 on 3 Jun (090), K2 2,000,000 on 20 Jun (091);
//                K3 of group 4 "13" (another kind) and K4 of May do not count;
//                gold in quarter 2
//   PB (MB, 091) nothing: listed with zeros; no level row (regular)
//   PC (MB, 092) K5 3,500,000 on 15 Jun; platinum in quarter 1 only
//   PD (MM, 090) K6 700,000 on 11 Jun
#include "reports/loan/LapRealisasiMB.h"
#include "reports/loan/rules/DisbursementRules.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

TEST(PartnerLevelRules, QuarterAndLevelOfEachFilterEntry)
{
    const int quarters[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(zreport::loan::quarterOf(QDate(2024, m, 1)), quarters[m - 1]) << m;
    const char* const kept[] = {nullptr, nullptr, "0", "1", "2", nullptr, nullptr};
    for (int e = 0; e < 7; ++e) {
        const auto level = zreport::loan::partnerLevelKept(e);
        EXPECT_EQ(level.has_value(), kept[e] != nullptr) << e;
        if (kept[e])
            EXPECT_EQ(*level, QString::fromLatin1(kept[e])) << e;
        EXPECT_EQ(zreport::loan::partnerLevelShown(e), e >= 2) << e;
    }
}

class PartnerContribution : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral(
            "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja) "
            "VALUES ('090', '090', 'CABANG PURWAKARTA', '090', 'A9', 'PURWAKARTA'), ('091', '090', 'KAS PLERED', '091', 'A9', 'PLERED'), "
            "('092', '092', 'CABANG KARAWANG', '092', 'A9', 'KARAWANG')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_mitra (kode_mitra, nama_mitra, flg_aktif, inisial) VALUES "
                            "('01', 'MITRA BISNIS', 1, 'MB'), ('13', 'MITRA MARKETING', 1, 'MM'), ('99', 'TIDAK AKTIF', 0, 'XX')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group5 (kode_group5, deskripsi_group5, jenis_mitra, kode_kantor) VALUES "
                            "('PA', 'MITRA ALFA', 'MB', '090'), ('PB', 'MITRA BETA', 'MB', '091'), ('PC', 'MITRA GAMMA', 'MB', '092'), "
                            "('PD', 'MITRA DELTA', 'MM', '090')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group4, kode_group5, type_kredit, "
            "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
            "('K1', 'N1', '090', '01', '01', 'PA', 100, '2024-06-03', '2025-06-03', 1000000, 12, 12, 1), "
            "('K2', 'N2', '091', '01', '01', 'PA', 100, '2024-06-20', '2025-06-20', 2000000, 12, 12, 0), "
            "('K3', 'N3', '090', '01', '13', 'PA', 100, '2024-06-10', '2025-06-10', 5000000, 12, 12, 1), "
            "('K4', 'N4', '090', '01', '01', 'PA', 100, '2024-05-20', '2025-05-20', 9000000, 12, 12, 1), "
            "('K5', 'N5', '092', '01', '01', 'PC', 100, '2024-06-15', '2025-06-15', 3500000, 12, 12, 1), "
            "('K6', 'N6', '090', '01', '13', 'PD', 100, '2024-06-11', '2025-06-11', 700000, 12, 12, 1)"));
        exec(QStringLiteral("REPLACE INTO $DB.leveling_mb_rekap_level (kode_group5, periode, tahun, `level`) VALUES "
                            "('PA', 2, 2024, '1'), ('PC', 1, 2024, '2')"));
    }
};

TEST_F(PartnerContribution, PartnersByScopeKindFilterAndOrder)
{
    struct Case {
        const char* name;
        const char* branch;
        const char* area;  // nullptr: as the branch leaves it
        const char* kind;
        int sort, filter;
        QStringList rows;
        const char* title;
    };
    const QString pa = QStringLiteral("PA|2.00|3000000.00|2024-06-03|2024-06-20|0"), pb = QStringLiteral("PB|0.00|0.00|||0"),
                  pc = QStringLiteral("PC|1.00|3500000.00|2024-06-15|2024-06-15|0");
    const Case cases[] = {
        {"whole bank", "*", nullptr, "01", 0, 0, {pa, pb, pc}, ", MITRA BISNIS"},
        {"a branch", "090", "*", "01", 0, 0, {pa, pb}, "090 - CABANG PURWAKARTA, Konsolidasi Area Kerja, MITRA BISNIS"},
        // The loans of the cash office are PA's, whose own office is 090.
        {"one office", "090", "091", "01", 0, 0, {QStringLiteral("PB|0.00|0.00|||0")}, nullptr},
        {"contributing only", "*", nullptr, "01", 0, 1, {pa, pc}, ", MITRA BISNIS"},
        {"largest first", "*", nullptr, "01", 2, 0, {pc, pa, pb}, ", MITRA BISNIS"},
        {"another kind", "*", nullptr, "13", 0, 0, {QStringLiteral("PD|1.00|700000.00|2024-06-11|2024-06-11|0")}, ", MITRA MARKETING"},
        {"regular", "*", nullptr, "01", 0, 2, {pb}, ", MITRA BISNIS"},
        {"gold", "*", nullptr, "01", 0, 3, {QStringLiteral("PA|2.00|3000000.00|2024-06-03|2024-06-20|1")}, ", MITRA BISNIS"},
        {"platinum", "*", nullptr, "01", 0, 4, {}, nullptr},
        // An empty entry at the end: the level column, no level condition.
        {"levels shown", "*", nullptr, "01", 0, 5,
         {QStringLiteral("PA|2.00|3000000.00|2024-06-03|2024-06-20|1"), pb, QStringLiteral("PC|1.00|3500000.00|2024-06-15|2024-06-15|2")},
         ", MITRA BISNIS"},
    };
    loginAs("admin", "1", "001", "001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = std::make_unique<Tfr_LapRealisasiMB>();
        EXPECT_EQ(f->cb_jenis_mitra->currentData().toString(), QStringLiteral("01"));
        EXPECT_EQ(f->cb_jenis_mitra->findData(QStringLiteral("99")), -1);  // inactive kind
        EXPECT_EQ(f->tgl1->date(), QDate(2024, 6, 1));
        f->kodecabang->setText(QString::fromLatin1(c.branch));
        f->RefreshKodeCabang();
        if (c.area) {
            f->kodearea->setText(QString::fromLatin1(c.area));
            f->RefreshKodeArea();
        }
        f->cb_jenis_mitra->setCurrentIndex(f->cb_jenis_mitra->findData(QString::fromLatin1(c.kind)));
        f->cb_sortby->setCurrentIndex(c.sort);
        f->cb_filter->setCurrentIndex(c.filter);
        answers.clear();
        if (!c.rows.isEmpty())
            answers.nextModal([](QDialog&) { return 0; });  // the preview, shown modally
        f->bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Maaf, Tidak ada data !")))
                << answers.messageTexts().join(u'\n').toStdString();
            continue;
        }
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable rows = f->MyQLapRealisasiMB();
        EXPECT_EQ(rows.columnCount(), 30);
        EXPECT_EQ(rowsOf(rows, {"kode_group5", "jml_map", "jml_nominal", "tgl_kontribusi_awal", "tgl_kontribusi_akhir", "level_mitra"})
                      .join(u'\n')
                      .toStdString(),
                  c.rows.join(u'\n').toStdString());
        if (c.title)
            EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
    }
}

// The printed page read back from the modal preview.
TEST_F(PartnerContribution, PdfReadsBack)
{
    loginAs("admin", "1", "001", "001");
    auto f = std::make_unique<Tfr_LapRealisasiMB>();
    f->kodecabang->setText(QStringLiteral("*"));
    f->RefreshKodeCabang();
    QString text;
    answers.nextModal([&text](QDialog& d) {
        text = pdfText(static_cast<Tfr_FormPreview&>(d));
        return 0;
    });
    f->bt_cetak->click();
    for (const char* part : {"LAPORAN REALISASI MB", "MITRA ALFA", "MITRA GAMMA", "3,500,000.00", "01 Juni 2024 s/d 30 Juni 2024"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

}  // namespace
