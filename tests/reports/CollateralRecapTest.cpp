// Goal: "Laporan Rekap Nominatif Jaminan" sums the loans of an office scope
// by collateral kind and by product: folders, appraised value, outstanding
// at the end date, principal disbursed and repaid in the period; amounts
// count once per loan, further slots and records that name the loan count
// as folders only, and the "Filter Baki Debet" range decides which rows
// count.
// Method: the reports' test bank with a branch 040 (cash office 041) of its
// own loans, June 2024; the screen opened as the menu opens it, printed with
// the range dialog answered. Worked by hand:
//   K1 040 BPKB (5)   slots 1 (R1) and 3 (R3); 4,000,000 disbursed 10 Jan,
//                     1,000,000 repaid 10 Jun: 3,000,000, repaid 1,000,000;
//                     appraised 5,000,000
//   K2 040 SHM (6)    slot 1 R4, R5 names it, R1 names it too but is K1's
//                     slot already: 2,000,000 disbursed 5 Jun; appraised 10,000,000
//   K3 041 gold (4)   slot 1 empty (no folder): 1,000,000; appraised 1,500,000; product P2
//   K4 040 kind 9     slot 1 R6; 500,000 repaid in full on 20 Jun: 0, repaid
//                     500,000; appraised 700,000 (counts only from a range of 0)
//   K5 040            disbursed 5 Jul, after the end date: left out
//   K6 040            repaid in full in February: no figure, left out
#include "core/GetSaldo.h"
#include "reports/loan/LapOutstandingJaminan.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

class CollateralRecap : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral(
            "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja) "
            "VALUES ('040', '040', 'CABANG DEPOK', '040', 'A4', 'DEPOK'), ('041', '040', 'KAS SAWANGAN', '041', 'A4', 'SAWANGAN')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk) VALUES ('P2', 'PRODUK DUA')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (kode_kantor, agunan_id, no_rekening_agunan) VALUES "
                            "('040', 'R1', 'K2'), ('040', 'R3', ''), ('040', 'R4', ''), ('040', 'R5', 'K2'), ('040', 'R6', '')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
            "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, jenis_agunan, nilai_taksasi_agunan, agunan_id1, agunan_id2, "
            "agunan_id3) VALUES "
            "('K1', 'N1', '040', '01', 100, '2024-01-10', '2025-01-10', 4000000, 12, 12, 1, '5', 5000000, 'R1', '', 'R3'), "
            "('K2', 'N2', '040', '01', 100, '2024-06-05', '2025-06-05', 2000000, 12, 12, 1, '6', 10000000, 'R4', '', ''), "
            "('K3', 'N3', '041', 'P2', 100, '2024-02-01', '2025-02-01', 1000000, 12, 12, 1, '4', 1500000, '', '', ''), "
            "('K4', 'N4', '040', '01', 100, '2024-03-01', '2024-09-01', 500000, 6, 12, 1, '9', 700000, 'R6', '', ''), "
            "('K5', 'N5', '040', '01', 100, '2024-07-05', '2025-07-05', 900000, 12, 12, 1, '5', 900000, '', '', ''), "
            "('K6', 'N6', '040', '01', 100, '2024-01-01', '2024-02-01', 300000, 1, 12, 1, '5', 300000, '', '', '')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
            "(89001, 'K1', '100', '2024-01-10', 0, 4000000, 0), (89002, 'K1', '300', '2024-06-10', 1, 1000000, 0), "
            "(89011, 'K2', '100', '2024-06-05', 0, 2000000, 0), (89021, 'K3', '100', '2024-02-01', 0, 1000000, 0), "
            "(89031, 'K4', '100', '2024-03-01', 0, 500000, 0), (89032, 'K4', '300', '2024-06-20', 1, 500000, 0), "
            "(89041, 'K5', '100', '2024-07-05', 0, 900000, 0), "
            "(89051, 'K6', '100', '2024-01-01', 0, 300000, 0), (89052, 'K6', '300', '2024-02-01', 1, 300000, 0)"));
    }
    void answerRange(const char* from)
    {
        answers.nextModal([from](QDialog& d) {
            auto& s = static_cast<Tfr_GetSaldo&>(d);
            s.jml_saldo1->setText(QString::fromLatin1(from));
            s.bt_ok->click();
            return 0;
        });
    }
};

const QStringList kFigures = {"nilai_jaminan", "jml_map", "jml_baki_debet", "jml_cair_pokok", "jml_bayar_pokok"};

