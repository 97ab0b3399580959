// Goal: "Laporan Realisasi Kredit Per AO" lists the disbursement rows of
// verified loans in the period by officer (or partner), each NEW or RO, and
// sums them per officer and product; the office scopes, the partner
// filter and its kind join; the layouts print both pages.
// Method: the reports' test bank with branch 070 (cash office 071), June
// 2024; the screen opened as the menu opens it. Worked by hand (officer,
// customer):
//   L1 070 M1 C1  2,000,000 on 5 Jun, the customer's only loan: NEW; group 4
//                 "01" (MB) and partner Q1 of kind MB: the partner is shown
//   L2 070 M1 C2  1,000,000 on 6 Jun; C2's verified L3 is disbursed 10 Jul:
//                 RO; group 4 "13" (MM) with the MB partner Q1: no partner shown
//   L4 071 M2 C3  1,500,000 on 7 Jun; C3's L5 of January is not verified:
//                 RO in the list, new in the recap; partner "000"
//   L6 070 M2 C4  800,000 on 3 Jun (its disbursement date: NEW) and
//                 200,000 on 20 Jun (another day than its own: RO)
//   L7 070 M1 C5  a disbursement row of 0: not listed, -1 folder in the recap
//   L8 071 M1 C6  -300,000: listed, new, -1 folder
// Recap M1/01: NEW 3 (1,700,000), RO 1 (1,000,000), folders 0, 2,700,000;
//       M2/01: NEW 2 (2,300,000), RO 1 (200,000), folders 3, 2,500,000.
#include "reports/loan/LapRealisasiKreditAO.h"
#include "tests/reports/ReportsFixture.h"

#include <QScopeGuard>

using namespace reptest;

namespace {

class OfficerDisbursement : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral(
            "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja) "
            "VALUES ('070', '070', 'CABANG SUBANG', '070', 'A8', 'SUBANG'), ('071', '070', 'KAS PAMANUKAN', '071', 'A8', 'PAMANUKAN')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group4 (kode_group4, deskripsi_group4) VALUES ('01', 'MITRA BISNIS'), "
                            "('13', 'MITRA MARKETING')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group5 (kode_group5, deskripsi_group5, jenis_mitra) VALUES "
                            "('Q1', 'MITRA Q', 'MB'), ('000', 'TANPA MITRA', '')"));
        QStringList customers;
        for (int i = 1; i <= 6; ++i)
            customers << QStringLiteral("('C%1', 'PEMINJAM %1', 'JL CEMPAKA %1')").arg(i);
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat) VALUES ") + customers.join(u','));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, kode_group4, kode_group5, "
            "type_kredit, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
            "('L1', 'C1', '070', '01', 'M1', '01', 'Q1', 100, '2024-06-05', '2025-06-05', 2000000, 12, 12, 1), "
            "('L2', 'C2', '070', '01', 'M1', '13', 'Q1', 100, '2024-06-06', '2025-06-06', 1000000, 12, 12, 1), "
            "('L3', 'C2', '070', '01', 'M1', '', '', 100, '2024-07-10', '2025-07-10', 500000, 12, 12, 1), "
            "('L4', 'C3', '071', '01', 'M2', '', '000', 100, '2024-06-07', '2025-06-07', 1500000, 12, 12, 1), "
            "('L5', 'C3', '071', '01', 'M2', '', '', 100, '2024-01-01', '2025-01-01', 400000, 12, 12, 0), "
            "('L6', 'C4', '070', '01', 'M2', '', '', 100, '2024-06-03', '2025-06-03', 1000000, 12, 12, 1), "
            "('L7', 'C5', '070', '01', 'M1', '', '', 100, '2024-06-08', '2025-06-08', 0, 12, 12, 1), "
            "('L8', 'C6', '071', '01', 'M1', '', '', 100, '2024-06-09', '2025-06-09', 0, 12, 12, 1)"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, kuitansi) VALUES "
            "(91001, 'L1', '100', '2024-06-05', 2000000, 'R-1'), (91002, 'L2', '100', '2024-06-06', 1000000, 'R-2'), "
            "(91003, 'L3', '100', '2024-07-10', 500000, 'R-3'), (91004, 'L4', '100', '2024-06-07', 1500000, 'R''4'), "
            "(91006, 'L6', '100', '2024-06-03', 800000, 'R-6'), (91007, 'L6', '101', '2024-06-20', 200000, 'R-7'), "
            "(91008, 'L7', '100', '2024-06-08', 0, 'R-8'), (91009, 'L8', '101', '2024-06-09', -300000, 'R-9'), "
            "(91010, 'L1', '300', '2024-06-25', 100000, 'R-10')"));
    }
    std::unique_ptr<Tfr_LapRealisasiKreditAO> open(const char* office, bool consolidated)
    {
        auto f = std::make_unique<Tfr_LapRealisasiKreditAO>();
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(kReportDate);
        if (office) {
            f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QString::fromLatin1(office)));
            f->cb_kantorClick();
            f->flg_konsolidasi->setChecked(consolidated);
        }
        return f;
    }
    void pickPartner(const char* code) { pickSearchRow(answers, QString::fromLatin1(code)); }
};