TEST_F(CollateralRecap, KindsAndProductsByScopeAndRange)
{
    struct Case {
        const char* name;
        const char* office;
        bool consolidated;
        const char* from;     // "Filter Baki Debet" start
        const char* product;  // a product range of one code, "" none
        QStringList kinds, products;
        const char* total;
        const char* title;
    };
    const Case cases[] = {
        {"branch with its cash office", "040", true, "1", "",
         {"BPKB|5000000.00|1|3000000.00|0.00|1000000.00", "EMAS|1500000.00|0|1000000.00|0.00|0.00",
          "SERTIFIKAT|10000000.00|1|2000000.00|2000000.00|0.00"},
         {"01|15000000.00|2|5000000.00|2000000.00|1000000.00", "P2|1500000.00|0|1000000.00|0.00|0.00"}, "6000000.00",
         "040 - CABANG DEPOK, Konsolidasi Kas"},
        {"range from 0 counts every folder", "040", true, "0", "",
         {"BPKB|5000000.00|2|3000000.00|0.00|1000000.00", "EMAS|1500000.00|0|1000000.00|0.00|0.00",
          "SERTIFIKAT|10000000.00|2|2000000.00|2000000.00|0.00", "TANPA AGUNAN|700000.00|1|0.00|0.00|500000.00"},
         {"01|15700000.00|5|5000000.00|2000000.00|1500000.00", "P2|1500000.00|0|1000000.00|0.00|0.00"}, "6000000.00",
         "040 - CABANG DEPOK, Konsolidasi Kas"},
        {"branch office alone", "040", false, "1", "",
         {"BPKB|5000000.00|1|3000000.00|0.00|1000000.00", "SERTIFIKAT|10000000.00|1|2000000.00|2000000.00|0.00"},
         {"01|15000000.00|2|5000000.00|2000000.00|1000000.00"}, "5000000.00", "040 - CABANG DEPOK"},
        {"cash office", "041", false, "1", "", {"EMAS|1500000.00|0|1000000.00|0.00|0.00"}, {"P2|1500000.00|0|1000000.00|0.00|0.00"},
         "1000000.00", "041 - KAS SAWANGAN"},
        {"whole bank, one product", "*", false, "1", "P2", {"EMAS|1500000.00|0|1000000.00|0.00|0.00"},
         {"P2|1500000.00|0|1000000.00|0.00|0.00"}, "1000000.00", "* - Konsolidasi, Produk P2 s/d P2"},
    };
    loginAs("admin", "1", "001", "001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = std::make_unique<Tfr_LapRekapNominatifJaminan>();
        EXPECT_EQ(f->tgl1->date(), QDate(2024, 6, 1));
        EXPECT_EQ(f->tgl2->date(), kReportDate);
        f->kodekantor->setText(QString::fromLatin1(c.office));
        f->RefreshKodeKantor();
        f->flg_konsolidasi->setChecked(c.consolidated);
        if (*c.product) {
            auto* r = f->range(zreport::RangeKind::Produk);
            r->check->setChecked(true);
            r->state.on = true;
            r->state.from = r->state.to = r->state.fromText = r->state.toText = QString::fromLatin1(c.product);
        }
        answerRange(c.from);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(rowsOf(f->MyQNominatifJaminan(), QStringList{"jenis"} + kFigures), c.kinds);
        EXPECT_EQ(rowsOf(f->MyQNominatifProduk(), QStringList{"kode_produk"} + kFigures), c.products);
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cTotal")).toString(), QString::fromLatin1(c.total));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        f.reset();
        closePreviews();
    }
}

// The printed page: both summaries and the total, read back from the PDF;
// a scope with no loan prints its empty groups and a total of 0; Cancel in
// the range dialog prints nothing and says nothing.
TEST_F(CollateralRecap, PdfEmptyScopeAndCancel)
{
    loginAs("admin", "1", "001", "001");
    auto f = std::make_unique<Tfr_LapRekapNominatifJaminan>();
    f->kodekantor->setText(QStringLiteral("040"));
    f->RefreshKodeKantor();
    f->flg_konsolidasi->setChecked(true);
    answerRange("1");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN REKAP NOMINATIF JAMINAN", "Per 30 Juni 2024", "040 - CABANG DEPOK, Konsolidasi Kas", "SERTIFIKAT",
                             "REKAP PER PRODUK", "P2 - PRODUK DUA", "10,000,000.00", "6,000,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    closePreviews();

    f->tgl1->setDate(QDate(2023, 1, 1));  // tgl2 follows to the end of January 2023: nothing disbursed yet
    EXPECT_EQ(f->tgl2->date(), QDate(2023, 1, 31));
    answerRange("1");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->MyQNominatifJaminan().rowCount(), 0);
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cTotal")).toString(), QStringLiteral("0.00"));
    closePreviews();

    const int shown = int(answers.messageTexts().size());
    answers.nextModal([](QDialog& d) {
        static_cast<Tfr_GetSaldo&>(d).bt_cancel->click();
        return 0;
    });
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastPreview());
    EXPECT_EQ(answers.messageTexts().size(), shown);
}

}  // namespace