const QStringList kDetail = {"no_rekening", "kode_group2", "realisasi_pokok", "deskripsi_group5", "jenis"};
const QStringList kRecap = {"kode_group2", "kode_produk", "jml_NEW", "total_NEW", "jml_RO", "total_RO", "jml_MAP", "total_realisasi"};
const QString kL1 = QStringLiteral("L1|M1|2000000.00|MITRA Q|NEW"), kL2 = QStringLiteral("L2|M1||RO"),
              kL8 = QStringLiteral("L8|M1|-300000.00||NEW"), kL6a = QStringLiteral("L6|M2|800000.00||NEW"),
              kL4 = QStringLiteral("L4|M2|1500000.00||RO"), kL6b = QStringLiteral("L6|M2|200000.00||RO");
const QString kM1 = QStringLiteral("M1|01|3|1700000.00|1|1000000.00|0.00|2700000.00"),
              kM2 = QStringLiteral("M2|01|2|2300000.00|1|200000.00|3.00|2500000.00");

TEST_F(OfficerDisbursement, NewAndRepeatByScopeAndPartner)
{
    struct Case {
        const char* name;
        const char* office;
        bool consolidated;
        bool partner;
        int kind;
        const char* pick;
        const char* receipt;
        QStringList detail, recap;
        const char* title;
    };
    const QString l2 = QStringLiteral("L2|M1|1000000.00||RO");
    const Case cases[] = {
        {"branch with its cash office", "070", true, false, 0, "", "", {kL1, l2, kL8, kL6a, kL4, kL6b}, {kM1, kM2},
         "070 - CABANG SUBANG, Konsolidasi"},
        {"branch office alone", "070", false, false, 0, "", "", {kL1, l2, kL6a, kL6b},
         {QStringLiteral("M1|01|2|2000000.00|1|1000000.00|1.00|3000000.00"), QStringLiteral("M2|01|1|800000.00|1|200000.00|2.00|1000000.00")},
         "070 - CABANG SUBANG"},
        {"a receipt with a quote", "*", false, false, 0, "", "R'4", {kL4}, {QStringLiteral("M2|01|1|1500000.00|0|0.00|1.00|1500000.00")},
         "* - Konsolidasi, No.Bukti :R'4"},
        // Partner "000" counts as none, as does an empty one.
        {"every partner", "*", false, true, 0, "", "", {kL1, l2}, {QStringLiteral("M1|01|1|2000000.00|1|1000000.00|2.00|3000000.00")},
         "* - Konsolidasi, Semua Mitra"},
        // L2's partner is not of the kind its group-4 code stands for: out of
        // the list, still in the recap.
        {"a business partner picked", "*", false, true, 1, "Q1", "", {kL1},
         {QStringLiteral("M1|01|1|2000000.00|1|1000000.00|2.00|3000000.00")}, "* - Konsolidasi, Mitra Bisnis :Q1 - MITRA Q"},
    };
    loginAs("admin", "1", "001", "001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = open(c.office, c.consolidated);
        f->chk_filter_mediator->setChecked(c.partner);
        f->cb_jenis_mitra->setCurrentIndex(c.kind);
        f->no_bukti->setText(QString::fromLatin1(c.receipt));
        if (*c.pick) {
            pickPartner(c.pick);
            f->bt_group5->click();
        }
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(rowsOf(f->MyQLapRealisasiKreditAO(), kDetail).join(u'\n').toStdString(), c.detail.join(u'\n').toStdString());
        EXPECT_EQ(rowsOf(f->MyQLapRealisasiKreditAORekap(), kRecap).join(u'\n').toStdString(), c.recap.join(u'\n').toStdString());
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromUtf8(c.title));
        f.reset();
        closePreviews();
    }
}

// The box follows the user's office; a customer's later loan turns his
// earlier one into a repeat order; both pages print; nothing found is said.
TEST_F(OfficerDisbursement, OfficeBoxLaterLoanPagesAndNothingFound)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('cs_pmk', '98', 'CS PAMANUKAN', '0', 'CS', '070', ''), ('cs_sbg', '99', 'CS SUBANG', '0', 'CS', '070', '')"));
    loginAs("cs_pmk", "98", "071", "070");
    {
        auto f = open(nullptr, false);
        EXPECT_EQ(f->cb_kantor->currentData().toString(), QStringLiteral("071"));
        EXPECT_FALSE(f->flg_konsolidasi->isChecked());
        EXPECT_FALSE(f->flg_konsolidasi->isEnabled());
    }
    loginAs("cs_sbg", "99", "070", "070");
    auto f = open(nullptr, false);
    EXPECT_EQ(f->cb_kantor->currentData().toString(), QStringLiteral("070"));
    EXPECT_TRUE(f->flg_konsolidasi->isChecked());

    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
                        "('L9', 'C1', '070', '01', 'M1', 100, '2024-08-01', '2025-08-01', 100000, 12, 12, 1)"));
    const auto cleanup = qScopeGuard([] { exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'L9'")); });
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(f->MyQLapRealisasiKreditAO(), kDetail).value(0), QStringLiteral("L1|M1|2000000.00|MITRA Q|RO"));
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN REALISASI KREDIT PER AO", "REKAP REALISASI KREDIT PER AO", "01 Juni 2024 s/d 30 Juni 2024",
                             "PEMINJAM 1", "2,700,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    closePreviews();

    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCPeriode2")), QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
    EXPECT_EQ(f->MyQLapRealisasiKreditAO().columnCount(), 13);
    closePreviews();

    f->tgl1->setDate(QDate(2023, 1, 1));
    f->tgl2->setDate(QDate(2023, 1, 31));
    f->bt_cetak->click();
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Maaf, Tidak ada data !"))) << answers.messageTexts().join(u'\n').toStdString();
}

}  // namespace
